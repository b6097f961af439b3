/*
 * Plays the cabaret's part of the story by simulated clicks, then checks what the player would see
 * and what the game remembers: the state of the street and the bar, the line or question shown,
 * the bag, the music and the ending reached. The fixture starts a game in front of the cabaret for
 * each test, the player object turns story steps into clicks on the harness, and the tests read
 * the result back through room() and the dialogue and answer boxes. Those boxes serve both the
 * street and the bar, so many tests check that one side's question or remark does not linger on
 * the other. Steps that wait on a flight or a typed line must let frames run before the next
 * check.
 */
#include "CabaretStory.h"

#include "core/Language.h"
#include "core/MgnController.h"
#include "data/Characters.h"
#include "data/Ids.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "resources/ResourcePath.h"
#include "resources/SoundManager.h"

#include <SFML/Graphics/Image.hpp>

namespace
{
namespace cabaret = layout::cabaret;
using Motorbike = CabaretStreet::MotorbikeState;

using item::arm;
using item::glue;
using item::grethel;
using item::motorbikeKey;
using item::poison;
using item::screwdriver;
using item::sleepingPill;

// Kept as named strings because the escape table stores pointers to the two remarks, which must
// outlive the table. All four are compared with the screen without going through translated(), so
// the checks that use them expect the text exactly as the constants spell it.
const std::string keysRemark = text::cabaret::keys;
const std::string armRemark = text::cabaret::twoArms;
const std::string firstQuestion = text::cabaret::motorbike;
const std::string secondQuestion = text::cabaret::forgetting;

// A game standing in front of the cabaret with an empty bag.
class CabaretStory : public ::testing::Test
{
protected:
    // The order matters: a game must be running before Hansel can be moved, and the box is hidden
    // after the move because arriving is what leaves the piper's line showing. A box left visible
    // would take the first click of a test as its own.
    void SetUp() override
    {
        harness.startGame();
        harness.goToRoom(room::cabaret);
        // Hansel arrives with the piper's last line closed: nothing else is showing.
        CabaretPlayer::box().visible = false;
        // The bag is a single instance reached through getInstance, not a member of this fixture,
        // so it is emptied explicitly. Tests then hand out just the items their case needs.
        Inventory::getInstance()->clear();
        harness.consoleSinceLastCall();
    }

    // Asked for again at each use instead of being stored, since tests move Hansel between rooms.
    // Once an ending has replaced the cabaret, tests look at harness.room() or harness.screen()
    // instead.
    Maison_close& room() const { return player.cabaret(); }
    static std::string shown(const sf::Text& text)
    {
        // SFML gives UTF-8 as a string of unsigned bytes, which does not convert to std::string,
        // so the bytes are copied across one by one. Accented letters stay as their UTF-8 bytes
        // and compare equal to UTF-8 text.
        const auto bytes = text.getString().toUtf8();
        return {bytes.begin(), bytes.end()};
    }
    static std::string question() { return shown(CabaretPlayer::answers().question); }
    // Gives the whole line, not the part typed so far, so a test can check which line is showing
    // while isLineComplete() is still false.
    static std::string shownLine() { return CabaretPlayer::box().lineText->fullText; }
    static std::string deathNarration(GameScene& scene)
    {
        // The cast is to a reference, so it throws std::bad_cast if the scene is not a death
        // scene. Callers first assert the type with a pointer cast, which gives a readable failure
        // instead.
        return dynamic_cast<DeathScene&>(scene).narration->fullText;
    }
    static sf::Music* music(const resource::Key& key) { return SoundManager::getMusic(key); }

    // Must stay declared before the player: members are built in this order, and the player is
    // constructed from the harness. They are destroyed in reverse, so the harness also outlives
    // it.
    Harness harness;
    CabaretPlayer player{harness};
};

// ---- The motorbike ----

enum class Choice
{
    first,
    second,
    // A click off both answers. It leaves the first question open but puts the second one away, so
    // it is not a neutral choice in both states.
    nowhere
};

// One row of the escape table: what Hansel carries, what he holds, and what the first question's
// answer then does.
struct EscapeCase
{
    const char* name;
    // Given to Hansel in this order before one of them is taken in hand. Carrying and holding are
    // separate on purpose: the key counts only in hand, while the arm matters as soon as it is
    // carried.
    std::vector<int> carried;
    int inHand; // -1: nothing in hand
    bool grethelSeated;
    Choice choice;
    Motorbike stateAfter;
    // Null means that no remark is expected, and the test then requires the dialogue box to be
    // hidden.
    const std::string* remark; // the remark Hansel makes, if any
    bool secondQuestionOpen;
    // The first question is still showing. This flag and secondQuestionOpen both make the answer
    // box visible, and the question's text tells the two apart.
    bool questionStillOpen;
    // 13 marks the row that ends in the victory screen. Other values lead to the checks on the
    // street's state.
    int roomAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// EscapeCase. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const EscapeCase& row, std::ostream* out)
{
    *out << row.name;
}

// The fixture already derives from Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class MotorbikeEscape : public CabaretStory, public ::testing::WithParamInterface<EscapeCase>
{
};

// Sets up one row, asks the question, answers it and compares the outcome. For
// KeyWithoutGrethelAsksAgain, the key is given and selected, the pillion is empty, and the first
// answer must leave no remark, the answer box visible and the second question's text in it.
TEST_P(MotorbikeEscape, TheFirstQuestionIsAnsweredByTheTable)
{
    const EscapeCase& row = GetParam();
    for (const int item : row.carried)
        CabaretPlayer::give(item);
    if (row.inHand >= 0)
        player.select(row.inHand);
    // Written straight into the street's state instead of being played, so a row can combine a
    // seated Grethel with any bag, such as one that still holds the arm.
    room().street.pillion =
        row.grethelSeated ? CabaretStreet::Pillion::grethel : CabaretStreet::Pillion::empty;

    player.askMotorbike();
    EXPECT_TRUE(CabaretPlayer::answers().visible);
    EXPECT_EQ(question(), translated(text::cabaret::motorbike));
    EXPECT_EQ(shown(CabaretPlayer::answers().firstAnswer), translated(text::cabaret::rideOff));
    EXPECT_EQ(shown(CabaretPlayer::answers().secondAnswer), translated(text::cabaret::wait));
    if (row.inHand >= 0)
    {
        // An assertion, not an expectation: the answer is judged by what is in hand, so if the
        // click had dropped the item the rest of the row would be testing another case.
        ASSERT_TRUE(CabaretPlayer::bag().isInHand(row.inHand))
            << "the motorbike click keeps the item in hand";
    }

    switch (row.choice)
    {
    case Choice::first: player.clickFirstAnswer(); break;
    case Choice::second: player.clickSecondAnswer(); break;
    case Choice::nowhere: player.clickNowhere(); break;
    }

    // The win replaces the whole screen, where a death scene replaces the room, hence screen() and
    // not room(). Returning at once keeps the checks below, which need the cabaret's street, from
    // running after the game has left it.
    if (row.roomAfter == 13)
    {
        EXPECT_TRUE(dynamic_cast<Victory*>(&harness.screen())) << "the good ending";
        return;
    }
    EXPECT_EQ(room().street.motorbikeState, row.stateAfter);
    EXPECT_EQ(CabaretPlayer::box().visible, row.remark != nullptr);
    if (row.remark)
    {
        EXPECT_EQ(shownLine(), *row.remark);
        EXPECT_TRUE(CabaretPlayer::box().nameLabel.getString().isEmpty()) << "Hansel speaks with his icon";
    }
    EXPECT_EQ(CabaretPlayer::answers().visible, row.secondQuestionOpen || row.questionStillOpen);
    if (row.secondQuestionOpen)
    {
        // Both questions use the same answer box, so its visibility alone would not show that the
        // second one has taken the first one's place.
        EXPECT_EQ(question(), secondQuestion);
    }
}

// Read together, the rows give the order of the refusals. Without the key in hand the remark is
// about the keys; with it, a carried arm still refuses, even if Grethel is seated; past both, the
// pillion decides between victory and the second question. Row names become part of the test
// names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cabaret, MotorbikeEscape,
    ::testing::Values(
        EscapeCase{
            "NothingInHand", {}, -1, false, Choice::first, Motorbike::remark, &keysRemark, false, false, 10},
        EscapeCase{"KeyCarriedNotInHand",
                   {motorbikeKey},
                   -1,
                   false,
                   Choice::first,
                   Motorbike::remark,
                   &keysRemark,
                   false,
                   false,
                   10},
        EscapeCase{"AnotherItemInHand",
                   {motorbikeKey, poison},
                   poison,
                   false,
                   Choice::first,
                   Motorbike::remark,
                   &keysRemark,
                   false,
                   false,
                   10},
        EscapeCase{"KeyWithTheArmStillCarried",
                   {arm, motorbikeKey},
                   motorbikeKey,
                   false,
                   Choice::first,
                   Motorbike::remark,
                   &armRemark,
                   false,
                   false,
                   10},
        EscapeCase{"TheArmRefusesTheRideEvenWithGrethelSeated",
                   {arm, motorbikeKey},
                   motorbikeKey,
                   true,
                   Choice::first,
                   Motorbike::remark,
                   &armRemark,
                   false,
                   false,
                   10},
        EscapeCase{"KeyWithoutGrethelAsksAgain",
                   {motorbikeKey},
                   motorbikeKey,
                   false,
                   Choice::first,
                   Motorbike::secondQuestion,
                   nullptr,
                   true,
                   false,
                   10},
        EscapeCase{"KeyWithGrethelSeatedWins",
                   {motorbikeKey},
                   motorbikeKey,
                   true,
                   Choice::first,
                   Motorbike::idle,
                   nullptr,
                   false,
                   false,
                   13},
        EscapeCase{"GrethelAlreadySeatedIsNoKey",
                   {grethel},
                   grethel,
                   true,
                   Choice::first,
                   Motorbike::remark,
                   &keysRemark,
                   false,
                   false,
                   10},
        EscapeCase{"Wait",
                   {motorbikeKey},
                   motorbikeKey,
                   false,
                   Choice::second,
                   Motorbike::idle,
                   nullptr,
                   false,
                   false,
                   10},
        EscapeCase{"NoAnswerKeepsTheQuestion",
                   {motorbikeKey},
                   motorbikeKey,
                   false,
                   Choice::nowhere,
                   Motorbike::firstQuestion,
                   nullptr,
                   false,
                   true,
                   10}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST_F(CabaretStory, SeatingGrethelTakesNoClickAndLeavesTheMotorbikeIdle)
{
    CabaretPlayer::give(grethel);
    player.select(grethel);
    player.askMotorbike();

    // Hold the press on the answer: seating her leaves it fresh, and off the motorbike it opens nothing.
    const sf::Vector2f answer =
        CabaretPlayer::centreOf(CabaretPlayer::answers().firstAnswer.getGlobalBounds());
    // The button goes down and is not released until later, so the same press is offered to the
    // game over several frames. That is what would expose a press that seats Grethel and then also
    // opens something else.
    harness.moveTo(answer.x, answer.y);
    harness.press();
    harness.frame();
    EXPECT_EQ(room().street.pillion, CabaretStreet::Pillion::grethel);
    EXPECT_EQ(room().street.motorbikeState, Motorbike::idle);
    EXPECT_FALSE(CabaretPlayer::answers().visible);
    EXPECT_EQ(CabaretPlayer::bag().findItem(grethel), nullptr);
    EXPECT_TRUE(harness.printed("Grethel was delete from inventory"));
    // A clear latch means that seating her did not mark the press as used. The three frames that
    // follow, with the button still down, then show that this unused press has no further effect
    // away from the motorbike.
    EXPECT_FALSE(MgnController::getInstance()->mouseLatch[sf::Mouse::Left]);
    harness.frames(3);
    EXPECT_EQ(room().street.motorbikeState, Motorbike::idle);
    EXPECT_FALSE(CabaretPlayer::answers().visible);
    EXPECT_FALSE(CabaretPlayer::box().visible);
    // Released with a frame in between so that the next click on the motorbike counts as a new
    // press, not as the old one still held.
    harness.release();
    harness.frame();
    harness.screenshot("cabaret-grethel-on-the-motorbike");

    // Seated, she stays there: the motorbike asks again.
    player.askMotorbike();
}

TEST_F(CabaretStory, TheMotorbikeAgainWhileItsQuestionOrARemarkShowsOnlyTakesTheClick)
{
    player.askMotorbike();
    player.clickZone(cabaret::motorbike);
    EXPECT_EQ(room().street.motorbikeState, Motorbike::firstQuestion);
    player.clickFirstAnswer();
    ASSERT_EQ(room().street.motorbikeState, Motorbike::remark);
    // The click must not even finish the typing: the line is asserted to be incomplete just
    // afterwards. Otherwise the two-click count below would be off by one.
    player.clickZone(cabaret::motorbike);
    EXPECT_EQ(room().street.motorbikeState, Motorbike::remark);
    EXPECT_FALSE(CabaretPlayer::answers().visible);

    // A remark closes in two clicks: the first completes it, the second closes it.
    ASSERT_FALSE(CabaretPlayer::box().isLineComplete());
    player.clickNowhere();
    EXPECT_TRUE(CabaretPlayer::box().isLineComplete());
    EXPECT_EQ(room().street.motorbikeState, Motorbike::remark);
    player.clickNowhere();
    EXPECT_FALSE(CabaretPlayer::box().visible);
    EXPECT_EQ(room().street.motorbikeState, Motorbike::idle);
}

// Plays the two ways back to idle, by the second answer and by a click elsewhere. The first
// answer, which leads to the death scene, is played in RidingAloneIsEndingOne.
TEST_F(CabaretStory, TheSecondQuestionEndsInTheDeathSceneOrGoesBackToIdle)
{
    CabaretPlayer::give(motorbikeKey);
    player.select(motorbikeKey);
    player.askMotorbike();
    player.clickFirstAnswer();
    ASSERT_EQ(room().street.motorbikeState, Motorbike::secondQuestion);
    // The second question reuses the first one's answer box, so the label is checked to make sure
    // the text of the first question's second answer was replaced.
    EXPECT_EQ(shown(CabaretPlayer::answers().secondAnswer), translated(text::cabaret::stay));

    // "Rester" and a click elsewhere both put the idea away.
    player.clickSecondAnswer();
    EXPECT_EQ(room().street.motorbikeState, Motorbike::idle);
    EXPECT_FALSE(CabaretPlayer::answers().visible);

    player.select(motorbikeKey);
    player.askMotorbike();
    player.clickFirstAnswer();
    ASSERT_EQ(room().street.motorbikeState, Motorbike::secondQuestion);
    player.clickNowhere();
    EXPECT_EQ(room().street.motorbikeState, Motorbike::idle);
    EXPECT_FALSE(CabaretPlayer::answers().visible);
}

TEST_F(CabaretStory, RidingAloneIsEndingOne)
{
    CabaretPlayer::give(motorbikeKey);
    player.select(motorbikeKey);
    player.askMotorbike();
    player.clickFirstAnswer();
    ASSERT_EQ(room().street.motorbikeState, Motorbike::secondQuestion);
    // The doubt ends on an ellipsis, not on an invisible control character.
    const auto doubt = CabaretPlayer::answers().question.getString().toUtf32();
    // Counted in UTF-32 so that one character is one element: U+2026 is a single value here but
    // three bytes in UTF-8. Pinning the length as well catches a character lost or added elsewhere
    // in the sentence.
    EXPECT_EQ(doubt.back(), 0x2026u);
    EXPECT_EQ(doubt.size(), 74u);

    player.clickFirstAnswer();
    ASSERT_TRUE(dynamic_cast<DeathScene*>(&harness.room()));
    EXPECT_EQ(deathNarration(harness.room()), text::endings::ridingAloneTyped);
    EXPECT_FALSE(CabaretPlayer::answers().visible);
}

// ---- The door and the narration ----

// The door comes first, whatever the motorbike left open, and closes it: back outside, the
// motorbike asks again at once.
TEST_F(CabaretStory, TheDoorIsTakenWhateverTheMotorbikeLeftOpenAndClosesIt)
{
    CabaretPlayer::give(motorbikeKey);
    // Each row names a state to leave open and the steps that reach it. The order counts: if the
    // row that selects the key came first, the first answer in the row about the keys would open
    // the second question instead of bringing the remark.
    const struct
    {
        const char* name;
        bool keyInHand;
        bool answer;
        Motorbike open;
    } rows[] = {
        {"the remark about the keys", false, true, Motorbike::remark},
        {"the first question", false, false, Motorbike::firstQuestion},
        // Last: the key stays in hand.
        {"the second question", true, true, Motorbike::secondQuestion},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        if (row.keyInHand)
            player.select(motorbikeKey);
        player.askMotorbike();
        if (row.answer)
            player.clickFirstAnswer();
        ASSERT_EQ(room().street.motorbikeState, row.open);

        player.enterBar();
        EXPECT_EQ(room().street.motorbikeState, Motorbike::idle);
        EXPECT_FALSE(CabaretPlayer::answers().visible);
        EXPECT_FALSE(CabaretPlayer::box().visible);
        player.leaveBar();
        player.askMotorbike();
        EXPECT_TRUE(CabaretPlayer::answers().visible);
        EXPECT_EQ(question(), firstQuestion);
        // Puts the question away so that the next row starts from idle. With the question still
        // open, the next click on the motorbike would just be swallowed.
        player.clickSecondAnswer();
    }
}

TEST_F(CabaretStory, TheNarrationIsTypedOnlyOnTheFirstEntry)
{
    harness.screenshot("cabaret-street");
    sf::Music* bar = music(resource::music::bar);
    sf::Music* street = music(resource::music::street);
    // Started by hand so that finding it stopped after the door proves that entering the bar
    // stopped it.
    street->play();

    player.clickZone(cabaret::door);
    ASSERT_EQ(room().view, Maison_close::View::bar);
    // Held by reference across the way out and back in, so it is valid only while the bar keeps
    // this same object. The last check relies on that to see that the narration was not started
    // over.
    TextManager& narration = *room().bar.narration;
    EXPECT_EQ(narration.fullText, translated(text::cabaret::entrance));
    EXPECT_FLOAT_EQ(narration.delay, 0.05f);
    EXPECT_EQ(street->getStatus(), sf::Music::Stopped);
    // A music with nothing loaded has a zero duration and cannot play, so playback is required
    // only when there is something to hear.
    if (bar->getDuration() > sf::Time::Zero)
    {
        EXPECT_EQ(bar->getStatus(), sf::Music::Playing);
    }

    // One character every 0.05 s at most one a frame, no click needed: 105 characters.
    int frames = 0;
    // The frame limit keeps a narration that never finishes from hanging the test.
    while (room().bar.entrance == CabaretBar::Entrance::narrating && frames < 2000)
    {
        harness.frame();
        ++frames;
        if (frames == 60)
        {
            EXPECT_FALSE(narration.isComplete());
            harness.screenshot("cabaret-narration");
        }
    }
    // The lower bound is 105 delays less one, 5.2 s. The upper bound lets each character wait up
    // to one extra frame and adds one delay of slack: with a step of 0.02 s that would be 105 *
    // 0.07 + 0.05 = 7.4 s. Typing several characters in one frame would break the first bound, and
    // waiting for a click the second.
    EXPECT_GE(frames * harness.step, 105 * 0.05f - 0.05f);
    EXPECT_LE(frames * harness.step, 105 * (0.05f + harness.step) + 0.05f);
    harness.frame();
    harness.screenshot("cabaret-bar-with-the-bears");

    player.leaveBar();
    EXPECT_EQ(bar->getStatus(), sf::Music::Stopped);
    if (street->getDuration() > sf::Time::Zero)
    {
        EXPECT_EQ(street->getStatus(), sf::Music::Playing);
    }

    player.clickZone(cabaret::door);
    EXPECT_EQ(room().view, Maison_close::View::bar);
    EXPECT_EQ(room().bar.entrance, CabaretBar::Entrance::over) << "the bar shows at once";
    EXPECT_TRUE(narration.isComplete());
}

TEST_F(CabaretStory, LeavingTheCabaretStopsTheBarMusic)
{
    sf::Music* bar = music(resource::music::bar);
    player.enterBar();
    if (bar->getDuration() > sf::Time::Zero)
    {
        EXPECT_EQ(bar->getStatus(), sf::Music::Playing);
    }
    // Hansel is moved straight to another room instead of using the exit sign, so this covers
    // leaving from inside the bar, without passing through the street view first.
    harness.goToRoom(room::firstCrossing);
    EXPECT_EQ(bar->getStatus(), sf::Music::Stopped);
}

TEST_F(CabaretStory, RoomElevenOnlyStartsTheBarMusic)
{
    sf::Music* bar = music(resource::music::bar);
    // Required here, not skipped as in the other music tests: starting the music is the one thing
    // this room is expected to do.
    ASSERT_GT(bar->getDuration(), sf::Time::Zero);
    // From a street: leaving the cabaret itself would stop the bar's music behind it.
    harness.goToRoom(room::firstCrossing);
    harness.goToRoom(room::cabaretInside);
    EXPECT_EQ(bar->getStatus(), sf::Music::Playing);
    harness.frames(3);
    EXPECT_EQ(harness.room().roomNumber, room::cabaretInside) << "it never asks to leave";
}

TEST_F(CabaretStory, TheDancerDancesEvenOutside)
{
    const int before = room().bar.dancer->frame;
    // Long enough for the picture to change. The wait must not match a full cycle of the dance, or
    // the frame would be back where it began and the comparison would fail.
    harness.wait(0.35f);
    EXPECT_EQ(room().view, Maison_close::View::street);
    EXPECT_NE(room().bar.dancer->frame, before);
    // The frames lie side by side in the sheet, so frame 2 must start two frame widths from the
    // left. This ties the part drawn to the frame counter.
    EXPECT_EQ(room().bar.dancer->frameRect.left, room().bar.dancer->frame * cabaret::dancerFrameWidth);
}

// ---- The bears ----

// The name a speaker is shown by, as the catalogue's key.
const char* nameOf(int speaker)
{
    // The parameter does not hide the namespace of the same name, because a name before :: is
    // looked up among namespaces and types only. The number must be a valid row. The name comes
    // back untranslated, and the tests pass it through translated() before comparing it.
    return speaker::rows[static_cast<std::size_t>(speaker)].name;
}

struct BearCase
{
    const char* name;
    cabaret::Zone zone;
    int item;
    // A pointer to the member that holds this bear's state, so one test body serves the three
    // bears: room().bar.*bear.bear reads whiskyBear in one row and soupBear in another.
    CabaretBar::Bear CabaretBar::*bear;
    const char* speaker;
    const char* remark;
};

void PrintTo(const BearCase& bear, std::ostream* out)
{
    *out << bear.name;
}

class BearStory : public CabaretStory, public ::testing::WithParamInterface<BearCase>
{
};

// Follows one bear through its states: busy after a click without its item in hand, out after a
// click with it, and unresponsive from then on. The glue plays the wrong item, since none of the
// rows uses it.
TEST_P(BearStory, TheBearsItemWorksOnlyWhenInHand)
{
    const BearCase& bear = GetParam();
    player.enterBar();
    CabaretPlayer::give(bear.item);
    CabaretPlayer::give(glue);
    player.select(glue);

    // Carried but not in hand, or another item in hand: the bear's remark, shown whole at once.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        player.clickZone(bear.zone);
        ASSERT_TRUE(CabaretPlayer::box().visible);
        EXPECT_TRUE(CabaretPlayer::box().isLineComplete()) << "the remark is not typed";
        EXPECT_EQ(shownLine(), bear.remark);
        EXPECT_EQ(shown(CabaretPlayer::box().nameLabel),
                  translated(text::frame::namedLine, translated(bear.speaker)));
        EXPECT_EQ(room().bar.*bear.bear, CabaretBar::Bear::busy);
        player.clickNowhere();
        EXPECT_FALSE(CabaretPlayer::box().visible) << "one click closes it";
        EXPECT_EQ(harness.room().roomNumber, room::cabaret)
            << "closing a remark is harmless while Hansel is unseen";
    }

    player.select(bear.item);
    player.clickZone(bear.zone);
    EXPECT_EQ(room().bar.*bear.bear, CabaretBar::Bear::out);
    EXPECT_EQ(CabaretPlayer::bag().findItem(bear.item), nullptr);
    EXPECT_TRUE(harness.printed(A_InventoryObject::nameOf(bear.item) + " was delete from inventory"));
    EXPECT_FALSE(CabaretPlayer::box().visible);

    // Out for good: the item is gone and the bear says nothing more.
    CabaretPlayer::give(bear.item);
    // A second copy of the item shows that a bear already out neither speaks nor uses it up: the
    // copy must still be in the bag after the click.
    player.select(bear.item);
    player.clickZone(bear.zone);
    EXPECT_FALSE(CabaretPlayer::box().visible);
    EXPECT_NE(CabaretPlayer::bag().findItem(bear.item), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cabaret, BearStory,
    ::testing::Values(BearCase{"Whisky", cabaret::whisky, sleepingPill, &CabaretBar::whiskyBear,
                               nameOf(speaker::firstBear), text::cabaret::whisky},
                      BearCase{"Chair", cabaret::chair, screwdriver, &CabaretBar::chairBear,
                               nameOf(speaker::secondBear), text::cabaret::chair},
                      BearCase{"Soup", cabaret::soup, poison, &CabaretBar::soupBear,
                               nameOf(speaker::thirdBear), text::cabaret::soup}),
    [](const ::testing::TestParamInfo<BearCase>& info) { return std::string(info.param.name); });

TEST_F(CabaretStory, SpottedByTheFirstBearIsEndingTen)
{
    player.enterBar();
    CabaretPlayer::give(sleepingPill);
    player.select(sleepingPill);
    // One bear out of three is not enough: the two others are still busy, so the click on Grethel
    // gets Hansel spotted.
    player.clickZone(cabaret::whisky);
    ASSERT_EQ(room().bar.whiskyBear, CabaretBar::Bear::out);

    player.clickZone(cabaret::grethel);
    EXPECT_EQ(room().bar.watch, CabaretBar::Watch::spotted);
    ASSERT_TRUE(CabaretPlayer::box().visible);
    EXPECT_EQ(shownLine(), translated(text::cabaret::shout));
    EXPECT_EQ(shown(CabaretPlayer::box().nameLabel),
              translated(text::frame::namedLine, translated(nameOf(speaker::firstBear))));
    EXPECT_FALSE(CabaretPlayer::box().isLineComplete()) << "the shout is typed";

    player.clickNowhere();
    EXPECT_TRUE(CabaretPlayer::box().isLineComplete());
    EXPECT_EQ(harness.room().roomNumber, room::cabaret);
    // Closing the shout is what ends the game, where closing a bear's ordinary remark changes
    // nothing. The first click merely completes the typing, so the room is checked between the
    // two.
    player.clickNowhere();
    ASSERT_TRUE(dynamic_cast<DeathScene*>(&harness.room()));
    EXPECT_EQ(deathNarration(harness.room()), text::endings::cabaret);
}

// ---- Grethel and the key ----

TEST_F(CabaretStory, TheRescueIsDismissedAndAskedAgain)
{
    player.enterBar();
    player.putBearsOut();
    harness.frame();
    harness.screenshot("cabaret-bar-with-the-bears-out");

    player.clickZone(cabaret::grethel);
    ASSERT_TRUE(CabaretPlayer::answers().visible);
    EXPECT_EQ(question(), translated(text::cabaret::rescueQuestion));
    EXPECT_EQ(shown(CabaretPlayer::answers().secondAnswer), translated(text::cabaret::wait));

    // Anything but "La libérer" dismisses it, Grethel herself included; the click after asks again.
    player.clickZone(cabaret::grethel);
    EXPECT_FALSE(CabaretPlayer::answers().visible);
    EXPECT_EQ(room().bar.rescueStep, CabaretBar::RescueStep::none);
    player.clickZone(cabaret::grethel);
    ASSERT_TRUE(CabaretPlayer::answers().visible);
    player.clickSecondAnswer();
    EXPECT_FALSE(CabaretPlayer::answers().visible);
    player.clickZone(cabaret::grethel);
    ASSERT_TRUE(CabaretPlayer::answers().visible);

    // From here four clicks free her: the first brings her thanks, the second the call to leave,
    // the third completes that line and the fourth closes it. She enters the bag as an item on the
    // fourth, not when the answer is chosen.
    player.clickFirstAnswer();
    EXPECT_EQ(shownLine(), translated(text::cabaret::rescueCall));
    EXPECT_EQ(room().bar.rescueStep, CabaretBar::RescueStep::calling);
    // The first two lines go on at once, typed out or not.
    ASSERT_FALSE(CabaretPlayer::box().isLineComplete());
    player.clickNowhere();
    EXPECT_EQ(shownLine(), translated(text::cabaret::grethelThanks));
    player.clickNowhere();
    EXPECT_EQ(shownLine(), translated(text::cabaret::leaveCall));
    // The last one waits to be whole.
    player.clickNowhere();
    EXPECT_TRUE(CabaretPlayer::box().visible);
    EXPECT_TRUE(CabaretPlayer::box().isLineComplete());
    EXPECT_NE(room().bar.rescueStep, CabaretBar::RescueStep::freed);
    player.clickNowhere();
    EXPECT_FALSE(CabaretPlayer::box().visible);
    EXPECT_EQ(room().bar.rescueStep, CabaretBar::RescueStep::freed);
    EXPECT_NE(CabaretPlayer::bag().findItem(grethel), nullptr);
    EXPECT_TRUE(harness.printed("Grethel -> was added in inventory"));

    // Freed, she is not asked for again.
    player.clickZone(cabaret::grethel);
    EXPECT_FALSE(CabaretPlayer::answers().visible);
}

// Freed and in the bag, Grethel leaves her cage: it stands open and empty, as the bar's picture
// with the bears out has it; until then she is seen in it.
TEST_F(CabaretStory, FreedGrethelLeavesHerCageEmpty)
{
    const auto picture = [](const char* file)
    {
        sf::Image image;
        // An expectation and not an assertion, because GoogleTest's ASSERT macros return without a
        // value and cannot be used in a function that returns an image.
        EXPECT_TRUE(image.loadFromFile(ResourcePath::resolve(file))) << file;
        return image;
    };
    const sf::Image caged = picture(resource::file::grethelCaged);
    const sf::Image empty = picture(resource::file::barAfterBears);
    const sf::IntRect zone(static_cast<int>(cabaret::grethel.left), static_cast<int>(cabaret::grethel.top),
                           static_cast<int>(cabaret::grethel.width),
                           static_cast<int>(cabaret::grethel.height));
    // How many pixels of her zone on screen differ from the picture, placed at the zone or not.
    const auto differing = [&](const sf::Image& seen, const sf::Image& expected, bool wholeView)
    {
        // The screen is read at the zone's own position. The expected picture is read there too if
        // it shows the whole bar, or from its own corner if it covers just the zone: with a zone
        // starting at x = 300, column 5 is 305 in the first and 5 in the second. Colours must
        // match exactly, so the capture has to be at the pictures' scale.
        int count = 0;
        for (int y = 0; y < zone.height; ++y)
            for (int x = 0; x < zone.width; ++x)
            {
                const auto at = [](int v) { return static_cast<unsigned>(v); };
                const sf::Color shown = seen.getPixel(at(zone.left + x), at(zone.top + y));
                count += shown != (wholeView ? expected.getPixel(at(zone.left + x), at(zone.top + y))
                                             : expected.getPixel(at(x), at(y)));
            }
        return count;
    };

    player.enterBar();
    // The sleeping pill lies by her cage's foot: taken first, it leaves her zone to her.
    player.clickAt({cabaret::sleepingPill.x, cabaret::sleepingPill.y});
    ASSERT_TRUE(harness.runUntil([] { return CabaretPlayer::bag().findItem(sleepingPill) != nullptr; }, 600));
    player.putBearsOut();
    harness.frame();
    EXPECT_EQ(differing(harness.capture(), caged, false), 0) << "she is still in her cage";
    player.freeGrethel();
    harness.frame();
    harness.screenshot("cabaret-bar-grethel-freed");
    const sf::Image seen = harness.capture();
    EXPECT_EQ(differing(seen, empty, true), 0) << "her cage stands open and empty";
    // More than a twentieth of the zone must differ from the caged picture, for example over 1000
    // pixels in a zone of 100 by 200. Without this, two pictures that happened to be alike would
    // pass the check above with her still inside.
    EXPECT_GT(differing(seen, caged, false), zone.width * zone.height / 20);
}

TEST_F(CabaretStory, TheKeyFliesOnTheNextFreeClickOnceTheBearsAreOut)
{
    player.enterBar();
    player.putBearsOut();
    EXPECT_FALSE(room().bar.lying.shown(item::motorbikeKey));
    EXPECT_FALSE(room().bar.lying.find(item::motorbikeKey)->flying);
    // Putting the bears out does not reveal the key by itself. It takes one more click that
    // nothing else claims, and that click both shows the key and sends it towards the bag.
    player.clickNowhere();
    EXPECT_TRUE(room().bar.lying.shown(item::motorbikeKey));
    EXPECT_TRUE(room().bar.lying.find(item::motorbikeKey)->flying);
    ASSERT_TRUE(harness.runUntil([] { return CabaretPlayer::bag().findItem(motorbikeKey) != nullptr; }, 600));
    EXPECT_TRUE(harness.printed("Clé de la moto des 7 lieues -> was added in inventory"));
}

TEST_F(CabaretStory, TheKeyPickedUpBeforeItShowsLeavesTheBarWithoutIt)
{
    player.enterBar();
    // The key can be taken by its position before it is drawn, so it flies while shown() stays
    // false. The bar must remember this later and choose the picture without the key.
    player.clickAt({cabaret::motorbikeKey.x, cabaret::motorbikeKey.y});
    EXPECT_FALSE(room().bar.lying.shown(item::motorbikeKey));
    EXPECT_TRUE(room().bar.lying.find(item::motorbikeKey)->flying) << "it lies there, unseen";
    ASSERT_TRUE(harness.runUntil([] { return CabaretPlayer::bag().findItem(motorbikeKey) != nullptr; }, 600));

    player.putBearsOut();
    harness.frame();
    sf::Image withKey;
    sf::Image withoutKey;
    ASSERT_TRUE(withKey.loadFromFile(ResourcePath::resolve(resource::file::barAfterBears)));
    ASSERT_TRUE(withoutKey.loadFromFile(ResourcePath::resolve(resource::file::barAfterBearsNoKey)));
    const sf::Image seen = harness.capture();
    const auto x = static_cast<unsigned>(cabaret::motorbikeKey.x);
    const auto y = static_cast<unsigned>(cabaret::motorbikeKey.y);
    // Makes sure the chosen pixel tells the two pictures apart. If it were the same in both, the
    // last comparison would pass whichever one was on screen.
    ASSERT_NE(withKey.getPixel(x, y), withoutKey.getPixel(x, y));
    EXPECT_EQ(seen.getPixel(x, y), withoutKey.getPixel(x, y));
}

// The key lies under the lower left of the dialogue frame: a click there while a remark shows is the
// frame's, and only closes the remark.
TEST_F(CabaretStory, AClickOnTheFrameClosesTheRemarkAndNothingUnderIt)
{
    player.enterBar();
    const sf::Vector2f overTheKey{cabaret::motorbikeKey.x, cabaret::motorbikeKey.y};
    // The test means something only while the frame covers the key. If either is moved in the
    // layout, this stops the test instead of letting it pass for the wrong reason.
    ASSERT_TRUE(CabaretPlayer::box().box.getGlobalBounds().contains(overTheKey));

    player.clickZone(cabaret::chair);
    ASSERT_TRUE(CabaretPlayer::box().visible);
    ASSERT_EQ(shownLine(), translated(text::cabaret::chair));
    player.clickAt(overTheKey);
    EXPECT_FALSE(CabaretPlayer::box().visible) << "the click closes the remark";
    EXPECT_FALSE(room().bar.lying.find(item::motorbikeKey)->flying)
        << "and does not reach the key under the frame";
    // Lets time pass before looking in the bag, so that a pick-up begun by the click would have a
    // chance to show.
    harness.frames(120);
    EXPECT_EQ(CabaretPlayer::bag().findItem(motorbikeKey), nullptr);
    EXPECT_TRUE(room().bar.lying.lying(item::motorbikeKey)) << "the key still lies in the bar";
}

TEST_F(CabaretStory, TheGlueIsPickedUpFromItsShelf)
{
    player.enterBar();
    const sf::FloatRect tube = room().bar.glueSprite.getGlobalBounds();
    // A sprite without a texture has empty bounds, and their centre would be a meaningless place
    // to click.
    ASSERT_GT(tube.width, 0.f);
    player.clickAt(CabaretPlayer::centreOf(tube));
    EXPECT_TRUE(room().bar.lying.shown(item::glue));
    EXPECT_TRUE(room().bar.lying.find(item::glue)->flying);
    ASSERT_TRUE(harness.runUntil([] { return CabaretPlayer::bag().findItem(glue) != nullptr; }, 600));
    EXPECT_TRUE(harness.printed("Super Glue -> was added in inventory"));
}

// ---- Through the door ----

// The door, either way, closes what was open on the other side: questions come back to be asked
// again, and nothing hidden can still be answered.

TEST_F(CabaretStory, TheMotorbikeAsksAgainAfterGrethelWasFreedBehindItsQuestion)
{
    player.enterBar();
    player.putBearsOut();
    player.takeKey();
    player.leaveBar();
    // The question is left unanswered on purpose. If the door hid the box but kept the motorbike's
    // state, the click on the motorbike after the rescue would be swallowed, as it is while a
    // question shows.
    player.clickZone(cabaret::motorbike);
    ASSERT_TRUE(CabaretPlayer::answers().visible);

    player.clickZone(cabaret::door);
    EXPECT_FALSE(CabaretPlayer::answers().visible) << "the question stays outside";
    player.freeGrethel();
    player.leaveBar();
    EXPECT_FALSE(CabaretPlayer::answers().visible);

    player.clickZone(cabaret::motorbike);
    ASSERT_TRUE(CabaretPlayer::answers().visible) << "the motorbike asks again";
    EXPECT_EQ(question(), firstQuestion);
    // Waits instead of riding, which returns the motorbike to idle so that the last step can start
    // with a fresh question.
    player.clickSecondAnswer();
    player.seatGrethelAndRide();
}

TEST_F(CabaretStory, TheRescueLeftOpenIsAskedAgainAfterTheMotorbikesQuestion)
{
    player.enterBar();
    player.putBearsOut();
    player.takeKey();
    player.clickZone(cabaret::grethel);
    ASSERT_TRUE(CabaretPlayer::answers().visible);
    player.leaveBar();
    EXPECT_FALSE(CabaretPlayer::answers().visible);
    player.clickZone(cabaret::motorbike);
    ASSERT_TRUE(CabaretPlayer::answers().visible);
    EXPECT_EQ(question(), firstQuestion);
    player.clickSecondAnswer();
    ASSERT_FALSE(CabaretPlayer::answers().visible);

    player.enterBar();
    // The rescue must be back at its start, not merely hidden. A step left open would take the
    // next click on Grethel as a dismissal instead of asking again.
    EXPECT_EQ(room().bar.rescueStep, CabaretBar::RescueStep::none);
    player.freeGrethel();
    player.leaveBar();
    player.seatGrethelAndRide();
}

TEST_F(CabaretStory, AHiddenPartirNeverRidesOff)
{
    player.enterBar();
    player.putBearsOut();
    player.takeKey();
    player.leaveBar();
    player.select(motorbikeKey);
    player.clickZone(cabaret::motorbike);
    player.clickFirstAnswer();
    ASSERT_EQ(question(), secondQuestion);
    // Measured while the answer is on screen, to be clicked later when nothing is shown there. If
    // the second question were still open behind the scenes, that click would ride off alone and
    // end the game.
    const sf::Vector2f partir =
        CabaretPlayer::centreOf(CabaretPlayer::answers().firstAnswer.getGlobalBounds());

    // In, the rescue question put aside, out again: where "Partir" was, nothing is asked.
    player.enterBar();
    player.clickZone(cabaret::grethel);
    ASSERT_EQ(question(), translated(text::cabaret::rescueQuestion));
    player.clickSecondAnswer();
    player.leaveBar();
    player.clickAt(partir);
    EXPECT_EQ(harness.room().roomNumber, room::cabaret) << "no ride with nothing on screen";
    EXPECT_FALSE(CabaretPlayer::answers().visible);
    EXPECT_FALSE(CabaretPlayer::box().visible);

    player.clickZone(cabaret::motorbike);
    ASSERT_TRUE(CabaretPlayer::answers().visible) << "the motorbike asks again";
    EXPECT_EQ(question(), firstQuestion);
}

// A bear's remark left showing stays in the bar, and the bag's button answers again outside.
TEST_F(CabaretStory, TheBarsLineStaysInTheBar)
{
    player.enterBar();
    player.clickZone(cabaret::whisky);
    ASSERT_TRUE(CabaretPlayer::box().visible);
    player.leaveBar();
    EXPECT_FALSE(CabaretPlayer::box().visible);
    player.clickBagButton();
    EXPECT_TRUE(CabaretPlayer::bag().open);
}

// Spotted, Hansel does not get away through the door: the shout closes there, and he is caught.
TEST_F(CabaretStory, SpottedHanselIsCaughtAtTheDoor)
{
    player.enterBar();
    player.clickZone(cabaret::grethel);
    ASSERT_EQ(room().bar.watch, CabaretBar::Watch::spotted);
    // A single click is enough here, although the shout has not been clicked through first: the
    // door closes the line, and closing it while spotted leads to the death scene instead of the
    // street.
    player.clickZone(cabaret::exitSign);
    ASSERT_TRUE(dynamic_cast<DeathScene*>(&harness.room()));
    EXPECT_EQ(deathNarration(harness.room()), text::endings::cabaret);
}

// ---- The whole rescue ----

TEST_F(CabaretStory, GluedFreedAndSeatedTheyRideAway)
{
    CabaretPlayer::give(arm);
    player.enterBar();
    for (const layout::Point p : {cabaret::sleepingPill, cabaret::poison, cabaret::screwdriver})
        player.clickAt({p.x, p.y});
    player.clickAt(CabaretPlayer::centreOf(room().bar.glueSprite.getGlobalBounds()));
    // The arm given at the start, the three items clicked and the glue make five. The clicks come
    // one after another without waiting, so this waits until the last of the four flights has
    // landed.
    ASSERT_TRUE(harness.runUntil([] { return CabaretPlayer::bag().items.size() == 5; }, 600));
    // Must come before the ride, because a carried arm makes the motorbike refuse even with the
    // key in hand and Grethel seated.
    player.glueArm();
    ASSERT_EQ(CabaretPlayer::bag().findItem(arm), nullptr);

    player.putBearsOut();
    player.freeGrethel();
    player.takeKey();
    player.leaveBar();

    // The motorbike looks at what is in hand, so two rounds are needed: with Grethel in hand the
    // first answer seats her and empties that place in the bag, then with the key in hand the same
    // answer wins. Taking the key first would open the second question, since the pillion would
    // still be empty.
    player.select(grethel);
    player.askMotorbike();
    player.clickFirstAnswer();
    ASSERT_EQ(room().street.pillion, CabaretStreet::Pillion::grethel);
    player.select(motorbikeKey);
    player.askMotorbike();
    player.clickFirstAnswer();
    ASSERT_TRUE(dynamic_cast<Victory*>(&harness.screen()));
    harness.wait(3.f);
    harness.screenshot("cabaret-victory");
}
} // namespace
