/*
 * These tests hand good and damaged files to the game's resource loaders and check both the result
 * and what is printed on the error console. A table wraps each kind of resource behind one
 * function from path to success, so a test can run the same files through different loaders. The
 * damaged files are built from the game's own sounds or forged whole, written to a folder emptied
 * for that test, then loaded while a console object is alive to collect the messages. The last
 * test changes the process's environment and its choice of sound output, so it runs apart from the
 * others.
 */
#include "ErrorConsole.h"
#include "ForgedFiles.h"
#include "FreshProcess.h"
#include "Harness.h"

#include "data/Resources.h"
#include "platform/sfe/Movie.h"
#include "resources/ResourceFile.h"
#include "resources/ResourcePath.h"
#include "resources/SoundDevice.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
// Emptied first, so leftovers of an earlier run can't change a result: mkfifo, for one, fails when
// its name already exists. Two tests sharing a name would delete each other's files. The path need
// not exist yet, which is why weakly_canonical is used.
fs::path freshFolder(const std::string& name)
{
    const fs::path folder = fs::weakly_canonical(fs::path(testOutputFolder()) / name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file closed before a loader opens it.
void write(const fs::path& file, const forged::Bytes& bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The menu's click and its music, as the game reads them.
std::string menuSound()
{
    return resource::find(resource::sound::click)->path;
}

std::string menuMusic()
{
    return resource::find(resource::music::menu)->path;
}

// A file that can't be opened gives empty bytes rather than an error, since the iterator is at its
// end at once.
forged::Bytes gameFile(const std::string& gamePath)
{
    std::ifstream in(ResourcePath::resolve(gamePath), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Loader = std::function<bool(const std::string& path)>;

struct NamedLoader
{
    const char* name;
    Loader load;
};

// The order matters: the header test picks its loaders by index (0 picture, 1 texture, 3 effect, 4
// music), so a new entry belongs at the end. Each call builds its own resource, so no state passes
// from one load to the next.
const NamedLoader loaders[] = {
    {"picture",
     [](const std::string& path)
     {
         sf::Image image;
         return ResourceFile::load(image, path);
     }},
    {"texture",
     [](const std::string& path)
     {
         sf::Texture texture;
         return ResourceFile::load(texture, path);
     }},
    {"font",
     [](const std::string& path)
     {
         sf::Font font;
         return ResourceFile::load(font, path);
     }},
    {"effect",
     [](const std::string& path)
     {
         sf::SoundBuffer effect;
         return ResourceFile::load(effect, path);
     }},
    {"music",
     [](const std::string& path)
     {
         sf::Music music;
         return ResourceFile::open(music, path);
     }},
    {"shader",
     [](const std::string& path)
     {
         sf::Shader shader;
         return ResourceFile::load(shader, path, sf::Shader::Fragment);
     }},
    {"film",
     [](const std::string& path)
     {
         sfe::Movie film;
         return ResourceFile::open(film, path);
     }},
};
} // namespace

// A folder makes the sound decoders probe for ever and a named pipe blocks the first read: every
// loader refuses both, and a missing file, before opening them, with one line naming the file.
TEST(ResourceFile, OnlyRegularFilesAreOpened)
{
    const fs::path folder = freshFolder("resource-file-regular");
    fs::create_directory(folder / "folder");
    // Nothing ever opens the pipe for writing, so a loader that opened it for reading in the
    // ordinary way would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    for (const NamedLoader& loader : loaders)
    {
        for (const char* name : {"folder", "pipe", "missing"})
        {
            const std::string path = (folder / name).string();
            // A new console for each loader and name, made before the load, keeps the counts below
            // to that one attempt.
            const ErrorConsole console;
            EXPECT_FALSE(loader.load(path)) << loader.name << " of a " << name;
            const std::string text = console.text();
            EXPECT_EQ(console.linesNaming(path), 1) << loader.name << " of a " << name << ":\n" << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line only:\n" << text;
        }
    }
}

// Headers that state more than the file holds are refused before anything is decoded; a file
// that holds what it states loads.
TEST(ResourceFile, HeadersStatingMoreThanTheFileCanHoldAreRefused)
{
    using namespace forged;
    const fs::path folder = freshFolder("resource-file-headers");
    const Bytes effect = gameFile(menuSound());
    const Bytes music = gameFile(menuMusic());
    const Loader& picture = loaders[0].load;
    const Loader& texture = loaders[1].load;
    const Loader& sound = loaders[3].load;
    const Loader& streamed = loaders[4].load;
    struct Case
    {
        const char* what;
        Bytes bytes;
        // A reference into the loaders table, which outlives the cases.
        const Loader& load;
        bool loads;
    };
    // The shifts start from a 64-bit or an unsigned one because a plain int can't hold the result.
    // The PSD's size sits just under a signed 32-bit limit: 23170 x 23170 x 4 bytes is 2147395600,
    // below 2147483648, so a check for overflow alone would let it through.
    const Case cases[] = {
        {"an effect", effect, sound, true},
        {"an effect stating 2^40 samples", oggStatingLength(effect, std::int64_t{1} << 40), sound, false},
        {"an effect stating 2^62 samples", oggStatingLength(effect, std::int64_t{1} << 62), sound, false},
        {"an effect stating 1.5e9 samples", oggStatingLength(effect, 1500000000), sound, false},
        {"an effect stating twice its samples", oggStatingLength(effect, 2 * 19845), sound, false},
        {"an effect stating a rate of 2^31 Hz", oggStatingRate(effect, 1u << 31), sound, false},
        {"a music", music, streamed, true},
        {"a music stating 2^40 samples", oggStatingLength(music, std::int64_t{1} << 40), streamed, false},
        {"a music stating a rate of 2^31 Hz", oggStatingRate(music, 1u << 31), streamed, false},
        {"a 40-byte PSD stating 23170 x 23170", psdStating(23170, 23170), picture, false},
        {"a grey PNG of 16384 x 16384", greyPng(16384, 16384), texture, false},
        {"a grey PNG wider than any picture of the game", greyPng(5000, 10), texture, false},
        {"a small grey PNG", greyPng(64, 48), texture, true},
    };
    // Numbers the files file-0, file-1 and so on, without an extension, so a loader can only tell
    // the format from the content.
    int number = 0;
    for (const Case& test : cases)
    {
        const std::string path = (folder / ("file-" + std::to_string(number++))).string();
        write(path, test.bytes);
        const ErrorConsole console;
        EXPECT_EQ(test.load(path), test.loads) << test.what;
        EXPECT_EQ(console.linesNaming(path), test.loads ? 0 : 1) << test.what << ":\n" << console.text();
    }
}

// A refused or short effect leaves its buffer empty rather than holding what the header stated.
TEST(ResourceFile, ARefusedEffectHoldsNoSamples)
{
    const fs::path file = freshFolder("resource-file-effect") / "effect.ogg";
    write(file, forged::oggStatingLength(gameFile(menuSound()), 2 * 11025));
    sf::SoundBuffer effect;
    const ErrorConsole console;
    EXPECT_FALSE(ResourceFile::load(effect, file.string()));
    EXPECT_EQ(effect.getSampleCount(), 0u);
}

// Without a sound device the game plays into OpenAL's silent output: one line says so, and a
// music then plays without a message; with one, nothing changes. The device is chosen when the
// process first opens it, so this test needs a process of its own.
TEST(SoundDevice, WithoutOneTheGamePlaysSilently)
{
    // When this returns false the test body is skipped here, and the environment of the process
    // shared with other tests stays untouched.
    if (!inProcessOfItsOwn())
        return;
    // OpenAL Soft's null driver opens without any hardware, so this half stands for a machine
    // whose device works.
    setenv("ALSOFT_DRIVERS", "null", 1);
    {
        const ErrorConsole console;
        chooseSoundOutput();
        EXPECT_EQ(console.text(), "");
    }
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const ErrorConsole console;
    chooseSoundOutput();
    EXPECT_EQ(console.text(), "No sound device opens: the game plays without sound\n");
    // The choice is made through the environment, which chooseSoundOutput has rewritten, so it
    // must run before the music below opens the device.
    EXPECT_STREQ(std::getenv("ALSOFT_DRIVERS"), "null");

    sf::Music music;
    ASSERT_TRUE(ResourceFile::open(music, menuMusic()));
    music.play();
    // SFML streams music on a thread of its own; the pause gives that thread time to fail or to
    // print something before the status and the console are checked.
    sf::sleep(sf::milliseconds(300));
    EXPECT_EQ(music.getStatus(), sf::Music::Playing);
    music.stop();
    EXPECT_EQ(console.text(), "No sound device opens: the game plays without sound\n");
}
