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

    // The line of the opening dialogue showing; once it is over the grandmothers take over.
    enum class Opening
    {
        hanselGreets,
        chorusGreets,
        hanselAsks,
        chorusAnswers,
        hanselWonders,
        over,
    };

    sfe::PictureTexture background;
    Opening opening = Opening::hanselGreets;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void playOpening();
    void runGrandmothers();
    void routeAnswer();

public:
    Hotspots hotspots() const override;
};
