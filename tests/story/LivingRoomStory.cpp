/*
 * Plays the dark living room from its opening line to the first crossing: the flashlight brings
 * the light, the receipt and the chest's key go to the bag, and the door opens when both are
 * carried and the key is in hand. The fixture enters the room and closes the first line; the tests
 * then click at fixed points and read the room's state, the text box, the bag and the printed log.
 * A line that is showing takes the next click, so the steps close it before going on. Lighting is
 * judged on pixels read back from the window itself.
 */
#include "StreetStory.h"

#include "core/GameManager.h"
#include "core/Language.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "resources/ResourcePath.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Intersection_1.h"

#include <SFML/Graphics/Texture.hpp>

#include <functional>

namespace
{
namespace lh = layout::house;

// Where the lit picture draws things, in the view.
const sf::Vector2f onFlashlight{lh::flashlight.x, lh::flashlight.y};
const sf::Vector2f onReceipt{lh::receipt.x, lh::receipt.y};
const sf::Vector2f onChest{1120, 480};
const sf::Vector2f onMotherArm{1681, 640};
const sf::Vector2f onFather{1420, 480};
const sf::Vector2f onPills{680, 490};
const sf::Vector2f onDoor{240, 420};
// A spot away from the things to click, used to park the pointer and for right clicks.
const sf::Vector2f onWall{1500, 300};
const sf::Vector2f chestButton{lh::chestButton.x, lh::chestButton.y};

// wheel runs from 0 to 2 and is not checked; the wheels share their arrow heights and differ only
// in x.
sf::Vector2f arrowUp(int wheel)
{
    return {lh::wheelX[wheel], lh::arrowUpY};
}
sf::Vector2f arrowDown(int wheel)
{
    return {lh::wheelX[wheel], lh::arrowDownY};
}

// These are compared with line() as they stand, without translated(), so the stories hold only
// while the game speaks the language the constants are written in.
const char* const openingLine = text::livingRoom::opening;
const char* const receiptLine = text::livingRoom::receipt;
const char* const armLine = text::livingRoom::arm;
const char* const parentsLine = text::livingRoom::parents;
const char* const sleepingAidLine = text::livingRoom::pills;
const char* const noKeyLine = text::livingRoom::noKey;
const char* const nowhereToGoLine = text::livingRoom::nowhereToGo;
const char* const useKeyLine = text::livingRoom::useKey;
const char* const readyLine = text::livingRoom::ready;
const char* const keyFoundLine = text::livingRoom::keyFound;
} // namespace

// A game that has just come down into the dark living room.
class LivingRoomStory : public StreetStory
{
protected:
    // The opening line is closed here because it would take a test's first click. When an ASSERT
    // fails in SetUp, GoogleTest skips the test body.
    void SetUp() override
    {
        StreetStory::SetUp();
        enter(room::livingRoom);
        ASSERT_EQ(line(), openingLine);
        closeLine();
    }

    // Asks the harness at each call instead of keeping a reference, and serves only while the
    // living room is the current room.
    Expo_livingRoom& room() { return harness.roomAs<Expo_livingRoom>(); }
    void click(sf::Vector2f point) { clickAt(point); }

    // A click that must not be taken by the room: pressed for a frame, the latch stays clear.
    void expectIgnored(sf::Vector2f point)
    {
        // The checks come while the button is still down, since the latch is about the press in
        // progress; the last frame lets the room see the release before the next point.
        harness.moveTo(point.x, point.y);
        harness.press();
        harness.frame();
        EXPECT_FALSE(isLatched()) << point.x << ", " << point.y;
        EXPECT_FALSE(box().visible) << point.x << ", " << point.y;
        harness.release();
        harness.frame();
    }

    // A failed ASSERT in a helper leaves the helper, not the test, which goes on.
    void switchOnTheLight()
    {
        click(onFlashlight);
        ASSERT_EQ(room().light, Expo_livingRoom::Light::lit);
        closeLine();
    }

    // Needs the light on and no line showing. The first click finds the paper and makes the room
    // speak, the second sends it flying; it counts as taken when it reaches the bag.
    void findAndTakeReceipt()
    {
        click(onReceipt);
        ASSERT_EQ(room().receipt, Expo_livingRoom::Receipt::found);
        closeLine();
        click(onReceipt);
        ASSERT_TRUE(harness.runUntil([] { return bag().findItem(item::receipt) != nullptr; }, 600));
    }

    // Turns each wheel upwards one click at a time and reads it again, so the starting digits do
    // not matter: from 0, 0, 1 to 9, 4, 7 takes 9, 4 and 6 clicks. The chest must be in close-up
    // and each digit within 0 to 9, or the loop would not end.
    void dial(const std::array<int, 3>& code)
    {
        for (int wheel = 0; wheel < 3; ++wheel)
            while (room().digits[wheel] != code[wheel])
                click(arrowUp(wheel));
    }

    std::string digitsShown()
    {
        std::string shown;
        for (const sf::Text& text : room().digitTexts)
            shown += text.getString().toAnsiString();
        return shown;
    }

    // What the window itself shows, where the light's fragment coordinates are the window's:
    // the frame drawn into the window and read back.
    sf::Image windowImage()
    {
        // The frame is drawn but not displayed, so the copy takes what was just drawn. The texture
        // needs the window's size before update can copy the window into it.
        sf::RenderWindow& window = harness.window().renderWindow;
        window.clear(sf::Color::Black);
        GameManager::getInstance()->drawFrame(window);
        sf::Texture shot;
        shot.create(window.getSize().x, window.getSize().y);
        shot.update(window);
        return shot.copyToImage();
    }
    void windowScreenshot(const std::string& name)
    {
        windowImage().saveToFile(testOutputFolder() + "/" + name + ".png");
    }
};

TEST_F(LivingRoomStory, InTheDarkOnlyTheFlashlightAnswers)
{
    EXPECT_EQ(room().light, Expo_livingRoom::Light::dark);
    for (const sf::Vector2f point : {onDoor, onChest, onMotherArm, onReceipt, onWall})
        expectIgnored(point);
    EXPECT_NE(room().chest, Expo_livingRoom::Chest::closeUp);
    EXPECT_EQ(room().receipt, Expo_livingRoom::Receipt::hidden);
    harness.moveTo(onWall.x, onWall.y);
    windowScreenshot("living-room-dark");

    // The light comes on with the click; the flashlight flies to the bag by itself.
    click(onFlashlight);
    EXPECT_EQ(room().light, Expo_livingRoom::Light::lit);
    EXPECT_EQ(line(), translated(text::livingRoom::flashlight));
    // The flashlight stays among the lying objects while it flies and enters the bag only on
    // arrival.
    ASSERT_EQ(room().lying.count(), 1u);
    ASSERT_NE(room().lying.find(item::flashlight), nullptr);
    EXPECT_TRUE(room().lying.find(item::flashlight)->flying);
    EXPECT_FALSE(bag().findItem(item::flashlight));
    EXPECT_TRUE(harness.runUntil([] { return bag().findItem(item::flashlight) != nullptr; }, 600));
    EXPECT_TRUE(harness.printed("Lampe torche -> was added in inventory"));
}

TEST_F(LivingRoomStory, TheLightFollowsTheMouseInWindowPixels)
{
    switchOnTheLight();
    const sf::Vector2u size = harness.window().renderWindow.getSize();
    for (const sf::Vector2f point : {onMotherArm, sf::Vector2f{1400, 300}})
    {
        harness.moveTo(point.x, point.y);
        harness.frame();
        // Fragment coordinates count y from the bottom of the window: in a window 1080 high, a
        // pointer at 640 gives 440. The x is passed on unchanged.
        EXPECT_EQ(room().lightPosition, sf::Glsl::Vec3(point.x, static_cast<float>(size.y) - point.y, 10.f));
    }
    // Under the light the picture shows; far from it, the room stays black.
    harness.moveTo(onMotherArm.x, onMotherArm.y);
    harness.frame();
    windowScreenshot("living-room-lit-arm");
    const sf::Image seen = windowImage();
    // This point is 16 pixels left of the pointer and 40 above it, clear of the cursor but within
    // the light. The other is over 1300 pixels away, where the three channels together may reach 9
    // at most.
    const sf::Color near = seen.getPixel(1665, 600);
    const sf::Color far = seen.getPixel(300, 900);
    EXPECT_GT(near.r + near.g + near.b, 150);
    EXPECT_LT(far.r + far.g + far.b, 10);
    harness.moveTo(onPills.x, onPills.y - 40);
    harness.frame();
    windowScreenshot("living-room-lit-pills");
}

// The room draws only the part of its picture that the light can reach; what it shows must be
// what the shader drawn over the whole picture shows, wherever the light is, also half off the
// window.
TEST_F(LivingRoomStory, TheLitRoomLooksAsTheShaderOverTheWholePicture)
{
    switchOnTheLight();
    sf::RenderWindow& window = harness.window().renderWindow;
    // Both pictures go through the same clearing, view and copy, so a difference can come only
    // from the draw handed in.
    auto drawn = [&](const std::function<void()>& draw)
    {
        window.clear(sf::Color::Black);
        window.setView(harness.window().view);
        draw();
        sf::Texture shot;
        shot.create(window.getSize().x, window.getSize().y);
        shot.update(window);
        return shot.copyToImage();
    };
    const sf::Vector2f points[] = {{960, 540}, onMotherArm, {0, 0}, {1919, 1079}, {-250, 500}, {1000, 1300}};
    for (const sf::Vector2f point : points)
    {
        harness.moveTo(point.x, point.y);
        // The frame carries the new pointer position into the shader, which both drawings then
        // share.
        harness.frame();
        const sf::Image ours = drawn([&] { window.draw(room()); });
        // The reference: the full background and the lying objects, both under the room's own
        // shader with no part left out.
        const sf::Image whole = drawn(
            [&]
            {
                const sf::RenderStates lit(&room().lightShader);
                room().background.draw(window, lit);
                window.draw(room().lying, lit);
            });
        int differing = 0;
        for (unsigned y = 0; y < ours.getSize().y; ++y)
            for (unsigned x = 0; x < ours.getSize().x; ++x)
                differing += ours.getPixel(x, y) != whole.getPixel(x, y);
        EXPECT_EQ(differing, 0) << "light at " << point.x << ", " << point.y;
    }
}

TEST_F(LivingRoomStory, TheReceiptIsFoundOnceAndWaitsToBePickedUp)
{
    switchOnTheLight();
    stopSound(resource::sound::receipt);
    click(onReceipt);
    EXPECT_TRUE(isPlaying(resource::sound::receipt));
    EXPECT_EQ(line(), receiptLine);
    // Two objects, because the flashlight is still on its way to the bag.
    ASSERT_EQ(room().lying.count(), 2u);
    ASSERT_NE(room().lying.find(item::receipt), nullptr);
    const Object& receipt = *room().lying.find(item::receipt);
    EXPECT_EQ(receipt.sprite.getPosition(), onReceipt);
    EXPECT_FALSE(receipt.flying);
    closeLine();
    // A second click on the spot launches the paper and says nothing new.
    click(onReceipt);
    EXPECT_TRUE(receipt.flying);
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(room().lying.count(), 2u);
    EXPECT_TRUE(harness.runUntil([] { return bag().findItem(item::receipt) != nullptr; }, 600));
    EXPECT_TRUE(harness.printed("Facture -> was added in inventory"));

    // The paper has left the floor: in the light, the screen shows the room without it.
    const auto picture = [](const resource::Key& key)
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return an image.
        sf::Image image;
        EXPECT_TRUE(image.loadFromFile(ResourcePath::resolve(resource::find(key)->path)));
        return image;
    };
    const sf::Image withPaper = picture(resource::picture::livingRoom);
    const sf::Image bare = picture(resource::picture::livingRoomWithoutReceipt);
    harness.moveTo(onReceipt.x, onReceipt.y);
    harness.frame();
    const sf::Image seen = windowImage();
    // The patch is 46 by 50, so 2300 pixels. Over 1000 of them must be far from the picture with
    // the paper, which shows that the patch does cover the paper; all of them must be close to the
    // bare picture.
    int paperPixels = 0;
    int notBare = 0;
    // Left of the pointer, clear of the cursor drawn from its tip.
    for (unsigned y = 625; y < 675; ++y)
        for (unsigned x = 450; x < 496; ++x)
        {
            const auto distance = [&](const sf::Image& image)
            {
                // The channels are widened to int before the subtraction, so a darker pixel gives
                // a negative number and not a wrapped one: 10 against 30 adds 20.
                const sf::Color a = seen.getPixel(x, y), b = image.getPixel(x, y);
                return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            };
            paperPixels += distance(withPaper) > 60;
            notBare += distance(bare) > 6;
        }
    EXPECT_GT(paperPixels, 1000) << "the paper would still show";
    EXPECT_EQ(notBare, 0);
}

// The open bag lies over the room: its empty pockets over the pills and over the receipt are
// no way to the room below.
TEST_F(LivingRoomStory, NothingAnswersThroughTheOpenBag)
{
    switchOnTheLight();
    ASSERT_TRUE(harness.runUntil([] { return bag().findItem(item::flashlight) != nullptr; }, 600));
    const sf::Vector2f pocketOverThePills{620, 484};
    const sf::Vector2f pocketOverTheReceipt{550, 650};
    harness.tapKey(sf::Keyboard::I);
    ASSERT_TRUE(bag().open);
    for (const sf::Vector2f pocket : {pocketOverThePills, pocketOverTheReceipt})
    {
        click(pocket);
        EXPECT_FALSE(box().visible) << pocket.x << ", " << pocket.y;
    }
    EXPECT_EQ(room().receipt, Expo_livingRoom::Receipt::hidden);
    harness.moveTo(pocketOverTheReceipt.x, pocketOverTheReceipt.y);
    harness.frame();
    harness.screenshot("living-room-bag-over-the-receipt");
    harness.tapKey(sf::Keyboard::I);

    // Found, the receipt lies under the same pocket and stays there while the bag is open.
    click(onReceipt);
    ASSERT_EQ(room().receipt, Expo_livingRoom::Receipt::found);
    closeLine();
    harness.tapKey(sf::Keyboard::I);
    click(pocketOverTheReceipt);
    // With the bag closed, this same second click would have launched the paper. The 60 frames
    // that follow give a late start time to show.
    EXPECT_FALSE(room().lying.find(item::receipt)->flying);
    harness.frames(60);
    EXPECT_FALSE(bag().findItem(item::receipt));
}

TEST_F(LivingRoomStory, TheArmTheParentsAndThePillsSpeakAgainAndAgain)
{
    switchOnTheLight();
    const struct
    {
        sf::Vector2f point;
        const char* line;
    } cases[] = {{onMotherArm, armLine}, {onFather, parentsLine}, {onPills, sleepingAidLine}};
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases)
        {
            click(c.point);
            EXPECT_TRUE(box().visible);
            EXPECT_EQ(line(), c.line);
            // While the line shows, nothing else answers.
            click(onDoor);
            // Without a key the door would say noKeyLine, so the unchanged line shows that the
            // click did not reach it.
            EXPECT_EQ(line(), c.line);
            closeLine();
        }
}

// Line after line of two and three rows, each typed out: the text never leaves its frame.
TEST_F(LivingRoomStory, EveryLineIsTypedInsideTheFrame)
{
    switchOnTheLight();
    const sf::FloatRect frame = box().box.getGlobalBounds();
    ASSERT_GT(frame.height, 0.f);
    for (int round = 0; round < 3; ++round)
        for (const sf::Vector2f point : {onMotherArm, onPills})
        {
            click(point);
            ASSERT_TRUE(box().visible);
            while (!box().isLineComplete())
            {
                // The bounds are checked after each frame of typing, so a row that sticks out for
                // a moment before it wraps is caught too.
                harness.frame();
                const sf::FloatRect text = box().lineText->text.getGlobalBounds();
                ASSERT_GE(text.top, frame.top)
                    << "round " << round << ": '" << box().lineText->shownText << "'";
                ASSERT_LE(text.top + text.height, frame.top + frame.height);
                ASSERT_GE(text.left, frame.left);
                ASSERT_LE(text.left + text.width, frame.left + frame.width);
            }
            if (round == 2)
                harness.screenshot(point == onPills ? "living-room-third-pills-line"
                                                    : "living-room-third-arm-line");
            clickBeside();
        }
}

TEST_F(LivingRoomStory, TheDoorWantsTheKeyInHandAndTheReceipt)
{
    switchOnTheLight();
    const struct
    {
        const char* name;
        bool key;
        bool receipt;
        bool keyInHand;
        const char* line; // null: the door opens
    } rows[] = {
        {"nothing", false, false, false, noKeyLine},
        {"the key only", true, false, false, nowhereToGoLine},
        {"the receipt only", false, true, false, noKeyLine},
        {"both, the key in the bag", true, true, false, useKeyLine},
        {"both, the key in hand", true, true, true, nullptr},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        bag().clear();
        if (row.key)
            bag().addItem(std::make_unique<A_InventoryObject>(item::key));
        if (row.receipt)
            bag().addItem(std::make_unique<A_InventoryObject>(item::receipt));
        // Set by hand, so that the room does not announce readyLine once the bag holds key and
        // receipt and so cover the door's answer.
        room().departure = Expo_livingRoom::Departure::announced;
        // 4 picks the key and 5 the receipt wherever they lie in the bag: the key is first here
        // and last in the story of the whole room.
        if (row.keyInHand)
            takeInHand(4);
        else if (row.receipt)
            takeInHand(5); // another item in hand does not open the door
        click(onDoor);
        if (row.line)
        {
            EXPECT_EQ(line(), row.line);
            closeLine();
            continue;
        }
        // The opening door uses up the key and leaves the receipt. This row has to stay last,
        // because the player is no longer in the living room after it.
        EXPECT_TRUE(harness.printed("Clé was delete from inventory"));
        EXPECT_TRUE(dynamic_cast<Intersection_1*>(&harness.room()));
        EXPECT_EQ(carried(), std::vector<std::string>{"Facture"});
    }
}

TEST_F(LivingRoomStory, TheDoorLooksOnlyAtTheFirstKey)
{
    switchOnTheLight();
    room().departure = Expo_livingRoom::Departure::announced;
    bag().addItem(std::make_unique<A_InventoryObject>(item::key));
    bag().addItem(std::make_unique<A_InventoryObject>(item::receipt));
    bag().addItem(std::make_unique<A_InventoryObject>(item::key));
    harness.tapKey(sf::Keyboard::I);
    // This selects the second key, the one behind the receipt, by its own place in the open bag.
    // The door stops at the first key it finds, sees that it is not in hand and answers as if none
    // were.
    clickAt(bag().items.back()->sprite.getPosition());
    harness.tapKey(sf::Keyboard::I);
    ASSERT_TRUE(bag().items.back()->selected);
    click(onDoor);
    EXPECT_EQ(line(), useKeyLine);
}

TEST_F(LivingRoomStory, TheWheelsWrapAndOnlyTheMothersNumberOpensTheChest)
{
    switchOnTheLight();
    click(onChest);
    ASSERT_EQ(room().chest, Expo_livingRoom::Chest::closeUp);
    harness.moveTo(onWall.x, onWall.y);
    harness.frame();
    windowScreenshot("living-room-chest-view");

    // Down from 0 gives 9, up from 9 gives 0; a held press turns a wheel once.
    click(arrowDown(0));
    EXPECT_EQ(room().digits, (std::array<int, 3>{9, 0, 0}));
    click(arrowUp(0));
    EXPECT_EQ(room().digits, (std::array<int, 3>{0, 0, 0}));
    harness.moveTo(arrowUp(2).x, arrowUp(2).y);
    harness.press();
    // A wheel that turned on every frame would be back at 0 after these ten; a single turn leaves
    // 1.
    harness.frames(10);
    harness.release();
    harness.frame();
    EXPECT_EQ(room().digits, (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(digitsShown(), "001");

    // A wrong code: the button does nothing and leaves the click free.
    dial({9, 4, 7});
    // Pressed and released by hand so that the latch can be read while the button is down.
    harness.moveTo(chestButton.x, chestButton.y);
    harness.press();
    harness.frame();
    EXPECT_FALSE(isLatched());
    EXPECT_EQ(room().chest, Expo_livingRoom::Chest::closeUp);
    EXPECT_NE(room().chest, Expo_livingRoom::Chest::opened);
    harness.release();
    harness.frame();

    // A right click closes the view; the wheels keep their values; opening the bag closes it too.
    harness.click(onWall.x, onWall.y, sf::Mouse::Right);
    EXPECT_NE(room().chest, Expo_livingRoom::Chest::closeUp);
    harness.click(onWall.x, onWall.y, sf::Mouse::Right);
    EXPECT_NE(room().chest, Expo_livingRoom::Chest::closeUp);
    click(onChest);
    ASSERT_EQ(room().chest, Expo_livingRoom::Chest::closeUp);
    EXPECT_EQ(digitsShown(), "947");
    harness.tapKey(sf::Keyboard::I);
    EXPECT_NE(room().chest, Expo_livingRoom::Chest::closeUp);
    // The bag has to close again, or it would lie over the chest and keep the click from it.
    harness.tapKey(sf::Keyboard::I);
    click(onChest);
    ASSERT_EQ(room().chest, Expo_livingRoom::Chest::closeUp);

    // The code the mother wrote on her arm, confirmed by the button.
    dial(Expo_livingRoom::chestCode);
    EXPECT_EQ(room().chest, Expo_livingRoom::Chest::closeUp) << "dialling alone opens nothing";
    click(chestButton);
    EXPECT_NE(room().chest, Expo_livingRoom::Chest::closeUp);
    EXPECT_EQ(room().chest, Expo_livingRoom::Chest::opened);
    EXPECT_EQ(line(), keyFoundLine);
    ASSERT_NE(room().lying.find(item::key), nullptr);
    // The key is laid at lh::chestKey and waits there; it takes another click to send it to the
    // bag, as in the story of the whole room.
    const Object& key = *room().lying.find(item::key);
    EXPECT_EQ(key.sprite.getPosition(), sf::Vector2f(lh::chestKey.x, lh::chestKey.y));
    EXPECT_FALSE(key.flying);
    closeLine();
    // The solved chest no longer opens, nor do its arrows turn.
    click(onChest);
    EXPECT_NE(room().chest, Expo_livingRoom::Chest::closeUp);
    EXPECT_EQ(room().digits, Expo_livingRoom::chestCode);
}

TEST_F(LivingRoomStory, TheChestViewFreezesTheObjectsAndWaitsForALine)
{
    switchOnTheLight();
    click(onReceipt);
    closeLine();
    // The receipt takes off, then the chest view opens over it: it stops in mid-air, unseen.
    click(onReceipt);
    const Object& receipt = *room().lying.find(item::receipt);
    ASSERT_TRUE(receipt.flying);
    click(onChest);
    ASSERT_EQ(room().chest, Expo_livingRoom::Chest::closeUp);
    // The chest view suspends the flight: the position must hold for 30 frames, and the flight
    // goes on once the right click has closed the view.
    const sf::Vector2f stopped = receipt.sprite.getPosition();
    harness.frames(30);
    EXPECT_EQ(receipt.sprite.getPosition(), stopped);
    EXPECT_FALSE(bag().findItem(item::receipt));
    harness.click(onWall.x, onWall.y, sf::Mouse::Right);
    EXPECT_TRUE(harness.runUntil([] { return bag().findItem(item::receipt) != nullptr; }, 600));

    // A zone under the view still speaks; its line holds the wheels and takes the next click.
    click(onChest);
    ASSERT_EQ(room().chest, Expo_livingRoom::Chest::closeUp);
    click(onMotherArm);
    EXPECT_EQ(line(), armLine);
    EXPECT_EQ(room().chest, Expo_livingRoom::Chest::closeUp);
    // readLine leaves the line on the screen, so the next click closes it instead of turning wheel
    // 1, whose digit stays 0.
    readLine();
    click(arrowUp(1));
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(room().digits[1], 0);
}

TEST_F(LivingRoomStory, TheWholeRoomToTheFirstCrossing)
{
    switchOnTheLight();
    ASSERT_TRUE(harness.runUntil([] { return bag().findItem(item::flashlight) != nullptr; }, 600));
    findAndTakeReceipt();
    click(onChest);
    dial(Expo_livingRoom::chestCode);
    click(chestButton);
    closeLine();
    // The key is out of the chest but not yet in the bag, so the room still counts the player as
    // not ready.
    EXPECT_EQ(room().departure, Expo_livingRoom::Departure::notReady);
    click({lh::chestKey.x, lh::chestKey.y});
    ASSERT_TRUE(harness.runUntil([] { return bag().findItem(item::key) != nullptr; }, 600));
    EXPECT_TRUE(harness.printed("Clé -> was added in inventory"));
    harness.frame();
    EXPECT_EQ(line(), readyLine);
    EXPECT_EQ(room().departure, Expo_livingRoom::Departure::announced);
    closeLine();
    harness.frames(5);
    EXPECT_FALSE(box().visible) << "the announcement is made once";

    takeInHand(4);
    click(onDoor);
    EXPECT_TRUE(dynamic_cast<Intersection_1*>(&harness.room()));
    for (const char* printed : {"Lampe torche -> was added in inventory", "Facture -> was added in inventory",
                                "Clé -> was added in inventory", "Clé was delete from inventory"})
        EXPECT_TRUE(harness.printed(printed)) << printed;
    EXPECT_EQ(carried(), (std::vector<std::string>{"Lampe torche", "Facture"}));
    const sf::Music* house = SoundManager::getMusic(resource::music::house);
    ASSERT_TRUE(house);
    EXPECT_EQ(house->getStatus(), sf::Music::Stopped);
}

TEST_F(LivingRoomStory, TheAnnouncementWaitsForTheLineShowing)
{
    switchOnTheLight();
    // Items are put straight into the bag, so that both can be there while the parents' line is
    // showing. A room that did not wait would replace that line within the three frames.
    bag().addItem(std::make_unique<A_InventoryObject>(item::key));
    click(onFather);
    bag().addItem(std::make_unique<A_InventoryObject>(item::receipt));
    harness.frames(3);
    EXPECT_EQ(line(), parentsLine);
    closeLine();
    // The announcement was held back, not lost: one frame after the line closes, it is there.
    harness.frame();
    EXPECT_EQ(line(), readyLine);
}
