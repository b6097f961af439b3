#include "endings/Victory.h"

#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Resources.h"
#include "dialogue/Narrator.h"
#include "resources/FontManager.h"
#include "resources/ResourceFile.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>

namespace
{
// Where the crew cuts the narrator short; he then rattles off the rest twice as fast.
const std::string interruption =
    "Et c'est ainsi que Hansel et Grethel se sont échappés de l'emprise des vilains ours pas gentils.\n"
    "Ils vécurent alors très heureux et eurent beaucoup d'enf...";
const std::string goodEnding =
    interruption +
    "\nLes gars ! Je peux pas dire ça ! On a des standards ! Déjà que l'histoire est un peu limite...";

constexpr float typingDelay = 0.1f;
constexpr float hurriedDelay = 0.05f;

// How long the good ending takes to type at the normal pace, hurried after the interruption.
const float typedAtNormalPace =
    static_cast<float>(TextManager::characterCount(interruption)) * typingDelay +
    static_cast<float>(TextManager::characterCount(goodEnding) - TextManager::characterCount(interruption)) *
        hurriedDelay;
constexpr float fadeStep = 0.05f;
constexpr int alphaStep = 5;
} // namespace

Victory::Victory()
    : narration(std::make_unique<TextManager>(sf::Color::White, 50, true, typingDelay,
                                              viewPoint(layout::viewCentre), goodEnding))
    , finalText(TextureManager::makeText(FontManager::textFont(), sf::Color::White, 50, true,
                                         {layout::viewCentre.x, 440.f}, goodEnding))
{
    finalText.setOrigin(textCentre(finalText));
    ResourceFile::open(credits, resource::file::creditsFilm);
    credits.setVolume(100.f);
    SoundManager::stopMusic(resource::music::street);
    Narrator::getInstance()->read(goodEnding);
}

void Victory::update()
{
    switch (phase)
    {
    case 0: type(); break;
    case 1: fade(); break;
    default:
        credits.update();
        if (credits.getStatus() == sfe::Stopped)
            screenNumber = screen::menu;
        break;
    }
}

void Victory::setPaused(bool paused)
{
    if (phase < 2)
        return;
    if (paused)
        credits.pause();
    else
        credits.play();
}

void Victory::type()
{
    narration->update();
    if (narration->shownText == interruption)
        narration->delay = hurriedDelay;
    if (narration->finishedShowing(typedAtNormalPace))
        phase = 1;
}

void Victory::fade()
{
    if (fadeClock.getElapsedTime().asSeconds() < fadeStep)
        return;
    sf::Color colour = finalText.getFillColor();
    colour.a = static_cast<sf::Uint8>(std::max(0, colour.a - alphaStep));
    finalText.setFillColor(colour);
    if (colour.a == 0)
    {
        phase = 2;
        // The told ending gives way to the credits' own sound.
        Narrator::getInstance()->silence();
        credits.play();
    }
    fadeClock.restart();
}

void Victory::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    switch (phase)
    {
    case 0: target.draw(*narration, sf::RenderStates::Default); break;
    case 1: target.draw(finalText, sf::RenderStates::Default); break;
    default: target.draw(credits, sf::RenderStates::Default); break;
    }
}
