#pragma once

#include "characters/Character.h"
#include "data/Resources.h"
#include "game/SavedPlace.h"

#include <array>
#include <map>
#include <optional>

// The question a talker puts to Hansel, with its two answers and the sound it comes with.
struct Offer
{
    const char* question;
    const char* firstAnswer;
    const char* secondAnswer;
    std::optional<resource::Key> sound = std::nullopt;
};

// Everything a talker says and asks, by step: a table of its own for each character.
struct Conversation
{
    // Said on a click on him at step 0; the step then moves on to stepAfterGreeting.
    ScriptLine greeting;
    int stepAfterGreeting = 0;
    // The line said when a whole line is read at a step; the step then moves on by one.
    std::map<int, ScriptLine> script;
    // A click on him at the offer step, or a whole line read there, puts the offer; the step is
    // askingStep until it is answered, and back at offerStep after a refusal.
    int offerStep = 0;
    int askingStep = 0;
    Offer offer;
    // Accepted: the line said then, if any, and the step the conversation goes on from.
    std::optional<ScriptLine> acceptance;
    int stepAfterAcceptance = 0;
};

// A character who greets Hansel, speaks a script and offers to take him somewhere: the coachwoman,
// Slayer and the cat, each a table.
class Talker : public Character
{
public:
    Talker(int characterId, const Conversation& conversation);

    // How far the talk has gone, as a game left here keeps it: a talk begun and not yet at its
    // offer starts again, an offer showing or refused stands, an offer accepted leads on.
    enum class Standing
    {
        strangers,
        offered,
        accepted,
    };
    // Those a game is continued in.
    static constexpr std::array<Named<Standing>, 2> keptStandings{
        {{Standing::strangers, "strangers"}, {Standing::offered, "offered"}}};

    // Hover, clicks and the script, the talking animation, then the answer to the offer.
    void update() override;
    void reset() override;
    // At the greeting and at the offer.
    bool listening() const override;
    // Once a deadly offer is accepted: the lines that follow end in the death scene.
    bool doomed() const override;

    Standing standing() const;
    // Takes the talk up where it stood: with the offer standing, a click on him puts it again.
    void standAt(Standing standing);

    // The talking animation runs through the first row of the character's sheet.
    bool animating = false;

protected:
    void onClicked() override;
    void onLineRead() override;
    // One step of the talking animation when it is due; a talker who is not talking shows the
    // row's first frame.
    virtual void animate();

private:
    // Says a line, which may start the talking animation or end the story.
    void speak(const ScriptLine& line);
    // Says the script's line for the current step and moves on to the next step; false when the
    // script has no line for it.
    bool sayNextLine();
    void makeOffer();
    void readAnswer();

    const Conversation& conversation;
};
