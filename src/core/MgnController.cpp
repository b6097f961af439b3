/*
 * Makes a held button or key count as one press: a caller asks isFresh, acts, then calls latch,
 * and the press stays stale until update finds it released.
 */
#include "core/MgnController.h"

#include "core/InputDevice.h"

void MgnController::update()
{
    InputDevice& input = InputDevice::current();
    for (int key = 0; key <= 100; ++key)
    {
        if (!input.isKeyPressed(static_cast<sf::Keyboard::Key>(key)))
            keyLatch[key] = false;
    }
    for (int button = 0; button <= 4; ++button)
    {
        if (!input.isButtonPressed(static_cast<sf::Mouse::Button>(button)))
            mouseLatch[button] = false;
    }
}

bool MgnController::isFresh(sf::Mouse::Button button)
{
    // A button that was never latched has no entry yet; the lookup adds one as false.
    return InputDevice::current().isButtonPressed(button) && !mouseLatch[button];
}

bool MgnController::isFresh(sf::Keyboard::Key key)
{
    return InputDevice::current().isKeyPressed(key) && !keyLatch[key];
}

void MgnController::latch(sf::Mouse::Button button)
{
    mouseLatch[button] = true;
}

void MgnController::latch(sf::Keyboard::Key key)
{
    keyLatch[key] = true;
}
