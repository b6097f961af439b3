#!/usr/bin/env bash
# The catalogues' check refuses every kind of fault a translator can leave, each with its reason,
# and passes a catalogue that has none.
# Usage: check.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail
check="$1/po/check.sh"
out="$2/catalogue-check"
rm -rf "$out" && mkdir -p "$out"
cd "$out"

header='msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: en\n"
'
printf '%s\n#, c-format\nmsgid "%%s : "\nmsgstr ""\n\nmsgid "oui"\nmsgstr ""\n' "$header" > sources.pot
cp sources.pot template.pot
good='#, c-format
msgid "%s : "
msgstr "%s: "

msgid "oui"
msgstr "yes"
'
failures=0
# NAME, what the catalogue holds, the words the refusal must say ("" for a catalogue that passes).
expect() {
  local name="$1" body="$2" words="$3" template="${4:-template.pot}"
  printf '%s\n%s' "$header" "$body" > "$name.po"
  if bash "$check" sources.pot "$template" "$name.po" "$name.mo" > "$name.log" 2>&1; then
    [ -z "$words" ] && return
    echo "FAIL $name: passed, expected a refusal saying '$words'"
  else
    [ -n "$words" ] && grep -q -- "$words" "$name.log" && return
    echo "FAIL $name: $(cat "$name.log")"
  fi
  failures=$((failures + 1))
}
expect good "$good" ""
expect untranslated "${good/msgstr \"yes\"/msgstr \"\"}" "without a translation"
expect fuzzy "${good/msgid \"oui\"/#, fuzzy
msgid \"oui\"}" "fuzzy"
expect stale "$good
msgid \"non\"
msgstr \"no\"
" "no longer have"
expect obsolete "$good
#~ msgid \"non\"
#~ msgstr \"no\"
" "obsolete"
expect format "${good/msgstr \"%s: \"/msgstr \"%d: \"}" "msgfmt found faults"
printf '%s\nmsgid "oui"\nmsgstr ""\n' "$header" > short.pot
expect template "$good" "lacks texts of the sources" short.pot
if [ "$failures" -eq 0 ]; then
  echo "The check refuses each fault and passes a sound catalogue"
fi
exit "$failures"
