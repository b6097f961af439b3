/*
 * Paints one grandmother as layered cairo shapes, body first and head over it, in fixed pixel
 * coordinates of a single frame. A small look record, picked by which grandmother is asked for,
 * supplies the dress and shawl colours and decides between human and wolf parts. The pose reaches
 * the head but not the body, so the frames of one grandmother differ in the head alone. Face, ears
 * and bonnet are plotted around x = 70.
 */
#include "painters/Grandmothers.h"

#include "painters/StreetFace.h"

#include <cmath>

using palette::blush;
using palette::chestnut;
using palette::ink;
using palette::shirtStripe;
using palette::slateGrey;
using palette::streetSkin;
using palette::streetSkinShade;
using palette::wolfFur;

namespace
{
// Where her shoes or paws stand: their outline ends a few pixels above the frame's bottom.
constexpr double feetY = 396.5;

struct GrandmotherLook
{
    Rgb dress;
    Rgb shawl;
    // Swaps shoes for clawed paws, skin for fur on the hands and the button nose for a snout tip,
    // and adds the tail; the face keeps its human skin either way.
    bool wolf;
};

GrandmotherLook lookOf(Grandmother who)
{
    switch (who)
    {
    case Grandmother::Kind: return {hex(0x6a5a8a), hex(0xb8a0d8), false};
    case Grandmother::Teeth: return {hex(0x6a2a30), hex(0xc8606a), true};
    case Grandmother::Ears: return {slateGrey, hex(0x9a8a70), true};
    case Grandmother::Eyes: break;
    }
    return {hex(0x2a4a3a), hex(0x7aa08a), true};
}

void grandmotherBody(const Canvas& canvas, const GrandmotherLook& look)
{
    cairo_t* cr = canvas.cr();
    // Feet: buttoned shoes, or grey paws with claws.
    for (double x : {46.0, 82.0})
    {
        canvas.ellipse(x, feetY, 17, 10);
        if (look.wolf)
        {
            lit(canvas, x - 17, feetY - 10, 34, 20, wolfFur, 3.5);
            // The claws start at x - 16, x - 12 and x - 8 and slant 3 px left, so both paws point
            // the same way; for the paw at 46 that is 30, 34 and 38.
            for (int i = -1; i <= 1; ++i)
                smoothStroke(
                    canvas,
                    {{x - 14 + (i + 1) * 4.0 - 2, feetY + 1}, {x - 17 + (i + 1) * 4.0 - 2, feetY + 6}},
                    hex(0xf0ead8), 2.5);
        }
        else
            lit(canvas, x - 17, feetY - 10, 34, 20, hex(0x2a1c1a), 3.5);
    }
    // Dress: long, bell-shaped.
    polygon(cr, {{46, 200}, {96, 200}, {120, 300}, {128, 398}, {14, 398}, {22, 300}});
    // The hem at 398 is painted after the feet, whose tops reach up to 386.5, so they seem to come
    // out from under it.
    lit(canvas, 14, 200, 114, 198, look.dress, 4);
    // The wolf's tail slips out under the hem and curls up beside her cane.
    if (look.wolf)
    {
        smoothPath(cr, {{98, 392}, {122, 396}, {134, 376}, {131, 350}, {124, 366}, {118, 384}});
        lit(canvas, 98, 350, 36, 46, wolfFur, 3.5);
    }
    // Apron.
    polygon(cr, {{44, 236}, {98, 236}, {106, 370}, {36, 370}});
    lit(canvas, 36, 236, 70, 134, shirtStripe, 3);
    smoothStroke(canvas, {{50, 300}, {70, 304}, {92, 300}}, hex(0xb0a890), 2);
    // Shawl over the shoulders, pointing down in front, fringed.
    polygon(cr, {{40, 146}, {102, 146}, {120, 162}, {128, 214}, {71, 262}, {14, 214}, {22, 162}});
    lit(canvas, 16, 160, 110, 102, look.shawl, 4);
    for (int i = 0; i < 9; ++i)
    {
        // t runs from 0 to 1 along the shawl's lower edge, with the point at 0.5. Strand 0 hangs
        // from (16, 214), strand 4 from the tip (71, 262), strand 5 from (84.75, 250) and strand 8
        // from (126, 214).
        const double t = i / 8.0;
        const double x = i < 5 ? 16 + t * 2 * 55 : 71 + (t - 0.5) * 2 * 55;
        const double y = i < 5 ? 214 + t * 2 * 48 : 262 - (t - 0.5) * 2 * 48;
        smoothStroke(canvas, {{x, y}, {x, y + 10}}, mix(look.shawl, ink, 0.4), 2.5);
    }
    // The cane in her left hand; her right hand at her waist.
    cairo_rectangle(cr, 118, 250, 8, 152);
    lit(canvas, 118, 250, 8, 152, chestnut, 3);
    smoothStroke(canvas, {{122, 252}, {122, 236}, {108, 234}}, ink, 8);
    smoothStroke(canvas, {{122, 252}, {122, 236}, {108, 234}}, chestnut, 4);
    for (double x : {118.0, 32.0})
    {
        canvas.ellipse(x, x > 100 ? 250 : 232, 10, 9);
        if (look.wolf)
            lit(canvas, x - 10, 224, 20, 36, wolfFur, 3);
        else
            lit(canvas, x - 10, 224, 20, 36, streetSkin, 3);
    }
}

// Called before the curls, face and bonnet are painted, so that these hide the ears' inner ends.
// The side factor mirrors the triangle about x = 70.
void grandmotherEars(const Canvas& canvas, bool up)
{
    cairo_t* cr = canvas.cr();
    for (double side : {-1.0, 1.0})
    {
        // Pricked up tall above the bonnet, or flopped out to the sides.
        const Pt a = up ? Pt{70 + side * 12, 46} : Pt{70 + side * 24, 46};
        const Pt b = up ? Pt{70 + side * 44, 72} : Pt{70 + side * 38, 104};
        const Pt tip = up ? Pt{70 + side * 48, 9} : Pt{70 + side * 61, 130};
        polygon(cr, {a, tip, b});
        lit(canvas, 70 + side * 10 - 30, 0, 70, 132, hex(0x7a7080), 3.5);
        const Pt c{(a.x + b.x + tip.x) / 3, (a.y + b.y + tip.y) / 3};
        // Pulls a corner in to 55% of its distance from the centroid, which gives the pink inset.
        // For the right ear pricked up the centroid is about (104.7, 42.3), so the tip (118, 9)
        // moves to about (112, 24).
        auto in = [&](Pt p) { return Pt{c.x + (p.x - c.x) * 0.55, c.y + (p.y - c.y) * 0.55}; };
        polygon(cr, {in(a), in(tip), in(b)});
        fillFlat(canvas, hex(0xe09aa8), 0);
    }
}

// Some pose fields count for one grandmother alone: earsUp for Ears, grin for Teeth. Blinking and
// rolling eyes work for whichever one is asked for.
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
    // The frill follows the bonnet's arched brim: the sine lifts it from y 80 at both ends to 72
    // at i = 3.
    for (int i = 0; i < 7; ++i)
        oval(canvas, 32.0 + i * 12.7, 80 - std::sin(i / 6.0 * M_PI) * 8, 6, 5, hex(0xf8f6f0), 2);
    // A ribbon under the chin.
    smoothStroke(canvas, {{40, 120}, {52, 150}, {70, 150}, {88, 150}, {100, 120}}, look.shawl, 3);
    // Eyes.
    const bool big = who == Grandmother::Eyes;
    const double er = big ? 15 : 8;
    for (double side : {-1.0, 1.0})
    {
        const double ex = 70 + side * (big ? 17 : 14);
        // The look direction is a point on the unit circle; as y points down, angle 0 looks right
        // and a quarter turn looks down.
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
        oval(canvas, 70, 118, 6, 6, mix(streetSkin, blush, 0.4), 2.5);
    canvas.glow(44, 124, 10, blush, 0.5);
    canvas.glow(96, 124, 10, blush, 0.5);
    // Mouth: the teeth grow into a wolf's grin; the others smile.
    if (who == Grandmother::Teeth && pose.grin > 0)
    {
        // The mouth widens and deepens with the grin: 0.5 gives w = 21, h = 9 and 5 teeth, 1 gives
        // 32, 14 and 8. The cast drops fractions, so the slightest grin still has 2 teeth.
        const double w = 10 + pose.grin * 22;
        const double h = 4 + pose.grin * 10;
        smoothPath(cr, {{70 - w, 128}, {70, 130 + h * 0.2}, {70 + w, 128}, {70, 130 + h}});
        fillFlat(canvas, hex(0x4a0e16), 2.5);
        const int teeth = 2 + static_cast<int>(pose.grin * 6);
        for (int i = 0; i < teeth; ++i)
        {
            const double tx = 70 - w * 0.85 + (i + 0.5) * (w * 1.7) / teeth;
            // Half the spacing between tooth centres, so that neighbours touch at the top. At full
            // grin the spacing is 54.4 / 8 = 6.8 and tw is 3.4.
            const double tw = w * 0.85 / teeth;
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
} // namespace

void paintGrandmother(const Canvas& canvas, Grandmother who, const GrandmotherPose& pose)
{
    // The body has to come first: chin and ribbon reach down to about y 150, over the shawl's top
    // edge at 146.
    grandmotherBody(canvas, lookOf(who));
    grandmotherHead(canvas, who, pose);
}

SpeakerIcon grandmotherIcon()
{
    return {hex(0x6a5a8a),
            framedFigure(1.3, {70, 98},
                         [](const Canvas& canvas) { paintGrandmother(canvas, Grandmother::Kind, {}); })};
}
