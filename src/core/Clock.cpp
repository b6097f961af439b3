#include "core/Clock.h"

#include "core/TimeSource.h"

Clock::Clock()
    : start(TimeSource::current().now())
{
}

sf::Time Clock::getElapsedTime() const
{
    return TimeSource::current().now() - start;
}

sf::Time Clock::restart()
{
    // Read once, so the returned time ends exactly where the new one starts and nothing is lost
    // between.
    const sf::Time now = TimeSource::current().now();
    const sf::Time elapsed = now - start;
    start = now;
    return elapsed;
}
