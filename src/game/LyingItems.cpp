/*
 * Keeps a room's items in the order they were put and passes input, updates and drawing on to
 * them. How an item lies is fixed when it is put and decides whether clicks and outlines reach it,
 * while its shown flag decides whether it is drawn and can be raised later. Lookups go by item
 * number and stop at the first match.
 */
#include "game/LyingItems.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>

// The reference returned stays good when more items are put, since the list holds pointers and the
// objects themselves do not move.
Object& LyingItems::put(int item, Lies lies)
{
    auto object = std::make_unique<Object>(item);
    object->placeWhereItLies();
    items.push_back({std::move(object), lies, lies == Lies::inSight});
    return *items.back().object;
}

void LyingItems::take(int item)
{
    for (Lying& lying : items)
        if (lying.object->itemId == item)
        {
            lying.shown = true;
            lying.object->launchOnce();
            return;
        }
}

// An inactive item no longer counts as lying, though shown() answers true for it, as for one the
// room took.
void LyingItems::inBag(int item)
{
    for (Lying& lying : items)
        if (lying.object->itemId == item)
        {
            lying.shown = true;
            lying.object->active = false;
            return;
        }
}

// The entry points into the list itself, so it must not be held across a put().
const LyingItems::Lying* LyingItems::entry(int item) const
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [item](const Lying& lying) { return lying.object->itemId == item; });
    return found == items.end() ? nullptr : &*found;
}

const Object* LyingItems::find(int item) const
{
    const Lying* lying = entry(item);
    return lying ? lying->object.get() : nullptr;
}

bool LyingItems::lying(int item) const
{
    const Object* object = find(item);
    return object && object->active && !object->flying;
}

bool LyingItems::shown(int item) const
{
    const Lying* lying = entry(item);
    return lying && lying->shown;
}

void LyingItems::handleInput()
{
    for (const Lying& lying : items)
        if (lying.lies != Lies::outOfReach)
            lying.object->handleInput();
}

void LyingItems::update()
{
    for (const Lying& lying : items)
        lying.object->update();
}

void LyingItems::addHotspots(Hotspots& hotspots) const
{
    for (const Lying& lying : items)
        if (lying.lies == Lies::inSight && lying.object->active && !lying.object->flying)
            hotspots.push_back(lying.object->hotspot());
}

void LyingItems::look(Look& look) const
{
    look.add(items.size());
    for (const Lying& lying : items)
    {
        look.add(lying.shown);
        if (lying.shown)
            lying.object->look(look);
    }
}

// The saved bag already lists what the inventory holds, so only items still in flight are added.
void LyingItems::keepFlying(SavedPlace& place) const
{
    for (const Lying& lying : items)
        if (lying.object->active && lying.object->flying)
            place.bag.push_back(lying.object->itemId);
}

void LyingItems::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    for (const Lying& lying : items)
        if (lying.shown)
            target.draw(*lying.object, states);
}
