#pragma once

#include <SFML/Audio/SoundStream.hpp>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace sfe
{
// The movie's sound, played on SFML's streaming thread from samples the movie decodes ahead.
// The stream hands out the movie's samples in order and keeps to the movie's clock, which the
// game's thread tells it: when the stream falls behind (the device ran dry, or the clock ran
// faster than the sound) it skips ahead, when it runs too far ahead it plays silence until the
// clock catches up. Samples that arrive late are skipped, gaps are played as silence, and the
// streaming thread never waits for the decoder.
class MovieSound : public sf::SoundStream
{
public:
    MovieSound(unsigned channels, unsigned sampleRate);
    ~MovieSound() override;

    // Adds interleaved samples starting at sample frame firstFrame of the movie; samples that would
    // make the stream hold more than half a minute from its first are dropped.
    void push(std::int64_t firstFrame, const std::int16_t* samples, std::size_t frameCount);
    // No more samples will come: the stream ends once it has played those it holds.
    void finish();
    // The sample frame after the last one pushed.
    std::int64_t queuedUntil() const;
    // Where the movie's clock is, in sample frames.
    void setClock(std::int64_t frame);

private:
    bool onGetData(Chunk& data) override;
    void onSeek(sf::Time timeOffset) override;
    // Drops the samples before frame (already due, or played over by silence).
    void dropBefore(std::int64_t frame);

    const std::size_t channels;
    mutable std::mutex mutex;
    std::deque<std::int16_t> queue;
    std::int64_t queueStart = 0;
    bool finished = false;
    std::atomic<std::int64_t> clock{0};
    // Touched by the streaming thread only.
    std::int64_t position = 0;
    const std::int64_t mostBehind;
    const std::int64_t mostAhead;
    const std::int64_t mostHeld;
    std::vector<std::int16_t> chunk;
};
} // namespace sfe
