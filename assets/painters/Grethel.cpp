/*
 * Draws Grethel at several sizes, each painter in its own coordinate space. One head routine,
 * scaled by its radius and varied by mood, serves both the motorbike picture and the whole figure,
 * and the birdcage moves the origin to her feet and reuses that figure between its bars. The
 * speaker icon instead hands colours and small drawing callbacks to the shared child portrait, and
 * the bag item is a separate, simpler drawing. Shapes are painted from back to front, so the order
 * of the steps decides what hides what.
 */
#include "painters/Grethel.h"

#include "painters/ChildPortrait.h"

#include "data/Layout.h"

#include <cmath>

using palette::bib;
using palette::black;
using palette::blond;
using palette::brass;
using palette::cheekPink;
using palette::darkLeather;
using palette::hemp;
using palette::ink;
using palette::oldGold;
using palette::oxblood;
using palette::paleGold;
using palette::pinafore;
using palette::portraitSkin;
using palette::skin;
using palette::white;

namespace
{
namespace cabaret = layout::cabaret;

// Her head centred on (x, y), radius r, with braids down to her shoulders.
void grethelHead(const Canvas& c, double x, double y, double r, GrethelMood mood)
{
    // The braids go first so that the head disc covers their upper ends. The wider ink line under
    // the blond one leaves an edge of 0.06 r on both sides, about 3.4 px at r = 56.
    for (const double side : {-1.0, 1.0})
    {
        line(c, x + side * r * 0.85, y, x + side * r * 1.05, y + r * 1.5, r * 0.42, ink);
        line(c, x + side * r * 0.85, y, x + side * r * 1.05, y + r * 1.5, r * 0.3, blond);
        disc(c, x + side * r * 1.05, y + r * 1.6, r * 0.16, pinafore, 2);
    }
    disc(c, x, y, r, skin, 4);
    // Starts a fresh subpath, since cairo_arc would otherwise draw a line from a leftover current
    // point to the start of the arc.
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), x, y - r * 0.1, r * 1.02, M_PI * 1.0, M_PI * 2.0);
    cairo_close_path(c.cr());
    c.fillAndOutline(blond, 3.5);
    // Covers Worried as well as Crying: both get the brows whose inner ends sit higher than the
    // outer ones.
    const bool sad = mood != GrethelMood::Happy;
    for (const double side : {-1.0, 1.0})
    {
        disc(c, x + side * r * 0.35, y + r * 0.15, r * 0.12, ink, 0);
        if (sad)
            line(c, x + side * r * 0.2, y - r * 0.12, x + side * r * 0.5, y - r * 0.02, r * 0.06, ink);
        disc(c, x + side * r * 0.55, y + r * 0.45, r * 0.12, cheekPink, 0);
    }
    if (mood == GrethelMood::Crying)
    {
        // A wail, and tears running down both cheeks.
        oval(c, x, y + r * 0.62, r * 0.2, r * 0.24, oxblood, r * 0.06);
        for (const double side : {-1.0, 1.0})
        {
            const double tx = x + side * r * 0.38, ty = y + r * 0.42;
            cairo_move_to(c.cr(), tx, ty - r * 0.12);
            cairo_curve_to(c.cr(), tx + r * 0.1, ty, tx + r * 0.08, ty + r * 0.12, tx, ty + r * 0.12);
            cairo_curve_to(c.cr(), tx - r * 0.08, ty + r * 0.12, tx - r * 0.1, ty, tx, ty - r * 0.12);
            c.fillAndOutline(hex(0xbfe4ff), r * 0.04);
        }
        // Leaves before the plain mouth below, which would otherwise be stroked across the wail.
        return;
    }
    cairo_new_sub_path(c.cr());
    // With y pointing down, angles from 1.1 to 1.9 pi trace the top of a circle, a frown, and 0.15
    // to 0.85 pi the bottom, a smile. The centres differ so that both land at a similar height.
    if (sad)
        cairo_arc(c.cr(), x, y + r * 0.7, r * 0.18, 1.1 * M_PI, 1.9 * M_PI);
    else
        cairo_arc(c.cr(), x, y + r * 0.4, r * 0.22, 0.15 * M_PI, 0.85 * M_PI);
    c.colour(ink);
    cairo_set_line_width(c.cr(), r * 0.07);
    cairo_stroke(c.cr());
}
} // namespace

SpeakerIcon grethelIcon()
{
    // Local copies that the callbacks capture by value, because they are run after this function
    // has returned.
    const double cx = childFaceX, cy = childFaceY;
    const ChildLook look{blond, pinafore,
                         [cx, cy](const Canvas& c)
                         {
                             // Her pinafore's white bib, and her braids tied with blue.
                             cairo_t* cr = c.cr();
                             cairo_move_to(cr, 80, 152);
                             cairo_line_to(cr, 120, 152);
                             cairo_line_to(cr, 114, 200);
                             cairo_line_to(cr, 86, 200);
                             cairo_close_path(cr);
                             c.fillAndOutline(bib, 3.5, ink);
                             for (const double side : {-1.0, 1.0})
                             {
                                 for (int i = 0; i < 3; ++i)
                                 {
                                     c.ellipse(cx + side * 58, cy + 20 + i * 20, 12, 13);
                                     c.fillAndOutline(blond, 4, ink);
                                 }
                                 c.ellipse(cx + side * 58, cy + 82, 9, 6);
                                 c.fillAndOutline(pinafore, 3, ink);
                             }
                         },
                         [cx, cy](cairo_t* cr)
                         {
                             // There is no move_to here: the two curves carry on a path that is
                             // already open on the context, running from her right-hand side of
                             // the picture to the left and ending at (cx - 47, cy + 2).
                             cairo_curve_to(cr, cx + 40, cy - 26, cx + 10, cy - 30, cx, cy - 24);
                             cairo_curve_to(cr, cx - 10, cy - 30, cx - 40, cy - 26, cx - 47, cy + 2);
                         },
                         nullptr};
    return {hex(0x7a4a6a), [look](const Canvas& c) { paintChildPortrait(c, look); }};
}

void paintGrethelItem(const Canvas& c)
{
    cairo_t* cr = c.cr();
    const double cx = 80;
    c.ellipse(cx, 122, 30, 5);
    c.colour(black, 0.35);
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
    fillShaded(c, {0, 52}, mix(pinafore, white, 0.15), {0, 100}, mix(pinafore, ink, 0.35), 4);
    cairo_move_to(cr, cx - 8, 54);
    cairo_line_to(cr, cx + 8, 54);
    cairo_line_to(cr, cx + 6, 80);
    cairo_line_to(cr, cx - 6, 80);
    cairo_close_path(cr);
    c.fillAndOutline(bib, 2.5, ink);
    for (const double side : {-1.0, 1.0})
    {
        // The braids are two beads a side, painted before the head so that its ellipse overlaps
        // their inner edges.
        c.ellipse(cx + side * 24, 36, 7, 7);
        c.fillAndOutline(blond, 3, ink);
        c.ellipse(cx + side * 26, 48, 6, 7);
        c.fillAndOutline(blond, 3, ink);
    }
    c.ellipse(cx, 30, 20, 22);
    c.fillAndOutline(portraitSkin, 4, ink);
    cairo_move_to(cr, cx - 21, 30);
    // The second curve runs back to the starting point, so the hair is a crescent that leaves the
    // face free: in the middle it spans from y 7.5 down to 19.5.
    cairo_curve_to(cr, cx - 24, 0, cx + 24, 0, cx + 21, 30);
    cairo_curve_to(cr, cx + 14, 16, cx - 14, 16, cx - 21, 30);
    c.fillAndOutline(blond, 4, ink);
    for (const double side : {-1.0, 1.0})
    {
        cairo_arc(cr, cx + side * 8, 32, 3, 0, 2 * M_PI);
        c.colour(ink);
        cairo_fill(cr);
    }
    // The cairo_fill for the eyes has emptied the path, so the smile starts clean without a new
    // subpath.
    cairo_arc(cr, cx, 41, 4, 0.2, M_PI - 0.2);
    c.colour(ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Her hands in front, tied.
    c.ellipse(cx, 72, 9, 7);
    c.fillAndOutline(portraitSkin, 3, ink);
    line(c, cx - 10, 72, cx + 10, 72, 4, hemp);
}

void paintGrethelOnBike(const Canvas& c)
{
    // Local to the motorbike's corner: the seat's middle is about (280, 132).
    const double seatX = 245;
    // Her parts are all placed relative to this point, so she can be moved on the saddle by
    // changing seatX and seatY alone.
    const double seatY = 132;
    // Legs down the side of the bike to the footrest.
    line(c, seatX + 6, seatY + 4, seatX + 40, seatY + 70, 22, ink);
    line(c, seatX + 6, seatY + 4, seatX + 40, seatY + 70, 15, bib);
    oval(c, seatX + 48, seatY + 76, 18, 10, darkLeather, 3);
    // The pinafore, sitting.
    cairo_move_to(c.cr(), seatX - 30, seatY + 10);
    cairo_curve_to(c.cr(), seatX - 34, seatY - 40, seatX - 20, seatY - 62, seatX, seatY - 64);
    cairo_curve_to(c.cr(), seatX + 20, seatY - 62, seatX + 34, seatY - 40, seatX + 40, seatY + 10);
    cairo_close_path(c.cr());
    c.fillAndOutline(pinafore, 4);
    polygon(c.cr(), {{seatX - 12, seatY - 60},
                     {seatX + 12, seatY - 60},
                     {seatX + 8, seatY - 20},
                     {seatX - 8, seatY - 20}});
    c.fillAndOutline(bib, 2.5);
    // Her arms reach forward to hold the tank.
    line(c, seatX + 12, seatY - 48, seatX + 62, seatY - 20, 16, ink);
    line(c, seatX + 12, seatY - 48, seatX + 62, seatY - 20, 10, skin);
    disc(c, seatX + 64, seatY - 19, 8, skin, 3);
    // Painted last so that the braids fall over the pinafore. Her chin, at seatY - 62, just
    // overlaps the dress top at seatY - 64.
    grethelHead(c, seatX, seatY - 92, 30, GrethelMood::Happy);
}

void paintGrethelInCage(const Canvas& c)
{
    const cabaret::Zone z = cabaret::grethel;
    const double cx = z.left + z.width / 2;
    const double domeTop = z.top + 40;
    const double base = z.top + z.height - 40;
    line(c, cx, 0, cx, z.top + 10, 6, oldGold);
    disc(c, cx, z.top + 22, 16, brass, 3);
    fadingShadow(c, cx, base + 34, 190, 20);
    c.glow(cx, base - 300, 300, hex(0xffd9a0), 0.12);
    // Back bars first, then Grethel, then the front bars.
    const double r = z.width / 2 - 12;
    // Nine bars stand r / 4 apart from cx - r to cx + r, the fifth on the middle line. The front
    // bars repeat this sum and have to change with it.
    for (int i = 0; i < 9; ++i)
    {
        const double x = cx - r + i * 2 * r / 8;
        line(c, x, domeTop + 90, x, base, 4, oldGold, 0.7);
    }
    const double feet = base - 10;
    // Grethel stands inside, tied with rope.
    cairo_save(c.cr());
    // Puts the origin at her feet, as the figure expects; the restore afterwards returns to the
    // view's coordinates for the rope and the front bars.
    cairo_translate(c.cr(), cx, feet);
    paintGrethelFigure(c, {});
    cairo_restore(c.cr());
    for (int i = 0; i < 3; ++i)
        line(c, cx - 74 + i * 4, feet - 280 + i * 40, cx + 74 - i * 4, feet - 266 + i * 40, 8, hex(0xc9a46a));
    for (int i = 0; i < 9; ++i)
    {
        const double x = cx - r + i * 2 * r / 8;
        line(c, x, domeTop + 90, x, base, 7, ink);
        line(c, x, domeTop + 90, x, base, 4, brass);
    }
    // The dome and the base.
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, domeTop + 90, r, M_PI, 2 * M_PI);
    outlinedStroke(c, brass, 5, 9);
    for (int i = 1; i < 4; ++i)
    {
        const double a = M_PI + i * M_PI / 4;
        line(c, cx, domeTop, cx + std::cos(a) * r, domeTop + 90 + std::sin(a) * 90, 4, brass);
    }
    // This band covers the joint at domeTop + 90, where the bars begin and the dome's arc ends.
    rect(c, cx - r - 10, domeTop + 84, 2 * r + 20, 14, brass, 3);
    rect(c, cx - r - 16, base, 2 * r + 32, 34, hex(0x9a7430), 4);
    rect(c, cx - r - 6, base + 8, 2 * r + 12, 6, paleGold, 0);
}

void paintGrethelFigure(const Canvas& c, const GrethelPose& pose)
{
    cairo_t* cr = c.cr();
    // White stockings and black shoes; her feet kick when she is carried.
    for (const double side : {-1.0, 1.0})
    {
        // A kick of 1 spreads the feet from 26 to 56 px off the middle, and -1 brings them to 4 px
        // past it, crossing. The lift uses the absolute value, so both directions raise them by up
        // to 20.
        const double foot = side * 26 + pose.kick * side * 30;
        line(c, side * 22, -160, foot, -10 - std::fabs(pose.kick) * 20, 24, ink);
        line(c, side * 22, -160, foot, -10 - std::fabs(pose.kick) * 20, 16, bib);
        oval(c, foot + side * 4, -4 - std::fabs(pose.kick) * 20, 22, 11, darkLeather, 3);
    }
    // Her arms, from the shoulders down to her sides or up over her head.
    auto arms = [&]
    {
        for (const double side : {-1.0, 1.0})
        {
            const Pt shoulder{side * 56, -306};
            // From arms 0 to 1 the hand goes from (88, -176) to (58, -496), which is 50 px above
            // the top of her head.
            const Pt hand{side * (88 - 30 * pose.arms), -176 - 320 * pose.arms};
            const Pt elbow{side * (92 - 10 * pose.arms), -240 - 150 * pose.arms};
            cairo_move_to(cr, shoulder.x, shoulder.y);
            cairo_curve_to(cr, elbow.x, elbow.y, elbow.x, elbow.y, hand.x, hand.y);
            outlinedStroke(c, skin, 18, 27);
            disc(c, hand.x, hand.y, 14, skin, 3.5);
        }
    };
    // Lowered arms are tucked behind the pinafore and raised ones drawn over it; the matching test
    // below uses the same 0.5, so that they are painted once.
    if (pose.arms < 0.5)
        arms();
    // The pinafore with its white bib.
    cairo_move_to(cr, -90, -140);
    cairo_curve_to(cr, -70, -260, -50, -330, 0, -336);
    cairo_curve_to(cr, 50, -330, 70, -260, 90, -140);
    cairo_close_path(cr);
    c.fillAndOutline(pinafore, 4);
    polygon(cr, {{-30, -330}, {30, -330}, {22, -240}, {-22, -240}});
    c.fillAndOutline(bib, 3);
    if (pose.arms >= 0.5)
        arms();
    grethelHead(c, 0, -390, 56, pose.mood);
}
