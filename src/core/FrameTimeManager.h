#pragma once

#include "core/Singleton.h"

// The frame clock: when the current and the previous frame started.
class FrameTimeManager : public Singleton<FrameTimeManager>
{
public:
    static float getDeltaTime();
    // Reads the time source into currentTime; the first step of every frame.
    static void beginFrame();
    // The current time becomes the previous time; the last step of every frame.
    static void endFrame();

    static float currentTime;
    static float previousTime;
    static float deltaTime;

private:
    friend class Singleton<FrameTimeManager>;
    FrameTimeManager() = default;
};
