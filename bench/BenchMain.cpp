// The benchmarks' entry point. A probe runs from here, not while the program's statics are still
// being built: the catalogues' tables are statics too, and a probe run before them would load
// nothing and measure nothing.
#include "Probe.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

bool runRequestedProbe()
{
    const char* probe = std::getenv("VESSANE_BENCH_PROBE");
    if (!probe)
        return false;
    const std::string name = probe;
    const std::string room = "room:";
    if (name == "game")
        probeGameConstruction();
    else if (name.rfind(room, 0) == 0)
        probeLiveRoom(std::stoi(name.substr(room.size())));
    std::fflush(stdout);
    return true;
}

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
