#pragma once

#include "CabaretStory.h"
#include "StreetStory.h"

#include "characters/CH_JoueurDeFlute.h"
#include "core/Language.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "items/HitMask.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Expo_trap.h"
#include "rooms/Intersection_1.h"
#include "rooms/Intersection_3.h"
#include "rooms/Petit_chaperon_rouge.h"

#include <optional>
#include <string>
#include <vector>

namespace wholeGame
{
// Where a hit mask is painted in one colour: the painted pixel nearest the middle of the
// painting, as a point of the view.
inline std::optional<sf::Vector2f> spotOf(const sf::Image& mask, sf::Color colour)
{
    const sf::Vector2u size = mask.getSize();
    double sumX = 0;
    double sumY = 0;
    std::vector<sf::Vector2u> painted;
    for (unsigned y = 1; y < size.y; y += 3)
        for (unsigned x = 1; x < size.x; x += 3)
            if (mask.getPixel(x, y) == colour)
            {
                painted.push_back({x, y});
                sumX += x;
                sumY += y;
            }
    if (painted.empty())
        return std::nullopt;
    const double midX = sumX / painted.size();
    const double midY = sumY / painted.size();
    sf::Vector2u best = painted.front();
    double bestDistance = 1e30;
    for (const sf::Vector2u p : painted)
    {
        const double distance = (p.x - midX) * (p.x - midX) + (p.y - midY) * (p.y - midY);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = p;
        }
    }
    return sf::Vector2f(best.x * static_cast<float>(layout::viewWidth) / size.x + 0.5f,
                        best.y * static_cast<float>(layout::viewHeight) / size.y + 0.5f);
}

inline sf::Vector2f middleOf(const sf::Sprite& sprite)
{
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    return {bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f};
}
} // namespace wholeGame

// The whole story played as a player plays it, room after room: each step plays one room from
// the moment it is entered to the next room, or to an ending.
class WholeGame : public StreetStory
{
protected:
    // Each test starts the game its own way.
    void SetUp() override {}

public:
    int currentRoom() { return harness.screenAs<Game>().currentRoomNumber; }
    bool showsTheVictory() const { return dynamic_cast<const Victory*>(&harness.screen()) != nullptr; }

    void clickMask(const sf::Image& mask, sf::Color colour)
    {
        const std::optional<sf::Vector2f> spot = wholeGame::spotOf(mask, colour);
        ASSERT_TRUE(spot) << "the mask paints no zone of that colour";
        clickAt(*spot);
    }

    void waitForItem(int item)
    {
        ASSERT_TRUE(harness.runUntil([=] { return bag().findItem(item) != nullptr; }, 600))
            << "item " << item;
    }

    // The trap room: the arm torn off, the rope as a tourniquet; or the rope gnawed through.
    void escapeTheTrap(bool tearTheArmOff)
    {
        namespace lh = layout::house;
        using TrapState = Expo_trap::State;
        Expo_trap& trap = harness.roomAs<Expo_trap>();
        closeLine();
        if (!tearTheArmOff)
        {
            clickMask(trap.collider, maskColour(lh::ropeZone));
            ASSERT_TRUE(harness.runUntil([&] { return trap.state == TrapState::freed; }, 300));
            clickAt(lh::hanselCentre.x, lh::hanselCentre.y);
            ASSERT_EQ(currentRoom(), room::livingRoom);
            return;
        }
        clickMask(trap.collider, maskColour(lh::armZone));
        ASSERT_EQ(trap.state, TrapState::tearingArmOff);
        ASSERT_TRUE(harness.runUntil([] { return box().visible; }, 300));
        EXPECT_EQ(trap.state, TrapState::armTornOff);
        closeLine();
        clickAt(lh::fallenRope.x, lh::fallenRope.y + 40);
        waitForItem(item::rope);
        takeInHand(item::rope);
        clickAt(lh::hanselCentre.x, lh::hanselCentre.y);
        ASSERT_EQ(trap.state, TrapState::boundUp);
        closeLine();
        clickAt(lh::hanselCentre.x, lh::hanselCentre.y);
        ASSERT_EQ(currentRoom(), room::livingRoom);
    }

    void clickAt(float x, float y) { harness.click(x, y); }
    using StreetStory::clickAt;

    // The living room: the flashlight, the receipt, the chest opened with the code on the
    // mother's arm, and the door opened with its key.
    void leaveTheHouse()
    {
        namespace lh = layout::house;
        using wholeGame::middleOf;
        Expo_livingRoom& living = harness.roomAs<Expo_livingRoom>();
        closeLine();
        clickMask(living.collider, maskColour(lh::flashlightZone));
        closeLine();
        waitForItem(item::flashlight);
        clickMask(living.collider, maskColour(lh::receiptZone));
        closeLine();
        clickAt(lh::receipt.x, lh::receipt.y);
        waitForItem(item::receipt);

        clickMask(living.collider, maskColour(lh::chestZone));
        ASSERT_EQ(living.chest, Expo_livingRoom::Chest::closeUp);
        for (std::size_t wheel = 0; wheel < 3; ++wheel)
        {
            const int turns = Expo_livingRoom::chestCode[wheel];
            const bool up = turns <= 5;
            for (int i = 0; i < (up ? turns : 10 - turns); ++i)
                clickAt(middleOf(up ? living.arrowsUp[wheel] : living.arrowsDown[wheel]));
        }
        ASSERT_EQ(living.digits, Expo_livingRoom::chestCode);
        clickAt(middleOf(living.chestButton));
        ASSERT_EQ(living.chest, Expo_livingRoom::Chest::opened);
        closeLine();
        clickAt(lh::chestKey.x, lh::chestKey.y);
        waitForItem(item::key);
        // Hansel says he is ready once the key and the receipt are in the bag.
        harness.frame();
        ASSERT_TRUE(box().visible);
        closeLine();

        takeInHand(item::key);
        clickMask(living.collider, maskColour(lh::doorZone));
        ASSERT_EQ(currentRoom(), room::firstCrossing);
    }

    // The first crossing: Slayer's growl leads to the grandmothers.
    void followSlayer()
    {
        closeLine();
        clickOn(character(speaker::slayer));
        for (int i = 0; i < 5; ++i)
            closeLine();
        clickAnswer(true);
        ASSERT_EQ(currentRoom(), room::grandmothersStreet);
    }

    // The first crossing: the coachwoman's carriage shrinks at midnight.
    void rideTheCarriage()
    {
        closeLine();
        clickOn(character(speaker::coachwoman));
        for (int i = 0; i < 4; ++i)
            closeLine();
        clickAnswer(true);
        for (int i = 0; i < 4; ++i)
            closeLine();
        ASSERT_EQ(currentRoom(), room::death);
    }

    // The grandmothers' street: the one who knows the way leads to the third crossing; the one
    // with big teeth to the death scene.
    void followAGrandmother(int grandmother)
    {
        while (box().visible)
            closeLine();
        clickOn(character(grandmother));
        clickAnswer(true);
        ASSERT_EQ(currentRoom(),
                  grandmother == speaker::grandmotherNormal ? room::thirdCrossing : room::death);
    }
    void followTheGrandmother() { followAGrandmother(speaker::grandmotherNormal); }

    // The third crossing: the flute off the poster for the piper, who leads to the cabaret.
    void giveTheFlute()
    {
        clickAt(850.f, 500.f);
        waitForItem(item::flute);
        takeInHand(item::flute);
        clickBeside();
        ASSERT_EQ(line(), translated(text::piper::thanks));
        for (int i = 0; i < 5; ++i)
            closeLine();
        ASSERT_EQ(currentRoom(), room::cabaret);
    }

    // The third crossing: the cat leads Hansel under a car.
    void followTheCat()
    {
        clickOn(character(speaker::cat));
        closeLine();
        closeLine();
        clickAnswer(true);
        closeLine();
        ASSERT_EQ(currentRoom(), room::death);
    }

    void walkToTheCabaret(bool tearTheArmOff)
    {
        escapeTheTrap(tearTheArmOff);
        leaveTheHouse();
        followSlayer();
        followTheGrandmother();
        giveTheFlute();
    }

    // The cabaret: everything lying in the bar picked up, the arm glued back on, the bears put
    // out, Grethel freed, the motorbike's key taken, Grethel seated and away.
    void winTheNight()
    {
        CabaretPlayer player(harness);
        player.enterBar();
        for (const layout::Point p :
             {layout::cabaret::sleepingPill, layout::cabaret::poison, layout::cabaret::screwdriver})
            clickAt(p.x, p.y);
        clickAt(CabaretPlayer::centreOf(player.cabaret().bar.glueSprite.getGlobalBounds()));
        ASSERT_TRUE(harness.runUntil(
            []
            {
                return bag().findItem(item::glue) && bag().findItem(item::sleepingPill) &&
                       bag().findItem(item::poison) && bag().findItem(item::screwdriver);
            },
            600));
        if (bag().findItem(item::arm))
            player.glueArm();
        ASSERT_EQ(bag().findItem(item::arm), nullptr);
        player.putBearsOut();
        player.freeGrethel();
        player.takeKey();
        player.leaveBar();
        player.seatGrethelAndRide();
    }

    // The cabaret: the bears put out and the key taken, but away on the motorbike alone.
    void rideAwayAlone()
    {
        CabaretPlayer player(harness);
        player.enterBar();
        player.putBearsOut();
        player.takeKey();
        player.leaveBar();
        player.select(item::motorbikeKey);
        player.askMotorbike();
        player.clickFirstAnswer();
        player.clickFirstAnswer();
        ASSERT_EQ(currentRoom(), room::death);
    }

    // The cabaret: Hansel reaches for Grethel under the bears' eyes.
    void getSpotted()
    {
        CabaretPlayer player(harness);
        player.enterBar();
        player.clickZone(layout::cabaret::grethel);
        player.closeLine();
        ASSERT_EQ(currentRoom(), room::death);
    }

    // The death scene tells its ending, and Hansel wakes at the first crossing with the starting bag.
    void expectEnding(const std::string& beginning, bool armTaken)
    {
        ASSERT_EQ(currentRoom(), room::death);
        const DeathScene& scene = harness.roomAs<DeathScene>();
        EXPECT_EQ(scene.narration->fullText.rfind(beginning, 0), 0u) << scene.narration->fullText;
        ASSERT_TRUE(harness.runUntil([&] { return currentRoom() == room::firstCrossing; }, 60 * 60));
        expectWokenAtTheFirstCrossing(armTaken);
    }
    // At the first crossing with the bag a death gives, nothing in hand.
    void expectWokenAtTheFirstCrossing(bool armTaken)
    {
        ASSERT_EQ(currentRoom(), room::firstCrossing);
        EXPECT_NO_THROW(harness.roomAs<Intersection_1>());
        std::vector<std::string> starting = {"Lampe torche", "Facture"};
        if (armTaken)
            starting.insert(starting.begin(), "Bras");
        EXPECT_EQ(carried(), starting);
        EXPECT_FALSE(bag().holding);
    }

    // Each line in this order on the console, others between them allowed.
    void expectConsoleInOrder(const std::vector<std::string>& lines)
    {
        const std::string all = "\n" + harness.console();
        std::size_t from = 0;
        for (const std::string& expected : lines)
        {
            const std::size_t at = all.find("\n" + expected + "\n", from);
            ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << expected;
            from = at + 1;
        }
    }
};
