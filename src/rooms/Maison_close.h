#pragma once

#include "rooms/EmptyRoom.h"

// Room 10, the cabaret (its behaviour comes with its own work).
class Maison_close : public EmptyRoom
{
public:
    int endingNumber = 0;
};
