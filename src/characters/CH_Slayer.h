#pragma once

#include "characters/Talker.h"

// The growling man of the first crossing, who leads to the grandmothers' street.
class CH_Slayer : public Talker
{
public:
    CH_Slayer();
};
