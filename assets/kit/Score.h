#pragma once

#include <string>
#include <vector>

// What the game's music is written in: notes in beats, and chords by name.

// One note of a score, in beats from the start of the piece.
struct Note
{
    double beat;
    double midi;
    double beats;
};

// Notes from a line such as "E4 G4:2 | r C5:1/2" (pitch and octave, or r for a rest; length in beats
// after the colon, 1 when left out; bar lines are only for the eye), the first one at startBeat.
std::vector<Note> parseNotes(const std::string& line, double startBeat = 0.0);

// A chord: its root in the octave from C3, whether it is minor, whether it has a seventh.
struct Chord
{
    int root;
    bool minor;
    bool seventh;
};

// A chord by name ("C", "Am", "G7", "Bb").
Chord chord(const std::string& name);
// The chords of a list of names, in order.
std::vector<Chord> chords(const std::vector<std::string>& names);
