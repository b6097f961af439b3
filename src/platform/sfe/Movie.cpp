#include "platform/sfe/Movie.h"

// Placeholder until the movie player is built: every movie is stopped.
namespace sfe
{
class Movie::Player
{
};
Movie::Movie() = default;
Movie::~Movie() = default;
bool Movie::openFromFile(const std::string&)
{
    return false;
}
void Movie::setVolume(float) {}
void Movie::play() {}
void Movie::update() {}
Status Movie::getStatus() const
{
    return Stopped;
}
void Movie::draw(sf::RenderTarget&, sf::RenderStates) const {}
} // namespace sfe
