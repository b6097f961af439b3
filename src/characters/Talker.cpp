/*
 * Plays a conversation table as a small state machine on dialogueStep: greeting, scripted lines,
 * an offer, then acceptance or a return to the offer. Clicks move it through onClicked() and
 * onLineRead(), and a delivered answer moves it through readAnswer(). The step is boiled down by
 * standing() to one of three stages, which is what a saved place keeps and what standAt() turns
 * back into a step.
 */
#include "characters/Talker.h"

#include "data/Characters.h"
#include "resources/SoundManager.h"

Talker::Talker(int characterId, const Conversation& conversation)
    : Character(characterId)
    , conversation(conversation)
{
}

void Talker::update()
{
    hover();
    handleConversationClick();
    animate();
    readAnswer();
}

void Talker::reset()
{
    Character::reset();
    animating = false;
}

bool Talker::doomed() const
{
    if (deathRequested)
        return true;
    if (standing() != Standing::accepted)
        return false;
    if (conversation.acceptance && conversation.acceptance->fatal)
        return true;
    // Death is sealed as soon as a fatal line lies ahead: with an acceptance step of 4 and the
    // fatal line at 6, step 4 already counts as doomed.
    for (const auto& [step, line] : conversation.script)
        if (step >= conversation.stepAfterAcceptance && line.fatal)
            return true;
    return false;
}

// An acceptance that leads straight to a death may leave the step where the question was asked.
Talker::Standing Talker::standing() const
{
    // When asking and acceptance are both step 3, being at 3 proves nothing, so only
    // deathRequested or a step past 3 counts as accepted.
    if (deathRequested ||
        (dialogueStep >= conversation.stepAfterAcceptance && dialogueStep > conversation.askingStep))
        return Standing::accepted;
    return dialogueStep >= conversation.offerStep ? Standing::offered : Standing::strangers;
}

void Talker::standAt(Standing standing)
{
    dialogueStep = standing == Standing::offered ? conversation.offerStep : 0;
}

bool Talker::listening() const
{
    return dialogueStep == 0 || dialogueStep == conversation.offerStep;
}

void Talker::onClicked()
{
    if (dialogueStep == 0)
    {
        speak(conversation.greeting);
        takeFloor();
        dialogueStep = conversation.stepAfterGreeting;
    }
    else if (dialogueStep == conversation.offerStep)
    {
        takeFloor();
        makeOffer();
    }
}

void Talker::onLineRead()
{
    if (dialogueStep == conversation.offerStep)
    {
        makeOffer();
        return;
    }
    if (!sayNextLine())
        giveFloorBackUnlessAsking();
}

void Talker::animate()
{
    const layout::SheetRow& row = speaker::rows[static_cast<std::size_t>(id)].sheetRows.front();
    if (animating)
    {
        playTalk(animating, row, frameClock.getElapsedTime().asSeconds() > 0.1f);
        return;
    }
    frame = 0;
    showFrame(row, 0);
}

void Talker::speak(const ScriptLine& line)
{
    say(line);
    // Both flags can only be switched on here, so a following line without them cancels neither a
    // running animation nor a coming death.
    animating = animating || line.animate;
    deathRequested = deathRequested || line.fatal;
}

bool Talker::sayNextLine()
{
    const auto line = conversation.script.find(dialogueStep);
    if (line == conversation.script.end())
        return false;
    speak(line->second);
    ++dialogueStep;
    return true;
}

void Talker::makeOffer()
{
    dialogueStep = conversation.askingStep;
    const Offer& offer = conversation.offer;
    ask(offer.question, offer.firstAnswer, offer.secondAnswer);
    if (offer.sound)
        SoundManager::getInstance()->playSound(*offer.sound);
}

void Talker::readAnswer()
{
    if (!takeAnswer() || dialogueStep != conversation.askingStep)
        return;
    if (answer)
    {
        if (conversation.acceptance)
            speak(*conversation.acceptance);
        dialogueStep = conversation.stepAfterAcceptance;
        return;
    }
    // With the offer at step 2 and the question at 3, a refusal goes from 3 back to 2, where a
    // click asks again.
    dialogueStep = conversation.offerStep;
    giveFloorBack();
}
