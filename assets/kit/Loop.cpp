/*
 * Mixes voices into a ring of fixed length and renders it as a stereo clip. add accumulates into
 * three buffers of equal size: the dry left, the dry right and a mono feed for the room. render
 * works on copies, so it leaves the mix as it was and more voices can follow.
 */
#include "kit/Loop.h"

#include <cmath>

Loop::Loop(double secondsLong)
    : frames(toFrames(secondsLong))
    , left(frames, 0.f)
    , right(frames, 0.f)
    , send(frames, 0.f)
{
}

void Loop::add(const Signal& voice, double at, float level, double pan, float sendLevel)
{
    // Equal-power panning.
    const double angle = (pan + 1.0) * M_PI / 4.0;
    // The squares of the two gains add up to level squared: pan 0 gives about 0.707 of the level
    // on each side, and pan -1 gives all of it to the left.
    const auto toLeft = static_cast<float>(std::cos(angle) * level);
    const auto toRight = static_cast<float>(std::sin(angle) * level);
    // A negative time counts back from the end: in an 8 s loop, -1 starts at 7 s. A time of -8
    // comes out as the full length, which the last remainder turns into frame 0.
    std::size_t frame = toFrames(std::fmod(at, length()) + (at < 0 ? length() : 0.0)) % frames;
    for (float s : voice)
    {
        left[frame] += s * toLeft;
        right[frame] += s * toRight;
        send[frame] += s * level * sendLevel;
        frame = (frame + 1) % frames;
    }
}

AudioClip Loop::render(double roomSize, double damping, float wet, double lowPassHz, const Level& level) const
{
    Signal roomLeft(frames, 0.f), roomRight(frames, 0.f);
    Reverb room(roomSize, damping);
    float l = 0.f, r = 0.f;
    // The first pass only fills the room with the loop's tail; the second overwrites it, so the
    // start carries the echoes of the end.
    for (std::size_t pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < frames; ++i)
        {
            room.process(send[i], l, r);
            roomLeft[i] = l;
            roomRight[i] = r;
        }
    std::array<Signal, 2> sides = {left, right};
    for (std::size_t i = 0; i < frames; ++i)
    {
        sides[0][i] += wet * roomLeft[i];
        sides[1][i] += wet * roomRight[i];
    }
    for (Signal& side : sides)
    {
        Biquad dull(Biquad::LowPass, lowPassHz, 0.7);
        // Takes away any offset the voices left, which would be heard as a thump at each turn.
        Biquad floor(Biquad::HighPass, 25.0, 0.7);
        // The lambda holds both filters by reference, so their state carries over from the warm-up
        // pass to the kept one.
        filterAroundLoop(side, [&](float s) { return floor.process(dull.process(s)); });
    }
    AudioClip clip(2);
    clip.samples.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
    {
        clip.samples[i * 2] = sides[0][i];
        clip.samples[i * 2 + 1] = sides[1][i];
    }
    // Comes last, since the level is measured on the finished mix; it throws if that level cannot
    // be reached.
    master(clip, level);
    return clip;
}
