#pragma once

#include "kit/Paint.h"

// Hansel's parents asleep on the living room's sofa, in view coordinates: the father sunk into its
// left end where he sat down, the mother lying along the rest of it, her head against his side and
// her feet on the armrest; and the mother's arm hanging over the front of the sofa, the chest's
// code written on it. In the opening film the
// father stands in the doorway and sells his daughter.

// The two of them together, as one path (their zone of the room's mask).
void parentsPath(cairo_t* cr);
void motherArmPath(cairo_t* cr);

void paintParents(const Canvas& canvas);
void paintMotherArm(const Canvas& canvas);

// The father standing awake, his slippers at (x, ground), scale times his size on the sofa; his
// near arm reaches out to the right, from 0 (at his side) to 1 (held out). Returns where his hand
// is, in the canvas's coordinates.
Pt paintFatherStanding(const Canvas& canvas, double x, double ground, double scale, double reach);
// The mother peeking out behind him, awake, her head at (x, y), scale times her size on the sofa.
void paintMotherPeeking(const Canvas& canvas, double x, double y, double scale);
