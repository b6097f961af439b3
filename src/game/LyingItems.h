#pragma once

#include "core/Hotspot.h"
#include "game/SavedPlace.h"
#include "items/Object.h"

#include <SFML/Graphics/Drawable.hpp>

#include <cstddef>
#include <memory>
#include <vector>

// The items lying in a room, which the room lists once as it puts them down: the kit draws them
// where they lie, in the order they were put, lets a click take them, flies them to the bag's
// button and into the bag, and outlines those that can be taken.
class LyingItems : public sf::Drawable
{
public:
    // How an item lies before it is taken.
    enum class Lies
    {
        // In sight: drawn, outlined, and taken by a click on it.
        inSight,
        // Out of sight until the room takes it (behind the poster, painted in the room's picture),
        // though a click on its place still takes it.
        unseen,
        // Out of sight and out of reach: only the room takes it (the glue, from its shelf).
        outOfReach,
    };

    // Puts an item where its row says it lies.
    Object& put(int item, Lies lies = Lies::inSight);
    // The room takes the item for Hansel: it shows, and flies to the bag unless it already does.
    void take(int item);
    // The item put is in the bag already, as in a game continued: nothing draws or takes it.
    void inBag(int item);

    // The item put, or null.
    const Object* find(int item) const;
    // Whether it still lies where it was put, neither flying nor in the bag.
    bool lying(int item) const;
    // Whether it is drawn: in sight, or taken by the room.
    bool shown(int item) const;
    std::size_t count() const { return items.size(); }

    // A fresh click on an item within reach launches it; the click is left for the room too.
    void handleInput();
    // The magnifier over them, their flight, and their entry into the bag.
    void update();
    // Those in sight that still lie where they were put.
    void addHotspots(Hotspots& hotspots) const;
    // What they draw: each one shown, where it is.
    void look(Look& look) const;
    // A game left now finds those on their way to the bag in it.
    void keepFlying(SavedPlace& place) const;

protected:
    // The room's states reach them: in the living room they carry the flashlight's light.
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    struct Lying
    {
        std::unique_ptr<Object> object;
        Lies lies;
        bool shown;
    };
    const Lying* entry(int item) const;

    std::vector<Lying> items;
};
