#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// PNG files written by the tests themselves: the screenshots, quickly, and forged pictures.
namespace png
{
using Bytes = std::vector<char>;

enum class Colour : char
{
    grey = 0,
    rgba = 6,
};

// A PNG of 8-bit samples, its rows given one at a time (width samples of each pixel's channels),
// compressed at a zlib level (1 to 9).
Bytes file(unsigned width, unsigned height, Colour colour,
           const std::function<const char*(unsigned row)>& rowAt, int level);

// The number's lowest bytes, the most significant first, as PNG and Photoshop files keep numbers.
void putBig(Bytes& bytes, std::uint64_t value, int size);
} // namespace png
