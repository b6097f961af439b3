/*
 * Plays a bad ending: its narration is typed and read aloud, then a still text fades out and the
 * end label fades in. The constructor prepares all three texts and already resets the characters
 * and the inventory, before anything is shown. update() moves from typing through the two fades,
 * and at full opacity sets roomNumber to the room to return to.
 */
#include "endings/DeathScene.h"

#include "characters/CharacterManager.h"
#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Resources.h"
#include "data/Texts.h"
#include "dialogue/Narrator.h"
#include "game/RoomKit.h"
#include "items/Inventory.h"
#include "resources/FontManager.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <map>

namespace
{
// The narration of a bad ending: what is typed, what stays on screen once typed, and the sound
// it starts with.
struct Ending
{
    const char* typed;
    const char* shown;
    // Left out for an ending that starts in silence.
    std::optional<resource::Key> sound = std::nullopt;
};

namespace te = text::endings;

const std::map<int, Ending> endings = {
    {ending::ridingAlone, {te::ridingAloneTyped, te::ridingAlone}},
    {ending::carriage, {te::carriage, te::carriage}},
    {ending::grandmothers, {te::grandmothers, te::grandmothers}},
    {ending::cat, {te::catTyped, te::cat, resource::sound::carCrash}},
    {ending::spotted, {te::cabaret, te::cabaret}},
};

const sf::Vector2f centre = viewPoint(layout::viewCentre);
constexpr float typingDelay = 0.05f;
constexpr float fadeStepSeconds = 0.05f;
// Each fade takes 255 / 5 = 51 steps, a little over 2.5 seconds. The step must divide 255: with
// 10, the last step down would give -5, which setAlpha's cast turns into 251, and the text would
// stay visible.
constexpr int fadeStep = 5;

Ending endingOf(int number)
{
    const auto found = endings.find(number);
    // An unknown number gives empty texts and no sound.
    return found == endings.end() ? Ending{"", ""} : found->second;
}

void setAlpha(sf::Text& text, int alpha)
{
    sf::Color colour = text.getFillColor();
    colour.a = static_cast<sf::Uint8>(alpha);
    text.setFillColor(colour);
}
} // namespace

DeathScene::DeathScene(int ending)
{
    const Ending told = endingOf(ending);
    const std::string typed = translated(told.typed);
    narration = std::make_unique<TextManager>(sf::Color::White, 30, true, typingDelay, centre, typed);
    // The same string as the typed one, because finishedShowing() asks the narrator about exactly
    // that text. No box's flag is given, so the voice does not depend on one being visible.
    Narrator::getInstance()->read(typed);
    finalText = TextureManager::makeText(FontManager::textFont(), sf::Color::White, 30, true, centre,
                                         translated(told.shown));
    if (told.sound)
        SoundManager::getInstance()->playSound(*told.sound);
    returnRoom = room::firstCrossing;
    endLabel = TextureManager::makeText(FontManager::getFont(resource::font::cardinal), sf::Color::White, 200,
                                        true, centre, translated(te::end));
    setAlpha(endLabel, 0);
    CharacterManager::getInstance()->resetAll();
    Inventory::getInstance()->restoreAfterDeath();
    RoomKit::closeLine();
    RoomKit::closeQuestion();
}

void DeathScene::update()
{
    if (typing)
    {
        narration->update();
        // This waits for the voice as well as the letters. At instant speed the text still stays
        // for its normal typing time: 200 characters at 0.05 seconds make 10 seconds.
        typing = !narration->finishedShowing();
        return;
    }
    // Once the label is opaque nothing more happens, so roomNumber is set only once.
    if (fadeClock.getElapsedTime().asSeconds() <= fadeStepSeconds || endLabel.getFillColor().a >= 255)
        return;
    if (phase == 0)
    {
        const int alpha = finalText.getFillColor().a - fadeStep;
        setAlpha(finalText, alpha);
        if (alpha <= 0)
            phase = 1;
        fadeClock.restart();
        return;
    }
    const int alpha = endLabel.getFillColor().a + fadeStep;
    setAlpha(endLabel, alpha);
    fadeClock.restart();
    if (alpha >= 255)
        roomNumber = returnRoom;
}

void DeathScene::look(Look& look) const
{
    look.add(typing);
    if (typing)
    {
        narration->look(look);
        return;
    }
    look.add(finalText);
    look.add(endLabel);
}

void DeathScene::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    if (typing)
    {
        target.draw(*narration, sf::RenderStates::Default);
        return;
    }
    // Both are drawn in either fade; their alpha decides what is seen, as the label stays at 0
    // until the narration has reached 0.
    target.draw(finalText, sf::RenderStates::Default);
    target.draw(endLabel, sf::RenderStates::Default);
}
