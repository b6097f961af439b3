#pragma once

#include "core/Singleton.h"
#include "game/Button.h"

#include <memory>

// The heads-up display: the bag's button in the top right corner and the pause button beside it,
// and how the player asks to see what can be clicked.
class HUD : public Singleton<HUD>
{
public:
    // How Tab shows what can be clicked: while it is held, or each press turning the outlines on
    // and off, for players who cannot hold a key while using the arrows.
    enum class HotspotsKey
    {
        held,
        toggles,
    };
    // The player's choice; held until the settings say otherwise.
    inline static HotspotsKey hotspotsKey = HotspotsKey::held;

    std::unique_ptr<Button> inventoryButton;
    std::unique_ptr<Button> pauseButton;

private:
    friend class Singleton<HUD>;
    HUD();
};
