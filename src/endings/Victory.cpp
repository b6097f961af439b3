/*
 * Tells the good ending in three phases that only move forward: the story types itself out while
 * the narrator reads it, its full text fades away, then the credits film runs until it stops and
 * the menu is asked for. update(), look() and draw() each switch on the phase, so a change to one
 * phase has to be made in all three. The constructor opens the film, but fade() is what first
 * starts it.
 */
#include "endings/Victory.h"

#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Resources.h"
#include "data/Texts.h"
#include "dialogue/Narrator.h"
#include "resources/FontManager.h"
#include "resources/ResourceFile.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>

namespace
{
// The told ending, in the language spoken now; the narrator rattles off what follows the
// interruption twice as fast.
std::string goodEnding()
{
    return translated(text::endings::interruption) + translated(text::endings::afterInterruption);
}

constexpr float typingDelay = 0.1f;
constexpr float hurriedDelay = 0.05f;

constexpr float fadeStep = 0.05f;
constexpr int alphaStep = 5;
} // namespace

Victory::Victory()
    : interruption(translated(text::endings::interruption))
    , narration(std::make_unique<TextManager>(sf::Color::White, 50, true, typingDelay,
                                              viewPoint(layout::viewCentre), goodEnding()))
    , finalText(TextureManager::makeText(FontManager::textFont(), sf::Color::White, 50, true,
                                         {layout::viewCentre.x, 440.f}, goodEnding()))
{
    finalText.setOrigin(textCentre(finalText));
    ResourceFile::open(credits, resource::file::creditsFilm);
    credits.setVolume(100.f);
    SoundManager::stopMusic(resource::music::street);
    Narrator::getInstance()->read(goodEnding());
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
    // Before the credits phase, resuming would call play() and start the film under the story.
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
    // The pace changes on the update where the shown text equals the interruption exactly, and
    // stays hurried from there on.
    if (narration->shownText == interruption)
        narration->delay = hurriedDelay;
    // How long it takes to type at the normal pace, hurried after the interruption.
    const std::size_t hurried =
        TextManager::characterCount(narration->fullText) - TextManager::characterCount(interruption);
    // With 100 characters up to the interruption and 40 after it, this gives 100 * 0.1 + 40 * 0.05
    // = 12 seconds.
    const float atNormalPace = static_cast<float>(TextManager::characterCount(interruption)) * typingDelay +
                               static_cast<float>(hurried) * hurriedDelay;
    if (narration->finishedShowing(atNormalPace))
        phase = 1;
}

void Victory::fade()
{
    // One step at most is taken per update, so a late frame lengthens the fade instead of skipping
    // ahead; from 255 it takes 255 / 5 = 51 steps, about 2.5 seconds.
    if (fadeClock.getElapsedTime().asSeconds() < fadeStep)
        return;
    sf::Color colour = finalText.getFillColor();
    // The subtraction is done in int and held at 0: an alpha of 3 would otherwise wrap to 254 and
    // miss the zero test below.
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

void Victory::look(Look& look) const
{
    look.add(phase);
    switch (phase)
    {
    case 0: narration->look(look); break;
    case 1: look.add(finalText); break;
    default: credits.look(look); break;
    }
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
