#include "core/MemoryPolicy.h"

#include <malloc.h>

void returnLargeBuffersToTheSystem()
{
    // Fixed, so that the library does not raise it as buffers are freed. Keeping large buffers in
    // the heap loads a game faster, but ten games in a row then grew by a tenth on a busy machine.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void returnFreedMemory()
{
    malloc_trim(0);
}
