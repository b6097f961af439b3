#include "kit/Loudness.h"

#include <algorithm>
#include <cmath>

namespace
{
// One second-order section with fixed coefficients: the K-weighting is defined by its own
// analogue curves, not by the tunable kinds of the synth's filter.
struct Section
{
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double process(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The head's effect on what is heard: a shelf of about +4 dB above 1.5 kHz...
Section headShelf()
{
    const double f0 = 1681.974450955533;
    const double gainDb = 3.999843853973347;
    const double q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / AudioClip::rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// ...and a high-pass: the lowest bass counts for little.
Section lowCut()
{
    const double f0 = 38.13547087602444;
    const double q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / AudioClip::rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double toLufs(double power)
{
    return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -200.0;
}

// The mean K-weighted power of every 400 ms block, summed over the channels (each weighs 1).
std::vector<double> blockPowers(const AudioClip& clip)
{
    const std::size_t frames = clip.frames();
    const auto channels = static_cast<std::size_t>(clip.channels);
    std::vector<double> squares(frames, 0.0);
    for (std::size_t c = 0; c < channels; ++c)
    {
        Section shelf = headShelf();
        Section cut = lowCut();
        for (std::size_t i = 0; i < frames; ++i)
        {
            const double y = cut.process(shelf.process(clip.samples[i * channels + c]));
            squares[i] += y * y;
        }
    }
    const std::size_t step = AudioClip::rate / 10;
    const std::size_t block = 4 * step;
    std::vector<double> powers;
    // Every block that holds part of the clip, the clip taken as silent past its end.
    for (std::size_t start = 0; start < std::max<std::size_t>(frames, 1); start += step)
    {
        double sum = 0.0;
        for (std::size_t i = start; i < std::min(frames, start + block); ++i)
            sum += squares[i];
        powers.push_back(sum / static_cast<double>(block));
    }
    return powers;
}

double gatedMean(const std::vector<double>& powers, double gateLufs)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (double p : powers)
        if (toLufs(p) > gateLufs)
        {
            sum += p;
            ++count;
        }
    return count ? sum / static_cast<double>(count) : 0.0;
}

// A windowed sinc that puts a point a quarter, a half and three quarters of the way to the next
// sample; twelve samples on each side are enough for a tenth of a decibel.
constexpr int taps = 12;
constexpr int phases = 4;

std::vector<std::vector<double>> interpolators()
{
    std::vector<std::vector<double>> kernels;
    for (int p = 1; p < phases; ++p)
    {
        std::vector<double> kernel;
        const double offset = static_cast<double>(p) / phases;
        for (int k = -taps + 1; k <= taps; ++k)
        {
            const double t = k - offset;
            const double window = 0.5 + 0.5 * std::cos(M_PI * t / taps);
            kernel.push_back(std::sin(M_PI * t) / (M_PI * t) * window);
        }
        kernels.push_back(kernel);
    }
    return kernels;
}
} // namespace

std::vector<float> truePeakEnvelope(const AudioClip& clip)
{
    const std::size_t frames = clip.frames();
    const auto channels = static_cast<std::size_t>(clip.channels);
    const std::vector<std::vector<double>> kernels = interpolators();
    std::vector<float> envelope(frames, 0.f);
    for (std::size_t c = 0; c < channels; ++c)
        for (std::size_t i = 0; i < frames; ++i)
        {
            float loudest = std::fabs(clip.samples[i * channels + c]);
            for (const std::vector<double>& kernel : kernels)
            {
                double value = 0.0;
                for (int k = -taps + 1; k <= taps; ++k)
                {
                    const auto at = static_cast<std::ptrdiff_t>(i) + k;
                    if (at >= 0 && at < static_cast<std::ptrdiff_t>(frames))
                        value += kernel[static_cast<std::size_t>(k + taps - 1)] *
                                 clip.samples[static_cast<std::size_t>(at) * channels + c];
                }
                loudest = std::max(loudest, static_cast<float>(std::fabs(value)));
            }
            envelope[i] = std::max(envelope[i], loudest);
        }
    return envelope;
}

Loudness measureLoudness(const AudioClip& clip)
{
    const std::vector<double> powers = blockPowers(clip);
    const double absoluteGate = -70.0;
    const double relativeGate = toLufs(gatedMean(powers, absoluteGate)) - 10.0;
    const std::vector<float> envelope = truePeakEnvelope(clip);
    const float peak = envelope.empty() ? 0.f : *std::max_element(envelope.begin(), envelope.end());
    return {toLufs(gatedMean(powers, std::max(absoluteGate, relativeGate))),
            toLufs(*std::max_element(powers.begin(), powers.end())),
            peak > 0.f ? 20.0 * std::log10(peak) : -200.0};
}
