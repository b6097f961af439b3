/*
 * Runs the bag: it owns the items, lays them out in slots, handles the mouse over the open panel
 * and tracks the item in hand. Being in hand is kept twice, as the item's selected flag and as
 * holding with heldPicture, so both are changed together through clickItem and deselectAll.
 * hoveredDescription and heldPicture point into items the bag owns, so code that destroys an item
 * must also clear what refers to it. init has to run before the panel is shown, since it gives the
 * panel its pictures, label and return zone.
 */
#include "items/Inventory.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/Language.h"
#include "core/MgnController.h"
#include "core/ViewPoint.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "data/Texts.h"
#include "dialogue/Narrator.h"
#include "resources/FontManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <iostream>

namespace
{
namespace lf = layout::frame;

// Moves the origin to the picture's middle so that position means its centre. A sprite left
// without a texture has empty bounds and keeps its origin at zero.
void centreOnPicture(sf::Sprite& sprite, const resource::Key& key, sf::Vector2f position)
{
    if (const sf::Texture* texture = TextureManager::getTexture(key))
        sprite.setTexture(*texture);
    const sf::FloatRect bounds = sprite.getLocalBounds();
    sprite.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    sprite.setPosition(position);
}

sf::Vector2f pointer()
{
    return GameManager::getInstance()->window->pointer();
}
} // namespace

void Inventory::init()
{
    // The guard makes repeated calls harmless; the set-up is done once.
    if (initialised)
        return;
    std::cout << "Init inventory" << std::endl;
    centreOnPicture(panel, resource::picture::inventory,
                    sf::Vector2f(lf::inventoryCentreX, lf::inventoryCentreY));
    centreOnPicture(descriptionPanel, resource::picture::description, viewPoint(lf::descriptionCentre));
    returnLabel = TextureManager::makeText(FontManager::textFont(), sf::Color::Black, 30, true,
                                           sf::Vector2f(lf::returnLabelX, lf::returnLabelY),
                                           translated(text::frame::back));
    fitWidth(returnLabel, static_cast<float>(lf::returnZoneWidth));
    returnZone.setSize(sf::Vector2f(lf::returnZoneWidth, lf::returnZoneHeight));
    // The zone serves as the hit area for the pointer test in update; draw leaves it out.
    returnZone.setFillColor(sf::Color::Red);
    returnZone.setPosition(sf::Vector2f(lf::returnZoneLeft, lf::returnZoneTop));
    initialised = true;
}

void Inventory::update()
{
    if (!open)
        return;
    const sf::Vector2f p = pointer();
    // Remembered so that the narrator reads a description when the pointer reaches it, not again
    // on each frame it stays there.
    const sf::Text* describedBefore = hoveredDescription;
    MgnController* latches = MgnController::getInstance();
    if (returnZone.getGlobalBounds().contains(p) && latches->freshLeftClick())
    {
        open = false;
        // The item loop still runs in this call, so the press is latched here to keep an item from
        // acting on it too.
        latches->latchLeftClick();
    }
    for (const auto& item : items)
    {
        if (!item->sprite.getGlobalBounds().contains(p))
        {
            hovering = false;
            continue;
        }
        hoveredDescription = item->descriptionText.get();
        hovering = true;
        if (latches->freshLeftClick())
            clickItem(*item);
        // Stopping at the first item hit keeps hovering true, and it is required after a click:
        // clickItem may erase from items, which invalidates this loop's iterators.
        break;
    }
    if (!hovering)
        hoveredDescription = nullptr;
    if (hoveredDescription && hoveredDescription != describedBefore)
        Narrator::getInstance()->read(utf8Text(hoveredDescription->getString()), &open);
}

// Glue in hand on the arm: Hansel glues it back on. Any other click takes the item in hand.
void Inventory::clickItem(A_InventoryObject& item)
{
    MgnController* latches = MgnController::getInstance();
    const A_InventoryObject* glue = findItem(item::glue);
    if (glue && glue->selected && item.itemId == item::arm)
    {
        // The reference item is dead after this call, so the method returns without touching it.
        // removeItem also puts the glue out of hand, though the glue stays in the bag, and
        // armTaken stays true.
        removeItem(item::arm);
        latches->latchLeftClick();
        return;
    }
    deselectAll();
    item.selected = true;
    holding = true;
    const sf::Vector2u size = item.picture.getSize();
    heldPicture.setTexture(item.picture);
    // The rectangle is set explicitly because a sprite given a new texture otherwise keeps the old
    // one's rectangle, which would crop or overrun a picture of another size.
    heldPicture.setTextureRect({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    latches->latchLeftClick();
    std::cout << "Close inventory" << std::endl;
    Narrator::getInstance()->guide(translated(guide::frame::inHand, item.spoken()));
}

void Inventory::addItem(std::unique_ptr<A_InventoryObject> item)
{
    if (!item)
        return;
    // Set by any arrival of the arm and not undone by removeItem, so deathBag can still return the
    // arm after it has been glued back on.
    if (item->itemId == item::arm)
        armTaken = true;
    std::cout << item->name << " -> was added in inventory" << std::endl;
    items.push_back(std::move(item));
    layoutItems();
}

void Inventory::removeItem(int id)
{
    // Comes before the search, so nothing stays in hand even when no item has this id. It also
    // stops draw from using heldPicture, which may point to the texture of the item about to be
    // destroyed.
    deselectAll();
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const auto& item) { return item->itemId == id; });
    if (found == items.end())
        return;
    // Taking ownership out of the vector first keeps the item alive past erase, for its name and
    // for the comparison with hoveredDescription.
    std::unique_ptr<A_InventoryObject> removed = std::move(*found);
    items.erase(found);
    std::cout << removed->name << " was delete from inventory" << std::endl;
    // The description under the cursor may be the removed item's own.
    if (hoveredDescription == removed->descriptionText.get())
        hoveredDescription = nullptr;
    removed.reset();
    // The items behind the removed one move up a slot: with the second of four gone, the third and
    // fourth take slots 1 and 2, counted from 0.
    layoutItems();
}

A_InventoryObject* Inventory::findItem(int id) const
{
    for (const auto& item : items)
    {
        if (item->itemId == id)
            return item.get();
    }
    return nullptr;
}

std::string Inventory::contents() const
{
    if (items.empty())
        return translated(guide::frame::emptyBag);
    std::string names;
    for (std::size_t i = 0; i < items.size(); ++i)
        names += (i ? ", " : "") + items[i]->spoken();
    return translated(guide::frame::bagHolds, names);
}

bool Inventory::isInHand(int id) const
{
    const A_InventoryObject* item = findItem(id);
    return item && item->selected;
}

void Inventory::deselectAll()
{
    for (const auto& item : items)
        item->selected = false;
    holding = false;
}

// Items beyond the twelfth slot keep the place they had.
void Inventory::layoutItems()
{
    const std::size_t filled = std::min(items.size(), std::size_t{lf::slotCount});
    for (std::size_t slot = 0; slot < filled; ++slot)
        items[slot]->sprite.setPosition(viewPoint(lf::slotCentre(static_cast<int>(slot))));
}

std::vector<int> Inventory::deathBag(bool armTaken)
{
    std::vector<int> bag;
    if (armTaken)
        bag.push_back(item::arm);
    bag.push_back(item::flashlight);
    bag.push_back(item::receipt);
    return bag;
}

void Inventory::restoreAfterDeath()
{
    // armTaken is passed by value and set again by refill, so the arm comes back after each later
    // death as well.
    refill(deathBag(armTaken), armTaken);
}

std::vector<int> Inventory::itemIds() const
{
    std::vector<int> ids;
    for (const auto& item : items)
        ids.push_back(item->itemId);
    return ids;
}

void Inventory::refill(const std::vector<int>& ids, bool wasArmTaken)
{
    clearItems();
    open = false;
    armTaken = wasArmTaken;
    for (const int id : ids)
        addItem(std::make_unique<A_InventoryObject>(id));
    // addItem does not touch holding, so a picture held from the former bag has to be let go here.
    deselectAll();
}

void Inventory::clear()
{
    clearItems();
    deselectAll();
    open = false;
    // A new game starts with Hansel's arm still on: a death must not give back an arm that
    // only an earlier game tore off.
    armTaken = false;
}

void Inventory::clearItems()
{
    // Cleared first, because it points to a text owned by one of the items about to go.
    hoveredDescription = nullptr;
    while (!items.empty())
        items.erase(items.begin());
}

void Inventory::look(Look& look) const
{
    // The conditions mirror those in draw: the panel's parts count while the bag is open, the held
    // picture while something is in hand. A change to what draw shows needs the same change here.
    look.add(open);
    if (open)
    {
        look.add(panel);
        look.add(descriptionPanel);
        look.add(returnLabel);
        look.add(items.size());
        for (const auto& item : items)
            look.add(item->sprite);
        look.add(hoveredDescription);
        if (hoveredDescription)
            look.add(*hoveredDescription);
    }
    look.add(holding);
    if (holding)
        look.add(heldPicture);
}

void Inventory::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    if (open)
    {
        target.draw(panel, TextureManager::pictureStates());
        target.draw(descriptionPanel, TextureManager::pictureStates());
        target.draw(returnLabel, sf::RenderStates::Default);
        for (const auto& item : items)
            target.draw(*item, sf::RenderStates::Default);
        if (hoveredDescription)
            target.draw(*hoveredDescription, sf::RenderStates::Default);
    }
    // Drawn last so that the item in hand lies over the open panel, and outside the open test so
    // that it shows with the bag closed too.
    if (holding)
        target.draw(heldPicture, sf::RenderStates::Default);
}
