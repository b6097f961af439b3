/*
 * Turns texts into speech in two halves, the frame's and a worker thread's. A text goes from
 * start() into waiting; update() moves it to request under the lock, the worker turns it into
 * samples in finished, and a later update() plays them. Each hand-over and each stop raises
 * latestRequest, by which the worker knows that what it is making is out of date. The fields
 * request, making, finished, failure and failed are shared and need the lock, while waiting,
 * readText and following belong to the frame's thread alone.
 */
#include "dialogue/Narrator.h"

#include "core/Language.h"
#include "data/Languages.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <functional>
#include <iostream>
#include <thread>

namespace
{
std::string message(espeak_ng_STATUS status)
{
    char text[256] = "";
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return text;
}

// How the samples come back from espeak-ng's callback; false stops the synthesis.
struct Collector
{
    std::function<bool(const short* samples, int count)> keep;
};

// espeak-ng calls this for each piece of sound; user_data is the Collector given to
// espeak_ng_Synthesize. Returning 0 goes on, 1 stops the synthesis.
int collect(short* samples, int count, espeak_EVENT* events)
{
    const auto* collector = static_cast<const Collector*>(events->user_data);
    return collector->keep(samples, count) ? 0 : 1;
}
} // namespace

std::string Narrator::spokenText(const std::string& text)
{
    std::string said;
    for (const char c : text)
    {
        // Quotes go before the blanks are looked at, so the spaces on both sides of one merge: a
        // quoted Hi, a line break, a tab and then you become "Hi you". Comparing single bytes is
        // sound in UTF-8, where no byte of an accented letter equals an ASCII character.
        if (c == '"')
            continue;
        if (c == '\n' || c == '\t' || c == ' ')
        {
            if (!said.empty() && said.back() != ' ')
                said += ' ';
            continue;
        }
        said += c;
    }
    if (!said.empty() && said.back() == ' ')
        said.pop_back();
    return said;
}

void Narrator::setReadingAloud(bool on)
{
    if (!on)
    {
        // The announcement is dropped separately, because silence() leaves it waiting.
        silence();
        announcement.reset();
        unlogged.reset();
    }
    readingAloud = on;
    if (on && !workerStarted)
    {
        workerStarted = true;
        // Like the loaders, the worker lives as long as the process.
        std::thread(&Narrator::work, this, voicesFolder).detach();
    }
}

void Narrator::read(const std::string& text, const bool* shown)
{
    if (!readingAloud)
        return;
    // Written once the frame hands it over: of the texts set in one frame (a question, then each
    // of its answers), the last alone is said.
    unlogged = spokenText(text);
    hand(text, shown);
}

void Narrator::hand(const std::string& text, const bool* shown)
{
    // The guide's sentence is the answer to a key just pressed: what shows meanwhile comes after.
    if (guiding && sayingNow())
    {
        // There is one place only: a second text shown during the guide's sentence replaces the
        // first.
        following = Following{text, shown};
        return;
    }
    start(text, shown, false);
}

void Narrator::guide(const std::string& sentence)
{
    if (!readingAloud)
        return;
    // What was to follow the guide's last sentence belonged to the choice this one replaces.
    following.reset();
    start(sentence, nullptr, true);
    log(sentence);
}

void Narrator::start(const std::string& text, const bool* shown, bool fromGuide)
{
    // This must come first, since it clears the very fields set below. The voice is chosen here,
    // so a later change of language does not alter a text already handed over.
    stopVoice();
    waiting = Said{text, language::rows[static_cast<std::size_t>(Language::current())].voice};
    shownFlag = shown;
    readText = text;
    guiding = fromGuide;
}

void Narrator::announce(const std::string& sentence)
{
    if (!readingAloud)
        return;
    announcement = sentence;
    log(sentence);
}

void Narrator::log(const std::string& sentence)
{
    std::cout << "Guide: " << sentence << std::endl;
    guided.push_back(sentence);
    if (guided.size() > 100)
        guided.pop_front();
}

std::vector<std::string> Narrator::takeGuided()
{
    std::vector<std::string> said(guided.begin(), guided.end());
    guided.clear();
    return said;
}

void Narrator::silence()
{
    following.reset();
    guiding = false;
    stopVoice();
}

void Narrator::stopVoice()
{
    waiting.reset();
    shownFlag = nullptr;
    readText.clear();
    voicedText.clear();
    if (voice)
        voice->sound.stop();
    if (!workerStarted)
        return;
    const std::lock_guard<std::mutex> held(lock);
    request.reset();
    finished.reset();
    // If text 4 is in the making, the count becomes 5: the worker's next callback sees the
    // difference and stops, and whatever it made of 4 is not delivered.
    ++latestRequest;
}

void Narrator::pause()
{
    // What was to follow the guide's sentence is the text shown, to be read again at resume.
    if (following)
    {
        interrupted = following->text;
        interruptedShown = following->shown;
    }
    else if (sayingNow())
    {
        interrupted = readText;
        interruptedShown = shownFlag;
    }
    // The text is kept before this call, which clears readText and following. A second pause then
    // finds nothing being said and leaves the kept text alone.
    silence();
}

void Narrator::resume()
{
    // This also ends any guide sentence, so hand() starts the kept text at once instead of
    // queueing it.
    silence();
    if (readingAloud && interrupted && (!interruptedShown || *interruptedShown))
        hand(*interrupted, interruptedShown);
    interrupted.reset();
    interruptedShown = nullptr;
}

bool Narrator::isSaying(const std::string& text)
{
    // The text is compared as it was handed over, not as spokenText() leaves it, so callers must
    // pass the same translated string they gave to read().
    return (readText == text && sayingNow()) || (following && following->text == text);
}

bool Narrator::busy()
{
    return following || sayingNow();
}

bool Narrator::sayingNow()
{
    if (!readingAloud || readText.empty())
        return false;
    if (speaking() || waiting)
        return true;
    // Between hand-over and playing, the text is in one of these three stages. After a failure the
    // answer is no, so that nobody waits for a voice that will not come.
    const std::lock_guard<std::mutex> held(lock);
    return !failed && (request || making || finished);
}

bool Narrator::speaking() const
{
    return voice && voice->sound.getStatus() == sf::Sound::Playing;
}

void Narrator::update()
{
    if (!readingAloud)
        return;
    if (shownFlag && !*shownFlag)
        silence();
    if (following && !sayingNow())
    {
        // A copy, because following is emptied before the text is started. It goes before the
        // announcement, which then finds the narrator busy and waits.
        const Following next = *following;
        following.reset();
        if (!next.shown || *next.shown)
            start(next.text, next.shown, false);
    }
    if (announcement && !busy())
    {
        // Written on the console as the guide's already.
        hand(*announcement, nullptr);
        announcement.reset();
    }
    std::optional<Speech> ready;
    std::string why;
    {
        const std::lock_guard<std::mutex> held(lock);
        if (waiting && !failed)
        {
            request = std::move(waiting);
            ++latestRequest;
            changed.notify_all();
        }
        // Taken out under the lock but played after it, so the worker is not held up by the sound.
        ready.swap(finished);
        if (!failureReported)
            why = failure;
    }
    // An optional that was moved from still holds a value, so it must be emptied here or the text
    // would be handed over again. After a failure this drops the text.
    waiting.reset();
    if (unlogged)
    {
        std::cout << "Read: " << *unlogged << std::endl;
        unlogged.reset();
    }
    if (!why.empty())
    {
        std::cerr << why << std::endl;
        failureReported = true;
    }
    if (ready)
        play(std::move(*ready));
}

void Narrator::waitForWorker()
{
    if (!workerStarted)
        return;
    std::unique_lock<std::mutex> held(lock);
    // A text still in waiting does not count: update() has to hand it over first.
    changed.wait(held, [this] { return failed || (!request && !making); });
}

void Narrator::play(Speech speech)
{
    if (!voice)
        voice = std::make_unique<SoundManager::Effect>();
    // The buffer is reused for each text, so the sound lets go of it before it is refilled.
    voice->sound.stop();
    if (!voice->buffer.loadFromSamples(speech.samples.data(), speech.samples.size(), 1, speech.rate))
        return;
    voice->sound.setBuffer(voice->buffer);
    voice->sound.play();
    voice->sound.setVolume(SoundManager::getInstance()->soundVolume);
    voicedText = std::move(speech.text);
}

void Narrator::work(const std::string& folder)
{
    espeak_ng_InitializePath(folder.empty() ? nullptr : folder.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    // In synchronous mode the samples reach the callback on this thread, before
    // espeak_ng_Synthesize returns.
    if (status == ENS_OK)
        status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK)
        return fail("espeak-ng cannot start (" + message(status) + ")");
    espeak_SetSynthCallback(collect);
    std::string voice;

    std::unique_lock<std::mutex> held(lock);
    for (;;)
    {
        changed.wait(held, [this] { return request.has_value(); });
        Speech speech{latestRequest, std::move(request->text), std::move(request->voice), {}, 0};
        request.reset();
        // Set under the same lock that empties request, so the frame sees no gap in which the text
        // seems to be done.
        making = true;
        held.unlock();
        if (speech.voice != voice)
        {
            status = espeak_ng_SetVoiceByName(speech.voice.c_str());
            if (status != ENS_OK)
                return fail("espeak-ng has no voice " + speech.voice + " (" + message(status) + ")");
            voice = speech.voice;
        }
        // Runs with the lock released, since its callback takes the lock for each piece of sound.
        const std::string error = synthesise(speech);
        held.lock();
        making = false;
        if (!error.empty())
        {
            held.unlock();
            return fail("espeak-ng failed (" + error + ")");
        }
        // A text overtaken meanwhile is dropped, and one without samples delivers nothing, so
        // sayingNow() turns false.
        if (speech.request == latestRequest && !speech.samples.empty())
            finished = std::move(speech);
        changed.notify_all();
    }
}

std::string Narrator::synthesise(Speech& speech)
{
    Collector collector{[&](const short* samples, int count)
                        {
                            // espeak-ng marks the end of the synthesis with a call without
                            // samples.
                            if (samples && count > 0)
                                speech.samples.insert(speech.samples.end(), samples, samples + count);
                            const std::lock_guard<std::mutex> held(lock);
                            return speech.request == latestRequest;
                        }};
    const std::string said = spokenText(speech.text);
    const espeak_ng_STATUS status = espeak_ng_Synthesize(said.c_str(), said.size() + 1, 0, POS_CHARACTER, 0,
                                                         espeakCHARS_UTF8, nullptr, &collector);
    speech.rate = static_cast<unsigned>(espeak_ng_GetSampleRate());
    // A newer text or a silence stopped it: no fault.
    return status == ENS_OK || status == ENS_SPEECH_STOPPED ? std::string() : message(status);
}

// Takes the lock itself, so the worker must have released it. The worker ends after this and
// failed stays set; the notification frees whoever is in waitForWorker().
void Narrator::fail(const std::string& why)
{
    const std::lock_guard<std::mutex> held(lock);
    failure = "Reading aloud is silent: " + why;
    failed = true;
    changed.notify_all();
}
