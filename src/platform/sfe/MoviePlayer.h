#pragma once

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace sf
{
class RenderTarget;
}

namespace sfe
{
enum Status
{
    Stopped,
    Paused,
    Playing
};

// What decodes and shows a film for sfe::Movie: FFmpeg's side of the player, which the game loads
// from a module of its own (FilmModule). The film's time is the movie's, handed in at each update.
class MoviePlayer
{
public:
    virtual ~MoviePlayer() = default;
    // path: a file path. Whether it holds a playable video; a player opens one file, once.
    virtual bool open(const std::string& path) = 0;
    virtual void setVolume(float volume) = 0;
    // Shows the first picture and starts the sound: the film's time starts here. A paused film
    // goes on from where it stood.
    virtual void play() = 0;
    // Holds the picture and the sound where they are, until play.
    virtual void pause() = 0;
    // Shows the picture due this many seconds after play.
    virtual void update(double seconds) = 0;
    virtual Status status() const = 0;
    // The pictures put on screen so far.
    virtual std::uint64_t picturesShown() const = 0;
    // The size its pictures are drawn at.
    virtual sf::Vector2u pictureSize() const = 0;
    // Draws the picture shown, at its own size; a picture put up since the last drawing may be
    // made ready for the screen here.
    virtual void present(sf::RenderTarget& target, sf::RenderStates states) = 0;
};

using PlayerMaker = std::unique_ptr<MoviePlayer> (*)();
} // namespace sfe

// The film module's one entry: how it makes its players.
extern "C" sfe::PlayerMaker vessane_film_player_maker();
