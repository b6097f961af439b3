#pragma once

#include "core/Clock.h"
#include "core/Scene.h"
#include "screens/MenuButton.h"

#include <SFML/Graphics/Sprite.hpp>

#include <memory>

// Screen 3: the music and sound-effect volume sliders.
class Options : public Scene
{
public:
    Options();
    ~Options() override;

    void update() override;
    void handleInput() override;

    sf::Sprite background;
    sf::Sprite soundBar;
    sf::Sprite soundCursor;
    sf::Sprite musicBar;
    sf::Sprite musicCursor;
    sf::Sprite soundTitle;
    sf::Sprite musicTitle;
    std::unique_ptr<MenuButton> backButton;
    Clock clickClock;
    bool leaving = false;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // Moves a slider's cursor to the mouse within the bar's open range and sets its volume.
    static bool drag(sf::Sprite& cursor, const sf::Sprite& bar, sf::Vector2f mouse, float& volume);
};
