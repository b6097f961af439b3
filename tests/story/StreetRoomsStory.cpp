/*
 * Plays through three street rooms as a player would and checks what shows, who holds the floor
 * and what the bag contains. Each test enters a room through the StreetStory helpers, clicks at
 * points measured from the sprites, then reads the message box, answer box, cast and bag, which
 * are shared single instances. Order matters in the conversations: a click on a line still typing
 * only completes it, so a line is read to its end before the click meant to move the script on.
 * Grandmothers' idle cycles and the gift of the flute run as parameterised tests, once for each
 * listed value.
 */
#include "StreetStory.h"

#include "characters/CH_Cendrillon.h"
#include "characters/CH_JoueurDeFlute.h"
#include "characters/Grandmother.h"
#include "core/Language.h"
#include "data/Ids.h"
#include "data/Lines.h"
#include "game/MouseManager.h"
#include "rooms/Intersection_1.h"
#include "rooms/Intersection_3.h"
#include "rooms/Petit_chaperon_rouge.h"

namespace
{
using item::flute;
using speaker::cat;
using speaker::coachwoman;
using speaker::piper;
using speaker::slayer;
const int grandmothers[] = {speaker::grandmotherEars, speaker::grandmotherTeeth, speaker::grandmotherEyes,
                            speaker::grandmotherNormal};

const char* const openingLine = text::firstCrossing::arrival;

sf::Music* streetMusic()
{
    return SoundManager::getMusic(resource::music::street);
}
} // namespace

// The first crossing.

TEST_F(StreetStory, TheFirstCrossingOpensOnHanselsLineAndTheStreetMusic)
{
    // A speaker is set before the room opens, so the zero read afterwards proves that entering
    // clears it rather than that nobody had spoken yet.
    cast().speakingId = slayer;
    enter(room::firstCrossing);
    EXPECT_TRUE(harness.printed("Intersection 1 constructor"));
    EXPECT_EQ(cast().speakingId, 0) << "nobody speaks when the room opens";
    EXPECT_EQ(line(), openingLine);
    EXPECT_TRUE(showsIcon(speaker::hansel));
    readLine();
    harness.screenshot("street-crossing-1");
    // Asserted, not expected, because the offset check below means nothing unless the music is
    // already playing.
    ASSERT_EQ(streetMusic()->getStatus(), sf::Music::Playing);

    // Coming back while the music plays does not start it over.
    streetMusic()->setPlayingOffset(sf::seconds(10.f));
    // The trip to the next street and back enters the first crossing a second time. A restart
    // would put the offset back near zero, so a reading of at least ten seconds shows the same
    // playback going on.
    enter(room::grandmothersStreet);
    enter(room::firstCrossing);
    EXPECT_EQ(streetMusic()->getStatus(), sf::Music::Playing);
    EXPECT_GE(streetMusic()->getPlayingOffset(), sf::seconds(10.f));
}

TEST_F(StreetStory, TheOpeningLineTakesTheClickBeforeTheCharacters)
{
    enter(room::firstCrossing);
    Character& her = character(coachwoman);
    // No readLine() comes first, on purpose: the line is still typing, so this click can only
    // complete it.
    clickOn(her);
    EXPECT_EQ(line(), openingLine);
    EXPECT_TRUE(box().isLineComplete()) << "the first click completes the line";
    clickOn(her);
    EXPECT_FALSE(box().visible) << "the second closes it";
    EXPECT_EQ(cast().speakingId, 0) << "and she was not addressed";
    clickOn(her);
    EXPECT_EQ(cast().speakingId, coachwoman) << "the next click is hers";
}

TEST_F(StreetStory, AtTheFirstCrossingOneCharacterTalksAtATime)
{
    enter(room::firstCrossing);
    closeLine();
    Character& her = character(coachwoman);
    Character& him = character(slayer);
    clickOn(her);
    readLine();
    harness.screenshot("street-coachwoman-talking");
    // Her script goes from step 0 to 3 through clicks that land on him. Each pass reads the line
    // first, since otherwise the click would be spent on completing it, and his own step stays at
    // 0 throughout.
    for (int step = 1; step <= 3; ++step)
    {
        readLine();
        clickOn(him);
        EXPECT_EQ(her.dialogueStep, step) << "a click on Slayer goes on with her script";
        EXPECT_EQ(him.dialogueStep, 0);
        EXPECT_EQ(cast().speakingId, coachwoman);
    }
    // This reads the line of step 3 and clicks it away, which brings up her question instead of
    // another line.
    closeLine();
    ASSERT_TRUE(answers().visible);
    harness.screenshot("street-coachwoman-question");

    // A click beside the answers, on Slayer, is nobody's.
    harness.moveTo(centreOf(him).x, centreOf(him).y);
    // Press and release are sent separately, so that the latch can be read while the button is
    // still down. An unlatched button means that nothing claimed the press.
    harness.press();
    harness.frame();
    EXPECT_FALSE(isLatched());
    EXPECT_TRUE(answers().visible);
    EXPECT_EQ(him.dialogueStep, 0);
    harness.release();
    harness.frame();

    // Refusing leaves her at step 3, which the check further down relies on, and frees the floor
    // so that the next click can reach him.
    clickAnswer(false);
    clickOn(him);
    EXPECT_EQ(cast().speakingId, slayer) << "once she gives the floor back, he talks";
    readLine();
    // His line has been read to its end, so this click moves his script from 0 to 1 although it
    // lands on her.
    clickOn(her);
    EXPECT_EQ(him.dialogueStep, 1);
    EXPECT_EQ(her.dialogueStep, 3);
    EXPECT_FALSE(answers().visible) << "her offer is not made while he talks";
}

TEST_F(StreetStory, TheOpenPanelFreezesTheFirstCrossing)
{
    enter(room::firstCrossing);
    closeLine();
    CH_Cendrillon& her = characterAs<CH_Cendrillon>(coachwoman);
    clickOn(her);
    ASSERT_TRUE(her.animating);
    harness.tapKey(sf::Keyboard::I);
    ASSERT_TRUE(bag().open);
    const int frame = her.frame;
    harness.wait(1.f);
    EXPECT_EQ(her.frame, frame) << "her talking animation stands still";
    // With the line complete, a click would normally move her to step 1. Reading it first makes
    // the open panel the only reason for the step to stay at 0.
    readLine();
    clickOn(character(slayer));
    EXPECT_EQ(her.dialogueStep, 0) << "the click does not go on with her script";
    // The pointer is moved without a click, and one frame is run so that hovering is worked out
    // for the new position.
    harness.moveTo(centreOf(character(slayer)).x, centreOf(character(slayer)).y);
    harness.frame();
    EXPECT_FALSE(MouseManager::getInstance()->hovering) << "no magnifier over a frozen character";

    harness.tapKey(sf::Keyboard::I);
    // Three of these clicks take her from step 0 to step 3, and the fourth closes that last line
    // and brings up the question.
    for (int i = 0; i < 4; ++i)
        closeLine();
    ASSERT_TRUE(answers().visible);
    harness.tapKey(sf::Keyboard::I);
    clickAnswer(true);
    EXPECT_TRUE(cast().answerPending) << "no answer is taken while the panel is open";
    EXPECT_EQ(her.dialogueStep, 3);
    harness.tapKey(sf::Keyboard::I);
    // The same click as before, now with the panel closed: the step going from 3 to 4 shows that
    // the panel alone had held the answer back.
    clickAnswer(true);
    EXPECT_EQ(her.dialogueStep, 4);
}

// The grandmothers' street.

TEST_F(StreetStory, TheGrandmothersAnswerInChorusThenEachAsksToBeFollowed)
{
    enter(room::grandmothersStreet);
    EXPECT_TRUE(harness.printed("petit chaperon rouge constructor"));
    EXPECT_EQ(line(), translated(text::grandmothers::hello));
    EXPECT_TRUE(showsIcon(speaker::hansel));
    harness.wait(3.f);
    harness.screenshot("street-grandmothers");

    struct OpeningLine
    {
        const char* text;
        bool inChorus;
    };
    // Entry by entry, what shows after each click, starting from the greeting already on screen.
    // Chorus lines carry a name in the label, the others Hansel's icon with an empty label.
    const OpeningLine opening[] = {
        {text::grandmothers::greeting, true},
        {text::grandmothers::askTheWay, false},
        {text::grandmothers::iKnow, true},
        {text::grandmothers::whichOne, false},
    };
    Character& teeth = character(speaker::grandmotherTeeth);
    for (const OpeningLine& expected : opening)
    {
        SCOPED_TRACE(expected.text);
        readLine();
        // A click on a grandmother only goes on with the dialogue.
        clickOn(teeth);
        EXPECT_EQ(line(), expected.text);
        EXPECT_FALSE(answers().visible);
        if (expected.inChorus)
        {
            EXPECT_EQ(
                box().nameLabel.getString(),
                displayString(translated(text::frame::namedLine, translated(text::grandmothers::chorus))));
            for (const int id : grandmothers)
                EXPECT_TRUE(characterAs<Grandmother>(id).pause);
        }
        else
        {
            EXPECT_TRUE(showsIcon(speaker::hansel));
        }
        for (const int id : grandmothers)
            EXPECT_EQ(character(id).frame, 0) << "nobody moves during the opening";
    }
    // The fourth entry is still showing here, so a fifth click is needed to close the box and end
    // the opening. Only the click after that one can raise a question.
    readLine();
    clickOn(teeth);
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(harness.roomAs<Petit_chaperon_rouge>().opening, Petit_chaperon_rouge::Opening::over);
    EXPECT_FALSE(answers().visible) << "the click that ends the opening asks nothing";

    clickOn(teeth);
    EXPECT_TRUE(answers().visible);
    EXPECT_EQ(answers().question.getString(), displayString(text::grandmothers::offer));
    EXPECT_EQ(answers().firstAnswer.getString(), displayString(text::grandmothers::follow));
    EXPECT_EQ(answers().secondAnswer.getString(), displayString(text::grandmothers::dontFollow));
    EXPECT_EQ(cast().speakingId, speaker::grandmotherTeeth);
    harness.screenshot("street-grandmother-question");

    // While she asks, the others neither move nor listen.
    const int eyesFrame = character(speaker::grandmotherEyes).frame;
    // 240 frames outlast the 120 frames of rest between idle cycles, so a grandmother who was not
    // held still would change frame within the loop.
    for (int i = 0; i < 240; ++i)
    {
        harness.frame();
        ASSERT_EQ(character(speaker::grandmotherEyes).frame, eyesFrame);
    }
    clickOn(character(speaker::grandmotherEyes));
    EXPECT_EQ(cast().speakingId, speaker::grandmotherTeeth);

    // The refusal must set the speaker back to 0, or the click on the other grandmother would be
    // ignored as it was just above.
    clickAnswer(false);
    EXPECT_EQ(cast().speakingId, 0);
    clickOn(character(speaker::grandmotherEyes));
    EXPECT_EQ(cast().speakingId, speaker::grandmotherEyes) << "another one can be asked after a refusal";
}

// Each grandmother's idle cycle, then two seconds of rest.
struct IdleCycle
{
    int id;
    // The frames in the order they appear, without the resting frame 0 they start from. Each list
    // ends on 0, the return to rest.
    std::vector<int> frames;
};

class AGrandmothersIdleCycle : public StreetStory, public ::testing::WithParamInterface<IdleCycle>
{
};

TEST_P(AGrandmothersIdleCycle, PlaysOnceEveryTwoSeconds)
{
    const IdleCycle& cycle = GetParam();
    enter(room::grandmothersStreet);
    // Idle cycles start once the opening is over. The lines are clicked away beside the
    // grandmothers, however many there are, so that none of them is asked anything.
    while (box().visible)
        closeLine();
    const Character& her = character(cycle.id);
    // Every change of frame, with the frame it came in.
    std::vector<std::pair<int, int>> changes;
    int last = her.frame;
    // Twelve seconds at 60 frames a second. Only changes are recorded, so a frame held for a long
    // time gives one entry and the gaps between entries measure the rests.
    for (int i = 0; i < 60 * 12; ++i)
    {
        harness.frame();
        if (her.frame != last)
            changes.emplace_back(i, her.frame);
        last = her.frame;
    }
    const std::size_t length = cycle.frames.size();
    // More than two cycles' worth of changes leaves room for a cut one, a whole one and the start
    // of the next. For the list of eight frames that means at least 17 changes.
    ASSERT_GT(changes.size(), 2 * length);
    // The cycle that was running when the dialogue ended may be cut: look from a cycle's start.
    std::size_t start = 0;
    // The first frame alone does not mark a start: in {1, 0, 1, 0, 1, 0} frame 1 comes three
    // times. A gap of at least 120 frames before it tells the real start apart. Entry 0 has no
    // change before it, so there the frame alone decides.
    while (start < changes.size() &&
           !(changes[start].second == cycle.frames.front() &&
             (start == 0 || changes[start].first - changes[start - 1].first >= 120)))
        ++start;
    // Keeps changes[start + length], the first change of the following cycle, within the vector
    // for the rest check below.
    ASSERT_LT(start + length, changes.size());
    for (std::size_t i = 0; i < length; ++i)
        EXPECT_EQ(changes[start + i].second, cycle.frames[i]) << "step " << i;
    EXPECT_GE(changes[start + length].first - changes[start + length - 1].first, 120)
        << "two seconds of rest";
    EXPECT_EQ(her.sprite.getTextureRect().top, 0);
    EXPECT_EQ(her.sprite.getTextureRect().width, 141);
}

INSTANTIATE_TEST_SUITE_P(EveryGrandmother, AGrandmothersIdleCycle,
                         ::testing::Values(IdleCycle{speaker::grandmotherNormal, {1, 0}},
                                           IdleCycle{speaker::grandmotherTeeth, {1, 2, 3, 2, 1, 0}},
                                           IdleCycle{speaker::grandmotherEars, {1, 0, 1, 0, 1, 0}},
                                           IdleCycle{speaker::grandmotherEyes, {1, 2, 3, 4, 5, 6, 7, 0}}));

TEST_F(StreetStory, FollowingTheGrandmotherWhoKnowsTheWayLeavesAtOnce)
{
    enter(room::grandmothersStreet);
    while (box().visible)
        closeLine();
    clickOn(character(speaker::grandmotherNormal));
    const sf::Vector2f follow = centreOf(answers().firstAnswer.getGlobalBounds());
    // Pressed and run for a single frame, with no release, because the room must change in the
    // very frame that takes the answer.
    harness.moveTo(follow.x, follow.y);
    harness.press();
    harness.frame();
    EXPECT_NO_THROW(harness.roomAs<Intersection_3>());
    EXPECT_FALSE(answers().visible);
}

// The third crossing.

TEST_F(StreetStory, TheFluteIsTornOffThePosterAndFliesToTheBag)
{
    enter(room::thirdCrossing);
    harness.wait(0.5f);
    harness.screenshot("street-crossing-3");
    Intersection_3& room = harness.roomAs<Intersection_3>();
    EXPECT_EQ(room.posterPicture.getTextureRect(), sf::IntRect(0, 0, 150, 180));
    EXPECT_EQ(cast().speakingId, 0);
    // This point lies on the poster. Tearing moves the texture rectangle from left 0 to left 150,
    // the second picture on the same sheet.
    clickAt({850.f, 500.f});
    EXPECT_EQ(room.poster, Intersection_3::Poster::torn);
    EXPECT_EQ(room.posterPicture.getTextureRect(), sf::IntRect(150, 0, 150, 180));
    EXPECT_TRUE(room.lying.find(item::flute)->flying);
    // The bag's panel opened meanwhile stops nothing of the flight.
    harness.tapKey(sf::Keyboard::I);
    ASSERT_TRUE(harness.runUntil([] { return bag().findItem(flute) != nullptr; }, 300));
    EXPECT_TRUE(harness.printed("Flûte -> was added in inventory"));
    EXPECT_FALSE(room.lying.find(item::flute)->active);
    harness.tapKey(sf::Keyboard::I);

    // The same point again, now that the flute is in the bag: the count staying at 1 shows that no
    // second flute is handed out.
    clickAt({850.f, 500.f});
    EXPECT_EQ(bag().items.size(), 1u) << "a torn poster has nothing more to give";
    EXPECT_EQ(room.posterPicture.getTextureRect(), sf::IntRect(150, 0, 150, 180));
}

// The flute object lies centred on the poster's corner: a click on its picture beside the poster
// takes the flute too, and the poster shows it gone, the flute flying off in sight.
TEST_F(StreetStory, TheFluteTakenBesideThePosterLeavesThePosterToo)
{
    enter(room::thirdCrossing);
    Intersection_3& room = harness.roomAs<Intersection_3>();
    const sf::Vector2f beside{740.f, 380.f};
    // These two assertions guard the premise: the point must be on the flute's picture and off the
    // poster's, or the click would only repeat the previous test.
    ASSERT_TRUE(room.lying.find(flute)->sprite.getGlobalBounds().contains(beside));
    ASSERT_FALSE(room.posterPicture.getGlobalBounds().contains(beside));
    clickAt(beside);
    EXPECT_TRUE(room.lying.find(flute)->flying);
    EXPECT_EQ(room.poster, Intersection_3::Poster::torn);
    EXPECT_EQ(room.posterPicture.getTextureRect(), sf::IntRect(150, 0, 150, 180));
    ASSERT_TRUE(harness.runUntil([] { return bag().findItem(flute) != nullptr; }, 300));
}

TEST_F(StreetStory, APosterIsNotTornWhileALineShows)
{
    enter(room::thirdCrossing);
    clickOn(character(piper));
    // Without a line showing, the poster staying whole would prove nothing about lines blocking
    // the click.
    ASSERT_TRUE(box().visible);
    clickAt({850.f, 500.f});
    EXPECT_EQ(harness.roomAs<Intersection_3>().poster, Intersection_3::Poster::whole);
}

// Wherever the click with the flute in hand lands, the piper takes it.
class AFluteGift : public StreetStory, public ::testing::WithParamInterface<sf::Vector2f>
{
};

TEST_P(AFluteGift, ReachesThePiper)
{
    enter(room::thirdCrossing);
    CH_JoueurDeFlute& him = characterAs<CH_JoueurDeFlute>(piper);
    // A negative x stands for the piper's own centre, which can only be measured once the room
    // exists, whereas the parameters are fixed beforehand.
    const sf::Vector2f spot = GetParam().x < 0 ? centreOf(him) : GetParam();
    takeInHand(flute);
    clickAt(spot);
    EXPECT_EQ(line(), translated(text::piper::thanks)) << "the thanks, not the complaint";
    EXPECT_TRUE(showsIcon(piper));
    EXPECT_TRUE(him.fluteReceived);
    EXPECT_TRUE(him.playing);
    EXPECT_EQ(him.dialogueStep, 1);
    EXPECT_EQ(cast().speakingId, piper);
    EXPECT_EQ(bag().findItem(flute), nullptr);
    EXPECT_TRUE(harness.printed("Flûte was delete from inventory"));
    EXPECT_FALSE(bag().holding);
}

INSTANTIATE_TEST_SUITE_P(AnySpot, AFluteGift,
                         ::testing::Values(sf::Vector2f(-1.f, -1.f), sf::Vector2f(100.f, 600.f),
                                           sf::Vector2f(1800.f, 1000.f)));

TEST_F(StreetStory, TheCatClickedWithTheFluteInHandStillTalks)
{
    enter(room::thirdCrossing);
    takeInHand(flute);
    clickOn(character(cat));
    EXPECT_EQ(cast().speakingId, cat);
    EXPECT_EQ(line(), translated(text::cat::greeting));
    // The flute must still be in the bag: the cat's click is used up by her greeting and does not
    // also count as a gift to the piper.
    EXPECT_NE(bag().findItem(flute), nullptr) << "no gift in the same frame";
    EXPECT_FALSE(characterAs<CH_JoueurDeFlute>(piper).fluteReceived);
}

TEST_F(StreetStory, WithTheFluteNotInHandTheClickOnThePiperIsAComplaint)
{
    enter(room::thirdCrossing);
    // The flute is put in the bag but never picked from the panel, so owning it is not enough for
    // the gift.
    bag().addItem(std::make_unique<A_InventoryObject>(flute));
    clickOn(character(piper));
    EXPECT_EQ(line(), translated(text::piper::rats));
    EXPECT_FALSE(characterAs<CH_JoueurDeFlute>(piper).fluteReceived);
}

TEST_F(StreetStory, ThePiperPlaysAndTheRatsStandCharmed)
{
    enter(room::thirdCrossing);
    CH_JoueurDeFlute& him = characterAs<CH_JoueurDeFlute>(piper);
    harness.wait(1.f);
    takeInHand(flute);
    clickBeside();
    std::vector<sf::Vector2f> caught;
    // Positions are taken right after the gift, and every later frame is compared with them
    // exactly, so a charmed rat may change picture but not place.
    for (const sf::Sprite& rat : him.rats)
        caught.push_back(rat.getPosition());
    std::vector<int> playing;
    std::vector<int> ratFrames;
    for (int i = 0; i < 60 * 4; ++i)
    {
        harness.frame();
        for (std::size_t r = 0; r < him.rats.size(); ++r)
            ASSERT_EQ(him.rats[r].getPosition(), caught[r]);
        // Runs of the same frame are folded into one entry, so 0, 0, 1, 1, 2 is kept as 0, 1, 2
        // and each entry can be compared with the one before.
        if (playing.empty() || playing.back() != him.frame)
            playing.push_back(him.frame);
        // Each rat picture is 193 pixels wide, so a left edge of 386 gives frame 2.
        const int ratFrame = him.rats[0].getTextureRect().left / 193;
        if (ratFrames.empty() || ratFrames.back() != ratFrame)
            ratFrames.push_back(ratFrame);
    }
    EXPECT_EQ(him.sprite.getTextureRect().top, 502) << "his playing row";
    harness.screenshot("street-piper-playing");
    // Eight frames at 0.3 s and four rat frames at 0.2 s, wrapping around.
    ASSERT_GE(playing.size(), 10u);
    // Frame 7 must be followed by (7 + 1) % 8 = 0. At least ten entries were required so that this
    // wrap falls within the recording, whatever frame it began on.
    for (std::size_t i = 1; i < playing.size(); ++i)
        EXPECT_EQ(playing[i], (playing[i - 1] + 1) % 8);
    ASSERT_GE(ratFrames.size(), 16u);
    for (std::size_t i = 1; i < ratFrames.size(); ++i)
        EXPECT_EQ(ratFrames[i], (ratFrames[i - 1] + 1) % 4);
}
