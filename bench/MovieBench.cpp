#include "ManualTimeSource.h"

#include "platform/sfe/Movie.h"
#include "resources/ResourcePath.h"

#include <SFML/Window/Context.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
using Seconds = std::chrono::duration<double>;

// Plays a film through the whole pipeline (reading, decoding, colour conversion, texture upload),
// the manual clock moving one picture per update so that every update shows a new picture.
// Returns the number of pictures.
int playThrough(const std::string& path, ManualTimeSource& clock, double pictureStep)
{
    sfe::Movie movie;
    if (!movie.openFromFile(path))
        return 0;
    movie.play();
    int pictures = 1;
    while (movie.getStatus() == sfe::Playing)
    {
        clock.advance(sf::seconds(static_cast<float>(pictureStep)));
        movie.update();
        ++pictures;
    }
    return pictures;
}

double ffmpegSeconds(const std::string& path)
{
    const std::string command = "ffmpeg -v error -nostdin -i '" + path + "' -f null -";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const Seconds elapsed = std::chrono::steady_clock::now() - start;
    return status == 0 ? elapsed.count() : 0.0;
}

// The game's opening film through the movie player, against FFmpeg's own command decoding the same
// file to nothing in the same run: fps is ours, ffmpeg_fps the baseline's, ratio = fps / ffmpeg_fps.
void MoviePipeline(benchmark::State& state)
{
    const sf::Context context;
    auto manual = std::make_unique<ManualTimeSource>();
    ManualTimeSource& clock = *manual;
    TimeSource::install(std::move(manual));
    const std::string path = ResourcePath::resolve("../Resources/videos/debut de partie.mp4");
    constexpr double pictureStep = 1.0 / 25.0;

    double ours = 0.0;
    double theirs = 0.0;
    long pictures = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const int shown = playThrough(path, clock, pictureStep);
        const Seconds elapsed = std::chrono::steady_clock::now() - start;
        if (shown == 0)
        {
            state.SkipWithError("the opening film does not open");
            return;
        }
        state.SetIterationTime(elapsed.count());
        ours += elapsed.count();
        pictures += shown;
        state.PauseTiming();
        theirs += ffmpegSeconds(path);
        state.ResumeTiming();
    }
    const double fps = static_cast<double>(pictures) / ours;
    const double ffmpegFps = theirs > 0.0 ? static_cast<double>(pictures) / theirs : 0.0;
    state.counters["fps"] = fps;
    state.counters["ffmpeg_fps"] = ffmpegFps;
    state.counters["ratio"] = ffmpegFps > 0.0 ? fps / ffmpegFps : 0.0;
}
} // namespace

BENCHMARK(MoviePipeline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
