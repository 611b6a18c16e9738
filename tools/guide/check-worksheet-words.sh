#!/usr/bin/env bash
# Checks that each worksheet names the buttons as the window names them in its
# language: the English one by the captions, worksheet-LANG.md by the
# translations in translations/korvelix_LANG.ts, in bold, as the pupils press
# them.
#
# usage: check-worksheet-words.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
failures=0
buttons=("START" "EMPTY COUNTER" "FINISH" "FIT")

check() {
    local sheet=$1 word=$2
    grep -qF -- "**$word**" "$sheet" ||
        { echo "FAIL: $(basename "$sheet") does not name the button **$word**" >&2; failures=$((failures + 1)); }
}

for button in "${buttons[@]}"; do check "$source_dir/docs/worksheet.md" "$button"; done
for catalogue in "$source_dir"/translations/korvelix_*.ts; do
    lang=$(basename "$catalogue" .ts)
    lang=${lang#korvelix_}
    sheet="$source_dir/docs/worksheet-$lang.md"
    [ -f "$sheet" ] || { echo "FAIL: no worksheet in $lang" >&2; failures=$((failures + 1)); continue; }
    for button in "${buttons[@]}"; do
        word=$(xmllint --xpath "string((//message[source='$button']/translation)[1])" "$catalogue")
        [ -n "$word" ] || { echo "FAIL: $lang has no word for $button" >&2; failures=$((failures + 1)); continue; }
        check "$sheet" "$word"
    done
done
[ "$failures" -eq 0 ] || exit 1
echo "every worksheet names the buttons as the window does"
