#!/usr/bin/env python3
"""A whole experiment on the installed program, by the keys alone: Ba137 from
the isotope list, START, EMPTY COUNTER a few times, FINISH and FIT, each
button reached with Tab as a pupil without a mouse reaches it. The half-life
is then read over AT-SPI, as a screen reader reads it; its value is the run's
chance, so only its form is checked. Takes a picture of the screen last."""

import os
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "atspi"))
from check_atspi import find_application, walk  # noqa: E402

WAIT_SECONDS = 30
HALF_LIFE = "half-life in seconds, plus or minus its uncertainty"
# The program's own form: one decimal, a point in the C locale, no grouping.
HALF_LIFE_FORM = r"-?\d+\.\d \+- \d+\.\d"


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(0.3)


def wait_for(what, found):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        value = found()
        if value:
            return value
        time.sleep(0.3)
    raise SystemExit("not found in %d s: %s" % (WAIT_SECONDS, what))


def button(app, caption):
    return next((n for n in walk(app)
                 if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == caption), None)


def has_state(node, state):
    return node is not None and node.getState().contains(state)


def press(app, caption):
    """Tabs to the enabled button with this caption and presses it with space."""
    wait_for(caption + " enabled", lambda: has_state(button(app, caption), pyatspi.STATE_ENABLED))
    for _ in range(10):
        if has_state(button(app, caption), pyatspi.STATE_FOCUSED):
            key("space")
            return
        key("Tab")
    raise SystemExit("Tab never reached " + caption)


def main():
    program_path, picture = sys.argv[1:3]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([program_path], env=environment)
    try:
        app = wait_for("the program on the accessibility bus", find_application)
        wait_for("the START button", lambda: button(app, "START"))
        # Down chooses Ba137 in the list, which has the focus at start.
        key("Down")
        press(app, "START")
        for _ in range(4):
            time.sleep(2)
            press(app, "EMPTY COUNTER")
        press(app, "FINISH")
        press(app, "FIT")
        shown = wait_for("the half-life", lambda: next(
            (n.name for n in walk(app) if n.description == HALF_LIFE and n.name), None))
        if not re.fullmatch(HALF_LIFE_FORM, shown):
            raise SystemExit('the half-life "%s" is not of the form %s' % (shown, HALF_LIFE_FORM))
        print('the half-life read over AT-SPI: "%s" s' % shown)
        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", picture], check=True)
        print("the finished experiment: " + picture)
    finally:
        program.kill()
        program.wait()


if __name__ == "__main__":
    main()
