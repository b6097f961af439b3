#pragma once

#include <SFML/System/Time.hpp>

// A drop-in for sf::Clock that reads the game's time source.
class Clock
{
public:
    Clock();
    sf::Time getElapsedTime() const;
    sf::Time restart();

private:
    sf::Time start;
};
