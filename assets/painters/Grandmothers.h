#pragma once

#include "kit/Portrait.h"

// The four grandmothers of Little Red Riding Hood's street: shawled old women, three of them wolves
// in disguise (paws, a tail, and their big ears, teeth or eyes). Each painted into one frame of her
// sheet, whose top-left corner is the cairo origin.

// Which of them: the kind one, or the wolf with the teeth, the ears or the eyes.
enum class Grandmother
{
    Kind,
    Teeth,
    Ears,
    Eyes
};

// What differs from one frame of her sheet to the next.
struct GrandmotherPose
{
    bool blink = false;
    double grin = 0; // 0 a closed smile to 1 every tooth
    bool earsUp = false;
    bool eyesRolling = false;
    double eyeAngle = 0; // where the pupils are while the eyes roll, in radians
};
void paintGrandmother(const Canvas& canvas, Grandmother who, const GrandmotherPose& pose);

// The kind one speaks for all four: her face fills the speaker icon.
SpeakerIcon grandmotherIcon();
