#include "Harness.h"
#include "ItemPictures.h"

#include "core/FrameTimeManager.h"
#include "core/MgnController.h"
#include "game/HUD.h"
#include "game/MouseManager.h"
#include "items/HitMask.h"
#include "items/Inventory.h"
#include "items/Object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class ObjectTest : public ::testing::Test
{
protected:
    ObjectTest() { loadItemPictures(); }

    // One frame of the given length for the object.
    static void step(Object& object, float seconds)
    {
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
        {"left of the target, at its height", {1855.f - 500.f, 75.f}},
        {"below and left", {500.f, 900.f}},
        {"right of the target", {1900.f, 300.f}},
    };
    for (const Case& c : cases)
    {
        Object object(5);
        object.sprite.setPosition(c.position);
        object.launch();
        EXPECT_TRUE(object.flying);
        const float expected = static_cast<float>(std::atan2(75.0 - c.position.y, 1855.0 - c.position.x));
        EXPECT_EQ(object.angle, expected) << c.from;
        EXPECT_FLOAT_EQ(object.direction.x, std::cos(expected)) << c.from;
        EXPECT_FLOAT_EQ(object.direction.y, std::sin(expected)) << c.from;
    }
    Object straight(5);
    straight.sprite.setPosition(1355.f, 75.f);
    straight.launch();
    EXPECT_FLOAT_EQ(straight.direction.x, 1.f);
    EXPECT_FLOAT_EQ(straight.direction.y, 0.f);

    // Launching again from elsewhere aims anew; launchOnce keeps the first aim.
    Object object(5);
    object.sprite.setPosition(500.f, 900.f);
    object.launch();
    EXPECT_GT(object.direction.x, 0.f);
    EXPECT_LT(object.direction.y, 0.f) << "from below it flies up and to the right";
    const float firstAngle = object.angle;
    object.sprite.setPosition(1000.f, 75.f);
    object.launchOnce();
    EXPECT_EQ(object.angle, firstAngle);
    object.launch();
    EXPECT_FLOAT_EQ(object.angle, 0.f);
}

TEST_F(ObjectTest, FliesAt800PixelsASecondAndEntersTheBag)
{
    Object object(2);
    const float halfWidth = object.sprite.getGlobalBounds().width / 2.f;
    object.sprite.setPosition(1000.f, 75.f);
    step(object, 1.f / 60.f);
    EXPECT_EQ(object.sprite.getPosition(), sf::Vector2f(1000.f, 75.f)) << "a lying object stays";
    object.launch();
    step(object, 1.f / 60.f);
    EXPECT_NEAR(object.sprite.getPosition().x, 1000.f + 800.f / 60.f, 0.01f);
    EXPECT_NEAR(object.sprite.getPosition().y, 75.f, 0.01f);

    int frames = 0;
    while (object.active && frames++ < 200)
        step(object, 1.f / 60.f);
    EXPECT_FALSE(object.active);
    ASSERT_EQ(Inventory::getInstance()->items.size(), 1u);
    EXPECT_EQ(Inventory::getInstance()->items[0]->itemId, 2);
    EXPECT_TRUE(harness.printed("Lampe torche -> was added in inventory"));
    // It is taken on the first frame its bounds overlap the button's, not before.
    const float touching = 1845.f - halfWidth;
    EXPECT_GT(object.sprite.getPosition().x, touching);
    EXPECT_LT(object.sprite.getPosition().x, touching + 800.f / 60.f + 0.01f);
    const sf::Vector2f stopped = object.sprite.getPosition();
    step(object, 1.f / 60.f);
    EXPECT_EQ(object.sprite.getPosition(), stopped) << "a picked-up object is done";
    EXPECT_EQ(Inventory::getInstance()->items.size(), 1u);
}

TEST_F(ObjectTest, PickedUpOnOverlapButNotOnTouchingEdges)
{
    Object touching(4);
    const sf::FloatRect size = touching.sprite.getGlobalBounds();
    touching.sprite.setPosition(1845.f - size.width / 2.f, 29.f);
    touching.update();
    EXPECT_TRUE(touching.active) << "its right edge only touches the button";
    Object below(4);
    below.sprite.setPosition(1880.f, 58.f + size.height / 2.f);
    below.update();
    EXPECT_TRUE(below.active) << "its top edge only touches the button's bottom";

    Object overlapping(4);
    overlapping.sprite.setPosition(1845.f - size.width / 2.f + 1.f, 29.f);
    overlapping.update();
    EXPECT_FALSE(overlapping.active) << "already overlapping, picked up without flying";
    EXPECT_TRUE(harness.printed("Clé -> was added in inventory"));
    EXPECT_EQ(Inventory::getInstance()->items.size(), 1u);

    const Button& button = *HUD::getInstance()->inventoryButton;
    EXPECT_EQ(button.sprite.getGlobalBounds(), sf::FloatRect(1845.f, 0.f, 71.f, 58.f));
    EXPECT_EQ(button.sprite.getTextureRect(), sf::IntRect(0, 0, 71, 58));
    EXPECT_TRUE(button.sprite.getGlobalBounds().contains(1845.f, 0.f));
    EXPECT_FALSE(button.sprite.getGlobalBounds().contains(1916.f, 0.f));
    EXPECT_FALSE(button.sprite.getGlobalBounds().contains(1845.f, 58.f));
    EXPECT_TRUE(button.intersects({1915.f, 57.f, 10.f, 10.f}));
    EXPECT_FALSE(button.intersects({1916.f, 0.f, 10.f, 10.f}));
}

TEST_F(ObjectTest, HoverShowsTheMagnifierAndAClickLaunchesWithoutTakingIt)
{
    Object object(6);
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

    Object away(6);
    away.sprite.setPosition(900.f, 600.f);
    away.handleInput();
    EXPECT_FALSE(away.flying) << "a click elsewhere";
    MgnController::getInstance()->latchLeftClick();
    Object latched(6);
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
    const Case cases[] = {
        {{1920, 1080}, {0.f, 0.f}, {0, 0}},
        {{1920, 1080}, {1234.7f, 567.9f}, {1234, 567}},
        {{1920, 1080}, {1919.9f, 1079.9f}, {1919, 1079}},
        {{960, 540}, {1919.f, 1079.f}, {959, 539}},
        {{960, 540}, {3.f, 3.f}, {1, 1}},
        {{3840, 2160}, {10.5f, 20.25f}, {21, 40}},
        {{0, 0}, {500.f, 500.f}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        sf::Image mask;
        if (c.size.x)
            mask.create(c.size.x, c.size.y);
        EXPECT_EQ(maskPoint(mask, c.point), c.expected) << c.size.x << " x " << c.size.y;
    }
}
