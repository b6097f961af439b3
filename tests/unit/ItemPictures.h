#pragma once

#include "data/Items.h"
#include "items/A_InventoryObject.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/Image.hpp>

// Loads the game pictures and gives every item a plain stand-in picture where its file is not
// drawn yet, so that hit tests on the bag and on room objects have something to hit.
inline void loadItemPictures()
{
    TextureManager::loadGameTextures();
    for (int id = 0; id < item::count; ++id)
    {
        sf::Texture* texture = TextureManager::getTexture(item::pictureKey(id));
        if (texture && texture->getSize().x == 0)
        {
            sf::Image image;
            image.create(120, 100, sf::Color(200, 120, 40));
            texture->loadFromImage(image);
        }
    }
}
