#pragma once

#include "characters/Talker.h"

// The coachwoman of the first crossing, whose carriage ride ends at midnight.
class CH_Cendrillon : public Talker
{
public:
    CH_Cendrillon();
};
