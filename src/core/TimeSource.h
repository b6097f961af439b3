#pragma once

#include <SFML/System/Time.hpp>

#include <memory>

// Where the game reads the time from: the real clock when it plays, a manual one in tests.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    // Time since the process started.
    virtual sf::Time now() = 0;

    // The source every clock of the game reads; the real clock until another is installed.
    static TimeSource& current();
    static void install(std::unique_ptr<TimeSource> source);
};
