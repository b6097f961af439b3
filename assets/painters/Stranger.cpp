#include "painters/Stranger.h"

#include "painters/Grethel.h"

#include <cmath>

using palette::ink;
using palette::strangerCoat;

void paintStranger(const Canvas& c, double x, double ground, double step)
{
    cairo_t* cr = c.cr();
    const double bob = std::fabs(std::sin(step)) * 8;
    const double stride = std::sin(step) * 40;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double leg : {stride, -stride})
    {
        cairo_move_to(cr, x, ground - 170);
        cairo_line_to(cr, x + leg, ground);
        c.colour(ink);
        cairo_set_line_width(cr, 22);
        cairo_stroke(cr);
    }
    const double top = ground - 520 - bob;
    paintGrethelInFilm(c, x - 40, top + 175, step);
    // Long coat.
    cairo_move_to(cr, x - 55, top + 110);
    cairo_line_to(cr, x - 95, ground - 150 - bob);
    cairo_line_to(cr, x + 85, ground - 150 - bob);
    cairo_line_to(cr, x + 50, top + 110);
    cairo_close_path(cr);
    c.fillAndOutline(strangerCoat, 5);
    // Head and hat.
    c.ellipse(x, top + 75, 38, 45);
    c.fillAndOutline(hex(0x8a8296), 5);
    cairo_rectangle(cr, x - 42, top - 45, 84, 95);
    c.fillAndOutline(strangerCoat, 5);
    cairo_rectangle(cr, x - 70, top + 40, 140, 16);
    c.fillAndOutline(strangerCoat, 4);
    // A cold grin.
    c.colour(ink);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, x + 12, top + 88, 14, 0.2, 2.2);
    cairo_stroke(cr);
    // His arm round her waist.
    cairo_move_to(cr, x - 20, top + 140);
    cairo_curve_to(cr, x - 60, top + 200, x - 110, top + 230, x - 150, top + 215);
    outlinedStroke(c, strangerCoat, 24, 34);
    c.ellipse(x - 158, top + 212, 20, 17);
    c.fillAndOutline(hex(0x8a8296), 4);
    c.ellipse(x, ground + 5, 120, 16);
    c.colour(ink, 0.4);
    cairo_fill(cr);
}
