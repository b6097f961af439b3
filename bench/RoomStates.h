#pragma once

#include <functional>
#include <vector>

class Harness;

// A room in a typical state, set up through the test harness as a player would bring it there.
struct RoomState
{
    const char* name;
    std::function<void(Harness&)> setup;
    // Whether the pointer moves all the while it is measured, as a hand on the mouse moves it.
    bool pointerMoves = false;
};

// Each room's typical states, and the two endings' screens.
const std::vector<RoomState>& roomStates();
