/*
 * Leaves the Generator untouched, so calling this registers nothing.
 */
#include "Generator.h"

void registerMusic(Generator&)
{
}
