#include "painters/Grethel.h"

#include "data/Layout.h"

#include <algorithm>
#include <cmath>

using palette::bib;
using palette::black;
using palette::brass;
using palette::cheekPink;
using palette::darkLeather;
using palette::flaxen;
using palette::freckle;
using palette::hemp;
using palette::ink;
using palette::oldGold;
using palette::oxblood;
using palette::paleGold;
using palette::pinafore;
using palette::skin;
using palette::white;

namespace
{
namespace cabaret = layout::cabaret;

// Her outlines stay bold however small she is drawn: never under two pixels of the picture.
double inkWidth(const Canvas& c, double width)
{
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(c.cr(), &dx, &dy);
    const double scale = std::hypot(dx, dy);
    return std::max(width, 2.0 / scale);
}

void outlined(const Canvas& c, Rgb fill, double width)
{
    c.fillAndOutline(fill, inkWidth(c, width));
}

// A plait hanging from beside her ear at (x, top) down to bottom: three plaited loops, a blue
// ribbon and a tuft.
void plait(const Canvas& c, double x, double top, double bottom, double r, double side)
{
    const double step = (bottom - top) / 3;
    for (int i = 0; i < 3; ++i)
    {
        const double y = top + step * (i + 0.5);
        c.ellipse(x + side * r * 0.04 * (i % 2 == 0 ? 1 : -1), y, r * 0.2, step * 0.62);
        outlined(c, flaxen, r * 0.07);
    }
    c.ellipse(x, bottom + r * 0.13, r * 0.1, r * 0.14);
    outlined(c, flaxen, r * 0.06);
    for (const double wing : {-1.0, 1.0})
    {
        polygon(c.cr(), {{x, bottom},
                         {x + wing * r * 0.26, bottom - r * 0.12},
                         {x + wing * r * 0.26, bottom + r * 0.12}});
        outlined(c, pinafore, r * 0.05);
    }
    disc(c, x, bottom, r * 0.08, pinafore, inkWidth(c, r * 0.05));
}

// Her head centred on (x, y), radius r: the plaits, the face, the hair with its fringe.
void grethelHead(const Canvas& c, double x, double y, double r, GrethelMood mood)
{
    cairo_t* cr = c.cr();
    for (const double side : {-1.0, 1.0})
        plait(c, x + side * r * 0.86, y + r * 0.05, y + r * 1.5, r, side);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    outlined(c, skin, r * 0.08);
    // The hair over the crown and down to her ears, cut straight across the brow.
    cairo_move_to(cr, x - r * 1.02, y + r * 0.2);
    cairo_curve_to(cr, x - r * 1.12, y - r * 1.45, x + r * 1.12, y - r * 1.45, x + r * 1.02, y + r * 0.2);
    cairo_line_to(cr, x + r * 0.84, y + r * 0.22);
    cairo_curve_to(cr, x + r * 0.8, y - r * 0.1, x + r * 0.74, y - r * 0.22, x + r * 0.62, y - r * 0.3);
    for (int i = 0; i < 5; ++i)
    {
        const double from = x + r * (0.62 - 0.248 * i);
        cairo_line_to(cr, from - r * 0.124, y - r * 0.22);
        cairo_line_to(cr, from - r * 0.248, y - r * 0.3);
    }
    cairo_curve_to(cr, x - r * 0.74, y - r * 0.22, x - r * 0.8, y - r * 0.1, x - r * 0.84, y + r * 0.22);
    cairo_close_path(cr);
    outlined(c, flaxen, r * 0.07);
    // A gleam on the crown, where the light falls.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - r * 0.1, y - r * 0.2, r * 0.78, M_PI * 1.22, M_PI * 1.38);
    stroke(c, r * 0.06, mix(flaxen, white, 0.55), 0.8);
    // Big dark eyes under brows that rise when she is afraid.
    const bool sad = mood != GrethelMood::Happy;
    for (const double side : {-1.0, 1.0})
    {
        c.ellipse(x + side * r * 0.36, y + r * 0.1, r * 0.2, r * 0.24);
        outlined(c, white, r * 0.06);
        disc(c, x + side * r * 0.36 + r * 0.03, y + r * 0.15, r * 0.12, ink, 0);
        disc(c, x + side * r * 0.36 + r * 0.07, y + r * 0.09, r * 0.04, white, 0);
        const double inner = sad ? -0.2 : -0.14, outer = sad ? -0.12 : -0.16;
        line(c, x + side * r * 0.2, y + r * inner, x + side * r * 0.54, y + r * outer, r * 0.07, ink);
        disc(c, x + side * r * 0.6, y + r * 0.46, r * 0.13, cheekPink, 0);
        for (int f = 0; f < 3; ++f)
            disc(c, x + side * r * (0.44 + f * 0.11), y + r * (0.42 + (f % 2) * 0.08), r * 0.035, freckle, 0);
    }
    line(c, x, y + r * 0.28, x + r * 0.05, y + r * 0.38, r * 0.05, mix(skin, ink, 0.5));
    if (mood == GrethelMood::Crying)
    {
        // A wail, and tears running down both cheeks.
        oval(c, x, y + r * 0.66, r * 0.18, r * 0.22, oxblood, inkWidth(c, r * 0.06));
        for (const double side : {-1.0, 1.0})
        {
            const double tx = x + side * r * 0.42, ty = y + r * 0.5;
            cairo_move_to(cr, tx, ty - r * 0.12);
            cairo_curve_to(cr, tx + r * 0.1, ty, tx + r * 0.08, ty + r * 0.12, tx, ty + r * 0.12);
            cairo_curve_to(cr, tx - r * 0.08, ty + r * 0.12, tx - r * 0.1, ty, tx, ty - r * 0.12);
            outlined(c, hex(0xbfe4ff), r * 0.04);
        }
        return;
    }
    cairo_new_sub_path(cr);
    if (sad)
        cairo_arc(cr, x, y + r * 0.74, r * 0.16, 1.15 * M_PI, 1.85 * M_PI);
    else
        cairo_arc(cr, x, y + r * 0.46, r * 0.22, 0.15 * M_PI, 0.85 * M_PI);
    stroke(c, r * 0.07, ink);
}

// A limb as a tube with her bold outline.
void limb(const Canvas& c, Pt from, Pt bend, Pt to, Rgb colour, double width)
{
    cairo_move_to(c.cr(), from.x, from.y);
    cairo_curve_to(c.cr(), bend.x, bend.y, bend.x, bend.y, to.x, to.y);
    outlinedStroke(c, colour, width, width + 2 * inkWidth(c, 4.5));
}

void legs(const Canvas& c, const GrethelPose& pose)
{
    for (const double side : {-1.0, 1.0})
    {
        if (pose.seated)
        {
            // The thighs forward along the seat, the shins hanging down.
            const Pt knee{84 + side * 6, grethelSeatY + 14 - side * 4};
            const Pt foot{98 + side * 8, -6};
            limb(c, {side * 14, grethelSeatY}, {40, grethelSeatY + 6}, knee, bib, 22);
            limb(c, knee, {knee.x + 6, -70}, foot, bib, 20);
            oval(c, foot.x + 12, foot.y + 2, 22, 11, darkLeather, inkWidth(c, 3));
            continue;
        }
        const double lift = std::fabs(pose.kick) * 20;
        const double foot = side * 26 + pose.kick * side * 30;
        limb(c, {side * 22, -160}, {side * 24, -90}, {foot, -10 - lift}, bib, 16);
        oval(c, foot + side * 4, -4 - lift, 22, 11, darkLeather, inkWidth(c, 3));
    }
}

// Where her hands are: at her sides, raised, together in front, or reaching forward when seated.
Pt handOf(const GrethelPose& pose, double side)
{
    if (pose.seated)
        return side < 0 ? Pt{138, -204} : Pt{150, -196};
    if (pose.wristsTied)
        return {side * 12, -236};
    return {side * (88 - 30 * pose.arms), -176 - 320 * pose.arms};
}

void arm(const Canvas& c, const GrethelPose& pose, double side)
{
    const Pt shoulder{side * 56, -306};
    const Pt hand = handOf(pose, side);
    const Pt elbow = pose.seated       ? Pt{(shoulder.x + hand.x) / 2, -236}
                     : pose.wristsTied ? Pt{side * 76, -250}
                                       : Pt{side * (92 - 10 * pose.arms), -240 - 150 * pose.arms};
    limb(c, shoulder, elbow, hand, skin, 18);
    disc(c, hand.x, hand.y, 14, skin, inkWidth(c, 3.5));
}

// A brass bar of the cage with its ink outline.
void brassBar(const Canvas& c, Pt from, Pt to, double width)
{
    line(c, from.x, from.y, to.x, to.y, width + 3, ink);
    line(c, from.x, from.y, to.x, to.y, width, brass);
}

void pinaforeDress(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, -90, -140);
    cairo_curve_to(cr, -70, -260, -50, -330, 0, -336);
    cairo_curve_to(cr, 50, -330, 70, -260, 90, -140);
    cairo_curve_to(cr, 40, -128, -40, -128, -90, -140);
    cairo_close_path(cr);
    outlined(c, pinafore, 4);
    // Her blouse's puffed sleeves, and the bib over it.
    for (const double side : {-1.0, 1.0})
    {
        c.ellipse(side * 58, -306, 22, 17);
        outlined(c, bib, 3.5);
    }
    polygon(cr, {{-30, -330}, {30, -330}, {22, -240}, {-22, -240}});
    outlined(c, bib, 3);
    for (const double side : {-1.0, 1.0})
        disc(c, side * 20, -322, 5, white, inkWidth(c, 2));
}
} // namespace

void paintGrethelFigure(const Canvas& c, const GrethelPose& pose)
{
    const bool armsInFront = pose.wristsTied || pose.seated || pose.arms >= 0.5;
    legs(c, pose);
    // The far arm of a seated Grethel reaches past her body.
    if (pose.seated)
        arm(c, pose, -1);
    else if (!armsInFront)
        for (const double side : {-1.0, 1.0})
            arm(c, pose, side);
    pinaforeDress(c);
    if (pose.seated)
        arm(c, pose, 1);
    else if (armsInFront)
        for (const double side : {-1.0, 1.0})
            arm(c, pose, side);
    if (pose.wristsTied)
    {
        line(c, -26, -236, 26, -236, 7, hemp);
        line(c, -20, -244, 20, -228, 5, mix(hemp, ink, 0.3));
    }
    grethelHead(c, 0, grethelFaceY, grethelFaceRadius, pose.mood);
}

SpeakerIcon grethelIcon()
{
    return {hex(0x7a4a6a),
            framedFigure(0.84, {0, grethelFaceY}, [](const Canvas& c) { paintGrethelFigure(c, {}); })};
}

void paintGrethelItem(const Canvas& c)
{
    cairo_t* cr = c.cr();
    constexpr double feet = 121, scale = 0.25;
    c.ellipse(80, feet, 30, 5);
    c.colour(black, 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 80, feet);
    cairo_scale(cr, scale, scale);
    GrethelPose tied;
    tied.wristsTied = true;
    paintGrethelFigure(c, tied);
    cairo_restore(cr);
}

void paintGrethelOnBike(const Canvas& c)
{
    // Local to the motorbike's corner: the seat's middle is about (245, 132).
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 245, 132 - grethelSeatY * 0.42);
    cairo_scale(cr, 0.42, 0.42);
    GrethelPose riding;
    riding.seated = true;
    riding.mood = GrethelMood::Happy;
    paintGrethelFigure(c, riding);
    cairo_restore(cr);
}

void paintBirdcage(const Canvas& c, bool withGrethel)
{
    const cabaret::Zone z = cabaret::grethel;
    const double cx = z.left + z.width / 2;
    const double domeTop = z.top + 40;
    const double base = z.top + z.height - 40;
    const double barsTop = domeTop + 90;
    line(c, cx, 0, cx, z.top + 10, 6, oldGold);
    disc(c, cx, z.top + 22, 16, brass, 3);
    fadingShadow(c, cx, base + 34, 190, 20);
    c.glow(cx, base - 300, 300, hex(0xffd9a0), 0.12);
    // Back bars first, then what is inside, then the front bars; the door is the front's middle
    // three bars, hinged on the left.
    const double r = z.width / 2 - 12;
    const auto barX = [&](int i) { return cx - r + i * 2 * r / 8; };
    for (int i = 0; i < 9; ++i)
        line(c, barX(i), barsTop, barX(i), base, 4, oldGold, 0.7);
    const double feet = base - 10;
    if (withGrethel)
    {
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, feet);
        paintGrethelFigure(c, {});
        cairo_restore(c.cr());
        for (int i = 0; i < 3; ++i)
            line(c, cx - 74 + i * 4, feet - 280 + i * 40, cx + 74 - i * 4, feet - 266 + i * 40, 8,
                 hex(0xc9a46a));
    }
    else
    {
        // The rope she was tied with, cut, on the cage's floor.
        const std::vector<Pt> rope{
            {cx - 90, base - 6}, {cx - 40, base - 16}, {cx + 10, base - 4}, {cx + 70, base - 12}};
        smoothStroke(c, rope, ink, 11);
        smoothStroke(c, rope, hex(0xc9a46a), 7);
    }
    const int doorFirst = 3, doorLast = 5;
    const double doorTop = barsTop + 150, doorBottom = base - 4;
    for (int i = 0; i < 9; ++i)
    {
        const double x = barX(i);
        const bool doorBar = i >= doorFirst && i <= doorLast;
        // Over the door the bars run on down to its top rail; the closed door's own bars below it.
        brassBar(c, {x, barsTop}, {x, doorBar && !withGrethel ? doorTop : base}, 4);
    }
    const double hinge = barX(doorFirst) - 10, doorRight = barX(doorLast) + 10;
    rect(c, hinge, doorTop - 8, doorRight - hinge, 10, brass, 3);
    if (withGrethel)
        rect(c, doorRight - 14, (doorTop + doorBottom) / 2 - 14, 14, 28, paleGold, 3);
    // The dome and the base.
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, barsTop, r, M_PI, 2 * M_PI);
    outlinedStroke(c, brass, 5, 9);
    for (int i = 1; i < 4; ++i)
    {
        const double a = M_PI + i * M_PI / 4;
        line(c, cx, domeTop, cx + std::cos(a) * r, barsTop + std::sin(a) * 90, 4, brass);
    }
    rect(c, cx - r - 10, domeTop + 84, 2 * r + 20, 14, brass, 3);
    rect(c, cx - r - 16, base, 2 * r + 32, 34, hex(0x9a7430), 4);
    rect(c, cx - r - 6, base + 8, 2 * r + 12, 6, paleGold, 0);
    if (withGrethel)
        return;
    // Swung open towards the room: seen edge-on, the door is a narrow frame of bars left of
    // its hinge.
    const double open = hinge - 70;
    for (int i = 0; i <= 3; ++i)
    {
        const double t = i / 3.0;
        const double x = hinge + (open - hinge) * t;
        brassBar(c, {x, doorTop - 8 + 30 * t}, {x, doorBottom + 26 * t}, 4);
    }
    brassBar(c, {hinge, doorTop - 8}, {open, doorTop + 22}, 5);
    brassBar(c, {hinge, doorBottom}, {open, doorBottom + 26}, 5);
    rect(c, open - 10, (doorTop + doorBottom) / 2 - 2, 12, 28, paleGold, 3);
}
