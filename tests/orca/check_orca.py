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

import sys

from orca_listening import BACK, BUTTON, KNOPF, main

# What Orca must say after each key, in each language: patterns searched, in
# order, in what it speaks after that key. A number of the program's form has
# a decimal point in every language.
HALF_LIFE = r"-?\d+\.\d"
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


if __name__ == "__main__":
    sys.exit(main(STEPS))
