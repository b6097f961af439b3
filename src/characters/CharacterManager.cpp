#include "characters/CharacterManager.h"

// Placeholder until the characters are built: nobody stands in the streets.
CharacterManager::CharacterManager() = default;
Character* CharacterManager::get(int characterId)
{
    const auto found = characters.find(characterId);
    return found == characters.end() ? nullptr : found->second.get();
}
void CharacterManager::updateCharacter(int, int&) {}
void CharacterManager::resetAll() {}
