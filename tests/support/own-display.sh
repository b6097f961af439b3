# Sourced by a script that shows something: when no display is set, starts an X server of the
# script's own (Xvfb, the screen the game is tested on) and sets DISPLAY to it until the script
# ends. The server takes a free display itself (-displayfd), so that any number of scripts start
# theirs side by side. A script that sets a trap on EXIT of its own calls own_display_stop in it.
own_display_server=""
own_display_stop() {
  [ -n "$own_display_server" ] && kill "$own_display_server" 2>/dev/null
  [ -n "$own_display_server" ] && rm -f "$own_display_file"
  own_display_server=""
}
if [ -z "${DISPLAY:-}" ]; then
  own_display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$own_display_file" >/dev/null 2>&1 &
  own_display_server=$!
  trap own_display_stop EXIT
  own_display_deadline=$((SECONDS + 30))
  until grep -q . "$own_display_file" 2>/dev/null; do
    if ! kill -0 "$own_display_server" 2>/dev/null || [ $SECONDS -ge $own_display_deadline ]; then
      echo "$0: no display, and Xvfb did not start" >&2
      exit 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$own_display_file")"
fi
