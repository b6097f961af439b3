#include "resources/SoundManager.h"

#include "core/Settings.h"
#include "data/Resources.h"
#include "resources/CatalogueMaps.h"
#include "resources/ResourceFile.h"

#include <array>
#include <iterator>
#include <vector>

namespace
{
// The volumes' names in the player's settings.
const char* const musicVolumeKey = "music_volume";
const char* const soundVolumeKey = "sound_volume";

using resource::Catalogue;
using Rows = std::vector<resource::Resource>;

constexpr std::array musicCatalogues = {Catalogue::menuMusics, Catalogue::gameMusics};
constexpr std::array soundCatalogues = {Catalogue::menuSounds, Catalogue::gameSounds};

// Music and sounds are loaded once per process: a later call keeps the entries it finds, so a
// music left playing by an earlier game is the one a later game stops.
void loadMusics(SoundManager::MusicMap& map, const Rows& rows)
{
    for (const resource::Resource& row : rows)
    {
        std::unique_ptr<sf::Music>& entry = map[std::string(row.key)];
        if (entry)
            continue;
        entry = std::make_unique<sf::Music>();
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
        entry = std::make_unique<SoundManager::Effect>();
        ResourceFile::load(entry->buffer, row.path);
        entry->sound.setBuffer(entry->buffer);
    }
}

} // namespace

bool SoundManager::menuSoundsLoaded = false;

SoundManager::MusicMap* SoundManager::musics(Catalogue catalogue)
{
    static auto& maps = *new CatalogueMaps<MusicMap, std::size(musicCatalogues)>(musicCatalogues);
    return maps.of(catalogue);
}

SoundManager::SoundMap* SoundManager::sounds(Catalogue catalogue)
{
    static auto& maps = *new CatalogueMaps<SoundMap, std::size(soundCatalogues)>(soundCatalogues);
    return maps.of(catalogue);
}

sf::Music* SoundManager::getMusic(const resource::Key& key)
{
    MusicMap* map = musics(key.catalogue);
    return map ? (*map)[std::string(key.name)].get() : nullptr;
}

sf::Sound* SoundManager::getSound(const resource::Key& key)
{
    SoundMap* map = sounds(key.catalogue);
    if (!map)
        return nullptr;
    Effect* effect = (*map)[std::string(key.name)].get();
    return effect ? &effect->sound : nullptr;
}

void SoundManager::loadMenuSounds()
{
    if (menuSoundsLoaded)
        return;
    loadMusics(*musics(Catalogue::menuMusics), resource::rowsOf(Catalogue::menuMusics));
    loadSounds(*sounds(Catalogue::menuSounds), resource::rowsOf(Catalogue::menuSounds));
    menuSoundsLoaded = true;
}

void SoundManager::loadGameSounds()
{
    loadMusics(*musics(Catalogue::gameMusics), resource::rowsOf(Catalogue::gameMusics));
    loadSounds(*sounds(Catalogue::gameSounds), resource::rowsOf(Catalogue::gameSounds));
}

void SoundManager::playSound(const resource::Key& key) const
{
    if (sf::Sound* sound = getSound(key))
    {
        sound->play();
        sound->setVolume(soundVolume);
    }
}

void SoundManager::playMusic(const resource::Key& key) const
{
    if (sf::Music* music = getMusic(key))
    {
        music->play();
        music->setVolume(musicVolume);
    }
}

void SoundManager::playMusicIfStopped(const resource::Key& key) const
{
    sf::Music* music = getMusic(key);
    if (music && music->getStatus() == sf::SoundSource::Stopped)
    {
        music->play();
        music->setVolume(musicVolume);
    }
}

void SoundManager::stopMusic(const resource::Key& key)
{
    if (sf::Music* music = getMusic(key))
        music->stop();
}

void SoundManager::stopAll()
{
    for (const Catalogue catalogue : musicCatalogues)
        for (auto& [key, music] : *musics(catalogue))
            if (music)
                music->stop();
    for (const Catalogue catalogue : soundCatalogues)
        for (auto& [key, effect] : *sounds(catalogue))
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
