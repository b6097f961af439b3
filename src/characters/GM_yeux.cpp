/*
 * Supplies the eye row and its 0.2-second step to Grandmother's plain cycle.
 */
#include "characters/GM_yeux.h"

GM_yeux::GM_yeux()
    : Grandmother(speaker::grandmotherEyes, layout::streets::grandmotherEyesRoll, 0.2f)
{
}
