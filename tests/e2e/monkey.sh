#!/usr/bin/env bash
# A monkey on the real game: bursts of random clicks, double clicks, drags, right clicks and keys
# from a fixed seed, thrown at every room between the steps of the good route, so that within
# its minute of random input it reaches the streets and the cabaret. It passes when the game has
# neither crashed nor hung (its process alive, its frames still drawn) and quits cleanly on
# Escape. VESSANE_MONKEY_SEED and VESSANE_MONKEY_SECONDS change the seed and the minute.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/look.sh"
source "$(dirname "$0")/lib/route.sh"
game="$1"
out="$2/e2e-monkey"
seed="${VESSANE_MONKEY_SEED:-13}"
random_ms=$((${VESSANE_MONKEY_SECONDS:-60} * 1000))
rm -rf "$out"
mkdir -p "$out"
resources="$(dirname "$(realpath "$game")")/../Resources"
actions="$out/actions.txt"
reached=()
room="menu"

fail() {
  say "FAIL: $*" >&2
  echo "seed $seed; rooms reached: ${reached[*]:-none}; the monkey's actions are in $actions" >&2
  if [ -n "$console" ]; then
    echo "--- console (last 40 lines) ---" >&2
    tail -n 40 "$console" >&2
    echo "--- standard error (last 20 lines) ---" >&2
    tail -n 20 "$console.err" >&2
  fi
  echo "--- the monkey's last actions ---" >&2
  tail -n 15 "$actions" >&2
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    # Where a game that still runs stands, for whoever mends it (with gdb, where installed).
    command -v gdb >/dev/null && timeout 60 gdb -p "$game_pid" -batch -ex "thread apply all bt" >"$out/backtrace.txt" 2>&1 &&
      echo "--- its threads' backtraces are in $out/backtrace.txt ---" >&2
    kill -KILL "$game_pid" 2>/dev/null
  fi
  exit 1
}

# drawing WHERE: fails unless the game still draws frames; notes when it last did.
drawn_at=0
drawing() {
  frames_drawn 20 || fail "the game hung ($1): no frame drawn for 20 s"
  drawn_at=$SECONDS
}

# stuck WHAT: fails on a screen that does not move on, telling a hang from a game that still draws.
stuck() {
  drawing "$1"
  fail "$1, although the game still draws its frames"
}

start_us=${EPOCHREALTIME/./}
elapsed_ms() { echo $(((${EPOCHREALTIME/./} - start_us) / 1000)); }
note() { echo "$(elapsed_ms) [$room] $*" >>"$actions"; }
# say LINE: a line of the run's summary, shown and kept beside the screenshots.
say() { echo "$*" | tee -a "$out/summary.txt"; }

# reach ROOM: notes a room the first time the monkey finds itself there, with a screenshot.
reach() {
  local name
  for name in "${reached[@]}"; do [ "$name" = "$1" ] && return; done
  reached+=("$1")
  say "reached $1 at $((SECONDS - started)) s"
  note "reached"
  looked
  keep_snap "$out/$((${#reached[@]})).$1.png"
}

# ---- Random actions ----

# rand N: sets R to a number below N. Never called in a subshell, so that the generator moves on.
rand() { R=$((RANDOM % $1)); }
pause() {
  rand "$1"
  sleep "$(printf '0.%03d' $((R + 20)))"
}

# Spots worth hitting in each room: its characters, zones, objects, the answers, the bag.
declare -A hot=(
  [video]="960 540"
  [trap]="960 549 1049 615 960 870"
  [living]="1554 600 501 648 1120 460 1681 635 1605 513 680 486 240 390 500 650 1120 450 845 275 960 275
            1075 275 845 570 960 570 1075 570 960 690"
  [first_crossing]="415 627 1353 753"
  [grandmothers]="470 696 1790 696 70 696 1350 696"
  [third_crossing]="291 924 1533 631 855 500 1200 843"
  [cabaret_street]="126 586 1361 712"
  [bar]="1836 112 1596 679 88 674 612 859 1193 675 1816 867 1884 354 1857 744 1899 593 232 972"
  [death]="960 540"
)
common_hot="1880 29 1335 800 550 929 550 1010 620 328 819 328 620 484 819 484 620 640 1100 328 1299 484"

# In the bar, until the three bears are out, a click on Grethel gets Hansel caught; the monkey
# keeps left of her then, or every run would end there.
careful() { [ "$room" = bar ] && ! bears_out; }

random_point() {
  rand 1920
  px=$R
  rand 1080
  py=$R
  if careful; then
    rand 1400
    px=$R
  fi
}

hot_point() {
  local -a spots
  read -r -a spots <<<"${hot[$room]:-} $common_hot"
  rand $((${#spots[@]} / 2))
  px=${spots[$((R * 2))]}
  py=${spots[$((R * 2 + 1))]}
  rand 41
  px=$((px + R - 20))
  rand 41
  py=$((py + R - 20))
  if careful && [ $px -ge 1400 ]; then random_point; fi
}

press() {
  xdotool mousemove "$px" "$py" mousedown "$1"
  pause 200
  xdotool mouseup "$1"
}

f5_pairs=0
random_action() {
  rand 100
  local roll=$R
  if [ $roll -lt 28 ]; then
    random_point && note "click $px $py" && press 1
  elif [ $roll -lt 52 ]; then
    hot_point && note "click $px $py" && press 1
  elif [ $roll -lt 60 ]; then
    hot_point && note "double click $px $py"
    xdotool mousemove "$px" "$py" click --repeat 2 --delay 80 1
  elif [ $roll -lt 69 ]; then
    random_point
    local x0=$px y0=$py step
    random_point
    note "drag $x0 $y0 to $px $py"
    xdotool mousemove "$x0" "$y0" mousedown 1
    for step in 1 2 3 4 5; do
      xdotool mousemove $((x0 + (px - x0) * step / 5)) $((y0 + (py - y0) * step / 5))
      sleep 0.05
    done
    xdotool mouseup 1
  elif [ $roll -lt 75 ]; then
    hot_point && note "right click $px $py" && press 3
  elif [ $roll -lt 81 ]; then
    random_point && note "move $px $py" && xdotool mousemove "$px" "$py"
  elif [ $roll -lt 88 ]; then
    note "key I" && press_key i
  elif [ $roll -lt 92 ]; then
    note "key Space" && press_key space
  elif [ $roll -lt 94 ]; then
    # Every item at once: the rooms take no item they find in the bag already, so the key only
    # goes in where no room is left to skip (the film ignores it; after an ending the bag
    # overflows its twelve slots on the way back).
    if [ "$room" = video ] || [ "$room" = death ]; then note "key A" && press_key a; fi
  elif [ $roll -lt 95 ]; then
    # Fullscreen off and on again: the route needs the window to cover the screen.
    if [ $f5_pairs -lt 2 ]; then
      f5_pairs=$((f5_pairs + 1))
      note "key F5, twice"
      press_key F5
      sleep 1.5
      press_key F5
      sleep 1.5
    fi
  else
    note "wait"
    pause 600
  fi
  alive
}

# Random input has a budget in all and a share of it in each room.
declare -A allotment=([video]=3 [trap]=5 [living]=7 [first_crossing]=8 [grandmothers]=7 [third_crossing]=8
  [cabaret_street]=5 [bar]=10 [death]=3 [victory]=4)
declare -A spent_ms=()
random_spent_ms=0
random_actions=0

# burst: random input in the current room, what is left of its share (in the bar, while a bear
# is awake, half of it).
burst() {
  local whole=$((${allotment[$room]:-0} * 1000 * random_ms / 60000))
  local share=$((whole - ${spent_ms[$room]:-0}))
  careful && share=$((whole / 2 - ${spent_ms[$room]:-0}))
  [ $((random_ms - random_spent_ms)) -lt $share ] && share=$((random_ms - random_spent_ms))
  [ $share -gt 0 ] || return 0
  local from now
  from=$(elapsed_ms)
  note "burst of $share ms"
  while now=$(elapsed_ms) && [ $((now - from)) -lt $share ]; do
    random_action
    random_actions=$((random_actions + 1))
  done
  xdotool mouseup 1 mouseup 3 keyup i keyup a keyup space
  spent_ms[$room]=$((${spent_ms[$room]:-0} + now - from))
  random_spent_ms=$((random_spent_ms + now - from))
  drawing "after a burst of random input in $room"
}

# ---- Where the monkey stands ----

# where: the room on screen, from its picture and the console; "dark" on a black screen of the
# streets (an ending, the cabaret's narration, the victory), "unknown" on anything else.
where() {
  printed "Expo trap constructor" || { echo "video" && return; }
  looked
  local band
  band=$(band_room)
  case "$band" in
  first_crossing | grandmothers | third_crossing | cabaret_street | bar | menu) echo "$band" && return ;;
  esac
  if ! printed "Intersection 1 constructor"; then
    # Hansel never goes back to his chair.
    if [ "$band" = living_dark ] || printf '%s\n' "${reached[@]}" | grep -qx living; then
      echo "living"
    elif [ "$band" = black ]; then
      house_lit && echo "living" || echo "trap"
    else
      echo "unknown"
    fi
  elif in_death_scene; then
    echo "death"
  elif [ "$band" = black ]; then
    echo "dark"
  else
    echo "unknown"
  fi
}

back_from_death() { ! in_death_scene; }

# ---- The run ----

say "monkey: seed $seed, $((random_ms / 1000)) s of random input"
RANDOM=$seed
look_init "$resources" "$out/look"
route_init "$resources"
start_game "$game" "$out/console.txt" /tmp
started=$SECONDS
wait_for_menu 90
retry_play=0
until printed "[Game]"; do
  [ $retry_play -lt 5 ] || fail "the menu's play button took no click"
  click "${menu_play[@]}"
  wait_until 10 printed "[Game]"
  retry_play=$((retry_play + 1))
done

deadline=$((SECONDS + 420))
last_room=""
rounds_here=0
dark_since=$SECONDS
known_deaths=0
while [ $SECONDS -lt $deadline ]; do
  alive
  # A hung game leaves every step of the route waiting in vain: a frame must have been seen lately.
  [ $((SECONDS - drawn_at)) -lt 20 ] || drawing "in $last_room"
  room=$(where) || exit 1
  if [ "$room" = "$last_room" ]; then rounds_here=$((rounds_here + 1)); else rounds_here=0; fi
  last_room=$room
  [ "$room" = dark ] || [ "$room" = unknown ] || dark_since=$SECONDS
  if [ "$(deaths)" -gt "$known_deaths" ]; then
    known_deaths=$(deaths)
    bar_done=0
    rode_away=0
  fi
  note "round $rounds_here"
  case "$room" in
  video)
    reach video
    burst
    wait_until 60 printed "Expo trap constructor" || stuck "the opening film did not lead to the first room"
    ;;
  trap | living | first_crossing | grandmothers | third_crossing | cabaret_street | bar)
    reach "$room"
    burst
    # The burst may have taken Hansel elsewhere.
    [ "$(where)" = "$room" ] || continue
    [ $rode_away -eq 1 ] && [ "$room" = cabaret_street ] && rode_away=0
    route_step "$room" || note "the route step did not get through"
    ;;
  death)
    reach death
    burst
    wait_until 60 back_from_death || stuck "the ending did not lead back to the first crossing within 60 s"
    ;;
  menu)
    [ $rode_away -eq 1 ] && { reach victory && break; }
    fail "the game went back to the menu on its own"
    ;;
  dark | unknown)
    if [ $rode_away -eq 1 ] && [ "$room" = dark ]; then
      reach victory
      burst
      break
    fi
    [ $((SECONDS - dark_since)) -lt 60 ] || stuck "the screen stayed $room for a minute"
    sleep 1
    ;;
  esac
  # A room that the route cannot get through any more (its items out of reach, say) ends the run.
  if [ $rounds_here -ge 6 ] && [ "$room" != dark ] && [ "$room" != unknown ]; then
    say "the route stopped in $room: $route_trouble"
    break
  fi
done

say "random input: $random_actions actions in $((random_spent_ms / 1000)) s; endings told: $(deaths)"
say "rooms reached: ${reached[*]}"
drawing "at the end of the run"
later=0
for name in "${reached[@]}"; do
  case "$name" in first_crossing | grandmothers | third_crossing | cabaret_street | bar) later=$((later + 1)) ;; esac
done
[ $later -gt 0 ] || fail "the monkey reached none of the streets"
printf '%s\n' "${reached[@]}" | grep -qx cabaret_street || say "WARNING: the monkey did not reach the cabaret"

note "key Escape"
leave_game 10
status=$?
[ $status -eq 0 ] || fail "the game ended on Escape with status $status"
say "monkey: OK"
