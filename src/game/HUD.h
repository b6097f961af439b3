#pragma once

#include "core/Singleton.h"
#include "game/Button.h"

#include <memory>

// The heads-up display: the bag's button in the top right corner.
class HUD : public Singleton<HUD>
{
public:
    std::unique_ptr<Button> inventoryButton;

private:
    friend class Singleton<HUD>;
    HUD();
};
