#pragma once

#include "platform/sfe/FFmpegHandles.h"

#include <string>

namespace sfe
{
// Reads a movie file packet by packet and says which of its streams are the picture and the sound.
class Demuxer
{
public:
    // Fails when the file cannot be read as a movie, holds no video stream or states pictures
    // larger than a film may have; failure() then says why.
    bool open(const std::string& path);
    const std::string& failure() const { return why; }

    const AVStream* videoStream() const;
    // Null when the movie is silent.
    const AVStream* audioStream() const;
    // The next packet in the file, or null at its end or where it is cut or unreadable. Streams
    // that are neither the picture nor the sound are left unread where the format allows it;
    // where it does not, their packets come too, one per call.
    PacketHandle read();
    bool isVideo(const AVPacket& packet) const { return packet.stream_index == video; }
    bool isAudio(const AVPacket& packet) const { return packet.stream_index == audio; }
    // Where the movie's time starts, in the file's own clock.
    double startSeconds() const;
    // The length the file states, 0 when it states none.
    double durationSeconds() const;

private:
    bool fail(std::string reason);
    void discardOtherStreams();

    FormatHandle format;
    int video = -1;
    int audio = -1;
    std::string why;
};
} // namespace sfe
