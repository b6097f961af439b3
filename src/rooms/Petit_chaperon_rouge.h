#pragma once

#include "game/GameScene.h"
#include "platform/sfe/PictureTexture.h"

// Room 6, the grandmothers' street: a chorus of four, and only one knows the way.
class Petit_chaperon_rouge : public GameScene
{
public:
    Petit_chaperon_rouge();

    void update() override;
    void handleInput() override {}
    void handleEvent(sf::Event) override {}
    void look(Look& look) const override;

    sfe::PictureTexture background;
    // Where the opening dialogue stands; at dialogueOver the grandmothers take over.
    int step = 0;
    static constexpr int dialogueOver = 5;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void playOpening();
    void runGrandmothers();
    void routeAnswer();

public:
    Hotspots hotspots() const override;
};
