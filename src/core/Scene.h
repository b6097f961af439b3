#pragma once

#include "core/Hotspot.h"
#include "core/Look.h"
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
    // Writes down what the screen draws now, as its drawing draws it: a frame on the window whose
    // look is that of the frame shown last leaves that picture on the screen. A screen that does
    // not say is drawn in every frame.
    virtual void look(Look& look) const { look.unknown(); }
    // Whether what the screen draws covers the whole view with opaque pixels: the frame then does
    // not clear the window first, which on a software renderer costs as much as drawing a picture.
    virtual bool coversTheView() const { return false; }
    // What takes a click on the screen now, for the player who asks to see it.
    virtual Hotspots hotspots() const { return {}; }
    // Whether the player may pause it: the game and its ending, not the screens around them.
    virtual bool pausable() const { return false; }
    // The game stands still or goes on: the game's clock and the catalogues' sounds stop and start
    // by themselves; a screen pauses here what plays by its own (a film).
    virtual void setPaused(bool paused) { (void)paused; }
    // The screen is left, for another one or because the player quits: what it keeps of the
    // player's game for the next run, it keeps now.
    virtual void leave() {}

    // Writing another screen's number here asks the game manager to switch to it.
    int screenNumber = screen::intro;
    GameWindow* window = nullptr;
};
