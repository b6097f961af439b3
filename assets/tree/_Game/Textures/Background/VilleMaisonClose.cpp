#include "tree/Tree.h"

#include "data/Texts.h"

#include "tree/_Game/Textures/Background/Street.h"

#include "kit/Paint.h"
#include "painters/NightSky.h"

#include "data/Layout.h"

#include <cmath>
#include <string>
#include <utility>

// The street before the cabaret ("VILLE-MaisonClose.png"): its neon sign and door on the left, the
// seven-league motorbike leaning against a wall on the right.
namespace
{
namespace cabaret = layout::cabaret;

using palette::black;
using palette::brass;
using palette::bulbLight;
using palette::cabaretPink;
using palette::cabaretRed;
using palette::darkLeather;
using palette::ink;
using palette::ivory;
using palette::lampGold;
using palette::motorbikeLeather;
using palette::motorbikeRed;
using palette::neonRed;
using palette::starYellow;
using palette::steel;
using palette::white;

// A word in glowing neon tubes: a wide halo, then the lit tube, then its hot core.
void neonText(const Canvas& c, const std::string& word, double x, double y, double size, Rgb colour)
{
    cairo_t* cr = c.cr();
    const auto [left, baseline] = centredOn(c.measure(word, size, "EB Garamond", true), x, y);
    for (const auto& [width, alpha] : {std::pair{26.0, 0.10}, {16.0, 0.18}, {9.0, 0.35}})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, left, baseline);
        cairo_text_path(cr, word.c_str());
        c.colour(colour, alpha);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, word.c_str());
    c.colour(colour);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    c.colour(mix(colour, white, 0.75));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void drawBricks(const Canvas& c, double x, double y, double w, double h, Rgb mortar, double alpha,
                unsigned seed)
{
    cairo_save(c.cr());
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_clip(c.cr());
    Rng rng(seed);
    constexpr double brickW = 64;
    constexpr double brickH = 26;
    int row = 0;
    for (double by = y; by < y + h; by += brickH, ++row)
    {
        line(c, x, by, x + w, by, 2, mortar, alpha);
        for (double bx = x + (row % 2) * brickW / 2; bx < x + w; bx += brickW)
        {
            line(c, bx, by, bx, by + brickH, 2, mortar, alpha);
            if (rng.uniform() < 0.18)
            {
                cairo_rectangle(c.cr(), bx + 2, by + 2, brickW - 4, brickH - 4);
                c.colour(black, 0.12);
                cairo_fill(c.cr());
            }
        }
    }
    cairo_restore(c.cr());
}

// A lit window with pink curtains and a shadow of someone dancing behind them.
void cabaretWindow(const Canvas& c, double x, double y, double w, double h, bool silhouette)
{
    rect(c, x - 10, y - 10, w + 20, h + 20, hex(0x2a1420), 4);
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_pattern_t* light =
        cairo_pattern_create_radial(x + w / 2, y + h / 2, 10, x + w / 2, y + h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgb(light, 0, 1.0, 0.78, 0.62);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.86, 0.36, 0.42);
    cairo_set_source(c.cr(), light);
    cairo_fill(c.cr());
    cairo_pattern_destroy(light);
    if (silhouette)
    {
        const double sx = x + w * 0.5;
        const double sy = y + h;
        disc(c, sx, sy - h * 0.72, h * 0.08, hex(0x5a1e34), 0);
        polygon(c.cr(), {{sx - h * 0.06, sy - h * 0.64},
                         {sx + h * 0.06, sy - h * 0.64},
                         {sx + h * 0.2, sy},
                         {sx - h * 0.2, sy}});
        c.colour(hex(0x5a1e34));
        cairo_fill(c.cr());
        line(c, sx + h * 0.05, sy - h * 0.6, sx + h * 0.2, sy - h * 0.85, h * 0.04, hex(0x5a1e34));
    }
    for (const double side : {0.0, 1.0})
    {
        const double cx = x + side * w;
        const double dir = side == 0 ? 1 : -1;
        cairo_move_to(c.cr(), cx, y);
        cairo_line_to(c.cr(), cx + dir * w * 0.32, y);
        cairo_curve_to(c.cr(), cx + dir * w * 0.2, y + h * 0.4, cx + dir * w * 0.05, y + h * 0.5,
                       cx + dir * w * 0.2, y + h);
        cairo_line_to(c.cr(), cx, y + h);
        cairo_close_path(c.cr());
        c.fillAndOutline(cabaretPink, 3);
    }
    line(c, x + w / 2, y, x + w / 2, y + h, 5, hex(0x2a1420));
}

void cabaretDoor(const Canvas& c)
{
    const cabaret::Zone d = cabaret::door;
    // The frame, an arch of dark stone around the doorway.
    cairo_move_to(c.cr(), d.left - 14, d.top + d.height);
    cairo_line_to(c.cr(), d.left - 14, d.top + 90);
    cairo_arc(c.cr(), d.left + d.width / 2, d.top + 90, d.width / 2 + 14, M_PI, 2 * M_PI);
    cairo_line_to(c.cr(), d.left + d.width + 14, d.top + d.height);
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0x2b2430), 4);
    // The door ajar: warm red light spills through the gap.
    cairo_move_to(c.cr(), d.left, d.top + d.height);
    cairo_line_to(c.cr(), d.left, d.top + 90);
    cairo_arc(c.cr(), d.left + d.width / 2, d.top + 90, d.width / 2, M_PI, 2 * M_PI);
    cairo_line_to(c.cr(), d.left + d.width, d.top + d.height);
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0xff5a5a), 3);
    c.glow(d.left + d.width / 2, d.top + d.height * 0.6, 260, hex(0xff3a4a), 0.35);
    polygon(c.cr(), {{d.left + 8, d.top + 60},
                     {d.left + d.width * 0.62, d.top + 30},
                     {d.left + d.width * 0.62, d.top + d.height},
                     {d.left + 8, d.top + d.height}});
    c.fillAndOutline(hex(0x5c1f24), 4);
    for (int i = 0; i < 4; ++i)
        rect(c, d.left + 26, d.top + 90 + i * 75, d.width * 0.62 - 44, 56, hex(0x6e2a2e), 2.5);
    disc(c, d.left + d.width * 0.55, d.top + d.height * 0.55, 7, brass, 2);
    // A little canopy and the step.
    polygon(c.cr(), {{d.left - 40, d.top - 14},
                     {d.left + d.width + 40, d.top - 14},
                     {d.left + d.width + 20, d.top - 50},
                     {d.left - 20, d.top - 50}});
    c.fillAndOutline(cabaretRed, 4);
    for (int i = 0; i < 7; ++i)
    {
        const double sx = d.left - 40 + i * (d.width + 80) / 6.0;
        disc(c, sx, d.top - 14, 9, i % 2 ? ivory : cabaretRed, 2);
    }
    rect(c, d.left - 24, d.top + d.height, d.width + 48, 18, hex(0x4a4450), 3);
}

void cabaretFacade(const Canvas& c, const Words& words)
{
    // The building, plum brick, up to its cornice.
    rect(c, -10, 110, 1090, 732, hex(0x3d1d33), 5);
    drawBricks(c, -10, 110, 1090, 732, hex(0x220f1c), 0.55, 31);
    rect(c, -10, 90, 1110, 40, hex(0x2a1224), 5);
    rect(c, -10, 420, 1090, 22, hex(0x2a1224), 4);
    // Upstairs: shuttered windows with a warm glow.
    for (const double x : {380.0, 620.0, 860.0})
    {
        cabaretWindow(c, x, 150, 120, 150, false);
        c.glow(x + 60, 225, 150, hex(0xff8aa0), 0.18);
    }
    // The neon sign over the door and the ground-floor windows.
    c.glow(630, 376, 420, neonRed, 0.22);
    cairo_rectangle(c.cr(), 300, 330, 660, 90);
    c.colour(hex(0x14090f), 0.85);
    cairo_fill(c.cr());
    neonText(c, words(text::pictures::cabaret), 630, 376, 96, neonRed);
    for (const double x : {350.0, 700.0})
    {
        cabaretWindow(c, x, 490, 230, 220, true);
        c.glow(x + 115, 600, 260, hex(0xff6a8a), 0.2);
    }
    // A star of neon on the corner, for the sleaze.
    c.glow(170, 250, 120, hex(0xffd24a), 0.3);
    polygon(c.cr(), {{170, 190},
                     {186, 236},
                     {234, 238},
                     {196, 266},
                     {210, 312},
                     {170, 284},
                     {130, 312},
                     {144, 266},
                     {106, 238},
                     {154, 236}});
    c.colour(starYellow);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    cabaretDoor(c);
}

// A riding boot in profile, toe to the right, its sole on (x, y); the motorbike's emblem.
void bootEmblem(const Canvas& c, double x, double y, double size, Rgb colour)
{
    const double u = size / 10;
    polygon(c.cr(), {{x, y},
                     {x, y - 10 * u},
                     {x + 4 * u, y - 10 * u},
                     {x + 4 * u, y - 4 * u},
                     {x + 8 * u, y - 3 * u},
                     {x + 10 * u, y - 1.5 * u},
                     {x + 10 * u, y}});
    c.fillAndOutline(colour, 2.5);
    line(c, x - 0.5 * u, y - 9 * u, x + 4.5 * u, y - 9 * u, 1.5 * u, ink);
}

// The seven-league motorbike, drawn inside its zone: two spoked wheels under boot-shaped fenders,
// an engine with its finned cylinders and exhaust, a teardrop tank with a big golden boot on it, a
// seat long enough for two, and the fork with the handlebars and the headlamp fixed to it.
void motorbike(const Canvas& c)
{
    const cabaret::Zone z = cabaret::motorbike;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, z.left, z.top);
    const double ground = z.height - 2;
    const double wheelR = 62;
    const double rearX = 86;
    const double frontX = z.width - 88;
    const double axleY = ground - wheelR;
    // Where the fork meets the frame, under the handlebars.
    const Pt head{frontX - 42, 70};
    fadingShadow(c, z.width / 2, ground + 2, z.width * 0.55, 16);
    for (const double x : {rearX, frontX})
    {
        disc(c, x, axleY, wheelR, hex(0x17161c), 5);
        disc(c, x, axleY, wheelR * 0.72, hex(0x3c3a44), 3);
        for (int i = 0; i < 8; ++i)
        {
            const double a = i * M_PI / 4;
            line(c, x, axleY, x + std::cos(a) * wheelR * 0.7, axleY + std::sin(a) * wheelR * 0.7, 3,
                 hex(0xb8b8c4));
        }
        disc(c, x, axleY, 12, steel, 3);
    }
    // The frame's tubes: from the rear axle under the seat, and from the fork down to the engine.
    for (const auto& [from, to] : {std::pair{Pt{rearX, axleY}, Pt{rearX + 120, axleY - 60}},
                                   {Pt{rearX, axleY}, Pt{rearX + 130, axleY + 8}},
                                   {head, Pt{rearX + 215, axleY - 10}},
                                   {head, Pt{rearX + 140, axleY - 74}}})
    {
        line(c, from.x, from.y, to.x, to.y, 14, ink);
        line(c, from.x, from.y, to.x, to.y, 8, hex(0x2a2a34));
    }
    // The engine between the wheels: a crankcase and two finned cylinders.
    const Pt engine{rearX + 168, axleY - 14};
    c.roundedRect(engine.x - 58, engine.y - 10, 116, 46, 16);
    fillShaded(c, {0, engine.y - 10}, hex(0x6a6a78), {0, engine.y + 36}, hex(0x2a2a34), 4);
    for (const double side : {-1.0, 1.0})
    {
        cairo_save(cr);
        cairo_translate(cr, engine.x + side * 24, engine.y - 10);
        cairo_rotate(cr, side * 0.35);
        c.roundedRect(-18, -52, 36, 54, 5);
        fillShaded(c, {-18, 0}, hex(0xe4e6ec), {18, 0}, hex(0x8a8c98), 3.5);
        for (int i = 0; i < 5; ++i)
            line(c, -22, -44 + i * 9.0, 22, -44 + i * 9.0, 4, hex(0x5a5c68));
        cairo_restore(cr);
    }
    disc(c, engine.x, engine.y + 14, 14, steel, 3);
    // The exhaust from the engine back along the bottom, ending in a chrome tip.
    cairo_move_to(cr, engine.x - 30, engine.y + 30);
    cairo_curve_to(cr, engine.x - 60, axleY + 34, rearX + 40, axleY + 30, rearX - 20, axleY + 22);
    outlinedStroke(c, hex(0xc7c7d0), 11, 18);
    // The rear fender is a riding boot whose toe curls over the wheel.
    cairo_move_to(cr, rearX - wheelR - 12, axleY + 8);
    cairo_curve_to(cr, rearX - wheelR - 16, axleY - 70, rearX + 10, axleY - 90, rearX + 70, axleY - 70);
    cairo_line_to(cr, rearX + 80, axleY - 45);
    cairo_curve_to(cr, rearX + 20, axleY - 58, rearX - wheelR + 6, axleY - 40, rearX - wheelR + 4, axleY + 8);
    cairo_close_path(cr);
    c.fillAndOutline(motorbikeLeather, 4);
    bootEmblem(c, rearX - 40, axleY - 30, 46, lampGold);
    // The seat, long enough for two.
    cairo_move_to(cr, rearX + 20, axleY - 68);
    cairo_curve_to(cr, rearX + 60, axleY - 100, rearX + 170, axleY - 96, rearX + 200, axleY - 80);
    cairo_line_to(cr, rearX + 196, axleY - 58);
    cairo_line_to(cr, rearX + 30, axleY - 50);
    cairo_close_path(cr);
    c.fillAndOutline(darkLeather, 4);
    // The tank, a teardrop over the engine between the seat and the fork, a big golden boot on it.
    cairo_move_to(cr, rearX + 192, axleY - 62);
    cairo_curve_to(cr, rearX + 196, axleY - 110, head.x - 40, axleY - 124, head.x + 6, axleY - 100);
    cairo_curve_to(cr, head.x + 12, axleY - 80, head.x - 10, axleY - 58, head.x - 40, axleY - 52);
    cairo_curve_to(cr, rearX + 240, axleY - 46, rearX + 200, axleY - 50, rearX + 192, axleY - 62);
    cairo_close_path(cr);
    fillShaded(c, {rearX + 192, axleY - 116}, mix(motorbikeRed, white, 0.3), {head.x, axleY - 50},
               motorbikeRed, 5);
    line(c, rearX + 214, axleY - 98, head.x - 30, axleY - 106, 4, white, 0.5);
    bootEmblem(c, rearX + 224, axleY - 58, 54, lampGold);
    c.text("7", head.x - 34, axleY - 78, 30, lampGold, true, "EB Garamond", true);
    // The fork down to the front axle.
    for (const double dx : {-5.0, 5.0})
    {
        line(c, head.x + dx, head.y, frontX + dx, axleY, 12, ink);
        line(c, head.x + dx, head.y, frontX + dx, axleY, 6, hex(0xd8d8e0));
    }
    // The front fender, a second boot over the front wheel.
    cairo_move_to(cr, frontX - wheelR, axleY - 10);
    cairo_curve_to(cr, frontX - wheelR, axleY - 76, frontX + wheelR, axleY - 84, frontX + wheelR + 18,
                   axleY - 30);
    cairo_line_to(cr, frontX + wheelR + 10, axleY - 14);
    cairo_curve_to(cr, frontX + 30, axleY - 60, frontX - 40, axleY - 60, frontX - wheelR + 14, axleY - 6);
    cairo_close_path(cr);
    c.fillAndOutline(motorbikeLeather, 4);
    // The handlebars rise from the top of the fork back towards the rider.
    cairo_move_to(cr, head.x, head.y);
    cairo_curve_to(cr, head.x - 6, head.y - 30, head.x - 30, head.y - 40, head.x - 56, head.y - 40);
    outlinedStroke(c, hex(0xd8d8e0), 6, 12);
    line(c, head.x - 56, head.y - 40, head.x - 82, head.y - 38, 14, darkLeather);
    disc(c, head.x, head.y, 9, steel, 3);
    // The headlamp on its bracket, in front of the fork.
    line(c, head.x, head.y + 14, head.x + 28, head.y + 18, 8, ink);
    c.glow(head.x + 60, head.y + 20, 90, bulbLight, 0.45);
    c.roundedRect(head.x + 20, head.y, 22, 38, 6);
    fillShaded(c, {head.x + 20, 0}, hex(0xb8b8c4), {head.x + 42, 0}, hex(0x6a6a78), 3);
    disc(c, head.x + 44, head.y + 19, 20, hex(0xfff2c0), 4);
    cairo_restore(cr);
}

void drawStreet(const Canvas& c, const Words& words)
{
    constexpr double curb = 840;
    Rng stars(7);
    paintNightSky(c, cabaretNight(), stars);
    // Roofs of the town behind the wall.
    polygon(c.cr(), {{1040, 560},
                     {1040, 330},
                     {1180, 260},
                     {1300, 330},
                     {1300, 290},
                     {1460, 290},
                     {1460, 360},
                     {1580, 240},
                     {1720, 360},
                     {1720, 300},
                     {1930, 300},
                     {1930, 560}});
    c.fillAndOutline(hex(0x1b1a33), 4);
    Rng windows(12);
    for (int i = 0; i < 14; ++i)
    {
        const double x = windows.range(1070, 1880);
        const double y = windows.range(340, 470);
        cairo_rectangle(c.cr(), x, y, 20, 28);
        c.colour(hex(0xffcf6a), windows.uniform() < 0.5 ? 0.85 : 0.35);
        cairo_fill(c.cr());
    }
    // The wall the motorbike leans against.
    rect(c, 1040, 470, 900, curb - 470, hex(0x3b3946), 5);
    drawBricks(c, 1040, 470, 900, curb - 470, hex(0x23222c), 0.6, 17);
    rect(c, 1040, 458, 900, 22, hex(0x2b2a34), 4);
    // A torn poster on the wall.
    cairo_save(c.cr());
    cairo_translate(c.cr(), 1700, 560);
    cairo_rotate(c.cr(), 0.05);
    rect(c, -70, -60, 140, 170, hex(0xe9dcc0), 3);
    c.text(words(text::pictures::tonight), 0, -30, 26, cabaretRed, true, "EB Garamond", true);
    c.text(words(text::pictures::goldilocks), 0, 10, 22, darkLeather);
    c.text(words(text::pictures::andHerFeathers), 0, 40, 18, darkLeather);
    cairo_restore(c.cr());
    cabaretFacade(c, words);
    // Pavement and street.
    c.verticalGradient(0, curb, c.width(), 60, hex(0x55525e), hex(0x3e3c48));
    rect(c, -10, curb + 56, 1940, 14, hex(0x6b6875), 3);
    c.verticalGradient(0, curb + 70, c.width(), c.height() - curb - 70, hex(0x2a2a36), hex(0x15151d));
    Rng cobbles(5);
    for (double y = curb + 84; y < c.height(); y += 28)
        for (double x = cobbles.range(0, 40); x < c.width(); x += cobbles.range(50, 70))
        {
            c.ellipse(x, y, 22, 9);
            c.colour(hex(0x4a4858), 0.35);
            cairo_fill(c.cr());
        }
    // The neon's red and the lamp's yellow on the wet street.
    c.glow(630, 980, 420, neonRed, 0.12);
    // The same lamp as on every street, with its glow and its pool of light on the pavement.
    streetLamp(c, 1000, curb + 20, curb - 480);
    radialPool(c, {1000, curb + 40}, 1.0, 0.22, 260, {{0, hex(0xffd27a), 0.3}, {1, hex(0xffd27a), 0}});
    motorbike(c);
    finishScene(c, 71);
}
} // namespace

void addCabaretStreet(Generator& generator)
{
    generator.addWorded(resource::file::cabaretStreet,
                        [](const std::string& p, const Words& words)
                        {
                            writePicture(p, layout::viewWidth, layout::viewHeight,
                                         [&words](const Canvas& c) { drawStreet(c, words); });
                        });
}
