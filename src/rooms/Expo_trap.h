#pragma once

#include "core/PictureOutlines.h"
#include "core/ZoneOutline.h"
#include "data/Layout.h"
#include "game/GameScene.h"
#include "game/LyingItems.h"
#include "game/SavedPlace.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <array>
#include <vector>

// Room 1, where Hansel wakes up tied to a chair: he gnaws the rope or tears his arm off.
class Expo_trap : public GameScene
{
public:
    // The room's states, in the order Hansel goes through them.
    enum class State
    {
        tiedUp,
        gnawing,
        freed,
        tearingArmOff,
        armTornOff,
        boundUp,
    };

    // The states a game left here is continued in, by name. Gnawing and tearing, which have not
    // freed Hansel yet, are kept as tied up.
    static constexpr std::array<Named<State>, 4> keptStates{{{State::tiedUp, "tiedUp"},
                                                             {State::freed, "freed"},
                                                             {State::armTornOff, "armTornOff"},
                                                             {State::boundUp, "boundUp"}}};

    static constexpr const char* stateKey = "trap.hansel";
    // Its key and its names.
    static std::vector<KeptState> statesKept();

    Expo_trap();

    // The click on a showing line.
    void update() override;
    // The room's state machine; nothing moves while a line is showing.
    void handleInput() override;
    void handleEvent(sf::Event) override {}
    void look(Look& look) const override;
    // The state, and the rope on its way to the bag in the bag.
    void keep(SavedPlace& place) const override;
    // Past being tied up, Hansel does not ask again how to get free; with his arm torn off, the
    // rope lies where it fell unless it is in the bag.
    void restore(const SavedPlace& place) override;

    // The rope, once the arm is out of it.
    LyingItems lying;
    sf::Image collider;
    sf::Sprite hanselSprite;
    PictureOutlines hanselOutlines;
    sf::IntRect frameRect;
    int frameColumn = 0;
    int frameRow = 0;
    float frameTimer = 0.f;
    State state = State::tiedUp;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void tiedUp();
    void gnawing();
    void freed();
    void tearingArmOff();
    void armTornOff();
    void boundUp();

    // True once 0.3 s have gathered since the last animation step.
    bool stepDue();
    bool pointerOnHansel() const;
    // A click on Hansel leaves for the living room.
    void leaveOnClick();
    void armComesOff();
    // Sets the cell of Hansel's sheet that the next frame shows.
    void showCell(layout::house::Cell cell);
    void showFrame();

public:
    Hotspots hotspots() const override;

private:
    void traceZones();
    ZoneOutline armOutline;
    ZoneOutline ropeOutline;
};
