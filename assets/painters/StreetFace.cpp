/*
 * Paints eyes and talking mouths in layers, straight in the caller's coordinates. Both build an
 * ellipse, clip to it so that the inner details cannot spill out, then drop the clip and stroke
 * the rim again over whatever the details covered.
 */
#include "painters/StreetFace.h"

#include <algorithm>

using palette::ink;
using palette::streetSkinShade;
using palette::white;

void eye(const Canvas& canvas, double cx, double cy, double rx, double ry, Rgb iris, double lookX,
         double lookY, double lid, double line)
{
    cairo_t* cr = canvas.cr();
    // From 0.95 on the eye is just a sagging lash line, and it returns before any state is saved.
    if (lid >= 0.95)
    {
        cairo_move_to(cr, cx - rx, cy);
        cairo_curve_to(cr, cx - rx / 2, cy + ry * 0.5, cx + rx / 2, cy + ry * 0.5, cx + rx, cy);
        canvas.colour(ink);
        cairo_set_line_width(cr, line + 0.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    canvas.ellipse(cx, cy, rx, ry);
    fillFlat(canvas, hex(0xf8f4ea), line);
    cairo_save(cr);
    canvas.ellipse(cx, cy, rx, ry);
    cairo_clip(cr);
    const double ir = std::min(rx, ry) * 0.62;
    // At a full look of 1 the iris passes the rim by a fifth of its radius and the clip trims it.
    // With rx 10 and ry 8 its radius is 4.96 and its centre moves 6.03, so it reaches 10.99.
    const double ix = cx + lookX * (rx - ir * 0.8);
    const double iy = cy + lookY * (ry - ir * 0.8);
    oval(canvas, ix, iy, ir, ir, iris, 0);
    oval(canvas, ix, iy, ir * 0.5, ir * 0.5, ink, 0);
    oval(canvas, ix - ir * 0.35, iy - ir * 0.35, ir * 0.22, ir * 0.22, white, 0);
    if (lid > 0)
    {
        // A heavy lid coming down from the top.
        cairo_rectangle(cr, cx - rx - 2, cy - ry - 2, rx * 2 + 4, (ry * 2 + 2) * lid);
        canvas.colour(streetSkinShade);
        cairo_fill(cr);
        // The lid's edge runs from the top of the eye down: 0.5 puts it level with cy.
        cairo_move_to(cr, cx - rx, cy - ry + (ry * 2) * lid);
        cairo_line_to(cr, cx + rx, cy - ry + (ry * 2) * lid);
        canvas.colour(ink);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    canvas.ellipse(cx, cy, rx, ry);
    canvas.colour(ink);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void mouth(const Canvas& canvas, double cx, double cy, double width, int shape, Rgb lips)
{
    cairo_t* cr = canvas.cr();
    if (shape == 0)
    {
        smoothStroke(canvas, {{cx - width / 2, cy - 1}, {cx, cy + 3}, {cx + width / 2, cy - 2}}, ink, 3);
        return;
    }
    double rx = width / 2, ry = 5;
    // A width of 40 gives radii of 14 by 5 for shape 1, 20 by 10 for shape 2, and 9 by 9 for any
    // other value but 0.
    if (shape == 1)
        rx *= 0.7, ry = 5;
    else if (shape == 2)
        ry = 10;
    else
        rx *= 0.45, ry = 9;
    canvas.ellipse(cx, cy + ry * 0.3, rx, ry);
    fillFlat(canvas, hex(0x3a0c14), 0);
    cairo_save(cr);
    canvas.ellipse(cx, cy + ry * 0.3, rx, ry);
    cairo_clip(cr);
    oval(canvas, cx, cy + ry * 1.1, rx * 0.6, ry * 0.6, hex(0xc4485a), 0);
    cairo_rectangle(cr, cx - rx, cy + ry * 0.3 - ry, rx * 2, ry * 0.45);
    canvas.colour(hex(0xf4efe4));
    cairo_fill(cr);
    cairo_restore(cr);
    canvas.ellipse(cx, cy + ry * 0.3, rx, ry);
    canvas.colour(lips);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
