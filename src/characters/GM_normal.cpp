#include "characters/GM_normal.h"

GM_normal::GM_normal()
    : Grandmother(7, layout::streets::grandmotherNormalBlink, 0.2f)
{
}
