#!/usr/bin/env python3
"""Starts the program and finds it the way a screen reader does, over AT-SPI:
the application, the START button by its caption, the graph by its name and
description, and a display by its description. Exits 0 when all are found,
1 with a list of what was missing, and always ends the program."""

import os
import subprocess
import sys
import time

import pyatspi

APPLICATION = "KORVELIX"
WAIT_SECONDS = 30


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.name == APPLICATION:
                return app
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def walk(node, depth=0):
    """Every accessible below node, depth first; the lists' items included."""
    yield node
    if depth > 30:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def check(app):
    missing = []
    found = list(walk(app))

    def first(predicate):
        return next((node for node in found if predicate(node)), None)

    start = first(lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "START")
    if start is None:
        missing.append("the START button")
    graph = first(lambda n: n.name == "decay graph")
    if graph is None:
        missing.append('the graph "decay graph"')
    else:
        if graph.getRole() != pyatspi.ROLE_CHART:
            missing.append("the graph's role of a chart (got %s)" % graph.getRoleName())
        if graph.description != "no points yet":
            missing.append('the graph\'s description (got "%s")' % graph.description)
    seconds = first(lambda n: n.description == "elapsed time in whole seconds")
    if seconds is None:
        missing.append("the seconds display by its description")
    isotopes = [n.name for n in found if n.getRole() == pyatspi.ROLE_LIST_ITEM]
    if "Ba137" not in isotopes:
        missing.append("the isotope list's items (got %s)" % isotopes)
    return missing


def main():
    if len(sys.argv) != 2:
        print("usage: check_atspi.py PROGRAM", file=sys.stderr)
        return 2
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        deadline = time.monotonic() + WAIT_SECONDS
        app = None
        while app is None and time.monotonic() < deadline:
            if program.poll() is not None:
                print("the program ended with %s before it was found" % program.returncode)
                return 1
            time.sleep(0.5)
            app = find_application()
        if app is None:
            print("no application named %s on the accessibility bus" % APPLICATION)
            return 1
        # The window's controls appear once it is shown; give them a moment.
        missing = check(app)
        while missing and time.monotonic() < deadline:
            time.sleep(0.5)
            missing = check(app)
        for what in missing:
            print("not found: " + what)
        if not missing:
            print("found %s, START, the decay graph and the seconds display" % APPLICATION)
        return 1 if missing else 0
    finally:
        program.kill()
        program.wait()


if __name__ == "__main__":
    sys.exit(main())
