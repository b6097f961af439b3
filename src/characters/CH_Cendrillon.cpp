#include "characters/CH_Cendrillon.h"

#include <map>

namespace
{
// Once the receipt has been shown she offers the ride, and offers it again after a refusal.
constexpr int offerStep = 3;
// Accepted, the ride's lines start here.
constexpr int rideStep = 4;

// The line said when a whole line is read at a step; the step then moves on by one.
const std::map<int, ScriptLine> script = {
    {0, {speaker::hansel, "Ils sont dans le monde des rêves, Madame !"}},
    {1, {speaker::hansel, "Je cherche ma soeur, elle est à cette adresse regardez !"}},
    {2, {speaker::hansel, "\"montre le ticket de caisse\""}},
    {4, {speaker::coachwoman, "\"monte dans le carrosse\"", resource::sound::carriage, true}},
    {5,
     {speaker::coachwoman, "Oh mon dieu, NOOOOOOOONN, il est déjà minuit ! Sors vite du carro", std::nullopt,
      true}},
    {6, {speaker::coachwoman, "SPLASH", std::nullopt, false, true}},
};

const ScriptLine greeting{speaker::coachwoman,
                          "Bonsoir mon p'tit chou, tu es trop choupi !\n\t\t\t\t\tOù sont tes parents ?"};
const ScriptLine accepted{speaker::hansel, "Oh c'est très gentil madame !"};
} // namespace

CH_Cendrillon::CH_Cendrillon()
    : Character(speaker::coachwoman)
{
}

void CH_Cendrillon::update()
{
    hover();
    handleConversationClick();
    animate();
    readAnswer();
}

void CH_Cendrillon::reset()
{
    Character::reset();
    animating = false;
}

void CH_Cendrillon::onClicked()
{
    if (dialogueStep == 0)
    {
        say(greeting);
        takeFloor();
        animating = true;
    }
    else if (dialogueStep == offerStep)
    {
        takeFloor();
        offerRide();
    }
}

void CH_Cendrillon::onLineRead()
{
    if (dialogueStep == offerStep)
    {
        offerRide();
        return;
    }
    if (!sayNextLine(script, animating))
        giveFloorBackUnlessAsking();
}

void CH_Cendrillon::offerRide() const
{
    ask("Mais c'est là où je travaille! Viens dans mon carrosse, je t'y emmène !", "OUI", "NON");
}

void CH_Cendrillon::animate()
{
    const layout::SheetRow& row = layout::streets::coachwomanTalk;
    if (animating)
    {
        playTalk(animating, row, frameClock.getElapsedTime().asSeconds() > 0.1f);
        return;
    }
    frame = 0;
    showFrame(row, 0);
}

void CH_Cendrillon::readAnswer()
{
    if (!takeAnswer() || dialogueStep != offerStep)
        return;
    if (answer)
    {
        say(accepted);
        dialogueStep = rideStep;
    }
    else
    {
        giveFloorBack();
    }
}

bool CH_Cendrillon::listening() const
{
    return dialogueStep == 0 || dialogueStep == offerStep;
}
