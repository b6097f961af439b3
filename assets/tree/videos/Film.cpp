/*
 * Holds what the films share: a tune built from sine waves, the easing curves that time fades and
 * gestures, and a few pieces of scenery. The tune is mixed note by note into one stereo clip, then
 * gets its echo, its fades and its mastering, in that order. The scenery functions draw on the
 * canvas they are given, and town takes its variety from the caller's random generator, so the
 * same seed and settings give the same town again.
 */
#include "tree/videos/Film.h"

#include "kit/Mastering.h"
#include "kit/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

using palette::darkWindow;
using palette::ink;
using palette::sodium;

namespace
{
// The beats only say how long to wait before the next note; theme chooses how long each one rings.
struct Note
{
    int midi;
    double beats;
};

// Eighteen beats in three-four time; the opening plays it once, the credits twice.
const std::array<Note, 15> melody = {{{69, 1},
                                      {72, 1},
                                      {76, 1},
                                      {74, 1.5},
                                      {72, 0.5},
                                      {71, 1},
                                      {69, 2},
                                      {64, 1},
                                      {69, 1},
                                      {71, 1},
                                      {72, 1},
                                      {71, 1},
                                      {67, 1},
                                      {64, 1},
                                      {69, 3}}};
// One bass note per bar.
const std::array<int, 6> bass = {45, 50, 45, 41, 40, 45};
// The chord of each bar, as notes over the bass.
const std::array<std::array<int, 3>, 6> chords = {
    {{57, 60, 64}, {57, 62, 65}, {57, 60, 64}, {57, 60, 65}, {56, 59, 64}, {57, 60, 64}}};
// At this pace a bar lasts 1.65 seconds and a pass of 18 beats 9.9. The melody's beats add up to
// 18, like the six bars of bass and chords, and theme relies on that number.
constexpr double beatSeconds = 0.55;

// A plucked steel tine: a few partials that die away, the upper ones faster.
void tine(AudioClip& clip, double start, double midi, double length, float level, double pan)
{
    const double f = midiToHz(midi);
    const auto first = static_cast<std::size_t>(start * AudioClip::rate);
    const auto count = static_cast<std::size_t>(length * AudioClip::rate);
    const std::array<double, 4> ratios = {1.0, 2.0, 3.01, 5.43};
    const std::array<double, 4> levels = {1.0, 0.35, 0.12, 0.06};
    // After half a second the lowest partial is still at 45% of its start, while the highest has
    // dropped to about 1%.
    const std::array<double, 4> decays = {1.6, 3.0, 5.0, 9.0};
    for (std::size_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / AudioClip::rate;
        // A quick rise and a short fall at the end, so that no note clicks.
        const double attack = std::min({1.0, t / 0.004, (length - t) / 0.03});
        double value = 0.0;
        for (std::size_t p = 0; p < ratios.size(); ++p)
            value += levels[p] * std::exp(-decays[p] * t) * std::sin(2 * M_PI * f * ratios[p] * t);
        const auto sample = static_cast<float>(value * attack * level);
        // A pan of 0.2 gives the first channel 0.8 of the sample and the second 1.2.
        clip.add(first + i, sample * static_cast<float>(1.0 - pan), 0);
        clip.add(first + i, sample * static_cast<float>(1.0 + pan), 1);
    }
}

// A soft sustained organ note that swells in and out.
void organ(AudioClip& clip, double start, double midi, double length, float level)
{
    const double f = midiToHz(midi);
    const auto first = static_cast<std::size_t>(start * AudioClip::rate);
    const auto count = static_cast<std::size_t>(length * AudioClip::rate);
    for (std::size_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / AudioClip::rate;
        // The curve is zero at both ends of the note, so it needs no separate attack. Squaring it,
        // below, makes the swell gentler still.
        const double swell = std::sin(M_PI * t / length);
        const double value = std::sin(2 * M_PI * f * t) + 0.25 * std::sin(4 * M_PI * f * t) +
                             0.1 * std::sin(2 * M_PI * f * 1.003 * t);
        clip.add(first + i, static_cast<float>(value * swell * swell * level));
    }
}

// A cold room around the notes: two echoes that feed back a little, crossed between the ears.
void echo(AudioClip& clip)
{
    const std::array<std::size_t, 2> delays = {static_cast<std::size_t>(0.23 * AudioClip::rate),
                                               static_cast<std::size_t>(0.37 * AudioClip::rate)};
    // Working forwards and in place makes the echo feed back, since the earlier samples already
    // hold echoes. Each crossing keeps 0.32, so a round trip of 0.23 + 0.37 = 0.6 seconds returns
    // at about a tenth and dies away. The test on delay keeps the unsigned subtraction from
    // wrapping.
    for (std::size_t i = 0; i < clip.frames(); ++i)
        for (int c = 0; c < 2; ++c)
        {
            const std::size_t delay = delays[static_cast<std::size_t>(c)];
            if (i >= delay)
                clip.samples[i * 2 + static_cast<std::size_t>(c)] +=
                    0.32f * clip.samples[(i - delay) * 2 + static_cast<std::size_t>(1 - c)];
        }
}

void fadeEnds(AudioClip& clip, double in, double out)
{
    const double total = static_cast<double>(clip.frames()) / AudioClip::rate;
    for (std::size_t i = 0; i < clip.frames(); ++i)
    {
        const double t = static_cast<double>(i) / AudioClip::rate;
        // The smallest of the three wins: with an out of 1.2, the gain is one half 0.6 seconds
        // before the end. Neither in nor out may be zero.
        const auto gain = static_cast<float>(std::min({1.0, t / in, (total - t) / out}));
        clip.samples[i * 2] *= gain;
        clip.samples[i * 2 + 1] *= gain;
    }
}

} // namespace

void window(const Canvas& c, double x, double y, double w, double h, bool lit)
{
    // The glow goes first so that the pane covers its centre.
    if (lit)
        c.glow(x + w / 2, y + h / 2, std::max(w, h) * 2.2, sodium, 0.22);
    cairo_rectangle(c.cr(), x, y, w, h);
    c.fillAndOutline(lit ? sodium : darkWindow, 3);
    windowCross(c, x, y, w, h);
}

void windowCross(const Canvas& c, double x, double y, double w, double h)
{
    c.colour(ink);
    cairo_set_line_width(c.cr(), 3);
    cairo_move_to(c.cr(), x + w / 2, y);
    cairo_line_to(c.cr(), x + w / 2, y + h);
    cairo_move_to(c.cr(), x, y + h / 2);
    cairo_line_to(c.cr(), x + w, y + h / 2);
    cairo_stroke(c.cr());
}

double smooth(double t)
{
    // Callers pass values outside 0 to 1 and count on this clamp. The curve is flat at both ends:
    // 0.25 gives about 0.16, and 0.5 gives 0.5.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double shown(double t, double start, double end, double edge)
{
    // One factor rises after start, the other falls before end. The result reaches 1 only if the
    // span is at least two edges long, and edge may not be zero.
    return smooth((t - start) / edge) * smooth((end - t) / edge);
}

AudioClip theme(double seconds, int passes, bool bright)
{
    AudioClip clip(2, seconds);
    const double passLength = 18 * beatSeconds;
    for (int pass = 0; pass < passes; ++pass)
    {
        const double start = 0.3 + pass * passLength;
        // The first pass is never high, so bright changes nothing when passes is 1.
        const bool high = bright && pass > 0;
        double beat = 0.0;
        for (std::size_t n = 0; n < melody.size(); ++n)
        {
            const Note& note = melody[n];
            const double at = start + beat * beatSeconds;
            const bool last = n + 1 == melody.size();
            tine(clip, at, note.midi + (high ? 12 : 0), last ? 3.0 : 2.0, 0.5f, (n % 2 ? 0.2 : -0.2));
            // The last pass of a bright theme ends on a major third.
            if (last && high)
                tine(clip, at + 0.04, 73 + 12, 3.0, 0.3f, 0.3);
            beat += note.beats;
        }
        for (std::size_t bar = 0; bar < bass.size(); ++bar)
        {
            const double at = start + static_cast<double>(bar) * 3 * beatSeconds;
            // Each note lasts 0.3 seconds beyond its bar, so that its fall overlaps the next one's
            // rise and leaves no gap.
            organ(clip, at, bass[bar], 3 * beatSeconds + 0.3, 0.07f);
            for (int note : chords[bar])
            {
                // In the closing bar of a high pass, the 60 of the chord goes up a semitone to
                // agree with the melody's major third.
                const int voiced = (high && bar + 1 == bass.size() && note == 60) ? 61 : note;
                organ(clip, at, voiced, 3 * beatSeconds + 0.3, 0.03f);
            }
            // A quiet tick on the off beats, like the box's spring.
            for (int b = 1; b < 3; ++b)
                tine(clip, at + b * beatSeconds, bass[bar] + 36, 0.15, 0.05f, 0.0);
        }
    }
    echo(clip);
    // The fade follows the echo so that the echoes fade too, and mastering comes last to work on
    // the finished mix.
    fadeEnds(clip, 0.05, 1.2);
    master(clip, level::film);
    return clip;
}

void town(const Canvas& c, Rng& rng, double ground, double scale)
{
    double x = -40;
    // Houses run from beyond the left edge to beyond the right one. Each step is at least 110 - 30
    // = 80, so the loop ends. An extra random draw in here would change all the houses after it.
    while (x < film::width + 40)
    {
        const double w = rng.range(110, 220);
        const double h = rng.range(160, 330) * scale;
        const double roof = rng.range(60, 130) * scale;
        cairo_t* cr = c.cr();
        cairo_move_to(cr, x, ground);
        cairo_line_to(cr, x, ground - h);
        cairo_line_to(cr, x + w / 2, ground - h - roof);
        cairo_line_to(cr, x + w, ground - h);
        cairo_line_to(cr, x + w, ground);
        cairo_close_path(cr);
        c.fillAndOutline(mix(hex(0x0e1226), hex(0x1a2040), rng.uniform()), 3);
        if (rng.uniform() < 0.5)
        {
            // With a roof 100 high, the chimney goes from 20 to 80 above the eaves, while the
            // slope at its left side is at 70, so its top stands clear.
            cairo_rectangle(cr, x + w * 0.65, ground - h - roof * 0.8, 18, roof * 0.6);
            c.fillAndOutline(hex(0x12162c), 3);
        }
        for (int i = 0; i < 3; ++i)
            if (rng.uniform() < 0.35)
                window(c, x + rng.range(15, w - 45), ground - rng.range(60 * scale, h - 30), 26 * scale,
                       34 * scale, true);
        x += w - rng.range(0, 30);
    }
    // A church spire over the roofs.
    cairo_move_to(c.cr(), 1430, ground - 300 * scale);
    cairo_line_to(c.cr(), 1475, ground - 610 * scale);
    cairo_line_to(c.cr(), 1520, ground - 300 * scale);
    cairo_close_path(c.cr());
    c.fillAndOutline(hex(0x10142a), 3);
    // Painted last, the ground covers whatever reaches below the foot of the houses.
    c.verticalGradient(0, ground, film::width, film::height - ground, hex(0x0b0d1a), hex(0x050509));
}

void paintLayer(const Canvas& c, const Canvas& layer, double alpha, double zoom)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // These three steps zoom around the middle of the frame, so the layer has to be of film size.
    // At 1.05, each side moves out by 2.5% of the frame. The restore lets callers go on drawing in
    // their own coordinates.
    cairo_translate(cr, film::width / 2.0, film::height / 2.0);
    cairo_scale(cr, zoom, zoom);
    cairo_translate(cr, -film::width / 2.0, -film::height / 2.0);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}
