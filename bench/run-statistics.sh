#!/usr/bin/env bash
# Prints the table of fitted half-lives: for each isotope, many whole
# experiments through the real handlers (1000 unless RUNS is set), as many
# isotopes at a time as there are cores.
#   bench/run-statistics.sh [BUILD_DIR]   (default: build; relative to the top of the tree)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
program="$build/bench/half_life_statistics"
[ -x "$program" ] || { echo "missing $program: build $build first" >&2; exit 1; }
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

rows="$(mktemp -d)"
trap 'rm -rf "$rows"' EXIT
# The program's own rows ("row half-life"), the longest half-life first so
# that the jobs end close together; the table then in list order.
list="$("$program" --list-rows 2>/dev/null)"
sort -k2,2 -gr <<<"$list" | cut -d' ' -f1 |
    xargs -P "$(nproc)" -I{} sh -c '"$0" --runs "$1" --no-header {} > "$2/{}" 2>/dev/null' \
        "$program" "${RUNS:-1000}" "$rows"
"$program" --header-only 2>/dev/null
for row in $(cut -d' ' -f1 <<<"$list"); do cat "$rows/$row"; done
