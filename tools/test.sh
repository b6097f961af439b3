#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors, and runs the whole test suite headless.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-test"
"$here/tools/setup.sh" "$build" -DVESSANE_WERROR=ON
export ALSOFT_DRIVERS=null

# The loader threads are also checked by ThreadSanitizer.
tsan="$here/build-tsan"
if [ ! -f "$tsan/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESSANE_SANITIZE=thread \
    -DVESSANE_BENCH=OFF -DVESSANE_WERROR=ON
fi
cmake --build "$tsan" -j "$(nproc)" --target loader_tests
(cd "$tsan" && TSAN_OPTIONS="halt_on_error=1" ctest --output-on-failure -R '^LoadingScreen\.')

cd "$build"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --output-on-failure -j "$(nproc)" "$@"
