#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A WAV file as OpenAL Soft's wave driver writes it (16-bit or float samples, from -1 to 1).
struct Wave
{
    int channels = 0;
    int rate = 0;
    int bits = 0;
    // Where the samples begin; while the device is open, they run to the end of the file.
    std::size_t dataAt = 0;
    std::vector<float> samples;
};

// The format and where the samples begin; the samples themselves only when asked.
Wave readWave(const std::string& path, bool withSamples = true);
// How many sample frames the device has written so far: the recording's own time.
std::size_t recordedFrames(const std::string& path);
