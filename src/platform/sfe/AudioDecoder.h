#pragma once

#include "platform/sfe/FFmpegHandles.h"
#include "platform/sfe/MovieSound.h"

#include <cstdint>
#include <vector>

namespace sfe
{
// Turns the sound stream's packets into 16-bit samples for the movie's sound.
class AudioDecoder
{
public:
    // Fails when FFmpeg cannot decode or convert this stream, or its rate is out of all measure;
    // the movie then plays silent.
    bool open(const AVStream& stream, double movieStart);
    unsigned channels() const { return outputChannels; }
    unsigned sampleRate() const;

    // Decodes one packet (null: the file has ended) and hands its samples to the sound.
    void decode(const AVPacket* packet, MovieSound& sound);
    // Whether a timestamp was out of all measure and its samples were set in step.
    bool timestampsMended() const { return mended; }

private:
    void drain(MovieSound& sound);
    std::int64_t firstFrameOf(const AVFrame& frame);
    bool sameLayout(const AVFrame& frame) const;

    CodecHandle codec;
    ResamplerHandle resampler;
    FrameHandle frame;
    std::vector<std::int16_t> converted;
    AVRational timeBase{0, 1};
    double start = 0.0;
    unsigned outputChannels = 0;
    int inputFormat = AV_SAMPLE_FMT_NONE;
    int inputChannels = 0;
    std::int64_t nextFrame = 0;
    bool mended = false;
};
} // namespace sfe
