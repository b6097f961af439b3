#include "FreshProcess.h"
#include "KeptPlace.h"
#include "WholeGameStory.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace
{
// A room of a route, and what the player does there until the next room or the ending.
struct Step
{
    int room;
    const char* roomName;
    std::function<void(WholeGame&)> play;
};

// One of the story's six routes, room by room, and how it ends.
struct Route
{
    const char* name;
    // Whether Hansel tears his arm off in the trap room: a death gives it back.
    bool armTorn;
    std::vector<Step> steps;
    // Checks the ending, once the last step is played.
    std::function<void(WholeGame&)> ending;
};

Step trap(bool tearTheArmOff)
{
    return {room::trap, "trap", [=](WholeGame& game) { game.escapeTheTrap(tearTheArmOff); }};
}
const Step livingRoom{room::livingRoom, "livingRoom", [](WholeGame& game) { game.leaveTheHouse(); }};
const Step followSlayer{room::firstCrossing, "firstCrossing", [](WholeGame& game) { game.followSlayer(); }};
const Step followTheGrandmother{room::grandmothersStreet, "grandmothersStreet",
                                [](WholeGame& game) { game.followTheGrandmother(); }};
const Step giveTheFlute{room::thirdCrossing, "thirdCrossing", [](WholeGame& game) { game.giveTheFlute(); }};

std::function<void(WholeGame&)> deathTelling(const char* beginning, bool armTorn)
{
    return [=](WholeGame& game) { game.expectEnding(beginning, armTorn); };
}

// The good route's first rooms, as far as it goes, then the last step of another.
std::vector<Step> through(bool tearTheArmOff, std::size_t rooms, Step last)
{
    const std::vector<Step> goodRoute = {trap(tearTheArmOff), livingRoom, followSlayer, followTheGrandmother,
                                         giveTheFlute};
    std::vector<Step> steps(goodRoute.begin(), goodRoute.begin() + static_cast<std::ptrdiff_t>(rooms));
    steps.push_back(std::move(last));
    return steps;
}

const std::vector<Route>& routes()
{
    static const std::vector<Route> all = {
        {"carriage", false,
         through(false, 2,
                 {room::firstCrossing, "firstCrossing", [](WholeGame& game) { game.rideTheCarriage(); }}),
         deathTelling("Les douze coups de minuit", false)},
        {"grandmothers", true,
         through(true, 3,
                 {room::grandmothersStreet, "grandmothersStreet",
                  [](WholeGame& game) { game.followAGrandmother(speaker::grandmotherTeeth); }}),
         deathTelling("C'est ainsi que Hansel servit de repas", true)},
        {"cat", false,
         through(false, 4,
                 {room::thirdCrossing, "thirdCrossing", [](WholeGame& game) { game.followTheCat(); }}),
         deathTelling("Le chat botté prit alors la main", false)},
        {"ridingAlone", false,
         through(false, 5, {room::cabaret, "cabaret", [](WholeGame& game) { game.rideAwayAlone(); }}),
         deathTelling("Oops, ma soeur !", false)},
        {"spotted", true,
         through(true, 5, {room::cabaret, "cabaret", [](WholeGame& game) { game.getSpotted(); }}),
         deathTelling("C'est ainsi que Hansel fut capturé", true)},
        {"goodEnding", true,
         through(true, 5, {room::cabaret, "cabaret", [](WholeGame& game) { game.winTheNight(); }}),
         [](WholeGame& game) { EXPECT_TRUE(game.showsTheVictory()); }},
    };
    return all;
}

// A route, and the room of it whose entry the game was left at: one of its steps, or, past the
// last, the death scene a bad ending enters.
struct Case
{
    std::size_t route;
    std::size_t entered;
};

std::vector<Case> everyRoomOfEveryRoute()
{
    std::vector<Case> cases;
    for (std::size_t route = 0; route < routes().size(); ++route)
    {
        const bool dies = routes()[route].name != std::string("goodEnding");
        for (std::size_t entered = 0; entered < routes()[route].steps.size() + (dies ? 1 : 0); ++entered)
            cases.push_back({route, entered});
    }
    return cases;
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    const Route& route = routes()[info.param.route];
    const bool deathScene = info.param.entered == route.steps.size();
    return std::string(route.name) + "_" +
           (deathScene ? "deathScene" : route.steps[info.param.entered].roomName);
}

// What a run again in a fresh process shows of its failures: gtest's lines about them.
std::string failuresOf(const std::string& output)
{
    std::istringstream lines(output);
    std::string shown;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Failure") != std::string::npos || line.find("Expected") != std::string::npos ||
            line.find("Which is") != std::string::npos || line.find("Value of") != std::string::npos ||
            line.find("Actual") != std::string::npos || line.find("[  FAILED  ]") != std::string::npos)
            shown += line + "\n";
    return shown;
}

constexpr const char* continuing = "VESSANE_CONTINUING_THE_ROUTE";
} // namespace

// Each route played from a new night to a room's entry, where the game keeps its place; a fresh
// process, which shares nothing with the first but the file, continues there from the menu and
// finishes the route: the same ending, the same bag.
class ContinuedRoute : public WholeGame, public testing::WithParamInterface<Case>
{
protected:
    const Route& route() const { return routes()[GetParam().route]; }
    std::size_t entered() const { return GetParam().entered; }
    bool atTheDeathScene() const { return entered() == route().steps.size(); }
    // The room a game left on entering is continued in: a death's, at the first crossing.
    int roomContinued() const
    {
        return atTheDeathScene() ? room::firstCrossing : route().steps[entered()].room;
    }

    std::unique_ptr<KeptPlace> kept;
};

TEST_P(ContinuedRoute, FinishesFromTheRoomItWasLeftIn)
{
    const bool secondRun = std::getenv(continuing) != nullptr;
    kept = std::make_unique<KeptPlace>(harness, !secondRun);
    if (!secondRun)
    {
        harness.startGame();
        for (std::size_t step = 0; step < entered(); ++step)
            ASSERT_NO_FATAL_FAILURE(route().steps[step].play(*this)) << "step " << step;
        std::ifstream file(kept->file().path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_NE(text.find("\nroom=" + std::to_string(roomContinued()) + "\n"), std::string::npos) << text;
        const FreshRun run = runThisTestAgain(continuing, "1");
        EXPECT_EQ(run.status, 0) << failuresOf(run.output);
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << "the second run ran no test";
        return;
    }
    ASSERT_NO_FATAL_FAILURE(kept->continueFromTheMenu());
    ASSERT_EQ(currentRoom(), roomContinued());
    if (atTheDeathScene())
    {
        expectWokenAtTheFirstCrossing(route().armTorn);
        return;
    }
    for (std::size_t step = entered(); step < route().steps.size(); ++step)
        ASSERT_NO_FATAL_FAILURE(route().steps[step].play(*this)) << "step " << step;
    route().ending(*this);
    // After the good ending there is nothing to continue.
    if (showsTheVictory())
    {
        EXPECT_FALSE(std::filesystem::exists(kept->file().path()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoomOfEveryRoute, ContinuedRoute, testing::ValuesIn(everyRoomOfEveryRoute()),
                         caseName);
