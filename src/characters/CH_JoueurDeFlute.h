#pragma once

#include "characters/Character.h"

#include <SFML/Graphics/Texture.hpp>

#include <array>

// The piper of the third crossing, plagued by three rats until he gets his flute back.
class CH_JoueurDeFlute : public Character
{
public:
    CH_JoueurDeFlute();

    void update() override;
    void reset() override;
    // Him and his rats.
    void look(Look& look) const override;

    static constexpr int thankedStep = 1;

    bool fluteReceived = false;
    bool leaving = false;
    bool playing = false;
    int ratFrame = 0;
    Clock ratClock;
    std::array<bool, 3> ratGoingLeft{true, true, true};
    std::array<sf::Sprite, 3> rats;
    sf::Texture ratsTexture;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    void onClicked() override;
    void onLineRead() override;

private:
    void idle();
    void runRats();

public:
    bool listening() const override;
};
