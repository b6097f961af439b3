#pragma once

#include "Harness.h"

#include "characters/CharacterManager.h"
#include "core/Language.h"
#include "core/MgnController.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "game/Game.h"
#include "items/Inventory.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the player does in one beat of a conversation.
enum class Click
{
    OnCharacter,  // on the character's picture
    Anywhere,     // on nobody, far from every character
    FirstAnswer,  // on the upper answer of the answer box
    SecondAnswer, // on the lower answer
    WithFlute,    // anywhere, with the flute taken in hand first
};

// One beat of a character's script: the click, and what the player sees afterwards.
struct Beat
{
    Click click;
    int stepAfter;
    // The line showing afterwards; null when the message box is closed.
    const char* line = nullptr;
    // Its speaker's icon; Character::unnamed for a line shown without icon or name.
    int speaker = 0;
    // A sound the beat starts.
    std::optional<resource::Key> sound = std::nullopt;
    // The beat leaves the question in the answer box.
    bool asks = false;
};

// The question a character asks, as the answer box shows it.
struct Question
{
    const char* question;
    const char* first;
    const char* second;
};

// A game started and standing in one of the streets, with helpers to click and read as a
// player does.
class StreetStory : public ::testing::Test
{
protected:
    void SetUp() override { harness.startGame(); }
    // A music still streaming when the process ends races OpenAL's own teardown.
    void TearDown() override
    {
        for (const auto& [key, music] : *SoundManager::musics(resource::Catalogue::gameMusics))
            if (music)
                music->stop();
    }

    // Arrives in a street as from the one before: no line showing.
    GameScene& enter(int room)
    {
        box().visible = false;
        return harness.goToRoom(room);
    }

    static MessageBox& box() { return *MessageBox::getInstance(); }
    static AnswerBox& answers() { return *AnswerBox::getInstance(); }
    static CharacterManager& cast() { return *CharacterManager::getInstance(); }
    static Inventory& bag() { return *Inventory::getInstance(); }
    static Character& character(int id) { return *cast().get(id); }
    template <class T> static T& characterAs(int id) { return dynamic_cast<T&>(character(id)); }

    static sf::Vector2f centreOf(const sf::FloatRect& bounds)
    {
        return {bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f};
    }
    static sf::Vector2f centreOf(const Character& who) { return centreOf(who.sprite.getGlobalBounds()); }

    // A spot on nobody in every street: the sky above the middle of the view.
    static constexpr float besideX = 960.f;
    static constexpr float besideY = 200.f;

    void clickAt(sf::Vector2f point) { harness.click(point.x, point.y); }
    void clickOn(const Character& who) { clickAt(centreOf(who)); }
    void clickBeside() { harness.click(besideX, besideY); }
    void clickAnswer(bool first)
    {
        clickAt(centreOf((first ? answers().firstAnswer : answers().secondAnswer).getGlobalBounds()));
    }

    // Lets the line showing type to its end.
    void readLine()
    {
        ASSERT_TRUE(harness.runUntil([] { return box().isLineComplete(); }, 2000));
    }
    // Reads the line showing and clicks it away.
    void closeLine()
    {
        readLine();
        clickBeside();
    }

    static std::string line() { return box().lineText->fullText; }
    static bool showsIcon(int id)
    {
        return box().nameLabel.getString().isEmpty() &&
               box().icon.getTexture() == box().speakerIcons[id].get();
    }
    static bool isLatched() { return MgnController::getInstance()->mouseLatch[sf::Mouse::Left]; }
    static bool isPlaying(const resource::Key& sound)
    {
        const sf::Sound* effect = SoundManager::getSound(sound);
        return effect && effect->getStatus() == sf::Sound::Playing;
    }
    static void stopSound(const resource::Key& sound)
    {
        if (sf::Sound* effect = SoundManager::getSound(sound))
            effect->stop();
    }
    static std::vector<std::string> carried()
    {
        std::vector<std::string> names;
        for (const auto& item : bag().items)
            names.push_back(item->name);
        return names;
    }

    // Gives an item if the bag lacks it, and takes it in hand through the panel.
    void takeInHand(int itemId)
    {
        if (!bag().findItem(itemId))
            bag().addItem(std::make_unique<A_InventoryObject>(itemId));
        harness.tapKey(sf::Keyboard::I);
        clickAt(bag().findItem(itemId)->sprite.getPosition());
        harness.tapKey(sf::Keyboard::I);
        ASSERT_TRUE(bag().isInHand(itemId));
        ASSERT_FALSE(bag().open);
    }

    void act(Click click, const Character& who)
    {
        switch (click)
        {
        case Click::OnCharacter: clickOn(who); break;
        case Click::Anywhere: clickBeside(); break;
        case Click::FirstAnswer: clickAnswer(true); break;
        case Click::SecondAnswer: clickAnswer(false); break;
        case Click::WithFlute:
            takeInHand(6);
            clickBeside();
            break;
        }
    }

    // Plays a character's script beat by beat, each line read to its end before the next click.
    void play(int characterId, const std::vector<Beat>& beats, const Question& question)
    {
        Character& who = character(characterId);
        for (std::size_t i = 0; i < beats.size(); ++i)
        {
            const Beat& beat = beats[i];
            SCOPED_TRACE("beat " + std::to_string(i));
            if (beat.sound)
                stopSound(*beat.sound);
            act(beat.click, who);
            EXPECT_EQ(who.dialogueStep, beat.stepAfter);
            if (beat.sound)
            {
                EXPECT_TRUE(isPlaying(*beat.sound)) << beat.sound->name;
            }
            EXPECT_EQ(box().visible, beat.line != nullptr);
            EXPECT_EQ(answers().visible, beat.asks);
            EXPECT_EQ(cast().answerPending, beat.asks);
            if (beat.asks)
            {
                EXPECT_EQ(cast().speakingId, characterId);
                EXPECT_EQ(answers().question.getString(), displayString(translated(question.question)));
                EXPECT_EQ(answers().firstAnswer.getString(), displayString(translated(question.first)));
                EXPECT_EQ(answers().secondAnswer.getString(), displayString(translated(question.second)));
            }
            if (!beat.line)
                continue;
            EXPECT_EQ(cast().speakingId, characterId);
            EXPECT_EQ(line(), translated(beat.line));
            if (beat.speaker == Character::unnamed)
            {
                EXPECT_TRUE(box().nameLabel.getString().isEmpty());
            }
            else
            {
                EXPECT_TRUE(showsIcon(beat.speaker)) << "speaker " << beat.speaker;
            }
            readLine();
        }
    }

    Harness harness;
};
