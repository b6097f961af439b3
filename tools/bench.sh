#!/usr/bin/env bash
# Sets everything up, builds, and runs the benchmarks headless under Xvfb with OpenAL's null
# device, then prints each target with the figure measured against it. Extra arguments go to the
# benchmark binary (e.g. --benchmark_filter=Real/); prefix the command with `taskset -c 0,1` to
# measure on two cores. The real program's benchmarks start the game's binary and bare programs
# on the same screen and drive them with xdotool: leave that screen alone while they run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
"$here/tools/setup.sh" "$build"
export ALSOFT_DRIVERS=null
cd "$build"
mkdir -p bench-output
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ./bin/vessane_bench "$@" | tee bench-output/results.txt

# The targets, each "names;counter;<= or >=;bound" (names an extended regular expression). The
# still states are those where nothing on the screen moves: the game shows them once and then
# draws nothing. Where the pointer moves every frame changes, and the game must keep the bare
# program's pace; the other states show a frame at each step of what moves (a letter, an
# animation, the rats) and have their figures for the record.
still='^Real/(menu|trap room tied up|living room dark|living room lit|living room chest view|first crossing idle|cabaret outside)$'
moving='^Real/living room dark, pointer moving$'
everyFrame='^Real/.*pointer moving$'
targets=(
  '^Frame/;ratio;<=;1.25'
  '^GameConstruction$;ratio;<=;1.3'
  '^GameConstruction$;second_vs_first;<=;0.1'
  '^StartToFirstFrame$;ratio;<=;1.2'
  '^Real/film$;every_picture;>=;1'
  '^Real/film$;cpu_ratio;<=;1.5'
  "$everyFrame;ratio;>=;0.9"
  "$still;cpu_ratio;<=;0.1"
  "$moving;cpu_ratio;<=;0.6"
)
# FFmpeg's rate is a fair mark with cores to share; on one core the film must keep three times
# real time.
if [ "$(nproc)" -gt 1 ]; then
  targets+=('^MoviePipeline$;ratio;>=;0.7')
else
  targets+=('^MoviePipeline$;fps;>=;75')
fi

echo
echo "Targets ($(nproc) usable cores; load average $(cut -d' ' -f1-3 /proc/loadavg)):"
printf '%s\n' "${targets[@]}" | awk -F';' -v results=bench-output/results.txt '
  BEGIN {
    while ((getline line < results) > 0) {
      at = index(line, "/iterations:")
      if (at == 0) continue
      name = substr(line, 1, at - 1)
      names[++count] = name
      fields = split(line, words, " ")
      for (i = 1; i <= fields; ++i)
        if (split(words[i], pair, "=") == 2) value[name, pair[1]] = pair[2]
      if (line ~ /ERROR OCCURRED/) failed[name] = 1
    }
  }
  {
    for (i = 1; i <= count; ++i) {
      name = names[i]
      if (name !~ $1) continue
      if (failed[name]) { printf "  %-44s %-16s did not run\n", name, $2; ++missed; ++checked; continue }
      if (!((name, $2) in value)) continue
      figure = value[name, $2] + 0
      if ($2 == "every_picture" && value[name, "bare_fps"] < 25) {
        printf "  %-44s %-16s %8.3f  (the bare program is under 25 fps: no target)\n", name, $2, figure
        continue
      }
      met = ($3 == "<=") ? figure <= $4 + 0 : figure >= $4 + 0
      printf "  %-44s %-16s %8.3f  %s %s  %s\n", name, $2, figure, $3, $4, met ? "met" : "MISSED"
      if (!met) ++missed
      ++checked
    }
  }
  END { printf "%d of %d targets met\n", checked - missed + 0, checked + 0 }'
