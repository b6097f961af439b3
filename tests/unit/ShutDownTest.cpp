#include "Harness.h"

#include "core/GameManager.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "game/Game.h"
#include "resources/ALoader.h"
#include "screens/Menu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace
{
// A screen whose loading task, on a thread of its own like a menu's, waits until it is let go:
// a file that never finishes reading. Never let go, it gives up after a minute, so that an end
// of the program that waits for it fails by the test's own bound instead of hanging the test.
class StuckLoaderScene : public Scene, public ALoader
{
public:
    StuckLoaderScene()
    {
        addLoader();
        std::thread(
            [this, go = letGo.get_future()]
            {
                go.wait_for(std::chrono::minutes(1));
                finishLoading();
            })
            .detach();
    }
    void update() override {}
    void release()
    {
        letGo.set_value();
        while (isLoading())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    void draw(sf::RenderTarget&, sf::RenderStates) const override {}
    std::promise<void> letGo;
};

sf::Event escapeKey()
{
    sf::Event escape{};
    escape.type = sf::Event::KeyPressed;
    escape.key.code = sf::Keyboard::Escape;
    return escape;
}

// How long the end of the program takes on the game's own clock, which moves a millisecond at
// every reading: what it waits for, however fast the machine.
sf::Time timeToQuit(Harness& harness)
{
    GameManager* manager = GameManager::getInstance();
    manager->handleWindowEvent(escapeKey());
    EXPECT_FALSE(harness.window().open) << "Escape quits";
    harness.time().advanceOnEveryReading(sf::milliseconds(1));
    const sf::Time quit = harness.time().now();
    manager->shutDown();
    return harness.time().now() - quit;
}
} // namespace

// Escape ends the game within half a second wherever the player stands: on the logo with its
// task loading, on the menu as it loads and once it has, in the options, during the opening film,
// in a room with a line typing, in the death scene and during the credits.
TEST(Quitting, EndsWithinHalfASecondFromEveryScreen)
{
    const struct
    {
        const char* where;
        std::function<void(Harness&)> reach;
    } screens[] = {
        {"the logo", [](Harness& h) { h.showScreen(screen::intro); }},
        {"the menu loading", [](Harness& h) { h.showScreen(screen::menu); }},
        {"the menu",
         [](Harness& h)
         {
             h.showScreen(screen::menu);
             ASSERT_TRUE(h.runUntil([&] { return !h.screenAs<Menu>().isLoading(); }, 100000));
         }},
        {"the options", [](Harness& h) { h.showScreen(screen::options); }},
        {"the opening film",
         [](Harness& h)
         {
             h.showScreen(screen::game);
             h.frames(10);
         }},
        {"a room with a line typing", [](Harness& h) { h.startGame(); }},
        {"the death scene",
         [](Harness& h)
         {
             h.startGame();
             h.goToRoom(room::firstCrossing);
             h.goToRoom(room::death);
         }},
        {"the credits",
         [](Harness& h)
         {
             h.showScreen(screen::victory);
             h.wait(20.f);
         }},
    };
    for (const auto& screen : screens)
    {
        SCOPED_TRACE(screen.where);
        Harness harness;
        screen.reach(harness);
        harness.frames(3);
        EXPECT_LE(timeToQuit(harness), sf::milliseconds(500));
    }
}

// In the loading screen's suite, so that it also runs under ThreadSanitizer.
TEST(LoadingScreen, EscapeEndsTheGameInHalfASecondThoughALoaderIsStuck)
{
    Harness harness;
    GameManager* manager = GameManager::getInstance();
    auto stuck = std::make_unique<StuckLoaderScene>();
    StuckLoaderScene* screen = stuck.get();
    stuck->screenNumber = manager->currentScreenNumber;
    manager->scene = std::move(stuck);
    harness.frames(3);

    manager->handleWindowEvent(escapeKey());
    ASSERT_FALSE(harness.window().open);
    // The game's clock moves as the end of the program reads it while it waits.
    harness.time().advanceOnEveryReading(sf::milliseconds(1));
    const sf::Time quit = harness.time().now();
    EXPECT_FALSE(manager->shutDown()) << "the loader did not finish";
    EXPECT_LE(harness.time().now() - quit, sf::milliseconds(500));
    EXPECT_EQ(manager->scene.get(), screen) << "the screen its task writes into stays";
    EXPECT_TRUE(screen->isLoading());

    screen->release();
    EXPECT_TRUE(manager->shutDown()) << "once the task is done, the program ends tidily";
    EXPECT_EQ(manager->scene, nullptr);
}
