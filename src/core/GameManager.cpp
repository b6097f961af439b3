#include "core/GameManager.h"

#include "core/FrameTimeManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/Language.h"
#include "core/MemoryPolicy.h"
#include "core/MgnController.h"

#include <iostream>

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
    writeFrameLook();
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
            shownLook = frameLook;
        }
        window->pace();
    }
    FrameTimeManager::endFrame();
    return drawn;
}

void GameManager::writeFrameLook()
{
    frameLook.clear();
    // The pictures with words in them are loaded again in place when the language changes: the
    // same textures, other pixels.
    frameLook.add(Language::current());
    scene->look(frameLook);
    // A paused game draws the pause screen over it.
    frameLook.add(paused());
    if (pauseScreen)
        pauseScreen->look(frameLook);
    hotspotGuide.look(frameLook, active());
    services->lookOfCursor(frameLook);
}

// A frame on the window that has nothing new to show leaves the picture shown last on the screen,
// and costs next to nothing: a still screen is not drawn again 60 times a second, nor a still film
// picture 35 times. Any window event (focus, size, a key, the pointer) draws the frame anyway, as
// do a new screen and the window exposed. The exposures are read only by a frame that would
// otherwise be left undrawn: the game's first frames, all drawn, do not wait for the display
// connection they come on. A frame that is drawn is drawn whole: after a display, what the
// window's back buffer holds is the driver's affair.
bool GameManager::somethingNewToShow()
{
    return screenSwitched || !events.empty() || !shownLook || !(frameLook == *shownLook) || window->exposed();
}

Scene& GameManager::active() const
{
    return pauseScreen ? *pauseScreen : *scene;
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
    MgnController* latches = MgnController::getInstance();
    if (latches->isFresh(sf::Keyboard::P))
    {
        latches->latch(sf::Keyboard::P);
        if (paused())
            resume();
        else
            pause();
    }
    hotspotGuide.handleKeys(active(), *window, *services);
    active().handleInput();
}

void GameManager::handleWindowEvent(const sf::Event& event)
{
    const bool keyPress = event.type == sf::Event::KeyPressed;
    if (event.type == sf::Event::Closed || (keyPress && event.key.code == sf::Keyboard::Escape))
        quit();
    // A player called away finds the game where he left it. A window that never had the focus
    // loses none: a new window may be told it lost the focus before it is given it.
    if (event.type == sf::Event::LostFocus && windowFocused && pausesWhenFocusLost)
        pause();
    if (event.type == sf::Event::LostFocus || event.type == sf::Event::GainedFocus)
        windowFocused = event.type == sf::Event::GainedFocus;
    if (keyPress && event.key.code == sf::Keyboard::F5)
    {
        window->fullscreen = !window->fullscreen;
        window->renderWindow.close();
        window->create();
        windowFocused = false;
    }
    active().handleEvent(event);
}

void GameManager::update()
{
    services->dropFinishedLoader();
    active().update();
    services->updateSound();
    followPauseScreen();
    switchScene();
    services->settleCursor();
    MgnController::getInstance()->update();
}

void GameManager::pause()
{
    if (paused() || !scene->pausable() || !pauseScreenBuilder)
        return;
    std::cout << "[Pause]" << std::endl;
    pauseScreen = pauseScreenBuilder();
    pauseScreen->screenNumber = currentScreenNumber;
    FrameTimeManager::pause();
    services->pauseSounds(true);
    scene->setPaused(true);
}

void GameManager::resume()
{
    if (!paused())
        return;
    pauseScreen.reset();
    FrameTimeManager::resume();
    services->pauseSounds(false);
    scene->setPaused(false);
    std::cout << "[Resume]" << std::endl;
}

void GameManager::followPauseScreen()
{
    if (!pauseScreen)
        return;
    const int next = pauseScreen->screenNumber;
    if (pauseScreen->resumeAsked || next != currentScreenNumber)
        resume();
    if (next != currentScreenNumber)
        scene->screenNumber = next;
}

void GameManager::quit()
{
    window->open = false;
}

void GameManager::switchScene()
{
    const int number = scene->screenNumber;
    if (number == currentScreenNumber || !screenBuilders.contains(number))
        return;
    // Left before the next one is built, which may read what this one keeps.
    scene->leave();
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
    if (pauseScreen)
        target.draw(*pauseScreen, sf::RenderStates::Default);
    hotspotGuide.draw(target, active());
    services->drawCursor(target);
}

bool GameManager::shutDown()
{
    if (scene)
        scene->leave();
    if (!services->waitForLoaders(loaderPatience))
        return false;
    if (paused())
    {
        pauseScreen.reset();
        FrameTimeManager::resume();
    }
    scene.reset();
    services->stopSounds();
    return true;
}
