#pragma once

#include "kit/Audio.h"

// How loud each kind of file of the game is made (docs/AUDIO-LEVELS.md says why).
struct Level
{
    enum Measure
    {
        // A music or a film: its loudness over the whole file.
        Integrated,
        // An effect: its loudest 400 ms.
        LoudestBlock
    };

    Measure measure;
    double lufs;
};

// The game plays music and effects at volume 50 and the films at 100: a file is heard
// 20 log10(volume / 100) dB from its own level, so the rows are set for what is heard.
namespace level
{
// Under everything: the music of every place, heard at -31 LUFS.
constexpr Level music = {Level::Integrated, -25.0};
// The films, heard as loud as the menu music they follow.
constexpr Level film = {Level::Integrated, -31.0};
// The player's own gestures: clicks, the bag, a paper taken.
constexpr Level gesture = {Level::LoudestBlock, -17.0};
// What the world does: voices, hooves, food, glass.
constexpr Level event = {Level::LoudestBlock, -15.0};
// What threatens: the Slayer's growl, the crash, the cat's death.
constexpr Level shock = {Level::LoudestBlock, -13.0};
} // namespace level

// The highest true peak the generator lets through, in dBTP; the encoders add a few tenths, and
// every file stays under -1 dBTP.
constexpr double truePeakCeiling = -2.0;

// Brings the clip to its level, then holds its peaks under the ceiling with a limiter that looks
// ahead (the clip starts on time) and lets go slowly; the gain is raised again for what the
// limiter took, until the clip sits at its level.
void master(AudioClip& clip, const Level& level);
