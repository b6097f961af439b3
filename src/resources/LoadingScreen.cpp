/*
 * Tracks the screens whose resources are still loading on other threads and shows a picture
 * meanwhile. A loader is registered before its task starts, the task clears its own flag when
 * done, and the frame loop then takes it off the list. One mutex guards the list and the active
 * flag, which is true exactly while the list holds a loader.
 */
#include "resources/LoadingScreen.h"

#include "core/Clock.h"
#include "core/ViewPoint.h"
#include "data/Resources.h"
#include "resources/ALoader.h"
#include "resources/TextureManager.h"

#include <chrono>
#include <iostream>
#include <thread>

void LoadingScreen::init(sf::RenderWindow* target)
{
    window = target;
    picture = std::make_unique<sf::Sprite>();
    if (const sf::Texture* texture = TextureManager::getTexture(resource::picture::loadingScreen))
        picture->setTexture(*texture);
    const sf::FloatRect bounds = picture->getGlobalBounds();
    picture->setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    // Centred on the world view, whatever the desktop's size.
    picture->setPosition(viewPoint(layout::viewCentre));
}

void LoadingScreen::registerLoader(ALoader* loader)
{
    const std::lock_guard<std::mutex> lock(mutex);
    std::cout << "Add a loader" << std::endl;
    loaders.push_back(loader);
    active = true;
    // Set under the lock, so that dropFinishedLoader cannot find the new entry with its flag still
    // false and drop it at once.
    loader->loading.store(true, std::memory_order_release);
}

void LoadingScreen::forgetLoader(ALoader* loader)
{
    const std::lock_guard<std::mutex> lock(mutex);
    loaders.remove(loader);
    if (loaders.empty())
        active = false;
}

void LoadingScreen::dropFinishedLoader()
{
    const std::lock_guard<std::mutex> lock(mutex);
    if (!active)
        return;
    for (auto it = loaders.begin(); it != loaders.end(); ++it)
    {
        if (!(*it)->loading.load(std::memory_order_acquire))
        {
            loaders.erase(it);
            std::cout << "Remove a loader" << std::endl;
            if (loaders.empty())
                active = false;
            // The erase made the iterator invalid, so the loop may not go on.
            return;
        }
    }
}

bool LoadingScreen::isActive()
{
    const std::lock_guard<std::mutex> lock(mutex);
    return active;
}

std::size_t LoadingScreen::loaderCount()
{
    const std::lock_guard<std::mutex> lock(mutex);
    return loaders.size();
}

void LoadingScreen::drawPicture(sf::RenderTarget& target)
{
    bool show = false;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Only the state is read under the lock; the drawing is done outside it, so that it holds
        // up no loader being registered.
        show = active && !loaders.empty();
    }
    if (show && picture)
        target.draw(*picture, sf::RenderStates::Default);
}

bool LoadingScreen::waitForLoaders(sf::Time patience)
{
    const Clock waiting;
    while (isActive())
    {
        // Takes the lock itself, so it must not be held here. It drops one loader a turn: three
        // finished ones take three turns.
        dropFinishedLoader();
        if (waiting.getElapsedTime() >= patience)
            return !isActive();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
