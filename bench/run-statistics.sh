#!/usr/bin/env bash
# Prints the tables of fitted half-lives: for each counting plan and isotope,
# many whole experiments through the real handlers (1000 unless RUNS is set),
# as many isotopes at a time as there are cores.
#   bench/run-statistics.sh [BUILD_DIR [PLAN ...]]
# BUILD_DIR defaults to build (relative to the top of the tree). A PLAN is
# EVERYxHALF_LIVES: the counter emptied every EVERY simulated seconds, FINISH
# after HALF_LIVES half-lives; the default is 20x3.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
plans=("$@")
[ ${#plans[@]} -gt 0 ] || plans=(20x3)
program="$build/bench/half_life_statistics"
[ -x "$program" ] || { echo "missing $program: build $build first" >&2; exit 1; }
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

rows="$(mktemp -d)"
trap 'rm -rf "$rows"' EXIT
# The program's own rows ("row half-life"), the longest half-life first so
# that the jobs end close together; each table then in list order.
list="$("$program" --list-rows 2>/dev/null)"
for plan in "${plans[@]}"; do
    [[ $plan =~ ^([0-9]+)x([0-9.]+)$ ]] || { echo "a plan is EVERYxHALF_LIVES, not $plan" >&2; exit 2; }
    every=${BASH_REMATCH[1]} half_lives=${BASH_REMATCH[2]}
    sort -k2,2 -gr <<<"$list" | cut -d' ' -f1 |
        xargs -P "$(nproc)" -I{} sh -c \
            '"$0" --runs "$1" --every "$3" --half-lives "$4" --no-header {} > "$2/{}" 2>/dev/null' \
            "$program" "${RUNS:-1000}" "$rows" "$every" "$half_lives"
    [ "$plan" = "${plans[0]}" ] || echo
    "$program" --every "$every" --half-lives "$half_lives" --header-only 2>/dev/null
    for row in $(cut -d' ' -f1 <<<"$list"); do cat "$rows/$row"; done
done
