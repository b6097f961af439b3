/*
 * Paints the street characters as layered cairo shapes in fixed coordinates, one paint function
 * per character at the end of the code. Those functions call the helpers above them from back to
 * front, and later layers hide the seams of earlier ones, so the call order is part of the
 * drawing. Pose values are scaled into small offsets where they are used, and nothing is
 * remembered between calls. The shared state is the cairo context: a path is laid on it and the
 * next fill, stroke or clip uses it, while local transforms and clips sit between a save and a
 * restore.
 */
#include "StreetFolk.h"

#include "StreetsPaint.h"

#include <cmath>

namespace
{
using palette::catFur;
using palette::coachCoat;
using palette::coachGown;
using palette::coachHair;
using palette::ink;
using palette::ratFur;
using palette::slayerCloak;
using palette::streetSkin;
using palette::streetSkinShade;
using palette::wolfFur;

// An eye: white, iris, pupil and a highlight; lid from 0 (open) to 1 (shut).
void eye(const Canvas& canvas, double cx, double cy, double rx, double ry, Rgb iris, double lookX,
         double lookY, double lid, double line = 2.5)
{
    cairo_t* cr = canvas.cr();
    // From 0.95 up the eye is one sagging stroke, and iris and look are ignored. The two control
    // points lie half of ry below cy, so the curve dips 0.375 of ry at its middle, about 3.4 for
    // an ry of 9.
    if (lid >= 0.95)
    {
        cairo_move_to(cr, cx - rx, cy);
        cairo_curve_to(cr, cx - rx / 2, cy + ry * 0.5, cx + rx / 2, cy + ry * 0.5, cx + rx, cy);
        canvas.colour(ink);
        cairo_set_line_width(cr, line + 0.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    canvas.ellipse(cx, cy, rx, ry);
    fillFlat(canvas, hex(0xf8f4ea), line);
    cairo_save(cr);
    // cairo_clip takes the current path and clears it, so the ellipse is laid down afresh here and
    // once more for the outline.
    canvas.ellipse(cx, cy, rx, ry);
    cairo_clip(cr);
    // The smaller radius sets the iris size, which keeps it round in an oval eye; pupil and
    // highlight are fractions of it.
    const double ir = std::min(rx, ry) * 0.62;
    // A look of -1 or 1 pushes the iris a fifth of its radius past the rim, where the clip trims
    // it. With rx 8 the iris radius is 4.96, the largest shift is 4.03 and the iris edge reaches
    // 8.99.
    const double ix = cx + lookX * (rx - ir * 0.8);
    const double iy = cy + lookY * (ry - ir * 0.8);
    oval(canvas, ix, iy, ir, ir, iris, 0);
    oval(canvas, ix, iy, ir * 0.5, ir * 0.5, ink, 0);
    oval(canvas, ix - ir * 0.35, iy - ir * 0.35, ir * 0.22, ir * 0.22, hex(0xffffff), 0);
    // A lid of 0 skips this block, so a fully open eye gets no lid line.
    if (lid > 0)
    {
        // A heavy lid coming down from the top.
        cairo_rectangle(cr, cx - rx - 2, cy - ry - 2, rx * 2 + 4, (ry * 2 + 2) * lid);
        canvas.colour(streetSkinShade);
        cairo_fill(cr);
        // The lid's edge is stroked at the same fraction of the eye's height. For ry 9 and lid
        // 0.45 the skin ends at cy - 2 and this line lies at cy - 0.9, so a width of 2.5 covers
        // the join.
        cairo_move_to(cr, cx - rx, cy - ry + (ry * 2) * lid);
        cairo_line_to(cr, cx + rx, cy - ry + (ry * 2) * lid);
        canvas.colour(ink);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The rim is stroked again after the restore because the clip would cut off the outer half of
    // the line, and the iris and lid have painted over its inner half.
    canvas.ellipse(cx, cy, rx, ry);
    canvas.colour(ink);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// A talking mouth centred on (cx, cy): 0 closed, 1 a little open, 2 wide, 3 round.
void mouth(const Canvas& canvas, double cx, double cy, double width, int shape, Rgb lips)
{
    cairo_t* cr = canvas.cr();
    // The closed mouth is a plain stroke that ends one unit higher on the right, and the lips
    // colour is not used for it.
    if (shape == 0)
    {
        smoothStroke(canvas, {{cx - width / 2, cy - 1}, {cx, cy + 3}, {cx + width / 2, cy - 2}}, ink, 3);
        return;
    }
    double rx = width / 2, ry = 5;
    // For a width of 24, shape 1 gives radii 8.4 by 5, shape 2 gives 12 by 10, and the last branch
    // gives 5.4 by 9. That last branch also takes values outside 0 to 3, so they draw as the round
    // mouth.
    if (shape == 1)
        rx *= 0.7, ry = 5;
    else if (shape == 2)
        ry = 10;
    else
        rx *= 0.45, ry = 9;
    // Lowering the centre by 0.3 of ry makes the mouth open mostly downwards: with ry 10 it
    // reaches 7 above cy and 13 below.
    canvas.ellipse(cx, cy + ry * 0.3, rx, ry);
    fillFlat(canvas, hex(0x3a0c14), 0);
    cairo_save(cr);
    canvas.ellipse(cx, cy + ry * 0.3, rx, ry);
    cairo_clip(cr);
    // The tongue's oval runs down to cy + 1.7 ry, past the mouth's lower edge at cy + 1.3 ry, so
    // the clip must be in force to cut it into a mound.
    oval(canvas, cx, cy + ry * 1.1, rx * 0.6, ry * 0.6, hex(0xc4485a), 0);
    // The upper teeth are a flat strip over the top 0.45 of ry, and the clip rounds its corners to
    // the mouth.
    cairo_rectangle(cr, cx - rx, cy + ry * 0.3 - ry, rx * 2, ry * 0.45);
    canvas.colour(hex(0xf4efe4));
    cairo_fill(cr);
    cairo_restore(cr);
    // The lips go on after the restore, so their full line width shows and covers the edges of the
    // teeth and tongue.
    canvas.ellipse(cx, cy + ry * 0.3, rx, ry);
    canvas.colour(lips);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------------------------------------
// The coachwoman: a princess gone to seed, in a coachman's greatcoat over her ball gown.

void coachwomanBody(const Canvas& canvas, const CoachwomanPose& pose)
{
    cairo_t* cr = canvas.cr();
    // The whip, held in her left hand, its lash curling over her shoulder.
    const double swing = pose.whip * 8;
    // The foot at (30, 262) stays put while the middle moves by swing and the tip by one and a
    // half times that, so the whip pivots in her hand. A whip value of 1 moves the middle by 8 and
    // the tip by 12. Ink at width 7 under brown at width 4 leaves an outline of 1.5 on each side.
    smoothStroke(canvas, {{30, 262}, {22 + swing, 190}, {16 + swing * 1.5, 120}}, ink, 7);
    smoothStroke(canvas, {{30, 262}, {22 + swing, 190}, {16 + swing * 1.5, 120}}, hex(0x6b4a2a), 4);
    // The lash starts from the same expression as the handle's tip, and the two must change
    // together or it comes loose. Its last point has no swing, so the end of the curl hangs still.
    smoothStroke(canvas,
                 {{16 + swing * 1.5, 120}, {10 + swing, 84}, {18 + swing, 56}, {40 + swing, 50}, {36, 66}},
                 ink, 2.5);
    // The ball gown: pale, patched and frayed at the hem.
    std::vector<Pt> skirt{{70, 200}, {136, 200}, {176, 282}, {190, 334}};
    // The outline has just come down the right side, so the hem runs right to left, from x 190 to
    // 20 in steps of 17. Even points lie at y 336 and odd ones at 324, which gives the frayed
    // zigzag; the other direction would make the outline cross itself.
    for (int i = 0; i <= 10; ++i)
        skirt.push_back({190 - i * 17.0, 334 + ((i % 2) ? -10.0 : 2.0)});
    skirt.push_back({16, 334});
    skirt.push_back({32, 282});
    polygon(cr, skirt);
    // The four numbers are the skirt's own extent, 16 to 190 across and 200 to 336 down, so moving
    // the outline means changing them too.
    lit(canvas, 16, 200, 174, 136, coachGown);
    // A patch and two folds.
    cairo_rectangle(cr, 120, 270, 22, 18);
    fillFlat(canvas, hex(0xd8a8b8), 2);
    smoothStroke(canvas, {{84, 220}, {72, 270}, {64, 326}}, mix(coachGown, ink, 0.5), 2.5);
    smoothStroke(canvas, {{124, 222}, {140, 270}, {152, 322}}, mix(coachGown, ink, 0.5), 2.5);
    // Shoes: one glass slipper, one muddy boot.
    canvas.ellipse(82, 338, 20, 8);
    fillShaded(canvas, {62, 330}, hex(0xe8fbff), {102, 346}, hex(0x7fc4d8), 3);
    oval(canvas, 76, 335, 4, 2, hex(0xffffff), 0);
    polygon(cr, {{112, 322}, {134, 322}, {136, 334}, {152, 338}, {152, 345}, {112, 345}});
    lit(canvas, 112, 322, 40, 24, hex(0x4a3222), 3);
    // The greatcoat: open in front, tails flaring to the knees.
    polygon(cr, {{58, 132},
                 {148, 132},
                 {166, 200},
                 {178, 292},
                 {138, 300},
                 {128, 210},
                 {103, 196},
                 {78, 210},
                 {68, 300},
                 {28, 292},
                 {40, 200}});
    // Between the two front hems the outline climbs to (103, 196), a notch through which the gown
    // shows. The gown therefore has to be painted before the coat.
    lit(canvas, 28, 132, 150, 170, coachCoat);
    // Lapels and brass buttons.
    polygon(cr, {{82, 132}, {103, 182}, {90, 200}, {72, 150}});
    fillFlat(canvas, mix(coachCoat, hex(0xffffff), 0.15), 3);
    polygon(cr, {{124, 132}, {103, 182}, {116, 200}, {134, 150}});
    fillFlat(canvas, mix(coachCoat, ink, 0.3), 3);
    // The button rows fall at y 214, 240 and 266, down both front edges.
    for (int i = 0; i < 3; ++i)
    {
        oval(canvas, 66, 214 + i * 26, 4, 4, hex(0xe0b040), 2);
        oval(canvas, 140, 214 + i * 26, 4, 4, hex(0xe0b040), 2);
    }
    // A pink bodice peeking between the lapels.
    polygon(cr, {{92, 150}, {114, 150}, {108, 196}, {98, 196}});
    // Painted after the lapels, so lower down it covers their inner tips, which meet at (103,
    // 182).
    fillFlat(canvas, hex(0xe7a0b4), 2.5);
    // Her right arm on her hip; her left hand on the whip.
    polygon(cr, {{146, 140}, {170, 176}, {172, 204}, {152, 214}, {146, 204}, {158, 192}, {140, 168}});
    lit(canvas, 140, 140, 34, 76, coachCoat, 3.5);
    oval(canvas, 150, 208, 9, 8, streetSkin, 3);
    polygon(cr, {{58, 140}, {40, 190}, {34, 246}, {46, 248}, {54, 196}, {68, 160}});
    lit(canvas, 34, 140, 34, 110, coachCoat, 3.5);
    // This hand covers the whip's fixed foot at (30, 262), which is why the whip is drawn first
    // and must not move at that end.
    oval(canvas, 34, 256, 10, 10, streetSkin, 3);
    // A red scarf knotted at her throat.
    polygon(cr, {{80, 124}, {126, 124}, {122, 140}, {84, 140}});
    // The scarf spans y 124 to 140 and so hides the coat's top edge at 132; the loose end is laid
    // over it afterwards.
    fillFlat(canvas, hex(0xb8323a), 3);
    polygon(cr, {{112, 134}, {128, 172}, {116, 170}, {106, 140}});
    fillFlat(canvas, hex(0x9a2630), 3);
}

// Works from back to front: bun, face, fringe, tiara, features. Of the pose it reads brow, blink
// and mouth; the head itself stays where it is, in line with the neck and the scarf.
void coachwomanHead(const Canvas& canvas, const CoachwomanPose& pose)
{
    cairo_t* cr = canvas.cr();
    // The bun, gone loose, with stray locks.
    oval(canvas, 103, 30, 34, 26, coachHair, 4);
    for (const std::vector<Pt>& lock : {std::vector<Pt>{{74, 30}, {64, 24}, {66, 14}, {74, 16}},
                                        std::vector<Pt>{{132, 28}, {142, 22}, {140, 12}, {132, 14}}})
    {
        // Thick ink first, then a thinner stroke of hair colour along the same points, leaves an
        // outline of 1.75 on each side.
        smoothStroke(canvas, lock, ink, 7);
        smoothStroke(canvas, lock, coachHair, 3.5);
    }
    // Face.
    canvas.ellipse(103, 84, 40, 46);
    fillShaded(canvas, {70, 44}, streetSkin, {140, 130}, streetSkinShade, 4);
    // Hair framing the face, one lock over the brow.
    smoothPath(cr, {{62, 90},
                    {64, 54},
                    {90, 38},
                    {126, 40},
                    {146, 64},
                    {146, 94},
                    {136, 70},
                    {112, 56},
                    {92, 66},
                    {74, 62}});
    // The fringe goes over the finished face, and its lower edge dips and rises across the
    // forehead above the brows.
    lit(canvas, 62, 38, 84, 56, coachHair, 3.5);
    smoothStroke(canvas, {{70, 92}, {60, 118}, {68, 132}}, ink, 6);
    smoothStroke(canvas, {{70, 92}, {60, 118}, {68, 132}}, coachHair, 3);
    // The crooked tiara.
    cairo_save(cr);
    // The tiara is drawn around its own origin. Moving there before rotating makes it tilt about
    // the middle of its base, and the gems share the tilt because they are drawn before the
    // restore.
    cairo_translate(cr, 104, 40);
    // About 12.6 degrees anticlockwise on screen, since y grows downwards; the right end is the
    // raised one.
    cairo_rotate(cr, -0.22);
    polygon(cr, {{-26, 4}, {-22, -8}, {-14, 0}, {-6, -14}, {0, 0}, {8, -12}, {14, 0}, {22, -8}, {26, 4}});
    fillShaded(canvas, {-26, -14}, hex(0xfff0a0), {26, 4}, hex(0xc08a20), 2.5);
    oval(canvas, -6, -8, 3, 3, hex(0x6cd0ff), 1.5);
    oval(canvas, 8, -6, 3, 3, hex(0xff6c9a), 1.5);
    cairo_restore(cr);
    // Tired eyes: heavy lids, dark bags, long lashes.
    const double browLift = pose.brow * 5;
    for (double x : {86.0, 120.0})
    {
        // The dark bag spans y 91 to 101 and the eye y 77 to 95, so the bag is painted first and
        // only its lower part shows.
        canvas.ellipse(x, 96, 12, 5);
        canvas.colour(hex(0x7a5a8a), 0.45);
        cairo_fill(cr);
        // A blink passes 1.0, which takes the closed branch of eye; otherwise the lid covers a
        // little under half of it.
        eye(canvas, x, 86, 11, 9, hex(0x3a7ad0), 0.1, 0.2, pose.blink ? 1.0 : 0.45);
        // A brow value of 1 raises the whole stroke by 5. The right one peaks 2 units higher than
        // the left, so the face is never quite even.
        smoothStroke(
            canvas,
            {{x - 12, 72 - browLift}, {x, 68 - browLift - (x < 100 ? 0 : 2)}, {x + 12, 73 - browLift}},
            hex(0x8a6a30), 3.5);
        smoothStroke(canvas, {{x + 9, 80}, {x + 15, 77}}, ink, 2);
    }
    // A rosy nose and cheeks, a beauty spot.
    smoothStroke(canvas, {{103, 90}, {98, 104}, {106, 106}}, streetSkinShade, 3);
    canvas.glow(76, 108, 14, hex(0xe06070), 0.5);
    canvas.glow(130, 108, 14, hex(0xe06070), 0.5);
    oval(canvas, 128, 114, 2, 2, ink, 0);
    // The pose's mouth number goes straight through as the shape, with 0 for the closed line.
    mouth(canvas, 103, 116, 24, pose.mouth, hex(0xb02a48));
}

// ---------------------------------------------------------------------------------------------
// Slayer: a hooded giant with an axe; only his eyes and his teeth show under the hood.

void slayerAxe(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The haft runs from y 170 to 552, level with the boot soles at 553. It crosses the right fist
    // at (200, 274), so moving either one means moving the other.
    cairo_rectangle(cr, 196, 170, 12, 382);
    lit(canvas, 196, 170, 12, 382, hex(0x6b4424), 3.5);
    // The two bindings are 2 units wider than the haft on both sides, so they read as wrapped
    // around it.
    for (double y : {300.0, 330.0})
    {
        cairo_rectangle(cr, 194, y, 16, 8);
        fillFlat(canvas, hex(0x2a1a12), 2);
    }
    // The head: a broad blade facing out, a spike behind.
    smoothPath(cr, {{206, 176}, {226, 150}, {229, 210}, {226, 268}, {206, 242}});
    fillShaded(canvas, {206, 150}, hex(0xe4e8f0), {229, 268}, hex(0x6a7080), 3.5);
    polygon(cr, {{198, 190}, {176, 206}, {198, 222}});
    fillShaded(canvas, {176, 190}, hex(0xc0c6d2), {198, 222}, hex(0x5a6070), 3);
    // The socket spans x 192 to 212 and comes after blade and spike, hiding their inner ends at
    // 206 and 198.
    cairo_rectangle(cr, 192, 180, 20, 52);
    lit(canvas, 192, 180, 20, 52, hex(0x4a4e5a), 3);
    smoothStroke(canvas, {{222, 162}, {226, 210}, {222, 258}}, hex(0xffffff), 2, 0.7);
}

// Growl moves nothing here but the left fist. Shake is not passed in, so the head trembles on a
// body that stands still.
void slayerBody(const Canvas& canvas, double growl)
{
    cairo_t* cr = canvas.cr();
    // Boots and legs under the cloak.
    for (double x : {52.0, 116.0})
    {
        // Both boots use the same outline, shifted by 64 and not mirrored. They reach from y 470
        // to 553, and the cloak painted next covers their tops.
        polygon(cr, {{x, 470},
                     {x + 44, 470},
                     {x + 46, 530},
                     {x + 56, 536},
                     {x + 56, 553},
                     {x - 6, 553},
                     {x - 4, 530}});
        lit(canvas, x - 6, 470, 62, 84, hex(0x241a16), 4);
    }
    // The cloak: enormous shoulders down to the boots, ragged at the hem.
    std::vector<Pt> body{{44, 150}, {150, 150}, {192, 190}, {196, 300}, {188, 500}};
    // The ragged hem runs right to left from x 188 to 4 in steps of 23, at y 496 for even points
    // and 512 for odd ones. It ends directly below (4, 300), where the left side goes up again.
    for (int i = 0; i <= 8; ++i)
        body.push_back({188 - i * 23.0, 500 + ((i % 2) ? 12.0 : -4.0)});
    body.push_back({4, 300});
    body.push_back({8, 190});
    polygon(cr, body);
    lit(canvas, 4, 150, 192, 360, slayerCloak, 5);
    // Folds.
    smoothStroke(canvas, {{70, 250}, {60, 380}, {56, 496}}, mix(slayerCloak, ink, 0.6), 4);
    smoothStroke(canvas, {{130, 260}, {140, 380}, {146, 500}}, mix(slayerCloak, ink, 0.6), 4);
    // A belt of rope with a heavy buckle.
    polygon(cr, {{14, 330}, {186, 330}, {186, 352}, {14, 352}});
    // The belt comes before the arms, so the left sleeve hangs over its end.
    lit(canvas, 14, 330, 172, 22, hex(0x5a4630), 3.5);
    cairo_rectangle(cr, 86, 324, 30, 34);
    fillShaded(canvas, {86, 324}, hex(0xb0a080), {116, 358}, hex(0x504630), 3.5);
    // His left arm hangs down to a big fist; the clench tightens with the growl.
    polygon(cr, {{8, 190}, {36, 200}, {44, 360}, {12, 372}, {2, 300}});
    // A little ink mixed into the cloak colour sets the sleeves apart from the cloak behind them.
    lit(canvas, 2, 190, 42, 182, mix(slayerCloak, ink, 0.15), 4.5);
    // At full growl the fist rises 4 units, from y 388 to 384. The finger lines below use the same
    // offset and would slide off the knuckles without it.
    canvas.ellipse(26, 388 - growl * 4, 24, 26);
    fillShaded(canvas, {2, 360}, hex(0xc89a7e), {50, 414}, hex(0x7a5444), 4);
    for (int i = 0; i < 3; ++i)
        smoothStroke(canvas, {{14.0 + i * 10, 374 - growl * 4}, {18.0 + i * 10, 384 - growl * 4}}, ink, 2.5);
    // His right arm reaches the axe's handle.
    polygon(cr, {{150, 170}, {192, 196}, {200, 262}, {172, 276}, {160, 220}});
    lit(canvas, 150, 170, 50, 106, mix(slayerCloak, ink, 0.15), 4.5);
    // The right fist is fixed, because the axe that passes over it does not move either.
    canvas.ellipse(200, 274, 22, 24);
    fillShaded(canvas, {178, 250}, hex(0xc89a7e), {222, 298}, hex(0x7a5444), 4);
    smoothStroke(canvas, {{186, 266}, {212, 266}}, ink, 2.5);
    smoothStroke(canvas, {{186, 278}, {212, 278}}, ink, 2.5);
}

// The whole head is built from cx, so shake shifts hood, eyes, jaw and breath together. The sums
// are laid out for a growl from 0 to 1: the eye opening shrinks from 7 to 3.5 and would reach zero
// at 2.
void slayerHood(const Canvas& canvas, double growl, double shake)
{
    cairo_t* cr = canvas.cr();
    const double cx = 98 + shake;
    // The hood: a tall point, wide at the shoulders.
    smoothPath(cr, {{cx - 6, 6},
                    {cx + 40, 50},
                    {cx + 70, 130},
                    {cx + 82, 190},
                    {cx, 206},
                    {cx - 84, 190},
                    {cx - 70, 120},
                    {cx - 36, 46}});
    lit(canvas, cx - 84, 6, 166, 200, hex(0x2e2420), 5);
    // The dark opening of the face.
    smoothPath(cr, {{cx, 66}, {cx + 40, 98}, {cx + 44, 148}, {cx, 182}, {cx - 44, 148}, {cx - 40, 98}});
    // The dark opening must be down before the eyes and the jaw, which are painted on it.
    fillShaded(canvas, {cx, 66}, hex(0x050406), {cx, 182}, hex(0x1a1214), 4);
    // Glowing eyes that narrow and blaze with the growl.
    const double open = 7 - growl * 3.5;
    for (double side : {-1.0, 1.0})
    {
        const double ex = cx + side * 19;
        // The halo grows from radius 22 to 36 and its strength from 0.45 to 0.85 as the growl
        // rises.
        canvas.glow(ex, 114, 22 + growl * 14, hex(0xffa020), 0.45 + growl * 0.4);
        // The factors 0.2 and 1.0 swap with the side, which puts the high corner next to the nose
        // on both eyes. At rest that corner is at y 107 and the outer one at 112.6.
        cairo_move_to(cr, ex - 12, 114 - open * (side < 0 ? 0.2 : 1.0) - growl * 4 * (side < 0 ? -1 : 0));
        cairo_line_to(cr, ex + 12, 114 - open * (side < 0 ? 1.0 : 0.2));
        cairo_line_to(cr, ex + 9, 114 + open);
        cairo_line_to(cr, ex - 9, 114 + open);
        cairo_close_path(cr);
        fillFlat(canvas, mix(hex(0xffd040), hex(0xfff6c0), growl), 0);
    }
    // The jaw: closed teeth at rest, a wide growl at the loudest.
    const double jaw = 4 + growl * 22;
    // The jaw radius goes from 4 to 26 while the centre sinks by 0.3 of it. The mouth spans y
    // 149.2 to 157.2 at rest and 133.8 to 185.8 at full growl, so it drops more than it rises.
    canvas.ellipse(cx, 152 + jaw * 0.3, 22 + growl * 6, jaw);
    fillFlat(canvas, hex(0x5a1418), 2.5);
    cairo_save(cr);
    // The clip repeats the mouth's ellipse exactly; the teeth start well outside the resting mouth
    // and rely on it to be cut to shape.
    canvas.ellipse(cx, 152 + jaw * 0.3, 22 + growl * 6, jaw);
    cairo_clip(cr);
    // Must equal the ellipse's half width above, as the teeth are spaced from it.
    const double w = 22 + growl * 6;
    // Six teeth, each w / 3 wide, fill the full width of 2w. At rest w is 22, so they are 7.33
    // wide and their centres run from cx - 18.33 to cx + 18.33.
    for (int i = 0; i < 6; ++i)
    {
        const double tx = cx - w + (i + 0.5) * w / 3;
        polygon(cr, {{tx - w / 6, 140}, {tx + w / 6, 140}, {tx, 152 + growl * 6}});
        fillFlat(canvas, hex(0xf0ead0), 1.5);
        // The lower tips drop with the jaw faster than the upper ones do. The gap between them is
        // 4.4 at rest, from y 152 to 156.4, and 14.6 at full growl, from 158 to 172.6.
        polygon(cr, {{tx - w / 6, 200}, {tx + w / 6, 200}, {tx, 152 + jaw * 1.1 - growl * 8}});
        fillFlat(canvas, hex(0xf0ead0), 1.5);
    }
    cairo_restore(cr);
    // Breath steaming out of the growl; his shoulders shudder.
    if (growl > 0.5)
    {
        // Stretches the upper half of growl to a range of 0 to 1, so the breath begins as a small
        // puff. At a growl of 0.75 puff is 0.5, which gives radii 7.5 and 5, placed 39 units from
        // the centre.
        const double puff = (growl - 0.5) * 2;
        for (double side : {-1.0, 1.0})
        {
            canvas.ellipse(cx + side * (34 + puff * 10), 186 - puff * 6, 9 * puff + 3, 6 * puff + 2);
            canvas.colour(hex(0xdde4f0), 0.45);
            cairo_fill(cr);
        }
        // Three short strokes on either side step outwards by 8 and down by 14, following the
        // slope of the hood.
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i)
                smoothStroke(
                    canvas,
                    {{cx + side * (44 + i * 8), 30.0 + i * 14}, {cx + side * (56 + i * 8), 24.0 + i * 14}},
                    hex(0xf0f0ff), 3, 0.8);
    }
}

// ---------------------------------------------------------------------------------------------
// The grandmothers: four shawled old women; three of them are wolves in disguise (paws, a tail,
// and their big ears, teeth or eyes).

struct GrandmotherLook
{
    Rgb dress;
    // Also colours the ribbon under the chin, so the two match.
    Rgb shawl;
    // Turns on the tail, the paws and the dark nose. The big ears, teeth and eyes are not tied to
    // it; they depend on which grandmother is drawn.
    bool wolf;
};

// Eyes leaves the switch and takes the return at the end, which also serves any value without a
// case. Kind is the one entry that is not a wolf.
GrandmotherLook lookOf(Grandmother who)
{
    switch (who)
    {
    case Grandmother::Kind: return {hex(0x6a5a8a), hex(0xb8a0d8), false};
    case Grandmother::Teeth: return {hex(0x6a2a30), hex(0xc8606a), true};
    case Grandmother::Ears: return {hex(0x4a4a5a), hex(0x9a8a70), true};
    case Grandmother::Eyes: break;
    }
    return {hex(0x2a4a3a), hex(0x7aa08a), true};
}

// Takes no pose, so the body is the same in every frame of a given grandmother. Tail and feet come
// first because the dress has to cover where they join.
void grandmotherBody(const Canvas& canvas, const GrandmotherLook& look)
{
    cairo_t* cr = canvas.cr();
    // The wolf's tail slips out under the hem.
    if (look.wolf)
    {
        smoothPath(cr, {{104, 380}, {132, 366}, {140, 392}, {128, 404}, {110, 398}});
        lit(canvas, 104, 366, 36, 40, wolfFur, 3.5);
    }
    // Feet: buttoned shoes, or grey paws with claws.
    for (double x : {46.0, 82.0})
    {
        // The ellipse stays on the context until one of the branches fills it, so no other path
        // may be laid in between.
        canvas.ellipse(x, 402, 17, 10);
        if (look.wolf)
        {
            lit(canvas, x - 17, 392, 34, 20, wolfFur, 3.5);
            // The claws start 4 units apart and slant left; for the paw at x 46 they begin at 30,
            // 34 and 38.
            for (int i = -1; i <= 1; ++i)
                smoothStroke(canvas, {{x - 14 + (i + 1) * 4.0 - 2, 404}, {x - 18 + (i + 1) * 4.0 - 2, 410}},
                             hex(0xf0ead8), 2.5);
        }
        else
            lit(canvas, x - 17, 392, 34, 20, hex(0x2a1c1a), 3.5);
    }
    // Dress: long, bell-shaped.
    polygon(cr, {{46, 200}, {96, 200}, {120, 300}, {128, 398}, {14, 398}, {22, 300}});
    lit(canvas, 14, 200, 114, 198, look.dress, 4);
    // Apron.
    polygon(cr, {{44, 236}, {98, 236}, {106, 370}, {36, 370}});
    lit(canvas, 36, 236, 70, 134, hex(0xe8e2d0), 3);
    smoothStroke(canvas, {{50, 300}, {70, 304}, {92, 300}}, hex(0xb0a890), 2);
    // Shawl over the shoulders, pointing down in front, fringed.
    polygon(cr, {{40, 146}, {102, 146}, {120, 162}, {128, 214}, {71, 262}, {14, 214}, {22, 162}});
    lit(canvas, 16, 160, 110, 102, look.shawl, 4);
    // Nine tassels follow the shawl's lower edge: down from (16, 214) to the point at (71, 262),
    // reached at i 4, then up to (126, 214). Both halves of the formula give that point when t is
    // 0.5, so the fringe has no jump.
    for (int i = 0; i < 9; ++i)
    {
        const double t = i / 8.0;
        const double x = i < 5 ? 16 + t * 2 * 55 : 71 + (t - 0.5) * 2 * 55;
        const double y = i < 5 ? 214 + t * 2 * 48 : 262 - (t - 0.5) * 2 * 48;
        smoothStroke(canvas, {{x, y}, {x, y + 10}}, mix(look.shawl, ink, 0.4), 2.5);
    }
    // The cane in her left hand; her right hand at her waist.
    cairo_rectangle(cr, 118, 250, 8, 152);
    // The cane is painted before the hands, so the hand at (118, 250) closes over it.
    lit(canvas, 118, 250, 8, 152, hex(0x5a3a22), 3);
    smoothStroke(canvas, {{122, 252}, {122, 236}, {108, 234}}, ink, 8);
    smoothStroke(canvas, {{122, 252}, {122, 236}, {108, 234}}, hex(0x5a3a22), 4);
    for (double x : {118.0, 32.0})
    {
        // The test on x picks the height: 250 for the hand on the cane, 232 for the one at the
        // waist. They share one shading box, tall enough for the two positions.
        canvas.ellipse(x, x > 100 ? 250 : 232, 10, 9);
        if (look.wolf)
            lit(canvas, x - 10, 224, 20, 36, wolfFur, 3);
        else
            lit(canvas, x - 10, 224, 20, 36, streetSkin, 3);
    }
}

// Has to run before the curls, face and bonnet, which hide the roots. Multiplying by side mirrors
// the ear about x 70, the middle of the head.
void grandmotherEars(const Canvas& canvas, bool up)
{
    cairo_t* cr = canvas.cr();
    for (double side : {-1.0, 1.0})
    {
        // Pricked up tall above the bonnet, or flopped out to the sides.
        const Pt a = up ? Pt{70 + side * 12, 46} : Pt{70 + side * 24, 46};
        // The two roots and the tip change together. Raised tips stand at y 2, 50 units from the
        // middle; flopped ones hang at y 132, 68 units out.
        const Pt b = up ? Pt{70 + side * 44, 72} : Pt{70 + side * 38, 104};
        const Pt tip = up ? Pt{70 + side * 50, 2} : Pt{70 + side * 68, 132};
        polygon(cr, {a, tip, b});
        // The box runs from 0 to 132 down, so it takes in the tip in both positions.
        lit(canvas, 70 + side * 10 - 30, 0, 70, 132, hex(0x7a7080), 3.5);
        // The inner ear is the outer triangle shrunk to 0.55 about its centroid, so it fits either
        // position. For the raised right ear the centroid is (105.3, 40), and the tip at (120, 2)
        // moves in to about (113.4, 19.1).
        const Pt c{(a.x + b.x + tip.x) / 3, (a.y + b.y + tip.y) / 3};
        auto in = [&](Pt p) { return Pt{c.x + (p.x - c.x) * 0.55, c.y + (p.y - c.y) * 0.55}; };
        polygon(cr, {in(a), in(tip), in(b)});
        fillFlat(canvas, hex(0xe09aa8), 0);
    }
}

// Shared features are drawn for everyone, and the comparisons with who add the special one. Ears
// go first, behind the head; spectacles and teeth go last, over what they cover.
void grandmotherHead(const Canvas& canvas, Grandmother who, const GrandmotherPose& pose)
{
    cairo_t* cr = canvas.cr();
    const GrandmotherLook look = lookOf(who);
    if (who == Grandmother::Ears)
        grandmotherEars(canvas, pose.earsUp);
    // Grey curls on both sides, the face, then the frilled bonnet.
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i)
            oval(canvas, 70 + side * 32, 82.0 + i * 16, 11, 10, hex(0xc8c8d0), 3);
    // The face reaches 36 units from the middle and the curls are centred at 32, so the face hides
    // their inner halves.
    canvas.ellipse(70, 106, 36, 42);
    fillShaded(canvas, {38, 66}, streetSkin, {106, 150}, streetSkinShade, 4);
    smoothPath(cr, {{26, 86},
                    {30, 52},
                    {50, 34},
                    {70, 28},
                    {90, 34},
                    {110, 52},
                    {114, 86},
                    {102, 76},
                    {70, 70},
                    {38, 76}});
    lit(canvas, 26, 28, 88, 60, hex(0xf0ece4), 3.5);
    // The frill's seven puffs follow a sine arc along the bonnet's edge: y 80 at both ends and 72
    // in the middle.
    for (int i = 0; i < 7; ++i)
        oval(canvas, 32.0 + i * 12.7, 80 - std::sin(i / 6.0 * M_PI) * 8, 6, 5, hex(0xf8f6f0), 2);
    // A ribbon under the chin.
    smoothStroke(canvas, {{40, 120}, {52, 150}, {70, 150}, {88, 150}, {100, 120}}, look.shawl, 3);
    // Eyes.
    const bool big = who == Grandmother::Eyes;
    // The big eyes are also set wider apart and 4 units higher. Centred at x 53 and 87 with radius
    // 15, they leave a gap of 4 between them.
    const double er = big ? 15 : 8;
    for (double side : {-1.0, 1.0})
    {
        const double ex = 70 + side * (big ? 17 : 14);
        // While rolling, the look is a point on the unit circle, so the angle is in radians: 0
        // looks right and a quarter turn looks down. This works for every grandmother, not just
        // the one with big eyes.
        const double lookX = pose.eyesRolling ? std::cos(pose.eyeAngle) : 0;
        const double lookY = pose.eyesRolling ? std::sin(pose.eyeAngle) : 0.1;
        eye(canvas, ex, big ? 100 : 104, er, big ? er * 1.15 : er, big ? hex(0xd8a020) : hex(0x5a7ab0), lookX,
            lookY, pose.blink ? 1.0 : 0.0);
    }
    if (who == Grandmother::Kind)
    {
        // Round spectacles on the kind one.
        for (double side : {-1.0, 1.0})
        {
            // The lenses repeat the small eyes' centres, 14 to either side at y 104, and must
            // follow if those move. A radius of 12 leaves a rim of skin around eyes of radius 8.
            canvas.ellipse(70 + side * 14, 104, 12, 12);
            canvas.colour(hex(0xc09030));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        smoothStroke(canvas, {{66, 103}, {74, 103}}, hex(0xc09030), 2.5);
    }
    // Nose: a button, or a wolf's dark snout tip.
    if (look.wolf)
        oval(canvas, 70, 120, 7, 5, hex(0x2a2228), 2);
    else
        oval(canvas, 70, 118, 6, 6, mix(streetSkin, hex(0xe06070), 0.4), 2.5);
    canvas.glow(44, 124, 10, hex(0xe06070), 0.5);
    canvas.glow(96, 124, 10, hex(0xe06070), 0.5);
    // Mouth: the teeth grow into a wolf's grin; the others smile.
    if (who == Grandmother::Teeth && pose.grin > 0)
    {
        // Half width and depth grow with the grin, from 10 and 4 up to 32 and 14 at a grin of 1.
        const double w = 10 + pose.grin * 22;
        const double h = 4 + pose.grin * 10;
        smoothPath(cr, {{70 - w, 128}, {70, 130 + h * 0.2}, {70 + w, 128}, {70, 130 + h}});
        fillFlat(canvas, hex(0x4a0e16), 2.5);
        // The cast drops the fraction, so a grin of 0.5 gives 5 teeth and 1 gives 8. The count
        // starts from 2, which keeps the divisions below away from zero.
        const int teeth = 2 + static_cast<int>(pose.grin * 6);
        for (int i = 0; i < teeth; ++i)
        {
            // The teeth share 1.7 w, and tw is half of one share, so neighbours just touch. At a
            // grin of 0.5, w is 21, there are 5 teeth about 7.1 wide, and the first is centred
            // near x 55.7.
            const double tx = 70 - w * 0.85 + (i + 0.5) * (w * 1.7) / teeth;
            const double tw = w * 0.85 / teeth;
            // The points lengthen faster than the mouth deepens, from 0.55 of h towards 0.85 of it
            // at full grin.
            polygon(cr, {{tx - tw, 128.5}, {tx + tw, 128.5}, {tx, 129 + h * (0.55 + pose.grin * 0.3)}});
            fillFlat(canvas, hex(0xfaf6e8), 1.5);
        }
    }
    else
    {
        smoothStroke(canvas, {{58, 132}, {70, 138}, {82, 132}}, ink, 3);
        // Even at rest, two long teeth give her away.
        if (who == Grandmother::Teeth)
            for (double side : {-1.0, 1.0})
            {
                polygon(canvas.cr(), {{70 + side * 1.5, 136},
                                      {70 + side * 9, 135},
                                      {70 + side * 7.5, 146},
                                      {70 + side * 2, 146}});
                fillFlat(canvas, hex(0xfaf6e8), 2);
            }
    }
}

// ---------------------------------------------------------------------------------------------
// The cat in boots: a ginger alley cat with a torn ear, a plumed hat and a swagger.

void catBody(const Canvas& canvas, const CatPose& pose)
{
    cairo_t* cr = canvas.cr();
    // The tail, swishing behind him.
    const double t = pose.tail * 14;
    // The first two points are fixed at the body, the third takes 0.4 of the swing and the last
    // two the full amount, so the tail bends from its root. A tail value of 1 carries the tip 14
    // units left.
    const std::vector<Pt> tail{{72, 180}, {36, 184}, {18 - t * 0.4, 156}, {28 - t, 126}, {14 - t, 108}};
    smoothStroke(canvas, tail, ink, 16);
    smoothStroke(canvas, tail, catFur, 10);
    // Boots with turned-down cuffs, toes out.
    for (double side : {-1.0, 1.0})
    {
        // The boots stand 22 units either side of x 91, and the terms with side turn the toes
        // outwards.
        const double x = 91 + side * 22;
        polygon(cr, {{x - 14, 196},
                     {x + 14, 196},
                     {x + 14, 236},
                     {x + side * 34, 238},
                     {x + side * 36, 247},
                     {x - side * 16, 247},
                     {x - 14, 236}});
        // The box reaches 36 units both ways, so the same numbers suit a toe pointing left or
        // right.
        lit(canvas, x - 36, 196, 72, 52, hex(0x3a2418), 3.5);
        // The cuff covers the top of the boot, and the doublet painted next covers the top of the
        // cuff.
        polygon(cr, {{x - 19, 186}, {x + 19, 186}, {x + 16, 204}, {x - 16, 204}});
        lit(canvas, x - 19, 186, 38, 18, hex(0x6a4428), 3);
    }
    // The body: a short red doublet with a belt.
    smoothPath(cr, {{70, 110}, {114, 110}, {124, 150}, {120, 190}, {62, 190}, {58, 150}});
    lit(canvas, 58, 110, 66, 80, hex(0xa82a2a), 4);
    oval(canvas, 91, 148, 16, 24, hex(0xf4d0a0), 0);
    cairo_rectangle(cr, 60, 168, 64, 10);
    fillFlat(canvas, hex(0x2a1a14), 2.5);
    cairo_rectangle(cr, 86, 166, 12, 14);
    fillFlat(canvas, hex(0xe0b040), 2);
    // The rapier's hilt at his side.
    smoothStroke(canvas, {{58, 178}, {30, 214}}, hex(0xb8bcc8), 4);
    oval(canvas, 62, 172, 7, 7, hex(0xe0b040), 2.5);
    // Left paw on the hip.
    polygon(cr, {{62, 118}, {44, 146}, {60, 168}, {68, 160}, {56, 146}, {70, 128}});
    lit(canvas, 44, 118, 26, 50, catFur, 3.5);
}

// His right paw, raised beside his face as he talks; drawn over the head.
void catArm(const Canvas& canvas, const CatPose& pose)
{
    const Pt shoulder{116, 122};
    // Raising paw from 0 to 1 takes the hand from (150, 156) to (164, 90), while the elbow rises
    // by 10 and the shoulder stays still. Pads and claws are placed from the hand and follow it.
    const Pt hand{150 + pose.paw * 14, 156 - pose.paw * 66};
    const Pt elbow{146, 148 - pose.paw * 10};
    smoothStroke(canvas, {shoulder, elbow, hand}, ink, 16);
    smoothStroke(canvas, {shoulder, elbow, hand}, catFur, 10);
    oval(canvas, hand.x, hand.y, 10, 10, hex(0xf4d0a0), 3);
    for (int i = -1; i <= 1; ++i)
        smoothStroke(canvas, {{hand.x + i * 4.0, hand.y - 9}, {hand.x + i * 5.0, hand.y - 14}}, ink, 2);
}

// Ears go behind the head and the hat goes on last, hiding the crown of the head. The raised arm
// is left to catArm, which must run afterwards.
void catHead(const Canvas& canvas, const CatPose& pose)
{
    cairo_t* cr = canvas.cr();
    // Ears, the left one torn.
    polygon(cr, {{52, 62}, {44, 12}, {56, 20}, {62, 14}, {80, 44}});
    lit(canvas, 44, 12, 36, 50, catFur, 3.5);
    polygon(cr, {{104, 44}, {136, 10}, {132, 62}});
    lit(canvas, 104, 10, 32, 52, catFur, 3.5);
    // Head.
    smoothPath(cr, {{50, 70},
                    {60, 46},
                    {92, 38},
                    {124, 46},
                    {136, 70},
                    {130, 96},
                    {110, 108},
                    {92, 110},
                    {72, 108},
                    {54, 96}});
    fillShaded(canvas, {50, 38}, mix(catFur, hex(0xfff0d0), 0.2), {136, 110}, mix(catFur, ink, 0.35), 4);
    for (double x : {78.0, 92.0, 106.0})
        smoothStroke(canvas, {{x, 44}, {x, 56}}, hex(0xa85a20), 3);
    // The muzzle.
    oval(canvas, 92, 90, 22, 14, hex(0xf8e0c0), 0);
    // Eyes: green, half-lidded and cocky; a wink now and then.
    eye(canvas, 76, 72, 10, 9, hex(0x5ac040), 0.3, 0, 0.35);
    // The wink replaces the right eye with a curved stroke; the left one keeps its lid at 0.35
    // whatever the pose.
    if (pose.wink)
        smoothStroke(canvas, {{100, 72}, {108, 76}, {116, 72}}, ink, 3);
    else
        eye(canvas, 108, 72, 10, 9, hex(0x5ac040), 0.3, 0, 0.35);
    // Nose, whiskers, mouth.
    polygon(cr, {{86, 84}, {98, 84}, {92, 91}});
    fillFlat(canvas, hex(0xd05a6a), 2);
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i)
            smoothStroke(canvas, {{92 + side * 14, 92.0 + i * 4}, {92 + side * 40, 86.0 + i * 7}},
                         hex(0xf8f0e0), 1.5);
    // The closed mouth gets its own lopsided smile here instead of the one in mouth; other shapes
    // are passed on, with ink for lips.
    if (pose.mouth == 0)
        smoothStroke(canvas, {{80, 98}, {92, 102}, {106, 96}}, ink, 3);
    else
        mouth(canvas, 92, 99, 20, pose.mouth, ink);
    // The hat: a wide cavalier brim, tilted, with a sweeping plume.
    cairo_save(cr);
    // From here to the restore the origin is the centre of the brim, so brim, crown, band and
    // plume tilt as one piece.
    cairo_translate(cr, 92, 42);
    cairo_rotate(cr, -0.12);
    const double p = pose.plume * 6;
    // The root points have no p and stay under the crown while the others sway. A plume value of 1
    // lowers the tip by 6, because y grows downwards.
    smoothPath(cr, {{-10, -14}, {20, -34 + p}, {62, -30 + p}, {80, -10 + p}, {60, -18 + p * 0.6}, {24, -16}});
    lit(canvas, -10, -34, 90, 26, hex(0xf0f0f0), 3);
    for (int i = 0; i < 6; ++i)
    {
        // The barbs sit at t from 0.2 to 0.85 along the feather. The term p * t moves the outer
        // ones more, in keeping with the plume's fixed root.
        const double t = 0.2 + i * 0.13;
        const double bx = -10 + t * 86, by = -16 - std::sin(t * M_PI) * 16 + p * t;
        smoothStroke(canvas, {{bx, by}, {bx + 8, by + 6}}, hex(0xb8b8c8), 1.5);
    }
    smoothStroke(canvas, {{4, -18}, {40, -26 + p}, {72, -14 + p}}, hex(0xc83030), 3);
    smoothPath(cr, {{-24, -4}, {-20, -28}, {0, -34}, {22, -28}, {24, -4}});
    // The crown hides the plume's root, the brim then hides the foot of the crown, and the band is
    // laid over their join; changing this order would show the seams.
    lit(canvas, -24, -34, 48, 30, hex(0x3a2a4a), 3.5);
    canvas.ellipse(0, 0, 56, 10);
    lit(canvas, -56, -10, 112, 20, hex(0x4a3a5a), 3.5);
    cairo_rectangle(cr, -23, -10, 46, 6);
    fillFlat(canvas, hex(0xc83030), 2);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The piper: a lanky ragged busker in patched motley with a sack of goods at his feet.

void piperSack(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // Goods sticking out: a wheel of cheese, sausages, a bottle, a clock.
    canvas.ellipse(332, 300, 40, 22);
    // The goods are painted before the sack, which then covers their lower ends so that they seem
    // to stand in it.
    lit(canvas, 292, 278, 80, 44, hex(0xf0c040), 3.5);
    oval(canvas, 320, 296, 6, 4, hex(0xc09020), 0);
    oval(canvas, 346, 304, 5, 3, hex(0xc09020), 0);
    smoothStroke(canvas, {{380, 320}, {392, 280}, {404, 256}}, ink, 18);
    smoothStroke(canvas, {{380, 320}, {392, 280}, {404, 256}}, hex(0xa03a3a), 12);
    polygon(cr, {{288, 324}, {292, 260}, {302, 250}, {312, 260}, {316, 324}});
    lit(canvas, 288, 250, 28, 74, hex(0x2a6a3a), 3);
    oval(canvas, 362, 288, 22, 22, hex(0xe8d8a8), 3.5);
    // Both clock hands start from the dial's centre at (362, 288).
    smoothStroke(canvas, {{362, 288}, {362, 274}}, ink, 2.5);
    smoothStroke(canvas, {{362, 288}, {372, 292}}, ink, 2.5);
    // The sack itself, patched and tied.
    smoothPath(cr, {{280, 330}, {340, 312}, {410, 330}, {424, 420}, {414, 500}, {268, 500}, {258, 420}});
    // The sack takes no sway, which gives the piper's idle hand a fixed place to hold.
    lit(canvas, 258, 312, 166, 190, hex(0x9a7a4a), 4.5);
    cairo_rectangle(cr, 360, 400, 34, 30);
    fillFlat(canvas, hex(0x6a5a3a), 2.5);
    smoothStroke(canvas, {{278, 340}, {340, 330}, {408, 340}}, hex(0x3a2a1a), 5);
    smoothStroke(canvas, {{300, 460}, {320, 430}, {360, 470}}, mix(hex(0x9a7a4a), ink, 0.5), 3);
}

void piperFigure(const Canvas& canvas, const PiperPose& pose)
{
    cairo_t* cr = canvas.cr();
    const double s = pose.sway * 6;
    // Legs in mismatched hose and curled shoes.
    const Rgb hose[] = {hex(0xc83a3a), hex(0xe0b030)};
    for (int i = 0; i < 2; ++i)
    {
        const double x = 168 + i * 50;
        // The hips take the sway and the ankles do not, so he leans from planted feet. A sway of 1
        // moves the hips by 6.
        polygon(cr, {{x + s, 380}, {x + 18 + s, 380}, {x + 16, 478}, {x, 478}});
        lit(canvas, x, 380, 18 + s, 98, hose[i], 3.5);
        // The choices on i send the left toe left and the right toe right, with the curled tip
        // lifted to y 486.
        smoothPath(cr, {{x - 8, 476},
                        {x + 24, 476},
                        {x + 26, 500},
                        {x - 6 + (i ? 40 : -30), 500},
                        {x + (i ? 46 : -36), 486}});
        lit(canvas, x - 36, 476, 82, 26, hex(0x3a2a3a), 3.5);
    }
    // The coat: patchwork motley, hem in tatters.
    std::vector<Pt> coat{{168 + s, 200}, {236 + s, 200}, {262 + s, 300}, {270 + s * 0.5, 392}};
    // The hem goes right to left in steps of 20, at y 394 and 378 by turns. It takes half of the
    // sway while the shoulders take it in full, so the coat leans instead of sliding.
    for (int i = 0; i <= 6; ++i)
        coat.push_back({270 - i * 20.0 + s * 0.5, 392 + ((i % 2) ? -14.0 : 2.0)});
    coat.push_back({144 + s * 0.5, 300});
    polygon(cr, coat);
    lit(canvas, 144, 200, 126, 194, hex(0xa8303a), 4.5);
    cairo_save(cr);
    polygon(cr, coat);
    cairo_clip(cr);
    // Four patches alternate between two columns, at y 220, 264, 308 and 352. They are plain
    // rectangles, and the clip cuts them to the coat's outline.
    for (int i = 0; i < 4; ++i)
    {
        cairo_rectangle(cr, (i % 2 ? 204 : 150) + s, 220 + i * 44, 56, 44);
        fillFlat(canvas, hex(0xd8a830), 0);
    }
    cairo_restore(cr);
    // The patches cover the inner half of the coat's outline, so it is stroked again once the clip
    // is gone.
    polygon(cr, coat);
    canvas.colour(ink);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 146 + s * 0.8, 300, 122, 12);
    fillFlat(canvas, hex(0x3a2418), 3);
    // Head: long face, enormous nose, stubble, a floppy pointed hat with a feather.
    const double hx = 202 + s;
    // Neck, face and hat are measured from hx, which takes the full sway and so stays above the
    // shoulders.
    polygon(cr, {{hx - 10, 186}, {hx + 10, 186}, {hx + 10, 204}, {hx - 10, 204}});
    fillFlat(canvas, streetSkinShade, 0);
    canvas.ellipse(hx, 140, 40, 52);
    fillShaded(canvas, {hx - 40, 88}, streetSkin, {hx + 40, 192}, streetSkinShade, 4);
    smoothPath(
        cr, {{hx - 36, 150}, {hx - 20, 190}, {hx + 20, 190}, {hx + 36, 150}, {hx + 20, 170}, {hx - 20, 170}});
    fillFlat(canvas, hex(0x6a5a4a), 3);
    // With the lid at 1.0 the eyes are closed curves, and pose.look has no effect. The smile
    // belongs to the other branch, so none is drawn while he plays.
    if (pose.playing)
    {
        eye(canvas, hx - 16, 128, 8, 7, hex(0x4a8a5a), 0, 0, 1.0);
        eye(canvas, hx + 16, 128, 8, 7, hex(0x4a8a5a), 0, 0, 1.0);
    }
    else
    {
        eye(canvas, hx - 16, 128, 9, 9, hex(0x4a8a5a), pose.look, 0, 0.2);
        eye(canvas, hx + 16, 128, 9, 9, hex(0x4a8a5a), pose.look, 0, 0.2);
        smoothStroke(canvas, {{hx - 6, 156}, {hx + 4, 160}, {hx + 14, 156}}, ink, 3);
    }
    smoothStroke(canvas, {{hx - 28, 114}, {hx - 14, 110}, {hx - 4, 116}}, ink, 4);
    smoothStroke(canvas, {{hx + 4, 116}, {hx + 14, 110}, {hx + 28, 114}}, ink, 4);
    // The nose overlaps the left eye and the start of the smile, so it must be painted after both.
    smoothPath(cr, {{hx - 6, 130}, {hx - 34, 150}, {hx - 40, 164}, {hx - 22, 160}, {hx + 2, 150}});
    fillShaded(canvas, {hx - 40, 130}, mix(streetSkin, hex(0xe06070), 0.3), {hx, 164}, streetSkinShade, 3.5);
    smoothPath(cr, {{hx - 44, 100},
                    {hx - 20, 70},
                    {hx + 10, 20},
                    {hx + 60, 4},
                    {hx + 44, 30},
                    {hx + 40, 70},
                    {hx + 46, 100}});
    lit(canvas, hx - 44, 4, 104, 96, hex(0x3a6a3a), 4);
    smoothPath(cr, {{hx + 18, 84}, {hx + 50, 44}, {hx + 92, 22}, {hx + 70, 56}, {hx + 26, 88}});
    fillShaded(canvas, {hx + 18, 22}, hex(0xf4ead0), {hx + 92, 88}, hex(0xb8a070), 3);
    smoothStroke(canvas, {{hx + 22, 86}, {hx + 56, 52}, {hx + 88, 26}}, hex(0x8a7040), 1.5);
    // The band covers the hat's lower edge at y 100, so it comes after the hat.
    cairo_rectangle(cr, hx - 46, 94, 94, 12);
    fillFlat(canvas, hex(0x2a4a2a), 3);
}

void piperArmsIdle(const Canvas& canvas, const PiperPose& pose)
{
    // The factor 6 is the one used in piperFigure; a different value here would pull the sleeves
    // off the shoulders.
    const double s = pose.sway * 6;
    // One hand holds the neck of his sack; the other shakes a fist at the rats.
    smoothStroke(canvas, {{240 + s, 214}, {268, 270}, {292, 334}}, ink, 20);
    smoothStroke(canvas, {{240 + s, 214}, {268, 270}, {292, 334}}, hex(0xa8303a), 13);
    oval(canvas, 294, 336, 12, 11, streetSkin, 3);
    // The fist rises from y 270 to 230 as pose.fist goes from 0 to 1, and the hand and its finger
    // lines are placed from fy.
    const double fy = 270 - pose.fist * 40;
    smoothStroke(canvas, {{166 + s, 214}, {130 + s, 250}, {112 + s, fy}}, ink, 20);
    smoothStroke(canvas, {{166 + s, 214}, {130 + s, 250}, {112 + s, fy}}, hex(0xd8a830), 13);
    oval(canvas, 110 + s, fy - 6, 14, 13, streetSkin, 3.5);
    smoothStroke(canvas, {{102 + s, fy - 10}, {118 + s, fy - 10}}, ink, 2);
    smoothStroke(canvas, {{102 + s, fy - 2}, {118 + s, fy - 2}}, ink, 2);
}

void piperArmsPlaying(const Canvas& canvas, const PiperPose& pose)
{
    cairo_t* cr = canvas.cr();
    const double s = pose.sway * 6;
    const double hx = 202 + s;
    // The hands are placed from hx, like the flute, so they keep their grip as he sways. The
    // sleeves come first and the flute is laid over their ends.
    smoothStroke(canvas, {{168 + s, 214}, {120 + s, 224}, {hx - 118, 170}}, ink, 20);
    smoothStroke(canvas, {{168 + s, 214}, {120 + s, 224}, {hx - 118, 170}}, hex(0xd8a830), 13);
    smoothStroke(canvas, {{236 + s, 214}, {200 + s, 236}, {hx - 78, 174}}, ink, 20);
    smoothStroke(canvas, {{236 + s, 214}, {200 + s, 236}, {hx - 78, 174}}, hex(0xa8303a), 13);
    // The flute held across to his left, both hands on it.
    cairo_save(cr);
    // The origin is near his mouth and the flute runs from -130 to 10 along its own axis. The turn
    // of 0.12 is about 7 degrees clockwise, which lifts the far left end.
    cairo_translate(cr, hx - 22, 176);
    cairo_rotate(cr, 0.12);
    cairo_rectangle(cr, -130, -5, 140, 10);
    // The gradient runs across the barrel from -5 to 5, so the metal looks round.
    fillShaded(canvas, {0, -5}, hex(0xf0f0f8), {0, 5}, hex(0x8890a0), 3);
    for (int i = 0; i < 6; ++i)
        oval(canvas, -110 + i * 12, 0, 2.5, 2.5, ink, 0);
    // Fingers lifting in turn.
    for (int i = 0; i < 2; ++i)
    {
        // The counter shifts a hand by 0, 6 or 12 along the flute, and the next line lifts it by 0
        // or 4. With fingers at 0 they sit at x -100 and -54, the second one raised; counting up
        // makes them take turns.
        const double fx = -100 + i * 40 + ((pose.fingers + i) % 3) * 6;
        oval(canvas, fx, -4 - ((pose.fingers + i) % 2) * 4, 11, 9, streetSkin, 3);
    }
    cairo_restore(cr);
    // Notes drift up and away.
    for (int i = 0; i < 3; ++i)
    {
        // Three notes share one cycle a third apart, and fmod wraps them back to the start. With
        // notes at 0.5 they are at 0.5, 0.83 and 0.17. The value should not be negative, since
        // fmod would keep the sign.
        const double t = std::fmod(pose.notes + i / 3.0, 1.0);
        const double nx = 40 + i * 30 - t * 20;
        const double ny = 150 - t * 120;
        // Opacity follows a half sine, zero at the start and end of the climb, so the jump from y
        // 30 back to 150 is not seen.
        const double a = std::sin(t * M_PI);
        canvas.ellipse(nx, ny, 8, 6);
        canvas.colour(hex(0xfff0a0), a);
        cairo_fill(cr);
        // The stem has no colour call of its own: the source set for the note's head is still
        // current, so both fade together.
        cairo_move_to(cr, nx + 7, ny);
        cairo_line_to(cr, nx + 7, ny - 28);
        cairo_line_to(cr, nx + 18, ny - 20);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------------------------------------
// A rat facing left.

void ratRunning(const Canvas& canvas, int frame)
{
    // The frame is used directly as an index into the reach table below, so it must be 0, 1 or 2.
    cairo_t* cr = canvas.cr();
    // The body lifts by 4 in the middle frame, when the legs are straight down. The shadow and the
    // feet do not use bob and stay on the ground.
    const double bob = frame == 1 ? -4 : 0;
    contactShadow(canvas, 92, 83, 72, 5, 0.5);
    // Tail.
    smoothStroke(canvas, {{146, 54 + bob}, {168, 40}, {182, 52}, {190, 36 - frame * 4.0}}, ink, 7);
    smoothStroke(canvas, {{146, 54 + bob}, {168, 40}, {182, 52}, {190, 36 - frame * 4.0}}, hex(0xe0a0a8),
                 3.5);
    // Legs in three running positions.
    static constexpr double reach[3][2] = {{-24, 22}, {0, 0}, {22, -24}};
    for (int i = 0; i < 2; ++i)
    {
        // The feet are at x 32 and 142 in frame 0, stretched out, at 56 and 120 in frame 1, and at
        // 78 and 96 in frame 2, drawn together under the belly. The hips stay at 56 and 120.
        const double x = (i ? 120 : 56) + reach[frame][i];
        smoothStroke(canvas, {{i ? 120.0 : 56.0, 62 + bob}, {x, 83}}, ink, 10);
        smoothStroke(canvas, {{i ? 120.0 : 56.0, 62 + bob}, {x, 83}}, hex(0xe0a0a8), 5);
    }
    // Body and head: a long pear pointed to the left.
    smoothPath(cr, {{10, 56 + bob},
                    {40, 36 + bob},
                    {90, 26 + bob},
                    {140, 34 + bob},
                    {156, 56 + bob},
                    {130, 74 + bob},
                    {70, 74 + bob},
                    {34, 68 + bob}});
    // Painting the body after the legs hides the hips, which lie inside its lower edge.
    fillShaded(canvas, {10, 26}, mix(ratFur, hex(0xfff0e0), 0.2), {156, 74}, mix(ratFur, ink, 0.4), 4);
    oval(canvas, 52, 34 + bob, 12, 12, ratFur, 3);
    oval(canvas, 52, 34 + bob, 6, 6, hex(0xe0a0a8), 0);
    oval(canvas, 34, 48 + bob, 4.5, 4.5, ink, 0);
    oval(canvas, 33, 46.5 + bob, 1.5, 1.5, hex(0xffffff), 0);
    oval(canvas, 8, 56 + bob, 5, 4, hex(0xe07080), 2);
    for (int i = 0; i < 2; ++i)
        smoothStroke(canvas, {{16, 58.0 + bob + i * 3}, {-2, 52.0 + bob + i * 10}}, hex(0xe0e0e0), 1.5);
}

// Takes no frame, so every call paints the same picture.
void ratCharmed(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    contactShadow(canvas, 96, 82, 46, 5, 0.5);
    smoothStroke(canvas, {{112, 78}, {150, 80}, {170, 64}, {156, 52}}, ink, 7);
    smoothStroke(canvas, {{112, 78}, {150, 80}, {170, 64}, {156, 52}}, hex(0xe0a0a8), 3.5);
    // Sitting up on its haunches, swaying, eyes shut with delight.
    smoothPath(cr, {{70, 82}, {66, 50}, {84, 22}, {104, 22}, {118, 50}, {118, 82}});
    fillShaded(canvas, {66, 22}, mix(ratFur, hex(0xfff0e0), 0.2), {118, 82}, mix(ratFur, ink, 0.4), 4);
    oval(canvas, 92, 60, 14, 18, hex(0xb8a8a0), 0);
    oval(canvas, 74, 18, 10, 10, ratFur, 3);
    oval(canvas, 110, 18, 10, 10, ratFur, 3);
    smoothPath(cr, {{70, 30}, {80, 10}, {104, 8}, {116, 30}, {96, 40}, {60, 38}});
    // The head is laid over the lower part of the ears and the top of the body.
    fillShaded(canvas, {60, 8}, mix(ratFur, hex(0xfff0e0), 0.2), {116, 40}, ratFur, 3.5);
    oval(canvas, 58, 36, 4, 3.5, hex(0xe07080), 2);
    smoothStroke(canvas, {{76, 24}, {80, 28}, {84, 24}}, ink, 2.5);
    smoothStroke(canvas, {{94, 22}, {98, 26}, {102, 22}}, ink, 2.5);
    for (double x : {80.0, 104.0})
        oval(canvas, x, 50, 6, 5, hex(0xe0a0a8), 2);
    // A little note of delight.
    canvas.ellipse(140, 22, 6, 4.5);
    fillFlat(canvas, hex(0xfff0a0), 0);
    cairo_move_to(cr, 145, 22);
    cairo_line_to(cr, 145, 2);
    cairo_line_to(cr, 154, 8);
    // This stroke needs its own colour call, because the head of the note was painted through
    // fillFlat and not with a source set here.
    canvas.colour(hex(0xfff0a0));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}
} // namespace

void paintCoachwoman(const Canvas& canvas, const CoachwomanPose& pose)
{
    coachwomanBody(canvas, pose);
    // Neck.
    cairo_rectangle(canvas.cr(), 94, 118, 18, 12);
    // The neck spans y 118 to 130. It covers the scarf's top edge from 124, so it must follow the
    // body, and the face, whose chin also ends at 130, goes over it.
    fillFlat(canvas, streetSkinShade, 0);
    coachwomanHead(canvas, pose);
}

// The hood lies over the cloak's shoulders and the axe goes last, across the gripping fist. The
// axe takes neither growl nor shake, so it stays steady while he trembles.
void paintSlayer(const Canvas& canvas, double growl, double shake)
{
    slayerBody(canvas, growl);
    slayerHood(canvas, growl, shake);
    slayerAxe(canvas);
}

// The body needs just the colours and the wolf flag, so it gets the look; the head gets who
// itself, because the special features depend on it.
void paintGrandmother(const Canvas& canvas, Grandmother who, const GrandmotherPose& pose)
{
    grandmotherBody(canvas, lookOf(who));
    grandmotherHead(canvas, who, pose);
}

// The arm comes last so that a raised paw passes in front of the whiskers and the hat brim.
void paintCat(const Canvas& canvas, const CatPose& pose)
{
    catBody(canvas, pose);
    catHead(canvas, pose);
    catArm(canvas, pose);
}

// Sack first, then the figure, then one pair of arms. The arms go over both the coat and the sack,
// and pose.playing also picks the matching face in piperFigure.
void paintPiper(const Canvas& canvas, const PiperPose& pose)
{
    piperSack(canvas);
    piperFigure(canvas, pose);
    if (pose.playing)
        piperArmsPlaying(canvas, pose);
    else
        piperArmsIdle(canvas, pose);
}

// Frames 0 to 2 are the running cycle, and 3 or more gives the charmed rat. Callers must not pass
// a negative frame, as it would go on to the reach table.
void paintRat(const Canvas& canvas, int frame)
{
    if (frame >= 3)
        ratCharmed(canvas);
    else
        ratRunning(canvas, frame);
}
