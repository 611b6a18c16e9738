#!/usr/bin/env bash
# Runs the commands the teacher's guide names for its figures, as the guide
# writes them, and checks that the guide quotes what they print.
#
# usage: check-guide-figures.sh SOURCE_DIR BUILD_DIR example|tables
#   example  the seeded class of the lesson, the class view's summary of it,
#            one seeded row of the tables, the seconds display, what a screen
#            reader hears in one seeded run, and a copy's memory and share of a
#            core from bench/README.md's class table: a few seconds of work
#   tables   every table of "What to expect" (1000 experiments an isotope for
#            the class plan, 200 for the others) and bench/README.md's: about
#            twenty minutes of processor time
set -euo pipefail
source_dir=$1 build=$2 mode=$3
guide="$source_dir/docs/teachers-guide.md"
bench_notes="$source_dir/bench/README.md"
export QT_QPA_PLATFORM=offscreen
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The command of the guide's list that the pattern picks, runnable here: its
# build directory this test's, its scripts from the source tree.
guideCommand() {
    local found
    found="$(grep -o "\`[^\`]*$1[^\`]*\`" "$guide" | head -n1 | tr -d '`')"
    [ -n "$found" ] || { echo "the guide names no command with $1" >&2; exit 1; }
    found="${found//build\/bench\//$build/bench/}"
    found="${found//build\/tools\//$build/tools/}"
    echo "${found//bench\/run-statistics.sh build/$source_dir/bench/run-statistics.sh $build}"
}

runGuideCommand() {
    local command
    command="$(guideCommand "$1")"
    echo "+ $command" >&2
    sh -c "$command"
}

# A row of half_life_statistics as the guide's tables write it.
tableRows() {
    awk '$NF ~ /^[0-9]+$/ && NF >= 11 {
        n = NF
        name = $1
        for (i = 2; i <= n - 10; ++i) name = name " " $i
        nominal = $(n - 9); sub(/\.0$/, "", nominal)
        bias = $(n - 6); sub(/%$/, "", bias)
        side = bias ~ /^-/ ? "short" : "long"; sub(/^-/, "", bias)
        printf "| %s | %s s | %s ± %s s (%s%% %s) | %s s | %s s | %s | %s | %s |\n",
            name, nominal, $(n - 8), $(n - 7), bias, side, $(n - 4), $(n - 5),
            $(n - 3), $(n - 2), $(n - 1)
    }'
}

# The rows of the guide's tables of many experiments, in the guide's order.
guideTableRows() { grep -E '^\| [^|]+ \| [0-9]+ s \| [0-9.]+ ± [0-9.]+ s \(' "$guide"; }

# The section "A screen reader", its lines joined.
screenReaderSection() {
    awk '/^### A screen reader/ { on = 1; next } /^#/ { on = 0 } on' "$guide" | tr '\n' ' ' | tr -s ' '
}

# The lowest and highest figure of a row of bench/README.md's class table
# (its medians over one to sixty copies) as "LOW–HIGH", each in FORMAT.
classTableRange() {
    awk -F'|' -v name="$1" -v format="$2" '
        { row = $2; gsub(/^ +| +$/, "", row) }
        row != name { next }
        {
            for (i = 3; i < NF - 1; ++i) { # not the goal, the last column
                cell = $i
                while (match(cell, /[0-9]+\.[0-9]+/)) {
                    value = substr(cell, RSTART, RLENGTH) + 0
                    if (!seen || value < low) low = value
                    if (!seen || value > high) high = value
                    seen = 1
                    cell = substr(cell, RSTART + RLENGTH)
                }
            }
        }
        END { if (seen) printf(format "–" format "\n", low, high) }' "$bench_notes"
}

quoted() {
    grep -Fxq -- "$1" "$2" || fail "$(basename "$2") does not quote: $1"
}

case $mode in
example)
    # The pooled class: each pair's row of the guide's table, and the
    # program's own lines in the guide's list of commands.
    class="$(runGuideCommand 'half_life_statistics --each')"
    while read -r line; do quoted "$line" "$guide"; done <<<"$class"
    pair=0
    while read -r seed points result _ sigma verdict; do
        [[ $seed =~ ^[0-9]+$ ]] || continue
        pair=$((pair + 1))
        [ "$verdict" = holds ] && verdict=yes || verdict=no
        quoted "| $pair | $points | $result ± $sigma | $verdict |" "$guide"
    done <<<"$class"
    [ "$pair" -gt 0 ] || fail "the class's command printed no runs"
    # The pooled result, as the prose works it out.
    if [[ $class =~ standard\ deviation\ ([0-9.]+)\ s,\ mean\ ([0-9.]+)\ \+-\ ([0-9.]+)\ s ]]; then
        sd=${BASH_REMATCH[1]} mean=${BASH_REMATCH[2]} error=${BASH_REMATCH[3]}
        for words in "$sd ÷ √$pair = $error s" "$mean ± $error s"; do
            grep -qF -- "$words" "$guide" || fail "the guide's pooled class does not say: $words"
        done
    else
        fail "the class's command printed no pooled result"
    fi

    # The class view's summary of the same class, as its picture shows it;
    # the picture itself drawn into a folder of its own.
    picture_folder=$(mktemp -d)
    summary="$(cd "$picture_folder" && runGuideCommand 'class_view_screenshot' | grep -v ' pixels in ')"
    rm -rf "$picture_folder"
    [ -n "$summary" ] || fail "the class view's picture printed no summary"
    while read -r line; do quoted "$line" "$guide"; done <<<"$summary"

    # One row of a table, on its own.
    row="$(runGuideCommand 'half_life_statistics --runs' | tableRows)"
    [ -n "$row" ] || fail "the row's command printed no row"
    guideTableRows | grep -Fxq -- "$row" || fail "no table of the guide holds: $row"

    # Where the seconds display and the report part, read off the window.
    while read -r line; do quoted "$line" "$guide"; done \
        <<<"$(runGuideCommand 'bench/seconds_display')"

    # What a screen reader hears: each example with a figure in it that the
    # guide's section quotes is words the seeded run's reader got.
    heard="$(runGuideCommand 'bench/screen_reader_words' | sed 's/^[^:]*: //')"
    examples=0
    while read -r example; do
        [ -n "$example" ] || continue
        examples=$((examples + 1))
        grep -Fxq -- "$example" <<<"$heard" || fail "the screen reader never says: $example"
    done <<<"$(screenReaderSection | grep -o '"[^"]*"' | grep '[0-9]' | tr -d '"')"
    [ "$examples" -gt 0 ] || fail "the screen reader's section quotes no example with a figure"

    # A copy's memory and share of a core: the lowest and highest median of
    # bench/README.md's class table, as the guide rounds them.
    for row in "program's share of one core, median|%|%.1f" \
        "program's peak memory (VmHWM), median|MB|%.1f"; do
        IFS='|' read -r name unit format <<<"$row"
        range=$(classTableRange "$name" "$format")
        [ -n "$range" ] || { fail "bench/README.md's class table has no row: $name"; continue; }
        grep -qF -- "$range $unit" <<<"$(tr '\n' ' ' <"$guide" | tr -s ' ')" ||
            fail "the guide's terminal server does not say $range $unit ($name)"
    done
    ;;
tables)
    class_plan="$(runGuideCommand 'run-statistics.sh build 20x3')"
    other_plans="$(runGuideCommand 'RUNS=200')"
    # The benchmarks' notes quote the class plan's table as the program prints it.
    while read -r line; do
        [[ $line =~ ^(isotope|counter) ]] || [ -z "$line" ] && continue
        quoted "$line" "$bench_notes"
    done <<<"$class_plan"
    if ! diff <(tableRows <<<"$class_plan"$'\n'"$other_plans") <(guideTableRows); then
        fail "the guide's tables (right) are not what the commands print (left)"
    fi
    ;;
*)
    echo "usage: $0 SOURCE_DIR BUILD_DIR example|tables" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] || { echo "$failures figure(s) of the guide differ" >&2; exit 1; }
echo "the guide's figures are what its commands print"
