#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Paint.h"
#include "kit/Plate.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The studio's logo shown before the menu.
namespace
{
namespace lm = layout::menu;

using palette::frameBrass;
using palette::ink;
using palette::moonWhite;
using palette::sodium;

void writeLogo(const std::string& path, const Words& words)
{
    const Canvas c(lm::logoWidth, lm::logoHeight);
    cairo_t* cr = c.cr();
    const double cx = 560, cy = 550, r = 380;
    c.glow(cx, cy, r * 1.4, frameBrass, 0.18);
    // The emblem: a dark medallion with a brass ring, an anvil and a crescent moon above it.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillRadial(c, {cx - 120, cy - 140}, 40, {cx, cy}, r, {0.22, 0.25, 0.42}, {0.06, 0.07, 0.14});
    c.colour(frameBrass);
    cairo_set_line_width(cr, 36);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 45, 0, 2 * M_PI);
    c.colour(hex(0xe9cf8f), 0.6);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The crescent: a full moon with a bite taken out of it.
    cairo_push_group(cr);
    cairo_arc(cr, cx + 30, cy - 160, 115, 0, 2 * M_PI);
    c.colour(moonWhite);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, cx + 85, cy - 195, 100, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_move_to(cr, cx - 210, cy + 40);
    cairo_line_to(cr, cx + 230, cy + 40);
    cairo_curve_to(cr, cx + 190, cy + 90, cx + 90, cy + 100, cx + 70, cy + 110);
    cairo_line_to(cr, cx + 90, cy + 200);
    cairo_line_to(cr, cx - 110, cy + 200);
    cairo_line_to(cr, cx - 80, cy + 110);
    cairo_curve_to(cr, cx - 140, cy + 100, cx - 200, cy + 80, cx - 210, cy + 40);
    c.fillAndOutline(frameBrass, 14, ink);
    // Sparks off the anvil.
    Rng rng(5);
    for (int i = 0; i < 14; ++i)
    {
        const double a = rng.range(M_PI * 0.15, M_PI * 0.85);
        const double d = rng.range(30, 90);
        c.glow(cx + 10 + std::cos(a) * d * 2, cy + 30 - std::sin(a) * d, rng.range(8, 16), sodium, 0.8);
    }
    cairo_select_font_face(cr, "EB Garamond", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, fittedSize(c, "Verk", 520, 880));
    cairo_move_to(cr, 1030, 740);
    cairo_text_path(cr, "Verk");
    // Outline first: the glyphs' overlapping contours must not show through the gold.
    c.colour(ink);
    cairo_set_line_width(cr, 20);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 360, 0, 740);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.9, 0.62);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.66, 0.45, 0.18);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    c.text(words(text::pictures::studioMotto), 1490, 860, 110, frameBrass);
    c.writePng(path);
}
} // namespace

void addLogo(Generator& generator)
{
    generator.addWorded(resource::picture::logo, writeLogo);
}
