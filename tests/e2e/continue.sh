#!/usr/bin/env bash
# The place kept as the real game goes: a night left by SIGTERM in the trap room is continued from
# CONTINUER, left again by SIGINT and Escape; a damaged save is refused with one line and the menu
# is the fresh one.
source "$(dirname "$0")/lib/common.sh"
game="$1"
out="$2/e2e-continue"
rm -rf "$out"
mkdir -p "$out"
saved="$XDG_DATA_HOME/vessane/save.txt"

printed_times() { [ "$(grep -cxF -- "$1" "$console")" -ge "$2" ]; }
# tap_until TEXT COUNT X Y: clicks there until the console holds TEXT COUNT times; on a busy
# machine a press can fall between two frames, or before the menu listens.
tap_until() {
  local attempt
  for attempt in 1 2 3 4 5; do
    click "$3" "$4"
    eventually 10 printed_times "$1" "$2" && return 0
  done
  fail "no '$1' after clicking ($3, $4)"
}
# A button's plate at a top: brighter than the night sky around it.
button_at() { brighter "$1" 0.05 "380x90+210+$(($2 + 3))"; }
menu_shot() {
  screenshot "$1"
  button_at "$1" 123 && button_at "$1" 756
}
ended_with() {
  wait_exit 20
  local status=$?
  [ "$status" -eq "$1" ] || fail "the game ended with status $status, not $1"
}

# A new night, left by SIGTERM once the trap room is up: the game ends as by the window's close,
# and keeps the room.
start_game "$game" "$out/first.txt" /tmp
wait_for_line "Remove a loader" 2 60
tap_until "[Game]" 1 400 170
wait_for_line "Expo trap constructor" 1 90
kill -TERM "$game_pid"
ended_with 0
grep -qx "room=1" "$saved" || fail "the trap room is not kept: $(cat "$saved")"
grep -qx "checksum=[0-9a-f]\{8\}" "$saved" || fail "the save has no checksum"

# CONTINUER stands above the three buttons, which share the height; it enters the trap room at
# once, without the film.
start_game "$game" "$out/second.txt" /tmp
wait_for_line "Remove a loader" 2 60
eventually 30 menu_shot "$out/menu-with-continue.png" || fail "the menu is not drawn (see $out/menu-with-continue.png)"
button_at "$out/menu-with-continue.png" 334 || fail "no button at the second of four places"
tap_until "Expo trap constructor" 1 400 170
in_order "[Game]" "Game intro constructor" "Expo trap constructor"
sleep 1
screenshot "$out/continued.png"
brighter "$out/continued.png" 0.02 "600x500+660+200" || fail "the trap room does not show (see $out/continued.png)"
kill -INT "$game_pid"
ended_with 0
grep -qx "room=1" "$saved" || fail "SIGINT kept no place"

# Continued again and left by Escape, the place stays.
start_game "$game" "$out/third.txt" /tmp
wait_for_line "Remove a loader" 2 60
tap_until "Expo trap constructor" 1 400 170
press_key Escape
ended_with 0
grep -qx "room=1" "$saved" || fail "Escape kept no place"

# A damaged save: one line names it, it is kept aside, and the menu has its three buttons.
sed -i 's/^room=1$/room=2/' "$saved"
start_game "$game" "$out/damaged.txt" /tmp
wait_for_line "Remove a loader" 2 60
eventually 30 menu_shot "$out/menu-after-damage.png" || fail "the menu is not drawn (see $out/menu-after-damage.png)"
button_at "$out/menu-after-damage.png" 440 || fail "OPTIONS is not where it stands without a save"
[ "$(grep -c "$saved" "$console.err")" -eq 1 ] || fail "not one line naming the save: $(cat "$console.err")"
grep -q "is damaged" "$console.err" || fail "the line does not say it is damaged: $(cat "$console.err")"
[ -f "$saved.bad" ] && [ ! -e "$saved" ] || fail "the damaged save is not kept aside"
press_key Escape
ended_with 0
echo "continue: OK"
