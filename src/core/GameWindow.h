#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <string>

// The program's one window, with the fixed 1920 x 1080 world view stretched over it.
class GameWindow
{
public:
    GameWindow(const std::string& title, sf::VideoMode mode);

    void create();
    // The mouse mapped from window pixels to world coordinates through the window's view.
    sf::Vector2f pointer() const;

    sf::View view;
    sf::RenderWindow renderWindow;
    sf::VideoMode videoMode;
    std::string title;
    bool open = false;
    bool fullscreen = false;
    sf::Event event{};
};
