"""The program under test as a screen reader meets it, for the checks over
AT-SPI and Orca's: started on the virtual X display with Qt's bridge to the
accessibility bus on, ended however the check ends, and found on that bus
by its name."""

import contextlib
import os
import subprocess
import time

APPLICATION = "KORVELIX"
WAIT_SECONDS = 30


@contextlib.contextmanager
def running(path, **popen):
    """The program at path, started and, when the block is left, ended."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([path], env=environment, **popen)
    try:
        yield program
    finally:
        program.kill()
        program.wait()


def walk(node, depth=0):
    """Every accessible below node, depth first; the lists' items included."""
    yield node
    if depth > 30:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def find_application():
    # Imported here: Orca's checks, which use only running(), stay off the
    # bus that they leave to Orca.
    import pyatspi

    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.name == APPLICATION:
                return app
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def wait_for_application(program, deadline):
    """The program's application on the bus, or None after printing why it
    was not found by the deadline."""
    app = None
    while app is None and time.monotonic() < deadline:
        if program.poll() is not None:
            print("the program ended with %s before it was found" % program.returncode)
            return None
        time.sleep(0.5)
        app = find_application()
    if app is None:
        print("no application named %s on the accessibility bus" % APPLICATION)
    return app
