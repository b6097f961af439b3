/*
 * Plays the grin up and back down, with forward holding the direction between steps; the rest
 * starts only once frame 0 is reached again.
 */
#include "characters/GM_dent.h"

GM_dent::GM_dent()
    : Grandmother(speaker::grandmotherTeeth, layout::streets::grandmotherTeethGrin, 0.3f)
{
}

void GM_dent::reset()
{
    Grandmother::reset();
    forward = true;
}

void GM_dent::stepIdle()
{
    // The widest grin is held for two steps: 1, 2, 3, 3, 2, 1, 0.
    if (forward)
    {
        if (++frame == row.frames)
        {
            frame = row.frames - 1;
            forward = false;
        }
        return;
    }
    // Testing for <= 0 also covers a row of a single frame, where the count would drop to -1.
    if (--frame <= 0)
    {
        frame = 0;
        idleClock.restart();
        forward = true;
    }
}
