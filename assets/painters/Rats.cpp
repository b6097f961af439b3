/*
 * Paints a single rat in one of two ways, chosen by the frame number: running to the left for the
 * first three frames, or sitting upright from the fourth on. Both build the animal from back to
 * front with fixed coordinates and keep its shadow at the same height, so the ground stays level
 * across the sheet.
 */
#include "painters/Rats.h"

#include <cmath>

using palette::ink;
using palette::paleYellow;
using palette::ratFur;
using palette::white;

namespace
{
// The frame indexes the table of leg positions, so it has to be 0, 1 or 2; paintRat sends 3 and
// above elsewhere. In the middle frame the body rises by 4 while shadow and feet stay on the
// ground.
void ratRunning(const Canvas& canvas, int frame)
{
    cairo_t* cr = canvas.cr();
    const double bob = frame == 1 ? -4 : 0;
    contactShadow(canvas, 96, 80, 68, 3.5, 0.5);
    // Drawn a little narrower about the frame's middle, so that nose, whiskers and tail stay clear
    // of the frame's edges.
    cairo_save(cr);
    // Read from the last call back: x is measured from 94, narrowed, then set down around 96.5.
    // The whisker tips at -2 land at about 12 and the tail's end at 190 lands at about 181.
    // Heights are unchanged, and the shadow, drawn before this, keeps its full width.
    cairo_translate(cr, 96.5, 0);
    cairo_scale(cr, 0.88, 1);
    cairo_translate(cr, -94, 0);
    // Tail.
    smoothStroke(canvas, {{146, 54 + bob}, {168, 40}, {182, 52}, {190, 36 - frame * 4.0}}, ink, 7);
    smoothStroke(canvas, {{146, 54 + bob}, {168, 40}, {182, 52}, {190, 36 - frame * 4.0}}, hex(0xe0a0a8),
                 3.5);
    // Legs in three running positions.
    static constexpr double reach[3][2] = {{-24, 22}, {0, 0}, {22, -24}};
    // The hips stay at 56 and 120 and only the feet move. Frame 0 spreads them to 32 and 142,
    // frame 1 sets them straight below, and frame 2 gathers them to 78 and 96. The body painted
    // afterwards covers the upper ends.
    for (int i = 0; i < 2; ++i)
    {
        const double x = (i ? 120 : 56) + reach[frame][i];
        smoothStroke(canvas, {{i ? 120.0 : 56.0, 62 + bob}, {x, 78.5}}, ink, 10);
        smoothStroke(canvas, {{i ? 120.0 : 56.0, 62 + bob}, {x, 78.5}}, hex(0xe0a0a8), 5);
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
    fillShaded(canvas, {10, 26}, mix(ratFur, hex(0xfff0e0), 0.2), {156, 74}, mix(ratFur, ink, 0.4), 4);
    oval(canvas, 52, 34 + bob, 12, 12, ratFur, 3);
    oval(canvas, 52, 34 + bob, 6, 6, hex(0xe0a0a8), 0);
    oval(canvas, 34, 48 + bob, 4.5, 4.5, ink, 0);
    oval(canvas, 33, 46.5 + bob, 1.5, 1.5, white, 0);
    oval(canvas, 8, 56 + bob, 5, 4, hex(0xe07080), 2);
    for (int i = 0; i < 2; ++i)
        smoothStroke(canvas, {{16, 58.0 + bob + i * 3}, {-2, 52.0 + bob + i * 10}}, hex(0xe0e0e0), 1.5);
    cairo_restore(cr);
}

// Takes no frame, so this is a single still pose.
void ratCharmed(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    contactShadow(canvas, 96, 80, 46, 3.5, 0.5);
    smoothStroke(canvas, {{112, 75}, {150, 75}, {170, 62}, {156, 50}}, ink, 7);
    smoothStroke(canvas, {{112, 75}, {150, 75}, {170, 62}, {156, 50}}, hex(0xe0a0a8), 3.5);
    // Sitting up on its haunches, swaying, eyes shut with delight.
    smoothPath(cr, {{70, 77}, {66, 50}, {84, 22}, {104, 22}, {118, 50}, {118, 77}});
    fillShaded(canvas, {66, 22}, mix(ratFur, hex(0xfff0e0), 0.2), {118, 82}, mix(ratFur, ink, 0.4), 4);
    oval(canvas, 92, 60, 14, 18, hex(0xb8a8a0), 0);
    // The ears go on before the head, which overlaps their lower parts.
    oval(canvas, 74, 18, 10, 10, ratFur, 3);
    oval(canvas, 110, 18, 10, 10, ratFur, 3);
    smoothPath(cr, {{70, 30}, {80, 10}, {104, 8}, {116, 30}, {96, 40}, {60, 38}});
    fillShaded(canvas, {60, 8}, mix(ratFur, hex(0xfff0e0), 0.2), {116, 40}, ratFur, 3.5);
    oval(canvas, 58, 36, 4, 3.5, hex(0xe07080), 2);
    // The middle point is lower than the ends, so each eye reads as a closed lid.
    smoothStroke(canvas, {{76, 24}, {80, 28}, {84, 24}}, ink, 2.5);
    smoothStroke(canvas, {{94, 22}, {98, 26}, {102, 22}}, ink, 2.5);
    for (double x : {80.0, 104.0})
        oval(canvas, x, 50, 6, 5, hex(0xe0a0a8), 2);
    // A little note of delight.
    canvas.ellipse(140, 22, 6, 4.5);
    fillFlat(canvas, paleYellow, 0);
    cairo_move_to(cr, 145, 22);
    cairo_line_to(cr, 145, 7);
    cairo_line_to(cr, 154, 12);
    canvas.colour(paleYellow);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}
} // namespace

void paintRat(const Canvas& canvas, int frame)
{
    if (frame >= 3)
        ratCharmed(canvas);
    else
        ratRunning(canvas, frame);
}
