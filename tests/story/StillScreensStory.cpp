#include "Harness.h"

#include "core/GameManager.h"
#include "data/Ids.h"
#include "dialogue/MessageBox.h"
#include "game/Game.h"
#include "game/MouseManager.h"
#include "game/RoomKit.h"
#include "items/Inventory.h"
#include "items/Object.h"
#include "resources/SoundManager.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Expo_trap.h"
#include "screens/Menu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

// Last: its macros (None, Status) name things in the headers above.
#include <X11/Xlib.h>

namespace
{
// Far from everything in the house's rooms.
const sf::Vector2f onNothing{960.f, 300.f};
const sf::Vector2f onRope{960, 538};

// The frames of the game on its own window, as the game runs them, each saying whether it was
// shown. The window's own events (its mapping, the focus, the other tests' windows coming and
// going on the same display) show a frame of their own: they are taken off the window first, and
// a frame that still met one is not counted.
class WindowFrames
{
public:
    explicit WindowFrames(Harness& harness)
        : harness(harness)
    {
    }

    bool next()
    {
        for (sf::Event event{}; harness.window().renderWindow.pollEvent(event);)
        {
        }
        harness.time().advance(sf::seconds(harness.step));
        return GameManager::getInstance()->frame();
    }
    // Whether the last frame met an event of the window's.
    static bool windowSpoke() { return !GameManager::getInstance()->eventsOfLastFrame().empty(); }
    int shownOf(int count)
    {
        int shown = 0;
        for (int i = 0; i < count; ++i)
            shown += next() && !windowSpoke();
        return shown;
    }
    // Frames until one is left unshown: the screen has come to rest.
    bool settle()
    {
        for (int i = 0; i < 30; ++i)
            if (!next())
                return true;
        return false;
    }

private:
    Harness& harness;
};

MessageBox& box()
{
    return *MessageBox::getInstance();
}

Inventory& bag()
{
    return *Inventory::getInstance();
}

// A game of its own, started and standing in the trap room, played on the window.
struct Play
{
    // The bag is a singleton: a play before may have left it open.
    Play()
    {
        harness.startGame();
        bag().open = false;
    }
    // A music still streaming when the process ends races OpenAL's own teardown.
    ~Play() { SoundManager::stopAll(); }

    Expo_trap& trap() { return harness.roomAs<Expo_trap>(); }
    Expo_livingRoom& livingRoom() { return harness.roomAs<Expo_livingRoom>(); }

    // A room with its line closed and the pointer on nothing.
    void standIn(int room)
    {
        if (room != room::trap)
            harness.goToRoom(room);
        box().visible = false;
        harness.moveTo(onNothing.x, onNothing.y);
        harness.frame();
    }
    void inTheLitLivingRoom()
    {
        standIn(room::livingRoom);
        livingRoom().light = Expo_livingRoom::Light::lit;
    }

    Harness harness;
    WindowFrames window{harness};
};

// What a test does to a play: brings it to a state, or does something in it.
using Step = std::function<void(Play&)>;

struct StillState
{
    const char* name;
    Step setup;
};
} // namespace

// Once a still screen is on the window, the frames that follow draw and show nothing, however long
// the player looks at it.
TEST(StillScreensStory, AStillScreenIsShownOnceAndLeftOnTheWindow)
{
    const StillState states[] = {
        {"the trap room", [](Play& s) { s.standIn(room::trap); }},
        {"the dark living room", [](Play& s) { s.standIn(room::livingRoom); }},
        {"the lit living room", [](Play& s) { s.inTheLitLivingRoom(); }},
        {"the chest's close-up",
         [](Play& s)
         {
             s.inTheLitLivingRoom();
             s.livingRoom().chest = Expo_livingRoom::Chest::closeUp;
         }},
        {"the open bag",
         [](Play& s)
         {
             s.standIn(room::trap);
             bag().open = true;
         }},
        {"a line read whole",
         [](Play& s)
         {
             s.standIn(room::trap);
             RoomKit::say(speaker::hansel, "Tout est dit.");
             box().completeLine();
         }},
    };
    for (const StillState& state : states)
    {
        SCOPED_TRACE(state.name);
        Play play;
        state.setup(play);
        ASSERT_TRUE(play.window.settle());
        EXPECT_EQ(play.window.shownOf(120), 0);
    }
}

TEST(StillScreensStory, TheMenuIsShownOnceItHasLoaded)
{
    Harness harness;
    WindowFrames window(harness);
    harness.showScreen(screen::menu);
    Menu& menu = harness.screenAs<Menu>();
    harness.moveTo(onNothing.x, onNothing.y);
    // Its picture and buttons come in from its loading task: a frame that sees them shows them.
    const GameManager* manager = GameManager::getInstance();
    Look shown;
    auto frame = [&]
    {
        if (window.next())
            shown = manager->lookOfLastFrame();
    };
    while (menu.isLoading())
    {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_TRUE(shown == manager->lookOfLastFrame()) << "the loaded menu is on the window";
    EXPECT_EQ(window.shownOf(120), 0);
    // The pointer on a button: its mark and the cursor, in one frame.
    const sf::FloatRect play = menu.buttons[MenuButton::Play].load()->sprite.getGlobalBounds();
    harness.moveTo(play.left + play.width / 2.f, play.top + play.height / 2.f);
    EXPECT_TRUE(window.next());
    EXPECT_EQ(window.shownOf(60), 0);
    SoundManager::stopAll();
}

// What the player does shows the frame it is done in, and no more once the screen is still again.
TEST(StillScreensStory, EachThingThePlayerDoesShowsItsFrame)
{
    struct Deed
    {
        const char* name;
        Step setup;
        Step deed;
    };
    const Deed deeds[] = {
        {"the pointer moves", [](Play& s) { s.standIn(room::trap); },
         [](Play& s) { s.harness.moveTo(700.f, 500.f); }},
        {"the pointer comes onto the rope", [](Play& s) { s.standIn(room::trap); },
         [](Play& s) { s.harness.moveTo(onRope.x, onRope.y); }},
        {"Tab shows what can be clicked", [](Play& s) { s.standIn(room::trap); },
         [](Play& s) { s.harness.holdKey(sf::Keyboard::Tab); }},
        {"I opens the bag", [](Play& s) { s.standIn(room::trap); },
         [](Play& s) { s.harness.holdKey(sf::Keyboard::I); }},
        {"the light follows the pointer", [](Play& s) { s.inTheLitLivingRoom(); },
         [](Play& s) { s.harness.moveTo(1400.f, 600.f); }},
        {"a wheel of the lock turns",
         [](Play& s)
         {
             s.inTheLitLivingRoom();
             s.livingRoom().chest = Expo_livingRoom::Chest::closeUp;
             const sf::FloatRect arrow = s.livingRoom().arrowsUp[0].getGlobalBounds();
             s.harness.moveTo(arrow.left + arrow.width / 2.f, arrow.top + arrow.height / 2.f);
         },
         [](Play& s) { s.harness.press(); }},
    };
    for (const Deed& deed : deeds)
    {
        SCOPED_TRACE(deed.name);
        Play play;
        deed.setup(play);
        ASSERT_TRUE(play.window.settle());
        const Look before = GameManager::getInstance()->lookOfLastFrame();
        deed.deed(play);
        EXPECT_TRUE(play.window.next());
        EXPECT_FALSE(GameManager::getInstance()->lookOfLastFrame() == before);
        EXPECT_TRUE(play.window.settle());
        EXPECT_EQ(play.window.shownOf(30), 0);
    }
}

// What moves by itself shows a frame whenever it has moved, and only then: a letter typed, a step of
// Hansel's gnawing, an object on its way to the bag.
TEST(StillScreensStory, WhatMovesByItselfShowsAFrameAtEachStepAndNoneBetween)
{
    struct Motion
    {
        const char* name;
        Step setup;
        // Where the motion stands, as the player could tell it from the screen.
        std::function<std::string(Play&)> where;
        int frames;
    };
    const Motion motions[] = {
        {"a line typed letter by letter",
         [](Play& s)
         {
             s.standIn(room::trap);
             RoomKit::say(speaker::hansel, "Encore une ligne, tapée lettre par lettre.");
         },
         [](Play&) { return box().lineText->shownText; }, 60 * 5},
        {"Hansel gnawing the rope",
         [](Play& s)
         {
             s.standIn(room::trap);
             s.harness.click(onRope.x, onRope.y);
             s.harness.moveTo(onNothing.x, onNothing.y);
         },
         [](Play& s)
         { return std::to_string(s.trap().frameColumn) + "," + std::to_string(s.trap().frameRow); },
         60 * 3},
        {"the receipt flying to the bag",
         [](Play& s)
         {
             s.inTheLitLivingRoom();
             s.livingRoom().lying.put(item::receipt);
             s.livingRoom().lying.take(item::receipt);
         },
         [](Play& s)
         {
             const Object& receipt = *s.livingRoom().lying.find(item::receipt);
             std::ostringstream where;
             where << receipt.active << " " << receipt.sprite.getPosition().x << ","
                   << receipt.sprite.getPosition().y;
             return where.str();
         },
         60 * 3},
    };
    for (const Motion& motion : motions)
    {
        SCOPED_TRACE(motion.name);
        Play play;
        motion.setup(play);
        play.window.next();
        int steps = 0;
        for (int frame = 0; frame < motion.frames; ++frame)
        {
            const std::string before = motion.where(play);
            const sf::Texture* cursor = MouseManager::getInstance()->sprite.getTexture();
            const bool shown = play.window.next();
            const bool moved =
                motion.where(play) != before || MouseManager::getInstance()->sprite.getTexture() != cursor;
            if (!WindowFrames::windowSpoke())
            {
                EXPECT_EQ(shown, moved) << "frame " << frame << " at " << motion.where(play);
            }
            steps += moved;
        }
        EXPECT_GE(steps, 3);
    }
}

// A screen that cannot tell what it draws is drawn in every frame.
TEST(StillScreensStory, AScreenThatCannotTellIsDrawnInEveryFrame)
{
    class Untold final : public Scene
    {
    public:
        void update() override {}

    protected:
        void draw(sf::RenderTarget&, sf::RenderStates) const override {}
    };
    Harness harness;
    WindowFrames window(harness);
    GameManager* manager = GameManager::getInstance();
    manager->scene = std::make_unique<Untold>();
    // It asks for no other screen.
    manager->scene->screenNumber = manager->currentScreenNumber;
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame)
        shown += window.next();
    EXPECT_EQ(shown, 60);
    EXPECT_NE(dynamic_cast<Untold*>(manager->scene.get()), nullptr);
}

// When the window system exposes the window (uncovered, mapped again), what it showed may be gone:
// the next frame is drawn, though nothing in the game moved. The display is asked to expose it as
// it does when a window over it goes; the tests' windows share one display and cover one another.
TEST(StillScreensStory, AnExposedWindowIsDrawnAgain)
{
    Play play;
    play.harness.window().listensForExposure = true;
    play.standIn(room::trap);
    ASSERT_TRUE(play.window.settle());
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display);
    XEvent exposure{};
    exposure.xexpose.type = Expose;
    exposure.xexpose.window = play.harness.window().renderWindow.getSystemHandle();
    exposure.xexpose.width = 400;
    exposure.xexpose.height = 300;
    XSendEvent(display.get(), exposure.xexpose.window, False, ExposureMask, &exposure);
    XFlush(display.get());
    // The display passes it on in its own time: a wait on the display, not on the game's clock,
    // which moves only with the frames.
    bool shown = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!shown && std::chrono::steady_clock::now() < deadline)
    {
        shown = play.window.next();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(play.window.settle());
}
