#include "ResourceManifest.h"

#include "resources/ResourcePath.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// What a player hears of one file: its samples from -1 to 1, interleaved.
struct Heard
{
    unsigned channels = 0;
    unsigned rate = 0;
    std::vector<float> samples;

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    float at(std::size_t frame, unsigned channel) const { return samples[frame * channels + channel]; }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
    float peak() const
    {
        float loudest = 0.f;
        for (float s : samples)
            loudest = std::max(loudest, std::fabs(s));
        return loudest;
    }
};

Heard fromInts(const sf::Int16* data, std::size_t count, unsigned channels, unsigned rate)
{
    Heard heard;
    heard.channels = channels;
    heard.rate = rate;
    heard.samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        heard.samples.push_back(static_cast<float>(data[i]) / 32768.f);
    return heard;
}

fs::path resourceFile(const std::string& path)
{
    return fs::path(ResourcePath::binaryFolder()) / ".." / "Resources" / path;
}

// Effects load the way the game loads them, whole into a buffer.
Heard effect(const std::string& path)
{
    sf::SoundBuffer buffer;
    if (!buffer.loadFromFile(resourceFile(path).string()))
        return {};
    return fromInts(buffer.getSamples(), buffer.getSampleCount(), buffer.getChannelCount(),
                    buffer.getSampleRate());
}

// Music is streamed by the game; the test reads the same stream to its end.
Heard music(const std::string& path)
{
    sf::InputSoundFile file;
    if (!file.openFromFile(resourceFile(path).string()))
        return {};
    std::vector<sf::Int16> data(file.getSampleCount());
    data.resize(file.read(data.data(), data.size()));
    return fromInts(data.data(), data.size(), file.getChannelCount(), file.getSampleRate());
}

std::vector<std::string> filesOfKind(ResourceEntry::Kind kind)
{
    std::vector<std::string> paths;
    for (const ResourceEntry& entry : resourceManifest())
        if (entry.kind == kind)
            paths.push_back(entry.path);
    return paths;
}
} // namespace

// Every music loops: long enough not to weary, and the last samples flow into the first, so the
// turn cannot be heard as a click. (How loud it plays is the level table's, AudioLevelsTest.)
TEST(AudioFiles, MusicLoopsWithoutASeam)
{
    for (const std::string& path : filesOfKind(ResourceEntry::Music))
    {
        SCOPED_TRACE(path);
        const Heard heard = music(path);
        if (heard.frames() < 2)
        {
            ADD_FAILURE() << "does not open as a music";
            continue;
        }
        EXPECT_GE(heard.seconds(), 45.0);
        for (unsigned c = 0; c < heard.channels; ++c)
        {
            double step = 0.0;
            for (std::size_t i = 1; i < heard.frames(); ++i)
                step += std::fabs(heard.at(i, c) - heard.at(i - 1, c));
            step /= static_cast<double>(heard.frames() - 1);
            const double seam = std::fabs(heard.at(0, c) - heard.at(heard.frames() - 1, c));
            EXPECT_LT(seam, 4.0 * step) << "channel " << c;
        }
    }
}

// Every effect is short, sounds from its very start (it plays on the click that causes it) and
// stays below full scale.
TEST(AudioFiles, EffectsAreShortPromptAndUnclipped)
{
    for (const std::string& path : filesOfKind(ResourceEntry::Effect))
    {
        SCOPED_TRACE(path);
        const Heard heard = effect(path);
        if (heard.frames() == 0)
        {
            ADD_FAILURE() << "does not load as a sound";
            continue;
        }
        EXPECT_GE(heard.seconds(), 0.2);
        EXPECT_LE(heard.seconds(), 2.0);
        EXPECT_LT(heard.peak(), 0.98f);
        const std::size_t fewMilliseconds = std::min<std::size_t>(heard.rate * 5 / 1000, heard.frames());
        float opening = 0.f;
        for (std::size_t i = 0; i < fewMilliseconds * heard.channels; ++i)
            opening = std::max(opening, std::fabs(heard.samples[i]));
        EXPECT_GT(opening, 0.05f);
    }
}
