#include "Generator.h"

void registerFrame(Generator&)
{
}
