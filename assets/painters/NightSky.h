#pragma once

#include "kit/Paint.h"

#include <optional>
#include <vector>

// The night over the town, as every picture with an open sky paints it: a gradient down to the
// horizon, the stars and the moon. The menu, the films, the streets and the cabaret each have a
// night of their own, made by the functions at the end.

// A glow around the moon.
struct Halo
{
    double radius;
    Rgb colour;
    double alpha;
};

// Seas or craters of one colour on the moon's face, each an ellipse placed from its centre.
struct MoonShade
{
    struct Patch
    {
        double dx, dy, rx, ry;
    };
    Rgb colour;
    double alpha;
    std::vector<Patch> patches;
};

// The moon: where it stands, its halos, its face and its seas.
struct Moon
{
    Pt centre{};
    double radius = 0;
    std::vector<Halo> halos{};
    Rgb face{};
    // Lit from the upper left: the face fades from this colour to face.
    std::optional<Rgb> litFace{};
    std::vector<MoonShade> shades{};
};

// How the stars are scattered over the sky and how they shine.
struct Stars
{
    int count = 0;
    // Stars lie between the top of the picture and this height.
    double bottom = 0;
    double smallest = 0, largest = 0;
    // Most of them high up, thinning towards the bottom.
    bool crowdedAtTop = false;
    // Only a quarter of them left of this x, where the menu's buttons stand.
    std::optional<double> thinnedLeftOf{};
    // Each star somewhere between the moon's white and a cold blue, or all of this colour.
    bool tinted = false;
    Rgb colour{};
    // How bright they are, from one to the other, or all fully.
    std::optional<std::pair<double, double>> brightness{};
    // Fainter the nearer they stand to this height.
    std::optional<double> fadingTo{};
    // The stars larger than glowAbove have a glow glowScale times their size.
    std::optional<double> glowAbove{};
    double glowScale = 0, glowAlpha = 0;
};

// A whole night sky: the gradient down to the horizon, what lies below it, the stars and the moon.
struct NightSky
{
    double horizon = 0;
    Rgb top{}, atHorizon{};
    // Below the horizon: a gradient, one flat colour, or nothing where the picture covers it.
    enum class Below
    {
        gradient,
        flat,
        none
    };
    Below below = Below::none;
    Rgb belowTop{}, belowBottom{};
    Stars stars{};
    Moon moon{};
};

// Paints the sky, its stars (drawn from rng, which the picture may go on using) and the moon.
void paintNightSky(const Canvas& canvas, const NightSky& sky, Rng& rng);
void paintMoon(const Canvas& canvas, const Moon& moon);

// The menu's moon, its outer halo halo times its radius.
Moon menuMoon(double x, double y, double r, double halo = 4.5);
// The menu's night: stars thinned left of calmRight, none below starsBottom.
NightSky menuNight(double horizon, int stars, double calmRight, double starsBottom, const Moon& moon);
// The films' night, its stars down to the horizon.
NightSky filmNight(double horizon, int stars, Pt moon, double moonRadius);
// A street's night, its moon at the given place.
NightSky streetNight(double horizon, Pt moon);
// The night over the cabaret's street, above the roofs.
NightSky cabaretNight();
