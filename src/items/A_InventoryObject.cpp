#include "items/A_InventoryObject.h"

#include "resources/FontManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <array>

namespace
{
struct ItemRow
{
    const char* name;
    const wchar_t* description;
    // Two-line descriptions sit higher so that both lines fit on the strip.
    float descriptionY;
};

const std::array<ItemRow, 12> itemRows = {{
    {"Bras", L"Mon bras gauche que j'ai arraché plus tôt,\npeut-être que je peux le recoller ?", 950.f},
    {"Corde",
     L"C'est la corde que ma mère utilise pour nous attacher Grethel et moi,\nelle est plutôt solide.",
     950.f},
    {"Lampe torche", L"Ceci est à mon père, je crois que ça fait de la lumière.", 980.f},
    {"Somnifère", L"Ils m'ont l'air efficaces, il y a écrit\n'Somnifères pour ogres au bois dormant'.",
     950.f},
    {"Clé", L"Je pense que cette clé ouvre la porte de la maison.", 980.f},
    {"Facture", L"Sur ce ticket, il y a l'adresse de l'endroit\nou a été vendue ma soeur, Grethel.", 950.f},
    {"Flûte", L"Je n'ai jamais compris à quoi servaient les trous.\nElle pourrait être utile à quelqu'un.",
     950.f},
    {"Clé de la moto des 7 lieues", L"C'est la clé de la moto de 7 lieues !", 980.f},
    {"Poison", L"Ça a l'air délicieux ! Il y a écrit 'Poison goût Pomme'.", 980.f},
    {"Tournevis", L"La légende raconte que cet objet permet de tourner des vis.", 980.f},
    {"Grethel", L"C'est ma soeur. Elle prend un peu de place.", 980.f},
    {"Super Glue",
     L"Elle m'a l'air super. Il y a écrit 'Glue extra puissante.\nEfficace pour : PVC, bois, alu, membres "
     L"humain, textiles et même Papier !'",
     950.f},
}};

const ItemRow& rowOf(int id)
{
    static const ItemRow unknown{"", L"", 980.f};
    return id >= 0 && id < static_cast<int>(itemRows.size()) ? itemRows[static_cast<std::size_t>(id)]
                                                             : unknown;
}
} // namespace

A_InventoryObject::A_InventoryObject(int id)
    : name(nameOf(id))
    , description(rowOf(id).description)
    , itemId(id)
{
    if (const sf::Texture* texture = TextureManager::getTexture(name, "map game texture"))
    {
        picture = *texture;
        sprite.setTexture(*texture);
    }
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    sprite.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    buildDescription();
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
    descriptionText->setString(description);
    descriptionText->setCharacterSize(25);
    descriptionText->setOutlineThickness(2.f);
    descriptionText->setFillColor(sf::Color::White);
    descriptionText->setOutlineColor(sf::Color::Black);
    descriptionText->setOrigin(textCentre(*descriptionText));
    descriptionText->setPosition(960.f, rowOf(itemId).descriptionY);
}

void A_InventoryObject::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(sprite, sf::RenderStates::Default);
}
