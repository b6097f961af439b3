/*
 * Draws on one cairo surface through one context, and saves the result as PNG or SVG. The path
 * helpers only add shapes to the context's current path; a later fill or stroke, such as
 * fillAndOutline, paints and clears it. Painting methods also leave their colour, pattern, font
 * and line settings in the context, so each drawing call sets what it needs. The methods can be
 * const because they change the cairo objects, not the pointers to them.
 */
#include "kit/Canvas.h"

#include <cairo-svg.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

// The context is made from the surface, so image must stay declared before context in the class.
// Cairo reports a failed creation through an error status rather than an exception, so it comes to
// light when the picture is written.
Canvas::Canvas(int width, int height)
    : w(width)
    , h(height)
    , image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    , context(cairo_create(image))
{
}

Canvas::Canvas(const std::string& svgPath, int width, int height)
    : w(width)
    , h(height)
    , image(cairo_svg_surface_create(svgPath.c_str(), width, height))
    , context(cairo_create(image))
{
    // Lengths in pixels, so that the file states the icon's size as the desktop reads it.
    cairo_svg_surface_set_document_unit(image, CAIRO_SVG_UNIT_PX);
}

Canvas::~Canvas()
{
    cairo_destroy(context);
    cairo_surface_destroy(image);
}

void Canvas::writePng(const std::string& path) const
{
    cairo_surface_flush(image);
    if (cairo_surface_write_to_png(image, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

void Canvas::colour(Rgb c, double alpha) const
{
    cairo_set_source_rgba(context, c.r, c.g, c.b, alpha);
}

void Canvas::fillAll(Rgb c) const
{
    colour(c);
    cairo_paint(context);
}

// The pattern's axis is placed in the same coordinates as the rectangle, so the top colour falls
// exactly at y and the bottom one at y + height, wherever the rectangle stands.
void Canvas::verticalGradient(double x, double y, double width, double height, Rgb top, Rgb bottom) const
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + height);
    cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(context, x, y, width, height);
    cairo_set_source(context, pattern);
    cairo_fill(context);
    cairo_pattern_destroy(pattern);
}

void Canvas::glow(double x, double y, double radius, Rgb c, double alpha) const
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, c.r, c.g, c.b, alpha);
    // The rim keeps the centre's colour and loses only its opacity, so the glow fades into
    // whatever is already painted.
    cairo_pattern_add_color_stop_rgba(pattern, 1, c.r, c.g, c.b, 0);
    cairo_arc(context, x, y, radius, 0, 2 * M_PI);
    cairo_set_source(context, pattern);
    cairo_fill(context);
    cairo_pattern_destroy(pattern);
}

// Only the four corner arcs are given: cairo_arc joins each to the end of the last with a straight
// side. The radius must not exceed half the shorter side, or the corners overlap.
void roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Canvas::roundedRect(double x, double y, double width, double height, double radius) const
{
    roundedRectPath(context, x, y, width, height, radius);
}

// A unit circle is drawn under a scaled matrix, which is restored before anything strokes it, so
// that the outline keeps an even width. Neither radius may be zero, since cairo puts the context
// in error on a matrix it cannot invert.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) const
{
    ellipsePath(context, cx, cy, rx, ry);
}

// The stroke is centred on the path and painted last, so it covers the fill's edge: a width of 4
// reaches 2 pixels inwards and 2 outwards.
void Canvas::fillAndOutline(Rgb fill, double lineWidth, Rgb outline) const
{
    colour(fill);
    cairo_fill_preserve(context);
    colour(outline);
    cairo_set_line_width(context, lineWidth);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

// The outer circle passes through the corners, which alone get the full strength. At 1920 x 1080
// its radius is about 1101 and the clear centre reaches about 496 pixels, so the middle of a side
// edge, 960 away, gets some 77% of the strength.
void Canvas::vignette(double strength) const
{
    const double radius = std::hypot(w, h) / 2;
    cairo_pattern_t* pattern =
        cairo_pattern_create_radial(w / 2.0, h / 2.0, radius * 0.45, w / 2.0, h / 2.0, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 0, 0, 0, strength);
    cairo_rectangle(context, 0, 0, w, h);
    cairo_set_source(context, pattern);
    cairo_fill(context);
    cairo_pattern_destroy(pattern);
}

void Canvas::grain(unsigned seed, double amount) const
{
    // Cairo's pending drawing must reach the memory before it is read here, and cairo must be told
    // afterwards that the pixels changed.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    Rng rng(seed);
    for (int y = 0; y < h; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
        {
            const std::uint32_t pixel = row[x];
            const int a = pixel >> 24;
            if (a == 0)
                continue;
            // ARGB32 colours are premultiplied by alpha, so the noise is scaled by alpha and each
            // channel is kept between 0 and a. With a = 255 and amount 0.04, a draw of 0.75 gives
            // 5.1, cut to 5, added to all three channels alike.
            const int delta = static_cast<int>((rng.uniform() - 0.5) * 2 * amount * a);
            auto channel = [&](int shift)
            {
                const int value = static_cast<int>((pixel >> shift) & 0xff) + delta;
                return static_cast<std::uint32_t>(value < 0 ? 0 : (value > a ? a : value)) << shift;
            };
            row[x] = (pixel & 0xff000000u) | channel(16) | channel(8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(image);
}

cairo_text_extents_t Canvas::measure(const std::string& utf8, double size, const char* family,
                                     bool bold) const
{
    cairo_select_font_face(context, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, size);
    cairo_text_extents_t extents;
    cairo_text_extents(context, utf8.c_str(), &extents);
    return extents;
}

// Bearings run from the text's origin to its ink. With x = 200, width 100 and x_bearing 4, the
// start is 146 and the ink spans 150 to 250; with y = 50, height 20 and y_bearing -18, the
// baseline is 58 and the ink spans 40 to 60.
Pt centredOn(const cairo_text_extents_t& extents, double x, double y)
{
    return {x - extents.width / 2 - extents.x_bearing, y - extents.height / 2 - extents.y_bearing};
}

void Canvas::text(const std::string& utf8, double x, double y, double size, Rgb c, bool centred,
                  const char* family, bool bold) const
{
    // Measuring also selects the face and size that cairo_show_text uses below, so it is needed
    // even when the text is not centred.
    const cairo_text_extents_t extents = measure(utf8, size, family, bold);
    const Pt start = centred ? centredOn(extents, x, y) : Pt{x, y};
    cairo_move_to(context, start.x, start.y);
    colour(c);
    cairo_show_text(context, utf8.c_str());
}

void writePicture(const std::string& path, int width, int height, const Painter& paint)
{
    const Canvas canvas(width, height);
    paint(canvas);
    canvas.writePng(path);
}

void writeScalablePicture(const std::string& path, int width, int height, const Painter& paint)
{
    const Canvas canvas(path, width, height);
    paint(canvas);
    // Finishing writes the SVG out now, while a failure can still be read from the status and
    // thrown; the surface takes no more drawing after this.
    cairo_surface_finish(canvas.surface());
    if (cairo_surface_status(canvas.surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}
