/*
 * Holds the state of a timed sprite loop: the clock decides when a frame is due, and the frame
 * number decides which slice of the sheet the sprite shows.
 */
#pragma once

#include "core/Clock.h"
#include "core/Look.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transformable.hpp>

// A looping player of a one-row sprite sheet.
class Animation : public sf::Transformable, public sf::Drawable
{
public:
    Animation(const sf::Texture& texture, int frameWidth, int frameHeight, float frameDuration,
              int frameCount, sf::Vector2f position, sf::Vector2f origin);

    void update();
    // The frame shown, where it stands.
    void look(Look& look) const;

    // SFML sprites keep a pointer to their texture, so the one given to the constructor must
    // outlive this object.
    sf::Sprite sprite;
    sf::IntRect frameRect;
    int frameWidth = 0;
    int frameHeight = 0;
    float frameDuration = 0.f;
    int frameCount = 1;
    int frame = 0;
    Clock clock;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};
