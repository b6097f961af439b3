#pragma once

#include "core/Hotspot.h"
#include "data/Ids.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Window/Event.hpp>

class GameWindow;

// A top-level screen: the intro, the menu, the options, the game or the victory.
class Scene : public sf::Drawable
{
public:
    Scene();
    ~Scene() override = default;

    virtual void update() = 0;
    virtual void handleInput() {}
    virtual void handleEvent(sf::Event event) { (void)event; }
    // What takes a click on the screen now, for the player who asks to see it.
    virtual Hotspots hotspots() const { return {}; }

    // Writing another screen's number here asks the game manager to switch to it.
    int screenNumber = screen::intro;
    GameWindow* window = nullptr;
};
