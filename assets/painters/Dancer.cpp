#include "painters/Dancer.h"

#include "data/Layout.h"

#include <cmath>

using palette::blond;
using palette::cheekPink;
using palette::dancerGown;
using palette::feather;
using palette::ink;
using palette::skin;

namespace cabaret = layout::cabaret;

namespace
{
// An arm's segment as a bold tube with the ink outline.
void limb(const Canvas& c, Pt from, Pt to, Rgb colour)
{
    cairo_move_to(c.cr(), from.x, from.y);
    cairo_line_to(c.cr(), to.x, to.y);
    outlinedStroke(c, colour, 15, 23);
}
} // namespace

void paintDancer(const Canvas& c, int frame)
{
    const double t = 2 * M_PI * frame / cabaret::dancerFrameCount;
    const double sway = std::sin(t);
    const double bob = std::abs(std::cos(t)) * 6;
    // A little left of the middle: the fan needs room on her right.
    const double cx = 0.42 * cabaret::dancerFrameWidth;
    // The feathers of her hem, and the shadow under them, end 3 to 4 pixels above the frame's bottom.
    const double feet = cabaret::dancerFrameHeight - 12;
    const double hips = feet - 150 - bob;
    const double shoulders = hips - 95;
    const double hipX = cx + sway * 14;
    const double neckX = cx - sway * 8;
    fadingShadow(c, cx, feet + 2, 70, 6);
    // Gown from the waist to the floor, its hem swinging.
    cairo_move_to(c.cr(), hipX - 36, hips - 10);
    cairo_curve_to(c.cr(), hipX - 60, hips + 60, cx - 80 - sway * 16, feet - 40, cx - 86 - sway * 20, feet);
    cairo_curve_to(c.cr(), cx - 30, feet + 10, cx + 30, feet - 10, cx + 86 - sway * 20, feet);
    cairo_curve_to(c.cr(), cx + 80 - sway * 16, feet - 40, hipX + 60, hips + 60, hipX + 36, hips - 10);
    cairo_close_path(c.cr());
    c.fillAndOutline(dancerGown, 4);
    // Feathers around the hem.
    for (int i = 0; i < 9; ++i)
    {
        const double fx = cx - 80 + i * 20 - sway * 20;
        c.ellipse(fx, feet - 6 + (i % 2) * 4, 14, 9);
        c.fillAndOutline(feather, 2);
    }
    // Bodice.
    cairo_move_to(c.cr(), hipX - 36, hips);
    cairo_curve_to(c.cr(), hipX - 34, hips - 50, neckX - 44, shoulders + 30, neckX - 40, shoulders + 4);
    cairo_line_to(c.cr(), neckX + 40, shoulders + 4);
    cairo_curve_to(c.cr(), neckX + 44, shoulders + 30, hipX + 34, hips - 50, hipX + 36, hips);
    cairo_close_path(c.cr());
    c.fillAndOutline(dancerGown, 4);
    // Sequins catch the spotlight differently on every frame.
    Rng sparkle(100 + frame);
    for (int i = 0; i < 26; ++i)
    {
        const double sy = sparkle.range(shoulders + 20, feet - 30);
        const double halfWidth = 30 + (sy - shoulders) / (feet - shoulders) * 44;
        const double sx = hipX + sparkle.range(-0.8, 0.8) * halfWidth;
        disc(c, sx, sy, sparkle.range(1.5, 3.2), hex(0xfff2b0), 0);
    }
    // Left hand on the hip: a bold arm like everyone else's, in a long satin glove.
    const Pt leftShoulder{neckX - 40, shoulders + 12};
    const Pt leftElbow{hipX - 66, hips - 52};
    const Pt leftHand{hipX - 38, hips - 8};
    limb(c, leftShoulder, leftElbow, skin);
    limb(c, leftElbow, leftHand, feather);
    disc(c, leftHand.x, leftHand.y, 10, feather, 3);
    // Right arm raised out to her side, the fan swinging beside her head.
    const double armAngle = -0.35 + 0.25 * std::sin(t);
    const Pt rightShoulder{neckX + 40, shoulders + 10};
    const Pt rightElbow{rightShoulder.x + std::cos(armAngle) * 52, rightShoulder.y + std::sin(armAngle) * 52};
    const Pt rightHand{rightElbow.x + std::cos(armAngle - 0.75) * 46,
                       rightElbow.y + std::sin(armAngle - 0.75) * 46};
    limb(c, rightShoulder, rightElbow, skin);
    limb(c, rightElbow, rightHand, feather);
    const double fanAngle = 0.15 + 0.35 * std::sin(t);
    for (int i = 0; i < 7; ++i)
    {
        const double a = fanAngle + (i - 3) * 0.24;
        cairo_save(c.cr());
        cairo_translate(c.cr(), rightHand.x, rightHand.y);
        cairo_rotate(c.cr(), a);
        c.ellipse(0, -30, 10, 30);
        c.fillAndOutline(i % 2 ? feather : hex(0xff8ab4), 2.5);
        cairo_restore(c.cr());
    }
    disc(c, rightHand.x, rightHand.y, 10, feather, 3);
    // The feather boa across the shoulders.
    for (int i = 0; i < 8; ++i)
    {
        const double bx = neckX - 46 + i * 13;
        const double by = shoulders + 6 + std::sin(i * 0.9 + t) * 3;
        disc(c, bx, by, 10, feather, 2);
    }
    // Head: golden curls, a smile, a plume in the hair.
    const double headX = neckX + sway * 4;
    const double headY = shoulders - 36;
    for (int i = 0; i < 9; ++i)
    {
        const double a = M_PI * (0.85 + i * 0.165);
        disc(c, headX + std::cos(a) * 34, headY + std::sin(a) * 34 + 6, 15, blond, 3);
    }
    disc(c, headX, headY, 30, skin, 4);
    for (int i = 0; i < 5; ++i)
        disc(c, headX - 24 + i * 12, headY - 26, 12, blond, 2.5);
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), headX + side * 11, headY + 2, 5, 1.1 * M_PI, 1.9 * M_PI);
        c.colour(ink);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
        disc(c, headX + side * 18, headY + 12, 5, cheekPink, 0);
    }
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), headX, headY + 12, 9, 0.15 * M_PI, 0.85 * M_PI);
    c.colour(hex(0x9a1a2a));
    cairo_set_line_width(c.cr(), 3.5);
    cairo_stroke(c.cr());
    cairo_save(c.cr());
    cairo_translate(c.cr(), headX + 18, headY - 30);
    cairo_rotate(c.cr(), 0.4 + 0.15 * sway);
    c.ellipse(0, -22, 8, 26);
    c.fillAndOutline(hex(0xff8ab4), 2.5);
    cairo_restore(c.cr());
    disc(c, headX + 16, headY - 28, 7, hex(0xfff2b0), 2);
}
