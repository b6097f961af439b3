#pragma once

#include "core/Clock.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>

// Someone Hansel meets in the streets: a picture, a little dialogue script and maybe a question.
class Character : public sf::Drawable
{
public:
    explicit Character(int characterId);
    ~Character() override = default;

    // Hover, clicks, the dialogue script and the idle animation; run by the room.
    virtual void update() = 0;
    virtual void reset();

    // Whether the pointer is over the character's picture.
    bool isPointerOver() const;
    // Shows the magnifier while the pointer is over the character.
    void hover() const;

    int dialogueStep = 0;
    bool answer = false;
    bool answered = false;
    bool deathRequested = false;
    sf::Sprite sprite;
    int frame = 0;
    Clock frameClock;
    int id = 0;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};
