#include "core/WindowInputDevice.h"

#include <SFML/Window/Window.hpp>

// Until the mouse moves, a new window knows nothing of where it is: asked once, so that the
// cursor shows under the pointer from the first frame.
void WindowInputDevice::windowMade(const sf::Window& window)
{
    state.mouse = sf::Mouse::getPosition(window);
}

void WindowInputDevice::handleEvent(const sf::Event& event)
{
    if (event.type == sf::Event::GainedFocus)
    {
        focused = true;
        return;
    }
    // What is typed or clicked while another window has the focus is not the game's.
    if (!focused)
        return;
    switch (event.type)
    {
    case sf::Event::LostFocus:
        // Their release will go to the other window: whatever is held counts as let go now.
        focused = false;
        state.keys.reset();
        state.buttons.reset();
        break;
    case sf::Event::KeyPressed: setKey(event.key.code, true); break;
    case sf::Event::KeyReleased: setKey(event.key.code, false); break;
    case sf::Event::MouseButtonPressed:
        setButton(event.mouseButton.button, true);
        state.mouse = {event.mouseButton.x, event.mouseButton.y};
        break;
    case sf::Event::MouseButtonReleased:
        setButton(event.mouseButton.button, false);
        state.mouse = {event.mouseButton.x, event.mouseButton.y};
        break;
    case sf::Event::MouseMoved: state.mouse = {event.mouseMove.x, event.mouseMove.y}; break;
    default: break;
    }
}

// Keys the library does not know come as Unknown, outside the table.
void WindowInputDevice::setKey(sf::Keyboard::Key key, bool held)
{
    if (key >= 0 && key < sf::Keyboard::KeyCount)
        state.keys.set(key, held);
}

void WindowInputDevice::setButton(sf::Mouse::Button button, bool held)
{
    if (button >= 0 && button < sf::Mouse::ButtonCount)
        state.buttons.set(button, held);
}
