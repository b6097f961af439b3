#include "Harness.h"

#include "core/GameManager.h"
#include "core/MgnController.h"
#include "core/Settings.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "resources/SoundManager.h"
#include "screens/Intro.h"
#include "screens/Menu.h"
#include "screens/Options.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace
{
sf::Vector2f centreOf(const sf::Sprite& sprite)
{
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    return {bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f};
}

// The loading task runs on a real thread: wait for it in real time, the game's clock standing still.
template <class Screen> void waitForLoading(const Screen& screen)
{
    while (screen.isLoading())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    const sf::Music* music = SoundManager::getMusic("MenuMusic", "map Menu Music array");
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

    // A click on the bar away from the knob does nothing.
    harness.click(barLeft + bar.width * 0.9f, knobY);
    EXPECT_FLOAT_EQ(sounds->musicVolume, 50.f);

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
    const sf::Music* music = SoundManager::getMusic("MenuMusic", "map Menu Music array");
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
