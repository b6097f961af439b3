#include "ErrorConsole.h"
#include "Harness.h"

#include "core/GameManager.h"
#include "core/MgnController.h"
#include "core/Settings.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Texts.h"
#include "dialogue/Narrator.h"
#include "dialogue/TextManager.h"
#include "game/HUD.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"
#include "screens/Intro.h"
#include "screens/Menu.h"
#include "screens/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>
#include <vector>

namespace
{
sf::Vector2f centreOf(const sf::Sprite& sprite)
{
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    return {bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f};
}

Menu& readyMenu(Harness& harness)
{
    harness.showScreen(screen::menu);
    waitForLoading(harness.screenAs<Menu>());
    harness.frame();
    return harness.screenAs<Menu>();
}

MenuButton& button(Menu& menu, int slot)
{
    return *menu.buttons[slot].load();
}

sf::Vector2f centreOf(const sf::FloatRect& zone)
{
    return {zone.left + zone.width / 2.f, zone.top + zone.height / 2.f};
}

// What the player chose: reading aloud, the text speed and the Tab key's way.
using Chosen = std::tuple<bool, TextManager::Speed, HUD::HotspotsKey>;
using Speed = TextManager::Speed;
using Key = HUD::HotspotsKey;
const Chosen defaults{false, Speed::normal, Key::held};

Chosen chosenNow()
{
    return {Narrator::getInstance()->isReadingAloud(), TextManager::speed, HUD::hotspotsKey};
}

void choose(const Chosen& chosen)
{
    Narrator::getInstance()->setReadingAloud(std::get<0>(chosen));
    TextManager::speed = std::get<1>(chosen);
    HUD::hotspotsKey = std::get<2>(chosen);
}

std::string wordsOf(const sf::Text& text)
{
    return utf8Text(text.getString());
}

// The middle of the place a click takes the choice that reads these words.
sf::Vector2f choiceAt(const Options& options, const std::string& words)
{
    for (const Options::ChoiceRow& row : options.choiceRows)
        for (std::size_t choice = 0; choice < row.choices.size(); ++choice)
            if (wordsOf(row.choices[choice]) == words)
                return centreOf(row.zones[choice]);
    ADD_FAILURE() << "no choice reads " << words;
    return {};
}

// The words of each line's choice that a player sees lit in the frame's gold; empty when none or
// more than one is.
std::vector<std::string> litOnScreen(const Options& options, const sf::Image& picture)
{
    std::vector<std::string> lit;
    for (const Options::ChoiceRow& row : options.choiceRows)
    {
        std::vector<std::string> gilded;
        for (const sf::Text& choice : row.choices)
        {
            const sf::FloatRect words = choice.getGlobalBounds();
            int gold = 0;
            for (int y = static_cast<int>(words.top); y < static_cast<int>(words.top + words.height); ++y)
                for (int x = static_cast<int>(words.left); x < static_cast<int>(words.left + words.width);
                     ++x)
                {
                    const sf::Color c = picture.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                    gold += c.r > 150 && c.r - c.b > 70 && c.g - c.b > 40;
                }
            if (gold > 20)
                gilded.push_back(wordsOf(choice));
        }
        lit.push_back(gilded.size() == 1 ? gilded.front() : "");
    }
    return lit;
}
} // namespace

TEST(IntroStory, TheLogoShowsForJustOverASecondThenTheMenu)
{
    Harness harness;
    harness.showScreen(screen::intro);
    EXPECT_TRUE(harness.printed("[Intro]"));
    waitForLoading(harness.screenAs<Intro>());
    int frames = 0;
    while (dynamic_cast<Intro*>(&harness.screen()) && frames < 200)
    {
        harness.frame();
        ++frames;
    }
    EXPECT_TRUE(dynamic_cast<Menu*>(&harness.screen()));
    // The first frame past one second on the logo's clock asks for the menu.
    EXPECT_EQ(frames, 61);
    EXPECT_FALSE(harness.printed("[Skip] Intro"));
    const std::string console = harness.console();
    EXPECT_LT(console.find("[Loading] End"), console.find("Remove a loader"));
}

TEST(IntroStory, SpaceSkipsOnlyAfterBeingSeenReleased)
{
    Harness harness;
    harness.holdKey(sf::Keyboard::Space);
    harness.showScreen(screen::intro);
    waitForLoading(harness.screenAs<Intro>());
    harness.frames(10);
    EXPECT_FALSE(harness.printed("[Skip] Intro")) << "held from before the start: no skip";
    harness.releaseKey(sf::Keyboard::Space);
    harness.frame();
    harness.holdKey(sf::Keyboard::Space);
    harness.frame();
    EXPECT_TRUE(harness.printed("[Skip] Intro"));
    EXPECT_TRUE(dynamic_cast<Menu*>(&harness.screen())) << "the menu follows in the same frame";
}

TEST(MenuStory, PressRulesAndTheOptionsButton)
{
    Harness harness;
    Menu& menu = readyMenu(harness);
    MgnController* latches = MgnController::getInstance();

    // Hovering shows the mark beside the button.
    harness.moveTo(centreOf(button(menu, 0).sprite).x, centreOf(button(menu, 0).sprite).y);
    harness.frame();
    EXPECT_EQ(button(menu, 0).mark.getTextureRect(), MenuButton::hoverMark);
    EXPECT_EQ(button(menu, 1).mark.getTextureRect(), MenuButton::hiddenMark);

    // A press in the gap between two buttons does nothing and is not latched...
    const sf::FloatRect play = button(menu, 0).sprite.getGlobalBounds();
    harness.moveTo(play.left + 10.f, play.top + play.height + 5.f);
    harness.press();
    harness.frame();
    EXPECT_FALSE(menu.clicked);
    EXPECT_FALSE(latches->mouseLatch[sf::Mouse::Left]);
    // ...so moving onto a button with the button still held presses it.
    const sf::Vector2f options = centreOf(button(menu, 1).sprite);
    harness.moveTo(options.x, options.y);
    harness.frame();
    EXPECT_TRUE(menu.clicked);
    EXPECT_EQ(menu.chosen, 1);
    EXPECT_EQ(button(menu, 1).mark.getTextureRect(), MenuButton::pressedMark);
    harness.release();

    // Another press while the first waits its 0.05 s does nothing.
    const sf::Vector2f leave = centreOf(button(menu, 2).sprite);
    harness.click(leave.x, leave.y);
    EXPECT_TRUE(harness.window().open);
    harness.frames(2);
    ASSERT_TRUE(dynamic_cast<Options*>(&harness.screen())) << "the options follow the press";
    const sf::Music* music = SoundManager::getMusic(resource::music::menu);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->getStatus(), sf::SoundSource::Playing) << "the menu music goes on";
}

TEST(MenuStory, LeaveEndsTheProgram)
{
    Harness harness;
    Menu& menu = readyMenu(harness);
    const sf::Vector2f leave = centreOf(button(menu, 2).sprite);
    harness.click(leave.x, leave.y);
    harness.frames(4);
    EXPECT_FALSE(harness.window().open);
}

TEST(OptionsStory, TheMusicSliderFollowsTheDragAndSnaps)
{
    Harness harness;
    readyMenu(harness);
    harness.showScreen(screen::options);
    Options& options = harness.screenAs<Options>();
    SoundManager* sounds = SoundManager::getInstance();
    const sf::FloatRect bar = options.musicBar.getGlobalBounds();
    ASSERT_GT(bar.width, 0.f);
    const float barLeft = layout::menu::musicBar.x;
    const float knobY = options.musicCursor.getPosition().y + 10.f;
    EXPECT_FLOAT_EQ(options.musicCursor.getPosition().x, barLeft + bar.width * 0.5f) << "starts at 50 %";

    // A click on the bar away from the knob puts the knob there; a jump of the pointer in one
    // frame takes it along all the way.
    harness.click(barLeft + bar.width * 0.9f, knobY);
    EXPECT_FLOAT_EQ(options.musicCursor.getPosition().x, barLeft + bar.width * 0.9f);
    EXPECT_NEAR(sounds->musicVolume, 90.f * bar.width / (bar.width - 3.f), 0.01f);
    harness.press();
    harness.frame();
    harness.moveTo(barLeft + bar.width * 0.9f - 150.f, layout::menu::musicBar.y - 100.f);
    harness.frame();
    EXPECT_FLOAT_EQ(options.musicCursor.getPosition().x, barLeft + bar.width * 0.9f - 150.f)
        << "a little off the track, the knob still follows while the button is held";
    harness.release();
    harness.moveTo(barLeft + 100.f, layout::menu::musicBar.y - 200.f);
    harness.frame();
    harness.press();
    harness.frame();
    harness.release();
    harness.frame();
    EXPECT_FLOAT_EQ(options.musicCursor.getPosition().x, barLeft + bar.width * 0.9f - 150.f)
        << "a press off the track takes no slider";

    // Drag right in steps: the knob follows and the console gets two lines per frame.
    harness.moveTo(options.musicCursor.getPosition().x, knobY);
    harness.press();
    harness.frame();
    harness.consoleSinceLastCall();
    const float target = barLeft + 0.75f * (bar.width - 3.f);
    for (float x = options.musicCursor.getPosition().x; x < target; x += 10.f)
    {
        harness.moveTo(x, knobY);
        harness.frame();
    }
    harness.moveTo(target, knobY);
    harness.frame();
    EXPECT_NEAR(sounds->musicVolume, 75.f, 0.2f);
    const std::string lines = harness.consoleSinceLastCall();
    EXPECT_NE(lines.find("\nmusic : "), std::string::npos);
    const sf::Music* music = SoundManager::getMusic(resource::music::menu);
    EXPECT_NEAR(music->getVolume(), sounds->musicVolume, 0.01f);

    // On to the right end: the formula passes 100 before the bar's end and snaps there.
    for (float x = target; x < barLeft + bar.width - 1.f; x += 10.f)
    {
        harness.moveTo(x, knobY);
        harness.frame();
    }
    EXPECT_FLOAT_EQ(sounds->musicVolume, 100.f);
    // And back to the left end: 0.5 or less snaps to 0.
    for (float x = options.musicCursor.getPosition().x; x > 301.f; x -= 10.f)
    {
        harness.moveTo(x, knobY);
        harness.frame();
    }
    harness.moveTo(301.f, knobY);
    harness.frame();
    EXPECT_FLOAT_EQ(sounds->musicVolume, 0.f);
    harness.release();
    harness.frame();
}

TEST(OptionsStory, TheSoundSliderChangesNothingAudibleAndBackReturnsToTheMenu)
{
    Harness harness;
    readyMenu(harness);
    harness.showScreen(screen::options);
    Options& options = harness.screenAs<Options>();
    SoundManager* sounds = SoundManager::getInstance();
    const float knobY = options.soundCursor.getPosition().y + 10.f;
    harness.moveTo(options.soundCursor.getPosition().x, knobY);
    harness.press();
    harness.frame();
    harness.consoleSinceLastCall();
    for (float x = options.soundCursor.getPosition().x; x > 320.f; x -= 10.f)
    {
        harness.moveTo(x, knobY);
        harness.frame();
    }
    EXPECT_LT(sounds->soundVolume, 5.f);
    EXPECT_EQ(harness.consoleSinceLastCall(), "") << "the sound slider prints nothing";

    // Still holding the button (dragging never latches): moving onto the back button presses it.
    const sf::Vector2f back = centreOf(options.backButton->sprite);
    harness.moveTo(back.x, back.y);
    harness.frame();
    EXPECT_TRUE(options.leaving);
    harness.release();
    harness.wait(0.12f);
    EXPECT_TRUE(dynamic_cast<Menu*>(&harness.screen()));
    EXPECT_LT(sounds->soundVolume, 5.f) << "the volumes stay for the rest of the run";
}

// Leaving the options keeps the volumes for the next run, whether by the back button or by ending
// the game there; the next run's sliders start where the player left them.
TEST(OptionsStory, LeavingKeepsTheVolumesForTheNextRun)
{
    const std::filesystem::path file =
        std::filesystem::path(testOutputFolder()) / "options-kept" / "settings.ini";
    std::filesystem::remove_all(file.parent_path());
    Settings settings(file);
    Harness harness;
    GameManager::getInstance()->settings = &settings;
    readyMenu(harness);
    SoundManager* sounds = SoundManager::getInstance();

    // Drags a knob by some steps of 10 px to the left, the button held, then lets go.
    const auto drag = [&harness](const sf::Sprite& knob, int steps)
    {
        const float y = knob.getPosition().y + 10.f;
        harness.moveTo(knob.getPosition().x, y);
        harness.press();
        harness.frame();
        for (int i = 0; i < steps; ++i)
        {
            harness.moveTo(knob.getPosition().x - 10.f, y);
            harness.frame();
        }
        harness.release();
        harness.frame();
    };
    harness.showScreen(screen::options);
    drag(harness.screenAs<Options>().musicCursor, 30);
    drag(harness.screenAs<Options>().soundCursor, 50);
    const float music = sounds->musicVolume;
    const float sound = sounds->soundVolume;
    ASSERT_LT(music, 40.f);
    ASSERT_LT(sound, music);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written while the player drags";
    const sf::Vector2f back = centreOf(harness.screenAs<Options>().backButton->sprite);
    harness.click(back.x, back.y);
    harness.wait(0.12f);
    ASSERT_TRUE(dynamic_cast<Menu*>(&harness.screen()));
    {
        const Settings kept(file);
        EXPECT_EQ(kept.number("music_volume", -1.f, 0.f, 100.f), music);
        EXPECT_EQ(kept.number("sound_volume", -1.f, 0.f, 100.f), sound);
    }

    // Back in the options, the game ends on them: the new music volume is kept too.
    waitForLoading(harness.screenAs<Menu>());
    harness.showScreen(screen::options);
    drag(harness.screenAs<Options>().musicCursor, 10);
    const float later = sounds->musicVolume;
    ASSERT_LT(later, music);
    GameManager::getInstance()->shutDown();
    GameManager::getInstance()->settings = nullptr;

    // The next run takes them before its first options screen.
    sounds->musicVolume = sounds->soundVolume = 50.f;
    sounds->takeVolumes(Settings(file));
    EXPECT_EQ(sounds->musicVolume, later);
    EXPECT_EQ(sounds->soundVolume, sound);
}

// Below the sliders, a click on a choice takes it and lights it in the frame's gold, the others of
// its line dim; a click beside the choices takes nothing; the sliders and the console are left alone.
TEST(OptionsStory, EachChoiceIsTakenByAClickAndShownLit)
{
    Harness harness;
    readyMenu(harness);
    harness.showScreen(screen::options);
    harness.frame();
    const Options& options = harness.screenAs<Options>();
    ASSERT_EQ(chosenNow(), defaults) << "off, normal and held until the player chooses";
    std::vector<std::string> lit = {text::options::no, text::options::normal, text::options::hold};
    EXPECT_EQ(litOnScreen(options, harness.capture()), lit);
    harness.consoleSinceLastCall();

    struct Case
    {
        const char* name;
        const char* words;
        std::size_t line;
        Chosen chosen;
    };
    const Case cases[] = {
        {"reading-aloud-on", text::options::yes, 0, {true, Speed::normal, Key::held}},
        {"text-instant", text::options::instant, 1, {true, Speed::instant, Key::held}},
        {"text-slow", text::options::slow, 1, {true, Speed::slow, Key::held}},
        {"hotspots-toggle", text::options::toggle, 2, {true, Speed::slow, Key::toggles}},
        {"reading-aloud-off", text::options::no, 0, {false, Speed::slow, Key::toggles}},
        {"hotspots-held", text::options::hold, 2, {false, Speed::slow, Key::held}},
        {"text-normal", text::options::normal, 1, defaults},
    };
    for (const Case& c : cases)
    {
        const sf::Vector2f at = choiceAt(options, c.words);
        harness.click(at.x, at.y);
        EXPECT_EQ(chosenNow(), c.chosen) << c.name;
        // The pointer, pale gold itself, is taken away from the words.
        harness.moveTo(960.f, 560.f);
        harness.frame();
        const sf::Image picture = harness.capture();
        lit[c.line] = c.words;
        EXPECT_EQ(litOnScreen(options, picture), lit) << c.name;
        picture.saveToFile(testOutputFolder() + "/options-" + c.name + ".png");
    }

    // Beside the choices: a label, the gap between two choices, the line about Tab, the plate's corner.
    const Options::ChoiceRow& speed = options.choiceRows[1];
    const sf::FloatRect slow = speed.zones[0], normal = speed.zones[1];
    const sf::Vector2f beside[] = {
        centreOf(speed.label.getGlobalBounds()),
        {(slow.left + slow.width + normal.left) / 2.f, slow.top + slow.height / 2.f},
        centreOf(options.tabLine.getGlobalBounds()),
        {options.choicesPlate.getPosition().x + 5.f, options.choicesPlate.getPosition().y + 5.f},
    };
    for (const sf::Vector2f at : beside)
    {
        harness.click(at.x, at.y);
        EXPECT_EQ(chosenNow(), defaults) << "a click at " << at.x << ", " << at.y;
        EXPECT_FALSE(options.leaving);
    }
    EXPECT_EQ(SoundManager::getInstance()->musicVolume, 50.f);
    EXPECT_EQ(SoundManager::getInstance()->soundVolume, 50.f);
    // With reading aloud on, the spoken guide says each choice taken; nothing else is printed.
    std::istringstream printed(harness.consoleSinceLastCall());
    for (std::string line; std::getline(printed, line);)
        EXPECT_EQ(line.rfind("Guide: ", 0), 0u) << line;
}

// Leaving the options keeps the choices with the volumes, in words a player can read in the file;
// the next run takes them and shows them lit.
TEST(OptionsStory, LeavingKeepsTheChoicesForTheNextRun)
{
    const std::filesystem::path file =
        std::filesystem::path(testOutputFolder()) / "options-choices-kept" / "settings.ini";
    std::filesystem::remove_all(file.parent_path());
    Settings settings(file);
    Harness harness;
    GameManager::getInstance()->settings = &settings;
    readyMenu(harness);
    harness.showScreen(screen::options);
    harness.frame();
    const std::vector<std::string> words = {text::options::yes, text::options::instant,
                                            text::options::toggle};
    for (const std::string& choice : words)
    {
        const sf::Vector2f at = choiceAt(harness.screenAs<Options>(), choice);
        harness.click(at.x, at.y);
    }
    const Chosen chosen{true, Speed::instant, Key::toggles};
    ASSERT_EQ(chosenNow(), chosen);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written while the player chooses";
    const sf::Vector2f back = centreOf(harness.screenAs<Options>().backButton->sprite);
    harness.click(back.x, back.y);
    harness.wait(0.12f);
    ASSERT_TRUE(dynamic_cast<Menu*>(&harness.screen()));
    std::ifstream in(file);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* line : {"\nhotspots=toggle\n", "\nmusic_volume=", "\nread_aloud=true\n",
                             "\nsound_volume=", "\ntext_speed=instant\n"})
        EXPECT_NE(kept.find(line), std::string::npos) << line << " in " << kept;

    // The next run takes them before its first options screen, which shows them lit.
    choose(defaults);
    Options::takeChoices(Settings(file));
    EXPECT_EQ(chosenNow(), chosen);
    waitForLoading(harness.screenAs<Menu>());
    harness.showScreen(screen::options);
    EXPECT_EQ(litOnScreen(harness.screenAs<Options>(), harness.capture()), words);
    GameManager::getInstance()->shutDown();
    GameManager::getInstance()->settings = nullptr;
    choose(defaults);
}

// At start the choices come from the settings file; a key never kept leaves its default, and a
// value that is none of a setting's words gives its default with one line naming it.
TEST(OptionsStory, TheChoicesKeptInTheSettingsFileAreTakenAtStart)
{
    const std::filesystem::path folder = std::filesystem::path(testOutputFolder()) / "options-choices-read";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    struct Case
    {
        const char* name;
        const char* contents;
        Chosen chosen;
        int refusedLines;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"all three",
         "read_aloud=true\ntext_speed=slow\nhotspots=toggle\n",
         {true, Speed::slow, Key::toggles},
         0,
         {}},
        {"the volumes alone", "music_volume=20\nsound_volume=30\n", defaults, 0, {}},
        {"one kept", "text_speed=instant\n", {false, Speed::instant, Key::held}, 0, {}},
        {"words of no choice",
         "read_aloud=oui\ntext_speed=fast\nhotspots=\n",
         defaults,
         3,
         {"read_aloud = oui", "is not one of slow, normal, instant: normal is used", "hotspots = "}},
    };
    for (const Case& c : cases)
    {
        const std::filesystem::path file = folder / (std::string(c.name) + ".ini");
        std::ofstream(file) << c.contents;
        choose(defaults);
        ErrorConsole errors;
        Options::takeChoices(Settings(file));
        EXPECT_EQ(chosenNow(), c.chosen) << c.name;
        EXPECT_EQ(errors.lines(), c.refusedLines) << c.name << ": " << errors.text();
        for (const char* words : c.said)
            EXPECT_NE(errors.text().find(words), std::string::npos) << c.name << ": " << errors.text();
    }
    choose(defaults);
}
