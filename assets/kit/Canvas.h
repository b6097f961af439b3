#pragma once

#include "kit/Colour.h"
#include "kit/Palette.h"
#include "kit/Rng.h"

#include <cairo.h>

#include <functional>
#include <string>

// A point of a drawing.
struct Pt
{
    double x, y;
};

// A closed ellipse as a new sub-path of the current path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A rectangle with rounded corners as a new sub-path of the current path.
void roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);

// A cairo picture being drawn, written as PNG, with the drawing operations every picture uses.
class Canvas
{
public:
    Canvas(int width, int height);
    // A canvas whose drawing is kept in shapes, written to an SVG file as the canvas ends: the
    // helpers below that read pixels (grain) cannot be used on it.
    Canvas(const std::string& svgPath, int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return image; }
    int width() const { return w; }
    int height() const { return h; }

    void writePng(const std::string& path) const;

    // Colour helpers; alpha from 0 to 1.
    void colour(Rgb c, double alpha = 1.0) const;
    void fillAll(Rgb c) const;
    // A vertical gradient over a rectangle.
    void verticalGradient(double x, double y, double width, double height, Rgb top, Rgb bottom) const;
    // A soft round glow (a lamp, a moon halo).
    void glow(double x, double y, double radius, Rgb c, double alpha) const;
    void roundedRect(double x, double y, double width, double height, double radius) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    // Fills the current path, then strokes it with a bold dark outline.
    void fillAndOutline(Rgb fill, double lineWidth = 4.0, Rgb outline = palette::ink) const;
    // Darkens the edges of the whole picture.
    void vignette(double strength = 0.55) const;
    // Fine deterministic grain so that large areas are not dead flat.
    void grain(unsigned seed, double amount = 0.04) const;
    // Selects one of the game's faces at the given size, and measures the text in it.
    cairo_text_extents_t measure(const std::string& utf8, double size, const char* family = "EB Garamond",
                                 bool bold = false) const;
    // Text in one of the game's faces; centred on (x, y) when centred is true.
    void text(const std::string& utf8, double x, double y, double size, Rgb c, bool centred = true,
              const char* family = "EB Garamond", bool bold = false) const;

private:
    int w;
    int h;
    cairo_surface_t* image;
    cairo_t* context;
};

// Draws a picture onto a canvas.
using Painter = std::function<void(const Canvas& canvas)>;

// A picture of the given size drawn by the painter, written as PNG.
void writePicture(const std::string& path, int width, int height, const Painter& paint);
// The same drawn in shapes, written as SVG: a picture for any size.
void writeScalablePicture(const std::string& path, int width, int height, const Painter& paint);

// Where text so measured starts, so that its ink is centred on (x, y).
Pt centredOn(const cairo_text_extents_t& extents, double x, double y);
