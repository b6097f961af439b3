#include "platform/sfe/Demuxer.h"

#include "data/Layout.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace
{
// A film is drawn at its own size at the view's origin: one larger than the view would not be
// seen whole, and its texture alone could take gigabytes for a header's say-so.
constexpr int widestPicture = layout::viewWidth;
constexpr int tallestPicture = layout::viewHeight;
// No block FFmpeg takes for one of the game's films comes near this: a picture of the view's size
// is 8 MB. A forged box of a few bytes can state a table of gigabytes, which is then refused.
constexpr std::size_t largestBlock = 64u << 20;

bool knowsStart(const AVStream& stream)
{
    return stream.start_time != AV_NOPTS_VALUE;
}

// Whether the file's header alone says all the movie needs of its streams, as an MP4's index does.
bool headerDescribesStreams(const AVFormatContext& format)
{
    if ((format.ctx_flags & AVFMTCTX_NOHEADER) != 0 || format.nb_streams == 0)
        return false;
    for (unsigned i = 0; i < format.nb_streams; ++i)
    {
        const AVStream& stream = *format.streams[i];
        const AVCodecParameters& codec = *stream.codecpar;
        if (codec.codec_type == AVMEDIA_TYPE_VIDEO &&
            (codec.codec_id == AV_CODEC_ID_NONE || codec.width <= 0 || codec.height <= 0 ||
             !knowsStart(stream)))
            return false;
        if (codec.codec_type == AVMEDIA_TYPE_AUDIO &&
            (codec.codec_id == AV_CODEC_ID_NONE || codec.sample_rate <= 0 ||
             codec.ch_layout.nb_channels <= 0 || !knowsStart(stream)))
            return false;
    }
    return true;
}
} // namespace

namespace sfe
{
bool Demuxer::open(const std::string& path)
{
    av_max_alloc(largestBlock);
    AVFormatContext* opened = nullptr;
    if (const int error = avformat_open_input(&opened, path.c_str(), nullptr, nullptr); error < 0)
    {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        return fail(av_make_error_string(text, sizeof text, error));
    }
    format.reset(opened);
    // Probing the streams decodes the first pictures, most of what opening a film costs; it is
    // done only for files whose header leaves something unsaid.
    if (!headerDescribesStreams(*format) && avformat_find_stream_info(format.get(), nullptr) < 0)
        return fail("its streams cannot be read");
    video = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0)
        return fail("it holds no pictures");
    const AVCodecParameters& picture = *videoStream()->codecpar;
    if (picture.width <= 0 || picture.height <= 0)
        return fail("it states no picture size");
    if (picture.width > widestPicture || picture.height > tallestPicture)
        return fail("it states pictures of " + std::to_string(picture.width) + " x " +
                    std::to_string(picture.height) + ", larger than " + std::to_string(widestPicture) +
                    " x " + std::to_string(tallestPicture));
    audio = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
    discardOtherStreams();
    return true;
}

bool Demuxer::fail(std::string reason)
{
    why = std::move(reason);
    return false;
}

// A stream the movie does not play may hold any number of packets; the demuxer skips them
// without reading them, instead of handing each over to be thrown away.
void Demuxer::discardOtherStreams()
{
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (static_cast<int>(i) != video && static_cast<int>(i) != audio)
            format->streams[i]->discard = AVDISCARD_ALL;
}

const AVStream* Demuxer::videoStream() const
{
    return format->streams[video];
}

const AVStream* Demuxer::audioStream() const
{
    return audio >= 0 ? format->streams[audio] : nullptr;
}

PacketHandle Demuxer::read()
{
    PacketHandle packet(av_packet_alloc());
    if (!packet || av_read_frame(format.get(), packet.get()) < 0)
        return nullptr;
    return packet;
}

double Demuxer::startSeconds() const
{
    if (format->start_time != AV_NOPTS_VALUE)
        return static_cast<double>(format->start_time) / AV_TIME_BASE;
    // Unprobed, the file's start is that of its earliest stream played.
    double earliest = std::numeric_limits<double>::infinity();
    for (const AVStream* stream : {videoStream(), audioStream()})
    {
        if (stream && knowsStart(*stream))
            earliest =
                std::min(earliest, static_cast<double>(stream->start_time) * av_q2d(stream->time_base));
    }
    return earliest == std::numeric_limits<double>::infinity() ? 0.0 : earliest;
}

double Demuxer::durationSeconds() const
{
    return format->duration == AV_NOPTS_VALUE || format->duration <= 0
               ? 0.0
               : static_cast<double>(format->duration) / AV_TIME_BASE;
}
} // namespace sfe
