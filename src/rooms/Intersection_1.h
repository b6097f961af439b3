#pragma once

#include "rooms/EmptyRoom.h"

// Room 3 (its behaviour comes with its own work).
class Intersection_1 : public EmptyRoom
{
};
