#pragma once

#include "kit/Portrait.h"

// Slayer, on the first crossing: a hooded giant with an axe; only his eyes and his teeth show under
// the hood. Painted into one frame of his sheet, whose top-left corner is the cairo origin.

// growl: 0 at rest to 1 at the loudest; shake: a sideways jolt of the head in pixels.
void paintSlayer(const Canvas& canvas, double growl, double shake);

// His hood and a low growl fill his speaker icon.
SpeakerIcon slayerIcon();
