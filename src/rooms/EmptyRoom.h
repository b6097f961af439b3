#pragma once

#include "game/GameScene.h"

// A room without behaviour: it draws nothing, does nothing and never asks to leave.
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

// The numbered rooms the story never asks for.
class Cendrillon final : public EmptyRoom
{
};
class Blanche_neige final : public EmptyRoom
{
};
class Chat_botte final : public EmptyRoom
{
};
class Joueur_de_flute final : public EmptyRoom
{
};
