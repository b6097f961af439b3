#pragma once

#include "rooms/EmptyRoom.h"

// Room 6 (its behaviour comes with its own work).
class Petit_chaperon_rouge : public EmptyRoom
{
};
