#include "Harness.h"

#include "characters/CharacterManager.h"
#include "core/FrameTimeManager.h"
#include "core/GameManager.h"
#include "data/Ids.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "dialogue/Narrator.h"
#include "endings/DeathScene.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"
#include "screens/Menu.h"
#include "screens/Options.h"
#include "screens/PauseMenu.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <chrono>
#include <functional>
#include <thread>

namespace
{
GameManager& manager()
{
    return *GameManager::getInstance();
}

MessageBox& box()
{
    return *MessageBox::getInstance();
}

AnswerBox& answers()
{
    return *AnswerBox::getInstance();
}

sf::Music& music(const resource::Key& key)
{
    return *SoundManager::getMusic(key);
}

// The game as it stands under the veil: the screen alone, drawn off screen.
sf::Image gameUnderTheVeil(Harness& harness)
{
    sf::RenderTexture target;
    target.create(layout::viewWidth, layout::viewHeight);
    target.clear(sf::Color::Black);
    target.setView(harness.window().view);
    target.draw(harness.screen(), sf::RenderStates::Default);
    target.display();
    return target.getTexture().copyToImage();
}

bool samePictures(const sf::Image& a, const sf::Image& b)
{
    return a.getSize() == b.getSize() &&
           std::equal(a.getPixelsPtr(), a.getPixelsPtr() + a.getSize().x * a.getSize().y * 4,
                      b.getPixelsPtr());
}

// Where the game is paused, what the player sees go on there, and what shows nothing was lost once
// the game goes on.
struct Place
{
    const char* what;
    // Brings the game there, and pauses it.
    std::function<void(Harness&)> reach;
    // A figure of what moves there: it stands still through the pause, and moves on after it.
    std::function<float(Harness&)> moving;
    // Once the game goes on, it goes on to its next step.
    std::function<void(Harness&)> goesOn;
};

void pressP(Harness& harness)
{
    harness.tapKey(sf::Keyboard::P);
}

// Reads each line to its end and clicks it away, as long as lines come.
void readLines(Harness& harness)
{
    for (int line = 0; line < 10 && box().visible; ++line)
    {
        ASSERT_TRUE(harness.runUntil([] { return box().isLineComplete(); }, 3000));
        harness.click(960.f, 200.f);
    }
}

float roomShown(Harness& harness)
{
    return static_cast<float>(harness.screenAs<Game>().currentRoomNumber);
}

// The game's own clock, which every animation, timer and film of the game reads.
float gameSeconds(Harness&)
{
    return FrameTimeManager::gameTime().asSeconds();
}

DeathScene& death(Harness& harness)
{
    return dynamic_cast<DeathScene&>(harness.room());
}

const Place places[] = {
    {"a room, its opening line typing and its music playing",
     [](Harness& harness)
     {
         harness.startGame();
         harness.frames(10);
         ASSERT_EQ(music(resource::music::house).getStatus(), sf::Music::Playing);
         pressP(harness);
         EXPECT_EQ(music(resource::music::house).getStatus(), sf::Music::Paused) << "the music holds";
     },
     [](Harness&) { return static_cast<float>(box().lineText->shownCount); },
     [](Harness& harness)
     {
         EXPECT_EQ(music(resource::music::house).getStatus(), sf::Music::Playing);
         ASSERT_TRUE(harness.runUntil([] { return box().isLineComplete(); }, 3000));
     }},
    {"a question, paused by the HUD's button",
     [](Harness& harness)
     {
         harness.startGame();
         box().visible = false;
         harness.goToRoom(room::firstCrossing);
         readLines(harness);
         const sf::FloatRect slayer =
             CharacterManager::getInstance()->get(speaker::slayer)->sprite.getGlobalBounds();
         harness.click(slayer.left + slayer.width / 2.f, slayer.top + slayer.height / 2.f);
         readLines(harness);
         ASSERT_TRUE(answers().visible);
         const sf::FloatRect button = HUD::getInstance()->pauseButton->sprite.getGlobalBounds();
         harness.click(button.left + button.width / 2.f, button.top + button.height / 2.f);
     },
     gameSeconds,
     [](Harness& harness)
     {
         ASSERT_TRUE(answers().visible) << "the question is still asked";
         const sf::FloatRect first = answers().firstAnswer.getGlobalBounds();
         harness.click(first.left + first.width / 2.f, first.top + first.height / 2.f);
         EXPECT_EQ(roomShown(harness), room::grandmothersStreet) << "and its answer still taken";
     }},
    {"a death's fade",
     [](Harness& harness)
     {
         harness.startGame();
         harness.goToRoom(room::firstCrossing);
         harness.goToRoom(room::death);
         ASSERT_TRUE(harness.runUntil([&] { return !death(harness).typing; }, 3000));
         harness.wait(0.5f);
         ASSERT_GT(death(harness).finalText.getFillColor().a, 0);
         ASSERT_LT(death(harness).finalText.getFillColor().a, 255) << "fading";
         pressP(harness);
     },
     [](Harness& harness) { return static_cast<float>(death(harness).finalText.getFillColor().a); },
     [](Harness& harness)
     {
         EXPECT_TRUE(harness.runUntil([&] { return roomShown(harness) == room::firstCrossing; }, 600))
             << "FIN, then the first crossing";
     }},
    {"the opening film",
     [](Harness& harness)
     {
         harness.showScreen(screen::game);
         harness.wait(2.f);
         ASSERT_TRUE(harness.screenAs<Game>().videoPlaying);
         pressP(harness);
         EXPECT_EQ(harness.screenAs<Game>().video.getStatus(), sfe::Paused);
     },
     gameSeconds,
     [](Harness& harness)
     {
         EXPECT_EQ(harness.screenAs<Game>().video.getStatus(), sfe::Playing);
         EXPECT_TRUE(harness.runUntil([&] { return !harness.screenAs<Game>().videoPlaying; }, 60 * 60))
             << "the film plays to its end";
     }},
};

class PauseStory : public ::testing::TestWithParam<std::size_t>
{
protected:
    void TearDown() override { SoundManager::stopAll(); }
};

TEST_P(PauseStory, NothingMovesWhilePausedAndNothingIsLost)
{
    const Place& place = places[GetParam()];
    Harness harness;
    // The veil over the game is drawn again whenever it changes.
    harness.checkingLooks = true;
    place.reach(harness);
    ASSERT_TRUE(manager().paused());
    const sf::Image before = gameUnderTheVeil(harness);
    const float figure = place.moving(harness);
    harness.wait(3.f);
    EXPECT_TRUE(samePictures(gameUnderTheVeil(harness), before)) << "nothing moved in three seconds";
    EXPECT_EQ(place.moving(harness), figure);
    harness.screenshot(std::string("paused-") + std::to_string(GetParam()));

    pressP(harness);
    ASSERT_FALSE(manager().paused());
    place.goesOn(harness);
}

INSTANTIATE_TEST_SUITE_P(Places, PauseStory, ::testing::Range<std::size_t>(0, std::size(places)));

// The menu's task loads on a real thread: the game's clock waits for it.
void waitForMenu(Harness& harness)
{
    ASSERT_TRUE(harness.runUntil([&] { return dynamic_cast<Menu*>(&harness.screen()) != nullptr; }, 60));
    while (harness.screenAs<Menu>().isLoading())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    harness.frame();
}

// With reading aloud on, the veil says its title and the choice lit, and each choice the arrows
// light; Enter takes it.
TEST(PauseVeil, ItsChoicesAreTakenFromTheKeysAndSaid)
{
    Harness harness;
    harness.checkingLooks = true;
    Narrator::getInstance()->setReadingAloud(true);
    // The options' pictures, which the menu loads before any game.
    TextureManager::loadMenuTextures();
    harness.startGame();
    const auto said = [&] { return harness.consoleSinceLastCall(); };
    said();
    pressP(harness);
    EXPECT_EQ(said(), "[Pause]\nGuide: Pause. Reprendre\n");
    harness.tapKey(sf::Keyboard::Down);
    EXPECT_EQ(said(), "Guide: Options\n");
    harness.tapKey(sf::Keyboard::Enter);
    PauseMenu& veil = *dynamic_cast<PauseMenu*>(manager().pauseScreen.get());
    ASSERT_TRUE(veil.shownOptions) << "OPTIONS over the paused game";
    const sf::FloatRect back = veil.shownOptions->backButton->sprite.getGlobalBounds();
    harness.click(back.left + back.width / 2.f, back.top + back.height / 2.f);
    ASSERT_TRUE(harness.runUntil([&] { return !veil.shownOptions; }, 60))
        << "their back button leads back here";
    EXPECT_TRUE(manager().paused());
    said();
    for (const char* next : {"Menu", "Quitter", "Reprendre"})
    {
        harness.tapKey(sf::Keyboard::Down);
        EXPECT_EQ(said(), std::string("Guide: ") + next + "\n");
    }
    harness.tapKey(sf::Keyboard::Enter);
    EXPECT_FALSE(manager().paused());
    EXPECT_EQ(said(), "[Resume]\n");
    EXPECT_TRUE(box().visible) << "the line is still there";

    // MENU goes the way the end of the game goes: to the menu, the game gone.
    pressP(harness);
    harness.tapKey(sf::Keyboard::Up);
    harness.tapKey(sf::Keyboard::Up);
    EXPECT_EQ(dynamic_cast<PauseMenu&>(*manager().pauseScreen).lit, PauseMenu::menu) << "a new veil";
    harness.tapKey(sf::Keyboard::Enter);
    waitForMenu(harness);
    EXPECT_FALSE(manager().paused());
    SoundManager::stopAll();
}

// The window losing the focus pauses the game, once it had the focus: a new window may be told it
// lost it before it is given it. Escape and the window's close still quit at once, paused or not,
// as QUITTER does.
TEST(PauseVeil, FocusLostPausesAndEveryWayOutStillQuits)
{
    Harness harness;
    harness.startGame();
    // The display's own focus events of the frames so far are forgotten: the window stands
    // without the focus, as a new one.
    sf::Event focus{};
    focus.type = sf::Event::LostFocus;
    manager().handleWindowEvent(focus);
    manager().pausesWhenFocusLost = true;
    manager().handleWindowEvent(focus);
    EXPECT_FALSE(manager().paused()) << "never had the focus";
    focus.type = sf::Event::GainedFocus;
    manager().handleWindowEvent(focus);
    focus.type = sf::Event::LostFocus;
    manager().handleWindowEvent(focus);
    ASSERT_TRUE(manager().paused());
    focus.type = sf::Event::GainedFocus;
    manager().handleWindowEvent(focus);
    harness.frame();
    EXPECT_TRUE(manager().paused()) << "the focus back, the game waits for the player";

    sf::Event escape{};
    escape.type = sf::Event::KeyPressed;
    escape.key.code = sf::Keyboard::Escape;
    manager().handleWindowEvent(escape);
    EXPECT_FALSE(harness.window().open);
    harness.window().open = true;
    harness.tapKey(sf::Keyboard::Up);
    EXPECT_EQ(dynamic_cast<PauseMenu&>(*manager().pauseScreen).lit, PauseMenu::quit);
    harness.tapKey(sf::Keyboard::Enter);
    EXPECT_FALSE(harness.window().open);
    SoundManager::stopAll();
}
} // namespace
