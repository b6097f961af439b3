#pragma once

#include "kit/Portrait.h"

// The coachwoman of the first crossing: a princess gone to seed, in a coachman's greatcoat over
// her ball gown; painted into one frame of her sheet, whose top-left corner is the cairo origin.

// What differs from one frame of her sheet to the next.
struct CoachwomanPose
{
    int mouth = 0; // 0 closed, 1 a little open, 2 wide, 3 round
    bool blink = false;
    double brow = 0; // raised by up to 1
    double whip = 0; // the whip hand's swing, -1 to 1
};
void paintCoachwoman(const Canvas& canvas, const CoachwomanPose& pose);

// Her face fills her speaker icon.
SpeakerIcon coachwomanIcon();
