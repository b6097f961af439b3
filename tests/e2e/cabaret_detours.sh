#!/usr/bin/env bash
# A whole game to the cabaret, then the detours through its door that once left the game
# unwinnable, each played to its end: the second motorbike question and the rescue question put
# aside on either side of the door, a "Partir" clicked where it no longer shows, the rescue left
# open for the motorbike's question, the motorbike's question left open while Grethel is freed, a
# line left in the bar; then Grethel on the motorbike and the good ending.
# Spots on the screen are "X Y" pairs, split into click's two arguments on purpose; where things
# are comes from the game's data layer (common.sh reads it), as arrays.
# shellcheck disable=SC2086,SC2046
source "$(dirname "$0")/lib/common.sh"
game="$1"
out="$2/e2e-cabaret-detours"
mkdir -p "$out"
# What the screen shows now, as the X server's own dump: quick to take and to read.
probe="$out/probe.xwd"

# ---- What the screen shows ----

# colour_over FILE GEOMETRY EXPRESSION: whether the crop's mean colour satisfies the expression
# (in mean.r, mean.g, mean.b).
colour_over() {
  [ "$(convert "$1" -crop "$2" +repage -format "%[fx:($3)?1:0]" info:)" = 1 ]
}
look() { xwd -root -silent >"$probe" || fail "cannot look at the screen"; }
# Gold: the dialogue frame's top edge, and the speaker's icon above it; white: a speaker's name.
frame_shown() { colour_over "$probe" 1000x3+460+831 "mean.r - mean.b > 0.2 && mean.g - mean.b > 0.15"; }
icon_shown() { colour_over "$probe" 150x4+140+768 "mean.r - mean.b > 0.2 && mean.g - mean.b > 0.15"; }
name_shown() { colour_over "$probe" 300x30+160+880 "maxima.r > 0.8 && maxima.b > 0.8"; }
question_shown() { frame_shown && ! icon_shown && ! name_shown; }
line_shown() { frame_shown && ! question_shown; }
nothing_shown() { ! frame_shown; }
# The cabaret's red sign in the street; the green exit sign in the bar.
in_the_street() { colour_over "$probe" 400x60+420+350 "mean.r - mean.g > 0.3"; }
in_the_bar() { colour_over "$probe" 120x50+1775+85 "mean.g - mean.r > 0.15"; }
# The third crossing's blue street sign.
at_the_third_crossing() { colour_over "$probe" 200x25+750+218 "mean.b > 0.45 && mean.b > mean.r + 0.15"; }
# The victory's narration: white words on black.
on_black() { colour_over "$probe" 1920x1080+0+0 "mean.r + mean.g + mean.b < 0.1"; }

# until_seen SECONDS CHECK...: takes screenshots until the check holds.
until_seen() {
  local deadline=$((SECONDS + $1))
  shift
  while :; do
    look
    "$@" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $*"
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# The question's words, to tell one question from another.
question_words() { convert "$probe" -crop 900x60+510+836 +repage "$1"; }
same_question() {
  local other="$out/question-now.png"
  question_words "$other"
  [ "$(compare -metric AE -fuzz 10% "$1" "$other" null: 2>&1)" -lt 50 ]
}

# ---- What the console says ----

has_line() {
  local deadline=$((SECONDS + $3))
  while [ "$(grep -cxF -- "$1" "$console")" -lt "$2" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}
count_of() { grep -cxF -- "$1" "$console"; }

# The bag's items in order, from what the console said was added and deleted.
bag_items() {
  awk '/ -> was added in inventory$/ { sub(/ -> was added in inventory$/, ""); item[n++] = $0; next }
       / was delete from inventory$/ { sub(/ was delete from inventory$/, "")
         for (i = 0; i < n; i++) if (item[i] == $0) { for (j = i; j < n - 1; j++) item[j] = item[j + 1]; n--; break } }
       END { for (i = 0; i < n; i++) print item[i] }' "$console"
}
# The centre of an item's slot in the open bag.
slot_of() {
  local index
  index=$(bag_items | grep -nxF -m1 -- "$1" | cut -d: -f1)
  [ -n "$index" ] || fail "'$1' is not in the bag"
  echo "${slot_xs[index - 1]} ${slot_ys[index - 1]}"
}

# ---- What the player does ----

# The bag opened with I, the item clicked (it is then in hand), the bag closed.
take_in_hand() {
  local opened closed
  opened=$(count_of "Open inventory")
  closed=$(count_of "Close inventory")
  press_key i
  has_line "Open inventory" $((opened + 1)) 15 || fail "I did not open the bag"
  click $(slot_of "$1")
  has_line "Close inventory" $((closed + 1)) 15 || fail "'$1' was not taken in hand"
  press_key i
  has_line "Close inventory" $((closed + 2)) 15 || fail "I did not close the bag"
}

# close_lines X Y: clicks there until no line or question is left on screen.
close_lines() {
  for _ in $(seq 1 40); do
    look
    nothing_shown && return 0
    click "$1" "$2"
  done
  fail "the lines did not end"
}

# read_until_question X Y: clicks there while lines show, until a question shows.
read_until_question() {
  for _ in $(seq 1 40); do
    look
    question_shown && return 0
    frame_shown && click "$1" "$2"
    sleep 0.2
  done
  return 1
}

# put_away X Y: in the cabaret, every question answered with its second answer (which puts it
# aside) and every line clicked away there, until nothing shows.
put_away() {
  for _ in $(seq 1 40); do
    look
    nothing_shown && return 0
    if question_shown; then
      click "${second_answer[@]}"
    else
      click "$1" "$2"
    fi
  done
  fail "the cabaret's questions and lines did not end"
}

# click_until TEXT COUNT X Y: clicks there, a line at a time, until TEXT shows COUNT times.
click_until() {
  for _ in $(seq 1 20); do
    [ "$(count_of "$1")" -ge "$2" ] && return 0
    click "$3" "$4"
    sleep 0.3
  done
  has_line "$1" "$2" 5 || fail "no '$1' (x$2) after twenty clicks at $3, $4"
}

# until_line TEXT COUNT ACTION...: does the action until TEXT shows COUNT times; a press can
# fall between two frames, or the item in hand be dropped by the same click.
until_line() {
  local text="$1" count="$2" attempt
  shift 2
  for attempt in 1 2 3 4; do
    "$@"
    has_line "$text" "$count" 8 && return 0
  done
  fail "no '$text' (x$count) after four tries of: $*"
}

# use_on ITEM X Y NEUTRAL_X NEUTRAL_Y: the item taken in hand and used there, until the console
# says it left the bag; a remark the miss caused is closed first.
use_on() {
  local gone
  gone=$(($(count_of "$1 was delete from inventory") + 1))
  until_line "$1 was delete from inventory" "$gone" use_once "$@"
}
use_once() {
  close_lines "$4" "$5"
  take_in_hand "$1"
  click "$2" "$3"
}

# ---- To the cabaret ----

house_spot="1500 300"
street_spot="960 200"
bar_spot="1000 300"

start_game "$game" "$out/console.txt" /tmp
wait_for_menu
sleep 0.5
until_line "[Game]" 1 click "${menu_play[@]}"
wait_for_line "Init inventory" 1 120
wait_for_line "Expo trap constructor" 1 5

# The trap: the rope gnawed through, then Hansel leaves; the living room greets him with a line.
close_lines $house_spot
for _ in 1 2 3 4; do
  click 960 538
  sleep 1.5
  click 960 384
  until_seen 5 frame_shown && break
done
frame_shown || fail "Hansel does not leave the trap"
# In the living room, the flashlight.
until_line "Lampe torche -> was added in inventory" 1 eval "close_lines $house_spot; click 1554 600"
# The receipt found, then picked up.
until_line "Facture -> was added in inventory" 1 eval "close_lines $house_spot; click ${receipt_object[*]}"

# The chest: each wheel turned to the number on the mother's arm, one seen step at a time.
close_lines $house_spot
until_seen 10 nothing_shown || fail "a line stays in the living room"
click 1120 480
turn_wheel() {
  local x="$1" y="$2" times="$3" attempt before="$out/wheel-before.png" after="$out/wheel-after.png"
  for _ in $(seq 1 "$times"); do
    look
    convert "$probe" -crop 110x150+$((x - 55))+680 +repage "$before"
    for attempt in 1 2 3 4; do
      click "$x" "$y"
      sleep 0.3
      look
      convert "$probe" -crop 110x150+$((x - 55))+680 +repage "$after"
      [ "$(compare -metric AE -fuzz 10% "$before" "$after" null: 2>&1)" -gt 100 ] && break
      [ "$attempt" -lt 4 ] || fail "the wheel at $x does not turn"
    done
  done
}
# From 0 to the code, each wheel the short way round.
for wheel in 0 1 2; do
  if [ "${chest_code[wheel]}" -gt 5 ]; then
    turn_wheel "${wheel_xs[wheel]}" "$arrow_down_y" $((10 - chest_code[wheel]))
  else
    turn_wheel "${wheel_xs[wheel]}" "$arrow_up_y" "${chest_code[wheel]}"
  fi
done
screenshot "$out/chest-code.png"
click "${chest_button[@]}"
until_line "Clé -> was added in inventory" 1 eval "close_lines $house_spot; click ${house_key[*]}"
# Ready to go: the key in hand opens the door.
use_on "Clé" 240 420 $house_spot
wait_for_line "Intersection 1 constructor" 1 15

# The first crossing: Slayer's growl leads to the grandmothers.
for _ in 1 2 3; do
  close_lines $street_spot
  click "${slayer[@]}"
  read_until_question $street_spot && break
done
until_line "petit chaperon rouge constructor" 1 click "${first_answer[@]}"

# The grandmothers' street: the one who knows the way leads to the third crossing.
for _ in 1 2 3 4; do
  look
  if question_shown; then
    click "${first_answer[@]}"
  else
    close_lines $street_spot
    click "${normal_grandmother[@]}"
  fi
  until_seen 3 at_the_third_crossing && break
done
at_the_third_crossing || fail "the grandmother did not lead to the third crossing"
screenshot "$out/third-crossing.png"

# The third crossing: the flute off the poster for the piper, who leads to the cabaret.
until_line "Flûte -> was added in inventory" 1 eval "close_lines $street_spot; click ${poster[*]}"
use_on "Flûte" 960 200 $street_spot
for _ in $(seq 1 40); do
  look
  in_the_street && nothing_shown && break
  frame_shown && click $street_spot
  sleep 0.2
done
in_the_street || fail "the piper did not lead to the cabaret"
screenshot "$out/cabaret.png"

# ---- The bar: the items, the bears, the key ----

go_in() {
  for _ in 1 2 3; do
    click "${cabaret_door[@]}"
    until_seen 20 in_the_bar && return 0
  done
  fail "the door does not open"
}
go_out() {
  for _ in 1 2 3; do
    click "${bar_exit[@]}"
    until_seen 5 in_the_street && return 0
  done
  fail "the bar cannot be left"
}

go_in
screenshot "$out/bar.png"
for item in Somnifère Poison Tournevis; do
  until_line "$item -> was added in inventory" 1 click ${bar_items[$item]}
done
for item in "${bear_items[@]}"; do
  use_on "$item" ${bear_zones[$item]} $bar_spot
done
until_line "Clé de la moto des 7 lieues -> was added in inventory" 1 eval "close_lines $bar_spot; click $bar_spot"
screenshot "$out/bears-out.png"

# ---- The detours ----

ask_motorbike() {
  for _ in 1 2 3; do
    click "${motorbike[@]}"
    until_seen 5 question_shown && return 0
  done
  fail "the motorbike asks nothing"
}
ask_grethel() {
  for _ in 1 2 3; do
    click "${grethel_zone[@]}"
    until_seen 5 question_shown && return 0
  done
  fail "Grethel is not asked for"
}

# 1. The second motorbike question, then in, the rescue question put aside, out again: a click
#    where "Partir" was rides nowhere, and the motorbike asks again.
go_out
ask_motorbike
question_words "$out/motorbike-question-words.png"
screenshot "$out/1-motorbike-question.png"
click "${second_answer[@]}"
for _ in 1 2 3 4; do
  put_away $street_spot
  take_in_hand "Clé de la moto des 7 lieues"
  click "${motorbike[@]}"
  until_seen 5 question_shown || continue
  click "${first_answer[@]}"
  until_seen 5 question_shown && ! same_question "$out/motorbike-question-words.png" && break
done
if ! question_shown || same_question "$out/motorbike-question-words.png"; then
  fail "no second question"
fi
question_words "$out/second-question-words.png"
screenshot "$out/1-second-question.png"
go_in
look
nothing_shown || fail "the second question followed Hansel into the bar"
ask_grethel
question_words "$out/rescue-question-words.png"
same_question "$out/second-question-words.png" && fail "Grethel's question did not show"
click "${second_answer[@]}"
until_seen 5 nothing_shown || fail "\"Attendre\" left the rescue question open"
go_out
look
nothing_shown || fail "a question followed Hansel into the street"
click "${first_answer[@]}"
sleep 1
look
in_the_street || fail "a click where \"Partir\" was left the cabaret"
nothing_shown || fail "a click where \"Partir\" was showed something"
screenshot "$out/1-no-hidden-partir.png"
ask_motorbike
same_question "$out/motorbike-question-words.png" || fail "the motorbike asked something else"
screenshot "$out/1-motorbike-asks-again.png"
click "${second_answer[@]}"
until_seen 5 nothing_shown || fail "\"Attendre\" left the motorbike's question open"

# 2. The rescue question left open in the bar, the motorbike's question outside put aside: back
#    in, Grethel is asked for again.
go_in
ask_grethel
go_out
look
nothing_shown || fail "the rescue question followed Hansel into the street"
ask_motorbike
same_question "$out/motorbike-question-words.png" || fail "the motorbike asked something else"
click "${second_answer[@]}"
until_seen 5 nothing_shown || fail "\"Attendre\" left the motorbike's question open"
go_in
ask_grethel
same_question "$out/rescue-question-words.png" || fail "Grethel's question is not asked again"
screenshot "$out/2-rescue-asked-again.png"
click "${second_answer[@]}"
until_seen 5 nothing_shown || fail "\"Attendre\" left the rescue question open"

# 3. The motorbike's question left open outside; inside, the rescue begun, left with Hansel's line
#    showing (the street shows none, and the bag's button works), begun again and done.
go_out
ask_motorbike
go_in
look
nothing_shown || fail "the motorbike's question followed Hansel into the bar"
ask_grethel
click "${first_answer[@]}"
until_seen 5 line_shown || fail "\"La libérer\" said nothing"
screenshot "$out/3-rescue-begun.png"
go_out
look
nothing_shown || fail "the bar's line followed Hansel into the street"
opened=$(count_of "Open inventory")
until_line "Open inventory" $((opened + 1)) click 1880 29
screenshot "$out/3-bag-opens-after-the-door.png"
until_line "Close inventory" $(($(count_of "Close inventory") + 1)) press_key i
go_in
ask_grethel
click "${first_answer[@]}"
click_until "Grethel -> was added in inventory" 1 $bar_spot
close_lines $bar_spot
# Freed, she is in the bag.
until_line "Open inventory" $(($(count_of "Open inventory") + 1)) press_key i
sleep 0.3
screenshot "$out/3-grethel-freed-in-the-bag.png"
until_line "Close inventory" $(($(count_of "Close inventory") + 1)) press_key i
go_out
ask_motorbike
same_question "$out/motorbike-question-words.png" || fail "the motorbike asked something else"
screenshot "$out/3-motorbike-asks-again.png"
click "${second_answer[@]}"
until_seen 5 nothing_shown || fail "\"Attendre\" left the motorbike's question open"

# ---- The good ending ----

# Grethel on the motorbike: her picture leaves the bag.
seat_once() {
  put_away $street_spot
  take_in_hand "Grethel"
  click "${motorbike[@]}"
  until_seen 5 question_shown && click "${first_answer[@]}"
}
until_line "Grethel was delete from inventory" 1 seat_once
sleep 0.5
screenshot "$out/grethel-on-the-motorbike.png"
for _ in 1 2 3 4; do
  put_away $street_spot
  take_in_hand "Clé de la moto des 7 lieues"
  click "${motorbike[@]}"
  until_seen 5 question_shown || continue
  click "${first_answer[@]}"
  until_seen 5 on_black && break
done
on_black || fail "the ride did not end the game well"
sleep 8
screenshot "$out/victory.png"
# After the narration and the credits, the menu loads again.
wait_for_line "Add a loader" 3 120
wait_for_menu 60 3
sleep 0.5
screenshot "$out/menu-again.png"

leave_game
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "cabaret detours: OK"
