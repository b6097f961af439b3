#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors, and runs the whole test suite headless.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-test"
"$here/tools/setup.sh" "$build" -DVESSANE_WERROR=ON
export ALSOFT_DRIVERS=null
cd "$build"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$(nproc)" "$@"
