#!/usr/bin/env bash
# A minute of fuzzing the movie player, from the seeds and what earlier minutes found. A crash, a
# leak, a film that never ends, an input slower than the timeout or one that takes more memory
# than the bound is written to findings/ and fails the run: keep it in tests/fuzz/regressions/
# once the player is mended. The memory bound, below libFuzzer's default and the same as the
# regressions', is twice what a minute of fuzzing takes under AddressSanitizer, its quarantine
# included: a film is refused beyond 1920 x 1080, whose texture takes 8 MB, and a damaged one
# holds no more than its own samples.
# Usage: fuzzing.sh FUZZ_BINARY WORK_FOLDER
source "$(dirname "$0")/../support/own-display.sh"
fuzzer="$1"
work="$2"
mkdir -p "$work/corpus" "$work/findings"
"$fuzzer" -max_total_time=60 -timeout=20 -rss_limit_mb=1024 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$(dirname "$0")/corpus" >"$work/fuzzing.log" 2>&1 || {
  tail -n 60 "$work/fuzzing.log"
  exit 1
}
grep '^stat::' "$work/fuzzing.log" || true
