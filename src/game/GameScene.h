#pragma once

#include "core/Hotspot.h"
#include "core/Look.h"
#include "data/Ids.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Window/Event.hpp>

#include <optional>

// A room of the story; it asks for another room by writing that room's number.
class GameScene : public sf::Drawable
{
public:
    ~GameScene() override = default;

    virtual void update() = 0;
    virtual void handleInput() = 0;
    virtual void handleEvent(sf::Event event) = 0;
    // The ending a death here tells, for a room where it depends on what happened; the game
    // screen knows those of the other rooms.
    virtual std::optional<int> deathEnding() const { return std::nullopt; }
    // What takes a click in the room now, with no box showing and the bag closed.
    virtual Hotspots hotspots() const { return {}; }
    // Writes down what the room draws now, as its drawing draws it; a room that does not say is
    // drawn in every frame.
    virtual void look(Look& look) const { look.unknown(); }

    int roomNumber = room::gameIntro;
};
