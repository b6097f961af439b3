#pragma once

#include "core/Scene.h"

// What shows over a paused game and takes the player's input meanwhile. It ends the pause by asking
// to resume, or by writing another screen's number to leave the game for it.
class PauseScreen : public Scene
{
public:
    bool resumeAsked = false;
};
