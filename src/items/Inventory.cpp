#include "items/Inventory.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MgnController.h"
#include "dialogue/Narrator.h"
#include "resources/FontManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <iostream>

namespace
{
constexpr int armId = 0;
constexpr int torchId = 2;
constexpr int receiptId = 5;
constexpr int glueId = 11;
constexpr std::size_t slotCount = 12;

// Two blocks of two columns and three rows.
sf::Vector2f slotCentre(std::size_t slot)
{
    const float column = static_cast<float>(slot % 2);
    const float row = static_cast<float>((slot / 2) % 3);
    const float blockLeft = slot / 6 == 0 ? 620.f : 1100.f;
    return {blockLeft + 199.5f * column, 328.f + 156.f * row};
}

void centreOnPicture(sf::Sprite& sprite, const char* key, sf::Vector2f position)
{
    if (const sf::Texture* texture = TextureManager::getTexture(key, "map game texture"))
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
    if (initialised)
        return;
    std::cout << "Init inventory" << std::endl;
    centreOnPicture(panel, "Inventory", {960.f, 540.f});
    centreOnPicture(descriptionPanel, "Description", {960.f, 980.f});
    returnLabel = TextureManager::makeText(FontManager::textFont(), sf::Color::Black, 30, true,
                                           {1335.f, 800.f}, "RETOUR");
    returnZone.setSize({128.f, 68.f});
    returnZone.setFillColor(sf::Color::Red);
    returnZone.setPosition(1268.f, 764.f);
    initialised = true;
}

void Inventory::update()
{
    if (!open)
        return;
    const sf::Vector2f p = pointer();
    const sf::Text* describedBefore = hoveredDescription;
    MgnController* latches = MgnController::getInstance();
    if (returnZone.getGlobalBounds().contains(p) && latches->freshLeftClick())
    {
        open = false;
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
    const A_InventoryObject* glue = findItem(glueId);
    if (glue && glue->selected && item.itemId == armId)
    {
        removeItem(armId);
        latches->latchLeftClick();
        return;
    }
    deselectAll();
    item.selected = true;
    holding = true;
    const sf::Vector2u size = item.picture.getSize();
    heldPicture.setTexture(item.picture);
    heldPicture.setTextureRect({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    latches->latchLeftClick();
    std::cout << "Close inventory" << std::endl;
}

void Inventory::addItem(std::unique_ptr<A_InventoryObject> item)
{
    if (!item)
        return;
    if (item->itemId == armId)
        armTaken = true;
    std::cout << item->name << " -> was added in inventory" << std::endl;
    items.push_back(std::move(item));
    layoutItems();
}

void Inventory::removeItem(int id)
{
    deselectAll();
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const auto& item) { return item->itemId == id; });
    if (found == items.end())
        return;
    std::unique_ptr<A_InventoryObject> removed = std::move(*found);
    items.erase(found);
    std::cout << removed->name << " was delete from inventory" << std::endl;
    // The description under the cursor may be the removed item's own.
    if (hoveredDescription == removed->descriptionText.get())
        hoveredDescription = nullptr;
    removed.reset();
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
    for (std::size_t slot = 0; slot < std::min(items.size(), slotCount); ++slot)
        items[slot]->sprite.setPosition(slotCentre(slot));
}

void Inventory::restoreAfterDeath()
{
    clearItems();
    if (armTaken)
        addItem(std::make_unique<A_InventoryObject>(armId));
    addItem(std::make_unique<A_InventoryObject>(torchId));
    addItem(std::make_unique<A_InventoryObject>(receiptId));
    deselectAll();
}

void Inventory::clear()
{
    clearItems();
    deselectAll();
    // A new game starts with Hansel's arm still on: a death must not give back an arm that
    // only an earlier game tore off.
    armTaken = false;
}

void Inventory::clearItems()
{
    hoveredDescription = nullptr;
    while (!items.empty())
        items.erase(items.begin());
}

void Inventory::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    if (open)
    {
        target.draw(panel, sf::RenderStates::Default);
        target.draw(descriptionPanel, sf::RenderStates::Default);
        target.draw(returnLabel, sf::RenderStates::Default);
        for (const auto& item : items)
            target.draw(*item, sf::RenderStates::Default);
        if (hoveredDescription)
            target.draw(*hoveredDescription, sf::RenderStates::Default);
    }
    if (holding)
        target.draw(heldPicture, sf::RenderStates::Default);
}
