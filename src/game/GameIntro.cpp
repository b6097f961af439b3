/*
 * Resets every character through CharacterManager while the room is being built.
 */
#include "game/GameIntro.h"

#include "characters/CharacterManager.h"

#include <iostream>

GameIntro::GameIntro()
{
    CharacterManager::getInstance()->resetAll();
    std::cout << "Game intro constructor" << std::endl;
}
