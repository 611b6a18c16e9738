#!/usr/bin/env bash
# Runs check_atspi.py, or the check named by KORVELIX_ATSPI_CHECK, against
# the program given (and the language its texts are expected in), on a private session bus (the accessibility bus is
# started from it on demand) and a virtual X display.
# Where that bus cannot start, the machine lacks what the test needs, not the
# program: it skips with CTest's skip code 77 and says why, except under
# CI=true, where every test's server must be there and it fails instead.
# The system's own Python, where Debian installs the AT-SPI bindings.
set -euo pipefail
python=/usr/bin/python3
here="$(cd "$(dirname "$0")" && pwd)"

cannot_start() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1; under CI=true the accessibility bus must start"
        exit 1
    fi
    echo "SKIP: $1, so the program cannot be read over AT-SPI here"
    exit 77
}

for tool in dbus-run-session dbus-send xvfb-run xdotool "$python" /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || cannot_start "missing: $tool"
done
# A run under a desktop's locale needs that locale made (scripts/ensure-locales.sh).
if [ -n "${LANG:-}" ] && [ "$LANG" != C ]; then
    locale -a 2>/dev/null | grep -qix "${LANG/.UTF-8/.utf8}" || cannot_start "the locale $LANG is not made"
fi
"$python" -c 'import pyatspi' 2>/dev/null || cannot_start "missing: python3-pyatspi"
# A runtime folder of this run's own: the accessibility bus keeps its socket
# there (in the home folder where there is none, at one path for every run),
# and two runs at once must not share a bus.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

# Asking a fresh session bus for the accessibility bus's address starts it.
dbus-run-session -- dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 \
    || cannot_start "the accessibility bus does not start on a private session bus"

dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$python" "$here/${KORVELIX_ATSPI_CHECK:-check_atspi.py}" "$@"
