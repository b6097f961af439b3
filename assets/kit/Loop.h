#pragma once

#include "kit/Mastering.h"
#include "kit/Synth.h"

// Runs a filter over a looping signal twice and keeps the second pass, so that its state at the
// start is the state it reached at the end.
template <typename Filter> void filterAroundLoop(Signal& signal, Filter filter)
{
    for (float s : signal)
        filter(s);
    for (float& s : signal)
        s = filter(s);
}

// A piece of music that plays round and round: what is mixed past its end comes back at its start,
// and its room and filters run as if it had always been playing, so the seam cannot be heard.
class Loop
{
public:
    explicit Loop(double seconds);

    double length() const { return seconds(frames); }
    // pan from -1 (left) to 1 (right); send is how much of the voice is heard through the room.
    void add(const Signal& voice, double at, float level, double pan, float send);
    // The stereo clip: the dry mix and the room, dulled above lowPassHz, mastered to its level.
    AudioClip render(double roomSize, double damping, float wet, double lowPassHz, const Level& level) const;

private:
    std::size_t frames;
    Signal left, right, send;
};
