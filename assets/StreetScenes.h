#pragma once

#include "kit/Canvas.h"

// The three street backgrounds (1920 x 1080, lit by a moon in the upper left) and the poster.
void paintFirstCrossing(const Canvas& canvas);
void paintGrandmothersStreet(const Canvas& canvas);
void paintThirdCrossing(const Canvas& canvas);
// One 150 x 180 frame of the concert poster, with or without the real flute taped on it.
void paintPoster(const Canvas& canvas, bool withFlute);
