#!/usr/bin/env python3
"""Finds the class view the way a screen reader does, over AT-SPI: the list of
the shown isotope's results by its name, the summary as its description, and
each result's words; then changes the isotope with the Right and Left keys.
Exits 0 when all are found, 1 with a list of what was missing, and always ends
the program."""

import subprocess
import sys
import time

import pyatspi

from accessible_program import WAIT_SECONDS, running, wait_for_application, walk

# The scene's three Ba137 results against 153 s: the mean 153.3, the
# deviation sqrt(66.67 / 2) = 5.8 and the error of the mean 5.8 / sqrt(3).
BA137 = {
    "name": "Results of Ba137",
    "description": "2 of 3 miss 153 seconds\nmean 153.3 plus or minus 3.3 seconds "
                   "(standard error), standard deviation 5.8 seconds",
    "items": ["Result 1: 150.0 plus or minus 4.0 seconds, holds 153 seconds",
              "Result 2: 160.0 plus or minus 5.0 seconds, misses 153 seconds",
              "Result 4: 150.0 plus or minus 2.0 seconds, misses 153 seconds"],
}
TM174 = {
    "name": "Results of Tm174",
    "description": "0 of 1 miss 312 seconds\nmean 310.0 seconds",
    "items": ["Result 3: 310.0 plus or minus 9.0 seconds, holds 312 seconds"],
}


def what_is_missing(app, expected):
    results = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_LIST
                    and n.name.startswith("Results")), None)
    if results is None:
        return ["the list of results"]
    missing = []
    if results.name != expected["name"]:
        missing.append('the list named "%s" (got "%s")' % (expected["name"], results.name))
    if results.description != expected["description"]:
        missing.append('the summary "%s" (got "%s")' % (expected["description"], results.description))
    items = [n.name for n in walk(results) if n.getRole() == pyatspi.ROLE_LIST_ITEM]
    if items != expected["items"]:
        missing.append("the results %s (got %s)" % (expected["items"], items))
    return missing


def wait_for(app, expected, deadline):
    missing = what_is_missing(app, expected)
    while missing and time.monotonic() < deadline:
        time.sleep(0.3)
        missing = what_is_missing(app, expected)
    return missing


def main():
    if len(sys.argv) != 2:
        print("usage: check_class_view.py PROGRAM", file=sys.stderr)
        return 2
    with running(sys.argv[1]) as program:
        deadline = time.monotonic() + WAIT_SECONDS
        app = wait_for_application(program, deadline)
        if app is None:
            return 1
        missing = wait_for(app, BA137, deadline)
        for key, expected in (("Right", TM174), ("Left", BA137)):
            if missing:
                break
            subprocess.run(["xdotool", "key", key], check=True)
            missing = ["after %s: %s" % (key, what) for what in wait_for(app, expected, time.monotonic() + 10)]
        for what in missing:
            print("not found: " + what)
        if not missing:
            print("found the class view's results and summary, and changed the isotope with the keys")
        return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
