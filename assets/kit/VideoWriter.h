#pragma once

#include "kit/Audio.h"

#include <memory>
#include <string>

class Canvas;

// Encodes pictures drawn with cairo and a sound clip as H.264 + AAC in an MP4 file, the same
// bytes from run to run.
class VideoWriter
{
public:
    // sound: stereo or mono at 44.1 kHz; it must outlive the writer, and is cut to the pictures' length.
    VideoWriter(const std::string& path, int width, int height, int framesPerSecond, const AudioClip& sound);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Adds the next picture, and the sound that goes with it; the canvas must have the video's size.
    void addFrame(const Canvas& picture);
    // Writes what the encoders still hold and closes the file.
    void finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder;
};
