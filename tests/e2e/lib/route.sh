# The good route through the story, played on the real game from outside, one room at a time.
# Each step first finds out what state the room is in (the console's lines, the screen), so that
# it can take over wherever a player, or a random burst, left the game: the bag open, an item in
# hand, a line or a question showing, half of a room already done.
# Needs common.sh, look.sh and a function note that records what the route does; route_init must
# run first.

# Where things are, in the 1920 x 1080 view (the fullscreen window covers the screen), comes from
# the game's data layer (common.sh reads it: the answers, the characters, the items, the bears'
# zones, the chest's lock); the house's zones come from the rooms' hit masks (route_init). Below,
# the spots the route chooses where nothing takes a click.
sky=(960 200)
bar_stage=(1000 300)
trap_quiet=(200 200)
living_quiet=(800 250)

# route_init RESOURCES: the zones of the two house rooms, read from their hit masks.
route_init() {
  local tex="$1/_Game/Textures" spot
  spot=$(mask_spot "$tex/Trap/collider.psd" blue) || exit 1
  read -r -a rope_zone <<<"$spot"
  spot=$(mask_spot "$tex/LivingRoom/collider.psd" yellow) || exit 1
  read -r -a living_flashlight <<<"$spot"
  spot=$(mask_spot "$tex/LivingRoom/collider.psd" lime) || exit 1
  read -r -a living_receipt <<<"$spot"
  spot=$(mask_spot "$tex/LivingRoom/collider.psd" blue) || exit 1
  read -r -a living_chest <<<"$spot"
  spot=$(mask_spot "$tex/LivingRoom/collider.psd" red) || exit 1
  read -r -a living_door <<<"$spot"
}

# ---- What the console tells ----

# this_game: the console since the current game began.
this_game() { tac "$console" | sed '/^\[Game\]$/q' | tac; }

# printed_since MARK LINE: how many times LINE shows after the last MARK of this game (all of the
# game if MARK never showed).
printed_since() {
  this_game | awk -v mark="$1" -v line="$2" '$0 == mark { n = 0 } $0 == line { n++ } END { print n + 0 }'
}

# bag: the items Hansel carries, in the bag's order, one a line. A death empties the bag without
# a word and then adds its starting items, which is how it is recognised once in the streets.
bag() {
  this_game | awk '
    function drop(name,   i) {
      for (i = 0; i < n; i++)
        if (item[i] == name) { for (; i < n - 1; i++) item[i] = item[i + 1]; n--; return }
    }
    $0 == "Intersection 1 constructor" { streets = 1 }
    / -> was added in inventory$/ {
      name = substr($0, 1, length($0) - 26)
      if (streets && name == "Facture" && previous == "Lampe torche -> was added in inventory") {
        n = 0
        if (before == "Bras -> was added in inventory") item[n++] = "Bras"
        item[n++] = "Lampe torche"
      }
      item[n++] = name
    }
    / was delete from inventory$/ { drop(substr($0, 1, length($0) - 26)) }
    { before = previous; previous = $0 }
    END { for (i = 0; i < n; i++) print item[i] }'
}

# deaths: how many times this game has told an ending (each rebuilds the starting bag).
deaths() {
  this_game | awk '$0 == "Intersection 1 constructor" { streets = 1 }
    streets && $0 == "Facture -> was added in inventory" && previous == "Lampe torche -> was added in inventory" { n++ }
    { previous = $0 } END { print n + 0 }'
}

# in_death_scene: an ending was told after the last arrival at the first crossing.
in_death_scene() {
  [ "$(deaths)" -gt "$(($(this_game | grep -cxF "Intersection 1 constructor") - 1))" ]
}

carries() { bag | grep -qxF -- "$1"; }

# slot_of NAME: sets slot_x and slot_y to the bag slot of the first item of that name; fails if
# there is none or it lies beyond the bag's slots.
slot_of() {
  local index
  index=$(bag | grep -nxF -m1 -- "$1" | cut -d: -f1)
  [ -n "$index" ] && [ "$index" -le "${#slot_xs[@]}" ] || return 1
  slot_x=${slot_xs[index - 1]}
  slot_y=${slot_ys[index - 1]}
}

# ---- Acting and waiting ----

# tap X Y: a click of the route's own, recorded.
tap() {
  note "route: click $1 $2"
  click "$1" "$2"
}

# gave_up WHY: records why a step of the route could not go on (the last reason is kept in
# route_trouble), and fails.
route_trouble=""
gave_up() {
  route_trouble="$*"
  note "route: $*"
  return 1
}

# route_step ROOM: one step of the route in that room. A step gives up at once when an ending
# starts meanwhile (a random burst may have set one going), so that the monkey sees it told.
route_deaths=""
route_step() {
  route_deaths=$(deaths)
  "route_$1"
  local status=$?
  route_deaths=""
  return $status
}
derailed() { [ -n "$route_deaths" ] && [ "$(deaths)" -ne "$route_deaths" ]; }

# wait_until SECONDS CHECK...: polls CHECK until it holds; fails the test if the game ends.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    alive
    [ $SECONDS -lt $deadline ] && ! derailed || return 1
    sleep 0.3
  done
}

looked() { park && snap; }
shows_bag() { looked && bag_open; }
hides_bag() { looked && ! bag_open; }
shows_frame() { looked && frame_showing; }
shows_chest() { looked && chest_open; }
on_screen() { looked && band_is "$1"; }
printed() { [ "$(this_game | grep -cxF -- "$1")" -gt "${2:-0}" ]; }

open_bag() {
  shows_bag && return 0
  press_key i
  wait_until 4 shows_bag || { press_key i && wait_until 6 shows_bag; }
}

close_bag() {
  hides_bag && return 0
  press_key i
  wait_until 4 hides_bag || { tap "${bag_return[@]}" && wait_until 6 hides_bag; }
}

# settle X Y [ROUNDS]: closes the bag and clicks on X Y until no dialogue frame shows. A click
# anywhere completes or closes a line; where a question is asked, X Y should be its second
# answer, which always declines and so never kills.
settle() {
  for _ in $(seq 1 "${3:-16}"); do
    derailed && return 1
    looked
    if bag_open; then
      close_bag
    elif frame_showing; then
      tap "$1" "$2"
    else
      return 0
    fi
  done
  return 1
}

# take_in_hand NAME: opens the bag, takes the first such item in hand, closes the bag.
take_in_hand() {
  slot_of "$1" || return 1
  open_bag || return 1
  tap "$slot_x" "$slot_y"
  close_bag
}

# talk_until CHECK X Y: clicks X Y, line after line, until CHECK holds (at most 16 clicks).
talk_until() {
  local check="$1"
  shift
  for _ in $(seq 1 16); do
    derailed && return 1
    tap "$@"
    sleep 0.2
    "$check" && return 0
  done
  return 1
}

# ---- The rooms ----

# The trap room: the rope gnawed through (or, once the arm is off, the rope as a tourniquet),
# then a click on Hansel.
route_trap() {
  settle "${trap_quiet[@]}"
  if printed "Bras -> was added in inventory" && ! printed "Corde was delete from inventory"; then
    carries Corde || { tap "${fallen_rope[@]}" && wait_until 6 carries Corde; } || gave_up "no rope" || return 1
    take_in_hand Corde || gave_up "cannot take the rope in hand" || return 1
    tap 960 540
    settle "${trap_quiet[@]}"
  else
    tap "${rope_zone[@]}"
    sleep 1.5
    settle "${trap_quiet[@]}"
  fi
  tap 960 540
}

# The lock: reads each wheel and turns it the short way to the code, then confirms.
open_lock() {
  local wheel now turns arrow_y
  for _ in 1 2 3; do
    looked
    chest_open || gave_up "the lock closed" || return 1
    local ready=1
    for wheel in 0 1 2; do
      now=$(read_wheel $wheel)
      [ "$now" = "?" ] && { ready=0 && continue; }
      turns=$(((chest_code[wheel] - now + 10) % 10))
      [ $turns -eq 0 ] && continue
      ready=0
      arrow_y=$arrow_up_y
      if [ $turns -gt 5 ]; then
        turns=$((10 - turns))
        arrow_y=$arrow_down_y
      fi
      for _ in $(seq 1 $turns); do tap "${wheel_xs[wheel]}" "$arrow_y"; done
    done
    if [ $ready -eq 1 ]; then
      tap "${chest_button[@]}"
      return 0
    fi
  done
  gave_up "the wheels do not read $(printf %s "${chest_code[@]}")"
}

# The living room: the flashlight, the receipt, the key from the chest, the door.
route_living() {
  settle "${living_quiet[@]}"
  if ! house_lit; then
    tap "${living_flashlight[@]}"
    sleep 0.5
    settle "${living_quiet[@]}"
  fi
  if ! carries Facture; then
    tap "${living_receipt[@]}"
    settle "${living_quiet[@]}"
    tap "${receipt_object[@]}"
    wait_until 6 carries Facture || gave_up "no receipt" || return 1
  fi
  if ! carries Clé; then
    tap "${living_chest[@]}"
    if wait_until 3 shows_chest; then
      open_lock || return 1
    fi
    settle "${living_quiet[@]}"
    tap "${house_key[@]}"
    wait_until 6 carries Clé || gave_up "no key" || return 1
  fi
  # With the key and the receipt in the bag Hansel says, once, that he can go now.
  wait_until 2 shows_frame
  settle "${living_quiet[@]}"
  take_in_hand Clé || gave_up "cannot take the key in hand" || return 1
  tap "${living_door[@]}"
  wait_until 5 printed "Intersection 1 constructor"
}

# The first crossing: Slayer's growls, and his offer taken.
to_grandmothers() { printed "petit chaperon rouge constructor" "$grandmothers_before"; }
route_first_crossing() {
  settle "${second_answer[@]}" || gave_up "the dialogue does not close" || return 1
  grandmothers_before=$(this_game | grep -cxF "petit chaperon rouge constructor")
  tap "${slayer[@]}"
  talk_until to_grandmothers "${first_answer[@]}"
}

# The grandmothers' street: the opening chorus, then the one who knows the way.
route_grandmothers() {
  settle "${second_answer[@]}" || gave_up "the dialogue does not close" || return 1
  tap "${normal_grandmother[@]}"
  wait_until 3 shows_frame || gave_up "she asks nothing" || return 1
  tap "${first_answer[@]}"
  wait_until 4 on_screen third_crossing
}

# The third crossing: the flute off the poster for the piper, who leads the way.
route_third_crossing() {
  settle "${second_answer[@]}" || gave_up "the dialogue does not close" || return 1
  if ! carries Flûte; then
    tap "${poster[@]}"
    wait_until 6 carries Flûte || gave_up "no flute" || return 1
  fi
  take_in_hand Flûte || gave_up "cannot take the flute in hand" || return 1
  tap "${sky[@]}"
  talk_until at_cabaret "${sky[@]}"
}
at_cabaret() { on_screen cabaret_street; }

# In the bar, facts count from the flute given to the piper, just before the cabaret.
in_bar_since() { printed_since "Flûte was delete from inventory" "$1"; }
bears_out() {
  local item
  for item in "${bear_items[@]}"; do
    [ "$(in_bar_since "$item was delete from inventory")" -gt 0 ] || return 1
  done
}
grethel_freed() { [ "$(in_bar_since "Grethel -> was added in inventory")" -gt 0 ]; }
grethel_seated() { [ "$(in_bar_since "Grethel was delete from inventory")" -gt 0 ]; }
has_motorbike_key() { carries "Clé de la moto des 7 lieues"; }
at_bar() { on_screen bar; }
at_street() { on_screen cabaret_street; }
bar_done=0

picked_up() {
  local item
  for item in "${!bar_items[@]}"; do carries "$item" || return 1; done
}

# The bar, in two rounds: first the four items picked up, the arm glued back on and the three
# bears put out; then Grethel freed, the motorbike key taken, and out again.
route_bar() {
  local item spot
  # Nothing in the bar answers the motorbike's question, which stays open over it when the door
  # was taken with the question showing: back in the street, "Attendre" closes it.
  if ! settle "${bar_stage[@]}" 8; then
    tap "${bar_exit[@]}"
    gave_up "a question of the street stays open in the bar"
    return
  fi
  bears_out && { free_grethel; return; }
  for item in "${!bar_items[@]}"; do
    [ "$(in_bar_since "$item -> was added in inventory")" -gt 0 ] && continue
    read -r -a spot <<<"${bar_items[$item]}"
    tap "${spot[@]}"
  done
  wait_until 8 picked_up || gave_up "the bar's items did not all reach the bag"
  if carries Bras && slot_of "Super Glue" && open_bag; then
    tap "$slot_x" "$slot_y"
    slot_of Bras && tap "$slot_x" "$slot_y"
    close_bag
  fi
  for item in "${bear_items[@]}"; do
    [ "$(in_bar_since "$item was delete from inventory")" -gt 0 ] && continue
    take_in_hand "$item" || { gave_up "cannot take $item in hand"; continue; }
    read -r -a spot <<<"${bear_zones[$item]}"
    tap "${spot[@]}"
    settle "${bar_stage[@]}"
  done
  bears_out || gave_up "a bear is still awake"
}

free_grethel() {
  if ! grethel_freed; then
    tap "${grethel_zone[@]}"
    wait_until 3 shows_frame || gave_up "no rescue question" || return 1
    tap "${first_answer[@]}"
    talk_until grethel_freed "${bar_stage[@]}" || gave_up "Grethel is not freed" || return 1
  fi
  if ! has_motorbike_key; then
    settle "${bar_stage[@]}"
    tap "${bar_stage[@]}"
    wait_until 6 has_motorbike_key || gave_up "no motorbike key" || return 1
  fi
  bar_done=1
  tap "${bar_exit[@]}"
  wait_until 5 at_street
}

# The street before the cabaret: in through the door, and once the bar is done, Grethel seated on
# the motorbike and away with the key. Sets rode_away when the last answer was given.
rode_away=0
ask_motorbike() {
  take_in_hand "$1" || gave_up "cannot take $1 in hand" || return 1
  tap "${motorbike[@]}"
  wait_until 3 shows_frame || gave_up "the motorbike asks nothing" || return 1
  tap "${first_answer[@]}"
}
route_cabaret_street() {
  settle "${second_answer[@]}" || gave_up "the dialogue does not close" || return 1
  if [ $bar_done -eq 0 ] || ! has_motorbike_key; then
    tap "${cabaret_door[@]}"
    wait_until 20 at_bar
    return
  fi
  # A remark about the motorbike left over from the bar's other side closes on a click beside it.
  tap "${sky[@]}"
  if ! grethel_seated; then
    ask_motorbike Grethel || return 1
    wait_until 3 grethel_seated || gave_up "Grethel is not on the motorbike" || return 1
  fi
  ask_motorbike "Clé de la moto des 7 lieues" || return 1
  rode_away=1
}
