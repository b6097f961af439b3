#include "core/Entry.h"

#include "Program.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MemoryPolicy.h"
#include "resources/LoadingScreen.h"
#include "screens/Intro.h"

#include <cstdlib>
#include <iostream>

int runGame()
{
    returnLargeBuffersToTheSystem();
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    GameWindow window("Vessane", desktop);
    setUpProgram();
    GameManager* manager = GameManager::getInstance();
    manager->window = &window;
    manager->scene = std::make_unique<Intro>();
    manager->scene->screenNumber = 0;
    window.renderWindow.setMouseCursorVisible(false);
    LoadingScreen::getInstance()->init(&window.renderWindow);
    while (window.open)
        manager->frame();
    const bool everythingEnded = manager->shutDown();
    window.renderWindow.close();
    if (!everythingEnded)
    {
        // A loading task still runs and may be using what the end of the process tears down:
        // the process ends here, without that teardown. Nothing it loads was to be kept.
        std::cout.flush();
        std::quick_exit(0);
    }
    return 0;
}
