// The benchmarks' entry point. A probe runs from here, not while the program's statics are still
// being built: the catalogues' tables are statics too, and a probe run before them would load
// nothing and measure nothing.
#include "Probe.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // A probe ends without tearing down the game's singletons, as the game's own end does not
    // happen here either.
    if (runRequestedProbe())
        std::_Exit(0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
