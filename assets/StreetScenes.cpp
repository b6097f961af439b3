/*
 * Draws three night street backdrops and a two-state concert poster as layers of cairo paths,
 * painted from back to front because later paint covers earlier paint. The paint functions at the
 * end set that order: sky, distant buildings or woods, then ground, props and contact shadows,
 * with finishScene last. The helpers share no state but the canvas's cairo context, so one that
 * moves the origin or clips wraps the change in cairo_save and cairo_restore. Random detail comes
 * from generators with fixed seeds, and an added or removed draw shifts all the detail that
 * follows it. The characters' spots and the poster's place come from layout::streets; nearly
 * everything else is a literal scene pixel.
 */
#include "StreetScenes.h"

#include "StreetsPaint.h"
#include "painters/NightSky.h"

#include "core/Layout.h"

#include <cmath>

namespace streets = layout::streets;

namespace
{
using palette::ink;

// The contact shadow of a character standing in the scene, pushed a little to the right, away
// from the moon.
void shadowUnder(const Canvas& canvas, streets::Spot spot, int width, int height, double alpha = 0.75)
{
    // The spot is the top-left corner of the character's frame. A 200 x 300 frame at (100, 500)
    // puts the shadow's centre at (212, 798), 12 px right of the frame's middle and 2 px above its
    // bottom edge.
    contactShadow(canvas, spot.x + width * 0.56, spot.y + height - 2, width * 0.55, 14, alpha);
}

// A wall of bricks over a rectangle, lit from the left.
void brickWall(const Canvas& canvas, double x, double y, double w, double h, Rgb brick, unsigned seed)
{
    // The clip is needed because odd rows start half a brick left of the wall, and the last brick
    // of a row and the last row can run past its edges.
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(x, y, x + w, y + h);
    const Rgb lo = mix(brick, hex(0x07060c), 0.55);
    cairo_pattern_add_color_stop_rgb(light, 0, brick.r, brick.g, brick.b);
    cairo_pattern_add_color_stop_rgb(light, 1, lo.r, lo.g, lo.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this one must be dropped here or the pattern
    // leaks.
    cairo_pattern_destroy(light);
    Rng rng(seed);
    const double bw = 64, bh = 26;
    // Rows go on while their top is inside the wall: with h = 528 the last is row 20, at 520, and
    // the clip leaves 8 px of it.
    for (int row = 0; row * bh < h; ++row)
        for (double bx = x - (row % 2) * bw / 2; bx < x + w; bx += bw)
        {
            canvas.roundedRect(bx + 2, y + row * bh + 2, bw - 4, bh - 4, 3);
            // A veil of white or black, 2 to 9 percent strong, varies the bricks while the one
            // gradient underneath keeps the light even across the wall.
            canvas.colour(rng.uniform() < 0.5 ? hex(0xffffff) : hex(0x000000), rng.range(0.02, 0.09));
            // The path is kept so that the same brick can be outlined below; a plain fill would
            // clear it.
            cairo_fill_preserve(cr);
            canvas.colour(hex(0x05040a), 0.35);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
}

// Plaster, stained and cracked, over a rectangle.
void plasterWall(const Canvas& canvas, double x, double y, double w, double h, Rgb plaster, unsigned seed)
{
    cairo_rectangle(canvas.cr(), x, y, w, h);
    fillShaded(canvas, {x, y}, plaster, {x + w, y + h}, mix(plaster, hex(0x07060c), 0.5), 0);
    Rng rng(seed);
    for (int i = 0; i < 14; ++i)
    {
        const double sx = rng.range(x, x + w), sy = rng.range(y, y + h);
        // Stains are centred inside the wall but spread beyond their centres and are not clipped,
        // so neighbours that must stay unstained have to be painted after the wall.
        canvas.glow(sx, sy, rng.range(30, 90), hex(0x1a1820), 0.25);
    }
    for (int i = 0; i < 5; ++i)
    {
        // The margins need a wall wider than 40 px and taller than 80 px; otherwise the lower
        // bound of a range passes its upper bound.
        double cx = rng.range(x + 20, x + w - 20), cy = rng.range(y + 20, y + h - 60);
        std::vector<Pt> crack{{cx, cy}};
        for (int k = 0; k < 4; ++k)
        {
            // The crack wanders up to 14 px sideways but moves down at each step, so four steps
            // make it 40 to 96 px tall.
            cx += rng.range(-14, 14);
            cy += rng.range(10, 24);
            crack.push_back({cx, cy});
        }
        smoothStroke(canvas, crack, hex(0x0a0910), 2, 0.6);
    }
}

// A pavement of flagstones between two heights, with a kerb at its front edge.
void pavement(const Canvas& canvas, double x, double w, double top, double kerb, Rgb stone)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, x, top, w, kerb - top);
    fillShaded(canvas, {x, top}, mix(stone, hex(0x07060c), 0.35), {x, kerb}, stone, 0);
    // Joints 120 px apart lean 30 px to the left towards the viewer. They stay in one path with
    // the lengthwise joint below, so that a single translucent stroke does not darken where lines
    // cross.
    for (double fx = x; fx < x + w; fx += 120)
    {
        cairo_move_to(cr, fx, top);
        cairo_line_to(cr, fx - 30, kerb);
    }
    cairo_move_to(cr, x, (top + kerb) / 2);
    cairo_line_to(cr, x + w, (top + kerb) / 2);
    canvas.colour(hex(0x07060c), 0.4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The kerb's face hangs 12 px below the given height. A pavement called with kerb 876
    // therefore ends at 888, and the ground in front has to start there or be painted first.
    cairo_rectangle(cr, x, kerb, w, 12);
    fillShaded(canvas, {x, kerb}, mix(stone, hex(0xffffff), 0.1), {x, kerb + 12},
               mix(stone, hex(0x07060c), 0.5), 0);
}

// A dark tree: a trunk and a ragged crown.
void tree(const Canvas& canvas, double x, double ground, double height, Rgb c, unsigned seed)
{
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    polygon(cr, {{x - height * 0.04, ground},
                 {x - height * 0.02, ground - height * 0.6},
                 {x + height * 0.02, ground - height * 0.6},
                 {x + height * 0.05, ground}});
    fillFlat(canvas, mix(c, hex(0x000000), 0.3), 0);
    std::vector<Pt> crown;
    // The crown's centre sits just above the trunk's top, so the crown hides it. At the largest
    // random radius it reaches 0.62 + 0.34 * 1.1 * 1.15 = 1.05 times the height, so a 300 px tree
    // can stand about 315 px tall.
    const double cy = ground - height * 0.62, r = height * 0.34;
    for (int i = 0; i < 14; ++i)
    {
        const double a = i * 2 * M_PI / 14;
        // One draw for each of the 14 directions makes the outline ragged; the points keep their
        // angular order, so the closed curve does not cross over itself.
        const double rr = r * rng.range(0.75, 1.1);
        crown.push_back({x + std::cos(a) * rr, cy + std::sin(a) * rr * 1.15});
    }
    smoothPath(cr, crown);
    fillShaded(canvas, {x - r, cy - r}, mix(c, hex(0x6a78a8), 0.12), {x + r, cy + r}, c, 0);
}

// A fir tree, layered.
void fir(const Canvas& canvas, double x, double ground, double height, Rgb c)
{
    cairo_t* cr = canvas.cr();
    for (int layer = 0; layer < 4; ++layer)
    {
        // Each tier starts 0.2 of the height below the last but is 0.38 tall, so it covers the
        // lower part of the tier above. The lowest ends at 0.98 of the height, and the trunk drawn
        // afterwards bridges the gap to the ground.
        const double top = ground - height + layer * height * 0.2;
        const double bottom = top + height * 0.38;
        const double half = height * (0.12 + layer * 0.06);
        polygon(cr, {{x, top}, {x + half, bottom}, {x - half, bottom}});
        fillShaded(canvas, {x - half, top}, mix(c, hex(0x6a78a8), 0.1), {x + half, bottom}, c, 0);
    }
    cairo_rectangle(cr, x - height * 0.03, ground - height * 0.2, height * 0.06, height * 0.2);
    fillFlat(canvas, mix(c, hex(0x000000), 0.3), 0);
}

// ---------------------------------------------------------------------------------------------

void firstCrossingHouses(const Canvas& canvas)
{
    // The far fronts stand on y = 760 from x = 700 to 1250, each 10 px lower than the one before.
    // The near fronts stand on 830 and come later, covering the ends of that row and leaving the
    // street open between 710 and 1140.
    cairo_t* cr = canvas.cr();
    // The street that leads away in the middle: far fronts, small and blue.
    for (int i = 0; i < 5; ++i)
        houseFront(canvas, 700 + i * 110, 760, 110, 260 - i * 10, hex(0x262a4a), 40 + i);
    cairo_rectangle(cr, 690, 760, 580, 70);
    fillShaded(canvas, {0, 760}, hex(0x1c1e34), {0, 830}, hex(0x30324a), 0);
    // The roadway narrows from 320 px at y = 830 to 60 px at y = 760, which gives the flat shape
    // its depth.
    polygon(cr, {{800, 830}, {1120, 830}, {990, 760}, {930, 760}});
    fillShaded(canvas, {0, 760}, hex(0x0e0f1e), {0, 830}, hex(0x2a2c40), 0);
    // The near fronts on both sides.
    houseFront(canvas, -40, 830, 420, 520, hex(0x3c4266), 11);
    houseFront(canvas, 380, 830, 330, 470, hex(0x343a5c), 12);
    houseFront(canvas, 1140, 830, 360, 500, hex(0x3a3f62), 13);
    houseFront(canvas, 1500, 830, 460, 560, hex(0x343a5c), 14);
    // A gateway in an old wall, into a dark alley behind Slayer.
    cairo_rectangle(cr, 190, 300, 450, 530);
    fillFlat(canvas, hex(0x1a1c2c), 4);
    // The bricks are inset 2 px at the left, top and right, so the dark rectangle beneath shows as
    // a rim; both end at the ground, y = 830.
    brickWall(canvas, 192, 302, 446, 528, hex(0x4a4a66), 19);
    polygon(cr, {{180, 300}, {650, 300}, {650, 280}, {180, 280}});
    fillShaded(canvas, {0, 280}, hex(0x6a6e90), {0, 300}, hex(0x2a2c44), 4);
    cairo_move_to(cr, 250, 830);
    cairo_line_to(cr, 250, 420);
    // The arc's radius of 165 around x = 415 meets the two uprights at 250 and 580. With y
    // pointing down, going from pi to 2 pi passes over the top, at y = 255, where the gradient
    // also begins.
    cairo_arc(cr, 415, 420, 165, M_PI, 2 * M_PI);
    cairo_line_to(cr, 580, 830);
    cairo_close_path(cr);
    fillShaded(canvas, {250, 255}, hex(0x101226), {580, 830}, hex(0x040408), 5);
    // The stone surround shares the arch's centre with a radius 20 px larger. Its 16 px stroke
    // covers radii 177 to 193, leaving 12 px of brick around the opening, and the path stays open
    // so that no line crosses the ground.
    cairo_move_to(cr, 230, 830);
    cairo_line_to(cr, 230, 420);
    cairo_arc(cr, 415, 420, 185, M_PI, 2 * M_PI);
    cairo_line_to(cr, 600, 830);
    canvas.colour(hex(0x5a5e80));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    streetPlate(canvas, "CARREFOUR DES CONTES", 960, 520, 330);
}

// All coordinates are scene pixels built around the body's centre at (1480, 660), so moving the
// carriage means wrapping it in a translation or changing every number.
void pumpkinCarriage(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rgb pumpkin = hex(0xe8731a);
    contactShadow(canvas, 1480, 930, 330, 26, 0.6);
    // Back wheel, body, front wheel.
    auto wheel = [&](double cx, double cy, double r)
    {
        canvas.ellipse(cx, cy, r, r);
        fillFlat(canvas, hex(0x2a1a12), 6);
        canvas.ellipse(cx, cy, r - 12, r - 12);
        canvas.colour(hex(0xd8a040));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i)
        {
            // The turn of 0.2 radians keeps the spokes off the vertical and horizontal. They end
            // on the golden ring, 12 px inside the rim, and are stroked in the ring's colour,
            // which is still the current source.
            const double a = i * M_PI / 4 + 0.2;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * (r - 12), cy + std::sin(a) * (r - 12));
        }
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The hub comes after the spokes to hide the point where they meet.
        canvas.ellipse(cx, cy, 14, 14);
        fillFlat(canvas, hex(0xe0b040), 3);
    };
    // The back wheel goes in before the body, which overlaps its top, and the front wheel after
    // it. Their lowest points agree, 850 + 78 = 858 + 70 = 928, so both stand on the same ground
    // just above the shadow's centre at 930.
    wheel(1700, 850, 78);
    // The pumpkin body, ribbed, with a golden curl and a lit window.
    canvas.ellipse(1480, 660, 260, 215);
    fillShaded(canvas, {1260, 460}, mix(pumpkin, hex(0xffe0a0), 0.3), {1720, 880},
               mix(pumpkin, hex(0x2a0a00), 0.55), 6);
    for (double k : {-0.66, -0.33, 0.0, 0.33, 0.66})
    {
        // Ribs get narrower towards the sides to suggest a round body: the half-width is 149 px in
        // the middle, about 102 at k = 0.33 and about 55 at 0.66. The outermost edge is about 220
        // px from the centre, inside the body's 260.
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
    // The glow is laid over the window bars so that the light veils them too.
    canvas.glow(1585, 640, 150, hex(0xffb347), 0.25);
    smoothStroke(canvas, {{1260, 700}, {1320, 760}, {1420, 780}, {1540, 780}, {1640, 760}, {1700, 700}},
                 hex(0xe0b040), 8);
    // A carriage lamp on a bracket, and the front wheel.
    smoothStroke(canvas, {{1250, 560}, {1210, 540}, {1200, 500}}, ink, 6);
    canvas.glow(1196, 490, 70, hex(0xffc060), 0.5);
    canvas.roundedRect(1182, 468, 28, 40, 6);
    fillShaded(canvas, {1182, 468}, hex(0xfff0b0), {1210, 508}, hex(0xf0a030), 3);
    wheel(1290, 858, 70);
}

// ---------------------------------------------------------------------------------------------

void forestEdge(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // One generator serves all three layers, so a change to the number of draws in one layer moves
    // the trees in those in front of it.
    Rng rng(77);
    // Three layers of woods, the farthest palest.
    for (int layer = 0; layer < 3; ++layer)
    {
        // Moonlit mist between the rows of trees.
        cairo_pattern_t* mist = cairo_pattern_create_linear(0, 520 + layer * 70, 0, 820);
        cairo_pattern_add_color_stop_rgba(mist, 0, 0.3, 0.32, 0.55, 0);
        cairo_pattern_add_color_stop_rgba(mist, 1, 0.36, 0.38, 0.62, 0.55);
        // The band starts 70 px lower in each layer and is 70 px shorter, so it ends at y = 820
        // every time, where its gradient is densest.
        cairo_rectangle(cr, 0, 520 + layer * 70, canvas.width(), 300 - layer * 70);
        cairo_set_source(cr, mist);
        cairo_fill(cr);
        cairo_pattern_destroy(mist);
        // The weights are 0, 0.48 and 0.96, so the front layer is almost the dark colour.
        const Rgb c = mix(hex(0x3a4276), hex(0x05070e), layer * 0.48);
        for (int i = 0; i < 16; ++i)
        {
            // A spacing of 70 px with 30 px of jitter either way keeps neighbours at least 10 px
            // apart and in order from left to right.
            const double x = 500 + i * 70 + rng.range(-30, 30) + layer * 20;
            const double h = rng.range(260, 420) + layer * 60;
            // The layer's step of 20 in the tree seed exceeds the 16 trees of a row, so seeds run
            // 100 to 115, 120 to 135 and 140 to 155 and no two crowns share one.
            if (rng.uniform() < 0.5)
                fir(canvas, x, 800 + layer * 12, h, c);
            else
                tree(canvas, x, 800 + layer * 12, h, c, 100 + i + layer * 20);
        }
    }
    // The path into the woods.
    polygon(cr, {{780, 840}, {1160, 840}, {1010, 770}, {950, 770}});
    fillShaded(canvas, {0, 770}, hex(0x1a1820), {0, 840}, hex(0x3a3240), 0);
}

// x is the middle of the post and ground the height of its foot; both boards are placed from these
// two, so the whole sign moves together.
void signpost(const Canvas& canvas, double x, double ground)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, x - 8, ground - 260, 16, 260);
    fillShaded(canvas, {x - 8, 0}, hex(0x6a4a2a), {x + 8, 0}, hex(0x2a1a10), 3.5);
    auto board = [&](double y, double dir, const char* label)
    {
        // dir is 1 for a board pointing right and -1 for one pointing left, and mirrors each
        // horizontal offset. With x = 700 the right board runs from 684 to its tip at 870, the
        // left one from 716 to 530.
        const double tip = x + dir * 170;
        polygon(cr, {{x - dir * 16, y},
                     {tip - dir * 24, y},
                     {tip, y + 22},
                     {tip - dir * 24, y + 44},
                     {x - dir * 16, y + 44}});
        fillShaded(canvas, {x, y}, hex(0x8a6a42), {x, y + 44}, hex(0x4a3420), 3.5);
        // An offset of 76 px is about halfway between the board's square end at -16 and its tip at
        // 170.
        canvas.text(label, x + dir * 76, y + 22, 26, hex(0xf0e6d0), true, "EB Garamond", true);
    };
    board(ground - 250, 1, "FORÊT");
    board(ground - 196, -1, "VILLE");
}

// Little Red Riding Hood's cape, left hanging on a fence post.
void fenceWithCape(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 6; ++i)
    {
        // The third picket, i = 2, starts at x = 1620 and has its tip at (1634, 684). The cape's
        // top point is at (1634, 676), so a change to this spacing means moving the cape as well.
        const double x = 1480 + i * 70;
        polygon(cr, {{x, 860}, {x, 700}, {x + 14, 684}, {x + 28, 700}, {x + 28, 860}});
        fillShaded(canvas, {x, 684}, hex(0x5a4a3a), {x + 28, 860}, hex(0x201810), 3);
    }
    // The rails are painted after the pickets and therefore run in front of them.
    cairo_rectangle(cr, 1470, 730, 420, 16);
    fillShaded(canvas, {0, 730}, hex(0x5a4a3a), {0, 746}, hex(0x201810), 3);
    cairo_rectangle(cr, 1470, 800, 420, 16);
    fillShaded(canvas, {0, 800}, hex(0x5a4a3a), {0, 816}, hex(0x201810), 3);
    // The red cape hangs by its hood from the post's tip, its ties dangling.
    smoothPath(cr, {{1634, 676},
                    {1656, 690},
                    {1664, 720},
                    {1700, 800},
                    {1676, 812},
                    {1652, 800},
                    {1630, 814},
                    {1606, 800},
                    {1584, 812},
                    {1576, 796},
                    {1604, 720},
                    {1612, 690}});
    fillShaded(canvas, {1576, 676}, hex(0xe83848), {1700, 814}, hex(0x6a0a14), 4);
    smoothStroke(canvas, {{1620, 730}, {1612, 780}, {1604, 800}}, hex(0x5a0810), 3);
    smoothStroke(canvas, {{1648, 730}, {1660, 780}, {1668, 804}}, hex(0x5a0810), 3);
    smoothPath(cr, {{1618, 700}, {1634, 690}, {1650, 700}, {1646, 722}, {1622, 722}});
    fillFlat(canvas, hex(0x3a0408), 3);
    smoothStroke(canvas, {{1626, 724}, {1618, 752}, {1624, 770}}, hex(0xf0e0d0), 3);
    smoothStroke(canvas, {{1642, 724}, {1650, 752}, {1644, 772}}, hex(0xf0e0d0), 3);
}

// ---------------------------------------------------------------------------------------------

void thirdCrossingBuildings(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // A dark lane between the wall and the shop, a far lamp at its end.
    cairo_rectangle(cr, 1150, 300, 160, 540);
    // The lane is painted wider than it appears: the wall later covers it up to x = 1180 and the
    // shop from 1290, leaving 110 px in view with the lamp at 1236 inside.
    fillShaded(canvas, {0, 300}, hex(0x12142a), {0, 840}, hex(0x05060e), 0);
    canvas.glow(1236, 700, 60, hex(0xffb347), 0.45);
    canvas.ellipse(1236, 700, 5, 7);
    fillFlat(canvas, hex(0xffe0a0), 0);
    // The left house, the poster wall, the shop behind the piper.
    houseFront(canvas, -60, 840, 560, 560, hex(0x3a3f62), 21);
    cairo_rectangle(cr, 520, 160, 660, 680);
    fillFlat(canvas, hex(0x202338), 4);
    // The plaster is inset 10 px at the left, top and right, so the dark backing frames it; both
    // reach the ground at y = 840.
    plasterWall(canvas, 530, 170, 640, 670, hex(0x6a6a84), 5);
    // Torn old bills around the poster's place.
    Rng rng(9);
    for (Pt p : {Pt{600, 300}, Pt{980, 270}, Pt{1030, 520}, Pt{610, 560}, Pt{680, 640}})
    {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // The turn comes after the move, so each bill tilts around its own top-left corner, by at
        // most 0.15 radians or about 9 degrees.
        cairo_rotate(cr, rng.range(-0.15, 0.15));
        polygon(cr, {{0, 0}, {110, 4}, {104, 80}, {70, 64}, {40, 96}, {4, 84}});
        fillShaded(canvas, {0, 0}, hex(0xb8a888), {110, 96}, hex(0x6a5e4a), 2.5);
        for (int l = 0; l < 3; ++l)
            smoothStroke(canvas, {{14, 20.0 + l * 18}, {90, 22.0 + l * 18}}, hex(0x3a3030), 5, 0.5);
        cairo_restore(cr);
    }
    // A nail and paste marks where the concert poster hangs.
    const double px = streets::poster.x, py = streets::poster.y;
    // The patch follows the poster's place in the layout and stands out 8 px on each side: a 150 x
    // 180 frame gives 166 x 196.
    cairo_rectangle(cr, px - 8, py - 8, streets::posterFrameWidth + 16, streets::posterFrameHeight + 16);
    canvas.colour(hex(0x000000), 0.25);
    cairo_fill(cr);
    streetPlate(canvas, "RUE DES TROIS RATS", 850, 230, 300);
    // A drainpipe.
    cairo_rectangle(cr, 1130, 160, 22, 680);
    fillShaded(canvas, {1130, 0}, hex(0x5a5e70), {1152, 0}, hex(0x1a1c26), 3);
    // The grocer's shut front behind the piper.
    houseFront(canvas, 1290, 840, 660, 600, hex(0x343a5c), 22);
    cairo_rectangle(cr, 1330, 520, 560, 320);
    fillFlat(canvas, hex(0x1a1a24), 4);
    // Slats 16 px high at a pitch of 22 leave 6 px dark gaps. The last starts at 816 and ends at
    // 832, inside the opening that ends at 840.
    for (double y = 530; y < 836; y += 22)
    {
        cairo_rectangle(cr, 1340, y, 540, 16);
        fillShaded(canvas, {0, y}, hex(0x6a7088), {0, y + 16}, hex(0x30344a), 0);
    }
    polygon(cr, {{1310, 470}, {1910, 470}, {1940, 520}, {1280, 520}});
    fillFlat(canvas, hex(0x8a2a2a), 4);
    for (int i = 0; i < 11; ++i)
    {
        // The factor is written 60.0 because an int computed at run time may not be narrowed to a
        // double inside braces.
        polygon(cr, {{1280 + i * 60.0, 520}, {1310 + i * 60.0, 520}, {1310 + i * 60.0, 540}});
        fillFlat(canvas, hex(0xe8e0d0), 0);
    }
    canvas.text("ÉPICERIE", 1790, 496, 34, hex(0xf0e6d0), true, "EB Garamond", true);
}

void crossingGround(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The cobbles cover the whole ground from y = 840, then the pavement and the near corner are
    // laid over them, so this order must be kept.
    cobbles(canvas, 840, 1080, hex(0x4a4a62), 31);
    pavement(canvas, 0, 1920, 836, 886, hex(0x5a5a72));
    // The near corner of the crossing, where the cat struts.
    polygon(cr, {{0, 990}, {620, 990}, {700, 1080}, {0, 1080}});
    fillShaded(canvas, {0, 990}, hex(0x5a5a72), {0, 1080}, hex(0x3a3a52), 0);
    // The lighter kerb reaches down to 992, 2 px over the corner slab that starts at 990, so no
    // seam shows between them.
    polygon(cr, {{0, 980}, {624, 980}, {632, 992}, {0, 992}});
    fillFlat(canvas, hex(0x7a7a90), 0);
    for (double x = 80; x < 620; x += 140)
    {
        // These joints lean right, along the corner's slanting edge, where those of the far
        // pavement lean left.
        cairo_move_to(cr, x, 992);
        cairo_line_to(cr, x + 30, 1080);
    }
    canvas.colour(hex(0x07060c), 0.4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A puddle catching the lamp.
    canvas.ellipse(1000, 1010, 150, 22);
    canvas.colour(hex(0x2a3060), 0.8);
    cairo_fill(cr);
    canvas.ellipse(1000, 1010, 80, 8);
    canvas.colour(hex(0xffc060), 0.25);
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------

void flute(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The flute is drawn lengthwise around its own middle, then tilted about 35 degrees with its
    // right end up. Its half-length of 82 spans about 67 px across and 48 px up, so it runs from x
    // = 8 to 142 and fits a 150 px wide frame.
    cairo_translate(cr, 75, 108);
    cairo_rotate(cr, -0.62);
    canvas.roundedRect(-82, -7, 164, 14, 6);
    fillShaded(canvas, {0, -7}, hex(0xf4f4fc), {0, 7}, hex(0x7a8294), 3);
    for (int i = 0; i < 6; ++i)
        canvas.ellipse(-40 + i * 15, 0, 3, 3), fillFlat(canvas, ink, 0);
    canvas.ellipse(-66, 0, 4, 3);
    fillFlat(canvas, ink, 0);
    cairo_rectangle(cr, -80, -8, 10, 16);
    fillFlat(canvas, hex(0xd8b040), 2);
    cairo_rectangle(cr, 70, -8, 10, 16);
    fillFlat(canvas, hex(0xd8b040), 2);
    cairo_restore(cr);
}

void tapes(const Canvas& canvas, bool torn)
{
    cairo_t* cr = canvas.cr();
    for (Pt p : {Pt{30, 160}, Pt{120, 56}})
    {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, 0.9);
        // Torn tape keeps its length and centre but has half the width, 8 px instead of 16, so the
        // strips stay in place when the frames are swapped.
        cairo_rectangle(cr, -20, torn ? -4 : -8, 40, torn ? 8 : 16);
        canvas.colour(hex(0xf0e8c0), 0.75);
        cairo_fill_preserve(cr);
        canvas.colour(ink, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}
} // namespace

void paintFirstCrossing(const Canvas& canvas)
{
    Rng stars(1);
    paintNightSky(canvas, streetNight(820, {230, 130}), stars);
    firstCrossingHouses(canvas);
    streetLamp(canvas, 130, 840, 420);
    pavement(canvas, 0, 1920, 830, 876, hex(0x5a5a72));
    // The cobbles begin at 888, exactly where the pavement's kerb ends: 876 + 12.
    cobbles(canvas, 888, 1080, hex(0x4a4a62), 2);
    pumpkinCarriage(canvas);
    // The characters themselves are not painted into the backdrop, only their shadows. A change to
    // a spot or a frame size in the layout therefore needs this picture generated again.
    shadowUnder(canvas, streets::slayer, streets::slayerGrowl.frameWidth, streets::slayerGrowl.frameHeight);
    shadowUnder(canvas, streets::coachwoman, streets::coachwomanTalk.frameWidth,
                streets::coachwomanTalk.frameHeight);
    finishScene(canvas, 3);
}

void paintGrandmothersStreet(const Canvas& canvas)
{
    Rng stars(4);
    paintNightSky(canvas, streetNight(820, {260, 150}), stars);
    // The woods come before the houses, which stand in front of them, and the cobbles from y = 830
    // then cover the last 10 px of the forest path.
    forestEdge(canvas);
    houseFront(canvas, -80, 830, 520, 560, hex(0x3a3f62), 31);
    houseFront(canvas, 1240, 820, 240, 380, hex(0x30355a), 32);
    cobbles(canvas, 830, 1080, hex(0x4a4658), 5);
    fenceWithCape(canvas);
    signpost(canvas, 700, 900);
    streetLamp(canvas, 1150, 880, 470);
    // The four shadows share the normal grandmother's frame size, so a variant with a different
    // frame would need its own numbers here.
    for (streets::Spot spot : {streets::grandmotherEyes, streets::grandmotherEars, streets::grandmotherNormal,
                               streets::grandmotherTeeth})
        shadowUnder(canvas, spot, streets::grandmotherNormalBlink.frameWidth,
                    streets::grandmotherNormalBlink.frameHeight);
    finishScene(canvas, 6);
}

void paintThirdCrossing(const Canvas& canvas)
{
    Rng stars(7);
    paintNightSky(canvas, streetNight(820, {200, 110}), stars);
    thirdCrossingBuildings(canvas);
    crossingGround(canvas);
    // This lamp stands on the near corner, so it has to follow the ground; painted earlier, its
    // foot would be covered.
    streetLamp(canvas, 460, 980, 520);
    shadowUnder(canvas, streets::cat, streets::catTalk.frameWidth, streets::catTalk.frameHeight);
    // The piper's shadow takes in his sack.
    contactShadow(canvas, streets::piper.x + 230, streets::piper.y + streets::piperIdle.frameHeight - 2, 220,
                  16, 0.6);
    finishScene(canvas, 8);
}

// Both states share everything outside the branch, and no random draw depends on the flag, so
// nothing but the flute and its tape changes when one frame replaces the other.
void paintPoster(const Canvas& canvas, bool withFlute)
{
    cairo_t* cr = canvas.cr();
    const double w = streets::posterFrameWidth, h = streets::posterFrameHeight;
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    fillShaded(canvas, {0, 0}, hex(0xe8dcc0), {w, h}, hex(0xa8987a), 3);
    cairo_rectangle(cr, 12, 12, w - 24, 44);
    fillFlat(canvas, hex(0x7a1a2a), 0);
    canvas.text("CONCERT", w / 2, 30, 24, hex(0xf8eed8), true, "EB Garamond", true);
    canvas.text("de flûte", w / 2, 48, 16, hex(0xf8eed8), true, "EB Garamond", false);
    // A printed piper with rats dancing behind him.
    canvas.ellipse(w / 2, 104, 34, 34);
    fillFlat(canvas, hex(0x2a2a3a), 0);
    polygon(cr, {{w / 2 - 14, 128}, {w / 2 + 14, 128}, {w / 2 + 24, 152}, {w / 2 - 24, 152}});
    fillFlat(canvas, hex(0x2a2a3a), 0);
    for (int i = 0; i < 3; ++i)
    {
        canvas.ellipse(30 + i * 45, 160, 10, 5);
        fillFlat(canvas, hex(0x4a4a5a), 0);
    }
    canvas.text("Ce soir — Place des Contes", w / 2, h - 14, 11, hex(0x3a2a2a), true);
    if (withFlute)
    {
        // The tape is translucent and must come after the flute to lie over it.
        flute(canvas);
        tapes(canvas, false);
    }
    else
    {
        // Where the flute was: a clean, paler stripe and torn tape ends.
        cairo_save(cr);
        // The move, the turn and the rounded rectangle must equal those in flute, or the stripe
        // will not lie where the instrument was.
        cairo_translate(cr, 75, 108);
        cairo_rotate(cr, -0.62);
        canvas.roundedRect(-82, -7, 164, 14, 6);
        canvas.colour(hex(0xf8f0dc), 0.7);
        cairo_fill(cr);
        cairo_restore(cr);
        tapes(canvas, true);
    }
    // The grain comes last so that it covers the print, flute and tape alike, with the same
    // arguments for both states.
    canvas.grain(11, 0.05);
}
