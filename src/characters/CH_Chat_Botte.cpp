#include "characters/CH_Chat_Botte.h"

#include "data/Lines.h"

namespace
{
// Greeted, Hansel asks for the address; the cat offers to lead him, and offers again after a
// refusal. Followed, he leads him to the death scene.
const Conversation catConversation{
    .greeting = {speaker::cat, text::cat::greeting, resource::sound::cat, true},
    .stepAfterGreeting = 1,
    .script =
        {
            {1, {speaker::hansel, text::cat::askTheWay}},
        },
    .offerStep = 2,
    .askingStep = 3,
    .offer = {text::cat::offer, text::slayer::follow, text::slayer::dontFollow, resource::sound::cat},
    .acceptance = ScriptLine{speaker::hansel, text::cat::followed, std::nullopt, false, true},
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
