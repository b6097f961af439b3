/*
 * Checks how GameManager::handleWindowEvent answers window events: it closes the window, toggles
 * fullscreen and hands events on to the current screen. The WindowEvents fixture puts a
 * RecordingScene in the manager, so a test can feed in hand-made events and then read both the
 * window's state and the types the screen received. The last test needs no fixture, since it only
 * asks GameWindow::windowedMode for a size.
 */
#include "Harness.h"

#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A screen that keeps the events handed to it.
class RecordingScene : public Scene
{
public:
    void update() override {}
    void handleEvent(sf::Event event) override { types.push_back(event.type); }
    std::vector<sf::Event::EventType> types;

protected:
    void draw(sf::RenderTarget&, sf::RenderStates) const override {}
};

sf::Event event(sf::Event::EventType type, sf::Keyboard::Key code = sf::Keyboard::Unknown)
{
    // The parts of an sf::Event share one union, so the key code is written even for Closed and
    // MouseMoved. The tests look only at the type of those.
    sf::Event made{};
    made.type = type;
    made.key.code = code;
    return made;
}

// A harness whose screen records the window's events.
class WindowEvents : public ::testing::Test
{
protected:
    WindowEvents()
    {
        auto recording = std::make_unique<RecordingScene>();
        // The manager owns the scene once it is moved below, so this plain pointer is good only as
        // long as the manager keeps that scene.
        scene = recording.get();
        // With the number already current, the new scene does not ask for a switch.
        recording->screenNumber = manager->currentScreenNumber;
        manager->scene = std::move(recording);
    }

    // Members are initialised in the order they are declared, so the Harness stands before the
    // manager is fetched and before the constructor body changes its scene.
    Harness harness;
    GameManager* manager = GameManager::getInstance();
    RecordingScene* scene = nullptr;
};
} // namespace

TEST_F(WindowEvents, TheWindowsCloseAndEscapesOwnPressQuit)
{
    const struct
    {
        const char* name;
        sf::Event event;
        bool quits;
    } rows[] = {
        {"the window's close", event(sf::Event::Closed), true},
        {"Escape pressed", event(sf::Event::KeyPressed, sf::Keyboard::Escape), true},
        {"Escape let go", event(sf::Event::KeyReleased, sf::Keyboard::Escape), false},
        {"another key while Escape is held", event(sf::Event::KeyPressed, sf::Keyboard::A), false},
        {"the mouse moved while Escape is held", event(sf::Event::MouseMoved), false},
    };
    // Held, as far as what the game reads goes, without a press in the game's window.
    harness.holdKey(sf::Keyboard::Escape);
    harness.takeInput();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A row that quits leaves the window closed, so each row opens it again and starts with an
        // empty record; the comparison below then also shows that the event was handed on exactly
        // once.
        harness.window().open = true;
        scene->types.clear();
        manager->handleWindowEvent(row.event);
        EXPECT_EQ(harness.window().open, !row.quits);
        EXPECT_EQ(scene->types, std::vector<sf::Event::EventType>{row.event.type}) << "the screen has it too";
    }
}

TEST_F(WindowEvents, F5TogglesOnItsOwnPressIntoACentredWindowShowingTheWholeWorld)
{
    sf::RenderWindow& window = harness.window().renderWindow;
    harness.holdKey(sf::Keyboard::F5);
    harness.takeInput();
    for (const sf::Event& other :
         {event(sf::Event::KeyPressed, sf::Keyboard::A), event(sf::Event::KeyReleased, sf::Keyboard::F5)})
        manager->handleWindowEvent(other);
    EXPECT_TRUE(harness.window().fullscreen) << "no toggle but on F5's own press";

    manager->handleWindowEvent(event(sf::Event::KeyPressed, sf::Keyboard::F5));
    EXPECT_FALSE(harness.window().fullscreen);
    // Nine tenths of 1920x1080, with half of what is left on each side: (1920 - 1728) / 2 = 96 and
    // (1080 - 972) / 2 = 54.
    EXPECT_EQ(window.getSize(), sf::Vector2u(1728, 972));
    EXPECT_EQ(window.getPosition(), sf::Vector2i(96, 54));
    // In the same frame, before the frame sets the world view on the new window.
    const struct
    {
        sf::Vector2i pixel;
        sf::Vector2f world;
    } points[] = {
        {{0, 0}, {0.f, 0.f}}, {{864, 486}, {960.f, 540.f}}, {{1727, 971}, {1918.8889f, 1078.8889f}}};
    // One window pixel covers 1920 / 1728 = 1.1111 world units, so pixel 864 is at 960 and the
    // last column, 1727, at 1918.8889, just short of the world's edge.
    for (const auto& point : points)
    {
        harness.moveTo(static_cast<float>(point.pixel.x), static_cast<float>(point.pixel.y));
        harness.takeInput();
        const sf::Vector2f world = harness.window().pointer();
        EXPECT_NEAR(world.x, point.world.x, 0.01f) << point.pixel.x;
        EXPECT_NEAR(world.y, point.world.y, 0.01f) << point.pixel.y;
    }

    manager->handleWindowEvent(event(sf::Event::KeyPressed, sf::Keyboard::F5));
    EXPECT_TRUE(harness.window().fullscreen);
    EXPECT_EQ(window.getSize(), sf::Vector2u(1920, 1080));
}

TEST(WindowedMode, TheLargest16By9WithinNineTenthsOfTheDesktop)
{
    // Sizes are whole multiples of 16 by 9, and the tighter side decides. For 1366x768, nine
    // tenths are 1229.4 by 691.2; 76 times 16 by 9 gives 1216x684, and 77 would be too wide. The
    // ultrawide desktop is bound by its height, the upright one by its width.
    const struct
    {
        sf::VideoMode desktop;
        sf::Vector2u window;
    } rows[] = {
        {{1920, 1080}, {1728, 972}}, {{2560, 1440}, {2304, 1296}}, {{1366, 768}, {1216, 684}},
        {{1280, 1024}, {1152, 648}}, {{3440, 1440}, {2304, 1296}}, {{1080, 1920}, {960, 540}},
    };
    for (const auto& row : rows)
    {
        const sf::VideoMode mode = GameWindow::windowedMode(row.desktop);
        EXPECT_EQ(sf::Vector2u(mode.width, mode.height), row.window)
            << row.desktop.width << "x" << row.desktop.height;
        EXPECT_EQ(mode.bitsPerPixel, row.desktop.bitsPerPixel);
    }
}
