#include "characters/CH_Slayer.h"

#include "data/Lines.h"

namespace
{
// After Hansel's third line he offers, without a word, to be followed; again after a refusal.
// Followed, the street itself leaves for the grandmothers'.
const Conversation slayerConversation{
    .greeting = {speaker::hansel, text::slayer::greeting},
    .script =
        {
            {0, {speaker::slayer, text::slayer::growl, resource::sound::slayer, true}},
            {1, {speaker::hansel, text::slayer::knowThePlace}},
            {2, {speaker::slayer, text::slayer::louderGrowl, resource::sound::slayer, true}},
            {3, {speaker::hansel, text::slayer::scared}},
        },
    .offerStep = 4,
    .askingStep = 4,
    // No question line: only the two answers show.
    .offer = {"", text::slayer::follow, text::slayer::dontFollow, resource::sound::slayer},
    .acceptance = std::nullopt,
    .stepAfterAcceptance = 5,
};
} // namespace

CH_Slayer::CH_Slayer()
    : Talker(speaker::slayer, slayerConversation)
{
}
