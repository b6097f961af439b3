#include "StreetStory.h"

#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "game/MouseManager.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Expo_trap.h"

namespace
{
namespace lh = layout::house;
namespace pose = lh::hanselPose;
using TrapState = Expo_trap::State;

sf::Vector2i cell(lh::Cell cell)
{
    return {cell.column, cell.row};
}

// The cells of a row of Hansel's sheet, from its first column.
std::vector<sf::Vector2i> frames(int row, int count)
{
    std::vector<sf::Vector2i> cells;
    for (int column = 0; column < count; ++column)
        cells.push_back({column, row});
    return cells;
}

// Where the first frame draws things, in the view.
const sf::Vector2f onRope{960, 538};
const sf::Vector2f onLeftArm{1047, 610};
const sf::Vector2f onFace{960, 384};
// Inside Hansel's picture but on no item of the open bag.
const sf::Vector2f onHanselBesideTheBag{1200, 700};

const char* const openingLine = text::trap::opening;
const char* const bleedingLine = text::trap::bleeding;
const char* const tourniquetLine = text::trap::ropeFirst;
} // namespace

// A game that has just woken Hansel up on his chair.
class TrapRoomStory : public StreetStory
{
protected:
    Expo_trap& trap() { return harness.roomAs<Expo_trap>(); }
    sf::Vector2i frameShown() { return {trap().frameColumn, trap().frameRow}; }
    void click(sf::Vector2f point) { clickAt(point); }

    // The opening line read and closed.
    void wakeUp()
    {
        ASSERT_EQ(line(), openingLine);
        closeLine();
        ASSERT_FALSE(box().visible);
    }

    // Frames until the state changes; the frames shown meanwhile, one entry per change.
    std::vector<sf::Vector2i> animateUntilStateLeaves(TrapState state)
    {
        std::vector<sf::Vector2i> shown;
        for (int i = 0; i < 600 && trap().state == state; ++i)
        {
            if (shown.empty() || shown.back() != frameShown())
                shown.push_back(frameShown());
            harness.frame();
        }
        return shown;
    }

    void tearArmOff()
    {
        wakeUp();
        click(onLeftArm);
        ASSERT_EQ(trap().state, TrapState::tearingArmOff);
        animateUntilStateLeaves(TrapState::tearingArmOff);
        ASSERT_EQ(trap().state, TrapState::armTornOff);
        closeLine();
    }

    void pickUpRope()
    {
        ASSERT_EQ(trap().lying.count(), 1u);
        click({lh::fallenRope.x, lh::fallenRope.y});
        ASSERT_TRUE(harness.runUntil([] { return bag().findItem(item::rope) != nullptr; }, 600));
    }
};

TEST_F(TrapRoomStory, WakesUpTiedWithTheHouseMusicAndTheOpeningLine)
{
    EXPECT_TRUE(harness.printed("Expo trap constructor"));
    Expo_trap& room = trap();
    EXPECT_EQ(room.state, TrapState::tiedUp);
    EXPECT_EQ(room.hanselSprite.getGlobalBounds(),
              sf::FloatRect(lh::hanselLeft, lh::hanselTop, lh::hanselFrameWidth, lh::hanselFrameHeight));
    EXPECT_EQ(room.collider.getSize(), sf::Vector2u(layout::viewWidth, layout::viewHeight));
    EXPECT_TRUE(box().visible);
    EXPECT_EQ(line(), openingLine);
    EXPECT_TRUE(showsIcon(speaker::hansel));
    const sf::Music* house = SoundManager::getMusic(resource::music::house);
    ASSERT_TRUE(house);
    EXPECT_EQ(house->getStatus(), sf::Music::Playing);
    harness.screenshot("trap-tied-up");
}

TEST_F(TrapRoomStory, TheOpeningLineTakesTheFirstClicksAndTheClosingClickStaysLatched)
{
    // The line is still typing: a click on the rope completes it and nothing else.
    harness.frames(3);
    ASSERT_FALSE(box().isLineComplete());
    click(onRope);
    EXPECT_TRUE(box().isLineComplete());
    EXPECT_TRUE(box().visible);
    EXPECT_EQ(trap().state, TrapState::tiedUp);
    // The next click closes it; held on the rope, the same press does not free Hansel.
    harness.moveTo(onRope.x, onRope.y);
    harness.press();
    harness.frames(5);
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(trap().state, TrapState::tiedUp);
    harness.release();
    harness.frame();
    click(onRope);
    EXPECT_EQ(trap().state, TrapState::gnawing);
}

TEST_F(TrapRoomStory, AClickOnHanselOutsideBothZonesIsLeftAlone)
{
    wakeUp();
    for (const sf::Vector2f point : {onFace, sf::Vector2f{100, 100}})
    {
        harness.moveTo(point.x, point.y);
        harness.press();
        harness.frame();
        EXPECT_FALSE(isLatched()) << point.x << ", " << point.y;
        EXPECT_EQ(trap().state, TrapState::tiedUp);
        harness.release();
        harness.frame();
    }
    // Over the zones the magnifier shows, elsewhere not.
    harness.moveTo(onLeftArm.x, onLeftArm.y);
    harness.frame();
    EXPECT_TRUE(MouseManager::getInstance()->hovering);
    harness.moveTo(onFace.x, onFace.y);
    harness.frame();
    EXPECT_FALSE(MouseManager::getInstance()->hovering);
}

TEST_F(TrapRoomStory, GnawingTheRopeFreesHimAndHeLeavesForTheLivingRoom)
{
    wakeUp();
    click(onRope);
    ASSERT_EQ(trap().state, TrapState::gnawing);
    stopSound(resource::sound::chewing);
    // Clicks do not hurry the gnawing: two steps of a little over 0.3 s, a bite at each.
    click(onRope);
    click(onFace);
    const std::vector<sf::Vector2i> shown = animateUntilStateLeaves(TrapState::gnawing);
    EXPECT_EQ(shown, frames(pose::gnawingRow, pose::gnawingFrames));
    EXPECT_TRUE(isPlaying(resource::sound::chewing));
    EXPECT_EQ(trap().state, TrapState::freed);
    harness.frame();
    EXPECT_EQ(frameShown(), cell(pose::freed));
    harness.screenshot("trap-gnawed-free");

    click(onFace);
    EXPECT_TRUE(dynamic_cast<Expo_livingRoom*>(&harness.room()));
    EXPECT_FALSE(harness.printed("Bras -> was added in inventory"));
    EXPECT_TRUE(bag().items.empty());
}

TEST_F(TrapRoomStory, TearingTheArmOffThenTheRopeAsATourniquet)
{
    wakeUp();
    click(onLeftArm);
    ASSERT_EQ(trap().state, TrapState::tearingArmOff);
    click(onRope);
    std::vector<sf::Vector2i> shown = animateUntilStateLeaves(TrapState::tearingArmOff);
    EXPECT_EQ(shown, frames(pose::tearingRow, pose::tearingFrames));
    // The arm comes off after six steps: about 1.9 s at 60 frames a second.
    EXPECT_EQ(trap().state, TrapState::armTornOff);
    EXPECT_TRUE(harness.printed("Bras -> was added in inventory"));
    EXPECT_TRUE(bag().armTaken);
    EXPECT_EQ(line(), bleedingLine);
    ASSERT_EQ(trap().lying.count(), 1u);
    const Object& rope = *trap().lying.find(item::rope);
    EXPECT_EQ(rope.itemId, item::rope);
    EXPECT_EQ(rope.sprite.getPosition(), sf::Vector2f(lh::fallenRope.x, lh::fallenRope.y));
    EXPECT_FALSE(rope.flying);
    closeLine();
    EXPECT_EQ(frameShown(), cell(pose::armTornOff));
    harness.screenshot("trap-arm-torn-off");

    // Hansel with nothing in hand, or with the arm in hand, does not react.
    click(onFace);
    EXPECT_EQ(trap().state, TrapState::armTornOff);
    takeInHand(0);
    click(onFace);
    EXPECT_EQ(trap().state, TrapState::armTornOff);

    pickUpRope();
    EXPECT_TRUE(harness.printed("Corde -> was added in inventory"));
    EXPECT_FALSE(trap().lying.find(item::rope)->active);

    // The rope in hand with the bag still open does nothing; closed, it binds the stump.
    harness.tapKey(sf::Keyboard::I);
    clickAt(bag().findItem(item::rope)->sprite.getPosition());
    ASSERT_TRUE(bag().isInHand(item::rope));
    ASSERT_TRUE(bag().open);
    click(onHanselBesideTheBag);
    EXPECT_EQ(trap().state, TrapState::armTornOff);
    EXPECT_TRUE(bag().findItem(item::rope)) << "the rope stays in the bag";
    harness.tapKey(sf::Keyboard::I);
    takeInHand(1);
    click(onFace);
    EXPECT_EQ(trap().state, TrapState::boundUp);
    EXPECT_TRUE(harness.printed("Corde was delete from inventory"));
    EXPECT_EQ(carried(), std::vector<std::string>{"Bras"});
    EXPECT_EQ(line(), tourniquetLine);
    closeLine();
    EXPECT_EQ(frameShown(), cell(pose::tourniquet));
    harness.screenshot("trap-tourniquet");

    click(onFace);
    EXPECT_TRUE(dynamic_cast<Expo_livingRoom*>(&harness.room()));
    EXPECT_TRUE(harness.printed("Expo trap constructor"));
}

// Hansel sits under the open bag: neither his zones nor the fallen rope take a click through it.
TEST_F(TrapRoomStory, NothingAnswersThroughTheOpenBag)
{
    wakeUp();
    harness.tapKey(sf::Keyboard::I);
    for (const sf::Vector2f point : {onRope, onLeftArm})
    {
        click(point);
        EXPECT_EQ(trap().state, TrapState::tiedUp) << point.x << ", " << point.y;
    }
    harness.tapKey(sf::Keyboard::I);

    click(onLeftArm);
    animateUntilStateLeaves(TrapState::tearingArmOff);
    closeLine();
    harness.tapKey(sf::Keyboard::I);
    click({lh::fallenRope.x, lh::fallenRope.y});
    EXPECT_FALSE(trap().lying.find(item::rope)->flying);
}

TEST_F(TrapRoomStory, OnlyTheFirstRopeInTheBagCounts)
{
    tearArmOff();
    pickUpRope();
    // A second rope behind the first: with the second in hand, Hansel does not react.
    bag().addItem(std::make_unique<A_InventoryObject>(item::rope));
    harness.tapKey(sf::Keyboard::I);
    clickAt(bag().items.back()->sprite.getPosition());
    harness.tapKey(sf::Keyboard::I);
    ASSERT_TRUE(bag().items.back()->selected);
    click(onFace);
    EXPECT_EQ(trap().state, TrapState::armTornOff);
}

TEST_F(TrapRoomStory, TheRopeMustReachTheBagBeforeItCanBeUsed)
{
    tearArmOff();
    click({lh::fallenRope.x, lh::fallenRope.y});
    EXPECT_TRUE(trap().lying.find(item::rope)->flying);
    EXPECT_FALSE(bag().findItem(item::rope));
    // Nothing of the rope can be used while it flies; a click on Hansel is no tourniquet.
    click(onFace);
    EXPECT_EQ(trap().state, TrapState::armTornOff);
    EXPECT_TRUE(harness.runUntil([] { return bag().findItem(item::rope) != nullptr; }, 600));
}
