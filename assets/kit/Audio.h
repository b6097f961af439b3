#pragma once

#include <string>
#include <vector>

// Interleaved float samples from -1 to 1 at 44.1 kHz, written as Ogg Vorbis.
struct AudioClip
{
    static constexpr int rate = 44100;

    explicit AudioClip(int channels, double seconds = 0.0);

    int channels;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    void resize(double seconds);
    // Adds a value to one channel (or to every channel when channel is -1) of a frame.
    void add(std::size_t frame, float value, int channel = -1);
    void write(const std::string& path) const;
};
