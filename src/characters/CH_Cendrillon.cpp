#include "characters/CH_Cendrillon.h"

namespace
{
// Once the receipt has been shown she offers the ride, and offers it again after a refusal;
// accepted, the ride's lines start at step 4.
const Conversation coachwomanConversation{
    .greeting = {speaker::coachwoman,
                 "Bonsoir mon p'tit chou, tu es trop choupi !\n\t\t\t\t\tOù sont tes parents ?", std::nullopt,
                 true},
    .script =
        {
            {0, {speaker::hansel, "Ils sont dans le monde des rêves, Madame !"}},
            {1, {speaker::hansel, "Je cherche ma soeur, elle est à cette adresse regardez !"}},
            {2, {speaker::hansel, "\"montre le ticket de caisse\""}},
            {4, {speaker::coachwoman, "\"monte dans le carrosse\"", resource::sound::carriage, true}},
            {5,
             {speaker::coachwoman, "Oh mon dieu, NOOOOOOOONN, il est déjà minuit ! Sors vite du carro",
              std::nullopt, true}},
            {6, {speaker::coachwoman, "SPLASH", std::nullopt, false, true}},
        },
    .offerStep = 3,
    .askingStep = 3,
    .offer = {"Mais c'est là où je travaille! Viens dans mon carrosse, je t'y emmène !", "OUI", "NON"},
    .acceptance = ScriptLine{speaker::hansel, "Oh c'est très gentil madame !"},
    .stepAfterAcceptance = 4,
};
} // namespace

CH_Cendrillon::CH_Cendrillon()
    : Talker(speaker::coachwoman, coachwomanConversation)
{
}
