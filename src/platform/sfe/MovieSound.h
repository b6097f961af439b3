#pragma once

#include <SFML/Audio/SoundStream.hpp>

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace sfe
{
// The movie's sound, played on SFML's streaming thread from samples the movie decodes ahead.
// The stream hands out sample frame n of the movie when it has played n frames, so the sound keeps
// to the time since it started: samples that arrive late are skipped and gaps are played as
// silence, and the thread never waits for the decoder.
class MovieSound : public sf::SoundStream
{
public:
    MovieSound(unsigned channels, unsigned sampleRate);
    ~MovieSound() override;

    // Adds interleaved samples starting at sample frame firstFrame of the movie.
    void push(std::int64_t firstFrame, const std::int16_t* samples, std::size_t frameCount);
    // No more samples will come: the stream ends once it has played those it holds.
    void finish();
    // The sample frame after the last one pushed.
    std::int64_t queuedUntil() const;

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
    // Touched by the streaming thread only.
    std::int64_t position = 0;
    std::vector<std::int16_t> chunk;
};
} // namespace sfe
