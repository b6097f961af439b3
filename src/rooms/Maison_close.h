#pragma once

#include "game/GameScene.h"
#include "rooms/CabaretBar.h"
#include "rooms/CabaretStreet.h"

// Room 10, the cabaret: one room with two views, the street with its door and the motorbike, and
// the bar where three bears keep Grethel. The door between them is the room's. Building it starts
// no music: the street's plays on from the third crossing.
class Maison_close : public GameScene
{
public:
    ~Maison_close() override;

    void update() override;
    void handleInput() override;
    void handleEvent(sf::Event) override {}
    std::optional<int> deathEnding() const override { return endingNumber; }
    // Those of the part shown.
    Hotspots hotspots() const override;

    // The view shown: the street, or the bar behind the door.
    enum class View
    {
        street,
        bar,
    };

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
