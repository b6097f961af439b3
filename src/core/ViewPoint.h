#pragma once

#include "data/Layout.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// A place of the layout, as the view's coordinates.
inline sf::Vector2f viewPoint(layout::Point point)
{
    return {point.x, point.y};
}

// A colour of the layout, opaque.
inline sf::Color viewColour(layout::Colour colour)
{
    return {colour.r, colour.g, colour.b};
}

// A zone of the layout, as a rectangle of the view.
inline sf::FloatRect viewRect(layout::cabaret::Zone zone)
{
    return {zone.left, zone.top, zone.width, zone.height};
}
