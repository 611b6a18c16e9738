# Sourced by bash scripts that need a sound server of their own: a PulseAudio
# in a runtime folder and home under $work, with one null sink "clicks" of
# 48 kHz mono, whose monitor may be recorded. Sets $sound_server to its
# process; start_sound_server returns 1 where it did not start.
# stop_sound_and_recorder, for an EXIT trap, ends whatever of the two runs.
sound_server=
recorder=
start_sound_server() {
    export XDG_RUNTIME_DIR=$work/run HOME=$work/home
    mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
    unset PULSE_SERVER PULSE_SINK DBUS_SESSION_BUS_ADDRESS
    pulseaudio --daemonize=no --system=false --exit-idle-time=-1 -n \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=clicks rate=48000 channels=1" \
        --log-target=file:"$work/server.log" 2>/dev/null &
    sound_server=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && return 0
        kill -0 "$sound_server" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

stop_sound_and_recorder() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
    [ -n "$sound_server" ] && kill "$sound_server" 2>/dev/null
    wait 2>/dev/null || true
}

stop_sound_server() {
    kill "$sound_server" 2>/dev/null
    wait "$sound_server" 2>/dev/null
    sound_server=
    rm -rf "$XDG_RUNTIME_DIR/pulse"
}

# Records the sink's monitor to $1 with parec's further arguments, and waits
# until the recording has begun: an idle null sink runs in blocks of two
# seconds and would drop a new stream's first clicks. Sets $recorder.
start_recorder() {
    local file=$1
    shift
    parec --latency-msec=10 -d clicks.monitor --rate=48000 --channels=1 "$@" >"$file" &
    recorder=$!
    for _ in $(seq 100); do
        [ -s "$file" ] && return 0
        sleep 0.05
    done
    return 1
}

# Ends the recording; parec writes its tail on SIGINT.
stop_recorder() {
    kill -INT "$recorder"
    wait "$recorder"
    recorder=
}
