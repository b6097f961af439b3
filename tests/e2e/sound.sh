#!/usr/bin/env bash
# What a player hears: the menu's music, the opening video's music, then the house's music,
# recorded through OpenAL Soft's wave driver.
source "$(dirname "$0")/lib/common.sh"
game="$1"
out="$2/e2e-sound"
rm -rf "$out"
mkdir -p "$out"
printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$out/heard.wav" >"$out/alsoft.conf"
export ALSOFT_CONF="$out/alsoft.conf" ALSOFT_DRIVERS=wave

# mean_db FROM SECONDS: the mean loudness of a stretch of the recording.
mean_db() {
  ffmpeg -hide_banner -nostdin -ss "$1" -t "$2" -i "$out/heard.wav" -af volumedetect -f null - 2>&1 |
    sed -n 's/.*mean_volume: \(-\?[0-9.]*\) dB.*/\1/p'
}
audible() {
  local db
  db=$(mean_db "$1" "$2")
  [ -n "$db" ] && awk "BEGIN { exit !($db > -45) }" || fail "silence where $3 should play (${db:-no} dB at $1 s)"
  echo "$3: $db dB"
}
# recorded: how far the recording has come, in seconds of sound. Moments are taken in the
# recording's own time, which keeps to what the game played however slowly the machine runs.
recorded() {
  local bytes_per_second
  [ -s "$out/heard.wav" ] || fail "nothing is recorded"
  bytes_per_second=$(od -An -t u4 -j 28 -N 4 "$out/heard.wav" | tr -d ' ')
  awk "BEGIN { print $(stat -c %s "$out/heard.wav") / $bytes_per_second }"
}

# The menu music starts as the menu's task opens the device, that is as the recording begins.
start_game "$game" "$out/console.txt" /tmp
wait_for_menu
sleep 3
click "${menu_play[@]}"
wait_for_line "[Game]" 1 30
# The opening video starts as its screen's construction ends, just after this line.
wait_for_line "Game intro constructor" 1 60
video_start=$(recorded)
wait_for_line "Expo trap constructor" 1 60
house_start=$(recorded)
sleep 3
press_key Escape
wait_exit 20 || fail "the game ended with an error"

audible 0.5 2 "the menu music"
audible "$(awk "BEGIN { print $video_start + 2 }")" 2 "the opening video's music"
audible "$(awk "BEGIN { print $house_start + 0.5 }")" 2 "the house music"
echo "sound: OK"
