#pragma once

#include "core/Singleton.h"
#include "resources/SoundManager.h"

#include <SFML/Config.hpp>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Reads the shown texts aloud in the language spoken, one voice at a time, at the sound-effect volume.
// espeak-ng makes the voice on a worker thread of the narrator's own, so that no frame waits for
// it: the frame only hands over the latest text and starts what the worker has finished.
class Narrator : public Singleton<Narrator>
{
public:
    // Off until the player asks for it. The first time it is turned on the worker starts; off, the
    // voice stops, and nothing is made or played.
    void setReadingAloud(bool on);
    bool isReadingAloud() const { return readingAloud; }

    // The text shown now, read in place of whatever was read before; while the guide says a
    // sentence, read after it instead. shown, when given, is the flag of the box that shows it: the
    // voice stops once that box is hidden, and a text that was to follow is dropped. Written on the
    // console after "Read: " at the frame's end, on one line, as the voice says it: what a player who does
    // not see the screen hears, the lines' clues included, for the helpers that play by ear.
    void read(const std::string& text, const bool* shown = nullptr);
    // A sentence of the spoken guide, which tells a player who does not see the screen what is
    // chosen or shown: read in place of whatever was read, and written on the console after
    // "Guide: ", where the player's helpers and the tests follow it. Nothing while reading is off.
    void guide(const std::string& sentence);
    // A sentence of the guide that tells where Hansel is: said once the voice is done with what it
    // is saying (the room's first line, or what the player chose meanwhile). Written on the
    // console as guide() does.
    void announce(const std::string& sentence);
    // The guide's sentences since the last call, oldest first; the last hundred at most.
    std::vector<std::string> takeGuided();
    // Stops the voice and drops the text still being made, and what was to follow it.
    void silence();
    // The game is paused: the voice falls silent, keeping what it was saying; at resume it says it
    // again from its start, if the box that shows it still does.
    void pause();
    void resume();
    // Whether the voice is saying this text, or will once it is made: a narration that leaves the
    // screen by itself waits for it.
    bool isSaying(const std::string& text);
    // Whether the voice is heard now.
    bool speaking() const;
    // Whether a text shown waits for the guide's sentence to be said.
    bool textFollowing() const { return following.has_value(); }
    // Whether it is heard now, a text handed over is being made, or one is to follow: the musics
    // stay down between two sentences.
    bool busy();
    // Once a frame: stops the voice of a hidden box, hands the latest text to the worker, starts
    // the voice it finished, and says once on the error console why the narrator fell silent.
    void update();
    // Blocks until the worker has dealt with every text handed to it: tests wait here for what
    // it delivers instead of for some time.
    void waitForWorker();

    // What the voice says of a text: the stage directions' quotation marks are not read, and the
    // layout (line breaks, the tabs that indent continued lines) is a plain space.
    static std::string spokenText(const std::string& text);

    // Where espeak-ng finds its voices, as it stands when the worker starts; empty for the
    // library's own data.
    std::string voicesFolder;
    // The voice being played and the text it says; none before the first voice.
    std::unique_ptr<SoundManager::Effect> voice;
    std::string voicedText;

private:
    friend class Singleton<Narrator>;
    Narrator() = default;

    // A text to read, and eSpeak NG's voice for the language it is in.
    struct Said
    {
        std::string text;
        std::string voice;
    };
    // The samples of one text, as the worker delivers them.
    struct Speech
    {
        unsigned request = 0;
        std::string text;
        std::string voice;
        std::vector<sf::Int16> samples;
        unsigned rate = 0;
    };

    void play(Speech speech);
    // read() without writing the text again: a text said again at resume.
    void hand(const std::string& text, const bool* shown);
    // Hands over a text in place of whatever was read, as the guide's own sentence or not.
    void start(const std::string& text, const bool* shown, bool fromGuide);
    // Stops the voice and drops the text still being made.
    void stopVoice();
    // Whether the text read last is being made or heard.
    bool sayingNow();
    // The worker's loop: waits for a text, makes its samples, hands them back.
    void work(const std::string& folder);
    // What stopped the worker, for the frame to say.
    void fail(const std::string& why);
    // Writes a sentence of the guide on the console and keeps it for takeGuided.
    void log(const std::string& sentence);
    // Makes the samples of one text, stopping early when a newer text or a silence comes; what
    // went wrong, or nothing.
    std::string synthesise(Speech& speech);

    // The frame's own state.
    bool readingAloud = false;
    bool workerStarted = false;
    bool failureReported = false;
    std::optional<Said> waiting;
    // The text read last in this frame, for the console.
    std::optional<std::string> unlogged;
    const bool* shownFlag = nullptr;
    std::deque<std::string> guided;
    std::optional<std::string> announcement;
    // The text read last, from the moment it is handed over until it is silenced, and whether it
    // is a sentence of the guide.
    std::string readText;
    bool guiding = false;
    // A text shown while the guide spoke, read once it is done.
    struct Following
    {
        std::string text;
        const bool* shown;
    };
    std::optional<Following> following;
    // What the voice was saying when the game was paused, and the flag of the box that showed it.
    std::optional<std::string> interrupted;
    const bool* interruptedShown = nullptr;

    // Shared with the worker, under the lock.
    std::mutex lock;
    std::condition_variable changed;
    std::optional<Said> request;
    // Counts the texts handed over and the silences: work on an older number is dropped.
    unsigned latestRequest = 0;
    bool making = false;
    std::optional<Speech> finished;
    std::string failure;
    bool failed = false;
};
