/*
 * Paints the dialogue box, the bag, the two portraits, the item icons and the bubble and pause
 * pictures with cairo, and registers each one under its output path. Writers such as
 * writeInventory take a path, build their own Canvas and save it; painters such as rope take only
 * a Canvas and are wrapped by writePicture or writePortrait. Shapes are painted back to front, so
 * the order of the calls decides what covers what. All calls on one canvas share a cairo context,
 * whose dash, fill rule and transform persist until they are reset or restored. Sizes that must
 * agree with the screen layout come from lf.
 */
#include "kit/Canvas.h"
#include "kit/Generator.h"
#include "kit/Paint.h"
#include "kit/Plate.h"
#include "kit/Portrait.h"

#include "core/Layout.h"

#include <cmath>
#include <functional>

namespace lf = layout::frame;

namespace
{
using palette::bib;
using palette::blond;
using palette::cream;
using palette::frameBrass;
using palette::hanselHair;
using palette::hanselShirt;
using palette::hemp;
using palette::hempDark;
using palette::ink;
using palette::pinafore;
using palette::portraitSkin;
using palette::shirtStripe;

// ---- Dialogue box and description strip ---------------------------------------------------

// A curl of brass in a corner of the dialogue frame; sx and sy mirror it.
void cornerCurl(const Canvas& c, double x, double y, double sx, double sy)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, 0, 60);
    cairo_curve_to(cr, 0, 20, 20, 0, 60, 0);
    cairo_move_to(cr, 14, 44);
    cairo_curve_to(cr, 16, 26, 26, 16, 44, 14);
    // The path outlives the restore because cairo does not keep it in the saved state. Only the
    // mirroring is undone, so the strokes below and the stud's coordinates work in plain canvas
    // units.
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.colour(ink);
    cairo_set_line_width(cr, 6);
    // Keeps the path so that the same curve can be stroked again. Brass 3 wide over ink 6 wide
    // leaves a rim of 1.5 on either side; the satchel handle, the rope and the fob ring are
    // outlined in the same way.
    cairo_stroke_preserve(cr);
    c.colour(frameBrass);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The transform is gone by now, so the mirroring is applied by hand. With sx = -1 the stud
    // sits 30 to the left of the corner, which is inwards from the right edge.
    cairo_arc(cr, x + sx * 30, y + sy * 30, 5, 0, 2 * M_PI);
    c.fillAndOutline(hex(0xf6dd9c), 2, ink);
}

// Layers run from the plate through the sheen, the curls and the diamond to the grain, which comes
// last so that it lies over the brass as well as the background. The PNG is written only after all
// of them.
void writeDialogBox(const std::string& path)
{
    const int w = lf::dialogWidth, h = lf::dialogHeight;
    const Canvas c(w, h);
    PlateStyle style = nightPlate();
    style.top = hex(0x232846);
    style.bottom = hex(0x0c0e1e);
    style.alpha = 0.93;
    style.radius = 26;
    style.rimWidth = 6;
    drawPlate(c, 0, 0, w, h, style);
    // A faint moonlit sheen in the middle, where the words stand.
    c.glow(w / 2.0, h / 2.0, 520, hex(0x3a4680), 0.18);
    for (const double sx : {1.0, -1.0})
        for (const double sy : {1.0, -1.0})
            cornerCurl(c, sx > 0 ? 22 : w - 26, sy > 0 ? 22 : h - 26, sx, sy);
    // A small diamond in the middle of the bottom edge (the answer box's question stands just
    // under the top edge's middle).
    for (const double y : {h - 13.0})
    {
        cairo_t* cr = c.cr();
        cairo_move_to(cr, w / 2.0 - 14, y);
        cairo_line_to(cr, w / 2.0, y - 7);
        cairo_line_to(cr, w / 2.0 + 14, y);
        cairo_line_to(cr, w / 2.0, y + 7);
        cairo_close_path(cr);
        c.fillAndOutline(frameBrass, 2, ink);
    }
    c.grain(31, 0.03);
    c.writePng(path);
}

// The same recipe as the dialogue box, without sheen or brass: start from nightPlate, override the
// colours, alpha and radius, and leave every other style field at the preset's value.
void writeDescription(const std::string& path)
{
    const int w = lf::descriptionWidth, h = lf::descriptionHeight;
    const Canvas c(w, h);
    PlateStyle style = nightPlate();
    style.top = hex(0x3b3350);
    style.bottom = hex(0x1b1628);
    style.alpha = 0.9;
    style.radius = 20;
    drawPlate(c, 0, 0, w, h, style);
    c.grain(32, 0.03);
    c.writePng(path);
}

// ---- The bag ------------------------------------------------------------------------------

void stitches(const Canvas& c, double x, double y, double w, double h, double radius)
{
    cairo_t* cr = c.cr();
    const double dash[] = {14, 9};
    // Fourteen units of thread, then nine of gap. The dash belongs to the shared context, so it
    // has to be cleared again after the stroke, or every later outline on this canvas would come
    // out dashed.
    cairo_set_dash(cr, dash, 2, 0);
    c.roundedRect(x, y, w, h, radius);
    c.colour(hex(0xe7c98e), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A recessed leather pocket for one item, centred on (cx, cy).
void slotFrame(const Canvas& c, double cx, double cy)
{
    // A pocket is smaller than its grid cell, so neighbours stay 16 apart across and 14 apart down
    // however the layout steps change.
    const double w = lf::slotStepX - 16, h = lf::slotStepY - 14;
    cairo_t* cr = c.cr();
    c.roundedRect(cx - w / 2, cy - h / 2, w, h, 14);
    // The bright centre is 10 above the pocket's middle, while the outer circle is centred on it,
    // so the darkening is uneven and gives the well some depth.
    cairo_pattern_t* well = cairo_pattern_create_radial(cx, cy - 10, 10, cx, cy, w * 0.7);
    cairo_pattern_add_color_stop_rgb(well, 0, 0.26, 0.17, 0.11);
    cairo_pattern_add_color_stop_rgb(well, 1, 0.11, 0.07, 0.05);
    cairo_set_source(cr, well);
    cairo_fill_preserve(cr);
    // Drops the reference returned by the create call. The context holds its own while the pattern
    // is its source, so this is the only release needed here.
    cairo_pattern_destroy(well);
    c.colour(ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.roundedRect(cx - w / 2 + 5, cy - h / 2 + 5, w - 10, h - 10, 10);
    c.colour(frameBrass, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The lower lip catches the light: the pocket reads as sunk into the leather.
    line(c, cx - w / 2 + 16, cy + h / 2 + 3, cx + w / 2 - 16, cy + h / 2 + 3, 2, hex(0xe7c98e), 0.35);
}

void writeInventory(const std::string& path)
{
    const int w = lf::inventoryWidth, h = lf::inventoryHeight;
    // The layout gives positions on the screen, while this canvas starts at the plate's own
    // corner. Subtracting left and top converts one to the other; every layout position used below
    // needs it.
    const double left = lf::inventoryCentreX - w / 2.0, top = lf::inventoryCentreY - h / 2.0;
    const Canvas c(w, h);
    PlateStyle leather{hex(0x6a4529), hex(0x2f1d12), frameBrass, 0.97, 30, 6};
    drawPlate(c, 0, 0, w, h, leather);
    stitches(c, 26, 26, w - 56, h - 56, 20);
    // Grain goes on before the title, the pockets and the paper plate, so those stay free of it.
    c.grain(41, 0.06);
    engravedText(c, "SAC", w / 2.0, 52, 44, cream);
    // Two blocks of three rows and two columns make 12 pockets, the same number as the entries in
    // itemPictures.
    for (int block = 0; block < 2; ++block)
    {
        // blockLeft and blockTop are the centre of the block's first pocket, not its corner,
        // because slotFrame takes centres. That is why the inset below first steps back by half a
        // cell.
        const double blockLeft = lf::slotBlockLeft[block] - left;
        const double blockTop = lf::slotTop - top;
        // A darker inset behind each block of six pockets.
        c.roundedRect(blockLeft - lf::slotStepX / 2 - 6, blockTop - lf::slotStepY / 2 - 6,
                      2 * lf::slotStepX + 12, 3 * lf::slotStepY + 12, 20);
        c.colour(hex(0x000000), 0.22);
        cairo_fill(c.cr());
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                slotFrame(c, blockLeft + column * lf::slotStepX, blockTop + row * lf::slotStepY);
    }
    // The "RETOUR" plate: pale paper so that the black word reads on it.
    const double zoneX = lf::returnZoneLeft - left, zoneY = lf::returnZoneTop - top;
    PlateStyle paper = paperPlate();
    paper.radius = 10;
    // Pads the return zone by 14 at each side and by 8 above and below, hence the 28 and 16 added
    // to its size. Only the paper is painted; the word itself is not drawn here.
    drawPlate(c, zoneX - 14, zoneY - 8, lf::returnZoneWidth + 28, lf::returnZoneHeight + 16, paper);
    c.writePng(path);
}

// The satchel of the top-right corner.
void writeInventoryButton(const std::string& path)
{
    writePicture(path, lf::inventoryButtonWidth, lf::inventoryButtonHeight,
                 [](const Canvas& c)
                 {
                     cairo_t* cr = c.cr();
                     // With y pointing down, going from pi to 2 pi traces the upper half of the
                     // circle. The handle's ends stop at y = 20, and the body, painted next from y
                     // = 18, hides them.
                     cairo_arc(cr, 35.5, 20, 16, M_PI, 2 * M_PI);
                     c.colour(ink);
                     cairo_set_line_width(cr, 7);
                     cairo_stroke_preserve(cr);
                     c.colour(hex(0x8a5a33));
                     cairo_set_line_width(cr, 4);
                     cairo_stroke(cr);
                     // Body, flap and buckle share the centre line x = 35.5 with the handle: the
                     // body spans 6 to 65 and the buckle 29.5 to 41.5. These are fixed numbers, so
                     // a change of button size in the layout does not move them.
                     c.roundedRect(6, 18, 59, 36, 9);
                     fillShaded(c, {0, 18}, hex(0xa46a3c), {0, 54}, hex(0x5c3820), 3);
                     cairo_move_to(cr, 6, 22);
                     cairo_curve_to(cr, 6, 15, 65, 15, 65, 22);
                     cairo_line_to(cr, 62, 38);
                     cairo_curve_to(cr, 50, 44, 21, 44, 9, 38);
                     cairo_close_path(cr);
                     fillShaded(c, {0, 16}, hex(0xc0824c), {0, 42}, hex(0x7a4a28), 3);
                     c.roundedRect(29.5, 33, 12, 12, 2);
                     c.fillAndOutline(hex(0xe9c46a), 2.5, ink);
                     stitches(c, 11, 24, 49, 26, 6);
                 });
}

// ---- Portraits of the two children ---------------------------------------------------------

struct Child
{
    Rgb hair;
    Rgb clothes;
    // Chooses far more than the plaits: it also adds the bib and ribbons, and switches the hair
    // from messy tufts and a cowlick to a smooth fringe.
    bool braids;
};

// Paints one child from the shoulders up, in fixed coordinates around a face centred on (100,
// 104). Shoulders, bib and plaits come first, then neck, ears and head, then hair and features, so
// each layer hides the rough edges of the one below.
void childFace(const Canvas& c, const Child& child)
{
    cairo_t* cr = c.cr();
    const double cx = 100, cy = 104;
    // Shoulders and collar.
    cairo_move_to(cr, 28, 200);
    cairo_curve_to(cr, 34, 160, 62, 150, 100, 150);
    cairo_curve_to(cr, 138, 150, 166, 160, 172, 200);
    cairo_close_path(cr);
    c.fillAndOutline(child.clothes, 5, ink);
    if (child.braids)
    {
        // Grethel's pinafore has a white bib.
        cairo_move_to(cr, 80, 152);
        cairo_line_to(cr, 120, 152);
        cairo_line_to(cr, 114, 200);
        cairo_line_to(cr, 86, 200);
        cairo_close_path(cr);
        c.fillAndOutline(bib, 3.5, ink);
    }
    if (child.braids)
        for (const double side : {-1.0, 1.0})
        {
            for (int i = 0; i < 3; ++i)
            {
                // Three beads 20 apart, at y = 124, 144 and 164. Each is 26 tall, so they overlap
                // and read as one plait; the ribbon closes it at y = 186.
                c.ellipse(cx + side * 58, cy + 20 + i * 20, 12, 13);
                c.fillAndOutline(child.hair, 4, ink);
            }
            c.ellipse(cx + side * 58, cy + 82, 9, 6);
            c.fillAndOutline(pinafore, 3, ink);
        }
    // Neck, ears, head.
    cairo_rectangle(cr, cx - 14, cy + 38, 28, 22);
    c.fillAndOutline(mix(portraitSkin, hex(0x8a5a3c), 0.2), 4, ink);
    for (const double side : {-1.0, 1.0})
    {
        c.ellipse(cx + side * 44, cy + 4, 9, 12);
        c.fillAndOutline(portraitSkin, 4, ink);
    }
    c.ellipse(cx, cy, 44, 50);
    c.fillAndOutline(portraitSkin, 5, ink);
    // Hair: a fringe over the brow.
    cairo_move_to(cr, cx - 47, cy + 2);
    // The outer edge of the hair, from the left temple over the skull to the right one. Each
    // branch below continues from that end and brings the outline back along the brow, so neither
    // may start a new path.
    cairo_curve_to(cr, cx - 52, cy - 54, cx + 52, cy - 64, cx + 47, cy + 2);
    if (child.braids)
    {
        cairo_curve_to(cr, cx + 40, cy - 26, cx + 10, cy - 30, cx, cy - 24);
        cairo_curve_to(cr, cx - 10, cy - 30, cx - 40, cy - 26, cx - 47, cy + 2);
    }
    else
    {
        // Messy tufts.
        cairo_line_to(cr, cx + 34, cy - 22);
        cairo_line_to(cr, cx + 24, cy - 10);
        cairo_line_to(cr, cx + 14, cy - 26);
        cairo_line_to(cr, cx, cy - 14);
        cairo_line_to(cr, cx - 12, cy - 28);
        cairo_line_to(cr, cx - 24, cy - 12);
        cairo_line_to(cr, cx - 34, cy - 24);
    }
    cairo_close_path(cr);
    c.fillAndOutline(child.hair, 5, ink);
    if (!child.braids)
    {
        // A single lock standing up from the crown. It is an open stroke rather than a filled
        // shape, so it is drawn after the hair has been filled and outlined.
        cairo_move_to(cr, cx - 4, cy - 52);
        cairo_curve_to(cr, cx - 2, cy - 70, cx + 14, cy - 74, cx + 18, cy - 66);
        c.colour(ink);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        c.colour(child.hair);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Big worried eyes, raised brows, freckles, a small mouth.
    for (const double side : {-1.0, 1.0})
    {
        c.ellipse(cx + side * 17, cy + 8, 11, 13);
        c.fillAndOutline(hex(0xffffff), 3.5, ink);
        // The offsets of 2 here and 4 for the highlight are not multiplied by side, so both eyes
        // look the same way. Mirroring them would make the child squint.
        cairo_arc(cr, cx + side * 17 + 2, cy + 10, 5.5, 0, 2 * M_PI);
        c.colour(ink);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * 17 + 4, cy + 7, 1.8, 0, 2 * M_PI);
        c.colour(hex(0xffffff));
        cairo_fill(cr);
        // The inner end of the brow is at cy - 17 and the outer end at cy - 11. As y grows
        // downwards, the inner end is the higher one, which gives the worried look.
        line(c, cx + side * 8, cy - 17, cx + side * 27, cy - 11, 4, ink);
        for (int f = 0; f < 3; ++f)
        {
            // For f = 0, 1, 2 the freckles lie 20, 25 and 30 out from the middle and 27, 31 and 27
            // below it, a small zigzag mirrored on each cheek.
            cairo_arc(cr, cx + side * (20 + f * 5), cy + 27 + (f % 2) * 4, 1.6, 0, 2 * M_PI);
            c.colour(hex(0xb0683e), 0.8);
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, cx - 9, cy + 36);
    // The control points are 5 higher than the ends, so the mouth arches upwards and turns down at
    // its corners.
    cairo_curve_to(cr, cx - 3, cy + 31, cx + 3, cy + 31, cx + 9, cy + 36);
    c.colour(ink);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    line(c, cx, cy + 14, cx + 3, cy + 22, 3, mix(portraitSkin, ink, 0.5));
}

// ---- Items --------------------------------------------------------------------------------

void arm(const Canvas& c)
{
    // Works in a frame moved near the middle of the item canvas and tilted by -0.35 radians, which
    // lifts the hand end on the right. The restore at the end undoes both.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 62);
    cairo_rotate(cr, -0.35);
    // The forearm and a four-fingered cartoon hand.
    c.roundedRect(-52, -13, 92, 26, 12);
    c.fillAndOutline(portraitSkin, 4, ink);
    c.ellipse(48, 0, 18, 16);
    c.fillAndOutline(portraitSkin, 4, ink);
    for (int i = 0; i < 3; ++i)
    {
        // Three fingers 9 tall at a pitch of 9.5, so their edges almost touch. With the thumb
        // below they make the four digits; the finger roots overlap the palm, which ends at x =
        // 66.
        c.roundedRect(56, -14 + i * 9.5, 20, 9, 4.5);
        c.fillAndOutline(portraitSkin, 3, ink);
    }
    c.roundedRect(40, -24, 9, 16, 4.5);
    c.fillAndOutline(portraitSkin, 3, ink);
    // The torn sleeve: a zigzag cuff of his striped shirt, no blood.
    cairo_move_to(cr, -72, -19);
    cairo_line_to(cr, -38, -19);
    cairo_line_to(cr, -38, 19);
    cairo_line_to(cr, -72, 19);
    // Climbs the torn edge from y = 19 in five steps of 7.6, which ends exactly at -19, the top of
    // the sleeve. The points alternate between x = -64 and -74, beginning with -64. Another number
    // of teeth needs a step of 38 divided by that number.
    for (int i = 0; i < 5; ++i)
        cairo_line_to(cr, i % 2 == 0 ? -64 : -74, 19 - (i + 1) * 7.6);
    cairo_close_path(cr);
    c.fillAndOutline(hanselShirt, 4, ink);
    line(c, -62, -12, -42, -12, 3, shirtStripe, 0.8);
    line(c, -62, 0, -42, 0, 3, shirtStripe, 0.8);
    line(c, -62, 12, -42, 12, 3, shirtStripe, 0.8);
    cairo_restore(cr);
}

// Four elliptical coils, twist marks scattered over them, and a loose end laid on top.
void rope(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // Runs from the largest coil, 66 by 42, down to the smallest, 30 by 18, so that each inner
    // coil lies over the one around it.
    for (int i = 3; i >= 0; --i)
    {
        c.ellipse(78, 66, 30 + i * 12, 18 + i * 8);
        c.colour(ink);
        cairo_set_line_width(cr, 14);
        cairo_stroke_preserve(cr);
        c.colour(mix(hemp, hempDark, i * 0.12));
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    // Twist marks along the coils, and the loose end.
    Rng rng(3);
    for (int i = 0; i < 40; ++i)
    {
        const double a = rng.range(0, 2 * M_PI);
        const int ring = static_cast<int>(rng.range(0, 4));
        // Uses the same radii as the coils above, so a mark lands on a strand: ring 2 gives the 54
        // by 34 ellipse. Changing the spacing in one place means changing it in the other.
        const double x = 78 + std::cos(a) * (30 + ring * 12), y = 66 + std::sin(a) * (18 + ring * 8);
        line(c, x - 2, y - 3, x + 2, y + 3, 1.5, hempDark, 0.8);
    }
    cairo_move_to(cr, 112, 92);
    cairo_curve_to(cr, 130, 104, 142, 96, 152, 110);
    c.colour(ink);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    c.colour(hemp);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

void flashlight(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 64);
    cairo_rotate(cr, -0.3);
    // The glow goes down first, centred close to the lens at x = 53, so the lamp is painted over
    // it and the light only shows around the head.
    c.glow(56, 0, 34, hex(0xfff1b0), 0.5);
    c.roundedRect(-70, -14, 96, 28, 8);
    fillShaded(c, {0, -14}, hex(0xc0392b), {0, 14}, hex(0x5e1a14), 4);
    for (int i = 0; i < 4; ++i)
        line(c, -60 + i * 8, -10, -60 + i * 8, 10, 2, ink, 0.6);
    cairo_move_to(cr, 24, -14);
    cairo_line_to(cr, 52, -24);
    cairo_line_to(cr, 52, 24);
    cairo_line_to(cr, 24, 14);
    cairo_close_path(cr);
    fillShaded(c, {0, -24}, hex(0xdfe4ea), {0, 24}, hex(0x707884), 4);
    c.ellipse(53, 0, 6, 24);
    c.fillAndOutline(hex(0xfff6c8), 3, ink);
    c.roundedRect(-10, -20, 16, 8, 3);
    c.fillAndOutline(hex(0x2b2b2b), 3, ink);
    cairo_restore(cr);
}

// The cap is painted after the bottle and is 5 wider on each side, so it covers the bottle's
// rounded shoulders. The amber gradient runs from left to right, unlike the cap's, which runs
// downwards.
void pillBottle(const Canvas& c)
{
    cairo_t* cr = c.cr();
    c.roundedRect(50, 30, 62, 88, 10);
    fillShaded(c, {50, 0}, hex(0xe08a2a), {112, 0}, hex(0x8a4410), 4);
    c.roundedRect(45, 10, 72, 24, 6);
    fillShaded(c, {0, 10}, hex(0xffffff), {0, 34}, hex(0xb9c0cc), 4);
    for (int i = 0; i < 7; ++i)
        line(c, 52 + i * 9.5, 13, 52 + i * 9.5, 31, 1.5, ink, 0.4);
    c.roundedRect(54, 52, 54, 44, 4);
    c.fillAndOutline(cream, 2.5, ink);
    c.text("Zzz", 81, 64, 17, hex(0x3a3f8a), true, "EB Garamond", true);
    c.text("OGRES", 81, 84, 13, hex(0x7a1f1f), true, "EB Garamond", true);
    // Two pills rolled out beside the bottle.
    for (const double x : {26.0, 136.0})
    {
        // Each pill gets its own save and restore. Without them the second pill's move and tilt
        // would be added to those of the first.
        cairo_save(cr);
        cairo_translate(cr, x, 106);
        cairo_rotate(cr, x < 80 ? 0.5 : -0.4);
        c.roundedRect(-13, -6, 26, 12, 6);
        c.fillAndOutline(hex(0x8fb4ff), 3, ink);
        line(c, 0, -6, 0, 6, 2, ink, 0.7);
        cairo_restore(cr);
    }
}

// A key: the round bow on the left, the bit on the right; the fob painter hangs something on
// its ring.
void key(const Canvas& c, Rgb metal, double cx, double cy, double length, double angle)
{
    // length runs from the centre of the bow to the tip, so the whole key is 22 longer. It must
    // stay well above 51: the bit begins 30 before the tip and the shaft 21 after the bow's
    // centre. The callers use 120 and 96.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // Both circles run in the same direction, so the default winding rule would fill the hole.
    // Even-odd leaves the inner circle of radius 9 open.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, -length / 2, 0, 22, 0, 2 * M_PI);
    // Starts the inner circle afresh; otherwise cairo would join it to the outer one with a
    // straight line, which the outline would show.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -length / 2, 0, 9, 0, 2 * M_PI);
    fillShaded(c, {0, -22}, mix(metal, hex(0xffffff), 0.4), {0, 22}, mix(metal, ink, 0.4), 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The shaft begins 21 from the bow's centre, just inside its radius of 22, so the two pieces
    // meet without a gap.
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
    fillShaded(c, {0, -6}, mix(metal, hex(0xffffff), 0.4), {0, 20}, mix(metal, ink, 0.3), 3.5);
    cairo_restore(cr);
}

void houseKey(const Canvas& c)
{
    // At this length and tilt the bow's left edge comes to about x = 2, so a longer key would run
    // off the canvas unless it is moved.
    key(c, hex(0xd4a640), 82, 64, 120, -0.25);
}

void receipt(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 64);
    cairo_rotate(cr, 0.12);
    cairo_move_to(cr, -38, -58);
    cairo_line_to(cr, 38, -58);
    cairo_line_to(cr, 38, 52);
    // The torn lower edge, from right to left. Eight steps of 9.5 span the paper's 76, and the
    // half step centres each point in its share: x goes from 33.25 to -33.25 while y alternates
    // between 58 and 52.
    for (int i = 0; i < 8; ++i)
        cairo_line_to(cr, 38 - (i + 0.5) * 9.5, i % 2 == 0 ? 58 : 52);
    cairo_line_to(cr, -38, 52);
    cairo_close_path(cr);
    fillShaded(c, {0, -58}, hex(0xfbf7ea), {0, 58}, hex(0xd8d0b8), 3.5);
    c.text("MARCHÉ", 0, -44, 12, ink, true, "EB Garamond", true);
    for (int i = 0; i < 5; ++i)
    {
        line(c, -28, -28 + i * 11, 6, -28 + i * 11, 2, hex(0x555555), 0.7);
        line(c, 16, -28 + i * 11, 28, -28 + i * 11, 2, hex(0x555555), 0.7);
    }
    line(c, -30, 28, 30, 28, 1.5, ink, 0.8);
    c.text("TOTAL", -12, 39, 11, ink, true, "EB Garamond", true);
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
    // The rings at -30 and 46 frame the six finger holes, which run from -14 to 36. The mouth hole
    // at -52 lies between the first two rings.
    for (const double x : {-70.0, -30.0, 46.0})
        line(c, x, -8, x, 8, 2.5, ink, 0.7);
    c.ellipse(-52, 0, 5, 3.5);
    c.colour(ink);
    cairo_fill(cr);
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
    // With these values the bow's centre lands near (45, 36). The ring and the boot are placed in
    // plain canvas coordinates, so moving or turning the key means moving them too.
    key(c, hex(0xb9c0cc), 92, 46, 96, 0.2);
    // A ring from the key's bow to a leather fob shaped like a seven-league boot.
    cairo_arc(cr, 42, 60, 12, 0, 2 * M_PI);
    c.colour(ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    c.colour(hex(0xc9ced6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The boot's top edge at y = 70 covers the lowest part of the ring, which reaches 72, so the
    // fob seems to hang from it. The toe points to the right.
    cairo_move_to(cr, 26, 70);
    cairo_line_to(cr, 50, 70);
    cairo_line_to(cr, 52, 104);
    cairo_curve_to(cr, 70, 106, 78, 112, 78, 122);
    cairo_line_to(cr, 14, 122);
    cairo_line_to(cr, 16, 104);
    cairo_close_path(cr);
    fillShaded(c, {0, 70}, hex(0x9a5a2c), {0, 122}, hex(0x4a2812), 4);
    line(c, 24, 80, 50, 80, 3, frameBrass);
    c.text("7", 36, 98, 20, hex(0xf6dd9c), true, "EB Garamond", true);
}

void poison(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // An apple-shaped bottle, green as the poison inside.
    cairo_move_to(cr, 80, 44);
    // Four curves, the right half mirroring the left about x = 80. They meet in the dip at the
    // top, where the neck is set in, and in a shallower notch at y = 116.
    cairo_curve_to(cr, 60, 30, 22, 40, 26, 80);
    cairo_curve_to(cr, 30, 118, 64, 126, 80, 116);
    cairo_curve_to(cr, 96, 126, 130, 118, 134, 80);
    cairo_curve_to(cr, 138, 40, 100, 30, 80, 44);
    cairo_close_path(cr);
    // The light end of the gradient sits up and to the left of the bottle's centre, on the same
    // side as the white glow added last.
    cairo_pattern_t* glass = cairo_pattern_create_radial(62, 64, 6, 80, 80, 60);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.72, 0.98, 0.45);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.12, 0.45, 0.12);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    c.colour(ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Neck, cork and the leaf of the apple.
    c.roundedRect(72, 18, 16, 26, 3);
    c.fillAndOutline(hex(0x8a5a33), 3.5, ink);
    cairo_move_to(cr, 88, 26);
    cairo_curve_to(cr, 100, 12, 118, 14, 122, 20);
    cairo_curve_to(cr, 112, 30, 98, 32, 88, 26);
    c.fillAndOutline(hex(0x3f9a3a), 3, ink);
    // A label with a little skull.
    c.roundedRect(50, 72, 60, 32, 5);
    c.fillAndOutline(cream, 2.5, ink);
    c.ellipse(62, 86, 6, 5.5);
    c.fillAndOutline(hex(0xffffff), 2, ink);
    cairo_arc(cr, 60, 86, 1.4, 0, 2 * M_PI);
    // cairo joins this arc to the previous one with a line. It encloses no area, so the fill does
    // not show it, but a stroke would.
    cairo_arc(cr, 64, 86, 1.4, 0, 2 * M_PI);
    c.colour(ink);
    cairo_fill(cr);
    c.text("POMME", 88, 88, 10, hex(0x7a1f1f), true, "EB Garamond", true);
    c.glow(58, 60, 12, hex(0xffffff), 0.6);
}

void screwdriver(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 64);
    cairo_rotate(cr, 0.5);
    c.roundedRect(-10, -5, 80, 10, 3);
    fillShaded(c, {0, -5}, hex(0xeef1f4), {0, 5}, hex(0x7b8494), 3);
    cairo_move_to(cr, 70, -5);
    cairo_line_to(cr, 80, -2);
    cairo_line_to(cr, 80, 2);
    cairo_line_to(cr, 70, 5);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0xb9c0cc), 3, ink);
    // The handle ends at x = -6 and the blade starts at -10, so painting the handle second hides
    // the joint.
    c.roundedRect(-76, -15, 70, 30, 13);
    fillShaded(c, {0, -15}, hex(0xf0c23a), {0, 15}, hex(0xb0741a), 4);
    for (int i = 0; i < 4; ++i)
        line(c, -64 + i * 14, -9, -64 + i * 14, 9, 3, hex(0x6e3c0c), 0.7);
    cairo_restore(cr);
}

// The sister, small enough to carry: braids, her pinafore, a rope still round her wrists.
void sister(const Canvas& c)
{
    // Legs before the dress, plaits before the head: each part is tucked under the next. The legs
    // start at y = 96, above the hem at 100, so no gap opens between them.
    cairo_t* cr = c.cr();
    const double cx = 80;
    c.ellipse(cx, 122, 30, 5);
    c.colour(hex(0x000000), 0.35);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0})
    {
        c.roundedRect(cx + side * 9 - 5, 96, 10, 24, 4);
        c.fillAndOutline(portraitSkin, 3, ink);
        c.ellipse(cx + side * 10, 120, 9, 5);
        c.fillAndOutline(hex(0x3a2a22), 3, ink);
    }
    cairo_move_to(cr, cx - 12, 52);
    cairo_line_to(cr, cx + 12, 52);
    cairo_line_to(cr, cx + 30, 100);
    cairo_line_to(cr, cx - 30, 100);
    cairo_close_path(cr);
    fillShaded(c, {0, 52}, mix(pinafore, hex(0xffffff), 0.15), {0, 100}, mix(pinafore, ink, 0.35), 4);
    cairo_move_to(cr, cx - 8, 54);
    cairo_line_to(cr, cx + 8, 54);
    cairo_line_to(cr, cx + 6, 80);
    cairo_line_to(cr, cx - 6, 80);
    cairo_close_path(cr);
    c.fillAndOutline(bib, 2.5, ink);
    for (const double side : {-1.0, 1.0})
    {
        c.ellipse(cx + side * 24, 36, 7, 7);
        c.fillAndOutline(blond, 3, ink);
        c.ellipse(cx + side * 26, 48, 6, 7);
        c.fillAndOutline(blond, 3, ink);
    }
    c.ellipse(cx, 30, 20, 22);
    c.fillAndOutline(portraitSkin, 4, ink);
    cairo_move_to(cr, cx - 21, 30);
    cairo_curve_to(cr, cx - 24, 0, cx + 24, 0, cx + 21, 30);
    // The fringe returns to the point where the hair began, so the outline is complete without
    // closing the path.
    cairo_curve_to(cr, cx + 14, 16, cx - 14, 16, cx - 21, 30);
    c.fillAndOutline(blond, 4, ink);
    for (const double side : {-1.0, 1.0})
    {
        cairo_arc(cr, cx + side * 8, 32, 3, 0, 2 * M_PI);
        c.colour(ink);
        cairo_fill(cr);
    }
    // With y pointing down, this range of angles is the lower part of the circle, so the mouth is
    // a smile.
    cairo_arc(cr, cx, 41, 4, 0.2, M_PI - 0.2);
    c.colour(ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Her hands in front, tied.
    c.ellipse(cx, 72, 9, 7);
    c.fillAndOutline(portraitSkin, 3, ink);
    line(c, cx - 10, 72, cx + 10, 72, 4, hemp);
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
    // The crimped strip spans x = -76 to -64 and so covers the tube's left edge at -66.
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

// ---- Pictures loaded only -------------------------------------------------------------------

void bubble(const Canvas& c)
{
    c.roundedRect(6, 6, c.width() - 12, c.height() - 12, 40);
    // The inset of 6 leaves room for the outline of 5. The lower colour is also the upper colour
    // of bubbleTail, so the two pictures match where they join; change both together.
    fillShaded(c, {0, 6}, hex(0xfbf4e0), {0, c.height() - 6.0}, hex(0xe3d3ad), 5);
}

void bubbleTail(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // The wide edge lies on the top border of the canvas, where the tail meets the bubble, and the
    // tip points down to the left at (10, 54).
    cairo_move_to(cr, 6, 0);
    cairo_line_to(cr, 54, 0);
    cairo_curve_to(cr, 40, 20, 30, 40, 10, 54);
    cairo_curve_to(cr, 16, 34, 14, 16, 6, 0);
    fillShaded(c, {0, 0}, hex(0xe3d3ad), {0, 54}, hex(0xd4c094), 5);
}

void pauseButton(const Canvas& c)
{
    // The plate follows the size of the canvas, but the bars below have fixed positions, so they
    // have to be moved by hand if the button's size changes.
    drawPlate(c, 0, 0, c.width(), c.height(), nightPlate());
    for (const double x : {25.0, 41.0})
    {
        c.roundedRect(x, 15, 9, 26, 3);
        c.fillAndOutline(cream, 2.5, ink);
    }
}

struct ItemPicture
{
    // Becomes the file name of the picture, accents and spaces included, so editing it changes the
    // output path.
    const char* name;
    void (*paint)(const Canvas&);
};

// Every item is drawn on the same canvas, a little smaller than its slot.
constexpr int itemWidth = 160;
constexpr int itemHeight = 128;
// Stops the build if the layout's limits ever drop below the size of the item pictures. The
// painters use fixed coordinates, mostly around (80, 64), the middle of this canvas, so resizing
// it does not rescale them.
static_assert(itemWidth <= lf::itemMaxWidth && itemHeight <= lf::itemMaxHeight);

const ItemPicture itemPictures[] = {
    {"Bras", arm},
    {"Corde", rope},
    {"Lampe torche", flashlight},
    {"Somnifère", pillBottle},
    {"Clé", houseKey},
    {"Facture", receipt},
    {"Flûte", flute},
    {"Clé de la moto des 7 lieues", bootFob},
    {"Poison", poison},
    {"Tournevis", screwdriver},
    {"Grethel", sister},
    {"Super Glue", glueTube},
};
} // namespace

// Pairs each output path with a callback that takes that path. The four full writers are passed
// directly; the painters are wrapped in lambdas that supply the canvas size or the portrait's
// colour.
void registerFrame(Generator& generator)
{
    generator.add("_Game/Textures/DialogBox.png", writeDialogBox);
    generator.add("_Game/Textures/Description.png", writeDescription);
    generator.add("_Game/Textures/Inventory.png", writeInventory);
    generator.add("_Game/Textures/InventoryButton.png", writeInventoryButton);
    generator.add("_Game/Textures/Icon/Hansel.png",
                  [](const std::string& p)
                  {
                      writePortrait(p, hex(0x4a5a8a),
                                    [](const Canvas& c) {
                                        childFace(c, {hanselHair, hanselShirt, false});
                                    });
                  });
    generator.add(
        "_Game/Textures/Icon/Gretel.png",
        [](const std::string& p) {
            writePortrait(p, hex(0x7a4a6a), [](const Canvas& c) { childFace(c, {blond, pinafore, true}); });
        });
    // The loop turns each table entry into one PNG, so a new item needs only a painter and a row
    // in itemPictures. The function pointer is copied into the callback, which therefore does not
    // depend on the loop variable.
    for (const ItemPicture& item : itemPictures)
        generator.add(std::string("_Game/Textures/Items/") + item.name + ".png",
                      [paint = item.paint](const std::string& p)
                      { writePicture(p, itemWidth, itemHeight, paint); });
    generator.add("_Game/Textures/BubbleBox.png",
                  [](const std::string& p) { writePicture(p, 520, 200, bubble); });
    generator.add("_Game/Textures/BubbleBoxArrow.png",
                  [](const std::string& p) { writePicture(p, 60, 56, bubbleTail); });
    generator.add("_Game/Textures/PauseButton.png", [](const std::string& p)
                  { writePicture(p, lf::inventoryButtonWidth, lf::inventoryButtonHeight, pauseButton); });
}
