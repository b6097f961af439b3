/*
 * Paints the ragged musician for one frame of his sheet from fixed coordinates, with a pose
 * supplying what changes between frames. The sack goes down first, then the body, and last one of
 * two sets of arms, so later shapes cover the joins of earlier ones. The parts share only the
 * canvas and the pose. The body and both sets of arms each work out the sway themselves, as 6
 * units sideways at full sway, so that factor has to stay the same in all three or the arms leave
 * the shoulders. The speaker icon reuses the whole painting in its default pose.
 */
#include "painters/Piper.h"

#include "painters/StreetFace.h"

#include <cmath>

using palette::blush;
using palette::bootLeather;
using palette::ink;
using palette::oldGold;
using palette::paleYellow;
using palette::sackcloth;
using palette::streetSkin;
using palette::streetSkinShade;

namespace
{
// Takes no pose, because the sack stands still while its owner sways. The goods are painted first
// so that the front of the sack, which begins at about y 312, hides their lower ends.
void piperSack(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // Goods sticking out: a wheel of cheese, sausages, a bottle, a clock.
    canvas.ellipse(332, 300, 40, 22);
    // The box passed with the path is the ellipse's own bounds: 332 less 40 gives 292, 300 less 22
    // gives 278. Move one and the other has to follow.
    lit(canvas, 292, 278, 80, 44, hex(0xf0c040), 3.5);
    oval(canvas, 320, 296, 6, 4, hex(0xc09020), 0);
    oval(canvas, 346, 304, 5, 3, hex(0xc09020), 0);
    // A wide ink stroke under a narrower coloured one makes the outline: 18 under 12 leaves 3
    // units of ink on each side. The sleeves are built the same way, so both strokes need
    // identical points.
    smoothStroke(canvas, {{380, 320}, {392, 280}, {404, 256}}, ink, 18);
    smoothStroke(canvas, {{380, 320}, {392, 280}, {404, 256}}, hex(0xa03a3a), 12);
    polygon(cr, {{288, 324}, {292, 260}, {302, 250}, {312, 260}, {316, 324}});
    lit(canvas, 288, 250, 28, 74, hex(0x2a6a3a), 3);
    oval(canvas, 362, 288, 22, 22, hex(0xe8d8a8), 3.5);
    smoothStroke(canvas, {{362, 288}, {362, 274}}, ink, 2.5);
    smoothStroke(canvas, {{362, 288}, {372, 292}}, ink, 2.5);
    // The sack itself, patched and tied.
    smoothPath(cr, {{280, 330}, {340, 312}, {410, 330}, {422, 420}, {410, 482}, {272, 482}, {260, 420}});
    lit(canvas, 258, 312, 166, 190, hex(0x9a7a4a), 4.5);
    cairo_rectangle(cr, 360, 400, 34, 30);
    fillFlat(canvas, sackcloth, 2.5);
    smoothStroke(canvas, {{278, 340}, {340, 330}, {408, 340}}, hex(0x3a2a1a), 5);
    smoothStroke(canvas, {{300, 460}, {320, 430}, {360, 470}}, mix(hex(0x9a7a4a), ink, 0.5), 3);
}

// The sway bends him from the feet up: head and shoulders move by the whole of s, the hem by half
// and the shoes not at all. At sway 1 that is 6, 3 and 0 units.
void piperFigure(const Canvas& canvas, const PiperPose& pose)
{
    cairo_t* cr = canvas.cr();
    const double s = pose.sway * 6;
    // Legs in mismatched hose and curled shoes.
    const Rgb hose[] = {hex(0xc83a3a), hex(0xe0b030)};
    for (int i = 0; i < 2; ++i)
    {
        const double x = 168 + i * 50;
        polygon(cr, {{x + s, 380}, {x + 18 + s, 380}, {x + 16, 478}, {x, 478}});
        lit(canvas, x, 380, 18 + s, 98, hose[i], 3.5);
        // The toes curl away from each other: the first shoe's tip lies 36 left of x, the second's
        // 46 right of it.
        smoothPath(cr, {{x - 8, 473},
                        {x + 24, 473},
                        {x + 26, 497},
                        {x - 6 + (i ? 40 : -30), 497},
                        {x + (i ? 46 : -36), 483}});
        lit(canvas, x - 36, 473, 82, 26, hex(0x3a2a3a), 3.5);
    }
    // The coat: patchwork motley, hem in tatters.
    std::vector<Pt> coat{{168 + s, 200}, {236 + s, 200}, {262 + s, 300}, {270 + s * 0.5, 392}};
    // The hem runs from right to left in seven points 20 apart, with y alternating between 394 and
    // 378. Without sway, i = 1 gives (250, 378) and i = 6 gives (150, 394), next to the coat's
    // left side.
    for (int i = 0; i <= 6; ++i)
        coat.push_back({270 - i * 20.0 + s * 0.5, 392 + ((i % 2) ? -14.0 : 2.0)});
    coat.push_back({144 + s * 0.5, 300});
    polygon(cr, coat);
    lit(canvas, 144, 200, 126, 194, hex(0xa8303a), 4.5);
    // The clip keeps the square patches inside the coat's tattered edge. It needs the save and
    // restore around it, or everything painted later would be cut to the coat too.
    cairo_save(cr);
    polygon(cr, coat);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i)
    {
        cairo_rectangle(cr, (i % 2 ? 204 : 150) + s, 220 + i * 44, 56, 44);
        fillFlat(canvas, hex(0xd8a830), 0);
    }
    cairo_restore(cr);
    // Outlined a second time, since the patches have covered the inner half of the first outline.
    polygon(cr, coat);
    canvas.colour(ink);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 146 + s * 0.8, 300, 122, 12);
    fillFlat(canvas, bootLeather, 3);
    // Head: long face, enormous nose, stubble, a floppy pointed hat with a feather.
    const double hx = 202 + s;
    // The neck comes before the head, whose lower end at y 192 then overlaps its top at 186.
    polygon(cr, {{hx - 10, 186}, {hx + 10, 186}, {hx + 10, 204}, {hx - 10, 204}});
    fillFlat(canvas, streetSkinShade, 0);
    canvas.ellipse(hx, 140, 40, 52);
    fillShaded(canvas, {hx - 40, 88}, streetSkin, {hx + 40, 192}, streetSkinShade, 4);
    smoothPath(
        cr, {{hx - 36, 150}, {hx - 20, 190}, {hx + 20, 190}, {hx + 36, 150}, {hx + 20, 170}, {hx - 20, 170}});
    fillFlat(canvas, hex(0x6a5a4a), 3);
    // While he plays, the pupils ignore the pose's look and no mouth is drawn, as the flute lies
    // there.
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
    smoothPath(cr, {{hx - 6, 130}, {hx - 34, 150}, {hx - 40, 164}, {hx - 22, 160}, {hx + 2, 150}});
    fillShaded(canvas, {hx - 40, 130}, mix(streetSkin, blush, 0.3), {hx, 164}, streetSkinShade, 3.5);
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
    // The brim comes after the hat, hiding its lower edge at y 100.
    cairo_rectangle(cr, hx - 46, 94, 94, 12);
    fillFlat(canvas, hex(0x2a4a2a), 3);
}

// The hand on the sack stays put like the sack itself, so this sleeve stretches from a swaying
// shoulder to a fixed end. The other arm moves as a whole with s.
void piperArmsIdle(const Canvas& canvas, const PiperPose& pose)
{
    const double s = pose.sway * 6;
    // One hand holds the neck of his sack; the other shakes a fist at the rats.
    smoothStroke(canvas, {{240 + s, 214}, {268, 270}, {292, 334}}, ink, 20);
    smoothStroke(canvas, {{240 + s, 214}, {268, 270}, {292, 334}}, hex(0xa8303a), 13);
    oval(canvas, 294, 336, 12, 11, streetSkin, 3);
    // A larger fist value raises the hand, as y grows downwards: 0 gives 270, 1 gives 230.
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
    // Has to equal the head's middle in piperFigure, or the flute drifts off the face.
    const double hx = 202 + s;
    smoothStroke(canvas, {{168 + s, 214}, {120 + s, 224}, {hx - 118, 170}}, ink, 20);
    smoothStroke(canvas, {{168 + s, 214}, {120 + s, 224}, {hx - 118, 170}}, hex(0xd8a830), 13);
    smoothStroke(canvas, {{236 + s, 214}, {200 + s, 236}, {hx - 78, 174}}, ink, 20);
    smoothStroke(canvas, {{236 + s, 214}, {200 + s, 236}, {hx - 78, 174}}, hex(0xa8303a), 13);
    // The flute held across to his left, both hands on it.
    cairo_save(cr);
    // From here the flute lies along the x axis, with its origin near the mouth. The turn of 0.12
    // radians lifts the far end, 130 units to the left, by about 16.
    cairo_translate(cr, hx - 22, 176);
    cairo_rotate(cr, 0.12);
    cairo_rectangle(cr, -130, -5, 140, 10);
    fillShaded(canvas, {0, -5}, hex(0xf0f0f8), {0, 5}, hex(0x8890a0), 3);
    for (int i = 0; i < 6; ++i)
        oval(canvas, -110 + i * 12, 0, 2.5, 2.5, ink, 0);
    // Fingers lifting in turn.
    for (int i = 0; i < 2; ++i)
    {
        // The two hands always differ in parity, so one is lifted while the other is down. With
        // fingers at 0 they stand at x -100 and -54, the second one raised by 4.
        const double fx = -100 + i * 40 + ((pose.fingers + i) % 3) * 6;
        oval(canvas, fx, -4 - ((pose.fingers + i) % 2) * 4, 11, 9, streetSkin, 3);
    }
    cairo_restore(cr);
    // Notes drift up and away.
    for (int i = 0; i < 3; ++i)
    {
        // The three notes are a third of a cycle apart: notes at 0.5 puts them at about 0.5, 0.83
        // and 0.17. The sine makes each transparent at both ends of its path, which hides the jump
        // back to the start.
        const double t = std::fmod(pose.notes + i / 3.0, 1.0);
        const double nx = 40 + i * 30 - t * 20;
        const double ny = 150 - t * 120;
        const double a = std::sin(t * M_PI);
        canvas.ellipse(nx, ny, 8, 6);
        canvas.colour(paleYellow, a);
        cairo_fill(cr);
        cairo_move_to(cr, nx + 7, ny);
        cairo_line_to(cr, nx + 7, ny - 28);
        cairo_line_to(cr, nx + 18, ny - 20);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}
} // namespace

void paintPiper(const Canvas& canvas, const PiperPose& pose)
{
    piperSack(canvas);
    piperFigure(canvas, pose);
    if (pose.playing)
        piperArmsPlaying(canvas, pose);
    else
        piperArmsIdle(canvas, pose);
}

// The default pose is idle without sway, so the head's middle is at x 202, close to the point
// given for the framing.
SpeakerIcon piperIcon()
{
    return {oldGold, framedFigure(1.0, {204, 118}, [](const Canvas& canvas) { paintPiper(canvas, {}); })};
}
