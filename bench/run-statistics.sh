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
# The longest half-life first, so that the jobs end close together.
printf '%s\n' 4 0 3 1 2 |
    xargs -P "$(nproc)" -I{} sh -c '"$0" --runs "$1" --no-header {} > "$2/{}" 2>/dev/null' \
        "$program" "${RUNS:-1000}" "$rows"
"$program" --header-only 2>/dev/null
cat "$rows"/0 "$rows"/1 "$rows"/2 "$rows"/3 "$rows"/4
