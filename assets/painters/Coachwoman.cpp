/*
 * Paints one frame of the coachwoman, and her speaker icon with the same painter in the default
 * pose. Body, neck and head go down in that order, and within the body the whip lies at the back,
 * with gown, greatcoat and hands layered over it. The pose moves the whip, the brows, the lids and
 * the mouth; the rest is fixed in the frame's coordinates, and nothing is kept between calls.
 */
#include "painters/Coachwoman.h"

#include "painters/StreetFace.h"

#include <cmath>

using palette::blush;
using palette::coachCoat;
using palette::coachGown;
using palette::coachHair;
using palette::gold;
using palette::ink;
using palette::paleYellow;
using palette::streetSkin;
using palette::streetSkinShade;
using palette::white;

namespace
{
void coachwomanBody(const Canvas& canvas, const CoachwomanPose& pose)
{
    cairo_t* cr = canvas.cr();
    // The whip, held in her left hand, its lash curling over her shoulder.
    const double swing = pose.whip * 8;
    // The grip stays at (30, 262) while the middle moves by swing and the tip by one and a half
    // times that: with whip 1 their x values go from 22 and 16 to 30 and 28.
    smoothStroke(canvas, {{30, 262}, {22 + swing, 190}, {16 + swing * 1.5, 120}}, ink, 7);
    smoothStroke(canvas, {{30, 262}, {22 + swing, 190}, {16 + swing * 1.5, 120}}, hex(0x6b4a2a), 4);
    // The lash has to start at the very point where the stick ends, so both expressions must stay
    // equal. Its last point does not swing.
    smoothStroke(canvas,
                 {{16 + swing * 1.5, 120}, {10 + swing, 84}, {18 + swing, 56}, {40 + swing, 50}, {36, 66}},
                 ink, 2.5);
    // The ball gown: pale, patched and frayed at the hem.
    std::vector<Pt> skirt{{70, 200}, {136, 200}, {176, 282}, {190, 334}};
    // The frayed hem runs from right to left in eleven points 17 apart, from x 190 to 20, with y
    // switching between 336 and 324.
    for (int i = 0; i <= 10; ++i)
        skirt.push_back({190 - i * 17.0, 334 + ((i % 2) ? -10.0 : 2.0)});
    skirt.push_back({16, 334});
    skirt.push_back({32, 282});
    polygon(cr, skirt);
    lit(canvas, 16, 200, 174, 136, coachGown);
    // A patch and two folds.
    cairo_rectangle(cr, 120, 270, 22, 18);
    fillFlat(canvas, hex(0xd8a8b8), 2);
    smoothStroke(canvas, {{84, 220}, {72, 270}, {64, 326}}, mix(coachGown, ink, 0.5), 2.5);
    smoothStroke(canvas, {{124, 222}, {140, 270}, {152, 322}}, mix(coachGown, ink, 0.5), 2.5);
    // Shoes: one glass slipper, one muddy boot.
    canvas.ellipse(82, 338, 20, 8);
    fillShaded(canvas, {62, 330}, hex(0xe8fbff), {102, 346}, hex(0x7fc4d8), 3);
    oval(canvas, 76, 335, 4, 2, white, 0);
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
    lit(canvas, 28, 132, 150, 170, coachCoat);
    // Lapels and brass buttons.
    polygon(cr, {{82, 132}, {103, 182}, {90, 200}, {72, 150}});
    fillFlat(canvas, mix(coachCoat, white, 0.15), 3);
    polygon(cr, {{124, 132}, {103, 182}, {116, 200}, {134, 150}});
    fillFlat(canvas, mix(coachCoat, ink, 0.3), 3);
    for (int i = 0; i < 3; ++i)
    {
        oval(canvas, 66, 214 + i * 26, 4, 4, gold, 2);
        oval(canvas, 140, 214 + i * 26, 4, 4, gold, 2);
    }
    // A pink bodice peeking between the lapels.
    polygon(cr, {{92, 150}, {114, 150}, {108, 196}, {98, 196}});
    fillFlat(canvas, hex(0xe7a0b4), 2.5);
    // Her right arm on her hip; her left hand on the whip.
    polygon(cr, {{146, 140}, {170, 176}, {172, 204}, {152, 214}, {146, 204}, {158, 192}, {140, 168}});
    lit(canvas, 140, 140, 34, 76, coachCoat, 3.5);
    oval(canvas, 150, 208, 9, 8, streetSkin, 3);
    polygon(cr, {{58, 140}, {40, 190}, {34, 246}, {46, 248}, {54, 196}, {68, 160}});
    lit(canvas, 34, 140, 34, 110, coachCoat, 3.5);
    // Drawn after the whip, so that the hand closes over its grip.
    oval(canvas, 34, 256, 10, 10, streetSkin, 3);
    // A red scarf knotted at her throat.
    polygon(cr, {{80, 124}, {126, 124}, {122, 140}, {84, 140}});
    fillFlat(canvas, hex(0xb8323a), 3);
    polygon(cr, {{112, 134}, {128, 172}, {116, 170}, {106, 140}});
    fillFlat(canvas, hex(0x9a2630), 3);
}

// Works from back to front: bun, face, framing hair, tiara, then the features. The framing hair
// must follow the face, which would otherwise cover the lock over the brow.
void coachwomanHead(const Canvas& canvas, const CoachwomanPose& pose)
{
    cairo_t* cr = canvas.cr();
    // The bun, gone loose, with stray locks.
    oval(canvas, 103, 30, 34, 26, coachHair, 4);
    for (const std::vector<Pt>& lock : {std::vector<Pt>{{74, 30}, {64, 24}, {66, 14}, {74, 16}},
                                        std::vector<Pt>{{132, 28}, {142, 22}, {140, 12}, {132, 14}}})
    {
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
    lit(canvas, 62, 38, 84, 56, coachHair, 3.5);
    smoothStroke(canvas, {{70, 92}, {60, 118}, {68, 132}}, ink, 6);
    smoothStroke(canvas, {{70, 92}, {60, 118}, {68, 132}}, coachHair, 3);
    // The crooked tiara.
    cairo_save(cr);
    // The points below are measured from the tiara's own middle, so the turn of -0.22 radians,
    // about 13 degrees, tips it in place. The restore returns to the frame's coordinates for the
    // eyes.
    cairo_translate(cr, 104, 40);
    cairo_rotate(cr, -0.22);
    polygon(cr, {{-26, 4}, {-22, -8}, {-14, 0}, {-6, -14}, {0, 0}, {8, -12}, {14, 0}, {22, -8}, {26, 4}});
    fillShaded(canvas, {-26, -14}, paleYellow, {26, 4}, hex(0xc08a20), 2.5);
    oval(canvas, -6, -8, 3, 3, hex(0x6cd0ff), 1.5);
    oval(canvas, 8, -6, 3, 3, hex(0xff6c9a), 1.5);
    cairo_restore(cr);
    // Tired eyes: heavy lids, dark bags, long lashes.
    const double browLift = pose.brow * 5;
    for (double x : {86.0, 120.0})
    {
        // The bag under the eye comes before the eye, which covers its upper part.
        canvas.ellipse(x, 96, 12, 5);
        canvas.colour(hex(0x7a5a8a), 0.45);
        cairo_fill(cr);
        // The lids rest at 0.45 and go to 1.0 for a blink, so her eyes look heavy even when open.
        eye(canvas, x, 86, 11, 9, hex(0x3a7ad0), 0.1, 0.2, pose.blink ? 1.0 : 0.45);
        // A brow value of 1 lifts both brows by 5. The extra 2 for the one at x 120 arches it a
        // little higher in the middle.
        smoothStroke(
            canvas,
            {{x - 12, 72 - browLift}, {x, 68 - browLift - (x < 100 ? 0 : 2)}, {x + 12, 73 - browLift}},
            hex(0x8a6a30), 3.5);
        smoothStroke(canvas, {{x + 9, 80}, {x + 15, 77}}, ink, 2);
    }
    // A rosy nose and cheeks, a beauty spot.
    smoothStroke(canvas, {{103, 90}, {98, 104}, {106, 106}}, streetSkinShade, 3);
    canvas.glow(76, 108, 14, blush, 0.5);
    canvas.glow(130, 108, 14, blush, 0.5);
    oval(canvas, 128, 114, 2, 2, ink, 0);
    mouth(canvas, 103, 116, 24, pose.mouth, hex(0xb02a48));
}
} // namespace

void paintCoachwoman(const Canvas& canvas, const CoachwomanPose& pose)
{
    coachwomanBody(canvas, pose);
    // Neck.
    cairo_rectangle(canvas.cr(), 94, 118, 18, 12);
    // Drawn between body and head: the neck laps over the scarf's upper edge, and the face,
    // reaching down to y 130, then covers nearly all of it.
    fillFlat(canvas, streetSkinShade, 0);
    coachwomanHead(canvas, pose);
}

SpeakerIcon coachwomanIcon()
{
    // The point given for the framing lies 4 above the middle of her face.
    return {hex(0xb8601e),
            framedFigure(1.2, {103, 80}, [](const Canvas& canvas) { paintCoachwoman(canvas, {}); })};
}
