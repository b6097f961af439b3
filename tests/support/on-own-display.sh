#!/usr/bin/env bash
# Runs a command on a display: the one set, or an X server of its own. Usage: on-own-display.sh COMMAND...
source "$(dirname "$0")/own-display.sh"
"$@"
