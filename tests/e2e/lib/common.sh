# Shared steps of the end-to-end tests: the real game binary under an X server of its own,
# driven with xdotool, looked at with xwd, heard through nothing (OpenAL's null driver).
# A test script sources this file first: it starts the script's own X server, whatever display is
# set, so that the scripts run side by side.

unset DISPLAY
source "$(dirname "${BASH_SOURCE[0]}")/../../support/own-display.sh"
set -u
# Where things are in the view (menu_play, first_answer, ...), written by the build from the game's
# data layer beside the game's binary: the scripts' first argument is the binary or its build folder.
layout_file="$(realpath -m "$1")"
[ -d "$layout_file" ] && layout_file="$layout_file/bin/e2e-layout.sh" || layout_file="$(dirname "$layout_file")/e2e-layout.sh"
# shellcheck source=/dev/null
source "$layout_file" || { echo "FAIL: no $layout_file: build the tests first" >&2; exit 1; }
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
# The game keeps the player's settings and saved game in folders of the test's own (beside its
# output, the second argument of every test script), never in ~/.config or ~/.local/share; each
# script starts without them.
XDG_CONFIG_HOME="$(realpath -m "${2:-/tmp}")/config-$(basename "$0" .sh)"
XDG_DATA_HOME="$(realpath -m "${2:-/tmp}")/data-$(basename "$0" .sh)"
rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
export XDG_CONFIG_HOME XDG_DATA_HOME
game_pid=""
console=""

fail() {
  echo "FAIL: $*" >&2
  [ -n "$console" ] && { echo "--- console ---" >&2; cat "$console" >&2; }
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  exit 1
}

# start_game BINARY CONSOLE_FILE [WORKING_DIRECTORY [ARGUMENT...]]
start_game() {
  local binary folder
  binary="$(realpath "$1")"
  console="$(realpath "$2")"
  folder="${3:-/}"
  shift $(($# < 3 ? $# : 3))
  (cd "$folder" && exec "$binary" "$@" >"$console" 2>"$console.err") &
  game_pid=$!
}

# wait_for_line TEXT COUNT SECONDS: waits until the console holds TEXT as a line COUNT times.
wait_for_line() {
  local deadline=$((SECONDS + $3))
  # Through cat, so the count is 0 (not empty) before the game's shell has made the console file.
  while [ "$(cat "$console" 2>/dev/null | grep -cxF -- "$1")" -lt "$2" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
    [ $SECONDS -lt $deadline ] || fail "no '$1' (x$2) within $3 s"
    sleep 0.1
  done
}

# wait_for_menu [SECONDS [TIMES]]: waits until the menu's loading task is done (the TIMESth loader
# removed, 2 by default: the logo's and the menu's), at most SECONDS (60).
wait_for_menu() {
  wait_for_line "Remove a loader" "${2:-2}" "${1:-60}"
}

# leave_game [SECONDS]: Escape held while the pointer moves, so that some frame polls an event with
# it held even on a busy machine, until the game ends; then the game's exit status (wait_exit's).
leave_game() {
  xdotool keydown Escape
  for _ in $(seq 1 30); do
    kill -0 "$game_pid" 2>/dev/null || break
    xdotool mousemove_relative -- 1 0
    sleep 0.1
  done
  xdotool keyup Escape
  wait_exit "${1:-20}"
}

# screenshot FILE: the whole screen as PNG.
screenshot() {
  xwd -root -silent | convert xwd:- png:"$1" || fail "cannot take a screenshot"
}

# mean_brightness FILE [GEOMETRY]: mean of a picture (or a crop such as 420x95+200+123), 0 to 1.
mean_brightness() {
  if [ -n "${2:-}" ]; then
    convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:
  else
    convert "$1" -colorspace Gray -format "%[fx:mean]" info:
  fi
}

# click X Y: a press long enough for the game to see it in a frame, then a release.
click() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
}

# quick_click X Y: a press and its release sent together, as a touchpad's tap: both come between
# two frames.
quick_click() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
}

# wait_exit SECONDS: waits for the game to end and returns its status.
wait_exit() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the game did not end within $1 s"
    sleep 0.1
  done
  wait "$game_pid"
}

# brighter SHOT LIMIT [GEOMETRY]: whether a screenshot (or a crop of it) is brighter than LIMIT.
brighter() {
  awk "BEGIN { exit !($(mean_brightness "$1" "${3:-}") > $2) }"
}

# eventually SECONDS COMMAND...: runs the command every fifth of a second until it succeeds, at
# most for SECONDS, a bound that only stops a game that hangs; whether it succeeded. What the game
# shows or prints is waited for, however slowly the machine runs, instead of a fixed sleep.
eventually() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $*"
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# in_order LINE...: the lines appear in the console in this order.
in_order() {
  local from=1 line number
  for line in "$@"; do
    number=$(tail -n +"$from" "$console" | grep -nxF -m1 -- "$line" | cut -d: -f1)
    [ -n "$number" ] || fail "'$line' is missing or out of order"
    from=$((from + number))
  done
}

# press_key KEY: held long enough for the game to poll it in a frame.
press_key() {
  xdotool keydown "$1"
  sleep 0.25
  xdotool keyup "$1"
}
