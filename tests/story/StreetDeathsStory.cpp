/*
 * Follows the streets to their bad endings and checks what a death leaves behind, how its scene
 * plays out, and the one route that leads through to the cabaret. Each walk stops one click short
 * of the death, so that the shared test can put something in hand, give the fatal click and
 * compare the bag and the characters afterwards. The death scene is then checked alone for its
 * texts, and once frame by frame from the crash to the return to the first crossing.
 */
#include "StreetStory.h"

#include "characters/CH_JoueurDeFlute.h"
#include "core/Language.h"
#include "data/Ids.h"
#include "data/Lines.h"
#include "endings/DeathScene.h"
#include "resources/FontManager.h"
#include "rooms/Intersection_1.h"
#include "rooms/Intersection_3.h"
#include "rooms/Maison_close.h"
#include "rooms/Petit_chaperon_rouge.h"

namespace
{
using item::arm;
using item::flute;
using item::rope;
} // namespace

// Declared ahead because the two need each other: the struct points to a method of the class, and
// the class takes the struct as its parameter.
class AStreetDeath;

// A walk through the streets to the fatal click of one of their bad endings.
struct StreetDeath
{
    // Ends up in the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    bool armTaken;
    // Up to the last click: a line to close, or the answer box with the fatal answer.
    void (AStreetDeath::*walk)();
    bool lastClickIsAnAnswer;
};

class AStreetDeath : public StreetStory, public ::testing::WithParamInterface<StreetDeath>
{
public:
    // The coachwoman's ride, from the first crossing, up to "SPLASH".
    void rideTheCarriage()
    {
        enter(room::firstCrossing);
        closeLine();
        clickOn(character(speaker::coachwoman));
        // Four lines come before the question and four after the answer. Three of these are closed
        // and the last, SPLASH, is only read whole, so that the next click is the fatal one.
        for (int i = 0; i < 4; ++i)
            closeLine();
        clickAnswer(true);
        for (int i = 0; i < 3; ++i)
            closeLine();
        readLine();
    }
    // The grandmother with big teeth, from the grandmothers' street, up to her question.
    void followTheTeeth()
    {
        enter(room::grandmothersStreet);
        while (box().visible)
            closeLine();
        // She asks at the first click, without a line, so the walk ends on the open answer box.
        clickOn(character(speaker::grandmotherTeeth));
    }
    // The cat in boots, from the third crossing, up to Hansel's last words.
    void followTheCat()
    {
        enter(room::thirdCrossing);
        clickOn(character(speaker::cat));
        closeLine();
        closeLine();
        clickAnswer(true);
        // Completed but left open: closing this line is what kills him.
        readLine();
    }
};

TEST_P(AStreetDeath, IsToldAndHanselWakesAtTheFirstCrossingWithTheStartingBag)
{
    const StreetDeath& death = GetParam();
    if (death.armTaken)
        bag().addItem(std::make_unique<A_InventoryObject>(arm));
    bag().addItem(std::make_unique<A_InventoryObject>(flute));

    (this->*death.walk)();
    ASSERT_NO_THROW(harness.roomAs<GameScene>());
    // Something in hand at the fatal click.
    takeInHand(rope);
    if (death.lastClickIsAnAnswer)
        clickAnswer(true);
    else
        clickBeside();
    ASSERT_NO_THROW(harness.roomAs<DeathScene>());
    // This reference is good only while the death scene stands. The wait below replaces the room,
    // so nothing reads it after that.
    DeathScene& scene = harness.roomAs<DeathScene>();
    EXPECT_FALSE(box().visible);
    EXPECT_FALSE(answers().visible);
    for (const int id : {2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(character(id).dialogueStep, 0) << "character " << id;
    // The flute added above and the rope in hand are both absent from this list. The arm is the
    // exception: once taken it survives the death, and it comes first.
    std::vector<std::string> bagAfter = {"Lampe torche", "Facture"};
    if (death.armTaken)
        bagAfter.insert(bagAfter.begin(), "Bras");
    EXPECT_EQ(carried(), bagAfter);
    EXPECT_FALSE(bag().holding);
    for (const auto& item : bag().items)
        EXPECT_FALSE(item->selected);
    EXPECT_FALSE(scene.narration->fullText.empty());

    // Gives up after 3600 frames, a minute at 60 frames a second, if the crossing never comes
    // back.
    ASSERT_TRUE(harness.runUntil(
        [&] { return harness.screenAs<Game>().currentRoomNumber == room::firstCrossing; }, 60 * 60));
    EXPECT_NO_THROW(harness.roomAs<Intersection_1>());
    EXPECT_EQ(carried(), bagAfter);
    EXPECT_FALSE(bag().holding);
    EXPECT_EQ(cast().speakingId, 0);
    // Everybody starts over.
    closeLine();
    clickOn(character(speaker::coachwoman));
    // The greeting, and not a later line, shows that her talk starts again from its beginning.
    EXPECT_EQ(line(), translated(text::coachwoman::greeting));
}

INSTANTIATE_TEST_SUITE_P(
    EveryStreet, AStreetDeath,
    ::testing::Values(StreetDeath{"Carriage", false, &AStreetDeath::rideTheCarriage, false},
                      StreetDeath{"Grandmother", true, &AStreetDeath::followTheTeeth, true},
                      StreetDeath{"Cat", false, &AStreetDeath::followTheCat, false}),
    [](const ::testing::TestParamInfo<StreetDeath>& info) { return std::string(info.param.name); });

// The narration of each street ending: what types, and what stays once typed.
struct Narration
{
    int ending;
    const char* typed;
    const char* shown;
};

class ADeathScene : public StreetStory, public ::testing::WithParamInterface<Narration>
{
};

TEST_P(ADeathScene, TypesItsNarrationThenFadesToFin)
{
    const Narration& told = GetParam();
    // Built directly and never run, so what is checked is the state the constructor leaves: the
    // end label is there but fully transparent.
    DeathScene scene(told.ending);
    EXPECT_EQ(scene.narration->fullText, translated(told.typed));
    EXPECT_EQ(scene.finalText.getString(), displayString(translated(told.shown)));
    EXPECT_EQ(scene.endLabel.getString(), displayString(translated(text::endings::end)));
    EXPECT_EQ(scene.endLabel.getFont(), FontManager::getFont(resource::font::cardinal));
    EXPECT_EQ(scene.endLabel.getCharacterSize(), 200u);
    EXPECT_EQ(scene.endLabel.getFillColor(), sf::Color(255, 255, 255, 0));
    EXPECT_EQ(scene.narration->delay, 0.05f);
    EXPECT_EQ(scene.narration->text.getCharacterSize(), 30u);
}

// Only the cat's ending types one text and keeps another; for the other two they are the same.
INSTANTIATE_TEST_SUITE_P(EveryStreet, ADeathScene,
                         ::testing::Values(Narration{2, text::endings::carriage, text::endings::carriage},
                                           Narration{5, text::endings::grandmothers,
                                                     text::endings::grandmothers},
                                           Narration{8, text::endings::catTyped, text::endings::cat}));

TEST_F(StreetStory, TheCatsEndingCrashesTypesFadesAndEndsOnFin)
{
    harness.checkingLooks = true;
    enter(room::thirdCrossing);
    // Silenced first, so that hearing it after the fatal click proves that the death scene started
    // it.
    stopSound(resource::sound::carCrash);
    clickOn(character(speaker::cat));
    closeLine();
    closeLine();
    clickAnswer(true);
    readLine();
    harness.moveTo(besideX, besideY);
    harness.press();
    harness.frame();
    ASSERT_NO_THROW(harness.roomAs<DeathScene>());
    EXPECT_TRUE(isPlaying(resource::sound::carCrash));
    harness.release();
    DeathScene& scene = harness.roomAs<DeathScene>();

    // One character every 0.05 s, at most one a frame: four frames a character at 60 frames a second.
    const std::size_t characters = displayString(scene.narration->fullText).getSize();
    int typingFrames = 0;
    // The bound ends the loop if the typing never does.
    while (scene.typing && typingFrames < 10000)
    {
        if (typingFrames == 200)
            harness.screenshot("street-death-typing");
        EXPECT_EQ(scene.endLabel.getFillColor().a, 0);
        harness.frame();
        ++typingFrames;
    }
    // A narration of 100 characters should take 400 frames, give or take 4.
    EXPECT_NEAR(typingFrames, static_cast<int>(characters) * 4, 4);

    // Then 51 steps down for the narration and 51 up for "FIN", one fade after the other, each
    // step more than 0.05 s after the last: four frames.
    int fadeOutSteps = 0;
    int fadeInSteps = 0;
    int gap = 0;
    int narrationAlpha = scene.finalText.getFillColor().a;
    int endAlpha = scene.endLabel.getFillColor().a;
    EXPECT_EQ(narrationAlpha, 255);
    // Stops at 250, one step before full, because the last step takes the scene away with its
    // label. A gap of 100 frames without a change also ends the loop.
    while (endAlpha < 250 && gap < 100)
    {
        harness.frame();
        ++gap;
        const int nowNarration = scene.finalText.getFillColor().a;
        const int nowEnd = scene.endLabel.getFillColor().a;
        if (nowNarration == narrationAlpha && nowEnd == endAlpha)
            continue;
        // The first change has no step before it to be measured from, so its gap is not checked.
        if (fadeOutSteps + fadeInSteps > 0)
        {
            EXPECT_GE(gap, 4);
        }
        if (nowNarration != narrationAlpha)
        {
            ++fadeOutSteps;
            EXPECT_EQ(narrationAlpha - nowNarration, 5);
            // The narration must be done fading before the end label begins.
            EXPECT_EQ(fadeInSteps, 0);
        }
        if (nowEnd != endAlpha)
        {
            ++fadeInSteps;
            EXPECT_EQ(nowEnd - endAlpha, 5);
        }
        narrationAlpha = nowNarration;
        endAlpha = nowEnd;
        gap = 0;
        if (endAlpha == 200)
            harness.screenshot("street-death-fin");
    }
    // The last step brings "FIN" to full and the first crossing back, in the same frame.
    gap = 0;
    // The room is watched here and not the label, which goes with the scene.
    while (harness.screenAs<Game>().currentRoomNumber == room::death && gap < 100)
    {
        harness.frame();
        ++gap;
    }
    EXPECT_GE(gap, 4);
    // The step that could not be read from the label, counted by hand: 50 seen and this one make
    // 51, and 51 times 5 is 255.
    ++fadeInSteps;
    EXPECT_EQ(fadeOutSteps, 51);
    EXPECT_EQ(fadeInSteps, 51);
    EXPECT_EQ(narrationAlpha, 0);
    EXPECT_NO_THROW(harness.roomAs<Intersection_1>());
}

TEST_F(StreetStory, TheRouteRunsFromTheFirstCrossingToTheCabaret)
{
    enter(room::firstCrossing);
    closeLine();
    clickOn(character(speaker::slayer));
    // Slayer's five lines, from the greeting to Hansel's fright; the question follows.
    for (int i = 0; i < 5; ++i)
        closeLine();
    clickAnswer(true);
    ASSERT_NO_THROW(harness.roomAs<Petit_chaperon_rouge>());

    while (box().visible)
        closeLine();
    clickOn(character(speaker::grandmotherNormal));
    clickAnswer(true);
    ASSERT_NO_THROW(harness.roomAs<Intersection_3>());
    EXPECT_EQ(cast().speakingId, 0);

    clickAt({850.f, 500.f});
    // The flute may take some frames to reach the bag, and it cannot be taken in hand before.
    ASSERT_TRUE(harness.runUntil([] { return bag().findItem(flute) != nullptr; }, 300));
    takeInHand(flute);
    clickBeside();
    ASSERT_EQ(line(), translated(text::piper::thanks));
    // The thanks and the four lines after it. Closing the fifth leaves for the cabaret.
    for (int i = 0; i < 5; ++i)
        closeLine();
    EXPECT_NO_THROW(harness.roomAs<Maison_close>());
    EXPECT_EQ(harness.screenAs<Game>().currentRoomNumber, room::cabaret);
}
