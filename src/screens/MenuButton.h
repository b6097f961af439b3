#pragma once

#include "core/Look.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>

// A picture button of the menus with its hover and pressed mark.
class MenuButton : public sf::Drawable
{
public:
    enum Kind
    {
        Play = 0,
        Options = 1,
        Leave = 2,
        Back = 3,
        Continue = 4
    };

    MenuButton(int kind, sf::Vector2f position);

    void press();
    // Shows the hover mark while the point is over the button, no mark otherwise.
    void showHover(sf::Vector2f point);
    bool contains(sf::Vector2f point) const;
    void look(Look& look) const;

    sf::Sprite sprite;
    sf::Sprite mark;
    bool clicked = false;

    static const sf::IntRect hiddenMark;
    static const sf::IntRect hoverMark;
    static const sf::IntRect pressedMark;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};
