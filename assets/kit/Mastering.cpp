#include "kit/Mastering.h"

#include "kit/Loudness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
double measured(const AudioClip& clip, Level::Measure measure)
{
    const Loudness loudness = measureLoudness(clip);
    return measure == Level::Integrated ? loudness.integrated : loudness.loudestBlock;
}

// Scales every frame so that no true peak passes the ceiling. The gain falls over a millisecond
// and a half before a peak, so that the peak's own start is not cut, and rises back over about
// 80 ms, slowly enough not to be heard as a flutter.
void limit(AudioClip& clip, float ceiling)
{
    const std::vector<float> envelope = truePeakEnvelope(clip);
    if (std::none_of(envelope.begin(), envelope.end(), [&](float e) { return e > ceiling; }))
        return;
    const std::size_t frames = envelope.size();
    const auto ahead = static_cast<std::size_t>(0.0015 * AudioClip::rate);
    std::vector<float> needed(frames);
    for (std::size_t i = 0; i < frames; ++i)
        needed[i] = envelope[i] > ceiling ? ceiling / envelope[i] : 1.f;
    // Each frame takes the lowest gain any peak just ahead of it needs...
    std::vector<double> held(frames);
    for (std::size_t i = 0; i < frames; ++i)
        held[i] =
            *std::min_element(needed.begin() + static_cast<std::ptrdiff_t>(i),
                              needed.begin() + static_cast<std::ptrdiff_t>(std::min(frames, i + ahead + 1)));
    // ...lets go of it slowly...
    const double recovery = 1.0 - std::exp(-1.0 / (0.08 * AudioClip::rate));
    double gain = 1.0;
    for (double& h : held)
    {
        gain = std::min(h, gain + (1.0 - gain) * recovery);
        h = gain;
    }
    // ...and the fall is smoothed over the look-ahead, which keeps every frame under what it needs.
    const auto channels = static_cast<std::size_t>(clip.channels);
    double sum = 0.0;
    for (std::size_t i = 0; i < frames; ++i)
    {
        sum += held[i];
        if (i > ahead)
            sum -= held[i - ahead - 1];
        const double smoothed = sum / static_cast<double>(std::min(i, ahead) + 1);
        for (std::size_t c = 0; c < channels; ++c)
            clip.samples[i * channels + c] *= static_cast<float>(smoothed);
    }
}
} // namespace

void master(AudioClip& clip, const Level& level)
{
    const AudioClip source = clip;
    const auto ceiling = static_cast<float>(std::pow(10.0, truePeakCeiling / 20.0));
    // The gain is found by secants: past the ceiling, each decibel more gives less than a decibel.
    double gainDb = level.lufs - measured(source, level.measure);
    double lastGainDb = 0.0;
    double lastLufs = measured(source, level.measure);
    for (int pass = 0; pass < 12; ++pass)
    {
        const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
        for (std::size_t i = 0; i < clip.samples.size(); ++i)
            clip.samples[i] = source.samples[i] * gain;
        limit(clip, ceiling);
        const double lufs = measured(clip, level.measure);
        if (std::fabs(level.lufs - lufs) < 0.05)
            return;
        const double slope = std::clamp((lufs - lastLufs) / (gainDb - lastGainDb), 0.05, 1.0);
        lastGainDb = gainDb;
        lastLufs = lufs;
        gainDb += (level.lufs - lufs) / slope;
    }
    throw std::runtime_error("a clip does not reach its level under the peak ceiling");
}
