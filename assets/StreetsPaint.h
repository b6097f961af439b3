#pragma once

#include "kit/Canvas.h"

#include <vector>

// Drawing helpers shared by the street pictures: free shapes, shaded fills and night-street
// furniture.

struct Pt
{
    double x, y;
};

// A closed path through the points, straight or smooth (a curve through every point).
void polygonPath(cairo_t* cr, const std::vector<Pt>& points);
void smoothPath(cairo_t* cr, const std::vector<Pt>& points);
// An open smooth stroke through the points, in the given colour and width, round ends.
void smoothStroke(const Canvas& canvas, const std::vector<Pt>& points, Rgb c, double width,
                  double alpha = 1.0);

// Fills the current path with a gradient from a (at from) to b (at to), then gives it the bold
// dark outline of the characters (no outline when line is 0).
void fillShaded(const Canvas& canvas, Pt from, Rgb a, Pt to, Rgb b, double line = 4.0);
// Fills the current path with a flat colour and an outline.
void fillFlat(const Canvas& canvas, Rgb c, double line = 4.0);

// A soft contact shadow on the ground.
void groundShadow(const Canvas& canvas, double cx, double cy, double rx, double ry, double alpha = 0.55);

// The night sky of a street: a gradient, scattered stars and a moon with its halo.
void nightSky(const Canvas& canvas, double horizon, Pt moon, unsigned seed);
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
