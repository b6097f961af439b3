#include "Harness.h"

#include "core/GameManager.h"
#include "resources/ALoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace
{
// A screen whose loading task, on a thread of its own like a menu's, waits until it is let go:
// a file that never finishes reading.
class StuckLoaderScene : public Scene, public ALoader
{
public:
    StuckLoaderScene()
    {
        addLoader();
        std::thread(
            [this, go = letGo.get_future()]
            {
                go.wait();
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
} // namespace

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

    sf::Event escape{};
    escape.type = sf::Event::KeyPressed;
    escape.key.code = sf::Keyboard::Escape;
    manager->handleWindowEvent(escape);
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
