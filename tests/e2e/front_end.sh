#!/usr/bin/env bash
# The logo, the menu with its buttons, the options and their music slider, Escape to leave.
source "$(dirname "$0")/lib/common.sh"
game="$1"
out="$2/e2e-front-end"
mkdir -p "$out"

# Started from another working directory: the game finds its resources beside its binary.
start_game "$game" "$out/console.txt" /tmp
wait_for_menu
in_order "[Intro]" "Add a loader" "[Loading] Begin..." "[Loading] Every - Font..." "[Loading] End" \
  "Remove a loader" "Add a loader" "Remove a loader"
# The three buttons stand out from the calm left third of the background.
menu_drawn() {
  local top
  screenshot "$out/menu.png"
  brighter "$out/menu.png" 0.03 || return 1
  for top in "${menu_button_tops[@]}"; do
    brighter "$out/menu.png" 0.05 "380x90+$((menu_button_left + 10))+$((top + 3))" || return 1
  done
}
eventually 30 menu_drawn || fail "the menu is black or misses a button (see $out/menu.png)"

# OPTIONS opens on a tap too (the knob below is found only on the options screen).
quick_click "${menu_options[@]}"
sleep 1
screenshot "$out/options.png"
[ "$(grep -c '^music : ' "$out/console.txt")" -eq 0 ] || fail "volume printed before any drag"

# The music knob hangs from the middle of its bar at 50 %: grab it and drag it right.
knob_x=$((music_bar[0] + music_bar_size[0] / 2))
knob_y=$((music_bar[1] + music_bar_size[1] / 2 + 20))
drag_knob() {
  local step
  xdotool mousemove "$knob_x" "$knob_y"
  sleep 0.2
  xdotool mousedown 1
  for step in $(seq 1 20); do
    xdotool mousemove $((knob_x + step * 8)) "$knob_y"
    sleep 0.05
  done
  xdotool mouseup 1
}
volume_printed() { grep -q '^music : ' "$out/console.txt"; }
# A drag that came before the options screen was up finds nothing to grab: then it is dragged again.
for attempt in 1 2 3; do
  drag_knob
  eventually 10 volume_printed && break
done
volume_printed || fail "dragging the music knob printed no volume"
last=$(grep '^music : ' "$out/console.txt" | tail -n 1 | cut -d' ' -f3)
awk "BEGIN { exit !($last > 50) }" || fail "the music volume did not rise: $last"
screenshot "$out/options-dragged.png"

press_key Escape
wait_exit 20
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "front end: OK"
