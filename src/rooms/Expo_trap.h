#pragma once

#include "rooms/EmptyRoom.h"

// Room 1 (its behaviour comes with its own work).
class Expo_trap : public EmptyRoom
{
};
