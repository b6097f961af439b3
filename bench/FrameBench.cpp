// The cost of one frame of each room in a typical state, against drawing the same frame alone.
#include "Harness.h"
#include "Median.h"
#include "RoomStates.h"

#include "core/GameManager.h"
#include "data/Layout.h"

#include <SFML/OpenGL.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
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

// Times a whole frame of the game (input, update, switch, drawing) against drawing the same
// frame with no game logic, the floor of a frame; ratio = median game frame / median bare frame,
// so that a frame held up by another process on the machine weighs nothing.
void roomFrame(benchmark::State& state, const std::function<void(Harness&)>& setup)
{
    Harness h;
    h.echoConsoleAtEnd = false;
    setup(h);
    sf::RenderTexture target;
    target.create(layout::viewWidth, layout::viewHeight);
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

const bool registered = []
{
    // A frame with scripted input knows no hand on the mouse: a state whose pointer moves is the
    // same frame as its still one.
    for (const RoomState& room : roomStates())
        if (!room.pointerMoves)
            benchmark::RegisterBenchmark((std::string("Frame/") + room.name).c_str(),
                                         [setup = room.setup](benchmark::State& s) { roomFrame(s, setup); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(120);
    return true;
}();
} // namespace
