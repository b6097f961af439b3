#pragma once

#include "core/Scene.h"

// Screen 4: the good ending and the credits.
class Victory : public Scene
{
public:
    Victory() = default;
    void update() override {}

protected:
    void draw(sf::RenderTarget&, sf::RenderStates) const override {}
};
