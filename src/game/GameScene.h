#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Window/Event.hpp>

// A room of the story; it asks for another room by writing that room's number.
class GameScene : public sf::Drawable
{
public:
    ~GameScene() override = default;

    virtual void update() = 0;
    virtual void handleInput() = 0;
    virtual void handleEvent(sf::Event event) = 0;

    int roomNumber = 0;
};
