#pragma once

#include "core/Hotspot.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <vector>

// The outline of a shape, traced once: the zone a hit mask paints in one colour, or what a part of
// a picture shows. It holds the edges between the shape's pixels and the others, and a point deep
// inside it: for a mask in the view's coordinates (the mask is stretched over the whole view), for
// a picture in the part's own.
class ZoneOutline
{
public:
    ZoneOutline() = default;
    ZoneOutline(const sf::Image& mask, sf::Color colour);
    // What the part of the picture shows (its pixels at least half opaque), grown by a few pixels
    // so that the outline runs just outside it rather than over its edge.
    static ZoneOutline ofPicture(const sf::Image& picture, const sf::IntRect& part);

    bool empty() const { return edges.empty(); }

    // Straight edges, two ends each, one after the other.
    std::vector<sf::Vector2f> edges;
    sf::FloatRect bounds;
    // The middle of the zone's widest part: a click there lands well inside the zone.
    sf::Vector2f inside;

private:
    struct Grid;
    // Traces the grid's cells, each cell a scale's size, the grid's corner at origin.
    ZoneOutline(const Grid& grid, sf::Vector2f origin, sf::Vector2f scale);
};

inline Hotspot Hotspot::of(const ZoneOutline& zone, const sf::Transform& placed)
{
    return {placed.transformPoint(zone.inside), placed.transformRect(zone.bounds), &zone, placed};
}
