#pragma once

#include "core/Singleton.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>

// The drawn mouse cursor, with its magnifier over things that can be examined or used.
class MouseManager : public Singleton<MouseManager>, public sf::Drawable
{
public:
    // Anything under the mouse that can be examined or used calls this during the frame.
    void showMagnifier();
    void showNormal();

    std::unique_ptr<sf::Texture> normalTexture;
    std::unique_ptr<sf::Texture> magnifierTexture;
    bool hovering = false;
    sf::Sprite sprite;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    friend class Singleton<MouseManager>;
    MouseManager();
};
