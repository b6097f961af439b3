#pragma once

#include "data/Layout.h"

#include <cstdint>

// An RGB colour with components from 0 to 1.
struct Rgb
{
    double r = 0, g = 0, b = 0;
};

// A hex colour such as 0x1b2340.
constexpr Rgb hex(std::uint32_t rgb)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// The flat colour of a zone of a hit mask.
constexpr Rgb rgb(layout::MaskColour zone)
{
    return {zone.r / 255.0, zone.g / 255.0, zone.b / 255.0};
}

// The colour t of the way from a to b.
constexpr Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
