#pragma once

#include "core/Hotspot.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <vector>

// The outline of the zone a hit mask paints in one colour, traced once when the mask is loaded:
// the edges between its pixels and the others, and a point deep inside it, in the view's
// coordinates (the mask is stretched over the whole view).
class ZoneOutline
{
public:
    ZoneOutline() = default;
    ZoneOutline(const sf::Image& mask, sf::Color colour);

    bool empty() const { return edges.empty(); }

    // Straight edges, two ends each, one after the other.
    std::vector<sf::Vector2f> edges;
    sf::FloatRect bounds;
    // The middle of the zone's widest part: a click there lands well inside the zone.
    sf::Vector2f inside;
};

inline Hotspot Hotspot::of(const ZoneOutline& zone)
{
    return {zone.inside, zone.bounds, &zone};
}
