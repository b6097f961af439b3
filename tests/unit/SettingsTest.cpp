#include "ErrorConsole.h"
#include "Harness.h"

#include "core/Settings.h"

#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
fs::path freshFolder(const std::string& name)
{
    const fs::path folder = fs::weakly_canonical(fs::path(testOutputFolder()) / "settings" / name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void write(const fs::path& file, const std::string& contents)
{
    std::ofstream(file, std::ios::binary) << contents;
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

// What is set and saved is what the next run reads, to the last bit of every number.
TEST(Settings, WhatIsSavedIsReadBackExactly)
{
    const fs::path file = freshFolder("round-trip") / "deeper" / "vessane" / "settings.ini";
    {
        ErrorConsole errors;
        Settings settings(file);
        EXPECT_EQ(errors.lines(), 1) << "no file yet: " << errors.text();
        settings.setNumber("music_volume", 37.461538f);
        settings.setNumber("sound_volume", 0.f);
        settings.setFlag("read_aloud", true);
        settings.setText("hotspot_key", "Tab");
        ASSERT_TRUE(settings.save()) << "the missing folders are made";
    }
    ErrorConsole errors;
    const Settings read(file);
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(read.number("music_volume", 50.f, 0.f, 100.f), 37.461538f);
    EXPECT_EQ(read.number("sound_volume", 50.f, 0.f, 100.f), 0.f);
    EXPECT_TRUE(read.flag("read_aloud", false));
    EXPECT_EQ(read.text("hotspot_key", "H"), "Tab");
    EXPECT_EQ(read.number("text_speed", 30.f, 1.f, 100.f), 30.f) << "a key never kept gives its default";
    EXPECT_EQ(errors.text(), "");
    // The folder holds the file alone: no temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// A file the game cannot use gives every default, with one line naming the file; a hand-edited
// file with comments, spaces and blank lines is read.
TEST(Settings, AFileThatIsNoSettingsGivesTheDefaultsWithOneLine)
{
    const fs::path folder = freshFolder("damaged");
    struct Case
    {
        const char* name;
        std::string contents;
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "is empty"},
        {"blank", "\n  \n\t\n", "is empty"},
        {"no equals sign", "music_volume=20\nsound_volume 30\n", "is damaged"},
        {"no key", "=20\n", "is damaged"},
        {"a key with a space", "music volume=20\n", "is damaged"},
        {"a section", "[options]\nmusic_volume=20\n", "is damaged"},
        {"binary", std::string("music_volume=2\0\x01\x02", 17), "is damaged"},
    };
    for (const Case& c : cases)
    {
        const fs::path file = folder / (std::string(c.name) + ".ini");
        write(file, c.contents);
        ErrorConsole errors;
        const Settings settings(file);
        EXPECT_EQ(settings.number("music_volume", 50.f, 0.f, 100.f), 50.f) << c.name;
        EXPECT_EQ(errors.lines(), 1) << c.name << ": " << errors.text();
        EXPECT_NE(errors.text().find(file.string()), std::string::npos) << c.name;
        EXPECT_NE(errors.text().find(c.why), std::string::npos) << c.name << ": " << errors.text();
    }

    // Not a regular file: a folder, and a pipe that would never end reading.
    const fs::path pipe = folder / "pipe.ini";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder / "folder.ini");
    for (const fs::path& file : {pipe, folder / "folder.ini"})
    {
        ErrorConsole errors;
        const Settings settings(file);
        EXPECT_EQ(settings.number("music_volume", 50.f, 0.f, 100.f), 50.f);
        EXPECT_NE(errors.text().find("is not a regular file"), std::string::npos) << errors.text();
        EXPECT_EQ(errors.lines(), 1);
    }

    const fs::path edited = folder / "edited.ini";
    write(edited, "# mine\n\n  music_volume = 12.5  \r\n; old\nsound_volume=80\n");
    ErrorConsole errors;
    const Settings settings(edited);
    EXPECT_EQ(settings.number("music_volume", 50.f, 0.f, 100.f), 12.5f);
    EXPECT_EQ(settings.number("sound_volume", 50.f, 0.f, 100.f), 80.f);
    EXPECT_EQ(errors.text(), "");
}

// A value that is not what its key holds gives that key's default, with one line; the others keep
// theirs.
TEST(Settings, AValueOfTheWrongKindGivesItsDefault)
{
    const fs::path file = freshFolder("values") / "settings.ini";
    write(file, "a=abc\nb=250\nc=-1\nd=nan\ne=inf\nf=12abc\ng=\nh=yes\nkept=42\n");
    const Settings settings(file);
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g"})
    {
        ErrorConsole errors;
        EXPECT_EQ(settings.number(key, 50.f, 0.f, 100.f), 50.f) << key;
        EXPECT_EQ(errors.lines(), 1) << key << ": " << errors.text();
        EXPECT_NE(errors.text().find("is not a number from 0 to 100: 50 is used"), std::string::npos)
            << errors.text();
    }
    ErrorConsole errors;
    EXPECT_TRUE(settings.flag("h", true));
    EXPECT_EQ(errors.lines(), 1) << errors.text();
    EXPECT_EQ(settings.number("kept", 50.f, 0.f, 100.f), 42.f);
    EXPECT_EQ(errors.lines(), 1);
}

// A save that cannot finish (the disk full, the folder not writable) leaves the old file whole and
// nothing beside it; the player hears of it in one line.
TEST(Settings, ASaveThatFailsLeavesTheOldFileWhole)
{
    const fs::path folder = freshFolder("failing");
    const fs::path file = folder / "settings.ini";
    Settings settings(file);
    settings.setNumber("music_volume", 20.f);
    ASSERT_TRUE(settings.save());
    const std::string old = contentsOf(file);

    // A disk that takes no more than a few bytes of the new file.
    for (int i = 0; i < 200; ++i)
        settings.setText("padding_" + std::to_string(i), std::string(40, 'x'));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{64, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    bool saved = true;
    ErrorConsole errors;
    saved = settings.save();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(saved);
    EXPECT_EQ(contentsOf(file), old);
    EXPECT_EQ(errors.lines(), 1) << errors.text();
    EXPECT_NE(errors.text().find(file.string()), std::string::npos) << errors.text();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "nothing left beside it";

    // A folder the game may not write in (as root every folder is writable, so this one is a file).
    const Settings blocked(folder / "settings.ini" / "settings.ini");
    ErrorConsole more;
    EXPECT_FALSE(blocked.save());
    EXPECT_EQ(more.lines(), 1) << more.text();
    EXPECT_EQ(contentsOf(file), old);
}

// The player's file follows XDG_CONFIG_HOME, and ~/.config when it is unset or not absolute; the
// home is HOME, or the password database's when HOME is unset or not absolute: never the working
// directory.
TEST(Settings, ThePlayersFileIsInTheConfigFolder)
{
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string database = std::string(user->pw_dir) + "/.config/vessane/settings.ini";
    struct Case
    {
        const char* config;
        const char* home;
        std::string file;
    };
    const Case cases[] = {
        {"/tmp/elsewhere", "/home/player", "/tmp/elsewhere/vessane/settings.ini"},
        {"relative/folder", "/home/player", "/home/player/.config/vessane/settings.ini"},
        {nullptr, "/home/player", "/home/player/.config/vessane/settings.ini"},
        {nullptr, nullptr, database},
        {"", "", database},
        {nullptr, "relative/home", database},
    };
    const char* const names[] = {"XDG_CONFIG_HOME", "HOME"};
    std::optional<std::string> kept[2];
    for (int i = 0; i < 2; ++i)
        if (const char* value = std::getenv(names[i]))
            kept[i] = value;
    const auto put = [&](int i, const char* value)
    { value ? setenv(names[i], value, 1) : unsetenv(names[i]); };
    for (const Case& c : cases)
    {
        put(0, c.config);
        put(1, c.home);
        EXPECT_EQ(Settings::playerFile(), c.file) << "XDG_CONFIG_HOME " << (c.config ? c.config : "unset")
                                                  << ", HOME " << (c.home ? c.home : "unset");
    }
    for (int i = 0; i < 2; ++i)
        put(i, kept[i] ? kept[i]->c_str() : nullptr);
}
