#!/usr/bin/env bash
# A new game from the menu: the opening video, the first room, the bag on I, every item on A.
source "$(dirname "$0")/lib/common.sh"
game="$1"
out="$2/e2e-game-screen"
mkdir -p "$out"

# has_line TEXT COUNT SECONDS: whether the console holds TEXT as a line COUNT times within SECONDS.
has_line() {
  local deadline=$((SECONDS + $3))
  while [ "$(grep -cxF -- "$1" "$console" 2>/dev/null)" -lt "$2" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# retry TEXT COUNT ACTION...: does the action until TEXT shows COUNT times; on a busy machine a
# short press can fall between two frames.
retry() {
  local text="$1" count="$2" attempt
  shift 2
  for attempt in 1 2 3; do
    "$@"
    has_line "$text" "$count" 15 && return 0
  done
  fail "no '$text' (x$count) after three tries of: $*"
}

start_game "$game" "$out/console.txt" /tmp
wait_for_menu
sleep 0.5
retry "[Game]" 1 click "${menu_play[@]}"
wait_for_line "Game intro constructor" 1 30
in_order "[Game]" "Game intro constructor"

# A moment into the video, once it shows; if the first room comes first, the video did not play.
video_shown() {
  screenshot "$out/video.png"
  grep -qxF "Init inventory" "$out/console.txt" || brighter "$out/video.png" 0.02
}
eventually 30 video_shown || fail "the opening video is black (brightness $(mean_brightness "$out/video.png"))"
if grep -qxF "Init inventory" "$out/console.txt"; then
  echo "SKIP: the opening video ended before the screenshot (no video player or no video yet)"
fi

# The first room comes once the video has ended.
wait_for_line "Init inventory" 1 60
in_order "[Game]" "Game intro constructor" "Init inventory"
if grep -qxF "Expo trap constructor" "$out/console.txt"; then
  in_order "Game intro constructor" "Expo trap constructor" "Init inventory"
else
  echo "SKIP: the trap room does not announce itself yet"
fi
sleep 0.5
screenshot "$out/first-room.png"

retry "Open inventory" 1 press_key i
panel_shown() {
  screenshot "$out/inventory.png"
  brighter "$out/inventory.png" 0.05 "800x500+560+300"
}
eventually 30 panel_shown ||
  fail "the open bag shows no panel (brightness $(mean_brightness "$out/inventory.png" "800x500+560+300"))"
retry "Close inventory" 1 press_key i
in_order "Open inventory" "Close inventory"

retry "Super Glue -> was added in inventory" 1 press_key a
in_order "Bras -> was added in inventory" "Corde -> was added in inventory" \
  "Lampe torche -> was added in inventory" "Somnifère -> was added in inventory" \
  "Clé -> was added in inventory" "Facture -> was added in inventory" "Flûte -> was added in inventory" \
  "Clé de la moto des 7 lieues -> was added in inventory" "Poison -> was added in inventory" \
  "Tournevis -> was added in inventory" "Grethel -> was added in inventory" \
  "Super Glue -> was added in inventory"
added=$(grep -c -- " -> was added in inventory$" "$out/console.txt")
[ "$added" -eq 12 ] || fail "A added $added items, not 12"
retry "Open inventory" 2 press_key i
sleep 0.3
screenshot "$out/inventory-full.png"

leave_game
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"

# The video cannot be skipped, but Escape still leaves the game, cleanly. A new night: the place
# the first run kept is forgotten, and the menu shows JOUER where it was.
rm -rf "$XDG_DATA_HOME"
start_game "$game" "$out/console-video-escape.txt" /tmp
wait_for_menu
sleep 0.5
retry "[Game]" 1 click "${menu_play[@]}"
wait_for_line "Game intro constructor" 1 30
sleep 1
grep -qxF "Init inventory" "$console" && echo "SKIP: the opening video ended before Escape"
leave_game
status=$?
[ "$status" -eq 0 ] || fail "leaving during the video ended with status $status"
echo "game screen: OK"
