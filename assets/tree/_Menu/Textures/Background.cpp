/*
 * Paints two night pictures at the size of the view and registers their writers. Each is built
 * from back to front: sky first, then fog and land, and for the menu also smoke, house, trees and
 * title, with vignette and grain over the finished scene. Later layers hide the unfinished feet of
 * earlier ones, so the order of calls matters. In the menu picture sky, town and ground draw from
 * one Rng in turn, so an extra draw in one of them changes what follows.
 */
#include "tree/Tree.h"

#include "kit/Canvas.h"
#include "kit/Paint.h"
#include "painters/NightSky.h"

#include "data/Layout.h"

#include <algorithm>
#include <cmath>
#include <string>

// The menu's two night pictures: the town and the family's crooked house under the title, and the
// plain hills behind the options.
namespace
{
using palette::black;
using palette::candle;
using palette::darkWindow;
using palette::duskBlue;
using palette::frameBrass;
using palette::ink;
using palette::nightGround;
using palette::nightShade;
using palette::sodium;

// The glow goes down first so that the pane stays crisp on top; its radius follows the longer
// side, 28.8 for an 11 by 16 window.
void window(const Canvas& c, double x, double y, double w, double h, Rgb light, bool lit)
{
    if (lit)
        c.glow(x + w / 2, y + h / 2, std::max(w, h) * 1.8, light, 0.18);
    cairo_rectangle(c.cr(), x, y, w, h);
    c.colour(lit ? light : darkWindow);
    cairo_fill(c.cr());
}

// Rooftops of the town beyond; lower on the left so that the buttons stand on open sky.
void town(const Canvas& c, Rng& rng, double base, Rgb wall, double lowUntil, double litChance)
{
    // Starting left of the canvas lets the edge cut the first building. Each step is up to 15 less
    // than the width, so neighbours touch or overlap and no sky shows between them.
    double x = -20;
    while (x < c.width())
    {
        const double w = rng.range(70, 150);
        // The building's left edge alone decides: one starting just before lowUntil is low along
        // its whole width. Low heights run from 40.5 to 103.5 instead of 90 to 230.
        const double low = x < lowUntil ? 0.45 : 1.0;
        const double h = rng.range(90, 230) * low;
        const double top = base - h;
        cairo_t* cr = c.cr();
        // Walls run 200 below base so that the ground painted later covers their feet. In the menu
        // picture base is 880 and the ground starts at 905, and shorter walls could leave a gap.
        cairo_move_to(cr, x, base + 200);
        cairo_line_to(cr, x, top);
        if (rng.uniform() < 0.6)
            cairo_line_to(cr, x + w / 2, top - rng.range(25, 60) * low);
        cairo_line_to(cr, x + w, top);
        cairo_line_to(cr, x + w, base + 200);
        cairo_close_path(cr);
        c.colour(mix(wall, nightShade, rng.range(0, 0.35)));
        cairo_fill(cr);
        if (rng.uniform() < 0.4)
        {
            cairo_rectangle(cr, x + w * 0.7, top - 35 * low, 14, 35 * low);
            c.colour(wall);
            cairo_fill(cr);
        }
        // A grid of places 30 apart across and 34 down, about half of which get a window. A
        // building 100 wide has columns at 14, 44 and 74. With a litChance of 0.18, a window is
        // lit with a chance of 0.072 in the low part and 0.18 elsewhere.
        for (double wy = top + 22; wy < base - 14; wy += 34)
            for (double wx = x + 14; wx < x + w - 20; wx += 30)
                if (rng.uniform() < 0.5)
                    window(c, wx, wy, 11, 16, sodium, rng.uniform() < litChance * (x < lowUntil ? 0.4 : 1));
        x += w - rng.range(0, 15);
    }
}

// Draws one limb, then calls itself from the limb's end for two or three thinner, shorter ones
// until depth reaches 0. Angles are in radians with pi / 2 pointing up, hence the minus sign on
// the sine, as y grows downwards. Cost grows fast with depth: depth 6 gives at least 127 strokes,
// and the width falls from 30 to about 2.3.
void branch(const Canvas& c, Rng& rng, double x, double y, double angle, double length, double width,
            int depth)
{
    const double ex = x + std::cos(angle) * length;
    const double ey = y - std::sin(angle) * length;
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + (ex - x) * 0.3 + rng.range(-8, 8), y + (ey - y) * 0.3, ex - (ex - x) * 0.3,
                   ey - (ey - y) * 0.3 + rng.range(-8, 8), ex, ey);
    c.colour(hex(0x06070d));
    cairo_stroke(cr);
    if (depth == 0)
        return;
    const int forks = rng.uniform() < 0.3 ? 3 : 2;
    for (int i = 0; i < forks; ++i)
        branch(c, rng, ex, ey, angle + rng.range(-0.75, 0.75), length * rng.range(0.6, 0.8), width * 0.65,
               depth - 1);
}

// The family's crooked house, one candle upstairs.
void house(const Canvas& c, double left, double ground)
{
    cairo_t* cr = c.cr();
    const double w = 330, wallTop = ground - 270;
    cairo_save(cr);
    // The house leans a little, like everything in this town.
    cairo_translate(cr, left, ground);
    // Shifts x by -0.04 times y. With the origin first moved to the ground line the foot stays put
    // and higher points move right: the wall top, 270 up, by 10.8 and the roof's peak, 485 up, by
    // 19.4. The translation back lets the rest use plain view coordinates.
    const cairo_matrix_t lean{1, 0, -0.04, 1, 0, 0};
    cairo_transform(cr, &lean);
    cairo_translate(cr, -left, -ground);
    cairo_rectangle(cr, left, wallTop, w, ground - wallTop);
    cairo_pattern_t* wall = cairo_pattern_create_linear(left, 0, left + w, 0);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0.17, 0.20, 0.30);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0.08, 0.09, 0.15);
    cairo_set_source(cr, wall);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wall);
    c.colour(ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Timber beams.
    c.colour(hex(0x0b0c14));
    cairo_set_line_width(cr, 7);
    for (const double bx : {left + 110, left + 220})
    {
        cairo_move_to(cr, bx, wallTop);
        cairo_line_to(cr, bx, ground);
    }
    cairo_move_to(cr, left, wallTop + 130);
    cairo_line_to(cr, w + left, wallTop + 130);
    cairo_stroke(cr);
    // Chimney, then the steep roof.
    cairo_rectangle(cr, left + 225, wallTop - 190, 42, 150);
    c.fillAndOutline(hex(0x20222e), 4, ink);
    // The roof has to follow the chimney, whose lower end at wallTop - 40 lies within the slope
    // and is hidden by it.
    cairo_move_to(cr, left - 40, wallTop + 10);
    cairo_line_to(cr, left + w / 2 - 10, wallTop - 215);
    cairo_line_to(cr, left + w + 40, wallTop + 10);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0x151726), 5, ink);
    c.colour(duskBlue, 0.7);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 6; ++i)
    {
        // t climbs from the eaves towards the peak, and both ends of the line keep to the slopes.
        // At t = 0.5 the line runs from left + 57.5 to left + 262.5 at wallTop - 102.5.
        const double t = i / 6.0;
        cairo_move_to(cr, left - 40 + (w / 2 + 30) * t, wallTop + 10 - 225 * t);
        cairo_line_to(cr, left + w + 40 - (w / 2 + 50) * t, wallTop + 10 - 225 * t);
    }
    cairo_stroke(cr);
    // The attic window: candle light.
    c.glow(left + w / 2 - 10, wallTop - 70, 90, candle, 0.35);
    cairo_arc(cr, left + w / 2 - 10, wallTop - 70, 26, 0, 2 * M_PI);
    c.fillAndOutline(hex(0xffb457), 5, ink);
    cairo_move_to(cr, left + w / 2 - 36, wallTop - 70);
    cairo_line_to(cr, left + w / 2 + 16, wallTop - 70);
    cairo_move_to(cr, left + w / 2 - 10, wallTop - 96);
    cairo_line_to(cr, left + w / 2 - 10, wallTop - 44);
    c.colour(ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Upstairs: one lit window, one dark; downstairs the door and a shuttered window.
    c.glow(left + 55, wallTop + 65, 110, candle, 0.3);
    cairo_rectangle(cr, left + 30, wallTop + 35, 52, 66);
    c.fillAndOutline(hex(0xffa94d), 5, ink);
    cairo_rectangle(cr, left + 250, wallTop + 35, 52, 66);
    c.fillAndOutline(hex(0x1a2038), 5, ink);
    cairo_rectangle(cr, left + 140, ground - 120, 62, 120);
    c.fillAndOutline(hex(0x2b1d18), 5, ink);
    cairo_arc(cr, left + 190, ground - 60, 4, 0, 2 * M_PI);
    c.colour(frameBrass);
    cairo_fill(cr);
    cairo_rectangle(cr, left + 245, ground - 110, 56, 60);
    c.fillAndOutline(hex(0x1e2238), 5, ink);
    // Ends the lean, so the light on the ground is placed in upright coordinates.
    cairo_restore(cr);
    // Light from the door step spills on the ground.
    c.glow(left + 165, ground + 10, 120, candle, 0.12);
}

void smoke(const Canvas& c, double x, double y)
{
    for (int i = 0; i < 7; ++i)
    {
        // Puffs rise, drift right, widen and fade as t goes from 0 to 1. Halfway the puff is 95 up
        // with radius 37 and alpha 0.09; the last has alpha 0.
        const double t = i / 6.0;
        c.glow(x + std::sin(t * 4) * 30 + t * 60, y - t * 190, 22 + t * 30, hex(0x8e97b8), 0.18 * (1 - t));
    }
}

void ground(const Canvas& c, double top, Rng& rng)
{
    c.verticalGradient(0, top, c.width(), c.height() - top, nightGround, hex(0x05060b));
    // A cobbled path from the house's door down to the viewer.
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 1335, top);
    cairo_line_to(cr, 1385, top);
    cairo_line_to(cr, 1600, c.height());
    cairo_line_to(cr, 1180, c.height());
    cairo_close_path(cr);
    c.colour(hex(0x232944), 0.8);
    cairo_fill(cr);
    for (int i = 0; i < 90; ++i)
    {
        // One t sets row, spread and size together for perspective: at 0 a stone is 6 by 3 within
        // 25 of the middle, at 0.5 it is 14 by 6 within 130.
        const double t = rng.uniform();
        const double y = top + t * (c.height() - top);
        const double half = 25 + t * 210;
        const double x = 1360 - half + rng.uniform() * 2 * half;
        c.colour(hex(0x36406a), 0.35);
        c.ellipse(x, y, 6 + t * 16, 3 + t * 6);
        cairo_fill(cr);
    }
}

void fog(const Canvas& c, double y, double height, double alpha)
{
    // Alpha is 0 at both edges and peaks at y, so the band has no visible border. height is half
    // the band's full extent.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, y - height, 0, y + height);
    cairo_pattern_add_color_stop_rgba(band, 0, 0.55, 0.6, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.5, 0.55, 0.6, 0.8, alpha);
    cairo_pattern_add_color_stop_rgba(band, 1, 0.55, 0.6, 0.8, 0);
    cairo_rectangle(c.cr(), 0, y - height, c.width(), 2 * height);
    cairo_set_source(c.cr(), band);
    cairo_fill(c.cr());
    cairo_pattern_destroy(band);
}

// The game's title in blackletter, gilded, with a warm halo.
void title(const Canvas& c, double x, double y, double size)
{
    cairo_t* cr = c.cr();
    c.glow(x, y, size * 2.2, sodium, 0.10);
    const cairo_text_extents_t e = c.measure("Vessane", size, "EB Garamond", true);
    const auto [left, base] = centredOn(e, x, y);
    cairo_move_to(cr, left + 6, base + 8);
    cairo_text_path(cr, "Vessane");
    c.colour(black, 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, left, base);
    cairo_text_path(cr, "Vessane");
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.colour(ink);
    cairo_set_line_width(cr, 12);
    // Keeps the path for the gold fill, which then covers the inner half of the 12 wide outline
    // and leaves 6 around the letters.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, base + e.y_bearing, 0, base);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.91, 0.62);
    cairo_pattern_add_color_stop_rgb(gold, 0.55, 0.86, 0.62, 0.25);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.55, 0.33, 0.12);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    // A thin flourish under the word.
    c.colour(frameBrass, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x - e.width * 0.42, base + 34);
    cairo_curve_to(cr, x - e.width * 0.15, base + 14, x + e.width * 0.15, base + 54, x + e.width * 0.42,
                   base + 34);
    cairo_stroke(cr);
    // The flourish is symmetrical, its control points 20 above and 20 below the ends, so it passes
    // exactly through this dot at its middle.
    cairo_arc(cr, x, base + 34, 6, 0, 2 * M_PI);
    cairo_fill(cr);
}

void writeMenuBackground(const std::string& path)
{
    const Canvas c(layout::viewWidth, layout::viewHeight);
    Rng rng(1101);
    const double horizon = 800;
    paintNightSky(c, menuNight(horizon, 420, 920, 760, menuMoon(1730, 330, 78)), rng);
    fog(c, 720, 120, 0.10);
    town(c, rng, 880, hex(0x1a1f38), 940, 0.18);
    fog(c, 860, 70, 0.14);
    ground(c, 905, rng);
    // Tied to the house call below: the chimney top is at 930 - 270 - 190 = 470 and its left side
    // at 1200 + 225 before the lean. Moving the house means moving this and the path in ground.
    smoke(c, 1430, 470);
    house(c, 1200, 930);
    // A generator of their own lets the trees change without disturbing the sky, town or cobbles.
    Rng trees(77);
    branch(c, trees, 1880, c.height(), M_PI / 2 + 0.12, 260, 30, 6);
    branch(c, trees, 20, c.height(), M_PI / 2 + 0.25, 150, 20, 4);
    title(c, 1250, 235, 210);
    c.vignette(0.6);
    c.grain(11, 0.05);
    c.writePng(path);
}

void writePlainBackground(const std::string& path)
{
    const Canvas c(layout::viewWidth, layout::viewHeight);
    Rng rng(2202);
    paintNightSky(c, menuNight(820, 300, 0, 800, menuMoon(1500, 260, 64)), rng);
    // Rolling hills, one behind the other.
    for (int layer = 0; layer < 3; ++layer)
    {
        cairo_t* cr = c.cr();
        // Nearer hills sit lower, at 760, 870 and 980, with flatter, shorter waves of 40, 32 and
        // 24 and darker colour. Adding layer to the sine shifts each wave against the others.
        const double base = 760 + layer * 110;
        cairo_move_to(cr, 0, c.height());
        for (double x = 0; x <= c.width(); x += 40)
            cairo_line_to(cr, x, base + std::sin(x / (260.0 - layer * 40) + layer) * (40 - layer * 8));
        cairo_line_to(cr, c.width(), c.height());
        cairo_close_path(cr);
        c.colour(mix(hex(0x1c2444), hex(0x06070c), layer / 2.5));
        cairo_fill(cr);
    }
    fog(c, 800, 90, 0.12);
    c.vignette(0.6);
    c.grain(22, 0.05);
    c.writePng(path);
}
} // namespace

void addMenuBackgrounds(Generator& generator)
{
    generator.add(resource::picture::menuBackground, writeMenuBackground);
    generator.add(resource::picture::plainMenuBackground, writePlainBackground);
}
