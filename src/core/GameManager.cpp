/*
 * Runs each frame as a fixed chain: clock, events, update, drawing, clock again. The window's
 * events feed the input device before the screen reads it, and a new screenNumber set by the
 * screen is acted on in the same frame, before drawing. Window, scene and services are used
 * without a check, so all three must be set before the first frame.
 */
#include "core/GameManager.h"

#include "core/FrameTimeManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/MemoryPolicy.h"
#include "core/MgnController.h"

namespace
{
// How long the end of the program waits for a loading task: quitting takes at most half a second
// with the last frame, even when a task is stuck on a file that never finishes reading.
const sf::Time loaderPatience = sf::milliseconds(300);
} // namespace

void GameManager::frame()
{
    frame(window->renderWindow);
}

void GameManager::frame(sf::RenderTarget& target)
{
    FrameTimeManager::beginFrame();
    pollEvents();
    update();
    target.clear(sf::Color::Black);
    drawFrame(target);
    if (&target == &window->renderWindow)
        window->renderWindow.display();
    FrameTimeManager::endFrame();
}

void GameManager::pollEvents()
{
    InputDevice& input = InputDevice::current();
    events.clear();
    while (window->renderWindow.pollEvent(window->event))
    {
        input.handleEvent(window->event);
        events.push_back(window->event);
    }
    // Comes after the last event is handed over, so that the state taken for this frame includes
    // them all.
    input.beginFrame();

    services->placeCursor(window->pointer());
    for (const sf::Event& event : events)
        handleWindowEvent(event);
    hotspotGuide.handleKeys(*scene, *window, services->tabToggles());
    scene->handleInput();
}

void GameManager::handleWindowEvent(const sf::Event& event)
{
    const bool keyPress = event.type == sf::Event::KeyPressed;
    if (event.type == sf::Event::Closed || (keyPress && event.key.code == sf::Keyboard::Escape))
        window->open = false;
    if (keyPress && event.key.code == sf::Keyboard::F5)
    {
        // The flag flips first, because create() reads it to choose the kind of window.
        window->fullscreen = !window->fullscreen;
        window->renderWindow.close();
        window->create();
    }
    scene->handleEvent(event);
}

void GameManager::update()
{
    services->dropFinishedLoader();
    scene->update();
    switchScene();
    services->settleCursor();
    MgnController::getInstance()->update();
}

void GameManager::switchScene()
{
    const int number = scene->screenNumber;
    if (number == currentScreenNumber)
        return;
    // A number without a builder leaves the old screen running; as currentScreenNumber stays too,
    // the lookup is repeated each frame until the number changes.
    std::unique_ptr<Scene> next = buildScreen(number);
    if (!next)
        return;
    std::unique_ptr<Scene> old = std::move(scene);
    scene = std::move(next);
    currentScreenNumber = number;
    // Without this, a screen holding another number would ask for a switch in the next frame.
    scene->screenNumber = number;
    // The old screen has to be gone before the freed memory is returned.
    old.reset();
    returnFreedMemory();
}

std::unique_ptr<Scene> GameManager::buildScreen(int number) const
{
    const auto builder = screenBuilders.find(number);
    return builder == screenBuilders.end() ? nullptr : builder->second();
}

void GameManager::drawFrame(sf::RenderTarget& target)
{
    target.setView(window->view);
    target.draw(*scene, sf::RenderStates::Default);
    hotspotGuide.draw(target, *scene);
    services->drawCursor(target);
}

bool GameManager::shutDown()
{
    if (!services->waitForLoaders(loaderPatience))
        return false;
    scene.reset();
    services->stopSounds();
    return true;
}
