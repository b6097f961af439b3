/*
 * Supplies the blink row and its 0.2-second step; Grandmother does the rest.
 */
#include "characters/GM_normal.h"

GM_normal::GM_normal()
    : Grandmother(speaker::grandmotherNormal, layout::streets::grandmotherNormalBlink, 0.2f)
{
}
