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

bool GameManager::frame()
{
    return frame(window->renderWindow);
}

bool GameManager::frame(sf::RenderTarget& target)
{
    FrameTimeManager::beginFrame();
    screenSwitched = false;
    pollEvents();
    update();
    const bool onScreen = &target == &window->renderWindow;
    const bool drawn = !onScreen || somethingNewToShow();
    if (drawn)
    {
        if (!scene->coversTheView())
            target.clear(sf::Color::Black);
        drawFrame(target);
    }
    if (onScreen)
    {
        if (drawn)
        {
            window->renderWindow.display();
            shownCursor = services->cursorLook();
        }
        window->pace();
    }
    FrameTimeManager::endFrame();
    return drawn;
}

// A frame on the window that has nothing new to show leaves the picture shown last on the screen,
// and costs next to nothing: a still film picture is not drawn again 35 times a second. Any window
// event (focus, size, a key, the pointer) draws the frame anyway, as does a new screen.
bool GameManager::somethingNewToShow() const
{
    return screenSwitched || !events.empty() || !scene->showsNothingNew() ||
           shownCursor != services->cursorLook();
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
    services->updateSound();
    switchScene();
    services->settleCursor();
    MgnController::getInstance()->update();
}

void GameManager::switchScene()
{
    const int number = scene->screenNumber;
    if (number == currentScreenNumber)
        return;
    std::unique_ptr<Scene> next = buildScreen(number);
    if (!next)
        return;
    std::unique_ptr<Scene> old = std::move(scene);
    scene = std::move(next);
    currentScreenNumber = number;
    scene->screenNumber = number;
    screenSwitched = true;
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
