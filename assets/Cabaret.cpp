/*
 * Paints the pictures of one location with cairo and hands each to the generator as an output path
 * plus a callback. A callback makes its own Canvas, runs one draw function and writes the PNG, so
 * no picture depends on another having been made first. Within a picture the order of calls is the
 * depth: what is painted later covers what came before, and many joints are hidden that way. The
 * helpers share the canvas's cairo context, so a path, clip or transform left behind by one would
 * reach the next. Positions come from layout::cabaret where a sprite or a clickable place has to
 * match the painting.
 */
#include "kit/Canvas.h"
#include "kit/Generator.h"
#include "kit/Paint.h"
#include "kit/Portrait.h"
#include "painters/NightSky.h"

#include "core/Layout.h"

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

// The cabaret: the street in front of it with the motorbike, the bar with its three bears, the
// dancer on her stage, Grethel, the glue and the bears' portraits.
namespace
{
namespace cabaret = layout::cabaret;

using palette::barLamp;
using palette::bib;
using palette::blond;
using palette::brass;
using palette::chairOak;
using palette::dancerGown;
using palette::feather;
using palette::ink;
using palette::motorbikeLeather;
using palette::neonRed;
using palette::pinafore;
using palette::skin;

// A word in glowing neon tubes: a wide halo, then the lit tube, then its hot core.
void neonText(const Canvas& c, const std::string& word, double x, double y, double size, Rgb colour)
{
    cairo_t* cr = c.cr();
    cairo_select_font_face(cr, "EB Garamond", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    // Centring uses the measured ink box, not the advance width. With x = 630, a width of 400 and
    // an x_bearing of 5, left becomes 425, so the ink runs from 430 to 830 and its middle is 630.
    // The vertical sum works alike: y_bearing is negative for letters above the baseline, and
    // subtracting it moves the baseline down.
    cairo_text_extents(cr, word.c_str(), &extents);
    const double left = x - extents.width / 2 - extents.x_bearing;
    const double baseline = y - extents.height / 2 - extents.y_bearing;
    // The three strokes go from wide and faint to narrow and stronger, so they add up toward the
    // letter's outline: where all three overlap, about 52 percent of the background is covered (1
    // - 0.9 * 0.82 * 0.65). Only the first entry names std::pair; the other braces take their type
    // from it.
    for (const auto& [width, alpha] : {std::pair{26.0, 0.10}, {16.0, 0.18}, {9.0, 0.35}})
    {
        cairo_new_path(cr);
        // The start point is set again on every pass because cairo_stroke clears the path together
        // with its current point, and cairo_text_path starts from that point.
        cairo_move_to(cr, left, baseline);
        cairo_text_path(cr, word.c_str());
        c.colour(colour, alpha);
        cairo_set_line_width(cr, width);
        // Sharp letter corners would throw long mitre spikes at a width of 26. The setting stays
        // in the context, so the two tube strokes after the loop use round joins too.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, word.c_str());
    c.colour(colour);
    cairo_set_line_width(cr, 4.5);
    // The path is kept so that the core runs along exactly the same outline. A core of 1.6 on a
    // tube of 4.5 leaves 1.45 units of neon colour on each side.
    cairo_stroke_preserve(cr);
    c.colour(mix(colour, hex(0xffffff), 0.75));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// ---- Bears ----

enum class BearMood
{
    // Round pupils, heavy brows and a downturned mouth.
    awake,
    // Lowered lids only; bearHead paints no mouth for this mood.
    asleep,
    // Crossed eyes and a tongue, and the one mood in which furOf changes the fur.
    poisoned
};

// The colours and mood that the bear helpers take together, so that head, trunk and limbs agree.
// It is an aggregate and is filled by position: fur, cloth, mood.
struct BearLook
{
    // The healthy colour. Painting goes through furOf so that poison shows; the slumped back in
    // firstBear reads this field directly, which gives the same colour because that bear is asleep
    // there.
    Rgb fur;
    Rgb cloth; // a waistcoat, a shirt, a bib
    // The default lets a look be written with two colours only, as the portrait table in
    // registerCabaret does.
    BearMood mood = BearMood::awake;
};

// Only the fur turns green; the cloth keeps its colour in every mood. Head, trunk and arms each
// call this, so a poisoned bear has no limb left in the healthy shade.
Rgb furOf(const BearLook& look)
{
    return look.mood == BearMood::poisoned ? mix(look.fur, hex(0x6fcf3a), 0.55) : look.fur;
}

// A bear's head centred on (x, y), radius r, turned a little toward tilt (-1 left, 1 right).
void bearHead(const Canvas& c, double x, double y, double r, const BearLook& look, double tilt = 0)
{
    // All offsets and line widths are fractions of r, so one routine serves the bar and the
    // portraits. The order is ears, skull, muzzle, nose, eyes, mouth, each lying over the one
    // before.
    const Rgb fur = furOf(look);
    const Rgb light = mix(fur, hex(0xf4dfb8), 0.45);
    // Ears come before the skull, which then covers their inner edge. Their centres lie about 1.02
    // r from the middle of the head, just outside it, so roughly the outer half stays visible.
    for (const double side : {-1.0, 1.0})
    {
        disc(c, x + side * r * 0.72, y - r * 0.72, r * 0.34, fur, 4);
        disc(c, x + side * r * 0.72, y - r * 0.72, r * 0.17, light, 0);
    }
    oval(c, x, y, r, r * 0.9, fur, 5);
    // Tilt slides the features sideways instead of rotating the head. The muzzle moves by 0.18 r
    // and the eyes by 0.12 r, and this difference reads as a turn. For x = 200, r = 72 and tilt =
    // -0.4 the muzzle lands at 194.8 and the eyes at 169.2 and 223.9.
    const double mx = x + tilt * r * 0.18;
    oval(c, mx, y + r * 0.32, r * 0.45, r * 0.34, light, 3);
    oval(c, mx, y + r * 0.17, r * 0.15, r * 0.1, ink, 0);
    const double eyeY = y - r * 0.15;
    for (const double side : {-1.0, 1.0})
    {
        // Multiplying an offset by side mirrors it. In the awake case it puts the lower end of
        // each brow toward the nose, which gives the scowl.
        const double ex = x + tilt * r * 0.12 + side * r * 0.38;
        switch (look.mood)
        {
        case BearMood::awake:
            disc(c, ex, eyeY, r * 0.1, ink, 0);
            disc(c, ex + r * 0.03, eyeY - r * 0.03, r * 0.035, hex(0xffffff), 0);
            // A heavy brow: these are bouncers.
            line(c, ex - side * r * 0.16, eyeY - r * 0.1, ex + side * r * 0.12, eyeY - r * 0.26, r * 0.07,
                 ink);
            break;
        case BearMood::asleep:
            // cairo_arc draws a line from the current point to the start of the arc if there is
            // one; a new sub-path prevents that stray line.
            cairo_new_sub_path(c.cr());
            // The y axis points down, so angles grow clockwise on screen and 0.5 pi is the bottom.
            // From 0.15 pi to 0.85 pi the arc sags like a closed lid.
            cairo_arc(c.cr(), ex, eyeY - r * 0.04, r * 0.12, 0.15 * M_PI, 0.85 * M_PI);
            c.colour(ink);
            cairo_set_line_width(c.cr(), r * 0.06);
            cairo_stroke(c.cr());
            break;
        case BearMood::poisoned:
            line(c, ex - r * 0.1, eyeY - r * 0.1, ex + r * 0.1, eyeY + r * 0.1, r * 0.06, ink);
            line(c, ex - r * 0.1, eyeY + r * 0.1, ex + r * 0.1, eyeY - r * 0.1, r * 0.06, ink);
            break;
        }
    }
    // The asleep mood matches neither branch and so gets no mouth.
    if (look.mood == BearMood::poisoned)
    {
        // The tongue hangs out, cartoon-fashion.
        oval(c, mx + r * 0.08, y + r * 0.58, r * 0.12, r * 0.16, hex(0xe0607a), 2.5);
    }
    else if (look.mood == BearMood::awake)
    {
        cairo_new_sub_path(c.cr());
        // From 1.15 pi to 1.85 pi the arc passes over the top of its circle, so the mouth turns
        // down. The range used for the closed lids would make it a smile.
        cairo_arc(c.cr(), mx, y + r * 0.52, r * 0.16, 1.15 * M_PI, 1.85 * M_PI);
        c.colour(ink);
        cairo_set_line_width(c.cr(), r * 0.05);
        cairo_stroke(c.cr());
    }
}

// A seated bear's trunk: a round belly in a waistcoat with brass buttons.
void bearBody(const Canvas& c, double x, double y, double rx, double ry, const BearLook& look)
{
    // rx and ry are half-axes. Callers paint the head after the trunk, so the chin may overlap the
    // bow tie; the other order would put the tie on the muzzle.
    const Rgb fur = furOf(look);
    oval(c, x, y, rx, ry, fur, 5);
    oval(c, x, y + ry * 0.15, rx * 0.55, ry * 0.7, mix(fur, hex(0xf4dfb8), 0.35), 0);
    // The waistcoat: two panels left and right of the belly.
    for (const double side : {-1.0, 1.0})
    {
        // The clip keeps each panel inside the belly. The restore at the end of the pass matters
        // as much: a clip left on would cut off the bow tie, which rises to 1.05 ry above the
        // centre, and whatever the caller paints next.
        cairo_save(c.cr());
        c.ellipse(x, y, rx, ry);
        cairo_clip(c.cr());
        // The outer edge overshoots to 1.1 rx on purpose and the clip trims it to the curve of the
        // belly. The inner edges leave a gap that widens downward: with rx = 120 it is 36 units at
        // the top and 84 at the bottom.
        polygon(c.cr(), {{x + side * rx * 0.15, y - ry},
                         {x + side * rx * 1.1, y - ry * 0.6},
                         {x + side * rx * 1.1, y + ry},
                         {x + side * rx * 0.35, y + ry}});
        c.fillAndOutline(look.cloth, 3);
        cairo_restore(c.cr());
    }
    // The buttons follow the inner edge of the right-hand panel. Their heights are -0.3, 0.05 and
    // 0.4 ry from the centre; for y = 600 and ry = 150 that is 555, 607.5 and 660.
    for (int i = 0; i < 3; ++i)
        disc(c, x + rx * 0.3, y - ry * 0.3 + i * ry * 0.35, rx * 0.06, brass, 1.5);
    // A bow tie under the chin.
    polygon(c.cr(), {{x, y - ry * 0.9}, {x - rx * 0.3, y - ry * 1.05}, {x - rx * 0.3, y - ry * 0.75}});
    c.fillAndOutline(hex(0x8c1c2c), 2.5);
    // The mirror image of the first half; both triangles share the point at 0.9 ry, which forms
    // the knot.
    polygon(c.cr(), {{x, y - ry * 0.9}, {x + rx * 0.3, y - ry * 1.05}, {x + rx * 0.3, y - ry * 0.75}});
    c.fillAndOutline(hex(0x8c1c2c), 2.5);
}

// An arm from the shoulder to a paw, as a thick rounded stroke with an outline.
void bearArm(const Canvas& c, double x0, double y0, double x1, double y1, double width, const BearLook& look)
{
    // The outline is a wider ink stroke below the fur stroke, 4 units showing on each side. The
    // paw comes last to cover the stroke's end, and its radius of 0.62 width exceeds the
    // half-width: 27.3 against 22 for a width of 44. secondBear uses the same routine for legs.
    line(c, x0, y0, x1, y1, width + 8, ink);
    line(c, x0, y0, x1, y1, width, furOf(look));
    disc(c, x1, y1, width * 0.62, furOf(look), 4);
}

// ---- The street ----

void drawBricks(const Canvas& c, double x, double y, double w, double h, Rgb mortar, double alpha,
                unsigned seed)
{
    // Rows and bricks are laid out in whole units and run past the rectangle, so the clip does the
    // trimming. A wall 732 high takes 29 rows of 26, which reach 754; the last 22 units are cut.
    cairo_save(c.cr());
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_clip(c.cr());
    // The caller's seed picks the darkened bricks, so the facade (31) and the street wall (17) get
    // patterns of their own.
    Rng rng(seed);
    constexpr double brickW = 64;
    constexpr double brickH = 26;
    int row = 0;
    for (double by = y; by < y + h; by += brickH, ++row)
    {
        line(c, x, by, x + w, by, 2, mortar, alpha);
        // Odd rows start half a brick further in, 32 units, which staggers the joints. The half
        // brick left of that first joint has no turn in the loop and so is not darkened.
        for (double bx = x + (row % 2) * brickW / 2; bx < x + w; bx += brickW)
        {
            line(c, bx, by, bx, by + brickH, 2, mortar, alpha);
            // One number is drawn for every brick, whether it is darkened or not; roughly one in
            // six is. The patch is inset by 2 on each side to leave the mortar lines visible.
            if (rng.uniform() < 0.18)
            {
                cairo_rectangle(c.cr(), bx + 2, by + 2, brickW - 4, brickH - 4);
                c.colour(hex(0x000000), 0.12);
                cairo_fill(c.cr());
            }
        }
    }
    cairo_restore(c.cr());
}

// Everything is measured upward from groundY, 500 units to the tip of the cap. The glow comes
// first so that post and lantern stand in front of their own light, and the lantern is painted
// after the post to hide its top end.
void streetLamp(const Canvas& c, double x, double groundY)
{
    c.glow(x, groundY - 430, 260, hex(0xffc766), 0.35);
    rect(c, x - 7, groundY - 420, 14, 420, hex(0x23242c), 3);
    rect(c, x - 22, groundY - 20, 44, 20, hex(0x23242c), 3);
    polygon(
        c.cr(),
        {{x - 30, groundY - 420}, {x + 30, groundY - 420}, {x + 20, groundY - 470}, {x - 20, groundY - 470}});
    c.fillAndOutline(hex(0xffe2a0), 3);
    polygon(c.cr(), {{x - 36, groundY - 470}, {x + 36, groundY - 470}, {x, groundY - 500}});
    c.fillAndOutline(hex(0x23242c), 3);
}

// A lit window with pink curtains and a shadow of someone dancing behind them.
void cabaretWindow(const Canvas& c, double x, double y, double w, double h, bool silhouette)
{
    rect(c, x - 10, y - 10, w + 20, h + 20, hex(0x2a1420), 4);
    cairo_rectangle(c.cr(), x, y, w, h);
    // The gradient runs from the centre to 0.7 of the width. For the 230 by 220 window that is 161
    // units, just past the corners at 159; beyond the last stop cairo goes on with the end colour,
    // so no corner stays unpainted.
    cairo_pattern_t* light =
        cairo_pattern_create_radial(x + w / 2, y + h / 2, 10, x + w / 2, y + h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgb(light, 0, 1.0, 0.78, 0.62);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.86, 0.36, 0.42);
    cairo_set_source(c.cr(), light);
    cairo_fill(c.cr());
    // The context holds its own reference to its source, so this gives up only the reference from
    // the create call. The gradient remains the current source until the next colour is set.
    cairo_pattern_destroy(light);
    // The dancer is painted before the curtains and the middle bar, so these cover her and she
    // seems to be inside the room. Her measures depend on h alone, so a wide window does not
    // fatten her.
    if (silhouette)
    {
        const double sx = x + w * 0.5;
        const double sy = y + h;
        disc(c, sx, sy - h * 0.72, h * 0.08, hex(0x5a1e34), 0);
        polygon(c.cr(), {{sx - h * 0.06, sy - h * 0.64},
                         {sx + h * 0.06, sy - h * 0.64},
                         {sx + h * 0.2, sy},
                         {sx - h * 0.2, sy}});
        c.colour(hex(0x5a1e34));
        cairo_fill(c.cr());
        line(c, sx + h * 0.05, sy - h * 0.6, sx + h * 0.2, sy - h * 0.85, h * 0.04, hex(0x5a1e34));
    }
    for (const double side : {0.0, 1.0})
    {
        const double cx = x + side * w;
        // dir points into the window from either edge. With x = 350 and w = 230 the left curtain
        // reaches from 350 to 423.6 along the top, the right one from 580 back to 506.4.
        const double dir = side == 0 ? 1 : -1;
        cairo_move_to(c.cr(), cx, y);
        cairo_line_to(c.cr(), cx + dir * w * 0.32, y);
        cairo_curve_to(c.cr(), cx + dir * w * 0.2, y + h * 0.4, cx + dir * w * 0.05, y + h * 0.5,
                       cx + dir * w * 0.2, y + h);
        cairo_line_to(c.cr(), cx, y + h);
        cairo_close_path(c.cr());
        c.fillAndOutline(hex(0xc2335a), 3);
    }
    // Last, so that the bar crosses the light, the figure and any curtain edge.
    line(c, x + w / 2, y, x + w / 2, y + h, 5, hex(0x2a1420));
}

// Painted from the outside in: stone arch, red opening, light, door leaf, then canopy and step.
// The leaf leaves part of the opening free, and that strip is the gap the light comes through.
void cabaretDoor(const Canvas& c)
{
    const cabaret::Zone d = cabaret::door;
    // The frame, an arch of dark stone around the doorway.
    cairo_move_to(c.cr(), d.left - 14, d.top + d.height);
    cairo_line_to(c.cr(), d.left - 14, d.top + 90);
    // The arc starts exactly where the line before it ended, at d.left - 14, because the radius is
    // half the door plus the same 14. From pi to 2 pi it goes over the top. The opening below
    // shares this centre with a radius 14 smaller, which keeps the stone equally thick all round.
    cairo_arc(c.cr(), d.left + d.width / 2, d.top + 90, d.width / 2 + 14, M_PI, 2 * M_PI);
    cairo_line_to(c.cr(), d.left + d.width + 14, d.top + d.height);
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0x2b2430), 4);
    // The door ajar: warm red light spills through the gap.
    cairo_move_to(c.cr(), d.left, d.top + d.height);
    cairo_line_to(c.cr(), d.left, d.top + 90);
    cairo_arc(c.cr(), d.left + d.width / 2, d.top + 90, d.width / 2, M_PI, 2 * M_PI);
    cairo_line_to(c.cr(), d.left + d.width, d.top + d.height);
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0xff5a5a), 3);
    c.glow(d.left + d.width / 2, d.top + d.height * 0.6, 260, hex(0xff3a4a), 0.35);
    // The leaf ends at 0.62 of the door's width, so the remaining 38 percent on the right stays
    // red. It is painted after the glow and thus stays dark against it.
    polygon(c.cr(), {{d.left + 8, d.top + 60},
                     {d.left + d.width * 0.62, d.top + 30},
                     {d.left + d.width * 0.62, d.top + d.height},
                     {d.left + 8, d.top + d.height}});
    c.fillAndOutline(hex(0x5c1f24), 4);
    // Each panel is 56 high at a pitch of 75, leaving 19 units of wood between them.
    for (int i = 0; i < 4; ++i)
        rect(c, d.left + 26, d.top + 90 + i * 75, d.width * 0.62 - 44, 56, hex(0x6e2a2e), 2.5);
    disc(c, d.left + d.width * 0.55, d.top + d.height * 0.55, 7, brass, 2);
    // A little canopy and the step.
    polygon(c.cr(), {{d.left - 40, d.top - 14},
                     {d.left + d.width + 40, d.top - 14},
                     {d.left + d.width + 20, d.top - 50},
                     {d.left - 20, d.top - 50}});
    c.fillAndOutline(hex(0x8c1c2c), 4);
    // Seven scallops have six gaps between them, hence the division by 6.0: the first and the last
    // sit exactly on the canopy's lower corners. For a door 160 wide they would be 40 apart. Even
    // ones are red, so both ends match the canopy.
    for (int i = 0; i < 7; ++i)
    {
        const double sx = d.left - 40 + i * (d.width + 80) / 6.0;
        disc(c, sx, d.top - 14, 9, i % 2 ? hex(0xf2e6d0) : hex(0x8c1c2c), 2);
    }
    rect(c, d.left - 24, d.top + d.height, d.width + 48, 18, hex(0x4a4450), 3);
}

// The wall and its bricks use the same rectangle and must be changed together. Cornices, windows
// and sign then cover the brickwork, and the door comes last so that its arch and canopy lie over
// everything near it.
void cabaretFacade(const Canvas& c)
{
    // The building, plum brick, up to its cornice.
    rect(c, -10, 110, 1090, 732, hex(0x3d1d33), 5);
    drawBricks(c, -10, 110, 1090, 732, hex(0x220f1c), 0.55, 31);
    rect(c, -10, 90, 1110, 40, hex(0x2a1224), 5);
    rect(c, -10, 420, 1090, 22, hex(0x2a1224), 4);
    // Upstairs: shuttered windows with a warm glow.
    for (const double x : {380.0, 620.0, 860.0})
    {
        // Upstairs windows get no dancer. The glow is centred on the pane, half of 120 and half of
        // 150 further in, so it has to follow if the window size changes.
        cabaretWindow(c, x, 150, 120, 150, false);
        c.glow(x + 60, 225, 150, hex(0xff8aa0), 0.18);
    }
    // The neon sign over the door and the ground-floor windows.
    c.glow(630, 376, 420, neonRed, 0.22);
    // A dark board behind the sign. It spans 300 to 960, which puts its middle at 630, the x that
    // neonText centres the word on; the bricks would otherwise show through the faint halo.
    cairo_rectangle(c.cr(), 300, 330, 660, 90);
    c.colour(hex(0x14090f), 0.85);
    cairo_fill(c.cr());
    neonText(c, "CABARET", 630, 376, 96, neonRed);
    for (const double x : {350.0, 700.0})
    {
        cabaretWindow(c, x, 490, 230, 220, true);
        c.glow(x + 115, 600, 260, hex(0xff6a8a), 0.2);
    }
    // A star of neon on the corner, for the sleaze.
    c.glow(170, 250, 120, hex(0xffd24a), 0.3);
    // Ten corners, alternately a tip and a notch, going clockwise from the top. The shape is
    // stroked and not filled, so it looks like a bent tube.
    polygon(c.cr(), {{170, 190},
                     {186, 236},
                     {234, 238},
                     {196, 266},
                     {210, 312},
                     {170, 284},
                     {130, 312},
                     {144, 266},
                     {106, 238},
                     {154, 236}});
    c.colour(hex(0xffe07a));
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    cabaretDoor(c);
}

// A riding boot in profile, toe to the right, its sole on (x, y); the motorbike's emblem.
void bootEmblem(const Canvas& c, double x, double y, double size, Rgb colour)
{
    // The boot is laid out on a grid of ten by ten, so size is both its height and its length from
    // heel to toe. At size 40 a unit is 4 and the shaft is 16 wide. The cuff stripe sticks out
    // half a unit on both sides.
    const double u = size / 10;
    polygon(c.cr(), {{x, y},
                     {x, y - 10 * u},
                     {x + 4 * u, y - 10 * u},
                     {x + 4 * u, y - 4 * u},
                     {x + 8 * u, y - 3 * u},
                     {x + 10 * u, y - 1.5 * u},
                     {x + 10 * u, y}});
    c.fillAndOutline(colour, 2.5);
    line(c, x - 0.5 * u, y - 9 * u, x + 4.5 * u, y - 9 * u, 1.5 * u, ink);
}

// The wheels, the long boot-shaped fenders and the tank of the seven-league motorbike, drawn
// inside its zone.
void motorbike(const Canvas& c)
{
    // Everything hangs on the zone's edges and the two axles. The wheels stand 86 and 88 from the
    // sides because the fenders reach 78 and 80 beyond the axles, which leaves 8 units inside the
    // zone at either end. A narrower margin would push the leather out of it.
    const cabaret::Zone z = cabaret::motorbike;
    const double ground = z.top + z.height - 2;
    const double wheelR = 62;
    const double rearX = z.left + 86;
    const double frontX = z.left + z.width - 88;
    // The axle is one radius above the ground, so the tyres touch it at any wheel size. Most of
    // the bodywork is placed from this height and moves along.
    const double axleY = ground - wheelR;
    fadingShadow(c, z.left + z.width / 2, ground + 2, z.width * 0.55, 16);
    for (const double x : {rearX, frontX})
    {
        disc(c, x, axleY, wheelR, hex(0x17161c), 5);
        disc(c, x, axleY, wheelR * 0.72, hex(0x3c3a44), 3);
        // Eight spokes, 45 degrees apart. They all start at the axle, and the hub painted
        // afterwards hides where they meet.
        for (int i = 0; i < 8; ++i)
        {
            const double a = i * M_PI / 4;
            line(c, x, axleY, x + std::cos(a) * wheelR * 0.7, axleY + std::sin(a) * wheelR * 0.7, 3,
                 hex(0xb8b8c4));
        }
        disc(c, x, axleY, 12, hex(0xc9c9d2), 3);
    }
    // Exhaust pipes along the bottom.
    line(c, rearX + 30, axleY + 22, frontX - 80, axleY + 18, 18, ink);
    // Metal of 11 over ink of 18 leaves a dark rim of 3.5 on each side.
    line(c, rearX + 30, axleY + 22, frontX - 80, axleY + 18, 11, hex(0xc7c7d0));
    // The frame.
    line(c, rearX, axleY, rearX + 150, axleY - 20, 14, ink);
    line(c, rearX + 150, axleY - 20, frontX - 60, axleY - 55, 14, ink);
    line(c, frontX - 60, axleY - 55, frontX, axleY, 14, ink);
    // The fork. Its upper end at frontX - 40, z.top + 62 is also where the handlebar stem starts
    // further down, so the two must be moved together.
    line(c, frontX - 40, z.top + 62, frontX, axleY, 10, hex(0xb8b8c4));
    // The rear fender is a riding boot whose toe curls over the wheel.
    cairo_move_to(c.cr(), rearX - wheelR - 12, axleY + 8);
    cairo_curve_to(c.cr(), rearX - wheelR - 16, axleY - 70, rearX + 10, axleY - 90, rearX + 70, axleY - 70);
    cairo_line_to(c.cr(), rearX + 80, axleY - 45);
    cairo_curve_to(c.cr(), rearX + 20, axleY - 58, rearX - wheelR + 6, axleY - 40, rearX - wheelR + 4,
                   axleY + 8);
    cairo_close_path(c.cr());
    c.fillAndOutline(motorbikeLeather, 4);
    // The seat, long enough for two.
    cairo_move_to(c.cr(), rearX + 20, axleY - 68);
    cairo_curve_to(c.cr(), rearX + 60, axleY - 100, rearX + 190, axleY - 96, rearX + 215, axleY - 80);
    cairo_line_to(c.cr(), rearX + 211, axleY - 58);
    cairo_line_to(c.cr(), rearX + 30, axleY - 50);
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0x2a1a14), 4);
    // The tank: a big boot lying on its side, cuff toward the seat, toe toward the handlebars.
    cairo_save(c.cr());
    // The tank has its own coordinates, with the origin at axle height below the cuff and
    // everything shrunk to 0.8. A y of -96 is therefore 76.8 above the axle, and the emblem of
    // size 40 comes out 32 high.
    cairo_translate(c.cr(), rearX + 205, axleY);
    cairo_scale(c.cr(), 0.8, 0.8);
    cairo_move_to(c.cr(), 0, -96);
    cairo_line_to(c.cr(), 60, -96);
    cairo_curve_to(c.cr(), 70, -80, 90, -76, 128, -74);
    cairo_curve_to(c.cr(), 160, -72, 160, -34, 120, -36);
    cairo_line_to(c.cr(), 4, -40);
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0xa5212c), 5);
    // The cuff goes over the left end of the tank and hides the plain edge where the outline
    // closes.
    rect(c, -4, -104, 26, 66, hex(0x5a1216), 4);
    bootEmblem(c, 40, -44, 40, hex(0xffd98a));
    c.text("7", 106, -56, 28, hex(0xffd98a), true, "EB Garamond", true);
    // Back to canvas coordinates; the emblem on the rear fender in the next line is placed from
    // rearX and axleY, and would land elsewhere under the tank's transform.
    cairo_restore(c.cr());
    bootEmblem(c, rearX - 30, axleY - 40, 34, hex(0xffd98a));
    // The front fender, a second boot over the front wheel.
    cairo_move_to(c.cr(), frontX - wheelR, axleY - 10);
    cairo_curve_to(c.cr(), frontX - wheelR, axleY - 76, frontX + wheelR, axleY - 84, frontX + wheelR + 18,
                   axleY - 30);
    cairo_line_to(c.cr(), frontX + wheelR + 10, axleY - 14);
    cairo_curve_to(c.cr(), frontX + 30, axleY - 60, frontX - 40, axleY - 60, frontX - wheelR + 14, axleY - 6);
    cairo_close_path(c.cr());
    c.fillAndOutline(motorbikeLeather, 4);
    // Handlebars, grips and the headlamp.
    line(c, frontX - 40, z.top + 62, frontX - 78, z.top + 36, 10, ink);
    line(c, frontX - 78, z.top + 36, frontX - 100, z.top + 40, 14, hex(0x2a1a14));
    // The glow comes before the lamp glass, so that the disc keeps a crisp edge.
    c.glow(frontX + 20, z.top + 86, 90, hex(0xfff0b0), 0.45);
    disc(c, frontX - 14, z.top + 84, 24, hex(0xfff2c0), 4);
    rect(c, frontX - 52, z.top + 70, 30, 28, hex(0xb8b8c4), 3);
}

// From far to near: sky, roofs, wall, facade, pavement, street, lamp, motorbike. The finishing
// pass comes last because it is meant for the complete picture.
void drawStreet(const Canvas& c)
{
    // The foot of the walls and the top of the pavement. The wall, the kerb, the street and the
    // lamp are all measured from it, but cabaretFacade has its own numbers and ends at 842, two
    // units below, where the pavement covers it.
    constexpr double curb = 840;
    Rng stars(7);
    paintNightSky(c, cabaretNight(), stars);
    // Roofs of the town behind the wall.
    polygon(c.cr(), {{1040, 560},
                     {1040, 330},
                     {1180, 260},
                     {1300, 330},
                     {1300, 290},
                     {1460, 290},
                     {1460, 360},
                     {1580, 240},
                     {1720, 360},
                     {1720, 300},
                     {1930, 300},
                     {1930, 560}});
    c.fillAndOutline(hex(0x1b1a33), 4);
    // Stars, windows and cobbles each have a generator of their own, so drawing more numbers for
    // one does not shift the others.
    Rng windows(12);
    for (int i = 0; i < 14; ++i)
    {
        const double x = windows.range(1070, 1880);
        // A window may start as low as 470 and is 28 high. The wall and its coping are painted
        // later from 458 down, so a low one is partly hidden, as a house behind a wall would be.
        const double y = windows.range(340, 470);
        cairo_rectangle(c.cr(), x, y, 20, 28);
        c.colour(hex(0xffcf6a), windows.uniform() < 0.5 ? 0.85 : 0.35);
        cairo_fill(c.cr());
    }
    // The wall the motorbike leans against.
    rect(c, 1040, 470, 900, curb - 470, hex(0x3b3946), 5);
    // The same rectangle as the wall itself, so that the joints fill it exactly.
    drawBricks(c, 1040, 470, 900, curb - 470, hex(0x23222c), 0.6, 17);
    rect(c, 1040, 458, 900, 22, hex(0x2b2a34), 4);
    // A torn poster on the wall, in French.
    cairo_save(c.cr());
    // The poster is written around its own origin so that paper and text tilt together by 0.05
    // radians, nearly 3 degrees. Texts at x = 0 share its middle.
    cairo_translate(c.cr(), 1700, 560);
    cairo_rotate(c.cr(), 0.05);
    rect(c, -70, -60, 140, 170, hex(0xe9dcc0), 3);
    c.text("CE SOIR", 0, -30, 26, hex(0x8c1c2c), true, "EB Garamond", true);
    c.text("Boucle d'Or", 0, 10, 22, hex(0x2a1a14));
    c.text("et ses plumes", 0, 40, 18, hex(0x2a1a14));
    cairo_restore(c.cr());
    // The facade reaches to x = 1080 while roofs and wall start at 1040; painting it after them
    // hides their left ends behind the corner of the house.
    cabaretFacade(c);
    // Pavement and street.
    c.verticalGradient(0, curb, 1920, 60, hex(0x55525e), hex(0x3e3c48));
    // The kerb straddles the border between the two gradients: the pavement ends at 900, the kerb
    // covers 896 to 910 and the street begins at 910.
    rect(c, -10, curb + 56, 1940, 14, hex(0x6b6875), 3);
    c.verticalGradient(0, curb + 70, 1920, 1080 - curb - 70, hex(0x2a2a36), hex(0x15151d));
    Rng cobbles(5);
    // Six rows, from 924 to 1064. The random start and the random steps keep the stones of
    // neighbouring rows from lining up; a step of at least 50 leaves room for a stone 44 wide.
    for (double y = curb + 84; y < 1080; y += 28)
        for (double x = cobbles.range(0, 40); x < 1920; x += cobbles.range(50, 70))
        {
            c.ellipse(x, y, 22, 9);
            c.colour(hex(0x4a4858), 0.35);
            cairo_fill(c.cr());
        }
    // The neon's red and the lamp's yellow on the wet street.
    c.glow(630, 980, 420, neonRed, 0.12);
    // The lamp's foot is 20 below the top of the pavement, so it stands on it and not against the
    // wall. The neon's reflection is painted before it, the lamp's own after it.
    streetLamp(c, 1000, curb + 20);
    c.glow(1000, 960, 200, hex(0xffc766), 0.12);
    motorbike(c);
    finishScene(c, 71);
}

// ---- Grethel ----

// Grethel: blond braids, a blue pinafore; her feet at (x, feetY) when standing.
void grethelHead(const Canvas& c, double x, double y, double r, bool worried)
{
    // Braids first, so that the face covers where they begin; then the hair cap over the face,
    // then the features. Everything scales with r, which is 30 on the motorbike and 56 in the
    // cage.
    for (const double side : {-1.0, 1.0})
    {
        line(c, x + side * r * 0.85, y, x + side * r * 1.05, y + r * 1.5, r * 0.42, ink);
        // Blond of 0.3 r over ink of 0.42 r leaves an outline of 0.06 r, about 3.4 units at r =
        // 56.
        line(c, x + side * r * 0.85, y, x + side * r * 1.05, y + r * 1.5, r * 0.3, blond);
        disc(c, x + side * r * 1.05, y + r * 1.6, r * 0.16, pinafore, 2);
    }
    disc(c, x, y, r, skin, 4);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), x, y - r * 0.1, r * 1.02, M_PI * 1.0, M_PI * 2.0);
    // Closing the half circle adds the straight edge across the forehead. It lies 0.1 r above the
    // centre, clear of the eyes at 0.15 r below it.
    cairo_close_path(c.cr());
    c.fillAndOutline(blond, 3.5);
    for (const double side : {-1.0, 1.0})
    {
        disc(c, x + side * r * 0.35, y + r * 0.15, r * 0.12, ink, 0);
        // The ends near the nose are the higher ones, which makes the look anxious. The brows lie
        // partly at the edge of the hair and so have to follow the cap.
        if (worried)
            line(c, x + side * r * 0.2, y - r * 0.12, x + side * r * 0.5, y - r * 0.02, r * 0.06, ink);
        disc(c, x + side * r * 0.55, y + r * 0.45, r * 0.12, hex(0xf29a9a), 0);
    }
    // The worried mouth goes over the top of its circle and turns down, the other one sags into a
    // smile. Their centres differ so that both mouths end up at about the same height, between 0.5
    // r and 0.65 r below the middle of the face.
    cairo_new_sub_path(c.cr());
    if (worried)
        cairo_arc(c.cr(), x, y + r * 0.7, r * 0.18, 1.1 * M_PI, 1.9 * M_PI);
    else
        cairo_arc(c.cr(), x, y + r * 0.4, r * 0.22, 0.15 * M_PI, 0.85 * M_PI);
    c.colour(ink);
    cairo_set_line_width(c.cr(), r * 0.07);
    cairo_stroke(c.cr());
}

// Paints only Grethel, in coordinates that start at the corner of the motorbike's zone. The
// picture has the size of that zone, so laid over it she sits on the seat, which motorbike paints
// from 106 to 301. Moving the seat or tank there means moving her here.
void drawGrethelOnBike(const Canvas& c)
{
    // Local to the motorbike's corner: the seat's middle is about (280, 132).
    const double seatX = 245;
    const double seatY = 132;
    // Legs down the side of the bike to the footrest.
    line(c, seatX + 6, seatY + 4, seatX + 40, seatY + 70, 22, ink);
    line(c, seatX + 6, seatY + 4, seatX + 40, seatY + 70, 15, bib);
    oval(c, seatX + 48, seatY + 76, 18, 10, hex(0x2a1a14), 3);
    // The pinafore, sitting.
    cairo_move_to(c.cr(), seatX - 30, seatY + 10);
    cairo_curve_to(c.cr(), seatX - 34, seatY - 40, seatX - 20, seatY - 62, seatX, seatY - 64);
    cairo_curve_to(c.cr(), seatX + 20, seatY - 62, seatX + 34, seatY - 40, seatX + 40, seatY + 10);
    cairo_close_path(c.cr());
    c.fillAndOutline(pinafore, 4);
    polygon(c.cr(), {{seatX - 12, seatY - 60},
                     {seatX + 12, seatY - 60},
                     {seatX + 8, seatY - 20},
                     {seatX - 8, seatY - 20}});
    c.fillAndOutline(bib, 2.5);
    // Her arms reach forward to hold the tank.
    line(c, seatX + 12, seatY - 48, seatX + 62, seatY - 20, 16, ink);
    line(c, seatX + 12, seatY - 48, seatX + 62, seatY - 20, 10, skin);
    disc(c, seatX + 64, seatY - 19, 8, skin, 3);
    // The head is last so that it covers the collar. Her hair reaches up to about y = 6, so she
    // can hardly be placed higher before the picture's edge cuts it off.
    grethelHead(c, seatX, seatY - 92, 30, false);
}

// ---- The bar ----

void barWalls(const Canvas& c)
{
    // Wall, wainscot, floor and lamps, with nothing in it that depends on the state of the story.
    // Every later part of drawBar lies on top of it.
    c.verticalGradient(0, 0, 1920, 900, hex(0x43121f), hex(0x250a12));
    for (double x = 0; x < 1920; x += 64)
    {
        cairo_rectangle(c.cr(), x, 0, 22, 720);
        c.colour(hex(0xe08a4a), 0.05);
        cairo_fill(c.cr());
    }
    // The ovals are 20 wide around x = 32, 160 and so on, which puts them just right of every
    // second stripe: the first stripe ends at 22, where the first oval begins.
    for (double x = 32; x < 1920; x += 128)
        for (double y = 60; y < 700; y += 110)
        {
            c.ellipse(x, y, 10, 16);
            c.colour(hex(0xe0a060), 0.07);
            cairo_fill(c.cr());
        }
    // The dark wooden wainscot.
    rect(c, -10, 720, 1940, 180, hex(0x2c160e), 4);
    for (double x = 30; x < 1920; x += 150)
        rect(c, x, 745, 120, 120, hex(0x341b11), 2.5);
    // This rail runs from 708 to 724 and covers the upper edge of the wainscot at 720.
    rect(c, -10, 708, 1940, 16, hex(0x4a2616), 3);
    // The floor: planks in perspective.
    c.verticalGradient(0, 900, 1920, 180, hex(0x4a2c18), hex(0x1f120a));
    // The spaces grow toward the viewer: 30, 40, 50 and then 60 units down to the lower edge. Even
    // spacing would make the floor look like a wall.
    for (double y : {930.0, 970.0, 1020.0})
        line(c, 0, y, 1920, y, 2, hex(0x140a05), 0.7);
    // Each joint runs from the back edge to the front, with its distance from x = 960 shrunk to
    // 0.55 at the back. The one that ends at 140 starts at 960 - 820 * 0.55 = 509, so all of them
    // aim at one vanishing point above the middle.
    for (double x = -400; x < 2300; x += 180)
        line(c, 960 + (x - 960) * 0.55, 900, x, 1080, 2, hex(0x140a05), 0.5);
    // Hanging lamps.
    for (const double x : {330.0, 1340.0})
    {
        line(c, x, 0, x, 110, 3, ink);
        c.glow(x, 130, 260, barLamp, 0.3);
        polygon(c.cr(), {{x - 40, 140}, {x + 40, 140}, {x + 22, 106}, {x - 22, 106}});
        c.fillAndOutline(hex(0xc2335a), 3);
        disc(c, x, 146, 10, hex(0xfff0b0), 2);
    }
}

// The empty stage; the dancer is a separate sheet made by drawDancer. Its size comes from one
// frame of that sheet, so that a frame laid at cabaret::stage fits between the curtains.
void stage(const Canvas& c)
{
    const double left = cabaret::stage.x;
    const double top = cabaret::stage.y;
    const double w = cabaret::dancerFrameWidth;
    const double h = cabaret::dancerFrameHeight;
    // dancerFrame puts the feet 10 above the bottom of its frame, hence 4 above this line, on the
    // back edge of the boards. The two numbers belong together.
    const double floorY = top + h - 6;
    // The back of the stage with its spotlight.
    rect(c, left - 30, top - 40, w + 60, h + 40, hex(0x1d0a14), 4);
    c.glow(left + w / 2, top + h * 0.55, 230, hex(0xfff0c8), 0.35);
    c.glow(left + w / 2, floorY, 150, hex(0xfff0c8), 0.3);
    // Velvet curtains, drawn back on both sides.
    for (const double side : {-1.0, 1.0})
    {
        // edge is the outer side of a curtain, and subtracting side * n moves n units toward the
        // middle on either side. The cloth is 120 wide at the top and 20 at the floor, as if
        // gathered.
        const double edge = side < 0 ? left - 70 : left + w + 70;
        cairo_move_to(c.cr(), edge, top - 70);
        cairo_line_to(c.cr(), edge - side * 120, top - 70);
        cairo_curve_to(c.cr(), edge - side * 40, top + 120, edge - side * 60, top + 240, edge - side * 20,
                       floorY);
        cairo_line_to(c.cr(), edge, floorY);
        cairo_close_path(c.cr());
        c.fillAndOutline(hex(0xa3182e), 4);
        // The folds are 22 apart at the top and 10 at the bottom, so they draw together with the
        // cloth.
        for (int i = 1; i < 4; ++i)
            line(c, edge - side * i * 22, top - 60, edge - side * i * 10, floorY - 10, 3, hex(0x5e0c1a), 0.7);
        disc(c, edge - side * 40, top + 200, 10, brass, 2.5);
    }
    // The valance, with a gold fringe.
    rect(c, left - 90, top - 90, w + 180, 56, hex(0x8c1427), 4);
    for (double x = left - 84; x < left + w + 90; x += 18)
        line(c, x, top - 34, x, top - 22, 4, brass);
    c.text("Les Trois Ours", left + w / 2, top - 62, 34, hex(0xffd98a), true, "EB Garamond", true);
    // The boards and the footlights.
    rect(c, left - 80, floorY, w + 160, 70, hex(0x5c3320), 4);
    rect(c, left - 80, floorY, w + 160, 12, hex(0x7a4a2c), 3);
    for (double x = left - 50; x < left + w + 60; x += 55)
    {
        c.glow(x, floorY + 14, 34, hex(0xfff0b0), 0.5);
        disc(c, x, floorY + 14, 7, hex(0xfff6d0), 2);
    }
}

// The right wall: shelves with empty places where the sleeping pill, the poison, the glue and
// the screwdriver lie.
void shelves(const Canvas& c)
{
    rect(c, 1772, 300, 160, 600, hex(0x2a140c), 4);
    // The height of each shelf is taken from the item that rests on it plus an offset for that
    // item, so moving an item in the layout moves its shelf. The offsets differ and would need a
    // new value if an item's picture changed height.
    for (const double y : {cabaret::poison.y + 66, cabaret::glueTube.y + 28, cabaret::screwdriver.y + 64})
    {
        rect(c, 1766, y, 170, 16, hex(0x6a3c22), 3);
        polygon(c.cr(), {{1790, y + 16}, {1812, y + 16}, {1790, y + 40}});
        c.fillAndOutline(hex(0x4a2616), 2);
    }
    // A crate on the floor for the pill bottle.
    const double crateTop = cabaret::sleepingPill.y + 64;
    // The crate stands on the floor at 1010 and grows up to the bottle. This needs sleepingPill.y
    // to stay below 946, otherwise the height would no longer be positive.
    rect(c, 1752, crateTop, 140, 1010 - crateTop, hex(0x7a5230), 4);
    line(c, 1752, crateTop + 8, 1892, 1002, 4, hex(0x4a3018));
    // Dust rings on the empty places.
    for (const cabaret::Point p : {cabaret::poison, cabaret::screwdriver, cabaret::sleepingPill})
    {
        // The ring reaches 62 below the item's point, just short of the shelf or crate top at 64
        // or 66. The glue has no ring.
        c.ellipse(p.x, p.y + 56, 34, 6);
        c.colour(hex(0xe8c89a), 0.12);
        cairo_fill(c.cr());
    }
    // The exit sign, glowing green.
    const cabaret::Zone e = cabaret::exitSign;
    c.glow(e.left + e.width / 2, e.top + e.height / 2, 130, hex(0x3cff8a), 0.28);
    // Starts from an empty path, so that nothing left over can become part of the sign's outline.
    cairo_new_path(c.cr());
    c.roundedRect(e.left, e.top, e.width, e.height, 8);
    c.fillAndOutline(hex(0x139a4a), 4);
    c.text("SORTIE", e.left + e.width / 2, e.top + 24, 28, hex(0xf2fff4), true, "EB Garamond", true);
    // The arrow points right: a shaft 8 high around e.top + 52, then a head twice to three times
    // as tall with its tip at e.left + 100. These offsets are fixed, so the sign needs to be wider
    // than 100 and higher than 64.
    polygon(c.cr(), {{e.left + 40, e.top + 48},
                     {e.left + 86, e.top + 48},
                     {e.left + 86, e.top + 40},
                     {e.left + 100, e.top + 52},
                     {e.left + 86, e.top + 64},
                     {e.left + 86, e.top + 56},
                     {e.left + 40, e.top + 56}});
    c.colour(hex(0xf2fff4));
    cairo_fill(c.cr());
}

void whiskyGlass(const Canvas& c)
{
    const cabaret::Zone g = cabaret::whisky;
    const double cx = g.left + g.width / 2;
    // Two units above the table height that firstBear works out from the same zone, so the glass
    // stands on the table top.
    const double bottom = g.top + g.height - 6;
    c.glow(cx, bottom - 40, 60, barLamp, 0.25);
    polygon(c.cr(), {{cx - 30, bottom - 72}, {cx + 30, bottom - 72}, {cx + 24, bottom}, {cx - 24, bottom}});
    c.fillAndOutline(hex(0xcfe4ee), 3.5);
    polygon(c.cr(),
            {{cx - 27, bottom - 40}, {cx + 27, bottom - 40}, {cx + 24, bottom - 4}, {cx - 24, bottom - 4}});
    // The liquid is a little narrower than the glass, 27 against 27.3 at its surface, so that the
    // wall of the glass shows. The ice painted next spans bottom - 52 to bottom - 34 and so floats
    // across the surface at bottom - 40.
    c.colour(hex(0xc9761e), 0.95);
    cairo_fill(c.cr());
    rect(c, cx - 12, bottom - 52, 18, 18, hex(0xf0faff), 2);
    line(c, cx - 20, bottom - 66, cx - 16, bottom - 10, 3, hex(0xffffff), 0.6);
}

void barTable(const Canvas& c, double cx, double topY, double rx)
{
    // The leg goes down to the floor line at 900, which needs topY above that. Foot and top are
    // painted after it and hide both of its ends. Callers paint a bear's trunk first, so that the
    // table stands in front of him.
    rect(c, cx - 14, topY, 28, 900 - topY, hex(0x3a2214), 3);
    oval(c, cx, 904, rx * 0.45, 12, hex(0x3a2214), 3);
    oval(c, cx, topY, rx, 22, hex(0x6a3c22), 4);
    oval(c, cx, topY - 4, rx * 0.92, 14, hex(0x7e4a2a), 0);
}

// Bear 1, the bouncer, at his table with the whisky.
void firstBear(const Canvas& c, bool out)
{
    // out picks both the mood and one of two quite different poses. The table and the glass are
    // the same in both, so the place of the whisky does not change.
    const BearLook look{hex(0x6b4226), hex(0x1e2a4a), out ? BearMood::asleep : BearMood::awake};
    const double tableY = cabaret::whisky.top + cabaret::whisky.height - 4;
    fadingShadow(c, 200, 905, 200, 22);
    if (out)
    {
        // Slumped over the table: his hunched back, his head on his folded arms.
        oval(c, 250, 640, 125, 110, look.fur, 5);
        cairo_save(c.cr());
        // The clip repeats the oval of his back. The waistcoat is a plain rectangle from 660 down,
        // and only the part inside the curve is kept, so cloth covers the lower back and fur the
        // rest.
        c.ellipse(250, 640, 125, 110);
        cairo_clip(c.cr());
        rect(c, 100, 660, 300, 120, look.cloth, 4);
        cairo_restore(c.cr());
        // The table hides the lower part of his back; arms and head follow after it because they
        // lie on the table top.
        barTable(c, 150, tableY, 180);
        bearArm(c, 330, tableY - 50, 170, tableY - 26, 44, look);
        bearArm(c, 110, tableY - 50, 250, tableY - 24, 44, look);
        bearHead(c, 200, tableY - 70, 72, look, -0.4);
        snore(c, 290, 540, {26, 30}, 30, 10);
    }
    else
    {
        bearBody(c, 230, 600, 120, 150, look);
        bearHead(c, 240, 410, 82, look, -0.5);
        // This arm comes before the table and the other after it, so that one paw disappears
        // behind the edge while the other rests on top.
        bearArm(c, 320, 560, 340, tableY - 26, 44, look);
        barTable(c, 150, tableY, 180);
        bearArm(c, 150, 560, cabaret::whisky.left + cabaret::whisky.width + 14, tableY - 44, 42, look);
    }
    // Last in either pose. The paw's centre is 14 right of the glass's zone but its radius is 26,
    // so it reaches in, and the glass has to stand in front of it.
    whiskyGlass(c);
}

// A plain wooden chair; taken apart, its pieces lie on the floor.
void chair(const Canvas& c, bool apart)
{
    const cabaret::Zone z = cabaret::chair;
    if (apart)
    {
        // Four slats, each painted around its own middle and turned by the third number in
        // radians; 1.4 is about 80 degrees. They have fixed places on the floor and do not follow
        // the chair's zone.
        for (const auto& [x, y, a] : {std::tuple{560.0, 1010.0, 0.3},
                                      {680.0, 1040.0, -0.2},
                                      {620.0, 975.0, 1.4},
                                      {520.0, 1055.0, -0.9}})
        {
            cairo_save(c.cr());
            cairo_translate(c.cr(), x, y);
            cairo_rotate(c.cr(), a);
            rect(c, -70, -7, 140, 14, chairOak, 3);
            cairo_restore(c.cr());
        }
        for (const auto& [x, y] : {std::pair{600.0, 1060.0}, {700.0, 990.0}, {540.0, 990.0}})
            disc(c, x, y, 5, hex(0xc9c9d2), 2);
        return;
    }
    // secondBear uses the same 230 to place him on the seat; changing one without the other makes
    // him float or sink.
    const double seatY = z.top + 230;
    rect(c, z.left + z.width - 40, z.top, 26, seatY - z.top + 10, chairOak, 4);
    rect(c, z.left + z.width - 110, z.top + 10, 96, 22, chairOak, 3);
    rect(c, z.left + z.width - 110, z.top + 90, 96, 18, chairOak, 3);
    // The legs start 10 below the top of the seat and end 4 above the bottom of the zone. The seat
    // comes after them and after the back post, and covers those joints.
    for (const double x : {z.left + 14, z.left + 56, z.left + z.width - 60, z.left + z.width - 34})
        rect(c, x, seatY + 10, 16, z.top + z.height - seatY - 14, chairOak, 3);
    rect(c, z.left, seatY, z.width, 26, hex(0xa06a3e), 4);
    for (const double x : {z.left + 22, z.left + z.width - 26})
        disc(c, x, seatY + 13, 5, hex(0xc9c9d2), 2);
}

// Bear 2 balances on the wobbly chair; once it is taken apart he lies on the floor, seeing stars.
void secondBear(const Canvas& c, bool out)
{
    const BearLook look{hex(0x8a5a36), hex(0x6a1a3a), out ? BearMood::asleep : BearMood::awake};
    const cabaret::Zone z = cabaret::chair;
    if (out)
    {
        fadingShadow(c, 640, 1010, 230, 30);
        chair(c, true);
        // bearBody can only paint an upright trunk, so it is drawn at the origin of a frame turned
        // by 1.45 radians, about 83 degrees. Arm and head follow after the restore and use canvas
        // coordinates.
        cairo_save(c.cr());
        cairo_translate(c.cr(), 650, 960);
        cairo_rotate(c.cr(), -1.45);
        bearBody(c, 0, 0, 90, 130, look);
        cairo_restore(c.cr());
        bearArm(c, 640, 920, 560, 870, 40, look);
        bearHead(c, 800, 950, 70, look, 0.6);
        for (int i = 0; i < 3; ++i)
        {
            // 2.1 radians is almost a third of a turn, so three stars spread evenly round a flat
            // ring of 70 by 20, which looks like a circle seen from the side.
            const double a = i * 2.1;
            c.text("*", 800 + std::cos(a) * 70, 860 + std::sin(a) * 20, 40, hex(0xffe07a), true,
                   "EB Garamond", true);
        }
        return;
    }
    fadingShadow(c, z.left + z.width / 2, z.top + z.height - 8, 150, 20);
    // The chair comes first, then legs, trunk, arms and head. All of them are placed from the
    // chair's left edge and seat, so he moves with the zone.
    chair(c, false);
    const double seatY = z.top + 230;
    // Legs forward over the seat's edge, feet on the floor.
    bearArm(c, z.left + 70, seatY - 10, z.left - 10, seatY + 110, 52, look);
    bearArm(c, z.left + 120, seatY - 10, z.left + 50, seatY + 140, 52, look);
    bearBody(c, z.left + 110, seatY - 120, 100, 130, look);
    bearArm(c, z.left + 40, seatY - 180, z.left + 10, seatY - 60, 40, look);
    bearArm(c, z.left + 180, seatY - 180, z.left + 200, seatY - 70, 40, look);
    bearHead(c, z.left + 100, seatY - 300, 76, look, -0.6);
    // A cigar, for the look.
    line(c, z.left + 70, seatY - 262, z.left + 34, seatY - 250, 9, hex(0x5a3a22));
    // The ember lies 2 units beyond the end of the cigar, so the glow is at the tip.
    c.glow(z.left + 32, seatY - 250, 10, hex(0xff7a2a), 0.8);
}

// Bear 3 at his bowl of soup, with a spoon; poisoned, he turns green and falls back.
void thirdBear(const Canvas& c, bool out)
{
    const cabaret::Zone s = cabaret::soup;
    const BearLook look{hex(0x5a3a22), hex(0xf2e6d0), out ? BearMood::poisoned : BearMood::awake};
    const double tableY = s.top + s.height - 2;
    const double bowlX = s.left + s.width / 2;
    fadingShadow(c, 1280, 905, 170, 20);
    // The trunk keeps its place in both states; poison changes its colour through the look, and
    // only head, arms and spoon move.
    bearBody(c, 1290, 600, 100, 135, look);
    if (out)
        bearHead(c, 1320, 430, 72, look, 0.5);
    else
        bearHead(c, 1285, 420, 74, look, -0.7);
    // Twelve below the reference height, so the bowl stands inside the oval of the table top and
    // not on its far rim.
    barTable(c, 1200, tableY + 12, 130);
    // The bowl, the soup (green once poisoned) and its steam.
    const Rgb soupColour = out ? hex(0x7ee04a) : hex(0xe0902a);
    cairo_move_to(c.cr(), bowlX - 58, tableY - 40);
    // The control points lie at tableY + 4, but a curve stays short of them: its lowest point is a
    // quarter of the rim height plus three quarters of that, tableY - 7.
    cairo_curve_to(c.cr(), bowlX - 54, tableY + 4, bowlX + 54, tableY + 4, bowlX + 58, tableY - 40);
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0xf2efe6), 4);
    // Painted over the bowl with the rim's own half-width of 58, so the soup also forms the bowl's
    // upper edge.
    oval(c, bowlX, tableY - 40, 58, 12, soupColour, 3);
    // Three wisps, 22 apart, swaying left and then right and ending 4 above the soup's zone. Each
    // pass sets its own colour and width because filling and outlining the bowl leaves others
    // behind.
    for (int i = -1; i <= 1; ++i)
    {
        cairo_move_to(c.cr(), bowlX + i * 22, tableY - 56);
        cairo_curve_to(c.cr(), bowlX + i * 22 - 12, tableY - 72, bowlX + i * 22 + 12, tableY - 84,
                       bowlX + i * 22, s.top - 4);
        c.colour(out ? hex(0x9cff6a) : hex(0xffffff), 0.5);
        cairo_set_line_width(c.cr(), 4);
        cairo_stroke(c.cr());
    }
    if (out)
    {
        bearArm(c, 1220, 560, 1180, 650, 40, look);
        bearArm(c, 1360, 560, 1410, 680, 40, look);
        line(c, 1415, 690, 1450, 760, 6, hex(0xc9c9d2));
    }
    else
    {
        // The spoon on its way to his mouth.
        bearArm(c, 1220, 560, bowlX + 20, tableY - 76, 40, look);
        // The spoon starts at the paw and ends 6 above the surface of the soup. It is painted
        // after the bowl and so passes in front of it.
        line(c, bowlX + 22, tableY - 80, bowlX - 10, tableY - 46, 6, hex(0xc9c9d2));
        bearArm(c, 1360, 560, 1390, tableY - 30, 40, look);
    }
}

// Grethel, tied up in a gilded birdcage hanging from the ceiling.
void grethelHeld(const Canvas& c)
{
    // The cage is built in layers: back bars, Grethel, front bars, then dome and base. That order
    // is what puts her inside it. She is in the bar whatever has happened to the bears.
    const cabaret::Zone z = cabaret::grethel;
    const double cx = z.left + z.width / 2;
    const double domeTop = z.top + 40;
    const double base = z.top + z.height - 40;
    line(c, cx, 0, cx, z.top + 10, 6, hex(0x8a6a2a));
    disc(c, cx, z.top + 22, 16, brass, 3);
    fadingShadow(c, cx, base + 34, 190, 20);
    c.glow(cx, base - 300, 300, hex(0xffd9a0), 0.12);
    // Back bars first, then Grethel, then the front bars.
    const double r = z.width / 2 - 12;
    for (int i = 0; i < 9; ++i)
    {
        // Nine bars span the width with eight gaps, so the outer two stand exactly at cx - r and
        // cx + r. With r = 160 they would be 40 apart.
        const double x = cx - r + i * 2 * r / 8;
        line(c, x, domeTop + 90, x, base, 4, hex(0x8a6a2a), 0.7);
    }
    const double feet = base - 10;
    // Grethel stands inside, tied with rope.
    for (const double side : {-1.0, 1.0})
    {
        line(c, cx + side * 22, feet - 160, cx + side * 26, feet - 10, 24, ink);
        line(c, cx + side * 22, feet - 160, cx + side * 26, feet - 10, 16, bib);
        oval(c, cx + side * 30, feet - 4, 22, 11, hex(0x2a1a14), 3);
    }
    cairo_move_to(c.cr(), cx - 90, feet - 140);
    cairo_curve_to(c.cr(), cx - 70, feet - 260, cx - 50, feet - 330, cx, feet - 336);
    cairo_curve_to(c.cr(), cx + 50, feet - 330, cx + 70, feet - 260, cx + 90, feet - 140);
    cairo_close_path(c.cr());
    c.fillAndOutline(pinafore, 4);
    polygon(c.cr(),
            {{cx - 30, feet - 330}, {cx + 30, feet - 330}, {cx + 22, feet - 240}, {cx - 22, feet - 240}});
    c.fillAndOutline(bib, 3);
    // Each rope is 40 lower and slopes by 14; each is also shorter by 4 at both ends, so they do
    // not look like copies.
    for (int i = 0; i < 3; ++i)
        line(c, cx - 74 + i * 4, feet - 280 + i * 40, cx + 74 - i * 4, feet - 266 + i * 40, 8, hex(0xc9a46a));
    grethelHead(c, cx, feet - 390, 56, true);
    for (int i = 0; i < 9; ++i)
    {
        // The same formula as for the back row keeps both rows aligned. Brass of 4 over ink of 7
        // gives the bars an edge against her pinafore.
        const double x = cx - r + i * 2 * r / 8;
        line(c, x, domeTop + 90, x, base, 7, ink);
        line(c, x, domeTop + 90, x, base, 4, brass);
    }
    // The dome and the base.
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, domeTop + 90, r, M_PI, 2 * M_PI);
    c.colour(ink);
    cairo_set_line_width(c.cr(), 9);
    // The path is kept for the brass stroke; 5 over 9 leaves 2 units of ink on each side.
    cairo_stroke_preserve(c.cr());
    c.colour(brass);
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
    for (int i = 1; i < 4; ++i)
    {
        const double a = M_PI + i * M_PI / 4;
        line(c, cx, domeTop, cx + std::cos(a) * r, domeTop + 90 + std::sin(a) * 90, 4, brass);
    }
    // The band lies over the height where the bars end and the dome begins, domeTop + 90. The base
    // plate likewise covers the lower ends of the bars.
    rect(c, cx - r - 10, domeTop + 84, 2 * r + 20, 14, brass, 3);
    rect(c, cx - r - 16, base, 2 * r + 32, 34, hex(0x9a7430), 4);
    rect(c, cx - r - 6, base + 8, 2 * r + 12, 6, hex(0xf6dd9c), 0);
}

// The motorbike key with its boot-shaped fob, lying centred on (x, y).
void motorbikeKey(const Canvas& c, double x, double y)
{
    fadingShadow(c, x, y + 16, 50, 8);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), x - 18, y, 12, 0, 2 * M_PI);
    c.colour(ink);
    cairo_set_line_width(c.cr(), 7);
    cairo_stroke_preserve(c.cr());
    c.colour(hex(0xc9c9d2));
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
    // The shaft begins at x - 6, where the ring ends (x - 18 plus its radius of 12). Going on
    // clockwise, the outline steps down to y + 12 between x + 34 and x + 26 to form the bit. The
    // fob is painted last, over the left part of the ring.
    polygon(c.cr(), {{x - 6, y - 5},
                     {x + 40, y - 5},
                     {x + 40, y + 5},
                     {x + 34, y + 5},
                     {x + 34, y + 12},
                     {x + 26, y + 12},
                     {x + 26, y + 5},
                     {x - 6, y + 5}});
    c.fillAndOutline(hex(0xd8d8e0), 3);
    polygon(c.cr(), {{x - 42, y - 22},
                     {x - 30, y - 22},
                     {x - 30, y - 2},
                     {x - 14, y + 4},
                     {x - 14, y + 14},
                     {x - 44, y + 14}});
    c.fillAndOutline(hex(0xa5212c), 3);
}

// bearsOut changes all three bears at once; no picture has only one of them down. keyOnFloor is
// independent of it, and the key comes after the figures so that none of them covers it.
void drawBar(const Canvas& c, bool bearsOut, bool keyOnFloor)
{
    barWalls(c);
    stage(c);
    shelves(c);
    firstBear(c, bearsOut);
    secondBear(c, bearsOut);
    thirdBear(c, bearsOut);
    grethelHeld(c);
    if (keyOnFloor)
        motorbikeKey(c, cabaret::motorbikeKey.x, cabaret::motorbikeKey.y);
    c.vignette(0.55);
    // Both pictures with the bears out pass 93, so they share their grain and differ only where
    // the key lies. Passing a different number for each would make the whole picture flicker when
    // the key is taken.
    c.grain(bearsOut ? 93u : 91u, 0.03);
}

// ---- The dancer ----

// Goldilocks in a long sequined gown and a feather boa, a big feather fan swinging in time;
// one of the twelve frames of her dance.
void dancerFrame(const Canvas& c, int frame)
{
    // The phase of the dance, a full turn spread over the frames. Frame dancerFrameCount would
    // equal frame 0, so the loop closes without a jump. All movement below depends on t or sway.
    // With twelve frames, frame 3 has t = pi / 2, so sway is 1 and bob 0.
    const double t = 2 * M_PI * frame / cabaret::dancerFrameCount;
    const double sway = std::sin(t);
    // The absolute value makes her bob twice in a cycle, once for each swing of the hips.
    const double bob = std::abs(std::cos(t)) * 6;
    // A little left of the middle: the fan needs room on her right.
    const double cx = (frame + 0.42) * cabaret::dancerFrameWidth;
    const double feet = cabaret::dancerFrameHeight - 10;
    // Hips and shoulders are stacked on the feet, so a bob lifts the upper body while the hem
    // stays on the floor. The neck moves against the hips: at full sway they are 14 right and 8
    // left of the middle.
    const double hips = feet - 150 - bob;
    const double shoulders = hips - 95;
    const double hipX = cx + sway * 14;
    const double neckX = cx - sway * 8;
    fadingShadow(c, cx, feet + 2, 70, 9);
    // Gown from the waist to the floor, its hem swinging.
    cairo_move_to(c.cr(), hipX - 36, hips - 10);
    // The hem moves against the hips, by 20 at full sway, so the cloth seems to trail. The last
    // curve mirrors this one to bring the outline back up to the waist.
    cairo_curve_to(c.cr(), hipX - 60, hips + 60, cx - 80 - sway * 16, feet - 40, cx - 86 - sway * 20, feet);
    cairo_curve_to(c.cr(), cx - 30, feet + 10, cx + 30, feet - 10, cx + 86 - sway * 20, feet);
    cairo_curve_to(c.cr(), cx + 80 - sway * 16, feet - 40, hipX + 60, hips + 60, hipX + 36, hips - 10);
    cairo_close_path(c.cr());
    c.fillAndOutline(dancerGown, 4);
    // Feathers around the hem.
    for (int i = 0; i < 9; ++i)
    {
        // Nine feathers from -80 to 80, moved by the same sway * 20 as the hem they are sewn to; a
        // different factor would detach them. Every other one sits 4 lower.
        const double fx = cx - 80 + i * 20 - sway * 20;
        c.ellipse(fx, feet - 6 + (i % 2) * 4, 14, 9);
        c.fillAndOutline(feather, 2);
    }
    // Bodice.
    cairo_move_to(c.cr(), hipX - 36, hips);
    cairo_curve_to(c.cr(), hipX - 34, hips - 50, neckX - 44, shoulders + 30, neckX - 40, shoulders + 4);
    cairo_line_to(c.cr(), neckX + 40, shoulders + 4);
    cairo_curve_to(c.cr(), neckX + 44, shoulders + 30, hipX + 34, hips - 50, hipX + 36, hips);
    cairo_close_path(c.cr());
    c.fillAndOutline(dancerGown, 4);
    // Sequins catch the spotlight differently on every frame.
    Rng sparkle(100 + frame);
    for (int i = 0; i < 26; ++i)
    {
        const double sy = sparkle.range(shoulders + 20, feet - 30);
        // The gown is treated as a cone, 30 wide at the shoulders and 74 at the feet, measured
        // from its middle. Halfway down that is 52, and the factor of at most 0.8 keeps a sequin
        // within about 42.
        const double halfWidth = 30 + (sy - shoulders) / (feet - shoulders) * 44;
        const double sx = hipX + sparkle.range(-0.8, 0.8) * halfWidth;
        disc(c, sx, sy, sparkle.range(1.5, 3.2), hex(0xfff2b0), 0);
    }
    // Left hand on the hip.
    line(c, neckX - 40, shoulders + 10, hipX - 60, hips - 50, 14, ink);
    // Skin of 9 over ink of 14, the same pair for all four arm segments, upper arm before forearm.
    line(c, neckX - 40, shoulders + 10, hipX - 60, hips - 50, 9, skin);
    line(c, hipX - 60, hips - 50, hipX - 34, hips - 6, 14, ink);
    line(c, hipX - 60, hips - 50, hipX - 34, hips - 6, 9, skin);
    // Right arm up, the fan swinging over her head.
    const double armAngle = -0.8 + 0.3 * std::sin(t);
    const double elbowX = neckX + 40 + std::cos(armAngle) * 50;
    const double elbowY = shoulders + 8 + std::sin(armAngle) * 50;
    const double handX = elbowX + std::cos(armAngle - 0.5) * 48;
    const double handY = elbowY + std::sin(armAngle - 0.5) * 48;
    line(c, neckX + 40, shoulders + 8, elbowX, elbowY, 14, ink);
    line(c, neckX + 40, shoulders + 8, elbowX, elbowY, 9, skin);
    line(c, elbowX, elbowY, handX, handY, 14, ink);
    line(c, elbowX, elbowY, handX, handY, 9, skin);
    const double fanAngle = -0.7 + 0.5 * std::sin(t);
    for (int i = 0; i < 7; ++i)
    {
        // A feather is drawn pointing up, while fanAngle is measured from the x axis; the quarter
        // turn converts one into the other. (i - 3) spreads the seven evenly around the middle
        // one, 0.66 radians to each side.
        const double a = fanAngle + M_PI / 2 + (i - 3) * 0.22;
        cairo_save(c.cr());
        cairo_translate(c.cr(), handX, handY);
        cairo_rotate(c.cr(), a);
        // Centre and half-length are both 33, so the lower tip is at the origin, the hand, and the
        // feather turns around it.
        c.ellipse(0, -33, 9, 33);
        c.fillAndOutline(i % 2 ? feather : hex(0xff8ab4), 2);
        cairo_restore(c.cr());
    }
    // The hand covers the point where the feathers meet.
    disc(c, handX, handY, 7, skin, 2.5);
    // The feather boa across the shoulders.
    for (int i = 0; i < 8; ++i)
    {
        const double bx = neckX - 46 + i * 13;
        // Each puff is 0.9 radians ahead of its neighbour, so a ripple runs along the boa. t
        // enters without a factor, which is why the ripple also closes with the loop.
        const double by = shoulders + 6 + std::sin(i * 0.9 + t) * 3;
        disc(c, bx, by, 10, feather, 2);
    }
    // Head: golden curls, a smile, a plume in the hair.
    const double headX = neckX + sway * 4;
    const double headY = shoulders - 36;
    for (int i = 0; i < 9; ++i)
    {
        // From 0.85 pi to 2.17 pi, which goes from beside the left cheek over the top to the right
        // one and leaves the chin free. The face painted afterwards covers the inner half of the
        // curls; the fringe then covers its upper edge.
        const double a = M_PI * (0.85 + i * 0.165);
        disc(c, headX + std::cos(a) * 34, headY + std::sin(a) * 34 + 6, 15, blond, 3);
    }
    disc(c, headX, headY, 30, skin, 4);
    for (int i = 0; i < 5; ++i)
        disc(c, headX - 24 + i * 12, headY - 26, 12, blond, 2.5);
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_sub_path(c.cr());
        // Arcs over the top of a small circle: eyes closed in a smile.
        cairo_arc(c.cr(), headX + side * 11, headY + 2, 5, 1.1 * M_PI, 1.9 * M_PI);
        c.colour(ink);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
        disc(c, headX + side * 18, headY + 12, 5, hex(0xf29a9a), 0);
    }
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), headX, headY + 12, 9, 0.15 * M_PI, 0.85 * M_PI);
    c.colour(hex(0x9a1a2a));
    cairo_set_line_width(c.cr(), 3.5);
    cairo_stroke(c.cr());
    cairo_save(c.cr());
    cairo_translate(c.cr(), headX + 18, headY - 30);
    cairo_rotate(c.cr(), 0.4 + 0.15 * sway);
    // The lower tip is 4 below the pivot and so stays in the hair as the plume nods with sway. The
    // jewel painted last covers it.
    c.ellipse(0, -22, 8, 26);
    c.fillAndOutline(hex(0xff8ab4), 2.5);
    cairo_restore(c.cr());
    disc(c, headX + 16, headY - 28, 7, hex(0xfff2b0), 2);
}

void drawDancer(const Canvas& c)
{
    for (int frame = 0; frame < cabaret::dancerFrameCount; ++frame)
    {
        // Each frame is clipped to its own cell, so a fan feather or hem that reaches too far does
        // not show up in the neighbouring picture. The restore is essential: clips only ever
        // shrink, so without it the second cell would intersect the first and nothing more would
        // appear.
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), frame * cabaret::dancerFrameWidth, 0, cabaret::dancerFrameWidth,
                        cabaret::dancerFrameHeight);
        cairo_clip(c.cr());
        dancerFrame(c, frame);
        cairo_restore(c.cr());
    }
}

// ---- Small pictures ----

// The glue tube lying on its shelf; only the strip up to the view's right edge shows.
void drawGlue(const Canvas& c)
{
    cairo_save(c.cr());
    // The tube is laid out around a point near the middle of the 42 by 30 picture. It runs from
    // -17 to 20 along its own axis and so nearly fills the width, which leaves little room for a
    // longer tube or a steeper tilt.
    cairo_translate(c.cr(), 21, 16);
    cairo_rotate(c.cr(), -0.12);
    cairo_new_path(c.cr());
    c.roundedRect(-17, -8, 26, 16, 4);
    c.fillAndOutline(hex(0xf2d23a), 2.5);
    rect(c, -13, -3, 14, 6, hex(0xd8264e), 0);
    // The neck starts at 9, where the body ends, and the nozzle at 15, where the neck ends; these
    // numbers form a chain.
    rect(c, 9, -5, 6, 10, hex(0xc9c9d2), 2);
    polygon(c.cr(), {{15, -3}, {20, -1}, {20, 1}, {15, 3}});
    c.fillAndOutline(bib, 1.5);
    cairo_restore(c.cr());
}

// The bears' speaker portraits: each bear's head and collar on his own colour.
void bearPortrait(const Canvas& c, const BearLook& look, Rgb bowTie)
{
    // Width stands for both dimensions, so the picture has to be square. The shoulders are centred
    // slightly below the lower edge, which cuts them off as in a bust. The head comes after the
    // bow tie, as on a full bear.
    const double size = c.width();
    oval(c, size / 2, size * 1.02, size * 0.46, size * 0.3, look.cloth, 5);
    polygon(c.cr(), {{size / 2, size * 0.78}, {size * 0.36, size * 0.7}, {size * 0.36, size * 0.86}});
    c.fillAndOutline(bowTie, 3);
    polygon(c.cr(), {{size / 2, size * 0.78}, {size * 0.64, size * 0.7}, {size * 0.64, size * 0.86}});
    c.fillAndOutline(bowTie, 3);
    bearHead(c, size / 2, size * 0.47, size * 0.3, look);
}

// The three states of the bar go through this one function, so that they agree in everything the
// two flags do not touch.
void writeBar(const std::string& path, bool bearsOut, bool keyOnFloor)
{
    const Canvas canvas(layout::viewWidth, layout::viewHeight);
    drawBar(canvas, bearsOut, keyOnFloor);
    canvas.writePng(path);
}
} // namespace

void registerCabaret(Generator& generator)
{
    generator.add("_Game/Textures/Background/VILLE-MaisonClose.png",
                  [](const std::string& path)
                  {
                      const Canvas canvas(layout::viewWidth, layout::viewHeight);
                      drawStreet(canvas);
                      canvas.writePng(path);
                  });
    generator.add("_Game/Textures/Charactere/Grethel.png",
                  [](const std::string& path)
                  {
                      // The picture must have the size of the zone because drawGrethelOnBike
                      // counts from its corner. The casts drop any fraction.
                      const Canvas canvas(static_cast<int>(cabaret::motorbike.width),
                                          static_cast<int>(cabaret::motorbike.height));
                      drawGrethelOnBike(canvas);
                      canvas.writePng(path);
                  });
    // The flags are bearsOut and keyOnFloor, in that order: here the bears are up and there is no
    // key yet.
    generator.add("_Game/Textures/Background/CORVILLE-sans-items.png",
                  [](const std::string& path) { writeBar(path, false, false); });
    generator.add("_Game/Textures/Background/CORVILLE-fin.png",
                  [](const std::string& path) { writeBar(path, true, true); });
    // The bears are still down but the key is gone. The fourth combination, a key on the floor
    // with the bears awake, has no picture.
    generator.add("_Game/Textures/Background/CORVILLE-fin-sans-clef.png",
                  [](const std::string& path) { writeBar(path, true, false); });
    generator.add("_Game/Textures/Background/Sprite-twerk.png",
                  [](const std::string& path)
                  {
                      // All frames lie in one row, as drawDancer paints them, so the width is the
                      // product of frame width and count.
                      const Canvas canvas(cabaret::dancerFrameWidth * cabaret::dancerFrameCount,
                                          cabaret::dancerFrameHeight);
                      drawDancer(canvas);
                      canvas.writePng(path);
                  });
    generator.add("_Game/Textures/Items/glue.png",
                  [](const std::string& path)
                  {
                      const Canvas canvas(42, 30);
                      drawGlue(canvas);
                      canvas.writePng(path);
                  });
    // These colours repeat those in firstBear, secondBear and thirdBear and have to be changed in
    // both places, or a portrait no longer matches its bear. No mood is given, so all three look
    // awake.
    const std::pair<const char*, BearLook> portraits[] = {
        {"_Game/Textures/Icon/Bear 1.png", {hex(0x6b4226), hex(0x1e2a4a)}},
        {"_Game/Textures/Icon/Bear 2.png", {hex(0x8a5a36), hex(0x6a1a3a)}},
        {"_Game/Textures/Icon/Bear 3.png", {hex(0x5a3a22), hex(0xf2e6d0)}},
    };
    for (const auto& [file, look] : portraits)
    {
        // The table lives only as long as this function, so the callback takes a copy and stays
        // valid if it runs later. The named copy is needed because older language standards do not
        // let a lambda capture a structured binding.
        const BearLook bear = look;
        generator.add(file,
                      [bear](const std::string& path)
                      {
                          // The backdrop colour is mixed from the bear's cloth and the same red as
                          // his bow tie, so each bear gets his own shade.
                          writePortrait(path, mix(bear.cloth, hex(0x8c1c2c), 0.5),
                                        [bear](const Canvas& canvas)
                                        { bearPortrait(canvas, bear, hex(0x8c1c2c)); });
                      });
    }
}
