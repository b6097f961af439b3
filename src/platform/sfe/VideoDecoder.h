#pragma once

#include "platform/sfe/FFmpegHandles.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace sfe
{
// Turns the picture stream's packets into pictures and pictures into blue-first pixels (B, G, R, A).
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
    // Whether a picture's timestamp or duration was out of all measure and was set in step.
    bool timestampsMended() const { return mended; }
    // Keeps the last decoded picture as the one to show, while the decoder goes on with the next,
    // and sets up its conversion. False, and the picture shown stays the one kept before, if it
    // has another size than the film states (a damaged stream) or cannot be converted.
    bool keepPicture();
    // The kept picture is converted a band of rows at a time, so that each band is still in the
    // cache when it is copied on; the band's height divides the picture's.
    int bandRows() const;
    // Writes rows [firstRow, firstRow + bandRows()) of the kept picture as B, G, R, A pixels,
    // width() to a row.
    bool convertBand(int firstRow, std::uint8_t* bgra);

private:
    void stampPicture();
    bool prepareScaler();
    void describeColours();

    CodecHandle codec;
    FrameHandle frame;
    FrameHandle kept;
    ScalerHandle scaler;
    int bandHeight = 0;
    AVRational timeBase{0, 1};
    // The size the film states, which its texture keeps: a damaged stream may decode to another.
    int pictureWidth = 0;
    int pictureHeight = 0;
    double start = 0.0;
    double frameStep = 0.04;
    double time = 0.0;
    double duration = 0.0;
    bool flushed = false;
    bool mended = false;
};
} // namespace sfe
