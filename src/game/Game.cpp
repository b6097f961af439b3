#include "game/Game.h"

// Placeholder until the game screen is built: no video, no rooms.
Game::Game() = default;
Game::~Game() = default;
void Game::update() {}
void Game::handleInput() {}
void Game::handleEvent(sf::Event) {}
void Game::switchRoom() {}
std::unique_ptr<GameScene> Game::buildRoom(int) const
{
    return nullptr;
}
void Game::toggleInventory() {}
void Game::draw(sf::RenderTarget&, sf::RenderStates) const {}
