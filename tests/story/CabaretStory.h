#pragma once

#include "Harness.h"

#include "data/Ids.h"
#include "data/Layout.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "items/A_InventoryObject.h"
#include "items/Inventory.h"
#include "rooms/Maison_close.h"

#include <gtest/gtest.h>

#include <memory>

// Playing the cabaret as a player does: clicks on its door, its motorbike, its bears and Grethel,
// items taken in hand through the bag.
class CabaretPlayer
{
public:
    explicit CabaretPlayer(Harness& h)
        : harness(h)
    {
    }

    Maison_close& cabaret() const { return harness.roomAs<Maison_close>(); }
    static Inventory& bag() { return *Inventory::getInstance(); }
    static MessageBox& box() { return *MessageBox::getInstance(); }
    static AnswerBox& answers() { return *AnswerBox::getInstance(); }

    static sf::Vector2f centreOf(const sf::FloatRect& r)
    {
        return {r.left + r.width / 2, r.top + r.height / 2};
    }
    static sf::Vector2f centreOf(layout::cabaret::Zone z)
    {
        return {z.left + z.width / 2, z.top + z.height / 2};
    }

    void clickAt(sf::Vector2f p) { harness.click(p.x, p.y); }
    void clickZone(layout::cabaret::Zone z) { clickAt(centreOf(z)); }
    void clickFirstAnswer() { clickAt(centreOf(answers().firstAnswer.getGlobalBounds())); }
    void clickSecondAnswer() { clickAt(centreOf(answers().secondAnswer.getGlobalBounds())); }
    // The night sky over the street, or the empty stage in the bar: nothing there takes a click.
    void clickNowhere() { harness.click(1000, 300); }

    static void give(int item) { bag().addItem(std::make_unique<A_InventoryObject>(item)); }

    // Opens the bag, takes the item in hand, closes the bag.
    void select(int item)
    {
        const A_InventoryObject* found = bag().findItem(item);
        ASSERT_NE(found, nullptr) << "item " << item << " is not in the bag";
        const sf::Vector2f slot = found->sprite.getPosition();
        harness.tapKey(sf::Keyboard::I);
        clickAt(slot);
        harness.tapKey(sf::Keyboard::I);
        ASSERT_TRUE(bag().isInHand(item));
    }

    // In the open bag, the glue in hand glues the arm back on.
    void glueArm()
    {
        harness.tapKey(sf::Keyboard::I);
        clickAt(bag().findItem(item::glue)->sprite.getPosition());
        clickAt(bag().findItem(item::arm)->sprite.getPosition());
        harness.tapKey(sf::Keyboard::I);
    }

    void enterBar()
    {
        clickZone(layout::cabaret::door);
        ASSERT_EQ(cabaret().view, Maison_close::View::bar);
        ASSERT_TRUE(
            harness.runUntilInRealTime([&] { return cabaret().bar.entrance == CabaretBar::Entrance::over; }));
    }

    void leaveBar()
    {
        clickZone(layout::cabaret::exitSign);
        ASSERT_EQ(cabaret().view, Maison_close::View::street);
    }

    // The sleeping pill in the whisky, the screwdriver to the chair, the poison in the soup.
    void putBearsOut()
    {
        for (const auto& [item, zone] : {std::pair{item::sleepingPill, layout::cabaret::whisky},
                                         {item::screwdriver, layout::cabaret::chair},
                                         {item::poison, layout::cabaret::soup}})
        {
            if (!bag().findItem(item))
                give(item);
            select(item);
            clickZone(zone);
        }
        ASSERT_TRUE(cabaret().bar.bearsOut());
    }

    // Clicks until the line showing is closed; a line shown whole closes at the first click.
    void closeLine()
    {
        for (int i = 0; i < 3 && box().visible; ++i)
            clickNowhere();
        ASSERT_FALSE(box().visible);
    }

    // With the bears out: ask, answer "La libérer", and click through the three lines.
    void freeGrethel()
    {
        clickZone(layout::cabaret::grethel);
        ASSERT_TRUE(answers().visible);
        clickFirstAnswer();
        for (int i = 0; i < 6 && cabaret().bar.rescueStep != CabaretBar::RescueStep::freed; ++i)
            clickNowhere();
        ASSERT_EQ(cabaret().bar.rescueStep, CabaretBar::RescueStep::freed);
    }

    // A fresh click with no line showing sends the key to the bag once the bears are out.
    void takeKey()
    {
        clickNowhere();
        ASSERT_TRUE(harness.runUntil([] { return bag().findItem(item::motorbikeKey) != nullptr; }, 600));
    }

    void clickBagButton()
    {
        clickAt(centreOf(HUD::getInstance()->inventoryButton->sprite.getGlobalBounds()));
    }

    // Outside, with Grethel freed and the key in the bag: Grethel on the motorbike, then away.
    void seatGrethelAndRide()
    {
        select(item::grethel);
        askMotorbike();
        clickFirstAnswer();
        ASSERT_EQ(cabaret().street.pillion, CabaretStreet::Pillion::grethel);
        select(item::motorbikeKey);
        askMotorbike();
        clickFirstAnswer();
        ASSERT_TRUE(dynamic_cast<Victory*>(&harness.screen())) << "the good ending";
    }

    void askMotorbike()
    {
        clickZone(layout::cabaret::motorbike);
        ASSERT_EQ(cabaret().street.motorbikeState, CabaretStreet::MotorbikeState::firstQuestion);
    }

    Harness& harness;
};
