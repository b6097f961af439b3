#include "core/InputDevice.h"

namespace
{
class RealInputDevice final : public InputDevice
{
public:
    bool isKeyPressed(sf::Keyboard::Key key) override { return sf::Keyboard::isKeyPressed(key); }
    bool isButtonPressed(sf::Mouse::Button button) override { return sf::Mouse::isButtonPressed(button); }
    sf::Vector2i getPosition(const sf::Window& window) override { return sf::Mouse::getPosition(window); }
};

std::unique_ptr<InputDevice>& slot()
{
    static std::unique_ptr<InputDevice> device = std::make_unique<RealInputDevice>();
    return device;
}
} // namespace

InputDevice& InputDevice::current()
{
    return *slot();
}

void InputDevice::install(std::unique_ptr<InputDevice> device)
{
    slot() = std::move(device);
}
