#pragma once

#include "kit/Paint.h"

// The eyes and talking mouths the street folk share.

// An eye: white, iris, pupil and a highlight; lid from 0 (open) to 1 (shut).
void eye(const Canvas& canvas, double cx, double cy, double rx, double ry, Rgb iris, double lookX,
         double lookY, double lid, double line = 2.5);
// A talking mouth centred on (cx, cy): 0 closed, 1 a little open, 2 wide, 3 round.
void mouth(const Canvas& canvas, double cx, double cy, double width, int shape, Rgb lips);
