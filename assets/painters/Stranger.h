#pragma once

#include "kit/Paint.h"

// The stranger in a top hat who carries Grethel off in the opening film, his feet at (x, ground);
// step: his walk's phase.
void paintStranger(const Canvas& canvas, double x, double ground, double step);
