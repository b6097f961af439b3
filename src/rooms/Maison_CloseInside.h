#pragma once

#include "rooms/EmptyRoom.h"

// Room 11, the bar as a room of its own: nothing happens there, but building it starts the
// bar's music.
class Maison_CloseInside : public EmptyRoom
{
public:
    Maison_CloseInside();
};
