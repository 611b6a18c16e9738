#!/usr/bin/env bash
# Prints the speed figures of a build: a tick's own work; over a 60-second
# run, simulated seconds per wall-clock second beside the clock's limit, the
# CPU share of the process and the spread of tick lengths; how soon an event
# that comes while a tick waits is handled; FIT and the graph frame; start-up
# and peak memory.
#   bench/run-benchmarks.sh [BUILD_DIR]   (default: build; relative to the top of the tree)
# Figures, not tests: nothing here fails on a slow machine.
set -euo pipefail
script="$(realpath "$0")"
cd "$(dirname "$script")/.."
startUpOnly=false
if [ "${1:-}" = --start-up-only ]; then startUpOnly=true; shift; fi
build="${1:-build}"
bench="$build/bench"
for program in tick_time simulation_speed fit_and_frame_time start_up; do
    [ -x "$bench/$program" ] || { echo "missing $bench/$program: build $build first" >&2; exit 1; }
done
# The window shows full screen on the platform's screen: offscreen, one of
# 1024 x 768 like the tests', not the platform's own 800 x 800.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen:configfile=$PWD/tools/driver/screens/one_screen.json}"

# The median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Five starts of the program, each as a fresh process; prints their medians.
start_up() {
    local starts
    starts="$(for _ in 1 2 3 4 5; do
        KORVELIX_LAUNCH_NS=$(date +%s%N) "$bench/start_up" --raw 2>/dev/null
    done)"
    printf '%-52s %10.3f %-8s %s\n' \
        "start-up, launch to first painted window" "$(cut -d' ' -f1 <<<"$starts" | median)" ms "(goal < 300 ms)" \
        "start-up, launch to window taken in by the display" "$(cut -d' ' -f4 <<<"$starts" | median)" ms "" \
        "start-up, main() to first painted window" "$(cut -d' ' -f2 <<<"$starts" | median)" ms "" \
        "peak resident memory (VmHWM)" "$(cut -d' ' -f3 <<<"$starts" | median)" MB "(goal < 80 MB)"
}

if $startUpOnly; then
    start_up
    exit
fi

echo "== a tick's own work (desktop services, offscreen window)"
"$bench/tick_time" 2>/dev/null
# The 60-second run on a real X server where there is one to start, as a
# student's desktop draws it.
if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
    echo "== a 60-second run and events during its waits (desktop services, xcb on Xvfb)"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$bench/simulation_speed" 2>/dev/null
else
    echo "== a 60-second run and events during its waits (desktop services, $QT_QPA_PLATFORM)"
    "$bench/simulation_speed" 2>/dev/null
fi
echo "== FIT and the graph frame (scripted clock)"
"$bench/fit_and_frame_time" 2>/dev/null
echo "== start-up and peak memory, median of 5 starts ($QT_QPA_PLATFORM)"
start_up
if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
    echo "== start-up and peak memory, median of 5 starts (xcb on Xvfb)"
    QT_QPA_PLATFORM=xcb xvfb-run -a "$script" --start-up-only "$build"
fi
