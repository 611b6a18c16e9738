#!/usr/bin/env bash
# Runs check_orca.py: the program and Orca, the screen reader Debian ships, on
# a virtual X display and a private session bus of their own (the
# accessibility bus starts from it on demand), nothing inherited from a
# desktop. Orca refuses to start beside another Orca of the same user and
# stops it when told to replace it, which this never does: where another Orca
# runs, or the machine lacks what the test needs, it skips with CTest's skip
# code 77 and says why, except under CI=true, where it fails instead.
set -euo pipefail
python=/usr/bin/python3
here="$(cd "$(dirname "$0")" && pwd)"

cannot_start() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1; under CI=true Orca must start"
        exit 1
    fi
    echo "SKIP: $1, so Orca cannot listen to the program here"
    exit 77
}

for tool in dbus-run-session xvfb-run xdotool "$python" /usr/bin/orca /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || cannot_start "missing: $tool"
done
if [ -n "${LANG:-}" ] && [ "$LANG" != C ]; then
    locale -a 2>/dev/null | grep -qix "${LANG/.UTF-8/.utf8}" || cannot_start "the locale $LANG is not made"
fi
"$python" -c 'import pyatspi, orca.debug' 2>/dev/null || cannot_start "missing: Orca's Python modules"
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    cannot_start "another Orca of this user is running"
fi

# A runtime folder of this run's own: the accessibility bus keeps its socket
# there (in the home folder where there is none, at one path for every run),
# and two runs at once must not share a bus.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
    "$python" "$here/${KORVELIX_ORCA_CHECK:-check_orca.py}" "$@"
