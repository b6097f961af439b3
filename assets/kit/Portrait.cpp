/*
 * Composes square speaker icons, with canvas.width() serving for both axes. drawPortrait clips to
 * the opening, paints the backdrop, the speaker and a shadow, then lifts the clip and lays the
 * frame on top. writePortrait runs this on a picture of the fixed icon size, and framedFigure
 * adapts a whole-figure painter for use as SpeakerIcon::paint.
 */
#include "kit/Portrait.h"

#include "data/Layout.h"

#include <cmath>

using palette::nightShade;
using palette::paleGold;

namespace
{
constexpr double frameRadius = 22.0;

// Only adds the path. It serves both as the clip and as the hole in the frame, which keeps the two
// edges together.
void opening(const Canvas& canvas)
{
    const double size = canvas.width();
    canvas.roundedRect(portraitInset, portraitInset, size - 2 * portraitInset, size - 2 * portraitInset,
                       frameRadius - portraitInset / 2);
}

void backdropGlow(const Canvas& canvas, Rgb backdrop)
{
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    cairo_pattern_t* light =
        cairo_pattern_create_radial(size * 0.45, size * 0.35, size * 0.05, size / 2, size / 2, size * 0.75);
    const Rgb lit = mix(backdrop, hex(0xffe9b0), 0.35);
    const Rgb dark = mix(backdrop, nightShade, 0.7);
    cairo_pattern_add_color_stop_rgb(light, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(light, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

void innerShadow(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    // Clear out to 0.3 of the size from the centre, then darker outwards; it is painted after the
    // speaker and so shades the figure too.
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(size / 2, size / 2, size * 0.3, size / 2, size / 2, size * 0.72);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
}

void brassFrame(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    // Both rounded rectangles go into one path; under the even-odd rule the area inside the inner
    // one counts twice and stays unpainted, leaving a ring.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.roundedRect(1.5, 1.5, size - 3, size - 3, frameRadius);
    opening(canvas);
    cairo_pattern_t* brass = cairo_pattern_create_linear(0, 0, size, size);
    cairo_pattern_add_color_stop_rgb(brass, 0, 0.93, 0.80, 0.50);
    cairo_pattern_add_color_stop_rgb(brass, 0.45, 0.66, 0.48, 0.24);
    cairo_pattern_add_color_stop_rgb(brass, 1, 0.36, 0.24, 0.11);
    cairo_set_source(cr, brass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(brass);
    // The fill rule stays on the context, so it is put back before the rivets and later shapes are
    // filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    canvas.colour(palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A bead line around the opening and a rivet in every corner.
    canvas.roundedRect(portraitInset - 5, portraitInset - 5, size - 2 * portraitInset + 10,
                       size - 2 * portraitInset + 10, frameRadius - 4);
    canvas.colour(hex(0xfff0c4), 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (const double cx : {7.5, size - 7.5})
        for (const double cy : {7.5, size - 7.5})
        {
            cairo_arc(cr, cx, cy, 3.2, 0, 2 * M_PI);
            canvas.fillAndOutline(paleGold, 1.2, hex(0x3a2710));
        }
}
} // namespace

void drawPortrait(const Canvas& canvas, const SpeakerIcon& icon)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    opening(canvas);
    cairo_clip(cr);
    backdropGlow(canvas, icon.backdrop);
    // This inner save undoes the painter's moves and scaling before the inner shadow is drawn; the
    // outer one lifts the clip for the frame.
    cairo_save(cr);
    icon.paint(canvas);
    cairo_restore(cr);
    innerShadow(canvas);
    cairo_restore(cr);
    brassFrame(canvas);
}

void writePortrait(const std::string& fullPath, const SpeakerIcon& icon)
{
    writePicture(fullPath, layout::frame::iconSize, layout::frame::iconSize,
                 [&icon](const Canvas& canvas) { drawPortrait(canvas, icon); });
}

Painter framedFigure(double scale, Pt face, Painter figure)
{
    return [scale, face, figure = std::move(figure)](const Canvas& canvas)
    {
        const double centre = layout::frame::iconSize / 2.0;
        // Moving before scaling keeps the shift in icon units. With scale 2, face (50, 30) and a
        // centre of 100, the shift is (0, 40), and the face lands at 0 + 100 and 40 + 60.
        cairo_translate(canvas.cr(), centre - face.x * scale, centre - face.y * scale);
        cairo_scale(canvas.cr(), scale, scale);
        figure(canvas);
    };
}
