#include "tree/Tree.h"

#include "data/Texts.h"

#include "tree/_Game/Textures/Items/ItemPictures.h"

#include "kit/Paint.h"
#include "painters/Bears.h"
#include "painters/Grethel.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The cabaret's bar ("CORVILLE-*.png"): its walls, the dancer's stage, the shelves where the items
// lie, the three bears and Grethel's birdcage; once with the bears on guard and Grethel in her
// cage, then with the bears out, with and without the motorbike key on the floor, and the cage
// open and empty. Until she is freed, the bar draws her in her closed cage over the open one: a
// piece of the same picture ("CORVILLE-Grethel.png").
namespace
{
namespace cabaret = layout::cabaret;

using palette::barLamp;
using palette::barWood;
using palette::brass;
using palette::bulbLight;
using palette::cabaretPink;
using palette::darkOak;
using palette::ink;
using palette::lampGold;
using palette::motorbikeRed;
using palette::steel;

// Fills the whole background, so it has to run before the other painters. The wall gradient ends
// at y 900, where the floor gradient begins.
void barWalls(const Canvas& c)
{
    c.verticalGradient(0, 0, c.width(), 900, hex(0x43121f), hex(0x250a12));
    for (double x = 0; x < c.width(); x += 64)
    {
        cairo_rectangle(c.cr(), x, 0, 22, 720);
        c.colour(hex(0xe08a4a), 0.05);
        cairo_fill(c.cr());
    }
    // Fainter than solid paint at 7% opacity, the ovals read as wallpaper. They stop at y 700,
    // just above the rail of the wainscot.
    for (double x = 32; x < c.width(); x += 128)
        for (double y = 60; y < 700; y += 110)
        {
            c.ellipse(x, y, 10, 16);
            c.colour(hex(0xe0a060), 0.07);
            cairo_fill(c.cr());
        }
    // The dark wooden wainscot.
    rect(c, -10, 720, 1940, 180, hex(0x2c160e), 4);
    for (double x = 30; x < c.width(); x += 150)
        rect(c, x, 745, 120, 120, hex(0x341b11), 2.5);
    rect(c, -10, 708, 1940, 16, hex(0x4a2616), 3);
    // The floor: planks in perspective.
    c.verticalGradient(0, 900, c.width(), 180, darkOak, hex(0x1f120a));
    for (double y : {930.0, 970.0, 1020.0})
        line(c, 0, y, c.width(), y, 2, hex(0x140a05), 0.7);
    // Each seam's upper end is pulled towards x 960 by the factor 0.55, which makes the seams
    // converge with distance. The seam that meets the bottom edge at 500 starts at 960 - 460 *
    // 0.55 = 707 on the wall line.
    for (double x = -400; x < 2300; x += 180)
        line(c, 960 + (x - 960) * 0.55, 900, x, c.height(), 2, hex(0x140a05), 0.5);
    // Hanging lamps.
    for (const double x : {330.0, 1340.0})
    {
        line(c, x, 0, x, 110, 3, ink);
        // The glow goes under the shade and the bulb over it, so the shade keeps its clear colour
        // and the bulb shows below its rim.
        c.glow(x, 130, 260, barLamp, 0.3);
        polygon(c.cr(), {{x - 40, 140}, {x + 40, 140}, {x + 22, 106}, {x - 22, 106}});
        c.fillAndOutline(cabaretPink, 3);
        disc(c, x, 146, 10, bulbLight, 2);
    }
}

void stage(const Canvas& c, const Words& words)
{
    const double left = cabaret::stage.x;
    const double top = cabaret::stage.y;
    const double w = cabaret::dancerFrameWidth;
    const double h = cabaret::dancerFrameHeight;
    const double floorY = top + h - 6;
    // The back of the stage with its spotlight.
    rect(c, left - 30, top - 40, w + 60, h + 40, hex(0x1d0a14), 4);
    c.glow(left + w / 2, top + h * 0.55, 230, hex(0xfff0c8), 0.35);
    c.glow(left + w / 2, floorY, 150, hex(0xfff0c8), 0.3);
    // Velvet curtains, drawn back on both sides.
    for (const double side : {-1.0, 1.0})
    {
        const double edge = side < 0 ? left - 70 : left + w + 70;
        cairo_move_to(c.cr(), edge, top - 70);
        cairo_line_to(c.cr(), edge - side * 120, top - 70);
        cairo_curve_to(c.cr(), edge - side * 40, top + 120, edge - side * 60, top + 240, edge - side * 20,
                       floorY);
        cairo_line_to(c.cr(), edge, floorY);
        cairo_close_path(c.cr());
        c.fillAndOutline(hex(0xa3182e), 4);
        for (int i = 1; i < 4; ++i)
            line(c, edge - side * i * 22, top - 60, edge - side * i * 10, floorY - 10, 3, hex(0x5e0c1a), 0.7);
        disc(c, edge - side * 40, top + 200, 10, brass, 2.5);
    }
    // The valance, with a gold fringe.
    rect(c, left - 90, top - 90, w + 180, 56, hex(0x8c1427), 4);
    for (double x = left - 84; x < left + w + 90; x += 18)
        line(c, x, top - 34, x, top - 22, 4, brass);
    c.text(words(text::pictures::threeBears), left + w / 2, top - 62, 34, lampGold, true, "EB Garamond",
           true);
    // The boards and the footlights.
    rect(c, left - 80, floorY, w + 160, 70, hex(0x5c3320), 4);
    rect(c, left - 80, floorY, w + 160, 12, hex(0x7a4a2c), 3);
    for (double x = left - 50; x < left + w + 60; x += 55)
    {
        c.glow(x, floorY + 14, 34, bulbLight, 0.5);
        disc(c, x, floorY + 14, 7, hex(0xfff6d0), 2);
    }
}

// The right wall: shelves with empty places where the sleeping pill, the poison, the glue and
// the screwdriver lie.
void shelves(const Canvas& c, const Words& words)
{
    rect(c, 1772, 300, 160, 600, hex(0x2a140c), 4);
    // Each shelf's top is where the thing on it rests.
    const double poisonShelf = cabaret::poison.y + itemRests.poison;
    const double glueShelf = cabaret::glueTube.y + itemRests.glueHeight - 2;
    const double screwdriverShelf = cabaret::screwdriver.y + itemRests.screwdriver;
    for (const double y : {poisonShelf, glueShelf, screwdriverShelf})
    {
        rect(c, 1766, y, 170, 16, barWood, 3);
        polygon(c.cr(), {{1790, y + 16}, {1812, y + 16}, {1790, y + 40}});
        c.fillAndOutline(hex(0x4a2616), 2);
    }
    // A crate on the floor for the pill bottle.
    const double crateTop = cabaret::sleepingPill.y + itemRests.sleepingPill;
    rect(c, 1752, crateTop, 140, 1010 - crateTop, hex(0x7a5230), 4);
    line(c, 1752, crateTop + 8, 1892, 1002, 4, hex(0x4a3018));
    // Dust rings on the empty places.
    for (const Pt p : {Pt{cabaret::poison.x, poisonShelf}, Pt{cabaret::screwdriver.x, screwdriverShelf},
                       Pt{cabaret::sleepingPill.x, crateTop}})
    {
        c.ellipse(p.x, p.y + 2, 34, 5);
        c.colour(hex(0xe8c89a), 0.12);
        cairo_fill(c.cr());
    }
    // The exit sign, glowing green.
    const cabaret::Zone e = cabaret::exitSign;
    c.glow(e.left + e.width / 2, e.top + e.height / 2, 130, hex(0x3cff8a), 0.28);
    cairo_new_path(c.cr());
    c.roundedRect(e.left, e.top, e.width, e.height, 8);
    c.fillAndOutline(hex(0x139a4a), 4);
    c.text(words(text::pictures::exit), e.left + e.width / 2, e.top + 24, 28, hex(0xf2fff4), true,
           "EB Garamond", true);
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

// The motorbike key with its boot-shaped fob, lying centred on (x, y).
void motorbikeKey(const Canvas& c, double x, double y)
{
    fadingShadow(c, x, y + 16, 50, 8);
    // Without a new sub-path, cairo_arc would join the ring to any current point with a straight
    // line.
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), x - 18, y, 12, 0, 2 * M_PI);
    outlinedStroke(c, steel, 4, 7);
    polygon(c.cr(), {{x - 6, y - 5},
                     {x + 40, y - 5},
                     {x + 40, y + 5},
                     {x + 34, y + 5},
                     {x + 34, y + 12},
                     {x + 26, y + 12},
                     {x + 26, y + 5},
                     {x - 6, y + 5}});
    c.fillAndOutline(hex(0xd8d8e0), 3);
    // The fob comes last so that it overlaps the ring. It reaches x - 44 and the shaft x + 40,
    // which keeps the whole key roughly centred on x.
    polygon(c.cr(), {{x - 42, y - 22},
                     {x - 30, y - 22},
                     {x - 30, y - 2},
                     {x - 14, y + 4},
                     {x - 14, y + 14},
                     {x - 44, y + 14}});
    c.fillAndOutline(motorbikeRed, 3);
}

void drawBar(const Canvas& c, bool bearsOut, bool keyOnFloor, bool grethelCaged, const Words& words)
{
    barWalls(c);
    stage(c, words);
    shelves(c, words);
    paintFirstBear(c, bearsOut);
    paintSecondBear(c, bearsOut);
    paintThirdBear(c, bearsOut);
    paintBirdcage(c, grethelCaged);
    if (keyOnFloor)
        motorbikeKey(c, cabaret::motorbikeKey.x, cabaret::motorbikeKey.y);
    c.vignette(0.55);
    c.grain(bearsOut ? 93u : 91u, 0.03);
}

// Her zone of the bar with the bears out and her still in her cage.
void writeGrethelCaged(const std::string& path)
{
    const Canvas bar(layout::viewWidth, layout::viewHeight);
    // Her zone holds none of the bar's words: the French ones do.
    const MessageCatalogue french;
    drawBar(bar, true, true, true, Words(french));
    const cabaret::Zone z = cabaret::grethel;
    const Canvas piece(static_cast<int>(z.width), static_cast<int>(z.height));
    cairo_set_source_surface(piece.cr(), bar.surface(), -z.left, -z.top);
    cairo_paint(piece.cr());
    piece.writePng(path);
}
} // namespace

void addBar(Generator& generator)
{
    const struct
    {
        const char* file;
        bool bearsOut;
        bool keyOnFloor;
    } bars[] = {
        {resource::file::bar, false, false},
        {resource::file::barAfterBears, true, true},
        {resource::file::barAfterBearsNoKey, true, false},
    };
    for (const auto& bar : bars)
        generator.addWorded(bar.file,
                            [bar](const std::string& p, const Words& words)
                            {
                                writePicture(
                                    p, layout::viewWidth, layout::viewHeight,
                                    [bar, &words](const Canvas& c)
                                    { drawBar(c, bar.bearsOut, bar.keyOnFloor, !bar.bearsOut, words); });
                            });
    generator.add(resource::file::grethelCaged, writeGrethelCaged);
}
