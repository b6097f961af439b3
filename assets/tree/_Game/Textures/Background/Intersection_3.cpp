/*
 * Paints a street corner with a plastered wall, a lane and a shuttered shop, and registers it as a
 * picture whose lettering comes from the Words passed in. The buildings go on first, then the
 * ground over their feet, then the lamp and the shadows that stand on that ground. The poster, the
 * cat and the piper are not drawn here: their positions and sizes come from the shared layout, and
 * the scene only prepares the places for them.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Paint.h"
#include "painters/NightSky.h"
#include "tree/_Game/Textures/Background/Street.h"

#include "data/Layout.h"

#include <string>
#include <vector>

using palette::black;
using palette::cobbleStone;
using palette::houseWall;
using palette::houseWallDark;
using palette::lampGlow;
using palette::lampOrange;
using palette::lampYellow;
using palette::nearBlack;
using palette::pavingStone;
using palette::signPaint;
using palette::soot;
using palette::streetShade;

// The third crossing ("Intersection_3Background.png"): the poster wall between a house and the
// grocer's shut front, the corner where the cat struts.
namespace
{
namespace streets = layout::streets;

// Plaster, stained and cracked, over a rectangle.
void plasterWall(const Canvas& canvas, double x, double y, double w, double h, Rgb plaster, unsigned seed)
{
    // One generator serves the stains first and the cracks after them, so changing the number of
    // stains also moves every crack.
    cairo_rectangle(canvas.cr(), x, y, w, h);
    fillShaded(canvas, {x, y}, plaster, {x + w, y + h}, mix(plaster, streetShade, 0.5), 0);
    Rng rng(seed);
    for (int i = 0; i < 14; ++i)
    {
        const double sx = rng.range(x, x + w), sy = rng.range(y, y + h);
        canvas.glow(sx, sy, rng.range(30, 90), soot, 0.25);
    }
    for (int i = 0; i < 5; ++i)
    {
        // A crack starts at least 60 above the lower edge and then falls by 40 to 96 in four
        // steps, so it can run up to 36 past the wall. Here the wall ends at 840 and the pavement,
        // painted later down to 898, covers that.
        double cx = rng.range(x + 20, x + w - 20), cy = rng.range(y + 20, y + h - 60);
        std::vector<Pt> crack{{cx, cy}};
        for (int k = 0; k < 4; ++k)
        {
            cx += rng.range(-14, 14);
            cy += rng.range(10, 24);
            crack.push_back({cx, cy});
        }
        smoothStroke(canvas, crack, nearBlack, 2, 0.6);
    }
}

void thirdCrossingBuildings(const Canvas& canvas, const Words& words)
{
    cairo_t* cr = canvas.cr();
    // A dark lane between the wall and the shop, a far lamp at its end.
    cairo_rectangle(cr, 1150, 300, 160, 540);
    // The lane is painted wider than it will look. The wall reaches 1180 and the shop starts at
    // 1290, which leaves about 110 visible, with the lamp at 1236 near the middle.
    fillShaded(canvas, {0, 300}, hex(0x12142a), {0, 840}, hex(0x05060e), 0);
    canvas.glow(1236, 700, 60, lampGlow, 0.45);
    canvas.ellipse(1236, 700, 5, 7);
    fillFlat(canvas, lampYellow, 0);
    // The left house, the poster wall, the shop behind the piper.
    houseFront(canvas, -60, 840, 560, 560, houseWall, 21);
    cairo_rectangle(cr, 520, 160, 660, 680);
    fillFlat(canvas, hex(0x202338), 4);
    // The plaster starts 10 inside the dark slab, which stays visible as a border at the left, top
    // and right; at the bottom both end at 840.
    plasterWall(canvas, 530, 170, 640, 670, hex(0x6a6a84), 5);
    // Torn old bills around the poster's place.
    Rng rng(9);
    for (Pt p : {Pt{600, 300}, Pt{980, 270}, Pt{1030, 520}, Pt{610, 560}, Pt{680, 640}})
    {
        // Each bill is drawn in its own coordinates with the corner at (0, 0). Without the save
        // and restore, the shifts and turns would add up from bill to bill.
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // The tilt, at most 0.15 radians either way, is drawn in list order, so adding or
        // reordering points changes the angle of the bills that follow.
        cairo_rotate(cr, rng.range(-0.15, 0.15));
        polygon(cr, {{0, 0}, {110, 4}, {104, 80}, {70, 64}, {40, 96}, {4, 84}});
        fillShaded(canvas, {0, 0}, hex(0xb8a888), {110, 96}, hex(0x6a5e4a), 2.5);
        for (int l = 0; l < 3; ++l)
            smoothStroke(canvas, {{14, 20.0 + l * 18}, {90, 22.0 + l * 18}}, hex(0x3a3030), 5, 0.5);
        cairo_restore(cr);
    }
    // A nail and paste marks where the concert poster hangs.
    const double px = streets::poster.x, py = streets::poster.y;
    // The darker patch extends 8 beyond the poster's frame on each side. It follows the layout
    // when the poster moves; the bills and the plate have fixed positions and do not.
    cairo_rectangle(cr, px - 8, py - 8, streets::posterFrameWidth + 16, streets::posterFrameHeight + 16);
    canvas.colour(black, 0.25);
    cairo_fill(cr);
    streetPlate(canvas, words(text::pictures::thirdCrossing), 850, 230, 300);
    // A drainpipe.
    cairo_rectangle(cr, 1130, 160, 22, 680);
    fillShaded(canvas, {1130, 0}, hex(0x5a5e70), {1152, 0}, hex(0x1a1c26), 3);
    // The grocer's shut front behind the piper.
    houseFront(canvas, 1290, 840, 660, 600, houseWallDark, 22);
    cairo_rectangle(cr, 1330, 520, 560, 320);
    fillFlat(canvas, hex(0x1a1a24), 4);
    // Fourteen slats start at 530, 552 and so on to 816. Each is 16 high in a step of 22, so 6
    // pixels of the dark front show between them.
    for (double y = 530; y < 836; y += 22)
    {
        cairo_rectangle(cr, 1340, y, 540, 16);
        fillShaded(canvas, {0, y}, hex(0x6a7088), {0, y + 16}, hex(0x30344a), 0);
    }
    polygon(cr, {{1310, 470}, {1910, 470}, {1940, 520}, {1280, 520}});
    fillFlat(canvas, hex(0x8a2a2a), 4);
    for (int i = 0; i < 11; ++i)
    {
        // The factor 60.0 makes the sums doubles; an int variable inside these braces would be a
        // narrowing error. The triangles are 30 wide in a step of 60, so the gaps equal the teeth.
        polygon(cr, {{1280 + i * 60.0, 520}, {1310 + i * 60.0, 520}, {1310 + i * 60.0, 540}});
        fillFlat(canvas, hex(0xe8e0d0), 0);
    }
    canvas.text(words(text::pictures::grocer), 1790, 496, 34, signPaint, true, "EB Garamond", true);
}

void crossingGround(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The cobbles go first because the pavement overlaps them: it covers 836 to 886 plus a kerb of
    // 12, so the stones first show at 898.
    cobbles(canvas, 840, layout::viewHeight, cobbleStone, 31);
    pavement(canvas, 0, layout::viewWidth, 836, 886, pavingStone);
    // The near corner of the crossing, where the cat struts.
    polygon(cr, {{0, 990}, {620, 990}, {700, layout::viewHeight}, {0, layout::viewHeight}});
    fillShaded(canvas, {0, 990}, pavingStone, {0, layout::viewHeight}, hex(0x3a3a52), 0);
    // This kerb strip runs from 980 to 992 and hides the upper edge of the corner at 990.
    polygon(cr, {{0, 980}, {624, 980}, {632, 992}, {0, 992}});
    fillFlat(canvas, hex(0x7a7a90), 0);
    // Four joints, at 80, 220, 360 and 500, are collected into one path and stroked together
    // below.
    for (double x = 80; x < 620; x += 140)
    {
        cairo_move_to(cr, x, 992);
        cairo_line_to(cr, x + 30, layout::viewHeight);
    }
    canvas.colour(streetShade, 0.4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A puddle catching the lamp.
    canvas.ellipse(1000, 1010, 150, 22);
    canvas.colour(hex(0x2a3060), 0.8);
    cairo_fill(cr);
    canvas.ellipse(1000, 1010, 80, 8);
    canvas.colour(lampOrange, 0.25);
    cairo_fill(cr);
}

void paintThirdCrossing(const Canvas& canvas, const Words& words)
{
    Rng stars(7);
    paintNightSky(canvas, streetNight(820, {200, 110}), stars);
    thirdCrossingBuildings(canvas, words);
    crossingGround(canvas);
    // Unlike the buildings, the lamp must follow the ground: its foot is at 980, well onto the
    // cobbles, and would be painted over otherwise.
    streetLamp(canvas, 460, 980, 520);
    shadowUnder(canvas, streets::cat, streets::catTalk.frameWidth, streets::catTalk.frameHeight);
    // The piper's shadow takes in his sack.
    contactShadow(canvas, streets::piper.x + 230, streets::piper.y + streets::piperIdle.frameHeight - 2, 220,
                  16, 0.6);
    finishScene(canvas, 8);
}
} // namespace

void addThirdCrossing(Generator& generator)
{
    generator.addWorded(resource::file::thirdCrossing,
                        [](const std::string& p, const Words& words)
                        {
                            writePicture(p, layout::viewWidth, layout::viewHeight,
                                         [&words](const Canvas& c) { paintThirdCrossing(c, words); });
                        });
}
