/*
 * Measures elapsed time from a stored start, on pausable game time or the time source's own.
 */
#include "core/Clock.h"

#include "core/FrameTimeManager.h"
#include "core/TimeSource.h"

Clock::Clock(Runs kind)
    : runs(kind)
    , start(now())
{
}

sf::Time Clock::now() const
{
    return runs == Runs::always ? TimeSource::current().now() : FrameTimeManager::gameTime();
}

sf::Time Clock::getElapsedTime() const
{
    return now() - start;
}

sf::Time Clock::restart()
{
    // One reading serves both uses, so successive laps leave no gap.
    const sf::Time time = now();
    const sf::Time elapsed = time - start;
    start = time;
    return elapsed;
}
