// How long the game stalls while it loads, against what the same work costs at its floor:
// the game screen's construction against decoding its pictures with sf::Image alone (first and
// second game), and the start of the program to the logo's first frame against a bare program
// that opens the same window and draws the same picture. Each figure is taken in a fresh
// process (this benchmark binary run again as a probe), since the catalogues load once per run.
#include "Median.h"
#include "Probe.h"

#include "Program.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MemoryPolicy.h"
#include "resources/FontManager.h"
#include "resources/LoadingScreen.h"
#include "resources/ResourcePath.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"
#include "screens/Intro.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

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

void probeGameConstruction()
{
    returnLargeBuffersToTheSystem();
    sf::RenderWindow window(sf::VideoMode(320, 180), "probe");
    GameWindow gameWindow("Vessane", sf::VideoMode(1920, 1080));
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

void probeGameStart()
{
    returnLargeBuffersToTheSystem();
    GameWindow window("Vessane", sf::VideoMode::getDesktopMode());
    setUpProgram();
    GameManager* manager = GameManager::getInstance();
    manager->window = &window;
    manager->scene = std::make_unique<Intro>();
    LoadingScreen::getInstance()->init(&window.renderWindow);
    manager->frame();
    std::cout << "drawn" << std::endl;
}

void probeBareStart()
{
    sf::RenderWindow window(sf::VideoMode::getDesktopMode(), "Vessane", sf::Style::Fullscreen);
    window.setView(sf::View(sf::FloatRect(0.f, 0.f, 1920.f, 1080.f)));
    sf::Texture logo;
    logo.loadFromFile(ResourcePath::resolve("../resources/_Intro/Textures/LogoVerk.png"));
    sf::Sprite sprite(logo);
    sprite.setOrigin(logo.getSize().x / 2.f, logo.getSize().y / 2.f);
    sprite.setPosition(960.f, 540.f);
    sprite.setScale(0.3f, 0.3f);
    window.clear();
    window.draw(sprite);
    window.display();
    std::cout << "drawn" << std::endl;
}

// Starts this binary as a probe; returns its last line and the seconds until it said it had drawn
// (0 when it never did). The game prints lines of its own before its first frame.
std::pair<std::string, double> runProbe(const std::string& name)
{
    const std::string command = "VESSANE_BENCH_PROBE=" + name + " ALSOFT_DRIVERS=null /proc/" +
                                std::to_string(getpid()) + "/exe 2>/dev/null";
    const auto start = Clock::now();
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {"", 0.0};
    char line[256] = {};
    std::string last;
    double seconds = 0.0;
    while (std::fgets(line, sizeof line, pipe) != nullptr)
    {
        last = line;
        if (last == "drawn\n" && seconds == 0.0)
            seconds = since(start);
    }
    pclose(pipe);
    return {last, seconds};
}

void GameConstruction(benchmark::State& state)
{
    std::vector<double> decode, second, ratio, secondVsFirst;
    for (auto _ : state)
    {
        std::istringstream figures(runProbe("game").first);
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

void StartToFirstFrame(benchmark::State& state)
{
    double game = 0, bare = 0;
    for (auto _ : state)
    {
        const auto bareRun = runProbe("bare");
        const auto gameRun = runProbe("start");
        if (bareRun.second == 0.0 || gameRun.second == 0.0)
        {
            state.SkipWithError("a probe drew nothing");
            return;
        }
        state.SetIterationTime(gameRun.second);
        game += gameRun.second;
        bare += bareRun.second;
    }
    state.counters["bare_ms"] = 1000.0 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = bare > 0 ? game / bare : 0.0;
}
} // namespace

bool runRequestedProbe()
{
    const char* probe = std::getenv("VESSANE_BENCH_PROBE");
    if (!probe)
        return false;
    const std::string name = probe;
    if (name == "game")
        probeGameConstruction();
    else if (name == "start")
        probeGameStart();
    else if (name == "bare")
        probeBareStart();
    std::fflush(stdout);
    return true;
}

BENCHMARK(GameConstruction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
