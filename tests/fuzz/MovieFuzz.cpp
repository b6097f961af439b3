#include "ManualTimeSource.h"

#include "platform/sfe/Movie.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Window/Context.hpp>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace
{
// The game's films last seconds; a file that still plays after this many frames of a 30 fps
// game has told enough of its story.
constexpr int mostUpdates = 300;
constexpr float frameStep = 1.f / 30.f;
// Then the clock runs on a minute an update for a day: whatever its header and its timestamps
// say, a film as small as a fuzzing input has ended by then.
constexpr int laterUpdates = 24 * 60;
constexpr float laterStep = 60.f;

// What every input shares: the GL context the movie's texture needs, an open audio device, the
// manual clock and the file the bytes are written to (the movie opens files by path).
class Bench
{
public:
    Bench()
        : path((fs::temp_directory_path() / ("vessane-fuzz-" + std::to_string(getpid()) + ".mp4")).string())
    {
        auto manual = std::make_unique<ManualTimeSource>();
        clock = manual.get();
        TimeSource::install(std::move(manual));
        target.create(64, 64);
    }

    void write(const std::uint8_t* data, std::size_t size) const
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    sf::Context context;
    // Keeps OpenAL's device open between inputs instead of opening it for each movie.
    sf::Sound audioDevice;
    sf::RenderTexture target;
    ManualTimeSource* clock = nullptr;
    const std::string path;
};

// Never destroyed, as the game's own singletons: GL and OpenAL are left to the end of the process.
Bench& bench()
{
    static Bench* const instance = new Bench();
    return *instance;
}
} // namespace

// LeakSanitizer's own tracking of the threads' dynamic TLS blocks reads past its records on this
// glibc once the GL driver has given the main thread many of them, and its leak check then dies
// of a segmentation fault in its tracer, in about half the runs on a busy machine. The film
// player holds nothing from such a block: without the tracking, the leak check still sees all it
// allocates.
extern "C" const char* __lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    bench();
    return 0;
}

// Opens the bytes as a movie, plays it on the manual clock and draws what it shows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bench& shared = bench();
    shared.write(data, size);
    sfe::Movie movie;
    const bool opened = movie.openFromFile(shared.path);
    fs::remove(shared.path);
    if (!opened)
        return 0;
    movie.play();
    for (int i = 0; i < mostUpdates && movie.getStatus() == sfe::Playing; ++i)
    {
        shared.clock->advance(sf::seconds(frameStep));
        movie.update();
        // Each picture put up is converted where it is drawn first.
        shared.target.draw(movie);
    }
    shared.target.display();
    for (int i = 0; i < laterUpdates && movie.getStatus() == sfe::Playing; ++i)
    {
        shared.clock->advance(sf::seconds(laterStep));
        movie.update();
    }
    if (movie.getStatus() == sfe::Playing)
    {
        std::fputs("the film still plays a day on\n", stderr);
        std::abort();
    }
    return 0;
}
