#include "tree/Tree.h"

#include "kit/Paint.h"
#include "kit/Plate.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The dialogue box with its brass curls, the item description strip under the bag, and the speech
// bubble with its tail.
namespace
{
namespace lf = layout::frame;

using palette::frameBrass;
using palette::ink;
using palette::paleGold;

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
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinedStroke(c, frameBrass, 3, 6);
    cairo_arc(cr, x + sx * 30, y + sy * 30, 5, 0, 2 * M_PI);
    c.fillAndOutline(paleGold, 2, ink);
}

void writeDialogBox(const std::string& path)
{
    const int w = lf::dialogWidth, h = lf::dialogHeight;
    const Canvas c(w, h);
    // Opaque, so that no room shows through the words; a slim rim whose inner line runs above the
    // answer box's question, which stands just under the frame's top edge.
    PlateStyle style = nightPlate();
    style.top = hex(0x232846);
    style.bottom = hex(0x0c0e1e);
    style.radius = 24;
    style.rimWidth = 4;
    style.innerLine = 1.0;
    drawPlate(c, 0, 0, w, h, style);
    // A faint moonlit sheen in the middle, where the words stand.
    c.glow(w / 2.0, h / 2.0, 520, hex(0x3a4680), 0.18);
    for (const double sx : {1.0, -1.0})
        for (const double sy : {1.0, -1.0})
            // Small and tucked into the corners, clear of the speaker's name under the top-left
            // one.
            cornerCurl(c, sx > 0 ? 13 : w - 17, sy > 0 ? 13 : h - 17, sx * 0.6, sy * 0.6);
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

// The strip is the whole picture, centred where every description is centred: two lines stand
// well inside its rim. It is opaque, so the room does not show through the words.
void writeDescription(const std::string& path)
{
    const int w = lf::descriptionWidth, h = lf::descriptionHeight;
    const Canvas c(w, h);
    PlateStyle style = nightPlate();
    style.top = hex(0x3b3350);
    style.bottom = hex(0x1b1628);
    style.radius = 20;
    drawPlate(c, 0, 0, w, h, style);
    c.grain(32, 0.03);
    c.writePng(path);
}

void bubble(const Canvas& c)
{
    c.roundedRect(6, 6, c.width() - 12, c.height() - 12, 40);
    fillShaded(c, {0, 6}, hex(0xfbf4e0), {0, c.height() - 6.0}, hex(0xe3d3ad), 5);
}

void bubbleTail(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 6, 0);
    cairo_line_to(cr, 54, 0);
    cairo_curve_to(cr, 40, 20, 30, 40, 10, 54);
    cairo_curve_to(cr, 16, 34, 14, 16, 6, 0);
    fillShaded(c, {0, 0}, hex(0xe3d3ad), {0, 54}, hex(0xd4c094), 5);
}
} // namespace

void addDialogueBoxes(Generator& generator)
{
    generator.add(resource::picture::dialogBox, writeDialogBox);
    generator.add(resource::picture::description, writeDescription);
    generator.add(resource::picture::bubble, [](const std::string& p) { writePicture(p, 520, 200, bubble); });
    generator.add(resource::picture::bubbleArrow,
                  [](const std::string& p) { writePicture(p, 60, 56, bubbleTail); });
}
