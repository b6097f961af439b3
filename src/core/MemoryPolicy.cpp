#include "core/MemoryPolicy.h"

#include <malloc.h>

namespace
{
// The C library's own default for giving back the free top of the heap.
constexpr int defaultTrimThreshold = 128 << 10;
} // namespace

void returnLargeBuffersToTheSystem()
{
    // Fixed, so that the library does not raise it as buffers are freed. Films and sounds, made
    // and freed in every game, stay out of the heap; only the pictures, loaded once, go into it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, defaultTrimThreshold);
}

void keepLargeBuffersInTheHeap()
{
    // The highest mapping threshold the library takes, above any picture of the game; and a freed
    // buffer on top of the heap stays there for the next one.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void returnFreedMemory()
{
    malloc_trim(0);
}
