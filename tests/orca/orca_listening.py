"""Orca listening to the program while a check presses keys: Orca started
with its debug log written a line at a time, the program started beside it,
and after each step what Orca would have spoken since, read from the log's
SPEECH OUTPUT lines and held against the words the step must bring. Both
always end, Orca last and for good, since a second Orca of the same user
refuses to start."""

import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "atspi"))
from accessible_program import running  # noqa: E402

WAIT_SECONDS = 20
# Orca logs each utterance as SPEECH OUTPUT: 'words' followed by its voice;
# words over several lines go on in lines of their own, indented.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{|\[|$)", re.MULTILINE | re.DOTALL)
LINE_BREAK = re.compile(r"\s*\n\s*")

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


class OrcaLog:
    """What Orca speaks, read from its line-buffered debug log."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def spoken_since_last(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            text = log.read()
        # Only whole lines: the line being written is read next time.
        end = text.rfind("\n") + 1
        self.offset += len(text[:end].encode("utf-8", errors="replace"))
        # One utterance a line in what the checks search.
        return [LINE_BREAK.sub(" ", m.group(1).strip()) for m in SPOKEN.finditer(text[:end])]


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


def stop_orca(orca):
    orca.terminate()
    try:
        orca.wait(timeout=10)
    except subprocess.TimeoutExpired:
        orca.kill()
        # Gone before the next Orca of this user may start.
        orca.wait()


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


def window_back(program):
    """The window manager handing the program's window the keyboard, as it
    does when a window of the program above it (a question) closes; this
    display has none, so the check does it."""
    focus_window(program.pid)


def step_name(keys):
    return "+".join(key.__name__ if callable(key) else key for key in keys) or "(start)"


def main(steps):
    """A check's command line, PROGRAM [en|de]: listens through the steps of
    that language, as listen() does, and returns its exit code."""
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["en"], ["de"]):
        print("usage: %s PROGRAM [en|de]" % os.path.basename(sys.argv[0]), file=sys.stderr)
        return 2
    return listen(sys.argv[1], steps[sys.argv[2] if len(sys.argv) == 3 else "en"])


def listen(program_path, steps):
    """Runs the program under Orca through the steps: each a list of keys
    (xdotool's names, or a function given the running program, for what
    reaches it otherwise), the patterns Orca must say after them, in order,
    and optionally BACK. Prints the transcript; returns the exit code."""
    work = tempfile.mkdtemp(prefix="orca-check-")
    log_path = os.path.join(work, "orca-debug.log")
    orca, log = start_orca(log_path, os.path.join(work, "prefs"))
    if log is None:
        print("Orca did not start (its log: %s)" % log_path)
        orca.kill()
        orca.wait()
        return 1
    failures = []
    try:
        with running(program_path, stdin=subprocess.PIPE) as program:
            if not focus_window(program.pid):
                print("the program's window never appeared")
                return 1
            for keys, patterns, *back in steps:
                if back:
                    time.sleep(ORCA_FORGETS_AFTER_SECONDS)
                for key in keys:
                    if callable(key):
                        key(program)
                    else:
                        subprocess.run(["xdotool", "key", key], check=True)
                heard, missing = wait_for(log, patterns, time.monotonic() + WAIT_SECONDS)
                print("%-10s %s" % (step_name(keys), " | ".join(heard)))
                if missing:
                    failures.append("after %s, not heard: %s" % (step_name(keys), missing))
                    break
    finally:
        stop_orca(orca)
    for failure in failures:
        print(failure)
    print("Orca's whole log: " + log_path)
    return 1 if failures else 0
