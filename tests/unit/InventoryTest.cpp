/*
 * Exercises the player's bag: its panel and slots, adding and removing items, hovering, taking one
 * in hand, and refilling after a death or for a new game. The fixture loads the pictures and runs
 * init, then tests fill the bag with add and play frames with point, which passes the pointer and
 * button through the harness and the controller to the bag. A second click needs a frame with the
 * button up before it. The last test leaves the bag out and checks the items themselves, by id.
 */
#include "Harness.h"
#include "ItemPictures.h"

#include "core/Language.h"
#include "core/MgnController.h"
#include "data/Ids.h"
#include "data/Items.h"
#include "data/Layout.h"
#include "data/Texts.h"
#include "items/Inventory.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
namespace lf = layout::frame;

// A bag fresh from its first frame, with stand-in pictures where the art is missing.
class InventoryTest : public ::testing::Test
{
protected:
    // The pictures come before init and before any item is made, because an item copies its
    // picture when it is built.
    InventoryTest()
    {
        loadItemPictures();
        bag->init();
    }

    // Builds a new object for each id, so a repeated id gives separate duplicates. The bag owns
    // them from then on.
    void add(std::initializer_list<int> ids)
    {
        for (int id : ids)
            bag->addItem(std::make_unique<A_InventoryObject>(id));
    }

    // Lists the names in the bag's order, so that one comparison checks both what it holds and in
    // which order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& item : bag->items)
            result.push_back(item->name);
        return result;
    }

    // The panel's turn in a frame: the pointer at a place, the left button down or not.
    void point(sf::Vector2f at, bool pressed)
    {
        // The order matters: the harness takes the pointer and button, the controller updates from
        // them, and the bag then asks the controller about the click.
        harness.moveTo(at.x, at.y);
        if (pressed)
            harness.press();
        else
            harness.release();
        harness.takeInput();
        MgnController::getInstance()->update();
        bag->update();
    }

    // An item's sprite position serves as the place to point at. The slot must hold an item, as
    // the index is not checked.
    sf::Vector2f centreOf(std::size_t slot) const { return bag->items[slot]->sprite.getPosition(); }

    // Members are built in the order declared, so the harness stands before the bag is first asked
    // for, and both stand before the constructor's body runs.
    Harness harness;
    Inventory* bag = Inventory::getInstance();
};
} // namespace

TEST_F(InventoryTest, InitBuildsThePanelOnce)
{
    EXPECT_TRUE(harness.printed("Init inventory"));
    bag->init();
    // The first and last places of the message are the same only if it was printed once. The check
    // above rules out the case where neither search finds it.
    EXPECT_EQ(harness.console().find("Init inventory"), harness.console().rfind("Init inventory"));
    EXPECT_EQ(bag->panel.getPosition(), sf::Vector2f(lf::inventoryCentreX, lf::inventoryCentreY));
    EXPECT_EQ(bag->descriptionPanel.getPosition(),
              sf::Vector2f(lf::descriptionCentre.x, lf::descriptionCentre.y));
    EXPECT_EQ(bag->returnLabel.getString(), displayString(translated(text::frame::back)));
    EXPECT_EQ(bag->returnLabel.getFillColor(), sf::Color::Black);
    EXPECT_EQ(bag->returnLabel.getPosition(), sf::Vector2f(lf::returnLabelX, lf::returnLabelY));
    EXPECT_LE(bag->returnLabel.getGlobalBounds().width, lf::returnZoneWidth) << "inside its plate's rim";
    EXPECT_EQ(bag->returnZone.getGlobalBounds(), sf::FloatRect(lf::returnZoneLeft, lf::returnZoneTop,
                                                               lf::returnZoneWidth, lf::returnZoneHeight));
    EXPECT_FALSE(bag->open);
}

// The loop includes slotCount itself, which makes one item more than there are slots, and the ids
// wrap round: n equal to item::count gives id 0 again.
TEST_F(InventoryTest, SlotsInBlocksAndAnItemPastTheLastKeepsItsPlace)
{
    // Every item, then as many again as fill the slots, and one more: duplicates, as the A key gives.
    for (int n = 0; n <= lf::slotCount; ++n)
        add({n % item::count});
    // Block by block, row by row, the left column first.
    std::vector<sf::Vector2f> slots;
    // The nesting of the loops is the slot order. With two columns, row 1 and column 1 of the
    // first block is slot 3.
    for (const double left : lf::slotBlockLeft)
        for (int row = 0; row < lf::slotRows; ++row)
            for (int column = 0; column < lf::slotColumns; ++column)
                slots.emplace_back(left + column * lf::slotStepX, lf::slotTop + row * lf::slotStepY);
    ASSERT_EQ(slots.size(), std::size_t{lf::slotCount});
    EXPECT_EQ(slots[1].y, slots[0].y) << "two columns side by side";
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        EXPECT_EQ(centreOf(slot), slots[slot]) << "slot " << slot;
    // No slot is left for this item, so its sprite stays at an SFML sprite's default position, the
    // origin.
    EXPECT_EQ(centreOf(lf::slotCount), sf::Vector2f(0.f, 0.f));
    // The items move up when one before them leaves.
    bag->removeItem(item::arm);
    // Only the first arm leaves, even if the wrapped ids added another. Every later item moves
    // down one index, so Corde, id 1, takes slot 0.
    EXPECT_EQ(centreOf(0), slots[0]);
    EXPECT_EQ(bag->items[0]->name, "Corde");
    EXPECT_EQ(centreOf(lf::slotCount - 1), slots.back()) << "the one past the last now has the last slot";
}

TEST_F(InventoryTest, AddFindAndRemoveActOnTheFirstOfDuplicates)
{
    add({item::receipt, item::flashlight, item::receipt});
    EXPECT_TRUE(harness.printed("Facture -> was added in inventory"));
    EXPECT_TRUE(harness.printed("Lampe torche -> was added in inventory"));
    // The bag holds its items by unique_ptr, so an object keeps its address when others leave.
    // After the first receipt is removed its pointer must not be used, while the second's stays
    // good.
    A_InventoryObject* first = bag->items[0].get();
    A_InventoryObject* second = bag->items[2].get();
    EXPECT_EQ(bag->findItem(item::receipt), first);
    EXPECT_EQ(bag->findItem(item::screwdriver), nullptr);
    // The flag is set by hand here, without a click, to test the lookup alone.
    first->selected = true;
    EXPECT_TRUE(bag->isInHand(item::receipt));
    second->selected = true;
    first->selected = false;
    EXPECT_FALSE(bag->isInHand(item::receipt)) << "only the first of an id counts";

    bag->removeItem(item::receipt);
    EXPECT_TRUE(harness.printed("Facture was delete from inventory"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Lampe torche", "Facture"}));
    EXPECT_EQ(bag->findItem(item::receipt), second);
    // The second receipt was selected just before the first was removed, so the removal clears the
    // flag on the items that remain too.
    EXPECT_FALSE(second->selected) << "a removal drops the item in hand";
    EXPECT_FALSE(bag->holding);
    bag->removeItem(item::screwdriver);
    EXPECT_EQ(bag->items.size(), 2u) << "an id that is not there changes nothing";
}

TEST_F(InventoryTest, HoverShowsTheDescriptionAndTheEarliestItemWins)
{
    add({item::arm, item::flashlight});
    bag->open = true;
    // The pointer rests on slot 1 with the button up, so hovering alone must pick the description,
    // with no click.
    point(centreOf(1), false);
    EXPECT_EQ(bag->hoveredDescription, bag->items[1]->descriptionText.get());
    EXPECT_TRUE(bag->hovering);
    point({960.f, 100.f}, false);
    EXPECT_EQ(bag->hoveredDescription, nullptr);
    EXPECT_FALSE(bag->hovering);

    // A thirteenth item laid over the first slot: the first item takes the hover and the click.
    add({item::sleepingPill, item::key, item::receipt, item::flute, item::motorbikeKey, item::poison,
         item::screwdriver, item::grethel, item::glue, item::rope, item::receipt});
    // Two items and eleven more make thirteen, which makes index 12 below valid.
    ASSERT_EQ(bag->items.size(), 13u);
    bag->items[12]->sprite.setPosition(centreOf(0));
    // The frame before had the button up, so this press is a fresh click, and one call settles
    // both the hover and the selection.
    point(centreOf(0), true);
    EXPECT_EQ(bag->hoveredDescription, bag->items[0]->descriptionText.get());
    EXPECT_TRUE(bag->items[0]->selected);
    EXPECT_FALSE(bag->items[12]->selected);

    bag->open = false;
    // The description left from the last open frame tells the cases apart: a closed panel that
    // still looked would give slot 3's, and one that cleared it would give null.
    point(centreOf(3), false);
    EXPECT_EQ(bag->hoveredDescription, bag->items[0]->descriptionText.get())
        << "a closed panel looks at nothing";
}

TEST_F(InventoryTest, ClickTakesAnItemInHandAndReturnClosesThePanel)
{
    add({item::flashlight, item::receipt});
    bag->open = true;
    // The result is dropped on purpose: this empties what init and the adds printed, so that the
    // next call returns only what the click prints.
    harness.consoleSinceLastCall();
    point(centreOf(1), true);
    A_InventoryObject& receipt = *bag->items[1];
    EXPECT_TRUE(receipt.selected);
    EXPECT_TRUE(bag->holding);
    // The picture in hand points at the item's own copy, not at the shared texture, so it relies
    // on the item staying alive while it is drawn.
    EXPECT_EQ(bag->heldPicture.getTexture(), &receipt.picture);
    // The rectangle has to follow each new item, or a picture of another size would be cut.
    EXPECT_EQ(bag->heldPicture.getTextureRect(),
              sf::IntRect(0, 0, receipt.picture.getSize().x, receipt.picture.getSize().y));
    EXPECT_EQ(harness.consoleSinceLastCall(), "Close inventory\n");
    EXPECT_TRUE(bag->open) << "taking an item leaves the panel open";
    // The bag uses up the click, so code asking the controller later in the same frame does not
    // act on it again.
    EXPECT_FALSE(MgnController::getInstance()->freshLeftClick()) << "the click is taken";

    // Another item replaces the one in hand.
    point(centreOf(0), false);
    point(centreOf(0), true);
    EXPECT_TRUE(bag->items[0]->selected);
    EXPECT_FALSE(receipt.selected);

    // The pointer first arrives on the return zone with the button up, since the press on the item
    // before it would otherwise still be held.
    point({1300.f, 790.f}, false);
    point({1300.f, 790.f}, true);
    EXPECT_FALSE(bag->open);
    EXPECT_TRUE(bag->holding) << "the item stays in hand";
    EXPECT_FALSE(MgnController::getInstance()->freshLeftClick());
}

TEST_F(InventoryTest, GlueInHandPutsTheArmBack)
{
    add({item::arm, item::glue});
    bag->open = true;
    // Glue in the bag but not in hand: the arm is just taken in hand.
    point(centreOf(0), true);
    EXPECT_TRUE(bag->isInHand(item::arm));
    point(centreOf(1), false);
    point(centreOf(1), true);
    // Clicking the glue with the arm in hand only swaps what is held. The two combine in one
    // direction, with the glue held and the arm clicked.
    ASSERT_TRUE(bag->isInHand(item::glue));

    harness.consoleSinceLastCall();
    point(centreOf(0), false);
    point(centreOf(0), true);
    // The removal is the whole output: the line printed when an item is taken in hand is absent,
    // so the arm was used and not picked up.
    EXPECT_EQ(harness.consoleSinceLastCall(), "Bras was delete from inventory\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"Super Glue"})) << "the glue stays";
    EXPECT_FALSE(bag->holding);
    // Index 0 is the glue now that the arm has left. It stays in the bag but is no longer in hand.
    EXPECT_FALSE(bag->items[0]->selected);
    EXPECT_FALSE(MgnController::getInstance()->freshLeftClick());
    // The arm's description went with the arm; the panel draws without it.
    EXPECT_EQ(bag->hoveredDescription, nullptr);
    // The hovered description points at a text its item owns, so drawing here would read freed
    // memory if the pointer had outlived the arm.
    harness.capture();
}

TEST_F(InventoryTest, RestoreAfterDeathAndANewGame)
{
    add({item::rope, item::key, item::motorbikeKey});
    // Both flags are set by hand, as a click on the item would leave them, so that the restore has
    // something in hand to drop.
    bag->items[0]->selected = true;
    bag->holding = true;
    harness.consoleSinceLastCall();
    bag->restoreAfterDeath();
    EXPECT_EQ(names(), (std::vector<std::string>{"Lampe torche", "Facture"}));
    EXPECT_EQ(harness.consoleSinceLastCall(),
              "Lampe torche -> was added in inventory\nFacture -> was added in inventory\n")
        << "the old items go without a word";
    EXPECT_FALSE(bag->holding);

    add({item::arm});
    // The bag remembers that an arm was removed. The first restore gave two items because none had
    // been; this one gives three, with the arm in front.
    bag->removeItem(item::arm);
    bag->restoreAfterDeath();
    EXPECT_EQ(names(), (std::vector<std::string>{"Bras", "Lampe torche", "Facture"}))
        << "an arm once torn off comes back";
    for (const auto& item : bag->items)
        EXPECT_FALSE(item->selected);

    // A new game empties the bag, and Hansel has both arms again.
    bag->items[0]->selected = true;
    bag->holding = true;
    // Clearing also forgets the removed arm, which the next restore shows by giving two items
    // again.
    bag->clear();
    EXPECT_TRUE(bag->items.empty());
    EXPECT_FALSE(bag->holding);
    bag->restoreAfterDeath();
    EXPECT_EQ(names(), (std::vector<std::string>{"Lampe torche", "Facture"}));
}

TEST(InventoryItem, EveryItem)
{
    Harness harness;
    TextureManager::loadGameTextures();
    const char* const names[] = {"Bras",   "Corde",     "Lampe torche", "Somnifère",
                                 "Clé",    "Facture",   "Flûte",        "Clé de la moto des 7 lieues",
                                 "Poison", "Tournevis", "Grethel",      "Super Glue"};
    // The place of a name in the list is its item's id, so the list's order must follow the ids.
    for (int id = 0; id < static_cast<int>(std::size(names)); ++id)
        EXPECT_EQ(A_InventoryObject(id).name, names[id]);
    // Checked both ways below: these descriptions must hold a line break, and those of the other
    // items must not.
    const std::set<std::string> twoLines = {"Bras", "Corde", "Somnifère", "Facture", "Flûte", "Super Glue"};
    for (int id = 0; id < item::count; ++id)
    {
        const A_InventoryObject item(id);
        EXPECT_EQ(item.itemId, id);
        EXPECT_FALSE(item.selected);
        EXPECT_EQ(item.sprite.getTexture(), TextureManager::getTexture(item::pictureKey(item.itemId)))
            << item.name;
        EXPECT_EQ(item.picture.getSize(), item.sprite.getTexture()->getSize())
            << "the item keeps its own copy";
        const sf::Text& text = *item.descriptionText;
        EXPECT_EQ(text.getString(), displayString(item.description));
        const bool twoLine = item.description.find('\n') != std::string::npos;
        EXPECT_EQ(twoLine, twoLines.count(item.name) == 1) << item.name;
        // One line or two, centred on the strip.
        EXPECT_EQ(text.getPosition(), sf::Vector2f(lf::descriptionCentre.x, lf::descriptionCentre.y))
            << item.name;
        EXPECT_EQ(text.getCharacterSize(), 25u);
        EXPECT_FLOAT_EQ(text.getOutlineThickness(), 2.f);
        EXPECT_EQ(text.getOutlineColor(), sf::Color::Black);
        // The position alone puts only the text's origin on the strip's centre; the origin must be
        // the text's own middle for it to look centred.
        EXPECT_EQ(text.getOrigin(), textCentre(text));
    }
    EXPECT_EQ(A_InventoryObject(item::motorbikeKey).description, "C'est la clé de la moto de 7 lieues !");
    // substr counts bytes, and these five are plain ASCII, so the cut cannot split an accented
    // letter.
    EXPECT_EQ(A_InventoryObject(item::sleepingPill).description.substr(0, 5), "Ils m");
}
