#!/usr/bin/env bash
# Sets everything up, builds, and starts the game (with the arguments given, e.g. --windowed).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh" "$here/build"
exec "$here/build/bin/vessane" "$@"
