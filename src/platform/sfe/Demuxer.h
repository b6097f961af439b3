#pragma once

#include "platform/sfe/FFmpegHandles.h"

#include <string>

namespace sfe
{
// Reads a movie file packet by packet and says which of its streams are the picture and the sound.
class Demuxer
{
public:
    // Fails when the file cannot be read as a movie or holds no video stream.
    bool open(const std::string& path);

    const AVStream* videoStream() const;
    // Null when the movie is silent.
    const AVStream* audioStream() const;
    // The next packet, or null at the end of the file or where the file is cut or unreadable.
    PacketHandle read();
    bool isVideo(const AVPacket& packet) const { return packet.stream_index == video; }
    // Where the movie's time starts, in the file's own clock.
    double startSeconds() const;
    // The length the file states, 0 when it states none.
    double durationSeconds() const;

private:
    FormatHandle format;
    int video = -1;
    int audio = -1;
};
} // namespace sfe
