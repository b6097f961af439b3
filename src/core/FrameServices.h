#pragma once

#include "core/Look.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// The parts of every frame that live above the core: the background loaders, the drawn cursor and
// the sound. The program gives the game manager its services before the first frame.
class FrameServices
{
public:
    virtual ~FrameServices() = default;

    // Before the events: the cursor stands at the pointer and forgets last frame's magnifier.
    virtual void placeCursor(sf::Vector2f pointer) = 0;
    // The first step of the update.
    virtual void dropFinishedLoader() = 0;
    // After the screen switch: the normal picture, unless something under the cursor asked for
    // the magnifier in this frame.
    virtual void settleCursor() = 0;
    // Over the screen, last.
    virtual void drawCursor(sf::RenderTarget& target) const = 0;
    // What the drawn cursor shows, and where, as drawCursor draws it.
    virtual void lookOfCursor(Look& look) const = 0;
    // The end of the program: whether every loader finished within the patience.
    virtual bool waitForLoaders(sf::Time patience) = 0;
    virtual void stopSounds() = 0;
    // After the screen's update: the voice starts what it has made, and the musics duck under it.
    virtual void updateSound() = 0;
    // The game is paused: every sound playing holds where it is, and the voice falls silent; or
    // the game goes on: they go on, and the voice says again what it was saying.
    virtual void pauseSounds(bool paused) = 0;
    // Whether each press of Tab shows or hides what can be clicked, rather than holding it shown.
    virtual bool tabToggles() const = 0;
    // A sentence of the spoken guide: said at once in place of whatever the voice was saying,
    // when reading aloud is on.
    virtual void guide(const std::string& sentence) = 0;
};
