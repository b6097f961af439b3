#!/usr/bin/env bash
# The game installed to a prefix of its own, as a player or a packager installs it: every file in
# its place and nothing else, the desktop files valid, the command line, the game started from an
# unrelated working directory keeping the volumes and the text speed set in OPTIONS for its next
# start, in a window when asked, and without its data saying where it looked.
# Usage: installed.sh BUILD_DIR OUTPUT_DIR
source "$(dirname "$0")/../e2e/lib/common.sh"
build="$(realpath "$1")"
out="$(realpath -m "$2")/install-installed"
rm -rf "$out"
mkdir -p "$out"
prefix="$out/prefix"
cmake --install "$build" --prefix "$prefix" >"$out/install.log" 2>&1 || fail "cmake --install: $(tail -n 5 "$out/install.log")"
game="$prefix/games/vessane"
id=io.github.vessane

# Every file in its place, and nothing else: the game alone in games/, its film module in its
# private library folder, its data the build's resource tree less the generator's stamp and the
# icons, which are in the icon theme.
expected="$out/expected.txt"
{
  echo ./games/vessane
  echo ./lib/games/vessane/film.so
  printf '%s\n' ./share/applications/$id.desktop ./share/metainfo/$id.metainfo.xml \
    ./share/man/man6/vessane.6.gz ./share/man/fr/man6/vessane.6.gz ./share/doc/vessane/copyright ./share/doc/vessane/NOTICE.md \
    ./share/doc/vessane/changelog.gz
  (cd "$build/Resources" && find . -type f ! -name .generated ! -path './icons/*' | sed 's|^\.|./share/games/vessane/Resources|')
  (cd "$build/Resources" && find ./icons -type f | sed 's|^\.|./share|')
} | sort >"$expected"
(cd "$prefix" && find . -type f | sort) >"$out/installed.txt"
diff "$expected" "$out/installed.txt" >"$out/difference.txt" ||
  fail "installed files differ from what the game needs: $(head -c 2000 "$out/difference.txt")"
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "the ${size} px icon is not ${size} px"
done
# The scalable icon: SVG, square, drawn in shapes (no picture of pixels inside).
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
file -b "$svg" | grep -q "SVG Scalable Vector Graphics image" || fail "the scalable icon is not SVG: $(file -b "$svg")"
grep -q '<svg[^>]* width="200px" height="200px"' "$svg" || fail "the scalable icon is not square: $(head -c 300 "$svg")"
! grep -q '<image' "$svg" || fail "the scalable icon holds a picture of pixels"

# The desktop entry, the metainfo and the two together with their icon, as a software centre reads
# them; the newest release is this version; the man page renders without a warning.
desktop-file-validate "$prefix/share/applications/$id.desktop" >"$out/desktop.txt" 2>&1 ||
  fail "desktop-file-validate: $(cat "$out/desktop.txt")"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >"$out/metainfo.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$out/metainfo.txt")"
appstreamcli validate-tree --no-net --pedantic "$prefix" >"$out/tree.txt" 2>&1 || fail "appstreamcli validate-tree: $(cat "$out/tree.txt")"
version="$(env -u DISPLAY "$game" --version | cut -d' ' -f2)"
newest="$(grep -o '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml" | head -n 1 | cut -d'"' -f2)"
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the game is $version"
# Each screenshot the metainfo names is one of the repository's, of the size it states.
source_dir="$(realpath "$(dirname "$0")/../..")"
grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*' "$prefix/share/metainfo/$id.metainfo.xml" |
  sed -E 's|.*width="([0-9]+)" height="([0-9]+)">.*/docs/screenshots/(.*)|\1x\2 \3|' >"$out/screenshots.txt"
[ -s "$out/screenshots.txt" ] || fail "the metainfo shows no screenshot of the repository"
while read -r size shot; do
  [ "$(identify -format %wx%h "$source_dir/docs/screenshots/$shot" 2>/dev/null)" = "$size" ] ||
    fail "the screenshot docs/screenshots/$shot is missing or not $size"
done <"$out/screenshots.txt"
MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/vessane.6.gz" >"$out/man.txt" 2>"$out/man.err" ||
  fail "the man page does not render"
[ ! -s "$out/man.err" ] || fail "the man page: $(cat "$out/man.err")"
grep -q -- "--windowed" "$out/man.txt" || fail "the man page does not name --windowed"
# Its sections in the order of man-pages(7) (the keys after the options), the short option and
# every variable the game reads.
sections=$(zcat "$prefix/share/man/man6/vessane.6.gz" | sed -n 's/^\.SH //p' | tr '\n' '/')
[ "$sections" = "NAME/SYNOPSIS/DESCRIPTION/OPTIONS/KEYS/EXIT STATUS/ENVIRONMENT/FILES/SEE ALSO/" ] ||
  fail "the man page's sections are out of order: $sections"
for word in -h HOME XDG_CONFIG_HOME DISPLAY; do
  grep -qw -- "$word" "$out/man.txt" || fail "the man page does not name $word"
done
MANWIDTH=80 man --warnings -l "$prefix/share/man/fr/man6/vessane.6.gz" >"$out/man-fr.txt" 2>"$out/man-fr.err" ||
  fail "the French man page does not render"
[ ! -s "$out/man-fr.err" ] || fail "the French man page: $(cat "$out/man-fr.err")"
sections=$(zcat "$prefix/share/man/fr/man6/vessane.6.gz" | sed -n 's/^\.SH //p' | tr '\n' '/')
[ "$sections" = 'NOM/SYNOPSIS/DESCRIPTION/OPTIONS/TOUCHES/"CODE DE RETOUR"/ENVIRONNEMENT/FICHIERS/"VOIR AUSSI"/' ] ||
  fail "the French man page's sections are out of order: $sections"
for word in -h HOME XDG_CONFIG_HOME DISPLAY; do
  grep -qw -- "$word" "$out/man-fr.txt" || fail "the French man page does not name $word"
done

# The command line, without a display: the usage and the version open no window.
# expect NAME STATUS ARGUMENT...: the game given these arguments ends by itself with this status.
expect() {
  local name="$1" expected="$2" status
  shift 2
  (cd / && timeout 20 env -u DISPLAY "$game" "$@") >"$out/$name.out" 2>"$out/$name.err"
  status=$?
  [ "$status" -eq "$expected" ] || fail "$name: status $status, not $expected: $(cat "$out/$name.err")"
}
expect version 0 --version
grep -qxE 'Vessane [0-9]+\.[0-9]+\.[0-9]+' "$out/version.out" || fail "--version: $(cat "$out/version.out")"
[ ! -s "$out/version.err" ] || fail "--version wrote an error: $(cat "$out/version.err")"
expect help 0 --help
head -n 1 "$out/help.out" | grep -q '^Usage: vessane' || fail "--help: $(head -c 500 "$out/help.out")"
[ ! -s "$out/help.err" ] || fail "--help wrote an error: $(cat "$out/help.err")"
expect unknown 2 --bogus
[ ! -s "$out/unknown.out" ] || fail "an unknown argument printed $(cat "$out/unknown.out")"
[ "$(wc -l <"$out/unknown.err")" -eq 1 ] && grep -qF -- "'--bogus'" "$out/unknown.err" ||
  fail "an unknown argument: $(cat "$out/unknown.err")"
# A refused argument of 100 KB holding an escape reaches the terminal as one short line of text.
expect escaped 2 "$(printf -- '--\033[2J')$(head -c 100000 /dev/zero | tr '\0' x)"
[ "$(wc -l <"$out/escaped.err")" -eq 1 ] && [ "$(wc -c <"$out/escaped.err")" -lt 200 ] &&
  ! grep -q $'\033' "$out/escaped.err" && grep -qF -- "'--\x1b[2Jxxx" "$out/escaped.err" ||
  fail "a long argument with an escape: $(head -c 300 "$out/escaped.err" | cat -v)"
# The usage into a full disk is an error.
(cd / && timeout 20 env -u DISPLAY "$game" --help) >/dev/full 2>"$out/full.err"
status=$?
[ "$status" -eq 1 ] && grep -qxF "vessane: the usage cannot be written (No space left on device)" "$out/full.err" ||
  fail "--help into a full disk: status $status, $(cat "$out/full.err")"

# The slider's knob: where its lantern shows on a screenshot, and where a volume puts it.
bar_x=${music_bar[0]}
bar_w=${music_bar_size[0]}
knob_y=$((music_bar[1] + music_bar_size[1] / 2 + 10))
# knob_in SHOT: the x of the brightest column under the bar, and its brightness (0 to 255): the
# lantern's is well over 100, the menu's night under the same place never is.
knob_in() {
  convert "$1" -crop $((bar_w + 40))x50+$((bar_x - 20))+400 +repage -colorspace Gray -scale $((bar_w + 40))x1! \
    -depth 8 txt:- | sed -nE 's/^([0-9]+),0: \(([0-9.]+).*/\1 \2/p' | sort -k2 -n | tail -n 1 |
    awk -v left=$((bar_x - 20)) '{ print $1 + left, int($2) }'
}
# options_shown SHOT: the options screen, its knob lit, is on the screen.
options_shown() {
  screenshot "$1"
  [ "$(knob_in "$1" | cut -d' ' -f2)" -gt 100 ]
}
# near A B: the two x differ by at most 2 px (the lantern's brightest column against its middle).
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
knob_for() { awk -v v="$1" -v x="$bar_x" -v w="$bar_w" 'BEGIN { printf "%d", x + v / 100 * w }'; }
music_lines() { grep -c '^music : ' "$console"; }
more_music_than() { [ "$(music_lines)" -gt "$1" ]; }
last_volume() { grep '^music : ' "$console" | tail -n 1 | cut -d' ' -f3; }
# open_options SHOT: from the menu, once it is up; the mouse is then moved away from the sliders.
open_options() {
  wait_for_menu
  click "${menu_options[@]}"
  xdotool mousemove 1800 600
  eventually 30 options_shown "$1" || fail "the options never showed (see $1)"
}
settings="$XDG_CONFIG_HOME/vessane/settings.ini"
# The text speed's choices below the sliders: whether a choice's words show lit in the frame's gold.
instant_words=147x25+1577+985
normal_words=106x27+1437+983
gilded() {
  [ "$(convert "$1" -crop "$2" +repage -fx '(r > 0.59 && r - b > 0.27 && g - b > 0.16) ? 1 : 0' \
    -format '%[fx:mean > 0.05 ? 1 : 0]' info:)" = 1 ]
}
instant_lit() { gilded "$1" $instant_words && ! gilded "$1" $normal_words; }
instant_lit_now() {
  screenshot "$1"
  instant_lit "$1"
}

# First run, from an unrelated working directory, with no settings kept yet: the knob at 50 %,
# dragged 8 px at a time, each step once the game has seen it (it prints the volume it took);
# then the game ends on the options screen.
start_game "$game" "$out/first.txt" /
open_options "$out/first-default.png"
x=$(knob_for 50)
near "$(knob_in "$out/first-default.png" | cut -d' ' -f1)" "$x" ||
  fail "the knob does not start at 50 % (see $out/first-default.png)"
xdotool mousemove "$x" "$knob_y"
sleep 0.2
xdotool mousedown 1
while [ "$x" -gt 700 ]; do
  x=$((x - 8))
  seen=$(music_lines)
  xdotool mousemove "$x" "$knob_y"
  eventually 10 more_music_than $((seen + 1)) || fail "the knob did not follow to $x"
done
xdotool mouseup 1
xdotool mousemove 1800 600
set_volume=$(last_volume)
grep -qF "No settings are kept yet in $settings" "$out/first.txt.err" || fail "no line about the missing settings: $(cat "$out/first.txt.err")"
sleep 0.5
screenshot "$out/first-options.png"
left_at=$(knob_in "$out/first-options.png" | cut -d' ' -f1)
near "$left_at" "$(knob_for "$set_volume")" ||
  fail "after the drag the knob shows at $left_at, not at $(knob_for "$set_volume") (see $out/first-options.png)"
# The text speed, normal at first, made instant with a click on its words.
gilded "$out/first-options.png" $normal_words && ! gilded "$out/first-options.png" $instant_words ||
  fail "the text speed is not shown normal at first (see $out/first-options.png)"
click 1650 997
xdotool mousemove 1800 600
eventually 10 instant_lit_now "$out/first-instant.png" ||
  fail "a click on instantanée did not light it (see $out/first-instant.png)"
press_key Escape
wait_exit 20 || fail "the first run ended with an error"
[ -f "$settings" ] || fail "no settings were kept in $settings"
grep -qx 'text_speed=instant' "$settings" || fail "the text speed was not kept: $(cat "$settings")"
kept=$(sed -n 's/^music_volume=//p' "$settings")
awk "BEGIN { d = $kept - $set_volume; exit !(d < 0.001 && d > -0.001) }" ||
  fail "the music volume was $set_volume, $settings keeps $kept"
grep -qx 'sound_volume=50' "$settings" || fail "the sound volume changed: $(cat "$settings")"

# Second run, from another working directory: the knob starts where the first left it.
start_game "$game" "$out/second.txt" /tmp
open_options "$out/second-options.png"
! grep -q settings "$out/second.txt.err" || fail "the kept settings were refused: $(cat "$out/second.txt.err")"
starts_at=$(knob_in "$out/second-options.png" | cut -d' ' -f1)
near "$starts_at" "$left_at" ||
  fail "the knob starts at $starts_at, the first run left it at $left_at (see $out/second-options.png)"
instant_lit "$out/second-options.png" ||
  fail "the second run does not show the text speed kept, instant (see $out/second-options.png)"
press_key Escape
wait_exit 20 || fail "the second run ended with an error"

# --windowed: the game opens in the window F5 would give it, the whole world scaled into it.
start_game "$game" "$out/windowed.txt" / --windowed
# Asks xdotool for the game's window size, once the window is there.
windowed() {
  local window
  window=$(xdotool search --name '^Vessane$' | head -n 1)
  [ -n "$window" ] && geometry=$(xdotool getwindowgeometry "$window" | tr -d ' ')
}
eventually 30 windowed || fail "--windowed opened no window named Vessane"
echo "$geometry" | grep -q "Geometry:1728x972" || fail "--windowed: not the 1728 x 972 window: $geometry"
wait_for_menu
press_key Escape
wait_exit 20 || fail "the windowed game ended with an error"

# Without its film module the installed game says so in one line, and a new game goes on past
# its opening film, counted as missing, to the first room.
mv "$prefix/lib/games/vessane/film.so" "$out/film.so"
start_game "$game" "$out/no-film.txt" /
wait_for_menu
click "${menu_play[@]}"
wait_for_line "Init inventory" 1 60
press_key Escape
wait_exit 20 || fail "the game without its film module ended with an error"
mv "$out/film.so" "$prefix/lib/games/vessane/film.so"
[ "$(grep -c "Films cannot be played" "$out/no-film.txt.err")" -eq 1 ] &&
  grep -qF "$prefix/lib/games/vessane/film.so" "$out/no-film.txt.err" ||
  fail "without its film module: $(cat "$out/no-film.txt.err")"

# Without its data the installed game says where it looked, in both layouts, and ends.
mv "$prefix/share/games/vessane/Resources" "$out/moved"
(cd / && timeout 20 "$game") >"$out/no-data.out" 2>"$out/no-data.err"
status=$?
mv "$out/moved" "$prefix/share/games/vessane/Resources"
[ "$status" -eq 1 ] || fail "without its data the game ended with $status"
grep -qF "not where it looks for them: $prefix/Resources nor $prefix/share/games/vessane/Resources (No such file" \
  "$out/no-data.err" || fail "without its data: $(cat "$out/no-data.err")"
echo "installed: OK"
