#pragma once

#include "core/Hotspot.h"
#include "core/PictureOutlines.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>
#include <string>

// One of the things Hansel carries, as it lives in the bag.
class A_InventoryObject : public sf::Drawable
{
public:
    explicit A_InventoryObject(int id);

    void buildDescription();
    // The item's name, also its picture key: "Bras", "Corde", ... "Super Glue".
    static std::string nameOf(int id);
    // What the spoken guide calls it.
    std::string spoken() const;

    std::string name;
    std::unique_ptr<sf::Text> descriptionText;
    // The French text of its description, shown translated.
    std::string description;
    int itemId = 0;
    bool selected = false;
    sf::Sprite sprite;
    sf::Texture picture;
    // Its picture's outline in the bag.
    PictureOutlines outlines;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};
