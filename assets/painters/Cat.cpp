/*
 * Paints one frame of the cat's sheet, and his speaker icon with the same painter in the default
 * pose. The pose's numbers become offsets added to some points while their neighbours stay fixed,
 * so parts swing without coming loose. The body goes down first, then the head, then the raised
 * arm, each over the one before; nothing is remembered between frames.
 */
#include "painters/Cat.h"

#include "painters/StreetFace.h"

#include <cmath>

using palette::bootLeather;
using palette::catFur;
using palette::darkLeather;
using palette::gold;
using palette::ink;

namespace
{
void catBody(const Canvas& canvas, const CatPose& pose)
{
    cairo_t* cr = canvas.cr();
    // The tail, swishing behind him.
    const double t = pose.tail * 14;
    // The two points at the root stay put and the rest shift. For tail 1, t is 14 and the last
    // three x values become 19.8, 23.6 and 13.6, so a positive value swings the tail left.
    const std::vector<Pt> tail{
        {72, 180}, {40, 184}, {24 - t * 0.3, 156}, {32 - t * 0.6, 126}, {22 - t * 0.6, 108}};
    // The outline is the same stroke in ink, 6 wider, which leaves 3 on either side, so the ink
    // must come first.
    smoothStroke(canvas, tail, ink, 16);
    smoothStroke(canvas, tail, catFur, 10);
    // Boots with turned-down cuffs, toes out.
    for (double side : {-1.0, 1.0})
    {
        const double x = 91 + side * 22;
        polygon(cr, {{x - 14, 196},
                     {x + 14, 196},
                     {x + 14, 232},
                     {x + side * 34, 234},
                     {x + side * 36, 243},
                     {x - side * 16, 243},
                     {x - 14, 232}});
        // The box reaches 36 either way from x, so it holds the toe whichever way the boot points.
        lit(canvas, x - 36, 196, 72, 48, bootLeather, 3.5);
        polygon(cr, {{x - 19, 186}, {x + 19, 186}, {x + 16, 204}, {x - 16, 204}});
        lit(canvas, x - 19, 186, 38, 18, hex(0x6a4428), 3);
    }
    // The body: a short red doublet with a belt.
    smoothPath(cr, {{70, 110}, {114, 110}, {124, 150}, {120, 190}, {62, 190}, {58, 150}});
    lit(canvas, 58, 110, 66, 80, hex(0xa82a2a), 4);
    oval(canvas, 91, 148, 16, 24, hex(0xf4d0a0), 0);
    cairo_rectangle(cr, 60, 168, 64, 10);
    fillFlat(canvas, darkLeather, 2.5);
    cairo_rectangle(cr, 86, 166, 12, 14);
    fillFlat(canvas, gold, 2);
    // The rapier's hilt at his side.
    smoothStroke(canvas, {{58, 178}, {30, 214}}, hex(0xb8bcc8), 4);
    oval(canvas, 62, 172, 7, 7, gold, 2.5);
    // Left paw on the hip.
    polygon(cr, {{62, 118}, {44, 146}, {60, 168}, {68, 160}, {56, 146}, {70, 128}});
    lit(canvas, 44, 118, 26, 50, catFur, 3.5);
}

// His right paw, raised beside his face as he talks; drawn over the head.
void catArm(const Canvas& canvas, const CatPose& pose)
{
    const Pt shoulder{116, 122};
    // From paw 0 to 1 the hand goes from (150, 156) to (164, 90) while the elbow rises by just 10,
    // so the forearm swings up.
    const Pt hand{150 + pose.paw * 14, 156 - pose.paw * 66};
    const Pt elbow{146, 148 - pose.paw * 10};
    smoothStroke(canvas, {shoulder, elbow, hand}, ink, 16);
    smoothStroke(canvas, {shoulder, elbow, hand}, catFur, 10);
    oval(canvas, hand.x, hand.y, 10, 10, hex(0xf4d0a0), 3);
    for (int i = -1; i <= 1; ++i)
        smoothStroke(canvas, {{hand.x + i * 4.0, hand.y - 9}, {hand.x + i * 5.0, hand.y - 14}}, ink, 2);
}

// Ears come first, since the head covers their roots; the hat comes last, since its brim lies over
// the ears and the upper ends of the stripes.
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
    // Shape 0 is drawn here as a lopsided grin; the other shapes go through mouth().
    if (pose.mouth == 0)
        smoothStroke(canvas, {{80, 98}, {92, 102}, {106, 96}}, ink, 3);
    else
        mouth(canvas, 92, 99, 20, pose.mouth, ink);
    // The hat: a wide cavalier brim, tilted, with a sweeping plume.
    cairo_save(cr);
    // From here to the restore the origin is the hat's middle, so hat and plume tilt as one by
    // 0.12 radians, about 7 degrees.
    cairo_translate(cr, 92, 42);
    cairo_rotate(cr, -0.12);
    const double p = pose.plume * 6;
    // The first and last points, at the root, ignore p; the upper edge and the tip move by all of
    // it, the lower edge by 0.6 of it.
    smoothPath(cr, {{-10, -14}, {20, -28 + p}, {56, -22 + p}, {76, -4 + p}, {56, -12 + p * 0.6}, {24, -12}});
    lit(canvas, -10, -28, 86, 24, hex(0xf0f0f0), 3);
    for (int i = 0; i < 6; ++i)
    {
        // t runs from 0.2 to 0.85 along the plume, and p * t moves the barbs more toward the tip,
        // so they follow the sway.
        const double t = 0.2 + i * 0.13;
        const double bx = -10 + t * 80, by = -13 - std::sin(t * M_PI) * 12 + p * t;
        smoothStroke(canvas, {{bx, by}, {bx + 8, by + 6}}, hex(0xb8b8c8), 1.5);
    }
    smoothStroke(canvas, {{4, -16}, {38, -21 + p}, {66, -9 + p}}, hex(0xc83030), 3);
    smoothPath(cr, {{-24, -4}, {-20, -28}, {0, -34}, {22, -28}, {24, -4}});
    lit(canvas, -24, -34, 48, 30, hex(0x3a2a4a), 3.5);
    // The brim comes after the crown to cover its lower edge, and the band after the brim, which
    // would otherwise hide it.
    canvas.ellipse(0, 0, 56, 10);
    lit(canvas, -56, -10, 112, 20, hex(0x4a3a5a), 3.5);
    cairo_rectangle(cr, -23, -10, 46, 6);
    fillFlat(canvas, hex(0xc83030), 2);
    cairo_restore(cr);
}
} // namespace

void paintCat(const Canvas& canvas, const CatPose& pose)
{
    catBody(canvas, pose);
    catHead(canvas, pose);
    catArm(canvas, pose);
}

SpeakerIcon catIcon()
{
    return {hex(0x3a6a4a), framedFigure(1.15, {92, 78}, [](const Canvas& canvas) { paintCat(canvas, {}); })};
}
