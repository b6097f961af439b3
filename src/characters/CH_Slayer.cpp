#include "characters/CH_Slayer.h"

namespace
{
// After Hansel's third line he offers, without a word, to be followed; again after a refusal.
// Followed, the street itself leaves for the grandmothers'.
const Conversation slayerConversation{
    .greeting = {speaker::hansel, "Bonsoir Monsieur !"},
    .script =
        {
            {0, {speaker::slayer, "GRmph...", resource::sound::slayer, true}},
            {1, {speaker::hansel, "Vous connaissez cette endroit ?"}},
            {2, {speaker::slayer, "GRRRRRRRmph...", resource::sound::slayer, true}},
            {3, {speaker::hansel, "Il me fait un petit peu peur"}},
        },
    .offerStep = 4,
    .askingStep = 4,
    // No question line: only the two answers show.
    .offer = {"", "Le suivre", "Ne pas le suivre", resource::sound::slayer},
    .acceptance = std::nullopt,
    .stepAfterAcceptance = 5,
};
} // namespace

CH_Slayer::CH_Slayer()
    : Talker(speaker::slayer, slayerConversation)
{
}
