#pragma once

#include "core/InputDevice.h"

// The keyboard and the mouse as the game's window reports them: the state is kept from its
// events, so reading it asks nothing of the display, and only the window with the focus counts.
class WindowInputDevice final : public InputDevice
{
public:
    void windowMade(const sf::Window& window) override;
    void handleEvent(const sf::Event& event) override;

protected:
    State now() const override { return state; }

private:
    void setKey(sf::Keyboard::Key key, bool held);
    void setButton(sf::Mouse::Button button, bool held);

    State state;
    // A window asks for the focus when it is made.
    bool focused = true;
};
