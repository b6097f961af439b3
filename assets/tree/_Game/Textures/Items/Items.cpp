/*
 * Ties item numbers to painters in one table and registers a picture job for each row with the
 * generator. When a job runs, writePicture hands a canvas of the row's width and the common height
 * to the row's painter. The painters work back to front in fixed coordinates, so later shapes
 * cover the seams of earlier ones; several first move the origin to (80, 64), the middle of a 160
 * by 128 canvas, and turn it. The poison and the screwdriver are narrower and take their widths
 * from itemRests, whose depths under the centre have to agree with how low the drawings reach.
 */
#include "tree/Tree.h"

#include "tree/_Game/Textures/Items/ItemPictures.h"

#include "kit/Paint.h"
#include "painters/Grethel.h"
#include "painters/Hansel.h"

#include "data/Items.h"
#include "data/Layout.h"

#include <cmath>
#include <string>

// The pictures of the bag's items, and the glue tube as it lies on the bar's shelf. Hansel's
// arm and Grethel are drawn by their own painters.
namespace
{

using palette::bib;
using palette::cream;
using palette::dancerGown;
using palette::flashlightMetal;
using palette::flashlightShade;
using palette::frameBrass;
using palette::hemp;
using palette::hempDark;
using palette::ink;
using palette::labelInk;
using palette::lensLight;
using palette::paleGold;
using palette::pillBlue;
using palette::printGrey;
using palette::receiptPaper;
using palette::saddleBrown;
using palette::steel;
using palette::switchBlack;
using palette::white;

void rope(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // From the outermost coil inwards, so that each smaller one overlaps the last. The radii go
    // from 66 by 42 down to 30 by 18, and the outer coils are mixed darker.
    for (int i = 3; i >= 0; --i)
    {
        c.ellipse(78, 66, 30 + i * 12, 18 + i * 8);
        outlinedStroke(c, mix(hemp, hempDark, i * 0.12), 9, 14);
    }
    // Twist marks along the coils, and the loose end.
    Rng rng(3);
    for (int i = 0; i < 40; ++i)
    {
        const double a = rng.range(0, 2 * M_PI);
        // The cast picks a coil by cutting the fraction: 2.7 gives ring 2, whose radii 54 and 34
        // are those of the ellipse drawn above with i = 2. A change to the coils' radii must be
        // made in both places.
        const int ring = static_cast<int>(rng.range(0, 4));
        const double x = 78 + std::cos(a) * (30 + ring * 12), y = 66 + std::sin(a) * (18 + ring * 8);
        line(c, x - 2, y - 3, x + 2, y + 3, 1.5, hempDark, 0.8);
    }
    // The loose end starts on the lower right of ring 2, which passes at about (112, 92).
    cairo_move_to(cr, 112, 92);
    cairo_curve_to(cr, 130, 104, 142, 96, 152, 110);
    outlinedStroke(c, hemp, 9, 14);
}

void flashlight(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 64);
    // In Cairo a negative angle lifts the right end, so the lens points upwards. Everything up to
    // the restore is measured along the flashlight, with 0 on its axis.
    cairo_rotate(cr, -0.3);
    // The glow comes first so that the head and the lens cover its middle.
    c.glow(56, 0, 34, hex(0xfff1b0), 0.5);
    c.roundedRect(-70, -14, 96, 28, 8);
    fillShaded(c, {0, -14}, hex(0xc0392b), {0, 14}, hex(0x5e1a14), 4);
    for (int i = 0; i < 4; ++i)
        line(c, -60 + i * 8, -10, -60 + i * 8, 10, 2, ink, 0.6);
    // The head starts at 24, inside the barrel that ends at 26, so no gap shows between them.
    cairo_move_to(cr, 24, -14);
    cairo_line_to(cr, 52, -24);
    cairo_line_to(cr, 52, 24);
    cairo_line_to(cr, 24, 14);
    cairo_close_path(cr);
    fillShaded(c, {0, -24}, flashlightMetal, {0, 24}, flashlightShade, 4);
    c.ellipse(53, 0, 6, 24);
    c.fillAndOutline(lensLight, 3, ink);
    c.roundedRect(-10, -20, 16, 8, 3);
    c.fillAndOutline(switchBlack, 3, ink);
    cairo_restore(cr);
}

void pillBottle(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // The body ends at 30 + 88 = 118, which is 54 under the picture's centre; half of the 4 wide
    // outline makes it 56, the value of itemRests.sleepingPill. Moving this edge means changing
    // that number too.
    c.roundedRect(50, 30, 62, 88, 10);
    fillShaded(c, {50, 0}, hex(0xe08a2a), {112, 0}, hex(0x8a4410), 4);
    c.roundedRect(45, 10, 72, 24, 6);
    fillShaded(c, {0, 10}, white, {0, 34}, hex(0xb9c0cc), 4);
    for (int i = 0; i < 7; ++i)
        line(c, 52 + i * 9.5, 13, 52 + i * 9.5, 31, 1.5, ink, 0.4);
    c.roundedRect(54, 52, 54, 44, 4);
    c.fillAndOutline(cream, 2.5, ink);
    c.text("Zzz", 81, 64, 17, labelInk, true, "EB Garamond", true);
    c.text("OGRES", 81, 84, 13, hex(0x7a1f1f), true, "EB Garamond", true);
    // Two pills rolled out beside the bottle.
    for (const double x : {26.0, 136.0})
    {
        cairo_save(cr);
        cairo_translate(cr, x, 106);
        // The left pill, at 26, and the right one, at 136, lean opposite ways.
        cairo_rotate(cr, x < 80 ? 0.5 : -0.4);
        c.roundedRect(-13, -6, 26, 12, 6);
        c.fillAndOutline(pillBlue, 3, ink);
        line(c, 0, -6, 0, 6, 2, ink, 0.7);
        cairo_restore(cr);
    }
}

// A key: the round bow on the left, the bit on the right; the fob painter hangs something on
// its ring.
void key(const Canvas& c, Rgb metal, double cx, double cy, double length, double angle)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // With the even-odd rule the inner circle cuts a hole in the bow; both arcs run the same way,
    // so the winding rule would fill it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, -length / 2, 0, 22, 0, 2 * M_PI);
    // Without a new sub-path Cairo would join the two circles with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -length / 2, 0, 9, 0, 2 * M_PI);
    fillShaded(c, {0, -22}, mix(metal, white, 0.4), {0, 22}, mix(metal, ink, 0.4), 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The shank begins 21 from the bow's centre, just inside its radius of 22. The teeth are
    // measured back from the right end, so length stretches only the plain part between; it must
    // stay above 51, or the bit would run back past the shank's start.
    cairo_move_to(cr, -length / 2 + 21, -6);
    cairo_line_to(cr, length / 2, -6);
    cairo_line_to(cr, length / 2, 6);
    cairo_line_to(cr, length / 2 - 6, 6);
    cairo_line_to(cr, length / 2 - 6, 18);
    cairo_line_to(cr, length / 2 - 14, 18);
    cairo_line_to(cr, length / 2 - 14, 12);
    cairo_line_to(cr, length / 2 - 22, 12);
    cairo_line_to(cr, length / 2 - 22, 20);
    cairo_line_to(cr, length / 2 - 30, 20);
    cairo_line_to(cr, length / 2 - 30, 6);
    cairo_line_to(cr, -length / 2 + 21, 6);
    cairo_close_path(cr);
    fillShaded(c, {0, -6}, mix(metal, white, 0.4), {0, 20}, mix(metal, ink, 0.3), 3.5);
    cairo_restore(cr);
}

void houseKey(const Canvas& c)
{
    // The turn puts the bow's centre near (24, 79). Its radius of 22 and half the outline then
    // just reach the picture's left edge, so a longer key would be cut off there.
    key(c, hex(0xd4a640), 82, 64, 120, -0.25);
}

void receipt(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 64);
    // Turned by 0.12, the top left corner lies about 62 above the centre, and nearly 64 with its
    // outline: the paper fills the picture's whole height.
    cairo_rotate(cr, 0.12);
    cairo_move_to(cr, -38, -58);
    cairo_line_to(cr, 38, -58);
    cairo_line_to(cr, 38, 52);
    // The torn lower edge: eight points 9.5 apart span the paper's width of 76, alternating
    // between 58 and 52, from x 33.25 to -33.25.
    for (int i = 0; i < 8; ++i)
        cairo_line_to(cr, 38 - (i + 0.5) * 9.5, i % 2 == 0 ? 58 : 52);
    cairo_line_to(cr, -38, 52);
    cairo_close_path(cr);
    fillShaded(c, {0, -58}, receiptPaper, {0, 58}, hex(0xd8d0b8), 3.5);
    c.text("MARCHÉ", 0, -44, 12, ink, true, "EB Garamond", true);
    for (int i = 0; i < 5; ++i)
    {
        line(c, -28, -28 + i * 11, 6, -28 + i * 11, 2, printGrey, 0.7);
        line(c, 16, -28 + i * 11, 28, -28 + i * 11, 2, printGrey, 0.7);
    }
    line(c, -30, 28, 30, 28, 1.5, ink, 0.8);
    c.text("TOTAL", -12, 39, 11, ink, true, "EB Garamond", true);
    // The total is "one girl" in French, set in red unlike the other print.
    c.text("1 fille", 18, 39, 9, hex(0x8a1f1f), true, "EB Garamond", true);
    cairo_restore(cr);
}

void flute(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 64);
    cairo_rotate(cr, -0.45);
    c.roundedRect(-78, -8, 156, 16, 8);
    fillShaded(c, {0, -8}, hex(0xf1f3f6), {0, 8}, hex(0x7b8494), 3.5);
    for (const double x : {-70.0, -30.0, 46.0})
        line(c, x, -8, x, 8, 2.5, ink, 0.7);
    c.ellipse(-52, 0, 5, 3.5);
    c.colour(ink);
    cairo_fill(cr);
    // The six finger holes run from -14 to 36, between the joints at -30 and 46.
    for (int i = 0; i < 6; ++i)
    {
        cairo_arc(cr, -14 + i * 10, 0, 3.2, 0, 2 * M_PI);
        c.colour(ink);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void bootFob(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // This turn brings the bow's centre to about (45, 36), where the ring below crosses its rim.
    // The ring and the boot are placed in picture coordinates, so they must be moved along with
    // the key.
    key(c, hex(0xb9c0cc), 92, 46, 96, 0.2);
    // A ring from the key's bow to a leather fob shaped like a seven-league boot.
    cairo_arc(cr, 42, 60, 12, 0, 2 * M_PI);
    outlinedStroke(c, hex(0xc9ced6), 3, 6);
    // The boot's top at 70 covers the ring's lowest point at 72, so the fob seems to hang from it.
    cairo_move_to(cr, 26, 70);
    cairo_line_to(cr, 50, 70);
    cairo_line_to(cr, 52, 104);
    cairo_curve_to(cr, 70, 106, 78, 112, 78, 122);
    cairo_line_to(cr, 14, 122);
    cairo_line_to(cr, 16, 104);
    cairo_close_path(cr);
    fillShaded(c, {0, 70}, hex(0x9a5a2c), {0, 122}, hex(0x4a2812), 4);
    line(c, 24, 80, 50, 80, 3, frameBrass);
    c.text("7", 36, 98, 20, paleGold, true, "EB Garamond", true);
}

// An apple-shaped bottle, green as the poison inside, narrow enough to stand on the bar's top shelf
// at the view's right edge.
void poison(const Canvas& c)
{
    cairo_t* cr = c.cr();
    const double x = itemRests.poisonWidth / 2.0;
    // 64 + 58 = 122. All heights count up from here, so the bottle follows itemRests.poison. Its
    // width does not follow poisonWidth: the apple reaches about 32 to each side, 34 with its
    // outline, and a canvas much narrower than 72 would cut it.
    const double bottom = itemHeight / 2.0 + itemRests.poison;
    cairo_move_to(cr, x, bottom - 66);
    cairo_curve_to(cr, x - 14, bottom - 76, x - 33, bottom - 66, x - 32, bottom - 38);
    cairo_curve_to(cr, x - 31, bottom - 8, x - 14, bottom + 2, x, bottom - 6);
    cairo_curve_to(cr, x + 14, bottom + 2, x + 31, bottom - 8, x + 32, bottom - 38);
    cairo_curve_to(cr, x + 33, bottom - 66, x + 14, bottom - 76, x, bottom - 66);
    cairo_close_path(cr);
    fillRadial(c, {x - 12, bottom - 52}, 4, {x, bottom - 36}, 44, {0.72, 0.98, 0.45}, {0.12, 0.45, 0.12});
    c.colour(ink);
    cairo_set_line_width(cr, 4);
    // This strokes the apple's path still current after the radial fill, so no new path may be
    // started in between.
    cairo_stroke(cr);
    // Neck, cork and the leaf of the apple.
    c.roundedRect(x - 7, bottom - 98, 14, 30, 3);
    c.fillAndOutline(saddleBrown, 3.5, ink);
    cairo_move_to(cr, x + 6, bottom - 88);
    cairo_curve_to(cr, x + 14, bottom - 102, x + 28, bottom - 100, x + 31, bottom - 94);
    cairo_curve_to(cr, x + 24, bottom - 84, x + 14, bottom - 82, x + 6, bottom - 88);
    c.fillAndOutline(hex(0x3f9a3a), 3, ink);
    // A label with a skull and crossbones.
    c.roundedRect(x - 21, bottom - 44, 42, 26, 5);
    c.fillAndOutline(cream, 2.5, ink);
    // The bones are drawn before the skull, which hides their crossing.
    line(c, x - 10, bottom - 24, x + 10, bottom - 38, 3, ink);
    line(c, x - 10, bottom - 38, x + 10, bottom - 24, 3, ink);
    c.ellipse(x, bottom - 33, 6.5, 6);
    c.fillAndOutline(white, 2, ink);
    cairo_arc(cr, x - 2.4, bottom - 33.5, 1.5, 0, 2 * M_PI);
    // Both eyes are one path. The line Cairo adds between the arcs encloses no area, so it
    // vanishes in a fill but would show in a stroke.
    cairo_arc(cr, x + 2.4, bottom - 33.5, 1.5, 0, 2 * M_PI);
    c.colour(ink);
    cairo_fill(cr);
    c.glow(x - 14, bottom - 54, 9, white, 0.6);
}

// Lying flat on its shelf, short enough to keep inside the view at the bar's right edge.
void screwdriver(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, itemRests.screwdriverWidth / 2.0 - 2, itemHeight / 2.0);
    // The scale shrinks the outlines as well: the handle's half height of 15 plus 2 of outline
    // becomes 11.9, the 12 of itemRests.screwdriver. Lengthwise, -76 to 80 lands at about 5 to 114
    // of the 120 wide canvas.
    cairo_scale(cr, 0.7, 0.7);
    c.roundedRect(-10, -5, 80, 10, 3);
    fillShaded(c, {0, -5}, hex(0xeef1f4), {0, 5}, hex(0x7b8494), 3);
    cairo_move_to(cr, 70, -5);
    cairo_line_to(cr, 80, -2);
    cairo_line_to(cr, 80, 2);
    cairo_line_to(cr, 70, 5);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0xb9c0cc), 3, ink);
    // The handle is drawn last and covers the shank's first 4 units.
    c.roundedRect(-76, -15, 70, 30, 13);
    fillShaded(c, {0, -15}, hex(0xf0c23a), {0, 15}, hex(0xb0741a), 4);
    for (int i = 0; i < 4; ++i)
        line(c, -64 + i * 14, -9, -64 + i * 14, 9, 3, hex(0x6e3c0c), 0.7);
    cairo_restore(cr);
}

void glueTube(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 64);
    cairo_rotate(cr, -0.2);
    // A tube squeezed flat at its crimped end.
    cairo_move_to(cr, -66, -20);
    cairo_line_to(cr, 34, -22);
    cairo_line_to(cr, 46, -12);
    cairo_line_to(cr, 46, 12);
    cairo_line_to(cr, 34, 22);
    cairo_line_to(cr, -66, 20);
    cairo_close_path(cr);
    fillShaded(c, {0, -22}, hex(0xf4f6f8), {0, 22}, hex(0x9aa3b0), 4);
    // The crimp reaches from -76 to -64 and hides the tube's left edge at -66.
    c.roundedRect(-76, -24, 12, 48, 2);
    c.fillAndOutline(hex(0xb9c0cc), 3, ink);
    for (int i = 0; i < 4; ++i)
        line(c, -74, -18 + i * 12, -66, -18 + i * 12, 1.5, ink, 0.6);
    c.roundedRect(46, -8, 10, 16, 2);
    c.fillAndOutline(hex(0xb9c0cc), 3, ink);
    cairo_move_to(cr, 56, -10);
    cairo_line_to(cr, 78, -5);
    cairo_line_to(cr, 78, 5);
    cairo_line_to(cr, 56, 10);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0xd0342c), 3, ink);
    c.roundedRect(-54, -14, 80, 28, 4);
    c.fillAndOutline(hex(0xf0c23a), 2.5, ink);
    c.text("SUPER GLUE", -14, 0, 12.5, hex(0x7a1f1f), true, "EB Garamond", true);
    cairo_restore(cr);
}

// The glue tube lying on its shelf, filling the strip up to the view's right edge: the crimped end,
// a white tube with its yellow label, the red nozzle cap and a drop of glue.
void drawGlue(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 7, 9);
    cairo_line_to(cr, 27, 8);
    cairo_line_to(cr, 31, 12);
    cairo_line_to(cr, 31, 21);
    cairo_line_to(cr, 27, 25);
    cairo_line_to(cr, 7, 24);
    cairo_close_path(cr);
    fillShaded(c, {0, 8}, hex(0xf8fafc), {0, 25}, hex(0xa0a8b4), 2);
    rect(c, 3, 7, 5, 19, steel, 1.5);
    rect(c, 10, 11, 15, 11, hex(0xf2d23a), 1.5);
    // A plain bar centred on the label takes the place of the words that glueTube writes.
    rect(c, 12, 14.5, 11, 4, dancerGown, 0);
    polygon(cr, {{31, 13}, {39, 15}, {39, 18}, {31, 20}});
    c.fillAndOutline(hex(0xd0342c), 1.5);
    // With its outline the drop ends at x 41 of 42. These coordinates are fixed, so a smaller
    // itemRests.glueWidth would crop the drawing instead of shrinking it.
    oval(c, 38, 24, 2.5, 2.5, bib, 1);
}

// One row of the table: the item's number, a plain function that paints it, and the canvas width,
// which comes last so that rows of the usual width can leave it out. The height is itemHeight for
// every row.
struct ItemPicture
{
    int item;
    void (*paint)(const Canvas&);
    int width = itemWidth;
};

// The order of the rows does not matter for the lookup, since each carries its item number. A
// painter that needs another width must have it here and draw to suit it, as poison does.
const ItemPicture itemPictures[] = {
    {item::arm, paintHanselArm},
    {item::rope, rope},
    {item::flashlight, flashlight},
    {item::sleepingPill, pillBottle},
    {item::key, houseKey},
    {item::receipt, receipt},
    {item::flute, flute},
    {item::motorbikeKey, bootFob},
    {item::poison, poison, itemRests.poisonWidth},
    {item::screwdriver, screwdriver, itemRests.screwdriverWidth},
    {item::grethel, paintGrethelItem},
    {item::glue, glueTube},
};
} // namespace

void addItems(Generator& generator)
{
    // The item number is used directly as an index into item::rows, so it must be a valid row; a
    // negative one would turn into a huge index. Each job keeps its own copy of the table row.
    for (const ItemPicture& picture : itemPictures)
        generator.add(item::rows[static_cast<std::size_t>(picture.item)].picture,
                      [picture](const std::string& p)
                      { writePicture(p, picture.width, itemHeight, picture.paint); });
    // Registered apart from the table because it belongs to no item number and has its own height,
    // 30 instead of 128.
    generator.add(resource::file::glueOnShelf, [](const std::string& p)
                  { writePicture(p, itemRests.glueWidth, itemRests.glueHeight, drawGlue); });
}
