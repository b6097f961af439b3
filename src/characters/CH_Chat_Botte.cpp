#include "characters/CH_Chat_Botte.h"

#include "resources/SoundManager.h"

namespace
{
constexpr int greetedStep = 1;
// Hansel has asked for the address; the cat offers to lead him, and offers again after a refusal.
constexpr int askedStep = 2;
constexpr int offerStep = 3;

const ScriptLine greeting{speaker::cat, "Holà, pequeño ! Como tu te prénommes ?", resource::sound::cat};
const ScriptLine question{
    speaker::hansel,
    "\tMonsieur le chat ! Je cherche ma soeur,\nelle est à cette adresse, savez-vous où c'est ?"};
const ScriptLine followed{speaker::hansel, "D'accord je vous suis monsieur le chat !"};
} // namespace

CH_Chat_Botte::CH_Chat_Botte()
    : Character(speaker::cat)
{
}

void CH_Chat_Botte::update()
{
    hover();
    handleConversationClick();
    // Only the greeting is animated; otherwise he keeps whatever frame he shows.
    playTalk(animating, layout::streets::catTalk, frameClock.getElapsedTime().asSeconds() >= 0.1f);
    readAnswer();
}

void CH_Chat_Botte::reset()
{
    Character::reset();
    animating = false;
}

void CH_Chat_Botte::onClicked()
{
    if (dialogueStep == 0)
    {
        animating = true;
        say(greeting);
        takeFloor();
        dialogueStep = greetedStep;
    }
    else if (dialogueStep == askedStep)
    {
        offerToLead();
    }
}

void CH_Chat_Botte::onLineRead()
{
    if (dialogueStep == greetedStep)
    {
        dialogueStep = askedStep;
        say(question);
    }
    else if (dialogueStep == askedStep)
    {
        offerToLead();
    }
    else
    {
        giveFloorBackUnlessAsking();
    }
}

void CH_Chat_Botte::offerToLead()
{
    dialogueStep = offerStep;
    SoundManager::getInstance()->playSound(resource::sound::cat);
    ask("Ma que ! Bien-sûr que je sais où c'est ! Suis-moi mon garçon !", "Le suivre", "Ne pas le suivre");
}

void CH_Chat_Botte::readAnswer()
{
    if (!takeAnswer() || dialogueStep != offerStep)
        return;
    if (answer)
    {
        say(followed);
        deathRequested = true;
        return;
    }
    dialogueStep = askedStep;
    giveFloorBack();
}

bool CH_Chat_Botte::listening() const
{
    return dialogueStep == 0 || dialogueStep == askedStep;
}
