#include "core/WindowInputDevice.h"

#include <SFML/Window/Window.hpp>

// Until the mouse moves, a new window knows nothing of where it is: asked once, so that the
// cursor shows under the pointer from the first frame.
void WindowInputDevice::windowMade(const sf::Window& window)
{
    mouse = sf::Mouse::getPosition(window);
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
        keys.reset();
        buttons.reset();
        break;
    case sf::Event::KeyPressed: setKey(event.key.code, true); break;
    case sf::Event::KeyReleased: setKey(event.key.code, false); break;
    case sf::Event::MouseButtonPressed:
        setButton(event.mouseButton.button, true);
        mouse = {event.mouseButton.x, event.mouseButton.y};
        break;
    case sf::Event::MouseButtonReleased:
        setButton(event.mouseButton.button, false);
        mouse = {event.mouseButton.x, event.mouseButton.y};
        break;
    case sf::Event::MouseMoved: mouse = {event.mouseMove.x, event.mouseMove.y}; break;
    default: break;
    }
}

void WindowInputDevice::stateTaken()
{
    keys.seen();
    buttons.seen();
}

// Keys the library does not know come as Unknown, outside the table.
void WindowInputDevice::setKey(sf::Keyboard::Key key, bool held)
{
    if (key < 0 || key >= sf::Keyboard::KeyCount)
        return;
    held ? keys.press(static_cast<std::size_t>(key)) : keys.release(static_cast<std::size_t>(key));
}

void WindowInputDevice::setButton(sf::Mouse::Button button, bool held)
{
    if (button < 0 || button >= sf::Mouse::ButtonCount)
        return;
    held ? buttons.press(static_cast<std::size_t>(button))
         : buttons.release(static_cast<std::size_t>(button));
}

template <std::size_t Count> void WindowInputDevice::Held<Count>::press(std::size_t which)
{
    down.set(which);
    unseen.set(which);
    lateRelease.reset(which);
}

// A release that comes before any frame saw its press waits until one has.
template <std::size_t Count> void WindowInputDevice::Held<Count>::release(std::size_t which)
{
    if (unseen.test(which))
        lateRelease.set(which);
    else
        down.reset(which);
}

template <std::size_t Count> void WindowInputDevice::Held<Count>::seen()
{
    down &= ~lateRelease;
    unseen.reset();
    lateRelease.reset();
}

template <std::size_t Count> void WindowInputDevice::Held<Count>::reset()
{
    down.reset();
    unseen.reset();
    lateRelease.reset();
}
