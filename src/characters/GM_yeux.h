#pragma once

#include "characters/Grandmother.h"

// The grandmother with big eyes, which roll; following her is fatal.
class GM_yeux : public Grandmother
{
public:
    GM_yeux();

protected:
    void followed() override { deathRequested = true; }
};
