#include "platform/sfe/MovieSound.h"

#include <algorithm>

namespace
{
// About 46 ms at 44.1 kHz: short enough that a late start costs little, long enough to keep
// OpenAL fed between the streaming thread's wake-ups.
constexpr std::size_t chunkFrames = 2048;
// The stream normally runs up to three chunks ahead of what is heard; beyond these margins from
// the movie's clock it skips ahead or waits.
constexpr double mostBehindSeconds = 0.08;
constexpr double mostAheadSeconds = 0.5;
// The most sound held, gaps of silence included: a film's reading runs a few seconds ahead of its
// clock at most, and samples beyond this are dropped, so that sound stamped ever further ahead
// cannot pile up.
constexpr double mostHeldSeconds = 30.0;
} // namespace

namespace sfe
{
MovieSound::MovieSound(unsigned channelCount, unsigned sampleRate)
    : channels(channelCount)
    , mostBehind(static_cast<std::int64_t>(mostBehindSeconds * sampleRate))
    , mostAhead(static_cast<std::int64_t>(mostAheadSeconds * sampleRate))
    , mostHeld(static_cast<std::int64_t>(mostHeldSeconds * sampleRate))
{
    initialize(channelCount, sampleRate);
}

MovieSound::~MovieSound()
{
    // The streaming thread must be gone before this object's members are.
    stop();
}

void MovieSound::push(std::int64_t firstFrame, const std::int16_t* samples, std::size_t frameCount)
{
    const std::lock_guard<std::mutex> lock(mutex);
    const std::int64_t end = queueStart + static_cast<std::int64_t>(queue.size() / channels);
    const bool follows = !queue.empty() && firstFrame >= queueStart;
    if (follows && firstFrame - queueStart + static_cast<std::int64_t>(frameCount) > mostHeld)
        return;
    if (!follows)
    {
        queue.clear();
        queueStart = firstFrame;
    }
    else if (firstFrame > end)
    {
        queue.insert(queue.end(), static_cast<std::size_t>(firstFrame - end) * channels, 0);
    }
    else if (firstFrame < end)
    {
        queue.resize(static_cast<std::size_t>(firstFrame - queueStart) * channels);
    }
    queue.insert(queue.end(), samples, samples + frameCount * channels);
}

void MovieSound::finish()
{
    const std::lock_guard<std::mutex> lock(mutex);
    finished = true;
}

std::int64_t MovieSound::queuedUntil() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return queueStart + static_cast<std::int64_t>(queue.size() / channels);
}

void MovieSound::dropBefore(std::int64_t frame)
{
    const std::int64_t stale = std::clamp<std::int64_t>(frame - queueStart, 0, queue.size() / channels);
    queue.erase(queue.begin(), queue.begin() + stale * static_cast<std::int64_t>(channels));
    queueStart += stale;
    if (queue.empty())
        queueStart = std::max(queueStart, frame);
}

void MovieSound::setClock(std::int64_t frame)
{
    clock.store(frame, std::memory_order_relaxed);
}

bool MovieSound::onGetData(Chunk& data)
{
    const std::int64_t due = clock.load(std::memory_order_relaxed);
    position = std::max(position, due - mostBehind);
    chunk.assign(chunkFrames * channels, 0);
    data.samples = chunk.data();
    data.sampleCount = chunk.size();
    if (position > due + mostAhead)
        return true;
    const std::lock_guard<std::mutex> lock(mutex);
    dropBefore(position);
    if (queue.empty() && finished)
        return false;
    // Silence up to the first sample held, then as many samples as fit.
    const std::size_t gap =
        static_cast<std::size_t>(std::min<std::int64_t>(queueStart - position, chunkFrames));
    const std::size_t available = std::min(queue.size(), (chunkFrames - gap) * channels);
    std::copy_n(queue.begin(), available, chunk.begin() + static_cast<std::ptrdiff_t>(gap * channels));
    position += chunkFrames;
    return true;
}

void MovieSound::onSeek(sf::Time)
{
    // The movie never seeks; SFML calls this when the stream stops.
}
} // namespace sfe
