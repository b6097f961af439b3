#!/usr/bin/env bash
# The Debian package, built by CPack from this build: the same to the byte as the package of a
# second build of the same sources in another folder, free of lintian's errors (bindings at the
# start included), a game of Debian's games section with the libraries it links as dependencies,
# and, unpacked into a root of its own, a game that starts from there up to its menu.
# Usage: package.sh BUILD_DIR OUTPUT_DIR
source "$(dirname "$0")/../e2e/lib/common.sh"
build="$(realpath "$1")"
out="$(realpath -m "$2")/install-package"
source_dir="$(realpath "$(dirname "$0")/../..")"
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || fail "cpack: $(tail -n 20 "$out/cpack.log")"
deb="$(ls "$out"/vessane_*.deb)"
[ -f "$deb" ] || fail "no package in $out"

# The second build: the packaged files alone, configured as this one, in a folder of another name
# and depth, from the same resource tree.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
type="$(cached CMAKE_BUILD_TYPE)"
flags="CMAKE_CXX_FLAGS_${type^^}"
again="$out/a/second/build"
cmake -S "$source_dir" -B "$again" -DCMAKE_BUILD_TYPE="$type" -D"$flags=$(cached "$flags")" \
  -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" -DVESSANE_MAINTAINER="$(cached VESSANE_MAINTAINER)" \
  -DVESSANE_TESTS=OFF -DVESSANE_BENCH=OFF -DVESSANE_RESOURCES_FROM="$build/Resources" >"$out/again.log" 2>&1 &&
  cmake --build "$again" -j "$(nproc)" --target vessane_game vessane_film vessane_manual vessane_resources \
    >>"$out/again.log" 2>&1 &&
  cpack --config "$again/CPackConfig.cmake" -B "$out/again" >>"$out/again.log" 2>&1 ||
  fail "the second build: $(tail -n 20 "$out/again.log")"
if ! cmp -s "$deb" "$out/again/$(basename "$deb")"; then
  dpkg-deb -x "$deb" "$out/first-files"
  dpkg-deb -x "$out/again/$(basename "$deb")" "$out/second-files"
  fail "two builds in two folders give two packages: $(diff -rq "$out/first-files" "$out/second-files" | head -n 20;
    cmp "$deb" "$out/again/$(basename "$deb")")"
fi

# lintian's warnings stay in its report; an error fails, and so does a binary whose symbols are
# bound lazily, which keeps its table of addresses writable.
lintian --fail-on error --info "$deb" >"$out/lintian.txt" 2>&1 || fail "lintian: $(grep -v '^N:' "$out/lintian.txt")"
! grep -q "hardening-no-bindnow" "$out/lintian.txt" || fail "lintian: $(grep hardening-no-bindnow "$out/lintian.txt")"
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
wait_for_menu
menu_drawn() {
  local top
  screenshot "$out/menu.png"
  for top in "${menu_button_tops[@]}"; do
    brighter "$out/menu.png" 0.05 "380x90+$((menu_button_left + 10))+$((top + 3))" || return 1
  done
}
eventually 30 menu_drawn || fail "the packaged game's menu misses a button (see $out/menu.png)"
# The opening film plays from the film module the package carries: it shows before the first room.
click "${menu_play[@]}"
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
