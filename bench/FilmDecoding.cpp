/*
 * Decodes a film's best video stream and, where there is one, its best sound stream through
 * FFmpeg's libraries, throws the result away and reports the pictures, the elapsed time and the
 * CPU time. Packets go from the opened input to the decoder kept under their stream's index, and
 * the frames that come out are counted and, on request, converted to RGBA. Once the file is read,
 * the decoders are flushed. The size query shares the opening step but starts no decoder. FFmpeg's
 * objects are held by unique_ptr, so that early returns release them.
 */
#include "FilmDecoding.h"

#include "CpuTime.h"

// FFmpeg's headers are plain C and leave the linkage to whoever includes them; without this block
// the linker would look for C++ names.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace
{
struct CloseInput
{
    // The library takes the address of a pointer and sets it to null. Here that is the parameter,
    // a copy, so the unique_ptr itself is untouched.
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct FreeCodec
{
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FreeFrame
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct FreePacket
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FreeScaler
{
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
using Input = std::unique_ptr<AVFormatContext, CloseInput>;
using Codec = std::unique_ptr<AVCodecContext, FreeCodec>;

Input openInput(const std::string& path)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return nullptr;
    // Ownership starts here and not earlier: a failed avformat_open_input has already freed the
    // context.
    Input input(format);
    if (avformat_find_stream_info(format, nullptr) < 0)
        return nullptr;
    return input;
}

// Threads as FFmpeg's command sets them: one per usable core, chosen by the library.
Codec openDecoder(const AVStream& stream)
{
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!decoder)
        return nullptr;
    Codec codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0)
        return nullptr;
    // Has to come before avcodec_open2, which sets up the threads.
    codec->thread_count = 0;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return nullptr;
    return codec;
}
} // namespace

FilmDecoding decodeFilm(const std::string& path, bool toRgba, Reading reading)
{
    FilmDecoding run;
    // Both clocks start before the file is opened, so that opening and probing it count in the
    // figures.
    const double cpuAtStart = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const Input input = openInput(path);
    if (!input)
        return run;
    const int videoIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
    if (videoIndex < 0)
        return run;
    // One slot per stream, so that a packet's stream_index finds its decoder; an empty slot marks
    // a stream whose packets are skipped.
    std::vector<Codec> codecs(input->nb_streams);
    codecs[static_cast<unsigned>(videoIndex)] = openDecoder(*input->streams[videoIndex]);
    if (audioIndex >= 0)
        codecs[static_cast<unsigned>(audioIndex)] = openDecoder(*input->streams[audioIndex]);
    const AVCodecContext& video = *codecs[static_cast<unsigned>(videoIndex)];

    std::unique_ptr<SwsContext, FreeScaler> scaler;
    std::vector<uint8_t> rgba;
    if (toRgba)
    {
        // Source and target have the same size, so only the pixel format changes.
        scaler.reset(sws_getContext(video.width, video.height, video.pix_fmt, video.width, video.height,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // Four bytes a pixel: 1280 by 720 takes 3,686,400 bytes, in rows of 5,120. Each picture
        // overwrites the one before.
        rgba.resize(static_cast<std::size_t>(video.width) * static_cast<std::size_t>(video.height) * 4);
    }
    const std::unique_ptr<AVFrame, FreeFrame> frame(av_frame_alloc());
    const std::unique_ptr<AVPacket, FreePacket> packet(av_packet_alloc());
    auto drain = [&](AVCodecContext& codec, bool isVideo)
    {
        // One packet may yield no frame, one or several. The loop ends when the decoder wants more
        // input, has finished or fails.
        while (avcodec_receive_frame(&codec, frame.get()) == 0)
        {
            if (isVideo)
            {
                ++run.pictures;
                if (scaler)
                {
                    uint8_t* planes[] = {rgba.data()};
                    const int strides[] = {video.width * 4};
                    sws_scale(scaler.get(), frame->data, frame->linesize, 0, video.height, planes, strides);
                }
            }
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(input.get(), packet.get()) >= 0)
    {
        // Decoding timestamps follow the order of the packets in a stream. With a time base of
        // 1/25, a dts of 50 is due 2 seconds after the start; a packet already late is not held
        // up.
        if (reading == Reading::InRealTime && packet->dts != AV_NOPTS_VALUE)
        {
            const double at =
                static_cast<double>(packet->dts) * av_q2d(input->streams[packet->stream_index]->time_base);
            std::this_thread::sleep_until(start + std::chrono::duration<double>(at));
        }
        const auto index = static_cast<unsigned>(packet->stream_index);
        // Some formats add streams while packets are being read, so an index may lie beyond the
        // slots made at the start.
        if (index < codecs.size() && codecs[index])
        {
            // A decoder that holds all it can takes the packet once its pictures are taken.
            AVCodecContext& codec = *codecs[index];
            const bool isVideo = packet->stream_index == videoIndex;
            // Only EAGAIN sends the same packet again; on another error the loop ends and reading
            // goes on with the next packet.
            while (avcodec_send_packet(&codec, packet.get()) == AVERROR(EAGAIN))
                drain(codec, isVideo);
            drain(codec, isVideo);
        }
        av_packet_unref(packet.get());
    }
    for (unsigned index = 0; index < codecs.size(); ++index)
    {
        if (!codecs[index])
            continue;
        // A null packet announces the end of the stream. Decoders hold pictures back for
        // reordering and threading, and without this flush the last ones would be missing from the
        // count.
        avcodec_send_packet(codecs[index].get(), nullptr);
        drain(*codecs[index], static_cast<int>(index) == videoIndex);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = processCpuSeconds() - cpuAtStart;
    return run;
}

// The size comes from the stream's parameters, without decoding the film; it is 0 by 0 when the
// file does not open or has no video.
FilmSize readFilmSize(const std::string& path)
{
    const Input input = openInput(path);
    if (!input)
        return {};
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return {};
    const AVStream& stream = *input->streams[index];
    return {stream.codecpar->width, stream.codecpar->height};
}
