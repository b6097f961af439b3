/*
 * Keeps frame times in seconds: between beginFrame and endFrame, getDeltaTime gives the gap
 * between two frame starts, and after endFrame it gives 0.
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
    currentTime = static_cast<float>(TimeSource::current().now().asMilliseconds() / 1000.0);
}

void FrameTimeManager::endFrame()
{
    previousTime = currentTime;
}
