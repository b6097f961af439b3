#pragma once

#include "game/GameScene.h"

// A room without behaviour: it draws nothing, does nothing and never asks to leave. The numbered
// rooms the story never asks for are empty rooms.
class EmptyRoom : public GameScene
{
public:
    void update() override {}
    void handleInput() override {}
    void handleEvent(sf::Event) override {}
    void look(Look&) const override {}

protected:
    void draw(sf::RenderTarget&, sf::RenderStates) const override {}
};
