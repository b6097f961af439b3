#include "StreetStory.h"

#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Intersection_1.h"

namespace
{
namespace lh = layout::house;

const sf::Vector2f onFlashlight{lh::flashlight.x, lh::flashlight.y};
const sf::Vector2f onFather{1420, 480};
const sf::Vector2f onDoor{240, 420};
const char* const parentsLine = text::livingRoom::parents;
} // namespace

// The lit living room with the flashlight in the bag, as a player has it after switching it on.
class FrameInputStory : public StreetStory
{
protected:
    void SetUp() override
    {
        StreetStory::SetUp();
        enter(room::livingRoom);
        closeLine();
        clickAt(onFlashlight);
        closeLine();
        ASSERT_TRUE(harness.runUntil([] { return bag().findItem(item::flashlight) != nullptr; }, 600));
    }
};

// The room reads the mouse in its input pass and the game screen reads it again in its update to
// drop the item in hand on a click nobody took. A press that lands between the two is the room's
// in the next frame, with the item still in hand.
TEST_F(FrameInputStory, APressLandingBetweenTheTwoReadsIsTheRoomsWithTheItemInHand)
{
    const struct
    {
        const char* name;
        int item;
        sf::Vector2f at;
        bool leaves; // the room is left; otherwise the parents' line shows, the item still in hand
    } rows[] = {
        {"the flashlight on the father", 2, onFather, false},
        {"the key on the door", 4, onDoor, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        bag().addItem(std::make_unique<A_InventoryObject>(item::receipt));
        harness.roomAs<Expo_livingRoom>().departure = Expo_livingRoom::Departure::announced;
        takeInHand(row.item);
        harness.moveTo(row.at.x, row.at.y);
        harness.frameChangingInputAfterInputPass([&] { harness.press(); });
        EXPECT_TRUE(bag().isInHand(row.item)) << "dropped by a click the room had not seen yet";
        harness.frame();
        harness.release();
        harness.frame();
        if (row.leaves)
        {
            EXPECT_TRUE(dynamic_cast<Intersection_1*>(&harness.room()));
            EXPECT_TRUE(harness.printed("Clé was delete from inventory"));
            continue;
        }
        EXPECT_EQ(line(), parentsLine);
        EXPECT_TRUE(bag().isInHand(row.item));
        closeLine();
    }
}
