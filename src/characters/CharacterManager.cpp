#include "characters/CharacterManager.h"

#include "characters/CH_Cendrillon.h"
#include "characters/CH_Chat_Botte.h"
#include "characters/CH_JoueurDeFlute.h"
#include "characters/CH_Slayer.h"
#include "characters/GM_dent.h"
#include "characters/GM_normal.h"
#include "characters/GM_oreille.h"
#include "characters/GM_yeux.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MgnController.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"

namespace streets = layout::streets;

namespace
{
// A character on its first frame at its place in the street.
template <class T> std::unique_ptr<Character> standing(const streets::SheetRow& row, streets::Spot spot)
{
    auto character = std::make_unique<T>();
    character->showFrame(row, 0);
    character->sprite.setPosition(static_cast<float>(spot.x), static_cast<float>(spot.y));
    return character;
}

// The order in which the characters are reset.
constexpr int resetOrder[] = {2, 3, 5, 7, 4, 6, 8, 9};
} // namespace

CharacterManager::CharacterManager()
{
    characters[2] = standing<CH_Cendrillon>(streets::coachwomanTalk, streets::coachwoman);
    characters[3] = standing<CH_Slayer>(streets::slayerGrowl, streets::slayer);
    characters[5] = standing<GM_dent>(streets::grandmotherTeethGrin, streets::grandmotherTeeth);
    characters[7] = standing<GM_normal>(streets::grandmotherNormalBlink, streets::grandmotherNormal);
    characters[4] = standing<GM_oreille>(streets::grandmotherEarsFlap, streets::grandmotherEars);
    characters[6] = standing<GM_yeux>(streets::grandmotherEyesRoll, streets::grandmotherEyes);
    characters[8] = standing<CH_Chat_Botte>(streets::catTalk, streets::cat);
    // The piper places himself and his rats.
    characters[9] = std::make_unique<CH_JoueurDeFlute>();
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
    if (character->deathRequested && !MessageBox::getInstance()->visible)
    {
        roomNumber = 12;
        resetAll();
    }
}

void CharacterManager::resetAll()
{
    for (const int characterId : resetOrder)
        if (Character* character = get(characterId))
            character->reset();
}

std::optional<bool> CharacterManager::deliverAnswer()
{
    MgnController* latches = MgnController::getInstance();
    const GameWindow* window = GameManager::getInstance()->window;
    Character* asker = get(speakingId);
    if (!asker || !window || !latches->freshLeftClick())
        return std::nullopt;
    AnswerBox* answers = AnswerBox::getInstance();
    const sf::Vector2f pointer = window->pointer();
    if (!answers->isOverAnswer(pointer.x, pointer.y))
        return std::nullopt;
    const bool choice = answers->isFirstAnswer(pointer.x, pointer.y);
    asker->answer = choice;
    asker->answered = true;
    answerPending = false;
    answers->visible = false;
    latches->latchLeftClick();
    return choice;
}
