#include "platform/sfe/AudioDecoder.h"

#include <cmath>

namespace
{
// Timestamps that stray less than this from the running sample count are taken as rounding, so
// the sound stays seamless.
constexpr double toleratedJitter = 0.05;
// A film's sound leaves no longer gap than this, nor goes back further: a timestamp beyond it is
// damaged, and its samples follow on from those before, instead of an hour of silence queued.
constexpr double longestGap = 10.0;
// The rates sound is recorded at go up to this; a stream stating more is damaged, and the
// bounds above, counted in samples, would hold nothing back.
constexpr int highestRate = 192000;
} // namespace

namespace sfe
{
bool AudioDecoder::open(const AVStream& stream, double movieStart)
{
    codec = openDecoder(stream, 1);
    frame.reset(av_frame_alloc());
    if (!codec || !frame || codec->sample_rate <= 0 || codec->sample_rate > highestRate ||
        codec->ch_layout.nb_channels <= 0)
        return false;
    outputChannels = codec->ch_layout.nb_channels >= 2 ? 2 : 1;
    AVChannelLayout output;
    av_channel_layout_default(&output, static_cast<int>(outputChannels));
    SwrContext* made = nullptr;
    if (swr_alloc_set_opts2(&made, &output, AV_SAMPLE_FMT_S16, codec->sample_rate, &codec->ch_layout,
                            codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0)
        return false;
    resampler.reset(made);
    timeBase = stream.time_base;
    start = movieStart;
    inputFormat = codec->sample_fmt;
    inputChannels = codec->ch_layout.nb_channels;
    return swr_init(resampler.get()) >= 0;
}

unsigned AudioDecoder::sampleRate() const
{
    return static_cast<unsigned>(codec->sample_rate);
}

void AudioDecoder::decode(const AVPacket* packet, MovieSound& sound)
{
    // A damaged packet is refused and simply not heard.
    if (avcodec_send_packet(codec.get(), packet) < 0 && packet)
        return;
    drain(sound);
}

void AudioDecoder::drain(MovieSound& sound)
{
    while (avcodec_receive_frame(codec.get(), frame.get()) == 0)
    {
        // A damaged stream may change its layout mid-way; the converter only reads the one it knows.
        if (!sameLayout(*frame))
        {
            av_frame_unref(frame.get());
            continue;
        }
        const int capacity = swr_get_out_samples(resampler.get(), frame->nb_samples);
        converted.resize(static_cast<std::size_t>(capacity > 0 ? capacity : 0) * outputChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(converted.data());
        const int made =
            swr_convert(resampler.get(), &out, capacity,
                        const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        if (made > 0)
        {
            const std::int64_t first = firstFrameOf(*frame);
            sound.push(first, converted.data(), static_cast<std::size_t>(made));
            nextFrame = first + made;
        }
        av_frame_unref(frame.get());
    }
}

bool AudioDecoder::sameLayout(const AVFrame& decoded) const
{
    return decoded.format == inputFormat && decoded.ch_layout.nb_channels == inputChannels &&
           decoded.sample_rate == codec->sample_rate;
}

std::int64_t AudioDecoder::firstFrameOf(const AVFrame& decoded)
{
    if (decoded.best_effort_timestamp == AV_NOPTS_VALUE)
        return nextFrame;
    const double seconds = static_cast<double>(decoded.best_effort_timestamp) * av_q2d(timeBase) - start;
    // Compared in seconds: a damaged stamp may be too far off to count in samples.
    const double strays = std::fabs(seconds - static_cast<double>(nextFrame) / codec->sample_rate);
    if (strays <= toleratedJitter)
        return nextFrame;
    if (!(strays <= longestGap))
    {
        mended = true;
        return nextFrame;
    }
    return std::llround(seconds * codec->sample_rate);
}
} // namespace sfe
