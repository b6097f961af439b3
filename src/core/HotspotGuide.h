#pragma once

#include "core/Hotspot.h"
#include "core/Look.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <optional>

class FrameServices;
class GameWindow;
class Scene;

// Shows what can be clicked on the screen while the player asks for it with Tab, lets the arrows
// choose one of them and Enter click it, and gives the right button a key: the keyboard's clicks
// take the mouse's own road, the pointer moving there and the button going down and up.
class HotspotGuide
{
public:
    // Tab, the arrows, Enter and Backspace, before the screen reads its input; the services say
    // how Tab works and speak the name of what the player chooses: the first one the outlines
    // light, and each one an arrow lights.
    void handleKeys(const Scene& scene, const GameWindow& window, FrameServices& services);
    // The outlines of what can be clicked now, over the screen, the chosen one brighter.
    void draw(sf::RenderTarget& target, const Scene& scene) const;
    // What draw draws: the outlines, and which one is chosen.
    void look(Look& look, const Scene& scene) const;

    bool showing() const { return shown; }
    // The one the arrows chose, as the player sees it lit; none while the outlines are hidden.
    std::optional<Hotspot> chosen(const Scene& scene) const;

    // The key that clicks with the right button (it closes the chest's close-up).
    static constexpr sf::Keyboard::Key rightClickKey = sf::Keyboard::Backspace;

private:
    // The hotspot nearest the point chosen last, among those of now.
    std::optional<std::size_t> nearestToChoice(const Hotspots& hotspots) const;
    // Moves the choice to the nearest hotspot in a direction, if there is one that way.
    void move(const Hotspots& hotspots, sf::Vector2f direction);

    bool shown = false;
    std::optional<sf::Vector2f> choice;
};
