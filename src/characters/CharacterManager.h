#pragma once

#include "characters/Character.h"
#include "core/Hotspot.h"
#include "core/Singleton.h"
#include "game/SavedPlace.h"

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
    // Every character as at the start of the night, and nobody talking.
    void resetAll();
    // Whether a character may run: nobody else is in conversation.
    bool mayTalk(int characterId) const { return speakingId == 0 || speakingId == characterId; }
    // A fresh click on an answer of the pending question hands the choice (true for the first
    // answer) to the character who asked, closes the question and takes the click. Nothing
    // happens, and nothing is returned, for a click beside the answers.
    std::optional<bool> deliverAnswer();

    // The talkers whose talk a game left keeps, under their keys, in the room they stand in.
    struct KeptTalker
    {
        int characterId;
        const char* key;
        int room;
    };
    static constexpr KeptTalker keptTalkers[] = {{speaker::coachwoman, "coachwoman", room::firstCrossing},
                                                 {speaker::slayer, "slayer", room::firstCrossing},
                                                 {speaker::cat, "cat", room::thirdCrossing}};
    // What these characters keep of the game left now: how far each talk has gone, or a death on
    // its way (room::death) when one of them has sealed Hansel's fate.
    void keep(SavedPlace& place, std::span<const int> characterIds);
    // They take back what they kept, as a game continued in their room.
    void restore(const SavedPlace& place, std::span<const int> characterIds);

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
