#include "tree/Tree.h"

#include "kit/Canvas.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The mark beside the menu's buttons ("Validate clic.png"): a street lantern, at rest and pressed.
namespace
{
namespace lm = layout::menu;

using palette::candle;
using palette::ink;
using palette::lanternLight;
using palette::sodium;
using palette::white;

// A street lantern on its bracket, pointing at the button to its left; pushed in and flaring
// when pressed.
void lantern(const Canvas& c, double x0, bool pressed)
{
    cairo_t* cr = c.cr();
    // The arrow points along the frame's middle line, which is the button's.
    cairo_translate(cr, 0, lm::markFrameHeight / 2.0 - 160);
    const double cx = x0 + (pressed ? 126 : 140), cy = 160;
    c.glow(cx, cy, pressed ? 120 : 110, sodium, pressed ? 0.6 : 0.32);
    if (pressed)
        c.glow(cx, cy, 80, hex(0xfff4c8), 0.45);
    // The wrought-iron bracket comes in from the right and curls.
    c.colour(ink);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0 + 276, 62);
    cairo_line_to(cr, cx, 62);
    cairo_stroke(cr);
    cairo_arc(cr, x0 + 235, 84, 20, -M_PI / 2, M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, 62);
    cairo_line_to(cr, cx, 92);
    cairo_stroke(cr);
    // The cage: a cap, four panes and a base.
    cairo_move_to(cr, cx - 44, 110);
    cairo_line_to(cr, cx, 86);
    cairo_line_to(cr, cx + 44, 110);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0x23202a), 5, ink);
    cairo_move_to(cr, cx - 34, 112);
    cairo_line_to(cr, cx + 34, 112);
    cairo_line_to(cr, cx + 26, 205);
    cairo_line_to(cr, cx - 26, 205);
    cairo_close_path(cr);
    cairo_pattern_t* pane = cairo_pattern_create_radial(cx, 162, 4, cx, 162, 55);
    const Rgb hot = pressed ? hex(0xfff4c8) : lanternLight;
    cairo_pattern_add_color_stop_rgb(pane, 0, hot.r, hot.g, hot.b);
    cairo_pattern_add_color_stop_rgb(pane, 1, candle.r, candle.g, candle.b);
    cairo_set_source(cr, pane);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pane);
    c.colour(ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, 112);
    cairo_line_to(cr, cx, 205);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 32, 205, 64, 14);
    c.fillAndOutline(hex(0x23202a), 4, ink);
    // The flame.
    c.ellipse(cx, 168, 7, 15);
    c.colour(white, 0.9);
    cairo_fill(cr);
    // An arrow of light that points left, at the button.
    const double tip = x0 + (pressed ? 10 : 24);
    cairo_move_to(cr, tip, 160);
    cairo_line_to(cr, tip + 46, 132);
    cairo_line_to(cr, tip + 40, 150);
    cairo_line_to(cr, cx - 52, 150);
    cairo_line_to(cr, cx - 52, 170);
    cairo_line_to(cr, tip + 40, 170);
    cairo_line_to(cr, tip + 46, 188);
    cairo_close_path(cr);
    c.fillAndOutline(pressed ? hex(0xffe6a0) : hex(0xe8b45a), 4, ink);
}

void writeMark(const std::string& path)
{
    const Canvas c(lm::markStrip.frames * lm::markFrameWidth, lm::markFrameHeight);
    // Each frame is clipped to its own rectangle so that no glow shows through the other one.
    for (const bool pressed : {false, true})
    {
        const double x0 = (pressed ? lm::markPressedFrame : lm::markHoverFrame) * lm::markFrameWidth;
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), x0, 0, lm::markFrameWidth, lm::markFrameHeight);
        cairo_clip(c.cr());
        lantern(c, x0, pressed);
        cairo_restore(c.cr());
    }
    c.writePng(path);
}
} // namespace

void addMenuMark(Generator& generator)
{
    generator.add(resource::picture::buttonMark, writeMark);
}
