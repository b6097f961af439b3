/*
 * Paints one street scene and registers it with the generator as a picture whose lettering comes
 * from the Words passed in. The scene is layered back to front on one canvas: sky, buildings,
 * lamp, pavement, cobbles, carriage, then shadows for two figures that are not drawn here. Later
 * shapes cover earlier ones, so the order of the calls decides what stays visible. The shapes
 * share one cairo context, and the random parts start from fixed seeds.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Paint.h"
#include "painters/NightSky.h"
#include "tree/_Game/Textures/Background/Street.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The first crossing ("Intersection_1Background.png"): the coachwoman's pumpkin carriage on the right,
// an old gateway behind Slayer on the left.
namespace
{
namespace streets = layout::streets;

using palette::black;
using palette::bulbLight;
using palette::cobbleStone;
using palette::gold;
using palette::houseWall;
using palette::houseWallDark;
using palette::ink;
using palette::lampGlow;
using palette::lampOrange;
using palette::lampYellow;
using palette::pavingStone;
using palette::shadowInk;
using palette::streetShade;
using palette::tarBrown;
using palette::white;

// A wall of bricks over a rectangle, lit from the left.
void brickWall(const Canvas& canvas, double x, double y, double w, double h, Rgb brick, unsigned seed)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The clip cuts off the half bricks that start left of x and the last row, which rarely ends
    // exactly at y + h. It holds until the cairo_restore at the end, so nothing may return before
    // that.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(x, y, x + w, y + h);
    const Rgb lo = mix(brick, streetShade, 0.55);
    cairo_pattern_add_color_stop_rgb(light, 0, brick.r, brick.g, brick.b);
    cairo_pattern_add_color_stop_rgb(light, 1, lo.r, lo.g, lo.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    // The context holds its own reference to the pattern after cairo_set_source; this drops the
    // one from its creation, which would otherwise leak.
    cairo_pattern_destroy(light);
    Rng rng(seed);
    const double bw = 64, bh = 26;
    // Odd rows start half a brick (32) to the left to stagger the joints. With h = 528 the rows
    // run from 0 to 20, and the last one starts at 520 and is clipped after 8 pixels.
    for (int row = 0; row * bh < h; ++row)
        for (double bx = x - (row % 2) * bw / 2; bx < x + w; bx += bw)
        {
            // An inset of 2 on each side leaves a joint of 4 between neighbours, where the shaded
            // wall shows through.
            canvas.roundedRect(bx + 2, y + row * bh + 2, bw - 4, bh - 4, 3);
            canvas.colour(rng.uniform() < 0.5 ? white : black, rng.range(0.02, 0.09));
            // The path is kept so that the same outline can be stroked as the brick's edge.
            cairo_fill_preserve(cr);
            canvas.colour(shadowInk, 0.35);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
}

// Works from far to near. The near fronts leave a gap from x = 710 to 1140, and the distant street
// shows only there; the last far front, at 1140 to 1250, ends up behind a near one.
void firstCrossingHouses(const Canvas& canvas, const Words& words)
{
    cairo_t* cr = canvas.cr();
    // The street that leads away in the middle: far fronts, small and blue.
    for (int i = 0; i < 5; ++i)
        houseFront(canvas, 700 + i * 110, 760, 110, 260 - i * 10, hex(0x262a4a), 40 + i);
    cairo_rectangle(cr, 690, 760, 580, 70);
    fillShaded(canvas, {0, 760}, hex(0x1c1e34), {0, 830}, hex(0x30324a), 0);
    // The road narrows from 320 wide at y = 830 to 60 at y = 760, which gives the depth.
    polygon(cr, {{800, 830}, {1120, 830}, {990, 760}, {930, 760}});
    fillShaded(canvas, {0, 760}, hex(0x0e0f1e), {0, 830}, hex(0x2a2c40), 0);
    // The near fronts on both sides.
    houseFront(canvas, -40, 830, 420, 520, hex(0x3c4266), 11);
    houseFront(canvas, 380, 830, 330, 470, houseWallDark, 12);
    houseFront(canvas, 1140, 830, 360, 500, houseWall, 13);
    houseFront(canvas, 1500, 830, 460, 560, houseWallDark, 14);
    // A gateway in an old wall, into a dark alley behind Slayer.
    cairo_rectangle(cr, 190, 300, 450, 530);
    fillFlat(canvas, hex(0x1a1c2c), 4);
    // The bricks sit 2 pixels inside the slab at the left, top and right, so its edge stays
    // visible, and end level with it at 302 + 528 = 830.
    brickWall(canvas, 192, 302, 446, 528, hex(0x4a4a66), 19);
    polygon(cr, {{180, 300}, {650, 300}, {650, 280}, {180, 280}});
    fillShaded(canvas, {0, 280}, hex(0x6a6e90), {0, 300}, hex(0x2a2c44), 4);
    cairo_move_to(cr, 250, 830);
    cairo_line_to(cr, 250, 420);
    // With y growing downwards, the angles from pi to 2 pi pass over the top: from (250, 420)
    // through (415, 255) to (580, 420). The radius of 165 is half the width between the two
    // uprights, so the curve meets them without a step.
    cairo_arc(cr, 415, 420, 165, M_PI, 2 * M_PI);
    cairo_line_to(cr, 580, 830);
    cairo_close_path(cr);
    fillShaded(canvas, {250, 255}, hex(0x101226), {580, 830}, hex(0x040408), 5);
    // This path stays open, so no line is stroked along the ground. Its radius of 185 and line
    // width of 16 cover 177 to 193 from the centre, outside the opening's 165.
    cairo_move_to(cr, 230, 830);
    cairo_line_to(cr, 230, 420);
    cairo_arc(cr, 415, 420, 185, M_PI, 2 * M_PI);
    cairo_line_to(cr, 600, 830);
    canvas.colour(hex(0x5a5e80));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    // Centred at 960 and 330 wide, the plate spans 795 to 1125 and so fits the gap between the
    // near fronts.
    streetPlate(canvas, words(text::pictures::firstCrossing), 960, 520, 330);
}

void pumpkinCarriage(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rgb pumpkin = hex(0xe8731a);
    contactShadow(canvas, 1480, 930, 330, 26, 0.6);
    // Back wheel, body, front wheel.
    auto wheel = [&](double cx, double cy, double r)
    {
        canvas.ellipse(cx, cy, r, r);
        fillFlat(canvas, tarBrown, 6);
        canvas.ellipse(cx, cy, r - 12, r - 12);
        canvas.colour(hex(0xd8a040));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i)
        {
            const double a = i * M_PI / 4 + 0.2;
            // Each move to the hub starts a new subpath, so one stroke after the loop draws all
            // eight spokes without joining their ends.
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * (r - 12), cy + std::sin(a) * (r - 12));
        }
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        canvas.ellipse(cx, cy, 14, 14);
        fillFlat(canvas, gold, 3);
    };
    wheel(1700, 850, 78);
    // The pumpkin body, ribbed, with a golden curl and a lit window.
    canvas.ellipse(1480, 660, 260, 215);
    fillShaded(canvas, {1260, 460}, mix(pumpkin, lampYellow, 0.3), {1720, 880},
               mix(pumpkin, hex(0x2a0a00), 0.55), 6);
    for (double k : {-0.66, -0.33, 0.0, 0.33, 0.66})
    {
        // The ribs narrow towards the sides: half-width 149 at k = 0, but about 55 at k = 0.66.
        canvas.ellipse(1480 + k * 250, 660, 260 * (1 - std::abs(k)) * 0.55 + 6, 212);
        canvas.colour(hex(0x8a3a08), 0.55);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    smoothPath(cr, {{1462, 452}, {1470, 400}, {1500, 380}, {1490, 420}, {1500, 452}});
    fillFlat(canvas, hex(0x3a6a2a), 4);
    smoothStroke(canvas, {{1500, 400}, {1540, 370}, {1560, 396}, {1540, 410}}, hex(0x3a6a2a), 5);
    canvas.roundedRect(1520, 560, 130, 150, 60);
    fillShaded(canvas, {1520, 560}, hex(0xffe3a0), {1650, 710}, hex(0xd0801a), 5);
    cairo_move_to(cr, 1585, 560);
    cairo_line_to(cr, 1585, 710);
    cairo_move_to(cr, 1520, 630);
    cairo_line_to(cr, 1650, 630);
    canvas.colour(ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    canvas.glow(1585, 640, 150, lampGlow, 0.25);
    smoothStroke(canvas, {{1260, 700}, {1320, 760}, {1420, 780}, {1540, 780}, {1640, 760}, {1700, 700}}, gold,
                 8);
    // A carriage lamp on a bracket, and the front wheel.
    smoothStroke(canvas, {{1250, 560}, {1210, 540}, {1200, 500}}, ink, 6);
    canvas.glow(1196, 490, 70, lampOrange, 0.5);
    canvas.roundedRect(1182, 468, 28, 40, 6);
    fillShaded(canvas, {1182, 468}, bulbLight, {1210, 508}, hex(0xf0a030), 3);
    // Drawn after the body because it stands in front of its lower left edge.
    wheel(1290, 858, 70);
}

void paintFirstCrossing(const Canvas& canvas, const Words& words)
{
    Rng stars(1);
    paintNightSky(canvas, streetNight(820, {230, 130}), stars);
    firstCrossingHouses(canvas, words);
    streetLamp(canvas, 130, 840, 420);
    // The kerb stone adds 12 below 876, so the pavement ends at 888, exactly where the cobbles
    // start. It also covers the lowest 10 pixels of the lamp, whose foot reaches 840.
    pavement(canvas, 0, canvas.width(), 830, 876, pavingStone);
    cobbles(canvas, 888, canvas.height(), cobbleStone, 2);
    pumpkinCarriage(canvas);
    shadowUnder(canvas, streets::slayer, streets::slayerGrowl.frameWidth, streets::slayerGrowl.frameHeight);
    shadowUnder(canvas, streets::coachwoman, streets::coachwomanTalk.frameWidth,
                streets::coachwomanTalk.frameHeight);
    finishScene(canvas, 3);
}
} // namespace

void addFirstCrossing(Generator& generator)
{
    generator.addWorded(resource::file::firstCrossing,
                        [](const std::string& p, const Words& words)
                        {
                            // The inner lambda refers to words without copying it, so it must not
                            // be called after that object is gone.
                            writePicture(p, layout::viewWidth, layout::viewHeight,
                                         [&words](const Canvas& c) { paintFirstCrossing(c, words); });
                        });
}
