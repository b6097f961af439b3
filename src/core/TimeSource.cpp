#include "core/TimeSource.h"

#include <chrono>

namespace
{
class RealTimeSource final : public TimeSource
{
public:
    sf::Time now() override
    {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return sf::microseconds(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::unique_ptr<TimeSource>& slot()
{
    static std::unique_ptr<TimeSource> source = std::make_unique<RealTimeSource>();
    return source;
}

// Taken while static objects are built, so "since the process started" holds for the real clock.
const bool startedAtLaunch = (TimeSource::current(), true);
} // namespace

TimeSource& TimeSource::current()
{
    return *slot();
}

void TimeSource::install(std::unique_ptr<TimeSource> source)
{
    (void)startedAtLaunch;
    slot() = std::move(source);
}
