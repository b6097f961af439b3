#pragma once

#include "kit/Audio.h"
#include "kit/Canvas.h"

#include <array>
#include <cstddef>
#include <vector>

// The small signal-processing pieces every sound and music of the game is made from.

// One channel of samples at AudioClip::rate.
using Signal = std::vector<float>;

constexpr double twoPi = 6.283185307179586;

double midiToHz(double midi);
std::size_t toFrames(double seconds);
double seconds(std::size_t frame);
// Uniform white noise from -1 to 1.
double white(Rng& rng);
// A level that rises in attack seconds and then dies away exponentially with the given time constant.
double strike(double t, double attack, double decay);
// A level that rises in attack, holds, and falls in release to end exactly at length.
double swell(double t, double attack, double release, double length);
// Fades the last seconds of the signal out to silence, so that it ends without a click.
void fadeOut(Signal& signal, double seconds);
// Adds source into target from the given frame on (past the end is dropped).
void mixInto(Signal& target, const Signal& source, double at, float level = 1.f);
// A mono AudioClip holding the signal.
AudioClip monoClip(const Signal& signal);

// A second-order filter section that can be retuned while it runs (a formant that glides).
class Biquad
{
public:
    enum Kind
    {
        LowPass,
        HighPass,
        BandPass
    };

    Biquad(Kind kind, double frequency, double q);
    void tune(double frequency, double q);
    float process(float x);

private:
    Kind kind;
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A band-limited sawtooth whose pitch may change from sample to sample.
class Saw
{
public:
    explicit Saw(double startPhase = 0.0)
        : phase(startPhase)
    {
    }
    float next(double hz);

private:
    double phase;
};

// A stereo room: parallel damped combs then allpasses on each side, the sides slightly apart.
class Reverb
{
public:
    // size from 0 (small) to 1 (a hall); damping from 0 (bright) to 1 (dull).
    Reverb(double size, double damping);
    void process(float in, float& left, float& right);

private:
    struct Comb
    {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.f;
    };
    struct Allpass
    {
        std::vector<float> line;
        std::size_t at = 0;
    };
    static float run(Comb& comb, float in, float feedback, float damp);
    static float run(Allpass& pass, float in);

    float feedback;
    float damp;
    std::array<std::array<Comb, 8>, 2> combs;
    std::array<std::array<Allpass, 4>, 2> allpasses;
};
