#!/usr/bin/env bash
# The game's window: keys act only while it has the focus, a key held when the focus goes counts
# as let go, the focus lost pauses the game, F5 opens a centred window that fits on the screen and
# back.
source "$(dirname "$0")/lib/common.sh"
game="$1"
out="$2/e2e-window"
rm -rf "$out"
mkdir -p "$out"

# count TEXT: how many times the console holds TEXT as a line.
count() { grep -cxF -- "$1" "$console"; }

# hold KEY SECONDS: held long enough for some frame to see it even on a busy machine; the keys
# used here act on their press, once, however long they are held.
hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

start_game "$game" "$out/console.txt" /tmp
wait_for_menu
sleep 0.5
click "${menu_play[@]}"
wait_for_line "Expo trap constructor" 1 120
sleep 0.5
game_window=$(xdotool search --name '^Vessane$' | head -n 1)
[ -n "$game_window" ] || fail "no window named Vessane"
# The desktop entry names the window's class, so that the desktop ties the window to the entry,
# and the window shows the game's icon.
class=$(xprop -id "$game_window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
entry="$(dirname "$0")/../../data/io.github.vessane.desktop"
[ -n "$class" ] && grep -qxF "StartupWMClass=$class" "$entry" || fail "the window's class '$class' is not the entry's"
xprop -id "$game_window" _NET_WM_ICON | grep -q "Icon (128 x 128)" ||
  fail "the window shows no icon of 128 x 128: $(xprop -id "$game_window" _NET_WM_ICON | head -c 200)"

# Another program's window takes the focus.
xlogo -geometry 200x200+0+0 &
other_pid=$!
trap 'kill $other_pid 2>/dev/null; own_display_stop' EXIT
other_window=$(xdotool search --sync --class xlogo | head -n 1)

# I held in the game, let go in the other window: the next I in the game opens the bag again.
xdotool keydown i
wait_for_line "Open inventory" 1 10
xdotool windowfocus --sync "$other_window"
sleep 0.3
xdotool keyup i
# Typed in the other window, over the game: neither A nor Escape reach it.
press_key a
xdotool keydown Escape
for step in $(seq 1 10); do
  xdotool mousemove $((900 + step)) 600
  sleep 0.05
done
xdotool keyup Escape
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "Escape typed in another window ended the game"
[ "$(count "Super Glue -> was added in inventory")" -eq 0 ] || fail "A typed in another window filled the bag"

# The focus gone, the game paused; back in its window, it waits for the player, who goes on with P.
xdotool windowfocus --sync "$game_window"
wait_for_line "[Pause]" 1 10
press_key p
wait_for_line "[Resume]" 1 10
sleep 0.3
xdotool keydown i
wait_for_line "Close inventory" 1 10
xdotool keyup i

# F5 opens the largest 16:9 window within nine tenths of the 1920 x 1080 screen, centred.
hold F5 1
game_window=$(xdotool search --name '^Vessane$' | head -n 1)
geometry=$(xdotool getwindowgeometry "$game_window" | tr -d ' ')
echo "$geometry"
echo "$geometry" | grep -q "Position:96,54" || fail "the window is not centred: $geometry"
echo "$geometry" | grep -q "Geometry:1728x972" || fail "the window is not 1728 x 972: $geometry"
screenshot "$out/windowed.png"
# The bag's button, at the world's top right corner, scaled into the window: the first clicks
# finish and close Hansel's line, then one opens the bag.
for attempt in $(seq 1 8); do
  click $((96 + 1880 * 1728 / 1920)) $((54 + 29 * 972 / 1080))
  sleep 0.3
  [ "$(count "Open inventory")" -ge 2 ] && break
done
[ "$(count "Open inventory")" -ge 2 ] || fail "a click on the bag's button in the window did not open it"
screenshot "$out/windowed-bag.png"
hold F5 1
game_window=$(xdotool search --name '^Vessane$' | head -n 1)
xdotool getwindowgeometry "$game_window" | tr -d ' ' | grep -q "Geometry:1920x1080" || fail "F5 did not come back to fullscreen"

xdotool keydown Escape
wait_exit 20
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "window: OK"
