#!/usr/bin/env bash
# A resource tree with missing, empty, truncated and garbage files: the game still starts,
# shows what it can, plays on into the first room, and quits cleanly.
source "$(dirname "$0")/lib/common.sh"
game="$1"
out="$2/e2e-bad-resources"
rm -rf "$out"
mkdir -p "$out/tree/bin"
cp "$game" "$out/tree/bin/"
cp -r "$(dirname "$game")/../Resources" "$out/tree/Resources"
# The film module, so that the damaged film reaches the player.
cp -r "$(dirname "$game")/../lib" "$out/tree/lib"
res="$out/tree/Resources"

missing() { rm -f "$res/$1"; }
empty() { : >"$res/$1"; }
truncated() { local size; size=$(stat -c %s "$res/$1"); truncate -s $((size / 2)) "$res/$1"; }
garbage() { local size; size=$(stat -c %s "$res/$1"); head -c "$size" /dev/urandom >"$res/$1"; }

missing "_Menu/Textures/LeaveButton.png"
garbage "_Menu/Textures/Background.png"
truncated "_Menu/Textures/Validate clic.png"
empty "Fonts/Cardinal.ttf"
truncated "Fonts/font.ttf"
truncated "_Menu/Musics/menu.ogg"
garbage "_Game/Sounds/Player_Map_Writing_01.ogg"
empty "_Game/Textures/curseur loupe.png"
truncated "videos/debut de partie.mp4"
garbage "_Game/Textures/Trap/collider.psd"
missing "_Game/Textures/Charactere/hansel attaché.png"
garbage "_Game/Musics/La maison.ogg"
empty "_Game/Textures/DialogBox.png"
garbage "Shaders/LightShader.frag"
truncated "WindowIcon.png"

start_game "$out/tree/bin/$(basename "$game")" "$out/console.txt" "$out"
wait_for_menu
sleep 0.5
screenshot "$out/menu.png"
click "${menu_play[@]}"
wait_for_line "[Game]" 1 30
wait_for_line "Expo trap constructor" 1 120
sleep 0.5
press_key i
wait_for_line "Open inventory" 1 10
press_key i
wait_for_line "Close inventory" 1 10
screenshot "$out/trap-room.png"
press_key Escape
wait_exit 20
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q "WindowIcon.png" "$console.err" || fail "no line names the damaged window icon: $(cat "$console.err")"
echo "bad resources: OK"
