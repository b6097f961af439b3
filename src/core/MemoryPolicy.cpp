#include "core/MemoryPolicy.h"

#include <malloc.h>

namespace
{
// Above the largest picture the game decodes (Hansel's sheet, 28 MB): only a damaged file asking
// for a giant picture is mapped on its own.
constexpr int mappedFrom = 32 << 20;
// Freed memory at the top of the heap stays for the next picture while a screen loads.
constexpr int trimmedFrom = 64 << 20;
} // namespace

void keepLargeBuffersInTheHeap()
{
    // Fixed values also stop the library from raising its thresholds as buffers are freed.
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
    mallopt(M_TRIM_THRESHOLD, trimmedFrom);
    // One heap for every thread (the loaders, the film's decoders): handing memory back only
    // empties the top of the main heap, and the threads allocate little once a film plays.
    mallopt(M_ARENA_MAX, 1);
}

void returnFreedMemory()
{
    malloc_trim(0);
}
