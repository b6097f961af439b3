#pragma once

#include <SFML/Graphics/Drawable.hpp>

#include <memory>
#include <string>

namespace sfe
{
enum Status
{
    Stopped,
    Paused,
    Playing
};

// A video with its sound, decoded with FFmpeg and drawn at the view's origin at its own size.
class Movie : public sf::Drawable
{
public:
    Movie();
    ~Movie() override;
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    // path: a file path (already resolved). Returns whether the file holds a playable video.
    bool openFromFile(const std::string& path);
    void setVolume(float volume);
    void play();
    // Advances the picture to the time played so far; called once a frame.
    void update();
    Status getStatus() const;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    class Player;
    std::unique_ptr<Player> player;
};
} // namespace sfe
