#!/usr/bin/python3
"""Starts Orca and the program, and does a whole experiment with the keys a
blind pupil presses: around the window with Tab, Ba137 by Down in the isotope
list, START, EMPTY COUNTER three times, the counter on demand, FINISH, FIT,
a look at the report and the graph, and the copy menu. After each key it reads from Orca's debug log what
Orca would have spoken since the key, and checks it holds what the pupil
must hear: the control and its role, the isotope, each closed interval, the
run's end and the result, after the key's own echo. Prints the whole
transcript. Exits 0 when everything was heard, 1 with what was not.

usage: check_orca.py PROGRAM [en|de]"""

import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WAIT_SECONDS = 20
# Orca logs each utterance as SPEECH OUTPUT: 'words' followed by its voice.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{|\[|$)", re.MULTILINE)

# What Orca must say after each key, in each language: patterns searched, in
# order, in what it speaks after that key. A number of the program's form has
# a decimal point in every language.
HALF_LIFE = r"-?\d+\.\d"
# Orca keeps what it generated for an object (its description, its text) and
# forgets it only every two seconds. A step that comes back to an object whose
# words changed since Orca last read them waits that out first, as any pupil
# does who listens: without a speech server Orca here "speaks" at once, and
# the next key would come sooner than anyone could hear the last words.
ORCA_FORGETS_AFTER_SECONDS = 2.5
BACK = "back to an object whose words changed"
# Orca's words for a role change between its versions: Debian 12's Orca 43
# says "push button", Debian 13's Orca 48 "button".
BUTTON = r"(push )?button"
KNOPF = r"(Druck)?[Kk]nopf"
STEPS = {
    "en": [
        ([], ["ISOTOPE editable combo box", "isotope of the sample"]),
        (["Tab"], ["QUIT " + BUTTON]),
        (["Tab"], ["decay graph chart", "no points yet"]),
        (["Tab"], ["time in seconds, counts.* editable combo box"]),
        (["Tab"], ["ISOTOPE editable combo box"]),
        (["Down"], ["START " + BUTTON, "Ba137 chosen"]),
        (["space"], ["^space", "EMPTY COUNTER " + BUTTON, "run started"]),
        (["space"], ["^space", r"interval closed at \d+ s: \d+ counts"]),
        (["space"], [r"interval closed at \d+ s: \d+ counts"]),
        (["space"], [r"interval closed at \d+ s: \d+ counts"]),
        (["F2"], [r"\d+ s, \d+ counts"]),
        (["Tab"], ["QUIT " + BUTTON]),
        (["Tab"], ["decay graph chart", r"3 points of count rate against time"], BACK),
        (["Tab"], ["FINISH " + BUTTON]),
        (["space"], ["^space", "run finished: 3 intervals"]),
        (["Tab"], ["FIT " + BUTTON]),
        (["space"], ["half-life %s plus or minus %s seconds" % (HALF_LIFE, HALF_LIFE)]),
        (["Tab"], ["time in seconds, counts", r"\d+ +\d+"], BACK),
        (["Up"], [r"\d+ s, \d+ counts"]),
        (["Shift+Tab"], ["FIT " + BUTTON]),
        (["Shift+Tab"], ["decay graph chart", "fitted curve: rate equals %s times e to the "
                         "power of %s times t; half-life %s plus or minus %s seconds"
                         % (HALF_LIFE, r"-?\d+\.\d{4}", HALF_LIFE, HALF_LIFE)], BACK),
        (["shift+F10"], ["Copy data"]),
        (["Down"], ["Copy graph as picture"]),
        (["Escape"], ["decay graph chart"]),
    ],
    # Orca's own words (roles, keys) follow the desktop's language too.
    "de": [
        ([], ["ISOTOP Bearbeitbares Auswahlfeld", "Isotop der Probe"]),
        (["Tab"], ["BEENDEN " + KNOPF]),
        (["Tab"], ["Zerfallsdiagramm Diagramm", "noch keine Messpunkte"]),
        (["Tab"], ["Zeit in Sekunden, Impulse.* Bearbeitbares Auswahlfeld"]),
        (["Tab"], ["ISOTOP Bearbeitbares Auswahlfeld"]),
        (["Down"], ["START " + KNOPF, "Ba137 gewählt"]),
        (["space"], ["^Leerzeichen", "ZÄHLER NULLEN " + KNOPF, "Messung gestartet"]),
        (["space"], ["^Leerzeichen", r"Intervall bei \d+ s geschlossen: \d+ Impulse"]),
        (["space"], [r"Intervall bei \d+ s geschlossen: \d+ Impulse"]),
        (["space"], [r"Intervall bei \d+ s geschlossen: \d+ Impulse"]),
        (["F2"], [r"\d+ s, \d+ Impulse"]),
        (["Tab"], ["BEENDEN " + KNOPF]),
        (["Tab"], ["Zerfallsdiagramm Diagramm", r"3 Messpunkte der Zählrate über der Zeit"], BACK),
        (["Tab"], ["STOPP " + KNOPF]),
        (["space"], ["^Leerzeichen", "Messung beendet: 3 Intervalle"]),
        (["Tab"], ["FIT " + KNOPF]),
        (["space"], ["Halbwertszeit %s plus minus %s Sekunden" % (HALF_LIFE, HALF_LIFE)]),
        (["Tab"], ["Zeit in Sekunden, Impulse", r"\d+ +\d+"], BACK),
        (["Up"], [r"\d+ s, \d+ Impulse"]),
        (["Shift+Tab"], ["FIT " + KNOPF]),
        (["Shift+Tab"], ["Zerfallsdiagramm Diagramm", "Ausgleichskurve: Zählrate gleich %s mal e "
                         "hoch %s mal t; Halbwertszeit %s plus minus %s Sekunden"
                         % (HALF_LIFE, r"-?\d+\.\d{4}", HALF_LIFE, HALF_LIFE)], BACK),
        (["shift+F10"], ["Daten kopieren"]),
        (["Down"], ["Diagramm als Bild kopieren"]),
        (["Escape"], ["Zerfallsdiagramm Diagramm"]),
    ],
}


class OrcaLog:
    """What Orca speaks, read from its line-buffered debug log."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []

    def spoken_since_last(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            text = log.read()
        # Only whole lines: the line being written is read next time.
        end = text.rfind("\n") + 1
        self.offset += len(text[:end].encode("utf-8", errors="replace"))
        return [m.group(1).strip() for m in SPOKEN.finditer(text[:end])]


def wait_for(log, patterns, deadline):
    """Reads what Orca speaks until each pattern was found, in order, or the
    deadline passed; returns what it spoke and the patterns not found."""
    heard = []
    while True:
        heard += log.spoken_since_last()
        # One utterance a line, so that ^ is the start of an utterance; Orca
        # 48 may say in one utterance what Orca 43 says in two.
        text = "\n".join(heard)
        remaining = list(patterns)
        position = 0
        while remaining:
            found = re.compile(remaining[0], re.MULTILINE).search(text, position)
            if found is None:
                break
            position = found.end()
            remaining.pop(0)
        if not remaining or time.monotonic() > deadline:
            return heard, remaining
        time.sleep(0.1)


def start_orca(log_path, prefs):
    orca = subprocess.Popen(
        ["/usr/bin/python3", os.path.join(HERE, "line_buffered_orca.py"), log_path,
         "--user-prefs=" + prefs],
        stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    log = OrcaLog(log_path)
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if orca.poll() is not None:
            return orca, None
        if os.path.exists(log_path):
            # Its first words, in the desktop's language, say it is on.
            heard, missing = wait_for(log, ["."], time.monotonic() + 0.5)
            if not missing:
                return orca, log
        time.sleep(0.2)
    return orca, None


def focus_window(pid):
    """Gives the program's window the keyboard focus, as the desktop's window
    manager does with a window that opens; this display has none."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True)
        windows = found.stdout.split()
        if windows:
            subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True)
            return True
        time.sleep(0.2)
    return False


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["en"], ["de"]):
        print("usage: check_orca.py PROGRAM [en|de]", file=sys.stderr)
        return 2
    steps = STEPS[sys.argv[2] if len(sys.argv) == 3 else "en"]
    work = tempfile.mkdtemp(prefix="orca-check-")
    log_path = os.path.join(work, "orca-debug.log")
    orca, log = start_orca(log_path, os.path.join(work, "prefs"))
    if log is None:
        print("Orca did not start (its log: %s)" % log_path)
        orca.kill()
        orca.wait()
        return 1
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    failures = []
    try:
        if not focus_window(program.pid):
            print("the program's window never appeared")
            return 1
        for keys, patterns, *back in steps:
            if back:
                time.sleep(ORCA_FORGETS_AFTER_SECONDS)
            for key in keys:
                subprocess.run(["xdotool", "key", key], check=True)
            heard, missing = wait_for(log, patterns, time.monotonic() + WAIT_SECONDS)
            print("%-10s %s" % ("+".join(keys) or "(start)", " | ".join(heard)))
            if missing:
                failures.append("after %s, not heard: %s" % (keys or "the start", missing))
                break
    finally:
        program.kill()
        program.wait()
        orca.terminate()
        try:
            orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            orca.kill()
            # Gone before the next Orca of this user may start.
            orca.wait()
    for failure in failures:
        print(failure)
    print("Orca's whole log: " + log_path)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
