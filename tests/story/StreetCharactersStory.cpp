/*
 * Plays the talks with the street characters on a running game and checks what each click brings:
 * the line, its speaker, the sound, the question, the picture and the room that follows. The
 * fixtures bring the game to a crossing; a test then gives play() a script of clicks, or clicks by
 * itself and reads the state after each frame. Two parameterised suites hold several characters to
 * one rule, on a click that only completes a line and on a refused offer. The state carries over
 * from click to click, so the order of steps counts: a line still typing takes one click to
 * complete and another to go on. The last tests look at the animations and the starting places.
 */
#include "StreetStory.h"

#include "characters/CH_Cendrillon.h"
#include "characters/CH_Chat_Botte.h"
#include "characters/CH_JoueurDeFlute.h"
#include "characters/CH_Slayer.h"
#include "core/Language.h"
#include "data/Ids.h"
#include "data/Lines.h"
#include "endings/DeathScene.h"
#include "rooms/Intersection_1.h"
#include "rooms/Intersection_3.h"
#include "rooms/Petit_chaperon_rouge.h"

#include <array>
#include <cmath>

namespace
{
using speaker::cat;
using speaker::coachwoman;
using speaker::hansel;
using speaker::piper;
using speaker::slayer;

// What the answer box holds for each character who asks: the question, the answer that accepts,
// the answer that refuses. The cat's answers are the ones used for Slayer; the last entry goes
// with the piper, whose script brings up no question.
const Question ride{text::coachwoman::offer, text::coachwoman::yes, text::coachwoman::no};
const Question follow{"", text::slayer::follow, text::slayer::dontFollow};
const Question lead{text::cat::offer, text::slayer::follow, text::slayer::dontFollow};
const Question none{"", "", ""};

const char* const coachwomanGreeting = text::coachwoman::greeting;
const char* const catGreeting = text::cat::greeting;
const char* const piperComplaint = text::piper::rats;
} // namespace

// The frames a character shows, one entry per change, while frames run.
template <class Frame> std::vector<int> framesSeen(Harness& harness, Frame frame, int count)
{
    // The value is read after each frame, so the one held before the first frame is not in the
    // list. Readings of 1, 1, 2, 2, 0 give {1, 2, 0}: repeats are folded, but a value that comes
    // back after another is listed again. With a count of 0 the list is empty, and back() must not
    // be called on it.
    std::vector<int> seen;
    for (int i = 0; i < count; ++i)
    {
        harness.frame();
        if (seen.empty() || seen.back() != frame())
            seen.push_back(frame());
    }
    return seen;
}

class FirstCrossingStory : public StreetStory
{
protected:
    void SetUp() override
    {
        // An override replaces the base's SetUp, so it has to be called here, and before the room
        // is entered.
        StreetStory::SetUp();
        enter(room::firstCrossing);
        // This room opens on a line. It is closed here so that a test's first click goes to a
        // character and not to that line.
        closeLine();
    }
};

// Unlike the first crossing, no line is closed after entering: the tests click on the characters
// straight away.
class ThirdCrossingStory : public StreetStory
{
protected:
    void SetUp() override
    {
        StreetStory::SetUp();
        enter(room::thirdCrossing);
    }
};

TEST_F(FirstCrossingStory, TheCoachwomanTakesHimForARideToTheDeathScene)
{
    // The number stays at 3 when the question comes up, since no new line is said, and goes to 4
    // with the accepted answer. The script stops with SPLASH still open.
    play(coachwoman,
         {
             {Click::OnCharacter, 0, coachwomanGreeting, coachwoman},
             {Click::Anywhere, 1, text::coachwoman::parentsAsleep, hansel},
             {Click::Anywhere, 2, text::coachwoman::lookingForSister, hansel},
             {Click::Anywhere, 3, text::coachwoman::showsReceipt, hansel},
             {Click::Anywhere, 3, nullptr, 0, std::nullopt, true},
             {Click::FirstAnswer, 4, text::coachwoman::accepted, hansel},
             {Click::Anywhere, 5, text::coachwoman::climbsIn, coachwoman, resource::sound::carriage},
             {Click::Anywhere, 6, text::coachwoman::midnight, coachwoman},
             {Click::Anywhere, 7, text::coachwoman::splash, coachwoman},
         },
         ride);
    // The death is asked for while SPLASH still shows. A second without a click must not be enough
    // to change the room; closing the line does it.
    EXPECT_TRUE(character(coachwoman).deathRequested);
    harness.wait(1.f);
    EXPECT_NO_THROW(harness.roomAs<Intersection_1>()) << "the crossing stays while SPLASH shows";

    harness.press();
    harness.frame();
    EXPECT_NO_THROW(harness.roomAs<DeathScene>()) << "closing SPLASH is the end";
    // The cast is not part of the room: the coachwoman can still be looked up from the death
    // scene, which is how her reset is seen.
    EXPECT_EQ(character(coachwoman).dialogueStep, 0) << "every character is reset on a death";
    EXPECT_FALSE(character(coachwoman).deathRequested);
}

TEST_F(FirstCrossingStory, SlayerGrowlsAndOffersToBeFollowed)
{
    // His sound is expected three times: with each of the two growls, and once more when the
    // question comes up without a line.
    play(slayer,
         {
             {Click::OnCharacter, 0, text::slayer::greeting, hansel},
             {Click::Anywhere, 1, text::slayer::growl, slayer, resource::sound::slayer},
             {Click::Anywhere, 2, text::slayer::knowThePlace, hansel},
             {Click::Anywhere, 3, text::slayer::louderGrowl, slayer, resource::sound::slayer},
             {Click::Anywhere, 4, text::slayer::scared, hansel},
             {Click::Anywhere, 4, nullptr, 0, resource::sound::slayer, true},
         },
         follow);
    // Following him leaves for the grandmothers' street in the frame of the click.
    harness.moveTo(centreOf(answers().firstAnswer.getGlobalBounds()).x,
                   centreOf(answers().firstAnswer.getGlobalBounds()).y);
    harness.press();
    harness.frame();
    EXPECT_NO_THROW(harness.roomAs<Petit_chaperon_rouge>());
    // His answer is still there after the room has changed. Both flags are checked because answer
    // means something only once answered is set.
    EXPECT_TRUE(character(slayer).answered && character(slayer).answer);
    EXPECT_FALSE(answers().visible);
}

TEST_F(ThirdCrossingStory, TheCatLeadsHimUnderACar)
{
    // The script refuses once before it accepts. The refusal takes the number from 3 back to 2, so
    // that the next click on the cat brings the question again at 3, with his sound and no line.
    play(cat,
         {
             {Click::OnCharacter, 1, catGreeting, cat, resource::sound::cat},
             {Click::Anywhere, 2, text::cat::askTheWay, hansel},
             {Click::Anywhere, 3, nullptr, 0, resource::sound::cat, true},
             {Click::SecondAnswer, 2},
             {Click::OnCharacter, 3, nullptr, 0, resource::sound::cat, true},
             {Click::FirstAnswer, 3, text::cat::followed, hansel},
         },
         lead);
    EXPECT_TRUE(character(cat).deathRequested);
    EXPECT_NO_THROW(harness.roomAs<Intersection_3>()) << "the death waits for the line to close";
    clickBeside();
    EXPECT_NO_THROW(harness.roomAs<DeathScene>());
}

TEST_F(ThirdCrossingStory, ThePiperComplainsThenTakesHisFluteAndShowsTheWay)
{
    // Closing the complaint leaves the number at 0: without the flute he goes no further. The
    // click with the flute moves him to 1, and from there each click brings one line.
    play(piper,
         {
             {Click::OnCharacter, 0, piperComplaint, piper},
             {Click::Anywhere, 0},
             {Click::WithFlute, 1, text::piper::thanks, piper},
             {Click::Anywhere, 2, text::piper::goThere, hansel},
             {Click::Anywhere, 3, text::piper::showsReceipt, Character::unnamed},
             {Click::Anywhere, 4, text::piper::bringHerHome, hansel},
             {Click::Anywhere, 5, text::piper::showTheWay, piper},
         },
         none);
    // He is still the one speaking while his last line is open; leaving the room sets this back to
    // 0.
    EXPECT_EQ(cast().speakingId, piper);
    // The last click, far from him, leaves for the cabaret.
    clickBeside();
    EXPECT_EQ(harness.screenAs<Game>().currentRoomNumber, room::cabaret);
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(cast().speakingId, 0);
}

TEST_F(ThirdCrossingStory, TheStageDirectionKeepsTheLastSpeakersIcon)
{
    // Three clicks lead to the stage direction: the first brings the thanks, the second Hansel's
    // line, the third the direction itself. Each line is completed before the click that leaves
    // it.
    takeInHand(6);
    clickBeside();
    closeLine();
    readLine();
    clickBeside();
    EXPECT_EQ(line(), translated(text::piper::showsReceipt));
    // The size counts the characters of the displayed string, not its bytes, so an accented letter
    // counts for one.
    EXPECT_EQ(displayString(line()).getSize(), 28u);
    EXPECT_TRUE(box().nameLabel.getString().isEmpty());
    // Pointers are compared: the icon has to use the very texture kept for Hansel, not one that
    // looks the same.
    EXPECT_EQ(box().icon.getTexture(), box().speakerIcons[hansel].get()) << "Hansel spoke last";
}

// A click while a character's line still types completes it; only the next one goes on.
struct FirstLine
{
    int room;
    int characterId;
    const char* first;
    const char* second; // null when the next click closes the box
};

class ACompletingClick : public StreetStory, public ::testing::WithParamInterface<FirstLine>
{
};

TEST_P(ACompletingClick, DoesNotAdvanceTheScript)
{
    const FirstLine& lines = GetParam();
    enter(lines.room);
    // Some rooms open on a line and some do not. One left open would take the click meant for the
    // character.
    if (box().visible)
        closeLine();
    clickOn(character(lines.characterId));
    // Read after the first click and not taken as 0, because the characters do not all start
    // alike: the cat's script begins at 1.
    const int step = character(lines.characterId).dialogueStep;
    ASSERT_EQ(line(), lines.first);
    // The line must still be typing here, or the next click would go on instead of completing it
    // and the test would prove nothing.
    ASSERT_FALSE(box().isLineComplete());
    clickBeside();
    EXPECT_EQ(line(), lines.first);
    EXPECT_TRUE(box().isLineComplete());
    EXPECT_EQ(character(lines.characterId).dialogueStep, step);
    // The line is whole now, so this second click goes on to the next line, or closes the box when
    // there is none.
    clickBeside();
    if (lines.second)
    {
        EXPECT_EQ(line(), lines.second);
    }
    else
    {
        EXPECT_FALSE(box().visible);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryTalker, ACompletingClick,
    ::testing::Values(FirstLine{room::firstCrossing, coachwoman, coachwomanGreeting,
                                text::coachwoman::parentsAsleep},
                      FirstLine{room::firstCrossing, slayer, text::slayer::greeting, text::slayer::growl},
                      FirstLine{room::thirdCrossing, cat, catGreeting, text::cat::askTheWay},
                      FirstLine{room::thirdCrossing, piper, piperComplaint, nullptr}));

// A click on nobody while no line shows is nobody's: no one answers and the click stays free.
TEST_F(StreetStory, AClickOnNobodyIsLeftFree)
{
    for (const int room : {room::firstCrossing, room::grandmothersStreet, room::thirdCrossing})
    {
        SCOPED_TRACE("room " + std::to_string(room));
        enter(room);
        while (box().visible)
            closeLine();
        harness.moveTo(besideX, besideY);
        harness.press();
        harness.frame();
        // The game has not claimed the click, which stays free for something else to use.
        EXPECT_FALSE(isLatched());
        EXPECT_FALSE(box().visible);
        EXPECT_FALSE(answers().visible);
        EXPECT_EQ(cast().speakingId, 0);
        // The button is let go and a frame run, so that the next room does not start with it held
        // down.
        harness.release();
        harness.frame();
    }
}

// After a refusal a click on the character asks the same question again, with no line first.
struct Refusal
{
    int room;
    int characterId;
    int clicksToQuestion; // clicks on complete lines after the first click on the character
    // The sound that comes with the question, or nothing when it is asked without one.
    std::optional<resource::Key> sound;
};

class ARefusal : public StreetStory, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(ARefusal, LetsTheOfferBeMadeAgain)
{
    const Refusal& refusal = GetParam();
    enter(refusal.room);
    while (box().visible)
        closeLine();
    Character& who = character(refusal.characterId);
    clickOn(who);
    for (int i = 0; i < refusal.clicksToQuestion; ++i)
        closeLine();
    ASSERT_TRUE(answers().visible);
    // A copy, kept to compare once the box has closed and opened again. It spares the table the
    // text of each question.
    const sf::String question = answers().question.getString();
    clickAnswer(false);
    EXPECT_FALSE(answers().visible);
    EXPECT_FALSE(box().visible);
    // A refusal ends the talk altogether: nobody is speaking and no answer is awaited.
    EXPECT_EQ(cast().speakingId, 0);
    EXPECT_FALSE(cast().answerPending);

    // The sound of the first asking may still be playing. Without this stop, the check at the end
    // would pass even if the second asking were silent.
    if (refusal.sound)
        stopSound(*refusal.sound);
    clickOn(who);
    EXPECT_TRUE(answers().visible);
    EXPECT_FALSE(box().visible) << "no line before the question";
    EXPECT_EQ(answers().question.getString(), question);
    EXPECT_EQ(cast().speakingId, refusal.characterId);
    if (refusal.sound)
    {
        EXPECT_TRUE(isPlaying(*refusal.sound));
    }
}

// The count is the number of lines before the question: four for the coachwoman, five for Slayer,
// two for the cat. The grandmothers ask at the first click, hence 0.
INSTANTIATE_TEST_SUITE_P(
    EveryQuestion, ARefusal,
    ::testing::Values(Refusal{room::firstCrossing, coachwoman, 4, std::nullopt},
                      Refusal{room::firstCrossing, slayer, 5, resource::sound::slayer},
                      Refusal{room::thirdCrossing, cat, 2, resource::sound::cat},
                      Refusal{room::grandmothersStreet, speaker::grandmotherTeeth, 0, std::nullopt},
                      Refusal{room::grandmothersStreet, speaker::grandmotherNormal, 0, std::nullopt}));

TEST_F(FirstCrossingStory, TheCoachwomanTalksFifteenFramesThenStandsStill)
{
    CH_Cendrillon& her = characterAs<CH_Cendrillon>(coachwoman);
    clickOn(her);
    EXPECT_TRUE(her.animating);
    const std::vector<int> seen = framesSeen(
        harness, [&] { return her.frame; }, 200);
    // Fifteen changes: frames 1 to 14, then 0, the one she rests on. The two hundred frames run
    // past the end, so a second round would show up as extra entries.
    std::vector<int> expected;
    for (int n = 1; n < 15; ++n)
        expected.push_back(n);
    expected.push_back(0);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(her.animating);
    // The top of 346 is one frame's height: she rests on the second row of her picture.
    EXPECT_EQ(her.sprite.getTextureRect(), sf::IntRect(0, 346, 206, 346));
}

TEST_F(FirstCrossingStory, AGrowlRunsToItsEndThroughTheNextLine)
{
    CH_Slayer& him = characterAs<CH_Slayer>(slayer);
    clickOn(him);
    closeLine();
    ASSERT_EQ(line(), translated(text::slayer::growl));
    ASSERT_TRUE(him.animating);
    // The first click completes the growl's line, the second brings Hansel's. Neither may cut the
    // animation short.
    clickBeside();
    clickBeside();
    EXPECT_EQ(line(), translated(text::slayer::knowThePlace));
    EXPECT_TRUE(him.animating) << "the growl goes on under Hansel's line";
    const std::vector<int> seen = framesSeen(
        harness, [&] { return him.frame; }, 60);
    // Only the end is checked: the clicks before have already used up some of the growl's frames.
    EXPECT_EQ(seen.back(), 0);
    EXPECT_FALSE(him.animating);
    EXPECT_EQ(him.sprite.getTextureRect(), sf::IntRect(0, 0, 230, 554));
}

TEST_F(ThirdCrossingStory, TheCatTalksSixteenFramesOnlyForHisGreeting)
{
    CH_Chat_Botte& him = characterAs<CH_Chat_Botte>(cat);
    // Long after his clock started, the first step comes with the click.
    harness.wait(1.f);
    clickOn(him);
    const std::vector<int> seen = framesSeen(
        harness, [&] { return him.frame; }, 200);
    // Fifteen frames numbered 1 to 15, then the return to 0. The assertion stops the test here if
    // the list is shorter, before seen[14] is read.
    ASSERT_EQ(seen.size(), 16u) << ::testing::PrintToString(seen);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen[14], 15);
    EXPECT_EQ(seen.back(), 0);
    // These two clicks go past the greeting and Hansel's line to the question, and the cat must
    // not have started moving again.
    closeLine();
    closeLine();
    EXPECT_EQ(him.sprite.getTextureRect(), sf::IntRect(0, 0, 182, 248)) << "resting on the first frame";
    EXPECT_FALSE(him.animating);
}

TEST_F(ThirdCrossingStory, TheRatsRunBackAndForthAroundThePiper)
{
    CH_JoueurDeFlute& him = characterAs<CH_JoueurDeFlute>(piper);
    // The rats' range is 427 pixels to each side of the piper's position, the width of one of his
    // frames.
    const float left = him.sprite.getPosition().x - 427.f;
    const float right = him.sprite.getPosition().x + 427.f;
    bool turnedLeft = false;
    bool turnedRight = false;
    std::vector<int> idleFrames;
    harness.frame();
    for (int i = 0; i < 60 * 8; ++i)
    {
        // Read before the frame: a turn is a change of direction between two frames, and so are
        // the moves measured below.
        const bool wasLeft = him.ratGoingLeft[0];
        std::array<float, 3> centres{};
        std::array<float, 3> places{};
        for (std::size_t r = 0; r < him.rats.size(); ++r)
        {
            centres[r] = centreOf(him.rats[r].getGlobalBounds()).x;
            places[r] = him.rats[r].getPosition().x;
        }
        harness.frame();
        // A turn happens on the spot: the rat's picture moves by no more than its step.
        for (std::size_t r = 0; r < him.rats.size(); ++r)
        {
            const float step = std::abs(him.rats[r].getPosition().x - places[r]);
            EXPECT_LT(step, 10.f);
            // Mirroring turns a sprite about its origin. With the origin on the left edge of a
            // picture 193 wide, a turn would throw its centre 193 pixels aside while the position
            // hardly changed, so the centre is checked too. The 0.01 absorbs rounding.
            EXPECT_LE(std::abs(centreOf(him.rats[r].getGlobalBounds()).x - centres[r]), step + 0.01f)
                << "rat " << r;
        }
        for (const sf::Sprite& rat : him.rats)
        {
            // The 6 pixels allow for a rat that goes a little past the limit before it turns.
            EXPECT_GE(rat.getPosition().x, left - 6.f);
            EXPECT_LE(rat.getPosition().x, right + 6.f);
            EXPECT_EQ(rat.getTextureRect().width, 193);
            EXPECT_LT(rat.getTextureRect().left, 3 * 193) << "three running frames";
        }
        if (wasLeft && !him.ratGoingLeft[0])
        {
            if (!turnedRight)
                harness.screenshot("third-crossing-rat-turning-right");
            turnedRight = true;
            EXPECT_EQ(him.rats[0].getScale(), sf::Vector2f(-1.f, 1.f)) << "mirrored to run right";
        }
        if (!wasLeft && him.ratGoingLeft[0])
        {
            turnedLeft = true;
            EXPECT_EQ(him.rats[0].getScale(), sf::Vector2f(1.f, 1.f));
        }
        // Folds repeats as framesSeen does, but inside this loop, because the rats are checked
        // over the same frames.
        if (idleFrames.empty() || idleFrames.back() != him.frame)
            idleFrames.push_back(him.frame);
    }
    EXPECT_TRUE(turnedLeft);
    EXPECT_TRUE(turnedRight);
    // Six idle frames a fifth of a second apart: eight seconds run through them several times.
    EXPECT_GE(idleFrames.size(), 30u);
    // Frames are numbered from 0, so the sixth is 5.
    EXPECT_EQ(*std::max_element(idleFrames.begin(), idleFrames.end()), 5);
}

TEST_F(StreetStory, EveryCharacterStandsAtItsPlaceOnItsFirstFrame)
{
    struct Place
    {
        int id;
        sf::IntRect frame;
        sf::Vector2f position;
    };
    const Place places[] = {
        {coachwoman, {0, 346, 206, 346}, {1250.f, 580.f}},
        {slayer, {0, 0, 230, 554}, {300.f, 350.f}},
        {speaker::grandmotherEars, {0, 0, 141, 412}, {400.f, 490.f}},
        {speaker::grandmotherTeeth, {0, 0, 141, 412}, {1720.f, 490.f}},
        {speaker::grandmotherEyes, {0, 0, 141, 412}, {0.f, 490.f}},
        {speaker::grandmotherNormal, {0, 0, 141, 412}, {1280.f, 490.f}},
        {cat, {0, 0, 182, 248}, {200.f, 800.f}},
        {piper, {0, 0, 427, 502}, {1320.f, 380.f}},
    };
    for (const Place& place : places)
    {
        SCOPED_TRACE("character " + std::to_string(place.id));
        const Character& who = character(place.id);
        EXPECT_EQ(who.id, place.id);
        EXPECT_EQ(who.sprite.getTextureRect(), place.frame);
        EXPECT_EQ(who.sprite.getPosition(), place.position);
        // Compared by address: the sprite must use the texture the manager holds for that id.
        EXPECT_EQ(who.sprite.getTexture(), TextureManager::characterTexture(place.id));
    }
    const CH_JoueurDeFlute& him = characterAs<CH_JoueurDeFlute>(piper);
    // Each rat's frame stands with its top-left corner there.
    const sf::Vector2f rats[] = {{1120.f, 800.f}, {1220.f, 800.f}, {1320.f, 800.f}};
    for (std::size_t i = 0; i < him.rats.size(); ++i)
    {
        // A sprite's position is where its origin stands. Taking the origin away gives the
        // top-left corner, as long as the sprite is not mirrored.
        EXPECT_EQ(him.rats[i].getPosition() - him.rats[i].getOrigin(), rats[i]);
        EXPECT_EQ(him.rats[i].getTexture(), &him.ratsTexture);
    }
    // A texture that holds no picture has a size of 0, so this shows that the picture was loaded.
    EXPECT_GT(him.ratsTexture.getSize().x, 0u) << "the rats' own picture";
}
