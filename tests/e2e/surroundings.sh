#!/usr/bin/env bash
# Surroundings a player may have: no resource folder beside the game or in the installed layout
# (missing, empty or a loop of links), no display, a display without OpenGL, no sound device, standard streams closed. The
# game says in one line what is missing and ends with status 1, or plays on.
source "$(dirname "$0")/lib/common.sh"
game="$1"
out="$2/e2e-surroundings"
rm -rf "$out"
mkdir -p "$out"

# one_line FILE WORDS: the file holds one line, and it holds the words.
one_line() {
  [ "$(wc -l <"$1")" -eq 1 ] || fail "not one line in $1: $(head -c 2000 "$1")"
  grep -qF -- "$2" "$1" || fail "'$2' not in $1: $(cat "$1")"
}

# ends_alone NAME STATUS COMMAND...: the command ends by itself within 20 s with this status.
ends_alone() {
  local name="$1" expected="$2" status
  shift 2
  timeout 20 "$@" >"$out/$name.out" 2>"$out/$name.err"
  status=$?
  [ "$status" -eq "$expected" ] || fail "$name: status $status, not $expected: $(head -c 2000 "$out/$name.err")"
  [ ! -s "$out/$name.out" ] || fail "$name: the console printed $(head -c 500 "$out/$name.out")"
}

# The resource folder beside a copy of the game: missing, empty, a link to itself.
mkdir -p "$out/tree/bin"
cp "$game" "$out/tree/bin/vessane"
res="$(realpath "$out/tree")/Resources"
installed="$(realpath "$out/tree")/share/games/vessane/Resources"
ends_alone missing-resources 1 "$out/tree/bin/vessane"
one_line "$out/missing-resources.err" \
  "resources are not where it looks for them: $res nor $installed (No such file or directory)"
mkdir "$res"
ends_alone empty-resources 1 "$out/tree/bin/vessane"
one_line "$out/empty-resources.err" "$res (the folder is empty)"
rmdir "$res"
ln -s Resources "$res"
ends_alone looped-resources 1 "$out/tree/bin/vessane"
one_line "$out/looped-resources.err" "(Too many levels of symbolic links)"

# No display at all, and one without OpenGL.
ends_alone no-display 1 env -u DISPLAY "$game"
one_line "$out/no-display.err" "DISPLAY is not set"
# An X server of its own without GLX, started by hand: a second xvfb-run inside this one can fail
# on its own temporary folder on a busy machine. -displayfd writes the number it took.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -extension GLX -nolisten tcp 3>"$out/no-glx.display" 2>/dev/null &
no_glx_server=$!
deadline=$((SECONDS + 30))
until [ -s "$out/no-glx.display" ]; do
  [ $SECONDS -lt $deadline ] || fail "no-glx: the X server without GLX did not start"
  sleep 0.1
done
ends_alone no-glx 1 env DISPLAY=":$(head -n 1 "$out/no-glx.display")" "$game"
kill "$no_glx_server"
one_line "$out/no-glx.err" "has no OpenGL (GLX)"

# No sound device: the menu, the opening film and the first room play, and the error stream
# holds the line saying so and little else (a failing device wrote megabytes a second).
ALSOFT_DRIVERS=no-such-driver start_game "$game" "$out/silent.txt" /tmp
wait_for_menu
click "${menu_play[@]}"
wait_for_line "Expo trap constructor" 1 120
sleep 2
press_key Escape
wait_exit 20 || fail "without a sound device the game ended with an error"
grep -qxF "No sound device opens: the game plays without sound" "$out/silent.txt.err" ||
  fail "no line about the sound device: $(head -c 2000 "$out/silent.txt.err")"
[ "$(stat -c %s "$out/silent.txt.err")" -lt 1000 ] || fail "without a sound device: $(head -c 2000 "$out/silent.txt.err")"

# Standard output closed, then all three standard streams: the game reaches its menu, shows it,
# and leaves on Escape.
menu_shows() {
  local deadline=$((SECONDS + 60))
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "$1: the game ended before its menu"
    screenshot "$out/$1.png"
    local button
    button=$(mean_brightness "$out/$1.png" "380x90+210+126")
    awk "BEGIN { exit !($button > 0.05) }" && return 0
    sleep 0.5
  done
  fail "$1: no menu within 60 s"
}
console=""
(cd /tmp && exec "$game" >&- 2>"$out/closed-output.err") &
game_pid=$!
menu_shows closed-output
press_key Escape
wait_exit 20 || fail "with its output closed the game ended with an error"
(cd /tmp && exec "$game" <&- >&- 2>&-) &
game_pid=$!
menu_shows closed-streams
press_key Escape
wait_exit 20 || fail "with its streams closed the game ended with an error"
echo "surroundings: OK"
