/*
 * Parses text scores. parseNotes walks the tokens of a line with a running beat, while pitch and
 * beats decode the two halves of each; chord reuses it to find its root.
 */
#include "kit/Score.h"

#include <sstream>
#include <stdexcept>

namespace
{
double pitch(const std::string& name)
{
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::runtime_error("bad note " + name);
    int value = semitones[name[0] - 'A'];
    std::size_t at = 1;
    for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at)
        value += name[at] == '#' ? 1 : -1;
    // C4 gives 0 + 12 * 5 = 60 and Bb3 gives 11 - 1 + 48 = 58; std::stoi throws if the octave is
    // missing.
    return value + 12 * (std::stoi(name.substr(at)) + 1);
}

double beats(const std::string& text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return std::stod(text);
    return std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
}
} // namespace

std::vector<Note> parseNotes(const std::string& line, double startBeat)
{
    std::vector<Note> notes;
    std::istringstream in(line);
    std::string token;
    double beat = startBeat;
    while (in >> token)
    {
        if (token == "|")
            continue;
        const std::size_t colon = token.find(':');
        const double length = colon == std::string::npos ? 1.0 : beats(token.substr(colon + 1));
        const std::string name = token.substr(0, colon);
        // A rest adds no note but still advances the beat: from beat 0, "C4:1/2 r E4" puts E4 at
        // 1.5.
        if (name != "r")
            notes.push_back({beat, pitch(name), length});
        beat += length;
    }
    return notes;
}

Chord chord(const std::string& name)
{
    // "F#m7" splits into "F#" and "m7"; the octave 3 added below makes its root 5 + 1 + 48 = 54.
    const std::size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const std::string quality = name.substr(rootLength);
    return {static_cast<int>(parseNotes(name.substr(0, rootLength) + "3").front().midi),
            quality.find('m') != std::string::npos, quality.find('7') != std::string::npos};
}

std::vector<Chord> chords(const std::vector<std::string>& names)
{
    std::vector<Chord> list;
    for (const std::string& name : names)
        list.push_back(chord(name));
    return list;
}
