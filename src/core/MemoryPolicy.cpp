#include "core/MemoryPolicy.h"

#include <malloc.h>

void returnLargeBuffersToTheSystem()
{
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}
