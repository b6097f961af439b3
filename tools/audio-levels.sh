#!/usr/bin/env bash
# Measures every sound track of a resource tree with FFmpeg's EBU R 128 meter, as
# docs/AUDIO-LEVELS.md and the resource tests do, and prints one table row per file: integrated
# loudness, loudest 400 ms block (both LUFS) and true peak (dBTP).
# Usage: tools/audio-levels.sh [RESOURCE_FOLDER]   (default: build/Resources)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
root="${1:-$here/build/Resources}"
cd "$root"
echo "| file | integrated (LUFS) | loudest block (LUFS) | true peak (dBTP) |"
echo "|---|---|---|---|"
find _Menu/Musics _Game/Musics _Game/Sounds videos -type f \( -name '*.ogg' -o -name '*.mp4' \) | LC_ALL=C sort |
  while read -r file; do
    # The silence padded after the file lets the last blocks hold the end of a short effect.
    ffmpeg -nostdin -hide_banner -nostats -i "$file" -map 0:a:0 -af apad=pad_dur=0.5,ebur128=peak=true \
      -f null - 2>&1 |
      awk -v file="$file" '
        / t: / && / M:/ { sub(/.* M: */, ""); m = $1 + 0; if (!seen || m > loudest) loudest = m; seen = 1 }
        /Summary:/ { summary = 1 }
        summary && $1 == "I:" { integrated = $2 }
        summary && $1 == "Peak:" { peak = $2 }
        END { printf "| %s | %.1f | %.1f | %.1f |\n", file, integrated, loudest, peak }'
  done
