/*
 * Draws the two mouse pointers and registers each as a cursor file. writePointer makes the square
 * canvas, runs the drawing function it is handed and saves the result, so another pointer needs
 * only a function of the same signature. Both shapes use fixed coordinates and do not follow a
 * change of pointerSize.
 */
#include "tree/Tree.h"

#include "kit/Canvas.h"
#include "kit/Paint.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The mouse pointers: the arrow, and the magnifier over something to look at.
namespace
{
namespace lm = layout::menu;

using palette::ink;

void pointerArrow(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 1.5, 1.5);
    cairo_line_to(cr, 1.5, 36);
    cairo_line_to(cr, 10.5, 28);
    cairo_line_to(cr, 17, 42);
    cairo_line_to(cr, 23, 39);
    cairo_line_to(cr, 16.5, 25.5);
    cairo_line_to(cr, 28, 25);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 20, 40);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.97, 0.86);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.85, 0.72, 0.45);
    cairo_set_source(cr, fill);
    // Keeps the path, because the outline below strokes the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    c.colour(ink);
    cairo_set_line_width(cr, 2.5);
    // Mitred joins keep the arrow's tip sharp.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

// A magnifier whose lens rim touches the top-left corner, where the pointer's tip is.
void pointerMagnifier(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The handle goes first so that the rim covers its inner end, which starts about 14.1 from the
    // lens centre, just beyond the radius of 13.5.
    cairo_move_to(cr, 27, 27);
    cairo_line_to(cr, 43, 43);
    outlinedStroke(c, hex(0x7a4a24), 6, 10);
    cairo_arc(cr, 17, 17, 13.5, 0, 2 * M_PI);
    // The bright spot is centred up and left of the lens centre, like a reflection on the glass.
    cairo_pattern_t* glass = cairo_pattern_create_radial(13, 13, 1, 17, 17, 14);
    cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.55, 0.75, 0.95, 0.55);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    outlinedStroke(c, hex(0xe0b45c), 3, 5.5);
}

void writePointer(const std::string& path, void (*drawPointer)(const Canvas&))
{
    const Canvas c(lm::pointerSize, lm::pointerSize);
    drawPointer(c);
    c.writePng(path);
}
} // namespace

void addPointers(Generator& generator)
{
    generator.add(resource::file::normalCursor, [](const std::string& p) { writePointer(p, pointerArrow); });
    generator.add(resource::file::magnifierCursor,
                  [](const std::string& p) { writePointer(p, pointerMagnifier); });
}
