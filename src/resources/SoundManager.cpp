#include "resources/SoundManager.h"

#include "core/Settings.h"
#include "resources/ResourceFile.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>
#include <vector>

namespace
{
// The volumes' names in the player's settings.
const char* const musicVolumeKey = "music_volume";
const char* const soundVolumeKey = "sound_volume";

using Row = std::pair<const char*, const char*>;

const std::vector<Row> menuMusicRows = {
    {"MenuMusic", "../Resources/_Menu/Musics/menu.ogg"},
    {"Credit", "../Resources/_Menu/Musics/Credit.ogg"},
};

const std::vector<Row> menuSoundRows = {
    {"Click", "../Resources/_Game/Sounds/Player_Map_Writing_01.ogg"},
    {"BackClick", "../Resources/_Game/Sounds/backButton.ogg"},
};

const std::vector<Row> gameMusicRows = {
    {"House", "../Resources/_Game/Musics/La maison.ogg"},
    {"Street", "../Resources/_Game/Musics/La rue.ogg"},
    {"Bar", "../Resources/_Game/Musics/Le bar à Ptes.ogg"},
};

const std::vector<Row> gameSoundRows = {
    {"TrunkClick", "../Resources/_Game/Sounds/clic boutons de coffre.ogg"},
    {"CarCrash", "../Resources/_Game/Sounds/crash voiture.ogg"},
    {"Cat", "../Resources/_Game/Sounds/miaulement chat.ogg"},
    {"CatDeath", "../Resources/_Game/Sounds/mort chat.ogg"},
    {"MotoStart", "../Resources/_Game/Sounds/moto qui démare.ogg"},
    {"Bear1", "../Resources/_Game/Sounds/ours1.ogg"},
    {"Bear2", "../Resources/_Game/Sounds/ours 2.ogg"},
    {"Bear3", "../Resources/_Game/Sounds/ours3.ogg"},
    {"OpenTrunk", "../Resources/_Game/Sounds/ouverture coffre.ogg"},
    {"PlayerEating1", "../Resources/_Game/Sounds/Player_Eating_01.ogg"},
    {"PlayerEating2", "../Resources/_Game/Sounds/Player_Eating_02.ogg"},
    {"MakePoison", "../Resources/_Game/Sounds/poison verser.ogg"},
    {"Slayer", "../Resources/_Game/Sounds/Slayer.ogg"},
    {"SleepingPill", "../Resources/_Game/Sounds/somnifère.ogg"},
    {"Carosse", "../Resources/_Game/Sounds/carosse.ogg"},
    {"OpenInventory", "../Resources/_Game/Sounds/ouvre inventaire.ogg"},
    {"PickReciept", "../Resources/_Game/Sounds/pick ticket caisse.ogg"},
};

const char* const musicNames[] = {"map Intro Music array", "map Menu Music array", "map Game Music array"};
const char* const soundNames[] = {"map Intro Sound array", "map Menu Sound array", "map Game Sound array"};

// Music and sounds are loaded once per process: a later call keeps the entries it finds, so a
// music left playing by an earlier game is the one a later game stops.
void loadMusics(SoundManager::MusicMap& map, const std::vector<Row>& rows)
{
    for (const auto& [key, path] : rows)
    {
        std::unique_ptr<sf::Music>& entry = map[key];
        if (entry)
            continue;
        entry = std::make_unique<sf::Music>();
        ResourceFile::open(*entry, path);
        entry->setLoop(true);
    }
}

void loadSounds(SoundManager::SoundMap& map, const std::vector<Row>& rows)
{
    for (const auto& [key, path] : rows)
    {
        std::unique_ptr<SoundManager::Effect>& entry = map[key];
        if (entry)
            continue;
        entry = std::make_unique<SoundManager::Effect>();
        ResourceFile::load(entry->buffer, path);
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
    static auto& maps = *new std::array<MusicMap, 3>();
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
    loadMusics(musics("map Menu Music array"), menuMusicRows);
    loadSounds(sounds("map Menu Sound array"), menuSoundRows);
    menuSoundsLoaded = true;
}

void SoundManager::loadGameSounds()
{
    loadMusics(musics("map Game Music array"), gameMusicRows);
    loadSounds(sounds("map Game Sound array"), gameSoundRows);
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
    musicVolume = settings.number(musicVolumeKey, musicVolume, 0.f, 100.f);
    soundVolume = settings.number(soundVolumeKey, soundVolume, 0.f, 100.f);
}

void SoundManager::keepVolumes(Settings& settings) const
{
    settings.setNumber(musicVolumeKey, musicVolume);
    settings.setNumber(soundVolumeKey, soundVolume);
}
