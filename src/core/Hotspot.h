#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <utility>
#include <vector>

class ZoneOutline;

// Something on screen that takes a click now: where a click on it lands, and what is outlined
// when the player asks to see what can be clicked, in the view's coordinates.
struct Hotspot
{
    sf::Vector2f point;
    sf::FloatRect bounds;
    // The traced edges of a hit mask's zone or of a picture; none for a rectangle, whose bounds are
    // outlined.
    const ZoneOutline* zone = nullptr;
    // Where the zone's edges stand in the view: a picture's are its sprite's.
    sf::Transform placed = sf::Transform::Identity;
    // A slider: chosen from the keyboard, Left and Right move it, the other arrows move on.
    bool slider = false;
    // What the spoken guide says of it when it is chosen; nothing for a hotspot without a name.
    std::string name = {};

    Hotspot named(std::string said) const
    {
        Hotspot hotspot = *this;
        hotspot.name = std::move(said);
        return hotspot;
    }

    static Hotspot of(const sf::FloatRect& bounds)
    {
        return {{bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f}, bounds};
    }
    static Hotspot of(const ZoneOutline& zone, const sf::Transform& placed = sf::Transform::Identity);
};

using Hotspots = std::vector<Hotspot>;
