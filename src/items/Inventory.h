#pragma once

#include "core/Look.h"
#include "core/Singleton.h"
#include "items/A_InventoryObject.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>
#include <string>
#include <vector>

// Hansel's bag: the items he carries, the panel that shows them and the item in hand.
class Inventory : public Singleton<Inventory>, public sf::Drawable
{
public:
    void init();
    // The panel's mouse handling, before the room's input.
    virtual void update();
    virtual void handleEvent(sf::Event event) { (void)event; }

    void addItem(std::unique_ptr<A_InventoryObject> item);
    void removeItem(int id);
    A_InventoryObject* findItem(int id) const;
    // Whether the first item of that id is the one in hand.
    bool isInHand(int id) const;
    // What the spoken guide says of the bag as it opens: what it holds, in the order of its slots.
    std::string contents() const;
    void deselectAll();
    void layoutItems();
    // The items a death leaves in the bag: the arm if it was ever torn off, the flashlight and the
    // receipt.
    static std::vector<int> deathBag(bool armTaken);
    void restoreAfterDeath();
    // The items carried, in the bag's order.
    std::vector<int> itemIds() const;
    // Carries these items, in this order, the bag closed and nothing in hand, as a game continued
    // does.
    void refill(const std::vector<int>& ids, bool wasArmTaken);
    // Destroys every item, closes the bag and leaves nothing in hand, as a new game does.
    void clear();
    // What it draws: the open panel with its items and the description under the pointer, and the
    // item in hand.
    void look(Look& look) const;

    bool initialised = false;
    sf::Sprite panel;
    sf::Sprite descriptionPanel;
    std::vector<std::unique_ptr<A_InventoryObject>> items;
    bool open = false;
    const sf::Text* hoveredDescription = nullptr;
    sf::Text returnLabel;
    bool hovering = false;
    sf::Sprite heldPicture;
    bool holding = false;
    bool armTaken = false;
    sf::RectangleShape returnZone;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    friend class Singleton<Inventory>;
    Inventory() = default;
    void clickItem(A_InventoryObject& item);
    // Destroys every item, front to back, without a word on the console.
    void clearItems();
};
