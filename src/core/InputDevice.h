#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <bitset>
#include <memory>
#include <optional>

namespace sf
{
class Window;
}

// Where the game reads keys, mouse buttons and the mouse position: the game window's own events
// when it plays, a script in tests. Every read in a frame sees the state taken at its start, so
// that a press landing halfway through a frame cannot reach one reader and not the next.
class InputDevice
{
public:
    // What is held, and where the mouse is in the window's pixels.
    struct State
    {
        std::bitset<sf::Keyboard::KeyCount> keys;
        std::bitset<sf::Mouse::ButtonCount> buttons;
        sf::Vector2i mouse;
    };

    virtual ~InputDevice() = default;

    // The game's window was made (at the start, and by each toggle of fullscreen).
    virtual void windowMade(const sf::Window& window) { (void)window; }
    // Each of the game window's events, in the order they come.
    virtual void handleEvent(const sf::Event& event) { (void)event; }
    // Takes the state that every read sees until the next frame begins.
    void beginFrame();
    // The keyboard's pointer: from the next frame on the mouse stands at this pixel of the
    // window, until the real mouse moves.
    void movePointer(sf::Vector2i pixel);
    // A click from the keyboard, as the mouse gives one: the pointer moves to the pixel, the
    // button is down in the next frame and up again in the one after.
    void clickAt(sf::Vector2i pixel, sf::Mouse::Button button = sf::Mouse::Left);

    bool isKeyPressed(sf::Keyboard::Key key) const;
    bool isButtonPressed(sf::Mouse::Button button) const;
    // The mouse in the pixels of the game's one window.
    sf::Vector2i getPosition(const sf::Window&) const { return frameState.mouse; }

    static InputDevice& current();
    static void install(std::unique_ptr<InputDevice> device);

protected:
    // The devices as they are at this moment.
    virtual State now() const = 0;
    // A frame has just taken the state that now() gave.
    virtual void stateTaken() {}

private:
    // Where the keyboard put the pointer, and where the real mouse stood then.
    struct MovedPointer
    {
        sf::Vector2i pixel;
        sf::Vector2i mouseThen;
    };
    enum class KeyClick
    {
        none,
        pressing,
        releasing,
    };

    State frameState;
    std::optional<MovedPointer> movedPointer;
    KeyClick keyClick = KeyClick::none;
    sf::Mouse::Button keyClickButton = sf::Mouse::Left;
};
