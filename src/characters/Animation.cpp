/*
 * Steps a sprite's texture rectangle along the top row of a sheet whenever update() finds that the
 * current frame has been shown long enough, and draws or reports the result.
 */
#include "characters/Animation.h"

#include <SFML/Graphics/RenderTarget.hpp>

Animation::Animation(const sf::Texture& texture, int width, int height, float duration, int count,
                     sf::Vector2f position, sf::Vector2f origin)
    : sprite(texture)
    , frameRect(0, 0, width, height)
    , frameWidth(width)
    , frameHeight(height)
    , frameDuration(duration)
    , frameCount(count)
{
    clock.restart();
    sprite.setTextureRect(frameRect);
    setPosition(position);
    setOrigin(origin);
}

void Animation::update()
{
    if (clock.getElapsedTime().asSeconds() <= frameDuration)
        return;
    // The modulo wraps the last frame to the first: of 4 frames, 3 goes to (3 + 1) % 4 = 0. A
    // count of zero or less stays on frame 0 instead of dividing by zero.
    frame = frameCount > 0 ? (frame + 1) % frameCount : 0;
    frameRect.left = frameWidth * frame;
    frameRect.top = 0;
    sprite.setTextureRect(frameRect);
    clock.restart();
}

void Animation::look(Look& look) const
{
    look.add(sprite);
    look.add(getTransform());
}

void Animation::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(sprite, sf::RenderStates(getTransform()));
}
