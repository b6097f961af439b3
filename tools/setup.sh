#!/usr/bin/env bash
# Installs what the game needs from Debian's packages (when missing), then configures and builds.
# Usage: tools/setup.sh BUILD_DIR [extra cmake arguments], or tools/setup.sh --preset NAME (a
# configure and build preset of CMakePresets.json); VESSANE_PLAYER_BUILD=1 installs only what the
# game and its resources need.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true

packages=(
  build-essential cmake pkg-config
  libsfml-dev libvorbis-dev libogg-dev libstb-dev libopenal-dev libx11-dev libgl-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libcairo2-dev fonts-ebgaramond fonts-goudybookletter libespeak-ng-dev espeak-ng-data gettext
)
# What only the tests, the benchmarks and the checks use: a player's build goes without.
if [ -z "${VESSANE_PLAYER_BUILD:-}" ]; then
  packages+=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth xdotool x11-apps x11-utils imagemagick ffmpeg clang-format
    clang-14 libclang-rt-14-dev gdb git
    desktop-file-utils appstream lintian dpkg-dev file man-db
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing from Debian: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Twice as many jobs as cores: one waiting on the disk or the linker leaves its core to another.
jobs=$((2 * $(nproc)))
cd "$here"
if [ "$build" = "--preset" ]; then
  preset="$1"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  exit
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" -j "$jobs"
