/*
 * Plays the good ending on a fixed clock and checks its phases in turn: typing at two speeds, a
 * fade, then credits that give way to the menu. Frames are counted and turned into seconds, so a
 * change to a delay, to the text's length or to the fade step shows up as a wrong duration.
 */
#include "Harness.h"

#include "data/Ids.h"
#include "data/Layout.h"
#include "endings/Victory.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"
#include "screens/Menu.h"

#include <gtest/gtest.h>

namespace
{
std::size_t characterCount(const std::string& text)
{
    // UTF-8 continuation bytes, of the form 10xxxxxx, are skipped, so "é", stored as C3 A9, counts
    // once.
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}
} // namespace

TEST(VictoryStory, TheEndingIsTypedFadedThenTheCreditsLeadToTheMenu)
{
    // A hundredth of a second per frame, so that both typing speeds fall on whole frames.
    Harness harness(0.01f);
    SoundManager::loadGameSounds();
    sf::Music* street = SoundManager::getMusic(resource::music::street);
    sf::Music* house = SoundManager::getMusic(resource::music::house);
    // Both tracks are started first, so that the checks below can tell which one the ending stops.
    street->play();
    house->play();

    harness.showScreen(screen::victory);
    Victory& victory = harness.screenAs<Victory>();
    EXPECT_EQ(street->getStatus(), sf::Music::Stopped);
    if (house->getDuration() > sf::Time::Zero)
    {
        EXPECT_EQ(house->getStatus(), sf::Music::Playing) << "only the street music stops";
    }
    TextManager& narration = *victory.narration;
    ASSERT_EQ(characterCount(narration.fullText), 251u);
    EXPECT_FLOAT_EQ(narration.delay, 0.1f);
    EXPECT_EQ(narration.text.getCharacterSize(), 50u);

    // The first 156 characters at a tenth of a second each.
    int frames = 0;
    // The cap of 10000 frames, 100 s here, ends the loop if the typing never gets there.
    while (narration.shownCount < 156 && frames < 10000)
    {
        harness.frame();
        ++frames;
        // The frame that shows the 156th character also changes the delay, so the slow pace is
        // only expected before it.
        if (narration.shownCount < 156)
        {
            EXPECT_FLOAT_EQ(narration.delay, 0.1f) << "at character " << narration.shownCount;
        }
    }
    EXPECT_NEAR(frames * 0.01f, 15.6f, 0.05f);
    // These last six characters are one byte each, so cutting by bytes is exact.
    EXPECT_EQ(narration.shownText.substr(narration.shownText.size() - 6), "enf...");
    EXPECT_FLOAT_EQ(narration.delay, 0.05f) << "the crew's interruption is hurried";
    harness.screenshot("victory-typing");

    // The last 95 twice as fast; the whole text then replaces the typing, fully opaque.
    frames = 0;
    while (victory.phase == 0 && frames < 10000)
    {
        harness.frame();
        ++frames;
    }
    // 251 - 156 leaves 95 characters, and 95 x 0.05 s is 4.75 s, or 475 frames.
    EXPECT_NEAR(frames * 0.01f, 4.75f, 0.05f);
    EXPECT_EQ(victory.phase, 1);
    EXPECT_EQ(victory.finalText.getFillColor().a, 255);
    EXPECT_EQ(victory.finalText.getString(), displayString(narration.fullText));
    EXPECT_EQ(victory.finalText.getPosition(), sf::Vector2f(layout::viewCentre.x, 440.f));
    EXPECT_EQ(victory.finalText.getOrigin(), textCentre(victory.finalText));
    EXPECT_EQ(victory.finalText.getCharacterSize(), 50u);

    // 51 steps of five, at least 0.05 s apart.
    int steps = 0;
    frames = 0;
    int alpha = 255;
    while (victory.phase == 1 && frames < 10000)
    {
        harness.frame();
        ++frames;
        const int now = victory.finalText.getFillColor().a;
        if (now != alpha)
        {
            // Each visible change must be exactly five; from 255 down to 0 that makes 51 steps,
            // and 51 x 0.05 s is 2.55 s.
            EXPECT_EQ(now, alpha - 5);
            ++steps;
            alpha = now;
        }
    }
    EXPECT_EQ(steps, 51);
    EXPECT_EQ(alpha, 0);
    EXPECT_NEAR(frames * 0.01f, 2.55f, 0.06f);
    EXPECT_EQ(victory.phase, 2);

    // The credits play to their end, then the menu comes back.
    harness.wait(5.f);
    ASSERT_TRUE(dynamic_cast<Victory*>(&harness.screen())) << "the credits roll for a while";
    harness.screenshot("victory-credits");
    EXPECT_TRUE(harness.runUntil([&] { return dynamic_cast<Menu*>(&harness.screen()) != nullptr; }));
    waitForLoading(harness.screenAs<Menu>());
}
