#include "platform/sfe/Demuxer.h"

namespace sfe
{
bool Demuxer::open(const std::string& path)
{
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0)
        return false;
    format.reset(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return false;
    video = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0)
        return false;
    const AVStream* picture = videoStream();
    if (picture->codecpar->width <= 0 || picture->codecpar->height <= 0)
        return false;
    audio = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
    return true;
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
    while (packet && av_read_frame(format.get(), packet.get()) >= 0)
    {
        if (packet->stream_index == video || packet->stream_index == audio)
            return packet;
        av_packet_unref(packet.get());
    }
    return nullptr;
}

double Demuxer::startSeconds() const
{
    return format->start_time == AV_NOPTS_VALUE ? 0.0
                                                : static_cast<double>(format->start_time) / AV_TIME_BASE;
}

double Demuxer::durationSeconds() const
{
    return format->duration == AV_NOPTS_VALUE || format->duration <= 0
               ? 0.0
               : static_cast<double>(format->duration) / AV_TIME_BASE;
}
} // namespace sfe
