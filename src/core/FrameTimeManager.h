#pragma once

#include "core/Singleton.h"

#include <SFML/System/Time.hpp>

#include <optional>

// The frame clock: when the current and the previous frame started, on the game's time, which
// stands still while the game is paused.
class FrameTimeManager : public Singleton<FrameTimeManager>
{
public:
    static float getDeltaTime();
    // Reads the game's time into currentTime; the first step of every frame.
    static void beginFrame();
    // The current time becomes the previous time; the last step of every frame.
    static void endFrame();

    // The time source's time less every stretch the game stood paused.
    static sf::Time gameTime();
    // The game's time stops here, and goes on from where it stopped at resume.
    static void pause();
    static void resume();
    static bool paused() { return pausedAt.has_value(); }

    static float currentTime;
    static float previousTime;
    static float deltaTime;

private:
    friend class Singleton<FrameTimeManager>;
    FrameTimeManager() = default;

    // The source's time when the game was paused; none while it runs.
    inline static std::optional<sf::Time> pausedAt;
    inline static sf::Time pausedFor = sf::Time::Zero;
};
