#pragma once

#include "core/InputDevice.h"

#include <set>

// Keys, buttons and a mouse position that a test sets by hand.
class ScriptedInput : public InputDevice
{
public:
    bool isKeyPressed(sf::Keyboard::Key key) override { return keys.count(key) != 0; }
    bool isButtonPressed(sf::Mouse::Button button) override { return buttons.count(button) != 0; }
    sf::Vector2i getPosition(const sf::Window&) override { return mouse; }

    std::set<int> keys;
    std::set<int> buttons;
    sf::Vector2i mouse{0, 0};
};
