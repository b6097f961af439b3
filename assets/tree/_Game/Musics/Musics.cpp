/*
 * Synthesises three looping pieces from chord tables and note strings, and registers each to be
 * written as an audio clip. The pieces are built alike: the count of bars and the beat fix the
 * loop's length, sounds are mixed in at times given in seconds, and a last render turns the loop
 * into the clip. Within a piece one random generator with a constant seed feeds the timing shifts
 * and many of the timbres, so adding or moving a draw changes what follows. A melody string has to
 * span as many bars as its chord table.
 */
#include "tree/Tree.h"

#include "kit/Loop.h"
#include "kit/Score.h"
#include "kit/Voices.h"

#include <cmath>
#include <string>
#include <vector>

// The music of the game's three places: the house (a clock and a sleepy piano), the streets (a
// street accordion in the cold wind) and the cabaret's bar (a swung blues).
namespace
{

// Twelve bars of four one-second beats give a 48-second loop. A tick falls on each beat, the even
// ones higher and a little louder, like a clock's two strokes.
AudioClip house()
{
    const double beat = 1.0; // the clock sets the pace
    const std::vector<Chord> bars =
        chords({"Dm", "Dm", "Bb", "Bb", "Gm", "Gm", "A", "A", "Dm", "Bb", "Gm", "A7"});
    Loop loop(bars.size() * 4 * beat);
    Rng rng(13);
    for (std::size_t t = 0; t < bars.size() * 4; ++t)
        loop.add(clockTick(t % 2 == 0 ? 3100.0 : 2450.0, rng), static_cast<double>(t) * beat,
                 t % 2 ? 0.16f : 0.2f, 0.45, 0.25f);
    const std::vector<Note> melody =
        parseNotes("r A4 F4 E4 | D4:4 | r Bb4 A4 G4 | F4:4 | r G4 Bb4 D5 | C5:2 Bb4:2 | A4:2 C#5:2 | E5:4 | "
                   "r F5 E5 D5 | D5:2 Bb4:2 | G4:2 Bb4 A4 | A4:4");
    // Each note is held for 1.3 times its written length, so it rings into the next one, and
    // starts up to 0.04 s late to loosen it against the strict clock.
    for (const Note& n : melody)
        loop.add(piano(midiToHz(n.midi), n.beats * beat * 1.3, 0.25 + 0.1 * rng.uniform(), rng),
                 n.beat * beat + rng.range(0.0, 0.04), 0.55f, -0.15, 0.8f);
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
    {
        const Chord& c = bars[bar];
        const double at = bar * 4 * beat;
        loop.add(piano(midiToHz(c.root - 12), 3.5, 0.2, rng), at, 0.45f, 0.1, 0.7f);
        // Root, fifth and the third an octave up (15 semitones if minor, 16 if major). Each pad
        // lasts 5.5 s and starts 0.7 s before its bar, so neighbouring chords overlap by 1.5 s;
        // the first one therefore starts at -0.7 s, before the loop's own beginning.
        for (const int step : {0, 7, c.minor ? 15 : 16})
            loop.add(pad(midiToHz(c.root + step), 4 * beat + 1.5), at - 0.7, 0.09f, step == 7 ? 0.5 : -0.4,
                     0.9f);
    }
    return loop.render(0.85, 0.6, 0.45f, 6000.0, level::music);
}

// Cold air along the street: noise whose colour and strength drift in cycles that fit the loop.
Signal wind(double length, Rng& rng)
{
    Signal air(toFrames(length), 0.f);
    for (float& s : air)
        s = static_cast<float>(white(rng));
    Biquad gust(Biquad::BandPass, 600.0, 1.5);
    std::size_t i = 0;
    filterAroundLoop(air,
                     [&](float s)
                     {
                         // The phase comes from the position modulo the loop, so it stays right if
                         // the filter runs past the end. The sines below turn 3, 7 and 5 whole
                         // times per loop; a fractional count would leave a jump at the seam.
                         const double turn = twoPi * seconds(i % air.size()) / length;
                         // The band's centre moves between about 180 and 920 Hz, retuned once in
                         // 64 samples because the drift is slow. The first sample already retunes
                         // it, before anything is filtered.
                         if (i % 64 == 0)
                             gust.tune(550.0 + 250.0 * std::sin(3 * turn) + 120.0 * std::sin(7 * turn + 2.0),
                                       2.0);
                         ++i;
                         return static_cast<float>(0.6 + 0.4 * std::sin(5 * turn + 0.5)) * gust.process(s);
                     });
    return air;
}

// Forty bars of three 0.4-second beats, 48 s in all: a waltz with the bass on the first beat and
// accordion chords on the other two.
AudioClip street()
{
    const double beat = 0.4;
    const std::vector<Chord> bars = chords({"Em", "Em", "Am", "Am", "B7", "B7", "Em",  "Em", //
                                            "Em", "Em", "Am", "Am", "D7", "G",  "B7",  "B7", //
                                            "C",  "C",  "Am", "Am", "Em", "Em", "F#m", "B7", //
                                            "Em", "Em", "Am", "Am", "B7", "B7", "Em",  "Em", //
                                            "Am", "Am", "Em", "Em", "C",  "B7", "Em",  "B7"});
    Loop loop(bars.size() * 3 * beat);
    Rng rng(14);
    const std::vector<Note> melody =
        parseNotes("B4:2 E5 | G5:2 F#5 | E5:2 C5 | A4:3 | B4 D#5 F#5 | A5:2 G5 | F#5 E5 D#5 | E5:3 | "
                   "G5:2 F#5 | E5:2 B4 | C5 E5 A5 | A5:2 G5 | F#5:2 D5 | G5:2 B4 | D#5:2 F#5 | B4:3 | "
                   "G5:2 E5 | C5:2 E5 | A5:2 E5 | C5:3 | B4:2 E5 | G5:2 B5 | A5:2 C5 | B4:3 | "
                   "B4:2 E5 | G5:2 F#5 | E5:2 C5 | A4:3 | B4 D#5 F#5 | B5:2 A5 | G5 F#5 D#5 | E5:3 | "
                   "C5 E5 A5 | C6:2 B5 | B5 G5 E5 | E5:3 | E5 G5 C6 | B5:2 A5 | G5:2 E5 | F#5:2 D#5");
    for (const Note& n : melody)
        loop.add(accordion(midiToHz(n.midi), n.beats * beat * 0.95), n.beat * beat + rng.range(0.0, 0.02),
                 0.5f, -0.25, 0.9f);
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
    {
        const Chord& c = bars[bar];
        const double at = bar * 3 * beat;
        // Even bars take the root, odd bars the fifth. This follows the bar's index and not the
        // chord changes, so the G at index 13 has a D under it.
        const int bass = c.root - 24 + (bar % 2 ? 7 : 0);
        // Notes under MIDI 28 (E1) go up one octave: 27 sounds as 39, while 28 stays.
        loop.add(pluckedString(midiToHz(bass < 28 ? bass + 12 : bass), 2.5 * beat, 0.25, rng), at, 0.7f, 0.0,
                 0.5f);
        std::vector<int> tones = {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
        // The seventh, dropped an octave to two semitones below the root, takes the root's place,
        // so the chord keeps three notes: B7 becomes A, D#, F#.
        if (c.seventh)
            tones[0] = c.root + 10 - 12;
        for (int b = 1; b < 3; ++b)
            for (const int tone : tones)
                loop.add(accordion(midiToHz(tone), 0.7 * beat), at + b * beat, 0.12f, 0.35, 0.8f);
    }
    // A thin, glassy high fifth that never lets go: its fading tail comes round over its rise.
    for (const double midi : {76.0, 83.0})
        loop.add(pad(midiToHz(midi), loop.length() + 2.0, 2.0), 0.0, 0.025f, midi > 80 ? 0.6 : -0.6, 1.0f);
    // The wind gets the loop's exact length, on which its whole cycles depend.
    loop.add(wind(loop.length(), rng), 0.0, 0.05f, 0.0, 0.5f);
    return loop.render(0.9, 0.55, 0.75f, 3800.0, level::music);
}

// The chord tones a walking bass may step on, and the voicing the piano comps with.
struct BluesBar
{
    Chord chord;
    // MIDI notes played exactly as written. None of the four voicings used below holds its chord's
    // root, which is left to the bass.
    std::vector<int> voicing;
};

// A twelve-bar minor blues played twice at 108 beats a minute, 24 bars or about 53.3 s. The
// accompaniment repeats the same chords, but the horn's melody is written through both choruses.
AudioClip bar()
{
    const double beat = 60.0 / 108.0;
    // Where the off-beat quaver falls within a beat: two thirds of the way instead of half,
    // matching the 2/3 and 1/3 lengths in the melody.
    const double swing = 2.0 / 3.0;
    const BluesBar cm = {chord("Cm7"), {63, 67, 70, 74}};
    const BluesBar fm = {chord("Fm7"), {56, 60, 63, 67}};
    const BluesBar ab = {chord("Ab7"), {54, 60, 63, 65}};
    const BluesBar g = {chord("G7"), {65, 68, 71, 75}};
    const std::vector<BluesBar> chorus = {cm, cm, cm, cm, fm, fm, cm, cm, ab, g, cm, g};
    std::vector<BluesBar> bars = chorus;
    bars.insert(bars.end(), chorus.begin(), chorus.end());
    Loop loop(bars.size() * 4 * beat);
    Rng rng(15);

    for (std::size_t b = 0; b < bars.size(); ++b)
    {
        const Chord& c = bars[b].chord;
        // The modulo makes the last bar look ahead to the first, so the bass leads back into the
        // loop's start.
        const int next = bars[(b + 1) % bars.size()].chord.root - 12;
        const int root = c.root - 12;
        const int third = c.minor ? 3 : 4;
        // The order matters: the second beat draws from the first two entries (third, fifth), the
        // third beat from the last three (seventh, fourth, sixth).
        const std::vector<int> steps = {third, 7, 10, 5, 9};
        const int second = root + steps[rng.next() % 2];
        const int thirdBeat = root + steps[2 + rng.next() % 3];
        // The fourth beat lands a semitone above or below the next bar's root.
        const int approach = next + (rng.next() % 2 ? 1 : -1);
        const double at = b * 4 * beat;
        const int walk[4] = {root, second, thirdBeat, approach};
        for (int k = 0; k < 4; ++k)
            loop.add(pluckedString(midiToHz(walk[k] < 33 ? walk[k] + 12 : walk[k]), 0.92 * beat, 0.2, rng),
                     at + k * beat + rng.range(0.0, 0.008), 0.8f, 0.05, 0.2f);
        // Ride: spang, spang-a, spang, spang-a.
        const double ride[6] = {0, 1, 1 + swing, 2, 3, 3 + swing};
        const float rideLevel[6] = {0.10f, 0.13f, 0.07f, 0.10f, 0.13f, 0.07f};
        for (int k = 0; k < 6; ++k)
            loop.add(rideCymbal(1.2, rng), at + ride[k] * beat, rideLevel[k], 0.45, 0.3f);
        // Beats count from 0, so the hi-hat closes on the second and fourth, and the brush below
        // sweeps from the first and third.
        for (int k : {1, 3})
            loop.add(hiHat(rng), at + k * beat, 0.12f, 0.3, 0.1f);
        for (int k : {0, 2})
            loop.add(brush(2 * beat * 0.9, rng), at + k * beat, 0.06f, -0.3, 0.3f);
        // Comping: a Charleston, or a push on the last swung quaver.
        const std::vector<double> hits =
            b % 3 == 2 ? std::vector<double>{1 + swing, 3 + swing} : std::vector<double>{0, 1 + swing};
        // Every third bar uses the push, at 1.67 and 3.67 beats; the others play at 0 and 1.67. As
        // 12 divides by 3, both choruses get the same pattern.
        for (const double h : hits)
            for (const int tone : bars[b].voicing)
                loop.add(piano(midiToHz(tone), 0.4 * beat, 0.35 + 0.1 * rng.uniform(), rng), at + h * beat,
                         0.22f, -0.35, 0.5f);
    }
    const std::vector<Note> melody =
        parseNotes("r:2/3 G4:1/3 Bb4:2/3 C5:1/3 Eb5:2 | D5:2/3 C5:1/3 Bb4:1 G4:2 | "
                   "r:1 Eb5:2/3 F5:1/3 Gb5:2/3 F5:1/3 Eb5:1 | C5:3 r:1 | "
                   "r:2/3 Ab4:1/3 C5:2/3 Eb5:1/3 F5:2 | Ab5:2/3 G5:1/3 F5:1 Eb5:1 C5:1 | "
                   "Eb5:2/3 D5:1/3 C5:1 Bb4:2 | G4:3 r:1 | "
                   "r:2/3 Gb5:1/3 F5:2/3 Eb5:1/3 C5:2 | B4:2/3 D5:1/3 F5:1 Ab5:2 | "
                   "G5:2/3 Eb5:1/3 C5:1 r:1 G4:2/3 Bb4:1/3 | C5:1 B4:1 r:2 | "
                   "G5:3 Eb5:2/3 F5:1/3 | G5:2/3 F5:1/3 Eb5:2/3 C5:1/3 Bb4:2 | "
                   "C5:2/3 Eb5:1/3 G5:2/3 Bb5:1/3 C6:2 | Bb5:2/3 G5:1/3 Gb5:1 F5:1 Eb5:1 | "
                   "F5:3 Ab5:1 | C6:2/3 Ab5:1/3 F5:1 Eb5:2/3 C5:1/3 Eb5:1 | "
                   "G5:2 Eb5:2/3 C5:1/3 G4:1 | r:4 | "
                   "Eb5:2/3 Gb5:1/3 F5:1 Eb5:2/3 C5:1/3 Ab4:1 | B4:2/3 D5:1/3 F5:2/3 Ab5:1/3 G5:2 | "
                   "Eb5:2/3 D5:1/3 C5:3 | r:2 G4:2/3 Bb4:1/3 B4:1");
    // The melody is written an octave above where the horn sounds, so G4 plays as G3.
    for (const Note& n : melody)
        loop.add(mutedHorn(midiToHz(n.midi - 12), n.beats * beat * 0.97, rng),
                 n.beat * beat + rng.range(0.0, 0.015), 0.6f, 0.15, 0.5f);
    return loop.render(0.55, 0.6, 0.3f, 9000.0, level::music);
}
} // namespace

// Only registers the pieces: each is composed when its callback runs with the path to write.
void addGameMusics(Generator& generator)
{
    generator.add(resource::music::house, [](const std::string& p) { house().write(p); });
    generator.add(resource::music::street, [](const std::string& p) { street().write(p); });
    generator.add(resource::music::bar, [](const std::string& p) { bar().write(p); });
}
