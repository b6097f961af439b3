#include "core/Entry.h"

#include "Program.h"
#include "core/DisplayCheck.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MemoryPolicy.h"
#include "core/QuitSignals.h"
#include "core/SaveFile.h"
#include "core/Settings.h"
#include "data/Ids.h"
#include "data/Resources.h"
#include "resources/LoadingScreen.h"
#include "resources/ResourceFile.h"
#include "resources/SoundDevice.h"
#include "resources/SoundManager.h"
#include "screens/Intro.h"
#include "screens/Options.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

namespace
{
// Why the game cannot start here, or an empty text.
std::string missingSurroundings()
{
    if (std::string missing = ResourceFile::missingResourceFolder(); !missing.empty())
        return missing;
    return missingDisplay();
}
} // namespace

void keepStandardStreamsOpen()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor)
    {
        // open() takes the lowest free descriptor: this one, while it is closed.
        if (fcntl(descriptor, F_GETFD) < 0 && open("/dev/null", O_RDWR) != descriptor)
            return;
    }
}

int runGame(bool fullscreen)
{
    returnLargeBuffersToTheSystem();
    if (const std::string missing = missingSurroundings(); !missing.empty())
    {
        sf::err() << missing << std::endl;
        return 1;
    }
    QuitSignals::install();
    Settings settings(Settings::playerFile());
    SaveFile saveFile(SaveFile::playerFile());
    SoundManager::getInstance()->takeVolumes(settings);
    Options::takeChoices(settings);
    chooseSoundOutput();
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    GameWindow window("Vessane", desktop, fullscreen);
    if (sf::Image icon; ResourceFile::load(icon, resource::file::windowIcon))
        window.showIcon(icon);
    setUpProgram();
    GameManager* manager = GameManager::getInstance();
    manager->window = &window;
    manager->settings = &settings;
    manager->saveFile = &saveFile;
    manager->scene = std::make_unique<Intro>();
    manager->scene->screenNumber = screen::intro;
    window.renderWindow.setMouseCursorVisible(false);
    LoadingScreen::getInstance()->init(&window.renderWindow);
    while (window.open)
    {
        manager->frame();
        if (QuitSignals::received())
            window.open = false;
    }
    const bool everythingEnded = manager->shutDown();
    manager->settings = nullptr;
    manager->saveFile = nullptr;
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
