#include "platform/sfe/FilmPlayer.h"

#include <algorithm>
#include <iostream>

namespace
{
// How far ahead of the picture the sound is decoded, so that SFML's streaming thread always
// finds the samples it is about to play.
constexpr double soundLead = 0.5;
// Picture packets kept ready for the decoder's threads, and the most that reading ahead for the
// sound may pile up.
constexpr std::size_t readyPictures = 8;
constexpr std::size_t mostQueuedPictures = 64;
// A second picture is decoded in the same frame only when the first was already due: a game
// running slower than the film still keeps up, and a clock that jumped ahead is caught up over
// later frames.
constexpr int mostDecodesPerUpdate = 2;
// A bound on the file reading done in one frame, packets of streams the movie does not play
// included: a file may hold any number of them.
constexpr int mostReadsPerUpdate = 96;
// The movie's clock counts microseconds, and a picture's time is a fraction of the stream's time base: a
// picture due within a microsecond is due now, or a clock moved in exact picture steps would show
// each picture one frame late and skip every one that a late one overtook.
constexpr double clockGrain = 1e-6;

bool due(double time, double now)
{
    return time <= now + clockGrain;
}

// A movie whose timestamps are damaged still ends this long after its stated duration.
constexpr double endGrace = 1.0;
} // namespace

namespace sfe
{
bool FilmPlayer::open(const std::string& file)
{
    if (opened)
        return false;
    path = file;
    if (!demuxer.open(path))
        return refuse(demuxer.failure());
    const double start = demuxer.startSeconds();
    if (!video.open(*demuxer.videoStream(), start))
        return refuse("its pictures cannot be decoded");
    if (!picture.create(video.width(), video.height()))
        return refuse("no texture holds its pictures");
    const AVStream* soundStream = demuxer.audioStream();
    if (soundStream && audio.open(*soundStream, start))
    {
        sound = std::make_unique<MovieSound>(audio.channels(), audio.sampleRate());
        sound->setVolume(volume);
    }
    else if (soundStream)
    {
        std::cerr << "Video \"" << path << "\" plays silent: its sound cannot be decoded" << std::endl;
    }
    if (demuxer.durationSeconds() > 0.0)
        latestEnd = demuxer.durationSeconds() + endGrace;
    opened = true;
    // The first picture is decoded on the decoder's threads from here on, while the game loads the
    // rest of its screen; play then mostly finds it done.
    readAhead(0.0);
    video.startDecoding(videoPackets);
    return true;
}

// The movie then stays stopped, as if its file were missing, and says so once.
bool FilmPlayer::refuse(const std::string& why) const
{
    std::cerr << "Failed to open video \"" << path << "\". Reason: " << why << std::endl;
    return false;
}

void FilmPlayer::setVolume(float value)
{
    volume = std::clamp(value, 0.f, 100.f);
    if (sound)
        sound->setVolume(volume);
}

void FilmPlayer::play()
{
    if (state == Paused)
    {
        state = Playing;
        if (sound)
            sound->play();
        return;
    }
    // A movie plays once, and one that failed to open stays stopped.
    if (!opened || started)
        return;
    started = true;
    state = Playing;
    readAhead(0.0);
    // Only the first picture: waiting here for the second would hold up the screen's construction.
    advancePicture(0.0, 1);
    if (sound)
        sound->play();
}

void FilmPlayer::pause()
{
    if (state != Playing)
        return;
    state = Paused;
    if (sound)
        sound->pause();
}

void FilmPlayer::update(double now)
{
    if (state != Playing)
        return;
    // The sound learns the new time once the samples for it are queued: told first, it could skip
    // ahead onto samples not yet decoded and play silence in their place.
    readAhead(now);
    if (sound)
        sound->setClock(static_cast<std::int64_t>(now * audio.sampleRate()));
    advancePicture(now, mostDecodesPerUpdate);
    reportMendedTimestamps();
    if (finished(now))
        stop();
}

void FilmPlayer::reportMendedTimestamps()
{
    if (mendingReported || !(video.timestampsMended() || audio.timestampsMended()))
        return;
    mendingReported = true;
    std::cerr << "Damaged timestamps in video \"" << path << "\": its pictures and sound are played in step"
              << std::endl;
}

bool FilmPlayer::needsPackets(double now) const
{
    if (fileEnded || videoPackets.size() >= mostQueuedPictures)
        return false;
    const bool soundBehind =
        sound && sound->queuedUntil() < static_cast<std::int64_t>((now + soundLead) * audio.sampleRate());
    return videoPackets.size() < readyPictures || soundBehind;
}

void FilmPlayer::readAhead(double now)
{
    for (int reads = 0; reads < mostReadsPerUpdate && needsPackets(now); ++reads)
    {
        PacketHandle packet = demuxer.read();
        if (!packet)
        {
            fileEnded = true;
            if (sound)
            {
                audio.decode(nullptr, *sound);
                sound->finish();
            }
        }
        else if (demuxer.isVideo(*packet))
        {
            videoPackets.push_back(std::move(packet));
        }
        else if (sound && demuxer.isAudio(*packet))
        {
            audio.decode(packet.get(), *sound);
        }
    }
}

void FilmPlayer::advancePicture(double now, int mostDecodes)
{
    int decoded = 0;
    while (true)
    {
        if (!pictureWaiting)
        {
            if (decoded == mostDecodes || videoEnded)
                return;
            ++decoded;
            const VideoDecoder::Result result = video.decode(videoPackets, fileEnded);
            if (result == VideoDecoder::Result::Ended)
                videoEnded = true;
            if (result != VideoDecoder::Result::Picture)
                return;
            pictureWaiting = true;
            lastPictureEnd = std::max(lastPictureEnd, video.pictureTime() + video.pictureDuration());
        }
        if (!due(video.pictureTime(), now))
            return;
        pictureWaiting = false;
        // A picture whose successor is already due is skipped, so a late movie catches up.
        if (!due(video.pictureTime() + video.pictureDuration(), now))
            putUp();
    }
}

void FilmPlayer::putUp()
{
    if (!video.keepPicture())
        return;
    pictureConverted = false;
    ++shown;
}

bool FilmPlayer::finished(double now) const
{
    return (videoEnded && !pictureWaiting && now >= lastPictureEnd) || now >= latestEnd;
}

void FilmPlayer::stop()
{
    state = Stopped;
    if (sound)
        sound->stop();
}

// The picture put up last is converted where it is drawn first: there the target is known, and each
// band of the picture can be copied onto it while it is still in the processor's cache.
void FilmPlayer::present(sf::RenderTarget& target, sf::RenderStates states)
{
    if (shown == 0)
        return;
    if (pictureConverted)
    {
        picture.draw(target, states);
        return;
    }
    pictureConverted = true;
    picture.writeAndDraw(target, states, static_cast<unsigned>(video.bandRows()),
                         [this](unsigned firstRow, std::uint8_t* bgra)
                         { return video.convertBand(static_cast<int>(firstRow), bgra); });
}

} // namespace sfe
