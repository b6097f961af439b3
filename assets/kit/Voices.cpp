/*
 * Renders single notes sample by sample into a new Signal, from decaying sines, filtered saws,
 * shaped noise or a circulating delay line. Oscillators and filters are local to each call, so no
 * note leaves a ringing filter behind for the next. Voices that take an Rng draw from the caller's
 * generator, so the order in which notes are rendered affects their noise and phases. Endings come
 * from swell reaching zero, or from fadeOut over the last few hundredths of a second.
 */
#include "kit/Voices.h"

#include <algorithm>
#include <cmath>

namespace
{
// One sine of a struck sound: its frequency as a multiple of the note's, its peak level, and the
// time constant in seconds of its decay.
struct Partial
{
    double ratio;
    double level;
    double decay;
};

// A sum of decaying sine partials, the shared body of every struck metal voice.
Signal partials(double hz, double length, const std::vector<Partial>& list, double attack)
{
    Signal out(toFrames(length), 0.f);
    for (const Partial& p : list)
    {
        const double f = hz * p.ratio;
        // Partials near or above half the sample rate would fold back as false low tones, so they
        // are left out. At 44.1 kHz the limit is 19845 Hz, so a ratio of 14.2 drops out for notes
        // above about 1397 Hz.
        if (f > AudioClip::rate * 0.45)
            continue;
        const double step = twoPi * f / AudioClip::rate;
        for (std::size_t i = 0; i < out.size(); ++i)
        {
            const double t = seconds(i);
            out[i] += static_cast<float>(p.level * strike(t, attack, p.decay) *
                                         std::sin(step * static_cast<double>(i)));
        }
    }
    // The cap keeps the fade to a quarter of a short note: 0.1 s fades over 0.025 s.
    fadeOut(out, std::min(0.05, length / 4));
    return out;
}
} // namespace

Signal musicBoxTine(double hz, double length)
{
    // The upper modes of a cantilevered tine are far from harmonic, which gives the box its glassy ring.
    Signal out = partials(hz, length,
                          {{1.0, 1.0, 1.4},
                           {1.0016, 0.35, 1.1},
                           {2.0, 0.08, 0.5},
                           {5.93, 0.22, 0.12},
                           {9.7, 0.08, 0.05},
                           {14.2, 0.04, 0.02}},
                          0.0015);
    // Seeding from the pitch gives the same pin noise each time a note is rendered, without an Rng
    // from the caller.
    Rng rng(static_cast<std::uint64_t>(hz * 1000));
    Biquad pin(Biquad::HighPass, 4000.0, 0.7);
    // 200 frames are about 4.5 ms, by which time the burst has fallen to some 2 percent. The min
    // guards notes shorter than that.
    for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), 200); ++i)
        out[i] += static_cast<float>(0.25 * std::exp(-seconds(i) / 0.0012)) *
                  pin.process(static_cast<float>(white(rng)));
    return out;
}

Signal glockenspiel(double hz, double length)
{
    // These ratios are close to the bending modes of a free bar. The higher the mode, the weaker
    // it starts and the sooner it dies, leaving a nearly pure tone.
    return partials(hz, length, {{1.0, 1.0, 0.9}, {2.76, 0.4, 0.3}, {5.40, 0.18, 0.12}, {8.93, 0.08, 0.05}},
                    0.001);
}

Signal piano(double hz, double length, double velocity, Rng& rng)
{
    // Low notes ring longer: the constant is 3.5 s at 110 Hz and 1.4 s at 880 Hz, losing 0.7 s per
    // octave within the clamp.
    const double ring = std::clamp(3.5 - std::log2(hz / 110.0) * 0.7, 0.6, 4.0);
    // The extra 0.4 s is room for the damper, which acts from length onwards, to quiet the string.
    Signal out(toFrames(length + 0.4), 0.f);
    const double inharmonicity = 0.0003;
    for (int n = 1; n <= 10; ++n)
    {
        // Stiffness stretches the upper partials: the tenth lies about 1.5 percent above ten times
        // the pitch. Frequencies rise with n, so the first one over the limit ends the loop.
        const double f = hz * n * std::sqrt(1.0 + inharmonicity * n * n);
        if (f > 9000.0)
            break;
        // A harder strike is brighter: before the 0.7 factor, partial 4 has level 0.16 at velocity
        // 0 and 0.38 at velocity 1.
        const double level = std::pow(static_cast<double>(n), -1.3 + 0.6 * velocity) * (n == 1 ? 1.0 : 0.7);
        const double decay = ring / (1.0 + 0.35 * (n - 1));
        // The two strings of a note beat slowly against each other.
        const double beat = 1.0 + 0.0007 * (n % 3 + 1);
        const double phase = rng.uniform() * twoPi;
        for (std::size_t i = 0; i < out.size(); ++i)
        {
            const double t = seconds(i);
            // The decay has two stages: a quick drop towards 60 percent within the first fraction
            // of a second, on top of the partial's own slower one.
            const double env = strike(t, 0.003, decay) * (0.6 + 0.4 * std::exp(-t / 0.25));
            const double damper = t < length ? 1.0 : std::exp(-(t - length) / 0.08);
            out[i] +=
                static_cast<float>(level * env * damper *
                                   (std::sin(twoPi * f * t + phase) + 0.5 * std::sin(twoPi * f * beat * t)));
        }
    }
    Biquad felt(Biquad::LowPass, 900.0 + 3000.0 * velocity, 0.7);
    // The felt's thump lasts about 20 ms. It is added before the final scaling, so it follows
    // velocity along with the strings.
    for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), 900); ++i)
        out[i] += felt.process(static_cast<float>(0.4 * white(rng) * std::exp(-seconds(i) / 0.004)));
    fadeOut(out, 0.05);
    for (float& s : out)
        s *= static_cast<float>(0.25 + 0.5 * velocity);
    return out;
}

Signal pluckedString(double hz, double length, double brightness, Rng& rng)
{
    // Karplus-Strong: a burst of noise circulates in a delay as long as one period and loses its highs.
    const double period = AudioClip::rate / hz - 0.5;
    const auto whole = static_cast<std::size_t>(period);
    const double fraction = period - static_cast<double>(whole);
    std::vector<float> line(whole + 2, 0.f);
    // Filtering the starting noise sets how bright the pluck is, since the loop can only take
    // highs away afterwards.
    Biquad tone(Biquad::LowPass, 300.0 + 6000.0 * brightness, 0.6);
    for (float& s : line)
        s = tone.process(static_cast<float>(white(rng)));
    Signal out(toFrames(length + 0.15), 0.f);
    // Applied once per trip round the line, so high notes die sooner. At 200 trips a second, 0.996
    // alone leaves about 45 percent after one second, and 0.9995 about 90.
    const double loss = 0.996 + 0.0035 * brightness;
    std::size_t at = 0;
    float last = 0.f;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const std::size_t a = at;
        const std::size_t b = (at + 1) % line.size();
        const float delayed = static_cast<float>((1.0 - fraction) * line[a] + fraction * line[b]);
        // Averaging neighbouring samples barely touches the lows but cancels the highest
        // frequencies, so the tone mellows as it rings.
        const float averaged = 0.5f * (delayed + last);
        last = delayed;
        const double t = seconds(i);
        const double damper = t < length ? 1.0 : std::exp(-(t - length) / 0.04);
        out[i] = static_cast<float>(delayed * damper);
        // The new sample goes whole slots ahead. The line has two slots more than that, which
        // keeps the write clear of the two being read.
        line[(at + whole) % line.size()] = static_cast<float>(averaged * loss);
        at = b;
    }
    fadeOut(out, 0.03);
    return out;
}

Signal accordion(double hz, double length)
{
    // Different starting phases keep the three saws from jumping together on the first cycle.
    Saw low(0.0), high(0.37), octave(0.71);
    Biquad body(Biquad::LowPass, 2200.0, 0.8);
    Biquad reedNose(Biquad::BandPass, 1300.0, 1.2);
    Signal out(toFrames(length), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        const double bellows = swell(t, 0.05, 0.12, length) * (1.0 + 0.06 * std::sin(twoPi * 4.5 * t));
        // The two main reeds sit 0.35 percent either side of the pitch: at 440 Hz they are about 3
        // Hz apart, heard as three beats a second.
        const float reeds = low.next(hz * 0.9965) + high.next(hz * 1.0035) + 0.3f * octave.next(hz * 2.0);
        const float shaped = body.process(reeds);
        // The nose filter works on the body's output, not on the raw reeds. swell is already zero
        // at length, so no fadeOut is needed.
        out[i] = static_cast<float>(bellows * (0.6 * shaped + 0.5 * reedNose.process(shaped)));
    }
    return out;
}

Signal mutedHorn(double hz, double length, Rng& rng)
{
    Saw reed;
    Biquad mute(Biquad::BandPass, 1100.0, 1.6);
    Biquad brass(Biquad::BandPass, 2400.0, 3.0);
    Biquad dull(Biquad::LowPass, 3500.0, 0.7);
    Biquad breath(Biquad::BandPass, 1800.0, 1.0);
    Signal out(toFrames(length + 0.1), 0.f);
    // The envelope covers the extra 0.1 s as well, so its 0.12 s release starts just 0.02 s before
    // length.
    const double total = length + 0.1;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        // Scooped from below, then a vibrato that opens up once the note is held.
        const double scoop = -1.2 * std::exp(-t / 0.045);
        // Nothing for the first 0.25 s, then growing to a quarter of a semitone each way by 0.65
        // s.
        const double vibrato =
            0.25 * std::min(1.0, std::max(0.0, t - 0.25) / 0.4) * std::sin(twoPi * 5.2 * t);
        const double f = hz * std::pow(2.0, (scoop + vibrato) / 12.0);
        const double env = swell(t, 0.04, 0.12, total) * (0.85 + 0.15 * std::exp(-t / 0.1));
        const float source = reed.next(f);
        // The two resonances and a little raw saw are added side by side; the breath noise joins
        // them before the last low-pass.
        const float voiced = 0.8f * mute.process(source) + 0.35f * brass.process(source) + 0.15f * source;
        const float air = 0.06f * breath.process(static_cast<float>(white(rng)));
        out[i] = static_cast<float>(env) * dull.process(voiced + air);
    }
    return out;
}

Signal pad(double hz, double length, double fade)
{
    std::array<Saw, 3> saws = {Saw(0.0), Saw(0.33), Saw(0.66)};
    const std::array<double, 3> detune = {0.9955, 1.0, 1.0045};
    // The cutoff follows the pitch at five times its frequency up to 360 Hz, then stays at 1800 so
    // that high notes don't turn harsh.
    Biquad warm(Biquad::LowPass, std::min(1800.0, hz * 5.0), 0.7);
    Signal out(toFrames(length), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        // Each fade is held to a third of the note, keeping a level middle: a 3 s note with fade
        // 1.2 rises for 1 s, holds for 1 s and falls for 1 s.
        const double t = seconds(i);
        float sum = 0.f;
        for (std::size_t k = 0; k < saws.size(); ++k)
            sum += saws[k].next(hz * detune[k]);
        out[i] =
            static_cast<float>(swell(t, std::min(fade, length / 3), std::min(fade, length / 3), length)) *
            warm.process(sum / 3.f);
    }
    return out;
}

Signal clockTick(double hz, Rng& rng)
{
    Signal out(toFrames(0.09), 0.f);
    Biquad ring(Biquad::BandPass, hz, 14.0);
    Biquad box(Biquad::BandPass, hz * 0.31, 4.0);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        // The click itself is gone within a few milliseconds; what lasts is the two filters
        // ringing after it, the narrow one at hz longer than the box at 0.31 of it.
        const auto click = static_cast<float>(white(rng) * std::exp(-t / 0.0015));
        out[i] = 2.5f * ring.process(click) + 1.5f * box.process(click) + 0.3f * click;
    }
    fadeOut(out, 0.02);
    return out;
}

Signal rideCymbal(double length, Rng& rng)
{
    // Square waves at clashing ratios, the classic metallic cluster, over a wash of noise.
    const std::array<double, 6> ratios = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
    Biquad shimmer(Biquad::HighPass, 5000.0, 0.7);
    Biquad bell(Biquad::BandPass, 3800.0, 2.0);
    Signal out(toFrames(length), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        double metal = 0.0;
        for (double r : ratios)
            metal += std::sin(twoPi * 420.0 * r * t) > 0.0 ? 1.0 : -1.0;
        // Six squares of plus or minus 1 divided by 6 stay within -1 to 1, whatever their phases.
        const double source = metal / 6.0 + 0.8 * white(rng);
        // One source goes through two envelopes: a long one for the wash, and below it one of 0.05
        // s for the ping of the stick.
        const auto s = static_cast<float>(source * strike(t, 0.001, 0.45));
        out[i] =
            shimmer.process(s) + 0.4f * bell.process(static_cast<float>(source * strike(t, 0.0005, 0.05)));
    }
    fadeOut(out, 0.05);
    return out;
}

Signal brush(double sweep, Rng& rng)
{
    Biquad skin(Biquad::BandPass, 3500.0, 0.8);
    Biquad body(Biquad::BandPass, 210.0, 3.0);
    // For a stroke, rise and release add up to sweep + 0.1, leaving 0.05 s at full level: a sweep
    // of 0.5 rises for 0.3 s, holds 0.05 s and falls for 0.3 s.
    const double length = sweep + 0.15;
    Signal out(toFrames(length), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        const double env =
            sweep > 0.0 ? swell(t, sweep * 0.6, sweep * 0.4 + 0.1, length) * 0.5 : strike(t, 0.002, 0.05);
        // Tap and stroke share one noise sample for both filters. The low body sounds in a tap
        // alone, as a stroke has no impact to excite it.
        const auto n = static_cast<float>(white(rng));
        out[i] = static_cast<float>(env) * (skin.process(n) + (sweep > 0.0 ? 0.f : 0.6f * body.process(n)));
    }
    fadeOut(out, 0.02);
    return out;
}

Signal hiHat(Rng& rng)
{
    // The high-pass leaves just the sizzle of the noise, and the 18 ms decay makes it sound
    // closed.
    Biquad bright(Biquad::HighPass, 7000.0, 0.7);
    Signal out(toFrames(0.08), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = bright.process(static_cast<float>(white(rng) * strike(seconds(i), 0.001, 0.018)));
    fadeOut(out, 0.01);
    return out;
}
