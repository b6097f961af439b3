#pragma once

#include "game/GameScene.h"
#include "game/SavedPlace.h"
#include "platform/sfe/PictureTexture.h"

#include <array>
#include <vector>

// Room 6, the grandmothers' street: a chorus of four, and only one knows the way.
class Petit_chaperon_rouge : public GameScene
{
public:
    Petit_chaperon_rouge();

    void update() override;
    void handleInput() override {}
    void handleEvent(sf::Event) override {}
    void look(Look& look) const override;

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

    // A game left during the opening dialogue hears it again from its start.
    static constexpr std::array<Named<Opening>, 2> keptOpenings{
        {{Opening::hanselGreets, "hanselGreets"}, {Opening::over, "over"}}};

    // Its key and its names.
    static std::vector<KeptState> statesKept();
    // The opening dialogue, or the death a grandmother leads to.
    void keep(SavedPlace& place) const override;
    // Once the opening dialogue is over, the grandmothers take over at once.
    void restore(const SavedPlace& place) override;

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
