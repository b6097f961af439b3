/*
 * Loads two cursor pictures and swaps them on one sprite, which shows nothing until either show
 * method runs.
 */
#include "game/MouseManager.h"

#include "data/Resources.h"
#include "resources/ResourceFile.h"

#include <SFML/Graphics/RenderTarget.hpp>

MouseManager::MouseManager()
    : normalTexture(std::make_unique<sf::Texture>())
    , magnifierTexture(std::make_unique<sf::Texture>())
{
    ResourceFile::load(*normalTexture, resource::file::normalCursor);
    ResourceFile::load(*magnifierTexture, resource::file::magnifierCursor);
}

void MouseManager::showMagnifier()
{
    hovering = true;
    // Passing false keeps the rectangle set by the first picture shown, so both pictures should
    // share one size.
    sprite.setTexture(*magnifierTexture, false);
}

void MouseManager::showNormal()
{
    sprite.setTexture(*normalTexture, false);
}

void MouseManager::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(sprite, sf::RenderStates::Default);
}
