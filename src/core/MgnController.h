#pragma once

#include "core/Singleton.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <map>

// One latch per mouse button and key, so that one press acts once.
class MgnController : public Singleton<MgnController>
{
public:
    // Releases the latch of every button and key that is not held.
    void update();

    // A press is fresh when the button is down and its latch is clear.
    bool isFresh(sf::Mouse::Button button);
    bool isFresh(sf::Keyboard::Key key);
    void latch(sf::Mouse::Button button);
    void latch(sf::Keyboard::Key key);

    bool freshLeftClick() { return isFresh(sf::Mouse::Left); }
    void latchLeftClick() { latch(sf::Mouse::Left); }

    std::map<int, bool> mouseLatch;
    std::map<int, bool> keyLatch;

private:
    friend class Singleton<MgnController>;
    MgnController() = default;
};
