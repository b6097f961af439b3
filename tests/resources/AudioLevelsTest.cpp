#include "ResourceManifest.h"

#include "resources/ResourcePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The level table of docs/AUDIO-LEVELS.md, checked on the files as FFmpeg's EBU R 128 meter reads
// them: the same command the table's figures were measured with.
namespace
{
struct Row
{
    const char* name;
    // A music or a film is weighed over the whole file, an effect by its loudest 400 ms.
    bool wholeFile;
    double lufs;
};

const Row music = {"music", true, -25.0};
const Row film = {"film", true, -31.0};
const Row gesture = {"gesture", false, -17.0};
const Row event = {"event", false, -15.0};
const Row shock = {"shock", false, -13.0};

constexpr double tolerance = 1.0;
constexpr double peakCeiling = -1.0;

const std::map<std::string, const Row*>& rows()
{
    static const std::map<std::string, const Row*> table = {
        {"_Menu/Musics/menu.ogg", &music},
        {"_Menu/Musics/Credit.ogg", &music},
        {"_Game/Musics/La maison.ogg", &music},
        {"_Game/Musics/La rue.ogg", &music},
        {"_Game/Musics/Le bar à Ptes.ogg", &music},
        {"videos/debut de partie.mp4", &film},
        {"videos/Crédits.mp4", &film},
        {"_Game/Sounds/Player_Map_Writing_01.ogg", &gesture},
        {"_Game/Sounds/backButton.ogg", &gesture},
        {"_Game/Sounds/pick ticket caisse.ogg", &gesture},
        {"_Game/Sounds/ouvre inventaire.ogg", &gesture},
        {"_Game/Sounds/clic boutons de coffre.ogg", &gesture},
        {"_Game/Sounds/Player_Eating_01.ogg", &event},
        {"_Game/Sounds/Player_Eating_02.ogg", &event},
        {"_Game/Sounds/ouverture coffre.ogg", &event},
        {"_Game/Sounds/carosse.ogg", &event},
        {"_Game/Sounds/miaulement chat.ogg", &event},
        {"_Game/Sounds/ours1.ogg", &event},
        {"_Game/Sounds/ours 2.ogg", &event},
        {"_Game/Sounds/ours3.ogg", &event},
        {"_Game/Sounds/poison verser.ogg", &event},
        {"_Game/Sounds/somnifère.ogg", &event},
        {"_Game/Sounds/moto qui démare.ogg", &event},
        {"_Game/Sounds/Slayer.ogg", &shock},
        {"_Game/Sounds/crash voiture.ogg", &shock},
        {"_Game/Sounds/mort chat.ogg", &shock},
    };
    return table;
}

struct Measured
{
    bool read = false;
    double integrated = NAN;
    double loudestBlock = -HUGE_VAL;
    double truePeak = NAN;
};

// What FFmpeg's meter says of a file's sound track. The silence padded after it lets the last
// 400 ms blocks hold the end of a short effect.
Measured measure(const std::string& path)
{
    std::string quoted = "'";
    for (char c : (fs::path(ResourcePath::binaryFolder()) / ".." / "Resources" / path).string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = "ffmpeg -nostdin -hide_banner -nostats -i " + quoted +
                                " -map 0:a:0 -af apad=pad_dur=0.5,ebur128=peak=true -f null - 2>&1";
    Measured measured;
    std::FILE* output = popen(command.c_str(), "r");
    if (!output)
        return measured;
    bool summary = false;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, output))
    {
        const std::string line = buffer;
        const auto after = [&](const char* label)
        { return std::strtod(line.c_str() + line.find(label) + std::string(label).size(), nullptr); };
        if (line.find("Summary:") != std::string::npos)
            summary = true;
        else if (!summary && line.find(" t: ") != std::string::npos && line.find(" M:") != std::string::npos)
            measured.loudestBlock = std::max(measured.loudestBlock, after(" M:"));
        else if (summary && line.find(" I:") != std::string::npos)
            measured.integrated = after(" I:");
        else if (summary && line.find(" Peak:") != std::string::npos)
        {
            measured.truePeak = after(" Peak:");
            measured.read = true;
        }
    }
    pclose(output);
    return measured;
}

double loudness(const Measured& measured, const Row& row)
{
    return row.wholeFile ? measured.integrated : measured.loudestBlock;
}
} // namespace

// Every sound track the game plays sits in its row of the table, its peaks a decibel under full
// scale once a player's converter joins up the samples.
TEST(AudioLevels, EveryFileSitsInItsRow)
{
    for (const ResourceEntry& entry : resourceManifest())
    {
        if (entry.kind != ResourceEntry::Effect && entry.kind != ResourceEntry::Music &&
            entry.kind != ResourceEntry::Video)
            continue;
        SCOPED_TRACE(entry.path);
        const auto row = rows().find(entry.path);
        if (row == rows().end())
        {
            ADD_FAILURE() << "has no row in the level table";
            continue;
        }
        const Measured measured = measure(entry.path);
        if (!measured.read)
        {
            ADD_FAILURE() << "FFmpeg could not measure it";
            continue;
        }
        EXPECT_NEAR(loudness(measured, *row->second), row->second->lufs, tolerance) << row->second->name;
        EXPECT_LE(measured.truePeak, peakCeiling);
    }
}

// Where each effect is heard, it stands clearly over the music playing there; the films come in as
// loud as the menu music around them. Music and effects play at volume 50, the films at 100, and a
// mono effect reaches the two speakers 1.7 LU under its file (OpenAL Soft's centred pan, measured
// through its wave driver).
TEST(AudioLevels, EffectsStandOverTheMusicOfTheirPlace)
{
    const double atVolume50 = 20.0 * std::log10(0.5);
    const double centredMono = -1.7;
    const double clearlyOver = 5.0;
    struct Place
    {
        const char* music;
        std::vector<const char*> effects;
    };
    const std::vector<Place> places = {
        {"_Menu/Musics/menu.ogg", {"Player_Map_Writing_01", "backButton"}},
        {"_Game/Musics/La maison.ogg", {"Player_Eating_02", "pick ticket caisse"}},
        {"_Game/Musics/La rue.ogg",
         {"carosse", "Slayer", "miaulement chat", "crash voiture", "pick ticket caisse"}},
        {"_Game/Musics/Le bar à Ptes.ogg",
         {"ours1", "ours 2", "ours3", "poison verser", "somnifère", "pick ticket caisse"}},
    };
    for (const Place& place : places)
    {
        const double musicHeard = measure(place.music).integrated + atVolume50;
        for (const char* name : place.effects)
        {
            SCOPED_TRACE(std::string(name) + " over " + place.music);
            const double effectHeard =
                measure(std::string("_Game/Sounds/") + name + ".ogg").loudestBlock + atVolume50 + centredMono;
            EXPECT_GE(effectHeard - musicHeard, clearlyOver);
        }
    }
    const double menuHeard = measure("_Menu/Musics/menu.ogg").integrated + atVolume50;
    for (const char* name : {"videos/debut de partie.mp4", "videos/Crédits.mp4"})
        EXPECT_NEAR(measure(name).integrated, menuHeard, tolerance) << name;
}
