#include "CabaretStory.h"
#include "ErrorLines.h"
#include "FreshProcess.h"
#include "Loudness.h"
#include "WaveFile.h"

#include "data/Ids.h"
#include "data/Items.h"
#include "data/Lines.h"
#include "dialogue/Narrator.h"
#include "endings/DeathScene.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
namespace fs = std::filesystem;

const std::string firstQuestion = text::cabaret::motorbike;
const std::string keysRemark = text::cabaret::keys;
const std::string entranceNarration = text::cabaret::entrance;
const std::string rescueCall = text::cabaret::rescueCall;
const std::string grethelThanks = text::cabaret::grethelThanks;

Narrator& narrator()
{
    return *Narrator::getInstance();
}

bool speaking()
{
    return narrator().voice && narrator().voice->sound.getStatus() == sf::Sound::Playing;
}

MessageBox& box()
{
    return *MessageBox::getInstance();
}

// A game standing in front of the cabaret with an empty bag, as the cabaret's own story starts.
class ReadingAloudStory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.startGame();
        harness.goToRoom(room::cabaret);
        box().visible = false;
        Inventory::getInstance()->clear();
    }
    // The bar's music still streaming when the process ends races OpenAL's own teardown.
    void TearDown() override { SoundManager::stopAll(); }

    // What the voice says once the worker has made what the last frames handed it: a frame to
    // hand over what was shown since, the worker's time, and the frame that starts it. A text
    // shown while the guide said a sentence (an item taken in hand) comes once the guide is done.
    std::string heard()
    {
        harness.frame();
        EXPECT_TRUE(harness.runUntilInRealTime([] { return !narrator().textFollowing(); }));
        narrator().waitForWorker();
        harness.frame();
        return narrator().voicedText;
    }

    Harness harness;
    CabaretPlayer player{harness};
};

TEST_F(ReadingAloudStory, LinesAndQuestionsAreReadAsTheyShowUntilClosedOrReplaced)
{
    narrator().setReadingAloud(true);
    harness.consoleSinceLastCall();
    player.askMotorbike();
    EXPECT_EQ(heard(), firstQuestion + "\nPartir avec la moto.\nAttendre.")
        << "one text: the question, then each answer";
    // On the console too, once, on one line as the voice says it, for the helpers that play by ear.
    std::istringstream printed(harness.consoleSinceLastCall());
    std::vector<std::string> read;
    for (std::string line; std::getline(printed, line);)
        if (line.rfind("Read: ", 0) == 0)
            read.push_back(line);
    EXPECT_EQ(read,
              std::vector<std::string>{
                  "Read: " + Narrator::spokenText(firstQuestion + "\nPartir avec la moto.\nAttendre.")});

    // Without the key, Hansel's remark takes the question's place; it is read as it types.
    player.clickFirstAnswer();
    EXPECT_EQ(heard(), keysRemark);
    EXPECT_TRUE(speaking());
    EXPECT_FALSE(box().isLineComplete());
    // Shown whole at a click, the line goes on being read; closed, it falls silent at once.
    player.clickNowhere();
    ASSERT_TRUE(box().isLineComplete());
    EXPECT_TRUE(speaking());
    player.clickNowhere();
    ASSERT_FALSE(box().visible);
    EXPECT_FALSE(speaking());
    EXPECT_EQ(narrator().voicedText, "");

    player.clickZone(layout::cabaret::door);
    EXPECT_EQ(heard(), entranceNarration);
    ASSERT_TRUE(harness.runUntilInRealTime(
        [&] { return player.cabaret().bar.entrance == CabaretBar::Entrance::over; }));
    player.putBearsOut();
    player.clickZone(layout::cabaret::grethel);
    EXPECT_EQ(heard(), "C'est ma soeur ! Je peux peut-être la libérer !\nLa libérer.\nAttendre.");
    player.clickFirstAnswer();
    EXPECT_EQ(heard(), rescueCall);
    ASSERT_TRUE(speaking());
    // The next click shows Grethel's thanks before Hansel's call is typed: the call's voice stops.
    // The thanks may already be heard by then, where the worker made it within the click's frames.
    player.clickNowhere();
    EXPECT_NE(narrator().voicedText, rescueCall);
    EXPECT_TRUE(!speaking() || narrator().voicedText == grethelThanks);
    EXPECT_EQ(heard(), grethelThanks);
    EXPECT_TRUE(speaking());
}

TEST_F(ReadingAloudStory, TheBagsDescriptionsAreReadAsThePointerFindsThem)
{
    narrator().setReadingAloud(true);
    CabaretPlayer::give(item::sleepingPill);
    CabaretPlayer::give(item::poison);
    const auto description = [](int item)
    { return utf8Text(CabaretPlayer::bag().findItem(item)->descriptionText->getString()); };
    harness.tapKey(sf::Keyboard::I);
    ASSERT_TRUE(CabaretPlayer::bag().open);
    for (const int item : {3, 8})
    {
        const sf::Vector2f slot = CabaretPlayer::bag().findItem(item)->sprite.getPosition();
        harness.moveTo(slot.x, slot.y);
        EXPECT_EQ(heard(), description(item));
        EXPECT_TRUE(speaking());
    }
    // Off the items, the last description is still being read; the bag closed, it is not.
    harness.moveTo(960, 150);
    harness.frame();
    EXPECT_EQ(narrator().voicedText, description(8));
    harness.tapKey(sf::Keyboard::I);
    ASSERT_FALSE(CabaretPlayer::bag().open);
    EXPECT_FALSE(speaking());
    EXPECT_EQ(narrator().voicedText, "");
}

TEST_F(ReadingAloudStory, TheDeathSceneReadsItsEnding)
{
    narrator().setReadingAloud(true);
    CabaretPlayer::give(item::motorbikeKey);
    player.select(item::motorbikeKey);
    player.askMotorbike();
    player.clickFirstAnswer();
    EXPECT_EQ(heard(), "J'ai l'impression d'oublier quelque chose qui me fera regretter mon choix…\n"
                       "Partir.\nRester.");
    player.clickFirstAnswer();
    auto* death = dynamic_cast<DeathScene*>(&harness.room());
    ASSERT_TRUE(death);
    EXPECT_EQ(heard(), text::endings::ridingAloneTyped);

    // Typed out on the game's clock, which runs far ahead of the voice, the narration stays until
    // the voice has said it all.
    ASSERT_TRUE(harness.runUntil([&] { return death->narration->isComplete(); }, 600));
    EXPECT_TRUE(death->typing);
    EXPECT_TRUE(speaking());
    ASSERT_TRUE(harness.runUntilInRealTime([&] { return !death->typing; }));
    EXPECT_FALSE(speaking()) << "the fade begins once the voice is done";
}

TEST_F(ReadingAloudStory, TheGoodEndingIsReadUntilTheCredits)
{
    narrator().setReadingAloud(true);
    player.enterBar();
    player.putBearsOut();
    player.freeGrethel();
    player.takeKey();
    player.leaveBar();
    player.seatGrethelAndRide();
    Victory& victory = harness.screenAs<Victory>();
    EXPECT_EQ(heard(), victory.narration->fullText);
    EXPECT_TRUE(speaking());
    ASSERT_TRUE(harness.runUntilInRealTime([&] { return victory.phase == 2; }));
    EXPECT_FALSE(speaking()) << "the credits have their own sound";
    EXPECT_EQ(narrator().voicedText, "");
}

TEST_F(ReadingAloudStory, WithReadingOffNothingIsRead)
{
    ErrorLines errors;
    player.askMotorbike();
    player.clickFirstAnswer();
    player.closeLine();
    player.enterBar();
    CabaretPlayer::give(item::sleepingPill);
    player.select(item::sleepingPill);
    player.clickZone(layout::cabaret::grethel);
    harness.frames(10);
    EXPECT_FALSE(narrator().isReadingAloud());
    EXPECT_FALSE(narrator().voice);
    EXPECT_EQ(narrator().voicedText, "");
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(ReadingAloudStory, AMissingVoiceIsOneLineAndTheGameGoesOnSilent)
{
    // The voices are looked for when the worker starts, once per process.
    if (!inProcessOfItsOwn())
        return;
    const fs::path empty = fs::path(testOutputFolder()) / ("no-voices-" + std::to_string(getpid()));
    fs::create_directories(empty);
    ErrorLines errors;
    narrator().voicesFolder = empty.string();
    narrator().setReadingAloud(true);
    player.askMotorbike();
    EXPECT_EQ(heard(), "");
    player.clickFirstAnswer();
    ASSERT_TRUE(box().visible);
    EXPECT_EQ(player.cabaret().street.motorbikeState, CabaretStreet::MotorbikeState::remark);
    player.closeLine();
    player.enterBar();
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(narrator().voice);
    EXPECT_EQ(errors.take(),
              std::vector<std::string>{
                  "Reading aloud is silent: espeak-ng cannot start (No such file or directory)"});
    fs::remove_all(empty);
}

// ---- What a player hears ----

// A second-order filter of the audio cookbook, high- or low-pass, for the band a voice fills.
class BandEdge
{
public:
    BandEdge(bool high, double frequency, double rate)
    {
        const double w = 2.0 * std::numbers::pi * frequency / rate;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        b0 = (high ? (1.0 + c) / 2.0 : (1.0 - c) / 2.0) / a0;
        b1 = (high ? -(1.0 + c) : 1.0 - c) / a0;
        a1 = -2.0 * c / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0 = 0, b1 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The share of the recording's 20 ms stretches, from one sample frame on, whose energy between
// 300 and 3400 Hz is that of a voice rather than of silence.
double voicedShare(const Wave& wave, std::size_t from, std::size_t frames)
{
    const auto channels = static_cast<std::size_t>(wave.channels);
    BandEdge above(true, 300.0, wave.rate);
    BandEdge below(false, 3400.0, wave.rate);
    const std::size_t stretch = static_cast<std::size_t>(wave.rate) / 50;
    int stretches = 0;
    int voiced = 0;
    double energy = 0.0;
    for (std::size_t i = 0; i < frames && (from + i + 1) * channels <= wave.samples.size(); ++i)
    {
        const double band = below(above(wave.samples[(from + i) * channels]));
        energy += band * band;
        if ((i + 1) % stretch != 0)
            continue;
        ++stretches;
        voiced += std::sqrt(energy / static_cast<double>(stretch)) > 0.003; // -50 dB
        energy = 0.0;
    }
    return stretches ? static_cast<double>(voiced) / stretches : 0.0;
}

// Waits until the recording holds that many sample frames (the device writes them in real time).
void waitForRecording(const std::string& recording, std::size_t frames)
{
    for (int i = 0; i < 20000 && recordedFrames(recording) < frames; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(recordedFrames(recording), frames) << "the device stopped recording";
}

// OpenAL Soft's wave driver records what the game plays, into a file of the folder named. The
// driver is chosen when the process first opens the device, so each case runs in a process of its
// own.
std::string recordInto(const std::string& name)
{
    const fs::path folder = fs::path(testOutputFolder()) / name;
    fs::create_directories(folder);
    const std::string recording = (folder / "heard.wav").string();
    fs::remove(recording);
    std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << recording << "\n";
    setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    return recording;
}

class ReadingAloudHeard : public ::testing::TestWithParam<bool>
{
};

TEST_P(ReadingAloudHeard, TheOpeningLineIsHeardWhileItTypesOnlyWithReadingOn)
{
    if (!inProcessOfItsOwn())
        return;
    const bool reading = GetParam();
    const std::string recording = recordInto(reading ? "reading-aloud-on" : "reading-aloud-off");
    Harness harness;
    narrator().setReadingAloud(reading);
    Game& game = harness.startGame();
    ASSERT_TRUE(box().visible);
    ASSERT_EQ(box().lineText->shownCount, 0);
    // Only the voice is to be heard: the opening video that the harness skipped is silenced, the
    // house's music stopped, and what they already played is let through before the line goes on.
    game.video.setVolume(0.f);
    SoundManager::stopMusic(resource::music::house);
    narrator().waitForWorker();
    const Wave format = readWave(recording, false);
    ASSERT_GT(format.rate, 0) << "the audio device was opened before this test";
    const std::size_t shownAt = recordedFrames(recording) + static_cast<std::size_t>(format.rate / 4);
    waitForRecording(recording, shownAt);
    // Three seconds of the game, each frame let through once the recording has come as far: the
    // game and what is heard keep to the same time, however slowly the machine runs.
    const int frames = 180;
    for (int frame = 1; frame <= frames; ++frame)
    {
        harness.frame();
        waitForRecording(recording, shownAt + static_cast<std::size_t>(frame * format.rate / 60));
    }
    EXPECT_GT(box().lineText->shownCount, 20);
    EXPECT_FALSE(box().isLineComplete()) << "the line is still typing";

    const double share = voicedShare(readWave(recording), shownAt, static_cast<std::size_t>(3 * format.rate));
    std::cout << (reading ? "reading on" : "reading off") << ": " << share * 100 << "% of the typing voiced"
              << std::endl;
    if (reading)
    {
        EXPECT_GT(share, 0.5);
    }
    else
    {
        EXPECT_EQ(share, 0.0);
    }
    SoundManager::stopAll();
}

INSTANTIATE_TEST_SUITE_P(ReadingAloud, ReadingAloudHeard, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "On" : "Off"; });

// The game's frames kept to the recording's time, however slowly the machine runs: each frame is
// let through once the device has written as far. Returns the stretch of the recording they took.
Stretch framesAlongTheRecording(Harness& harness, const std::string& recording, float seconds)
{
    const auto rate = static_cast<double>(readWave(recording, false).rate);
    const std::size_t start = recordedFrames(recording);
    const int frames = static_cast<int>(seconds / harness.step);
    for (int frame = 1; frame <= frames; ++frame)
    {
        harness.frame();
        waitForRecording(recording, start + static_cast<std::size_t>(frame * harness.step * rate));
    }
    return {static_cast<double>(start) / rate, static_cast<double>(recordedFrames(recording)) / rate};
}

// The voice over the house's music, as the game mixes them at the default volumes: the music alone,
// then ducked under a voice turned down to nothing, then under the voice heard.
TEST(VoiceOverMusic, TheVoiceStandsAtLeastEightLUOverTheDuckedMusic)
{
    if (!inProcessOfItsOwn())
        return;
    const std::string recording = recordInto("voice-over-music");
    Harness harness;
    Game& game = harness.startGame();
    game.video.setVolume(0.f);
    box().visible = false;
    ASSERT_TRUE(readWave(recording, false).rate > 0) << "the audio device was opened before this test";
    // Every description of the bag's items, said one after the other: long enough for both stretches.
    std::string descriptions;
    for (const item::Row& row : item::rows)
        descriptions += utf8Text(sf::String(row.description)) + " ";
    const auto sayDescriptions = [&]
    {
        narrator().read(descriptions);
        narrator().waitForWorker();
        ASSERT_TRUE(harness.runUntilInRealTime([] { return speaking(); }));
    };

    framesAlongTheRecording(harness, recording, 0.5f);
    const Loudness music = measureLoudness(recording, framesAlongTheRecording(harness, recording, 4.f));

    narrator().setReadingAloud(true);
    sayDescriptions();
    narrator().voice->sound.setVolume(0.f);
    framesAlongTheRecording(harness, recording, 0.5f);
    const Loudness ducked = measureLoudness(recording, framesAlongTheRecording(harness, recording, 4.f));

    narrator().silence();
    sayDescriptions();
    framesAlongTheRecording(harness, recording, 0.5f);
    const Loudness mix = measureLoudness(recording, framesAlongTheRecording(harness, recording, 4.f));
    EXPECT_TRUE(speaking()) << "the voice spoke all along";
    // The voice's own power is the mix's less the music's under it.
    const double voice =
        10.0 * std::log10(std::pow(10.0, mix.integrated / 10.0) - std::pow(10.0, ducked.integrated / 10.0));
    std::cout << "music alone " << music.integrated << " LUFS, ducked " << ducked.integrated << ", voice "
              << voice << " (in the mix " << mix.integrated << ")" << std::endl;
    ASSERT_TRUE(music.read && ducked.read && mix.read);
    EXPECT_GE(voice - ducked.integrated, 8.0) << "the voice stands clearly over the music";
    // The music's own loudness changes from one stretch to the next by a decibel or two: how far
    // it steps down is read from its volume.
    const sf::Music& house = *SoundManager::getMusic(resource::music::house);
    EXPECT_LE(20.0 * std::log10(house.getVolume() / 50.0), -10.0) << "the music steps down by 10 dB or more";
    EXPECT_LT(ducked.integrated, music.integrated - 8.0);

    narrator().silence();
    framesAlongTheRecording(harness, recording, 0.6f);
    EXPECT_FLOAT_EQ(house.getVolume(), 50.f) << "the music comes back in about half a second";
    const Loudness back = measureLoudness(recording, framesAlongTheRecording(harness, recording, 3.f));
    EXPECT_GT(back.integrated, ducked.integrated + 8.0);
    SoundManager::stopAll();
}
} // namespace
