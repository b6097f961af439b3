#include "characters/GM_yeux.h"

GM_yeux::GM_yeux()
    : Grandmother(6, layout::streets::grandmotherEyesRoll, 0.2f)
{
}
