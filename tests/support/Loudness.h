#pragma once

#include <cmath>
#include <optional>
#include <string>

// What FFmpeg's EBU R 128 meter says of a sound track, as docs/AUDIO-LEVELS.md measures.
struct Loudness
{
    bool read = false;
    double integrated = NAN;
    double loudestBlock = -HUGE_VAL;
    double truePeak = NAN;
};

// A stretch of a recording, in seconds from its start.
struct Stretch
{
    double from;
    double to;
};

// The first sound track of a file, or a stretch of it. Half a second of silence padded after it
// lets the last 400 ms blocks hold the end of a short effect.
Loudness measureLoudness(const std::string& path, std::optional<Stretch> stretch = std::nullopt);
