/*
 * Builds a PNG in memory: the signature, then a header chunk, one chunk with all the compressed
 * rows, and an empty end chunk. Rows pass one at a time through a single zlib stream, so the
 * uncompressed picture is never held whole here.
 */
#include "PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <string>

namespace png
{
namespace
{
// The length counts the data alone, while the checksum covers the type and the data, hence the
// joined copy.
void putChunk(Bytes& file, const std::string& type, const Bytes& data)
{
    putBig(file, data.size(), 4);
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    file.insert(file.end(), typed.begin(), typed.end());
    putBig(file, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())), 4);
}
} // namespace

void putBig(Bytes& bytes, std::uint64_t value, int size)
{
    // The value 320 in 4 bytes gives 0, 0, 1, 64.
    for (int i = size - 1; i >= 0; --i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

Bytes file(unsigned width, unsigned height, Colour colour,
           const std::function<const char*(unsigned row)>& rowAt, int level)
{
    Bytes png = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    Bytes header;
    putBig(header, width, 4);
    putBig(header, height, 4);
    header.insert(header.end(), {8, static_cast<char>(colour), 0, 0, 0}); // 8-bit samples, no interlace
    putChunk(png, "IHDR", header);

    // Each row is its filter byte (none) and its samples, fed to the compressor a row at a time.
    const std::size_t samples = width * (colour == Colour::rgba ? 4u : 1u);
    // Byte 0 stays zero as the filter byte; samples are copied in after it. Two rgba pixels make 8
    // samples and a row of 9 bytes.
    Bytes row(samples + 1, 0);
    z_stream stream{};
    deflateInit(&stream, level);
    Bytes compressed;
    std::array<char, 1 << 16> out;
    // The extra turn at y == height asks for no row: it gives no input and only finishes the
    // stream.
    for (unsigned y = 0; y <= height; ++y)
    {
        const bool last = y == height;
        if (!last)
        {
            const char* pixels = rowAt(y);
            std::copy(pixels, pixels + samples, row.begin() + 1);
        }
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A full output buffer may mean that more is waiting, so deflate runs again until it
        // leaves room.
        do
        {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.insert(compressed.end(), out.data(), out.data() + (out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    putChunk(png, "IDAT", compressed);
    putChunk(png, "IEND", {});
    return png;
}
} // namespace png
