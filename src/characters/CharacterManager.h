#pragma once

#include "characters/Character.h"
#include "core/Hotspot.h"
#include "core/Singleton.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>

// Owns the characters of the streets for the whole run, knows who is talking, and turns a character's
// fatal choice into the death scene.
class CharacterManager : public Singleton<CharacterManager>
{
public:
    Character* get(int characterId);
    template <class T> T* getAs(int characterId) { return static_cast<T*>(get(characterId)); }
    // Runs one character's update; a death it asked for becomes room 12 once no line shows.
    void updateCharacter(int characterId, int& roomNumber);
    void resetAll();
    // Whether a character may run: nobody else is in conversation.
    bool mayTalk(int characterId) const { return speakingId == 0 || speakingId == characterId; }
    // A fresh click on an answer of the pending question hands the choice (true for the first
    // answer) to the character who asked, closes the question and takes the click. Nothing
    // happens, and nothing is returned, for a click beside the answers.
    std::optional<bool> deliverAnswer();

    int speakingId = 0;
    bool answerPending = false;
    std::map<int, std::unique_ptr<Character>> characters;

private:
    friend class Singleton<CharacterManager>;
    CharacterManager();

public:
    // Those of the characters who may talk and would answer a click on them now.
    void addListening(Hotspots& hotspots, std::span<const int> characterIds);
    void addListening(Hotspots& hotspots, std::initializer_list<int> characterIds)
    {
        addListening(hotspots, std::span<const int>(characterIds.begin(), characterIds.size()));
    }
};
