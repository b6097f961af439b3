/*
 * Turns times and pitches into sample counts and frequencies, and supplies the envelopes, filters,
 * oscillator and reverb that sounds are built from. The envelope functions depend on their
 * arguments alone, while Biquad, Saw and Reverb carry state from one sample to the next, so each
 * stream of sound needs its own object, fed in order. Times are in seconds and go through toFrames
 * to become positions in a Signal.
 */
#include "kit/Synth.h"

#include <algorithm>
#include <cmath>

double midiToHz(double midi)
{
    // Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880. Fractions of a step
    // work too.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::size_t toFrames(double seconds)
{
    // Negative times become frame 0; adding 0.5 before the cast rounds to the nearest frame
    // instead of down.
    return static_cast<std::size_t>(std::max(0.0, seconds) * AudioClip::rate + 0.5);
}

double seconds(std::size_t frame)
{
    return static_cast<double>(frame) / AudioClip::rate;
}

double white(Rng& rng)
{
    return rng.uniform() * 2.0 - 1.0;
}

double strike(double t, double attack, double decay)
{
    if (t < 0.0)
        return 0.0;
    // With attack 0 this branch is never taken, so nothing divides by zero. One decay after the
    // peak the level is 1/e, about 0.37.
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

double swell(double t, double attack, double release, double length)
{
    if (t < 0.0 || t > length)
        return 0.0;
    // Taking the smaller ramp below lets rise and fall overlap in a short note, which then never
    // reaches full level: attack 0.05 and release 0.12 in a length of 0.1 peak at about 0.64.
    const double in = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double out = release > 0.0 ? std::min(1.0, (length - t) / release) : 1.0;
    // A raised sine on each side, smoother than a straight ramp.
    return 0.5 - 0.5 * std::cos(M_PI * std::min(in, out));
}

void fadeOut(Signal& signal, double seconds)
{
    const std::size_t count = std::min(signal.size(), toFrames(seconds));
    for (std::size_t i = 0; i < count; ++i)
    {
        // i counts back from the end, so the last sample gets gain 0 and earlier ones approach 1.
        const double t = static_cast<double>(i) / static_cast<double>(count);
        signal[signal.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * t));
    }
}

void mixInto(Signal& target, const Signal& source, double at, float level)
{
    // at is a time in seconds. A negative one starts the whole source at frame 0 rather than
    // trimming its beginning.
    const std::size_t first = toFrames(at);
    for (std::size_t i = 0; i < source.size() && first + i < target.size(); ++i)
        target[first + i] += source[i] * level;
}

AudioClip monoClip(const Signal& signal)
{
    AudioClip clip(1);
    clip.samples = signal;
    return clip;
}

Biquad::Biquad(Kind filterKind, double frequency, double q)
    : kind(filterKind)
{
    tune(frequency, q);
}

void Biquad::tune(double frequency, double q)
{
    // The clamp keeps the frequency above zero and below half the sample rate. Only coefficients
    // change here; the sample history stays, so retuning doesn't restart the filter.
    const double w = twoPi * std::clamp(frequency, 10.0, AudioClip::rate * 0.45) / AudioClip::rate;
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind)
    {
    case LowPass:
        b0 = (1.0 - c) / 2.0;
        b1 = 1.0 - c;
        b2 = b0;
        break;
    case HighPass:
        b0 = (1.0 + c) / 2.0;
        b1 = -(1.0 + c);
        b2 = b0;
        break;
    case BandPass:
        // Unit gain at the centre, whatever the width.
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares process the division on every sample.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * c / a0;
    a2 = (1.0 - alpha) / a0;
}

float Biquad::process(float x)
{
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

namespace
{
// The correction that takes the alias-making corner off a sawtooth's jump.
double polyBlep(double t, double dt)
{
    // Smooths the samples within one step either side of the wrap. At phase 0 the raw saw is -1
    // and the correction -1, so the output is 0, the middle of the jump.
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
} // namespace

float Saw::next(double hz)
{
    const double dt = hz / AudioClip::rate;
    const double value = 2.0 * phase - 1.0 - polyBlep(phase, dt);
    phase += dt;
    phase -= std::floor(phase);
    return static_cast<float>(value);
}

// Feedback runs from 0.7 to 0.98, always below 1, so the comb tails die away.
Reverb::Reverb(double size, double damping)
    : feedback(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0)))
    , damp(static_cast<float>(0.4 * std::clamp(damping, 0.0, 1.0)))
{
    const std::array<std::size_t, 8> combLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const std::array<std::size_t, 4> allpassLengths = {556, 441, 341, 225};
    const std::size_t spread = 23;
    for (std::size_t side = 0; side < 2; ++side)
    {
        for (std::size_t i = 0; i < combLengths.size(); ++i)
            combs[side][i].line.assign(combLengths[i] + side * spread, 0.f);
        for (std::size_t i = 0; i < allpassLengths.size(); ++i)
            allpasses[side][i].line.assign(allpassLengths[i] + side * spread, 0.f);
    }
}

float Reverb::run(Comb& comb, float in, float feedback, float damp)
{
    // The old sample is read before its slot is overwritten, making the delay exactly the line's
    // length. store is a low-pass inside the loop, so highs fade faster than lows.
    const float out = comb.line[comb.at];
    comb.store = out * (1.f - damp) + comb.store * damp;
    comb.line[comb.at] = in + comb.store * feedback;
    comb.at = (comb.at + 1) % comb.line.size();
    return out;
}

float Reverb::run(Allpass& pass, float in)
{
    const float delayed = pass.line[pass.at];
    pass.line[pass.at] = in + delayed * 0.5f;
    pass.at = (pass.at + 1) % pass.line.size();
    // A single 1 comes out as -1 at once, 1 after one line length, then 0.5 after two.
    return delayed - in;
}

void Reverb::process(float in, float& left, float& right)
{
    std::array<float, 2> out = {0.f, 0.f};
    for (std::size_t side = 0; side < 2; ++side)
    {
        float sum = 0.f;
        for (Comb& comb : combs[side])
            sum += run(comb, in * 0.015f, feedback, damp);
        for (Allpass& pass : allpasses[side])
            sum = run(pass, sum);
        out[side] = sum;
    }
    // Only the reverberated sound is returned; the caller has to add the dry signal itself.
    left = out[0];
    right = out[1];
}
