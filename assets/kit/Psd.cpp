/*
 * Writes the canvas as a flat Photoshop file: a big-endian header, three empty sections, then raw
 * planes of colour and alpha. The whole file is built in memory and goes out in one write. Pixels
 * are read as 32-bit ARGB words with premultiplied colour.
 */
#include "kit/Psd.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace
{
void put16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    put16(out, value >> 16);
    put16(out, value & 0xffff);
}
} // namespace

void writePsd(const Canvas& canvas, const std::string& path)
{
    // Cairo may still hold drawing back, so it must be flushed before the pixel memory is read
    // directly.
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    const int w = canvas.width();
    const int h = canvas.height();

    std::vector<unsigned char> out;
    out.insert(out.end(), {'8', 'B', 'P', 'S'});
    put16(out, 1);               // version
    out.insert(out.end(), 6, 0); // reserved
    put16(out, 4);               // channels: R, G, B, A
    put32(out, static_cast<std::uint32_t>(h));
    put32(out, static_cast<std::uint32_t>(w));
    put16(out, 8);                       // bits per channel
    put16(out, 3);                       // RGB colour mode
    put32(out, 0);                       // colour mode data
    put32(out, 0);                       // image resources
    put32(out, 0);                       // layers and masks
    put16(out, 0);                       // raw image data
    const int shifts[] = {16, 8, 0, 24}; // planes in the order R, G, B, A
    // The format stores one whole channel after another, not pixel by pixel, so the canvas is
    // walked four times.
    for (int shift : shifts)
    {
        for (int y = 0; y < h; ++y)
        {
            // Rows are stride bytes apart, which may be more than 4 * w.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x)
            {
                const std::uint32_t pixel = row[x];
                const unsigned alpha = pixel >> 24;
                unsigned value = (pixel >> shift) & 0xff;
                // Alpha 0 must be skipped to avoid dividing by zero; a stored 64 at alpha 128
                // becomes 64 * 255 / 128 = 127.
                if (shift != 24 && alpha != 0 && alpha != 255)
                    value = value * 255 / alpha; // undo cairo's premultiplied alpha
                out.push_back(static_cast<unsigned char>(value));
            }
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A failed open also leaves the stream in a failed state, so this check covers it too.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}
