/*
 * Draws the pictures for the volume sliders: a plate with a notched groove, a hanging knob, and a
 * ribbon banner that carries a word. The track and the knob have no text and are registered with
 * add; the two titles share writeSliderTitle and go through addWorded, which hands their writers
 * the words. Each writer makes its own canvas and paints from back to front before saving it.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Paint.h"
#include "kit/Plate.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The options' volume sliders: the track, the knob and the two titles.
namespace
{
namespace lm = layout::menu;

using palette::cream;
using palette::frameBrass;
using palette::ink;
using palette::nightShade;
using palette::sodium;

void writeSoundBar(const std::string& path)
{
    const int w = lm::soundBarWidth, h = lm::soundBarHeight;
    const Canvas c(w, h);
    PlateStyle style = nightPlate();
    style.radius = h / 2.0 - 2;
    style.rimWidth = 3;
    drawPlate(c, 0, 0, w, h, style);
    cairo_t* cr = c.cr();
    // The groove, and a notch every tenth of the way.
    c.roundedRect(18, h / 2.0 - 5, w - 40, 10, 5);
    c.colour(nightShade, 0.9);
    cairo_fill(cr);
    // The notches span the groove exactly, from x = 18 at i = 0 to x = w - 22 at i = 10. Those at
    // 0, 5 and 10 are 6 long, the others 3, and the single stroke after the loop draws them
    // together.
    for (int i = 0; i <= 10; ++i)
    {
        const double x = 18 + (w - 40) * i / 10.0;
        cairo_move_to(cr, x, 8);
        cairo_line_to(cr, x, i % 5 == 0 ? 14 : 11);
        cairo_move_to(cr, x, h - 10);
        cairo_line_to(cr, x, h - (i % 5 == 0 ? 16 : 13));
    }
    c.colour(frameBrass, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    c.writePng(path);
}

// The knob: a clasp that rides the track's middle line, and a lantern drop hanging from it.
void writeSoundCursor(const std::string& path)
{
    const int w = lm::soundCursorWidth, h = lm::soundCursorHeight;
    const Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double cx = w / 2.0;
    c.roundedRect(cx - 9, 0, 18, 24, 5);
    c.fillAndOutline(frameBrass, 3, ink);
    cairo_arc(cr, cx, 30, 6, 0, 2 * M_PI);
    c.colour(ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.glow(cx, 62, 23, sodium, 0.45);
    // Two mirrored curves make the drop, from its point at y = 36 down to y = 87 and back. The
    // stroke further down outlines this same path, so the fill has to leave it in place.
    cairo_move_to(cr, cx, 36);
    cairo_curve_to(cr, cx + 24, 52, cx + 22, 86, cx, 87);
    cairo_curve_to(cr, cx - 22, 86, cx - 24, 52, cx, 36);
    fillRadial(c, {cx - 5, 58}, 2, {cx, 64}, 26, {1.0, 0.95, 0.75}, {0.85, 0.45, 0.12});
    c.colour(ink);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    c.writePng(path);
}

void writeSliderTitle(const std::string& path, const std::string& word)
{
    const int w = lm::sliderTitleWidth, h = lm::sliderTitleHeight;
    const Canvas c(w, h);
    cairo_t* cr = c.cr();
    // A ribbon banner with folded tails.
    for (const int side : {-1, 1})
    {
        // The tail's outer edge is notched 28 inwards: on the left it runs from x = 6 to 34 and
        // back. The inner end at 70 is hidden by the plate, which starts at 40 and is painted
        // afterwards.
        const double edge = side < 0 ? 6 : w - 6;
        const double inner = side < 0 ? 70 : w - 70;
        cairo_move_to(cr, inner, 48);
        cairo_line_to(cr, edge, 48);
        cairo_line_to(cr, edge + side * -28, 85);
        cairo_line_to(cr, edge, 122);
        cairo_line_to(cr, inner, 122);
        cairo_close_path(cr);
        c.fillAndOutline(hex(0x3a1f2a), 4, ink);
    }
    PlateStyle style = nightPlate();
    style.top = hex(0x5a2c3c);
    style.bottom = hex(0x2a1220);
    drawPlate(c, 40, 22, w - 80, h - 44, style);
    engravedText(c, word, w / 2.0, h / 2.0, fittedSize(c, word, 62, w - 150), cream);
    c.writePng(path);
}
} // namespace

void addMenuSliders(Generator& generator)
{
    generator.add(resource::picture::soundBar, writeSoundBar);
    generator.add(resource::picture::soundCursor, writeSoundCursor);
    generator.addWorded(resource::picture::musicTitle, [](const std::string& p, const Words& words)
                        { writeSliderTitle(p, words(text::pictures::music)); });
    generator.addWorded(resource::picture::soundTitle, [](const std::string& p, const Words& words)
                        { writeSliderTitle(p, words(text::pictures::soundEffects)); });
}
