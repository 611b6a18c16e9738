#!/usr/bin/env bash
# Records the counter's sound as a pupil hears it and draws it: ten seconds
# of a Ba137 run from its start and ten seconds of a Pb 201 run near its end
# (sound switched on 65 s into the run, FINISH at 75 s), each played by the
# seeded run of tests/sound/click_run to a sound server of the script's own
# and recorded from its null sink as a WAV file; then the waveform and the
# histogram of the times between clicks as PNG pictures, and the clicks' peak
# level. Needs pulseaudio, pulseaudio-utils and python3-matplotlib.
#   tools/pictures/record-clicks.sh OUT_DIR [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."
out=$(realpath "$1")
build="${2:-build}"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
export KORVELIX_SOUND_PLUGIN="$PWD/$build/korvelix_sound.so"

. tests/sound/sound_server.sh
work=$(mktemp -d)
trap 'stop_sound_and_recorder; rm -rf "$work"' EXIT
start_sound_server || { echo "the sound server did not start" >&2; exit 1; }

# record NAME ROW SECONDS SOUND_AFTER
record() {
    start_recorder "$out/$1.wav" --file-format=wav --format=s16le
    "$build/tests/click_run" "$2" "$3" "$4" "$work/$1.log"
    stop_recorder
}
record ba137-start 0 10 0
record pb201-end 2 75 65
python3 tools/pictures/click_pictures.py "$out/ba137-start.wav" "Ba137, the first ten seconds" \
    "$out/pb201-end.wav" "Pb 201, ten seconds near its end" "$out"
