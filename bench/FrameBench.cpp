// The cost of one frame of each room in a typical state, against drawing the same frame alone.
#include "Harness.h"
#include "Median.h"

#include "characters/CharacterManager.h"
#include "core/GameManager.h"
#include "dialogue/MessageBox.h"
#include "game/Game.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Maison_close.h"

#include <SFML/OpenGL.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using Seconds = std::chrono::duration<double>;

// Waits for the software rasteriser to finish what was drawn, so that drawing is measured.
void finishDrawing(sf::RenderTexture& target)
{
    target.display();
    glFinish();
}

using Setup = std::function<void(Harness&)>;

void enterRoom(Harness& h, int number)
{
    h.startGame();
    if (number != 1)
        h.goToRoom(number);
    MessageBox::getInstance()->visible = false;
    h.moveTo(960.f, 300.f);
    h.frames(3);
}

void talkTo(Harness& h, int characterId)
{
    const sf::FloatRect bounds = CharacterManager::getInstance()->get(characterId)->sprite.getGlobalBounds();
    h.click(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
    h.moveTo(960.f, 300.f);
}

// Times a whole frame of the game (input, update, switch, drawing) against drawing the same
// frame with no game logic, the floor of a frame; ratio = median game frame / median bare frame,
// so that a frame held up by another process on the machine weighs nothing.
void roomFrame(benchmark::State& state, const Setup& setup)
{
    Harness h;
    h.echoConsoleAtEnd = false;
    setup(h);
    sf::RenderTexture target;
    target.create(1920, 1080);
    GameManager* manager = GameManager::getInstance();
    std::vector<double> game;
    std::vector<double> bare;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        h.time().advance(sf::seconds(h.step));
        manager->frame(target);
        finishDrawing(target);
        const Seconds gameFrame = std::chrono::steady_clock::now() - start;

        start = std::chrono::steady_clock::now();
        target.clear(sf::Color::Black);
        manager->drawFrame(target);
        finishDrawing(target);
        const Seconds bareFrame = std::chrono::steady_clock::now() - start;

        state.SetIterationTime(gameFrame.count());
        game.push_back(gameFrame.count());
        bare.push_back(bareFrame.count());
    }
    const double bareMedian = median(bare);
    state.counters["bare_ms"] = 1000.0 * bareMedian;
    state.counters["ratio"] = bareMedian > 0.0 ? median(game) / bareMedian : 0.0;
}

struct Case
{
    const char* name;
    Setup setup;
};

const Case cases[] = {
    {"trap room tied up", [](Harness& h) { enterRoom(h, 1); }},
    {"living room lit",
     [](Harness& h)
     {
         enterRoom(h, 2);
         h.roomAs<Expo_livingRoom>().lightOn = true;
     }},
    {"living room chest view",
     [](Harness& h)
     {
         enterRoom(h, 2);
         auto& room = h.roomAs<Expo_livingRoom>();
         room.lightOn = true;
         room.chestOpen = true;
     }},
    {"first crossing idle", [](Harness& h) { enterRoom(h, 3); }},
    {"first crossing talking",
     [](Harness& h)
     {
         enterRoom(h, 3);
         talkTo(h, 2);
     }},
    {"grandmothers' street idle",
     [](Harness& h)
     {
         enterRoom(h, 6);
         for (int i = 0; i < 6; ++i)
             h.click(960.f, 300.f);
     }},
    {"third crossing idle", [](Harness& h) { enterRoom(h, 7); }},
    {"third crossing talking",
     [](Harness& h)
     {
         enterRoom(h, 7);
         talkTo(h, 9);
     }},
    {"cabaret outside", [](Harness& h) { enterRoom(h, 10); }},
    {"cabaret inside",
     [](Harness& h)
     {
         enterRoom(h, 10);
         auto& room = h.roomAs<Maison_close>();
         room.inside = true;
         room.narrationDone = true;
     }},
    {"death scene",
     [](Harness& h)
     {
         enterRoom(h, 3);
         h.goToRoom(12);
     }},
    {"victory screen", [](Harness& h) { h.showScreen(4); }},
};

const bool registered = []
{
    for (const Case& c : cases)
        benchmark::RegisterBenchmark((std::string("Frame/") + c.name).c_str(),
                                     [setup = c.setup](benchmark::State& s) { roomFrame(s, setup); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(120);
    return true;
}();
} // namespace
