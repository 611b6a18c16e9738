#!/usr/bin/env bash
# Runs check_atspi.py against the program given, on a private session bus (the
# accessibility bus is started from it on demand) and a virtual X display.
# The system's own Python, where Debian installs the AT-SPI bindings.
set -euo pipefail
python=/usr/bin/python3
here="$(cd "$(dirname "$0")" && pwd)"
for tool in dbus-run-session xvfb-run "$python" /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "missing: python3-pyatspi"; exit 1; }
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$python" "$here/check_atspi.py" "$1"
