#include "Generator.h"

void registerHouse(Generator&)
{
}
