#!/usr/bin/env python3
"""Starts the program and finds it the way a screen reader does, over AT-SPI:
the application, the START button by its caption, the graph by its name and
description, and a display by its description, in the session's language.
Then chooses Ba137, starts a run and empties the counter with the keys, and
reads the graph's description of the first point, whose numbers have a
decimal point in every language. Last opens the copy menu with the Menu key
and walks its entries with Down, as a screen reader hears them. Exits 0 when
all are found, 1 with a list of what was missing, and always ends the
program."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from accessible_program import APPLICATION, WAIT_SECONDS, running, wait_for_application, walk

# What the screen reader finds, in each language this check runs in: the
# graph's name, its description before and after the first point, and the
# seconds display's description.
TEXTS = {
    "en": {
        "graph": "decay graph",
        "no points": "no points yet",
        "one point": r"1 point of count rate against time, the latest (.+) counts/s at (.+) s",
        "seconds": "elapsed time in whole seconds",
        "menu": ["Copy data", "Copy graph as picture", "Sound", "Send to class", "Open class results"],
    },
    "de": {
        "graph": "Zerfallsdiagramm",
        "no points": "noch keine Messpunkte",
        "one point": r"1 Messpunkt der Zählrate über der Zeit, zuletzt (.+) Impulse/s bei (.+) s",
        "seconds": "vergangene Zeit in ganzen Sekunden",
        "menu": ["Daten kopieren", "Diagramm als Bild kopieren", "Ton", "An die Klasse senden",
                 "Klassenergebnisse öffnen"],
    },
}


# The roles a screen reader takes for a window of its own: inside the one
# window, it follows the focus only where none of them stands between.
WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)


def check(app, texts):
    missing = []
    found = list(walk(app))
    windows = [n for n in app if n is not None]
    if len(windows) != 1 or windows[0].getRole() not in WINDOW_ROLES \
            or windows[0].name != APPLICATION:
        missing.append("one window named %s (got %s)"
                       % (APPLICATION, [(w.getRoleName(), w.name) for w in windows]))
    inner = [n for w in windows for n in list(walk(w))[1:] if n.getRole() in WINDOW_ROLES]
    if inner:
        missing.append("no window inside the window (got %s)"
                       % [(n.getRoleName(), n.name) for n in inner])

    def first(predicate):
        return next((node for node in found if predicate(node)), None)

    start = first(lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "START")
    if start is None:
        missing.append("the START button")
    graph = first(lambda n: n.name == texts["graph"])
    if graph is None:
        missing.append('the graph "%s"' % texts["graph"])
    else:
        if graph.getRole() != pyatspi.ROLE_CHART:
            missing.append("the graph's role of a chart (got %s)" % graph.getRoleName())
        if graph.description != texts["no points"]:
            missing.append('the graph\'s description (got "%s")' % graph.description)
    seconds = first(lambda n: n.description == texts["seconds"])
    if seconds is None:
        missing.append("the seconds display by its description")
    isotopes = [n.name for n in found if n.getRole() == pyatspi.ROLE_LIST_ITEM]
    if "Ba137" not in isotopes:
        missing.append("the isotope list's items (got %s)" % isotopes)
    return missing


def the_graph(app, texts):
    return next((n for n in walk(app) if n.name == texts["graph"]), None)


def first_point(app, texts, deadline):
    """Ba137 by the Down key in the isotope list, which hands the focus to
    START; space starts the run, which hands it to EMPTY COUNTER; space closes
    the first interval at the next whole second. What is missing about the
    graph's description of that point, which must read with decimal points."""
    for key in ("Down", "space", "space"):
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.3)
    description = ""
    while time.monotonic() < deadline:
        graph = the_graph(app, texts)
        description = graph.description if graph is not None else ""
        if description != texts["no points"] and description:
            break
        time.sleep(0.2)
    match = re.fullmatch(texts["one point"], description)
    if match is None:
        return ['the description of the first point (got "%s")' % description]
    numbers = r"\d+\.\d"
    if not all(re.fullmatch(numbers, value) for value in match.groups()):
        return ['numbers with one decimal after a point (got "%s")' % description]
    print('the first point: "%s"' % description)
    return []


# The copy menu's shortcuts, as Qt gives them over AT-SPI in every language:
# in their portable form, which a screen reader reads out in its own words.
# Opening the class results has no key of its own.
MENU_KEYS = ["Ctrl+C", "Ctrl+Shift+C", "Ctrl+M", "Ctrl+Return", ""]
# The Sound entry is not checked: sound is off at start. Qt 6.4 does not
# say over AT-SPI that an entry can be checked, only whether it is.
MENU_STATES = ["", "", "", "", ""]
MENU_ITEM_ROLES = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)


def entry(node):
    """A menu entry as a screen reader reads it: its name, its shortcut, and
    whether it is checked."""
    try:
        action = node.queryAction()
        keys = action.getKeyBinding(0) if action.nActions > 0 else ""
    except NotImplementedError:
        keys = ""
    states = node.getState()
    return (node.name, keys, "checked" if states.contains(pyatspi.STATE_CHECKED) else "")


def copy_menu(texts):
    """The Menu key, then Down twice and Escape: what is missing of the menu
    appearing as a popup menu of the application with its entries, its
    first entry taking the focus as it opens and the next on each Down, each
    with its name, shortcut and check state. A popup is
    no child of the application in Qt's tree; a screen reader learns of it by
    these events, and reaches the application by its parent."""
    heard = {"menu": None, "focused": []}

    def on_event(event):
        source = event.source
        role = source.getRole()
        if event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
            if role == pyatspi.ROLE_POPUP_MENU and heard["menu"] is None:
                parent = source.parent
                heard["menu"] = {
                    "parent": parent.name if parent is not None else None,
                    "entries": [
                        entry(item) for item in source if item.getRole() in MENU_ITEM_ROLES
                    ],
                }
        elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            if role in MENU_ITEM_ROLES:
                heard["focused"].append(entry(source))

    events = ("object:state-changed:showing", "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_event, *events)
    # Each key once what the one before it brings has been heard.
    keys = [
        ("Menu", lambda: True),
        ("Down", lambda: heard["menu"] is not None and len(heard["focused"]) >= 1),
        ("Down", lambda: len(heard["focused"]) >= 2),
        ("Escape", lambda: len(heard["focused"]) >= 3),
    ]
    deadline = time.monotonic() + WAIT_SECONDS

    def next_key():
        if not keys or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        key, ready = keys[0]
        if ready():
            subprocess.run(["xdotool", "key", key], check=True)
            keys.pop(0)
        return True

    GLib.timeout_add(200, next_key)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, *events)

    expected = list(zip(texts["menu"], MENU_KEYS, MENU_STATES))
    missing = []
    menu = heard["menu"]
    if menu is None:
        missing.append("a popup menu shown on the Menu key")
    else:
        if menu["parent"] != APPLICATION:
            missing.append("the menu's parent, the application (got %s)" % menu["parent"])
        if menu["entries"] != expected:
            missing.append("the menu's entries %s (got %s)" % (expected, menu["entries"]))
    # The menu opens on its first entry; the two Downs reach the third.
    if heard["focused"] != expected[:3]:
        missing.append("the first three entries focused, the first as the menu opens %s (got %s)" % (expected[:3], heard["focused"]))
    if not missing:
        print("the copy menu: %s" % menu["entries"])
    return missing


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["en"], ["de"]):
        print("usage: check_atspi.py PROGRAM [en|de]", file=sys.stderr)
        return 2
    texts = TEXTS[sys.argv[2] if len(sys.argv) == 3 else "en"]
    with running(sys.argv[1]) as program:
        deadline = time.monotonic() + WAIT_SECONDS
        app = wait_for_application(program, deadline)
        if app is None:
            return 1
        # The window's controls appear once it is shown; give them a moment.
        missing = check(app, texts)
        while missing and time.monotonic() < deadline:
            time.sleep(0.5)
            missing = check(app, texts)
        if not missing:
            missing = first_point(app, texts, time.monotonic() + WAIT_SECONDS)
        if not missing:
            missing = copy_menu(texts)
        for what in missing:
            print("not found: " + what)
        if not missing:
            print("found %s, START, the decay graph and the seconds display" % APPLICATION)
        return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
