/*
 * Plays the game through a Harness to check that a language switch reaches the words, the textures
 * already loaded, the street backdrops and the saved settings. Expected pictures are read afresh
 * from disk and compared pixel by pixel with what the game holds or shows. The language is state
 * shared by the whole process, so each test goes back to French at its end.
 */
#include "Harness.h"

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "data/Ids.h"
#include "data/Languages.h"
#include "data/Resources.h"
#include "data/Texts.h"
#include "endings/DeathScene.h"
#include "game/Game.h"
#include "resources/LanguageSwitch.h"
#include "resources/ResourceFile.h"
#include "resources/ResourcePath.h"
#include "resources/TextureManager.h"
#include "screens/Menu.h"
#include "screens/Options.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace
{
namespace fs = std::filesystem;

// The string goes through UTF-8 so that accented words such as "français" can be compared with the
// literals in the tests.
std::string wordsOf(const sf::Text& text)
{
    return utf8Text(text.getString());
}

sf::Vector2f centreOf(const sf::FloatRect& zone)
{
    return {zone.left + zone.width / 2.f, zone.top + zone.height / 2.f};
}

// The menu's picture of a key as the generator painted it in a language.
sf::Image paintedIn(const resource::Key& key, int language)
{
    // The resource table gives one path for a key, and picturePath turns it into the path for the
    // language. The expected picture thus comes from the disk and owes nothing to TextureManager.
    sf::Image picture;
    const char* path = resource::find(key)->path;
    picture.loadFromFile(ResourcePath::resolve(language::picturePath(path, language)));
    return picture;
}

bool samePixels(const sf::Image& a, const sf::Image& b)
{
    // The sizes are compared first because std::equal reads as many bytes from b as a holds. Each
    // pixel takes four bytes, so two pictures of 10 by 5 are compared over 200 bytes.
    return a.getSize() == b.getSize() &&
           std::equal(a.getPixelsPtr(), a.getPixelsPtr() + a.getSize().x * a.getSize().y * 4,
                      b.getPixelsPtr());
}

Options& readyOptions(Harness& harness)
{
    harness.showScreen(screen::menu);
    // No frame runs in this loop, so the menu's loading has to advance without the frame loop; the
    // sleep keeps the wait from spinning.
    while (harness.screenAs<Menu>().isLoading())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    harness.frame();
    harness.showScreen(screen::options);
    harness.frame();
    return harness.screenAs<Options>();
}
} // namespace

// A click on "English" speaks English at once: the screen's words, the pictures already loaded and
// the boxes' texts; leaving keeps it, and the next run starts in it whatever the environment says.
TEST(LanguageStory, EnglishChosenInOptionsIsSpokenAtOnceAndKept)
{
    const fs::path file = fs::path(testOutputFolder()) / "language-kept" / "settings.ini";
    // A file left by an earlier run could carry its choice into this one.
    fs::remove_all(file.parent_path());
    Settings settings(file);
    Harness harness;
    // GameManager keeps a plain pointer to this local object, so it is set back to null before the
    // test returns. Declared before the harness, the settings also outlive it.
    GameManager::getInstance()->settings = &settings;
    Options& options = readyOptions(harness);
    ASSERT_EQ(Language::current(), language::french);
    EXPECT_EQ(wordsOf(options.languageRow.label), "Langue :");
    EXPECT_EQ(wordsOf(options.choiceRows[0].label), "Lecture à voix haute :");
    EXPECT_EQ(wordsOf(options.languageRow.choices[0]), "français");
    EXPECT_EQ(wordsOf(options.languageRow.choices[1]), "English");
    // Taken before the switch, to show later that the same objects were repainted: sprites that
    // point at them need no new texture.
    const sf::Texture* play = TextureManager::getTexture(resource::picture::playButton);
    const sf::Texture* back = TextureManager::getTexture(resource::picture::backButton);
    EXPECT_TRUE(samePixels(back->copyToImage(), paintedIn(resource::picture::backButton, language::french)));

    const sf::Vector2f english = centreOf(options.languageRow.zones[1]);
    harness.click(english.x, english.y);
    EXPECT_EQ(Language::current(), language::english);
    EXPECT_EQ(wordsOf(options.languageRow.label), "Language:");
    EXPECT_EQ(wordsOf(options.choiceRows[0].label), "Read aloud:");
    EXPECT_EQ(wordsOf(options.choiceRows[1].choices[2]), "instant");
    EXPECT_EQ(wordsOf(options.tabLine), "Tab: shows everything that can be clicked");
    EXPECT_EQ(options.languageRow.choices[1].getFillColor(), options.choiceRows[1].choices[1].getFillColor())
        << "English is lit like the text speed chosen";
    // The same textures, which the sprites already show, now hold the English pictures.
    EXPECT_EQ(TextureManager::getTexture(resource::picture::playButton), play);
    EXPECT_TRUE(samePixels(play->copyToImage(), paintedIn(resource::picture::playButton, language::english)));
    EXPECT_TRUE(samePixels(back->copyToImage(), paintedIn(resource::picture::backButton, language::english)));
    EXPECT_EQ(translated(text::endings::end), "THE END");
    harness.moveTo(960.f, 560.f);
    harness.frame();
    harness.capture().saveToFile(testOutputFolder() + "/options-english.png");

    const sf::Vector2f leave = centreOf(options.backButton->sprite.getGlobalBounds());
    harness.click(leave.x, leave.y);
    harness.wait(0.12f);
    ASSERT_TRUE(dynamic_cast<Menu*>(&harness.screen()));
    std::ifstream in(file);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The line breaks on both sides demand the whole line, so "language=english" would not match.
    EXPECT_NE(kept.find("\nlanguage=en\n"), std::string::npos) << kept;

    // The next run: the kept choice holds over a French environment.
    LanguageSwitch::to(language::french);
    // With French spoken again, English can come back only from the file read below.
    ASSERT_EQ(translated(text::endings::end), "FIN");
    setenv("LANGUAGE", "fr", 1);
    Options::takeChoices(Settings(file));
    // Left set, the variable would reach the tests that run later in this process.
    unsetenv("LANGUAGE");
    EXPECT_EQ(Language::current(), language::english);
    GameManager::getInstance()->shutDown();
    GameManager::getInstance()->settings = nullptr;
    LanguageSwitch::to(language::french);
    EXPECT_TRUE(samePixels(play->copyToImage(), paintedIn(resource::picture::playButton, language::french)))
        << "back in French, the French pictures";
}

// In English the streets show their signs in English: where a sign hangs, the player sees the English
// picture's pixels, which are not the French one's.
TEST(LanguageStory, TheStreetsShowTheirSignsInEnglish)
{
    // The sign's rectangle is in backdrop pixels and is read at the same place in the capture, so
    // the two must have the same scale and no offset.
    struct Case
    {
        const char* name;
        int room;
        const char* backdrop;
        sf::IntRect sign;
    };
    const Case cases[] = {
        {"first-crossing", room::firstCrossing, resource::file::firstCrossing, {800, 502, 320, 36}},
        {"grandmothers-street",
         room::grandmothersStreet,
         resource::file::grandmothersStreet,
         {720, 654, 140, 36}},
        {"third-crossing", room::thirdCrossing, resource::file::thirdCrossing, {705, 212, 290, 36}},
        {"cabaret", room::cabaret, resource::file::cabaretStreet, {1640, 518, 120, 22}},
    };
    Harness harness;
    LanguageSwitch::to(language::english);
    harness.startGame();
    for (const Case& c : cases)
    {
        harness.goToRoom(c.room);
        // The pointer waits at height 40, above the highest sign at 212, so that the cursor covers
        // none of the compared pixels.
        harness.moveTo(960.f, 40.f);
        harness.frames(2);
        const sf::Image shown = harness.capture();
        shown.saveToFile(testOutputFolder() + "/english-" + c.name + ".png");
        sf::Image english;
        sf::Image french;
        ASSERT_TRUE(english.loadFromFile(
            ResourcePath::resolve(language::picturePath(c.backdrop, language::english))));
        ASSERT_TRUE(french.loadFromFile(ResourcePath::resolve(c.backdrop)));
        int likeEnglish = 0;
        int unlikeFrench = 0;
        for (int y = c.sign.top; y < c.sign.top + c.sign.height; ++y)
            for (int x = c.sign.left; x < c.sign.left + c.sign.width; ++x)
            {
                const auto px = static_cast<unsigned>(x);
                const auto py = static_cast<unsigned>(y);
                likeEnglish += shown.getPixel(px, py) == english.getPixel(px, py);
                unlikeFrench += english.getPixel(px, py) != french.getPixel(px, py);
            }
        // The first crossing's sign has 320 * 36 = 11520 pixels: more than 10368 must match the
        // English picture, and more than 1152 must differ between the two languages. Without the
        // second count, a French picture stored under the English name would pass.
        const int pixels = c.sign.width * c.sign.height;
        EXPECT_GT(likeEnglish, pixels * 9 / 10) << c.name << ": the sign is the English picture's";
        EXPECT_GT(unlikeFrench, pixels / 10) << c.name << ": the English sign is not the French one";
    }
    LanguageSwitch::to(language::french);
}

// A death in English: the ending is typed, stays, and gives way to its last words, all in English.
TEST(LanguageStory, ADeathIsToldInEnglish)
{
    Harness harness;
    LanguageSwitch::to(language::english);
    harness.startGame();
    harness.goToRoom(room::firstCrossing);
    // The cast to a reference throws if the room reached is another one, which ends the test at
    // once. Coming from the first crossing, the ending told is the carriage's.
    auto& told = dynamic_cast<DeathScene&>(harness.goToRoom(room::death));
    EXPECT_EQ(told.narration->fullText, translated(text::endings::carriage));
    // These words are 26 characters long. Written out here, they catch a translated() that merely
    // hands back the French text.
    EXPECT_EQ(told.narration->fullText.substr(0, 26), "As the clock struck twelve");
    ASSERT_TRUE(harness.runUntil([&] { return !told.typing; }, 4000));
    harness.capture().saveToFile(testOutputFolder() + "/english-death.png");
    ASSERT_TRUE(harness.runUntil([&] { return told.endLabel.getFillColor().a > 200; }, 4000));
    EXPECT_EQ(wordsOf(told.endLabel), "THE END");
    harness.capture().saveToFile(testOutputFolder() + "/english-the-end.png");
    LanguageSwitch::to(language::french);
}
