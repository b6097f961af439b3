#pragma once

#include <string>

// What FFmpeg's own command costs on a film, measured in this process: `ffmpeg -i FILE -f null -`
// decodes every picture and the sound with a decoding thread per usable core and throws them
// away; with toRgba each picture is also converted to RGBA, as `-pix_fmt rgba` does.
// InRealTime reads the packets no faster than their timestamps, as `-re` does, the pace of a film
// played: decoding threads that wait between pictures, and caches gone cold, cost a little more CPU
// time a picture than decoding at once.
struct FilmDecoding
{
    int pictures = 0;
    double seconds = 0.0;
    // The process's CPU time over the decoding, all threads.
    double cpuSeconds = 0.0;
};

enum class Reading
{
    AtOnce,
    InRealTime
};

// Zero pictures when the file does not open.
FilmDecoding decodeFilm(const std::string& path, bool toRgba, Reading reading = Reading::AtOnce);

// The film's picture size, as its container states it. (Its count of pictures is decodeFilm's:
// a container may count a sample that decodes to no picture.)
struct FilmSize
{
    int width = 0;
    int height = 0;
};
FilmSize readFilmSize(const std::string& path);
