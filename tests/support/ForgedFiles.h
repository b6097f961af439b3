#pragma once

#include <cstdint>
#include <vector>

// Files that are well formed and lie: headers stating sizes that the data never holds, made by
// the tests themselves from a real file or from nothing.
namespace forged
{
using Bytes = std::vector<char>;

// An Ogg Vorbis file whose last page states this granule position: the stream's length.
Bytes oggStatingLength(Bytes ogg, std::int64_t samples);
// An Ogg Vorbis file whose identification header states this sample rate.
Bytes oggStatingRate(Bytes ogg, std::uint32_t rate);
// A 40-byte Photoshop file stating an RGBA picture of this size, without its pixels.
Bytes psdStating(unsigned width, unsigned height);
// A real grey PNG of this size, compressed to a few hundred kilobytes even when it is huge.
Bytes greyPng(unsigned width, unsigned height);
} // namespace forged
