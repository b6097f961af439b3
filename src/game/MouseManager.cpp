#include "game/MouseManager.h"

#include "resources/ResourceFile.h"

#include <SFML/Graphics/RenderTarget.hpp>

MouseManager::MouseManager()
    : normalTexture(std::make_unique<sf::Texture>())
    , magnifierTexture(std::make_unique<sf::Texture>())
{
    ResourceFile::load(*normalTexture, "../Resources/_Game/Textures/curseur normal.png");
    ResourceFile::load(*magnifierTexture, "../Resources/_Game/Textures/curseur loupe.png");
}

void MouseManager::showMagnifier()
{
    hovering = true;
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
