#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <memory>

namespace sf
{
class Window;
}

// Where the game polls keys, mouse buttons and the mouse position: the real devices when it
// plays, a script in tests.
class InputDevice
{
public:
    virtual ~InputDevice() = default;
    virtual bool isKeyPressed(sf::Keyboard::Key key) = 0;
    virtual bool isButtonPressed(sf::Mouse::Button button) = 0;
    // The mouse position in the window's pixels.
    virtual sf::Vector2i getPosition(const sf::Window& window) = 0;

    static InputDevice& current();
    static void install(std::unique_ptr<InputDevice> device);
};
