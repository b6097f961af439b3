/*
 * Draws two short films frame by frame, an opening story and a credits roll, and gives each a
 * synthesised tune. Each film paints its still parts once onto canvases, mixes its music, then
 * loops over the frames, composing a picture from those canvases for the time t and handing it to
 * the video writer, which has to be finished after the last frame. Movement and fades are computed
 * from t, so a frame doesn't depend on the one before. Scenery comes from fixed seeds, and drawing
 * helpers may leave cairo state such as line width behind.
 */
#include "kit/Audio.h"
#include "kit/Canvas.h"
#include "kit/Generator.h"
#include "kit/Paint.h"
#include "kit/Plate.h"
#include "kit/Synth.h"
#include "kit/VideoWriter.h"
#include "painters/NightSky.h"

#include "core/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int width = layout::viewWidth;
constexpr int height = layout::viewHeight;
constexpr int framesPerSecond = 25;

using palette::candle;
using palette::cream;
using palette::ink;
using palette::mist;
using palette::slate;
using palette::sodium;

// Eases a progress from 0 to 1 so that it starts and stops without a jerk: the slope is zero at
// both ends. Input outside the range is held at 0 or 1, which callers rely on when they pass times
// before or after a fade. For example 0.25 gives 0.0625 * 2.5, about 0.156.
double smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// How much of a span [start, end] shows at time t, with soft edges of length edge.
double shown(double t, double start, double end, double edge)
{
    // Both fades lie inside the span. With a span from 0.2 to 3.3 and an edge of 0.45, the result
    // is 0 at 0.2, 1 from 0.65 to 2.85 and 0 again at 3.3. A span shorter than two edges never
    // reaches 1, and edge must not be zero.
    return smooth((t - start) / edge) * smooth((end - t) / edge);
}

// ---- The music: a music-box lullaby in A minor over a soft organ -------------------------

struct Note
{
    // Semitone number: 69 is the A at 440 Hz, and 12 more is an octave up.
    int midi;
    // Time until the next note starts; the tine itself rings on past it.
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
// A bar of three beats lasts 1.65 s and the whole melody 9.9 s, so one pass fills the 10 s opening
// and two fill the 20 s credits.
constexpr double beatSeconds = 0.55;

// A plucked steel tine: a few partials that die away, the upper ones faster.
void tine(AudioClip& clip, double start, double midi, double length, float level, double pan)
{
    // Writes to channels 0 and 1, so the clip has to be stereo. The part of a note past the clip's
    // end is dropped by the clip, which lets the last notes ring without a length check here.
    const double f = midiToHz(midi);
    const auto first = static_cast<std::size_t>(start * AudioClip::rate);
    const auto count = static_cast<std::size_t>(length * AudioClip::rate);
    // The last two partials lie off the whole-number harmonics, which makes the sound metallic.
    // After one second the first partial has fallen to about 0.2 of its start, the last to about
    // 0.0001.
    const std::array<double, 4> ratios = {1.0, 2.0, 3.01, 5.43};
    const std::array<double, 4> levels = {1.0, 0.35, 0.12, 0.06};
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
        // A pan of -0.2 scales channel 0 by 1.2 and channel 1 by 0.8. Keep pan between -1 and 1,
        // or one side is turned upside down.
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
        // Squared below, this makes the note begin and end at zero with no slope, so it needs no
        // separate attack against clicks.
        const double swell = std::sin(M_PI * t / length);
        // The third term is 0.3 percent sharp and drifts against the first, so the tone wavers
        // slowly: at 220 Hz they beat 0.66 times a second.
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
    // Works in place and in rising order, so the older sample it reads already holds its own echo;
    // that is the feedback. A sound in channel 0 reaches channel 1 after 0.37 s at 0.32 of its
    // level and returns to channel 0 another 0.23 s later at about 0.1. Going backwards would
    // leave a single echo.
    for (std::size_t i = 0; i < clip.frames(); ++i)
        for (int c = 0; c < 2; ++c)
        {
            // The first frames have no past to read; without the test below, the unsigned i -
            // delay would wrap round to a huge index.
            const std::size_t delay = delays[static_cast<std::size_t>(c)];
            if (i >= delay)
                clip.samples[i * 2 + static_cast<std::size_t>(c)] +=
                    0.32f * clip.samples[(i - delay) * 2 + static_cast<std::size_t>(1 - c)];
        }
}

// Ramps the gain up over the first in seconds and down over the last out seconds; both must be
// above zero and the clip stereo. The smallest term wins, so with in at 0.05 the gain at 0.01 s is
// 0.2.
void fadeEnds(AudioClip& clip, double in, double out)
{
    const double total = static_cast<double>(clip.frames()) / AudioClip::rate;
    for (std::size_t i = 0; i < clip.frames(); ++i)
    {
        const double t = static_cast<double>(i) / AudioClip::rate;
        const auto gain = static_cast<float>(std::min({1.0, t / in, (total - t) / out}));
        clip.samples[i * 2] *= gain;
        clip.samples[i * 2 + 1] *= gain;
    }
}

// The theme played passes times; bright: the later passes an octave up, ending in A major.
AudioClip theme(double seconds, int passes, bool bright)
{
    AudioClip clip(2, seconds);
    const double passLength = 18 * beatSeconds;
    for (int pass = 0; pass < passes; ++pass)
    {
        // Passes follow each other without a gap after a short lead-in: the second one starts at
        // 10.2 s.
        const double start = 0.3 + pass * passLength;
        // The first pass stays low even when bright is set, so a bright theme of one pass sounds
        // the same as a plain one.
        const bool high = bright && pass > 0;
        double beat = 0.0;
        for (std::size_t n = 0; n < melody.size(); ++n)
        {
            const Note& note = melody[n];
            const double at = start + beat * beatSeconds;
            const bool last = n + 1 == melody.size();
            // Neighbouring notes lean to opposite sides, and the final note rings for 3 s instead
            // of 2.
            tine(clip, at, note.midi + (high ? 12 : 0), last ? 3.0 : 2.0, 0.5f, (n % 2 ? 0.2 : -0.2));
            // The last pass of a bright theme ends on a major third.
            if (last && high)
                tine(clip, at + 0.04, 73 + 12, 3.0, 0.3f, 0.3);
            beat += note.beats;
        }
        for (std::size_t bar = 0; bar < bass.size(); ++bar)
        {
            const double at = start + static_cast<double>(bar) * 3 * beatSeconds;
            // The organ notes outlast their bar by 0.3 s, so the fading end of one chord overlaps
            // the rising start of the next.
            organ(clip, at, bass[bar], 3 * beatSeconds + 0.3, 0.07f);
            for (int note : chords[bar])
            {
                // Raising 60 by a semitone turns the closing chord from A minor (57, 60, 64) into
                // A major (57, 61, 64), in agreement with the extra tine above.
                const int voiced = (high && bar + 1 == bass.size() && note == 60) ? 61 : note;
                organ(clip, at, voiced, 3 * beatSeconds + 0.3, 0.03f);
            }
            // A quiet tick on the off beats, like the box's spring.
            for (int b = 1; b < 3; ++b)
                tine(clip, at + b * beatSeconds, bass[bar] + 36, 0.15, 0.05f, 0.0);
        }
    }
    // The order matters: the echo comes before the fade so that its tails fade out too, and the
    // level is set last because both earlier steps change the peaks.
    echo(clip);
    fadeEnds(clip, 0.05, 1.2);
    clip.normalise(0.6f);
    return clip;
}

// ---- Shared pieces of the night ----------------------------------------------------------

// A soft bank of cloud made of overlapping ellipses.
void cloud(const Canvas& c, double x, double y, double scale, double alpha)
{
    // The puffs are filled one by one, so the cloud is denser where they overlap: at alpha 0.55,
    // two layers cover 1 - 0.45 * 0.45, about 0.8.
    c.colour(hex(0x46507a), alpha);
    // Each row holds an x offset, a y offset and a size; the size is stretched sideways and
    // flattened when drawn.
    const std::array<std::array<double, 3>, 5> puffs = {
        {{0, 0, 120}, {110, -30, 100}, {220, 5, 130}, {-110, 15, 90}, {330, 20, 80}}};
    for (const auto& p : puffs)
    {
        c.ellipse(x + p[0] * scale, y + p[1] * scale, p[2] * scale * 1.4, p[2] * scale * 0.45);
        cairo_fill(c.cr());
    }
}

// (x, y) is the top left corner. The glow goes down first so that the pane and its bars stay sharp
// on top of it.
void window(const Canvas& c, double x, double y, double w, double h, bool lit)
{
    if (lit)
        c.glow(x + w / 2, y + h / 2, std::max(w, h) * 2.2, sodium, 0.22);
    cairo_rectangle(c.cr(), x, y, w, h);
    c.fillAndOutline(lit ? sodium : hex(0x141a30), 3);
    // The cross of the frame.
    c.colour(ink);
    cairo_set_line_width(c.cr(), 3);
    cairo_move_to(c.cr(), x + w / 2, y);
    cairo_line_to(c.cr(), x + w / 2, y + h);
    cairo_move_to(c.cr(), x, y + h / 2);
    cairo_line_to(c.cr(), x + w, y + h / 2);
    cairo_stroke(c.cr());
}

// Rooftops of the sleeping town along a ground line, a few windows still lit; scale: their height.
void town(const Canvas& c, Rng& rng, double ground, double scale = 1.0)
{
    // Starts and ends beyond the picture so that no edge is bare. Each step is the house's width
    // less up to 30, so neighbours touch or overlap, and as the narrowest house is 110 wide, x
    // moves on by at least 80 and the loop ends.
    double x = -40;
    while (x < width + 40)
    {
        // One stream of random numbers decides sizes, shades, chimneys and windows, so adding,
        // removing or moving a draw changes the houses after it.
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
            // The chimney's foot is inside the roof and its top just clears the slope: at 0.65 of
            // the width the roof is at 0.7 of its height, while the chimney reaches 0.8.
            cairo_rectangle(cr, x + w * 0.65, ground - h - roof * 0.8, 18, roof * 0.6);
            c.fillAndOutline(hex(0x12162c), 3);
        }
        // The height range needs h - 30 to be above 60 * scale, which holds for scales over 0.3.
        // At 0.55 the lowest house is 88 high and the range runs from 33 to 58.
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
    // Painted last, so the ground covers the lower half of the outlines along the foot of the
    // houses.
    c.verticalGradient(0, ground, width, height - ground, hex(0x0b0d1a), hex(0x050509));
}

// The crooked house of the children, its ground line at y ground, centred on x.
void house(const Canvas& c, double x, double ground, bool doorOpen)
{
    // Painted from back to front, each part hiding the joints of the one before. doorOpen changes
    // just the door and its light, so the closed and open pictures fit over each other when they
    // melt together.
    cairo_t* cr = c.cr();
    // The hill.
    cairo_move_to(cr, 0, ground + 40);
    cairo_curve_to(cr, 500, ground - 60, 1300, ground - 50, width, ground + 60);
    cairo_line_to(cr, width, height);
    cairo_line_to(cr, 0, height);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0x141a2e), 4);
    // The leaning walls and roof.
    cairo_move_to(cr, x - 230, ground);
    cairo_line_to(cr, x - 250, ground - 330);
    cairo_line_to(cr, x + 215, ground - 350);
    cairo_line_to(cr, x + 235, ground);
    cairo_close_path(cr);
    c.fillAndOutline(slate, 5);
    cairo_move_to(cr, x - 300, ground - 320);
    cairo_line_to(cr, x - 30, ground - 610);
    cairo_line_to(cr, x + 270, ground - 345);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0x3a1f28), 5);
    cairo_rectangle(cr, x + 90, ground - 560, 48, 120);
    c.fillAndOutline(hex(0x2b2232), 4);
    // Planks.
    c.colour(ink, 0.35);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 6; ++i)
    {
        // Planks are 55 apart on the left and 57 on the right, so their tilt grows with height,
        // from 2 at the first to 10 at the fifth.
        cairo_move_to(cr, x - 240 + i * 3, ground - i * 55);
        cairo_line_to(cr, x + 225 - i, ground - i * 57);
    }
    cairo_stroke(cr);
    window(c, x - 170, ground - 260, 90, 100, true);
    window(c, x + 70, ground - 270, 90, 100, false);
    window(c, x - 60, ground - 480, 70, 70, false);
    // The door: dark, or open with the candle light pouring out.
    if (doorOpen)
    {
        // The light goes down before the door, whose outline then stays sharp. The patch on the
        // ground widens from 120 at the sill to 290 at its far end.
        c.glow(x + 20, ground - 60, 260, candle, 0.35);
        cairo_move_to(cr, x - 40, ground);
        cairo_line_to(cr, x - 120, ground + 120);
        cairo_line_to(cr, x + 170, ground + 120);
        cairo_line_to(cr, x + 80, ground);
        cairo_close_path(cr);
        c.colour(candle, 0.25);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x - 40, ground - 170, 120, 170);
    c.fillAndOutline(doorOpen ? candle : hex(0x2a1a14), 5);
    if (doorOpen)
    {
        // The open leaf hangs on the left side of the doorway. It is 55 wide against the doorway's
        // 120, and its outer edge is taller than the hinge side, so it seems to swing towards the
        // viewer.
        cairo_move_to(cr, x - 40, ground - 170);
        cairo_line_to(cr, x - 95, ground - 185);
        cairo_line_to(cr, x - 95, ground + 12);
        cairo_line_to(cr, x - 40, ground);
        cairo_close_path(cr);
        c.fillAndOutline(hex(0x2a1a14), 4);
    }
}

// A bare tree with crooked branches.
void tree(const Canvas& c, double x, double ground, double size)
{
    cairo_t* cr = c.cr();
    // Two curves meet in a point 420 * size above the ground. Offsets are measured from the root
    // at (x, ground), so a change of size leaves the foot of the tree in place.
    cairo_move_to(cr, x - 25 * size, ground);
    cairo_curve_to(cr, x - 10 * size, ground - 200 * size, x - 30 * size, ground - 300 * size, x,
                   ground - 420 * size);
    cairo_curve_to(cr, x + 10 * size, ground - 300 * size, x + 5 * size, ground - 200 * size, x + 25 * size,
                   ground);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0x0c0e18), 4);
    c.colour(hex(0x0c0e18));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each row gives start x, start height, end x and end height before scaling. With x 1550,
    // ground 830 and size 1.3, the first branch runs from (1543.5, 505) to (1342, 336).
    const std::array<std::array<double, 4>, 5> branches = {{{-5, 250, -160, 380},
                                                            {0, 300, 150, 420},
                                                            {-10, 350, -90, 470},
                                                            {5, 380, 80, 500},
                                                            {-8, 180, -130, 240}}};
    for (const auto& b : branches)
    {
        cairo_set_line_width(cr, 12 * size);
        cairo_move_to(cr, x + b[0] * size, ground - b[1] * size);
        cairo_curve_to(cr, x + b[2] * size * 0.4, ground - b[1] * size - 40 * size, x + b[2] * size * 0.8,
                       ground - b[3] * size + 30 * size, x + b[2] * size, ground - b[3] * size);
        cairo_stroke(cr);
    }
}

// A storybook caption under the picture.
void caption(const Canvas& c, const std::string& text, double alpha)
{
    if (alpha <= 0.0)
        return;
    // The text is drawn at full strength into a group and then faded as a whole; fading its layers
    // one at a time would let the lower ones show through.
    cairo_push_group(c.cr());
    engravedText(c, text, width / 2.0, 975, 50, cream, "EB Garamond", false);
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), alpha);
}

// Paints a full-size canvas scaled about the middle of the picture: at zoom 1.05 a point 100 from
// the centre lands 105 away. A zoom below 1 would leave a border uncovered. Save and restore keep
// the scaling away from whatever is drawn next.
void paintLayer(const Canvas& c, const Canvas& layer, double alpha = 1.0, double zoom = 1.0)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, width / 2.0, height / 2.0);
    cairo_scale(cr, zoom, zoom);
    cairo_translate(cr, -width / 2.0, -height / 2.0);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source is chosen.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// ---- The opening: the night, the house, the sister taken away, Hansel tied up ------------

// Grethel under the stranger's arm, her body level at height y, crying out and reaching back
// for the house; x: where her body ends behind his coat.
void grethelCarried(const Canvas& c, double x, double y, double step)
{
    cairo_t* cr = c.cr();
    const Rgb skin = hex(0xf1c8a0);
    const Rgb hair = hex(0xe8c25a);
    // The body runs from x - 200 to x + 30 with the head beyond its left end; the stranger's coat,
    // painted later, hides the right end.
    c.roundedRect(x - 200, y - 45, 230, 90, 40);
    c.fillAndOutline(hex(0x4e6fb0), 5);
    const double hx = x - 245;
    // The arm that reaches back.
    const double wave = std::sin(step * 1.7) * 20;
    cairo_move_to(cr, x - 170, y - 25);
    cairo_line_to(cr, x - 300, y - 135 + wave);
    // The same path is stroked twice, ink at 24 and skin at 14, which leaves an outline 5 wide on
    // each side. The first stroke must preserve the path, or the second would have nothing to
    // draw.
    c.colour(ink);
    cairo_set_line_width(cr, 24);
    cairo_stroke_preserve(cr);
    c.colour(skin);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    c.ellipse(x - 304, y - 140 + wave, 15, 15);
    c.fillAndOutline(skin, 4);
    // Braids behind the head, then the face, then the fringe.
    for (double side : {-1.0, 1.0})
    {
        c.ellipse(hx + side * 44, y + 40, 15, 40);
        c.fillAndOutline(hair, 4);
    }
    c.ellipse(hx, y, 50, 52);
    c.fillAndOutline(skin, 5);
    // Cairo's y axis points down, so these angles pass over the top of the head. The curve then
    // comes back to the exact start of the arc, which closes the fringe without a straight seam.
    cairo_arc(cr, hx, y - 4, 54, M_PI * 1.05, M_PI * 1.95);
    cairo_curve_to(cr, hx + 20, y - 30, hx - 20, y - 30, hx - 54 * std::cos(M_PI * 0.05),
                   y - 4 - 54 * std::sin(M_PI * 0.05));
    c.fillAndOutline(hair, 4);
    c.colour(ink);
    for (double side : {-1.0, 1.0})
    {
        // Each eye is filled before the next begins; left in one path, the second arc would be
        // joined to the first by a line.
        cairo_arc(cr, hx + side * 18, y + 2, 6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    c.ellipse(hx, y + 28, 10, 13);
    c.fillAndOutline(hex(0x5a1a1a), 3);
}

// The stranger in a top hat who carries Grethel off, his feet at (x, ground); step: walk phase.
void stranger(const Canvas& c, double x, double ground, double step)
{
    cairo_t* cr = c.cr();
    // Dropping the sign of the sine lifts the body twice in each walk cycle. At a step of pi / 2
    // the stride is 40 and the lift 8, while the feet stay on the ground line.
    const double bob = std::fabs(std::sin(step)) * 8;
    const double stride = std::sin(step) * 40;
    const Rgb coat = hex(0x1b1826);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double leg : {stride, -stride})
    {
        cairo_move_to(cr, x, ground - 170);
        cairo_line_to(cr, x + leg, ground);
        c.colour(ink);
        cairo_set_line_width(cr, 22);
        cairo_stroke(cr);
    }
    const double top = ground - 520 - bob;
    // She comes after the legs and before the coat, so the coat covers the end of her body; the
    // arm that holds her is painted later, across her.
    grethelCarried(c, x - 40, top + 175, step);
    // Long coat.
    cairo_move_to(cr, x - 55, top + 110);
    // The hem has to hide the tops of the legs at ground - 170; even at the full lift it hangs at
    // ground - 158.
    cairo_line_to(cr, x - 95, ground - 150 - bob);
    cairo_line_to(cr, x + 85, ground - 150 - bob);
    cairo_line_to(cr, x + 50, top + 110);
    cairo_close_path(cr);
    c.fillAndOutline(coat, 5);
    // Head and hat.
    c.ellipse(x, top + 75, 38, 45);
    c.fillAndOutline(hex(0x8a8296), 5);
    cairo_rectangle(cr, x - 42, top - 45, 84, 95);
    c.fillAndOutline(coat, 5);
    cairo_rectangle(cr, x - 70, top + 40, 140, 16);
    c.fillAndOutline(coat, 4);
    // A cold grin.
    c.colour(ink);
    cairo_set_line_width(cr, 3);
    // With y pointing down, angles between 0.2 and 2.2 trace the lower part of the circle, so the
    // mouth curves up at its ends.
    cairo_arc(cr, x + 12, top + 88, 14, 0.2, 2.2);
    cairo_stroke(cr);
    // His arm round her waist.
    cairo_move_to(cr, x - 20, top + 140);
    cairo_curve_to(cr, x - 60, top + 200, x - 110, top + 230, x - 150, top + 215);
    c.colour(ink);
    cairo_set_line_width(cr, 34);
    cairo_stroke_preserve(cr);
    c.colour(coat);
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    c.ellipse(x - 158, top + 212, 20, 17);
    c.fillAndOutline(hex(0x8a8296), 4);
    c.ellipse(x, ground + 5, 120, 16);
    c.colour(ink, 0.4);
    cairo_fill(cr);
}

// Hansel tied to a kitchen chair; blink from 0 (eyes open) to 1 (shut).
void tiedHansel(const Canvas& c, double x, double ground, double blink)
{
    cairo_t* cr = c.cr();
    const Rgb wood = hex(0x6b4226);
    const Rgb skin = hex(0xf1c8a0);
    const Rgb rope = hex(0xd9c08a);
    c.ellipse(x, ground, 230, 30);
    c.colour(ink, 0.5);
    cairo_fill(cr);
    // Chair back and legs.
    for (double side : {-1.0, 1.0})
    {
        // The posts stand 150 to each side, wider than the body, so they stay visible and the rope
        // can reach them.
        cairo_rectangle(cr, x + side * 150 - 16, ground - 620, 32, 620);
        c.fillAndOutline(wood, 5);
    }
    cairo_rectangle(cr, x - 160, ground - 600, 320, 40);
    c.fillAndOutline(wood, 5);
    cairo_rectangle(cr, x - 190, ground - 270, 380, 40);
    c.fillAndOutline(hex(0x7d5030), 5);
    // Legs and shoes.
    for (double side : {-1.0, 1.0})
    {
        cairo_rectangle(cr, x + side * 60 - 35, ground - 240, 70, 210);
        c.fillAndOutline(hex(0x3b4a6b), 5);
        c.ellipse(x + side * 65, ground - 25, 55, 28);
        c.fillAndOutline(hex(0x2a1c14), 5);
    }
    // Body in a striped nightshirt.
    c.roundedRect(x - 120, ground - 520, 240, 270, 60);
    c.colour(hex(0xa8493b));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    c.colour(hex(0xd9826a), 0.6);
    for (int i = 0; i < 4; ++i)
        cairo_rectangle(cr, x - 110 + i * 60, ground - 515, 18, 260);
    cairo_fill(cr);
    cairo_restore(cr);
    // The fill used up the path, so the shape is laid out again. It is stroked after the clip is
    // gone, otherwise the outer half of the outline would be cut off.
    c.roundedRect(x - 120, ground - 520, 240, 270, 60);
    c.colour(ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The rope, wound three times and knotted.
    for (int i = 0; i < 3; ++i)
    {
        // At 350 wide against the body's 240, the bands cross both chair posts, which is what
        // binds him to the chair.
        c.roundedRect(x - 175, ground - 470 + i * 60, 350, 30, 14);
        c.fillAndOutline(rope, 4);
    }
    c.ellipse(x + 30, ground - 380, 30, 24);
    c.fillAndOutline(rope, 4);
    // Head, hair, worried face.
    const double hy = ground - 640;
    c.ellipse(x, hy, 120, 125);
    c.fillAndOutline(skin, 6);
    cairo_move_to(cr, x - 125, hy - 20);
    for (int i = 0; i <= 8; ++i)
    {
        // Nine points run over the head from left to right, the odd ones further out, which makes
        // four spikes. Point 1 lies at 9/8 pi and radius 175, about 162 left of the centre and 70
        // above hy. Closing the path draws the straight fringe.
        const double a = M_PI + i * M_PI / 8;
        const double r = i % 2 ? 175 : 120;
        cairo_line_to(cr, x + std::cos(a) * r, hy - 10 + std::sin(a) * r * 0.9);
    }
    cairo_close_path(cr);
    c.fillAndOutline(hex(0xe8b84a), 5);
    for (double side : {-1.0, 1.0})
    {
        const double ex = x + side * 45;
        // The value is used as a switch: above 0.5 the eyes are shut lines, otherwise they are
        // fully open.
        if (blink > 0.5)
        {
            c.colour(ink);
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, ex - 22, hy + 10);
            cairo_line_to(cr, ex + 22, hy + 10);
            cairo_stroke(cr);
        }
        else
        {
            c.ellipse(ex, hy + 5, 24, 30);
            c.fillAndOutline(hex(0xfaf6ea), 4);
            c.ellipse(ex + 4, hy + 10, 9, 12);
            c.colour(ink);
            cairo_fill(cr);
        }
        // Eyebrows raised in worry.
        c.colour(ink);
        cairo_set_line_width(cr, 6);
        // Multiplying by side mirrors the brows: on both sides the inner end is 18 higher than the
        // outer one, which gives the worried look.
        cairo_move_to(cr, ex - 25 * side, hy - 58);
        cairo_line_to(cr, ex + 22 * side, hy - 40);
        cairo_stroke(cr);
    }
    c.colour(ink);
    cairo_set_line_width(cr, 5);
    // This arc takes the upper part of the circle, so the corners of the mouth turn down.
    cairo_arc(cr, x, hy + 75, 22, 1.15 * M_PI, 1.85 * M_PI);
    cairo_stroke(cr);
}

// A candle on a stool; y: the top of the candle.
void candleFlame(const Canvas& c, double x, double y, double flicker)
{
    cairo_t* cr = c.cr();
    // flicker is expected between -1 and 1, which moves the glow's size between 480 and 560 and
    // its strength between 0.17 and 0.27. The flame's tip moves with it, from 60 to 80 above y.
    c.glow(x, y - 40, 520 + 40 * flicker, candle, 0.22 + 0.05 * flicker);
    for (double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, x + side * 70, y + 130);
        cairo_line_to(cr, x + side * 95, y + 380);
        c.colour(ink);
        cairo_set_line_width(cr, 26);
        cairo_stroke_preserve(cr);
        c.colour(hex(0x5a3820));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    c.roundedRect(x - 120, y + 110, 240, 34, 8);
    c.fillAndOutline(hex(0x6b4226), 5);
    cairo_rectangle(cr, x - 18, y, 36, 110);
    c.fillAndOutline(hex(0xeee2c0), 4);
    cairo_move_to(cr, x, y - 70 - 10 * flicker);
    cairo_curve_to(cr, x + 22, y - 30, x + 14, y - 4, x, y - 4);
    cairo_curve_to(cr, x - 14, y - 4, x - 22, y - 30, x, y - 70 - 10 * flicker);
    c.fillAndOutline(sodium, 3);
}

// Backgrounds painted once and reused for the 250 frames of the opening, so a frame has to draw
// just what moves. The house is kept twice, with its door shut and open.
struct OpeningLayers
{
    Canvas night{width, height};
    Canvas house{width, height};
    Canvas houseOpen{width, height};
    Canvas room{width, height};
};

void drawNight(const Canvas& c)
{
    Rng rng(101);
    paintNightSky(c, filmNight(760, 420, {1460, 250}, 95), rng);
    town(c, rng, 880);
    finishScene(c, 102);
}

// Both versions use the same seed and positions for sky, tree and house, so that little but the
// door changes between them.
void drawHouse(const Canvas& c, bool doorOpen)
{
    Rng rng(201);
    paintNightSky(c, filmNight(700, 300, {1560, 190}, 80), rng);
    tree(c, 1550, 830, 1.3);
    house(c, 800, 840, doorOpen);
    finishScene(c, doorOpen ? 203 : 202);
}

void drawRoom(const Canvas& c)
{
    c.verticalGradient(0, 0, width, 820, hex(0x120c10), hex(0x24161a));
    c.verticalGradient(0, 820, width, height - 820, hex(0x1e1412), hex(0x0a0706));
    c.colour(ink, 0.5);
    cairo_set_line_width(c.cr(), 3);
    // The wall boards stop at 820, where the two gradients meet as the edge of the floor. The
    // lines lean by 6 to match the crooked house.
    for (int x = 40; x < width; x += 130)
    {
        cairo_move_to(c.cr(), x, 0);
        cairo_line_to(c.cr(), x + 6, 820);
    }
    cairo_stroke(c.cr());
    finishScene(c, 301);
}

// One picture of the opening at time t.
void openingFrame(const Canvas& c, const OpeningLayers& layers, double t)
{
    struct Scene
    {
        double start;
        double end;
        const char* text;
    };
    // Each scene starts before the previous one ends, so that they overlap. The first, held 0.4 s
    // longer below, lasts until 3.3 while the second starts at 2.5.
    const std::array<Scene, 4> scenes = {{
        {0.2, 2.9, "Il était une fois, par une nuit d'hiver, une ville endormie…"},
        {2.5, 5.4, "Dans une maison de travers vivaient Hansel et sa sœur Grethel."},
        {5.0, 7.9, "Cette nuit-là, leurs parents vendirent Grethel à un inconnu."},
        {7.5, 10.0, "Et Hansel, lui, se réveilla ligoté…"},
    }};
    // The same canvas serves each frame, so the last picture must be wiped, or it would show
    // through while a scene is partly transparent.
    c.fillAll(hex(0x000000));
    for (std::size_t i = 0; i < scenes.size(); ++i)
    {
        const Scene& s = scenes[i];
        // The story comes out of black, and each picture melts into the next.
        const double alpha = shown(t, s.start, s.end + (i == 3 ? 0.0 : 0.4), 0.45);
        if (alpha <= 0.0)
            continue;
        // Progress through the scene. It goes past 1 during the extra 0.4 s, to about 1.15 in the
        // first scene, so the slow zoom and the clouds keep moving while the picture fades.
        const double u = (t - s.start) / (s.end - s.start);
        // The scene and its caption are gathered in a group and faded together. The later scene
        // lies on top, so it covers the earlier one as it gains strength.
        cairo_push_group(c.cr());
        switch (i)
        {
        case 0:
            paintLayer(c, layers.night, 1.0, 1.0 + 0.03 * u);
            cloud(c, 1700 - 260 * u, 260, 0.9, 0.55);
            cloud(c, 400 - 120 * u, 150, 0.7, 0.35);
            break;
        case 1: paintLayer(c, layers.house, 1.0, 1.0 + 0.05 * u); break;
        case 2:
            // The fixed zoom equals the one the closed house reaches at its end, so the house
            // hardly shifts when the door opens.
            paintLayer(c, layers.houseOpen, 1.0, 1.05);
            // He walks from x 960 to 1660 and arrives at u of about 0.91; the clamp in smooth
            // stops him there even when u passes 1.
            stranger(c, 960 + 700 * smooth(u * 1.1), 960, u * 14);
            break;
        default:
            paintLayer(c, layers.room);
            // Two sines of different speed add up to an uneven flicker that stays between -1 and
            // 1.
            candleFlame(c, 1450, 640, std::sin(t * 23) * 0.5 + std::sin(t * 37) * 0.5);
            // The eyes shut while u is between 0.42 and 0.48, that is from 8.55 to 8.70 s, or four
            // frames.
            tiedHansel(c, 880, 1000, std::fabs(u - 0.45) < 0.03 ? 1.0 : 0.0);
            c.vignette(0.5);
            break;
        }
        // Captions take turns and don't overlap: the first is gone at 2.8 s and the second begins
        // at 2.85 s.
        caption(c, s.text, shown(t, s.start + 0.35, s.end - 0.1, 0.35));
        cairo_pop_group_to_source(c.cr());
        cairo_paint_with_alpha(c.cr(), alpha);
    }
}

void writeOpening(const std::string& path)
{
    constexpr double seconds = 10.0;
    OpeningLayers layers;
    drawNight(layers.night);
    drawHouse(layers.house, false);
    drawHouse(layers.houseOpen, true);
    drawRoom(layers.room);
    // The music has to be complete before the writer is created, since the writer takes it at the
    // start. It is as long as the film.
    const AudioClip music = theme(seconds, 1, false);
    VideoWriter video(path, width, height, framesPerSecond, music);
    Canvas picture(width, height);
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame)
    {
        openingFrame(picture, layers, static_cast<double>(frame) / framesPerSecond);
        video.addFrame(picture);
    }
    video.finish();
}

// ---- The credits: everything rolls up over the sleeping town ------------------------------

enum class Style
{
    Title,
    Heading,
    Line,
    Small,
    Gap
};

struct CreditLine
{
    Style style;
    const char* text;
};

// The roll from top to bottom. The last entry has to be a heading, because creditsFrame uses a
// heading's height to bring it to rest in the middle.
const CreditLine credits[] = {
    {Style::Title, "Vessane"},
    {Style::Small, "Un conte de la nuit"},
    {Style::Gap, ""},
    {Style::Heading, "L'équipe"},
    {Style::Line, "Direction artistique et programmation : l'équipe Vessane"},
    {Style::Line, "Scénario et dialogues : l'équipe Vessane"},
    {Style::Line, "Dessins, animations et vidéos : l'équipe Vessane"},
    {Style::Line, "Musique et bruitages : l'équipe Vessane"},
    {Style::Gap, ""},
    {Style::Heading, "Fait avec des logiciels libres"},
    {Style::Line, "SFML — licence zlib/png"},
    {Style::Line, "FFmpeg — LGPL 2.1 ou ultérieure"},
    {Style::Line, "cairo — LGPL 2.1 ou MPL 1.1"},
    {Style::Line, "OpenAL Soft — LGPL 2 ou ultérieure"},
    {Style::Line, "libogg et libvorbis — licence BSD"},
    {Style::Line, "x264, pour encoder les vidéos — GPL 2 ou ultérieure"},
    {Style::Line, "GoogleTest — licence BSD à 3 clauses"},
    {Style::Line, "Google Benchmark — licence Apache 2.0"},
    {Style::Gap, ""},
    {Style::Heading, "Polices"},
    {Style::Line, "EB Garamond, de Georg Duffner — SIL Open Font License 1.1"},
    {Style::Line, "Blankenburg, de Peter Wiegel — SIL Open Font License 1.1"},
    {Style::Gap, ""},
    {Style::Small, "Merci à celles et ceux qui écrivent ces logiciels et les partagent."},
    {Style::Gap, ""},
    {Style::Gap, ""},
    {Style::Heading, "Merci d'avoir joué !"},
};

// Vertical room for one entry. columnHeight and drawColumn both use it, so the canvas is as tall
// as the text needs; a new style needs a case here and in drawColumn.
double lineHeight(Style style)
{
    switch (style)
    {
    case Style::Title: return 230;
    case Style::Heading: return 110;
    case Style::Line: return 68;
    case Style::Small: return 60;
    case Style::Gap: return 80;
    }
    return 0;
}

// Sets the height of the column canvas; the present list adds up to 2222.
double columnHeight()
{
    double total = 0;
    for (const CreditLine& line : credits)
        total += lineHeight(line.style);
    return total;
}

// The whole roll, drawn once on a tall transparent column.
void drawColumn(const Canvas& c)
{
    double y = 0;
    for (const CreditLine& line : credits)
    {
        // Text is placed by the middle of its own slot: the title fills 0 to 230 and is centred at
        // 115, the next small line fills 230 to 290 and is centred at 260.
        const double centre = y + lineHeight(line.style) / 2;
        switch (line.style)
        {
        case Style::Title:
            engravedText(c, line.text, width / 2.0, centre, 190, cream, "Blankenburg_UNZ1A", false);
            break;
        case Style::Heading: engravedText(c, line.text, width / 2.0, centre + 10, 58, sodium); break;
        case Style::Line:
            engravedText(c, line.text, width / 2.0, centre, 42, cream, "EB Garamond", false);
            break;
        case Style::Small:
            engravedText(c, line.text, width / 2.0, centre, 34, mist, "EB Garamond", false);
            break;
        case Style::Gap: break;
        }
        y += lineHeight(line.style);
    }
}

void drawCreditsSky(const Canvas& c)
{
    Rng rng(401);
    paintNightSky(c, filmNight(820, 520, {1660, 170}, 70), rng);
    town(c, rng, 990, 0.55);
    // A darker page down the middle, where the names roll.
    cairo_pattern_t* page = cairo_pattern_create_linear(0, 0, width, 0);
    cairo_pattern_add_color_stop_rgba(page, 0.12, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(page, 0.3, 0, 0, 0.02, 0.35);
    cairo_pattern_add_color_stop_rgba(page, 0.7, 0, 0, 0.02, 0.35);
    cairo_pattern_add_color_stop_rgba(page, 0.88, 0, 0, 0, 0);
    // The context keeps its own reference to the pattern, so it can be destroyed right after
    // painting.
    cairo_set_source(c.cr(), page);
    cairo_paint(c.cr());
    cairo_pattern_destroy(page);
    finishScene(c, 402);
}

void creditsFrame(const Canvas& c, const Canvas& sky, const Canvas& column, double t, double seconds)
{
    // The roll climbs from below the screen until its last line rests in the middle.
    const double rest = height / 2.0 - (column.height() - lineHeight(Style::Heading) / 2);
    const double travel = height - rest;
    // The last 3.5 s are kept for standing still and fading, so seconds must be more than 3.5. In
    // the 20 s film the roll stops at 16.5 s and the fade begins at 19.2 s.
    const double rollTime = seconds - 3.5;
    const double top = height - travel * std::min(1.0, t / rollTime);
    // The sky fills the picture and so also wipes the frame before.
    paintLayer(c, sky);
    cairo_t* cr = c.cr();
    // The mask is fixed to the screen, not to the column: lines fade in as they rise through 86 to
    // 74 percent of the height and fade out between 20 and 6 percent. Just its alpha counts, not
    // its colour.
    cairo_pattern_t* edges = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgba(edges, 0.06, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edges, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(edges, 0.74, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(edges, 0.86, 0, 0, 0, 0);
    cairo_set_source_surface(cr, column.surface(), 0, top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_mask(cr, edges);
    cairo_pattern_destroy(edges);
    // Out of black at the start, back to black at the end.
    const double dark = 1.0 - shown(t, 0.0, seconds, 0.8);
    if (dark > 0.0)
    {
        // Painted last so that the darkness covers sky and text alike. It is complete at t = 0 and
        // gone by 0.8 s.
        c.colour(hex(0x000000), dark);
        cairo_paint(cr);
    }
}

void writeCredits(const std::string& path)
{
    constexpr double seconds = 20.0;
    Canvas sky(width, height);
    drawCreditsSky(sky);
    const Canvas column(width, static_cast<int>(columnHeight()));
    // The text is laid out once here; each frame then just moves the finished column, which spares
    // setting the lettering 500 times.
    drawColumn(column);
    const AudioClip music = theme(seconds, 2, true);
    VideoWriter video(path, width, height, framesPerSecond, music);
    Canvas picture(width, height);
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame)
    {
        creditsFrame(picture, sky, column, static_cast<double>(frame) / framesPerSecond, seconds);
        video.addFrame(picture);
    }
    // Ends the film after the last frame has been added; no picture may follow.
    video.finish();
}
} // namespace

// Ties each output name to the function that makes it. Both functions take the path to write as
// their argument, so they don't depend on the names given here.
void registerVideos(Generator& generator)
{
    generator.add("videos/debut de partie.mp4", writeOpening);
    generator.add("videos/Crédits.mp4", writeCredits);
}
