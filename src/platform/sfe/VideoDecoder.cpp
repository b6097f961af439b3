#include "platform/sfe/VideoDecoder.h"

#include "core/UsableCores.h"
#include "data/Layout.h"

extern "C"
{
#include <libavutil/pixdesc.h>
}

#include <algorithm>

namespace
{
// A few decoding threads keep up with a 1080p film without holding many pictures in flight.
constexpr unsigned decodingThreads = 4;
// Beyond the pictures the threads hold, a damaged stream may swallow packets without giving a
// picture; one decode call stops after this many and tries again on the next frame.
constexpr int extraPacketsPerPicture = 8;

// On a single core more decoding threads only take turns with the game; with two or more, a few
// threads keep pictures in flight while the game's thread converts and draws the last one.
int decoderThreads()
{
    return static_cast<int>(usableCores() > 1 ? decodingThreads : 1);
}

// A damaged stream may describe larger pictures than its film states: the decoder makes none with
// more pixels than the largest film, the view's size.
constexpr std::int64_t mostPixels = std::int64_t{layout::viewWidth} * layout::viewHeight;

// Two pictures are never further apart, nor is a picture shown longer, than this: a timestamp or
// a duration beyond it is damaged, and the picture then follows the one before it, so that a film
// ends soon after its last picture whatever its stamps say.
constexpr double longestPicture = 10.0;

// Rows of pixels converted at once: a 1080p band of 60 rows is about half a megabyte, and no band is
// so thin that a picture takes many calls.
constexpr int mostBandRows = 64;
constexpr int fewestBandRows = 16;
// Bands start on a row of their own in every plane: FFmpeg's pictures share a row of colour
// between at most four rows of light.
constexpr int bandStep = 4;

// The highest band within those bounds that divides the picture; the whole picture if there is
// none.
int bandHeightFor(int height)
{
    for (int rows = mostBandRows; rows >= fewestBandRows; rows -= bandStep)
        if (height % rows == 0)
            return rows;
    return height;
}

int colourMatrix(const AVFrame& frame)
{
    switch (frame.colorspace)
    {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M: return SWS_CS_ITU601;
    default: return frame.height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601;
    }
}

bool fullRange(const AVFrame& frame)
{
    const auto format = static_cast<AVPixelFormat>(frame.format);
    return frame.color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P ||
           format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
}
} // namespace

namespace sfe
{
bool VideoDecoder::open(const AVStream& stream, double movieStart)
{
    codec = openDecoder(stream, decoderThreads(), mostPixels);
    frame.reset(av_frame_alloc());
    kept.reset(av_frame_alloc());
    if (!codec || !frame || !kept)
        return false;
    pictureWidth = codec->width;
    pictureHeight = codec->height;
    bandHeight = bandHeightFor(pictureHeight);
    timeBase = stream.time_base;
    start = movieStart;
    const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        frameStep = av_q2d(av_inv_q(rate));
    return true;
}

unsigned VideoDecoder::width() const
{
    return static_cast<unsigned>(pictureWidth);
}

unsigned VideoDecoder::height() const
{
    return static_cast<unsigned>(pictureHeight);
}

void VideoDecoder::startDecoding(std::deque<PacketHandle>& packets)
{
    // One packet fewer than the threads: the packet that fills the last thread waits for the first
    // picture.
    for (int sent = 1; sent < codec->thread_count && !packets.empty(); ++sent)
    {
        avcodec_send_packet(codec.get(), packets.front().get());
        packets.pop_front();
    }
}

VideoDecoder::Result VideoDecoder::decode(std::deque<PacketHandle>& packets, bool fileEnded)
{
    int budget = codec->thread_count + extraPacketsPerPicture;
    while (true)
    {
        const int received = avcodec_receive_frame(codec.get(), frame.get());
        if (received == 0)
        {
            stampPicture();
            return Result::Picture;
        }
        if (received != AVERROR(EAGAIN))
            return Result::Ended;
        if (!packets.empty())
        {
            if (budget-- == 0)
                return Result::NeedPackets;
            // A packet the decoder refuses is damaged: it is dropped, and the pictures go on.
            avcodec_send_packet(codec.get(), packets.front().get());
            packets.pop_front();
        }
        else if (fileEnded && !flushed)
        {
            avcodec_send_packet(codec.get(), nullptr);
            flushed = true;
        }
        else
        {
            return fileEnded ? Result::Ended : Result::NeedPackets;
        }
    }
}

void VideoDecoder::stampPicture()
{
    const double step =
        frame->pkt_duration > 0 ? static_cast<double>(frame->pkt_duration) * av_q2d(timeBase) : frameStep;
    // A picture without a timestamp follows the one before it.
    const double follows = time + duration;
    const double stamped = frame->best_effort_timestamp == AV_NOPTS_VALUE
                               ? follows
                               : static_cast<double>(frame->best_effort_timestamp) * av_q2d(timeBase) - start;
    mended = mended || stamped > follows + longestPicture || step > longestPicture;
    time = stamped > follows + longestPicture ? follows : stamped;
    duration = std::min(step, longestPicture);
}

int VideoDecoder::bandRows() const
{
    return bandHeight;
}

bool VideoDecoder::keepPicture()
{
    if (frame->width != pictureWidth || frame->height != pictureHeight || !prepareScaler())
        return false;
    av_frame_unref(kept.get());
    av_frame_move_ref(kept.get(), frame.get());
    return true;
}

bool VideoDecoder::prepareScaler()
{
    const auto format = static_cast<AVPixelFormat>(frame->format);
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(format);
    if (description == nullptr || bandHeight % (1 << description->log2_chroma_h) != 0)
        return false;
    SwsContext* previous = scaler.release();
    scaler.reset(sws_getCachedContext(previous, frame->width, bandHeight, format, frame->width, bandHeight,
                                      AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        return false;
    describeColours();
    return true;
}

bool VideoDecoder::convertBand(int firstRow, std::uint8_t* bgra)
{
    if (!scaler || kept->data[0] == nullptr)
        return false;
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(kept->format));
    const bool paletted = (description->flags & AV_PIX_FMT_FLAG_PAL) != 0;
    const std::uint8_t* planes[AV_NUM_DATA_POINTERS] = {};
    for (int plane = 0; plane < AV_NUM_DATA_POINTERS && kept->data[plane] != nullptr; ++plane)
    {
        // A paletted picture's second plane is its palette, not rows.
        if (paletted && plane == 1)
        {
            planes[plane] = kept->data[plane];
            continue;
        }
        const bool colour = plane == 1 || plane == 2;
        const int row = colour ? firstRow >> description->log2_chroma_h : firstRow;
        planes[plane] = kept->data[plane] + static_cast<std::ptrdiff_t>(row) * kept->linesize[plane];
    }
    std::uint8_t* const out[1] = {bgra};
    const int strides[1] = {kept->width * 4};
    return sws_scale(scaler.get(), planes, kept->linesize, 0, bandHeight, out, strides) == bandHeight;
}

void VideoDecoder::describeColours()
{
    const int* table = sws_getCoefficients(colourMatrix(*frame));
    sws_setColorspaceDetails(scaler.get(), table, fullRange(*frame) ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
}
} // namespace sfe
