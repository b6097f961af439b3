#pragma once

#include "core/Scene.h"

// Screen 2: the game itself.
class Game : public Scene
{
public:
    Game() = default;
    void update() override {}

protected:
    void draw(sf::RenderTarget&, sf::RenderStates) const override {}
};
