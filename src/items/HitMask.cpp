#include "items/HitMask.h"

sf::Vector2i maskPoint(const sf::Image& mask, sf::Vector2f viewPoint)
{
    const sf::Vector2u size = mask.getSize();
    return {static_cast<int>(viewPoint.x * static_cast<float>(size.x) / layout::viewWidth),
            static_cast<int>(viewPoint.y * static_cast<float>(size.y) / layout::viewHeight)};
}

sf::Color maskColour(layout::MaskColour zone)
{
    return {zone.r, zone.g, zone.b};
}
