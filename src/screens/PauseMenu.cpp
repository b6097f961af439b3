/*
 * Runs the menu over the paused game in two modes: its own choices on a dark veil, or an options
 * screen it owns, which then gets the events, input and drawing instead. Arrows, pointer and
 * outlines all move one shared index, lit; a click or Enter hands a choice to take(), which raises
 * a flag, sets a screen number, asks the game to quit or opens the options. After that, update()
 * watches the options' own screen number and drops them once it changes.
 */
#include "screens/PauseMenu.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/Language.h"
#include "core/MgnController.h"
#include "core/ViewPoint.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "dialogue/Narrator.h"
#include "resources/FontManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace
{
// What each choice reads, and what the voice says of it: written in capitals, a word is spelt out.
struct Words
{
    const char* shown;
    const char* said;
};
// The index here is also the Choice value and the place in choices and zones, so the order must
// match the enum.
const Words choiceWords[] = {
    {guide::pause::resume, guide::pause::saidResume},
    {guide::pause::options, guide::pause::saidOptions},
    {guide::pause::menu, guide::pause::saidMenu},
    {guide::pause::quit, guide::pause::saidQuit},
};

// The dialogue frame's gold for the lit choice, the others as pale as the moon.
const sf::Color litColour(201, 164, 92);
const sf::Color paleColour(236, 229, 208);
constexpr float titleY = 250.f;
constexpr float firstChoiceY = 460.f;
constexpr float choiceStep = 100.f;
constexpr unsigned choiceSize = 56;
constexpr float clickMargin = 16.f;

sf::Text words(const sf::Font* font, unsigned size, float y, const char* shown)
{
    sf::Text text =
        TextureManager::makeText(font, paleColour, size, true, {layout::viewCentre.x, y}, translated(shown));
    text.setOutlineThickness(2.f);
    text.setOutlineColor(sf::Color::Black);
    return text;
}
} // namespace

PauseMenu::PauseMenu()
    : veil({static_cast<float>(layout::viewWidth), static_cast<float>(layout::viewHeight)})
    , title(words(FontManager::getFont(resource::font::cardinal), 160, titleY, guide::pause::title))
    , lastPointer(window->pointer())
{
    veil.setFillColor(sf::Color(8, 10, 24, 205));
    float y = firstChoiceY;
    for (const Words& choice : choiceWords)
    {
        const sf::Text& text =
            choices.emplace_back(words(FontManager::textFont(), choiceSize, y, choice.shown));
        sf::FloatRect zone = text.getGlobalBounds();
        // The margin counts twice in the size, once for each side: words 200 wide starting at x
        // 860 give a zone 232 wide starting at 844.
        zones.push_back({zone.left - clickMargin, zone.top - clickMargin, zone.width + 2.f * clickMargin,
                         zone.height + 2.f * clickMargin});
        y += choiceStep;
    }
    underline.setFillColor(litColour);
    // Needs choices filled first, since it measures the lit one to place the underline.
    light(resume);
    sayLit(true);
}

// Changes only the picture, without speaking; callers that want the voice call sayLit()
// afterwards. The choice must be a valid index, as nothing checks it here.
void PauseMenu::light(int choice)
{
    lit = choice;
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i].setFillColor(static_cast<int>(i) == lit ? litColour : paleColour);
    const sf::FloatRect bounds = choices[static_cast<std::size_t>(lit)].getGlobalBounds();
    underline.setPosition(bounds.left, bounds.top + bounds.height + 8.f);
    underline.setSize({bounds.width, 4.f});
}

void PauseMenu::sayLit(bool withTitle)
{
    const std::string choice = translated(choiceWords[lit].said);
    Narrator::getInstance()->guide(withTitle ? translated(guide::pause::saidTitle, choice) : choice);
}

void PauseMenu::take(int choice)
{
    switch (choice)
    {
    case resume: resumeAsked = true; break;
    case options:
        shownOptions = std::make_unique<Options>();
        // update() takes any other number as the sign to close the options, so this is set before
        // they first run.
        shownOptions->screenNumber = screen::options;
        break;
    // Leaving by the menu or by quitting goes the ways every screen leaves by.
    case menu: screenNumber = screen::menu; break;
    default: GameManager::getInstance()->quit(); break;
    }
}

void PauseMenu::handleEvent(sf::Event event)
{
    if (shownOptions)
        shownOptions->handleEvent(event);
}

void PauseMenu::handleInput()
{
    if (shownOptions)
    {
        shownOptions->handleInput();
        return;
    }
    MgnController* latches = MgnController::getInstance();
    const int count = static_cast<int>(choices.size());
    for (const auto& [key, step] : {std::pair{sf::Keyboard::Up, -1}, {sf::Keyboard::Down, 1}})
    {
        if (!latches->isFresh(key))
            continue;
        latches->latch(key);
        // Adding count keeps the sum from going negative, so the ends wrap: up from 0 gives (0 - 1
        // + 4) % 4 = 3, down from 3 gives (3 + 1 + 4) % 4 = 0.
        light((lit + step + count) % count);
        sayLit(false);
    }
    // With the outlines shown, the choice lit is the one they choose, whose name they say.
    if (const std::optional<Hotspot> chosen = GameManager::getInstance()->hotspotGuide.chosen(*this))
        for (int i = 0; i < count; ++i)
            if (zones[static_cast<std::size_t>(i)] == chosen->bounds && i != lit)
                light(i);
    const sf::Vector2f pointer = window->pointer();
    // Only a pointer that moved may change the lit choice; one resting on a zone would otherwise
    // undo the arrow keys every frame.
    const bool pointerMoved = pointer != lastPointer;
    lastPointer = pointer;
    for (int i = 0; i < count; ++i)
    {
        if (!zones[static_cast<std::size_t>(i)].contains(pointer))
            continue;
        if (pointerMoved && i != lit)
        {
            light(i);
            sayLit(false);
        }
        if (latches->freshLeftClick())
        {
            latches->latchLeftClick();
            take(i);
            // Ends the frame's input here, so an Enter pressed together with the click can't take
            // a second choice.
            return;
        }
    }
    if (latches->isFresh(sf::Keyboard::Enter))
    {
        latches->latch(sf::Keyboard::Enter);
        take(lit);
    }
}

void PauseMenu::update()
{
    if (!shownOptions)
        return;
    shownOptions->update();
    // Their back button leads to the menu from the menu; here it leads back to the veil.
    if (shownOptions->screenNumber != screen::options)
    {
        // lit is left alone, so the veil comes back with the same choice lit as before.
        shownOptions.reset();
        sayLit(true);
    }
}

void PauseMenu::look(Look& look) const
{
    look.add(shownOptions != nullptr);
    if (shownOptions)
    {
        shownOptions->look(look);
        return;
    }
    look.add(veil);
    look.add(title);
    for (const sf::Text& choice : choices)
        look.add(choice);
    look.add(underline);
}

Hotspots PauseMenu::hotspots() const
{
    if (shownOptions)
        return shownOptions->hotspots();
    Hotspots hotspots;
    // handleInput() finds the outlined choice by comparing bounds for equality, so each zone is
    // passed on unchanged.
    for (std::size_t i = 0; i < zones.size(); ++i)
        hotspots.push_back(Hotspot::of(zones[i]).named(translated(choiceWords[i].said)));
    return hotspots;
}

void PauseMenu::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    // The caller's states are ignored, so a transform given by the caller doesn't move the menu.
    const sf::RenderStates states = sf::RenderStates::Default;
    if (shownOptions)
    {
        target.draw(*shownOptions, states);
        return;
    }
    target.draw(veil, states);
    target.draw(title, states);
    for (const sf::Text& choice : choices)
        target.draw(choice, states);
    target.draw(underline, states);
}
