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

# autopkgtest runs a test from the top of the unpacked source, where the
# project's own AT-SPI check lies.
sys.path.insert(0, os.path.join("tests", "atspi"))
from accessible_program import find_application, walk  # noqa: E402

WAIT_SECONDS = 30
HALF_LIFE = "half-life in seconds, plus or minus its uncertainty"
# The program's own form: one decimal, a point in the C locale, no grouping.
HALF_LIFE_FORM = r"-?\d+\.\d \+- \d+\.\d"
# The result's label has no text interface on AT-SPI; its name says what it
# shows, the "+-" in words, as a screen reader speaks it.
SHOWN_IN_NAME = re.compile(r"half-life in seconds: (.+)")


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


def enabled(app, caption):
    node = button(app, caption)
    return node is not None and node.getState().contains(pyatspi.STATE_ENABLED)


def press(app, caption, tabs):
    """Presses the button with space once it is enabled, after the Tab presses
    that lead there from the focus of the step before; on a bare X display no
    window is active, so AT-SPI cannot say where the focus is."""
    wait_for(caption + " enabled", lambda: enabled(app, caption))
    for _ in range(tabs):
        key("Tab")
    key("space")


def main():
    program_path, picture = sys.argv[1:3]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([program_path], env=environment)
    try:
        app = wait_for("the program on the accessibility bus", find_application)
        wait_for("the START button", lambda: button(app, "START"))
        # Down chooses Ba137 in the list, which has the focus at start and
        # hands it to START; START hands it to EMPTY COUNTER, each press of
        # which closes an interval at the next whole second. From there the
        # tab order runs over QUIT and the graph to FINISH, then FIT.
        key("Down")
        press(app, "START", tabs=0)
        for _ in range(4):
            time.sleep(2)
            press(app, "EMPTY COUNTER", tabs=0)
        press(app, "FINISH", tabs=3)
        press(app, "FIT", tabs=1)
        named = wait_for("the half-life", lambda: next(
            (match.group(1) for match in (SHOWN_IN_NAME.fullmatch(n.name or "")
                                          for n in walk(app) if n.description == HALF_LIFE)
             if match), None))
        shown = named.replace(" plus or minus ", " +- ")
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
