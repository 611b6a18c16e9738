#!/usr/bin/python3
"""Starts Orca and the class view of the scene, which holds four results sent
to it over loopback (three of Ba137, one of Tm174), and goes through it with
the keys alone, as a teacher does who cannot see the projector: down the
results, Page Down to the other isotope and Left back, Delete answered No
and then Yes, and a result arriving. After each key it reads from Orca's debug log what Orca would
have spoken since, and checks it holds the view's code, each result with its
number, half-life and ± in words, the isotope and summary where they change,
and the question. Prints the whole transcript. Exits 0 when everything was
heard, 1 with what was not.

usage: check_orca_class_view.py SCENE [en|de]"""

import sys

from orca_listening import BACK, BUTTON, KNOPF, main, window_back


def result_arrives(program):
    """A pupil's result reaching the view: the scene sends one of Ba137,
    154 ± 3 s, for each line it reads."""
    program.stdin.write(b"send\n")
    program.stdin.flush()


# The scene's results against 153 s and 312 s: 2 of the three of Ba137 miss,
# their mean 153.3 ± 3.3 s, deviation 5.8 s; once result 4 is deleted, 1 of 2
# miss, mean 155.0 ± 5.0 s, deviation 7.1 s. A result that arrives then is
# said as it comes, and Down reaches it. No pattern is tied to the start of an
# utterance: Orca 48 may say in one what Orca 43 says in several.
STEPS = {
    "en": [
        ([], ["Class K7QX: KORVELIX class results", "Results of Ba137",
              r"Result 1: 150\.0 plus or minus 4\.0 seconds, holds 153 seconds",
              r"2 of 3 miss 153 seconds mean 153\.3 plus or minus 3\.3 seconds "
              r"\(standard error\), standard deviation 5\.8 seconds"]),
        (["Down"], [r"Result 2: 160\.0 plus or minus 5\.0 seconds, misses 153 seconds"]),
        (["Down"], [r"Result 4: 150\.0 plus or minus 2\.0 seconds, misses 153 seconds"]),
        (["Next"], [r"Result 3: 310\.0 plus or minus 9\.0 seconds, holds 312 seconds",
                    r"Results of Tm174 0 of 1 miss 312 seconds mean 310\.0 seconds"]),
        (["Left"], [r"Result 1: 150\.0 plus or minus 4\.0 seconds, holds 153 seconds",
                    r"Results of Ba137 2 of 3 miss 153 seconds"], BACK),
        (["Down"], [r"Result 2: 160\.0"]),
        (["Down"], [r"Result 4: 150\.0"]),
        (["Delete"], [r"Delete result 4\?", "Yes " + BUTTON]),
        (["Escape", window_back], [r"Result 4: 150\.0", r"2 of 3 miss 153 seconds"]),
        (["Delete"], [r"Delete result 4\?", "Yes " + BUTTON]),
        (["Return", window_back], [r"Result 2: 160\.0", r"1 of 2 miss 153 seconds mean 155\.0 "
                                   r"plus or minus 5\.0 seconds \(standard error\), standard "
                                   r"deviation 7\.1 seconds"]),
        ([result_arrives], [r"Result 5: 154\.0 plus or minus 3\.0 seconds, "
                            r"holds 153 seconds"]),
        (["Down"], [r"Result 5: 154\.0"]),
    ],
    # Orca's own words (roles, keys) follow the desktop's language too.
    "de": [
        ([], ["Klasse K7QX: KORVELIX Klassenergebnisse", "Ergebnisse für Ba137",
              r"Ergebnis 1: 150\.0 plus minus 4\.0 Sekunden, enthält 153 Sekunden",
              r"2 von 3 verfehlen 153 Sekunden Mittelwert 153\.3 plus minus "
              r"3\.3 Sekunden \(Standardfehler\), Standardabweichung 5\.8 Sekunden"]),
        (["Down"], [r"Ergebnis 2: 160\.0 plus minus 5\.0 Sekunden, verfehlt 153 Sekunden"]),
        (["Down"], [r"Ergebnis 4: 150\.0 plus minus 2\.0 Sekunden, verfehlt 153 Sekunden"]),
        (["Next"], [r"Ergebnis 3: 310\.0 plus minus 9\.0 Sekunden, enthält 312 Sekunden",
                    r"Ergebnisse für Tm174 0 von 1 verfehlen 312 Sekunden Mittelwert 310\.0 Sekunden"]),
        (["Left"], [r"Ergebnis 1: 150\.0 plus minus 4\.0 Sekunden, enthält 153 Sekunden",
                    r"Ergebnisse für Ba137 2 von 3 verfehlen 153 Sekunden"], BACK),
        (["Down"], [r"Ergebnis 2: 160\.0"]),
        (["Down"], [r"Ergebnis 4: 150\.0"]),
        (["Delete"], [r"Ergebnis 4 löschen\?", "Ja " + KNOPF]),
        (["Escape", window_back], [r"Ergebnis 4: 150\.0", r"2 von 3 verfehlen 153 Sekunden"]),
        (["Delete"], [r"Ergebnis 4 löschen\?", "Ja " + KNOPF]),
        (["Return", window_back], [r"Ergebnis 2: 160\.0", r"1 von 2 verfehlen 153 Sekunden "
                                   r"Mittelwert 155\.0 plus minus 5\.0 Sekunden "
                                   r"\(Standardfehler\), Standardabweichung 7\.1 Sekunden"]),
        ([result_arrives], [r"Ergebnis 5: 154\.0 plus minus 3\.0 Sekunden, "
                            r"enthält 153 Sekunden"]),
        (["Down"], [r"Ergebnis 5: 154\.0"]),
    ],
}


if __name__ == "__main__":
    sys.exit(main(STEPS))
