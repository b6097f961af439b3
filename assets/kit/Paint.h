#pragma once

#include "kit/Canvas.h"

#include <vector>

// The paint helpers every picture of the game is drawn with: paths, strokes, fills with the bold
// ink outline, shadows and the flat fills of hit masks.

// A point of a drawing.
struct Pt
{
    double x, y;
};

// ---- Paths ----

// A closed path of straight lines through the points.
void polygon(cairo_t* cr, const std::vector<Pt>& points);
// A closed smooth path through every point.
void smoothPath(cairo_t* cr, const std::vector<Pt>& points);

// ---- Strokes ----

// Strokes the current path with round joins, and round ends unless told otherwise.
void stroke(const Canvas& canvas, double width, Rgb colour, double alpha = 1,
            cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND);
// A straight line with round ends.
void line(const Canvas& canvas, double x0, double y0, double x1, double y1, double width, Rgb colour,
          double alpha = 1);
// An open smooth stroke through the points, round ends.
void smoothStroke(const Canvas& canvas, const std::vector<Pt>& points, Rgb colour, double width,
                  double alpha = 1.0);

// ---- Fills ----

// Fills the current path with a flat colour, then gives it the bold ink outline (none when outline
// is 0).
void fillFlat(const Canvas& canvas, Rgb colour, double outline);
// Fills the current path with a gradient from a (at from) to b (at to), then the ink outline (none
// when outline is 0).
void fillShaded(const Canvas& canvas, Pt from, Rgb a, Pt to, Rgb b, double outline);
// Fills the current path lit from the upper left over the box (x, y, w, h).
void lit(const Canvas& canvas, double x, double y, double w, double h, Rgb colour, double outline = 4.0);
void rect(const Canvas& canvas, double x, double y, double w, double h, Rgb fill, double outline = 3);
void disc(const Canvas& canvas, double x, double y, double r, Rgb fill, double outline = 3);
void oval(const Canvas& canvas, double x, double y, double rx, double ry, Rgb fill, double outline = 3);
// A five-pointed cartoon star, for bumps and pops.
void star(const Canvas& canvas, double x, double y, double r, Rgb fill);
// Three z's drifting up from a sleeper at (x, y), each step further and size bigger.
void snore(const Canvas& canvas, double x, double y, Pt step, double size, double growth);

// ---- Shadows ----

// The contact shadow of something standing on a street: darkest under it, fading at the edge.
void contactShadow(const Canvas& canvas, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A soft dark ellipse on a floor that fades evenly from its middle.
void fadingShadow(const Canvas& canvas, double x, double y, double rx, double ry);

// ---- Finishing a picture ----

// The storybook finish of a full-view picture: darkened edges and a fine grain.
void finishScene(const Canvas& canvas, unsigned seed);

// ---- Hit masks ----

// A mask canvas: black, drawn without antialiasing so that every zone is one exact colour.
void prepareMask(const Canvas& canvas);
void maskFill(const Canvas& canvas, Rgb colour);
void maskStroke(const Canvas& canvas, Rgb colour, double width);
