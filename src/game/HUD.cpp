#include "game/HUD.h"

#include "core/ViewPoint.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "resources/TextureManager.h"

HUD::HUD()
    : inventoryButton(std::make_unique<Button>())
{
    if (const sf::Texture* texture = TextureManager::getTexture(resource::picture::inventoryButton))
        inventoryButton->sprite.setTexture(*texture);
    inventoryButton->sprite.setPosition(viewPoint(layout::frame::inventoryButton));
    inventoryButton->frameWidth = layout::frame::inventoryButtonWidth;
    inventoryButton->frameHeight = layout::frame::inventoryButtonHeight;
    inventoryButton->sprite.setTextureRect({0, 0, inventoryButton->frameWidth, inventoryButton->frameHeight});
}
