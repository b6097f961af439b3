/*
 * Reads a WAV file by walking its chunks: the format chunk fills the fields, and the data chunk
 * ends the walk. Counting recorded frames uses the same walk on the header alone and takes the
 * length from the file's size, so it works while the recording grows.
 */
#include "WaveFile.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
// The bytes 68, 172, 0, 0 give 172 * 256 + 68 = 44100. The unsigned cast keeps bytes above 127
// from extending their sign.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}
} // namespace

Wave readWave(const std::string& path, bool withSamples)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (withSamples)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    else
    {
        // The header alone, which the driver writes in the file's first bytes: a recording read
        // again and again while it grows is never read whole.
        bytes.resize(4096);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    Wave wave;
    // The chunks begin after the 12 bytes of the RIFF header.
    for (std::size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        if (id == "fmt ")
        {
            wave.channels = static_cast<int>(littleEndian(bytes, at + 10, 2));
            wave.rate = static_cast<int>(littleEndian(bytes, at + 12, 4));
            wave.bits = static_cast<int>(littleEndian(bytes, at + 22, 2));
        }
        if (id == "data")
        {
            wave.dataAt = at + 8;
            // A size of zero, or one running past the bytes read, means the samples go to the end.
            const std::size_t end = size == 0 || at + 8 + size > bytes.size() ? bytes.size() : at + 8 + size;
            // The width comes from the format chunk, which must therefore stand before the data.
            const std::size_t width = wave.bits == 32 ? 4 : 2;
            for (std::size_t i = wave.dataAt; withSamples && i + width <= end; i += width)
            {
                const std::uint32_t raw = littleEndian(bytes, i, static_cast<int>(width));
                float value = 0.f;
                if (width == 4)
                    std::memcpy(&value, &raw, sizeof value);
                else
                    value = static_cast<std::int16_t>(raw) / 32768.f;
                wave.samples.push_back(value);
            }
            break;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 14.
        at += 8 + size + (size & 1);
    }
    return wave;
}

std::size_t recordedFrames(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const Wave wave = readWave(path, false);
    // A size below dataAt would wrap round in the unsigned subtraction.
    if (error || wave.dataAt == 0 || wave.channels == 0 || size < wave.dataAt)
        return 0;
    // In 16-bit stereo a frame takes 4 bytes, so 1000 bytes of samples are 250 frames.
    return static_cast<std::size_t>(size - wave.dataAt) /
           static_cast<std::size_t>(wave.channels * wave.bits / 8);
}
