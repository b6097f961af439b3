#pragma once

#include <cstdint>

// A deterministic pseudo-random generator for textures and sounds.
class Rng
{
public:
    explicit Rng(std::uint64_t seed)
        : state(seed * 0x9E3779B97F4A7C15ull + 1)
    {
    }
    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state;
};
