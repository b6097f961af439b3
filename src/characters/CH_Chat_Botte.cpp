#include "characters/CH_Chat_Botte.h"

namespace
{
// Greeted, Hansel asks for the address; the cat offers to lead him, and offers again after a
// refusal. Followed, he leads him to the death scene.
const Conversation catConversation{
    .greeting = {speaker::cat, "Holà, pequeño ! Como tu te prénommes ?", resource::sound::cat, true},
    .stepAfterGreeting = 1,
    .script =
        {
            {1,
             {speaker::hansel,
              "\tMonsieur le chat ! Je cherche ma soeur,\nelle est à cette adresse, savez-vous où c'est ?"}},
        },
    .offerStep = 2,
    .askingStep = 3,
    .offer = {"Ma que ! Bien-sûr que je sais où c'est ! Suis-moi mon garçon !", "Le suivre",
              "Ne pas le suivre", resource::sound::cat},
    .acceptance =
        ScriptLine{speaker::hansel, "D'accord je vous suis monsieur le chat !", std::nullopt, false, true},
    .stepAfterAcceptance = 3,
};
} // namespace

CH_Chat_Botte::CH_Chat_Botte()
    : Talker(speaker::cat, catConversation)
{
}

void CH_Chat_Botte::animate()
{
    playTalk(animating, layout::streets::catTalk, frameClock.getElapsedTime().asSeconds() >= 0.1f);
}
