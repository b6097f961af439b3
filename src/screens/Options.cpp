#include "screens/Options.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/MgnController.h"
#include "core/Settings.h"
#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <iostream>

namespace
{
namespace lm = layout::menu;

void place(sf::Sprite& sprite, const char* key, sf::Vector2f position)
{
    if (const sf::Texture* texture = TextureManager::getTexture(key, "map menu texture"))
        sprite.setTexture(*texture);
    sprite.setPosition(position);
}

void placeCursor(sf::Sprite& cursor, const sf::Sprite& bar, float volume)
{
    if (const sf::Texture* texture = TextureManager::getTexture("SoundCursor", "map menu texture"))
        cursor.setTexture(*texture);
    cursor.setOrigin(cursor.getGlobalBounds().width / 2.f, 0.f);
    const sf::FloatRect barBounds = bar.getGlobalBounds();
    cursor.setPosition(volume / 100.f * barBounds.width + bar.getPosition().x,
                       barBounds.height * 0.5f + bar.getPosition().y);
}
} // namespace

Options::Options()
{
    place(background, "Background", {0.f, 0.f});
    place(musicTitle, "MusicTitle", viewPoint(lm::musicTitle));
    place(soundTitle, "SoundTitle", viewPoint(lm::soundTitle));
    place(musicBar, "SoundBar", viewPoint(lm::musicBar));
    place(soundBar, "SoundBar", viewPoint(lm::soundBar));
    const SoundManager* sounds = SoundManager::getInstance();
    placeCursor(musicCursor, musicBar, sounds->musicVolume);
    placeCursor(soundCursor, soundBar, sounds->soundVolume);
    backButton = std::make_unique<MenuButton>(MenuButton::Back, viewPoint(lm::backButtonPlace));
}

// The volumes change only here: leaving, by the back button or with the end of the game, keeps them
// for the next run.
Options::~Options()
{
    if (Settings* settings = GameManager::getInstance()->settings)
    {
        SoundManager::getInstance()->keepVolumes(*settings);
        settings->save();
    }
}

bool Options::drag(sf::Sprite& cursor, const sf::Sprite& bar, sf::Vector2f mouse, float& volume)
{
    const float barX = bar.getPosition().x;
    const float barWidth = bar.getGlobalBounds().width;
    if (!(mouse.x > barX && mouse.x < barWidth + barX))
        return false;
    cursor.setPosition(mouse.x, cursor.getPosition().y);
    // The bar's width less a hundredth of its x: the volume reaches 100 before the bar's end.
    volume = (cursor.getPosition().x - barX) / (barWidth - barX / 100.f);
    volume *= 100.f;
    if (volume <= 0.5f)
        volume = 0.f;
    if (volume >= 99.5f)
        volume = 100.f;
    return true;
}

void Options::handleInput()
{
    SoundManager* sounds = SoundManager::getInstance();
    // Dragging takes no latch: it goes on every frame the button is held.
    if (InputDevice::current().isButtonPressed(sf::Mouse::Left))
    {
        const sf::Vector2f mouse = window->pointer();
        if (musicCursor.getGlobalBounds().contains(mouse))
        {
            if (drag(musicCursor, musicBar, mouse, sounds->musicVolume))
            {
                std::cout << sounds->musicVolume << std::endl;
                if (sf::Music* music = SoundManager::getMusic("MenuMusic", "map Menu Music array"))
                {
                    music->setVolume(sounds->musicVolume);
                    std::cout << "music : " << music->getVolume() << std::endl;
                }
            }
        }
        else if (soundCursor.getGlobalBounds().contains(mouse))
        {
            drag(soundCursor, soundBar, mouse, sounds->soundVolume);
        }
    }
    if (leaving)
        return;
    MgnController* latches = MgnController::getInstance();
    if (latches->freshLeftClick() && backButton->contains(window->pointer()))
    {
        leaving = true;
        clickClock.restart();
        backButton->press();
        sounds->playSound("BackClick", "map Menu Sound array");
        latches->latchLeftClick();
    }
}

void Options::update()
{
    if (leaving)
    {
        if (clickClock.getElapsedTime().asSeconds() >= 0.1f)
            screenNumber = screen::menu;
        return;
    }
    if (!backButton->clicked)
        backButton->showHover(window->pointer());
}

void Options::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    const sf::RenderStates states = sf::RenderStates::Default;
    target.draw(background, states);
    target.draw(musicBar, states);
    target.draw(soundBar, states);
    target.draw(musicCursor, states);
    target.draw(musicTitle, states);
    target.draw(soundCursor, states);
    target.draw(soundTitle, states);
    target.draw(*backButton, states);
}
