#!/usr/bin/env bash
# The language the real game speaks on its first start, from the environment alone on a system
# that has only the C locales, and from the player's kept choice later: the menu's play button
# shows the word of that language.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/look.sh"
game="$1"
out="$2/e2e-language"
rm -rf "$out"
mkdir -p "$out"
resources="$(dirname "$(realpath "$game")")/../Resources"
look_dir="$out"
# The middle of the play button, where its word is engraved.
word="240x50"
convert "$resources/_Menu/Textures/PlayButton.png" -crop "$word+80+22" +repage "$out/fr.miff"
convert "$resources/en/_Menu/Textures/PlayButton.png" -crop "$word+80+22" +repage "$out/en.miff"

# plays_in NAME LANGUAGE [VARIABLE=VALUE...]: the game started with only those locale variables
# shows its menu in that language.
plays_in() {
  local name="$1" language="$2" other
  shift 2
  [ "$language" = en ] && other=fr || other=en
  local assignment
  unset LANGUAGE LC_ALL LC_MESSAGES LANG
  for assignment in "$@"; do export "${assignment?}"; done
  start_game "$game" "$out/$name.txt" /tmp
  unset LANGUAGE LC_ALL LC_MESSAGES LANG
  wait_for_line "Remove a loader" 2 60
  shows_word() {
    xdotool mousemove 960 1000
    screenshot "$out/$name.png"
    convert "$out/$name.png" -crop "$word+280+145" +repage "$out/$name.miff"
    below 0.03 "$(difference "$out/$name.miff" "$out/$language.miff")"
  }
  eventually 20 shows_word || fail "$name: the menu is not in $language (see $out/$name.png)"
  below 0.03 "$(difference "$out/$name.miff" "$out/$other.miff")" && fail "$name: the two languages' buttons look alike"
  press_key Escape
  wait_exit 20 || fail "$name: the game did not end on Escape"
}

plays_in unset fr
plays_in c-locale fr LANG=C.UTF-8
plays_in english en LANG=en_GB.UTF-8
plays_in french fr LANG=fr_FR.UTF-8
plays_in language-list en LANGUAGE=de:en_US LANG=C
plays_in lc-all-first fr LC_ALL=C LANG=en_GB.UTF-8
# Once chosen and kept, the player's language holds whatever the environment says.
mkdir -p "$XDG_CONFIG_HOME/vessane"
printf 'language=en\n' >"$XDG_CONFIG_HOME/vessane/settings.ini"
plays_in kept en LANG=fr_FR.UTF-8
echo "language: OK"
