#include "tree/Tree.h"

#include "kit/Mastering.h"
#include "kit/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The game's sound effects, each made from noise, resonances and swept voices, high-passed, faded out
// at its end and mastered to the level of its row.
namespace
{
// A value that moves in straight lines between keys of (time, value).
using Keys = std::vector<std::pair<double, double>>;

double along(const Keys& keys, double t)
{
    if (t <= keys.front().first)
        return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first)
        {
            const double u = (t - keys[i - 1].first) / (keys[i].first - keys[i - 1].first);
            return keys[i - 1].second + u * (keys[i].second - keys[i - 1].second);
        }
    return keys.back().second;
}

// Noise that wanders slowly (about rate times a second), for jitter and roughness.
class Wander
{
public:
    Wander(double rate, Rng& source)
        : rng(source)
        , smooth(Biquad::LowPass, rate, 0.7)
    {
    }
    double next() { return 4.0 * smooth.process(static_cast<float>(white(rng))); }

private:
    Rng& rng;
    Biquad smooth;
};

// The three resonances of a mouth (or a muzzle) at one moment.
struct Mouth
{
    double f1, f2, f3;
};

const Mouth vowelA = {800, 1200, 2500};
const Mouth vowelO = {480, 850, 2400};
const Mouth vowelU = {320, 750, 2300};
const Mouth vowelI = {330, 2200, 3000};
const Mouth vowelM = {250, 1100, 2400}; // lips closed, the sound through the nose

// A voice: a buzzing source at pitch(t) shaped by mouth(t), scaled by level(t).
struct VoiceShape
{
    std::function<double(double)> pitch;
    std::function<Mouth(double)> mouth;
    std::function<double(double)> level;
    double size = 1.0;      // formants are divided by it: a bear's muzzle is long, a cat's short
    double jitter = 0.01;   // share of the pitch that wanders
    double roughness = 0.0; // how much the loudness flutters (a growl)
    double breath = 0.05;   // share of noise in the source
    double muffle = 8000.0; // the highest the throat lets through, in Hz
    double sharpness = 1.0; // how narrow the resonances are: a small mouth rings less
};

Signal voice(const VoiceShape& shape, double length, Rng& rng)
{
    Saw glottis;
    Saw under(0.5);
    Wander wobble(12.0, rng);
    Wander flutter(35.0, rng);
    std::array<Biquad, 3> formants = {Biquad(Biquad::BandPass, 500, 5), Biquad(Biquad::BandPass, 1500, 8),
                                      Biquad(Biquad::BandPass, 2500, 10)};
    const std::array<float, 3> gains = {1.0f, 0.6f, 0.3f};
    Biquad throat(Biquad::LowPass, shape.muffle, 0.7);
    Signal out(toFrames(length), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        if (i % 32 == 0)
        {
            const Mouth m = shape.mouth(t);
            formants[0].tune(m.f1 / shape.size, 5.0 * shape.sharpness);
            formants[1].tune(m.f2 / shape.size, 8.0 * shape.sharpness);
            formants[2].tune(m.f3 / shape.size, 10.0 * shape.sharpness);
        }
        const double f0 = shape.pitch(t) * (1.0 + shape.jitter * wobble.next());
        const double rough = 1.0 - shape.roughness * (0.5 + 0.5 * std::tanh(3.0 * flutter.next()));
        const float source =
            static_cast<float>((glottis.next(f0) + shape.roughness * 0.6 * under.next(f0 * 0.5)) * rough +
                               shape.breath * 3.0 * white(rng));
        float sum = 0.f;
        for (std::size_t k = 0; k < formants.size(); ++k)
            sum += gains[k] * formants[k].process(source);
        out[i] = static_cast<float>(shape.level(t)) * throat.process(sum);
    }
    return out;
}

Mouth between(const Mouth& a, const Mouth& b, double u)
{
    u = std::clamp(u, 0.0, 1.0);
    return {a.f1 + u * (b.f1 - a.f1), a.f2 + u * (b.f2 - a.f2), a.f3 + u * (b.f3 - a.f3)};
}

// A mouth that moves through (time, shape) keys.
std::function<Mouth(double)> mouthThrough(std::vector<std::pair<double, Mouth>> keys)
{
    return [keys](double t)
    {
        if (t <= keys.front().first)
            return keys.front().second;
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].first)
                return between(keys[i - 1].second, keys[i].second,
                               (t - keys[i - 1].first) / (keys[i].first - keys[i - 1].first));
        return keys.back().second;
    };
}

std::function<double(double)> through(Keys keys)
{
    return [keys](double t) { return along(keys, t); };
}

// Pushes a sound into a soft clip: its loudest sample is taken to drive, then through tanh, so the
// peaks round off and the body comes forward.
void saturate(Signal& signal, double drive)
{
    float loudest = 0.f;
    for (float s : signal)
        loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.f)
        return;
    for (float& s : signal)
        s = static_cast<float>(std::tanh(drive * s / loudest));
}

// An impulse that rings a few resonances (wood, metal, glass): each of (Hz, level, decay seconds).
Signal ring(const std::vector<std::array<double, 3>>& modes, double length, Rng& rng)
{
    Signal out(toFrames(length), 0.f);
    for (const auto& mode : modes)
    {
        const double phase = rng.uniform() * twoPi;
        for (std::size_t i = 0; i < out.size(); ++i)
        {
            const double t = seconds(i);
            out[i] += static_cast<float>(mode[1] * std::exp(-t / mode[2]) *
                                         std::sin(twoPi * mode[0] * t + phase) * std::min(1.0, t / 0.0004));
        }
    }
    return out;
}

// A burst of noise through a band, rising in attack and dying in decay.
Signal noiseBurst(double centre, double q, double attack, double decay, double length, Rng& rng)
{
    Biquad band(Biquad::BandPass, centre, q);
    Signal out(toFrames(length), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(strike(seconds(i), attack, decay)) *
                 band.process(static_cast<float>(white(rng)));
    return out;
}

// Crackle: sparse clicks of random strength, density(t) of them a second, through a band.
Signal crackle(const std::function<double(double)>& density, double centre, double q, double length, Rng& rng)
{
    Biquad band(Biquad::BandPass, centre, q);
    Biquad air(Biquad::HighPass, centre * 0.4, 0.7);
    Signal out(toFrames(length), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        const double chance = density(t) / AudioClip::rate;
        const double click = rng.uniform() < chance ? white(rng) * 8.0 : 0.0;
        out[i] = air.process(band.process(static_cast<float>(click)));
    }
    return out;
}

Signal quillScratch()
{
    Rng rng(101);
    const double length = 0.45;
    // Three strokes of the nib, the paper's tooth heard as dense crackle over a hiss.
    const std::array<std::pair<double, double>, 3> strokes = {{{0.0, 0.12}, {0.15, 0.1}, {0.28, 0.15}}};
    auto pressure = [&](double t)
    {
        double p = 0.0;
        for (const auto& [start, span] : strokes)
            p += swell(t - start, 0.004, 0.03, span);
        return p;
    };
    Signal out = crackle([&](double t) { return 2500.0 * pressure(t); }, 4200.0, 1.5, length, rng);
    Biquad hiss(Biquad::BandPass, 5500.0, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] +=
            static_cast<float>(0.25 * pressure(seconds(i))) * hiss.process(static_cast<float>(white(rng)));
    return out;
}

// A felt-tipped wooden key: a round knock with a hollow body as it goes down, a lighter tick as it
// comes back up; softer than the quill, and long enough in its body to be heard over the music.
Signal softClick()
{
    Rng rng(102);
    Signal out = ring({{760.0, 1.0, 0.06}, {1720.0, 0.4, 0.03}, {290.0, 0.6, 0.09}}, 0.25, rng);
    mixInto(out, noiseBurst(2400.0, 0.9, 0.0005, 0.004, 0.02, rng), 0.0, 0.6f);
    mixInto(out, ring({{1150.0, 0.45, 0.025}, {420.0, 0.3, 0.04}}, 0.15, rng), 0.09);
    Biquad felt(Biquad::LowPass, 3200.0, 0.7);
    for (float& s : out)
        s = felt.process(s);
    return out;
}

// A bite: teeth meet (a crunch of fibres) and the jaw thumps.
Signal bite(double crunchHz, double length, Rng& rng)
{
    Signal out = crackle([](double t) { return 6000.0 * std::exp(-t / 0.05); }, crunchHz, 1.2, length, rng);
    mixInto(out, noiseBurst(220.0, 1.5, 0.002, 0.04, length, rng), 0.0, 1.2f);
    return out;
}

Signal gnawing()
{
    Rng rng(103);
    Signal out(toFrames(0.95), 0.f);
    const std::array<double, 5> bites = {0.0, 0.17, 0.36, 0.53, 0.72};
    for (const double at : bites)
        mixInto(out, bite(rng.range(1800.0, 2800.0), 0.2, rng), at, static_cast<float>(rng.range(0.7, 1.0)));
    return out;
}

Signal chewing()
{
    Rng rng(104);
    Signal out(toFrames(0.75), 0.f);
    for (const double start : {0.0, 0.25, 0.5})
    {
        mixInto(out, bite(1500.0, 0.12, rng), start, 0.6f);
        // The wet squelch as the jaw closes: noise through a band that falls.
        Biquad mouth(Biquad::BandPass, 1400.0, 3.0);
        Signal squelch(toFrames(0.2), 0.f);
        for (std::size_t i = 0; i < squelch.size(); ++i)
        {
            const double t = seconds(i);
            if (i % 32 == 0)
                mouth.tune(1400.0 - 4000.0 * t, 3.0);
            squelch[i] =
                static_cast<float>(swell(t, 0.02, 0.08, 0.2)) * mouth.process(static_cast<float>(white(rng)));
        }
        mixInto(out, squelch, start + 0.02, 1.5f);
    }
    return out;
}

Signal paperRustle()
{
    Rng rng(105);
    const double length = 0.6;
    auto handling = [](double t)
    { return 3000.0 * (strike(t, 0.001, 0.08) + 0.7 * swell(t - 0.18, 0.05, 0.2, 0.35)); };
    Signal out = crackle(handling, 5000.0, 0.8, length, rng);
    mixInto(out, crackle(handling, 2500.0, 1.0, length, rng), 0.0, 0.6f);
    // The flick of the paper as it is taken.
    mixInto(out, noiseBurst(3500.0, 0.7, 0.001, 0.015, 0.05, rng), 0.0, 2.5f);
    return out;
}

Signal bagOpening()
{
    Rng rng(106);
    Signal out(toFrames(0.9), 0.f);
    const std::vector<std::array<double, 3>> buckle = {
        {2400.0, 0.5, 0.12}, {3950.0, 0.35, 0.09}, {6100.0, 0.2, 0.05}, {7300.0, 0.1, 0.03}};
    mixInto(out, ring(buckle, 0.3, rng), 0.0, 0.8f);
    mixInto(out, ring(buckle, 0.3, rng), 0.33, 0.5f);
    // Leather and cloth moving: rustle in a lower band, in two gestures.
    Biquad cloth(Biquad::BandPass, 1200.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        const double move = swell(t - 0.02, 0.08, 0.15, 0.35) + 0.8 * swell(t - 0.4, 0.05, 0.3, 0.45);
        out[i] += static_cast<float>(0.5 * move) * cloth.process(static_cast<float>(white(rng)));
    }
    mixInto(out, noiseBurst(160.0, 1.2, 0.004, 0.06, 0.25, rng), 0.58, 2.0f);
    return out;
}

Signal wheelClick()
{
    Rng rng(107);
    Signal out(toFrames(0.35), 0.f);
    const std::array<double, 3> detents = {0.0, 0.075, 0.15};
    for (std::size_t k = 0; k < detents.size(); ++k)
        mixInto(out, ring({{2800.0, 1.0, 0.014}, {5100.0, 0.5, 0.007}, {900.0, 0.6, 0.025}}, 0.075, rng),
                detents[k], static_cast<float>(1.0 - 0.2 * static_cast<double>(k)));
    mixInto(out, ring({{2500.0, 0.6, 0.02}, {700.0, 1.0, 0.05}}, 0.13, rng), 0.22, 0.9f);
    return out;
}

Signal lidCreak()
{
    Rng rng(108);
    const double length = 1.6;
    Signal out = ring({{1900.0, 0.8, 0.01}, {3400.0, 0.4, 0.006}, {600.0, 0.6, 0.02}}, 0.1, rng);
    out.resize(toFrames(length), 0.f);
    // Stick and slip of the old hinge: a train of snaps whose rate is the pitch of the creak.
    const Keys rate = {{0.05, 70.0}, {0.3, 160.0}, {0.6, 210.0}, {0.9, 120.0}, {1.2, 180.0}, {1.35, 90.0}};
    const Keys loud = {{0.04, 0.0}, {0.12, 0.7}, {0.6, 1.0}, {1.1, 0.8}, {1.35, 0.3}, {1.4, 0.0}};
    std::array<Biquad, 3> wood = {Biquad(Biquad::BandPass, 480.0, 6.0), Biquad(Biquad::BandPass, 1150.0, 8.0),
                                  Biquad(Biquad::BandPass, 2300.0, 10.0)};
    Wander unsteady(20.0, rng);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        phase += along(rate, t) * (1.0 + 0.15 * unsteady.next()) / AudioClip::rate;
        double snap = 0.0;
        if (phase >= 1.0)
        {
            phase -= 1.0;
            snap = 60.0 * along(loud, t) * rng.range(0.6, 1.0);
        }
        const auto s = static_cast<float>(snap);
        out[i] += wood[0].process(s) + 0.7f * wood[1].process(s) + 0.4f * wood[2].process(s);
    }
    mixInto(out, noiseBurst(140.0, 1.5, 0.003, 0.06, 0.2, rng), 1.38, 1.2f);
    // The snaps ring hard in the wood; the hardest are rounded off, as old wood gives.
    saturate(out, 2.0);
    return out;
}

// One hoof on a cobble: a hollow clop over a knock.
Signal hoof(Rng& rng)
{
    const double pitch = rng.range(650.0, 900.0);
    Signal out = ring({{pitch, 1.0, 0.03}, {pitch * 2.7, 0.4, 0.012}, {pitch * 0.35, 0.5, 0.05}}, 0.16, rng);
    mixInto(out, noiseBurst(2000.0, 0.8, 0.0005, 0.006, 0.03, rng), 0.0, 0.7f);
    return out;
}

Signal carriage()
{
    Rng rng(109);
    const double length = 2.0;
    Signal out(toFrames(length), 0.f);
    // A trot: hooves in pairs.
    for (double pair = 0.0; pair < length - 0.1; pair += 0.42)
    {
        mixInto(out, hoof(rng), pair + rng.range(0.0, 0.01), 1.0f);
        mixInto(out, hoof(rng), pair + 0.13 + rng.range(0.0, 0.015), 0.8f);
    }
    // Iron tyres on cobbles: a low rumble with a bump at every stone, and the body rattling.
    Biquad rumble(Biquad::LowPass, 180.0, 0.8);
    Biquad bump(Biquad::BandPass, 95.0, 3.0);
    Biquad rattle(Biquad::BandPass, 1800.0, 4.0);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        const double stone = rng.uniform() < 14.0 / AudioClip::rate ? rng.range(10.0, 25.0) : 0.0;
        const double shake = rng.uniform() < 30.0 / AudioClip::rate ? rng.range(-15.0, 15.0) : 0.0;
        const double in = std::min(1.0, t / 0.005);
        out[i] += static_cast<float>(in) * (2.2f * rumble.process(static_cast<float>(white(rng))) +
                                            bump.process(static_cast<float>(stone)) +
                                            0.5f * rattle.process(static_cast<float>(shake)));
    }
    // A harness bell now and then.
    for (const double at : {0.3, 1.15, 1.6})
        mixInto(out, ring({{4300.0, 0.3, 0.12}, {6900.0, 0.15, 0.07}}, 0.3, rng), at, 0.3f);
    // Iron on stone is blunt: the sharpest knocks are rounded off.
    saturate(out, 1.6);
    return out;
}

Signal growl()
{
    Rng rng(110);
    VoiceShape shape;
    shape.pitch = through({{0.0, 58.0}, {0.5, 66.0}, {1.1, 54.0}, {1.6, 48.0}});
    shape.mouth = mouthThrough({{0.0, vowelU}, {0.35, vowelO}, {0.8, vowelA}, {1.15, vowelO}, {1.3, vowelM}});
    shape.level = through({{0.0, 0.6}, {0.05, 0.8}, {0.6, 1.0}, {1.15, 0.9}, {1.3, 0.45}, {1.6, 0.0}});
    shape.size = 1.35;
    shape.muffle = 1800.0;
    shape.jitter = 0.08;
    shape.roughness = 0.7;
    shape.breath = 0.12;
    Signal out = voice(shape, 1.6, rng);
    // The chest resonates under the throat.
    Biquad chest(Biquad::LowPass, 140.0, 1.2);
    for (float& s : out)
        s += 1.5f * chest.process(s);
    // A huge throat strains: the loudest of the voice is pushed into a soft clip, as a roar is.
    saturate(out, 2.5);
    return out;
}

Signal meow()
{
    Rng rng(111);
    VoiceShape shape;
    shape.pitch = through({{0.0, 480.0}, {0.25, 760.0}, {0.5, 680.0}, {0.85, 430.0}});
    shape.mouth =
        mouthThrough({{0.0, vowelM}, {0.12, vowelI}, {0.35, vowelA}, {0.65, vowelO}, {0.85, vowelU}});
    shape.level = through({{0.0, 0.3}, {0.12, 0.45}, {0.4, 1.0}, {0.7, 0.7}, {0.88, 0.0}});
    shape.size = 0.62;
    shape.sharpness = 0.4;
    shape.jitter = 0.006;
    shape.breath = 0.05;
    return voice(shape, 0.9, rng);
}

Signal screech()
{
    Rng rng(112);
    VoiceShape shape;
    shape.pitch = through({{0.0, 850.0}, {0.1, 1350.0}, {0.55, 1250.0}, {0.9, 600.0}, {1.1, 450.0}});
    shape.mouth = mouthThrough({{0.0, vowelI}, {0.1, vowelA}, {0.7, vowelA}, {1.1, vowelO}});
    shape.level = through({{0.0, 0.6}, {0.08, 1.0}, {0.6, 0.9}, {1.0, 0.3}, {1.1, 0.0}});
    shape.size = 0.55;
    shape.jitter = 0.04;
    shape.roughness = 0.5;
    shape.breath = 0.2;
    return voice(shape, 1.1, rng);
}

Signal carCrash()
{
    Rng rng(113);
    const double length = 2.0;
    const double impact = 0.85;
    Signal out(toFrames(length), 0.f);
    // The tyres squeal: a wavering whistle with rubber noise around it.
    Wander waver(8.0, rng);
    Biquad rubber(Biquad::BandPass, 1500.0, 6.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < toFrames(impact + 0.05); ++i)
    {
        const double t = seconds(i);
        const double f = 1450.0 + 90.0 * waver.next() - 120.0 * t;
        phase += f / AudioClip::rate;
        const double level = std::min(1.0, t / 0.004) * (0.6 + 0.4 * std::min(1.0, t / 0.3)) *
                             std::clamp((impact + 0.05 - t) / 0.05, 0.0, 1.0);
        const double tone = std::sin(twoPi * phase) + 0.35 * std::sin(2 * twoPi * phase);
        out[i] =
            static_cast<float>(level * (0.35 * tone + 2.0 * rubber.process(static_cast<float>(white(rng)))));
    }
    // The impact: a thump, a burst of noise, metal crumpling, then glass falling.
    Signal thump(toFrames(0.4), 0.f);
    for (std::size_t i = 0; i < thump.size(); ++i)
    {
        const double t = seconds(i);
        thump[i] = static_cast<float>(strike(t, 0.002, 0.12) * std::sin(twoPi * (70.0 * t - 40.0 * t * t)));
    }
    mixInto(out, thump, impact, 1.8f);
    mixInto(out, noiseBurst(1200.0, 0.4, 0.001, 0.2, 1.0, rng), impact, 2.5f);
    mixInto(out, crackle([](double t) { return 4000.0 * std::exp(-t / 0.35); }, 900.0, 1.0, 1.1, rng), impact,
            1.2f);
    for (int shard = 0; shard < 28; ++shard)
    {
        const double f = rng.range(2800.0, 7500.0);
        mixInto(out, ring({{f, 1.0, 0.06}, {f * 1.63, 0.5, 0.03}}, 0.2, rng),
                impact + 0.05 + std::pow(rng.uniform(), 1.6) * 0.95,
                static_cast<float>(rng.range(0.05, 0.2)));
    }
    return out;
}

// A bear grunt: a low, rough voice through a long muzzle.
Signal bear(const Keys& pitch, std::vector<std::pair<double, Mouth>> mouth, const Keys& level, double length,
            std::uint64_t seed)
{
    Rng rng(seed);
    VoiceShape shape;
    shape.pitch = through(pitch);
    shape.mouth = mouthThrough(std::move(mouth));
    shape.level = through(level);
    shape.size = 1.3;
    shape.muffle = 2600.0;
    shape.jitter = 0.05;
    shape.roughness = 0.45;
    shape.breath = 0.1;
    Signal out = voice(shape, length, rng);
    // Breath blown out through the nose at the end.
    mixInto(out, noiseBurst(700.0, 0.8, 0.03, 0.12, 0.35, rng), length - 0.35, 0.25f);
    return out;
}

Signal bearHumph()
{
    return bear({{0.0, 96.0}, {0.3, 88.0}, {0.6, 76.0}}, {{0.0, vowelO}, {0.35, vowelA}, {0.5, vowelM}},
                {{0.0, 0.5}, {0.04, 1.0}, {0.4, 0.8}, {0.55, 0.25}, {0.7, 0.0}}, 0.8, 114);
}

Signal bearHrumph()
{
    return bear({{0.0, 125.0}, {0.25, 110.0}, {0.36, 95.0}, {0.6, 92.0}, {1.0, 78.0}},
                {{0.0, vowelA}, {0.25, vowelO}, {0.36, vowelO}, {0.6, vowelA}, {0.8, vowelU}, {0.9, vowelM}},
                {{0.0, 0.6}, {0.03, 0.9}, {0.25, 0.6}, {0.3, 0.05}, {0.38, 1.0}, {0.8, 0.6}, {0.95, 0.0}},
                1.05, 115);
}

Signal bearSavouring()
{
    Rng rng(116);
    Signal out = bear({{0.0, 85.0}, {0.35, 100.0}, {0.55, 130.0}, {0.95, 76.0}},
                      {{0.0, vowelM}, {0.3, vowelM}, {0.5, vowelA}, {0.8, vowelO}, {0.95, vowelU}},
                      {{0.0, 0.45}, {0.3, 0.6}, {0.5, 1.0}, {0.85, 0.6}, {0.98, 0.0}}, 1.0, 117);
    out.resize(toFrames(1.25), 0.f);
    // Licking his chops.
    for (const double at : {1.02, 1.11})
        mixInto(out, noiseBurst(1600.0, 2.0, 0.001, 0.01, 0.05, rng), at, 1.5f);
    return out;
}

Signal pouring()
{
    Rng rng(118);
    const double length = 1.6;
    Signal out(toFrames(length), 0.f);
    // The stream: a hiss whose note rises as the bottle fills the bowl.
    Biquad stream(Biquad::BandPass, 900.0, 2.0);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        if (i % 32 == 0)
            stream.tune(800.0 + 500.0 * t, 2.0);
        out[i] =
            static_cast<float>(swell(t, 0.003, 0.15, 1.4)) * stream.process(static_cast<float>(white(rng)));
    }
    // Bubbles: each a little note that rises as it shrinks.
    for (double at = 0.0; at < 1.35; at += rng.range(0.005, 0.03))
    {
        const double f = rng.range(500.0, 1400.0) * (1.0 + 0.3 * at);
        Signal bubble(toFrames(0.04), 0.f);
        const double decay = rng.range(0.006, 0.02);
        for (std::size_t i = 0; i < bubble.size(); ++i)
        {
            const double t = seconds(i);
            bubble[i] = static_cast<float>(std::exp(-t / decay) * std::sin(twoPi * f * (t + 8.0 * t * t)));
        }
        mixInto(out, bubble, at, static_cast<float>(rng.range(0.05, 0.2)));
    }
    for (const double at : {1.45, 1.53})
        mixInto(out, ring({{rng.range(1200.0, 1800.0), 0.2, 0.02}}, 0.06, rng), at, 1.0f);
    return out;
}

Signal pillsInGlass()
{
    Rng rng(119);
    Signal out(toFrames(1.25), 0.f);
    // One glass: every pill rings the same partials, louder or softer.
    const std::vector<std::array<double, 3>> glass = {
        {3150.0, 1.0, 0.25}, {4620.0, 0.6, 0.18}, {6710.0, 0.4, 0.12}, {8930.0, 0.2, 0.08}};
    for (const double pill : {0.0, 0.32, 0.55})
    {
        const double loud = pill == 0.0 ? 1.0 : rng.range(0.6, 0.85);
        // Each pill bounces, a little less high and less far each time.
        double at = pill;
        double gap = rng.range(0.07, 0.09);
        for (int bounce = 0; bounce < 3; ++bounce)
        {
            mixInto(out, ring(glass, 0.4, rng), at, static_cast<float>(loud * std::pow(0.45, bounce)));
            at += gap;
            gap *= 0.6;
        }
    }
    // The pills fizz as they dissolve.
    mixInto(out, crackle([](double t) { return 800.0 * swell(t, 0.1, 0.3, 0.55); }, 7000.0, 1.0, 0.55, rng),
            0.68, 0.3f);
    return out;
}

Signal motorbikeStart()
{
    Rng rng(120);
    const double length = 2.0;
    // The kick-starter: a clunk and the ratchet.
    Signal out = ring({{180.0, 1.0, 0.05}, {1300.0, 0.5, 0.015}, {2700.0, 0.3, 0.008}}, 0.2, rng);
    out.resize(toFrames(length), 0.f);
    mixInto(out, crackle([](double t) { return t < 0.12 ? 300.0 : 0.0; }, 2500.0, 3.0, 0.15, rng), 0.02,
            0.5f);
    // Firings: a few coughs, then it catches, revs and settles.
    const Keys rate = {{0.2, 7.0},  {0.45, 9.0},  {0.55, 22.0}, {0.95, 26.0},
                       {1.3, 70.0}, {1.55, 60.0}, {2.0, 28.0}};
    const Keys loud = {{0.18, 0.0}, {0.2, 0.8}, {0.5, 0.7}, {0.55, 0.9}, {1.3, 1.0}, {1.9, 0.7}, {2.0, 0.0}};
    std::array<Biquad, 3> exhaust = {Biquad(Biquad::BandPass, 110.0, 2.5),
                                     Biquad(Biquad::BandPass, 380.0, 3.0),
                                     Biquad(Biquad::BandPass, 1400.0, 2.0)};
    Biquad dull(Biquad::LowPass, 3000.0, 0.7);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = seconds(i);
        if (t < 0.2)
            continue;
        phase += along(rate, t) * rng.range(0.9, 1.1) / AudioClip::rate;
        double bang = 0.0;
        if (phase >= 1.0)
        {
            phase -= 1.0;
            // Before it catches, only some strokes fire.
            if (t > 0.55 || rng.uniform() < 0.6)
                bang = 80.0 * along(loud, t) * rng.range(0.8, 1.1);
        }
        const auto s = static_cast<float>(bang + 0.02 * white(rng) * along(loud, t));
        const float body =
            exhaust[0].process(s) + 0.6f * exhaust[1].process(s) + 0.15f * exhaust[2].process(s);
        out[i] += static_cast<float>(std::tanh(2.0 * dull.process(body)));
    }
    return out;
}

struct Effect
{
    resource::Key key;
    Signal (*make)();
    // The row of the level table the effect is mastered to.
    const Level& level;
};

const std::array<Effect, 19> effects = {{
    {resource::sound::click, quillScratch, level::gesture},
    {resource::sound::backClick, softClick, level::gesture},
    {resource::sound::gnawing, gnawing, level::event},
    {resource::sound::chewing, chewing, level::event},
    {resource::sound::receipt, paperRustle, level::gesture},
    {resource::sound::openInventory, bagOpening, level::gesture},
    {resource::sound::trunkClick, wheelClick, level::gesture},
    {resource::sound::openTrunk, lidCreak, level::event},
    {resource::sound::carriage, carriage, level::event},
    {resource::sound::slayer, growl, level::shock},
    {resource::sound::cat, meow, level::event},
    {resource::sound::catDeath, screech, level::shock},
    {resource::sound::carCrash, carCrash, level::shock},
    {resource::sound::firstBear, bearHumph, level::event},
    {resource::sound::secondBear, bearHrumph, level::event},
    {resource::sound::thirdBear, bearSavouring, level::event},
    {resource::sound::pouringPoison, pouring, level::event},
    {resource::sound::sleepingPill, pillsInGlass, level::event},
    {resource::sound::motorbikeStart, motorbikeStart, level::event},
}};
} // namespace

void addSounds(Generator& generator)
{
    for (const Effect& effect : effects)
        generator.add(effect.key,
                      [effect](const std::string& full)
                      {
                          Signal sound = effect.make();
                          // Nothing below the lowest a speaker gives back, nothing above what the
                          // encoder keeps (cutting it there would raise the peaks), no click at the end.
                          Biquad floor(Biquad::HighPass, 35.0, 0.7);
                          Biquad ceiling(Biquad::LowPass, 15000.0, 0.7);
                          for (float& s : sound)
                              s = ceiling.process(floor.process(s));
                          fadeOut(sound, 0.03);
                          AudioClip clip = monoClip(sound);
                          master(clip, effect.level);
                          clip.write(full);
                      });
}
