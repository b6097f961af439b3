/*
 * Gives a whole frame one snapshot of keys, buttons and mouse, with the keyboard's own pointer and
 * clicks laid over what the device reports. movePointer and clickAt record a request, which the
 * next beginFrame writes into the snapshot.
 */
#include "core/InputDevice.h"

#include "core/WindowInputDevice.h"

namespace
{
std::unique_ptr<InputDevice>& slot()
{
    static std::unique_ptr<InputDevice> device = std::make_unique<WindowInputDevice>();
    return device;
}
} // namespace

void InputDevice::beginFrame()
{
    frameState = now();
    stateTaken();
    if (movedPointer)
    {
        // The keyboard's pixel stands while the device still reports mouseThen; the first frame it
        // differs, the real position wins.
        if (frameState.mouse == movedPointer->mouseThen)
            frameState.mouse = movedPointer->pixel;
        else
            movedPointer.reset();
    }
    // Pressed for one frame: the button's latch lets the press act once, as a mouse's does.
    if (keyClick == KeyClick::pressing)
    {
        frameState.buttons.set(static_cast<std::size_t>(keyClickButton));
        keyClick = KeyClick::releasing;
    }
    else if (keyClick == KeyClick::releasing)
        keyClick = KeyClick::none;
}

void InputDevice::movePointer(sf::Vector2i pixel)
{
    // Taken from now(), since frameState.mouse may already hold a keyboard pixel, which the real
    // mouse would never match.
    const sf::Vector2i mouseThen = movedPointer ? movedPointer->mouseThen : now().mouse;
    movedPointer = MovedPointer{pixel, mouseThen};
}

void InputDevice::clickAt(sf::Vector2i pixel, sf::Mouse::Button button)
{
    movePointer(pixel);
    keyClick = KeyClick::pressing;
    keyClickButton = button;
}

bool InputDevice::isKeyPressed(sf::Keyboard::Key key) const
{
    return key >= 0 && key < sf::Keyboard::KeyCount && frameState.keys.test(key);
}

bool InputDevice::isButtonPressed(sf::Mouse::Button button) const
{
    return button >= 0 && button < sf::Mouse::ButtonCount && frameState.buttons.test(button);
}

InputDevice& InputDevice::current()
{
    return *slot();
}

void InputDevice::install(std::unique_ptr<InputDevice> device)
{
    // Destroys the former device, so a reference from current() must not be kept across this.
    slot() = std::move(device);
}
