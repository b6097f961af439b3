#pragma once

#include "kit/Paint.h"

// Goldilocks, the dancer on the cabaret's stage, in a long sequined gown and a feather boa, a big
// feather fan swinging in time: one of the frames of her dance, in a cell of the sheet whose
// top-left corner is the cairo origin.
void paintDancer(const Canvas& canvas, int frame);
