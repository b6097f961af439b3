#pragma once

#include "core/Clock.h"
#include "core/Scene.h"
#include "resources/ALoader.h"

#include <SFML/Graphics/Sprite.hpp>

// Screen 0: the makers' logo while the fonts load, then the main menu.
class Intro : public Scene, public ALoader
{
public:
    Intro();

    void update() override;
    void handleInput() override;
    // The loading task, run on the intro's own thread.
    void load();

    bool skipped = false;
    Clock clock;
    float timer = 0.f;
    sf::Sprite logo;
    bool spaceHeldAtStart = true;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};
