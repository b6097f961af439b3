/*
 * Shows a logo while a second thread loads the fonts, then hands over to the menu. The constructor
 * starts that thread and sets the logo up itself; from then on update counts the time, and draw
 * turns from the logo to the loading picture once timer reaches 1. The screen changes only when
 * that time has passed and the loading screen is no longer active.
 */
#include "screens/Intro.h"

#include "core/InputDevice.h"
#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Resources.h"
#include "resources/FontManager.h"
#include "resources/LoadingScreen.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <iostream>
#include <thread>

Intro::Intro()
{
    std::cout << "[Intro]" << std::endl;
    addLoader();
    std::thread(&Intro::load, this).detach();
    SoundManager::getInstance();
    TextureManager::getInstance();
    TextureManager::loadLoadingScreenTextures();
    TextureManager::loadIntroTextures();
    if (const sf::Texture* texture = TextureManager::getTexture(resource::picture::logo))
        logo.setTexture(*texture);
    // Measured before the scale is set: an origin counts in unscaled pixels, so bounds taken at
    // 0.3 would put it off the centre.
    const sf::FloatRect bounds = logo.getGlobalBounds();
    logo.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    logo.setPosition(viewPoint(layout::viewCentre));
    logo.setScale(0.3f, 0.3f);
}

void Intro::load()
{
    std::cout << "[Loading] Begin..." << std::endl;
    std::cout << "[Loading] Every - Font..." << std::endl;
    FontManager::getInstance();
    FontManager::loadFonts();
    std::cout << "[Loading] End" << std::endl;
    finishLoading();
}

void Intro::handleInput()
{
    const bool spaceHeld = InputDevice::current().isKeyPressed(sf::Keyboard::Space);
    // A Space already down when the intro opens counts for nothing until one frame has seen it
    // released.
    if (spaceHeldAtStart)
    {
        if (!spaceHeld)
            spaceHeldAtStart = false;
        return;
    }
    if (!skipped && spaceHeld)
    {
        skipped = true;
        std::cout << "[Skip] Intro" << std::endl;
        timer = 1.f;
    }
}

void Intro::update()
{
    // Time is added in lumps of more than a second, so the first lump, say 1.02, already ends the
    // logo.
    if (clock.getElapsedTime().asSeconds() > 1.f)
    {
        timer += clock.getElapsedTime().asSeconds();
        clock.restart();
    }
    if (timer < 1.f)
        return;
    if (LoadingScreen::getInstance()->isActive())
        return;
    screenNumber = screen::menu;
}

void Intro::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    if (timer < 1.f)
        target.draw(logo, sf::RenderStates::Default);
    else
        LoadingScreen::getInstance()->drawPicture(target);
}
