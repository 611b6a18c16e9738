<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleDescriptions</name>
    <message>
        <source>isotope of the sample</source>
        <translation>Isotop der Probe</translation>
    </message>
    <message>
        <source>report: the closing time in seconds and the counts of each counting interval</source>
        <translation>Protokoll: Ende jedes Zählintervalls in Sekunden und seine Impulse</translation>
    </message>
    <message>
        <source>column header of the report: time in seconds and counts</source>
        <translation>Spaltenköpfe des Protokolls: Zeit in Sekunden und Impulse</translation>
    </message>
    <message>
        <source>elapsed time in whole seconds</source>
        <translation>vergangene Zeit in ganzen Sekunden</translation>
    </message>
    <message>
        <source>counts in the open counting interval</source>
        <translation>Impulse im laufenden Zählintervall</translation>
    </message>
    <message>
        <source>half-life in seconds, plus or minus its uncertainty</source>
        <translation>Halbwertszeit in Sekunden, plus/minus ihre Messunsicherheit</translation>
    </message>
    <message>
        <source>title of the program</source>
        <translation>Titel des Programms</translation>
    </message>
    <message>
        <source>title of the rate axis</source>
        <translation>Beschriftung der Zählratenachse</translation>
    </message>
    <message>
        <source>title of the time axis</source>
        <translation>Beschriftung der Zeitachse</translation>
    </message>
    <message>
        <source>value on the time axis, in seconds</source>
        <translation>Wert auf der Zeitachse in Sekunden</translation>
    </message>
    <message>
        <source>value on the rate axis, in counts/s</source>
        <translation>Wert auf der Zählratenachse in Impulsen/s</translation>
    </message>
    <message>
        <source>readout under the mouse: the fitted curve&apos;s equation or the value read off an axis</source>
        <translation>Anzeige unter der Maus: die Gleichung der Ausgleichskurve oder der an einer Achse abgelesene Wert</translation>
    </message>
    <message>
        <source>decay graph</source>
        <translation>Zerfallsdiagramm</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>noch keine Messpunkte</translation>
    </message>
    <message>
        <source>1 point of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>1 Messpunkt der Zählrate über der Zeit, zuletzt %1 Impulse/s bei %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n points of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>
            <numerusform>%n Messpunkt der Zählrate über der Zeit, zuletzt %1 Impulse/s bei %2 s</numerusform>
            <numerusform>%n Messpunkte der Zählrate über der Zeit, zuletzt %1 Impulse/s bei %2 s</numerusform>
        </translation>
    </message>
    <message>
        <source>time in seconds, counts</source>
        <translation>Zeit in Sekunden, Impulse</translation>
    </message>
    <message>
        <source>; fitted curve: rate equals %1 times e to the power of %2 times t; half-life %3 seconds</source>
        <extracomment>%1 and %2 are the fitted curve&apos;s numbers as the graph&apos;s readout shows them, %3 the half-life with its uncertainty in words.</extracomment>
        <translation>; Ausgleichskurve: Zählrate gleich %1 mal e hoch %2 mal t; Halbwertszeit %3 Sekunden</translation>
    </message>
</context>
<context>
    <name>ClassPicture</name>
    <message>
        <source>No results yet</source>
        <translation>Noch keine Ergebnisse</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>Halbwertszeit [s]</translation>
    </message>
    <message>
        <source>%1 s program</source>
        <translation>%1 s Programm</translation>
    </message>
    <message>
        <source>%1 s data book</source>
        <translation>%1 s Literatur</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>Address: %1  port %2</source>
        <translation>Adresse: %1  Port %2</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Noch keine Ergebnisse</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 s</source>
        <translation>%1 von %2 verfehlen %3 s</translation>
    </message>
    <message>
        <source>mean %1 s</source>
        <translation>Mittelwert %1 s</translation>
    </message>
    <message>
        <source>mean %1 ± %2 s (standard error), standard deviation %3 s</source>
        <translation>Mittelwert %1 ± %2 s (Standardfehler), Standardabweichung %3 s</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>Isotop</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>Halbwertszeit [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>Messunsicherheit [s]</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [Impulse/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>Delete result %1?</source>
        <translation>Ergebnis %1 löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Start a new round? The %n result(s) of this round will be forgotten.</source>
        <translation>
            <numerusform>Neue Runde beginnen? Das %n Ergebnis dieser Runde wird vergessen.</numerusform>
            <numerusform>Neue Runde beginnen? Die %n Ergebnisse dieser Runde werden vergessen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close the class view? Its %n result(s) will be forgotten.</source>
        <translation>
            <numerusform>Klassenansicht schließen? Ihr %n Ergebnis wird vergessen.</numerusform>
            <numerusform>Klassenansicht schließen? Ihre %n Ergebnisse werden vergessen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>%1   (isotope %2 of %3: arrow keys)</source>
        <translation>%1   (Isotop %2 von %3: Pfeiltasten)</translation>
    </message>
    <message>
        <source>%1:  %2 ± %3 s</source>
        <translation>%1:  %2 ± %3 s</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Ergebnisse für %1</translation>
    </message>
    <message>
        <source>No free port: close another class view</source>
        <translation>Kein Port frei: eine andere Klassenansicht schließen</translation>
    </message>
    <message>
        <source>Class %1: KORVELIX class results</source>
        <translation>Klasse %1: KORVELIX Klassenergebnisse</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 seconds</source>
        <translation>%1 von %2 verfehlen %3 Sekunden</translation>
    </message>
    <message>
        <source>mean %1 seconds</source>
        <translation>Mittelwert %1 Sekunden</translation>
    </message>
    <message>
        <source>mean %1 plus or minus %2 seconds (standard error), standard deviation %3 seconds</source>
        <translation>Mittelwert %1 plus minus %2 Sekunden (Standardfehler), Standardabweichung %3 Sekunden</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, misses %4 seconds</source>
        <translation>Ergebnis %1: %2 plus minus %3 Sekunden, verfehlt %4 Sekunden</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, holds %4 seconds</source>
        <translation>Ergebnis %1: %2 plus minus %3 Sekunden, enthält %4 Sekunden</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Check Data !!</source>
        <translation>Messwerte prüfen!!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>ISOTOPE</source>
        <translation>ISOTOP</translation>
    </message>
    <message>
        <source>  COUNTER</source>
        <extracomment>The leading spaces place the caption over the counter; keep them.</extracomment>
        <translation>  ZÄHLER</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>EMPTY COUNTER</source>
        <translation>ZÄHLER NULLEN</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>FIT</translation>
    </message>
    <message>
        <source>t 1/2   [s]</source>
        <translation>t 1/2   [s]</translation>
    </message>
    <message>
        <source>      Report</source>
        <extracomment>The leading spaces centre the caption over the report; keep them.</extracomment>
        <translation>      Protokoll</translation>
    </message>
    <message>
        <source>  t [s]    counts</source>
        <extracomment>Column headers over the report&apos;s lines: the closing time and the interval&apos;s counts, each over its column.</extracomment>
        <translation>  t [s]    Impulse</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>counts/s</source>
        <translation>Impulse/s</translation>
    </message>
    <message>
        <source>Select an isotope !</source>
        <translation>Bitte ein Isotop wählen!</translation>
    </message>
    <message>
        <source>  s</source>
        <extracomment>The unit after the elapsed whole seconds, two spaces after the number.</extracomment>
        <translation>  s</translation>
    </message>
    <message>
        <source>counts</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>interval length [s]</source>
        <translation>Intervalldauer [s]</translation>
    </message>
    <message>
        <source>interval middle [s]</source>
        <translation>Intervallmitte [s]</translation>
    </message>
    <message>
        <source>count rate [counts/s]</source>
        <translation>Zählrate [Impulse/s]</translation>
    </message>
    <message>
        <source>rate error [counts/s]</source>
        <translation>Unsicherheit der Zählrate [Impulse/s]</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>Halbwertszeit [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>Messunsicherheit [s]</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [Impulse/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>Isotop</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Daten kopieren</translation>
    </message>
    <message>
        <source>Copy graph as picture</source>
        <translation>Diagramm als Bild kopieren</translation>
    </message>
    <message>
        <source>Open class results</source>
        <translation>Klassenergebnisse öffnen</translation>
    </message>
    <message>
        <source>The class results could not be opened.</source>
        <translation>Die Klassenergebnisse ließen sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound (not installed)</source>
        <translation>Ton (nicht installiert)</translation>
    </message>
    <message>
        <source>Sound (no sound server)</source>
        <translation>Ton (kein Soundserver)</translation>
    </message>
    <message>
        <source>Sound (sound server not answering)</source>
        <translation>Ton (Soundserver antwortet nicht)</translation>
    </message>
    <message>
        <source>Sound (sound server gone)</source>
        <translation>Ton (Soundserver beendet)</translation>
    </message>
    <message>
        <source>Send to class</source>
        <translation>An die Klasse senden</translation>
    </message>
    <message>
        <source>Type the address the class view shows under its code, for example 192.168.1.20 port 38641:</source>
        <translation>Bitte die Adresse eingeben, die die Klassenansicht unter ihrem Code zeigt, zum Beispiel 192.168.1.20 Port 38641:</translation>
    </message>
    <message>
        <source>No class view answered: the network may hide it.</source>
        <translation>Keine Klassenansicht hat geantwortet: Das Netzwerk verbirgt sie vielleicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>„%1“ ist keine Adresse.</translation>
    </message>
    <message>
        <source>No computer called %1 was found.</source>
        <translation>Kein Computer namens %1 gefunden.</translation>
    </message>
    <message>
        <source>No class view answered at %1.</source>
        <translation>Unter %1 hat keine Klassenansicht geantwortet.</translation>
    </message>
    <message>
        <source>Sent to class %1 as result %2</source>
        <translation>Als Ergebnis %2 an Klasse %1 gesendet</translation>
    </message>
    <message>
        <source>Class %1 is full: the teacher can start a new round</source>
        <translation>Klasse %1 ist voll: Die Lehrkraft kann eine neue Runde beginnen</translation>
    </message>
    <message>
        <source>Class %1 takes no more results from this network this minute: try again in a minute</source>
        <translation>Klasse %1 nimmt in dieser Minute keine Ergebnisse mehr aus diesem Netzwerk an: in einer Minute erneut versuchen</translation>
    </message>
    <message>
        <source>Already sent to class %1 as result %2</source>
        <translation>Schon als Ergebnis %2 an Klasse %1 gesendet</translation>
    </message>
    <message>
        <source>Class %1 has closed: its view takes no more results</source>
        <translation>Klasse %1 ist geschlossen: Ihre Ansicht nimmt keine Ergebnisse mehr an</translation>
    </message>
    <message>
        <source>Class %1 cannot be reached: the network does not let the result through</source>
        <translation>Klasse %1 ist nicht erreichbar: Das Netzwerk lässt das Ergebnis nicht durch</translation>
    </message>
    <message>
        <source>Press FIT first: the half-life it shows is what goes to the class.</source>
        <translation>Bitte zuerst FIT drücken: Die Halbwertszeit, die es zeigt, geht an die Klasse.</translation>
    </message>
    <message>
        <source>Still sending to the class</source>
        <translation>Wird noch an die Klasse gesendet</translation>
    </message>
    <message>
        <source>This half-life is outside what a run of %1 can give: the class view would not take it.</source>
        <translation>Diese Halbwertszeit liegt außerhalb dessen, was ein Lauf von %1 ergeben kann: Die Klassenansicht würde sie nicht annehmen.</translation>
    </message>
    <message>
        <source>Looking for the class view</source>
        <translation>Klassenansicht wird gesucht</translation>
    </message>
    <message>
        <source>Several class views answered. Choose the code shown on the projector:</source>
        <translation>Mehrere Klassenansichten haben geantwortet. Bitte den Code wählen, den der Projektor zeigt:</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when an isotope is chosen from the list; %1 is its name as listed.</extracomment>
        <translation>%1 gewählt</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>Messung gestartet</translation>
    </message>
    <message>
        <source>interval closed at %1 s: %2 counts</source>
        <extracomment>%1 is the closing time in whole seconds, %2 the interval&apos;s counts.</extracomment>
        <translation>Intervall bei %1 s geschlossen: %2 Impulse</translation>
    </message>
    <message numerus="yes">
        <source>run finished: %n intervals</source>
        <translation>
            <numerusform>Messung beendet: %n Intervall</numerusform>
            <numerusform>Messung beendet: %n Intervalle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run stopped by itself: almost every nucleus has decayed; %n intervals</source>
        <translation>
            <numerusform>Messung von selbst beendet: fast alle Kerne sind zerfallen; %n Intervall</numerusform>
            <numerusform>Messung von selbst beendet: fast alle Kerne sind zerfallen; %n Intervalle</numerusform>
        </translation>
    </message>
    <message>
        <source>half-life %1 seconds</source>
        <extracomment>%1 is the half-life and its uncertainty in words, e.g. &quot;149.5 plus or minus 4.0&quot;.</extracomment>
        <translation>Halbwertszeit %1 Sekunden</translation>
    </message>
    <message>
        <source>half-life in seconds</source>
        <extracomment>The result frame&apos;s title &quot;t 1/2 [s]&quot; as a screen reader says it.</extracomment>
        <translation>Halbwertszeit in Sekunden</translation>
    </message>
    <message>
        <source>%1 s, %2 counts</source>
        <translation>%1 s, %2 Impulse</translation>
    </message>
    <message>
        <source>the counter has not started</source>
        <translation>der Zähler läuft noch nicht</translation>
    </message>
    <message>
        <source>%1, %2 counts</source>
        <translation>%1, %2 Impulse</translation>
    </message>
    <message>
        <source> plus or minus </source>
        <extracomment>The spoken form of the &quot;+-&quot; between the half-life and its uncertainty; keep the spaces at both ends.</extracomment>
        <translation> plus minus </translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>Ton aus</translation>
    </message>
</context>
</TS>
