#include "tree/Tree.h"

#include "kit/Paint.h"
#include "kit/Psd.h"
#include "painters/Parents.h"

#include "data/Layout.h"

#include <string>
#include <tuple>
#include <utility>

// The living room where Hansel's parents sleep, lit and unlit, and its hit mask. Every clickable
// thing is drawn by one path function that both the picture and its mask use.
namespace
{
namespace lh = layout::house;

using palette::black;
using palette::brass;
using palette::darkOak;
using palette::duskBlue;
using palette::flashlightMetal;
using palette::flashlightShade;
using palette::ink;
using palette::ivory;
using palette::labelInk;
using palette::lensLight;
using palette::moonHalo;
using palette::moonWhite;
using palette::oak;
using palette::parentSkin;
using palette::pillBlue;
using palette::printGrey;
using palette::receiptPaper;
using palette::sackcloth;
using palette::skin;
using palette::switchBlack;
using palette::tableWood;
using palette::velvet;
using palette::white;

constexpr double wallBase = 620;

// The front door in the back wall, on the left.
constexpr double doorLeft = 110, doorTop = 150, doorWidth = 260, doorHeight = 480;

void doorPath(cairo_t* cr)
{
    cairo_rectangle(cr, doorLeft, doorTop, doorWidth, doorHeight);
}

// The receipt dropped on the floor by the door when Grethel was taken away.
void receiptPath(cairo_t* cr)
{
    const double x = lh::receipt.x, y = lh::receipt.y;
    polygon(cr, {{x - 52, y - 18},
                 {x - 6, y - 30},
                 {x + 44, y - 26},
                 {x + 54, y + 10},
                 {x + 8, y + 24},
                 {x - 42, y + 26}});
}

// The sofa against the back wall on the right, clear of the middle of the view where the chest's
// close-up puts its arrows and button (the zones still answer under it). The parents sleep on it.
constexpr double sofaLeft = 1280, sofaRight = 1900;

// The sideboard with the chest on it, right of the sofa.
constexpr double chestLeft = 1040, chestTop = 392, chestWidth = 160, chestBottom = 522;

void chestPath(cairo_t* cr)
{
    const double lidBottom = chestTop + 40;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, chestLeft, chestBottom);
    cairo_line_to(cr, chestLeft, lidBottom);
    cairo_curve_to(cr, chestLeft, chestTop - 6, chestLeft + chestWidth, chestTop - 6, chestLeft + chestWidth,
                   lidBottom);
    cairo_line_to(cr, chestLeft + chestWidth, chestBottom);
    cairo_close_path(cr);
}

// The sleeping aid: bottles and pills on the side table.
constexpr double tableX = 680, tableTop = 536;

void sleepingAidPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, tableX - 72, tableTop - 104, 144, 108);
}

// The father's flashlight on the low bench by the window.
void flashlightPath(cairo_t* cr)
{
    const double x = lh::flashlight.x, y = lh::flashlight.y;
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x - 62, y - 15, 100, 30);
    polygon(cr, {{x + 36, y - 15}, {x + 70, y - 25}, {x + 70, y + 25}, {x + 36, y + 15}});
}

void wall(const Canvas& c)
{
    c.verticalGradient(0, 0, c.width(), wallBase, hex(0x4a3a52), hex(0x6e5a5e));
    // Faded striped wallpaper with little flowers.
    for (double x = 0; x < c.width(); x += 64)
    {
        cairo_rectangle(c.cr(), x, 0, 26, wallBase);
        c.colour(black, 0.08);
        cairo_fill(c.cr());
    }
    Rng rng(41);
    for (double x = 45; x < c.width(); x += 64)
        for (double y = 40 + rng.range(0, 30); y < 560; y += 90)
            disc(c, x, y, 4, hex(0xb89a8a), 0);
    // A dado rail and the skirting board.
    cairo_rectangle(c.cr(), 0, 440, c.width(), 12);
    c.fillAndOutline(hex(0x5a3f2e), 3);
    cairo_rectangle(c.cr(), 0, wallBase - 28, c.width(), 28);
    c.fillAndOutline(hex(0x4a3226), 3);
    // The ceiling's shadow.
    cairo_rectangle(c.cr(), 0, 0, c.width(), 60);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 60);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_set_source(c.cr(), shade);
    cairo_fill(c.cr());
    cairo_pattern_destroy(shade);
}

void floorBoards(const Canvas& c)
{
    c.verticalGradient(0, wallBase, c.width(), c.height() - wallBase, hex(0x6a4a32), hex(0x3a281c));
    // Boards running towards the viewer.
    for (int i = -12; i <= 12; ++i)
    {
        const double top = 960 + i * 90;
        const double bottom = 960 + i * 190;
        line(c, top, wallBase, bottom, c.height(), 3, hex(0x2a1c12), 0.6);
    }
    for (const double y : {680.0, 760.0, 860.0, 980.0})
        line(c, 0, y, c.width(), y, 2, hex(0x2a1c12), 0.25);
    // The rug before the sofa.
    oval(c, 1000, 780, 380, 70, hex(0x7a2f34), 4);
    c.ellipse(1000, 780, 340, 54);
    stroke(c, 6, brass, 0.7);
}

void ceilingLamp(const Canvas& c)
{
    line(c, 800, 0, 800, 110, 4, ink);
    polygon(c.cr(), {{776, 110}, {824, 110}, {814, 136}, {786, 136}});
    c.fillAndOutline(hex(0x8a8072), 3);
    // The socket is empty: the bulb was never changed.
    c.roundedRect(792, 136, 16, 14, 3);
    c.fillAndOutline(hex(0x4a4a4a), 3);
}

void door(const Canvas& c)
{
    cairo_t* cr = c.cr();
    doorPath(cr);
    c.fillAndOutline(hex(0x3a2a24), 5);
    cairo_rectangle(cr, doorLeft + 18, doorTop + 18, doorWidth - 36, doorHeight - 18);
    fillShaded(c, {doorLeft, 0}, hex(0x7a4a2a), {doorLeft + doorWidth, 0}, hex(0x5a3420), 4);
    // Panels, a small window, the handle and the lock.
    for (const double y : {doorTop + 150, doorTop + 300})
    {
        c.roundedRect(doorLeft + 44, y, doorWidth - 88, 120, 6);
        c.fillAndOutline(hex(0x6a3e24), 3);
    }
    c.roundedRect(doorLeft + 70, doorTop + 44, doorWidth - 140, 80, 30);
    c.fillAndOutline(duskBlue, 4);
    line(c, doorLeft + doorWidth / 2, doorTop + 44, doorLeft + doorWidth / 2, doorTop + 124, 4, ink);
    disc(c, doorLeft + doorWidth - 48, doorTop + 270, 12, brass, 3);
    c.roundedRect(doorLeft + doorWidth - 56, doorTop + 292, 16, 26, 4);
    c.fillAndOutline(brass, 3);
    disc(c, doorLeft + doorWidth - 48, doorTop + 302, 3, ink, 0);
    // A doormat.
    c.roundedRect(doorLeft + 20, wallBase + 14, doorWidth - 40, 30, 6);
    c.fillAndOutline(sackcloth, 3);
}

void receiptOnFloor(const Canvas& c)
{
    cairo_t* cr = c.cr();
    receiptPath(cr);
    fillShaded(c, {0, lh::receipt.y - 30}, receiptPaper, {0, lh::receipt.y + 26}, hex(0xcfc6ac), 3.5);
    // Creases and printed lines.
    line(c, lh::receipt.x - 6, lh::receipt.y - 28, lh::receipt.x + 6, lh::receipt.y + 22, 1.5, hex(0x9a927c));
    for (int i = 0; i < 3; ++i)
        line(c, lh::receipt.x - 36, lh::receipt.y - 10 + i * 10, lh::receipt.x - 12,
             lh::receipt.y - 12 + i * 10, 2, printGrey, 0.8);
    for (int i = 0; i < 3; ++i)
        line(c, lh::receipt.x + 12, lh::receipt.y - 14 + i * 10, lh::receipt.x + 40,
             lh::receipt.y - 12 + i * 10, 2, printGrey, 0.8);
}

void familyPortrait(const Canvas& c)
{
    c.roundedRect(404, 200, 120, 150, 6);
    c.fillAndOutline(brass, 5);
    cairo_rectangle(c.cr(), 418, 214, 92, 122);
    c.fillAndOutline(hex(0x8a9ab0), 3);
    // Four small faces: the parents and the two children.
    for (const auto& [x, y, r, tone] : {std::tuple{440.0, 252.0, 14.0, parentSkin},
                                        {486, 252, 14, parentSkin},
                                        {446, 300, 10, skin},
                                        {480, 300, 10, skin}})
        disc(c, x, y, r, tone, 2.5);
    disc(c, 480, 292, 6, hex(0xf3cd5a), 0);
}

void wallClock(const Canvas& c)
{
    c.roundedRect(1086, 150, 68, 200, 30);
    c.fillAndOutline(hex(0x5a3420), 4);
    disc(c, 1120, 196, 28, ivory, 4);
    line(c, 1120, 196, 1120, 176, 3, ink);
    line(c, 1120, 196, 1134, 202, 3, ink);
    line(c, 1120, 230, 1112, 310, 3, brass);
    disc(c, 1112, 316, 10, brass, 3);
}

void sofa(const Canvas& c)
{
    const Rgb dark = mix(velvet, ink, 0.35);
    c.roundedRect(sofaLeft + 30, 392, sofaRight - sofaLeft - 60, 180, 30);
    fillShaded(c, {0, 392}, mix(velvet, white, 0.1), {0, 572}, dark, 5);
    for (const double x : {sofaLeft + 180.0, sofaLeft + 330.0})
        line(c, x, 410, x, 560, 3, dark);
    c.roundedRect(sofaLeft + 40, 548, sofaRight - sofaLeft - 80, 60, 18);
    c.fillAndOutline(velvet, 5);
    c.roundedRect(sofaLeft + 40, 600, sofaRight - sofaLeft - 80, 90, 10);
    fillShaded(c, {0, 600}, dark, {0, 690}, mix(dark, ink, 0.3), 5);
    for (const double x : {sofaLeft, sofaRight - 70})
    {
        c.roundedRect(x, 470, 70, 220, 28);
        fillShaded(c, {x, 0}, mix(velvet, white, 0.08), {x + 70, 0}, dark, 5);
    }
    for (const double x : {sofaLeft + 40, sofaRight - 60})
    {
        c.roundedRect(x, 690, 20, 26, 4);
        c.fillAndOutline(hex(0x2a1c12), 3);
    }
}

void sideboardAndChest(const Canvas& c)
{
    cairo_t* cr = c.cr();
    c.roundedRect(1010, chestBottom, 220, 130, 6);
    fillShaded(c, {0, chestBottom}, mix(oak, white, 0.1), {0, chestBottom + 130}, mix(oak, ink, 0.3), 5);
    for (const double y : {chestBottom + 16, chestBottom + 70})
    {
        c.roundedRect(1026, y, 188, 44, 4);
        c.fillAndOutline(mix(oak, ink, 0.15), 3);
        disc(c, 1120, y + 22, 6, brass, 2.5);
    }
    // The chest: a domed lid, iron bands and a brass lock plate.
    chestPath(cr);
    fillShaded(c, {0, chestTop}, hex(0x8a5a32), {0, chestBottom}, darkOak, 5);
    line(c, chestLeft, chestTop + 40, chestLeft + chestWidth, chestTop + 40, 6, hex(0x2a2a30));
    for (const double x : {chestLeft + 28, chestLeft + chestWidth - 28})
        line(c, x, chestTop + 4, x, chestBottom, 8, hex(0x2a2a30));
    c.roundedRect(chestLeft + chestWidth / 2 - 26, chestTop + 46, 52, 46, 6);
    c.fillAndOutline(brass, 3.5);
    for (int i = 0; i < 3; ++i)
    {
        c.roundedRect(chestLeft + chestWidth / 2 - 21 + i * 15, chestTop + 60, 12, 18, 2);
        c.fillAndOutline(hex(0x2a2a30), 2);
    }
}

void sideTable(const Canvas& c)
{
    oval(c, tableX, tableTop, 86, 16, tableWood, 4);
    line(c, tableX, tableTop + 10, tableX, wallBase + 30, 10, tableWood);
    oval(c, tableX, wallBase + 32, 40, 9, tableWood, 4);
    // Brown bottles, one fallen, and pills spilt around them.
    for (const auto& [dx, h, label] : {std::tuple{-40.0, 70.0, "Zzz"}, {6, 84, "DODO"}, {52, 58, "Zzz"}})
    {
        const double x = tableX + dx;
        c.roundedRect(x - 17, tableTop - 8 - h, 34, h, 8);
        fillShaded(c, {x - 17, 0}, hex(0xc07a2a), {x + 17, 0}, hex(0x6a3a10), 3.5);
        c.roundedRect(x - 14, tableTop - 18 - h, 28, 14, 4);
        c.fillAndOutline(white, 3);
        c.roundedRect(x - 14, tableTop - 2 - h * 0.7, 28, 22, 3);
        c.fillAndOutline(ivory, 2);
        c.text(label, x, tableTop + 9 - h * 0.7, 10, labelInk, true, "EB Garamond", true);
    }
    for (const auto& [dx, y] : {std::pair{-58.0, 528.0}, {-22, 531}, {24, 529}, {64, 527}, {-10, 520}})
    {
        c.roundedRect(tableX + dx - 8, y - 4, 16, 8, 4);
        c.fillAndOutline(pillBlue, 2);
    }
}

constexpr double windowLeft = 1540, windowTop = 100;

void window(const Canvas& c)
{
    cairo_t* cr = c.cr();
    const double x0 = windowLeft, y0 = windowTop;
    cairo_rectangle(cr, x0, y0, 190, 260);
    c.fillAndOutline(hex(0x3a2a24), 5);
    c.verticalGradient(x0 + 16, y0 + 16, 158, 228, hex(0x10163a), hex(0x2a3a6a));
    // A full moon, the room's only light while the bulb is dead.
    c.glow(x0 + 120, y0 + 72, 70, moonHalo, 0.35);
    disc(c, x0 + 120, y0 + 72, 28, moonWhite, 0);
    disc(c, x0 + 112, y0 + 66, 6, hex(0xd8d2bc), 0);
    disc(c, x0 + 130, y0 + 82, 4, hex(0xd8d2bc), 0);
    line(c, x0 + 95, y0 + 16, x0 + 95, y0 + 244, 6, hex(0x3a2a24));
    line(c, x0 + 16, y0 + 130, x0 + 174, y0 + 130, 6, hex(0x3a2a24));
    for (const double side : {0.0, 1.0})
    {
        const double x = side == 0 ? x0 - 14 : x0 + 204;
        const double d = side == 0 ? 1 : -1;
        cairo_move_to(cr, x, y0 - 20);
        cairo_line_to(cr, x + d * 64, y0 - 20);
        cairo_curve_to(cr, x + d * 40, y0 + 90, x + d * 20, y0 + 160, x + d * 52, y0 + 280);
        cairo_line_to(cr, x, y0 + 280);
        cairo_close_path(cr);
        c.fillAndOutline(hex(0x7a3a4a), 4);
    }
    c.roundedRect(x0 - 30, y0 - 30, 250, 16, 6);
    c.fillAndOutline(brass, 3);
}

// The moonlight from the window: a pale shaft falling down to the left across the sofa, and the
// window's four panes lying on the floor boards.
void moonlight(const Canvas& c)
{
    cairo_t* cr = c.cr();
    const double x0 = windowLeft + 16, y0 = windowTop + 16, w = 158, h = 228;
    // Where the panes fall on the floor: moved down and to the left, squashed by the floor's slant.
    const Pt floor{x0 - 420, 820};
    const double fw = w * 1.5, fh = 150, shear = -220;
    cairo_pattern_t* shaft = cairo_pattern_create_linear(x0 + w, y0, floor.x, floor.y + fh);
    cairo_pattern_add_color_stop_rgba(shaft, 0, moonWhite.r, moonWhite.g, moonWhite.b, 0.16);
    cairo_pattern_add_color_stop_rgba(shaft, 1, moonWhite.r, moonWhite.g, moonWhite.b, 0.05);
    polygon(cr, {{x0, y0},
                 {x0 + w, y0},
                 {x0 + w, y0 + h},
                 {floor.x + fw + shear, floor.y + fh},
                 {floor.x + shear, floor.y + fh},
                 {floor.x, floor.y}});
    cairo_set_source(cr, shaft);
    cairo_fill(cr);
    cairo_pattern_destroy(shaft);
    // The four panes on the floor, split by the shadow of the window's cross.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
        {
            const double top = floor.y + row * fh / 2, bottom = top + fh / 2 - 8;
            const double slantTop = shear * row / 2, slantBottom = shear * (row + 1) / 2 - 8 * shear / fh;
            const double left = floor.x + column * fw / 2, right = left + fw / 2 - 10;
            polygon(cr, {{left + slantTop, top},
                         {right + slantTop, top},
                         {right + slantBottom, bottom},
                         {left + slantBottom, bottom}});
            c.colour(moonWhite, 0.1);
            cairo_fill(cr);
        }
}

// The father's red flashlight, forgotten on the sofa's edge beside him, where it lies in the dark.
void flashlightOnSofa(const Canvas& c)
{
    cairo_t* cr = c.cr();
    const double x = lh::flashlight.x, y = lh::flashlight.y;
    cairo_rectangle(cr, x - 62, y - 15, 100, 30);
    fillShaded(c, {0, y - 15}, hex(0xd0402e), {0, y + 15}, hex(0x6e1c14), 4);
    for (int i = 0; i < 4; ++i)
        line(c, x - 52 + i * 8, y - 10, x - 52 + i * 8, y + 10, 2, ink, 0.6);
    polygon(cr, {{x + 36, y - 15}, {x + 70, y - 25}, {x + 70, y + 25}, {x + 36, y + 15}});
    fillShaded(c, {0, y - 25}, flashlightMetal, {0, y + 25}, flashlightShade, 4);
    oval(c, x + 71, y, 6, 25, lensLight, 3);
    c.roundedRect(x - 14, y - 22, 18, 8, 3);
    c.fillAndOutline(switchBlack, 3);
}

// What still lies about when the room is painted.
struct Lying
{
    bool flashlight;
    bool receipt;
};

void paintLivingRoom(const Canvas& c, Lying lying)
{
    wall(c);
    floorBoards(c);
    ceilingLamp(c);
    familyPortrait(c);
    door(c);
    wallClock(c);
    window(c);
    sofa(c);
    paintParents(c);
    paintMotherArm(c);
    sideboardAndChest(c);
    sideTable(c);
    if (lying.flashlight)
        flashlightOnSofa(c);
    if (lying.receipt)
        receiptOnFloor(c);
    moonlight(c);
}

// The room is only seen lit once Hansel holds the flashlight.
void writeLitLivingRoom(const std::string& path, bool receiptLies)
{
    Canvas c(layout::viewWidth, layout::viewHeight);
    paintLivingRoom(c, {false, receiptLies});
    c.vignette(0.35);
    c.grain(43, 0.03);
    c.writePng(path);
}

// The same room with the lights out: almost black, a breath of moonlight from the window, and
// a glint on the flashlight's lens.
void writeDarkLivingRoom(const std::string& path)
{
    Canvas c(layout::viewWidth, layout::viewHeight);
    paintLivingRoom(c, {true, true});
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.colour(hex(0x020308), 0.95);
    cairo_fill(c.cr());
    c.glow(windowLeft + 95, windowTop + 130, 420, hex(0x6a7ab0), 0.07);
    const double lensX = lh::flashlight.x + 71, lensY = lh::flashlight.y;
    c.glow(lensX, lensY, 40, lensLight, 0.35);
    c.glow(lensX, lensY, 12, white, 0.6);
    line(c, lensX - 16, lensY, lensX + 16, lensY, 2, lensLight, 0.6);
    line(c, lensX, lensY - 16, lensX, lensY + 16, 2, lensLight, 0.6);
    c.vignette(0.5);
    c.grain(47, 0.02);
    c.writePng(path);
}

// Each zone is the thing's own outline, widened a little so that a click on its edge counts.
void writeLivingRoomMask(const std::string& path)
{
    Canvas c(layout::viewWidth, layout::viewHeight);
    prepareMask(c);
    cairo_t* cr = c.cr();
    auto zone = [&](void (*shape)(cairo_t*), Rgb colour, double margin)
    {
        shape(cr);
        c.colour(colour);
        cairo_fill_preserve(cr);
        maskStroke(c, colour, margin);
    };
    zone(doorPath, rgb(lh::doorZone), 8);
    zone(receiptPath, rgb(lh::receiptZone), 16);
    zone(parentsPath, rgb(lh::parentsZone), 8);
    zone(motherArmPath, rgb(lh::motherArmZone), 8);
    zone(chestPath, rgb(lh::chestZone), 10);
    zone(sleepingAidPath, rgb(lh::sleepingAidZone), 6);
    zone(flashlightPath, rgb(lh::flashlightZone), 16);
    writePsd(c, path);
}
} // namespace

void addLivingRoom(Generator& generator)
{
    generator.add(resource::picture::livingRoom, [](const std::string& p) { writeLitLivingRoom(p, true); });
    generator.add(resource::picture::livingRoomWithoutReceipt,
                  [](const std::string& p) { writeLitLivingRoom(p, false); });
    generator.add(resource::picture::darkLivingRoom, writeDarkLivingRoom);
    generator.add(resource::file::livingRoomMask, writeLivingRoomMask);
}
