#pragma once

#include "core/Clock.h"
#include "core/Look.h"
#include "platform/sfe/MoviePlayer.h"

#include <SFML/Graphics/Drawable.hpp>

#include <memory>
#include <string>

namespace sfe
{
// A video with its sound, drawn at the view's origin at its own size. FFmpeg's side of the player
// comes from the film module, loaded with the first film the game opens.
class Movie : public sf::Drawable
{
public:
    Movie();
    ~Movie() override;
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    // path: a file path (already resolved). Returns whether the file holds a playable video; with
    // no film module, no file does.
    bool openFromFile(const std::string& path);
    void setVolume(float volume);
    // Starts the film, or goes on with a paused one from where it stood.
    void play();
    // Holds the picture and the sound until play.
    void pause();
    // Advances the picture to the time played so far; called once a frame.
    void update();
    Status getStatus() const;
    // The picture it draws: each picture the film puts up, at play or in an update, looks new, and
    // until the next one comes the movie draws the picture it drew before.
    void look(Look& look) const;
    // Whether it draws over the whole of a view of this size at the origin: a picture is up, as
    // large as the view or larger, and opaque.
    bool covers(sf::Vector2f viewSize) const;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    std::unique_ptr<MoviePlayer> player;
    // The film's time: what it played before its last pause, and since.
    sf::Time playedBefore;
    Clock clock;
    float volume = 100.f;
};
} // namespace sfe
