#pragma once

#include "kit/Canvas.h"

#include <vector>

// The paint helpers every picture of the game is drawn with: paths, strokes, fills with the bold
// ink outline, shadows and the flat fills of hit masks.

// A colour stop of a gradient: where it stands from 0 to 1, its colour and opacity.
struct Stop
{
    double at;
    Rgb colour;
    double alpha = 1;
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

// Strokes the current path twice, in ink outline wide and then in colour width wide: a tube with the
// bold ink outline.
void outlinedStroke(const Canvas& canvas, Rgb colour, double width, double outline);

// ---- Fills ----

// Fills the current path with a flat colour, then gives it the bold ink outline (none when outline
// is 0).
void fillFlat(const Canvas& canvas, Rgb colour, double outline);
// Fills the current path with a gradient from a (at from) to b (at to), then the ink outline (none
// when outline is 0).
void fillShaded(const Canvas& canvas, Pt from, Rgb a, Pt to, Rgb b, double outline);
// Fills the current path with a gradient from inner (the circle at c0, radius r0) out to outer (the
// circle at c1, radius r1), keeping the path for an outline.
void fillRadial(const Canvas& canvas, Pt c0, double r0, Pt c1, double r1, Rgb inner, Rgb outer);
// Fills the current path lit from the upper left over the box (x, y, w, h).
void lit(const Canvas& canvas, double x, double y, double w, double h, Rgb colour, double outline = 4.0);
void rect(const Canvas& canvas, double x, double y, double w, double h, Rgb fill, double outline = 3);
void disc(const Canvas& canvas, double x, double y, double r, Rgb fill, double outline = 3);
void oval(const Canvas& canvas, double x, double y, double rx, double ry, Rgb fill, double outline = 3);
// A five-pointed cartoon star, for bumps and pops.
void star(const Canvas& canvas, double x, double y, double r, Rgb fill);
// Three z's drifting up from a sleeper at (x, y), each step further and size bigger.
void snore(const Canvas& canvas, double x, double y, Pt step, double size, double growth);

// ---- Pools of light and shade ----

// An ellipse round centre filled with a radial gradient from its middle: a circle of the given
// radius, stretched sx across and sy down.
void radialPool(const Canvas& canvas, Pt centre, double sx, double sy, double radius,
                const std::vector<Stop>& stops);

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
