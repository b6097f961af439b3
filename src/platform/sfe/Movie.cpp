/*
 * Keeps a film's time and passes it to a player, which the film module makes on the first open.
 * The time is playedBefore plus the clock's running stretch, handed over in seconds by each update
 * while playing. Without a player, opening fails and the status is Stopped.
 */
#include "platform/sfe/Movie.h"

#include "platform/sfe/FilmModule.h"

#include <algorithm>

namespace sfe
{
Movie::Movie() = default;

Movie::~Movie() = default;

bool Movie::openFromFile(const std::string& path)
{
    if (!player)
        player = FilmModule::makePlayer();
    if (!player)
        return false;
    // A volume set before the player existed reaches it here.
    player->setVolume(volume);
    return player->open(path);
}

void Movie::setVolume(float value)
{
    volume = std::clamp(value, 0.f, 100.f);
    if (player)
        player->setVolume(volume);
}

void Movie::play()
{
    if (!player || player->status() == Playing)
        return;
    if (player->status() == Stopped)
        playedBefore = sf::Time::Zero;
    player->play();
    // Restarted after the player's play, so time spent decoding the first picture there does not
    // count as film time.
    if (player->status() == Playing)
        clock.restart();
}

void Movie::pause()
{
    if (!player || player->status() != Playing)
        return;
    // Banks the stretch since the last play: 3 s banked plus 2 s running makes 5 s, where the next
    // play resumes.
    playedBefore += clock.getElapsedTime();
    player->pause();
}

void Movie::update()
{
    if (!player || player->status() != Playing)
        return;
    player->update(static_cast<double>((playedBefore + clock.getElapsedTime()).asMicroseconds()) / 1e6);
}

void Movie::look(Look& look) const
{
    look.add(player.get());
    look.add(player ? player->picturesShown() : std::uint64_t{0});
}

bool Movie::covers(sf::Vector2f viewSize) const
{
    if (!player || player->picturesShown() == 0)
        return false;
    const sf::Vector2f size(player->pictureSize());
    return size.x >= viewSize.x && size.y >= viewSize.y;
}

Status Movie::getStatus() const
{
    return player ? player->status() : Stopped;
}

// Drawing shows the same picture however often it is done: the player only finishes making ready
// what its last update put up.
void Movie::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (player)
        player->present(target, states);
}
} // namespace sfe
