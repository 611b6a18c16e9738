#!/usr/bin/env bash
# What the counter's clicks cost: a Ba137 run of SECONDS (default 60) with
# sound off and one with sound on, played to a PulseAudio of the script's own
# with a null sink (its own runtime folder and home, like the recorded sound
# test's), printing for each the program's share of one core, its mapped
# libraries and peak memory, and with sound on the sound server's share of
# one core over the run. Needs pulseaudio.
#   bench/run-sound.sh [BUILD_DIR] [SECONDS]   (default: build 60)
# Figures, not tests: nothing here fails on a slow machine.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
build="${1:-build}"
seconds="${2:-60}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen:configfile=$PWD/tools/driver/one_screen.json}"
export KORVELIX_SOUND_PLUGIN="$PWD/$build/korvelix_sound.so"

. tests/sound/sound_server.sh
work=$(mktemp -d)
trap 'stop_sound_and_recorder; rm -rf "$work"' EXIT

# Seconds of processor time a process has used.
cpu_of() { awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"; }

"$build/bench/sound_cost" "$seconds"

start_sound_server || { echo "the sound server did not start" >&2; exit 1; }
before=$(cpu_of "$sound_server")
start=$(date +%s.%N)
"$build/bench/sound_cost" --sound "$seconds"
after=$(cpu_of "$sound_server")
end=$(date +%s.%N)
awk -v before="$before" -v after="$after" -v start="$start" -v end="$end" \
    'BEGIN { printf "%-52s %10.3f %-8s\n", "share of one core, the sound server", 100 * (after - before) / (end - start), "%" }'
