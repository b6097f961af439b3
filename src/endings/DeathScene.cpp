#include "endings/DeathScene.h"

#include "characters/CharacterManager.h"
#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Resources.h"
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
    std::optional<resource::Key> sound = std::nullopt;
};

const char* const carriage = "Les douze coups de minuit ayant retenti, le carrosse se mit à rétrécir.\n"
                             "Malheureusement, ses passagers n'étaient pas dotés de cette capacité.";
const char* const grandmothers =
    "C'est ainsi que Hansel servit de repas, comme ils aurait du finir dans le conte original...";
const char* const cabaret = "C'est ainsi que Hansel fut capturé avec sa soeur et prostitué...\n"
                            "Ses parents n'ont même pas reçu d'argent cette fois-ci...";

const std::map<int, Ending> endings = {
    {ending::ridingAlone, {"Oops, ma soeur !\n Tant pit.", "Oops, ma soeur !\n Tant pis."}},
    {ending::carriage, {carriage, carriage}},
    {ending::grandmothers, {grandmothers, grandmothers}},
    {ending::cat,
     {"Le chat botté prit alors la main du jeune Hansel, et le guida,\n\t\tjusqu'à ce qu'une voiture les "
      "heurte "
      "tout les deux.\nUne fin peu originale pour un chat,mais pas pour un petit garçon.",
      "Le chat botté prit alors la main du jeune Hansel, et le guida,\n\t\tjusqu'à ce qu'une voiture les "
      "heurta "
      "tout les deux.\nUne fin peu originale pour un chat,mais pas pour un petit garçon.",
      resource::sound::carCrash}},
    {ending::spotted, {cabaret, cabaret}},
};

const sf::Vector2f centre = viewPoint(layout::viewCentre);
constexpr float typingDelay = 0.05f;
constexpr float fadeStepSeconds = 0.05f;
constexpr int fadeStep = 5;

Ending endingOf(int number)
{
    const auto found = endings.find(number);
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
    narration = std::make_unique<TextManager>(sf::Color::White, 30, true, typingDelay, centre, told.typed);
    Narrator::getInstance()->read(told.typed);
    finalText =
        TextureManager::makeText(FontManager::textFont(), sf::Color::White, 30, true, centre, told.shown);
    if (told.sound)
        SoundManager::getInstance()->playSound(*told.sound);
    returnRoom = room::firstCrossing;
    endLabel = TextureManager::makeText(FontManager::getFont(resource::font::cardinal), sf::Color::White, 200,
                                        true, centre, "FIN");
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
        typing = !narration->finishedShowing();
        return;
    }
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

void DeathScene::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    if (typing)
    {
        target.draw(*narration, sf::RenderStates::Default);
        return;
    }
    target.draw(finalText, sf::RenderStates::Default);
    target.draw(endLabel, sf::RenderStates::Default);
}
