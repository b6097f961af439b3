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
    slot() = std::move(device);
}
