#include "screens/Menu.h"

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
    TextureManager::getInstance();
    TextureManager::loadMenuTextures();
    SoundManager::getInstance();
    SoundManager::loadMenuSounds();
    for (int slot = 0; slot < 3; ++slot)
    {
        ownedButtons[slot] = std::make_unique<MenuButton>(slot, viewPoint(layout::menu::buttonPlaces[slot]));
        buttons[slot].store(ownedButtons[slot].get(), std::memory_order_release);
    }
    if (const sf::Texture* texture = TextureManager::getTexture(resource::picture::menuBackground))
        background.setTexture(*texture);
    SoundManager::getInstance()->playMusicIfStopped(resource::music::menu);
    finishLoading();
}

void Menu::update()
{
    const sf::Vector2f mouse = window->pointer();
    for (const auto& slot : buttons)
    {
        MenuButton* button = slot.load(std::memory_order_acquire);
        if (button && !button->clicked)
            button->showHover(mouse);
    }
}

void Menu::handleInput()
{
    const sf::Vector2f mouse = window->pointer();
    MgnController* latches = MgnController::getInstance();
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
    if (clicked && clickClock.getElapsedTime().asSeconds() > 0.05f)
    {
        switch (chosen)
        {
        case 0:
            screenNumber = screen::game;
            SoundManager::stopMusic(resource::music::menu);
            break;
        case 1: screenNumber = screen::options; break;
        case 2: window->open = false; break;
        default: break;
        }
    }
}

void Menu::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    // The task sets the background's texture; it is read only once the task has finished.
    if (!isLoading())
        target.draw(background, sf::RenderStates::Default);
    for (const auto& slot : buttons)
    {
        if (const MenuButton* button = slot.load(std::memory_order_acquire))
            target.draw(*button, sf::RenderStates::Default);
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
