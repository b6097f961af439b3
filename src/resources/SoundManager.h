#pragma once

#include "core/Singleton.h"
#include "data/Resources.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <map>
#include <memory>
#include <string>

class Settings;

// The sound and music catalogues of each phase, and the two volumes.
class SoundManager : public Singleton<SoundManager>
{
public:
    // A sound effect with the buffer it plays from.
    struct Effect
    {
        sf::SoundBuffer buffer;
        sf::Sound sound;
    };
    using MusicMap = std::map<std::string, std::unique_ptr<sf::Music>>;
    using SoundMap = std::map<std::string, std::unique_ptr<Effect>>;

    // The music or sound under a key; null for a key its catalogue lacks, or of a catalogue that
    // holds no musics or no sounds.
    static sf::Music* getMusic(const resource::Key& key);
    static sf::Sound* getSound(const resource::Key& key);
    static void loadMenuSounds();
    static void loadGameSounds();

    // Plays a sound and gives it the sound-effect volume.
    void playSound(const resource::Key& key) const;
    // Starts a music and gives it the music volume.
    void playMusic(const resource::Key& key) const;
    // Starts a music only when it is stopped, so that a music two places share keeps running.
    void playMusicIfStopped(const resource::Key& key) const;
    static void stopMusic(const resource::Key& key);
    // Stops every music and sound of every catalogue, so that none streams while the process ends.
    static void stopAll();

    // The volumes the player chose in an earlier run; those of now where none were kept.
    void takeVolumes(const Settings& settings);
    // Keeps the volumes for the next run.
    void keepVolumes(Settings& settings) const;

    // The musics of the menus' or the game's catalogue, the sounds of the menus' or the game's; null
    // for another catalogue.
    static MusicMap* musics(resource::Catalogue catalogue);
    static SoundMap* sounds(resource::Catalogue catalogue);

    float musicVolume = 50.f;
    float soundVolume = 50.f;
    static bool menuSoundsLoaded;

private:
    friend class Singleton<SoundManager>;
    SoundManager() = default;
};
