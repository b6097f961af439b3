#include "CabaretStory.h"
#include "StreetStory.h"

#include "characters/CH_JoueurDeFlute.h"
#include "core/Language.h"
#include "data/Ids.h"
#include "data/Languages.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "items/HitMask.h"
#include "resources/LanguageSwitch.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Expo_trap.h"
#include "rooms/Intersection_1.h"
#include "rooms/Intersection_3.h"
#include "rooms/Petit_chaperon_rouge.h"
#include "screens/Menu.h"

namespace
{
namespace lh = layout::house;
using TrapState = Expo_trap::State;

using item::arm;
using item::flashlight;
using item::flute;
using item::motorbikeKey;
using item::receipt;
using item::rope;
constexpr int houseKey = item::key;

const sf::Color armZone = maskColour(lh::armZone);
const sf::Color ropeZone = maskColour(lh::ropeZone);
const sf::Color flashlightZone = maskColour(lh::flashlightZone);
const sf::Color receiptZone = maskColour(lh::receiptZone);
const sf::Color chestZone = maskColour(lh::chestZone);
const sf::Color doorZone = maskColour(lh::doorZone);

// Where a hit mask is painted in one colour: the painted pixel nearest the middle of the
// painting, as a point of the view.
std::optional<sf::Vector2f> spotOf(const sf::Image& mask, sf::Color colour)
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

sf::Vector2f middleOf(const sf::Sprite& sprite)
{
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    return {bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f};
}

// The whole story played as a player plays it, room after room, from a fresh game.
class WholeGame : public StreetStory
{
protected:
    // Each test starts the game its own way.
    void SetUp() override {}

    int currentRoom() { return harness.screenAs<Game>().currentRoomNumber; }

    void clickMask(const sf::Image& mask, sf::Color colour)
    {
        const std::optional<sf::Vector2f> spot = spotOf(mask, colour);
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
        Expo_trap& trap = harness.roomAs<Expo_trap>();
        closeLine();
        if (!tearTheArmOff)
        {
            clickMask(trap.collider, ropeZone);
            ASSERT_TRUE(harness.runUntil([&] { return trap.state == TrapState::freed; }, 300));
            clickAt(lh::hanselCentre.x, lh::hanselCentre.y);
            ASSERT_EQ(currentRoom(), room::livingRoom);
            return;
        }
        clickMask(trap.collider, armZone);
        ASSERT_EQ(trap.state, TrapState::tearingArmOff);
        ASSERT_TRUE(harness.runUntil([] { return box().visible; }, 300));
        EXPECT_EQ(trap.state, TrapState::armTornOff);
        closeLine();
        clickAt(lh::fallenRope.x, lh::fallenRope.y + 40);
        waitForItem(rope);
        takeInHand(rope);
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
        Expo_livingRoom& living = harness.roomAs<Expo_livingRoom>();
        closeLine();
        clickMask(living.collider, flashlightZone);
        closeLine();
        waitForItem(flashlight);
        clickMask(living.collider, receiptZone);
        closeLine();
        clickAt(lh::receipt.x, lh::receipt.y);
        waitForItem(receipt);

        clickMask(living.collider, chestZone);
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
        waitForItem(houseKey);
        // Hansel says he is ready once the key and the receipt are in the bag.
        harness.frame();
        ASSERT_TRUE(box().visible);
        closeLine();

        takeInHand(houseKey);
        clickMask(living.collider, doorZone);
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

    // The grandmothers' street: the one who knows the way leads to the third crossing.
    void followTheGrandmother()
    {
        while (box().visible)
            closeLine();
        clickOn(character(speaker::grandmotherNormal));
        clickAnswer(true);
        ASSERT_EQ(currentRoom(), room::thirdCrossing);
    }

    // The third crossing: the flute off the poster for the piper, who leads to the cabaret.
    void giveTheFlute()
    {
        clickAt(850.f, 500.f);
        waitForItem(flute);
        takeInHand(flute);
        clickBeside();
        ASSERT_EQ(line(), translated(text::piper::thanks));
        for (int i = 0; i < 5; ++i)
            closeLine();
        ASSERT_EQ(currentRoom(), room::cabaret);
    }

    void walkToTheCabaret(bool tearTheArmOff)
    {
        escapeTheTrap(tearTheArmOff);
        leaveTheHouse();
        followSlayer();
        followTheGrandmother();
        giveTheFlute();
    }

    // The death scene tells its ending, and Hansel wakes at the first crossing with the starting bag.
    void expectEnding(const std::string& beginning, bool armTaken)
    {
        ASSERT_EQ(currentRoom(), room::death);
        const DeathScene& scene = harness.roomAs<DeathScene>();
        EXPECT_EQ(scene.narration->fullText.rfind(beginning, 0), 0u) << scene.narration->fullText;
        ASSERT_TRUE(harness.runUntil([&] { return currentRoom() == room::firstCrossing; }, 60 * 60));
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

// The good ending is played in each language the game speaks, its texts as the catalogue has them.
class WholeGameInEachLanguage : public WholeGame, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override { LanguageSwitch::to(GetParam()); }
    void TearDown() override
    {
        WholeGame::TearDown();
        LanguageSwitch::to(language::french);
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, WholeGameInEachLanguage,
                         ::testing::Values(language::french, language::english),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return std::string(language::rows[static_cast<std::size_t>(info.param)].code); });

TEST_P(WholeGameInEachLanguage, FromTheMenuToTheGoodEndingTheCreditsAndTheMenuAgain)
{
    harness.showScreen(screen::menu);
    auto* menu = &harness.screenAs<Menu>();
    waitForLoading(*menu);
    harness.frame();
    const MenuButton* play = menu->buttons[0].load();
    ASSERT_NE(play, nullptr);
    clickAt(middleOf(play->sprite));
    ASSERT_TRUE(harness.runUntil([&] { return dynamic_cast<Game*>(&harness.screen()) != nullptr; }, 30));

    // The opening video plays to its end on the game's clock.
    Game& game = harness.screenAs<Game>();
    EXPECT_TRUE(game.videoPlaying);
    ASSERT_TRUE(harness.runUntil([&] { return !game.videoPlaying; }, 60 * 40));
    harness.frame();
    ASSERT_EQ(currentRoom(), room::trap);

    walkToTheCabaret(true);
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
    player.glueArm();
    ASSERT_EQ(bag().findItem(arm), nullptr);
    player.putBearsOut();
    player.freeGrethel();
    player.takeKey();
    player.leaveBar();
    player.select(item::grethel);
    player.askMotorbike();
    player.clickFirstAnswer();
    ASSERT_EQ(player.cabaret().street.pillion, CabaretStreet::Pillion::grethel);
    player.select(motorbikeKey);
    player.askMotorbike();
    player.clickFirstAnswer();

    ASSERT_TRUE(dynamic_cast<Victory*>(&harness.screen()));
    ASSERT_TRUE(harness.runUntil([&] { return harness.screenAs<Victory>().phase == 2; }, 60 * 40));
    ASSERT_TRUE(harness.runUntil([&] { return dynamic_cast<Menu*>(&harness.screen()) != nullptr; }, 60 * 60));

    expectConsoleInOrder({"[Game]",
                          "Game intro constructor",
                          "Expo trap constructor",
                          "Init inventory",
                          "Bras -> was added in inventory",
                          "Corde -> was added in inventory",
                          "Open inventory",
                          "Close inventory",
                          "Corde was delete from inventory",
                          "Lampe torche -> was added in inventory",
                          "Facture -> was added in inventory",
                          "Clé -> was added in inventory",
                          "Clé was delete from inventory",
                          "Intersection 1 constructor",
                          "petit chaperon rouge constructor",
                          "Flûte -> was added in inventory",
                          "Flûte was delete from inventory",
                          "Bras was delete from inventory",
                          "Somnifère was delete from inventory",
                          "Tournevis was delete from inventory",
                          "Poison was delete from inventory",
                          "Grethel -> was added in inventory",
                          "Clé de la moto des 7 lieues -> was added in inventory",
                          "Grethel was delete from inventory"});
    // The bar's four items fly to the bag from different distances, so they arrive in any order.
    for (const char* picked : {"Somnifère", "Poison", "Tournevis", "Super Glue"})
        EXPECT_TRUE(harness.printed(std::string(picked) + " -> was added in inventory")) << picked;
}

// ---- The five bad endings, each from a fresh game ----

TEST_F(WholeGame, TheCarriageRideIsEndingTwo)
{
    harness.startGame();
    escapeTheTrap(false);
    leaveTheHouse();
    closeLine();
    clickOn(character(speaker::coachwoman));
    for (int i = 0; i < 4; ++i)
        closeLine();
    clickAnswer(true);
    for (int i = 0; i < 4; ++i)
        closeLine();
    expectEnding("Les douze coups de minuit", false);
}

TEST_F(WholeGame, TheGrandmotherWithBigTeethIsEndingFive)
{
    harness.startGame();
    escapeTheTrap(true);
    leaveTheHouse();
    followSlayer();
    while (box().visible)
        closeLine();
    clickOn(character(speaker::grandmotherTeeth));
    clickAnswer(true);
    expectEnding("C'est ainsi que Hansel servit de repas", true);
}

TEST_F(WholeGame, TheCatInBootsIsEndingEight)
{
    harness.startGame();
    escapeTheTrap(false);
    leaveTheHouse();
    followSlayer();
    followTheGrandmother();
    clickOn(character(speaker::cat));
    closeLine();
    closeLine();
    clickAnswer(true);
    closeLine();
    expectEnding("Le chat botté prit alors la main", false);
}

TEST_F(WholeGame, RidingAwayAloneIsEndingOne)
{
    harness.startGame();
    walkToTheCabaret(false);
    CabaretPlayer player(harness);
    player.enterBar();
    player.putBearsOut();
    player.takeKey();
    player.leaveBar();
    player.select(motorbikeKey);
    player.askMotorbike();
    player.clickFirstAnswer();
    player.clickFirstAnswer();
    expectEnding("Oops, ma soeur !", false);
}

TEST_F(WholeGame, SpottedInTheBarIsEndingTen)
{
    harness.startGame();
    walkToTheCabaret(true);
    CabaretPlayer player(harness);
    player.enterBar();
    player.clickZone(layout::cabaret::grethel);
    player.closeLine();
    expectEnding("C'est ainsi que Hansel fut capturé", true);
}
} // namespace
