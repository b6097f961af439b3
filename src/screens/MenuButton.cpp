#include "screens/MenuButton.h"

#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

const sf::IntRect MenuButton::hiddenMark(0, 0, 0, 0);
const sf::IntRect MenuButton::hoverMark(0, 0, 286, 293);
const sf::IntRect MenuButton::pressedMark(286, 0, 286, 293);

namespace
{
const char* const pictureKeys[] = {"PlayButton", "OptionsButton", "LeaveButton", "BackButton"};

void giveTexture(sf::Sprite& sprite, const std::string& key)
{
    if (const sf::Texture* texture = TextureManager::getTexture(key, "map menu texture"))
        sprite.setTexture(*texture);
}
} // namespace

MenuButton::MenuButton(int kind, sf::Vector2f position)
{
    giveTexture(mark, "Validate");
    mark.setPosition(position.x + 422.f, position.y - 100.f);
    giveTexture(sprite, pictureKeys[kind]);
    if (kind == Back)
    {
        sprite.setScale(0.5f, 0.5f);
        mark.setScale(0.5f, 0.5f);
        mark.setPosition(position.x + 211.f, position.y - 50.f);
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
    return sprite.getGlobalBounds().contains(point);
}

void MenuButton::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(sprite, sf::RenderStates::Default);
    target.draw(mark, sf::RenderStates::Default);
}
