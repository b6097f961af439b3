#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors and runs the whole test suite headless: the
# `ci` preset of CMakePresets.json, in build-test/. The game and its tests; beside them, in folders
# of the same tree, the game and every test under AddressSanitizer + UndefinedBehaviorSanitizer
# (asan/), the threaded parts under ThreadSanitizer (tsan/), and the movie player's fuzz target,
# its regressions and a minute of fuzzing (fuzz/). The four builds build together, then every
# test of the four runs side by side, each on an X server of its own; the summary ends the output.
# Extra arguments go to ctest (e.g. -L story, -R 'e2e\.'); the same run is
# `cmake --workflow --preset ci`.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh" --preset ci || exit 1
# The tests that take longest start first (each test's COST); the end-to-end scripts wait on the
# game's real time more than they work, so more tests than cores run at once.
cd "$here"
ctest --preset ci -j $((3 * $(nproc))) "$@"
