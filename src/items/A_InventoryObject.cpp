/*
 * Builds a bag item from its row in the item table: its names, its picture and the translated
 * description text. The item draws just its sprite; the bag positions that sprite and draws the
 * description itself while the item is hovered.
 */
#include "items/A_InventoryObject.h"

#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Items.h"
#include "resources/FontManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace
{
// An id outside the table gets a shared row of empty texts, static so that the returned reference
// stays valid.
const item::Row& rowOf(int id)
{
    static const item::Row unknown{"", "", "", std::nullopt, ""};
    return id >= 0 && id < item::count ? item::rows[static_cast<std::size_t>(id)] : unknown;
}
} // namespace

A_InventoryObject::A_InventoryObject(int id)
    : name(nameOf(id))
    , description(rowOf(id).description)
    , itemId(id)
{
    if (const sf::Texture* texture = TextureManager::getTexture(item::pictureKey(id)))
    {
        // The item keeps its own copy, which the bag's held picture points to, while the sprite
        // refers to the manager's texture.
        picture = *texture;
        sprite.setTexture(*texture);
    }
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    sprite.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    buildDescription();
}

std::string A_InventoryObject::spoken() const
{
    return translated(rowOf(itemId).spoken);
}

std::string A_InventoryObject::nameOf(int id)
{
    return rowOf(id).name;
}

void A_InventoryObject::buildDescription()
{
    descriptionText = std::make_unique<sf::Text>();
    if (const sf::Font* font = FontManager::textFont())
        descriptionText->setFont(*font);
    descriptionText->setString(displayString(translated(description)));
    descriptionText->setCharacterSize(25);
    descriptionText->setOutlineThickness(2.f);
    descriptionText->setFillColor(sf::Color::White);
    descriptionText->setOutlineColor(sf::Color::Black);
    // Centring comes after the font, string, size and outline, because these decide the text's
    // extent.
    descriptionText->setOrigin(textCentre(*descriptionText));
    descriptionText->setPosition(viewPoint(layout::frame::descriptionCentre));
}

void A_InventoryObject::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(sprite, sf::RenderStates::Default);
}
