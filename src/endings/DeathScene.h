#pragma once

#include "core/Clock.h"
#include "data/Ids.h"
#include "dialogue/TextManager.h"
#include "game/GameScene.h"

#include <SFML/Graphics/Text.hpp>

#include <memory>

// Room 12: a bad ending told on black, then "FIN", then back to the first crossing.
class DeathScene : public GameScene
{
public:
    explicit DeathScene(int ending);

    void update() override;
    void handleInput() override {}
    void handleEvent(sf::Event) override {}
    // The narration while it types, then the told ending and "FIN" as they fade.
    void look(Look& look) const override;
    // A game left during a death is continued where the death leads, with the bag it gave.
    void keep(SavedPlace& place) const override { place.room = returnRoom; }

    std::unique_ptr<TextManager> narration;
    sf::Text finalText;
    sf::Text endLabel;
    bool typing = true;
    Clock fadeClock;
    int phase = 0;
    int returnRoom = room::firstCrossing;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};
