#include "Generator.h"

void registerVideos(Generator&)
{
}
