#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors, and runs the whole test suite headless: first
# the movie player's fuzz target, the suite under AddressSanitizer + UndefinedBehaviorSanitizer and
# the threaded parts under ThreadSanitizer, then the suite itself, whose summary ends the output.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-test"
"$here/tools/setup.sh" "$build" -DVESSANE_WERROR=ON || exit 1
export ALSOFT_DRIVERS=null
jobs="$(nproc)"
screen=(xvfb-run -a -s "-screen 0 1920x1080x24 -noreset")
failed=()

# A sanitizer build uses the main build's resource tree instead of generating its own.
sanitized_build() {
  local folder="$1" sanitizers="$2" flags="$3"
  shift 3
  cmake -S "$here" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESSANE_SANITIZE="$sanitizers" \
    -DCMAKE_CXX_FLAGS="$flags" -DVESSANE_BENCH=OFF -DVESSANE_WERROR=ON \
    -DVESSANE_RESOURCES_FROM="$build/Resources" >/dev/null &&
    cmake --build "$folder" -j "$jobs" "$@"
}

# The movie player under libFuzzer: the regressions and seeds once, then a minute of fuzzing. A
# crash, a leak, a film that never ends, an input slower than the timeout or one that takes more
# memory than the bound is written to build-fuzz/findings/ and fails the run: keep it in
# tests/fuzz/regressions/ once the player is mended. The memory bound, below libFuzzer's default
# and the same as the regressions' (tests/fuzz/CMakeLists.txt), is twice what a minute of fuzzing
# takes under AddressSanitizer, its quarantine included: a film is refused beyond 1920 x 1080,
# whose texture takes 8 MB, and a damaged one holds no more than its own samples.
fuzz="$here/build-fuzz"
fuzz_stage() {
  cmake -S "$here/tests/fuzz" -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null &&
    cmake --build "$fuzz" -j "$jobs" &&
    (cd "$fuzz" && "${screen[@]}" ctest --output-on-failure) &&
    mkdir -p "$fuzz/corpus" "$fuzz/findings" &&
    "${screen[@]}" "$fuzz/movie_fuzz" -max_total_time=60 -timeout=20 -rss_limit_mb=1024 \
      -print_final_stats=1 -artifact_prefix="$fuzz/findings/" "$fuzz/corpus" "$here/tests/fuzz/corpus" \
      >"$fuzz/fuzzing.log" 2>&1 ||
    {
      tail -n 60 "$fuzz/fuzzing.log"
      return 1
    }
}
fuzz_stage || failed+=("movie fuzzing")

# The whole suite under ASan + UBSan. LeakSanitizer stays off: the game's catalogues and managers
# are kept until the end on purpose and are still reachable then, so it would report none of them;
# what it does report comes from the GL driver and other libraries unloaded before the exit check,
# whose frames have no names left for a suppression to match.
asan="$here/build-asan"
asan_stage() {
  sanitized_build "$asan" address,undefined "-fno-sanitize-recover=undefined -Wno-maybe-uninitialized" &&
    (cd "$asan" &&
      ASAN_OPTIONS="detect_leaks=0" UBSAN_OPTIONS="print_stacktrace=1" \
        "${screen[@]}" ctest --output-on-failure -j "$jobs" "$@")
}
asan_stage "$@" || failed+=("AddressSanitizer")

# The loader threads, the movie's sound and decoding threads and the narrator's worker under TSan.
# Reports from inside FFmpeg's and Mesa's own threads are suppressed in tests/sanitizers/tsan.supp,
# none from the game.
tsan="$here/build-tsan"
tsan_stage() {
  sanitized_build "$tsan" thread "" --target loader_tests unit_tests vessane_resources &&
    (cd "$tsan" &&
      TSAN_OPTIONS="halt_on_error=1 suppressions=$here/tests/sanitizers/tsan.supp" \
        "${screen[@]}" ctest --output-on-failure -R '^(LoadingScreen|MovieTest|MovieSound|Narrator)\.')
}
tsan_stage || failed+=("ThreadSanitizer")

if ((${#failed[@]})); then
  echo "Failed before the main run: ${failed[*]}"
fi
cd "$build"
"${screen[@]}" ctest --output-on-failure -j "$jobs" "$@"
status=$?
((${#failed[@]} == 0 && status == 0))
