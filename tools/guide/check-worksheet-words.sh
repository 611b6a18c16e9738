#!/usr/bin/env bash
# Checks that each worksheet speaks the window's words in its language: the
# buttons by their captions, in bold, as the pupils press them, and the terms
# of worksheet-terms.tsv (the half-life, the counts, the count rate, the
# sample, the report, the copied table's column headers, the number of
# nuclei) in one of the forms listed there, never by another name. The
# English sheet is held to the window's own texts, worksheet-LANG.md to the
# translations in translations/korvelix_LANG.ts.
#
# usage: check-worksheet-words.sh SOURCE_DIR
set -euo pipefail
# The sheets and the patterns are UTF-8, and letters are letters in any script.
export LC_ALL=C.UTF-8
source_dir=$1
terms="$(dirname "$0")/worksheet-terms.tsv"
failures=0
buttons=("START" "EMPTY COUNTER" "FINISH" "FIT")

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The window's text for an English one in the language's catalogue (the
# English text itself for English).
windowText() {
    local lang=$1 text=$2
    if [ "$lang" = en ]; then
        echo "$text"
    else
        xmllint --xpath "string((//message[normalize-space(source)='$text']/translation)[1])" \
            "$source_dir/translations/korvelix_$lang.ts"
    fi
}

sheetOf() {
    [ "$1" = en ] && echo "$source_dir/docs/worksheet.md" || echo "$source_dir/docs/worksheet-$1.md"
}

checkButtons() {
    local lang=$1 sheet=$2 button word
    for button in "${buttons[@]}"; do
        word=$(windowText "$lang" "$button")
        [ -n "$word" ] || { fail "$lang has no word for $button"; continue; }
        grep -qF -- "**$word**" "$sheet" || fail "$(basename "$sheet") does not name the button **$word**"
    done
}

# A term in a sheet whose lines are joined: the window's own text holds one of
# its forms, the sheet writes one of them, and wherever the sheet uses one of
# the other names, that place is one of the forms.
checkTerm() {
    local lang=$1 sheet=$2 text=$3 forms=$4 others=$5 prose=$6 window='' stray name
    name=$(basename "$sheet")
    if [ "$text" != 10000 ]; then
        window=$(windowText "$lang" "$text")
        [ -n "$window" ] || { fail "$lang has no text for \"$text\""; return; }
        grep -qiE -- "\\b($forms)" <<<"$window" ||
            fail "$lang's terms for \"$text\" ($forms) miss the window's \"$window\""
    fi
    grep -qiE -- "\\b($forms)" <<<"$prose" || fail "$name never writes \"$text\" as the window does ($forms)"
    [ -n "$others" ] || return 0
    stray=$(sed -E "s#\\b($forms)#@#gI" <<<"$prose" | grep -oiE -- "\\b($others)" | sort -u | paste -sd, -) || true
    [ -z "$stray" ] || fail "$name says \"$stray\" for the window's \"${window:-$text}\" ($forms)"
}

checkSheet() {
    local lang=$1 sheet prose text forms others
    sheet=$(sheetOf "$lang")
    [ -f "$sheet" ] || { fail "no worksheet in $lang"; return; }
    checkButtons "$lang" "$sheet"
    prose=$(tr '\n' ' ' <"$sheet" | tr -s ' ')
    # Every term the English sheet is held to, in this language too.
    while IFS= read -r text; do
        fail "worksheet-terms.tsv lists no $lang form of \"$text\""
    done < <(awk -F'\t' -v lang="$lang" '
        $1 == "en" { order[++n] = $2 }
        $1 == lang { listed[$2] = 1 }
        END { for (i = 1; i <= n; ++i) if (!listed[order[i]]) print order[i] }' "$terms")
    while IFS=$'\t' read -r _ text forms others; do
        checkTerm "$lang" "$sheet" "$text" "$forms" "$others" "$prose"
    done < <(awk -F'\t' -v lang="$lang" '$1 == lang' "$terms")
}

checkSheet en
for catalogue in "$source_dir"/translations/korvelix_*.ts; do
    lang=$(basename "$catalogue" .ts)
    checkSheet "${lang#korvelix_}"
done
[ "$failures" -eq 0 ] || exit 1
echo "every worksheet names the buttons and the terms as the window does"
