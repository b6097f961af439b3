#include "Generator.h"

void registerCabaret(Generator&)
{
}
