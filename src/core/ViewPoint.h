#pragma once

#include "data/Layout.h"

#include <SFML/System/Vector2.hpp>

// A place of the layout, as the view's coordinates.
inline sf::Vector2f viewPoint(layout::Point point)
{
    return {point.x, point.y};
}
