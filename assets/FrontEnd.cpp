#include "Generator.h"

void registerFrontEnd(Generator&)
{
}
