#include "Loudness.h"
#include "ResourceManifest.h"

#include "data/Languages.h"
#include "resources/ResourcePath.h"

#include <gtest/gtest.h>

#include <cmath>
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

const Row musicLevel = {"music", true, -25.0};
const Row film = {"film", true, -31.0};
const Row gesture = {"gesture", false, -17.0};
const Row event = {"event", false, -15.0};
const Row shock = {"shock", false, -13.0};

constexpr double tolerance = 1.0;
constexpr double peakCeiling = -1.0;

const std::map<std::string, const Row*>& rows()
{
    static const std::map<std::string, const Row*> table = {
        {resourceFile(resource::music::menu), &musicLevel},
        {resourceFile(resource::music::credits), &musicLevel},
        {resourceFile(resource::music::house), &musicLevel},
        {resourceFile(resource::music::street), &musicLevel},
        {resourceFile(resource::music::bar), &musicLevel},
        {resourceFile(resource::file::openingFilm), &film},
        {resourceFile(resource::file::creditsFilm), &film},
        // The films in English carry the same sound.
        {resourceFile(language::picturePath(resource::file::openingFilm, language::english).c_str()), &film},
        {resourceFile(language::picturePath(resource::file::creditsFilm, language::english).c_str()), &film},
        {resourceFile(resource::sound::click), &gesture},
        {resourceFile(resource::sound::backClick), &gesture},
        {resourceFile(resource::sound::receipt), &gesture},
        {resourceFile(resource::sound::openInventory), &gesture},
        {resourceFile(resource::sound::trunkClick), &gesture},
        {resourceFile(resource::sound::gnawing), &event},
        {resourceFile(resource::sound::chewing), &event},
        {resourceFile(resource::sound::openTrunk), &event},
        {resourceFile(resource::sound::carriage), &event},
        {resourceFile(resource::sound::cat), &event},
        {resourceFile(resource::sound::firstBear), &event},
        {resourceFile(resource::sound::secondBear), &event},
        {resourceFile(resource::sound::thirdBear), &event},
        {resourceFile(resource::sound::pouringPoison), &event},
        {resourceFile(resource::sound::sleepingPill), &event},
        {resourceFile(resource::sound::motorbikeStart), &event},
        {resourceFile(resource::sound::slayer), &shock},
        {resourceFile(resource::sound::carCrash), &shock},
        {resourceFile(resource::sound::catDeath), &shock},
    };
    return table;
}

// What FFmpeg's meter says of a file of the built tree.
Loudness measure(const std::string& path)
{
    return measureLoudness((fs::path(ResourcePath::binaryFolder()) / ".." / "Resources" / path).string());
}

double loudness(const Loudness& measured, const Row& row)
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
        const Loudness measured = measure(entry.path);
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
        std::string music;
        std::vector<std::string> effects;
    };
    const std::string menuMusic = resourceFile(resource::music::menu);
    const std::vector<Place> places = {
        {menuMusic, {resourceFile(resource::sound::click), resourceFile(resource::sound::backClick)}},
        {resourceFile(resource::music::house),
         {resourceFile(resource::sound::chewing), resourceFile(resource::sound::receipt)}},
        {resourceFile(resource::music::street),
         {resourceFile(resource::sound::carriage), resourceFile(resource::sound::slayer),
          resourceFile(resource::sound::cat), resourceFile(resource::sound::carCrash),
          resourceFile(resource::sound::receipt)}},
        {resourceFile(resource::music::bar),
         {resourceFile(resource::sound::firstBear), resourceFile(resource::sound::secondBear),
          resourceFile(resource::sound::thirdBear), resourceFile(resource::sound::pouringPoison),
          resourceFile(resource::sound::sleepingPill), resourceFile(resource::sound::receipt)}},
    };
    for (const Place& place : places)
    {
        const double musicHeard = measure(place.music).integrated + atVolume50;
        for (const std::string& name : place.effects)
        {
            SCOPED_TRACE(name + " over " + place.music);
            const double effectHeard = measure(name).loudestBlock + atVolume50 + centredMono;
            EXPECT_GE(effectHeard - musicHeard, clearlyOver);
        }
    }
    const double menuHeard = measure(menuMusic).integrated + atVolume50;
    for (const char* name : {resource::file::openingFilm, resource::file::creditsFilm})
        EXPECT_NEAR(measure(resourceFile(name)).integrated, menuHeard, tolerance) << name;
}
