#pragma once

#include "characters/Grandmother.h"

// The grandmother with big ears, which flap three times a cycle; following her is fatal.
class GM_oreille : public Grandmother
{
public:
    GM_oreille();

    void reset() override;

    int blinkCount = 0;

protected:
    void stepIdle() override;
    void followed() override { deathRequested = true; }
};
