/*
 * Builds a menu button from two sprites, the picture and a mark beside it, and changes its state
 * by choosing which part of the mark's texture shows. The owner calls showHover with the pointer
 * and press on a click. Since showHover sets the mark whatever clicked says, the owner has to stop
 * calling it once the button is pressed.
 */
#include "screens/MenuButton.h"

#include "core/ViewPoint.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace
{
namespace lm = layout::menu;

sf::IntRect markFrame(int frame)
{
    // The frames stand side by side in one row, so frame 2 begins two frame widths from the left.
    return {frame * lm::markFrameWidth, 0, lm::markFrameWidth, lm::markFrameHeight};
}

// Indexed by MenuButton::Kind, so the order must follow that enumeration.
const resource::Key pictureKeys[] = {resource::picture::playButton, resource::picture::optionsButton,
                                     resource::picture::leaveButton, resource::picture::backButton,
                                     resource::picture::continueButton};

void giveTexture(sf::Sprite& sprite, const resource::Key& key)
{
    if (const sf::Texture* texture = TextureManager::getTexture(key))
        sprite.setTexture(*texture);
}
} // namespace

// An empty rectangle gives the mark no area, so it is still drawn but nothing shows.
const sf::IntRect MenuButton::hiddenMark(0, 0, 0, 0);
const sf::IntRect MenuButton::hoverMark = markFrame(lm::markHoverFrame);
const sf::IntRect MenuButton::pressedMark = markFrame(lm::markPressedFrame);

MenuButton::MenuButton(int kind, sf::Vector2f position)
{
    giveTexture(mark, resource::picture::buttonMark);
    mark.setPosition(position + viewPoint(lm::markOffset));
    giveTexture(sprite, pictureKeys[kind]);
    if (kind == Back)
    {
        const float scale = lm::backButtonScale;
        sprite.setScale(scale, scale);
        mark.setScale(scale, scale);
        // The offset shrinks with the picture: at a scale of 0.5, an offset of 20 becomes 10 and
        // the mark keeps its relative place.
        mark.setPosition(position + viewPoint(lm::markOffset) * scale);
    }
    sprite.setPosition(position);
}

void MenuButton::press()
{
    clicked = true;
    mark.setTextureRect(pressedMark);
}

void MenuButton::showHover(sf::Vector2f point)
{
    mark.setTextureRect(contains(point) ? hoverMark : hiddenMark);
}

bool MenuButton::contains(sf::Vector2f point) const
{
    // Only the picture counts; a pointer over the mark alone is not on the button.
    return sprite.getGlobalBounds().contains(point);
}

void MenuButton::look(Look& look) const
{
    look.add(sprite);
    look.add(mark);
}

void MenuButton::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(sprite, sf::RenderStates::Default);
    target.draw(mark, sf::RenderStates::Default);
}
