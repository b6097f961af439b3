#pragma once

#include "kit/Paint.h"

// The stranger in a top hat who buys Grethel in the opening film: a tall, thin man in a long
// coat, a pale long face, a hooked nose and a cold grin.

struct StrangerPose
{
    // Which way he faces: 1 to the right, -1 to the left.
    double facing = 1;
    // His walk's phase; 0 stands still.
    double step = 0;
    // His near arm held out, from 0 (at his side) to 1 (reaching forward).
    double offer = 0;
    // Grethel tucked under his arm, crying and reaching back.
    bool carrying = false;
};

// The stranger standing or walking, his feet at (x, ground), scale times his own size (about 580
// px tall). Returns where his near hand is, in the canvas's coordinates.
Pt paintStranger(const Canvas& canvas, double x, double ground, double scale, const StrangerPose& pose);

// A fat leather purse of gold coins, its middle at (x, y), size across.
void paintPurse(const Canvas& canvas, double x, double y, double size);
