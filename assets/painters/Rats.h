#pragma once

#include "kit/Portrait.h"

// The piper's rats, each facing left, painted into one frame of their sheet whose top-left corner
// is the cairo origin.

// frame 0 to 2: running (legs in three positions); 3: charmed, sitting up.
void paintRat(const Canvas& canvas, int frame);
