#include "CpuTime.h"
#include "FilmDecoding.h"
#include "ManualTimeSource.h"

#include "data/Resources.h"
#include "platform/sfe/Movie.h"
#include "resources/ResourcePath.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Window/Context.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace
{
using Seconds = std::chrono::duration<double>;

// Plays a film through the whole pipeline (reading, decoding, colour conversion, texture upload),
// the manual clock moving one picture per update so that every update shows a new picture. The
// movie converts and uploads a picture where it is drawn, so each picture is drawn, on a target
// whose view lies beside the picture: the drawing, culled, costs nothing, and leaves the renderer
// nothing to finish before the next upload. Returns the number of pictures.
int playThrough(const std::string& path, ManualTimeSource& clock, double pictureStep)
{
    sfe::Movie movie;
    if (!movie.openFromFile(path))
        return 0;
    sf::RenderTexture target;
    if (!target.create(1, 1))
        return 0;
    target.setView(sf::View(sf::FloatRect(-2.f, -2.f, 1.f, 1.f)));
    movie.play();
    target.draw(movie);
    int pictures = 1;
    while (movie.getStatus() == sfe::Playing)
    {
        clock.advance(sf::seconds(static_cast<float>(pictureStep)));
        movie.update();
        target.draw(movie);
        ++pictures;
    }
    return pictures;
}

// The game's opening film through the movie player, against FFmpeg's libraries decoding the same
// file to nothing in this process, in the same run: fps is ours, ffmpeg_fps the baseline's,
// ratio = fps / ffmpeg_fps. cpu_ratio compares the CPU time a picture costs with that of the
// decoding plus FFmpeg's conversion to RGBA (`ffmpeg -i FILE -pix_fmt rgba -f null -`).
void MoviePipeline(benchmark::State& state)
{
    const sf::Context context;
    auto manual = std::make_unique<ManualTimeSource>();
    ManualTimeSource& clock = *manual;
    TimeSource::install(std::move(manual));
    const std::string path = ResourcePath::resolve(resource::file::openingFilm);
    constexpr double pictureStep = 1.0 / 25.0;

    double ours = 0.0, ourCpu = 0.0;
    long pictures = 0;
    FilmDecoding decoding, converting;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuAtStart = processCpuSeconds();
        const int shown = playThrough(path, clock, pictureStep);
        const Seconds elapsed = std::chrono::steady_clock::now() - start;
        ourCpu += processCpuSeconds() - cpuAtStart;
        state.PauseTiming();
        const FilmDecoding decoded = decodeFilm(path, false);
        const FilmDecoding converted = decodeFilm(path, true);
        state.ResumeTiming();
        if (shown == 0 || decoded.pictures == 0 || converted.pictures == 0)
        {
            state.SkipWithError("the opening film does not open");
            return;
        }
        state.SetIterationTime(elapsed.count());
        ours += elapsed.count();
        pictures += shown;
        decoding.pictures += decoded.pictures;
        decoding.seconds += decoded.seconds;
        converting.pictures += converted.pictures;
        converting.cpuSeconds += converted.cpuSeconds;
    }
    const double fps = static_cast<double>(pictures) / ours;
    const double ffmpegFps = static_cast<double>(decoding.pictures) / decoding.seconds;
    const double cpuMs = 1000.0 * ourCpu / static_cast<double>(pictures);
    const double ffmpegCpuMs = 1000.0 * converting.cpuSeconds / static_cast<double>(converting.pictures);
    state.counters["fps"] = fps;
    state.counters["ffmpeg_fps"] = ffmpegFps;
    state.counters["ratio"] = fps / ffmpegFps;
    state.counters["cpu_ms"] = cpuMs;
    state.counters["ffmpeg_rgba_cpu_ms"] = ffmpegCpuMs;
    state.counters["cpu_ratio"] = cpuMs / ffmpegCpuMs;
}
} // namespace

BENCHMARK(MoviePipeline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
