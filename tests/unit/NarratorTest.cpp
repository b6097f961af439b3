#include "ErrorLines.h"
#include "FreshProcess.h"

#include "core/Language.h"
#include "data/Ids.h"
#include "dialogue/Narrator.h"
#include "resources/SoundManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

// Each test runs in a process of its own, so that each meets a narrator that was never turned on.
// These tests also run under ThreadSanitizer.
namespace
{
namespace fs = std::filesystem;

const std::string soup = "Cette soupe est succulente ! Je m'en lèche les babines !";
const std::string chair = "Cette chaise doit avoir un problème.";

Narrator& narrator()
{
    return *Narrator::getInstance();
}

// Two frames with the worker's work between them: the text is handed over, made, and started.
void deliver()
{
    narrator().update();
    narrator().waitForWorker();
    narrator().update();
}

bool speaking()
{
    return narrator().voice && narrator().voice->sound.getStatus() == sf::Sound::Playing;
}

std::size_t threadCount()
{
    const fs::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

} // namespace

TEST(Narrator, SaysTheLatestTextAtTheEffectsVolume)
{
    if (!inProcessOfItsOwn())
        return;
    SoundManager::getInstance()->soundVolume = 30.f;
    narrator().setReadingAloud(true);
    narrator().read("Une ligne remplacée dans la même image.");
    narrator().read(soup);
    deliver();
    ASSERT_TRUE(narrator().voice);
    EXPECT_EQ(narrator().voicedText, soup);
    EXPECT_TRUE(speaking());
    EXPECT_FLOAT_EQ(narrator().voice->sound.getVolume(), 30.f);
    const sf::SoundBuffer& samples = narrator().voice->buffer;
    EXPECT_EQ(samples.getChannelCount(), 1u);
    // Ten words said at a speaking pace.
    EXPECT_GT(samples.getDuration().asSeconds(), 1.5f);
    EXPECT_LT(samples.getDuration().asSeconds(), 6.f);

    // A new text stops the voice at once, and its own follows.
    narrator().read(chair);
    EXPECT_FALSE(speaking());
    EXPECT_TRUE(narrator().voicedText.empty());
    deliver();
    EXPECT_EQ(narrator().voicedText, chair);
    EXPECT_TRUE(speaking());
}

// The voice is the language's: a text handed over while the game speaks English is said by the
// English voice, and back in French by the French one again.
TEST(Narrator, ReadsInTheVoiceOfTheLanguageSpoken)
{
    narrator().setReadingAloud(true);
    const std::string words = "Grethel. Hansel. Cabaret.";
    const auto samplesOf = [&](int language)
    {
        Language::use(language, MessageCatalogue());
        narrator().read(words);
        deliver();
        EXPECT_EQ(narrator().voicedText, words);
        const sf::SoundBuffer& buffer = narrator().voice->buffer;
        return std::vector<sf::Int16>(buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount());
    };
    const std::vector<sf::Int16> french = samplesOf(language::french);
    const std::vector<sf::Int16> english = samplesOf(language::english);
    EXPECT_NE(english, french);
    EXPECT_NE(samplesOf(language::french), english);
    Language::use(language::french, MessageCatalogue());
}

TEST(Narrator, AVoiceMadeForATextAlreadyReplacedIsNeverPlayed)
{
    if (!inProcessOfItsOwn())
        return;
    narrator().setReadingAloud(true);
    narrator().read(soup);
    narrator().update();
    // The soup's voice is made, but not yet picked up, when the chair comes.
    narrator().waitForWorker();
    narrator().read(chair);
    narrator().update();
    EXPECT_FALSE(narrator().voice) << "the soup's voice was started";
    narrator().waitForWorker();
    narrator().update();
    EXPECT_EQ(narrator().voicedText, chair);
}

TEST(Narrator, SilenceAndAHiddenBoxStopTheVoice)
{
    if (!inProcessOfItsOwn())
        return;
    narrator().setReadingAloud(true);
    bool shown = true;
    narrator().read(soup, &shown);
    deliver();
    ASSERT_TRUE(speaking());
    shown = false;
    narrator().update();
    EXPECT_FALSE(speaking());
    EXPECT_TRUE(narrator().voicedText.empty());

    // A text whose box is hidden before its voice is made is never heard.
    shown = true;
    narrator().read(chair, &shown);
    narrator().update();
    shown = false;
    narrator().waitForWorker();
    narrator().update();
    EXPECT_FALSE(speaking());
    EXPECT_TRUE(narrator().voicedText.empty());

    // Silence drops a voice made but not yet started, and stops one playing.
    narrator().read(soup);
    narrator().update();
    narrator().waitForWorker();
    narrator().silence();
    narrator().update();
    EXPECT_FALSE(speaking());
    narrator().read(chair);
    deliver();
    ASSERT_TRUE(speaking());
    narrator().silence();
    EXPECT_FALSE(speaking());

    // Turned off, the narrator stops and reads nothing more.
    narrator().read(soup);
    deliver();
    ASSERT_TRUE(speaking());
    narrator().setReadingAloud(false);
    EXPECT_FALSE(speaking());
    narrator().read(chair);
    deliver();
    EXPECT_FALSE(speaking());
    EXPECT_TRUE(narrator().voicedText.empty());
}

// The guide's sentence answers a key the player just pressed: a text shown meanwhile is read once
// it is said, and what was to follow it goes with the next choice. An arrival waits for the voice.
TEST(Narrator, WhatShowsWhileTheGuideSpeaksFollowsIt)
{
    narrator().setReadingAloud(true);
    narrator().guide("la corde qui l'attache");
    deliver();
    ASSERT_TRUE(speaking());
    narrator().read(soup);
    narrator().update();
    EXPECT_EQ(narrator().voicedText, "la corde qui l'attache") << "not cut";
    EXPECT_TRUE(narrator().isSaying(soup));
    for (int i = 0; i < 10000 && narrator().voicedText != soup; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        narrator().update();
        narrator().waitForWorker();
    }
    EXPECT_EQ(narrator().voicedText, soup);

    narrator().guide("la porte");
    narrator().read(chair);
    narrator().guide("le coffre");
    EXPECT_FALSE(narrator().textFollowing()) << "the chair followed the door, not the chest";
    narrator().announce("Hansel est dans le salon.");
    deliver();
    EXPECT_EQ(narrator().voicedText, "le coffre");
    EXPECT_EQ(narrator().takeGuided(), (std::vector<std::string>{"la corde qui l'attache", "la porte",
                                                                 "le coffre", "Hansel est dans le salon."}));
    narrator().silence();
    narrator().update();
    narrator().waitForWorker();
    narrator().update();
    EXPECT_EQ(narrator().voicedText, "Hansel est dans le salon.") << "said once the voice is free";
}

TEST(Narrator, OffItStartsNoThreadAndMakesNoSound)
{
    if (!inProcessOfItsOwn())
        return;
    const std::size_t threads = threadCount();
    bool shown = true;
    narrator().read(soup, &shown);
    narrator().read(chair);
    narrator().update();
    narrator().waitForWorker();
    narrator().silence();
    narrator().update();
    EXPECT_FALSE(narrator().voice);
    EXPECT_EQ(threadCount(), threads);
}

TEST(Narrator, WithoutItsVoiceItSaysSoOnceAndStaysSilent)
{
    if (!inProcessOfItsOwn())
        return;
    const fs::path empty = fs::temp_directory_path() / ("vessane-no-voices-" + std::to_string(getpid()));
    fs::create_directories(empty);
    ErrorLines errors;
    narrator().voicesFolder = empty.string();
    narrator().setReadingAloud(true);
    for (const std::string& text : {soup, chair, soup})
    {
        narrator().read(text);
        deliver();
        narrator().update();
    }
    EXPECT_FALSE(narrator().voice);
    EXPECT_EQ(errors.take(),
              std::vector<std::string>{
                  "Reading aloud is silent: espeak-ng cannot start (No such file or directory)"});
    fs::remove_all(empty);
}

TEST(Narrator, SaysWhatThePlayerReadsWithoutTheLayout)
{
    if (!inProcessOfItsOwn())
        return;
    const struct
    {
        const char* shown;
        const char* said;
    } cases[] = {
        {"\"montre le ticket de caisse\"", "montre le ticket de caisse"},
        {"Oops, ma soeur !\n Tant pit.", "Oops, ma soeur ! Tant pit."},
        {"et le guida,\n\t\tjusqu'à ce qu'une voiture", "et le guida, jusqu'à ce qu'une voiture"},
        {"\n\tQUI VA LA ?  \n", "QUI VA LA ?"},
        {"\"\"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Narrator::spokenText(c.shown), c.said) << c.shown;
}
