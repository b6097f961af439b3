#include "core/Entry.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MemoryPolicy.h"
#include "resources/LoadingScreen.h"
#include "screens/Intro.h"

int runGame()
{
    returnLargeBuffersToTheSystem();
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    GameWindow window("Vessane", desktop);
    GameManager* manager = GameManager::getInstance();
    manager->window = &window;
    manager->scene = std::make_unique<Intro>();
    manager->scene->screenNumber = 0;
    window.renderWindow.setMouseCursorVisible(false);
    LoadingScreen::getInstance()->init(&window.renderWindow);
    while (window.open)
        manager->frame();
    manager->shutDown();
    window.renderWindow.close();
    return 0;
}
