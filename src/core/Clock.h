#pragma once

#include <SFML/System/Time.hpp>

// A drop-in for sf::Clock that reads the game's time source.
class Clock
{
public:
    // Which time it counts: the game's, which stands still while the game is paused, or the
    // player's, for what runs over a paused game (its veil, the options, the music's ramps).
    enum class Runs
    {
        withTheGame,
        always,
    };

    explicit Clock(Runs runs = Runs::withTheGame);
    sf::Time getElapsedTime() const;
    sf::Time restart();

private:
    sf::Time now() const;

    Runs runs;
    sf::Time start;
};
