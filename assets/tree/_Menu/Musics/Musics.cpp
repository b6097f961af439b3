#include "tree/Tree.h"

#include "kit/Loop.h"
#include "kit/Score.h"
#include "kit/Voices.h"

#include <cmath>
#include <string>
#include <vector>

// The menu's music, a tired music box playing the game's lullaby, and the credits', the lullaby
// brightened on glockenspiel and strings.
namespace
{

double cents(Rng& rng, double spread)
{
    return rng.range(-spread, spread) / 100.0;
}

// The theme's three phrases: the lullaby, its answer, and the lullaby again with its pins bent.
const std::string themeA = "E5:2 G5 | C6:2 B5 | A5:2 G5 | E5:3 | F5:2 A5 | G5:2 E5 | D5:2 E5 | C5:3";
const std::string themeB = "E5 G5 C6 | E6:2 D6 | C6 B5 A5 | G5:3 | A5:2 C6 | B5:2 G5 | F5:2 D5 | G5:3";
const std::string themeBent = "E5:2 G5 | C6:2 B5 | Ab5:2 G5 | Eb5:3 | F5:2 Ab5 | G5:2 Eb5 | D5:2 Db5 | C5:3";
const std::string themeCadence = "E5 G5 C6 | E6:2 D6 | C6 B5 A5 | G5:3 | A5:2 C6 | B5:2 D6 | D6:2 B5 | C6:3";

// Broken chords in six quavers a bar: root, fifth, tenth, fifth, octave, fifth.
std::vector<Note> brokenChords(const std::vector<Chord>& bars, int octaveShift)
{
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
    {
        const Chord& c = bars[bar];
        const int third = c.minor ? 15 : 16;
        const int pattern[6] = {0, 7, third, 7, 12, 7};
        for (int q = 0; q < 6; ++q)
            notes.push_back(
                {bar * 3.0 + q * 0.5, static_cast<double>(c.root + pattern[q] + octaveShift), 0.5});
    }
    return notes;
}

AudioClip menuTheme()
{
    const double beat = 60.0 / 84.0;
    const std::vector<Chord> bars = chords({"C", "C", "F",  "C",  "F",  "C",  "G",  "C",  //
                                            "C", "C", "Am", "G",  "F",  "G",  "Dm", "G7", //
                                            "C", "C", "Fm", "Cm", "Fm", "Cm", "G7", "Cm"});
    Loop loop(bars.size() * 3 * beat);
    Rng rng(11);
    // The spring is tired: the whole box drifts in pitch, in cycles that fit the loop exactly.
    auto drift = [&](double t)
    {
        const double turn = twoPi * t / loop.length();
        return 0.12 * std::sin(9 * turn) + 0.05 * std::sin(31 * turn + 1.0);
    };
    auto play = [&](const std::vector<Note>& notes, float level, double pan, double wrongness)
    {
        for (const Note& n : notes)
        {
            const double at = n.beat * beat + rng.range(-0.012, 0.012);
            // The last phrase has bent pins: a few notes sour by a quarter tone.
            const bool late = n.beat >= 48.0;
            const double bend = late && rng.uniform() < 0.3 ? rng.range(0.2, 0.45) : cents(rng, wrongness);
            loop.add(musicBoxTine(midiToHz(n.midi + drift(at) + bend), 2.6), at, level, pan, 0.7f);
        }
    };
    std::vector<Note> melody = parseNotes(themeA + " | " + themeB + " | " + themeBent);
    play(melody, 1.0f, 0.15, 6.0);
    play(brokenChords(bars, 0), 0.42f, -0.25, 8.0);
    // A dark hum under the last phrase, a tritone that should not be there.
    for (const double midi : {36.0, 42.0})
        loop.add(pad(midiToHz(midi), 8 * 3 * beat + 1.5), 48 * beat - 0.5, 0.10f, 0.0, 0.8f);
    for (std::size_t bar = 0; bar < 16; bar += 2)
        loop.add(pad(midiToHz(bars[bar].root - 12), 6 * beat + 0.8), bar * 3 * beat, 0.07f, 0.0, 0.8f);
    return loop.render(0.75, 0.4, 0.5f, 11000.0, level::music);
}

AudioClip credits()
{
    const double beat = 60.0 / 100.0;
    const int lift = 2; // up to D major, brighter
    const std::vector<Chord> bars = chords({"C", "C", "F",  "C", "F", "C", "G",  "C", //
                                            "C", "C", "Am", "G", "F", "G", "Dm", "G", //
                                            "C", "C", "F",  "C", "F", "C", "G",  "C", //
                                            "C", "C", "Am", "G", "F", "G", "G",  "C"});
    Loop loop(bars.size() * 3 * beat);
    Rng rng(12);
    const std::vector<Note> melody =
        parseNotes(themeA + " | " + themeB + " | " + themeA + " | " + themeCadence);
    for (const Note& n : melody)
    {
        const double at = n.beat * beat;
        loop.add(glockenspiel(midiToHz(n.midi + lift), 2.0), at, 0.8f, 0.2, 0.5f);
        loop.add(pluckedString(midiToHz(n.midi + lift - 12), n.beats * beat, 0.55, rng), at, 0.55f, -0.2,
                 0.4f);
    }
    for (const Note& n : brokenChords(bars, lift - 12))
        loop.add(pluckedString(midiToHz(n.midi + 12), 0.6, 0.45, rng), n.beat * beat, 0.35f,
                 std::fmod(n.beat, 3.0) < 1.5 ? -0.5 : 0.5, 0.5f);
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
    {
        const Chord& c = bars[bar];
        const double at = bar * 3 * beat;
        loop.add(pluckedString(midiToHz(c.root + lift - 12), 3 * beat, 0.3, rng), at, 0.6f, 0.0, 0.2f);
        for (const int step : {0, c.minor ? 3 : 4, 7})
            loop.add(pad(midiToHz(c.root + lift + step), 3 * beat + 0.6), at - 0.2, 0.08f,
                     step == 0 ? -0.4 : 0.4, 0.6f);
        for (int b = 1; b < 3; ++b)
            loop.add(brush(0.0, rng), at + b * beat, 0.08f, 0.3, 0.3f);
    }
    return loop.render(0.65, 0.3, 0.35f, 14000.0, level::music);
}
} // namespace

void addMenuMusics(Generator& generator)
{
    generator.add(resource::music::menu, [](const std::string& p) { menuTheme().write(p); });
    generator.add(resource::music::credits, [](const std::string& p) { credits().write(p); });
}
