#pragma once

#include "core/WindowExposure.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <string>

// The program's one window, with the fixed 1920 x 1080 world view stretched over it.
class GameWindow
{
public:
    // Opens fullscreen unless asked for a window.
    GameWindow(const std::string& title, sf::VideoMode mode, bool startFullscreen = true);

    void create();
    // The picture the desktop shows for the window (its task bar, its switcher): kept, and given
    // again to every window the game makes (F5 makes a new one).
    void showIcon(const sf::Image& picture);
    // The mouse mapped from window pixels to world coordinates through the world view.
    sf::Vector2f pointer() const;
    // The window's size out of fullscreen: the largest 16:9 size within nine tenths of the
    // desktop, so that the whole world shows, scaled, in a window that fits on the screen.
    static sf::VideoMode windowedMode(sf::VideoMode desktop);

    // Waits out the rest of the frame under the frame limit, after a frame shown or one that left
    // the picture on the screen as it was; not at all when unpaced.
    void pace();
    // Whether frames wait for the frame limit: a manual clock sets the pace of its own.
    bool paced = true;
    // Whether the window system asked for the window to be drawn again since the last call (the
    // window uncovered or mapped again): what it showed may be gone.
    bool exposed() { return listensForExposure && exposure.exposed(); }
    // Whether it listens at all: tests sharing one display uncover each other's windows at any
    // moment, and count the frames shown.
    bool listensForExposure = true;

    // The most frames the game shows a second.
    static constexpr unsigned frameLimit = 60;

    sf::View view;
    sf::RenderWindow renderWindow;
    sf::VideoMode videoMode;
    std::string title;
    bool open = false;
    bool fullscreen = false;
    sf::Event event{};

private:
    sf::Clock frameClock;
    sf::Image icon;
    WindowExposure exposure;
};
