#include "characters/CH_Slayer.h"

#include "resources/SoundManager.h"

#include <map>

namespace
{
// After Hansel's third line he offers, without a word, to be followed; again after a refusal.
constexpr int offerStep = 4;
constexpr int followedStep = 5;

// The line said when a whole line is read at a step; the step then moves on by one.
const std::map<int, ScriptLine> script = {
    {0, {speaker::slayer, "GRmph...", resource::sound::slayer, true}},
    {1, {speaker::hansel, "Vous connaissez cette endroit ?"}},
    {2, {speaker::slayer, "GRRRRRRRmph...", resource::sound::slayer, true}},
    {3, {speaker::hansel, "Il me fait un petit peu peur"}},
};

const ScriptLine greeting{speaker::hansel, "Bonsoir Monsieur !"};
} // namespace

CH_Slayer::CH_Slayer()
    : Character(speaker::slayer)
{
}

void CH_Slayer::update()
{
    hover();
    handleConversationClick();
    animate();
    readAnswer();
}

void CH_Slayer::reset()
{
    Character::reset();
    animating = false;
}

void CH_Slayer::onClicked()
{
    if (dialogueStep == 0)
    {
        say(greeting);
        takeFloor();
    }
    else if (dialogueStep == offerStep)
    {
        offerToFollow();
    }
}

void CH_Slayer::onLineRead()
{
    if (dialogueStep == offerStep)
    {
        offerToFollow();
        return;
    }
    if (!sayNextLine(script, animating))
        giveFloorBackUnlessAsking();
}

void CH_Slayer::offerToFollow() const
{
    // No question line: only the two answers show.
    ask("", "Le suivre", "Ne pas le suivre");
    SoundManager::getInstance()->playSound(resource::sound::slayer);
}

void CH_Slayer::animate()
{
    const layout::SheetRow& row = layout::streets::slayerGrowl;
    if (animating)
    {
        playTalk(animating, row, frameClock.getElapsedTime().asSeconds() > 0.1f);
        return;
    }
    frame = 0;
    showFrame(row, 0);
}

void CH_Slayer::readAnswer()
{
    if (!takeAnswer() || dialogueStep != offerStep)
        return;
    if (answer)
        dialogueStep = followedStep;
    else
        giveFloorBack();
}

bool CH_Slayer::listening() const
{
    return dialogueStep == 0 || dialogueStep == offerStep;
}
