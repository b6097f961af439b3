#pragma once

#include "platform/sfe/AudioDecoder.h"
#include "platform/sfe/Demuxer.h"
#include "platform/sfe/MoviePlayer.h"
#include "platform/sfe/MovieSound.h"
#include "platform/sfe/PictureTexture.h"
#include "platform/sfe/VideoDecoder.h"

#include <deque>
#include <limits>
#include <memory>

namespace sfe
{
// Plays a film with FFmpeg: everything happens on the game's thread, in update and present, except
// the sound, which SFML's streaming thread takes from MovieSound.
class FilmPlayer final : public MoviePlayer
{
public:
    bool open(const std::string& path) override;
    void setVolume(float value) override;
    void play() override;
    void pause() override;
    void update(double now) override;
    Status status() const override { return state; }
    std::uint64_t picturesShown() const override { return shown; }
    sf::Vector2u pictureSize() const override { return {video.width(), video.height()}; }
    void present(sf::RenderTarget& target, sf::RenderStates states) override;

private:
    bool refuse(const std::string& why) const;
    void readAhead(double now);
    bool needsPackets(double now) const;
    // Decodes a picture (up to mostDecodes when late), and shows the latest picture that is due.
    void advancePicture(double now, int mostDecodes);
    void putUp();
    bool finished(double now) const;
    void stop();
    void reportMendedTimestamps();

    Demuxer demuxer;
    VideoDecoder video;
    AudioDecoder audio;
    std::unique_ptr<MovieSound> sound;
    std::deque<PacketHandle> videoPackets;
    PictureTexture picture;
    std::string path;
    Status state = Stopped;
    float volume = 100.f;
    bool opened = false;
    bool started = false;
    bool fileEnded = false;
    bool videoEnded = false;
    bool pictureWaiting = false;
    // Whether the picture put up last is in the texture yet.
    bool pictureConverted = true;
    bool mendingReported = false;
    std::uint64_t shown = 0;
    double lastPictureEnd = 0.0;
    double latestEnd = std::numeric_limits<double>::infinity();
};
} // namespace sfe
