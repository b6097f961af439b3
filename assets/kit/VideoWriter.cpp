#include "kit/VideoWriter.h"

#include "kit/Canvas.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <stdexcept>

namespace
{
void check(int result, const char* what)
{
    if (result < 0)
    {
        char message[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, message, sizeof message);
        throw std::runtime_error(std::string(what) + ": " + message);
    }
}

template <class T> T* made(T* pointer, const char* what)
{
    if (!pointer)
        throw std::runtime_error(std::string("cannot make ") + what);
    return pointer;
}
} // namespace

// The FFmpeg objects of one file being written.
struct VideoWriter::Encoder
{
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* block = nullptr;
    AVPacket* packet = nullptr;
    const AudioClip* sound = nullptr;
    std::int64_t frames = 0;
    std::size_t soundWritten = 0;
    int rate = 25;

    ~Encoder()
    {
        if (format && format->pb)
            avio_closep(&format->pb);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_frame_free(&block);
        av_packet_free(&packet);
        avformat_free_context(format);
    }

    AVCodecContext* openCodec(const char* name, AVStream*& stream,
                              void (*configure)(AVCodecContext&, int, int, int), int width, int height)
    {
        const AVCodec* codec = made(avcodec_find_encoder_by_name(name), name);
        AVCodecContext* context = made(avcodec_alloc_context3(codec), "an encoder");
        configure(*context, width, height, rate);
        // Nothing that changes from build to build goes into the file.
        context->flags |= AV_CODEC_FLAG_BITEXACT;
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(context, codec, nullptr), name);
        stream = made(avformat_new_stream(format, nullptr), "a stream");
        stream->time_base = context->time_base;
        check(avcodec_parameters_from_context(stream->codecpar, context), "stream parameters");
        return context;
    }

    // Writes every packet the encoder has ready (all of them when frame is null).
    void send(AVCodecContext* context, AVStream* stream, const AVFrame* frame)
    {
        check(avcodec_send_frame(context, frame), "encoding");
        while (true)
        {
            const int result = avcodec_receive_packet(context, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return;
            check(result, "encoding");
            av_packet_rescale_ts(packet, context->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format, packet), "writing");
        }
    }

    // Encodes the sound up to sample frame end in the encoder's block size; last: the final block
    // may be shorter.
    void writeSound(std::size_t end, bool last)
    {
        end = std::min(end, sound->frames());
        const auto size = static_cast<std::size_t>(audio->frame_size);
        while (soundWritten + size <= end || (last && soundWritten < end))
        {
            block->format = AV_SAMPLE_FMT_FLTP;
            block->sample_rate = AudioClip::rate;
            block->nb_samples = static_cast<int>(std::min(size, end - soundWritten));
            av_channel_layout_default(&block->ch_layout, 2);
            check(av_frame_get_buffer(block, 0), "sound frame");
            for (int channel = 0; channel < 2; ++channel)
            {
                auto* out = reinterpret_cast<float*>(block->data[channel]);
                const auto from = static_cast<std::size_t>(std::min(channel, sound->channels - 1));
                const auto step = static_cast<std::size_t>(sound->channels);
                for (int i = 0; i < block->nb_samples; ++i)
                    out[i] = sound->samples[(soundWritten + static_cast<std::size_t>(i)) * step + from];
            }
            block->pts = static_cast<std::int64_t>(soundWritten);
            soundWritten += static_cast<std::size_t>(block->nb_samples);
            send(audio, audioStream, block);
            av_frame_unref(block);
        }
    }

    std::size_t soundUntil(std::int64_t frame) const
    {
        return static_cast<std::size_t>(frame * AudioClip::rate / rate);
    }
};

namespace
{
void configureVideo(AVCodecContext& c, int width, int height, int rate)
{
    c.width = width;
    c.height = height;
    c.time_base = {1, rate};
    c.framerate = {rate, 1};
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.gop_size = rate * 2;
    c.colorspace = AVCOL_SPC_BT709;
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_BT709;
    c.color_range = AVCOL_RANGE_MPEG;
    // x264 shares the pictures among frame threads, and the bytes it writes depend on how many: by
    // itself it takes one and a half per core. A fixed count, the one it took on the machine that
    // first made the films, writes the same file on every machine.
    c.thread_count = 22;
    // Flat painted pictures: a fast preset at a fair quality keeps the build quick and the file small.
    // The film is decoded while the game runs, on as little as one core: an encoding that is cheap to
    // decode (no arithmetic coding, no deblocking) buys it speed for a fifth more bytes.
    av_opt_set(c.priv_data, "preset", "veryfast", 0);
    av_opt_set(c.priv_data, "tune", "fastdecode", 0);
    av_opt_set(c.priv_data, "crf", "20", 0);
}

void configureAudio(AVCodecContext& c, int, int, int)
{
    c.sample_fmt = AV_SAMPLE_FMT_FLTP;
    c.sample_rate = AudioClip::rate;
    c.time_base = {1, AudioClip::rate};
    c.bit_rate = 160000;
    av_channel_layout_default(&c.ch_layout, 2);
}
} // namespace

VideoWriter::VideoWriter(const std::string& path, int width, int height, int framesPerSecond,
                         const AudioClip& sound)
    : encoder(std::make_unique<Encoder>())
{
    // The encoders' statistics would only clutter the build's output.
    av_log_set_level(AV_LOG_ERROR);
    Encoder& e = *encoder;
    e.rate = framesPerSecond;
    e.sound = &sound;
    check(avformat_alloc_output_context2(&e.format, nullptr, "mp4", path.c_str()), "mp4 muxer");
    e.format->flags |= AVFMT_FLAG_BITEXACT;
    e.video = e.openCodec("libx264", e.videoStream, configureVideo, width, height);
    e.audio = e.openCodec("aac", e.audioStream, configureAudio, width, height);
    e.scaler = made(sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                                   SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr),
                    "a colour converter");
    sws_setColorspaceDetails(e.scaler, sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    e.picture = made(av_frame_alloc(), "a frame");
    e.picture->format = AV_PIX_FMT_YUV420P;
    e.picture->width = width;
    e.picture->height = height;
    check(av_frame_get_buffer(e.picture, 0), "frame buffer");
    e.block = made(av_frame_alloc(), "a sound frame");
    e.packet = made(av_packet_alloc(), "a packet");
    check(avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE), path.c_str());
    AVDictionary* options = nullptr;
    // The index first, so that a player can start a file that was cut short.
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int written = avformat_write_header(e.format, &options);
    av_dict_free(&options);
    check(written, "mp4 header");
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::addFrame(const Canvas& canvas)
{
    Encoder& e = *encoder;
    cairo_surface_flush(canvas.surface());
    const std::uint8_t* source[1] = {cairo_image_surface_get_data(canvas.surface())};
    const int stride[1] = {cairo_image_surface_get_stride(canvas.surface())};
    check(av_frame_make_writable(e.picture), "frame");
    sws_scale(e.scaler, source, stride, 0, canvas.height(), e.picture->data, e.picture->linesize);
    e.picture->pts = e.frames++;
    e.send(e.video, e.videoStream, e.picture);
    // The sound is written as the pictures go, so the file holds both side by side.
    e.writeSound(e.soundUntil(e.frames), false);
}

void VideoWriter::finish()
{
    Encoder& e = *encoder;
    e.send(e.video, e.videoStream, nullptr);
    e.writeSound(e.soundUntil(e.frames), true);
    e.send(e.audio, e.audioStream, nullptr);
    check(av_write_trailer(e.format), "mp4 trailer");
    avio_closep(&e.format->pb);
}
