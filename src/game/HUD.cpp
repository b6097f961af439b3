/*
 * Builds the bag's and the pause button through one helper, which gives both the same frame size.
 */
#include "game/HUD.h"

#include "core/ViewPoint.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "resources/TextureManager.h"

namespace
{
namespace lf = layout::frame;

std::unique_ptr<Button> button(const resource::Key& picture, layout::Point place)
{
    auto made = std::make_unique<Button>();
    if (const sf::Texture* texture = TextureManager::getTexture(picture))
        made->sprite.setTexture(*texture);
    made->sprite.setPosition(viewPoint(place));
    made->frameWidth = lf::inventoryButtonWidth;
    made->frameHeight = lf::inventoryButtonHeight;
    // Cutting to one frame also sets the bounds that the game screen tests clicks against; it
    // follows setTexture(), which gives a new sprite the whole picture.
    made->sprite.setTextureRect({0, 0, made->frameWidth, made->frameHeight});
    return made;
}
} // namespace

HUD::HUD()
    : inventoryButton(button(resource::picture::inventoryButton, lf::inventoryButton))
    , pauseButton(button(resource::picture::pauseButton, lf::pauseButton))
{
}
