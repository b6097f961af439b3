/*
 * Holds the musics and sounds of three catalogues, found by catalogue name and then by key, and
 * plays them at the player's volumes. The load functions fill a catalogue from its resource rows;
 * playing goes through getMusic or getSound and does nothing when they return null. The catalogues
 * are static and shared by the whole process, while the two volumes belong to the singleton
 * instance. A catalogue has to be loaded before its keys can play, since a lookup loads nothing
 * itself.
 */
#include "resources/SoundManager.h"

#include "core/Settings.h"
#include "data/Resources.h"
#include "resources/ResourceFile.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <vector>

namespace
{
// The volumes' names in the player's settings.
const char* const musicVolumeKey = "music_volume";
const char* const soundVolumeKey = "sound_volume";

using resource::Catalogue;
using Rows = std::vector<resource::Resource>;

// A name's position is its catalogue's slot in the arrays of musics() and sounds(): "map Menu
// Music array" is slot 1. Both lists keep the same order of phases.
const char* const musicNames[] = {"map Intro Music array", "map Menu Music array", "map Game Music array"};
const char* const soundNames[] = {"map Intro Sound array", "map Menu Sound array", "map Game Sound array"};

// Music and sounds are loaded once per process: a later call keeps the entries it finds, so a
// music left playing by an earlier game is the one a later game stops.
void loadMusics(SoundManager::MusicMap& map, const Rows& rows)
{
    for (const resource::Resource& row : rows)
    {
        // operator[] makes a null entry for a new key, and a lookup made before loading leaves the
        // same null behind; both are filled here.
        std::unique_ptr<sf::Music>& entry = map[std::string(row.key)];
        if (entry)
            continue;
        entry = std::make_unique<sf::Music>();
        // The result is not looked at: a file that does not open still leaves a non-null, empty
        // music, so a later load does not try it again.
        ResourceFile::open(*entry, row.path);
        entry->setLoop(true);
    }
}

void loadSounds(SoundManager::SoundMap& map, const Rows& rows)
{
    for (const resource::Resource& row : rows)
    {
        std::unique_ptr<SoundManager::Effect>& entry = map[std::string(row.key)];
        if (entry)
            continue;
        // The sound refers to the buffer beside it, so both live in one heap object whose address
        // stays the same while the map holds it.
        entry = std::make_unique<SoundManager::Effect>();
        ResourceFile::load(entry->buffer, row.path);
        entry->sound.setBuffer(entry->buffer);
    }
}

int catalogueIndex(const char* const (&names)[3], const std::string& mapName)
{
    for (int i = 0; i < 3; ++i)
    {
        if (mapName == names[i])
            return i;
    }
    return -1;
}
} // namespace

bool SoundManager::menuSoundsLoaded = false;

SoundManager::MusicMap& SoundManager::musics(const std::string& mapName)
{
    // Allocated once and not freed, so no music is destroyed among the static objects at exit.
    static auto& maps = *new std::array<MusicMap, 3>();
    // An unknown name gives -1, which max turns into slot 0, the intro catalogue; getMusic and
    // getSound turn such names away before coming here.
    return maps[std::max(0, catalogueIndex(musicNames, mapName))];
}

SoundManager::SoundMap& SoundManager::sounds(const std::string& mapName)
{
    static auto& maps = *new std::array<SoundMap, 3>();
    return maps[std::max(0, catalogueIndex(soundNames, mapName))];
}

sf::Music* SoundManager::getMusic(std::string key, std::string mapName)
{
    if (catalogueIndex(musicNames, mapName) < 0)
        return nullptr;
    return musics(mapName)[key].get();
}

sf::Sound* SoundManager::getSound(std::string key, std::string mapName)
{
    if (catalogueIndex(soundNames, mapName) < 0)
    {
        std::cout << "failed to return sound " << key << std::endl;
        return nullptr;
    }
    Effect* effect = sounds(mapName)[key].get();
    return effect ? &effect->sound : nullptr;
}

void SoundManager::loadMenuSounds()
{
    if (menuSoundsLoaded)
        return;
    loadMusics(musics("map Menu Music array"), resource::rowsOf(Catalogue::menuMusics));
    loadSounds(sounds("map Menu Sound array"), resource::rowsOf(Catalogue::menuSounds));
    menuSoundsLoaded = true;
}

void SoundManager::loadGameSounds()
{
    loadMusics(musics("map Game Music array"), resource::rowsOf(Catalogue::gameMusics));
    loadSounds(sounds("map Game Sound array"), resource::rowsOf(Catalogue::gameSounds));
}

void SoundManager::playSound(const std::string& key, const std::string& mapName) const
{
    if (sf::Sound* sound = getSound(key, mapName))
    {
        sound->play();
        sound->setVolume(soundVolume);
    }
}

void SoundManager::playMusic(const std::string& key, const std::string& mapName) const
{
    if (sf::Music* music = getMusic(key, mapName))
    {
        music->play();
        music->setVolume(musicVolume);
    }
}

void SoundManager::playMusicIfStopped(const std::string& key, const std::string& mapName) const
{
    sf::Music* music = getMusic(key, mapName);
    // A paused music is not Stopped, so it stays paused here, whereas playMusic would resume it,
    // or restart one already playing.
    if (music && music->getStatus() == sf::SoundSource::Stopped)
    {
        music->play();
        music->setVolume(musicVolume);
    }
}

void SoundManager::stopMusic(const std::string& key, const std::string& mapName)
{
    if (sf::Music* music = getMusic(key, mapName))
        music->stop();
}

void SoundManager::stopAll()
{
    // The null checks matter: a lookup of an unknown key leaves a null entry in its map.
    for (const char* name : musicNames)
        for (auto& [key, music] : musics(name))
            if (music)
                music->stop();
    for (const char* name : soundNames)
        for (auto& [key, effect] : sounds(name))
            if (effect)
                effect->sound.stop();
}

void SoundManager::takeVolumes(const Settings& settings)
{
    // The present volume is the fallback and 0 to 100 the range. A music already playing keeps its
    // volume until it is next started through this class.
    musicVolume = settings.number(musicVolumeKey, musicVolume, 0.f, 100.f);
    soundVolume = settings.number(soundVolumeKey, soundVolume, 0.f, 100.f);
}

void SoundManager::keepVolumes(Settings& settings) const
{
    settings.setNumber(musicVolumeKey, musicVolume);
    settings.setNumber(soundVolumeKey, soundVolume);
}
