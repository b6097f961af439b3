#pragma once

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <climits>
#include <cstdint>
#include <memory>

// Owning handles for FFmpeg's objects, each freed with its own library call.
namespace sfe
{
struct FormatCloser
{
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecFreer
{
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketFreer
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerFreer
{
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFreer
{
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using FormatHandle = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecHandle = std::unique_ptr<AVCodecContext, CodecFreer>;
using PacketHandle = std::unique_ptr<AVPacket, PacketFreer>;
using FrameHandle = std::unique_ptr<AVFrame, FrameFreer>;
using ScalerHandle = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerHandle = std::unique_ptr<SwrContext, ResamplerFreer>;

// Opens a decoder for one stream of a file; null when FFmpeg has none for it. A picture decoder
// refuses pictures of more than mostPixels, in its decoding threads as well.
CodecHandle openDecoder(const AVStream& stream, int threads, std::int64_t mostPixels = INT_MAX);
} // namespace sfe
