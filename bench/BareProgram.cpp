// The floor the real program is measured against: a bare SFML program that opens the game's
// window (fullscreen at the desktop's mode, the same frame limit, the world view) and shows one
// picture every frame, reading its events as any program does, and nothing else. vessane_bare links
// SFML alone, so that its start loads what any SFML program loads and no more; vessane_bare_linked,
// the same program, loads every library the game's binary loads.
//
//   vessane_bare still PICTURE SECONDS   the picture stretched over the whole view
//   vessane_bare logo PICTURE SECONDS    the picture where and as large as the intro shows the logo
#include "core/GameWindow.h"
#include "data/Layout.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: vessane_bare still|logo PICTURE SECONDS\n";
        return 2;
    }
    const std::string mode = argv[1];
    const float seconds = std::strtof(argv[3], nullptr);

    sf::RenderWindow window(sf::VideoMode::getDesktopMode(), "Vessane", sf::Style::Fullscreen);
    window.setMouseCursorVisible(false);
    window.setKeyRepeatEnabled(false);
    window.setFramerateLimit(GameWindow::frameLimit);
    const sf::Vector2f world(layout::viewWidth, layout::viewHeight);
    window.setView(sf::View(sf::FloatRect({0.f, 0.f}, world)));
    sf::Texture picture;
    if (!picture.loadFromFile(argv[2]))
        return 1;
    sf::Sprite sprite(picture);
    const sf::Vector2f size(picture.getSize());
    if (mode == "logo")
    {
        sprite.setOrigin(size.x / 2.f, size.y / 2.f);
        sprite.setPosition(layout::viewCentre.x, layout::viewCentre.y);
        sprite.setScale(0.3f, 0.3f);
    }
    else
        sprite.setScale(world.x / size.x, world.y / size.y);

    const sf::Clock clock;
    while (window.isOpen() && clock.getElapsedTime().asSeconds() < seconds)
    {
        sf::Event event;
        while (window.pollEvent(event))
        {
            if (event.type == sf::Event::Closed)
                window.close();
        }
        window.clear(sf::Color::Black);
        window.draw(sprite);
        window.display();
    }
    return 0;
}
