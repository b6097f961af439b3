#pragma once

#include "core/Singleton.h"
#include "data/Resources.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Holds every music and sound of every catalogue that is playing, where it is; and lets those
    // it held go on.
    void pauseAll();
    void resumeAll();

    // Once a frame: while the voice speaks the musics step down under it, so that it is heard over
    // them, and come back once it is done, each way over a short ramp.
    void duckMusics(bool underVoice);
    // How far the musics step down under the voice, in decibels, at these volumes: at least 12,
    // and more when the musics are set louder than the effects, whose volume the voice follows.
    static float duckDepth(float music, float sound);
    // The volume the musics play at now: the player's, less the ducking.
    float heardMusicVolume() const;
    // Gives every music that is not stopped the volume it plays at now.
    void applyMusicVolume() const;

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

    // What pauseAll held, for resumeAll to go on with.
    std::vector<sf::SoundSource*> held;
    // How far the musics are stepped down now, in decibels.
    float ducked = 0.f;
    // When the ramp last stepped, on the player's time: the ramps run over a paused game too.
    std::optional<sf::Time> lastRamp;
};
