#!/usr/bin/env bash
# Checks that the worksheet words check fails on a sheet that names a thing
# otherwise than the window: each case below puts one wrong word into a copy
# of one sheet (one place only), and the check must fail, naming it.
#
# usage: check-worksheet-words-catches.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
source_dir=$1
check="$(dirname "$0")/check-worksheet-words.sh"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/docs"
ln -s "$source_dir/translations" "$copy/translations"
failures=0

# sheet | the one change (the first place only) | what the failure must name
cases=(
    "worksheet-pl.md|połowicznego rozpadu|połowicznego zaniku|połowicznego"
    "worksheet-nb.md|telleraten|tellerraten|tellerraten"
    "worksheet-nl.md|preparaat|monster|monster"
    "worksheet-de.md|Impulse/s|Counts/s|Counts"
    "worksheet-es.md|10 000|10000|10000"
    "worksheet.md|half-life|half life|half life"
    "worksheet-fr.md|**AJUSTER**|**AJUSTEMENT**|**AJUSTER**"
)
for case in "${cases[@]}"; do
    IFS='|' read -r sheet right wrong named <<<"$case"
    cp "$source_dir"/docs/worksheet*.md "$copy/docs/"
    grep -qF -- "$right" "$copy/docs/$sheet" || { echo "FAIL: $sheet has no $right to change" >&2; failures=$((failures + 1)); continue; }
    # The first place only, the text taken literally.
    text=$(<"$copy/docs/$sheet")
    printf '%s\n' "${text/"$right"/"$wrong"}" >"$copy/docs/$sheet"
    if output=$(bash "$check" "$copy" 2>&1); then
        echo "FAIL: $sheet saying \"$wrong\" for \"$right\" passes the check" >&2
        failures=$((failures + 1))
    elif ! grep -F -- "$sheet" <<<"$output" | grep -qF -- "$named"; then
        echo "FAIL: $sheet saying \"$wrong\" fails, but not on \"$named\":" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "the words check fails on each wrong word put into a sheet"
