#pragma once

#include "core/Clock.h"
#include "core/Look.h"
#include "core/PictureOutlines.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Resources.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <optional>
#include <string>

// One line of a character's script: who says it, what it says, and the sound that goes with it.
struct ScriptLine
{
    // The speaker's icon, or Character::unnamed for a stage direction shown without a speaker.
    int speaker = 0;
    const char* text = "";
    std::optional<resource::Key> sound = std::nullopt;
    // The speaker's talking animation starts with the line.
    bool animate = false;
    // The line ends the story badly: the death scene follows once it is closed.
    bool fatal = false;
};

// Someone Hansel meets in the streets: a picture, a little dialogue script and maybe a question.
class Character : public sf::Drawable
{
public:
    explicit Character(int characterId);
    ~Character() override = default;

    // Hover, clicks, the dialogue script and the idle animation; run by the room.
    virtual void update() = 0;
    virtual void reset();
    // Whether his death scene is on its way, whatever Hansel does now.
    virtual bool doomed() const { return deathRequested; }

    // Whether the pointer is over the character's picture.
    bool isPointerOver() const;
    // Shows the magnifier while the pointer is over the character.
    void hover() const;
    // Shows frame n of a row of the character's sheet.
    void showFrame(const layout::SheetRow& row, int n);
    // Shows the first frame of the character's sheet, standing at the character's spot.
    void standAtSpot();
    // What the character draws: the frame of the sheet shown, where it stands.
    virtual void look(Look& look) const { look.add(sprite); }

    static constexpr int unnamed = -1;

    int dialogueStep = 0;
    bool answer = false;
    bool answered = false;
    bool deathRequested = false;
    sf::Sprite sprite;
    // What is outlined around him when the player asks to see what can be clicked, named as his
    // row of the characters says.
    Hotspot hotspot() const;
    PictureOutlines outlines;
    int frame = 0;
    Clock frameClock;
    int id = 0;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    // A click in conversation: with no line showing, a click on the character is his to answer
    // (onClicked) and a click elsewhere is left alone; while a line shows, a click anywhere
    // completes it or, once it is whole, goes on with the script (onLineRead). A click he takes
    // is latched; one that touches a line also drops the item in hand.
    void handleConversationClick();
    virtual void onClicked() {}
    virtual void onLineRead() {}

    // Shows a line in the message box and plays its sound.
    void say(const ScriptLine& line) const;
    void takeFloor() const;
    // Closes the box and lets the others talk again.
    void giveFloorBack() const;
    // The same, but a question still waiting for its answer keeps the floor.
    void giveFloorBackUnlessAsking() const;
    // Puts a question to Hansel in the answer box; the room hands the choice back.
    void ask(const std::string& question, const std::string& firstAnswer,
             const std::string& secondAnswer) const;
    // One step of a talking animation through a row of the sheet, when the step is due; it ends
    // back on frame 0.
    void playTalk(bool& animating, const layout::SheetRow& row, bool stepDue);
    // Whether the room has handed over a choice; reading it closes the question for good.
    bool takeAnswer();

public:
    // Whether a click on him, with no line showing, does anything now.
    virtual bool listening() const { return false; }
};
