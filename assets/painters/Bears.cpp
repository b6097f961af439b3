/*
 * Draws the three bears of the bar, each in two states, and their speaker icons, from one shared
 * set of body parts. A painter picks a bear's colours and face by index, adds a mood from its out
 * flag, and hands the resulting look to the head, body and arm helpers. Places come partly from
 * the cabaret layout's zones and partly from fixed view coordinates. Nothing is kept between
 * calls, and later shapes cover earlier ones, so the order of the calls decides what stands in
 * front.
 */
#include "painters/Bears.h"

#include "data/Layout.h"

#include <cmath>
#include <tuple>
#include <utility>

using palette::barLamp;
using palette::barWood;
using palette::brass;
using palette::cabaretRed;
using palette::chairOak;
using palette::chestnut;
using palette::ink;
using palette::ivory;
using palette::starYellow;
using palette::steel;
using palette::walnut;
using palette::white;

namespace
{
namespace cabaret = layout::cabaret;

// Each bear's fur and clothes: the bouncer, the one on the chair, the one at his soup.
struct BearColours
{
    Rgb fur;
    Rgb cloth;
};
// Indexed by bear, in step with bearFaces below: the painters and bearIcon read both tables with
// the same index, so a change of order must be made in both.
constexpr BearColours bearColours[3] = {
    {walnut, hex(0x1e2a4a)}, {hex(0x8a5a36), hex(0x6a1a3a)}, {chestnut, ivory}};

enum class BearMood
{
    awake,
    asleep,
    poisoned
};

// What tells the three apart at a glance: the bouncer's scar and flat cap of a brow, the sly one's
// half-shut eyes and gold tooth, the glutton's moustache and round cheeks.
enum class BearFace
{
    scarred,
    sly,
    moustached
};

constexpr BearFace bearFaces[3] = {BearFace::scarred, BearFace::sly, BearFace::moustached};

// What the part helpers need to know about one bear. The defaults matter: bearIcon sets just the
// first three members and so gets an awake bear.
struct BearLook
{
    Rgb fur;
    Rgb cloth; // a waistcoat, a shirt, a bib
    BearFace face = BearFace::scarred;
    BearMood mood = BearMood::awake;
};

// Head, trunk, arms and feet take their colour from here, so a poisoned bear turns green all over
// while his clothes keep their own colour.
Rgb furOf(const BearLook& look)
{
    return look.mood == BearMood::poisoned ? mix(look.fur, hex(0x6fcf3a), 0.55) : look.fur;
}

// A bear's head centred on (x, y), radius r, turned a little toward tilt (-1 left, 1 right).
void bearHead(const Canvas& c, double x, double y, double r, const BearLook& look, double tilt = 0)
{
    const Rgb fur = furOf(look);
    const Rgb light = mix(fur, hex(0xf4dfb8), 0.45);
    // Ears first: their centres lie about 1.02 r from the middle of the head, so the head's oval,
    // drawn next, covers their inner part.
    for (const double side : {-1.0, 1.0})
    {
        disc(c, x + side * r * 0.72, y - r * 0.72, r * 0.34, fur, 4);
        disc(c, x + side * r * 0.72, y - r * 0.72, r * 0.17, light, 0);
    }
    oval(c, x, y, r, r * 0.9, fur, 5);
    // The turn comes from sliding the features over a head that stays put. With tilt 0.6 and r 70
    // the muzzle moves 7.6 to the right and the eyes, which take 0.12 instead of 0.18, move 5.
    const double mx = x + tilt * r * 0.18;
    oval(c, mx, y + r * 0.32, r * 0.45, r * 0.34, light, 3);
    oval(c, mx, y + r * 0.17, r * 0.15, r * 0.1, ink, 0);
    const double eyeY = y - r * 0.15;
    for (const double side : {-1.0, 1.0})
    {
        const double ex = x + tilt * r * 0.12 + side * r * 0.38;
        switch (look.mood)
        {
        case BearMood::awake:
            if (look.face == BearFace::sly)
            {
                // Half-shut, sizing you up.
                oval(c, ex, eyeY + r * 0.02, r * 0.12, r * 0.07, white, r * 0.03);
                disc(c, ex + r * 0.04, eyeY + r * 0.03, r * 0.055, ink, 0);
                line(c, ex - r * 0.15, eyeY - r * 0.03, ex + r * 0.15, eyeY - r * 0.03, r * 0.06, ink);
                line(c, ex - side * r * 0.12, eyeY - r * 0.2 - (side > 0 ? r * 0.08 : 0),
                     ex + side * r * 0.14, eyeY - r * 0.2, r * 0.05, ink);
                // Leaves only the switch: the loop still draws the other eye, and the round eye
                // and heavy brow below are passed over.
                break;
            }
            disc(c, ex, eyeY, r * 0.1, ink, 0);
            disc(c, ex + r * 0.03, eyeY - r * 0.03, r * 0.035, white, 0);
            if (look.face == BearFace::moustached)
            {
                // Round, greedy eyes under arched brows.
                cairo_new_sub_path(c.cr());
                // Cairo's angles grow clockwise on screen because y points down, so 1.15 to 1.85
                // pi passes over the top and gives an arch. The closed lids further down use 0.15
                // to 0.85 pi, which passes through the bottom.
                cairo_arc(c.cr(), ex, eyeY - r * 0.08, r * 0.16, 1.15 * M_PI, 1.85 * M_PI);
                c.colour(ink);
                cairo_set_line_width(c.cr(), r * 0.05);
                cairo_stroke(c.cr());
                break;
            }
            // A heavy brow: these are bouncers.
            line(c, ex - side * r * 0.16, eyeY - r * 0.1, ex + side * r * 0.12, eyeY - r * 0.26, r * 0.07,
                 ink);
            break;
        case BearMood::asleep:
            // A new sub-path keeps cairo_arc from joining the arc by a straight line to a point
            // left over from an earlier path.
            cairo_new_sub_path(c.cr());
            cairo_arc(c.cr(), ex, eyeY - r * 0.04, r * 0.12, 0.15 * M_PI, 0.85 * M_PI);
            c.colour(ink);
            cairo_set_line_width(c.cr(), r * 0.06);
            cairo_stroke(c.cr());
            break;
        case BearMood::poisoned:
            line(c, ex - r * 0.1, eyeY - r * 0.1, ex + r * 0.1, eyeY + r * 0.1, r * 0.06, ink);
            line(c, ex - r * 0.1, eyeY + r * 0.1, ex + r * 0.1, eyeY - r * 0.1, r * 0.06, ink);
            break;
        }
    }
    // Each bear's own marks, whatever his state.
    switch (look.face)
    {
    case BearFace::scarred:
    {
        // A scar across his left eye and a torn ear.
        const double sx = x + tilt * r * 0.12 + r * 0.38;
        line(c, sx - r * 0.14, eyeY - r * 0.34, sx + r * 0.12, eyeY + r * 0.24, r * 0.05, hex(0xe8b0a0));
        for (int i = 0; i < 3; ++i)
        {
            // The stitches sit at a quarter, half and three quarters of the scar. The factors 0.26
            // and 0.58 are its run and drop, so they must change with its ends: t = 0.5 gives sx -
            // 0.01 r, eyeY - 0.05 r, its middle.
            const double t = 0.25 + i * 0.25;
            const Pt p{sx - r * 0.14 + t * r * 0.26, eyeY - r * 0.34 + t * r * 0.58};
            line(c, p.x - r * 0.07, p.y + r * 0.02, p.x + r * 0.07, p.y - r * 0.02, r * 0.03, hex(0xe8b0a0));
        }
        polygon(c.cr(),
                {{x - r * 0.9, y - r * 0.92}, {x - r * 0.74, y - r * 0.82}, {x - r * 0.86, y - r * 0.72}});
        fillFlat(c, hex(0x2a0a12), 0);
        break;
    }
    case BearFace::sly:
        // The grin stands in for the mouth that the last branch below gives the other two when
        // awake; asleep, none of the three shows a mouth.
        if (look.mood == BearMood::awake)
        {
            // A crooked grin showing a gold tooth.
            cairo_move_to(c.cr(), mx - r * 0.2, y + r * 0.5);
            cairo_curve_to(c.cr(), mx - r * 0.05, y + r * 0.6, mx + r * 0.12, y + r * 0.56, mx + r * 0.24,
                           y + r * 0.42);
            c.colour(ink);
            cairo_set_line_width(c.cr(), r * 0.05);
            cairo_stroke(c.cr());
            rect(c, mx + r * 0.02, y + r * 0.53, r * 0.09, r * 0.09, hex(0xf0c040), r * 0.025);
        }
        break;
    case BearFace::moustached:
        // A curled moustache and round pink cheeks.
        for (const double side : {-1.0, 1.0})
        {
            disc(c, x + side * r * 0.62, y + r * 0.28, r * 0.14, hex(0xe88a8a), 0);
            cairo_move_to(c.cr(), mx, y + r * 0.34);
            cairo_curve_to(c.cr(), mx + side * r * 0.2, y + r * 0.26, mx + side * r * 0.42, y + r * 0.46,
                           mx + side * r * 0.5, y + r * 0.3);
            outlinedStroke(c, hex(0x2a1a10), r * 0.08, r * 0.13);
        }
        break;
    }
    if (look.mood == BearMood::poisoned)
    {
        // The tongue hangs out, cartoon-fashion.
        oval(c, mx + r * 0.08, y + r * 0.58, r * 0.12, r * 0.16, hex(0xe0607a), 2.5);
    }
    else if (look.mood == BearMood::awake && look.face != BearFace::sly)
    {
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), mx, y + r * 0.52, r * 0.16, 1.15 * M_PI, 1.85 * M_PI);
        c.colour(ink);
        cairo_set_line_width(c.cr(), r * 0.05);
        cairo_stroke(c.cr());
    }
}

// A seated bear's trunk: a round belly in a waistcoat with brass buttons.
void bearBody(const Canvas& c, double x, double y, double rx, double ry, const BearLook& look)
{
    const Rgb fur = furOf(look);
    oval(c, x, y, rx, ry, fur, 5);
    oval(c, x, y + ry * 0.15, rx * 0.55, ry * 0.7, mix(fur, hex(0xf4dfb8), 0.35), 0);
    // The waistcoat: two panels left and right of the belly.
    for (const double side : {-1.0, 1.0})
    {
        // The clip trims the panels, which reach out to 1.1 rx, to the trunk's round edge. It has
        // to be lifted again, or the bow tie, whose tips rise 1.05 ry above the middle, would be
        // cut as well.
        cairo_save(c.cr());
        c.ellipse(x, y, rx, ry);
        cairo_clip(c.cr());
        polygon(c.cr(), {{x + side * rx * 0.15, y - ry},
                         {x + side * rx * 1.1, y - ry * 0.6},
                         {x + side * rx * 1.1, y + ry},
                         {x + side * rx * 0.35, y + ry}});
        c.fillAndOutline(look.cloth, 3);
        cairo_restore(c.cr());
    }
    // The buttons follow the inner edge of the right-hand panel: for ry 150 they come 45 above the
    // middle, then 7.5 and 60 below it.
    for (int i = 0; i < 3; ++i)
        disc(c, x + rx * 0.3, y - ry * 0.3 + i * ry * 0.35, rx * 0.06, brass, 1.5);
    // A bow tie under the chin.
    polygon(c.cr(), {{x, y - ry * 0.9}, {x - rx * 0.3, y - ry * 1.05}, {x - rx * 0.3, y - ry * 0.75}});
    c.fillAndOutline(cabaretRed, 2.5);
    polygon(c.cr(), {{x, y - ry * 0.9}, {x + rx * 0.3, y - ry * 1.05}, {x + rx * 0.3, y - ry * 0.75}});
    c.fillAndOutline(cabaretRed, 2.5);
}

// An arm from the shoulder to a paw, as a thick rounded stroke with an outline.
void bearArm(const Canvas& c, double x0, double y0, double x1, double y1, double width, const BearLook& look)
{
    // The wider ink stroke beneath leaves a rim of 4 on either side. The seated bear's thighs and
    // shins are drawn with this helper too, the paw's disc then serving as knee and ankle.
    line(c, x0, y0, x1, y1, width + 8, ink);
    line(c, x0, y0, x1, y1, width, furOf(look));
    disc(c, x1, y1, width * 0.62, furOf(look), 4);
}

// The glass stands in its layout zone, its base 2 above the middle line of the tabletop as
// paintFirstBear places it, so both rise and sink with the zone. It is painted last in both his
// states, over table and paws.
void whiskyGlass(const Canvas& c)
{
    const cabaret::Zone g = cabaret::whisky;
    const double cx = g.left + g.width / 2;
    const double bottom = g.top + g.height - 6;
    c.glow(cx, bottom - 40, 60, barLamp, 0.25);
    polygon(c.cr(), {{cx - 30, bottom - 72}, {cx + 30, bottom - 72}, {cx + 24, bottom}, {cx - 24, bottom}});
    c.fillAndOutline(hex(0xcfe4ee), 3.5);
    polygon(c.cr(),
            {{cx - 27, bottom - 40}, {cx + 27, bottom - 40}, {cx + 24, bottom - 4}, {cx - 24, bottom - 4}});
    c.colour(hex(0xc9761e), 0.95);
    cairo_fill(c.cr());
    rect(c, cx - 12, bottom - 52, 18, 18, hex(0xf0faff), 2);
    line(c, cx - 20, bottom - 66, cx - 16, bottom - 10, 3, white, 0.6);
}

// topY is the middle of the tabletop's oval; its upper edge lies 22 higher. The foot stays near y
// 900 and the leg takes up the difference, so topY has to be less than 900. The top is drawn after
// the leg to hide where it starts.
void barTable(const Canvas& c, double cx, double topY, double rx)
{
    rect(c, cx - 14, topY, 28, 900 - topY, hex(0x3a2214), 3);
    oval(c, cx, 904, rx * 0.45, 12, hex(0x3a2214), 3);
    oval(c, cx, topY, rx, 22, barWood, 4);
    oval(c, cx, topY - 4, rx * 0.92, 14, hex(0x7e4a2a), 0);
}

// A plain wooden chair; taken apart, its pieces lie on the floor.
void chair(const Canvas& c, bool apart)
{
    const cabaret::Zone z = cabaret::chair;
    if (apart)
    {
        for (const auto& [x, y, a] : {std::tuple{560.0, 1010.0, 0.3},
                                      {680.0, 1040.0, -0.2},
                                      {620.0, 975.0, 1.4},
                                      {520.0, 1055.0, -0.9}})
        {
            // Each board is drawn round its own middle and turned there; without the restore the
            // shifts and turns would add up from one board to the next.
            cairo_save(c.cr());
            cairo_translate(c.cr(), x, y);
            cairo_rotate(c.cr(), a);
            rect(c, -70, -7, 140, 14, chairOak, 3);
            cairo_restore(c.cr());
        }
        for (const auto& [x, y] : {std::pair{600.0, 1060.0}, {700.0, 990.0}, {540.0, 990.0}})
            disc(c, x, y, 5, steel, 2);
        return;
    }
    // paintSecondBear works out the same seat height, top + 230, to sit him down, so the two must
    // agree.
    const double seatY = z.top + 230;
    rect(c, z.left + z.width - 40, z.top, 26, seatY - z.top + 10, chairOak, 4);
    rect(c, z.left + z.width - 110, z.top + 10, 96, 22, chairOak, 3);
    rect(c, z.left + z.width - 110, z.top + 90, 96, 18, chairOak, 3);
    // The legs begin 10 below the seat's top and end 4 above the zone's lower edge. The seat, 26
    // thick and drawn after them, covers their upper ends.
    for (const double x : {z.left + 14, z.left + 56, z.left + z.width - 60, z.left + z.width - 34})
        rect(c, x, seatY + 10, 16, z.top + z.height - seatY - 14, chairOak, 3);
    rect(c, z.left, seatY, z.width, 26, hex(0xa06a3e), 4);
    for (const double x : {z.left + 22, z.left + z.width - 26})
        disc(c, x, seatY + 13, 5, steel, 2);
}

// The bears' speaker portraits: each bear's head and collar on his own colour.
void bearPortrait(const Canvas& c, const BearLook& look, Rgb bowTie)
{
    const double size = c.width();
    oval(c, size / 2, size * 1.02, size * 0.46, size * 0.3, look.cloth, 5);
    polygon(c.cr(), {{size / 2, size * 0.78}, {size * 0.36, size * 0.7}, {size * 0.36, size * 0.86}});
    c.fillAndOutline(bowTie, 3);
    polygon(c.cr(), {{size / 2, size * 0.78}, {size * 0.64, size * 0.7}, {size * 0.64, size * 0.86}});
    c.fillAndOutline(bowTie, 3);
    // Last, because the chin reaches down to 0.74 of the size and laps over the upper tips of the
    // bow tie at 0.7.
    bearHead(c, size / 2, size * 0.47, size * 0.3, look);
}
} // namespace

void paintFirstBear(const Canvas& c, bool out)
{
    const BearLook look{bearColours[0].fur, bearColours[0].cloth, bearFaces[0],
                        out ? BearMood::asleep : BearMood::awake};
    const double tableY = cabaret::whisky.top + cabaret::whisky.height - 4;
    fadingShadow(c, 200, 905, 200, 22);
    if (out)
    {
        // Slumped over the table: his hunched back, his head on his folded arms.
        oval(c, 250, 640, 125, 110, look.fur, 5);
        // The same ellipse as his back, so the cloth from y 660 down takes its round outline; both
        // have to change together.
        cairo_save(c.cr());
        c.ellipse(250, 640, 125, 110);
        cairo_clip(c.cr());
        rect(c, 100, 660, 300, 120, look.cloth, 4);
        cairo_restore(c.cr());
        barTable(c, 150, tableY, 180);
        bearArm(c, 330, tableY - 50, 170, tableY - 26, 44, look);
        bearArm(c, 110, tableY - 50, 250, tableY - 24, 44, look);
        bearHead(c, 200, tableY - 70, 72, look, -0.4);
        snore(c, 290, 540, {26, 30}, 30, 10);
    }
    else
    {
        // Awake he sits behind the table: trunk, head and one arm come before it, and the arm
        // reaching toward the whisky comes after, so that it lies over the tabletop.
        bearBody(c, 230, 600, 120, 150, look);
        bearHead(c, 240, 410, 82, look, -0.5);
        bearArm(c, 320, 560, 340, tableY - 26, 44, look);
        barTable(c, 150, tableY, 180);
        bearArm(c, 150, 560, cabaret::whisky.left + cabaret::whisky.width + 14, tableY - 44, 42, look);
    }
    whiskyGlass(c);
}

void paintSecondBear(const Canvas& c, bool out)
{
    const BearLook look{bearColours[1].fur, bearColours[1].cloth, bearFaces[1],
                        out ? BearMood::asleep : BearMood::awake};
    const cabaret::Zone z = cabaret::chair;
    if (out)
    {
        fadingShadow(c, 640, 1010, 230, 30);
        chair(c, true);
        cairo_save(c.cr());
        // The trunk is drawn round the origin and laid nearly flat by a turn of -1.45 radians,
        // about 83 degrees. The restore brings back view coordinates for the arm and head.
        cairo_translate(c.cr(), 650, 960);
        cairo_rotate(c.cr(), -1.45);
        bearBody(c, 0, 0, 90, 130, look);
        cairo_restore(c.cr());
        bearArm(c, 640, 920, 560, 870, 40, look);
        bearHead(c, 800, 950, 70, look, 0.6);
        for (int i = 0; i < 3; ++i)
        {
            // Steps of 2.1 radians, about 120 degrees, spread the stars round a flat ring above
            // the head: near (870, 860), (765, 877) and (766, 843).
            const double a = i * 2.1;
            c.text("*", 800 + std::cos(a) * 70, 860 + std::sin(a) * 20, 40, starYellow, true, "EB Garamond",
                   true);
        }
        return;
    }
    fadingShadow(c, z.left + z.width / 2 - 30, z.top + z.height - 14, 170, 20);
    chair(c, false);
    const double seatY = z.top + 230;
    const double floorY = z.top + z.height - 14;
    // Sitting on the seat, his back to the chair's back: his haunches on the seat, his thighs along
    // it, his shins down in front of it and his feet flat on the floor.
    bearBody(c, z.left + 118, seatY - 112, 96, 124, look);
    // One leg per turn, the second drawn over the first. Each shin starts where its thigh ends, so
    // both expressions for the knee must match: for dx 56 the hip is at left + 152, the knee at
    // left + 47.6, the ankle at left + 54.4.
    for (const double dx : {0.0, 56.0})
    {
        bearArm(c, z.left + 96 + dx, seatY - 14, z.left + 14 + dx * 0.6, seatY - 8, 54, look);
        bearArm(c, z.left + 14 + dx * 0.6, seatY - 8, z.left + 4 + dx * 0.9, floorY - 30, 48, look);
        oval(c, z.left - 6 + dx * 0.9, floorY - 12, 36, 16, furOf(look), 4);
    }
    // His paws on his knees.
    bearArm(c, z.left + 50, seatY - 190, z.left + 34, seatY - 34, 40, look);
    bearArm(c, z.left + 190, seatY - 190, z.left + 120, seatY - 40, 40, look);
    bearHead(c, z.left + 108, seatY - 292, 76, look, -0.6);
    // A cigar, for the look.
    line(c, z.left + 78, seatY - 254, z.left + 42, seatY - 242, 9, chestnut);
    c.glow(z.left + 40, seatY - 242, 10, hex(0xff7a2a), 0.8);
}

void paintThirdBear(const Canvas& c, bool out)
{
    const cabaret::Zone s = cabaret::soup;
    const BearLook look{bearColours[2].fur, bearColours[2].cloth, bearFaces[2],
                        out ? BearMood::poisoned : BearMood::awake};
    // The bowl's lowest point is tableY - 7, a quarter of -40 plus three quarters of 4. The
    // tabletop is centred 12 below this line, which puts its back edge at tableY - 10, so the bowl
    // stands just inside it.
    const double tableY = s.top + s.height - 2;
    const double bowlX = s.left + s.width / 2;
    fadingShadow(c, 1280, 905, 170, 20);
    bearBody(c, 1290, 600, 100, 135, look);
    if (out)
        bearHead(c, 1320, 430, 72, look, 0.5);
    else
        bearHead(c, 1285, 420, 74, look, -0.7);
    barTable(c, 1200, tableY + 12, 130);
    // The bowl, the soup (green once poisoned) and its steam.
    const Rgb soupColour = out ? hex(0x7ee04a) : hex(0xe0902a);
    cairo_move_to(c.cr(), bowlX - 58, tableY - 40);
    cairo_curve_to(c.cr(), bowlX - 54, tableY + 4, bowlX + 54, tableY + 4, bowlX + 58, tableY - 40);
    // Closing the path draws a straight rim; the soup's oval, just as wide, then covers it.
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0xf2efe6), 4);
    oval(c, bowlX, tableY - 40, 58, 12, soupColour, 3);
    for (int i = -1; i <= 1; ++i)
    {
        cairo_move_to(c.cr(), bowlX + i * 22, tableY - 56);
        cairo_curve_to(c.cr(), bowlX + i * 22 - 12, tableY - 72, bowlX + i * 22 + 12, tableY - 84,
                       bowlX + i * 22, s.top - 4);
        c.colour(out ? hex(0x9cff6a) : white, 0.5);
        cairo_set_line_width(c.cr(), 4);
        cairo_stroke(c.cr());
    }
    if (out)
    {
        bearArm(c, 1220, 560, 1180, 650, 40, look);
        bearArm(c, 1360, 560, 1410, 680, 40, look);
        line(c, 1415, 690, 1450, 760, 6, steel);
    }
    else
    {
        // The spoon on its way to his mouth.
        bearArm(c, 1220, 560, bowlX + 20, tableY - 76, 40, look);
        line(c, bowlX + 22, tableY - 80, bowlX - 10, tableY - 46, 6, steel);
        bearArm(c, 1360, 560, 1390, tableY - 30, 40, look);
    }
}

// The painter captures the look by value, so the icon can be kept after this call returns.
SpeakerIcon bearIcon(int bear)
{
    const BearLook look{bearColours[bear].fur, bearColours[bear].cloth, bearFaces[bear]};
    return {mix(look.cloth, cabaretRed, 0.5),
            [look](const Canvas& canvas) { bearPortrait(canvas, look, cabaretRed); }};
}
