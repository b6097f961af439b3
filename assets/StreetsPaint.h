#pragma once

#include "kit/Paint.h"

// The furniture of the night streets.

// A row of cobbles between two heights, lit from the left.
void cobbles(const Canvas& canvas, double top, double bottom, Rgb stone, unsigned seed);
// A street lamp whose post stands on the ground at (x, groundY); its lantern glows at height top.
void streetLamp(const Canvas& canvas, double x, double groundY, double top);
// A lit window with its frame and bars.
void litWindow(const Canvas& canvas, double x, double y, double width, double height, bool lit);
// A house front: a slate wall with a gable roof, windows and a door.
void houseFront(const Canvas& canvas, double x, double ground, double width, double height, Rgb wall,
                unsigned seed);
// An enamel street-name plate with white writing.
void streetPlate(const Canvas& canvas, const char* utf8, double cx, double cy, double width);
