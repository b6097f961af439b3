/*
 * Flips between frames 0 and 1 and counts each return to 0; the third return, after six steps,
 * starts the rest.
 */
#include "characters/GM_oreille.h"

namespace
{
constexpr int flapsPerCycle = 3;
} // namespace

GM_oreille::GM_oreille()
    : Grandmother(speaker::grandmotherEars, layout::streets::grandmotherEarsFlap, 0.2f)
{
}

void GM_oreille::reset()
{
    Grandmother::reset();
    blinkCount = 0;
}

void GM_oreille::stepIdle()
{
    if (frame == 0)
    {
        frame = 1;
        return;
    }
    frame = 0;
    if (++blinkCount == flapsPerCycle)
    {
        blinkCount = 0;
        idleClock.restart();
    }
}
