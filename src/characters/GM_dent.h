#pragma once

#include "characters/Grandmother.h"

// The grandmother with big teeth, whose grin grows and shrinks back; following her is fatal.
class GM_dent : public Grandmother
{
public:
    GM_dent();

    void reset() override;

    bool forward = true;

protected:
    void stepIdle() override;
    void followed() override { deathRequested = true; }
};
