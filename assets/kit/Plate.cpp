/*
 * Paints framed plates and their lettering. A PlateStyle, such as those nightPlate and paperPlate
 * return, feeds drawPlate, which stacks shadow, body, rim, inner line, sheen and studs, each over
 * the last. For a label, fittedSize finds a size that engravedText can then draw; both must get
 * the same family and weight, or the measured width will not match.
 */
#include "kit/Plate.h"

#include <cmath>

using palette::black;
using palette::cream;
using palette::frameBrass;
using palette::nearBlack;
using palette::white;

PlateStyle nightPlate()
{
    return {hex(0x2b3152), hex(0x12152a), frameBrass, 1.0, 14.0, 4.0};
}

PlateStyle paperPlate()
{
    return {cream, hex(0xd9c291), hex(0x7a5a2e), 1.0, 12.0, 4.0};
}

namespace
{
void stud(const Canvas& canvas, double x, double y, double radius, Rgb rim)
{
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* shine = cairo_pattern_create_radial(x - radius / 3, y - radius / 3, 0, x, y, radius);
    const Rgb light = mix(rim, white, 0.6);
    const Rgb dark = mix(rim, black, 0.55);
    cairo_pattern_add_color_stop_rgb(shine, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(shine, 1, dark.r, dark.g, dark.b);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
}
} // namespace

void drawPlate(const Canvas& canvas, double x, double y, double width, double height, const PlateStyle& style)
{
    cairo_t* cr = canvas.cr();
    const double inset = style.rimWidth * 1.5;
    // A soft shadow under the plate, inside the picture's own rectangle.
    for (int i = 3; i >= 1; --i)
    {
        // Offset and shrinkage cancel out, so all three layers end at x + width and y + height;
        // where they overlap the shade deepens.
        canvas.roundedRect(x + i, y + i * 1.5, width - i, height - i * 1.5, style.radius);
        canvas.colour(black, 0.12 * style.alpha);
        cairo_fill(cr);
    }
    // With a rim of 4, inset is 6: a 200 by 100 plate at (0, 0) has its body at (3, 3), 190 by 90,
    // leaving 3 at the top and left and 7 at the bottom and right.
    const double bx = x + inset / 2, by = y + inset / 2, bw = width - inset - 4, bh = height - inset - 4;
    cairo_pattern_t* body = cairo_pattern_create_linear(0, by, 0, by + bh);
    cairo_pattern_add_color_stop_rgba(body, 0, style.top.r, style.top.g, style.top.b, style.alpha);
    cairo_pattern_add_color_stop_rgba(body, 1, style.bottom.r, style.bottom.g, style.bottom.b, style.alpha);
    canvas.roundedRect(bx, by, bw, bh, style.radius);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // The dark outline, then the metal rim, then a thin inner line that catches the light.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The frame ignores style.alpha, which thins only the shadow, the body and the sheen.
    canvas.colour(nearBlack, 0.9);
    // Both strokes are centred on the same edge, so the extra 3 shows as 1.5 of dark on each side
    // of the rim.
    cairo_set_line_width(cr, style.rimWidth + 3);
    cairo_stroke_preserve(cr);
    canvas.colour(style.rim);
    cairo_set_line_width(cr, style.rimWidth);
    cairo_stroke(cr);
    const double gap = style.rimWidth * style.innerLine;
    canvas.roundedRect(bx + gap, by + gap, bw - 2 * gap, bh - 2 * gap, std::max(2.0, style.radius - gap / 2));
    canvas.colour(mix(style.rim, white, 0.25), 0.55);
    cairo_set_line_width(cr, std::max(1.0, style.rimWidth / 3));
    cairo_stroke(cr);
    // A highlight along the top edge: the light comes from above.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, by, 0, by + bh * 0.5);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.10 * style.alpha);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
    // This box reaches past the end of the gradient, where its last, fully transparent stop
    // carries on, so no lower edge shows.
    canvas.roundedRect(bx + gap, by + gap, bw - 2 * gap, bh * 0.5, std::max(2.0, style.radius - gap / 2));
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    const double r = std::max(2.5, style.rimWidth * 1.1);
    const double off = style.rimWidth + r * 0.8;
    // Small plates get no studs: a rim of 4 gives r 4.4 and off 7.52, so the body must be wider
    // than 45.12 and taller than 30.08.
    if (bw > 6 * off && bh > 4 * off)
    {
        stud(canvas, bx + off + gap / 2, by + off + gap / 2, r, style.rim);
        stud(canvas, bx + bw - off - gap / 2, by + off + gap / 2, r, style.rim);
        stud(canvas, bx + off + gap / 2, by + bh - off - gap / 2, r, style.rim);
        stud(canvas, bx + bw - off - gap / 2, by + bh - off - gap / 2, r, style.rim);
    }
}

// Assumes that width grows in proportion to size: a label 300 wide at size 40 with a limit of 240
// gets 32. Empty text measures 0 and keeps its size.
double fittedSize(const Canvas& canvas, const std::string& utf8, double size, double maxWidth,
                  const char* family, bool bold)
{
    const cairo_text_extents_t extents = canvas.measure(utf8, size, family, bold);
    return extents.width <= maxWidth ? size : size * maxWidth / extents.width;
}

void engravedText(const Canvas& canvas, const std::string& utf8, double x, double y, double size, Rgb fill,
                  const char* family, bool bold)
{
    cairo_t* cr = canvas.cr();
    const cairo_text_extents_t extents = canvas.measure(utf8, size, family, bold);
    const auto [left, baseline] = centredOn(extents, x, y);
    const double drop = std::max(1.0, size / 24);
    // Nothing here selects a font: cairo_text_path uses the one the context holds after
    // canvas.measure.
    cairo_move_to(cr, left + drop, baseline + drop);
    cairo_text_path(cr, utf8.c_str());
    canvas.colour(black, 0.55);
    cairo_fill(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, utf8.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    canvas.colour(nearBlack);
    cairo_set_line_width(cr, std::max(2.0, size / 14));
    cairo_stroke_preserve(cr);
    // y_bearing is negative for ink above the baseline, so the gradient runs from the top of the
    // letters down to the baseline.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, baseline + extents.y_bearing, 0, baseline);
    const Rgb deep = mix(fill, black, 0.25);
    cairo_pattern_add_color_stop_rgb(shade, 0, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, shade);
    // Filling last covers the inner half of the outline, so the letters keep their full weight.
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}
