/*
 * Runs the main menu while its own contents are still arriving from a loading thread. The thread
 * builds each button whole and publishes it through an atomic slot, so buttons can appear and
 * light up one after another, but a click counts only once loading is over. A click is carried out
 * in two steps: the button is pressed and remembered, and a moment later the screen changes.
 * Drawing uses what look noted down rather than the slots themselves, so a frame shows just what
 * its look described.
 */
#include "screens/Menu.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/Language.h"
#include "core/MgnController.h"
#include "core/ViewPoint.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"
#include "rooms/Continuation.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <thread>

Menu::Menu()
{
    addLoader();
    std::thread(&Menu::load, this).detach();
}

// A menu is left only after its task has finished, so the buttons it owns are no longer shared.
Menu::~Menu() = default;

void Menu::load()
{
    // The pictures come before the buttons, as a button takes its textures in its constructor and
    // does not ask for them again.
    TextureManager::getInstance();
    TextureManager::loadMenuTextures();
    SoundManager::getInstance();
    SoundManager::loadMenuSounds();
    namespace lm = layout::menu;
    SaveFile* saved = GameManager::getInstance()->saveFile;
    // With no save file the right side is not evaluated, and the menu gets its three plain
    // buttons.
    const bool continuable = saved && continuation::read(*saved);
    const auto publish = [&](int slot, int kind, layout::Point place)
    {
        ownedButtons[slot] = std::make_unique<MenuButton>(kind, viewPoint(place));
        // The release store pairs with the acquire loads of the other methods: whoever sees the
        // pointer also sees the finished button behind it.
        buttons[slot].store(ownedButtons[slot].get(), std::memory_order_release);
    };
    if (continuable)
        publish(continueSlot, MenuButton::Continue, lm::buttonPlacesWithContinue[0]);
    // Here slot and kind are the same number. With a game to continue each button moves one place
    // on: Options, slot 1, then stands at place 2.
    for (int slot = 0; slot < 3; ++slot)
        publish(slot, slot, continuable ? lm::buttonPlacesWithContinue[slot + 1] : lm::buttonPlaces[slot]);
    SoundManager::getInstance()->playMusicIfStopped(resource::music::menu);
    // Last, as it takes a while: the picture goes on the fast path in a menu of its own each time.
    if (const sf::Texture* texture = TextureManager::getTexture(resource::picture::menuBackground))
        background.load(*texture);
    // Must stay last: from here on the other thread may read the background, take clicks and leave
    // the menu.
    finishLoading();
}

void Menu::update()
{
    const sf::Vector2f mouse = window->pointer();
    for (const auto& slot : buttons)
    {
        MenuButton* button = slot.load(std::memory_order_acquire);
        // A pressed button is passed over, or the hover mark would replace its pressed mark on the
        // next frame.
        if (button && !button->clicked)
            button->showHover(mouse);
    }
}

void Menu::handleInput()
{
    const sf::Vector2f mouse = window->pointer();
    MgnController* latches = MgnController::getInstance();
    // No click is taken while loading, which also keeps the menu from being left, and destroyed,
    // under its running task.
    if (!isLoading() && !clicked && latches->freshLeftClick())
    {
        for (int slot = 0; slot < 4; ++slot)
        {
            MenuButton* button = buttons[slot].load(std::memory_order_acquire);
            if (!button || !button->contains(mouse))
                continue;
            button->press();
            chosen = slot;
            clicked = true;
            clickClock.restart();
            SoundManager::getInstance()->playSound(resource::sound::click);
            latches->latchLeftClick();
            break;
        }
    }
    // The wait leaves the pressed mark time to be seen before the screen changes.
    if (clicked && clickClock.getElapsedTime().asSeconds() > 0.05f)
    {
        // The number compared is a slot, not a kind: CONTINUER is 3 here, though its
        // MenuButton::Kind is 4.
        switch (chosen)
        {
        case MenuButton::Play:
        case continueSlot:
            screenNumber = chosen == continueSlot ? screen::continuedGame : screen::game;
            SoundManager::stopMusic(resource::music::menu);
            break;
        case MenuButton::Options: screenNumber = screen::options; break;
        case MenuButton::Leave: window->open = false; break;
        default: break;
        }
    }
}

void Menu::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    // The task sets the background's texture; it is read only once the task has finished.
    if (!lookedLoading)
        background.draw(target, sf::RenderStates::Default);
    for (const MenuButton* button : lookedButtons)
        if (button)
            target.draw(*button, sf::RenderStates::Default);
}

void Menu::look(Look& look) const
{
    // Read once and kept, so that the look and the drawing agree even if the task finishes between
    // the two.
    lookedLoading = isLoading();
    look.add(lookedLoading);
    for (std::size_t slot = 0; slot < buttons.size(); ++slot)
    {
        const MenuButton* button = buttons[slot].load(std::memory_order_acquire);
        lookedButtons[slot] = button;
        look.add(button);
        if (button)
            button->look(look);
    }
}

Hotspots Menu::hotspots() const
{
    Hotspots hotspots;
    if (isLoading() || clicked)
        return hotspots;
    // What the spoken guide says of each button, by its kind.
    const char* const names[] = {guide::menu::play, guide::menu::options, guide::menu::leave,
                                 guide::menu::back};
    for (const auto& slot : buttons)
        if (const MenuButton* button = slot.load(std::memory_order_acquire))
            hotspots.push_back(Hotspot::of(button->sprite.getGlobalBounds())
                                   .named(translated(names[&slot - buttons.data()])));
    return hotspots;
}
