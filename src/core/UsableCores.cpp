#include "core/UsableCores.h"

#include <algorithm>
#include <sched.h>
#include <thread>

// Counts the process's affinity mask; if that fails, the hardware's threads, at least one.
unsigned usableCores()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return static_cast<unsigned>(CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}
