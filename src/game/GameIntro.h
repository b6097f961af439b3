#pragma once

#include "data/Ids.h"
#include "rooms/EmptyRoom.h"

// Room 0, the first room of every game: the characters start afresh, and it asks for the trap
// room at once.
class GameIntro : public EmptyRoom
{
public:
    GameIntro();
    void update() override { roomNumber = room::trap; }
};
