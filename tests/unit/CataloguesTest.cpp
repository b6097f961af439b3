#include "Harness.h"

#include "data/Ids.h"
#include "resources/FontManager.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <gtest/gtest.h>

#include <type_traits>

// The catalogues are read by the keys of the data layer only: a string is no key.
static_assert(!std::is_invocable_v<decltype(&TextureManager::getTexture), const char*>);
static_assert(!std::is_invocable_v<decltype(&SoundManager::getSound), const char*>);
static_assert(!std::is_invocable_v<decltype(&FontManager::getFont), const char*>);

// A key its catalogue does not hold gives null and leaves a null entry behind, which later loads
// keep; a key of a catalogue of another kind finds nothing, quietly.
TEST(Catalogues, UnknownKeysAndKeysOfAnotherKind)
{
    Harness harness;
    TextureManager::loadMenuTextures();
    const resource::Key chestInTheMenu{resource::Catalogue::menuTextures, resource::picture::chest.name};
    EXPECT_EQ(TextureManager::getTexture(chestInTheMenu), nullptr);
    EXPECT_TRUE(
        TextureManager::textures(resource::Catalogue::menuTextures)->count(std::string(chestInTheMenu.name)));
    TextureManager::loadGameTextures();
    SoundManager::loadGameSounds();
    EXPECT_EQ(TextureManager::getTexture(chestInTheMenu), nullptr);
    EXPECT_NE(TextureManager::getTexture(resource::picture::chest), nullptr);

    harness.consoleSinceLastCall();
    EXPECT_EQ(TextureManager::textures(resource::Catalogue::gameSounds), nullptr);
    EXPECT_EQ(TextureManager::getTexture(resource::sound::cat), nullptr);
    EXPECT_EQ(SoundManager::getSound(resource::music::street), nullptr);
    EXPECT_EQ(SoundManager::getMusic(resource::sound::cat), nullptr);
    EXPECT_EQ(FontManager::getFont(resource::picture::chest), nullptr);
    EXPECT_EQ(harness.consoleSinceLastCall(), "");
    EXPECT_NE(SoundManager::getSound(resource::sound::cat), nullptr);
    EXPECT_NE(FontManager::getFont(resource::font::cardinal), nullptr);
}

TEST(Catalogues, EveryPhaseLoadsOnceAndKeepsItsObjects)
{
    Harness harness;
    TextureManager::loadGameTextures();
    SoundManager::loadGameSounds();
    sf::Texture* chest = TextureManager::getTexture(resource::picture::chest);
    sf::Texture* hansel = TextureManager::characterTexture(speaker::hansel);
    sf::Music* street = SoundManager::getMusic(resource::music::street);
    sf::Sound* cat = SoundManager::getSound(resource::sound::cat);
    ASSERT_TRUE(chest && hansel && street && cat);
    // A second game finds everything loaded: sprites and musics of the first stay valid.
    TextureManager::loadGameTextures();
    SoundManager::loadGameSounds();
    EXPECT_EQ(TextureManager::getTexture(resource::picture::chest), chest);
    EXPECT_EQ(TextureManager::characterTexture(speaker::hansel), hansel);
    EXPECT_EQ(SoundManager::getMusic(resource::music::street), street);
    EXPECT_EQ(SoundManager::getSound(resource::sound::cat), cat);
    // Hansel's sister and the bears have no sheet but an empty texture.
    for (int number : {speaker::grethel, speaker::firstBear, speaker::secondBear, speaker::thirdBear})
    {
        ASSERT_NE(TextureManager::characterTexture(number), nullptr);
        EXPECT_EQ(TextureManager::characterTexture(number)->getSize().x, 0u);
    }
    EXPECT_TRUE(street->getLoop());
    EXPECT_EQ(SoundManager::getInstance()->musicVolume, 50.f);
    EXPECT_EQ(SoundManager::getInstance()->soundVolume, 50.f);
}

TEST(Catalogues, MakeTextCentresTheWholeBlockOnlyWhenAsked)
{
    Harness harness;
    const sf::Font* font = FontManager::textFont();
    ASSERT_NE(font, nullptr);
    const sf::Text plain = TextureManager::makeText(font, sf::Color::White, 30, false, {100.f, 200.f}, "Clé");
    EXPECT_EQ(plain.getOrigin(), sf::Vector2f(0.f, 0.f));
    EXPECT_EQ(plain.getPosition(), sf::Vector2f(100.f, 200.f));
    // The accented letter takes two bytes, so the literal has four bytes but three characters.
    EXPECT_EQ(plain.getString().getSize(), 3u) << "UTF-8 text becomes characters, not bytes";

    const sf::Text block = TextureManager::makeText(font, sf::Color::White, 30, true, {960.f, 540.f},
                                                    "Une ligne\net une autre bien plus longue");
    // The global bounds take in origin and position, so their middle is where the block really
    // appears, with both lines counted.
    const sf::FloatRect drawn = block.getGlobalBounds();
    EXPECT_NEAR(drawn.left + drawn.width / 2.f, 960.f, 1.f);
    EXPECT_NEAR(drawn.top + drawn.height / 2.f, 540.f, 1.f);
    EXPECT_EQ(block.getOrigin(), textCentre(block));
}

// The voice follows the effects' volume: the musics step down under it by 12 dB, and further when
// the player sets them louder than the effects, so that the voice still stands 10 LU over them
// (from the levels the generator masters to), down to 30 dB; with the effects silent, the voice is
// not heard and nothing steps down.
TEST(Catalogues, TheMusicsStepDownUnderTheVoiceAsFarAsTheVolumesAsk)
{
    const struct
    {
        float music;
        float sound;
        float depth;
    } cases[] = {
        {50.f, 50.f, 12.f},    {20.f, 100.f, 12.f}, {100.f, 50.f, 14.52f},
        {100.f, 20.f, 22.48f}, {100.f, 1.f, 30.f},  {50.f, 0.f, 0.f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SoundManager::duckDepth(c.music, c.sound), c.depth, 0.01f) << c.music << " " << c.sound;
}

// A word fitted to a width keeps its size when it is short enough, and shrinks, still centred on
// its place, when it is longer: the bag's "RETOUR" stays inside its plate in any wording.
TEST(Catalogues, AFittedLabelShrinksOnlyWhenTooWideAndStaysCentred)
{
    Harness harness;
    const sf::Font* font = FontManager::textFont();
    ASSERT_NE(font, nullptr);
    for (const char* word : {"RETOUR", "RETOURNER AU JEU"})
    {
        sf::Text label = TextureManager::makeText(font, sf::Color::Black, 30, true, {1335.f, 800.f}, word);
        const bool fits = label.getLocalBounds().width <= 128.f;
        fitWidth(label, 128.f);
        const sf::FloatRect drawn = label.getGlobalBounds();
        EXPECT_LE(drawn.width, 128.f) << word;
        EXPECT_EQ(label.getCharacterSize() == 30u, fits) << word;
        EXPECT_NEAR(drawn.left + drawn.width / 2.f, 1335.f, 1.f) << word;
        EXPECT_NEAR(drawn.top + drawn.height / 2.f, 800.f, 1.f) << word;
    }
}
