/*
 * Carries an item from the room into the bag. A click launches the object in a straight line,
 * update moves it each frame, and on touching the bag's button it is replaced by a new
 * A_InventoryObject with the same id. From then on active is false, which stops its input,
 * movement and drawing.
 */
#include "items/Object.h"

#include "core/FrameTimeManager.h"
#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Items.h"
#include "data/Layout.h"
#include "game/HUD.h"
#include "game/RoomKit.h"
#include "items/A_InventoryObject.h"
#include "items/Inventory.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>

namespace
{
constexpr float flightSpeed = 800.f;

// The open bag lies over the room: an object under it is neither looked at nor picked up.
bool underPointer(const sf::Sprite& sprite)
{
    return !RoomKit::bagOpen() && RoomKit::pointerInside(sprite.getGlobalBounds());
}
} // namespace

Object::Object(int id)
    : itemId(id)
{
    if (const sf::Texture* texture = TextureManager::getTexture(item::pictureKey(id)))
        sprite.setTexture(*texture);
    const sf::FloatRect bounds = sprite.getLocalBounds();
    sprite.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
}

void Object::handleInput()
{
    // freshClick looks at the press without latching it; flying keeps a second click from
    // launching again.
    if (active && !flying && underPointer(sprite) && RoomKit::freshClick())
        launch();
}

void Object::update()
{
    if (!active)
        return;
    if (underPointer(sprite))
        RoomKit::hover();
    // Tested whether or not the object is flying, and before the move. Clearing active makes the
    // item enter the bag once.
    if (HUD::getInstance()->inventoryButton->intersects(sprite.getGlobalBounds()))
    {
        Inventory::getInstance()->addItem(std::make_unique<A_InventoryObject>(itemId));
        active = false;
        return;
    }
    if (flying)
        sprite.move(direction * (flightSpeed * FrameTimeManager::getDeltaTime()));
}

// The direction is fixed at launch: the object flies straight, it does not home in.
void Object::launch()
{
    flying = true;
    const sf::Vector2f position = sprite.getPosition();
    const layout::Point target = layout::frame::flightTarget;
    // The angle becomes a direction of length 1, so speed does not depend on distance: a target 30
    // right and 40 down gives (0.6, 0.8). The object must be in place before launch, as its
    // position is read here.
    angle = static_cast<float>(std::atan2(double{target.y} - position.y, double{target.x} - position.x));
    direction = {std::cos(angle), std::sin(angle)};
}

void Object::launchOnce()
{
    if (!flying)
        launch();
}

void Object::placeWhereItLies()
{
    // An id outside the table, or an item with no place of its own, leaves the sprite where it is.
    if (itemId < 0 || itemId >= item::count)
        return;
    if (const std::optional<layout::Point> lies = item::rows[static_cast<std::size_t>(itemId)].lies)
        sprite.setPosition(viewPoint(*lies));
}

void Object::look(Look& look) const
{
    look.add(active);
    if (active)
        look.add(sprite);
}

// The room's states reach the sprite: in the living room they carry the flashlight's light.
void Object::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (active)
        target.draw(sprite, states);
}

Hotspot Object::hotspot() const
{
    return outlines.of(sprite).named(itemId >= 0 && itemId < item::count
                                         ? translated(item::rows[static_cast<std::size_t>(itemId)].spoken)
                                         : "");
}
