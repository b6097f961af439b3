# Looking at the running game from outside: one screenshot at a time, parts of it compared with
# the very pictures the game draws (read from its resource folder), so that a script can tell
# which room is on screen, whether the bag, a dialogue or the chest's lock is showing, what the
# lock's wheels read, and whether frames are still being drawn.
# Needs common.sh (for fail and the game's pid). look_init must run before anything else here.

look_dir=""

# look_init RESOURCES WORK_DIR: makes the reference pieces once.
look_init() {
  local res="$1" tex="$1/_Game/Textures" bg="$1/_Game/Textures/Background" name digit
  look_dir="$2"
  mkdir -p "$look_dir"
  # The top band of a room is background only: characters, the bag and the dialogue all stand
  # lower, and the bag's button at the right edge is left out.
  local -A bands=(
    [first_crossing]="$bg/Intersection_1Background.png"
    [grandmothers]="$bg/Petit_chaperon_rougeBackground.png"
    [third_crossing]="$bg/Intersection_3Background.png"
    [cabaret_street]="$bg/VILLE-MaisonClose.png"
    [bar]="$bg/CORVILLE-sans-items.png"
    [living_dark]="$tex/LivingRoom/BackgroundBlack.png"
    [menu]="$res/_Menu/Textures/Background.png"
  )
  for name in "${!bands[@]}"; do
    [ -f "${bands[$name]}" ] || fail "no picture ${bands[$name]} to recognise the screen by"
    convert "${bands[$name]}" -crop 1800x140+0+0 +repage -scale 10% "$look_dir/band-$name.miff"
  done
  convert -size 180x14 xc:black "$look_dir/band-black.miff"
  # The dialogue frame's lower right corner, where no text reaches (the answer box shares it).
  convert "$tex/DialogBox.png" -crop 80x60+1610+180 +repage "$look_dir/frame.miff"
  # The bag's "SAC" title, or its copy in the language the game is played in (VESSANE_E2E_LANGUAGE).
  local bag="$tex/Inventory.png"
  [ -z "${VESSANE_E2E_LANGUAGE:-}" ] || bag="$res/$VESSANE_E2E_LANGUAGE/_Game/Textures/Inventory.png"
  convert "$bag" -crop 160x60+470+20 +repage "$look_dir/bag.miff"
  # The chest's left iron band.
  convert "$tex/MiniGame_chest/chest.png" -crop 80x100+10+110 +repage "$look_dir/chest.miff"
  # What the flashlight shows left of the pointer when the pointer stands at (1100, 40).
  convert "$tex/LivingRoom/Background.png" -crop 160x80+920+0 +repage -scale 25% "$look_dir/lit.miff"
  # The lock's digits, drawn with the game's own font at its size, reduced to their shapes.
  for digit in 0 1 2 3 4 5 6 7 8 9; do
    convert -background black -fill white -font "$res/Fonts/font.ttf" -pointsize 150 "label:$digit" \
      -colorspace Gray -threshold 60% -trim +repage -gravity center -background black -extent 100x130 \
      "$look_dir/digit-$digit.miff"
  done
}

# mask_spot MASK COLOUR: a point of the view (x y) inside the zone a hit mask paints in that
# colour: the middle of the zone's bounding box, which must itself be painted.
mask_spot() {
  local box w h x y pixel
  box=$(convert "$1[0]" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format %@ info:)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "the mask $1 paints no $2 zone"
  w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]}
  x=$((BASH_REMATCH[3] + w / 2)) y=$((BASH_REMATCH[4] + h / 2))
  pixel=$(convert "$1[0]" -alpha off -format "%[pixel:p{$x,$y}]" info:)
  [ "$(convert xc:"$2" -format "%[pixel:p{0,0}]" info:)" = "$pixel" ] || fail "the $2 zone of $1 is hollow at $x,$y"
  echo "$x $y"
}

# difference A B: the mean absolute difference of two pictures of one size, 0 to 1.
difference() {
  local out
  out=$(compare -metric MAE "$1" "$2" null: 2>&1)
  out=${out#*(}
  echo "${out%)}"
}

# below LIMIT VALUE...: whether every value is below the limit.
below() {
  local limit="$1" value
  shift
  for value in "$@"; do
    awk "BEGIN { exit !($value < $limit) }" || return 1
  done
}

# park: the pointer where it hides nothing that is sampled and lies on nothing clickable.
park() {
  xdotool mousemove 960 560
  sleep 0.2
}

# snap: a screenshot, and the pieces of it the questions below look at.
snap() {
  xwd -root -silent >"$look_dir/shot.xwd" 2>/dev/null || fail "cannot take a screenshot"
  convert "$look_dir/shot.xwd" \
    \( +clone -crop 1800x140+0+0 +repage -scale 10% -write "$look_dir/now-band.miff" +delete \) \
    \( +clone -crop 80x60+1720+1010 +repage -write "$look_dir/now-frame.miff" +delete \) \
    \( +clone -crop 160x60+880+180 +repage -write "$look_dir/now-bag.miff" +delete \) \
    -crop 80x100+560+300 +repage "$look_dir/now-chest.miff" || fail "cannot read the screenshot"
}

# keep_snap FILE: the last screenshot as PNG, converted aside so that the game keeps the cores.
keep_snap() {
  cp "$look_dir/shot.xwd" "$look_dir/keep.xwd"
  nice convert "$look_dir/keep.xwd" "$1"
}

# band_room: the room whose background the last screenshot shows, "black", or "unknown".
band_room() {
  local name best="unknown" least=1 d
  for name in first_crossing grandmothers third_crossing cabaret_street bar living_dark menu black; do
    d=$(difference "$look_dir/now-band.miff" "$look_dir/band-$name.miff")
    if below "$least" "$d"; then
      least=$d
      best=$name
    fi
  done
  # A band matches when it is the background itself; the closest two rooms differ by 0.016.
  if below 0.006 "$least"; then echo "$best"; else echo "unknown"; fi
}

# band_is ROOM: whether the last screenshot shows that room (quicker than finding which one).
band_is() { below 0.006 "$(difference "$look_dir/now-band.miff" "$look_dir/band-$1.miff")"; }

bag_open() { below 0.04 "$(difference "$look_dir/now-bag.miff" "$look_dir/bag.miff")"; }
frame_showing() { below 0.04 "$(difference "$look_dir/now-frame.miff" "$look_dir/frame.miff")"; }
chest_open() { below 0.04 "$(difference "$look_dir/now-chest.miff" "$look_dir/chest.miff")"; }

# house_lit: in the living room, whether the flashlight lights the wall around the pointer.
house_lit() {
  xdotool mousemove 1100 40
  for _ in 1 2 3; do
    sleep 0.3
    xwd -root -silent | convert xwd:- -crop 160x80+920+0 +repage -scale 25% "$look_dir/now-lit.miff"
    below 0.08 "$(difference "$look_dir/now-lit.miff" "$look_dir/lit.miff")" && return 0
  done
  return 1
}

# read_wheel I: the digit the lock's wheel I shows in the last screenshot, or "?" if unsure.
read_wheel() {
  local digit score best=99999 second=99999 value="?"
  convert "$look_dir/shot.xwd" -crop "110x136+$((digit_xs[$1] - 55))+$((digit_y - 68))" +repage -channel B -separate \
    +channel -threshold 60% -trim +repage -gravity center -background black -extent 100x130 \
    "$look_dir/now-wheel.miff"
  for digit in 0 1 2 3 4 5 6 7 8 9; do
    score=$(compare -metric AE "$look_dir/now-wheel.miff" "$look_dir/digit-$digit.miff" null: 2>&1)
    score=${score%% *}
    if [ "$score" -lt "$best" ]; then
      second=$best
      best=$score
      value=$digit
    elif [ "$score" -lt "$second" ]; then
      second=$score
    fi
  done
  # A digit read right differs from its shape by a few hundred pixels, from the others by thousands.
  [ $((best * 3)) -lt "$second" ] && echo "$value" || echo "?"
}

# alive: fails with the game's exit status once its process is gone.
alive() {
  kill -0 "$game_pid" 2>/dev/null && return 0
  wait "$game_pid"
  local status=$?
  [ $status -gt 128 ] && fail "the game crashed: killed by signal $((status - 128)) ($(kill -l $((status - 128))))"
  fail "the game ended by itself with status $status"
}

# frames_drawn SECONDS: whether the game still draws frames: its own cursor, drawn each frame
# where the pointer is, must show in one spot and then leave it.
frames_drawn() {
  local deadline=$((SECONDS + $1))
  while [ $SECONDS -lt $deadline ]; do
    xdotool mousemove 100 560
    sleep 0.3
    xwd -root -silent | convert xwd:- -crop 64x64+100+560 +repage "$look_dir/live-a.miff"
    xdotool mousemove 100 760
    sleep 0.3
    xwd -root -silent | convert xwd:- -crop 64x64+100+560 +repage "$look_dir/live-b.miff"
    [ "$(compare -metric AE "$look_dir/live-a.miff" "$look_dir/live-b.miff" null: 2>&1 | cut -d' ' -f1)" -gt 20 ] &&
      return 0
    alive
  done
  return 1
}
