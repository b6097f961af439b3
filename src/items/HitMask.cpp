#include "items/HitMask.h"

#include <cmath>

// Rounded down, not toward zero: a point just left of or above the mask falls on column or row -1,
// outside it.
sf::Vector2i maskPoint(const sf::Image& mask, sf::Vector2f viewPoint)
{
    const sf::Vector2u size = mask.getSize();
    return {static_cast<int>(std::floor(viewPoint.x * static_cast<float>(size.x) / layout::viewWidth)),
            static_cast<int>(std::floor(viewPoint.y * static_cast<float>(size.y) / layout::viewHeight))};
}

std::optional<sf::Color> maskColourAt(const sf::Image& mask, sf::Vector2f viewPoint)
{
    const sf::Vector2i point = maskPoint(mask, viewPoint);
    const sf::Vector2u size = mask.getSize();
    // getPixel does no bounds check, so this must come first; an empty mask rejects every point.
    if (point.x < 0 || point.y < 0 || point.x >= static_cast<int>(size.x) ||
        point.y >= static_cast<int>(size.y))
        return std::nullopt;
    return mask.getPixel(static_cast<unsigned>(point.x), static_cast<unsigned>(point.y));
}

sf::Color maskColour(layout::MaskColour zone)
{
    return {zone.r, zone.g, zone.b};
}
