/*
 * Draws two independent props with cairo: a jointed man and a purse. paintStranger moves the
 * origin to the ground between his feet, so the helpers work in unscaled pixels with heights as
 * negative y and his front towards positive x. It paints from back to front, since each part
 * covers the joints of the one before. The near arm comes last and its hand is handed back to the
 * caller. paintPurse sets no transform and places everything from its own centre.
 */
#include "painters/Stranger.h"

#include "painters/Grethel.h"

#include <cmath>

using palette::gold;
using palette::ink;
using palette::oxblood;
using palette::paleGold;
using palette::strangerCoat;
using palette::white;

namespace
{
constexpr Rgb pallor = hex(0x9a92a6);
constexpr Rgb pallorShade = hex(0x5e566c);
constexpr Rgb trousers = hex(0x242030);
constexpr Rgb glove = hex(0xd8d2c4);

// One long leg from the hip to a pointed shoe, the foot at (footX, 0).
void leg(const Canvas& c, double hipX, double footX, Rgb colour)
{
    // The stroke stops 22 above the ground because the shoe, painted after it, reaches up to -26
    // and hides its end.
    cairo_move_to(c.cr(), hipX, -236);
    cairo_line_to(c.cr(), footX, -22);
    outlinedStroke(c, colour, 22, 31);
    polygon(c.cr(),
            {{footX - 16, -26}, {footX + 14, -26}, {footX + 44, -6}, {footX + 40, 2}, {footX - 16, 2}});
    fillShaded(c, {footX, -26}, mix(ink, white, 0.25), {footX, 2}, ink, 3.5);
}

// An arm from the shoulder through the elbow to a gloved hand.
void arm(const Canvas& c, Pt shoulder, Pt elbow, Pt hand, Rgb sleeve)
{
    cairo_move_to(c.cr(), shoulder.x, shoulder.y);
    // Both control points are the elbow, so the sleeve bends towards it without touching it:
    // halfway along, the curve is three quarters elbow and one eighth each shoulder and hand.
    cairo_curve_to(c.cr(), elbow.x, elbow.y, elbow.x, elbow.y, hand.x, hand.y);
    outlinedStroke(c, sleeve, 24, 33);
    disc(c, hand.x, hand.y, 15, glove, 3.5);
}

void coat(const Canvas& c, double sway)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, -46, -400);
    // A positive sway widens the hem on both sides and a negative one narrows it; the shoulders
    // stay put.
    cairo_curve_to(cr, -58, -330, -70, -240, -84 - sway, -150);
    cairo_line_to(cr, -40 - sway, -140);
    cairo_line_to(cr, 0, -170);
    cairo_line_to(cr, 44 + sway, -140);
    cairo_line_to(cr, 78 + sway, -154);
    cairo_curve_to(cr, 62, -240, 56, -330, 46, -400);
    cairo_curve_to(cr, 20, -414, -20, -414, -46, -400);
    cairo_close_path(cr);
    fillShaded(c, {-84, -410}, mix(strangerCoat, white, 0.12), {80, -140}, strangerCoat, 5);
    // The lapels, buttons and a watch chain.
    polygon(cr, {{-10, -404}, {22, -404}, {14, -330}, {4, -300}});
    fillFlat(c, mix(strangerCoat, white, 0.2), 3);
    for (int i = 0; i < 3; ++i)
        disc(c, 18, -290 + i * 36, 4, gold, 2);
    // The chain hangs from the middle button, at -290 + 36 = -254, so the two must move together.
    cairo_move_to(cr, 18, -254);
    cairo_curve_to(cr, 30, -236, 44, -236, 52, -250);
    stroke(c, 2.5, paleGold);
}

void head(const Canvas& c)
{
    cairo_t* cr = c.cr();
    // A high white collar, a long pale face, a hooked nose, narrow eyes, a cold grin.
    polygon(cr, {{-22, -420}, {26, -420}, {30, -398}, {-26, -398}});
    fillFlat(c, white, 3);
    c.ellipse(4, -464, 30, 44);
    fillShaded(c, {-26, -508}, pallor, {34, -420}, pallorShade, 4.5);
    smoothPath(cr, {{24, -478}, {50, -456}, {46, -444}, {28, -448}});
    fillShaded(c, {24, -478}, pallor, {50, -444}, pallorShade, 3.5);
    cairo_move_to(cr, 4, -488);
    cairo_line_to(cr, 22, -484);
    stroke(c, 4, ink);
    oval(c, 16, -476, 5, 3, ink, 0);
    disc(c, 17, -477, 1.2, white, 0);
    cairo_move_to(cr, 6, -434);
    cairo_curve_to(cr, 16, -426, 30, -428, 38, -440);
    stroke(c, 3.5, ink);
    // Sideburns.
    polygon(cr, {{-24, -480}, {-14, -480}, {-12, -440}, {-22, -446}});
    fillFlat(c, ink, 0);
    // The top hat, tilted a little forward.
    cairo_save(cr);
    // With the origin at the middle of the brim, the tilt turns the hat about the head; the
    // positive angle leans it towards his face.
    cairo_translate(cr, 2, -500);
    cairo_rotate(cr, 0.08);
    c.ellipse(0, 0, 52, 10);
    fillFlat(c, strangerCoat, 4);
    polygon(cr, {{-32, -2}, {32, -2}, {28, -104}, {-28, -104}});
    fillShaded(c, {-32, -104}, mix(strangerCoat, white, 0.15), {32, 0}, strangerCoat, 4.5);
    cairo_rectangle(cr, -31, -22, 62, 14);
    fillFlat(c, oxblood, 3);
    cairo_restore(cr);
}
} // namespace

Pt paintStranger(const Canvas& c, double x, double ground, double scale, const StrangerPose& pose)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    // The shadow is drawn before the mirroring and the bob, so it stays on the ground; that is why
    // its radii are multiplied by scale here.
    fadingShadow(c, 0, 0, 110 * scale, 14 * scale);
    cairo_scale(cr, scale * pose.facing, scale);
    // Standing, his feet apart; walking, his legs scissor.
    const double stride = pose.step == 0 ? 18 : std::sin(pose.step) * 46;
    const double bob = std::fabs(std::sin(pose.step)) * 8;
    cairo_translate(cr, 0, -bob);
    // The far leg and arm in the coat's shadow, then the near ones over the coat.
    leg(c, -8, -stride, mix(trousers, ink, 0.4));
    arm(c, {-40, -388}, {-60 - stride * 0.3, -300}, {-44 - stride * 0.5, -236}, mix(strangerCoat, ink, 0.3));
    leg(c, 10, stride, trousers);
    coat(c, stride * 0.15);
    head(c);
    Pt hand{0, 0};
    if (pose.carrying)
    {
        // Grethel under his arm: her head behind him, her arms reaching back, her feet kicking.
        cairo_save(cr);
        // These transforms act on the figure from the last to the first: the point 220 above her
        // origin becomes the pivot, she is halved, turned almost a quarter turn so that her head
        // points behind him, and set at (16, -300).
        cairo_translate(cr, 16, -300);
        cairo_rotate(cr, -M_PI / 2 + 0.15);
        cairo_scale(cr, 0.5, 0.5);
        cairo_translate(cr, 0, 220);
        paintGrethelFigure(c, {1.0, std::sin(pose.step * 2), GrethelMood::Crying});
        cairo_restore(cr);
        // The hand is fixed while he carries her, so offer has no effect here.
        hand = {58, -272};
        arm(c, {30, -388}, {60, -330}, hand, strangerCoat);
    }
    else
    {
        // An offer of 0 puts the hand at (34, -240) and 1 puts it at (118, -310).
        hand = {34 + 84 * pose.offer, -240 - 70 * pose.offer};
        arm(c, {30, -388}, {44 + 40 * pose.offer, -300 - 30 * pose.offer}, hand, strangerCoat);
    }
    double hx = hand.x, hy = hand.y;
    // The hand must go to device space before the restore, while his transform still holds, and
    // come back after it in the caller's space. At (400, 600), scale 0.5, facing left and standing
    // with offer 1, it is returned as (341, 445).
    cairo_user_to_device(cr, &hx, &hy);
    cairo_restore(cr);
    cairo_device_to_user(cr, &hx, &hy);
    return {hx, hy};
}

void paintPurse(const Canvas& c, double x, double y, double size)
{
    cairo_t* cr = c.cr();
    // The offsets below are drawn for a purse 60 across, so a size of 120 doubles them.
    const double s = size / 60;
    c.glow(x, y, 70 * s, paleGold, 0.25);
    smoothPath(cr, {{x - 26 * s, y - 6 * s},
                    {x - 18 * s, y - 24 * s},
                    {x, y - 30 * s},
                    {x + 18 * s, y - 24 * s},
                    {x + 28 * s, y - 4 * s},
                    {x + 24 * s, y + 20 * s},
                    {x, y + 28 * s},
                    {x - 24 * s, y + 20 * s}});
    fillShaded(c, {x - 28 * s, y - 30 * s}, hex(0xb07a44), {x + 28 * s, y + 28 * s}, hex(0x5a3a20), 3.5);
    line(c, x - 16 * s, y - 22 * s, x + 16 * s, y - 22 * s, 4 * s, paleGold);
    // Coins spilling over the mouth of the purse.
    for (int i = 0; i < 3; ++i)
        oval(c, x - 10 * s + i * 10 * s, y - 32 * s - (i % 2) * 5 * s, 8 * s, 5 * s, gold, 2);
}
