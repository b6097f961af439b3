#pragma once

#include "core/TimeSource.h"

// A clock that moves only when the test says so.
class ManualTimeSource : public TimeSource
{
public:
    sf::Time now() override { return time; }
    void advance(sf::Time step) { time += step; }

private:
    sf::Time time = sf::Time::Zero;
};
