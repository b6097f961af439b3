#pragma once

#include "core/InputDevice.h"

// The keyboard and the mouse as the game's window reports them: the state is kept from its
// events, so reading it asks nothing of the display, and only the window with the focus counts. A
// press let go before any frame saw it is held for one frame: a tap on a touchpad still clicks.
class WindowInputDevice final : public InputDevice
{
public:
    void windowMade(const sf::Window& window) override;
    void handleEvent(const sf::Event& event) override;

protected:
    State now() const override { return {keys.down, buttons.down, mouse}; }
    void stateTaken() override;

private:
    // What is held of one kind (keys or buttons), with the presses no frame has seen yet and the
    // releases that wait for them.
    template <std::size_t Count> struct Held
    {
        void press(std::size_t which);
        void release(std::size_t which);
        void seen();
        void reset();

        std::bitset<Count> down;
        std::bitset<Count> unseen;
        std::bitset<Count> lateRelease;
    };

    void setKey(sf::Keyboard::Key key, bool held);
    void setButton(sf::Mouse::Button button, bool held);

    Held<sf::Keyboard::KeyCount> keys;
    Held<sf::Mouse::ButtonCount> buttons;
    sf::Vector2i mouse;
    // A window asks for the focus when it is made.
    bool focused = true;
};
