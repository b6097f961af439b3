#pragma once

#include "rooms/EmptyRoom.h"

// Room 2 (its behaviour comes with its own work).
class Expo_livingRoom : public EmptyRoom
{
};
