#include "Generator.h"

void registerStreets(Generator&)
{
}
