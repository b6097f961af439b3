#pragma once

#include "core/Singleton.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Time.hpp>

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>

class ALoader;

// Keeps the background loaders that are not finished yet, and the loading picture.
class LoadingScreen : public Singleton<LoadingScreen>
{
public:
    void init(sf::RenderWindow* target);
    void registerLoader(ALoader* loader);
    // Takes a loader out that is being destroyed, whether or not it was dropped already.
    void forgetLoader(ALoader* loader);
    // Drops at most one finished loader; called once a frame.
    void dropFinishedLoader();
    bool isActive();
    // Lets the loaders still at work finish, for at most the given time of the game's clock;
    // only the end of the program waits for them. Whether they all finished.
    bool waitForLoaders(sf::Time patience);
    std::size_t loaderCount();
    // Draws the picture while loaders are registered; the intro passes the frame's target.
    void drawPicture(sf::RenderTarget& target);

    std::unique_ptr<sf::Sprite> picture;
    sf::RenderWindow* window = nullptr;

private:
    friend class Singleton<LoadingScreen>;
    LoadingScreen() = default;

    std::mutex mutex;
    bool active = false;
    std::list<ALoader*> loaders;
};
