/*
 * Draws the pieces that the street scenes share: ground, lamp, windows, house fronts, name plate
 * and shadows. Each function paints straight onto the canvas at the given position and keeps
 * nothing between calls, so callers control the overlap by the order in which they call. Houses
 * are placed by the line they stand on and build their own windows; variation comes from the seed
 * passed in, so equal arguments give the same piece again.
 */
#include "tree/_Game/Textures/Background/Street.h"

#include <algorithm>
#include <cmath>

using palette::ink;
using palette::lampGlow;
using palette::lampGold;
using palette::streetShade;
using palette::white;

void cobbles(const Canvas& canvas, double top, double bottom, Rgb stone, unsigned seed)
{
    cairo_t* cr = canvas.cr();
    // The gradient lies under the stones and shows through the joints.
    canvas.verticalGradient(0, top, canvas.width(), bottom - top, mix(stone, hex(0x0b0c18), 0.5), stone);
    Rng rng(seed);
    double y = top;
    double rowHeight = 10;
    int row = 0;
    while (y < bottom)
    {
        const double width = rowHeight * 2.6;
        // Starting a full or half stone left of the canvas and ending one beyond it keeps both
        // edges covered in staggered rows.
        for (double x = (row % 2) * width / 2 - width; x < canvas.width() + width; x += width)
        {
            const double shade = rng.range(-0.06, 0.06);
            canvas.roundedRect(x + 2, y + 1.5, width - 4, rowHeight - 3, rowHeight * 0.35);
            // Stones brighten towards the viewer: the dark share falls from 0.45 at the top to
            // nearly 0.05 at the bottom, shifted by up to 0.06 for each stone.
            const Rgb c = mix(stone, hex(0x0b0c18), 0.45 - (y - top) / (bottom - top) * 0.4 + shade);
            canvas.colour(c);
            cairo_fill_preserve(cr);
            canvas.colour(hex(0x05050c), 0.5);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        y += rowHeight;
        // Rows grow by 12 percent, 10, 11.2, 12.5 and so on, and the stones widen with them, which
        // gives the perspective. The last row is not cut at bottom and may run past it.
        rowHeight *= 1.12;
        ++row;
    }
}

// The lantern hangs from top and the foot rises from groundY, both with fixed sizes; only the post
// stretches. It runs from top + 80 to groundY - 40, so groundY must be more than 120 below top.
void streetLamp(const Canvas& canvas, double x, double groundY, double top)
{
    cairo_t* cr = canvas.cr();
    canvas.glow(x, top + 40, 380, lampGlow, 0.22);
    canvas.glow(x, top + 40, 140, hex(0xffd27a), 0.45);
    // Post and foot.
    polygon(cr, {{x - 7, top + 80}, {x + 7, top + 80}, {x + 10, groundY - 40}, {x - 10, groundY - 40}});
    fillShaded(canvas, {x - 10, 0}, hex(0x3a3a4a), {x + 10, 0}, hex(0x15151f), 3);
    polygon(cr, {{x - 22, groundY - 40}, {x + 22, groundY - 40}, {x + 28, groundY}, {x - 28, groundY}});
    fillShaded(canvas, {x - 28, 0}, hex(0x3a3a4a), {x + 28, 0}, hex(0x15151f), 3);
    // The lantern: a cap, a glowing cage, a finial.
    polygon(cr, {{x - 30, top + 18}, {x + 30, top + 18}, {x + 20, top + 76}, {x - 20, top + 76}});
    fillShaded(canvas, {x, top + 18}, hex(0xfff1b8), {x, top + 76}, hex(0xffa53a), 3);
    cairo_move_to(cr, x, top + 18);
    cairo_line_to(cr, x, top + 76);
    canvas.colour(ink, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    polygon(cr, {{x - 40, top + 20}, {x, top - 6}, {x + 40, top + 20}});
    fillFlat(canvas, hex(0x22222e), 3);
    canvas.ellipse(x, top - 10, 6, 6);
    fillFlat(canvas, hex(0x22222e), 2);
    // This collar covers the seam between the lantern's lower edge at 76 and the start of the post
    // at 80.
    polygon(cr, {{x - 16, top + 76}, {x + 16, top + 76}, {x + 9, top + 86}, {x - 9, top + 86}});
    fillFlat(canvas, hex(0x22222e), 3);
}

void litWindow(const Canvas& canvas, double x, double y, double width, double height, bool lit)
{
    cairo_t* cr = canvas.cr();
    // The glow comes first so that it falls on the wall around the window and not over the frame
    // and bars.
    if (lit)
        canvas.glow(x + width / 2, y + height / 2, width * 1.3, lampGlow, 0.22);
    cairo_rectangle(cr, x - 6, y - 6, width + 12, height + 12);
    fillFlat(canvas, hex(0x1b1b28), 0);
    cairo_rectangle(cr, x, y, width, height);
    if (lit)
        fillShaded(canvas, {x, y}, lampGold, {x, y + height}, hex(0xe0841e), 0);
    else
        fillShaded(canvas, {x, y}, hex(0x1d2240), {x, y + height}, hex(0x0e1024), 0);
    canvas.colour(hex(0x141420));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x + width / 2, y);
    cairo_line_to(cr, x + width / 2, y + height);
    cairo_move_to(cr, x, y + height * 0.45);
    cairo_line_to(cr, x + width, y + height * 0.45);
    cairo_stroke(cr);
    // A sill.
    cairo_rectangle(cr, x - 10, y + height + 4, width + 20, 8);
    fillFlat(canvas, hex(0x3b3d52), 2);
}

void houseFront(const Canvas& canvas, double x, double ground, double width, double height, Rgb wall,
                unsigned seed)
{
    cairo_t* cr = canvas.cr();
    // The draws happen in a fixed order: one for each window, one for the gable, one for the door.
    // A new size that changes the number of windows therefore also moves the door.
    Rng rng(seed);
    const double top = ground - height;
    const double roof = std::min(width * 0.45, 180.0);
    polygon(cr, {{x, ground}, {x, top}, {x + width / 2, top - roof}, {x + width, top}, {x + width, ground}});
    fillShaded(canvas, {x, top - roof}, mix(wall, hex(0x8790c0), 0.15), {x + width, ground},
               mix(wall, hex(0x06060e), 0.5), 4);
    // The roof: dark slates overhanging the gable.
    polygon(cr, {{x - 16, top + 8},
                 {x + width / 2, top - roof - 10},
                 {x + width + 16, top + 8},
                 {x + width + 16, top + 22},
                 {x + width / 2, top - roof + 8},
                 {x - 16, top + 22}});
    fillFlat(canvas, hex(0x15131f), 3);
    // A chimney on the right slope.
    cairo_rectangle(cr, x + width * 0.7, top - roof * 0.75, 26, roof * 0.5);
    fillFlat(canvas, mix(wall, hex(0x06060e), 0.35), 3);
    // Windows in rows, a few lit.
    const int columns = std::max(1, static_cast<int>(width / 150));
    const double cell = width / columns;
    // Windows stay out of the lowest 150. A front 330 wide and 470 high on ground 830 has its top
    // at 360: rows at 390 and 560 fit, 730 does not, so two columns give four windows. A front 260
    // high gets none.
    for (double wy = top + 30; wy + 110 < ground - 150; wy += 170)
        for (int c = 0; c < columns; ++c)
            litWindow(canvas, x + c * cell + cell / 2 - 34, wy, 68, 96, rng.uniform() < 0.45);
    // The gable window.
    canvas.ellipse(x + width / 2, top - roof * 0.4, 18, 18);
    fillFlat(canvas, rng.uniform() < 0.5 ? hex(0xffc66b) : hex(0x15183a), 3);
    // A door.
    const double doorX = x + width * (0.2 + rng.uniform() * 0.5);
    cairo_move_to(cr, doorX, ground);
    cairo_line_to(cr, doorX, ground - 130);
    cairo_arc(cr, doorX + 36, ground - 130, 36, M_PI, 2 * M_PI);
    cairo_line_to(cr, doorX + 72, ground);
    cairo_close_path(cr);
    fillShaded(canvas, {doorX, ground - 160}, hex(0x3b2418), {doorX + 72, ground}, hex(0x1a0f0a), 3);
}

void streetPlate(const Canvas& canvas, const std::string& utf8, double cx, double cy, double width)
{
    // The plate is centred on (cx, cy) and does not measure the text, so the caller must choose a
    // width that suits the words.
    canvas.roundedRect(cx - width / 2, cy - 22, width, 44, 8);
    fillShaded(canvas, {cx, cy - 22}, hex(0x2c4a8e), {cx, cy + 22}, hex(0x18295a), 3);
    canvas.roundedRect(cx - width / 2 + 5, cy - 17, width - 10, 34, 6);
    canvas.colour(hex(0xe8e8f0), 0.9);
    cairo_set_line_width(canvas.cr(), 2);
    cairo_stroke(canvas.cr());
    canvas.text(utf8, cx, cy, 22, hex(0xf2f2f8), true, "EB Garamond", true);
}

void shadowUnder(const Canvas& canvas, layout::streets::Spot spot, int width, int height, double alpha)
{
    // The spot is the frame's upper left corner, so y + height is its lower edge, where the feet
    // are. A frame of 200 by 300 at (100, 500) puts the shadow's centre at (212, 798).
    contactShadow(canvas, spot.x + width * 0.56, spot.y + height - 2, width * 0.55, 14, alpha);
}

void pavement(const Canvas& canvas, double x, double w, double top, double kerb, Rgb stone)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, x, top, w, kerb - top);
    fillShaded(canvas, {x, top}, mix(stone, streetShade, 0.35), {x, kerb}, stone, 0);
    for (double fx = x; fx < x + w; fx += 120)
    {
        // Slab joints lean 30 to the left on their way down. They share one path with the
        // lengthwise joint, so a single stroke draws them all.
        cairo_move_to(cr, fx, top);
        cairo_line_to(cr, fx - 30, kerb);
    }
    cairo_move_to(cr, x, (top + kerb) / 2);
    cairo_line_to(cr, x + w, (top + kerb) / 2);
    canvas.colour(streetShade, 0.4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The kerb stone lies below the kerb line, so the pavement really ends at kerb + 12; ground
    // that should join it must start there or be painted first.
    cairo_rectangle(cr, x, kerb, w, 12);
    fillShaded(canvas, {x, kerb}, mix(stone, white, 0.1), {x, kerb + 12}, mix(stone, streetShade, 0.5), 0);
}
