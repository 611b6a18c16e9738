#!/usr/bin/env bash
# A class on one server: starts PROGRAMS copies of the program at once, each
# on an X display of its own (Xvfb) as a terminal server gives each pupil,
# chooses Ba137 and presses START in each with the keyboard (xdotool), and
# after SECONDS of each run prints how fast the slowest and the median run
# went as a share of the limit the clock sets, the CPU of the programs and of
# their X servers (from /proc/PID/stat), each program's peak memory (VmHWM),
# the share of the machine that stayed idle and, where the kernel runs one,
# what its page-out monitor took. With one program these are the figures of
# a single run on a student's X display. Needs Xvfb and xdotool; usage()
# below gives the options.
#
# The programs' clock is put at 06:49 of its day with TZ, half way between
# 04:33 and 09:06, where a float step of the clock is 1.95 ms and a tick
# lasts six of them at least: 4.27 simulated seconds a second at most. Each
# run's speed comes from the program itself: Qt loads a small plugin into it
# (bench/seconds_log) that writes down when the seconds label turns.
# Figures, not tests: nothing here fails on a slow machine.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

usage() {
    cat >&2 <<'EOF'
usage: bench/run-class.sh [-n PROGRAMS] [-s WIDTHxHEIGHT] [-t SECONDS] [-p PROGRAM] [BUILD_DIR]
Defaults: 1 program, 1024x768, 60 seconds, BUILD_DIR/korvelix, BUILD_DIR build
(relative to the top of the tree).
EOF
}

programs=1
size=1024x768
seconds=60
program=
while getopts n:s:t:p: option; do
    case $option in
        n) programs=$OPTARG ;;
        s) size=$OPTARG ;;
        t) seconds=$OPTARG ;;
        p) program=$OPTARG ;;
        *) usage; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build="${1:-build}"
program="$(realpath "${program:-$build/korvelix}")"
plugins="$(realpath "$build/bench/plugins")"
[ -x "$program" ] || { echo "missing $program: build $build first" >&2; exit 1; }
[ -n "$(ls "$plugins"/generic/*seconds_log* 2>/dev/null)" ] \
    || { echo "missing the seconds_log plugin in $plugins: build $build first" >&2; exit 1; }
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
declare -a servers=() clients=() displays=()
finish() {
    for pid in "${clients[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# A POSIX time zone whose local time is 06:49:36 (24576 s after midnight) now.
timeZoneAtMidMorning() {
    local offset=$(( ($(date -u +%s) - 24576) % 86400 ))
    local sign=+
    (( offset > 43200 )) && offset=$((offset - 86400))
    (( offset < 0 )) && { sign=-; offset=$((-offset)); }
    printf 'KVX%s%d:%02d:%02d' "$sign" $((offset / 3600)) $((offset % 3600 / 60)) $((offset % 60))
}

# Processor seconds a process has used, user and system (fields 14 and 15).
cpuSeconds() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$1/stat"; }
# Idle and total jiffies of the whole machine.
machineJiffies() { awk '/^cpu / { print $5 + $6, $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9 }' /proc/stat; }
peakMegabytes() { awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$1/status"; }
# Median, highest and sum of the numbers on standard input.
summary() { sort -g | awk '{ v[NR] = $1; s += $1 } END { printf "%.2f / %.2f / %.1f", v[int((NR + 1) / 2)], v[NR], s }'; }

tz="$(timeZoneAtMidMorning)"
load="$(cut -d' ' -f1-3 /proc/loadavg)"

for i in $(seq 1 "$programs"); do
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display$i" \
        2>"$work/xvfb$i.log" &
    servers[i]=$!
done
for i in $(seq 1 "$programs"); do
    until [ -s "$work/display$i" ]; do sleep 0.1; done
    displays[i]=":$(head -n1 "$work/display$i")"
    DISPLAY="${displays[i]}" TZ="$tz" QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH="$plugins" \
        QT_QPA_GENERIC_PLUGINS="korvelixsecondslog:$work/seconds$i" \
        "$program" >"$work/program$i.log" 2>&1 &
    clients[i]=$!
done
# Every window up before the first run starts, so that no start-up falls
# into a run's measured time.
for i in $(seq 1 "$programs"); do
    DISPLAY="${displays[i]}" xdotool search --sync --onlyvisible --class korvelix >/dev/null
done

declare -a startedAt=() programCpu=() serverCpu=()
for i in $(seq 1 "$programs"); do
    window="$(DISPLAY="${displays[i]}" xdotool search --onlyvisible --class korvelix | head -n1)"
    # The focus starts in the isotope list: the first choice, Ba137, moves it to START.
    DISPLAY="${displays[i]}" xdotool windowfocus --sync "$window" key Down space
    startedAt[i]=$(date +%s.%N)
    programCpu[i]=$(cpuSeconds "${clients[i]}")
    serverCpu[i]=$(cpuSeconds "${servers[i]}")
done
read -r idleBefore totalBefore < <(machineJiffies)
# A kernel that pages out memory it finds cold (DAMON's kdamond threads, as
# some virtual machines run) takes one core at a time for a millisecond or
# two, and its runs hold back the programs queued on that core.
pageOutThreads="$(pgrep -d' ' '^kdamond' || true)"
pageOutCpu() {
    local pid
    for pid in $pageOutThreads; do cpuSeconds "$pid" 2>/dev/null; done | awk '{ s += $1 } END { print s + 0 }'
}
pageOutBefore=$(pageOutCpu)

declare -a programShare=() serverShare=() peak=()
for i in $(seq 1 "$programs"); do
    sleep "$(awk -v until="${startedAt[i]}" -v s="$seconds" -v now="$(date +%s.%N)" \
        'BEGIN { d = until + s - now; print (d > 0 ? d : 0) }')"
    programShare[i]=$(awk -v a="${programCpu[i]}" -v b="$(cpuSeconds "${clients[i]}")" -v s="$seconds" \
        'BEGIN { print 100 * (b - a) / s }')
    serverShare[i]=$(awk -v a="${serverCpu[i]}" -v b="$(cpuSeconds "${servers[i]}")" -v s="$seconds" \
        'BEGIN { print 100 * (b - a) / s }')
    peak[i]=$(peakMegabytes "${clients[i]}")
    if (( i == 1 )); then
        read -r idleAfter totalAfter < <(machineJiffies)
        pageOutAfter=$(pageOutCpu)
    fi
done
loadAfter="$(cut -d' ' -f1-3 /proc/loadavg)"

# A run's speed over its first SECONDS, from the first whole second the label
# showed to the last one within SECONDS of it, beside the clock's limit:
# six steps of 2^-9 s to a tick of 0.05 simulated seconds.
limit=$(awk 'BEGIN { print 0.05 / (6 / 512) }')
shares="$(for i in $(seq 1 "$programs"); do
    [ -s "$work/seconds$i" ] || { echo 0; continue; }
    awk -v s="$seconds" -v limit="$limit" '
        NR == 1 { t0 = $1; m0 = $2 }
        ($1 - t0) / 1e9 <= s { t1 = $1; m1 = $2 }
        END { if (t1 > t0) print 100 * (m1 - m0) / ((t1 - t0) / 1e9) / limit; else print 0 }' \
        "$work/seconds$i"
done | sort -g)"

echo "== $programs program(s), each on Xvfb at $size, the clock at 06:49 local (TZ=$tz),"
echo "   first $seconds s of a Ba137 run; load average $load before, $loadAfter after"
printf '%-58s %s %%\n' "share of the clock's limit (4.27 s/s), slowest / median" \
    "$(head -n1 <<<"$shares" | xargs printf '%.2f') / $(awk '{ v[NR] = $1 } END { printf "%.2f", v[int((NR + 1) / 2)] }' <<<"$shares")"
printf '%-58s %s %%\n' "program's share of one core, median / highest / all" \
    "$(printf '%s\n' "${programShare[@]}" | summary)"
printf '%-58s %s %%\n' "X server's share of one core, median / highest / all" \
    "$(printf '%s\n' "${serverShare[@]}" | summary)"
printf '%-58s %s MB\n' "program's peak memory (VmHWM), median / highest / all" \
    "$(printf '%s\n' "${peak[@]}" | summary)"
printf '%-58s %s %%\n' "machine idle while all runs went on" \
    "$(awk -v a="$idleBefore" -v b="$idleAfter" -v c="$totalBefore" -v d="$totalAfter" \
        'BEGIN { printf "%.1f", 100 * (b - a) / (d - c) }')"
if [ -n "$pageOutThreads" ]; then
    printf '%-58s %s %%\n' "the kernel's page-out monitor (kdamond), share of one core" \
        "$(awk -v a="$pageOutBefore" -v b="$pageOutAfter" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * (b - a) / s }')"
fi
