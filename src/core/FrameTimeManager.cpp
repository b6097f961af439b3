/*
 * Derives game time by subtracting paused stretches from the time source, and keeps two frame
 * start times for the delta.
 */
#include "core/FrameTimeManager.h"

#include "core/TimeSource.h"

float FrameTimeManager::currentTime = 0.f;
float FrameTimeManager::previousTime = 0.f;
float FrameTimeManager::deltaTime = 0.f;

float FrameTimeManager::getDeltaTime()
{
    deltaTime = currentTime - previousTime;
    return deltaTime;
}

void FrameTimeManager::beginFrame()
{
    currentTime = static_cast<float>(gameTime().asMilliseconds() / 1000.0);
}

void FrameTimeManager::endFrame()
{
    previousTime = currentTime;
}

sf::Time FrameTimeManager::gameTime()
{
    return pausedAt.value_or(TimeSource::current().now()) - pausedFor;
}

void FrameTimeManager::pause()
{
    if (!pausedAt)
        pausedAt = TimeSource::current().now();
}

void FrameTimeManager::resume()
{
    if (!pausedAt)
        return;
    // Paused at 10 s and resumed at 14 s, this adds 4 s, so game time goes on without a jump.
    pausedFor += TimeSource::current().now() - *pausedAt;
    pausedAt.reset();
}
