#include "Harness.h"

#include "data/Ids.h"
#include "data/Layout.h"
#include "dialogue/MessageBox.h"
#include "dialogue/TextManager.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "resources/SoundManager.h"
#include "rooms/Maison_close.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top bits are 10:
// "é" is C3 A9, and only C3 counts.
std::size_t characterCount(const std::string& text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// Seconds of the game's clock from now until the text is typed out.
float typingTime(Harness& harness, const TextManager& text)
{
    int frames = 0;
    // The cap, 1000 seconds at a step of 0.01, ends the loop for a text that never completes, so
    // the checks fail instead of the test hanging.
    for (; !text.isComplete() && frames < 100000; ++frames)
        harness.frame();
    return static_cast<float>(frames) * harness.step;
}

// One typed text of the game: how it comes on screen, and how long it takes at the normal pace
// (its delay between two letters counted for each of its characters).
struct Typed
{
    const char* what;
    const char* screenshot;
    // Returns a reference to the game's own text, which must stay alive while it is timed; a copy
    // would not advance with the frames.
    std::function<const TextManager&(Harness&)> show;
    std::function<float(const TextManager&)> normalSeconds;
    // Used only as the tolerance, so a text typed at two paces gives the longer one.
    float delay;
};

float lettersAt(const TextManager& text, float delay)
{
    return static_cast<float>(characterCount(text.fullText)) * delay;
}

const Typed typedTexts[] = {
    {"the message box's line: the trap room's first", "line",
     [](Harness& harness) -> const TextManager&
     {
         harness.startGame();
         return *MessageBox::getInstance()->lineText;
     },
     [](const TextManager& text) { return lettersAt(text, 0.1f); }, 0.1f},
    {"the death scene's narration", "death",
     [](Harness& harness) -> const TextManager&
     {
         harness.goToRoom(room::firstCrossing);
         return *dynamic_cast<DeathScene&>(harness.goToRoom(room::death)).narration;
     },
     [](const TextManager& text) { return lettersAt(text, 0.05f); }, 0.05f},
    {"the cabaret's entrance", "cabaret",
     [](Harness& harness) -> const TextManager&
     {
         auto& cabaret = dynamic_cast<Maison_close&>(harness.goToRoom(room::cabaret));
         const layout::cabaret::Zone door = layout::cabaret::door;
         harness.moveTo(door.left + door.width / 2, door.top + door.height / 2);
         harness.press();
         harness.frame();
         harness.release();
         return *cabaret.bar.narration;
     },
     // Its first letter comes with the click that opens the door.
     [](const TextManager& text) { return lettersAt(text, 0.05f) - 0.05f; }, 0.05f},
    {"the good ending, hurried after its 156th character", "victory",
     [](Harness& harness) -> const TextManager&
     {
         harness.showScreen(screen::victory);
         return *harness.screenAs<Victory>().narration;
     },
     [](const TextManager& text) { return 156 * 0.1f + lettersAt(text, 0.05f) - 156 * 0.05f; }, 0.1f},
};

std::string speedName(TextManager::Speed speed)
{
    switch (speed)
    {
    case TextManager::Speed::slow: return "Slow";
    case TextManager::Speed::normal: return "Normal";
    case TextManager::Speed::instant: return "Instant";
    }
    return "";
}

class TextSpeedStory : public ::testing::TestWithParam<TextManager::Speed>
{
protected:
    // The harness is local to the test body and already gone here, while the static speed would
    // carry over into the next test.
    void TearDown() override
    {
        SoundManager::stopAll();
        TextManager::speed = TextManager::Speed::normal;
    }
};

TEST_P(TextSpeedStory, EveryTypedTextKeepsThePlayersPace)
{
    const TextManager::Speed speed = GetParam();
    TextManager::speed = speed;
    // A hundredth of a second per frame, so that every delay falls on whole frames.
    Harness harness(0.01f);
    for (const Typed& typed : typedTexts)
    {
        SCOPED_TRACE(typed.what);
        const TextManager& text = typed.show(harness);
        // An empty text would leave nothing to time.
        ASSERT_FALSE(text.fullText.empty());
        const float seconds = typingTime(harness, text);
        switch (speed)
        {
        case TextManager::Speed::instant: EXPECT_LE(seconds, 0.01f) << "typed in one frame"; break;
        case TextManager::Speed::normal:
            // One letter's delay plus two frames of slack: 0.12 s for a delay of 0.1.
            EXPECT_NEAR(seconds, typed.normalSeconds(text), typed.delay + 0.02f);
            break;
        case TextManager::Speed::slow:
            // Slow doubles every delay, so the tolerance per letter doubles too: 40 letters at 0.1
            // take 8 s, give or take 0.22.
            EXPECT_NEAR(seconds, 2.f * typed.normalSeconds(text), 2.f * typed.delay + 0.02f);
            break;
        }
        EXPECT_EQ(text.shownText, text.fullText);
        harness.screenshot(std::string("typed-") + typed.screenshot + "-" + speedName(speed));
    }
}

// What gives way by itself once typed: the cabaret's entrance to the bar, a death to its fade, the
// good ending to its fade. Shown whole at once, each still stays as long as it takes to type at the
// normal pace, so that it can be read.
struct Narration
{
    const char* what;
    const Typed& typed;
    std::function<bool(Harness&)> gone;
};

const Narration narrations[] = {
    {"the cabaret's entrance", typedTexts[2],
     [](Harness& harness)
     { return harness.roomAs<Maison_close>().bar.entrance == CabaretBar::Entrance::over; }},
    {"the carriage's death", typedTexts[1],
     [](Harness& harness) { return !dynamic_cast<DeathScene&>(harness.room()).typing; }},
    {"the good ending", typedTexts[3],
     [](Harness& harness) { return harness.screenAs<Victory>().phase != 0; }},
};

TEST_P(TextSpeedStory, EveryNarrationStaysLongEnoughToBeRead)
{
    const TextManager::Speed speed = GetParam();
    for (const Narration& narration : narrations)
    {
        SCOPED_TRACE(narration.what);
        // Each harness gives the player's choices back at its end: the speed is chosen anew.
        Harness harness(0.01f);
        TextManager::speed = speed;
        harness.startGame();
        const TextManager& text = narration.typed.show(harness);
        int frames = 0;
        for (; !narration.gone(harness) && frames < 100000; ++frames)
            harness.frame();
        const float normal = narration.typed.normalSeconds(text);
        const float seconds = static_cast<float>(frames) * harness.step;
        EXPECT_NEAR(seconds, speed == TextManager::Speed::slow ? 2.f * normal : normal, 0.12f);
        SoundManager::stopAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, TextSpeedStory,
                         ::testing::Values(TextManager::Speed::slow, TextManager::Speed::normal,
                                           TextManager::Speed::instant),
                         [](const ::testing::TestParamInfo<TextManager::Speed>& info)
                         { return speedName(info.param); });
} // namespace
