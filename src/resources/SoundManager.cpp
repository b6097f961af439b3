/*
 * Loads the game's musics and sound effects, plays them by key and lowers the musics while a voice
 * speaks. Each catalogue has its own map from key to source, which the load methods fill and
 * nothing here empties, so the pointers in held stay valid. Musics get their volume from
 * heardMusicVolume, the player's setting less the current duck. duckMusics has to be called again
 * and again, since each call moves the duck only as far as the time since the last one allows.
 */
#include "resources/SoundManager.h"

#include "core/Settings.h"
#include "core/TimeSource.h"
#include "data/Resources.h"
#include "resources/CatalogueMaps.h"
#include "resources/ResourceFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

namespace
{
// The volumes' names in the player's settings.
const char* const musicVolumeKey = "music_volume";
const char* const soundVolumeKey = "sound_volume";

using resource::Catalogue;
using Rows = std::vector<resource::Resource>;

// The voice's loudness and the musics' as heard at volume 100 (docs/AUDIO-LEVELS.md): espeak-ng's
// French voice, mono, and the musics' row, stereo; the voice is to stand this far over them.
constexpr float voiceHeardAtFull = -23.7f;
constexpr float musicHeardAtFull = -25.2f;
// In decibels: the lead the voice should have, then the limits that duckDepth clamps its result
// to.
constexpr float voiceOverMusic = 10.f;
constexpr float leastDuck = 12.f;
constexpr float deepestDuck = 30.f;
// The ramps, in decibels a second: down in a tenth of a second, back up in half a second.
constexpr float duckingSpeed = leastDuck / 0.1f;
// With leastDuck at 12 the speeds come to 120 and 24 decibels a second, so the deepest duck of 30
// takes 0.25 s down and 1.25 s back up.
constexpr float risingSpeed = leastDuck / 0.5f;

float decibels(float volume)
{
    // 100 gives 0, 50 about -6 and 10 gives -20. A volume of 0 would give minus infinity, so
    // duckDepth returns before it gets here with one.
    return 20.f * std::log10(volume / 100.f);
}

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
        // The entry stays even when the file cannot be opened, so a later call does not try it
        // again.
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
        // The sound keeps a pointer to the buffer. Both sit in one Effect on the heap, so the
        // buffer stays in place however the map grows.
        entry->sound.setBuffer(entry->buffer);
    }
}

} // namespace

bool SoundManager::menuSoundsLoaded = false;

SoundManager::MusicMap* SoundManager::musics(Catalogue catalogue)
{
    // Made on first use and never destroyed, so no music is torn down among the other statics at
    // exit.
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
    // A key that was not loaded gets an empty entry here, which is why the loops over the maps
    // test each pointer.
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
    // Dereferenced without a test: both catalogues are in the arrays the maps are made from, so
    // neither lookup gives null.
    loadMusics(*musics(Catalogue::menuMusics), resource::rowsOf(Catalogue::menuMusics));
    loadSounds(*sounds(Catalogue::menuSounds), resource::rowsOf(Catalogue::menuSounds));
    menuSoundsLoaded = true;
}

void SoundManager::loadGameSounds()
{
    // No flag is needed for repeated calls: loadMusics and loadSounds skip the entries that exist.
    loadMusics(*musics(Catalogue::gameMusics), resource::rowsOf(Catalogue::gameMusics));
    loadSounds(*sounds(Catalogue::gameSounds), resource::rowsOf(Catalogue::gameSounds));
}

void SoundManager::playSound(const resource::Key& key) const
{
    if (sf::Sound* sound = getSound(key))
    {
        // A sound that is already playing starts again from its beginning.
        sound->play();
        sound->setVolume(soundVolume);
    }
}

void SoundManager::playMusic(const resource::Key& key) const
{
    if (sf::Music* music = getMusic(key))
    {
        music->play();
        music->setVolume(heardMusicVolume());
    }
}

void SoundManager::playMusicIfStopped(const resource::Key& key) const
{
    sf::Music* music = getMusic(key);
    // A paused music is left alone too, so that resumeAll can take it up where pauseAll held it.
    if (music && music->getStatus() == sf::SoundSource::Stopped)
    {
        music->play();
        music->setVolume(heardMusicVolume());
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

float SoundManager::duckDepth(float music, float sound)
{
    if (music <= 0.f || sound <= 0.f)
        return 0.f;
    // At music 100 and sound 50 the voice is heard at -29.7 and the musics at -25.2: it stands 4.5
    // under them, so the duck is 14.5. With both at 100 a duck of 8.5 would do, and leastDuck
    // raises it to 12.
    const float voiceOver = voiceHeardAtFull + decibels(sound) - (musicHeardAtFull + decibels(music));
    return std::clamp(voiceOverMusic - voiceOver, leastDuck, deepestDuck);
}

void SoundManager::duckMusics(bool underVoice)
{
    const sf::Time now = TimeSource::current().now();
    // A time source installed since (a test's) may start anew.
    const float seconds = lastRamp ? std::max(0.f, (now - *lastRamp).asSeconds()) : 0.f;
    // The first call has no earlier time to measure from: it counts 0 seconds, leaves the duck as
    // it is and only starts the clock.
    lastRamp = now;
    const float target = underVoice ? duckDepth(musicVolume, soundVolume) : 0.f;
    const float before = ducked;
    // A frame of 1/60 s lowers the musics by 2 decibels or raises them by 0.4. The min and max
    // stop at the target, which a long frame would otherwise overshoot.
    if (ducked < target)
        ducked = std::min(target, ducked + duckingSpeed * seconds);
    else
        ducked = std::max(target, ducked - risingSpeed * seconds);
    if (ducked != before)
        applyMusicVolume();
}

float SoundManager::heardMusicVolume() const
{
    // A duck of 20 divides the volume by 10, and one of 12 turns 100 into about 25.
    return musicVolume * std::pow(10.f, -ducked / 20.f);
}

// Stopped musics are passed over, since the play methods set the volume when they start one.
// Paused ones are included, because resumeAll sets none.
void SoundManager::applyMusicVolume() const
{
    for (const Catalogue catalogue : musicCatalogues)
        for (auto& [key, music] : *musics(catalogue))
            if (music && music->getStatus() != sf::SoundSource::Stopped)
                music->setVolume(heardMusicVolume());
}

void SoundManager::pauseAll()
{
    const auto hold = [this](sf::SoundSource& source)
    {
        // Only what plays now is noted, so resumeAll starts nothing that was stopped or paused
        // before, and a second pauseAll straight after the first adds nothing.
        if (source.getStatus() != sf::SoundSource::Playing)
            return;
        source.pause();
        held.push_back(&source);
    };
    for (const Catalogue catalogue : musicCatalogues)
        for (auto& [key, music] : *musics(catalogue))
            if (music)
                hold(*music);
    for (const Catalogue catalogue : soundCatalogues)
        for (auto& [key, effect] : *sounds(catalogue))
            if (effect)
                hold(effect->sound);
}

void SoundManager::resumeAll()
{
    // A source stopped since pauseAll stays silent, and one that plays again already is not thrown
    // back to its beginning.
    for (sf::SoundSource* source : held)
        if (source->getStatus() == sf::SoundSource::Paused)
            source->play();
    held.clear();
}

void SoundManager::takeVolumes(const Settings& settings)
{
    // Only the fields change here: a music that is playing keeps its loudness until
    // applyMusicVolume runs or it is played again.
    musicVolume = settings.number(musicVolumeKey, musicVolume, 0.f, 100.f);
    soundVolume = settings.number(soundVolumeKey, soundVolume, 0.f, 100.f);
}

void SoundManager::keepVolumes(Settings& settings) const
{
    settings.setNumber(musicVolumeKey, musicVolume);
    settings.setNumber(soundVolumeKey, soundVolume);
}
