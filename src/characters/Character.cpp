/*
 * Carries what a street character's conversation is made of: showing frames, routing clicks,
 * saying lines, asking and reading an answer. A subclass's update() can call
 * handleConversationClick(), which calls back into onClicked() or onLineRead(), and those speak
 * through say() and ask(). Who holds the floor and whether a question is open live in
 * CharacterManager, shared by the characters, so a floor taken must later be given back or reset
 * before another can talk.
 */
#include "characters/Character.h"

#include "characters/CharacterManager.h"
#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Characters.h"
#include "game/RoomKit.h"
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
    return RoomKit::pointerInside(sprite.getGlobalBounds());
}

void Character::hover() const
{
    if (isPointerOver())
        RoomKit::hover();
}

void Character::showFrame(const layout::SheetRow& row, int n)
{
    // Frames lie side by side: frame 2 of a row with 50-pixel frames starts at x = 100.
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
    target.draw(sprite, TextureManager::pictureStates());
}

void Character::handleConversationClick()
{
    if (!RoomKit::lineShowing())
    {
        if (isPointerOver() && RoomKit::takeClick())
            onClicked();
        return;
    }
    if (!RoomKit::takeClick())
        return;
    if (RoomKit::advanceLine())
        onLineRead();
    RoomKit::dropItemInHand();
}

void Character::say(const ScriptLine& line) const
{
    // The unnamed value is -1 and stands for no character, so it must not reach the call that
    // takes a speaker id.
    if (line.speaker == unnamed)
        RoomKit::sayAs("", line.text);
    else
        RoomKit::say(line.speaker, line.text);
    if (line.sound)
        SoundManager::getInstance()->playSound(*line.sound);
}

void Character::takeFloor() const
{
    CharacterManager::getInstance()->speakingId = id;
}

void Character::giveFloorBack() const
{
    RoomKit::closeLine();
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
    RoomKit::closeLine();
    RoomKit::ask(question, firstAnswer, secondAnswer);
    CharacterManager* manager = CharacterManager::getInstance();
    manager->answerPending = true;
    // The floor is taken here too, because deliverAnswer() finds the asker through speakingId.
    manager->speakingId = id;
}

void Character::playTalk(bool& animating, const layout::SheetRow& row, bool stepDue)
{
    if (!animating || !stepDue)
        return;
    // With a row of 4 frames, frame 3 becomes 4, wraps to 0 and ends the talk, so the last picture
    // set is frame 0.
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
    // Clearing the flag hands each choice out once; a second call gets false until another answer
    // is delivered.
    answered = false;
    return true;
}

Hotspot Character::hotspot() const
{
    return outlines.of(sprite).named(translated(speaker::rows[static_cast<std::size_t>(id)].spoken));
}
