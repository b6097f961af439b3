#include "characters/Character.h"

#include "characters/CharacterManager.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MgnController.h"
#include "core/ViewPoint.h"
#include "data/Characters.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "game/MouseManager.h"
#include "items/Inventory.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

Character::Character(int characterId)
    : id(characterId)
{
    // The sheet keeps whatever rectangle is set later: the manager shows the first frame.
    if (const sf::Texture* texture = TextureManager::characterTexture(characterId))
        sprite.setTexture(*texture, false);
}

void Character::reset()
{
    dialogueStep = 0;
    answer = false;
    answered = false;
    deathRequested = false;
}

bool Character::isPointerOver() const
{
    const GameWindow* window = GameManager::getInstance()->window;
    return window && sprite.getGlobalBounds().contains(window->pointer());
}

void Character::hover() const
{
    if (isPointerOver())
        MouseManager::getInstance()->showMagnifier();
}

void Character::showFrame(const layout::SheetRow& row, int n)
{
    sprite.setTextureRect({n * row.frameWidth, row.top, row.frameWidth, row.frameHeight});
}

void Character::standAtSpot()
{
    const speaker::Row& row = speaker::rows[static_cast<std::size_t>(id)];
    showFrame(row.sheetRows.front(), 0);
    sprite.setPosition(viewPoint(layout::streets::at(*row.spot)));
}

void Character::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(sprite, sf::RenderStates::Default);
}

void Character::handleConversationClick()
{
    MgnController* latches = MgnController::getInstance();
    if (!latches->freshLeftClick())
        return;
    MessageBox* box = MessageBox::getInstance();
    if (!box->visible)
    {
        if (!isPointerOver())
            return;
        onClicked();
    }
    else
    {
        if (box->isLineComplete())
            onLineRead();
        else
            box->completeLine();
        Inventory::getInstance()->deselectAll();
    }
    latches->latchLeftClick();
}

void Character::say(const ScriptLine& line) const
{
    MessageBox* box = MessageBox::getInstance();
    if (line.speaker == unnamed)
        box->showWithName(line.text, "");
    else
        box->showWithIcon(line.speaker, line.text);
    if (line.sound)
        SoundManager::getInstance()->playSound(line.sound);
}

bool Character::sayNextLine(const std::map<int, ScriptLine>& script, bool& animating)
{
    const auto line = script.find(dialogueStep);
    if (line == script.end())
        return false;
    say(line->second);
    animating = animating || line->second.animate;
    deathRequested = deathRequested || line->second.fatal;
    ++dialogueStep;
    return true;
}

void Character::takeFloor() const
{
    CharacterManager::getInstance()->speakingId = id;
}

void Character::giveFloorBack() const
{
    MessageBox::getInstance()->visible = false;
    CharacterManager::getInstance()->speakingId = 0;
}

void Character::giveFloorBackUnlessAsking() const
{
    if (!CharacterManager::getInstance()->answerPending)
        giveFloorBack();
}

void Character::ask(const std::string& question, const std::string& firstAnswer,
                    const std::string& secondAnswer) const
{
    MessageBox::getInstance()->visible = false;
    AnswerBox* answers = AnswerBox::getInstance();
    answers->setQuestion(question);
    answers->setFirstAnswer(firstAnswer);
    answers->setSecondAnswer(secondAnswer);
    answers->visible = true;
    CharacterManager* manager = CharacterManager::getInstance();
    manager->answerPending = true;
    manager->speakingId = id;
}

void Character::playTalk(bool& animating, const layout::SheetRow& row, bool stepDue)
{
    if (!animating || !stepDue)
        return;
    if (++frame == row.frames)
    {
        frame = 0;
        animating = false;
    }
    showFrame(row, frame);
    // The clock restarts only on a step, so the first step of a new line can come at once.
    frameClock.restart();
}

bool Character::takeAnswer()
{
    if (!answered)
        return false;
    CharacterManager::getInstance()->answerPending = false;
    answered = false;
    return true;
}
