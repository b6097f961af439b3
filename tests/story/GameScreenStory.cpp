/*
 * Runs the game screen frame by frame through a Harness and judges it by what it leaves behind:
 * printed lines, public fields, sounds and pixels. Most tests start from gameInProbeRoom, which
 * puts a ProbeRoom in the game's place for rooms; writing roomNumber then asks for a change, and
 * the next frame carries it out. The bag, the two boxes and the sounds are singletons shared with
 * the game, so the tests read and set them directly. Console checks depend on order:
 * consoleSinceLastCall hands over what was printed since its last call, so a bare call clears the
 * way before a checked step.
 */
#include "Harness.h"

#include "core/GameManager.h"
#include "core/MgnController.h"
#include "data/Ids.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "game/GameIntro.h"
#include "game/HUD.h"
#include "items/Inventory.h"
#include "resources/ResourcePath.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"
#include "rooms/EmptyRoom.h"
#include "rooms/Expo_trap.h"
#include "rooms/Maison_close.h"

#include <SFML/OpenGL.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A room that takes every click in its input pass when asked to, and tells when it goes.
class ProbeRoom : public EmptyRoom
{
public:
    // The flag belongs to the test and is written by the destructor, so it has to outlive the
    // room. Null means the test does not ask.
    explicit ProbeRoom(bool* destroyedFlag = nullptr)
        : destroyed(destroyedFlag)
    {
    }
    ~ProbeRoom() override
    {
        if (destroyed)
            *destroyed = true;
    }
    void handleInput() override
    {
        // Latching marks the click as taken, so the game no longer finds a fresh one after the
        // room's input pass. The test of the dropped item turns on this difference.
        if (takesClicks && MgnController::getInstance()->freshLeftClick())
            MgnController::getInstance()->latchLeftClick();
    }
    // One count for each time the game runs this room, which lets a test tell that the room stayed
    // and went on running.
    void update() override { ++updates; }

    bool* destroyed;
    bool takesClicks = false;
    int updates = 0;
};

// A point on the bag button. Its edges are tested apart, from the layout's own numbers.
const sf::Vector2f bagButton{1870.f, 30.f};

// A game past its video, standing in a probe room that says it is room `number`.
ProbeRoom& gameInProbeRoom(Harness& harness, int number = 1, bool* destroyed = nullptr)
{
    Game& game = harness.startGame();
    auto probe = std::make_unique<ProbeRoom>(destroyed);
    // Taken before the move, which leaves the pointer empty. The room keeps its address, so the
    // reference holds until the game replaces the room or goes itself.
    ProbeRoom& room = *probe;
    game.room = std::move(probe);
    // Both numbers have to agree: the game changes rooms when the room's number differs from its
    // current one, so setting only one would replace the probe in the next frame.
    game.room->roomNumber = number;
    game.currentRoomNumber = number;
    // The boxes are shared by the whole program, and a visible one keeps the bag button from
    // working, so both are hidden before a test starts clicking.
    MessageBox::getInstance()->visible = false;
    AnswerBox::getInstance()->visible = false;
    return room;
}

// A film's pictures on its stream's timeline, as FFmpeg's own tool lists them.
std::vector<sf::Time> pictureTimes(const std::string& film)
{
    // The options leave one bare number of seconds on each line. The single quotes keep a path
    // with spaces in one piece for the shell. Without ffprobe on the machine the list comes back
    // empty, which the caller's check on its size reports.
    const std::string command = "ffprobe -v error -select_streams v -show_entries frame=pts_time "
                                "-of default=noprint_wrappers=1:nokey=1 '" +
                                film + "'";
    // The pipe is closed by pclose on the way out. When popen fails the pointer is null: pclose is
    // not called, and the loop below does not start.
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(command.c_str(), "r"), pclose);
    std::vector<sf::Time> times;
    std::array<char, 64> line{};
    // A line such as 0.041667 becomes 41667 microseconds; rounding keeps a product just under the
    // whole number from losing one. A blank line is skipped because atof would read it as 0 and
    // add a picture that does not exist.
    while (listing && std::fgets(line.data(), static_cast<int>(line.size()), listing.get()))
        if (line[0] != '\n')
            times.push_back(sf::microseconds(std::llround(std::atof(line.data()) * 1e6)));
    return times;
}

// Empty for a room that is not a death scene or has no narration, so a comparison with an expected
// beginning fails instead of following a null pointer.
std::string narrationOf(const GameScene& room)
{
    const auto* death = dynamic_cast<const DeathScene*>(&room);
    return death && death->narration ? death->narration->fullText : std::string();
}
} // namespace

TEST(GameScreenStory, ANewGameEmptiesTheBagPlaysTheVideoThenTheFirstRoom)
{
    Harness harness;
    // The screwdriver is made before the game screen is shown, so the textures are loaded here
    // first.
    TextureManager::loadGameTextures();
    Inventory* bag = Inventory::getInstance();
    bag->addItem(std::make_unique<A_InventoryObject>(item::screwdriver));
    // The bag outlives a game. An item is put in it and in hand first, so that finding it empty
    // afterwards can only be the new game's doing.
    bag->items[0]->selected = true;
    bag->holding = true;
    harness.consoleSinceLastCall();

    harness.showScreen(screen::game);
    Game& game = harness.screenAs<Game>();
    // Compared whole: emptying the bag must print nothing of its own.
    EXPECT_EQ(harness.consoleSinceLastCall(), "[Game]\nGame intro constructor\n");
    EXPECT_TRUE(bag->items.empty());
    EXPECT_FALSE(bag->holding);
    EXPECT_TRUE(game.videoPlaying);
    EXPECT_TRUE(dynamic_cast<GameIntro*>(game.room.get()));
    EXPECT_EQ(game.room->roomNumber, room::gameIntro);

    // During the video the keys, the bag button and clicks do nothing, and no room runs.
    harness.holdKey(sf::Keyboard::I);
    // Both keys stay held through the whole video, so any frame that read them would open the bag
    // or fill it.
    harness.holdKey(sf::Keyboard::A);
    harness.moveTo(bagButton.x, bagButton.y);
    harness.press();
    // The input pass and the event are also handed to the game directly, besides the frames below,
    // so both ways in are tried while the video plays.
    game.handleInput();
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    game.handleEvent(event);
    int videoFrames = 0;
    // The limit of 3600 frames, a minute at sixty a second, ends the loop if the video never does;
    // the check after it then fails.
    while (game.videoPlaying && videoFrames < 60 * 60)
    {
        harness.frame();
        ++videoFrames;
    }
    EXPECT_FALSE(game.videoPlaying) << "the video ends";
    EXPECT_GT(videoFrames, 60 * 5) << "the opening video lasts several seconds";
    EXPECT_FALSE(harness.printed("Open inventory"));
    EXPECT_TRUE(bag->items.empty());
    EXPECT_FALSE(bag->open);
    EXPECT_EQ(game.currentRoomNumber, room::gameIntro) << "the frame the video ends runs no room";
    EXPECT_FALSE(bag->initialised);

    harness.releaseKey(sf::Keyboard::I);
    harness.releaseKey(sf::Keyboard::A);
    harness.release();
    harness.frame();
    EXPECT_EQ(game.currentRoomNumber, room::trap);
    EXPECT_TRUE(dynamic_cast<Expo_trap*>(game.room.get())) << "the intro room asks for the trap room at once";
    EXPECT_EQ(game.room->roomNumber, room::trap);
    EXPECT_TRUE(harness.printed("Init inventory"));
}

// On the window, the film's every picture is shown once, in the frame whose time on the game's clock
// reaches it; the frames between pictures neither draw nor show anything, and leave the picture on
// the screen. The pointer moved shows a frame for the cursor.
TEST(GameScreenStory, TheFilmShowsEachPictureOnceAndDrawsNothingBetween)
{
    const std::vector<sf::Time> pictures = pictureTimes(ResourcePath::resolve(resource::file::openingFilm));
    ASSERT_GT(pictures.size(), 200u);
    // The count of due pictures below starts after the first one and takes the film's clock from
    // the frame that shows it, which is right only if that picture stands at zero.
    ASSERT_EQ(pictures.front(), sf::Time::Zero);
    Harness harness;
    TextureManager::loadGameTextures();
    harness.frames(3);
    GameManager* manager = GameManager::getInstance();
    sf::RenderWindow& screen = harness.window().renderWindow;
    // The window's own events (its mapping, the focus, its size, late on a busy machine) may show a
    // frame of their own: the test takes them off the window first, to tell those frames.
    bool windowEvents = false;
    // Returns whether the manager showed the frame. The clock moves before the frame runs, so the
    // time read after the call is the one the frame itself saw.
    auto frameOnScreen = [&]
    {
        windowEvents = false;
        for (sf::Event event{}; screen.pollEvent(event);)
            windowEvents = true;
        harness.time().advance(sf::seconds(harness.step));
        return manager->frame();
    };
    // What a frame leaves in the window's back buffer when it draws nothing: the mark painted there
    // before it.
    const sf::Color mark = sf::Color::Magenta;
    auto marked = [&]
    {
        screen.setActive(true);
        std::array<std::uint8_t, 4> pixel{};
        // OpenGL reads from the active context and counts rows from the bottom, so this is one
        // pixel a third of the way up. Its alpha is read but left out of the comparison.
        glReadPixels(static_cast<GLint>(screen.getSize().x / 2), static_cast<GLint>(screen.getSize().y / 3),
                     1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return sf::Color(pixel[0], pixel[1], pixel[2]) == mark;
    };

    // The game screen comes within a frame, as after a click on the menu: its first frame shows the
    // film's first picture.
    harness.screen().screenNumber = screen::game;
    ASSERT_TRUE(frameOnScreen());
    Game& game = harness.screenAs<Game>();
    ASSERT_TRUE(game.videoPlaying);
    const sf::Time start = harness.time().now();

    // The pointer moves once, halfway, in the frame after a picture's, which brings no picture.
    bool pointerMoved = false;
    bool shownBefore = true;
    // Index of the next picture to come. Picture 0 was shown by the frame above, which is also why
    // shownBefore starts true.
    std::size_t due = 1;
    std::vector<std::string> faults;
    int frame = 0;
    for (; frame < 60 * 20; ++frame)
    {
        const bool pointerMoves = !pointerMoved && frame >= 300 && shownBefore;
        if (pointerMoves)
        {
            harness.moveTo(700.f, 500.f);
            pointerMoved = true;
        }
        // Painted again before each frame, because a frame that draws covers it.
        screen.clear(mark);
        const bool shown = frameOnScreen();
        if (!game.videoPlaying)
        {
            EXPECT_TRUE(shown) << "the frame the film ends shows the room";
            break;
        }
        // A picture is due once the film's time reaches it, to the clock's microsecond.
        const sf::Time played = harness.time().now() - start + sf::microseconds(1);
        const std::size_t before = due;
        // A loop, since one step may pass several pictures; they then count as one new picture.
        // With steps of about 16.7 ms, a picture at 41.7 ms comes due in the third frame: 33.3 ms
        // falls short and 50 ms passes it.
        while (due < pictures.size() && pictures[due] <= played)
            ++due;
        const bool newPicture = due > before;
        const std::string when =
            "frame " + std::to_string(frame) + " at " + std::to_string(played.asMicroseconds()) + " us: ";
        // Checked both ways: a shown frame needs a reason, and an unshown one must have had none.
        // Window events only excuse a shown frame; they never demand one.
        if (shown ? !(newPicture || pointerMoves || windowEvents) : newPicture || pointerMoves)
            faults.push_back(when + (shown ? "shown" : "not shown") + (newPicture ? " with" : " without") +
                             " a new picture");
        if (!shown && !marked())
            faults.push_back(when + "drawn but not shown");
        shownBefore = shown;
    }
    std::string first;
    // Five are enough to see the pattern; a fault in every frame would otherwise fill the report
    // with hundreds of lines.
    for (std::size_t i = 0; i < std::min<std::size_t>(faults.size(), 5); ++i)
        first += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " frames, the first:\n" << first;
    EXPECT_EQ(due, pictures.size()) << "every picture came due before the film ended";
    EXPECT_GT(frame, 60 * 9) << "the film lasts its ten seconds";
}

TEST(GameScreenStory, RoomsSwitchByNumber)
{
    Harness harness;
    bool destroyed = false;
    ProbeRoom& probe = gameInProbeRoom(harness, room::trap, &destroyed);
    Game& game = harness.screenAs<Game>();
    // A room that asks for itself stays.
    probe.roomNumber = room::trap;
    harness.frames(3);
    EXPECT_EQ(game.room.get(), &probe);
    EXPECT_EQ(probe.updates, 3);
    // The last number written before the switch wins.
    probe.roomNumber = room::thirdCrossing;
    probe.roomNumber = room::livingRoom;
    harness.frame();
    // The switch destroyed the probe, so its reference is dead from here on and the test goes
    // through game.room.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(game.currentRoomNumber, room::livingRoom);
    EXPECT_EQ(game.room->roomNumber, room::livingRoom);
    // A death from a room without an ending of its own goes nowhere.
    game.room->roomNumber = room::death;
    harness.frame();
    EXPECT_EQ(game.currentRoomNumber, room::livingRoom);
}

TEST(GameScreenStory, EachDeadlyRoomTellsItsOwnEnding)
{
    Harness harness;
    struct Case
    {
        int room;
        const char* beginning;
    };
    const Case cases[] = {
        {room::firstCrossing, "Les douze coups de minuit"},
        {room::grandmothersStreet, "C'est ainsi que Hansel servit de repas"},
        {room::thirdCrossing, "Le chat botté prit alors la main"},
    };
    for (const Case& c : cases)
    {
        // A new game for each case. The probe only carries the number of the deadly room, which
        // shows that these endings are chosen by the number of the room being left.
        gameInProbeRoom(harness, c.room);
        harness.room().roomNumber = room::death;
        harness.frame();
        Game& game = harness.screenAs<Game>();
        ASSERT_TRUE(dynamic_cast<DeathScene*>(game.room.get())) << "from room " << c.room;
        EXPECT_EQ(game.currentRoomNumber, room::death);
        const std::string narration = narrationOf(*game.room);
        // Searching backwards from position 0 can only match at the start, so the result is 0
        // exactly when the narration begins with these words.
        EXPECT_EQ(narration.rfind(c.beginning, 0), 0u) << "from room " << c.room << ": " << narration;
    }

    // The cabaret's ending is read at the switch.
    harness.goToRoom(room::cabaret);
    // Here the number is not enough: the ending depends on endingNumber, so the real room is
    // needed instead of a probe.
    auto& cabaret = harness.roomAs<Maison_close>();
    cabaret.endingNumber = ending::ridingAlone;
    cabaret.roomNumber = room::death;
    harness.frame();
    const std::string narration = narrationOf(harness.room());
    EXPECT_EQ(narration.rfind("Oops, ma soeur !", 0), 0u) << narration;
}

TEST(GameScreenStory, RoomThirteenWinsAndTheRoomGoesWithTheGame)
{
    Harness harness;
    bool destroyed = false;
    ProbeRoom& probe = gameInProbeRoom(harness, room::cabaret, &destroyed);
    probe.roomNumber = room::victory;
    harness.frame();
    // Victory is a screen, not a room: the game is gone after this frame, and neither it nor the
    // probe may be used again.
    EXPECT_TRUE(dynamic_cast<Victory*>(&harness.screen()));
    EXPECT_TRUE(destroyed) << "leaving the game destroys its room, so that its music stops with it";
}

TEST(GameScreenStory, TheIKeyAndTheBagButtonOpenAndCloseTheBag)
{
    Harness harness;
    gameInProbeRoom(harness);
    Inventory* bag = Inventory::getInstance();
    sf::Sound* paper = SoundManager::getSound(resource::sound::receipt);
    harness.consoleSinceLastCall();

    harness.tapKey(sf::Keyboard::I);
    EXPECT_TRUE(bag->open);
    EXPECT_EQ(harness.consoleSinceLastCall(), "Open inventory\n");
    // A sound without samples cannot be playing, so its status is checked only when there is
    // something to play.
    if (paper && paper->getBuffer()->getSampleCount())
    {
        EXPECT_EQ(paper->getStatus(), sf::Sound::Playing) << "opening rustles the paper";
    }
    // Stopped by hand, so that a sound playing after the bag closes could only have been started
    // by the closing.
    if (paper)
        paper->stop();
    // Held down, the key toggles once.
    harness.holdKey(sf::Keyboard::I);
    harness.frames(10);
    harness.releaseKey(sf::Keyboard::I);
    harness.frame();
    EXPECT_FALSE(bag->open);
    EXPECT_EQ(harness.consoleSinceLastCall(), "Close inventory\n");
    if (paper)
    {
        EXPECT_EQ(paper->getStatus(), sf::Sound::Stopped) << "closing is silent";
    }

    harness.click(bagButton.x, bagButton.y);
    EXPECT_TRUE(bag->open);
    const layout::Point corner = layout::frame::inventoryButton;
    harness.click(corner.x, corner.y);
    EXPECT_FALSE(bag->open) << "the button's top-left corner is on it";
    // The button takes in its left edge but not its right one: x = left counts, x = left + width
    // does not. The bag is closed by now, so a click wrongly taken would open it.
    harness.click(corner.x + layout::frame::inventoryButtonWidth, 20.f);
    EXPECT_FALSE(bag->open) << "its right edge is not";
    EXPECT_EQ(harness.consoleSinceLastCall(), "Open inventory\nClose inventory\n");

    // While a line or a question shows, only the key works.
    for (bool* box : {&MessageBox::getInstance()->visible, &AnswerBox::getInstance()->visible})
    {
        *box = true;
        // The bag is closed at this point, so a click that got through would show at once. The
        // console check after the loop confirms it: two lines for each box, both from the key.
        harness.click(bagButton.x, bagButton.y);
        EXPECT_FALSE(bag->open);
        harness.tapKey(sf::Keyboard::I);
        EXPECT_TRUE(bag->open);
        harness.tapKey(sf::Keyboard::I);
        EXPECT_FALSE(bag->open);
        *box = false;
    }
    EXPECT_EQ(harness.consoleSinceLastCall(),
              "Open inventory\nClose inventory\nOpen inventory\nClose inventory\n");
}

TEST(GameScreenStory, TheAKeyGivesEveryItem)
{
    Harness harness;
    gameInProbeRoom(harness);
    harness.consoleSinceLastCall();
    harness.tapKey(sf::Keyboard::A);
    // The tap gave one round of items. Holding the key for five frames must add just one more,
    // hence twice item::count below.
    harness.holdKey(sf::Keyboard::A);
    harness.frames(5);
    harness.releaseKey(sf::Keyboard::A);
    harness.frame();
    const std::vector<std::unique_ptr<A_InventoryObject>>& items = Inventory::getInstance()->items;
    ASSERT_EQ(items.size(), std::size_t{2 * item::count});
    std::string expected;
    for (int round = 0; round < 2; ++round)
    {
        for (int id = 0; id < item::count; ++id)
        {
            // Each round goes in by rising id after the one before: item 3 of the second round
            // stands at index item::count + 3.
            EXPECT_EQ(items[static_cast<std::size_t>(round * item::count + id)]->itemId, id);
            expected += A_InventoryObject::nameOf(id) + " -> was added in inventory\n";
        }
    }
    EXPECT_EQ(harness.consoleSinceLastCall(), expected);
}

TEST(GameScreenStory, AClickNobodyTakesDropsTheItemInHand)
{
    Harness harness;
    ProbeRoom& probe = gameInProbeRoom(harness);
    Inventory* bag = Inventory::getInstance();
    harness.tapKey(sf::Keyboard::A);
    harness.tapKey(sf::Keyboard::I);
    // The A key fills the bag in id order, which puts the rope at index 1. The bag has to be open
    // for the click to reach it.
    const sf::Vector2f rope = bag->items[1]->sprite.getPosition();
    harness.click(rope.x, rope.y);
    ASSERT_TRUE(bag->isInHand(item::rope));
    // The bag button takes its click: the rope stays in hand, and follows the pointer.
    harness.click(bagButton.x, bagButton.y);
    EXPECT_FALSE(bag->open);
    EXPECT_TRUE(bag->isInHand(item::rope));
    harness.moveTo(700.f, 400.f);
    harness.frame();
    EXPECT_EQ(bag->heldPicture.getPosition(), sf::Vector2f(700.f, 400.f));
    // A click the room takes keeps it too.
    probe.takesClicks = true;
    harness.click(700.f, 400.f);
    EXPECT_TRUE(bag->isInHand(item::rope));
    probe.takesClicks = false;
    // The same click at the same place with the bag closed as before; only the room's answer
    // differs, so the drop comes from nobody taking it.
    harness.click(700.f, 400.f);
    EXPECT_FALSE(bag->holding);
    // Dropping has to clear both the bag's flag and the item's own, or the two would disagree
    // about what is in hand.
    EXPECT_FALSE(bag->items[1]->selected);
}

TEST(GameScreenStory, WhatThePlayerSeesOfTheFrame)
{
    Harness harness;
    gameInProbeRoom(harness);
    Inventory* bag = Inventory::getInstance();
    harness.tapKey(sf::Keyboard::A);
    harness.tapKey(sf::Keyboard::I);
    const sf::Vector2f flute = bag->items[6]->sprite.getPosition();
    harness.moveTo(flute.x, flute.y);
    harness.frame();
    // Compares pointers: the bag must show this very item's text. It stops the test before a
    // picture without the description is saved.
    ASSERT_EQ(bag->hoveredDescription, bag->items[6]->descriptionText.get());
    harness.screenshot("frame-inventory");
    harness.tapKey(sf::Keyboard::I);

    MessageBox* box = MessageBox::getInstance();
    harness.moveTo(960.f, 300.f);
    box->showWithIcon(speaker::hansel,
                      "Il faut que je retrouve Grethel.\nElle ne doit pas être bien loin...");
    box->completeLine();
    harness.frame();
    harness.screenshot("frame-dialogue-icon");
    box->showWithName("Bonjour mon petit Hansel !", text::grandmothers::chorus);
    // The line before was completed before its picture; this one is pictured 1.5 s after it
    // starts, with whatever has appeared by then.
    harness.wait(1.5f);
    harness.screenshot("frame-dialogue-name");
    // Hidden so that the last picture shows the question without the message box.
    box->visible = false;

    AnswerBox* answers = AnswerBox::getInstance();
    answers->setQuestion("Veux-tu que je te conduise au bal ?");
    answers->setFirstAnswer("Oui, emmenez-moi.");
    answers->setSecondAnswer("Non merci, je préfère marcher.");
    harness.frame();
    harness.screenshot("frame-answers");
}
