/*
 * Hit test and drawing both go through the sprite, so moving it moves both.
 */
#include "game/Button.h"

#include <SFML/Graphics/RenderTarget.hpp>

bool Button::intersects(const sf::FloatRect& rectangle) const
{
    return sprite.getGlobalBounds().intersects(rectangle);
}

void Button::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(sprite, sf::RenderStates::Default);
}
