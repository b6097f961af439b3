/*
 * Plays the game from start to finish through the fixture's walking steps and checks which ending
 * each route reaches. The good ending runs in each language, from the menu and its video to the
 * credits and back, then has its console output checked. The bad endings start straight in the
 * game and run in French. Each step takes over where the previous one left the game, so their
 * order within a test matters.
 */
#include "WholeGameStory.h"

#include "data/Languages.h"
#include "resources/LanguageSwitch.h"
#include "screens/Menu.h"

namespace
{
// The good ending is played in each language the game speaks, its texts as the catalogue has them.
class WholeGameInEachLanguage : public WholeGame, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override { LanguageSwitch::to(GetParam()); }
    void TearDown() override
    {
        // The fixture's own clean-up runs first, still in the language played; French is then put
        // back for the tests that do not choose one.
        WholeGame::TearDown();
        LanguageSwitch::to(language::french);
    }
};

// The parameter is also the index of the language's row, whose code becomes the test's suffix;
// GoogleTest needs these suffixes to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, WholeGameInEachLanguage,
                         ::testing::Values(language::french, language::english),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return std::string(language::rows[static_cast<std::size_t>(info.param)].code); });

TEST_P(WholeGameInEachLanguage, FromTheMenuToTheGoodEndingTheCreditsAndTheMenuAgain)
{
    harness.showScreen(screen::menu);
    auto* menu = &harness.screenAs<Menu>();
    // The button is read and clicked only once loading is over, and the check for null below
    // guards its use.
    waitForLoading(*menu);
    harness.frame();
    const MenuButton* play = menu->buttons[0].load();
    ASSERT_NE(play, nullptr);
    clickAt(wholeGame::middleOf(play->sprite));
    ASSERT_TRUE(harness.runUntil([&] { return dynamic_cast<Game*>(&harness.screen()) != nullptr; }, 30));

    // The opening video plays to its end on the game's clock.
    Game& game = harness.screenAs<Game>();
    EXPECT_TRUE(game.videoPlaying);
    // The limit is 40 s at 60 frames a second.
    ASSERT_TRUE(harness.runUntil([&] { return !game.videoPlaying; }, 60 * 40));
    harness.frame();
    ASSERT_EQ(currentRoom(), room::trap);

    walkToTheCabaret(true);
    winTheNight();

    ASSERT_TRUE(dynamic_cast<Victory*>(&harness.screen()));
    // Typing and fade take about 15.6 + 4.75 + 2.55 = 22.9 s, well within the 40 s allowed; the
    // credits then get 60 s of their own.
    ASSERT_TRUE(harness.runUntil([&] { return harness.screenAs<Victory>().phase == 2; }, 60 * 40));
    ASSERT_TRUE(harness.runUntil([&] { return dynamic_cast<Menu*>(&harness.screen()) != nullptr; }, 60 * 60));

    // The same French item names are expected in both languages: the console's lines do not follow
    // the switch.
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
    rideTheCarriage();
    // The ending is recognised by French words, which relies on French being the current language
    // here.
    expectEnding("Les douze coups de minuit", false);
}

TEST_F(WholeGame, TheGrandmotherWithBigTeethIsEndingFive)
{
    // The routes through the street share their first steps and part at the character followed
    // last, which decides the ending.
    harness.startGame();
    escapeTheTrap(true);
    leaveTheHouse();
    followSlayer();
    followAGrandmother(speaker::grandmotherTeeth);
    expectEnding("C'est ainsi que Hansel servit de repas", true);
}

TEST_F(WholeGame, TheCatInBootsIsEndingEight)
{
    harness.startGame();
    escapeTheTrap(false);
    leaveTheHouse();
    followSlayer();
    followTheGrandmother();
    followTheCat();
    expectEnding("Le chat botté prit alors la main", false);
}

TEST_F(WholeGame, RidingAwayAloneIsEndingOne)
{
    harness.startGame();
    // This one call covers the way from the trap room to the cabaret, so no separate escape from
    // the trap comes before it.
    walkToTheCabaret(false);
    rideAwayAlone();
    expectEnding("Oops, ma soeur !", false);
}

TEST_F(WholeGame, SpottedInTheBarIsEndingTen)
{
    harness.startGame();
    walkToTheCabaret(true);
    // The route to the cabaret is the good ending's, with the same argument; only what happens in
    // the bar differs.
    getSpotted();
    expectEnding("C'est ainsi que Hansel fut capturé", true);
}
} // namespace
