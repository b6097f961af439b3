#!/usr/bin/env bash
# Sets everything up, builds, and runs the benchmarks headless under Xvfb with OpenAL's null
# device. Extra arguments go to the benchmark binary (e.g. --benchmark_filter=Movie); prefix the
# command with `taskset -c 0,1` to measure on two cores.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
"$here/tools/setup.sh" "$build"
export ALSOFT_DRIVERS=null
cd "$build"
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ./bin/vessane_bench "$@"
