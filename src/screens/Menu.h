#pragma once

#include "core/Clock.h"
#include "core/Scene.h"
#include "platform/sfe/PictureTexture.h"
#include "resources/ALoader.h"
#include "screens/MenuButton.h"

#include <array>
#include <atomic>
#include <memory>

// Screen 1: the main menu, whose pictures, sounds and buttons load on a thread of its own. When
// the player's game is kept, CONTINUER stands above the others and continues it; JOUER starts a
// new night all the same.
class Menu : public Scene, public ALoader
{
public:
    Menu();
    ~Menu() override;

    void update() override;
    void handleInput() override;
    // The picture once loaded, and each button published with its mark.
    void look(Look& look) const override;
    // The loading task, run on the menu's own thread. It reads the player's saved game, if any.
    void load();

    // The slot of CONTINUER; the others are those of their MenuButton::Kind.
    static constexpr int continueSlot = 3;

    sfe::PictureTexture background;
    // Each button is published complete by the loading task; CONTINUER's slot is filled only when
    // there is a game to continue.
    std::array<std::atomic<MenuButton*>, 4> buttons{};
    int chosen = 0;
    Clock clickClock;
    bool clicked = false;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    std::array<std::unique_ptr<MenuButton>, 4> ownedButtons;
    // What the task had published when the frame's look was written, which the frame draws: a
    // button published in between waits for the next frame, whose look has it.
    mutable bool lookedLoading = true;
    mutable std::array<const MenuButton*, 4> lookedButtons{};

public:
    Hotspots hotspots() const override;
};
