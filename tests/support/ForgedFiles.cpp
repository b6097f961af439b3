/*
 * Makes sound-test and picture-test files in memory. The Ogg makers work on their own copy of a
 * real file: they find the page holding a field, overwrite it at its fixed offset, then recompute
 * that page's checksum, because a reader rejects a page whose checksum disagrees. The Photoshop
 * and PNG makers start from nothing.
 */
#include "ForgedFiles.h"

#include "PngFile.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace forged
{
using png::putBig;

namespace
{
struct Page
{
    std::size_t start;
    std::size_t end;
};

// Walks from page to page by computed length: 27 header bytes, one size byte per segment, then the
// segments. Two segments of 255 and 10 bytes give 27 + 2 + 265 = 294. An empty file yields no
// page, and the callers need one.
std::vector<Page> oggPages(const Bytes& ogg)
{
    std::vector<Page> pages;
    const std::string capture = "OggS";
    for (std::size_t at = 0; at + 27 <= ogg.size();)
    {
        if (std::string(ogg.begin() + at, ogg.begin() + at + 4) != capture)
            throw std::runtime_error("not an Ogg page at " + std::to_string(at));
        const auto segments = static_cast<unsigned char>(ogg[at + 26]);
        std::size_t end = at + 27 + segments;
        for (unsigned s = 0; s < segments; ++s)
            end += static_cast<unsigned char>(ogg[at + 27 + s]);
        pages.push_back({at, end});
        at = end;
    }
    return pages;
}

// Ogg's own checksum: CRC-32 with the polynomial 0x04c11db7, unreflected, over the page with
// its checksum field zeroed.
void resealPage(Bytes& ogg, const Page& page)
{
    for (int i = 22; i < 26; ++i)
        ogg[page.start + i] = 0;
    std::uint32_t crc = 0;
    for (std::size_t i = page.start; i < page.end; ++i)
    {
        crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(ogg[i])) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    // The checksum is stored lowest byte first.
    for (int i = 0; i < 4; ++i)
        ogg[page.start + 22 + i] = static_cast<char>(crc >> (8 * i));
}

void putLittle(Bytes& bytes, std::size_t at, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

} // namespace

Bytes oggStatingLength(Bytes ogg, std::int64_t samples)
{
    // Overwriting in place moves no byte, so the page's bounds still hold for resealing.
    const Page last = oggPages(ogg).back();
    putLittle(ogg, last.start + 6, static_cast<std::uint64_t>(samples), 8);
    resealPage(ogg, last);
    return ogg;
}

Bytes oggStatingRate(Bytes ogg, std::uint32_t rate)
{
    const Page first = oggPages(ogg).front();
    // The identification packet: its type and "vorbis", a version, the channels, then the rate.
    const std::size_t packet = first.start + 27 + static_cast<unsigned char>(ogg[first.start + 26]);
    // The rate follows 1 + 6 + 4 + 1 = 12 bytes.
    putLittle(ogg, packet + 12, rate, 4);
    resealPage(ogg, first);
    return ogg;
}

Bytes psdStating(unsigned width, unsigned height)
{
    // Fixed fields take 26 bytes, the three empty sections 12 and the compression 2: 40 in all.
    Bytes psd = {'8', 'B', 'P', 'S'};
    putBig(psd, 1, 2);      // version
    putBig(psd, 0, 6);      // reserved
    putBig(psd, 4, 2);      // channels
    putBig(psd, height, 4); // rows
    putBig(psd, width, 4);  // columns
    putBig(psd, 8, 2);      // bits per channel
    putBig(psd, 3, 2);      // RGB
    putBig(psd, 0, 4);      // colour mode data
    putBig(psd, 0, 4);      // image resources
    putBig(psd, 0, 4);      // layers and masks
    putBig(psd, 0, 2);      // raw pixels follow
    return psd;
}

Bytes greyPng(unsigned width, unsigned height)
{
    // One row serves for every row, so a huge height costs no memory here.
    const Bytes grey(width, '\x80');
    return png::file(
        width, height, png::Colour::grey, [&](unsigned) { return grey.data(); }, Z_BEST_COMPRESSION);
}
} // namespace forged
