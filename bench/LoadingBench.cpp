// How long the game stalls while it builds the game screen, against what the same work costs at its
// floor: decoding its pictures with sf::Image alone (first and second game). Each figure is taken
// in a fresh process (this benchmark binary run again as a probe), since the catalogues load once
// per run.
#include "Median.h"
#include "Probe.h"

#include "Program.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MemoryPolicy.h"
#include "data/Layout.h"
#include "resources/FontManager.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

double since(Clock::time_point start)
{
    return Seconds(Clock::now() - start).count();
}

// Every picture the game screen's construction loads, decoded and thrown away.
double decodeGamePictures()
{
    const auto start = Clock::now();
    for (const std::string& path : TextureManager::gamePicturePaths())
    {
        sf::Image image;
        image.loadFromFile(path);
    }
    return since(start);
}

// Starts this binary as a probe; returns its last line.
std::string runProbe(const std::string& name)
{
    const std::string command = "VESSANE_BENCH_PROBE=" + name + " ALSOFT_DRIVERS=null /proc/" +
                                std::to_string(getpid()) + "/exe 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "";
    char line[256] = {};
    std::string last;
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        last = line;
    pclose(pipe);
    return last;
}

void GameConstruction(benchmark::State& state)
{
    std::vector<double> decode, second, ratio, secondVsFirst;
    for (auto _ : state)
    {
        std::istringstream figures(runProbe("game"));
        double d = 0, f = 0, s = 0;
        if (!(figures >> d >> f >> s) || d <= 0 || f <= 0)
        {
            state.SkipWithError("the probe gave no figures");
            return;
        }
        state.SetIterationTime(f);
        decode.push_back(d);
        second.push_back(s);
        ratio.push_back(f / d);
        secondVsFirst.push_back(s / f);
    }
    state.counters["decode_ms"] = 1000.0 * median(decode);
    state.counters["second_ms"] = 1000.0 * median(second);
    state.counters["ratio"] = median(ratio);
    state.counters["second_vs_first"] = median(secondVsFirst);
}
} // namespace

void probeGameConstruction()
{
    returnLargeBuffersToTheSystem();
    sf::RenderWindow window(sf::VideoMode(320, 180), "probe");
    GameWindow gameWindow("Vessane", sf::VideoMode(layout::viewWidth, layout::viewHeight));
    setUpProgram();
    GameManager* manager = GameManager::getInstance();
    manager->window = &gameWindow;
    // A game is only ever built from the menu, which has loaded its own pictures, fonts and
    // sounds (and so opened the sound device) by then.
    FontManager::loadFonts();
    TextureManager::getInstance();
    TextureManager::loadMenuTextures();
    SoundManager::getInstance();
    SoundManager::loadMenuSounds();
    // Once to bring the files into the system's cache, as the game's first load finds them.
    decodeGamePictures();
    const double decode = decodeGamePictures();
    auto start = Clock::now();
    auto first = manager->screenBuilders.at(2)();
    const double firstGame = since(start);
    first.reset();
    start = Clock::now();
    auto second = manager->screenBuilders.at(2)();
    const double secondGame = since(start);
    std::cout << decode << ' ' << firstGame << ' ' << secondGame << std::endl;
}

BENCHMARK(GameConstruction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
