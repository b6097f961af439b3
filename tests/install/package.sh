#!/usr/bin/env bash
# The Debian package, built by CPack from this build: free of lintian's errors, a game of Debian's
# games section with the libraries it links as dependencies, and, unpacked into a root of its own,
# a game that starts from there up to its menu.
# Usage: package.sh BUILD_DIR OUTPUT_DIR
source "$(dirname "$0")/../e2e/lib/common.sh"
build="$(realpath "$1")"
out="$(realpath -m "$2")/install-package"
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || fail "cpack: $(tail -n 20 "$out/cpack.log")"
deb="$(ls "$out"/vessane_*.deb)"
[ -f "$deb" ] || fail "no package in $out"

# lintian's warnings stay in its report; an error fails.
lintian --fail-on error --info "$deb" >"$out/lintian.txt" 2>&1 || fail "lintian: $(grep -v '^N:' "$out/lintian.txt")"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section), not games"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsfml-graphics2.5 libsfml-audio2.5 libavcodec libavformat libopenal1 libx11-6; do
  grep -qF "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done

root="$out/root"
dpkg-deb -x "$deb" "$root"
appstreamcli validate-tree --no-net --pedantic "$root" >"$out/tree.txt" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$out/tree.txt")"
# Stripped: no debugging sections are packaged.
if readelf -S "$root/usr/games/vessane" | grep -q '\.debug_info'; then
  fail "the packaged game is not stripped"
fi

start_game "$root/usr/games/vessane" "$out/console.txt" /
wait_for_line "Remove a loader" 2 60
menu_drawn() {
  local top
  screenshot "$out/menu.png"
  for top in 123 440 756; do
    brighter "$out/menu.png" 0.05 "380x90+210+$((top + 3))" || return 1
  done
}
eventually 30 menu_drawn || fail "the packaged game's menu misses a button (see $out/menu.png)"
# The opening film plays from the film module the package carries: it shows before the first room.
click 400 170
wait_for_line "Game intro constructor" 1 30
film_shown() {
  screenshot "$out/film.png"
  ! grep -qxF "Init inventory" "$console" && brighter "$out/film.png" 0.02
}
eventually 30 film_shown ||
  fail "the packaged game shows no opening film: $(cat "$console.err") (see $out/film.png)"
press_key Escape
wait_exit 20 || fail "the packaged game ended with an error"
echo "package: OK"
