#include "Harness.h"

#include "dialogue/TextManager.h"
#include "resources/TextureManager.h"

#include <gtest/gtest.h>

namespace
{
// Runs updates on the manual clock, one per step, until the text is complete; returns the time.
float typeOut(Harness& harness, TextManager& line, float step)
{
    float elapsed = 0.f;
    while (!line.isComplete() && elapsed < 100.f)
    {
        harness.time().advance(sf::seconds(step));
        elapsed += step;
        line.update();
    }
    return elapsed;
}

TextManager centredLine(const std::string& text, float delay = 0.1f)
{
    return TextManager(sf::Color::White, 30, true, delay, {960.f, 540.f}, text);
}
} // namespace

TEST(TextManager, RevealsOneCharacterPerDelayCountingCharactersNotBytes)
{
    Harness harness;
    TextManager line = centredLine("Clé ù");
    EXPECT_EQ(line.shownText, "");
    const std::vector<std::string> prefixes = {"C", "Cl", "Clé", "Clé ", "Clé ù"};
    std::string before;
    for (const std::string& prefix : prefixes)
    {
        // Half the delay reveals nothing, the whole delay one more character.
        harness.time().advance(sf::seconds(0.05f));
        line.update();
        EXPECT_EQ(line.shownText, before);
        harness.time().advance(sf::seconds(0.05f));
        line.update();
        EXPECT_EQ(line.shownText, prefix);
        before = prefix;
    }
    EXPECT_EQ(line.shownCount, 5);
    EXPECT_TRUE(line.isComplete());
    EXPECT_EQ(line.text.getString(), displayString("Clé ù"));
    line.update();
    EXPECT_EQ(line.shownCount, 5) << "a complete line counts no further";
}

TEST(TextManager, PaceAtMostOneCharacterPerFrame)
{
    Harness harness;
    // 30 characters at 0.1 s take 3 s; at 60 frames per second a character waits for the
    // first frame past its delay.
    TextManager line = centredLine(std::string(30, 'a'));
    EXPECT_NEAR(typeOut(harness, line, 0.01f), 3.f, 0.01f);
    TextManager atSixty = centredLine(std::string(30, 'a'));
    const float thirty = typeOut(harness, atSixty, 1.f / 60.f);
    EXPECT_GE(thirty, 3.f);
    EXPECT_LE(thirty, 3.f + 30.f / 60.f);
    // A delay shorter than a frame still reveals a single character per update.
    TextManager quick = centredLine("abcdef", 0.001f);
    for (int frame = 1; frame <= 6; ++frame)
    {
        harness.time().advance(sf::seconds(1.f));
        quick.update();
        EXPECT_EQ(quick.shownCount, frame);
    }
    // No delay given: a tenth of a second.
    EXPECT_FLOAT_EQ(centredLine("x", 0.f).delay, 0.1f);
    EXPECT_FLOAT_EQ(centredLine("x", -1.f).delay, 0.1f);
}

TEST(TextManager, SetTextStartsEmptyAndCanRevealAtTheNextUpdate)
{
    Harness harness;
    TextManager line = centredLine("premier");
    typeOut(harness, line, 0.1f);
    harness.time().advance(sf::seconds(5.f));
    line.setText("second", 0.5f);
    EXPECT_EQ(line.shownText, "");
    EXPECT_EQ(line.shownCount, 0);
    EXPECT_TRUE(line.text.getString().isEmpty());
    EXPECT_FLOAT_EQ(line.delay, 0.5f);
    // The clock was not restarted: the first letter comes at once.
    line.update();
    EXPECT_EQ(line.shownText, "s");
}

TEST(TextManager, CentredTextStaysCentredAndGrowsUpwardsOnLineBreaks)
{
    Harness harness;
    TextManager line = centredLine("Une ligne\nune autre\nfin");
    while (!line.isComplete())
    {
        harness.time().advance(sf::seconds(0.1f));
        line.update();
        const sf::FloatRect bounds = line.text.getGlobalBounds();
        EXPECT_NEAR(bounds.left + bounds.width / 2.f, 960.f, 1.f) << "'" << line.shownText << "'";
    }
    // Two line breaks lifted the block by two character sizes; the next text starts at home.
    EXPECT_FLOAT_EQ(line.text.getPosition().y, 540.f - 2 * 30.f);
    line.setText("encore\nune", 0.1f);
    EXPECT_EQ(line.text.getPosition(), sf::Vector2f(960.f, 540.f));

    // Completing early re-centres on the block without lifting it: it stays lower.
    TextManager early = centredLine("Une ligne\nune autre\nfin");
    harness.time().advance(sf::seconds(0.1f));
    early.update();
    early.complete();
    EXPECT_TRUE(early.isComplete());
    EXPECT_EQ(early.shownCount, 23);
    EXPECT_FLOAT_EQ(early.text.getPosition().y, 540.f);
    EXPECT_GT(early.text.getGlobalBounds().top, line.text.getGlobalBounds().top);
    const sf::FloatRect bounds = early.text.getGlobalBounds();
    EXPECT_FLOAT_EQ(early.text.getOrigin().x, bounds.width / 2.f);
    EXPECT_FLOAT_EQ(early.text.getOrigin().y, bounds.height / 2.f);
}

TEST(TextManager, EmptyTextIsCompleteAndShowsNothing)
{
    Harness harness;
    TextManager line = centredLine("");
    EXPECT_TRUE(line.isComplete());
    harness.time().advance(sf::seconds(1.f));
    line.update();
    EXPECT_EQ(line.shownCount, 0);
    EXPECT_TRUE(line.text.getString().isEmpty());
}

TEST(TextManager, SlowDoublesTheDelayAndInstantTypesEverythingInTheFirstUpdate)
{
    Harness harness;
    const struct
    {
        TextManager::Speed speed;
        float seconds;
    } cases[] = {
        {TextManager::Speed::slow, 6.f},
        {TextManager::Speed::normal, 3.f},
        {TextManager::Speed::instant, 0.01f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.speed));
        TextManager::speed = c.speed;
        TextManager line = centredLine(std::string(30, 'a'));
        EXPECT_NEAR(typeOut(harness, line, 0.01f), c.seconds, 0.005f);
    }
    TextManager::speed = TextManager::Speed::normal;
}

// Typed at once, a text stands where it stands once typed letter by letter: lifted by its line
// breaks, not left lower as a line completed early.
TEST(TextManager, InstantTypingLeavesTheTextWhereTypingStopsIt)
{
    Harness harness;
    for (const std::string text : {"Une ligne", "Une ligne\nune autre\nfin",
                                   "jusqu'à ce qu'une voiture,\n\t\tles heurte tous les deux.\nUne fin."})
    {
        SCOPED_TRACE(text);
        TextManager::speed = TextManager::Speed::normal;
        TextManager typed = centredLine(text);
        typeOut(harness, typed, 0.1f);
        TextManager::speed = TextManager::Speed::instant;
        TextManager atOnce = centredLine(text);
        atOnce.update();
        EXPECT_EQ(atOnce.shownText, text);
        EXPECT_EQ(atOnce.text.getString(), typed.text.getString());
        EXPECT_EQ(atOnce.text.getPosition(), typed.text.getPosition());
        EXPECT_EQ(atOnce.text.getOrigin(), typed.text.getOrigin());
    }
    TextManager::speed = TextManager::Speed::normal;
}
