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

start_game "$game" "$out/console.txt" /tmp
wait_for_line "Remove a loader" 2 60
menu_ready=$SECONDS
sleep 3
click 400 170
clicked=$((SECONDS - menu_ready))
wait_for_line "[Game]" 1 30
wait_for_line "Expo trap constructor" 1 60
sleep 3
press_key Escape
wait_exit 20 || fail "the game ended with an error"

audible 0.5 2 "the menu music"
audible $((clicked + 3)) 2 "the opening video's music"
length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$out/heard.wav")
audible "$(awk "BEGIN { print $length - 2.5 }")" 2 "the house music"
echo "sound: OK"
