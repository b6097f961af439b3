#pragma once

#include "platform/sfe/FFmpegHandles.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace sfe
{
// Turns the picture stream's packets into pictures and pictures into RGBA pixels.
class VideoDecoder
{
public:
    enum class Result
    {
        Picture,
        NeedPackets,
        Ended
    };

    bool open(const AVStream& stream, double movieStart);
    unsigned width() const;
    unsigned height() const;

    // Hands the decoder's threads their first packets from the queue without waiting for a
    // picture, so that the first pictures are decoded while the caller goes on with other work.
    void startDecoding(std::deque<PacketHandle>& packets);
    // Feeds the decoder from the queue until one picture comes out; fileEnded: no more packets
    // will come, so the decoder gives out the pictures it still holds.
    Result decode(std::deque<PacketHandle>& packets, bool fileEnded);
    // The last decoded picture's place in the movie, in seconds.
    double pictureTime() const { return time; }
    double pictureDuration() const { return duration; }
    // Writes the last decoded picture as RGBA pixels of width() x height(); false if it has
    // another size (a damaged stream).
    bool convert(std::vector<std::uint8_t>& rgba);

private:
    void stampPicture();
    void describeColours();

    CodecHandle codec;
    FrameHandle frame;
    ScalerHandle scaler;
    AVRational timeBase{0, 1};
    // The size the film states, which its texture keeps: a damaged stream may decode to another.
    int pictureWidth = 0;
    int pictureHeight = 0;
    double start = 0.0;
    double frameStep = 0.04;
    double time = 0.0;
    double duration = 0.0;
    bool flushed = false;
};
} // namespace sfe
