#pragma once

#include "rooms/EmptyRoom.h"

// Room 7 (its behaviour comes with its own work).
class Intersection_3 : public EmptyRoom
{
};
