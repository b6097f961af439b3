#pragma once

#include "kit/Portrait.h"

// The cat in boots of the third crossing: a ginger alley cat with a torn ear, a plumed hat and a
// swagger; painted into one frame of his sheet, whose top-left corner is the cairo origin.

// What differs from one frame of his sheet to the next.
struct CatPose
{
    int mouth = 0;    // 0 closed grin, 1 open, 2 wide, 3 round
    double paw = 0;   // the raised paw's angle, 0 to 1
    double tail = 0;  // -1 to 1
    double plume = 0; // -1 to 1
    bool wink = false;
};
void paintCat(const Canvas& canvas, const CatPose& pose);

// His face and hat fill his speaker icon.
SpeakerIcon catIcon();
