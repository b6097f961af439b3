/*
 * Feeds hand-built SFML events to a WindowInputDevice and checks which keys, buttons and mouse
 * position it then reports. Events go in through handleEvent, and beginFrame must follow before
 * the queries can show their effect, so the tests depend on the order of those two calls. One test
 * runs a table of event sequences through a single frame each, while the others step through
 * several frames to pin down when a change becomes visible and how long a short press lasts.
 */
#include "core/WindowInputDevice.h"

#include <SFML/Window/Window.hpp>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// Zero-initialises the event and sets only its type, which is enough for focus events; the other
// builders start from it and then fill in the union member that matches their type.
sf::Event focus(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}

sf::Event key(sf::Event::EventType type, sf::Keyboard::Key code)
{
    sf::Event event = focus(type);
    event.key.code = code;
    return event;
}

// The position matters as much as the button: the tests expect a press or release to move the
// reported mouse position even without a MouseMoved event.
sf::Event button(sf::Event::EventType type, sf::Mouse::Button which, int x, int y)
{
    sf::Event event = focus(type);
    event.mouseButton = {which, x, y};
    return event;
}

sf::Event moved(int x, int y)
{
    sf::Event event = focus(sf::Event::MouseMoved);
    event.mouseMove = {x, y};
    return event;
}

const sf::Event lost = focus(sf::Event::LostFocus);
const sf::Event gained = focus(sf::Event::GainedFocus);
const sf::Event pressA = key(sf::Event::KeyPressed, sf::Keyboard::A);
const sf::Event releaseA = key(sf::Event::KeyReleased, sf::Keyboard::A);
const sf::Event pressLeft = button(sf::Event::MouseButtonPressed, sf::Mouse::Left, 10, 20);

// One table row: events handled in order before a single frame, then the state expected in that
// frame. The sets hold SFML enum values as ints, and any code not listed is expected to be up.
struct Sequence
{
    const char* name;
    std::vector<sf::Event> events;
    std::set<int> keysHeld;
    std::set<int> buttonsHeld;
    sf::Vector2i mouse;
};
} // namespace

TEST(WindowInputDevice, TheStateIsWhatTheWindowsEventsLeft)
{
    // Losing the focus clears keys and buttons but not the position: pressLeft then lost still
    // expects {10, 20}. Input arriving while the focus is away changes nothing, so lost followed
    // by moved(300, 400) still expects {0, 0}.
    const Sequence sequences[] = {
        {"a key pressed is held", {pressA}, {sf::Keyboard::A}, {}, {0, 0}},
        {"a key tapped between two frames is held for the next",
         {pressA, releaseA},
         {sf::Keyboard::A},
         {},
         {0, 0}},
        {"a click holds the button where it was",
         {moved(300, 400), pressLeft},
         {},
         {sf::Mouse::Left},
         {10, 20}},
        {"a click between two frames is held for the next, where it was let go",
         {pressLeft, button(sf::Event::MouseButtonReleased, sf::Mouse::Left, 30, 40)},
         {},
         {sf::Mouse::Left},
         {30, 40}},
        {"the focus lost before a frame saw the tap lets go of it", {pressA, releaseA, lost}, {}, {}, {0, 0}},
        {"the focus lost lets go of what is held", {pressA, pressLeft, lost}, {}, {}, {10, 20}},
        {"nothing counts while another window has the focus",
         {lost, pressA, pressLeft, moved(300, 400)},
         {},
         {},
         {0, 0}},
        {"held through the focus going and coming back: up until pressed again",
         {pressA, lost, gained},
         {},
         {},
         {0, 0}},
        {"the focus back, a press counts again", {lost, gained, pressA}, {sf::Keyboard::A}, {}, {0, 0}},
        {"keys the library does not know are no key",
         {key(sf::Event::KeyPressed, sf::Keyboard::Unknown)},
         {},
         {},
         {0, 0}},
    };
    // The window the position is read in; the device keeps the game window's pixels.
    const sf::Window window;
    for (const Sequence& sequence : sequences)
    {
        SCOPED_TRACE(sequence.name);
        // A new device for each row keeps held keys, focus and position from leaking into the next
        // one.
        WindowInputDevice device;
        for (const sf::Event& event : sequence.events)
            device.handleEvent(event);
        // Exactly one frame is begun, so a press and release handled above must still read as held
        // here.
        device.beginFrame();
        // Every code is checked, not just the expected ones, so a key wrongly reported as held
        // fails too.
        for (int code = 0; code < sf::Keyboard::KeyCount; ++code)
            EXPECT_EQ(device.isKeyPressed(static_cast<sf::Keyboard::Key>(code)),
                      sequence.keysHeld.count(code) != 0)
                << "key " << code;
        for (int which = 0; which < sf::Mouse::ButtonCount; ++which)
            EXPECT_EQ(device.isButtonPressed(static_cast<sf::Mouse::Button>(which)),
                      sequence.buttonsHeld.count(which) != 0)
                << "button " << which;
        EXPECT_EQ(device.getPosition(window), sequence.mouse);
    }
}

TEST(WindowInputDevice, AFrameReadsTheStateTakenAtItsStart)
{
    const sf::Window window;
    WindowInputDevice device;
    device.handleEvent(pressLeft);
    device.beginFrame();
    // Arrives after the frame began, so the button and position stay at the press's values, {10,
    // 20}, until the next beginFrame brings in {50, 60}.
    device.handleEvent(button(sf::Event::MouseButtonReleased, sf::Mouse::Left, 50, 60));
    device.handleEvent(pressA);
    EXPECT_TRUE(device.isButtonPressed(sf::Mouse::Left)) << "let go halfway through the frame";
    EXPECT_FALSE(device.isKeyPressed(sf::Keyboard::A)) << "pressed halfway through the frame";
    EXPECT_EQ(device.getPosition(window), sf::Vector2i(10, 20));
    device.beginFrame();
    EXPECT_FALSE(device.isButtonPressed(sf::Mouse::Left));
    EXPECT_TRUE(device.isKeyPressed(sf::Keyboard::A));
    EXPECT_EQ(device.getPosition(window), sf::Vector2i(50, 60));
}

// A tap on a touchpad, or a quick click, comes as a press and its release between two frames: the
// frame after holds the button, the one after that lets it go, so that a room sees a click.
TEST(WindowInputDevice, APressLetGoBeforeAnyFrameSawItIsHeldForOneFrame)
{
    const sf::Event releaseLeft = button(sf::Event::MouseButtonReleased, sf::Mouse::Left, 10, 20);
    WindowInputDevice device;
    device.handleEvent(pressLeft);
    device.handleEvent(releaseLeft);
    device.beginFrame();
    EXPECT_TRUE(device.isButtonPressed(sf::Mouse::Left));
    device.beginFrame();
    EXPECT_FALSE(device.isButtonPressed(sf::Mouse::Left));

    // Pressed again before the frame: still held, and let go as any held button is.
    device.handleEvent(pressLeft);
    device.handleEvent(releaseLeft);
    device.handleEvent(pressLeft);
    device.beginFrame();
    // The second frame tells a real hold from a one-frame tap: the earlier release must not end
    // the newer press.
    device.beginFrame();
    EXPECT_TRUE(device.isButtonPressed(sf::Mouse::Left));
    device.handleEvent(releaseLeft);
    device.beginFrame();
    EXPECT_FALSE(device.isButtonPressed(sf::Mouse::Left));
}
