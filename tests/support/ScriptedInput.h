#pragma once

#include "core/InputDevice.h"

#include <set>

// Keys, buttons and a mouse position that a test sets by hand. The game sees them as it sees the
// real devices: taken once at the start of each frame.
class ScriptedInput : public InputDevice
{
public:
    std::set<int> keys;
    std::set<int> buttons;
    sf::Vector2i mouse{0, 0};

protected:
    State now() const override
    {
        State state;
        for (const int key : keys)
            state.keys.set(static_cast<std::size_t>(key));
        for (const int button : buttons)
            state.buttons.set(static_cast<std::size_t>(button));
        state.mouse = mouse;
        return state;
    }
};
