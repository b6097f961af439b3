/*
 * Paints the face both children's icons share, in fixed coordinates, and leaves what differs
 * between them to the colours and callbacks in the look. It builds the picture from back to front
 * and runs the callbacks at set points on the way, so that what they add lands under the head or
 * over the hair.
 */
#include "painters/ChildPortrait.h"

#include <cmath>

using palette::freckle;
using palette::ink;
using palette::neckShade;
using palette::portraitSkin;
using palette::white;

void paintChildPortrait(const Canvas& c, const ChildLook& look)
{
    cairo_t* cr = c.cr();
    const double cx = childFaceX, cy = childFaceY;
    // Shoulders and collar.
    cairo_move_to(cr, 28, 200);
    cairo_curve_to(cr, 34, 160, 62, 150, 100, 150);
    cairo_curve_to(cr, 138, 150, 166, 160, 172, 200);
    cairo_close_path(cr);
    c.fillAndOutline(look.clothes, 5, ink);
    if (look.overShoulders)
        look.overShoulders(c);
    // Neck, ears, head.
    cairo_rectangle(cr, cx - 14, cy + 38, 28, 22);
    c.fillAndOutline(mix(portraitSkin, neckShade, 0.2), 4, ink);
    for (const double side : {-1.0, 1.0})
    {
        c.ellipse(cx + side * 44, cy + 4, 9, 12);
        c.fillAndOutline(portraitSkin, 4, ink);
    }
    c.ellipse(cx, cy, 44, 50);
    c.fillAndOutline(portraitSkin, 5, ink);
    // Hair over the crown, then the child's own fringe.
    cairo_move_to(cr, cx - 47, cy + 2);
    cairo_curve_to(cr, cx - 52, cy - 54, cx + 52, cy - 64, cx + 47, cy + 2);
    // The path has reached (147, 106) and is still open. The fringe must add to it, leading back
    // toward (53, 106), without filling it or starting a new one. Unlike the two painters it is
    // not optional: each look has to set it.
    look.fringe(cr);
    cairo_close_path(cr);
    c.fillAndOutline(look.hair, 5, ink);
    if (look.overHair)
        look.overHair(c);
    // Big worried eyes, raised brows, freckles, a small mouth.
    for (const double side : {-1.0, 1.0})
    {
        c.ellipse(cx + side * 17, cy + 8, 11, 13);
        c.fillAndOutline(white, 3.5, ink);
        cairo_arc(cr, cx + side * 17 + 2, cy + 10, 5.5, 0, 2 * M_PI);
        c.colour(ink);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * 17 + 4, cy + 7, 1.8, 0, 2 * M_PI);
        c.colour(white);
        cairo_fill(cr);
        // The inner ends sit 6 higher than the outer ones, which gives the worried slant.
        line(c, cx + side * 8, cy - 17, cx + side * 27, cy - 11, 4, ink);
        for (int f = 0; f < 3; ++f)
        {
            cairo_arc(cr, cx + side * (20 + f * 5), cy + 27 + (f % 2) * 4, 1.6, 0, 2 * M_PI);
            c.colour(freckle, 0.8);
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, cx - 9, cy + 36);
    cairo_curve_to(cr, cx - 3, cy + 31, cx + 3, cy + 31, cx + 9, cy + 36);
    c.colour(ink);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    line(c, cx, cy + 14, cx + 3, cy + 22, 3, mix(portraitSkin, ink, 0.5));
}
