/*
 * Paints a street at the edge of a wood and registers it as a picture whose lettering comes from
 * the Words passed in. The wood is built from two kinds of tree in three rows with mist between
 * them, and houses, cobbles, fence, signpost and lamp are then laid over it. Everything that
 * stands on the cobbles is drawn after them. Fixed seeds drive the random shapes.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Paint.h"
#include "painters/NightSky.h"
#include "tree/_Game/Textures/Background/Street.h"

#include "data/Layout.h"

#include <cmath>
#include <string>
#include <vector>

// The grandmothers' street ("Petit_chaperon_rougeBackground.png") at the edge of the woods, Little Red
// Riding Hood's cape left on a fence.
namespace
{
namespace streets = layout::streets;

using palette::black;
using palette::houseWall;
using palette::signPaint;
using palette::soot;

// A dark tree: a trunk and a ragged crown.
void tree(const Canvas& canvas, double x, double ground, double height, Rgb c, unsigned seed)
{
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    // The trunk ends at 0.6 of the height while the crown is centred at 0.62, so the crown hides
    // the cut top.
    polygon(cr, {{x - height * 0.04, ground},
                 {x - height * 0.02, ground - height * 0.6},
                 {x + height * 0.02, ground - height * 0.6},
                 {x + height * 0.05, ground}});
    fillFlat(canvas, mix(c, black, 0.3), 0);
    std::vector<Pt> crown;
    const double cy = ground - height * 0.62, r = height * 0.34;
    for (int i = 0; i < 14; ++i)
    {
        const double a = i * 2 * M_PI / 14;
        // Fourteen points go round the centre at 0.75 to 1.1 of the radius, stretched by 1.15
        // vertically. For a height of 300 the radius is 102, so the crown reaches between about 77
        // and 112 sideways.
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
        // Each layer starts 0.2 of the height below the last but is 0.38 tall, so neighbours
        // overlap by 0.18 and no gap opens. For a height of 300 the tips lie 300, 240, 180 and 120
        // above the ground, and the half-widths grow from 36 to 90.
        const double top = ground - height + layer * height * 0.2;
        const double bottom = top + height * 0.38;
        const double half = height * (0.12 + layer * 0.06);
        polygon(cr, {{x, top}, {x + half, bottom}, {x - half, bottom}});
        fillShaded(canvas, {x - half, top}, mix(c, hex(0x6a78a8), 0.1), {x + half, bottom}, c, 0);
    }
    cairo_rectangle(cr, x - height * 0.03, ground - height * 0.2, height * 0.06, height * 0.2);
    fillFlat(canvas, mix(c, black, 0.3), 0);
}

void forestEdge(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // This generator decides position, height and kind, three draws for each tree, so one extra
    // draw would change the rest of the wood.
    Rng rng(77);
    // Three layers of woods, the farthest palest.
    for (int layer = 0; layer < 3; ++layer)
    {
        // Moonlit mist between the rows of trees.
        cairo_pattern_t* mist = cairo_pattern_create_linear(0, 520 + layer * 70, 0, 820);
        cairo_pattern_add_color_stop_rgba(mist, 0, 0.3, 0.32, 0.55, 0);
        cairo_pattern_add_color_stop_rgba(mist, 1, 0.36, 0.38, 0.62, 0.55);
        cairo_rectangle(cr, 0, 520 + layer * 70, canvas.width(), 300 - layer * 70);
        cairo_set_source(cr, mist);
        cairo_fill(cr);
        cairo_pattern_destroy(mist);
        // The weights 0, 0.48 and 0.96 take the rows from the pale blue to nearly the dark colour.
        const Rgb c = mix(hex(0x3a4276), hex(0x05070e), layer * 0.48);
        for (int i = 0; i < 16; ++i)
        {
            const double x = 500 + i * 70 + rng.range(-30, 30) + layer * 20;
            // Nearer rows are taller by 60 and stand 12 lower, which brings them forward.
            const double h = rng.range(260, 420) + layer * 60;
            if (rng.uniform() < 0.5)
                fir(canvas, x, 800 + layer * 12, h, c);
            else
                tree(canvas, x, 800 + layer * 12, h, c, 100 + i + layer * 20);
        }
    }
    // The path into the woods.
    polygon(cr, {{780, 840}, {1160, 840}, {1010, 770}, {950, 770}});
    fillShaded(canvas, {0, 770}, soot, {0, 840}, hex(0x3a3240), 0);
}

void signpost(const Canvas& canvas, double x, double ground, const Words& words)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, x - 8, ground - 260, 16, 260);
    fillShaded(canvas, {x - 8, 0}, hex(0x6a4a2a), {x + 8, 0}, hex(0x2a1a10), 3.5);
    // The sign of dir mirrors the whole board around the post: 1 points right, -1 points left.
    // With x = 700 the tips are at 870 and 530.
    auto board = [&](double y, double dir, const std::string& label)
    {
        const double tip = x + dir * 170;
        polygon(cr, {{x - dir * 16, y},
                     {tip - dir * 24, y},
                     {tip, y + 22},
                     {tip - dir * 24, y + 44},
                     {x - dir * 16, y + 44}});
        fillShaded(canvas, {x, y}, hex(0x8a6a42), {x, y + 44}, hex(0x4a3420), 3.5);
        // The label is centred at 76 from the post, about the middle between the butt at -16 and
        // the tip at 170. The board does not grow with the text, so a longer word has to fit the
        // same length.
        canvas.text(label, x + dir * 76, y + 22, 26, signPaint, true, "EB Garamond", true);
    };
    board(ground - 250, 1, words(text::pictures::forest));
    // The boards are 44 high and their tops 54 apart, which leaves 10 between them.
    board(ground - 196, -1, words(text::pictures::town));
}

// Little Red Riding Hood's cape, left hanging on a fence post.
void fenceWithCape(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 6; ++i)
    {
        const double x = 1480 + i * 70;
        polygon(cr, {{x, 860}, {x, 700}, {x + 14, 684}, {x + 28, 700}, {x + 28, 860}});
        fillShaded(canvas, {x, 684}, hex(0x5a4a3a), {x + 28, 860}, hex(0x201810), 3);
    }
    // The rails come after the pickets and so run across their fronts; the cape comes after both.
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

void paintGrandmothersStreet(const Canvas& canvas, const Words& words)
{
    Rng stars(4);
    paintNightSky(canvas, streetNight(820, {260, 150}), stars);
    forestEdge(canvas);
    houseFront(canvas, -80, 830, 520, 560, houseWall, 31);
    houseFront(canvas, 1240, 820, 240, 380, hex(0x30355a), 32);
    // The fence, the signpost and the lamp reach down to 860, 900 and 880, below the start of the
    // cobbles at 830, so they have to come later.
    cobbles(canvas, 830, canvas.height(), hex(0x4a4658), 5);
    fenceWithCape(canvas);
    signpost(canvas, 700, 900, words);
    streetLamp(canvas, 1150, 880, 470);
    // All four spots use the frame size of one sprite, so the shadows fit only as long as the
    // other grandmothers have the same size.
    for (streets::Spot spot : {streets::grandmotherEyes, streets::grandmotherEars, streets::grandmotherNormal,
                               streets::grandmotherTeeth})
        shadowUnder(canvas, spot, streets::grandmotherNormalBlink.frameWidth,
                    streets::grandmotherNormalBlink.frameHeight);
    finishScene(canvas, 6);
}
} // namespace

void addGrandmothersStreet(Generator& generator)
{
    generator.addWorded(resource::file::grandmothersStreet,
                        [](const std::string& p, const Words& words)
                        {
                            writePicture(p, layout::viewWidth, layout::viewHeight,
                                         [&words](const Canvas& c) { paintGrandmothersStreet(c, words); });
                        });
}
