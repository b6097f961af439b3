#pragma once

#include "core/TimeSource.h"

// A clock that moves only when the test says so: by a step at a time, or by a step at every
// reading for code that waits on the clock itself.
class ManualTimeSource : public TimeSource
{
public:
    sf::Time now() override
    {
        time += stepPerReading;
        return time;
    }
    void advance(sf::Time step) { time += step; }
    void advanceOnEveryReading(sf::Time step) { stepPerReading = step; }

private:
    sf::Time time = sf::Time::Zero;
    sf::Time stepPerReading = sf::Time::Zero;
};
