#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Paint.h"
#include "kit/Plate.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The bag: its leather panel with a pocket for each slot and the "RETOUR" plate, and the satchel of the
// top-right corner that opens it.
namespace
{
namespace lf = layout::frame;

// The leather panel ends at y 888 of the view, above the description strip under it (its picture
// is the bag's full size, centred on the view).
constexpr int panelHeight = 728;

using palette::black;
using palette::cream;
using palette::frameBrass;
using palette::ink;
using palette::saddleBrown;

void stitches(const Canvas& c, double x, double y, double w, double h, double radius)
{
    cairo_t* cr = c.cr();
    const double dash[] = {14, 9};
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
    const double w = lf::slotStepX - 16, h = lf::slotStepY - 14;
    cairo_t* cr = c.cr();
    c.roundedRect(cx - w / 2, cy - h / 2, w, h, 14);
    fillRadial(c, {cx, cy - 10}, 10, {cx, cy}, w * 0.7, {0.26, 0.17, 0.11}, {0.11, 0.07, 0.05});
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

void writeInventory(const std::string& path, const Words& words)
{
    const int w = lf::inventoryWidth, h = lf::inventoryHeight;
    const double left = lf::inventoryCentreX - w / 2.0, top = lf::inventoryCentreY - h / 2.0;
    const Canvas c(w, h);
    PlateStyle leather{hex(0x6a4529), hex(0x2f1d12), frameBrass, 0.97, 30, 6};
    // The leather ends above the description strip under it.
    drawPlate(c, 0, 0, w, panelHeight, leather);
    stitches(c, 26, 26, w - 56, panelHeight - 56, 20);
    c.grain(41, 0.06);
    engravedText(c, words(text::pictures::bag), w / 2.0, 52, 44, cream);
    for (int block = 0; block < lf::slotBlocks; ++block)
    {
        const double blockLeft = lf::slotBlockLeft[block] - left;
        const double blockTop = lf::slotTop - top;
        // A darker inset behind each block of pockets.
        c.roundedRect(blockLeft - lf::slotStepX / 2 - 6, blockTop - lf::slotStepY / 2 - 6,
                      lf::slotColumns * lf::slotStepX + 12, lf::slotRows * lf::slotStepY + 12, 20);
        c.colour(black, 0.22);
        cairo_fill(c.cr());
        for (int slot = block * lf::slotsPerBlock; slot < (block + 1) * lf::slotsPerBlock; ++slot)
        {
            const layout::Point centre = lf::slotCentre(slot);
            slotFrame(c, centre.x - left, centre.y - top);
        }
    }
    // The "RETOUR" plate: pale paper so that the black word reads on it.
    const double zoneX = lf::returnZoneLeft - left, zoneY = lf::returnZoneTop - top;
    PlateStyle paper = paperPlate();
    paper.radius = 10;
    drawPlate(c, zoneX - lf::returnPlateMarginX, zoneY - lf::returnPlateMarginY,
              lf::returnZoneWidth + 2 * lf::returnPlateMarginX,
              lf::returnZoneHeight + 2 * lf::returnPlateMarginY, paper);
    c.writePng(path);
}

// The satchel of the top-right corner.
void writeInventoryButton(const std::string& path)
{
    writePicture(path, lf::inventoryButtonWidth, lf::inventoryButtonHeight,
                 [](const Canvas& c)
                 {
                     cairo_t* cr = c.cr();
                     cairo_arc(cr, 35.5, 20, 16, M_PI, 2 * M_PI);
                     outlinedStroke(c, saddleBrown, 4, 7);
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
} // namespace

void addInventory(Generator& generator)
{
    generator.addWorded(resource::picture::inventory, writeInventory);
    generator.add(resource::picture::inventoryButton, writeInventoryButton);
}
