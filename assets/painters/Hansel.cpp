/*
 * Draws Hansel on his chair from one pose record. The sheet painters fill in a pose, and a shared
 * routine lays down the light, switches the context to the enlarged figure space and paints chair,
 * limbs, shirt, rope and head in that order; sweat, stars, loose arm and sounds are added in the
 * same space. The film painter reuses the figure with its own transform, without light or
 * enlargement. The zone painter retraces the arm and rope paths in flat colours to match the
 * drawing. The speaker icon and the bag's arm have shapes of their own.
 */
#include "painters/Hansel.h"

#include "painters/ChildPortrait.h"

#include "data/Layout.h"

#include <cmath>
#include <tuple>
#include <utility>

using palette::black;
using palette::chairWood;
using palette::freckle;
using palette::hanselHair;
using palette::hanselShirt;
using palette::hanselTrousers;
using palette::hemp;
using palette::hempDark;
using palette::ink;
using palette::ivory;
using palette::neckShade;
using palette::portraitSkin;
using palette::shirtStripe;
using palette::skin;
using palette::white;

namespace
{
namespace lh = layout::house;

// Head, legs and coils hang on cx, while the shirt and chair use plain numbers that are symmetric
// about 373 (322 and 424, 288 and 458). The two sets line up as long as cx is 373, so a new frame
// width means moving those numbers too.
constexpr double cx = lh::hanselFrameWidth / 2.0;
constexpr double headX = cx;
constexpr double headY = 128;

// Hansel and his chair are drawn a little larger than their path numbers, around this point.
constexpr double figureScale = 1.15;
constexpr double figureCentreY = lh::hanselFrameHeight / 2.0;

// Scales about the figure's centre, which stays where it is, while a point 100 px to its right
// lands at 115. The change stays on the context; saving and restoring is up to the caller.
void figureSpace(cairo_t* cr)
{
    cairo_translate(cr, cx, figureCentreY);
    cairo_scale(cr, figureScale, figureScale);
    cairo_translate(cr, -cx, -figureCentreY);
}

// The rope: three coils round his chest and both arms, a knot and two loose ends.
constexpr double ropeTop = 226;
// Slightly less than ropeWidth, so neighbouring coils overlap by 2 px and no shirt shows between
// them.
constexpr double ropeStep = 22;
constexpr double ropeHalfWidth = 102;
constexpr double ropeSag = 14;
constexpr double ropeWidth = 24;
// The arm's full width with its ink edge; the sleeve and skin on top are 8 narrower, which leaves
// 4 px of ink on both sides.
constexpr double armWidth = 36;

// How far down the rope has slid (it loosens once the arm is out).
void ropeCoilsPath(cairo_t* cr, double slide)
{
    // Adds the lower half of a flattened circle for each coil, the part that passes in front of
    // his chest. The lowest one starts at y 270 and sags to 284 when slide is 0.
    for (int i = 0; i < 3; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, cx, ropeTop + slide + i * ropeStep);
        cairo_scale(cr, ropeHalfWidth, ropeSag);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, M_PI);
        // The squashing scale is undone before anything is stroked. The points already added keep
        // their places, but the pen stays round and the rope evenly thick.
        cairo_restore(cr);
    }
}

void ropeEndsPath(cairo_t* cr, double slide)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 396, 282 + slide);
    cairo_curve_to(cr, 392, 296 + slide, 380, 306 + slide, 384, 322 + slide);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 398, 282 + slide);
    cairo_curve_to(cr, 410, 294 + slide, 416, 300 + slide, 410, 318 + slide);
}

// At this x the lowest coil runs at about y 284, so the knot sits on it and hides where the two
// loose ends begin.
constexpr double knotX = 397;
constexpr double knotY = 282;

// His left arm, on the viewer's right, from under the rope down to the hand; stretch pulls it
// longer while he tears it off.
struct ArmLine
{
    double shoulderX, shoulderY, elbowX, elbowY, wristX, wristY, handX, handY;
};

ArmLine leftArm(double stretch)
{
    // The shoulder stays put, the elbow moves down by half the stretch, and wrist and hand by all
    // of it. A stretch of 32 puts the elbow at 316, the wrist at 368 and the hand at 384.
    return {440, 246, 455, 300 + stretch * 0.5, 449, 336 + stretch, 449, 352 + stretch};
}

// Builds the path without painting it, so that the drawing and the zone mask share one shape. The
// two curves meet at the elbow.
void armPath(cairo_t* cr, const ArmLine& arm)
{
    cairo_move_to(cr, arm.shoulderX, arm.shoulderY);
    cairo_curve_to(cr, arm.elbowX, arm.elbowY - 30, arm.elbowX + 2, arm.elbowY, arm.elbowX, arm.elbowY);
    cairo_curve_to(cr, arm.elbowX - 1, arm.elbowY + 14, arm.wristX, arm.wristY - 12, arm.wristX, arm.wristY);
}

// The painted palm is 3 smaller than this and the zone's circle 3 larger.
constexpr double handRadius = 19;

void hand(const Canvas& c, double x, double y, double angle = 0)
{
    cairo_save(c.cr());
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), angle);
    // The fingers come before the palm, whose disc hides their roots. They point down at angle 0;
    // raised arms pass pi to turn them up.
    for (int i = 0; i < 3; ++i)
    {
        c.roundedRect(-10 + i * 7, 6, 7, 15, 3.5);
        c.fillAndOutline(skin, 2.5);
    }
    disc(c, 0, 0, handRadius - 3, skin, 3.5);
    cairo_restore(c.cr());
}

void drawArm(const Canvas& c, const ArmLine& arm)
{
    cairo_t* cr = c.cr();
    armPath(cr, arm);
    stroke(c, armWidth, ink);
    // The sleeve down to the elbow, then the bare forearm.
    cairo_move_to(cr, arm.shoulderX, arm.shoulderY);
    cairo_curve_to(cr, arm.elbowX, arm.elbowY - 30, arm.elbowX + 2, arm.elbowY, arm.elbowX, arm.elbowY);
    // Butt caps make sleeve and skin end exactly at the elbow, where round ones would push one
    // colour into the other. The short ink line drawn afterwards covers the seam.
    stroke(c, armWidth - 8, hanselShirt, 1, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, arm.elbowX, arm.elbowY);
    cairo_curve_to(cr, arm.elbowX - 1, arm.elbowY + 14, arm.wristX, arm.wristY - 12, arm.wristX, arm.wristY);
    stroke(c, armWidth - 8, skin, 1, CAIRO_LINE_CAP_BUTT);
    line(c, arm.elbowX - 13, arm.elbowY, arm.elbowX + 13, arm.elbowY, 4, ink);
    hand(c, arm.handX, arm.handY);
}

// The right arm, on the viewer's left, the mirror of the left one.
ArmLine rightArm()
{
    // Taken from the unstretched left arm, so this one keeps its length while the other is being
    // torn off. The mirror turns x = 440 into 306 for a cx of 373.
    const ArmLine left = leftArm(0);
    auto mirror = [](double x) { return 2 * cx - x; };
    return {mirror(left.shoulderX), left.shoulderY, mirror(left.elbowX), left.elbowY,
            mirror(left.wristX),    left.wristY,    mirror(left.handX),  left.handY};
}

void drawRope(const Canvas& c, double slide)
{
    cairo_t* cr = c.cr();
    ropeCoilsPath(cr, slide);
    stroke(c, ropeWidth, ink);
    // The coils are traced again for the narrower hemp stroke, which leaves 4 px of the ink
    // showing along both edges.
    ropeCoilsPath(cr, slide);
    stroke(c, ropeWidth - 8, hemp);
    // Twist marks along every coil.
    for (int i = 0; i < 3; ++i)
        for (int k = 1; k < 16; ++k)
        {
            // Walks the same half ellipse as the coil, from pi / 16 to 15 pi / 16, so the two ends
            // stay unmarked. At k = 8 the mark on the top coil is centred on (cx, 240).
            const double a = k * M_PI / 16;
            const double x = cx + std::cos(a) * ropeHalfWidth;
            const double y = ropeTop + slide + i * ropeStep + std::sin(a) * ropeSag;
            line(c, x - 3, y - 5, x + 3, y + 5, 2, hempDark, 0.85);
        }
    ropeEndsPath(cr, slide);
    stroke(c, 14, ink);
    ropeEndsPath(cr, slide);
    stroke(c, 8, hemp);
    oval(c, knotX, knotY + slide, 14, 11, hemp, 4);
    line(c, knotX - 6, knotY + slide - 4, knotX + 6, knotY + slide + 4, 2, hempDark);
}

void torso(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // The shirt's outline is needed three times: to fill it, to clip the stripes to it, and to ink
    // the edge again where the stripes have run over the inner half of the line.
    auto outline = [cr]
    {
        cairo_move_to(cr, 322, 194);
        cairo_line_to(cr, 424, 194);
        cairo_curve_to(cr, 446, 196, 452, 214, 448, 236);
        cairo_line_to(cr, 430, 340);
        cairo_line_to(cr, 316, 340);
        cairo_line_to(cr, 298, 236);
        cairo_curve_to(cr, 294, 214, 300, 196, 322, 194);
        cairo_close_path(cr);
    };
    outline();
    c.fillAndOutline(hanselShirt, 5);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // Six stripes, at y 214 to 334 in steps of 24. They are drawn wider than the shirt and rely on
    // the clip to cut them off.
    for (double y = 214; y < 340; y += 24)
        line(c, 290, y, 460, y, 6, shirtStripe, 0.55);
    cairo_restore(cr);
    outline();
    stroke(c, 5, ink);
    // Collar.
    polygon(cr, {{352, 194}, {373, 214}, {394, 194}});
    c.fillAndOutline(shirtStripe, 3);
}

void legs(const Canvas& c)
{
    for (const double side : {-1.0, 1.0})
    {
        const double x = cx + side * 29;
        c.roundedRect(x - 24, 326, 48, 62, 18);
        c.fillAndOutline(hanselTrousers, 4);
        // The shin starts 10 px above the thigh's lower end at 388, so the two overlap at the
        // knee.
        c.roundedRect(x - 19, 378, 38, 78, 12);
        c.fillAndOutline(hanselTrousers, 4);
        oval(c, x + side * 6, 462, 28, 13, hex(0x2a2024), 4);
    }
}

// Painted before the legs, arms and shirt, so the back of the chair stays behind him.
void chairBack(const Canvas& c)
{
    for (const double x : {288.0, 458.0})
    {
        c.roundedRect(x - 10, 140, 20, 210, 6);
        c.fillAndOutline(chairWood, 4);
    }
    c.roundedRect(272, 130, 202, 30, 12);
    c.fillAndOutline(mix(chairWood, white, 0.1), 4);
    for (const double y : {196.0, 262.0})
    {
        c.roundedRect(290, y, 166, 14, 5);
        c.fillAndOutline(mix(chairWood, ink, 0.2), 3);
    }
}

void chairSeat(const Canvas& c)
{
    // The first entry names the tuple type and the other takes it over. These two front legs reach
    // the floor at 482, while the back pair ends at 440 and is darker, which sets it further away.
    for (const auto& [x, top, bottom] : {std::tuple{262.0, 362.0, 482.0}, {484.0, 362.0, 482.0}})
    {
        c.roundedRect(x - 10, top, 20, bottom - top, 5);
        c.fillAndOutline(chairWood, 4);
    }
    for (const double x : {306.0, 440.0})
    {
        c.roundedRect(x - 8, 362, 16, 78, 5);
        c.fillAndOutline(mix(chairWood, ink, 0.35), 3);
    }
    polygon(c.cr(), {{262, 334}, {484, 334}, {498, 362}, {248, 362}});
    fillShaded(c, {0, 334}, mix(chairWood, white, 0.15), {0, 362}, chairWood, 4);
}

// Both the eyes and the mouth switch on this without a default, so a new value needs a case in
// each or that feature is left out.
enum class Face
{
    worried,
    chewing,
    chomping,
    straining,
    dizzy,
    happy,
    relieved
};

void eyes(const Canvas& c, double x, double y, Face face)
{
    cairo_t* cr = c.cr();
    for (const double side : {-1.0, 1.0})
    {
        const double ex = x + side * 18;
        switch (face)
        {
        case Face::worried:
        case Face::relieved:
        case Face::chewing:
            oval(c, ex, y, 11, 13, white, 3.5);
            // The pupil's shift is not multiplied by side, so both eyes look the same way instead
            // of squinting.
            disc(c, ex + 2, y + 2, 5.5, ink, 0);
            disc(c, ex + 4, y - 1, 1.8, white, 0);
            // The inner ends of the brows are higher than the outer ones; relief lowers the outer
            // ends by another 4.
            line(c, x + side * 8, y - 25, x + side * 28, y - 19 + (face == Face::relieved ? 4 : 0), 4, ink);
            break;
        case Face::chomping:
        case Face::straining:
            // Squeezed shut: > <.
            cairo_move_to(cr, ex - side * 10, y - 8);
            cairo_line_to(cr, ex + side * 8, y);
            cairo_line_to(cr, ex - side * 10, y + 8);
            stroke(c, 4, ink);
            line(c, x + side * 6, y - 22, x + side * 28, y - 14, 4, ink);
            break;
        case Face::dizzy:
            cairo_new_path(cr);
            // A spiral of 40 points, nearly three turns, growing from radius 1 to about 12. On the
            // emptied path the first line_to acts as a move_to.
            for (int k = 0; k < 40; ++k)
            {
                const double a = k * 0.45;
                const double r = 1 + k * 0.28;
                cairo_line_to(cr, ex + std::cos(a) * r, y + std::sin(a) * r);
            }
            stroke(c, 2.5, ink);
            break;
        case Face::happy:
            cairo_new_sub_path(cr);
            cairo_arc(cr, ex, y + 4, 10, M_PI * 1.1, M_PI * 1.9);
            stroke(c, 4, ink);
            break;
        }
    }
}

void mouth(const Canvas& c, double x, double y, Face face)
{
    cairo_t* cr = c.cr();
    switch (face)
    {
    case Face::worried: oval(c, x, y + 2, 7, 8, hex(0x7a2630), 3); break;
    case Face::chewing:
        // Teeth clamped on the rope.
        c.roundedRect(x - 16, y - 6, 32, 16, 6);
        c.fillAndOutline(white, 3);
        line(c, x - 16, y + 2, x + 16, y + 2, 2, ink);
        break;
    case Face::chomping:
        oval(c, x, y + 4, 17, 14, hex(0x7a2630), 3);
        c.roundedRect(x - 12, y - 9, 24, 7, 2);
        c.fillAndOutline(white, 2);
        break;
    case Face::straining:
        c.roundedRect(x - 18, y - 6, 36, 14, 4);
        c.fillAndOutline(white, 3);
        // Three upright lines and the level one below divide the bared teeth into two rows of
        // four.
        for (int i = -1; i <= 1; ++i)
            line(c, x + i * 9, y - 6, x + i * 9, y + 8, 2, ink);
        line(c, x - 18, y + 1, x + 18, y + 1, 2, ink);
        break;
    case Face::dizzy:
        cairo_move_to(cr, x - 14, y + 2);
        cairo_curve_to(cr, x - 7, y - 6, x, y + 10, x + 7, y - 2);
        cairo_line_to(cr, x + 14, y + 4);
        stroke(c, 3.5, ink);
        break;
    case Face::happy:
        cairo_move_to(cr, x - 20, y - 4);
        cairo_curve_to(cr, x - 10, y + 16, x + 10, y + 16, x + 20, y - 4);
        cairo_close_path(cr);
        c.fillAndOutline(hex(0x7a2630), 3.5);
        break;
    case Face::relieved:
        cairo_move_to(cr, x - 12, y);
        cairo_curve_to(cr, x - 4, y + 7, x + 4, y + 7, x + 12, y);
        stroke(c, 3.5, ink);
        break;
    }
}

void sweatDrop(const Canvas& c, double x, double y)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x, y - 12);
    cairo_curve_to(cr, x + 9, y, x + 8, y + 9, x, y + 9);
    cairo_curve_to(cr, x - 8, y + 9, x - 9, y, x, y - 12);
    c.fillAndOutline(hex(0xbfe4ff), 2.5);
}

void head(const Canvas& c, double dx, double dy, double tilt, Face face, bool blink = false)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Everything in the head, neck included, is plotted around its centre, so the tilt turns it as
    // one piece. Upright, the neck ends at y 196, just over the shirt's top edge at 194.
    cairo_translate(cr, headX + dx, headY + dy);
    cairo_rotate(cr, tilt);
    c.roundedRect(-14, 38, 28, 30, 6);
    c.fillAndOutline(mix(skin, neckShade, 0.2), 4);
    for (const double side : {-1.0, 1.0})
        oval(c, side * 47, 4, 10, 13, skin, 4);
    oval(c, 0, 0, 47, 53, skin, 5);
    // Messy brown tufts over the brow, as on his portrait.
    cairo_move_to(cr, -50, 2);
    // One curve goes over the crown from left to right, then the points come back as a zigzag
    // fringe, and closing the path joins them on the left.
    cairo_curve_to(cr, -55, -58, 55, -68, 50, 2);
    for (const auto& [x, y] :
         {std::pair{36.0, -24.0}, {26, -10}, {15, -28}, {0, -14}, {-13, -30}, {-25, -12}, {-36, -26}})
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    c.fillAndOutline(hanselHair, 5);
    cairo_move_to(cr, -4, -55);
    cairo_curve_to(cr, -2, -74, 15, -78, 19, -70);
    stroke(c, 6, ink);
    // Blinking replaces the eyes and brows whatever the face is; the mouth still follows the face.
    if (blink)
        for (const double side : {-1.0, 1.0})
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, side * 18, 6, 10, 0.15 * M_PI, 0.85 * M_PI);
            stroke(c, 4, ink);
            line(c, side * 8, -25, side * 28, -19, 4, ink);
        }
    else
        eyes(c, 0, 8, face);
    // Freckles and nose.
    for (const double side : {-1.0, 1.0})
        for (int f = 0; f < 3; ++f)
            disc(c, side * (21 + f * 5), 28 + (f % 2) * 4, 1.7, freckle, 0);
    line(c, 0, 14, 3, 23, 3, mix(skin, ink, 0.5));
    mouth(c, 0, 38, face);
    cairo_restore(cr);
}

// The empty left sleeve with its torn zigzag cuff: cartoon, no blood.
void stump(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 430, 206);
    // The cuff then zigzags leftwards in steps of 7 between y 252 and 242: (455, 252), (448, 242)
    // and so on to (427, 252).
    cairo_curve_to(cr, 452, 206, 462, 224, 462, 240);
    for (int i = 0; i < 5; ++i)
        cairo_line_to(cr, 462 - (i + 1) * 7, i % 2 == 0 ? 252 : 242);
    cairo_line_to(cr, 424, 236);
    cairo_close_path(cr);
    c.fillAndOutline(hanselShirt, 4);
    line(c, 436, 222, 456, 222, 3, shirtStripe, 0.7);
}

// The loose arm on its own: the forearm and hand with the torn cuff at the top end.
void looseArm(const Canvas& c, double x, double y, double angle)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The hand lies below the origin, so at angle 0 it hangs down and a negative angle swings it
    // to the right; at -1.5 the arm lies almost flat.
    cairo_rotate(cr, angle);
    c.roundedRect(-14, -20, 28, 86, 12);
    c.fillAndOutline(skin, 4);
    cairo_move_to(cr, -17, -52);
    cairo_line_to(cr, 17, -52);
    // Five steps of 6.8 make up the cuff's width of 34, so the zigzag ends at x = -17, under the
    // corner where the sleeve began.
    cairo_line_to(cr, 17, -10);
    for (int i = 0; i < 5; ++i)
        cairo_line_to(cr, 17 - (i + 1) * 6.8, i % 2 == 0 ? -2 : -10);
    cairo_close_path(cr);
    c.fillAndOutline(hanselShirt, 4);
    line(c, -10, -40, 10, -40, 3, shirtStripe, 0.7);
    line(c, -10, -26, 10, -26, 3, shirtStripe, 0.7);
    hand(c, 0, 76);
    cairo_restore(cr);
}

// A cut piece of rope lying on the floor.
void ropePiece(const Canvas& c, double x0, double y0, double x1, double y1, double bend)
{
    auto path = [&]
    {
        cairo_move_to(c.cr(), x0, y0);
        // The bend pushes the first control point down and the second up, giving an S; a negative
        // bend flips it.
        cairo_curve_to(c.cr(), x0 + (x1 - x0) / 3, y0 + bend, x1 - (x1 - x0) / 3, y1 - bend, x1, y1);
    };
    path();
    stroke(c, 16, ink);
    path();
    stroke(c, 10, hemp);
    for (const double t : {0.0, 1.0})
    {
        const double x = t == 0 ? x0 : x1;
        const double y = t == 0 ? y0 : y1;
        // Frayed strands point left from the first end and right from the second, so the first end
        // should be the left one.
        for (int k = -1; k <= 1; ++k)
            line(c, x, y, x + (t == 0 ? -8 : 8), y + k * 5, 2, hempDark);
    }
}

// The dim light over the chair, fading to the black room well inside the frame.
void chairLight(const Canvas& c)
{
    radialPool(c, {cx, 290}, 1.0, 0.7, 320, {{0, {0.20, 0.19, 0.30}}, {0.6, {0.08, 0.08, 0.14}}, {1, black}});
    // The floor under the chair and its shadow.
    radialPool(c, {cx, 482}, 1.0, 0.16, 170, {{0, black, 0.8}, {1, black, 0}});
}

// What one frame of the sheet shows.
struct Pose
{
    // The defaults together describe him tied up and worried, with both arms on, so a painter sets
    // just what differs.
    Face face = Face::worried;
    double headDx = 0, headDy = 0, headTilt = 0;
    bool roped = true;       // the rope still round him
    double ropeSlide = 0;    // how far it has slid down
    // When false, the torn sleeve is painted instead. The stretch then has no effect, as there is
    // no arm to draw it on.
    bool leftArmOn = true;   // his left arm still on
    double armStretch = 0;   // the arm pulled longer
    bool armsUp = false;     // both arms raised, free
    bool tourniquet = false; // the rope tied round the stump
    bool fraying = false;    // the top coil bitten through
    bool blink = false;      // his eyes shut for a moment
};

void raisedArms(const Canvas& c)
{
    for (const double side : {-1.0, 1.0})
    {
        const double sx = cx + side * 62;
        const double hx = cx + side * 150;
        cairo_move_to(c.cr(), sx, 214);
        cairo_curve_to(c.cr(), sx + side * 40, 200, hx - side * 10, 140, hx, 96);
        stroke(c, armWidth, ink);
        cairo_move_to(c.cr(), sx, 214);
        cairo_curve_to(c.cr(), sx + side * 40, 200, hx - side * 10, 140, hx, 96);
        stroke(c, armWidth - 8, hanselShirt);
        // The half turn points the fingers up, and the palm at y 84 covers the sleeve's end at 96.
        hand(c, hx, 84, M_PI);
    }
}

// The rope tied tight round the stump, two turns and a bow.
void tourniquet(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // The two turns lie 14 px apart and are 16 wide, so they touch and read as one tight wrapping.
    for (const double y : {226.0, 240.0})
    {
        cairo_move_to(cr, 424, y - 4);
        cairo_line_to(cr, 466, y + 2);
        stroke(c, 16, ink);
        cairo_move_to(cr, 424, y - 4);
        cairo_line_to(cr, 466, y + 2);
        stroke(c, 10, hemp);
    }
    // The bow's loop is a unit circle stretched to 16 by 8 and tilted by side. The restore comes
    // before the stroke to keep the line's thickness even.
    auto loop = [cr](double side)
    {
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 482, 236 + side * 12);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, 16, 8);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    for (const double side : {-1.0, 1.0})
    {
        loop(side);
        stroke(c, 10, ink);
        loop(side);
        stroke(c, 5, hemp);
    }
    oval(c, 468, 236, 8, 8, hemp, 3);
    ropePiece(c, 470, 240, 478, 272, 6);
}

// Hansel on his chair, in the figure's space.
void drawFigure(const Canvas& c, const Pose& pose)
{
    chairBack(c);
    chairSeat(c);
    legs(c);
    // The arms come out from behind the shirt's shoulders.
    if (pose.armsUp)
        raisedArms(c);
    else
    {
        drawArm(c, rightArm());
        if (pose.leftArmOn)
            drawArm(c, leftArm(pose.armStretch));
    }
    // The shirt covers the upper ends of the arms. The stump and rope have to follow it to be
    // seen, and the head comes last so that it can bend down over the rope.
    torso(c);
    if (!pose.leftArmOn)
        stump(c);
    if (pose.roped)
        drawRope(c, pose.ropeSlide);
    if (pose.tourniquet)
        tourniquet(c);
    head(c, pose.headDx, pose.headDy, pose.headTilt, pose.face, pose.blink);
}

// One cell of the sheet: the dim light over the chair, then him. Leaves the figure's scale in
// place, so that what a frame adds after him lines up with him.
void drawHansel(const Canvas& c, const Pose& pose)
{
    // The light is placed in plain frame coordinates, so it has to be painted before the scale is
    // switched on.
    chairLight(c);
    figureSpace(c.cr());
    drawFigure(c, pose);
}

void gnawingMarks(const Canvas& c, bool open)
{
    if (!open)
    {
        for (int i = 0; i < 3; ++i)
            line(c, 300 - i * 10, 170 + i * 16, 278 - i * 10, 166 + i * 16, 4, white, 0.85);
        return;
    }
    // Fibres fly off the frayed coil.
    Rng rng(17);
    // The seed is fixed, so the fibres do not jump about when the same frame is painted again.
    for (int i = 0; i < 14; ++i)
    {
        const double x = rng.range(320, 380);
        const double y = rng.range(160, 220);
        line(c, x, y, x + rng.range(-14, 14), y + rng.range(-10, 10), 3, hemp);
    }
    c.text("CRONCH", 232, 150, 30, ivory, true, "EB Garamond", true);
}

void popBurst(const Canvas& c, double x, double y)
{
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    for (int i = 0; i < 24; ++i)
    {
        const double a = i * M_PI / 12;
        // Twenty-four corners, 15 degrees apart, alternate between radius 70 and 38, which makes a
        // star with twelve points.
        const double r = i % 2 == 0 ? 70 : 38;
        cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
    cairo_close_path(cr);
    c.fillAndOutline(hex(0xffe066), 4);
    c.text("POP !", x, y, 34, ink, true, "EB Garamond", true);
}

void pullLines(const Canvas& c, double stretch)
{
    // The lower ends follow the hand by the full stretch and the upper ones by 0.6 of it, so the
    // lines grow from 40 px at rest to 52.8 at a stretch of 32.
    for (int i = 0; i < 3; ++i)
        line(c, 488 + i * 12, 300 + stretch * 0.6 - i * 8, 488 + i * 12, 340 + stretch - i * 8, 4, white,
             0.7);
}
} // namespace

// ---- The trap room's sheet ----

void paintHanselTiedUp(const Canvas& c)
{
    drawHansel(c, {});
}

void paintHanselFreed(const Canvas& c)
{
    Pose pose;
    pose.face = Face::happy;
    // The rope is on by default, so it must be switched off here; the cut pieces on the floor take
    // its place.
    pose.roped = false;
    pose.armsUp = true;
    drawHansel(c, pose);
    ropePiece(c, 250, 468, 330, 474, 10);
    ropePiece(c, 420, 476, 520, 466, -8);
}

void paintHanselTourniquet(const Canvas& c)
{
    Pose pose;
    pose.face = Face::relieved;
    pose.roped = false;
    // Taking the arm off also brings in the stump, which the two turns of rope are then laid over.
    pose.leftArmOn = false;
    pose.tourniquet = true;
    drawHansel(c, pose);
    sweatDrop(c, 318, 96);
}

void paintHanselArmTornOff(const Canvas& c)
{
    Pose pose;
    pose.face = Face::dizzy;
    pose.roped = false;
    pose.leftArmOn = false;
    drawHansel(c, pose);
    for (const auto& [x, y] : {std::pair{490.0, 196.0}, {520, 240}, {476, 150}})
        star(c, x, y, 13, hex(0xffe066));
    sweatDrop(c, 318, 96);
}

void paintHanselGnawing(const Canvas& c, bool open)
{
    Pose pose;
    pose.face = open ? Face::chomping : Face::chewing;
    // Bends the head down and to the left, bringing the mouth from about y 166 to 205, close to
    // the top coil. The same values serve both mouths, so the head holds still while he chews.
    pose.headDx = -16;
    pose.headDy = 40;
    pose.headTilt = -0.22;
    drawHansel(c, pose);
    gnawingMarks(c, open);
}

void paintHanselTearing(const Canvas& c, int step)
{
    Pose pose;
    // Steps 0 to 2 pull the arm, with stretches of 0, 16 and 32. At step 3 it comes off with the
    // burst, his face still straining. From step 4 on he is dizzy and the arm has fallen.
    pose.face = step < 4 ? Face::straining : Face::dizzy;
    pose.leftArmOn = step < 3;
    pose.armStretch = step * 16;
    // The rope holds until the arm is out, then hangs 20 lower at step 4 and 50 lower at step 5.
    pose.ropeSlide = step >= 4 ? 20 + (step - 4) * 30 : 0;
    drawHansel(c, pose);
    if (step < 3)
    {
        pullLines(c, pose.armStretch);
        sweatDrop(c, 318, 100 + step * 4);
        return;
    }
    if (step == 3)
    {
        looseArm(c, 500, 300, -0.4);
        // Comes after the loose arm, so the burst lies over it.
        popBurst(c, 470, 210);
        return;
    }
    // The arm drops to the floor beside the chair.
    if (step == 4)
        looseArm(c, 540, 400, -1.1);
    else
        looseArm(c, 555, 456, -1.5);
    for (const auto& [x, y] : {std::pair{486.0, 190.0}, {506, 232}})
        star(c, x, y, 12, hex(0xffe066));
}

void paintHanselTrapZones(const Canvas& c, Rgb armZone, Rgb ropeZone)
{
    cairo_t* cr = c.cr();
    // The sheet's own scale, with no stretch and no slide, so that the zones fit Hansel as he sits
    // tied up.
    figureSpace(cr);
    const ArmLine arm = leftArm(0);
    armPath(cr, arm);
    maskStroke(c, armZone, armWidth);
    // Radius 22 takes in the fingers, which end 21 px below the hand's centre.
    cairo_arc(cr, arm.handX, arm.handY, handRadius + 3, 0, 2 * M_PI);
    maskFill(c, armZone);
    // The rope's zones are painted after the arm's, so where the two cross the place belongs to
    // the rope.
    ropeCoilsPath(cr, 0);
    maskStroke(c, ropeZone, ropeWidth);
    ropeEndsPath(cr, 0);
    maskStroke(c, ropeZone, 14);
    // Two more than the knot's own radii of 14 and 11, to take in the outer half of its 4 px
    // outline.
    c.ellipse(knotX, knotY, 16, 13);
    maskFill(c, ropeZone);
}

// ---- His speaker icon, his arm in the bag ----

SpeakerIcon hanselIcon()
{
    const double cx = childFaceX, cy = childFaceY;
    // The fringe callback begins with line_to and so extends a path that is already open, from
    // right to left. The callbacks hold copies of cx and cy because they run after this function
    // returns.
    const ChildLook look{hanselHair, hanselShirt, nullptr,
                         [cx, cy](cairo_t* cr)
                         {
                             // Messy tufts.
                             cairo_line_to(cr, cx + 34, cy - 22);
                             cairo_line_to(cr, cx + 24, cy - 10);
                             cairo_line_to(cr, cx + 14, cy - 26);
                             cairo_line_to(cr, cx, cy - 14);
                             cairo_line_to(cr, cx - 12, cy - 28);
                             cairo_line_to(cr, cx - 24, cy - 12);
                             cairo_line_to(cr, cx - 34, cy - 24);
                         },
                         [cx, cy](const Canvas& c)
                         {
                             // The cowlick.
                             cairo_t* cr = c.cr();
                             cairo_move_to(cr, cx - 4, cy - 52);
                             cairo_curve_to(cr, cx - 2, cy - 70, cx + 14, cy - 74, cx + 18, cy - 66);
                             outlinedStroke(c, hanselHair, 3, 6);
                         }};
    return {hex(0x4a5a8a), [look](const Canvas& c) { paintChildPortrait(c, look); }};
}

void paintHanselArm(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 80, 62);
    cairo_rotate(cr, -0.35);
    // The forearm and a four-fingered cartoon hand.
    c.roundedRect(-52, -13, 92, 26, 12);
    c.fillAndOutline(portraitSkin, 4, ink);
    c.ellipse(48, 0, 18, 16);
    c.fillAndOutline(portraitSkin, 4, ink);
    for (int i = 0; i < 3; ++i)
    {
        // The fingers are 9 high and 9.5 apart, so their bands run from -14 to -5, -4.5 to 4.5 and
        // 5 to 14, beyond the palm.
        c.roundedRect(56, -14 + i * 9.5, 20, 9, 4.5);
        c.fillAndOutline(portraitSkin, 3, ink);
    }
    c.roundedRect(40, -24, 9, 16, 4.5);
    c.fillAndOutline(portraitSkin, 3, ink);
    // The torn sleeve: a zigzag cuff of his striped shirt, no blood.
    cairo_move_to(cr, -72, -19);
    cairo_line_to(cr, -38, -19);
    cairo_line_to(cr, -38, 19);
    // From here the zigzag climbs in five steps of 7.6, from y 19 back to -19, and closing the
    // path joins it to the first corner.
    cairo_line_to(cr, -72, 19);
    for (int i = 0; i < 5; ++i)
        cairo_line_to(cr, i % 2 == 0 ? -64 : -74, 19 - (i + 1) * 7.6);
    cairo_close_path(cr);
    c.fillAndOutline(hanselShirt, 4, ink);
    line(c, -62, -12, -42, -12, 3, shirtStripe, 0.8);
    line(c, -62, 0, -42, 0, 3, shirtStripe, 0.8);
    line(c, -62, 12, -42, 12, 3, shirtStripe, 0.8);
    cairo_restore(cr);
}

// ---- The opening film ----

void paintHanselInFilm(const Canvas& c, double x, double ground, double scale, double blink)
{
    cairo_t* cr = c.cr();
    // The chair's legs stand on the floor at the bottom of the figure's space.
    constexpr double chairFoot = 482;
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    cairo_scale(cr, scale, scale);
    fadingShadow(c, 0, 0, 150, 18);
    // Together with the first translate this lands the chair's foot on (x, ground) at whatever
    // scale. The centre of his head, 354 above the foot, comes out 177 px above the ground at
    // scale 0.5. The sheet's enlargement of 1.15 is not applied here.
    cairo_translate(cr, -cx, -chairFoot);
    Pose pose;
    // The eyes are either open or shut, so the film's gradual value is cut at one half.
    pose.blink = blink > 0.5;
    drawFigure(c, pose);
    cairo_restore(cr);
}
