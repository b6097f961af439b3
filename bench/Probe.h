#pragma once

// Runs the one measurement named by VESSANE_BENCH_PROBE when this binary was started again as a
// probe; false when it was started to run the benchmarks.
bool runRequestedProbe();
