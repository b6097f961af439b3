#pragma once

#include "game/GameScene.h"
#include "rooms/CabaretBar.h"
#include "rooms/CabaretStreet.h"

#include <array>
#include <vector>

// Room 10, the cabaret: one room with two views, the street with its door and the motorbike, and
// the bar where three bears keep Grethel. The door between them is the room's. The street's music
// plays on from the third crossing; building the room starts it only for a game continued here.
class Maison_close : public GameScene
{
public:
    Maison_close();
    ~Maison_close() override;

    void update() override;
    void handleInput() override;
    void handleEvent(sf::Event) override {}
    // That of the part shown.
    void look(Look& look) const override;
    std::optional<int> deathEnding() const override { return endingNumber; }
    // Those of the part shown.
    Hotspots hotspots() const override;

    // The view shown: the street, or the bar behind the door.
    enum class View
    {
        street,
        bar,
    };

    static constexpr std::array<Named<View>, 2> keptViews{{{View::street, "street"}, {View::bar, "bar"}}};
    // Its keys and their names, its parts' among them.
    static std::vector<KeptState> statesKept();
    // The view shown and its parts' states, or the death the first bear's shout leads to.
    void keep(SavedPlace& place) const override;
    // In the bar, the street's music gives way to the bar's, and its entrance narration, if it was
    // not over, types again.
    void restore(const SavedPlace& place) override;

    CabaretStreet street;
    CabaretBar bar;
    View view = View::street;
    // The ending the death scene tells when this room asks for it: riding alone or spotted.
    int endingNumber = 0;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void enter();
    void leave();
    void closeDoorBehind();
    void die(int ending);
};
