#pragma once

#include "kit/Portrait.h"

// The piper of the third crossing: a lanky ragged busker in patched motley, with a sack of goods at
// his feet; painted into one frame of his sheet, whose top-left corner is the cairo origin.

// What differs from one frame of his sheet to the next.
struct PiperPose
{
    bool playing = false;
    double sway = 0;  // -1 to 1
    double look = 0;  // pupils, -1 left to 1 right
    double fist = 0;  // the shaken fist's height, 0 to 1 (idle)
    int fingers = 0;  // which fingers are lifted (playing)
    double notes = 0; // 0 to 1, the notes' drift (playing)
};
void paintPiper(const Canvas& canvas, const PiperPose& pose);

// His face and hat fill his speaker icon.
SpeakerIcon piperIcon();
