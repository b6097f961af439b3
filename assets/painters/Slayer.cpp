#include "painters/Slayer.h"

#include <cmath>

using palette::ink;
using palette::oxblood;
using palette::slayerCloak;
using palette::tarBrown;
using palette::white;

namespace
{
void slayerAxe(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 196, 170, 12, 382);
    lit(canvas, 196, 170, 12, 382, hex(0x6b4424), 3.5);
    for (double y : {300.0, 330.0})
    {
        cairo_rectangle(cr, 194, y, 16, 8);
        fillFlat(canvas, tarBrown, 2);
    }
    // The head: a broad blade facing out, a spike behind.
    smoothPath(cr, {{206, 176}, {226, 150}, {229, 210}, {226, 268}, {206, 242}});
    fillShaded(canvas, {206, 150}, hex(0xe4e8f0), {229, 268}, hex(0x6a7080), 3.5);
    polygon(cr, {{198, 190}, {176, 206}, {198, 222}});
    fillShaded(canvas, {176, 190}, hex(0xc0c6d2), {198, 222}, hex(0x5a6070), 3);
    cairo_rectangle(cr, 192, 180, 20, 52);
    lit(canvas, 192, 180, 20, 52, hex(0x4a4e5a), 3);
    smoothStroke(canvas, {{222, 162}, {226, 210}, {222, 258}}, white, 2, 0.7);
}

void slayerBody(const Canvas& canvas, double growl)
{
    cairo_t* cr = canvas.cr();
    // Boots and legs under the cloak.
    for (double x : {52.0, 116.0})
    {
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
    lit(canvas, 14, 330, 172, 22, hex(0x5a4630), 3.5);
    cairo_rectangle(cr, 86, 324, 30, 34);
    fillShaded(canvas, {86, 324}, hex(0xb0a080), {116, 358}, hex(0x504630), 3.5);
    // His left arm hangs down to a big fist; the clench tightens with the growl.
    polygon(cr, {{8, 190}, {36, 200}, {44, 360}, {12, 372}, {2, 300}});
    lit(canvas, 2, 190, 42, 182, mix(slayerCloak, ink, 0.15), 4.5);
    canvas.ellipse(26, 388 - growl * 4, 24, 26);
    fillShaded(canvas, {2, 360}, hex(0xc89a7e), {50, 414}, hex(0x7a5444), 4);
    for (int i = 0; i < 3; ++i)
        smoothStroke(canvas, {{14.0 + i * 10, 374 - growl * 4}, {18.0 + i * 10, 384 - growl * 4}}, ink, 2.5);
    // His right arm reaches the axe's handle.
    polygon(cr, {{150, 170}, {192, 196}, {200, 262}, {172, 276}, {160, 220}});
    lit(canvas, 150, 170, 50, 106, mix(slayerCloak, ink, 0.15), 4.5);
    canvas.ellipse(200, 274, 22, 24);
    fillShaded(canvas, {178, 250}, hex(0xc89a7e), {222, 298}, hex(0x7a5444), 4);
    smoothStroke(canvas, {{186, 266}, {212, 266}}, ink, 2.5);
    smoothStroke(canvas, {{186, 278}, {212, 278}}, ink, 2.5);
}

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
    slayerHood(canvas, growl, shake);
    slayerAxe(canvas);
}

SpeakerIcon slayerIcon()
{
    return {oxblood, framedFigure(0.9, {98, 112}, [](const Canvas& canvas) { paintSlayer(canvas, 0.3, 0); })};
}
