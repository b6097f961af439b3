#!/usr/bin/env bash
# A layer calls nothing of the layers above it: none of the symbols it leaves to others is one that
# a layer above it defines. An include that runs upward does not compile; a declaration written by
# hand still links, and this finds it. Prints each such call, demangled.
# Usage: calls.sh LAYER_ARCHIVE_OR_OBJECT [ARCHIVE_OF_A_LAYER_ABOVE...]
set -euo pipefail
layer="$1"
shift
(($#)) || exit 0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Strong definitions only: the weak ones (inline functions, templates) are made wherever they are used.
strong() { nm --defined-only --extern-only "$@" | awk 'NF == 3 && $2 ~ /^[A-TX-Z]$/ { print $3 }' | sort -u; }
strong "$@" >"$work/above"
strong "$layer" >"$work/own"
nm --undefined-only "$layer" | awk '$1 == "U" { print $2 }' | sort -u | comm -23 - "$work/own" >"$work/needed"
comm -12 "$work/needed" "$work/above" >"$work/upward"
if [ -s "$work/upward" ]; then
  echo "$(basename "$layer") calls the layers above it:"
  c++filt <"$work/upward" | sed 's/^/  /'
  exit 1
fi
