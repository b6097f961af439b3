/*
 * Paints the four pictures of the chest's lock, which are the chest, an up and a down arrow and
 * the opening button, and hands their writers to the Generator. The chest is painted in the house
 * view's own coordinates and shifted onto its small canvas, so wheels, sockets and windows take
 * their places straight from layout::house. Arrows and button start at 0, 0 on canvases of their
 * own. Painting runs from back to front, body before lock plate, so swapping steps would hide
 * parts.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Paint.h"

#include "data/Layout.h"

#include <string>
#include <utility>

// The chest's lock close-up, drawn over the living room and centred on the view: three wheels with
// an arrow above and below each, the windows where the game writes the digits, and the button
// that opens it.
namespace
{
namespace lh = layout::house;

using palette::brass;
using palette::ink;
using palette::oak;
using palette::white;

constexpr int chestPictureWidth = 820;
constexpr int chestPictureHeight = 700;
// Top-left corner of the picture in view coordinates, half the picture's size back from
// chestCentre, so the centre lands on pixel 410, 350 of the 820 by 700 canvas.
constexpr double chestOffsetX = lh::chestCentre.x - chestPictureWidth / 2.0;
constexpr double chestOffsetY = lh::chestCentre.y - chestPictureHeight / 2.0;
constexpr int buttonWidth = 200;
constexpr int buttonHeight = 32;
constexpr int arrowWidth = 72;
constexpr int arrowHeight = 52;
// The windows under the wheels where the game writes the digits, and the wheels' drums.
constexpr double readoutWidth = 96;
// Starts half a button's height below chestButton.y while readoutBottom stays at 806, so moving
// the button down in the layout shortens the windows.
constexpr double readoutTop = lh::chestButton.y + buttonHeight / 2.0;
constexpr double readoutBottom = 806;
constexpr double drumTop = lh::arrowUpY + 38;
constexpr double drumBottom = lh::arrowDownY - 36;
constexpr double drumWidth = 84;

void chestFront(const Canvas& c)
{
    cairo_t* cr = c.cr();
    c.roundedRect(chestOffsetX + 8, chestOffsetY + 8, chestPictureWidth - 16, chestPictureHeight - 16, 18);
    fillShaded(c, {0, chestOffsetY}, mix(oak, white, 0.08), {0, chestOffsetY + chestPictureHeight},
               mix(oak, ink, 0.35), 6);
    // The open lid's dark inside along the top, then the planks.
    c.roundedRect(chestOffsetX + 20, chestOffsetY + 18, chestPictureWidth - 40, 40, 10);
    c.fillAndOutline(hex(0x1a1010), 4);
    for (int i = 1; i < 6; ++i)
        line(c, chestOffsetX + 14, chestOffsetY + 60 + i * 105, chestOffsetX + chestPictureWidth - 14,
             chestOffsetY + 60 + i * 105, 3, mix(oak, ink, 0.5), 0.8);
    // Short, nearly level strokes for the wood grain, from a fixed seed; the bands painted next
    // cover those that run beneath them.
    Rng rng(53);
    for (int i = 0; i < 60; ++i)
    {
        const double x = rng.range(chestOffsetX + 20, chestOffsetX + chestPictureWidth - 40);
        const double y = rng.range(chestOffsetY + 70, chestOffsetY + chestPictureHeight - 20);
        line(c, x, y, x + rng.range(30, 90), y + rng.range(-2, 2), 1.5, mix(oak, ink, 0.4), 0.5);
    }
    // Iron bands down both sides with rivets.
    for (const double x : {chestOffsetX + 70, chestOffsetX + chestPictureWidth - 70})
    {
        cairo_rectangle(cr, x - 26, chestOffsetY + 58, 52, chestPictureHeight - 66);
        fillShaded(c, {x - 26, 0}, hex(0x4a4a52), {x + 26, 0}, hex(0x24242a), 4);
        // Rivets sit at 90, 170 and so on down to 650, eight to a band; the next, at 730, is past
        // the limit of 680.
        for (double y = chestOffsetY + 90; y < chestOffsetY + chestPictureHeight - 20; y += 80)
            disc(c, x, y, 6, hex(0x8a8a92), 2.5);
    }
}

void lockPlate(const Canvas& c)
{
    cairo_t* cr = c.cr();
    const double left = lh::wheelX[0] - 100, right = lh::wheelX[2] + 100;
    const double top = lh::arrowUpY - 44, bottom = readoutBottom + 14;
    c.roundedRect(left, top, right - left, bottom - top, 24);
    fillShaded(c, {left, top}, hex(0xf0c870), {right, bottom}, hex(0x8a6420), 5);
    c.roundedRect(left + 12, top + 12, right - left - 24, bottom - top - 24, 16);
    stroke(c, 3, hex(0x6a4a18), 0.8);
    for (const auto& [x, y] : {std::pair{left + 24, top + 24},
                               {right - 24, top + 24},
                               {left + 24, bottom - 24},
                               {right - 24, bottom - 24}})
    {
        disc(c, x, y, 8, hex(0xc89a40), 2.5);
        line(c, x - 5, y - 5, x + 5, y + 5, 2, ink);
    }
    for (int i = 0; i < 3; ++i)
    {
        const double x = lh::wheelX[i];
        // Sockets for the arrows above and below each wheel.
        for (const double y : {lh::arrowUpY, lh::arrowDownY})
        {
            // At 88 by 64 the socket leaves a rim of 8 at the sides and 6 above and below around a
            // 72 by 52 arrow picture centred on it.
            c.roundedRect(x - 44, y - 32, 88, 64, 14);
            c.fillAndOutline(hex(0x3a2a14), 3.5);
        }
        // The drum in its slot: ridged, shaded as a cylinder turning on its axis.
        c.roundedRect(x - drumWidth / 2 - 8, drumTop - 8, drumWidth + 16, drumBottom - drumTop + 16, 10);
        // The slot comes after the sockets because it overlaps them slightly: its top is at
        // arrowUpY + 30, while the upper socket reaches arrowUpY + 32.
        c.fillAndOutline(hex(0x2a1e10), 4);
        cairo_rectangle(cr, x - drumWidth / 2, drumTop, drumWidth, drumBottom - drumTop);
        // Dark at both ends and bright in the middle. Cairo's source holds its own reference, so
        // the pattern can be destroyed once the fill is done.
        cairo_pattern_t* drum = cairo_pattern_create_linear(0, drumTop, 0, drumBottom);
        cairo_pattern_add_color_stop_rgb(drum, 0, 0.18, 0.14, 0.08);
        cairo_pattern_add_color_stop_rgb(drum, 0.5, 0.86, 0.74, 0.50);
        cairo_pattern_add_color_stop_rgb(drum, 1, 0.18, 0.14, 0.08);
        cairo_set_source(cr, drum);
        cairo_fill(cr);
        cairo_pattern_destroy(drum);
        for (double y = drumTop + 10; y < drumBottom; y += 16)
            line(c, x - drumWidth / 2 + 4, y, x + drumWidth / 2 - 4, y, 2.5, ink, 0.35);
        // A groove leads from the drum down to its window.
        line(c, x, lh::arrowDownY + 34, x, readoutTop - 4, 4, hex(0x6a4a18), 0.7);
    }
    // The windows where the dialled digits show, on black enamel.
    for (int i = 0; i < 3; ++i)
    {
        // Windows follow digitX while the grooves above follow wheelX, so the two arrays have to
        // agree for a groove to meet its window.
        const double x = lh::digitX[i];
        c.roundedRect(x - readoutWidth / 2 - 6, readoutTop - 2, readoutWidth + 12,
                      readoutBottom - readoutTop + 8, 10);
        c.fillAndOutline(hex(0x6a4a18), 3);
        c.roundedRect(x - readoutWidth / 2, readoutTop + 4, readoutWidth, readoutBottom - readoutTop - 4, 8);
        fillShaded(c, {0, readoutTop}, hex(0x0c0a10), {0, readoutBottom}, hex(0x24202a), 3);
    }
}

void writeChest(const std::string& path)
{
    Canvas c(chestPictureWidth, chestPictureHeight);
    cairo_translate(c.cr(), -chestOffsetX, -chestOffsetY);
    chestFront(c);
    lockPlate(c);
    c.grain(59, 0.03);
    c.writePng(path);
}

// Corners stay 5 or 6 inside the picture to leave room for the outline: pointing up they are 36, 5
// then 66, 46 then 6, 46. Both directions are shaded light at the top, so they look lit from the
// same side.
void arrow(const Canvas& c, bool up)
{
    cairo_t* cr = c.cr();
    const double w = arrowWidth, h = arrowHeight;
    if (up)
        polygon(cr, {{w / 2, 5}, {w - 6, h - 6}, {6, h - 6}});
    else
        polygon(cr, {{6, 6}, {w - 6, 6}, {w / 2, h - 5}});
    fillShaded(c, {0, 0}, hex(0xfff2c8), {0, h}, brass, 4);
}

void writeArrow(const std::string& path, bool up)
{
    Canvas c(arrowWidth, arrowHeight);
    arrow(c, up);
    c.writePng(path);
}

void writeChestButton(const std::string& path, const Words& words)
{
    Canvas c(buttonWidth, buttonHeight);
    c.roundedRect(3, 3, buttonWidth - 6, buttonHeight - 6, 10);
    fillShaded(c, {0, 0}, hex(0xa8d080), {0, buttonHeight}, hex(0x4a7a30), 3.5);
    c.text(words(text::pictures::open), buttonWidth / 2.0, buttonHeight / 2.0, 20, hex(0x10200a), true,
           "EB Garamond", true);
    c.writePng(path);
}
} // namespace

void addChest(Generator& generator)
{
    generator.add(resource::picture::chest, writeChest);
    // The lambdas fix the direction because add passes a writer only the path; the button needs
    // addWorded since its label comes from Words.
    generator.add(resource::picture::arrowUp, [](const std::string& p) { writeArrow(p, true); });
    generator.add(resource::picture::arrowDown, [](const std::string& p) { writeArrow(p, false); });
    generator.addWorded(resource::picture::chestButton, writeChestButton);
}
