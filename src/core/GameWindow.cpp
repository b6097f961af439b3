#include "core/GameWindow.h"

#include "core/InputDevice.h"
#include "core/ViewPoint.h"

#include <SFML/System/Sleep.hpp>

#include <algorithm>

GameWindow::GameWindow(const std::string& title, sf::VideoMode mode, bool startFullscreen)
    : videoMode(mode)
    , title(title)
{
    renderWindow.setMouseCursorVisible(false);
    fullscreen = startFullscreen;
    create();
    open = true;
    const sf::Vector2f world(layout::viewWidth, layout::viewHeight);
    view.setSize(world);
    view.setCenter(viewPoint(layout::viewCentre));
    view.reset(sf::FloatRect({0.f, 0.f}, world));
}

void GameWindow::create()
{
    const sf::String windowTitle = sf::String::fromUtf8(title.begin(), title.end());
    if (fullscreen)
        renderWindow.create(videoMode, windowTitle, sf::Style::Fullscreen, sf::ContextSettings());
    else
    {
        const sf::VideoMode mode = windowedMode(videoMode);
        renderWindow.create(mode, windowTitle, sf::Style::Default, sf::ContextSettings());
        renderWindow.setPosition({static_cast<int>(videoMode.width - mode.width) / 2,
                                  static_cast<int>(videoMode.height - mode.height) / 2});
    }
    renderWindow.setMouseCursorVisible(false);
    if (icon.getSize().x > 0)
        renderWindow.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    // The game reads what is held, not typed: a key held down is one press, not a stream of them.
    renderWindow.setKeyRepeatEnabled(false);
    // The cap alone paces the game (pace), and vertical synchronisation stays off (a new window's
    // default). Both together fight: the cap sleeps a little past the screen's refresh and the swap
    // then waits for the next one, a frame of 33 ms among those of 17. Synchronisation alone
    // follows the screen, 144 frames a second on a 144 Hz one, and none at all where the driver
    // ignores it (a virtual screen, Mesa's software renderer), where the loop would take a whole
    // core to redraw a still picture.
    InputDevice::current().windowMade(renderWindow);
    exposure.watch(renderWindow.getSystemHandle());
}

void GameWindow::showIcon(const sf::Image& picture)
{
    icon = picture;
    renderWindow.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}

// The window's own frame limit waits only after a display; the game's frames that show nothing new
// display nothing, and keep the same pace.
void GameWindow::pace()
{
    if (paced)
        sf::sleep(sf::seconds(1.f / static_cast<float>(frameLimit)) - frameClock.getElapsedTime());
    frameClock.restart();
}

// Through the world view itself, also in the frame that re-creates the window, whose own view
// is the library's default until the frame sets the world view on it.
sf::Vector2f GameWindow::pointer() const
{
    return renderWindow.mapPixelToCoords(InputDevice::current().getPosition(renderWindow), view);
}

sf::VideoMode GameWindow::windowedMode(sf::VideoMode desktop)
{
    // 16 x 9 blocks of this many pixels: the most that stays within nine tenths of both sides.
    const unsigned block = std::min(desktop.width * 9 / 160, desktop.height / 10);
    return sf::VideoMode(16 * block, 9 * block, desktop.bitsPerPixel);
}
