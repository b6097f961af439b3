#!/usr/bin/env bash
# Sets everything up, builds what a player needs, and starts the game with the arguments given
# (e.g. --windowed): the game and its resources only, in a Release build of their own (the `player`
# preset, build-play/), without the tests, the benchmarks and the packages only they use, so that
# it never waits for them nor fights the test build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VESSANE_PLAYER_BUILD=1 "$here/tools/setup.sh" --preset player
exec "$here/build-play/bin/vessane" "$@"
