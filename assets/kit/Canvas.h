#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

// An RGB colour with components from 0 to 1.
struct Rgb
{
    double r = 0, g = 0, b = 0;
};

// A hex colour such as 0x1b2340.
Rgb hex(std::uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);

// A cairo picture being drawn, written as PNG; the shared drawing helpers of the generator.
class Canvas
{
public:
    Canvas(int width, int height);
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
    void fillAndOutline(Rgb fill, double lineWidth = 4.0, Rgb outline = hex(0x0d0b12)) const;
    // Darkens the edges of the whole picture.
    void vignette(double strength = 0.55) const;
    // Fine deterministic grain so that large areas are not dead flat.
    void grain(unsigned seed, double amount = 0.04) const;
    // Text in one of the game's faces; centred on (x, y) when centred is true.
    void text(const std::string& utf8, double x, double y, double size, Rgb c, bool centred = true,
              const char* family = "EB Garamond", bool bold = false) const;

private:
    int w;
    int h;
    cairo_surface_t* image;
    cairo_t* context;
};

// A deterministic pseudo-random generator for textures and sounds.
class Rng
{
public:
    explicit Rng(std::uint64_t seed)
        : state(seed * 0x9E3779B97F4A7C15ull + 1)
    {
    }
    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state;
};
