#include "game/HUD.h"

#include "core/Layout.h"
#include "resources/TextureManager.h"

HUD::HUD()
    : inventoryButton(std::make_unique<Button>())
{
    if (const sf::Texture* texture = TextureManager::getTexture("InventoryButton", "map game texture"))
        inventoryButton->sprite.setTexture(*texture);
    // 71 px wide, the button's right edge stands 4 px from the view's.
    inventoryButton->sprite.setPosition(1845.f, 0.f);
    inventoryButton->frameWidth = layout::frame::inventoryButtonWidth;
    inventoryButton->frameHeight = layout::frame::inventoryButtonHeight;
    inventoryButton->sprite.setTextureRect({0, 0, inventoryButton->frameWidth, inventoryButton->frameHeight});
}
