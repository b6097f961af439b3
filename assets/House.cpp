/*
 * Draws the house scenes with cairo and writes them out as pictures, click masks and a light
 * shader. Hansel's frames are built from small part painters steered by one Pose, then laid out as
 * cells of a single sheet; the living room has one painting function that serves both the lit and
 * the dark picture. Path functions only add to cairo's current path and leave it to the calling
 * painter or mask writer to fill or stroke it. Painting order is depth order throughout, so moving
 * a call changes what covers what. Shared positions come from layout::house, and registerHouse
 * hands the writers to the Generator.
 */
#include "kit/Canvas.h"
#include "kit/Generator.h"
#include "kit/Paint.h"
#include "kit/Psd.h"

#include "core/Layout.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <utility>

// The house: Hansel tied to his chair in the dark, the living room where his parents sleep (lit
// and unlit, with its hit mask), the light of the flashlight and the chest's code lock. Every
// clickable thing is drawn by one path function that both the picture and its mask use.
namespace
{
namespace lh = layout::house;

using palette::brass;
using palette::chairWood;
using palette::hanselHair;
using palette::hanselShirt;
using palette::hanselTrousers;
using palette::hemp;
using palette::hempDark;
using palette::ink;
using palette::maskBlue;
using palette::maskCyan;
using palette::maskGreen;
using palette::maskMagenta;
using palette::maskRed;
using palette::maskWhite;
using palette::maskYellow;
using palette::nightgown;
using palette::oak;
using palette::parentSkin;
using palette::pyjamas;
using palette::shirtStripe;
using palette::skin;
using palette::tableWood;
using palette::velvet;
using palette::white;

// ---- Hansel on his chair (frame coordinates: one 746 x 528 cell) ---------------------------

constexpr double cx = lh::hanselFrameWidth / 2.0;
// The head's resting centre, on the frame's middle line; a pose shifts it through headDx and
// headDy.
constexpr double headX = cx;
constexpr double headY = 128;

// Hansel and his chair are drawn a little larger than their path numbers, around this point.
constexpr double figureScale = 1.15;
constexpr double figureCentreY = lh::hanselFrameHeight / 2.0;

// Scales about the frame's centre, so that point stays put and the rest moves away from it: the
// knot at (397, 282) lands near (400.6, 284.7). The change stays on the context when this returns,
// so the caller must save and restore around it or be finished with the canvas.
void figureSpace(cairo_t* cr)
{
    cairo_translate(cr, cx, figureCentreY);
    cairo_scale(cr, figureScale, figureScale);
    cairo_translate(cr, -cx, -figureCentreY);
}

// The rope: three coils round his chest and both arms, a knot and two loose ends.
constexpr double ropeTop = 226;
// Together with ropeTop this puts the coils at y 226, 248 and 270. The half width and the sag are
// the radii of an ellipse whose lower half forms one coil, so the first runs between x 271 and 475
// and hangs down to y 240.
constexpr double ropeStep = 22;
constexpr double ropeHalfWidth = 102;
constexpr double ropeSag = 14;
constexpr double ropeWidth = 24;
constexpr double armWidth = 36;

// How far down the rope has slid (it loosens once the arm is out).
void ropeCoilsPath(cairo_t* cr, double slide)
{
    for (int i = 0; i < 3; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, cx, ropeTop + slide + i * ropeStep);
        cairo_scale(cr, ropeHalfWidth, ropeSag);
        // Without a new sub-path, cairo_arc would join the end of the previous coil to the start
        // of this one with a straight line across the chest.
        cairo_new_sub_path(cr);
        // With y pointing down, angles 0 to pi trace the lower half of the circle, so a coil sags
        // across his front from right to left.
        cairo_arc(cr, 0, 0, 1, 0, M_PI);
        // The path keeps its scaled shape after this, but the pen does not: stroking while the 102
        // by 14 scale was still active would stretch the line width as well.
        cairo_restore(cr);
    }
}

// The two ends start one unit either side of knotX, at the knot's height, and take the same slide
// as the coils. With a slide of 50 they start at y 332, which is also where drawRope then puts the
// knot.
void ropeEndsPath(cairo_t* cr, double slide)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 396, 282 + slide);
    cairo_curve_to(cr, 392, 296 + slide, 380, 306 + slide, 384, 322 + slide);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 398, 282 + slide);
    cairo_curve_to(cr, 410, 294 + slide, 416, 300 + slide, 410, 318 + slide);
}

constexpr double knotX = 397;
constexpr double knotY = 282;

// His left arm, on the viewer's right, from under the rope down to the hand; stretch pulls it
// longer while he tears it off.
struct ArmLine
{
    // These are frame coordinates before figureSpace enlarges them. The stroked arm ends at the
    // wrist; the hand is a separate shape centred 16 below it.
    double shoulderX, shoulderY, elbowX, elbowY, wristX, wristY, handX, handY;
};

// The shoulder stays fixed, the elbow takes half the stretch and the wrist and hand take all of
// it, so the forearm lengthens along with the upper arm. A stretch of 32 puts the elbow at y 316,
// the wrist at 368 and the hand at 384.
ArmLine leftArm(double stretch)
{
    return {440, 246, 455, 300 + stretch * 0.5, 449, 336 + stretch, 449, 352 + stretch};
}

// Adds the centre line of the arm as two curves meeting at the elbow. The caller strokes it at
// armWidth, for the picture in drawArm and for the zone in writeTrapMask, so both follow the same
// bend.
void armPath(cairo_t* cr, const ArmLine& arm)
{
    cairo_move_to(cr, arm.shoulderX, arm.shoulderY);
    cairo_curve_to(cr, arm.elbowX, arm.elbowY - 30, arm.elbowX + 2, arm.elbowY, arm.elbowX, arm.elbowY);
    cairo_curve_to(cr, arm.elbowX - 1, arm.elbowY + 14, arm.wristX, arm.wristY - 12, arm.wristX, arm.wristY);
}

// The painted palm is 3 smaller than this and the zone in the trap mask 3 larger, so a click just
// beside the hand still counts.
constexpr double handRadius = 19;

// Draws the hand around its own origin with the fingers pointing down, so an angle of pi turns
// them upwards for the raised arms. The fingers go first and the palm disc covers their upper
// ends.
void hand(const Canvas& c, double x, double y, double angle = 0)
{
    cairo_save(c.cr());
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), angle);
    for (int i = 0; i < 3; ++i)
    {
        c.roundedRect(-10 + i * 7, 6, 7, 15, 3.5);
        c.fillAndOutline(skin, 2.5);
    }
    disc(c, 0, 0, handRadius - 3, skin, 3.5);
    cairo_restore(c.cr());
}

// Lays a wide ink stroke along the whole arm, then narrower coloured strokes over it. The 8 units
// of difference leave an ink border 4 wide on either side.
void drawArm(const Canvas& c, const ArmLine& arm)
{
    cairo_t* cr = c.cr();
    armPath(cr, arm);
    stroke(c, armWidth, ink);
    // The sleeve down to the elbow, then the bare forearm.
    cairo_move_to(cr, arm.shoulderX, arm.shoulderY);
    // This curve and the next one repeat the two halves of armPath so that sleeve and forearm can
    // differ in colour. If armPath changes, they must change too, or the colours drift off the ink
    // beneath.
    cairo_curve_to(cr, arm.elbowX, arm.elbowY - 30, arm.elbowX + 2, arm.elbowY, arm.elbowX, arm.elbowY);
    // Butt caps stop the sleeve exactly at the elbow; rounded ones would bulge over the forearm.
    // The short ink line drawn across the elbow afterwards hides the seam.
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
    // Starts from the unstretched left arm, so this arm keeps its length while the other is being
    // torn. Mirroring is done about x 373: the shoulder at 440 becomes 306 and the elbow at 455
    // becomes 291.
    const ArmLine left = leftArm(0);
    auto mirror = [](double x) { return 2 * cx - x; };
    return {mirror(left.shoulderX), left.shoulderY, mirror(left.elbowX), left.elbowY,
            mirror(left.wristX),    left.wristY,    mirror(left.handX),  left.handY};
}

void drawRope(const Canvas& c, double slide)
{
    // Works from the back forwards: ink, hemp, twist marks, loose ends, then the knot, which hides
    // where the ends begin. The slide goes into each part, so the rope moves down as one piece.
    cairo_t* cr = c.cr();
    ropeCoilsPath(cr, slide);
    stroke(c, ropeWidth, ink);
    ropeCoilsPath(cr, slide);
    stroke(c, ropeWidth - 8, hemp);
    // Twist marks along every coil.
    for (int i = 0; i < 3; ++i)
        for (int k = 1; k < 16; ++k)
        {
            // Steps along the same half ellipse that ropeCoilsPath draws, leaving out k = 0 and k
            // = 16 so that no mark sits on a coil's tip. At k = 8 the angle is pi / 2, which gives
            // x 373 and, for the first coil without slide, y 240, its lowest point.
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

// Uses its outline three times: to fill the shirt, to clip the stripes, and to ink the edge again
// because the stripes paint over the inner part of the first line.
void torso(const Canvas& c)
{
    cairo_t* cr = c.cr();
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
    // The clip has to end with the stripes. Left active, it would cut the second outline along the
    // shirt's edge and hide whatever is drawn outside the shirt afterwards.
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // Gives six stripes, at y 214, 238, 262, 286, 310 and 334. They run from x 290 to 460, past
    // the shirt on both sides, and rely on the clip to trim them to its shape.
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
    // The side is -1 or 1, which places the legs at x 344 and 402 and pushes each shoe 6 further
    // outwards. The shin starts at y 378, above the thigh's lower end at 388, so that no gap opens
    // at the knee.
    for (const double side : {-1.0, 1.0})
    {
        const double x = cx + side * 29;
        c.roundedRect(x - 24, 326, 48, 62, 18);
        c.fillAndOutline(hanselTrousers, 4);
        c.roundedRect(x - 19, 378, 38, 78, 12);
        c.fillAndOutline(hanselTrousers, 4);
        oval(c, x + side * 6, 462, 28, 13, hex(0x2a2024), 4);
    }
}

// Must be painted before the torso and arms, which cover most of it. The posts at x 288 and 458
// lie at equal distances from the frame's middle line at 373.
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
    // The first entry fixes the element type as a tuple of three doubles and the braces after it
    // are converted to that type, so an added leg needs three values as well.
    for (const auto& [x, top, bottom] : {std::tuple{262.0, 362.0, 482.0}, {484.0, 362.0, 482.0}})
    {
        c.roundedRect(x - 10, top, 20, bottom - top, 5);
        c.fillAndOutline(chairWood, 4);
    }
    // The two rear legs are darker and stop at y 440 instead of 482, which makes them look further
    // away.
    for (const double x : {306.0, 440.0})
    {
        c.roundedRect(x - 8, 362, 16, 78, 5);
        c.fillAndOutline(mix(chairWood, ink, 0.35), 3);
    }
    // Painted after the legs so that its front edge at y 362 closes over their upper ends. That
    // edge is wider than the back one, 248 to 498 against 262 to 484, which gives the seat its
    // depth.
    polygon(c.cr(), {{262, 334}, {484, 334}, {498, 362}, {248, 362}});
    fillShaded(c, {0, 334}, mix(chairWood, white, 0.15), {0, 362}, chairWood, 4);
}

// Both eyes and mouth switch over these values without a default case, so a new expression needs a
// case in each of them or that part of the face stays blank.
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
        // Eye centres lie 18 either side of x. Multiplying other horizontal offsets by side as
        // well mirrors a shape from one eye to the other.
        const double ex = x + side * 18;
        switch (face)
        {
        case Face::worried:
        case Face::relieved:
        case Face::chewing:
            oval(c, ex, y, 11, 13, white, 3.5);
            disc(c, ex + 2, y + 2, 5.5, ink, 0);
            disc(c, ex + 4, y - 1, 1.8, white, 0);
            // The brow's inner end is higher than its outer end, which gives the anxious slant.
            // Relief lowers the outer end by a further 4, from y - 19 to y - 15.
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
            // The spiral begins with cairo_line_to, which acts as a move only when there is no
            // current point. Clearing the path first keeps a line from running in from an earlier
            // shape.
            cairo_new_path(cr);
            for (int k = 0; k < 40; ++k)
            {
                const double a = k * 0.45;
                // The radius grows from 1 to about 11.9 over the 40 points while the angle makes
                // nearly three turns. With the eyes 36 apart, the two spirals do not touch.
                const double r = 1 + k * 0.28;
                cairo_line_to(cr, ex + std::cos(a) * r, y + std::sin(a) * r);
            }
            stroke(c, 2.5, ink);
            break;
        case Face::happy:
            cairo_new_sub_path(cr);
            // Between 1.1 pi and 1.9 pi the arc passes over the top of the circle, because y
            // points down, so a happy eye is an upward arch.
            cairo_arc(cr, ex, y + 4, 10, M_PI * 1.1, M_PI * 1.9);
            stroke(c, 4, ink);
            break;
        }
    }
}

// The point (x, y) is the middle of the mouth in the head's own coordinates, so the shape tilts
// and shifts with the head without any work here.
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

// Moves the origin to the centre of the face and rotates there, so the numbers below are relative
// to the face and neck, hair and features turn together. A positive tilt turns clockwise on
// screen.
void head(const Canvas& c, double dx, double dy, double tilt, Face face)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, headX + dx, headY + dy);
    cairo_rotate(cr, tilt);
    // The neck comes first and reaches from 38 to 68 below the centre. The face, 53 high from its
    // centre, then covers its upper part, and the ears are tucked behind the face in the same way.
    c.roundedRect(-14, 38, 28, 30, 6);
    c.fillAndOutline(mix(skin, hex(0x8a5a3c), 0.2), 4);
    for (const double side : {-1.0, 1.0})
        oval(c, side * 47, 4, 10, 13, skin, 4);
    oval(c, 0, 0, 47, 53, skin, 5);
    // Messy brown tufts over the brow, as on his portrait.
    cairo_move_to(cr, -50, 2);
    // One curve sweeps over the crown from left to right, and the points that follow zigzag back
    // to the left as the fringe. Closing the path joins the last tuft to the start.
    cairo_curve_to(cr, -55, -58, 55, -68, 50, 2);
    for (const auto& [x, y] :
         {std::pair{36.0, -24.0}, {26, -10}, {15, -28}, {0, -14}, {-13, -30}, {-25, -12}, {-36, -26}})
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    c.fillAndOutline(hanselHair, 5);
    cairo_move_to(cr, -4, -55);
    cairo_curve_to(cr, -2, -74, 15, -78, 19, -70);
    stroke(c, 6, ink);
    eyes(c, 0, 8, face);
    // Freckles and nose.
    for (const double side : {-1.0, 1.0})
        for (int f = 0; f < 3; ++f)
            disc(c, side * (21 + f * 5), 28 + (f % 2) * 4, 1.7, hex(0xb0683e), 0);
    line(c, 0, 14, 3, 23, 3, mix(skin, ink, 0.5));
    mouth(c, 0, 38, face);
    cairo_restore(cr);
}

// The empty left sleeve with its torn zigzag cuff: cartoon, no blood.
void stump(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 430, 206);
    cairo_curve_to(cr, 452, 206, 462, 224, 462, 240);
    // Walks back from x 462 in steps of 7 to 427, alternating between y 252 and 242, which makes
    // the torn edge.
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
    // The origin lies in the upper forearm, with the cuff above it and the hand 76 below, so
    // rotation happens about that point. At -1.5 radians the hand ends up about 76 to the right
    // and only 5 lower, which lays the arm almost flat.
    cairo_rotate(cr, angle);
    c.roundedRect(-14, -20, 28, 86, 12);
    c.fillAndOutline(skin, 4);
    cairo_move_to(cr, -17, -52);
    cairo_line_to(cr, 17, -52);
    cairo_line_to(cr, 17, -10);
    // Five steps of 6.8 cover the cuff's full width of 34, so the zigzag ends at x -17, directly
    // below the corner where the cuff began.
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
        // The control points sit a third of the way in from either end and bend in opposite
        // directions, which gives a gentle S. A negative bend turns the S over.
        cairo_curve_to(c.cr(), x0 + (x1 - x0) / 3, y0 + bend, x1 - (x1 - x0) / 3, y1 - bend, x1, y1);
    };
    path();
    stroke(c, 16, ink);
    path();
    stroke(c, 10, hemp);
    for (const double t : {0.0, 1.0})
    {
        // The frayed strands point left at the first end and right at the second. Pass the left
        // end first, otherwise the strands lie back over the rope.
        const double x = t == 0 ? x0 : x1;
        const double y = t == 0 ? y0 : y1;
        for (int k = -1; k <= 1; ++k)
            line(c, x, y, x + (t == 0 ? -8 : 8), y + k * 5, 2, hempDark);
    }
}

// The dim light over the chair, fading to the black room well inside the frame.
void chairLight(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, 290);
    // Flattens the circle of radius 320 to 224 in height. Centred on (373, 290), it spans x 53 to
    // 693 and y 66 to 514, which stays inside the cell.
    cairo_scale(cr, 1.0, 0.7);
    cairo_pattern_t* pool = cairo_pattern_create_radial(0, 0, 0, 0, 0, 320);
    cairo_pattern_add_color_stop_rgba(pool, 0, 0.20, 0.19, 0.30, 1);
    cairo_pattern_add_color_stop_rgba(pool, 0.6, 0.08, 0.08, 0.14, 1);
    // The last stop is the same opaque black that writeHanselSheet fills the sheet with, so the
    // edge of the pool cannot be seen. A different background there would reveal the ellipse.
    cairo_pattern_add_color_stop_rgba(pool, 1, 0, 0, 0, 1);
    cairo_set_source(cr, pool);
    cairo_arc(cr, 0, 0, 320, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this releases
    // only the one made by the create call.
    cairo_pattern_destroy(pool);
    cairo_restore(cr);
    // The floor under the chair and its shadow.
    cairo_save(cr);
    cairo_translate(cr, cx, 482);
    cairo_scale(cr, 1.0, 0.16);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 170);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.8);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shade);
    cairo_arc(cr, 0, 0, 170, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

// What one frame of the sheet shows.
struct Pose
{
    // The defaults describe him sitting tied up, so a frame sets just what differs from that.
    Face face = Face::worried;
    double headDx = 0, headDy = 0, headTilt = 0;
    bool roped = true;       // the rope still round him
    double ropeSlide = 0;    // how far it has slid down
    bool leftArmOn = true;   // his left arm still on
    // Has an effect only while leftArmOn is true and armsUp is false, since drawHansel then draws
    // the left arm with it.
    double armStretch = 0;   // the arm pulled longer
    bool armsUp = false;     // both arms raised, free
    bool tourniquet = false; // the rope tied round the stump
    bool fraying = false;    // the top coil bitten through
};

// Replaces both hanging arms, so leftArmOn is not looked at here. The hands end up 150 either side
// of the middle, at y 84, turned by pi so that the fingers point up.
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
        hand(c, hx, 84, M_PI);
    }
}

// The rope tied tight round the stump, two turns and a bow.
void tourniquet(const Canvas& c)
{
    cairo_t* cr = c.cr();
    for (const double y : {226.0, 240.0})
    {
        cairo_move_to(cr, 424, y - 4);
        cairo_line_to(cr, 466, y + 2);
        stroke(c, 16, ink);
        cairo_move_to(cr, 424, y - 4);
        cairo_line_to(cr, 466, y + 2);
        stroke(c, 10, hemp);
    }
    auto loop = [cr](double side)
    {
        // Starting a sub-path here and undoing the scale before the stroke serves the same ends as
        // in ropeCoilsPath: no joining line, and a pen of even width.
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

// Leaves the figure's scale in place, so that what a frame adds after him lines up with him.
void drawHansel(const Canvas& c, const Pose& pose)
{
    // The light comes before figureSpace and so keeps its own size. It is also opaque, so painted
    // any later it would cover the figure.
    chairLight(c);
    figureSpace(c.cr());
    chairBack(c);
    chairSeat(c);
    legs(c);
    // The arms come out from behind the shirt's shoulders.
    if (pose.armsUp)
        raisedArms(c);
    else
    {
        // The arms must precede the torso, whose shirt hides the tops of the shoulders. The rope
        // comes after both, because it is wound round the outside of them.
        drawArm(c, rightArm());
        if (pose.leftArmOn)
            drawArm(c, leftArm(pose.armStretch));
    }
    torso(c);
    if (!pose.leftArmOn)
        stump(c);
    if (pose.roped)
        drawRope(c, pose.ropeSlide);
    if (pose.tourniquet)
        tourniquet(c);
    // The head goes last so that, when he bends down to gnaw, his face lies in front of the rope.
    head(c, pose.headDx, pose.headDy, pose.headTilt, pose.face);
}

void gnawingMarks(const Canvas& c, bool open)
{
    // With the mouth closed there are just three motion strokes to the left of the head. The open
    // frame skips those and shows loose fibres and the sound word instead.
    if (!open)
    {
        for (int i = 0; i < 3; ++i)
            line(c, 300 - i * 10, 170 + i * 16, 278 - i * 10, 166 + i * 16, 4, white, 0.85);
        return;
    }
    // Fibres fly off the frayed coil.
    Rng rng(17);
    for (int i = 0; i < 14; ++i)
    {
        const double x = rng.range(320, 380);
        const double y = rng.range(160, 220);
        line(c, x, y, x + rng.range(-14, 14), y + rng.range(-10, 10), 3, hemp);
    }
    c.text("CRONCH", 232, 150, 30, hex(0xf2e6d0), true, "EB Garamond", true);
}

void popBurst(const Canvas& c, double x, double y)
{
    cairo_t* cr = c.cr();
    // Drops the current point, so the first cairo_line_to in the loop starts the star rather than
    // drawing a line to it.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 24; ++i)
    {
        const double a = i * M_PI / 12;
        // Points come every 15 degrees with the radius switching between 70 and 38, so the 24 of
        // them form 12 spikes.
        const double r = i % 2 == 0 ? 70 : 38;
        cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
    cairo_close_path(cr);
    c.fillAndOutline(hex(0xffe066), 4);
    c.text("POP !", x, y, 34, ink, true, "EB Garamond", true);
}

// The lower ends move by the full stretch and the upper ends by 0.6 of it, so the lines both drop
// and lengthen: 40 long without stretch and 52.8 long at 32.
void pullLines(const Canvas& c, double stretch)
{
    for (int i = 0; i < 3; ++i)
        line(c, 488 + i * 12, 300 + stretch * 0.6 - i * 8, 488 + i * 12, 340 + stretch - i * 8, 4, white,
             0.7);
}

void frameTiedUp(const Canvas& c)
{
    // An empty Pose takes its default values, which are the tied-up figure. writeTrapMask traces
    // the arm and rope of this picture, so changing the pose here would part the two.
    drawHansel(c, {});
}

void frameFreed(const Canvas& c)
{
    Pose pose;
    pose.face = Face::happy;
    pose.roped = false;
    pose.armsUp = true;
    drawHansel(c, pose);
    ropePiece(c, 250, 484, 330, 490, 12);
    ropePiece(c, 420, 492, 520, 480, -10);
}

void frameTourniquet(const Canvas& c)
{
    Pose pose;
    pose.face = Face::relieved;
    pose.roped = false;
    pose.leftArmOn = false;
    pose.tourniquet = true;
    drawHansel(c, pose);
    sweatDrop(c, 318, 96);
}

void frameArmTornOff(const Canvas& c)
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

void frameGnawing(const Canvas& c, bool open)
{
    Pose pose;
    pose.face = open ? Face::chomping : Face::chewing;
    // Moves the centre of the face from (373, 128) to (357, 168) and, with the tilt below, turns
    // it anticlockwise, which brings the mouth down towards the top coil.
    pose.headDx = -16;
    pose.headDy = 40;
    pose.headTilt = -0.22;
    drawHansel(c, pose);
    gnawingMarks(c, open);
}

// Plays the tearing as steps 0 to 5. In 0 to 2 he strains and the arm stretches, in 3 it comes off
// with a burst, and in 4 and 5 he is dizzy while the arm falls and the rope slips.
void frameTearing(const Canvas& c, int step)
{
    Pose pose;
    pose.face = step < 4 ? Face::straining : Face::dizzy;
    pose.leftArmOn = step < 3;
    // Gives 0, 16 and 32 for the first three steps. Later steps set it too, but the arm is off by
    // then and the value goes unused.
    pose.armStretch = step * 16;
    // The rope stays in place through step 3, then sits 20 lower in step 4 and 50 lower in step 5.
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
        popBurst(c, 470, 210);
        return;
    }
    // The arm drops to the floor beside the chair.
    if (step == 4)
        looseArm(c, 540, 400, -1.1);
    else
        looseArm(c, 555, 470, -1.5);
    for (const auto& [x, y] : {std::pair{486.0, 190.0}, {506, 232}})
        star(c, x, y, 12, hex(0xffe066));
}

void writeHanselSheet(const std::string& path)
{
    constexpr int w = lh::hanselFrameWidth;
    constexpr int h = lh::hanselFrameHeight;
    // The cells below reach column 5 and row 2, so the layout must provide at least 6 columns and
    // 3 rows, otherwise the last frames fall outside the picture.
    Canvas c(w * lh::hanselColumns, h * lh::hanselRows);
    // Cells without an entry in the table stay plain black.
    c.fillAll(hex(0x000000));
    // Each entry is a column and row, counted from zero, with the function that paints that cell.
    // Moving an entry moves the frame within the sheet, so whatever cuts the sheet into frames
    // must agree.
    const std::pair<std::pair<int, int>, Painter> cells[] = {
        {{0, 0}, frameTiedUp},
        {{1, 0}, frameFreed},
        {{2, 0}, frameTourniquet},
        {{3, 0}, frameArmTornOff},
        {{0, 1}, [](const Canvas& k) { frameGnawing(k, false); }},
        {{1, 1}, [](const Canvas& k) { frameGnawing(k, true); }},
        {{0, 2}, [](const Canvas& k) { frameTearing(k, 0); }},
        {{1, 2}, [](const Canvas& k) { frameTearing(k, 1); }},
        {{2, 2}, [](const Canvas& k) { frameTearing(k, 2); }},
        {{3, 2}, [](const Canvas& k) { frameTearing(k, 3); }},
        {{4, 2}, [](const Canvas& k) { frameTearing(k, 4); }},
        {{5, 2}, [](const Canvas& k) { frameTearing(k, 5); }},
    };
    for (const auto& [cell, paint] : cells)
    {
        // This pair of save and restore also undoes the scale that drawHansel leaves behind.
        // Without it, the enlargement would build up from one cell to the next.
        cairo_save(c.cr());
        // Lets a frame draw as if its cell began at (0, 0). With cells of 746 by 528, column 5 of
        // row 2 starts at (3730, 1056).
        cairo_translate(c.cr(), cell.first * w, cell.second * h);
        cairo_rectangle(c.cr(), 0, 0, w, h);
        // Keeps raised hands, bursts and fallen arms from spilling into a neighbouring frame.
        cairo_clip(c.cr());
        paint(c);
        cairo_restore(c.cr());
    }
    c.grain(5, 0.03);
    c.writePng(path);
}

// The trap's mask over the view: his left arm in red under the rope in blue, where the first
// frame draws them.
void writeTrapMask(const std::string& path)
{
    Canvas c(layout::viewWidth, layout::viewHeight);
    prepareMask(c);
    cairo_t* cr = c.cr();
    // Cairo applies the most recent transform first, so a point is enlarged about the frame's
    // centre and then moved to the frame's place in the view. Swapping these two calls would
    // enlarge the offset too, and the zones would miss the figure.
    cairo_translate(cr, lh::hanselLeft, lh::hanselTop);
    figureSpace(cr);
    const ArmLine arm = leftArm(0);
    armPath(cr, arm);
    maskStroke(c, maskRed, armWidth);
    cairo_arc(cr, arm.handX, arm.handY, handRadius + 3, 0, 2 * M_PI);
    maskFill(c, maskRed);
    // The rope is painted after the arm, so a pixel where they cross is blue and belongs to the
    // rope. A slide of 0 matches the tied-up frame.
    ropeCoilsPath(cr, 0);
    maskStroke(c, maskBlue, ropeWidth);
    ropeEndsPath(cr, 0);
    maskStroke(c, maskBlue, 14);
    // The knot's zone is 2 larger on every side than the 14 by 11 oval in drawRope.
    c.ellipse(knotX, knotY, 16, 13);
    maskFill(c, maskBlue);
    writePsd(c, path);
}

// ---- The living room (view coordinates) -----------------------------------------------------

constexpr double wallBase = 620;

// The front door in the back wall, on the left.
constexpr double doorLeft = 110, doorTop = 150, doorWidth = 260, doorHeight = 480;

// Ends at y 630, 10 below wallBase, so the bottom of the door overlaps the floor slightly.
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

// The sofa against the back wall, middle left.
// The sofa against the back wall on the right, clear of the middle of the view where the chest's
// close-up puts its arrows and button (the zones still answer under it).
constexpr double sofaLeft = 1280, sofaRight = 1900;
constexpr double motherHeadX = 1540, motherHeadY = 470;
constexpr double motherTorsoX = 1670;

// The parents asleep on it: the mother lying along it, her feet on the lap of the father, who
// sleeps sitting at its right end. Together they make one zone.
void motherHeadPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, motherHeadX, motherHeadY, 44, 0, 2 * M_PI);
}

void motherTorsoPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, motherTorsoX, 505);
    cairo_scale(cr, 100, 52);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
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
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1856, 524);
    cairo_scale(cr, 16, 22);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

constexpr double fatherX = 1420;

void fatherHeadPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, fatherX, 372, 50, 0, 2 * M_PI);
}

void fatherBellyPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, fatherX, 492);
    cairo_scale(cr, 82, 92);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// His shins, down to the floor.
void fatherLegsPath(cairo_t* cr)
{
    // The offsets -52 and 6, with a width of 46, put the shins at equal distances from fatherX:
    // 1368 to 1414 and 1426 to 1472. They start at y 560, above the belly's lowest point at 584,
    // so they join up with it.
    for (const double x : {fatherX - 52, fatherX + 6})
    {
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, x, 560, 46, 144);
    }
}

// Gathers the body parts in one path for the mask. They overlap, and since they all run clockwise
// on screen, cairo's default winding rule fills them as one solid shape. A part drawn the other
// way round could cancel out and leave a hole.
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

// The mother's arm hanging over the front of the sofa, the code written on it.
constexpr double armLeft = 1648, armTop = 530, armWidthRoom = 66, armLength = 170;
// Works out to (1681, 710), below the straight end of the arm at y 700. The hand's ellipse reaches
// 30 upwards, so it overlaps the arm and no gap shows.
constexpr double handX = armLeft + armWidthRoom / 2, handY = armTop + armLength + 10;

void motherArmPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    const double r = armWidthRoom / 2;
    // Rounds off the shoulder: the half circle runs from the left edge over the top to the right
    // edge, and the lines after it go down to the wrist and back.
    cairo_arc(cr, armLeft + r, armTop + r, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, armLeft + armWidthRoom, armTop + armLength);
    cairo_line_to(cr, armLeft, armTop + armLength);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, handX, handY);
    cairo_scale(cr, 38, 30);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The sideboard with the chest on it, right of the sofa.
constexpr double chestLeft = 1040, chestTop = 392, chestWidth = 160, chestBottom = 522;

// The lid is one curve from (1040, 432) to (1200, 432) with both control points at y 386. A curve
// does not reach its control points, so the dome peaks at about y 397.5, a little below chestTop.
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
    // The box spans x 608 to 752 and y 432 to 540. That just takes in the tallest bottle's cap,
    // whose top is at 434, and the rightmost pill, which ends at 752, so anything in sideTable
    // that moves outwards needs a larger box.
    cairo_rectangle(cr, tableX - 72, tableTop - 104, 144, 108);
}

// The father's flashlight on the low bench by the window.
void flashlightPath(cairo_t* cr)
{
    const double x = lh::flashlight.x, y = lh::flashlight.y;
    cairo_new_sub_path(cr);
    // The barrel and the flared head use the same numbers as flashlightOnSofa, so moving the
    // flashlight in the layout moves both, but reshaping it means editing both functions.
    cairo_rectangle(cr, x - 62, y - 15, 100, 30);
    polygon(cr, {{x + 36, y - 15}, {x + 70, y - 25}, {x + 70, y + 25}, {x + 36, y + 15}});
}

// ---- Painting the room ----

void wall(const Canvas& c)
{
    // The wall is built up in layers: gradient, stripes, flowers, then the rail and skirting board
    // over them, and finally the shadow, which darkens whatever lies in the top 60 units.
    c.verticalGradient(0, 0, c.width(), wallBase, hex(0x4a3a52), hex(0x6e5a5e));
    // Faded striped wallpaper with little flowers.
    for (double x = 0; x < c.width(); x += 64)
    {
        cairo_rectangle(c.cr(), x, 0, 26, wallBase);
        c.colour(hex(0x000000), 0.08);
        cairo_fill(c.cr());
    }
    Rng rng(41);
    // Stripes cover the first 26 of every 64 units, so starting at 45 centres the flowers on the
    // plain strip between 26 and 64. A random start for each column keeps the flowers from lining
    // up in level rows.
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
        // Neighbouring boards are 90 apart at the wall and 190 apart at the bottom edge, both
        // counted from x 960, so the lines spread out from a vanishing point above the middle of
        // the floor.
        const double top = 960 + i * 90;
        const double bottom = 960 + i * 190;
        line(c, top, wallBase, bottom, c.height(), 3, hex(0x2a1c12), 0.6);
    }
    for (const double y : {680.0, 760.0, 860.0, 980.0})
        line(c, 0, y, c.width(), y, 2, hex(0x2a1c12), 0.25);
    // The rug before the sofa.
    oval(c, 1000, 780, 380, 70, hex(0x7a2f34), 4);
    // Traces a smaller ellipse on the same centre as the rug, 40 in from its ends and 16 from its
    // long sides, as a woven border.
    c.ellipse(1000, 780, 340, 54);
    stroke(c, 6, hex(0xd9a648), 0.7);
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
    // The leaf is inset by 18 at the sides and the top but shares its lower edge with the frame,
    // so the door stands on the floor without a frame piece below it.
    cairo_rectangle(cr, doorLeft + 18, doorTop + 18, doorWidth - 36, doorHeight - 18);
    fillShaded(c, {doorLeft, 0}, hex(0x7a4a2a), {doorLeft + doorWidth, 0}, hex(0x5a3420), 4);
    // Panels, a small window, the handle and the lock.
    for (const double y : {doorTop + 150, doorTop + 300})
    {
        c.roundedRect(doorLeft + 44, y, doorWidth - 88, 120, 6);
        c.fillAndOutline(hex(0x6a3e24), 3);
    }
    c.roundedRect(doorLeft + 70, doorTop + 44, doorWidth - 140, 80, 30);
    c.fillAndOutline(hex(0x2a3050), 4);
    line(c, doorLeft + doorWidth / 2, doorTop + 44, doorLeft + doorWidth / 2, doorTop + 124, 4, ink);
    disc(c, doorLeft + doorWidth - 48, doorTop + 270, 12, brass, 3);
    c.roundedRect(doorLeft + doorWidth - 56, doorTop + 292, 16, 26, 4);
    c.fillAndOutline(brass, 3);
    disc(c, doorLeft + doorWidth - 48, doorTop + 302, 3, ink, 0);
    // A doormat.
    c.roundedRect(doorLeft + 20, wallBase + 14, doorWidth - 40, 30, 6);
    c.fillAndOutline(hex(0x6a5a3a), 3);
}

void receiptOnFloor(const Canvas& c)
{
    cairo_t* cr = c.cr();
    receiptPath(cr);
    // The gradient runs from the highest corner to the lowest in receiptPath, 30 above and 26
    // below the centre, so the whole paper is shaded.
    fillShaded(c, {0, lh::receipt.y - 30}, hex(0xfbf7ea), {0, lh::receipt.y + 26}, hex(0xcfc6ac), 3.5);
    // Creases and printed lines.
    line(c, lh::receipt.x - 6, lh::receipt.y - 28, lh::receipt.x + 6, lh::receipt.y + 22, 1.5, hex(0x9a927c));
    for (int i = 0; i < 3; ++i)
        line(c, lh::receipt.x - 36, lh::receipt.y - 10 + i * 10, lh::receipt.x - 12,
             lh::receipt.y - 12 + i * 10, 2, hex(0x555555), 0.8);
    for (int i = 0; i < 3; ++i)
        line(c, lh::receipt.x + 12, lh::receipt.y - 14 + i * 10, lh::receipt.x + 40,
             lh::receipt.y - 12 + i * 10, 2, hex(0x555555), 0.8);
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
    disc(c, 1120, 196, 28, hex(0xf2e6d0), 4);
    line(c, 1120, 196, 1120, 176, 3, ink);
    line(c, 1120, 196, 1134, 202, 3, ink);
    line(c, 1120, 230, 1112, 310, 3, brass);
    disc(c, 1112, 316, 10, brass, 3);
}

// Goes from back to front: backrest, seat cushion, front panel, armrests, feet. The armrests come
// after the cushions to cover their ends.
void sofa(const Canvas& c)
{
    const Rgb dark = mix(velvet, ink, 0.35);
    c.roundedRect(sofaLeft + 30, 392, sofaRight - sofaLeft - 60, 180, 30);
    fillShaded(c, {0, 392}, mix(velvet, white, 0.1), {0, 572}, dark, 5);
    for (const double x : {sofaLeft + 180.0, sofaLeft + 330.0})
        line(c, x, 410, x, 560, 3, dark);
    // The inset of 40 is less than the armrests' width of 70, so 30 units of cushion at either end
    // disappear behind them.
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

// He is painted before her so that her head, which reaches x 1496, lies over the edge of his belly
// at 1502. The shapes come from the same path functions as the mask; features such as hair,
// slippers and curlers are added here and are not part of the zone.
void parents(const Canvas& c)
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
        disc(c, fatherX, 430 + i * 34, 4, hex(0xf2e6d0), 2);
    fatherHeadPath(cr);
    c.fillAndOutline(parentSkin, 5);
    // A bald crown, a moustache, shut eyes, the mouth open on a snore.
    cairo_new_sub_path(cr);
    cairo_arc(cr, fatherX, 372, 50, M_PI * 0.9, M_PI * 1.1);
    stroke(c, 10, hex(0x5a4030));
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_sub_path(cr);
        // From 0.1 pi to 0.9 pi the arc follows the bottom of the circle, giving a closed lid that
        // curves downwards.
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
        disc(c, motherTorsoX - 64 + i * 32, 500 + (i % 2) * 14, 5, hex(0xf2e6d0), 0);
    motherHeadPath(cr);
    c.fillAndOutline(parentSkin, 5);
    // Curlers in her hair, shut eyes.
    cairo_new_sub_path(cr);
    cairo_arc(cr, motherHeadX, motherHeadY, 44, M_PI * 1.1, M_PI * 2.05);
    stroke(c, 14, hex(0x8a4a2a));
    for (int i = 0; i < 4; ++i)
    {
        // Places the curlers at 1.2, 1.45, 1.7 and 1.95 pi, inside the hair arc from 1.1 to 2.05
        // pi. Subtracting half of the 18 by 12 size afterwards centres them on the hair.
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

// Must be painted after the parents, because the arm hangs in front of her body and the sofa. The
// digits become part of the room picture, in the lit and the dark version alike.
void motherArm(const Canvas& c)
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

void sideboardAndChest(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // The sideboard's top edge is chestBottom, so changing that value moves the furniture along
    // with the chest, which keeps standing on it.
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
    fillShaded(c, {0, chestTop}, hex(0x8a5a32), {0, chestBottom}, hex(0x4a2c18), 5);
    // This band lies at chestTop + 40, the height where chestPath ends the lid's curve, and so
    // marks the line between lid and box.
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
        // Sizes follow from the height h. For h = 70 the bottle runs from y 458 to 528, the cap
        // from 448 to 462, so it grips the neck by 4, and the label from 485 to 507 with its text
        // centred on 496.
        const double x = tableX + dx;
        c.roundedRect(x - 17, tableTop - 8 - h, 34, h, 8);
        fillShaded(c, {x - 17, 0}, hex(0xc07a2a), {x + 17, 0}, hex(0x6a3a10), 3.5);
        c.roundedRect(x - 14, tableTop - 18 - h, 28, 14, 4);
        c.fillAndOutline(white, 3);
        c.roundedRect(x - 14, tableTop - 2 - h * 0.7, 28, 22, 3);
        c.fillAndOutline(hex(0xf2e6d0), 2);
        c.text(label, x, tableTop + 9 - h * 0.7, 10, hex(0x3a3f8a), true, "EB Garamond", true);
    }
    for (const auto& [dx, y] : {std::pair{-58.0, 528.0}, {-22, 531}, {24, 529}, {64, 527}, {-10, 520}})
    {
        c.roundedRect(tableX + dx - 8, y - 4, 16, 8, 4);
        c.fillAndOutline(hex(0x8fb4ff), 2);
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
    disc(c, x0 + 130, y0 + 70, 26, hex(0xf2eed8), 0);
    // A disc close to the sky's colour covers the upper right of the moon and leaves a crescent at
    // the lower left.
    disc(c, x0 + 140, y0 + 64, 24, hex(0x161e44), 0);
    line(c, x0 + 95, y0 + 16, x0 + 95, y0 + 244, 6, hex(0x3a2a24));
    line(c, x0 + 16, y0 + 130, x0 + 174, y0 + 130, 6, hex(0x3a2a24));
    for (const double side : {0.0, 1.0})
    {
        // The curtains hang from x0 - 14 and x0 + 204, which lie at equal distances from the
        // window's middle at x0 + 95; d is 1 or -1 and turns the same curve inwards from either
        // side.
        const double x = side == 0 ? x0 - 14 : x0 + 204;
        const double d = side == 0 ? 1 : -1;
        cairo_move_to(cr, x, y0 - 20);
        cairo_line_to(cr, x + d * 64, y0 - 20);
        cairo_curve_to(cr, x + d * 40, y0 + 90, x + d * 20, y0 + 160, x + d * 52, y0 + 280);
        cairo_line_to(cr, x, y0 + 280);
        cairo_close_path(cr);
        c.fillAndOutline(hex(0x7a3a4a), 4);
    }
    // The rod goes on last, to cover the curtains' top edges at y0 - 20.
    c.roundedRect(x0 - 30, y0 - 30, 250, 16, 6);
    c.fillAndOutline(brass, 3);
}

// The father's red flashlight, forgotten on the sofa's edge beside him.
void flashlightOnSofa(const Canvas& c)
{
    cairo_t* cr = c.cr();
    const double x = lh::flashlight.x, y = lh::flashlight.y;
    cairo_rectangle(cr, x - 62, y - 15, 100, 30);
    fillShaded(c, {0, y - 15}, hex(0xd0402e), {0, y + 15}, hex(0x6e1c14), 4);
    for (int i = 0; i < 4; ++i)
        line(c, x - 52 + i * 8, y - 10, x - 52 + i * 8, y + 10, 2, ink, 0.6);
    polygon(cr, {{x + 36, y - 15}, {x + 70, y - 25}, {x + 70, y + 25}, {x + 36, y + 15}});
    fillShaded(c, {0, y - 25}, hex(0xdfe4ea), {0, y + 25}, hex(0x707884), 4);
    oval(c, x + 71, y, 6, 25, hex(0xfff6c8), 3);
    c.roundedRect(x - 14, y - 22, 18, 8, 3);
    c.fillAndOutline(hex(0x2b2b2b), 3);
}

// Goes from the back of the room to the front. The sofa has to precede the people on it, and the
// flashlight comes after them because it lies in front.
void paintLivingRoom(const Canvas& c)
{
    wall(c);
    floorBoards(c);
    ceilingLamp(c);
    familyPortrait(c);
    door(c);
    wallClock(c);
    window(c);
    sofa(c);
    parents(c);
    motherArm(c);
    sideboardAndChest(c);
    sideTable(c);
    flashlightOnSofa(c);
    receiptOnFloor(c);
}

void writeLitLivingRoom(const std::string& path)
{
    Canvas c(layout::viewWidth, layout::viewHeight);
    paintLivingRoom(c);
    c.vignette(0.35);
    c.grain(43, 0.03);
    c.writePng(path);
}

// The same room with the lights out: almost black, a breath of moonlight from the window, and
// a glint on the flashlight's lens.
void writeDarkLivingRoom(const std::string& path)
{
    Canvas c(layout::viewWidth, layout::viewHeight);
    paintLivingRoom(c);
    // Painting the full room first and laying 95 percent of near-black over it keeps a faint trace
    // of the furniture, in exactly the places it has in the lit picture.
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.colour(hex(0x020308), 0.95);
    cairo_fill(c.cr());
    // The glows must follow the dark layer, which would otherwise swallow them as well. This one
    // is centred on the window: 95 and 130 are half of its 190 by 260 size.
    c.glow(windowLeft + 95, windowTop + 130, 420, hex(0x6a7ab0), 0.07);
    // The offset of 71 is where flashlightOnSofa draws the lens, so the glint sits on it; the two
    // numbers have to change together.
    const double lensX = lh::flashlight.x + 71, lensY = lh::flashlight.y;
    c.glow(lensX, lensY, 40, hex(0xfff6c8), 0.35);
    c.glow(lensX, lensY, 12, hex(0xffffff), 0.6);
    line(c, lensX - 16, lensY, lensX + 16, lensY, 2, hex(0xfff6c8), 0.6);
    line(c, lensX, lensY - 16, lensX, lensY + 16, 2, hex(0xfff6c8), 0.6);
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
    // Fills the shape and strokes the same outline in the same colour, which is why the fill must
    // preserve the path. A stroke is centred on its line, so about half of the margin falls
    // outside the shape.
    auto zone = [&](void (*shape)(cairo_t*), Rgb colour, double margin)
    {
        shape(cr);
        c.colour(colour);
        cairo_fill_preserve(cr);
        maskStroke(c, colour, margin);
    };
    // Later zones overwrite earlier ones, so the order decides who owns a shared pixel.
    zone(doorPath, maskRed, 8);
    zone(receiptPath, maskGreen, 16);
    zone(parentsPath, maskWhite, 8);
    // Must come after the parents' zone. The point (1680, 545) lies both in the mother's body and
    // in her arm; painted in this order it answers as the arm.
    zone(motherArmPath, maskMagenta, 8);
    zone(chestPath, maskBlue, 10);
    zone(sleepingAidPath, maskCyan, 6);
    zone(flashlightPath, maskYellow, 16);
    writePsd(c, path);
}

// The light of the flashlight: a pool of a few radii around the mouse, in window pixels with y
// upwards, fading softly to the ambient light beyond.
const char* const lightShader = R"(#version 120
uniform sampler2D texture;
uniform vec3 LightPosition;
uniform vec3 LightColor;
uniform vec3 AmbientLight;
uniform float LightRadius;
uniform float LightFalloff;

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
    float away = length(vec3(LightPosition.xy - gl_FragCoord.xy, LightPosition.z));
    // Full light over two radii, then a smooth fall-off whose length grows as the falloff shrinks.
    float core = LightRadius * 2.0;
    float fade = LightRadius * 0.4 / max(LightFalloff, 0.001);
    float t = clamp((away - core) / fade, 0.0, 1.0);
    float intensity = 1.0 - t * t * (3.0 - 2.0 * t);
    vec3 light = clamp(AmbientLight + LightColor * intensity, 0.0, 1.0);
    gl_FragColor = vec4(pixel.rgb * light, pixel.a);
}
)";

// In the shader the light is full up to two radii, then fades over 0.4 radius divided by the
// falloff. With radius 100, falloff 0.4 and the light at height 0, a pixel 200 away is fully lit,
// one at 250 gets half and one at 300 only the ambient light. The light's z counts towards the
// distance, so raising it shrinks the pool. The lower bound on the falloff prevents a division by
// zero.
void writeLightShader(const std::string& path)
{
    // Binary mode writes the line ends just as they stand in the string on any platform. The
    // temporary stream flushes and closes the file at the end of this statement.
    std::ofstream(path, std::ios::binary) << lightShader;
}

// ---- The chest's lock close-up (drawn over the room, centred on the view) -------------------

constexpr int chestPictureWidth = 820;
constexpr int chestPictureHeight = 700;
// The view position of the picture's top left corner, so that chestCentre falls on the middle of
// the picture at (410, 350).
constexpr double chestOffsetX = lh::chestCentre.x - chestPictureWidth / 2.0;
constexpr double chestOffsetY = lh::chestCentre.y - chestPictureHeight / 2.0;
constexpr int buttonWidth = 200;
constexpr int buttonHeight = 32;
constexpr int arrowWidth = 72;
constexpr int arrowHeight = 52;
// The windows under the wheels where the game writes the digits, and the wheels' drums.
constexpr double readoutWidth = 96;
// Half a button height below the button's y, so the digit windows start where a button centred
// there ends.
constexpr double readoutTop = lh::chestButton.y + buttonHeight / 2.0;
constexpr double readoutBottom = 806;
// Sockets reach 32 from an arrow's centre, so the drum starts 6 below the upper one and ends 4
// above the lower one. Moving the arrows in the layout changes the drum's length.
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
    // The five joints fall 165, 270, 375, 480 and 585 below the picture's top, which makes planks
    // 105 high.
    for (int i = 1; i < 6; ++i)
        line(c, chestOffsetX + 14, chestOffsetY + 60 + i * 105, chestOffsetX + chestPictureWidth - 14,
             chestOffsetY + 60 + i * 105, 3, mix(oak, ink, 0.5), 0.8);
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
        // The bands come after the wood grain to cover it. From 58 down, a height of 66 less than
        // the picture's ends them at 692, level with the bottom of the wood.
        cairo_rectangle(cr, x - 26, chestOffsetY + 58, 52, chestPictureHeight - 66);
        fillShaded(c, {x - 26, 0}, hex(0x4a4a52), {x + 26, 0}, hex(0x24242a), 4);
        for (double y = chestOffsetY + 90; y < chestOffsetY + chestPictureHeight - 20; y += 80)
            disc(c, x, y, 6, hex(0x8a8a92), 2.5);
    }
}

void lockPlate(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // Takes the first and last wheels as the outermost ones, so wheelX has to run from left to
    // right, or the plate no longer encloses them.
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
            // The socket is 88 by 64 while the arrow picture is 72 by 52, which leaves 8 at the
            // sides and 6 above and below an arrow centred in it.
            c.roundedRect(x - 44, y - 32, 88, 64, 14);
            c.fillAndOutline(hex(0x3a2a14), 3.5);
        }
        // The drum in its slot: ridged, shaded as a cylinder turning on its axis.
        c.roundedRect(x - drumWidth / 2 - 8, drumTop - 8, drumWidth + 16, drumBottom - drumTop + 16, 10);
        c.fillAndOutline(hex(0x2a1e10), 4);
        cairo_rectangle(cr, x - drumWidth / 2, drumTop, drumWidth, drumBottom - drumTop);
        // The gradient is dark at both ends and bright in the middle, which makes the flat
        // rectangle look round.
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
        // The windows take their own positions from digitX, not from wheelX, so the grooves above
        // meet them in the middle only while the two lists agree.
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
    // Moves the view's coordinates onto this smaller canvas, so chestFront and lockPlate can use
    // layout positions as they are. A shift added to those as well would count twice.
    cairo_translate(c.cr(), -chestOffsetX, -chestOffsetY);
    chestFront(c);
    lockPlate(c);
    c.grain(59, 0.03);
    c.writePng(path);
}

// The tips stay 5 or 6 pixels inside the picture so that the outline is not cut off at its edge.
// The two shapes mirror each other: the up arrow's tip is at y 5 and the down arrow's at 47 of 52.
void arrow(const Canvas& c, bool up)
{
    cairo_t* cr = c.cr();
    const double w = arrowWidth, h = arrowHeight;
    if (up)
        polygon(cr, {{w / 2, 5}, {w - 6, h - 6}, {6, h - 6}});
    else
        polygon(cr, {{6, 6}, {w - 6, 6}, {w / 2, h - 5}});
    // The shading is not flipped with the shape: both arrows are light at the top, as if lit from
    // the same side.
    fillShaded(c, {0, 0}, hex(0xfff2c8), {0, h}, hex(0xd9a648), 4);
}

void writeArrow(const std::string& path, bool up)
{
    Canvas c(arrowWidth, arrowHeight);
    arrow(c, up);
    c.writePng(path);
}

void writeChestButton(const std::string& path)
{
    Canvas c(buttonWidth, buttonHeight);
    // The inset of 3 leaves room for the outline within the small canvas.
    c.roundedRect(3, 3, buttonWidth - 6, buttonHeight - 6, 10);
    fillShaded(c, {0, 0}, hex(0xa8d080), {0, buttonHeight}, hex(0x4a7a30), 3.5);
    c.text("OUVRIR", buttonWidth / 2.0, buttonHeight / 2.0, 20, hex(0x10200a), true, "EB Garamond", true);
    c.writePng(path);
}
} // namespace

// The one function here outside the unnamed namespace, and so the way in for other code. It pairs
// each output path with the function that writes it; those functions depend on nothing from one
// another, so their order does not matter.
void registerHouse(Generator& generator)
{
    generator.add("_Game/Textures/Charactere/hansel attaché.png", writeHanselSheet);
    generator.add("_Game/Textures/Trap/collider.psd", writeTrapMask);
    generator.add("_Game/Textures/LivingRoom/Background.png", writeLitLivingRoom);
    generator.add("_Game/Textures/LivingRoom/BackgroundBlack.png", writeDarkLivingRoom);
    generator.add("_Game/Textures/LivingRoom/collider.psd", writeLivingRoomMask);
    generator.add("Shaders/LightShader.frag", writeLightShader);
    generator.add("_Game/Textures/MiniGame_chest/chest.png", writeChest);
    // writeArrow needs a direction besides the path, so a small lambda supplies it and takes the
    // path alone, like the other writers.
    generator.add("_Game/Textures/MiniGame_chest/arrowUp.png",
                  [](const std::string& p) { writeArrow(p, true); });
    generator.add("_Game/Textures/MiniGame_chest/arrowDown.png",
                  [](const std::string& p) { writeArrow(p, false); });
    generator.add("_Game/Textures/MiniGame_chest/Bouton coffre.png", writeChestButton);
}
