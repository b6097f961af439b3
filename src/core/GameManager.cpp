#include "core/GameManager.h"

#include "core/FrameTimeManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/MemoryPolicy.h"
#include "core/MgnController.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "game/MouseManager.h"
#include "resources/LoadingScreen.h"
#include "resources/SoundManager.h"
#include "screens/Intro.h"
#include "screens/Menu.h"
#include "screens/Options.h"

namespace
{
// How long the end of the program waits for a loading task: quitting takes at most half a second
// with the last frame, even when a task is stuck on a file that never finishes reading.
const sf::Time loaderPatience = sf::milliseconds(300);

std::unique_ptr<Scene> buildScreen(int number)
{
    switch (number)
    {
    case 0: return std::make_unique<Intro>();
    case 1: return std::make_unique<Menu>();
    case 2: return std::make_unique<Game>();
    case 3: return std::make_unique<Options>();
    case 4: return std::make_unique<Victory>();
    default: return nullptr;
    }
}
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
    input.beginFrame();

    MouseManager* cursor = MouseManager::getInstance();
    cursor->hovering = false;
    cursor->sprite.setPosition(window->pointer());
    for (const sf::Event& event : events)
        handleWindowEvent(event);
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
    LoadingScreen::getInstance()->dropFinishedLoader();
    scene->update();
    switchScene();
    MouseManager* cursor = MouseManager::getInstance();
    if (!cursor->hovering)
        cursor->showNormal();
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
    old.reset();
    returnFreedMemory();
}

void GameManager::drawFrame(sf::RenderTarget& target)
{
    target.setView(window->view);
    target.draw(*scene, sf::RenderStates::Default);
    target.draw(*MouseManager::getInstance(), sf::RenderStates::Default);
}

bool GameManager::shutDown()
{
    if (!LoadingScreen::getInstance()->waitForLoaders(loaderPatience))
        return false;
    scene.reset();
    SoundManager::stopAll();
    return true;
}
