#include "endings/DeathScene.h"

// Placeholder until the death scene is built: it sends the player straight back.
DeathScene::DeathScene(int) {}
void DeathScene::update()
{
    roomNumber = returnRoom;
}
void DeathScene::draw(sf::RenderTarget&, sf::RenderStates) const {}
