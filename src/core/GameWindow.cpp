#include "core/GameWindow.h"

#include "core/InputDevice.h"

GameWindow::GameWindow(const std::string& title, sf::VideoMode mode)
    : videoMode(mode)
    , title(title)
{
    renderWindow.setMouseCursorVisible(false);
    fullscreen = true;
    create();
    open = true;
    view.setSize(1920.f, 1080.f);
    view.setCenter(960.f, 540.f);
    view.reset(sf::FloatRect(0.f, 0.f, 1920.f, 1080.f));
}

void GameWindow::create()
{
    const sf::String windowTitle = sf::String::fromUtf8(title.begin(), title.end());
    renderWindow.create(videoMode, windowTitle, fullscreen ? sf::Style::Fullscreen : sf::Style::Default,
                        sf::ContextSettings());
    renderWindow.setMouseCursorVisible(false);
    renderWindow.setFramerateLimit(60);
    renderWindow.setVerticalSyncEnabled(true);
}

sf::Vector2f GameWindow::pointer() const
{
    return renderWindow.mapPixelToCoords(InputDevice::current().getPosition(renderWindow));
}
