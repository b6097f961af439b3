/*
 * Builds an opened FFmpeg decoder for one stream; a failure at any step returns null, and the
 * handle frees what was allocated.
 */
#include "platform/sfe/FFmpegHandles.h"

namespace sfe
{
CodecHandle openDecoder(const AVStream& stream, int threads, std::int64_t mostPixels)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        return nullptr;
    CodecHandle context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0)
        return nullptr;
    // These must be set before avcodec_open2, which starts the decoding threads.
    context->pkt_timebase = stream.time_base;
    context->thread_count = threads;
    context->max_pixels = mostPixels;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return nullptr;
    return context;
}
} // namespace sfe
