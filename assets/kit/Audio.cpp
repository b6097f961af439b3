/*
 * Holds a sound as interleaved float samples and encodes it as an Ogg Vorbis file. A clip starts
 * silent at its full length, sounds are then added on top of one another, and writing passes the
 * samples in chunks through the encoder into packets, Ogg pages and the file, leaving the clip
 * unchanged.
 */
#include "kit/Audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

AudioClip::AudioClip(int channelCount, double seconds)
    : channels(channelCount)
{
    resize(seconds);
}

// Drops what the clip held and fills it with silence; a fraction of a frame at the end is cut off.
// channels must be set first, as the constructor does.
void AudioClip::resize(double seconds)
{
    samples.assign(static_cast<std::size_t>(seconds * rate) * static_cast<std::size_t>(channels), 0.f);
}

// Frames past the end are ignored, so a note may run beyond the clip. A negative channel adds the
// value to all channels.
void AudioClip::add(std::size_t frame, float value, int channel)
{
    if (frame >= frames())
        return;
    const std::size_t base = frame * static_cast<std::size_t>(channels);
    if (channel >= 0)
        samples[base + static_cast<std::size_t>(channel)] += value;
    else
        for (int c = 0; c < channels; ++c)
            samples[base + static_cast<std::size_t>(c)] += value;
}

void AudioClip::write(const std::string& path) const
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0)
    {
        std::fclose(file);
        throw std::runtime_error("vorbis encoder refused " + path);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "vessane resource generator");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    // For a path without a slash, npos + 1 wraps to 0 and the whole path is hashed. The mask keeps
    // the number from being negative.
    ogg_stream_state stream;
    // A serial number from the path keeps the output the same from run to run.
    ogg_stream_init(
        &stream, static_cast<int>(std::hash<std::string>{}(path.substr(path.rfind('/') + 1)) & 0x7fffffff));

    ogg_page page;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing puts the three headers on pages of their own, as Vorbis audio has to begin on a
    // fresh page.
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
    }

    const std::size_t total = frames();
    const std::size_t chunk = 4096;
    bool ended = false;
    // A clip of 10000 frames goes in as 4096, 4096, 1808 and then 0. The empty write tells the
    // encoder that the sound is over, so that it releases its last blocks; an empty clip goes
    // straight to that step.
    for (std::size_t start = 0; !ended;)
    {
        const std::size_t count = std::min(chunk, total - start);
        if (count == 0)
        {
            vorbis_analysis_wrote(&dsp, 0);
        }
        else
        {
            // The encoder wants one array per channel, so the interleaved samples are pulled
            // apart.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(start + i) * static_cast<std::size_t>(channels) +
                                           static_cast<std::size_t>(c)];
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            start += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                // Pages are taken once they are full; a part-filled one waits for the flush after
                // the loop.
                while (ogg_stream_pageout(&stream, &page) != 0)
                {
                    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
                    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
        if (count == 0)
            ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
    }
    // The encoder state refers to info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    std::fclose(file);
}
