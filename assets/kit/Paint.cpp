/*
 * Draws shapes with cairo in two steps: a path is laid on the canvas's context, then a fill or
 * stroke paints it. The path and line settings live in that context, so a path left behind joins
 * the next shape and a width, cap or join stays set. Helpers such as rect and line do both steps;
 * polygon and smoothPath only lay the path and leave the painting to the caller.
 */
#include "kit/Paint.h"

#include <cmath>

using palette::ink;
using palette::shadowInk;

namespace
{
// Catmull-Rom through the points as cubic Bézier segments.
void curveThrough(cairo_t* cr, const std::vector<Pt>& p, bool closed)
{
    const int n = static_cast<int>(p.size());
    auto at = [&](int i)
    {
        // In C++ -1 % 5 is -1, so n is added before the second modulo: with five points, index -1
        // reads point 4 and index 6 reads point 1.
        if (closed)
            return p[static_cast<std::size_t>((i % n + n) % n)];
        // An open curve has no neighbour beyond its ends, so the end point itself stands in for
        // it.
        return p[static_cast<std::size_t>(i < 0 ? 0 : (i >= n ? n - 1 : i))];
    };
    // Needs at least one point, as p[0] is read whatever the size.
    cairo_move_to(cr, p[0].x, p[0].y);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i)
    {
        const Pt a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // Each control point lies a sixth of the distance between a point's two neighbours away
        // from it: x values 0, 6, 12, 18 give controls at 8 and 10 between 6 and 12.
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                       c.y - (d.y - b.y) / 6, c.x, c.y);
    }
    if (closed)
        cairo_close_path(cr);
}
} // namespace

void polygon(cairo_t* cr, const std::vector<Pt>& points)
{
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

void smoothPath(cairo_t* cr, const std::vector<Pt>& points)
{
    curveThrough(cr, points, true);
}

void stroke(const Canvas& canvas, double width, Rgb colour, double alpha, cairo_line_cap_t cap)
{
    canvas.colour(colour, alpha);
    cairo_set_line_width(canvas.cr(), width);
    cairo_set_line_cap(canvas.cr(), cap);
    cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(canvas.cr());
}

void line(const Canvas& canvas, double x0, double y0, double x1, double y1, double width, Rgb colour,
          double alpha)
{
    cairo_move_to(canvas.cr(), x0, y0);
    cairo_line_to(canvas.cr(), x1, y1);
    stroke(canvas, width, colour, alpha);
}

void smoothStroke(const Canvas& canvas, const std::vector<Pt>& points, Rgb colour, double width, double alpha)
{
    curveThrough(canvas.cr(), points, false);
    stroke(canvas, width, colour, alpha);
}

// outline is a full width, not an addition: width 10 with outline 16 leaves 3 of ink on each side.
// Caps and joins are whatever the context holds.
void outlinedStroke(const Canvas& canvas, Rgb colour, double width, double outline)
{
    canvas.colour(ink);
    cairo_set_line_width(canvas.cr(), outline);
    cairo_stroke_preserve(canvas.cr());
    canvas.colour(colour);
    cairo_set_line_width(canvas.cr(), width);
    cairo_stroke(canvas.cr());
}

void fillFlat(const Canvas& canvas, Rgb colour, double outline)
{
    if (outline > 0)
        canvas.fillAndOutline(colour, outline, ink);
    else
    {
        canvas.colour(colour);
        cairo_fill(canvas.cr());
    }
}

void fillShaded(const Canvas& canvas, Pt from, Rgb a, Pt to, Rgb b, double outline)
{
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgb(pattern, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, b.r, b.g, b.b);
    cairo_set_source(cr, pattern);
    // Keeps the path for the outline; without an outline the path is cleared at the end, so both
    // ways leave none behind.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    if (outline > 0)
    {
        canvas.colour(ink);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    else
        cairo_new_path(cr);
}

void fillRadial(const Canvas& canvas, Pt c0, double r0, Pt c1, double r1, Rgb inner, Rgb outer)
{
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* pattern = cairo_pattern_create_radial(c0.x, c0.y, r0, c1.x, c1.y, r1);
    cairo_pattern_add_color_stop_rgb(pattern, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

// The box only places the gradient along its diagonal; the path already on the context decides
// what is filled.
void lit(const Canvas& canvas, double x, double y, double w, double h, Rgb colour, double outline)
{
    fillShaded(canvas, {x, y}, mix(colour, hex(0xfff4e0), 0.18), {x + w, y + h}, mix(colour, shadowInk, 0.45),
               outline);
}

void rect(const Canvas& canvas, double x, double y, double w, double h, Rgb fill, double outline)
{
    cairo_rectangle(canvas.cr(), x, y, w, h);
    fillFlat(canvas, fill, outline);
}

void disc(const Canvas& canvas, double x, double y, double r, Rgb fill, double outline)
{
    // Without a new sub-path, cairo_arc would draw a line from a leftover current point to the
    // start of the arc.
    cairo_new_sub_path(canvas.cr());
    cairo_arc(canvas.cr(), x, y, r, 0, 2 * M_PI);
    fillFlat(canvas, fill, outline);
}

void oval(const Canvas& canvas, double x, double y, double rx, double ry, Rgb fill, double outline)
{
    canvas.ellipse(x, y, rx, ry);
    fillFlat(canvas, fill, outline);
}

void star(const Canvas& canvas, double x, double y, double r, Rgb fill)
{
    cairo_new_sub_path(canvas.cr());
    for (int i = 0; i < 10; ++i)
    {
        // The ten corners stand 36 degrees apart, starting straight up at -90 because y grows
        // downwards; even ones lie at r, odd ones at 0.45 r.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? r : r * 0.45;
        cairo_line_to(canvas.cr(), x + std::cos(a) * radius, y + std::sin(a) * radius);
    }
    cairo_close_path(canvas.cr());
    canvas.fillAndOutline(fill, 2.5);
}

void snore(const Canvas& canvas, double x, double y, Pt step, double size, double growth)
{
    for (int i = 0; i < 3; ++i)
        canvas.text("z", x + i * step.x, y - i * step.y, size + i * growth, hex(0xdfe8ff), true,
                    "EB Garamond", true);
}

// Circle and gradient share the scaled coordinates and so stretch together. sx and sy must not be
// 0, as cairo cannot invert such a matrix.
void radialPool(const Canvas& canvas, Pt centre, double sx, double sy, double radius,
                const std::vector<Stop>& stops)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, sx, sy);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
    for (const Stop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.at, stop.colour.r, stop.colour.g, stop.colour.b,
                                          stop.alpha);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

// ry / rx squashes a circle of radius rx: 80 by 20 gives a vertical scale of 0.25. rx must not be
// 0.
void contactShadow(const Canvas& canvas, double cx, double cy, double rx, double ry, double alpha)
{
    const Rgb shade{0, 0, 0.02};
    radialPool(canvas, {cx, cy}, 1, ry / rx, rx,
               {{0, shade, alpha}, {0.6, shade, alpha * 0.7}, {1, shade, 0}});
}

void fadingShadow(const Canvas& canvas, double x, double y, double rx, double ry)
{
    radialPool(canvas, {x, y}, rx, ry, 1, {{0, palette::black, 0.55}, {1, palette::black, 0}});
}

void finishScene(const Canvas& canvas, unsigned seed)
{
    canvas.vignette(0.6);
    canvas.grain(seed, 0.035);
}

// Call this before drawing the zones: it paints over the whole canvas, and the antialias setting
// affects only later drawing.
void prepareMask(const Canvas& canvas)
{
    canvas.fillAll(palette::black);
    cairo_set_antialias(canvas.cr(), CAIRO_ANTIALIAS_NONE);
}

// An outline of 0 keeps the ink, which would be a foreign colour, out of the mask.
void maskFill(const Canvas& canvas, Rgb colour)
{
    fillFlat(canvas, colour, 0);
}

void maskStroke(const Canvas& canvas, Rgb colour, double width)
{
    stroke(canvas, width, colour);
}
