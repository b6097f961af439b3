#include "painters/Slayer.h"

#include <cmath>

using palette::ink;
using palette::oxblood;
using palette::slayerCloak;
using palette::tarBrown;
using palette::white;

namespace
{
// The middle of his hood, a little left of the frame's middle: the axe stands on his right.
constexpr double hoodX = 96;
// The brute's own colours: a fur mantle over the cloak, bare weathered forearms.
constexpr Rgb fur = hex(0x4a3a2e);
constexpr Rgb hide = hex(0xc89a7e);
constexpr Rgb hideShade = hex(0x7a5444);
constexpr Rgb leather = hex(0x5a4630);

// A big fist at (x, y); the knuckles tighten with the growl.
void fist(const Canvas& canvas, double x, double y, double growl)
{
    canvas.ellipse(x, y, 27, 25);
    fillShaded(canvas, {x - 27, y - 25}, hide, {x + 27, y + 25}, hideShade, 4.5);
    for (int i = 0; i < 3; ++i)
        smoothStroke(canvas,
                     {{x - 13 + i * 11.0, y - 10 - growl * 3}, {x - 11 + i * 11.0, y + 2 - growl * 3}}, ink,
                     3);
}

// The great axe, upright on his right: a long haft, a bearded blade turned towards him beside his
// hood, a spike behind.
void slayerAxe(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 183, 26, 15, 448);
    lit(canvas, 183, 26, 15, 448, hex(0x6b4424), 3.5);
    for (double y : {380.0, 410.0, 440.0})
    {
        cairo_rectangle(cr, 181, y, 19, 9);
        fillFlat(canvas, tarBrown, 2);
    }
    // The blade: its edge a long curve from the top of the haft down to its beard.
    cairo_move_to(cr, 186, 34);
    cairo_curve_to(cr, 160, 30, 136, 44, 134, 70);
    cairo_curve_to(cr, 132, 104, 140, 138, 160, 160);
    cairo_curve_to(cr, 166, 150, 176, 134, 186, 126);
    cairo_close_path(cr);
    fillShaded(canvas, {134, 30}, hex(0xe4e8f0), {186, 160}, hex(0x6a7080), 4);
    smoothStroke(canvas, {{152, 46}, {141, 78}, {144, 116}, {158, 146}}, white, 2.5, 0.75);
    // The spike behind the haft.
    polygon(cr, {{196, 66}, {219, 86}, {196, 102}});
    fillShaded(canvas, {196, 66}, hex(0xc0c6d2), {219, 102}, hex(0x5a6070), 3.5);
    cairo_rectangle(cr, 179, 54, 23, 60);
    lit(canvas, 179, 54, 23, 60, hex(0x4a4e5a), 3.5);
    for (double y : {64.0, 104.0})
        disc(canvas, 190.5, y, 3, hex(0xb0b4c0), 1.5);
}

void slayerBody(const Canvas& canvas, double growl)
{
    cairo_t* cr = canvas.cr();
    // Heavy boots under the cloak, their soles a few pixels above the frame's bottom.
    for (double x : {64.0, 150.0})
    {
        polygon(cr, {{x - 32, 470},
                     {x + 28, 470},
                     {x + 30, 522},
                     {x + 42, 530},
                     {x + 42, 548.5},
                     {x - 36, 548.5},
                     {x - 34, 522}});
        lit(canvas, x - 36, 470, 78, 79, hex(0x241a16), 4);
    }
    // The cloak: a barrel of a body, wider than the frame's middle, ragged at the hem.
    std::vector<Pt> body{{44, 150}, {186, 150}, {212, 220}, {218, 330}, {208, 488}};
    for (int i = 0; i <= 9; ++i)
        body.push_back({208 - i * 20.0, 488 + ((i % 2) ? 12.0 : -4.0)});
    body.push_back({12, 330});
    body.push_back({18, 220});
    polygon(cr, body);
    lit(canvas, 12, 150, 206, 350, slayerCloak, 5);
    // Folds.
    smoothStroke(canvas, {{76, 260}, {66, 380}, {60, 484}}, mix(slayerCloak, ink, 0.6), 4);
    smoothStroke(canvas, {{140, 262}, {150, 380}, {156, 488}}, mix(slayerCloak, ink, 0.6), 4);
    // A strap across the chest and a broad belt with a heavy buckle.
    polygon(cr, {{40, 178}, {66, 172}, {196, 318}, {172, 330}});
    lit(canvas, 40, 172, 156, 158, leather, 3.5);
    polygon(cr, {{14, 326}, {216, 326}, {216, 354}, {14, 354}});
    lit(canvas, 14, 326, 202, 28, leather, 4);
    cairo_rectangle(cr, 92, 318, 36, 44);
    fillShaded(canvas, {92, 318}, hex(0xb0a080), {128, 362}, hex(0x504630), 4);
    // His left arm hangs down to a huge fist: the sleeve to the elbow, then a bare forearm in a
    // leather bracer.
    cairo_move_to(cr, 52, 196);
    cairo_curve_to(cr, 34, 236, 34, 270, 38, 300);
    outlinedStroke(canvas, mix(slayerCloak, ink, 0.15), 42, 52);
    cairo_move_to(cr, 38, 300);
    cairo_line_to(cr, 44, 384);
    outlinedStroke(canvas, hide, 30, 40);
    line(canvas, 30, 318, 48, 316, 2.5, hideShade);
    cairo_move_to(cr, 40, 352);
    cairo_line_to(cr, 43, 376);
    outlinedStroke(canvas, leather, 32, 40);
    fist(canvas, 44, 404 - growl * 3, growl);
}

// His right arm, bent to grip the axe's haft; drawn over the axe.
void slayerGrip(const Canvas& canvas, double growl)
{
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 178, 196);
    cairo_curve_to(cr, 196, 226, 198, 250, 192, 268);
    outlinedStroke(canvas, mix(slayerCloak, ink, 0.15), 40, 50);
    cairo_move_to(cr, 192, 268);
    cairo_line_to(cr, 190, 296);
    outlinedStroke(canvas, hide, 28, 38);
    fist(canvas, 190, 312, growl);
}

// The fur mantle over his enormous shoulders.
void slayerMantle(const Canvas& canvas)
{
    for (double x : {52.0, 178.0})
    {
        canvas.ellipse(x, 178, 42, 34);
        fillShaded(canvas, {x - 42, 144}, mix(fur, white, 0.12), {x + 42, 212}, mix(fur, ink, 0.3), 5);
        for (int i = 0; i < 5; ++i)
            smoothStroke(canvas, {{x - 28 + i * 14.0, 196}, {x - 30 + i * 14.0, 208}}, mix(fur, ink, 0.5), 3);
    }
}

void slayerHood(const Canvas& canvas, double growl, double shake)
{
    cairo_t* cr = canvas.cr();
    const double cx = hoodX + shake;
    // The hood: a tall point, sunk between the shoulders, small for the bulk under it.
    smoothPath(cr, {{cx - 6, 18},
                    {cx + 36, 56},
                    {cx + 58, 130},
                    {cx + 62, 190},
                    {cx, 206},
                    {cx - 62, 190},
                    {cx - 58, 120},
                    {cx - 32, 54}});
    lit(canvas, cx - 62, 18, 124, 188, hex(0x2e2420), 5);
    // The dark opening of the face.
    smoothPath(cr, {{cx, 66}, {cx + 40, 98}, {cx + 44, 148}, {cx, 182}, {cx - 44, 148}, {cx - 40, 98}});
    fillShaded(canvas, {cx, 66}, hex(0x050406), {cx, 182}, hex(0x1a1214), 4);
    // Glowing eyes that narrow and blaze with the growl.
    const double open = 7 - growl * 3.5;
    for (double side : {-1.0, 1.0})
    {
        const double ex = cx + side * 19;
        canvas.glow(ex, 114, 22 + growl * 14, hex(0xffa020), 0.45 + growl * 0.4);
        cairo_move_to(cr, ex - 12, 114 - open * (side < 0 ? 0.2 : 1.0) - growl * 4 * (side < 0 ? -1 : 0));
        cairo_line_to(cr, ex + 12, 114 - open * (side < 0 ? 1.0 : 0.2));
        cairo_line_to(cr, ex + 9, 114 + open);
        cairo_line_to(cr, ex - 9, 114 + open);
        cairo_close_path(cr);
        fillFlat(canvas, mix(hex(0xffd040), hex(0xfff6c0), growl), 0);
    }
    // The jaw: closed teeth at rest, a wide growl at the loudest.
    const double jaw = 4 + growl * 22;
    canvas.ellipse(cx, 152 + jaw * 0.3, 22 + growl * 6, jaw);
    fillFlat(canvas, hex(0x5a1418), 2.5);
    cairo_save(cr);
    canvas.ellipse(cx, 152 + jaw * 0.3, 22 + growl * 6, jaw);
    cairo_clip(cr);
    const double w = 22 + growl * 6;
    for (int i = 0; i < 6; ++i)
    {
        const double tx = cx - w + (i + 0.5) * w / 3;
        polygon(cr, {{tx - w / 6, 140}, {tx + w / 6, 140}, {tx, 152 + growl * 6}});
        fillFlat(canvas, hex(0xf0ead0), 1.5);
        polygon(cr, {{tx - w / 6, 200}, {tx + w / 6, 200}, {tx, 152 + jaw * 1.1 - growl * 8}});
        fillFlat(canvas, hex(0xf0ead0), 1.5);
    }
    cairo_restore(cr);
    // Breath steaming out of the growl; his shoulders shudder.
    if (growl > 0.5)
    {
        const double puff = (growl - 0.5) * 2;
        for (double side : {-1.0, 1.0})
        {
            canvas.ellipse(cx + side * (34 + puff * 10), 186 - puff * 6, 9 * puff + 3, 6 * puff + 2);
            canvas.colour(hex(0xdde4f0), 0.45);
            cairo_fill(cr);
        }
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i)
                smoothStroke(
                    canvas,
                    {{cx + side * (44 + i * 8), 30.0 + i * 14}, {cx + side * (56 + i * 8), 24.0 + i * 14}},
                    hex(0xf0f0ff), 3, 0.8);
    }
}
} // namespace

void paintSlayer(const Canvas& canvas, double growl, double shake)
{
    slayerBody(canvas, growl);
    slayerMantle(canvas);
    slayerHood(canvas, growl, shake);
    slayerAxe(canvas);
    slayerGrip(canvas, growl);
}

SpeakerIcon slayerIcon()
{
    return {oxblood,
            framedFigure(0.9, {hoodX, 118}, [](const Canvas& canvas) { paintSlayer(canvas, 0.3, 0); })};
}
