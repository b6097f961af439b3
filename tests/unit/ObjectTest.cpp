/*
 * Drives pick-up objects from lying still, through their flight toward the bag, to their place in
 * the inventory, and pins how a point of the view becomes a pixel of a hit mask. The object tests
 * share a fixture that supplies the input and the printed lines, and they advance the frame clock
 * by hand, so a flight does not depend on the speed of the machine. They place sprites directly,
 * call launch, update or handleInput, then look at the object and at the shared inventory or mouse
 * state. The mask tests need no fixture, as their images are built in memory.
 */
#include "Harness.h"
#include "ItemPictures.h"

#include "core/FrameTimeManager.h"
#include "core/MgnController.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "game/HUD.h"
#include "game/MouseManager.h"
#include "items/HitMask.h"
#include "items/Inventory.h"
#include "items/Object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{
// Where objects fly to, and the bag's button that takes them.
constexpr layout::Point target = layout::frame::flightTarget;
constexpr float buttonLeft = layout::frame::inventoryButton.x;
constexpr float buttonWidth = layout::frame::inventoryButtonWidth;
// The button's top edge lies at y = 0, so its height is also the y of its bottom edge.
constexpr float buttonHeight = layout::frame::inventoryButtonHeight;

class ObjectTest : public ::testing::Test
{
protected:
    // The harness member is built before this body runs, so it is already in place when the
    // pictures load.
    ObjectTest() { loadItemPictures(); }

    // One frame of the given length for the object.
    static void step(Object& object, float seconds)
    {
        // The old time must be kept before the clock advances: the other way round both times
        // would be equal and the frame would last zero seconds.
        FrameTimeManager::previousTime = FrameTimeManager::currentTime;
        FrameTimeManager::currentTime += seconds;
        object.update();
    }

    Harness harness;
};
} // namespace

TEST_F(ObjectTest, LaunchAimsAtTheBagButton)
{
    struct Case
    {
        const char* from;
        sf::Vector2f position;
    };
    const Case cases[] = {
        {"left of the target, at its height", {target.x - 500.f, target.y}},
        {"below and left", {500.f, 900.f}},
        {"right of the target", {1900.f, 300.f}},
    };
    for (const Case& c : cases)
    {
        Object object(item::receipt);
        object.sprite.setPosition(c.position);
        object.launch();
        EXPECT_TRUE(object.flying);
        // The differences are taken in double and rounded to float once, at the end. The angle is
        // compared exactly, so a last-bit difference from another order of rounding would fail.
        const float expected =
            static_cast<float>(std::atan2(double{target.y} - c.position.y, double{target.x} - c.position.x));
        EXPECT_EQ(object.angle, expected) << c.from;
        EXPECT_FLOAT_EQ(object.direction.x, std::cos(expected)) << c.from;
        EXPECT_FLOAT_EQ(object.direction.y, std::sin(expected)) << c.from;
    }
    // At the target's height the angle is atan2(0, 500) = 0, which gives the direction (1, 0).
    Object straight(item::receipt);
    straight.sprite.setPosition(target.x - 500.f, target.y);
    straight.launch();
    EXPECT_FLOAT_EQ(straight.direction.x, 1.f);
    EXPECT_FLOAT_EQ(straight.direction.y, 0.f);

    // Launching again from elsewhere aims anew; launchOnce keeps the first aim.
    Object object(item::receipt);
    object.sprite.setPosition(500.f, 900.f);
    object.launch();
    EXPECT_GT(object.direction.x, 0.f);
    // The y axis points down, so flying up means a negative y.
    EXPECT_LT(object.direction.y, 0.f) << "from below it flies up and to the right";
    const float firstAngle = object.angle;
    // From here a new aim would give an angle of 0, while the aim from (500, 900) is negative; the
    // two results tell launchOnce from launch.
    object.sprite.setPosition(1000.f, target.y);
    object.launchOnce();
    EXPECT_EQ(object.angle, firstAngle);
    object.launch();
    EXPECT_FLOAT_EQ(object.angle, 0.f);
}

TEST_F(ObjectTest, FliesAt800PixelsASecondAndEntersTheBag)
{
    Object object(item::flashlight);
    // The sprite's position is its centre, so its right edge lies half a width further right.
    const float halfWidth = object.sprite.getGlobalBounds().width / 2.f;
    object.sprite.setPosition(1000.f, target.y);
    step(object, 1.f / 60.f);
    EXPECT_EQ(object.sprite.getPosition(), sf::Vector2f(1000.f, target.y)) << "a lying object stays";
    object.launch();
    step(object, 1.f / 60.f);
    // One frame covers 800 / 60, about 13.33 pixels, all of it along x because the flight starts
    // at the target's height.
    EXPECT_NEAR(object.sprite.getPosition().x, 1000.f + 800.f / 60.f, 0.01f);
    EXPECT_NEAR(object.sprite.getPosition().y, target.y, 0.01f);

    // 200 frames cover about 2667 pixels, more than this flight needs; the limit ends the loop if
    // the object is never taken.
    int frames = 0;
    while (object.active && frames++ < 200)
        step(object, 1.f / 60.f);
    EXPECT_FALSE(object.active);
    ASSERT_EQ(Inventory::getInstance()->items.size(), 1u);
    EXPECT_EQ(Inventory::getInstance()->items[0]->itemId, item::flashlight);
    EXPECT_TRUE(harness.printed("Lampe torche -> was added in inventory"));
    // It is taken on the first frame its bounds overlap the button's, not before.
    const float touching = buttonLeft - halfWidth;
    EXPECT_GT(object.sprite.getPosition().x, touching);
    // The object may pass the touching point by at most one frame's travel; 0.01 allows for
    // rounding.
    EXPECT_LT(object.sprite.getPosition().x, touching + 800.f / 60.f + 0.01f);
    const sf::Vector2f stopped = object.sprite.getPosition();
    step(object, 1.f / 60.f);
    EXPECT_EQ(object.sprite.getPosition(), stopped) << "a picked-up object is done";
    EXPECT_EQ(Inventory::getInstance()->items.size(), 1u);
}

TEST_F(ObjectTest, PickedUpOnOverlapButNotOnTouchingEdges)
{
    Object touching(item::key);
    const sf::FloatRect size = touching.sprite.getGlobalBounds();
    touching.sprite.setPosition(buttonLeft - size.width / 2.f, 29.f);
    touching.update();
    EXPECT_TRUE(touching.active) << "its right edge only touches the button";
    Object below(item::key);
    below.sprite.setPosition(1880.f, buttonHeight + size.height / 2.f);
    below.update();
    EXPECT_TRUE(below.active) << "its top edge only touches the button's bottom";

    Object overlapping(item::key);
    // One pixel further right than the first key, which is enough for the two rectangles to share
    // an area.
    overlapping.sprite.setPosition(buttonLeft - size.width / 2.f + 1.f, 29.f);
    overlapping.update();
    EXPECT_FALSE(overlapping.active) << "already overlapping, picked up without flying";
    EXPECT_TRUE(harness.printed("Clé -> was added in inventory"));
    EXPECT_EQ(Inventory::getInstance()->items.size(), 1u);

    const Button& button = *HUD::getInstance()->inventoryButton;
    const float buttonRight = buttonLeft + buttonWidth;
    EXPECT_EQ(button.sprite.getGlobalBounds(), sf::FloatRect(buttonLeft, 0.f, buttonWidth, buttonHeight));
    EXPECT_EQ(button.sprite.getTextureRect(),
              sf::IntRect(0, 0, layout::frame::inventoryButtonWidth, layout::frame::inventoryButtonHeight));
    // The left and top edges belong to the button, the right and bottom ones do not.
    EXPECT_TRUE(button.sprite.getGlobalBounds().contains(buttonLeft, 0.f));
    EXPECT_FALSE(button.sprite.getGlobalBounds().contains(buttonRight, 0.f));
    EXPECT_FALSE(button.sprite.getGlobalBounds().contains(buttonLeft, buttonHeight));
    EXPECT_TRUE(button.intersects({buttonRight - 1.f, buttonHeight - 1.f, 10.f, 10.f}));
    EXPECT_FALSE(button.intersects({buttonRight, 0.f, 10.f, 10.f}));
}

TEST_F(ObjectTest, HoverShowsTheMagnifierAndAClickLaunchesWithoutTakingIt)
{
    Object object(item::flute);
    object.sprite.setPosition(400.f, 600.f);
    MouseManager* cursor = MouseManager::getInstance();
    harness.moveTo(400.f, 600.f);
    harness.takeInput();
    object.update();
    EXPECT_TRUE(cursor->hovering);
    EXPECT_EQ(cursor->sprite.getTexture(), cursor->magnifierTexture.get());

    harness.press();
    harness.takeInput();
    object.handleInput();
    EXPECT_TRUE(object.flying);
    EXPECT_TRUE(MgnController::getInstance()->freshLeftClick()) << "the room still gets the click";

    // The first flute left the click fresh, so distance alone keeps this one from launching.
    Object away(item::flute);
    away.sprite.setPosition(900.f, 600.f);
    away.handleInput();
    EXPECT_FALSE(away.flying) << "a click elsewhere";
    // The next flute lies right under the mouse, so the latch is what holds it back.
    MgnController::getInstance()->latchLeftClick();
    Object latched(item::flute);
    latched.sprite.setPosition(400.f, 600.f);
    latched.handleInput();
    EXPECT_FALSE(latched.flying) << "a click already taken";
}

TEST(HitMask, MapsTheViewOntoTheMask)
{
    struct Case
    {
        sf::Vector2u size;
        sf::Vector2f point;
        sf::Vector2i expected;
    };
    // Masks as large as the view, half as large and twice as large.
    constexpr unsigned w = layout::viewWidth, h = layout::viewHeight;
    constexpr float right = w - 1, bottom = h - 1;
    constexpr int lastColumn = w - 1, lastRow = h - 1;
    // Points scale by mask size over view size and round down, not toward zero. On the double mask
    // 20.25 becomes 40.5, then 40; on the quarter mask -3.9 becomes -0.975, then -1. An empty mask
    // gives (0, 0).
    const Case cases[] = {
        {{w, h}, {0.f, 0.f}, {0, 0}},
        {{w, h}, {1234.7f, 567.9f}, {1234, 567}},
        {{w, h}, {right + 0.9f, bottom + 0.9f}, {lastColumn, lastRow}},
        {{w / 2, h / 2}, {right, bottom}, {lastColumn / 2, lastRow / 2}},
        {{w / 2, h / 2}, {3.f, 3.f}, {1, 1}},
        {{w * 2, h * 2}, {10.5f, 20.25f}, {21, 40}},
        {{w, h}, {-0.1f, -3.9f}, {-1, -4}},
        {{w / 4, h / 4}, {-0.1f, -3.9f}, {-1, -1}},
        {{0, 0}, {500.f, 500.f}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        sf::Image mask;
        // For the 0 by 0 case the image stays as default-constructed, which is empty.
        if (c.size.x)
            mask.create(c.size.x, c.size.y);
        EXPECT_EQ(maskPoint(mask, c.point), c.expected) << c.size.x << " x " << c.size.y;
    }
}

// One rule for every room: the mask is read where 0 <= x < width and 0 <= y < height, its first
// row and column included, and nowhere else.
TEST(HitMask, ReadsTheColourOnTheMaskAndNoneBeyondIt)
{
    // At a quarter of the view's size each mask pixel covers 4 by 4 view pixels, so (3.9, 3.9)
    // still reads the first one.
    constexpr unsigned w = layout::viewWidth / 4, h = layout::viewHeight / 4;
    sf::Image mask;
    mask.create(w, h, sf::Color::Black);
    mask.setPixel(0, 0, sf::Color::Red);
    mask.setPixel(w - 1, h - 1, sf::Color::Blue);
    // These are the first coordinates outside the view, not the last column and row as in the test
    // above.
    constexpr float right = layout::viewWidth, bottom = layout::viewHeight;
    struct Case
    {
        sf::Vector2f point;
        std::optional<sf::Color> expected;
    };
    // Rounding toward zero would turn -3.9 / 4 into column 0, and (-3.9, 0) would wrongly read the
    // red corner.
    const Case cases[] = {
        {{0.f, 0.f}, sf::Color::Red},
        {{3.9f, 3.9f}, sf::Color::Red},
        {{right - 0.1f, bottom - 0.1f}, sf::Color::Blue},
        {{100.f, 100.f}, sf::Color::Black},
        {{right, 100.f}, std::nullopt},
        {{100.f, bottom}, std::nullopt},
        {{-4.f, 100.f}, std::nullopt},
        {{100.f, -4.f}, std::nullopt},
        // Just left of or above the first column and row: outside, not on them.
        {{-0.1f, 100.f}, std::nullopt},
        {{-3.9f, 0.f}, std::nullopt},
        {{0.f, -0.1f}, std::nullopt},
        {{100.f, -3.9f}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maskColourAt(mask, c.point), c.expected) << c.point.x << ", " << c.point.y;
    // maskPoint gives (0, 0) for an empty image, but 0 is not below a width of 0, so there is no
    // pixel to read.
    EXPECT_EQ(maskColourAt(sf::Image{}, {0.f, 0.f}), std::nullopt) << "a mask that did not load";
}
