#pragma once

#include "characters/Character.h"
#include "core/Singleton.h"

#include <map>
#include <memory>

// Owns the characters 2 to 9 for the whole run, knows who is talking, and turns a character's
// fatal choice into the death scene.
class CharacterManager : public Singleton<CharacterManager>
{
public:
    Character* get(int characterId);
    template <class T>
    T* getAs(int characterId)
    {
        return static_cast<T*>(get(characterId));
    }
    // Runs one character's update; a death it asked for becomes room 12 once no line shows.
    void updateCharacter(int characterId, int& roomNumber);
    void resetAll();

    int speakingId = 0;
    bool answerPending = false;
    std::map<int, std::unique_ptr<Character>> characters;

private:
    friend class Singleton<CharacterManager>;
    CharacterManager();
};
