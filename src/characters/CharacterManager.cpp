/*
 * Builds the characters once and lets them share one conversation at a time through speakingId and
 * answerPending. A click on an answer enters by deliverAnswer(), which marks it on the asker; the
 * asker acts on it in its own update(), run by updateCharacter(), which also turns a requested
 * death into a room change. The progress of the talkers listed in keptTalkers goes to and from a
 * saved place through keep() and restore().
 */
#include "characters/CharacterManager.h"

#include "characters/CH_Cendrillon.h"
#include "characters/CH_Chat_Botte.h"
#include "characters/CH_JoueurDeFlute.h"
#include "characters/CH_Slayer.h"
#include "characters/GM_dent.h"
#include "characters/GM_normal.h"
#include "characters/GM_oreille.h"
#include "characters/GM_yeux.h"
#include "characters/Talker.h"
#include "game/RoomKit.h"

#include <algorithm>
#include <iterator>

namespace
{
// A character on its first frame at its place in the street.
template <class T> std::unique_ptr<Character> standing()
{
    auto character = std::make_unique<T>();
    character->standAtSpot();
    return character;
}
} // namespace

CharacterManager::CharacterManager()
{
    characters[speaker::coachwoman] = standing<CH_Cendrillon>();
    characters[speaker::slayer] = standing<CH_Slayer>();
    characters[speaker::grandmotherTeeth] = standing<GM_dent>();
    characters[speaker::grandmotherNormal] = standing<GM_normal>();
    characters[speaker::grandmotherEars] = standing<GM_oreille>();
    characters[speaker::grandmotherEyes] = standing<GM_yeux>();
    characters[speaker::cat] = standing<CH_Chat_Botte>();
    // The piper places himself and his rats.
    characters[speaker::piper] = std::make_unique<CH_JoueurDeFlute>();
}

namespace
{
const CharacterManager::KeptTalker* keptTalker(int characterId)
{
    const auto& kept = CharacterManager::keptTalkers;
    const auto found = std::find_if(std::begin(kept), std::end(kept),
                                    [&](const auto& talker) { return talker.characterId == characterId; });
    // On a plain array std::begin gives a pointer, so the found element's address can be returned;
    // the array is static and outlives the call.
    return found == std::end(kept) ? nullptr : found;
}
} // namespace

void CharacterManager::keep(SavedPlace& place, std::span<const int> characterIds)
{
    for (const int characterId : characterIds)
    {
        const Character* character = get(characterId);
        if (character && character->doomed())
            place.room = room::death;
        // The cast in getAs() is unchecked, so an id may be listed in keptTalkers only if the
        // constructor builds a Talker for it, as it does for these three.
        if (const KeptTalker* kept = keptTalker(characterId))
            place.keep(kept->key, getAs<Talker>(characterId)->standing(), Talker::keptStandings);
    }
}

void CharacterManager::restore(const SavedPlace& place, std::span<const int> characterIds)
{
    for (const int characterId : characterIds)
        if (const KeptTalker* kept = keptTalker(characterId))
            getAs<Talker>(characterId)->standAt(place.kept(kept->key, Talker::keptStandings));
}

Character* CharacterManager::get(int characterId)
{
    const auto found = characters.find(characterId);
    return found == characters.end() ? nullptr : found->second.get();
}

void CharacterManager::updateCharacter(int characterId, int& roomNumber)
{
    Character* character = get(characterId);
    if (!character)
        return;
    character->update();
    // A fatal line stays up until the player closes it; only then does the room change. The reset
    // comes with it, so the same request does not fire again at the next update.
    if (character->deathRequested && !RoomKit::lineShowing())
    {
        roomNumber = room::death;
        resetAll();
    }
}

void CharacterManager::resetAll()
{
    for (const auto& [number, character] : characters)
        character->reset();
    // Nobody is talking or waiting for an answer: a game left in a question starts none.
    speakingId = 0;
    answerPending = false;
}

std::optional<bool> CharacterManager::deliverAnswer()
{
    Character* asker = get(speakingId);
    if (!asker || !RoomKit::freshClick())
        return std::nullopt;
    const std::optional<bool> choice = RoomKit::answerUnderPointer();
    if (!choice)
        return std::nullopt;
    asker->answer = *choice;
    // The asker picks this up through takeAnswer(). Here speakingId is left alone: he keeps the
    // floor until he gives it back or a reset clears it.
    asker->answered = true;
    answerPending = false;
    RoomKit::closeQuestion();
    RoomKit::latchClick();
    return choice;
}

void CharacterManager::addListening(Hotspots& hotspots, std::span<const int> characterIds)
{
    for (const int characterId : characterIds)
        if (const Character* character = get(characterId);
            character && mayTalk(characterId) && character->listening())
            hotspots.push_back(character->hotspot());
}
