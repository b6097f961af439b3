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

// The father sits sunk into the sofa's left end: his head rests on its back, his seat on its
// cushion, his thighs come forward over the cushion's front and his shins hang down to the floor.
constexpr double fatherX = 1420;
constexpr double fatherHeadX = fatherX - 8, fatherHeadY = 396;
constexpr double fatherLegX[2] = {fatherX - 30, fatherX + 30};
constexpr double kneeY = 626;
constexpr double floorY = 706;

void fatherHeadPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, fatherHeadX, fatherHeadY, 46, 0, 2 * M_PI);
}

void fatherBellyPath(cairo_t* cr)
{
    ellipsePath(cr, fatherX, 502, 78, 82);
}

// Seen from the front, the thighs are short and the knees round.
void fatherThighsPath(cairo_t* cr)
{
    for (const double x : fatherLegX)
        roundedRectPath(cr, x - 29, 550, 58, kneeY - 550, 27);
}

void fatherShinsPath(cairo_t* cr)
{
    for (const double x : fatherLegX)
    {
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, x - 20, kneeY - 16, 40, floorY - kneeY + 10);
    }
}

// His near arm lies along the armrest, the other hand rests on his belly.
void fatherArmsPath(cairo_t* cr)
{
    cairo_move_to(cr, fatherX - 64, 450);
    cairo_curve_to(cr, fatherX - 100, 462, fatherX - 112, 476, fatherX - 118, 492);
    cairo_move_to(cr, fatherX + 66, 452);
    cairo_curve_to(cr, fatherX + 92, 494, fatherX + 70, 530, fatherX + 22, 540);
}

// Her head at (x, y): curlers in her hair, the eyes shut in sleep or open.
void motherHead(const Canvas& c, double x, double y, bool awake)
{
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 44, 0, 2 * M_PI);
    c.fillAndOutline(parentSkin, 5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 44, M_PI * 1.1, M_PI * 2.05);
    stroke(c, 14, hex(0x8a4a2a));
    for (int i = 0; i < 4; ++i)
    {
        const double a = M_PI * (1.2 + i * 0.25);
        c.roundedRect(x + std::cos(a) * 46 - 9, y + std::sin(a) * 46 - 6, 18, 12, 5);
        c.fillAndOutline(hex(0xe87aa0), 2.5);
    }
    for (const double side : {-1.0, 1.0})
    {
        if (awake)
        {
            oval(c, x + side * 14 + 3, y + 2, 7, 8, white, 3);
            disc(c, x + side * 14 + 6, y + 3, 3, ink, 0);
            continue;
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + side * 14, y + 4, 7, 0.1 * M_PI, 0.9 * M_PI);
        stroke(c, 3.5, ink);
    }
    cairo_move_to(cr, x - 10, y + 24);
    cairo_curve_to(cr, x - 4, y + 30, x + 4, y + 30, x + 10, y + 24);
    stroke(c, 3, ink);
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
    fatherThighsPath(cr);
    fatherShinsPath(cr);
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
    constexpr Rgb hair = hex(0x5a4030);
    // The father, asleep where he sat down, his head thrown back on the sofa: shins and slippers
    // first, then his belly, his lap over it, his arms and his head.
    fatherShinsPath(cr);
    fillShaded(c, {0, kneeY}, mix(pyjamas, ink, 0.25), {0, floorY}, pyjamas, 4);
    for (const double x : fatherLegX)
        oval(c, x, floorY, 30, 12, hair, 4);
    fatherBellyPath(cr);
    c.fillAndOutline(pyjamas, 5);
    for (int i = 0; i < 3; ++i)
        disc(c, fatherX, 446 + i * 34, 4, ivory, 2);
    // The lap catches the light from above; the knees throw a shadow on the shins.
    fatherThighsPath(cr);
    fillShaded(c, {0, 550}, mix(pyjamas, white, 0.18), {0, kneeY}, mix(pyjamas, ink, 0.08), 4);
    for (const double x : fatherLegX)
        line(c, x - 14, 568, x + 14, 568, 3, mix(pyjamas, ink, 0.3), 0.5);
    fatherArmsPath(cr);
    outlinedStroke(c, pyjamas, 28, 38);
    disc(c, fatherX - 120, 498, 17, parentSkin, 3.5);
    disc(c, fatherX + 20, 540, 17, parentSkin, 3.5);
    // His head lolls to one side: a bald crown, a moustache, shut eyes, the mouth open on a snore.
    fatherHeadPath(cr);
    c.fillAndOutline(parentSkin, 5);
    cairo_save(cr);
    cairo_translate(cr, fatherHeadX, fatherHeadY);
    cairo_rotate(cr, -0.18);
    for (const double a : {0.9, -0.1})
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 46, M_PI * a, M_PI * (a + 0.2));
        stroke(c, 10, hair);
    }
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, side * 17, -8, 9, 0.1 * M_PI, 0.9 * M_PI);
        stroke(c, 4, ink);
    }
    oval(c, 0, 28, 12, 10, hex(0x5a2028), 3);
    c.ellipse(0, 14, 24, 7);
    c.fillAndOutline(hair, 3);
    cairo_restore(cr);
    snore(c, fatherHeadX - 100, 310, {24, 28}, 28, 9);
    // The mother along the sofa, her head against his side and her feet on the armrest.
    motherLegsPath(cr);
    c.fillAndOutline(nightgown, 4);
    motherFeetPath(cr);
    c.fillAndOutline(parentSkin, 4);
    motherTorsoPath(cr);
    c.fillAndOutline(nightgown, 5);
    for (int i = 0; i < 5; ++i)
        disc(c, motherTorsoX - 64 + i * 32, 500 + (i % 2) * 14, 5, ivory, 0);
    motherHead(c, motherHeadX, motherHeadY, false);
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

Pt paintFatherStanding(const Canvas& c, double x, double ground, double scale, double reach)
{
    cairo_t* cr = c.cr();
    constexpr Rgb hair = hex(0x5a4030);
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    cairo_scale(cr, scale, scale);
    // Legs in his pyjamas, slippers.
    for (const double side : {-1.0, 1.0})
    {
        cairo_rectangle(cr, side * 30 - 23, -150, 46, 136);
        c.fillAndOutline(pyjamas, 4);
        oval(c, side * 32, -10, 32, 12, hair, 4);
    }
    // The far arm hangs at his side.
    cairo_move_to(cr, -60, -270);
    cairo_curve_to(cr, -86, -230, -88, -190, -80, -160);
    outlinedStroke(c, mix(pyjamas, ink, 0.2), 26, 36);
    disc(c, -80, -152, 16, parentSkin, 3.5);
    // The belly, buttoned.
    ellipsePath(cr, 0, -232, 82, 96);
    c.fillAndOutline(pyjamas, 5);
    for (int i = 0; i < 4; ++i)
        disc(c, 0, -300 + i * 34, 4, ivory, 2);
    // The near arm reaches out.
    const Pt hand{72 + 60 * reach, -170 - 80 * reach};
    cairo_move_to(cr, 58, -280);
    cairo_curve_to(cr, 84 + 20 * reach, -250, 84 + 40 * reach, -200 - 60 * reach, hand.x, hand.y);
    outlinedStroke(c, pyjamas, 26, 36);
    disc(c, hand.x, hand.y, 16, parentSkin, 3.5);
    // His head: the bald crown and its fringe, the moustache, eyes wide open on the money.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -372, 50, 0, 2 * M_PI);
    c.fillAndOutline(parentSkin, 5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -372, 50, M_PI * 0.9, M_PI * 1.1);
    stroke(c, 10, hair);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -372, 50, -M_PI * 0.1, M_PI * 0.1);
    stroke(c, 10, hair);
    for (const double side : {-1.0, 1.0})
    {
        oval(c, side * 18 + 4, -382, 8, 9, white, 3);
        disc(c, side * 18 + 7, -381, 3.5, ink, 0);
    }
    c.ellipse(4, -352, 26, 7);
    c.fillAndOutline(hair, 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 4, -344, 12, 0.2 * M_PI, 0.8 * M_PI);
    stroke(c, 3.5, ink);
    double hx = hand.x, hy = hand.y;
    cairo_user_to_device(cr, &hx, &hy);
    cairo_restore(cr);
    cairo_device_to_user(cr, &hx, &hy);
    return {hx, hy};
}

void paintMotherPeeking(const Canvas& c, double x, double y, double scale)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Her shoulders in the nightgown, her head, a hand on the door frame.
    c.roundedRect(-60, 30, 120, 140, 40);
    c.fillAndOutline(nightgown, 5);
    motherHead(c, 0, 0, true);
    disc(c, 62, 70, 16, parentSkin, 3.5);
    cairo_restore(cr);
}
