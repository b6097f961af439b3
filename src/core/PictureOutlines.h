#pragma once

#include "core/Hotspot.h"
#include "core/ZoneOutline.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <map>
#include <tuple>

// The outlines of what a sprite shows, traced from its picture's alpha. The frame it shows is traced
// the first time it is asked for, with every frame beside it in its row of the sheet, from the
// picture read back from the texture once for them all.
class PictureOutlines
{
public:
    // What takes a click on the sprite, outlined around what it shows now; its bounds where it
    // shows nothing to trace.
    Hotspot of(const sf::Sprite& sprite) const;

private:
    void traceRow(const sf::IntRect& frame) const;

    // A cache: what the owner's hotspots ask for, traced on demand.
    mutable const sf::Texture* texture = nullptr;
    mutable std::map<std::tuple<int, int, int, int>, ZoneOutline> traced;
};
