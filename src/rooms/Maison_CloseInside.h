#pragma once

#include "rooms/EmptyRoom.h"

// Room 11 (its behaviour comes with its own work).
class Maison_CloseInside : public EmptyRoom
{
};
