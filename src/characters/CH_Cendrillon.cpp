#include "characters/CH_Cendrillon.h"

#include "data/Lines.h"

namespace
{
// Once the receipt has been shown she offers the ride, and offers it again after a refusal;
// accepted, the ride's lines start at step 4.
const Conversation coachwomanConversation{
    .greeting = {speaker::coachwoman, text::coachwoman::greeting, std::nullopt, true},
    .script =
        {
            {0, {speaker::hansel, text::coachwoman::parentsAsleep}},
            {1, {speaker::hansel, text::coachwoman::lookingForSister}},
            {2, {speaker::hansel, text::coachwoman::showsReceipt}},
            {4, {speaker::coachwoman, text::coachwoman::climbsIn, resource::sound::carriage, true}},
            {5, {speaker::coachwoman, text::coachwoman::midnight, std::nullopt, true}},
            {6, {speaker::coachwoman, text::coachwoman::splash, std::nullopt, false, true}},
        },
    .offerStep = 3,
    .askingStep = 3,
    .offer = {text::coachwoman::offer, text::coachwoman::yes, text::coachwoman::no},
    .acceptance = ScriptLine{speaker::hansel, text::coachwoman::accepted},
    .stepAfterAcceptance = 4,
};
} // namespace

CH_Cendrillon::CH_Cendrillon()
    : Talker(speaker::coachwoman, coachwomanConversation)
{
}
