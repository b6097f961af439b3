#pragma once

#include "characters/Grandmother.h"

// The grandmother who knows the way to the third crossing; she blinks.
class GM_normal : public Grandmother
{
public:
    GM_normal();

protected:
    // The street itself leaves for the third crossing when it hands her this answer.
    void followed() override {}
};
