#pragma once

#include "core/Look.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>

// A picture button of the game screen.
class Button : public sf::Drawable
{
public:
    // Whether the button and the rectangle overlap; edges that only touch do not count.
    bool intersects(const sf::FloatRect& rectangle) const;
    void look(Look& look) const { look.add(sprite); }

    sf::Sprite sprite;
    int frameWidth = 0;
    int frameHeight = 0;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};
