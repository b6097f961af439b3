/*
 * Paints the menu, intro, loading and pointer pictures with cairo and copies two fonts into place.
 * registerFrontEnd ties output paths to writer functions; a picture writer makes its own Canvas,
 * paints on it from back to front and saves it as a PNG at the end. The helpers draw through the
 * canvas's one cairo context, so line width, caps, joins and transforms set by one stay in force
 * for the next unless saved and restored. Random detail comes from Rng objects started from fixed
 * seeds and passed by reference, so adding, removing or reordering draws changes what is painted
 * after them.
 */
#include "kit/Canvas.h"
#include "kit/Generator.h"
#include "kit/Plate.h"
#include "painters/NightSky.h"

#include "core/Layout.h"

#include <cmath>
#include <filesystem>

namespace lm = layout::menu;

namespace
{
using palette::candle;
using palette::cream;
using palette::frameBrass;
using palette::ink;
using palette::moonWhite;
using palette::sodium;

void copyFont(const char* source, const std::string& fullPath)
{
    // Without overwrite_existing a second run would throw because the target is already there.
    // This overload takes no error_code, so a font that is not installed, or a missing target
    // folder, also ends in an exception.
    std::filesystem::copy_file(source, fullPath, std::filesystem::copy_options::overwrite_existing);
}

// ---- The night scene ---------------------------------------------------------------------

void window(const Canvas& c, double x, double y, double w, double h, Rgb light, bool lit)
{
    // The glow goes down before the pane so that the pane's edges stay crisp on top of it. It
    // scales with the longer side: an 11 by 16 window gets a glow of 16 * 1.8 = 28.8.
    if (lit)
        c.glow(x + w / 2, y + h / 2, std::max(w, h) * 1.8, light, 0.18);
    cairo_rectangle(c.cr(), x, y, w, h);
    // An unlit pane ignores the light argument and is filled with a fixed dark blue.
    c.colour(lit ? light : hex(0x141a30));
    cairo_fill(c.cr());
}

// Rooftops of the town beyond; lower on the left so that the buttons stand on open sky.
void town(const Canvas& c, Rng& rng, double base, Rgb wall, double lowUntil, double litChance)
{
    // Starting left of the canvas cuts the first house off at the edge, so the row does not seem
    // to begin there; the last house may likewise run past the right edge.
    double x = -20;
    while (x < c.width())
    {
        const double w = rng.range(70, 150);
        // Only the left wall decides. With lowUntil at 940, a house that starts at 930 and is 150
        // wide stays low all the way to 1080.
        const double low = x < lowUntil ? 0.45 : 1.0;
        const double h = rng.range(90, 230) * low;
        const double top = base - h;
        cairo_t* cr = c.cr();
        // The walls run 200 below the base line so that no gap shows under them. In the menu
        // picture, base 880 takes them to 1080, and ground(), painted later from 905 down, covers
        // their feet.
        cairo_move_to(cr, x, base + 200);
        cairo_line_to(cr, x, top);
        // About six houses in ten get a gable; the others keep a flat top. The peak's height is
        // drawn from rng only in the gabled case, so changing this chance also changes the houses
        // that follow.
        if (rng.uniform() < 0.6)
            cairo_line_to(cr, x + w / 2, top - rng.range(25, 60) * low);
        cairo_line_to(cr, x + w, top);
        cairo_line_to(cr, x + w, base + 200);
        cairo_close_path(cr);
        c.colour(mix(wall, hex(0x05060c), rng.range(0, 0.35)));
        cairo_fill(cr);
        // The chimney is painted after the house, in the unmixed wall colour, so it stands out
        // against the slightly darkened roof.
        if (rng.uniform() < 0.4)
        {
            cairo_rectangle(cr, x + w * 0.7, top - 35 * low, 14, 35 * low);
            c.colour(wall);
            cairo_fill(cr);
        }
        // One draw decides whether a window exists, a second whether it is lit; on the low side
        // 0.18 becomes 0.18 * 0.4 = 0.072. The limits keep panes off the walls: a house 70 wide
        // has columns at 14 and 44, as the next would pass 50. Even the lowest house, 90 * 0.45 =
        // 40.5 high, gets one row, since 22 is less than 40.5 - 14.
        for (double wy = top + 22; wy < base - 14; wy += 34)
            for (double wx = x + 14; wx < x + w - 20; wx += 30)
                if (rng.uniform() < 0.5)
                    window(c, wx, wy, 11, 16, sodium, rng.uniform() < litChance * (x < lowUntil ? 0.4 : 1));
        // Neighbours overlap by up to 15 so that no sky shows between them. As w is at least 70, x
        // still advances by 55 or more and the loop ends.
        x += w - rng.range(0, 15);
    }
}

// Draws one limb, then calls itself from the limb's far end with shorter, thinner limbs until
// depth runs out. Depth 6 gives seven generations, at least 127 strokes, and the width falls from
// 30 to about 30 * 0.65^6 = 2.3.
void branch(const Canvas& c, Rng& rng, double x, double y, double angle, double length, double width,
            int depth)
{
    // Angles run anticlockwise from the right, while cairo's y grows downwards, hence the minus
    // for ey. M_PI / 2 is straight up and adding to it leans the limb left.
    const double ex = x + std::cos(angle) * length;
    const double ey = y - std::sin(angle) * length;
    cairo_t* cr = c.cr();
    // Round caps fill the wedge that would otherwise open where a child limb turns away from its
    // parent.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    // The control points sit at 30% and 70% of the straight line, one nudged sideways and the
    // other up or down by at most 8, which bends the limb without moving its ends.
    cairo_curve_to(cr, x + (ex - x) * 0.3 + rng.range(-8, 8), y + (ey - y) * 0.3, ex - (ex - x) * 0.3,
                   ey - (ey - y) * 0.3 + rng.range(-8, 8), ex, ey);
    c.colour(hex(0x06070d));
    cairo_stroke(cr);
    // Tested after the stroke, so the twigs at depth 0 are still drawn.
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
    // Positions are measured from the left wall and the ground line, and the roof and chimney from
    // wallTop, so the house moves as one when left or ground changes.
    cairo_t* cr = c.cr();
    const double w = 330, wallTop = ground - 270;
    cairo_save(cr);
    // The house leans a little, like everything in this town.
    cairo_translate(cr, left, ground);
    // This shear gives x' = x - 0.04 * y. The origin is first moved to the foot of the left wall,
    // so the ground line stays put and higher points shift right: the wall top, at y = -270, moves
    // by 10.8. The translation back lets the code below go on using canvas coordinates.
    const cairo_matrix_t lean{1, 0, -0.04, 1, 0, 0};
    cairo_transform(cr, &lean);
    cairo_translate(cr, -left, -ground);
    cairo_rectangle(cr, left, wallTop, w, ground - wallTop);
    cairo_pattern_t* wall = cairo_pattern_create_linear(left, 0, left + w, 0);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0.17, 0.20, 0.30);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0.08, 0.09, 0.15);
    cairo_set_source(cr, wall);
    // Preserving the path lets the ink outline follow the same rectangle. The context keeps its
    // own reference to the pattern, so ours can be dropped at once.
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
    // The roof comes after the chimney to hide its foot: the chimney ends at wallTop - 40, well
    // inside the triangle, and only its top shows above the slope.
    cairo_move_to(cr, left - 40, wallTop + 10);
    cairo_line_to(cr, left + w / 2 - 10, wallTop - 215);
    cairo_line_to(cr, left + w + 40, wallTop + 10);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0x151726), 5, ink);
    c.colour(hex(0x2a3050), 0.7);
    cairo_set_line_width(cr, 2);
    // Tile courses join the two slopes, and both ends reach the peak at t = 1. At t = 0.5 the line
    // runs from left + 57.5 to left + 262.5 at wallTop - 102.5. The eaves and the peak themselves,
    // t = 0 and 1, are left out.
    for (int i = 1; i < 6; ++i)
    {
        const double t = i / 6.0;
        cairo_move_to(cr, left - 40 + (w / 2 + 30) * t, wallTop + 10 - 225 * t);
        cairo_line_to(cr, left + w + 40 - (w / 2 + 50) * t, wallTop + 10 - 225 * t);
    }
    cairo_stroke(cr);
    // The attic window: candle light.
    c.glow(left + w / 2 - 10, wallTop - 70, 90, candle, 0.35);
    cairo_arc(cr, left + w / 2 - 10, wallTop - 70, 26, 0, 2 * M_PI);
    c.fillAndOutline(hex(0xffb457), 5, ink);
    // The glazing bars reach 26 from the centre on each side, the radius of the round window, so
    // the two must change together.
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
    // Ends the lean and brings back the earlier line width and colour. The glow below is therefore
    // placed upright, at left + 165, half of the 330 wall width.
    cairo_restore(cr);
    // Light from the door step spills on the ground.
    c.glow(left + 165, ground + 10, 120, candle, 0.12);
}

void smoke(const Canvas& c, double x, double y)
{
    // Seven puffs rise 190, swaying and drifting right, while they grow from 22 to 52. Their
    // strength falls with 1 - t, reaching zero at the last one, so the plume has no visible end.
    for (int i = 0; i < 7; ++i)
    {
        const double t = i / 6.0;
        c.glow(x + std::sin(t * 4) * 30 + t * 60, y - t * 190, 22 + t * 30, hex(0x8e97b8), 0.18 * (1 - t));
    }
}

void ground(const Canvas& c, double top, Rng& rng)
{
    c.verticalGradient(0, top, c.width(), c.height() - top, hex(0x141a2e), hex(0x05060b));
    // A cobbled path from the house's door down to the viewer.
    cairo_t* cr = c.cr();
    // These x values are fixed to suit the menu's house: with left at 1200 its door spans 1340 to
    // 1402. Moving the house means moving the path too.
    cairo_move_to(cr, 1335, top);
    cairo_line_to(cr, 1385, top);
    cairo_line_to(cr, 1600, c.height());
    cairo_line_to(cr, 1180, c.height());
    cairo_close_path(cr);
    c.colour(hex(0x232944), 0.8);
    cairo_fill(cr);
    for (int i = 0; i < 90; ++i)
    {
        // t stands for nearness. At 0 a stone lies within 25 of x = 1360, just the path's top edge
        // from 1335 to 1385, and measures 6 by 3; at 1 the spread is 235 and the stone 22 by 9.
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
    // The band is centred on y and 2 * height tall. Its stops share one colour and differ only in
    // alpha, zero at both rims, so the rectangle's edges cannot be seen: y = 720 with height 120
    // fades in from 600 and out by 840.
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
    cairo_select_font_face(cr, "EB Garamond", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Vessane", &e);
    // Centres the visible ink rather than the pen position. With a width of 600 and an x_bearing
    // of 10, x = 1250 gives left = 940, and the ink runs from 950 to 1550. y_bearing is normally
    // negative, which pushes the baseline below y.
    const double left = x - e.width / 2 - e.x_bearing, base = y - e.height / 2 - e.y_bearing;
    // The shadow is drawn first, 6 right and 8 down, so the word itself covers most of it.
    cairo_move_to(cr, left + 6, base + 8);
    cairo_text_path(cr, "Vessane");
    c.colour(hex(0x000000), 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, left, base);
    cairo_text_path(cr, "Vessane");
    // Round joins keep the 12 wide outline from growing spikes at the glyphs' sharp corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.colour(ink);
    cairo_set_line_width(cr, 12);
    // The gold fill that follows hides the inner half of this stroke, leaving about 6 of ink
    // outside the letters.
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
    // The control points lie 20 above and 20 below the ends, so the wave crosses its middle at
    // exactly base + 34, where the dot is set.
    cairo_curve_to(cr, x - e.width * 0.15, base + 14, x + e.width * 0.15, base + 54, x + e.width * 0.42,
                   base + 34);
    cairo_stroke(cr);
    cairo_arc(cr, x, base + 34, 6, 0, 2 * M_PI);
    cairo_fill(cr);
}

void writeMenuBackground(const std::string& path)
{
    const Canvas c(layout::viewWidth, layout::viewHeight);
    // Sky, town and ground share this generator, so a change in how many numbers one takes alters
    // the ones after it.
    Rng rng(1101);
    const double horizon = 800;
    paintNightSky(c, menuNight(horizon, 420, 920, 760, menuMoon(1730, 330, 78)), rng);
    fog(c, 720, 120, 0.10);
    town(c, rng, 880, hex(0x1a1f38), 940, 0.18);
    fog(c, 860, 70, 0.14);
    ground(c, 905, rng);
    // 470 is the chimney's top for the house drawn next: 930 - 270 - 190. The house is painted
    // over the smoke, so the plume seems to rise from behind the chimney's rim.
    smoke(c, 1430, 470);
    house(c, 1200, 930);
    // The trees have their own generator, so changes to the sky, town or ground leave their shape
    // alone.
    Rng trees(77);
    branch(c, trees, 1880, 1080, M_PI / 2 + 0.12, 260, 30, 6);
    branch(c, trees, 20, 1080, M_PI / 2 + 0.25, 150, 20, 4);
    title(c, 1250, 235, 210);
    // Vignette and grain come last so that they lie over the whole scene, title included.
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
        // Later layers are nearer: their base drops from 760 to 870 to 980, and the colour mix
        // goes from 0 through 0.4 to 0.8 towards near black.
        const double base = 760 + layer * 110;
        cairo_move_to(cr, 0, c.height());
        // The ridge is a sine sampled every 40 and joined by straight lines. Nearer layers have
        // shorter, flatter waves, with heights of 40, 32 and 24, and adding layer to the phase
        // stops the crests from lining up.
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

// ---- Buttons, marks and sliders -----------------------------------------------------------

void writeButton(const std::string& path, const char* word, int width, int height, double size)
{
    const Canvas c(width, height);
    drawPlate(c, 0, 0, width, height, nightPlate());
    // The word is given 80% of the plate's width, keeping it clear of the rim. Dividing by 2.0
    // keeps the half of an odd size, so 301 is centred on 150.5.
    engravedText(c, word, width / 2.0, height / 2.0, fittedSize(c, word, size, width * 0.8), cream);
    c.writePng(path);
}

// A street lantern on its bracket, pointing at the button to its left; pushed in and flaring
// when pressed.
void lantern(const Canvas& c, double x0, bool pressed)
{
    // The drawing is laid out around y = 160 and then shifted to the frame's middle: a frame 400
    // high moves it down by 40. The shift is not undone here, so the caller must save and restore
    // the context, as writeMark does.
    cairo_t* cr = c.cr();
    // The arrow points along the frame's middle line, which is the button's.
    cairo_translate(cr, 0, lm::markFrameHeight / 2.0 - 160);
    // Pressing moves the lantern and the arrow's tip left by the same 14, so the arrow keeps its
    // length; the bracket's right end stays fixed at x0 + 276 and its arm stretches.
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
    // Three quarters of a turn, clockwise on screen from the top. The arm was stroked before this,
    // which emptied the path; otherwise cairo would join the arm to the curl with a straight line.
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
    // Both circles share a centre, so the light fades evenly from the hot core to candle colour at
    // 55; the pane's far corners lie beyond that and keep the candle colour.
    cairo_pattern_t* pane = cairo_pattern_create_radial(cx, 162, 4, cx, 162, 55);
    const Rgb hot = pressed ? hex(0xfff4c8) : hex(0xffe2a0);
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
    c.colour(hex(0xffffff), 0.9);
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
    // One sheet holds both states side by side, released on the left and pressed on the right, so
    // it is two frames wide.
    const Canvas c(2 * lm::markFrameWidth, lm::markFrameHeight);
    // Each frame is clipped to its own rectangle so that no glow shows through the other one.
    for (const bool pressed : {false, true})
    {
        const double x0 = pressed ? lm::markFrameWidth : 0;
        // Restoring removes both the clip and lantern()'s shift. Without it the second frame would
        // be shifted twice, and its clip would be intersected with the first, leaving nothing to
        // draw on.
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), x0, 0, lm::markFrameWidth, lm::markFrameHeight);
        cairo_clip(c.cr());
        lantern(c, x0, pressed);
        cairo_restore(c.cr());
    }
    c.writePng(path);
}

void writeSoundBar(const std::string& path)
{
    const int w = lm::soundBarWidth, h = lm::soundBarHeight;
    const Canvas c(w, h);
    PlateStyle style = nightPlate();
    // Just under half the height, so the ends are almost half circles: a bar 40 high gets a radius
    // of 18.
    style.radius = h / 2.0 - 2;
    style.rimWidth = 3;
    drawPlate(c, 0, 0, w, h, style);
    cairo_t* cr = c.cr();
    // The groove, and a notch every tenth of the way.
    c.roundedRect(18, h / 2.0 - 5, w - 40, 10, 5);
    c.colour(hex(0x05060c), 0.9);
    cairo_fill(cr);
    // Eleven notches cover ten steps, with longer ones at 0, 5 and 10. They span the groove, from
    // 18 to w - 22: at w = 440 they stand 40 apart from 18 to 418. Top and bottom marks collect in
    // one path for the single stroke below.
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
    // Only the horizontal placing follows the layout size. The heights are fixed, and the drop's
    // outline ends near 89, so a shorter cursor would cut it off.
    const double cx = w / 2.0;
    c.roundedRect(cx - 9, 0, 18, 24, 5);
    c.fillAndOutline(frameBrass, 3, ink);
    cairo_arc(cr, cx, 30, 6, 0, 2 * M_PI);
    c.colour(ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.glow(cx, 62, 23, sodium, 0.45);
    cairo_move_to(cr, cx, 36);
    // Two mirrored curves go down one side and back up the other, pointed at the top and broad
    // below.
    cairo_curve_to(cr, cx + 24, 52, cx + 22, 86, cx, 87);
    cairo_curve_to(cr, cx - 22, 86, cx - 24, 52, cx, 36);
    // The inner circle sits up and to the left of the outer one, putting the highlight off centre
    // so that the drop looks round.
    cairo_pattern_t* drop = cairo_pattern_create_radial(cx - 5, 58, 2, cx, 64, 26);
    cairo_pattern_add_color_stop_rgb(drop, 0, 1.0, 0.95, 0.75);
    cairo_pattern_add_color_stop_rgb(drop, 1, 0.85, 0.45, 0.12);
    cairo_set_source(cr, drop);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(drop);
    c.colour(ink);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    c.writePng(path);
}

void writeSliderTitle(const std::string& path, const char* word)
{
    const int w = lm::sliderTitleWidth, h = lm::sliderTitleHeight;
    const Canvas c(w, h);
    cairo_t* cr = c.cr();
    // A ribbon banner with folded tails.
    for (const int side : {-1, 1})
    {
        // side mirrors the tail. The notch at edge + side * -28 always cuts inwards: from 6 to 34
        // on the left, from w - 6 to w - 34 on the right. The inner end at 70 lies under the
        // plate, which starts at 40, so the tails must be drawn first.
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

// ---- Logo, loading picture, pointers ------------------------------------------------------

void writeLogo(const std::string& path)
{
    // What follows uses fixed coordinates, so a different logo size would crop the picture or
    // leave it with empty space, not scale it.
    const Canvas c(lm::logoWidth, lm::logoHeight);
    cairo_t* cr = c.cr();
    const double cx = 560, cy = 550, r = 380;
    c.glow(cx, cy, r * 1.4, frameBrass, 0.18);
    // The emblem: a dark medallion with a brass ring, an anvil and a crescent moon above it.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx - 120, cy - 140, 40, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(disc, 0, 0.22, 0.25, 0.42);
    cairo_pattern_add_color_stop_rgb(disc, 1, 0.06, 0.07, 0.14);
    cairo_set_source(cr, disc);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    c.colour(frameBrass);
    // The stroke straddles the circle and covers radii 362 to 398, which leaves a dark gap before
    // the thin ring at 335.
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
        // Angles between 27 and 153 degrees send the sparks upwards, and doubling the horizontal
        // part makes a wide, low fan. At 90 degrees and d = 60 a spark lands at cx + 10, cy - 30.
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
    // The gradient ends on the baseline at 740, so it has to move with the word.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 360, 0, 740);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.9, 0.62);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.66, 0.45, 0.18);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    c.text("jeux et contes", 1490, 860, 110, frameBrass);
    c.writePng(path);
}

void writeLoadingPicture(const std::string& path)
{
    const Canvas c(640, 200);
    paintMoon(c, menuMoon(90, 100, 42, 2.1));
    engravedText(c, "Chargement…", 370, 100, 76, cream, "EB Garamond", false);
    c.writePng(path);
}

void pointerArrow(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // The tip sits at the top-left. An inset of 1.5 leaves room for half of the 2.5 stroke, so the
    // left edge's outline starts at 0.25, inside the canvas.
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
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    c.colour(ink);
    cairo_set_line_width(cr, 2.5);
    // Mitred joins keep the tip pointed; round ones would blunt it.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

// A magnifier whose lens rim touches the top-left corner, where the pointer's tip is.
void pointerMagnifier(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 27, 27);
    cairo_line_to(cr, 43, 43);
    c.colour(ink);
    cairo_set_line_width(cr, 10);
    // The same line is stroked twice, 10 wide in ink and then 6 wide in brown, which leaves a rim
    // of 2 on either side. The far cap reaches 48, so the pointer canvas has to be at least that
    // large.
    cairo_stroke_preserve(cr);
    c.colour(hex(0x7a4a24));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The lens covers the handle's near end. Its outline reaches out to 17 - 13.5 - 2.75 = 0.75,
    // just inside the top and left edges.
    cairo_arc(cr, 17, 17, 13.5, 0, 2 * M_PI);
    cairo_pattern_t* glass = cairo_pattern_create_radial(13, 13, 1, 17, 17, 14);
    cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.55, 0.75, 0.95, 0.55);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    c.colour(ink);
    // Ink at 5.5 under brass at 3 leaves a dark line of 1.25 on both sides of the rim.
    cairo_set_line_width(cr, 5.5);
    cairo_stroke_preserve(cr);
    c.colour(hex(0xe0b45c));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The drawing function is passed in so that both pointers share one canvas size. It must put its
// tip near (0, 0).
void writePointer(const std::string& path, void (*drawPointer)(const Canvas&))
{
    const Canvas c(lm::pointerSize, lm::pointerSize);
    drawPointer(c);
    c.writePng(path);
}
} // namespace

void registerFrontEnd(Generator& generator)
{
    // The bytes are copied as they are: the target is named .ttf although the source is an .otf,
    // and nothing is converted.
    generator.add("Fonts/font.ttf", [](const std::string& p)
                  { copyFont("/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf", p); });
    generator.add("Fonts/Cardinal.ttf", [](const std::string& p)
                  { copyFont("/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf", p); });
    generator.add("_LoadingScreen/Textures/Loading Screen.png", writeLoadingPicture);
    generator.add("_Intro/Textures/LogoVerk.png", writeLogo);
    generator.add("_Menu/Textures/Background.png", writeMenuBackground);
    // This name differs from the one above only in the case of its first letter. The two are
    // separate pictures, so the output folder needs a case-sensitive file system or one would
    // replace the other.
    generator.add("_Menu/Textures/background.png", writePlainBackground);
    const struct
    {
        const char* file;
        const char* word;
    } buttons[] = {{"PlayButton", "JOUER"}, {"OptionsButton", "OPTIONS"}, {"LeaveButton", "QUITTER"}};
    // The lambda copies the word's pointer instead of referring to button. The pointer leads to a
    // string literal, so it stays valid even if the lambda outlives this table.
    for (const auto& button : buttons)
        generator.add(std::string("_Menu/Textures/") + button.file + ".png",
                      [word = button.word](const std::string& p)
                      { writeButton(p, word, lm::buttonWidth, lm::buttonHeight, 52); });
    generator.add("_Menu/Textures/BackButton.png", [](const std::string& p)
                  { writeButton(p, "RETOUR", lm::backButtonWidth, lm::backButtonHeight, 96); });
    generator.add("_Menu/Textures/Validate clic.png", writeMark);
    generator.add("_Menu/Textures/SoundBar.png", writeSoundBar);
    generator.add("_Menu/Textures/SoundCursor.png", writeSoundCursor);
    generator.add("_Menu/Textures/MusicTitle.png",
                  [](const std::string& p) { writeSliderTitle(p, "MUSIQUE"); });
    generator.add("_Menu/Textures/SoundTitle.png",
                  [](const std::string& p) { writeSliderTitle(p, "EFFETS SONORES"); });
    generator.add("_Game/Textures/curseur normal.png",
                  [](const std::string& p) { writePointer(p, pointerArrow); });
    generator.add("_Game/Textures/curseur loupe.png",
                  [](const std::string& p) { writePointer(p, pointerMagnifier); });
}
