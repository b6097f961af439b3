#include "ErrorConsole.h"
#include "Harness.h"

#include "core/SaveFile.h"
#include "core/Settings.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace
{
fs::path freshFolder(const std::string& name)
{
    const fs::path folder = fs::weakly_canonical(fs::path(testOutputFolder()) / "save-file" / name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

const SaveFile::Records place = {
    {"room", "10"}, {"bag", "2 5 0"}, {"arm_taken", "true"}, {"trap", "boundUp"}};

// An environment variable set for a while, and put back as it was.
class Variable
{
public:
    Variable(const char* variable, const char* value)
        : name(variable)
    {
        if (const char* old = std::getenv(name))
            before = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Variable()
    {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> before;
};
} // namespace

// What is written is read back, in its order; the file is the documented lines, sealed by zlib's
// CRC-32 of what comes before the checksum; the folders are made and nothing is left beside it.
TEST(SaveFile, WhatIsWrittenIsReadBackAsDocumented)
{
    const fs::path file = freshFolder("round-trip") / "deeper" / "vessane" / "save.txt";
    SaveFile saved(file);
    ErrorConsole errors;
    EXPECT_EQ(saved.read(), std::nullopt) << "nothing kept yet";
    ASSERT_TRUE(saved.write(place));
    EXPECT_EQ(saved.read(), place);
    EXPECT_EQ(errors.text(), "") << "nothing kept is no fault";

    const std::string text = contentsOf(file);
    const std::string body = text.substr(0, text.rfind("checksum="));
    EXPECT_EQ(body, "# Vessane: the night left off, continued by CONTINUER on the menu.\n"
                    "version=1\nroom=10\nbag=2 5 0\narm_taken=true\ntrap=boundUp\n");
    char sealed[32];
    std::snprintf(sealed, sizeof sealed, "checksum=%08lx\n",
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    EXPECT_EQ(text.substr(body.size()), sealed);
    EXPECT_EQ(entriesIn(file.parent_path()), 1u);

    // Written again over itself, and forgotten.
    ASSERT_TRUE(saved.write({{"room", "1"}}));
    EXPECT_EQ(saved.read(), (SaveFile::Records{{"room", "1"}}));
    saved.clear();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(saved.read(), std::nullopt);
    saved.clear();
    EXPECT_EQ(errors.text(), "") << "forgetting what is not kept is no fault either";
}

// A disk that takes only a few bytes, or a folder that is a file: the old file stays whole and
// nothing is left beside it, and the player hears of it once, not at every room.
TEST(SaveFile, AWriteThatFailsSaysSoOnceAndLeavesTheOldFileWhole)
{
    const fs::path folder = freshFolder("failing");
    const fs::path file = folder / "save.txt";
    SaveFile saved(file);
    ASSERT_TRUE(saved.write(place));
    const std::string old = contentsOf(file);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{16, limit.rlim_max};
    ErrorConsole errors;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool first = saved.write(place);
    const bool second = saved.write(place);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(contentsOf(file), old);
    EXPECT_EQ(entriesIn(folder), 1u) << "nothing left beside it";
    EXPECT_EQ(errors.lines(), 1) << errors.text();
    EXPECT_EQ(errors.linesNaming(file.string()), 1) << errors.text();
    EXPECT_NE(errors.text().find("the game goes on without it"), std::string::npos) << errors.text();

    // Once it works again, the next failure is news again.
    ASSERT_TRUE(saved.write(place));
    SaveFile blocked(file / "save.txt");
    EXPECT_FALSE(blocked.write(place));
    EXPECT_FALSE(blocked.write(place));
    EXPECT_EQ(errors.lines(), 2) << errors.text();
    EXPECT_EQ(contentsOf(file), old);
}

// The saved game follows XDG_DATA_HOME as the settings follow XDG_CONFIG_HOME; without HOME both
// go to the home the password database gives, never to the working folder.
TEST(SaveFile, ThePlayersFileIsInTheDataFolder)
{
    const Variable home("HOME", "/home/player");
    {
        const Variable data("XDG_DATA_HOME", "/tmp/elsewhere");
        EXPECT_EQ(SaveFile::playerFile(), "/tmp/elsewhere/vessane/save.txt");
    }
    {
        const Variable data("XDG_DATA_HOME", "relative/folder");
        EXPECT_EQ(SaveFile::playerFile(), "/home/player/.local/share/vessane/save.txt");
    }
    const Variable data("XDG_DATA_HOME", nullptr);
    const Variable config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(SaveFile::playerFile(), "/home/player/.local/share/vessane/save.txt");
    const Variable noHome("HOME", nullptr);
    EXPECT_TRUE(SaveFile::playerFile().is_absolute()) << SaveFile::playerFile();
    EXPECT_EQ(SaveFile::playerFile().parent_path().parent_path().parent_path().parent_path(),
              Settings::playerFile().parent_path().parent_path().parent_path());
}
