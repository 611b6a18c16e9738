#!/bin/bash
# The counter's clicks on a real sound server: a PulseAudio of the test's own
# (its own runtime folder and home, a null sink of 48 kHz mono), the sink's
# monitor recorded while click_run plays a seeded Pb 201 run, and the
# recording's clicks counted against those the program placed; then the
# tick's wait tests again with the clicks playing; then the server hung and
# gone during a run.
#   run_sound_check.sh CLICK_RUN TICK_WAIT_TEST PYTHON
set -u
click_run=$1
tick_wait_test=$2
python=$3
here=$(dirname "$0")

# Under CI a server that cannot start is a failure; elsewhere a skip.
cannot() {
    echo "$1" >&2
    if [ "${CI:-}" = true ]; then exit 1; fi
    exit 77
}

for tool in pulseaudio parec "$python"; do
    command -v "$tool" >/dev/null || cannot "no $tool: install pulseaudio and pulseaudio-utils"
done

. "$here/sound_server.sh"
work=$(mktemp -d)
cleanup() {
    stop_sound_and_recorder
    if [ -n "${KORVELIX_KEEP_SOUND_FILES:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

start_sound_server || cannot "the sound server did not start: $(tail -3 "$work/server.log" 2>/dev/null)"
start_recorder "$work/recording.raw" --format=s16le --raw || cannot "the sink's monitor could not be recorded"

# Two seconds of a Pb 201 run from its start, some 570 decays a second.
"$click_run" 2 2 0 "$work/clicks.log" >"$work/program.out" 2>&1
status=$?
if [ $status -ne 0 ] || [ -s "$work/program.out" ]; then
    cat "$work/program.out"
    echo "click_run ended with $status" >&2
    exit 1
fi
sleep 0.2
stop_recorder

"$python" "$here/check_clicks.py" "$work/recording.raw" "$work/clicks.log" || exit 1
KORVELIX_TEST_WITH_SOUND=1 "$tick_wait_test" >"$work/tick-wait.out" 2>&1 || {
    cat "$work/tick-wait.out"
    exit 1
}
grep '^Totals' "$work/tick-wait.out"

stop_sound_server

# A server that hangs (stopped) and one that goes away (killed) a second into
# a three-second run: the clicks stop, the entry says why, the run's ticks
# keep their time and the program prints nothing.
# lost_during_run SIGNAL STATE TROUBLE
lost_during_run() {
    start_sound_server || cannot "the sound server did not start again"
    "$click_run" 2 3 0 "$work/lost.log" >"$work/program.out" 2>&1 &
    local program=$!
    sleep 2 # a second to come on, a second to play
    kill -"$1" "$sound_server"
    wait "$program"
    local status=$?
    kill -CONT "$sound_server" 2>/dev/null
    stop_sound_server
    if [ $status -ne 0 ] || [ -s "$work/program.out" ]; then
        cat "$work/program.out"
        echo "click_run ended with $status after SIG$1 to the server" >&2
        exit 1
    fi
    grep -qx "sound $2 $3" "$work/lost.log" || {
        echo "after SIG$1 to the server: $(grep '^sound' "$work/lost.log"), not sound $2 $3" >&2
        exit 1
    }
    # A program that waited on the stopped server would stall until the run's
    # end, two seconds later, or for good; half a second tells that from a
    # busy machine's late tick (one of 148 ms was seen in a CI run).
    awk -v signal="$1" '$1 == "longest-tick-gap-ms" {
        print "after SIG" signal " to the server: longest time between ticks " $2 " ms"
        if ($2 >= 500) exit 1 }' "$work/lost.log" || exit 1
}
# Unavailable (3), not answering (3); unavailable, server gone (4).
lost_during_run STOP 3 3
lost_during_run KILL 3 4
