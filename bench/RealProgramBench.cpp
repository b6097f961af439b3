// The program as a player meets it: the game's own binary driven with xdotool to the menu, the
// opening film, the first room and the open bag, and the later rooms' typical states in a probe
// that runs the game's real frame; each with the window's own events and the window's display.
// Every state is measured against a bare SFML program showing a screenshot of that state in the
// same window at the same frame limit, run right after it on the same cores while the game is
// paused, so that the ratio holds on a machine whose load changes. The frames and the CPU time
// are counted by a library preloaded into each program (SwapStamps), not by the game.
#include "FilmDecoding.h"
#include "Harness.h"
#include "MeasuredProgram.h"
#include "Median.h"
#include "MovingPointer.h"
#include "Probe.h"
#include "RoomStates.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/TimeSource.h"
#include "core/WindowInputDevice.h"
#include "data/Resources.h"
#include "resources/ResourcePath.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Each measure skips the first second of a state (a screen's first frames, a window coming up)
// and then counts four.
constexpr double settle = 1.0;
constexpr double span = 4.0;

// What a program did in a span of time: the frames it showed, and the CPU time it took a second,
// in the frames it showed and in those that showed nothing alike.
struct Figures
{
    int frames = 0;
    double fps = 0.0;
    double cpuMsPerSecond = 0.0;
};

// The frames stamped in a span, the CPU time read at its first and last frame.
Figures figuresOf(const std::vector<MeasuredProgram::Frame>& frames, double from, double to)
{
    std::vector<MeasuredProgram::Frame> inSpan;
    for (const MeasuredProgram::Frame& frame : frames)
    {
        if (frame.at >= from && frame.at <= to)
            inSpan.push_back(frame);
    }
    Figures figures;
    figures.frames = static_cast<int>(inSpan.size());
    if (inSpan.size() < 2)
        return figures;
    const double seconds = inSpan.back().at - inSpan.front().at;
    figures.fps = static_cast<double>(inSpan.size() - 1) / seconds;
    figures.cpuMsPerSecond = 1000.0 * (inSpan.back().cpu - inSpan.front().cpu) / seconds;
    return figures;
}

// A program that may show no frame at all while nothing moves: the frames stamped in the span,
// the CPU time read from outside at its two ends.
Figures measure(const MeasuredProgram& program)
{
    sleepFor(settle);
    const double from = steadySeconds();
    const double cpuFrom = program.cpuSeconds();
    sleepFor(span);
    const double to = steadySeconds();
    const double cpuTo = program.cpuSeconds();
    Figures figures;
    for (const MeasuredProgram::Frame& frame : program.frames())
        figures.frames += frame.at >= from && frame.at <= to;
    figures.fps = figures.frames / (to - from);
    figures.cpuMsPerSecond =
        cpuFrom > 0.0 && cpuTo > cpuFrom ? 1000.0 * (cpuTo - cpuFrom) / (to - from) : 0.0;
    return figures;
}

void xdotool(const std::string& arguments)
{
    (void)!std::system(("xdotool " + arguments).c_str());
}

// A press long enough for a frame of a busy game to see it.
void click(int x, int y)
{
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y));
    sleepFor(0.2);
    xdotool("mousedown 1");
    sleepFor(0.2);
    xdotool("mouseup 1");
}

void pressKey(const std::string& key)
{
    xdotool("keydown " + key);
    sleepFor(0.25);
    xdotool("keyup " + key);
}

// A name fit for a file: the state's name with every other character than letters and digits
// made a dash.
std::string fileName(const std::string& name)
{
    std::string file = name;
    for (char& c : file)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '-';
    }
    return file;
}

// The whole screen as a player sees it now, as a PNG in the output folder.
std::string screenshot(const std::string& name)
{
    const std::string path = benchOutputFolder() + "/" + fileName(name) + ".png";
    (void)!std::system(("xwd -root -silent | convert xwd:- png:'" + path + "'").c_str());
    return path;
}

Figures measureBare(const std::string& picture, const std::string& name, bool pointerMoves = false)
{
    MeasuredProgram bare(fileName(name) + ".bare",
                         {VESSANE_BARE_PROGRAM, "still", picture, std::to_string(settle + span + 1.0)});
    if (!bare.waitForFirstFrame(30.0))
        return {};
    std::optional<MovingPointer> hand;
    if (pointerMoves)
        hand.emplace();
    return measure(bare);
}

struct Comparison
{
    Figures ours;
    Figures bare;
};

// The program in its state, then the bare program showing what it showed while it waits.
Comparison compare(MeasuredProgram& program, const std::string& name)
{
    Comparison comparison;
    comparison.ours = measure(program);
    const std::string picture = screenshot(name);
    program.pause();
    comparison.bare = measureBare(picture, name);
    program.resume();
    // The game takes input only while its window has the focus, which the bare window took and,
    // with no window manager to give it back, left to nobody.
    sleepFor(0.2);
    xdotool("search --name '^Vessane$' windowfocus");
    return comparison;
}

void report(benchmark::State& state, const Comparison& comparison)
{
    const Figures& ours = comparison.ours;
    const Figures& bare = comparison.bare;
    if (bare.fps <= 0.0 || bare.cpuMsPerSecond <= 0.0)
    {
        state.SkipWithError("the bare program showed no frames");
        return;
    }
    if (ours.cpuMsPerSecond <= 0.0)
    {
        state.SkipWithError("the program's CPU time could not be read");
        return;
    }
    // The benchmark's time is the CPU time a second.
    state.SetIterationTime(ours.cpuMsPerSecond / 1000.0);
    state.counters["fps"] = ours.fps;
    state.counters["bare_fps"] = bare.fps;
    state.counters["ratio"] = ours.fps / bare.fps;
    state.counters["cpu_ms_per_s"] = ours.cpuMsPerSecond;
    state.counters["bare_cpu_ms_per_s"] = bare.cpuMsPerSecond;
    state.counters["cpu_ratio"] = ours.cpuMsPerSecond / bare.cpuMsPerSecond;
}

// The opening film as the game showed it: the frames that brought a new picture (a picture's
// worth of texels uploaded since the frame before) against the pictures the film holds, and the
// CPU time FFmpeg's libraries take to decode a picture and convert it to RGBA, reading the film in
// real time as `ffmpeg -re` does and, for the record, all at once.
struct Film
{
    int shown = 0;
    int pictures = 0;
    double picturesPerSecond = 0.0;
    Figures frames;
    double ffmpegCpuPerPicture = 0.0;
    double ffmpegAtOnceCpuPerPicture = 0.0;
};

Film filmShown(const std::vector<MeasuredProgram::Frame>& frames, double from, double to)
{
    const std::string path = ResourcePath::resolve(resource::file::openingFilm);
    const FilmSize size = readFilmSize(path);
    const long long pictureTexels = static_cast<long long>(size.width) * size.height;
    Film film;
    const FilmDecoding converted = decodeFilm(path, true, Reading::InRealTime);
    const FilmDecoding atOnce = decodeFilm(path, true);
    film.pictures = converted.pictures;
    if (converted.pictures > 0 && atOnce.pictures > 0)
    {
        film.ffmpegCpuPerPicture = converted.cpuSeconds / converted.pictures;
        film.ffmpegAtOnceCpuPerPicture = atOnce.cpuSeconds / atOnce.pictures;
    }
    double first = 0.0, last = 0.0;
    for (const MeasuredProgram::Frame& frame : frames)
    {
        if (frame.at < from || frame.at > to || frame.texels < pictureTexels)
            continue;
        if (film.shown++ == 0)
            first = frame.at;
        last = frame.at;
    }
    if (film.shown > 1)
    {
        film.picturesPerSecond = (film.shown - 1) / (last - first);
        film.frames = figuresOf(frames, first, last);
    }
    return film;
}

// What the game's binary showed on its way from the menu to the open bag.
struct Route
{
    std::string failure;
    Comparison menu;
    Film film;
    Comparison firstRoom;
    Comparison bag;
};

// Does the action until the line shows count times: on a busy machine a short press can fall
// between two frames.
template <class Action>
bool untilPrinted(const MeasuredProgram& game, const std::string& line, int count, Action action)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        action();
        if (game.waitForLine(line, count, 15.0))
            return true;
    }
    return false;
}

Route runRoute()
{
    Route route;
    auto failed = [&route](const char* why)
    {
        route.failure = why;
        return route;
    };
    xdotool("mousemove 960 300");
    MeasuredProgram game("game", {VESSANE_GAME_BINARY});
    if (!game.waitForLine("Remove a loader", 2, 90.0))
        return failed("the menu did not finish loading");
    route.menu = compare(game, "menu");

    const double filmFrom = steadySeconds();
    if (!untilPrinted(game, "[Game]", 1, [] { click(400, 170); }))
        return failed("JOUER does not start a game");
    if (!game.waitForLine("Init inventory", 1, 90.0))
        return failed("the first room does not follow the film");
    const double filmTo = steadySeconds();
    // FFmpeg's decoding of the film for the baseline, while the game waits.
    game.pause();
    route.film = filmShown(game.frames(), filmFrom, filmTo);
    game.resume();

    xdotool("mousemove 960 300");
    route.firstRoom = compare(game, "trap room, game binary");
    if (!untilPrinted(game, "Open inventory", 1, [] { pressKey("i"); }))
        return failed("I does not open the bag");
    route.bag = compare(game, "bag open");
    return route;
}

// The route runs once, for whichever of its benchmarks comes first.
const Route& route()
{
    static const Route figures = runRoute();
    return figures;
}

void routeState(benchmark::State& state, Comparison Route::*comparison)
{
    for (auto _ : state)
    {
        if (!route().failure.empty())
        {
            state.SkipWithError(route().failure.c_str());
            return;
        }
        report(state, route().*comparison);
    }
}

// Every picture shown wherever the bare program holds the film's 25 pictures a second; cpu_ratio:
// the game's CPU time over a second of the film against FFmpeg decoding and converting its pictures
// read in real time (cpu_ratio_at_once: against the same read all at once).
void RealFilm(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!route().failure.empty())
        {
            state.SkipWithError(route().failure.c_str());
            return;
        }
        const Film& film = route().film;
        if (film.shown < 2 || film.pictures <= 0)
        {
            state.SkipWithError("no film picture was shown");
            return;
        }
        state.SetIterationTime(1.0 / film.picturesPerSecond);
        state.counters["shown"] = film.shown;
        state.counters["pictures"] = film.pictures;
        state.counters["every_picture"] =
            static_cast<double>(film.shown) / static_cast<double>(film.pictures);
        state.counters["pictures_per_s"] = film.picturesPerSecond;
        state.counters["fps"] = film.frames.fps;
        state.counters["cpu_ms"] = film.frames.cpuMsPerSecond / film.frames.fps;
        state.counters["bare_fps"] = route().menu.bare.fps;
        state.counters["ffmpeg_cpu_ms"] = 1000.0 * film.ffmpegCpuPerPicture;
        // The game's CPU time over a second of the film against FFmpeg's for the same pictures.
        const double cpuPerSecond = film.frames.cpuMsPerSecond / 1000.0;
        state.counters["cpu_ratio"] = cpuPerSecond / (film.ffmpegCpuPerPicture * film.picturesPerSecond);
        state.counters["cpu_ratio_at_once"] =
            cpuPerSecond / (film.ffmpegAtOnceCpuPerPicture * film.picturesPerSecond);
    }
}

// A room's typical state in a probe that runs the game's real frame, measured as the route's are.
void liveRoom(benchmark::State& state, int index)
{
    const RoomState& room = roomStates()[static_cast<std::size_t>(index)];
    const std::string name = room.name;
    for (auto _ : state)
    {
        // The pointer where the frame benchmarks leave it; the probe's window reads it when made.
        xdotool("mousemove 960 300");
        MeasuredProgram probe("room-" + fileName(name),
                              {std::filesystem::canonical("/proc/self/exe").string()},
                              {"VESSANE_BENCH_PROBE=room:" + std::to_string(index)});
        if (!probe.waitForLine("live", 1, 120.0))
        {
            state.SkipWithError("the room probe did not start");
            return;
        }
        Comparison comparison;
        {
            std::optional<MovingPointer> hand;
            if (room.pointerMoves)
                hand.emplace();
            comparison.ours = measure(probe);
        }
        const std::string picture = screenshot(name);
        probe.end();
        comparison.bare = measureBare(picture, name, room.pointerMoves);
        report(state, comparison);
    }
}

// Process start to the first frame shown: the game's binary to the intro's logo, against the bare
// program loading the logo and showing it at the same place; ratio = median of each pair's ratio.
// libraries_ratio: the bare program loading every library the game's binary loads, against the
// bare program, their share of the game's start.
void StartToFirstFrame(benchmark::State& state)
{
    const std::string logo = ResourcePath::resolve(resource::find(resource::picture::logo)->path);
    auto firstFrame = [](const std::string& name, const std::vector<std::string>& arguments)
    {
        MeasuredProgram program(name, arguments);
        if (!program.waitForFirstFrame(60.0))
            return 0.0;
        return program.frames().front().at - program.startedAt;
    };
    std::vector<double> game, bare, linked, ratio, librariesRatio;
    for (auto _ : state)
    {
        const double bareStart = firstFrame("start.bare", {VESSANE_BARE_PROGRAM, "logo", logo, "0.5"});
        const double linkedStart =
            firstFrame("start.bare-linked", {VESSANE_BARE_LINKED_PROGRAM, "logo", logo, "0.5"});
        const double gameStart = firstFrame("start", {VESSANE_GAME_BINARY});
        if (bareStart <= 0.0 || linkedStart <= 0.0 || gameStart <= 0.0)
        {
            state.SkipWithError("a program showed no frame");
            return;
        }
        state.SetIterationTime(gameStart);
        game.push_back(gameStart);
        bare.push_back(bareStart);
        linked.push_back(linkedStart);
        ratio.push_back(gameStart / bareStart);
        librariesRatio.push_back(linkedStart / bareStart);
    }
    state.counters["ms"] = 1000.0 * median(game);
    state.counters["bare_ms"] = 1000.0 * median(bare);
    state.counters["bare_linked_ms"] = 1000.0 * median(linked);
    state.counters["ratio"] = median(ratio);
    state.counters["libraries_ratio"] = median(librariesRatio);
}

// The frame clock goes on from where the harness left it, at the real clock's pace.
class ContinuedClock final : public TimeSource
{
public:
    explicit ContinuedClock(sf::Time from)
        : from(from)
    {
    }
    sf::Time now() override
    {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return from +
               sf::microseconds(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
    }

private:
    sf::Time from;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

const bool registered = []
{
    auto once = [](benchmark::internal::Benchmark* benchmark)
    { benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1); };
    benchmark::RegisterBenchmark("StartToFirstFrame", StartToFirstFrame)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    once(benchmark::RegisterBenchmark("Real/menu", routeState, &Route::menu));
    once(benchmark::RegisterBenchmark("Real/film", RealFilm));
    once(benchmark::RegisterBenchmark("Real/trap room, game binary", routeState, &Route::firstRoom));
    once(benchmark::RegisterBenchmark("Real/bag open", routeState, &Route::bag));
    for (std::size_t index = 0; index < roomStates().size(); ++index)
        once(benchmark::RegisterBenchmark((std::string("Real/") + roomStates()[index].name).c_str(), liveRoom,
                                          static_cast<int>(index)));
    return true;
}();
} // namespace

// Set up as the frame benchmarks set a room up, then played on as the game plays: the real clock,
// the window's own events, the game's window and its display, until the benchmark ends it.
void probeLiveRoom(int index)
{
    Harness h;
    h.echoConsoleAtEnd = false;
    roomStates().at(static_cast<std::size_t>(index)).setup(h);
    TimeSource::install(std::make_unique<ContinuedClock>(h.time().now()));
    InputDevice::install(std::make_unique<WindowInputDevice>());
    GameWindow& window = h.window();
    window.create();
    window.paced = true; // as the game's own window is
    window.listensForExposure = true;
    std::printf("live\n");
    std::fflush(stdout);
    GameManager* manager = GameManager::getInstance();
    while (window.open)
        manager->frame();
}
