#include "painters/Parents.h"

#include <cmath>

using palette::ink;
using palette::ivory;
using palette::nightgown;
using palette::parentSkin;
using palette::pyjamas;
using palette::white;

namespace
{
constexpr double motherHeadX = 1540, motherHeadY = 470;
constexpr double motherTorsoX = 1670;

void motherHeadPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, motherHeadX, motherHeadY, 44, 0, 2 * M_PI);
}

void motherTorsoPath(cairo_t* cr)
{
    ellipsePath(cr, motherTorsoX, 505, 100, 52);
}

// Her legs up on the armrest.
void motherLegsPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 1750, 478);
    cairo_curve_to(cr, 1790, 470, 1826, 490, 1846, 506);
    cairo_line_to(cr, 1842, 546);
    cairo_curve_to(cr, 1810, 546, 1780, 548, 1744, 548);
    cairo_close_path(cr);
}

void motherFeetPath(cairo_t* cr)
{
    ellipsePath(cr, 1856, 524, 16, 22);
}

constexpr double fatherX = 1420;

void fatherHeadPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, fatherX, 372, 50, 0, 2 * M_PI);
}

void fatherBellyPath(cairo_t* cr)
{
    ellipsePath(cr, fatherX, 492, 82, 92);
}

// His shins, down to the floor.
void fatherLegsPath(cairo_t* cr)
{
    for (const double x : {fatherX - 52, fatherX + 6})
    {
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, x, 560, 46, 144);
    }
}

// The mother's arm hanging over the front of the sofa, the code written on it.
constexpr double armLeft = 1648, armTop = 530, armWidthRoom = 66, armLength = 170;
constexpr double handX = armLeft + armWidthRoom / 2, handY = armTop + armLength + 10;
} // namespace

void parentsPath(cairo_t* cr)
{
    motherHeadPath(cr);
    motherTorsoPath(cr);
    motherLegsPath(cr);
    motherFeetPath(cr);
    fatherHeadPath(cr);
    fatherBellyPath(cr);
    fatherLegsPath(cr);
}

void motherArmPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    const double r = armWidthRoom / 2;
    cairo_arc(cr, armLeft + r, armTop + r, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, armLeft + armWidthRoom, armTop + armLength);
    cairo_line_to(cr, armLeft, armTop + armLength);
    cairo_close_path(cr);
    ellipsePath(cr, handX, handY, 38, 30);
}

void paintParents(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // The father, sitting asleep with his head thrown back.
    fatherLegsPath(cr);
    c.fillAndOutline(pyjamas, 4);
    for (const double x : {fatherX - 29, fatherX + 29})
        oval(c, x, 706, 30, 12, hex(0x5a4030), 4);
    fatherBellyPath(cr);
    c.fillAndOutline(pyjamas, 5);
    for (int i = 0; i < 4; ++i)
        disc(c, fatherX, 430 + i * 34, 4, ivory, 2);
    fatherHeadPath(cr);
    c.fillAndOutline(parentSkin, 5);
    // A bald crown, a moustache, shut eyes, the mouth open on a snore.
    cairo_new_sub_path(cr);
    cairo_arc(cr, fatherX, 372, 50, M_PI * 0.9, M_PI * 1.1);
    stroke(c, 10, hex(0x5a4030));
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, fatherX + side * 18, 362, 9, 0.1 * M_PI, 0.9 * M_PI);
        stroke(c, 4, ink);
    }
    oval(c, fatherX, 400, 13, 10, hex(0x5a2028), 3);
    c.ellipse(fatherX, 386, 26, 7);
    c.fillAndOutline(hex(0x5a4030), 3);
    snore(c, fatherX - 110, 320, {24, 28}, 28, 9);
    // The mother along the sofa, her head against his side and her feet on the armrest.
    motherLegsPath(cr);
    c.fillAndOutline(nightgown, 4);
    motherFeetPath(cr);
    c.fillAndOutline(parentSkin, 4);
    motherTorsoPath(cr);
    c.fillAndOutline(nightgown, 5);
    for (int i = 0; i < 5; ++i)
        disc(c, motherTorsoX - 64 + i * 32, 500 + (i % 2) * 14, 5, ivory, 0);
    motherHeadPath(cr);
    c.fillAndOutline(parentSkin, 5);
    // Curlers in her hair, shut eyes.
    cairo_new_sub_path(cr);
    cairo_arc(cr, motherHeadX, motherHeadY, 44, M_PI * 1.1, M_PI * 2.05);
    stroke(c, 14, hex(0x8a4a2a));
    for (int i = 0; i < 4; ++i)
    {
        const double a = M_PI * (1.2 + i * 0.25);
        c.roundedRect(motherHeadX + std::cos(a) * 46 - 9, motherHeadY + std::sin(a) * 46 - 6, 18, 12, 5);
        c.fillAndOutline(hex(0xe87aa0), 2.5);
    }
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, motherHeadX + side * 14, motherHeadY + 4, 7, 0.1 * M_PI, 0.9 * M_PI);
        stroke(c, 3.5, ink);
    }
    cairo_move_to(cr, motherHeadX - 10, motherHeadY + 24);
    cairo_curve_to(cr, motherHeadX - 4, motherHeadY + 30, motherHeadX + 4, motherHeadY + 30, motherHeadX + 10,
                   motherHeadY + 24);
    stroke(c, 3, ink);
    snore(c, motherHeadX + 60, 400, {24, 28}, 28, 9);
}

void paintMotherArm(const Canvas& c)
{
    cairo_t* cr = c.cr();
    motherArmPath(cr);
    fillShaded(c, {armLeft, 0}, mix(parentSkin, white, 0.15), {armLeft + armWidthRoom, 0},
               mix(parentSkin, ink, 0.1), 5);
    // The nightgown's sleeve at the shoulder, fingers at the hand.
    c.roundedRect(armLeft - 6, armTop - 8, armWidthRoom + 12, 40, 16);
    c.fillAndOutline(nightgown, 4);
    for (int i = 0; i < 4; ++i)
    {
        c.roundedRect(handX - 30 + i * 15, handY + 14, 13, 26, 6);
        c.fillAndOutline(parentSkin, 3);
    }
    // The number she wrote on it, in big ballpoint digits.
    c.text("749", armLeft + armWidthRoom / 2, armTop + 96, 34, hex(0x1a2a6a), true, "EB Garamond", true);
}
