#!/usr/bin/env bash
# Checks a language's catalogue against the texts of the sources, then compiles it.
# Usage: po/check.sh EXTRACTED.pot TEMPLATE.pot LANGUAGE.po OUTPUT.mo
# EXTRACTED.pot is what xgettext gathers from the sources now, TEMPLATE.pot the template kept in po/.
# Fails, saying why, when the template is not the sources' texts, when a text of the sources has no
# translation (or a fuzzy one), when the catalogue holds a text the sources no longer have (stale or
# obsolete), or when msgfmt finds a fault (a format that does not match, a bad header).
set -euo pipefail
extracted="$1" template="$2" po="$3" mo="$4"
name="$(basename "$po")"
fail() {
  echo "po/$name: $*" >&2
  exit 1
}
msgcmp --use-untranslated "$template" "$extracted" 2>/dev/null ||
  fail "po/vessane.pot lacks texts of the sources: run 'cmake --build BUILD --target update-po'"
msgcmp --use-untranslated "$extracted" "$template" 2>/dev/null ||
  fail "po/vessane.pot holds texts the sources no longer have: run 'cmake --build BUILD --target update-po'"
msgcmp "$po" "$extracted" || fail "texts without a translation, or with a fuzzy one (above)"
msgcmp --use-untranslated --use-fuzzy "$extracted" "$po" || fail "texts that the sources no longer have (above)"
if [ -n "$(msgattrib --only-obsolete --no-wrap "$po")" ]; then
  fail "obsolete entries (#~): remove them"
fi
if [ -n "$(msgattrib --only-fuzzy --no-wrap "$po")" ]; then
  fail "fuzzy entries: translate them and remove the fuzzy flag"
fi
msgfmt --check --output-file="$mo" "$po" || fail "msgfmt found faults (above)"
