<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AccessibleDescriptions</name>
    <message>
        <source>isotope of the sample</source>
        <translation>isotopen i prøven</translation>
    </message>
    <message>
        <source>report: the closing time in seconds and the counts of each counting interval</source>
        <translation>målinger: sluttid i sekunder og antall tellinger i hvert telleintervall</translation>
    </message>
    <message>
        <source>column header of the report: time in seconds and counts</source>
        <translation>kolonneoverskrift i målingene: tid i sekunder og tellinger</translation>
    </message>
    <message>
        <source>elapsed time in whole seconds</source>
        <translation>medgått tid i hele sekunder</translation>
    </message>
    <message>
        <source>counts in the open counting interval</source>
        <translation>tellinger i det åpne telleintervallet</translation>
    </message>
    <message>
        <source>half-life in seconds, plus or minus its uncertainty</source>
        <translation>halveringstid i sekunder, pluss minus usikkerheten</translation>
    </message>
    <message>
        <source>title of the program</source>
        <translation>programmets tittel</translation>
    </message>
    <message>
        <source>title of the rate axis</source>
        <translation>tittel på tellerateaksen</translation>
    </message>
    <message>
        <source>title of the time axis</source>
        <translation>tittel på tidsaksen</translation>
    </message>
    <message>
        <source>value on the time axis, in seconds</source>
        <translation>verdi på tidsaksen, i sekunder</translation>
    </message>
    <message>
        <source>value on the rate axis, in counts/s</source>
        <translation>verdi på tellerateaksen, i tellinger/s</translation>
    </message>
    <message>
        <source>readout under the mouse: the fitted curve&apos;s equation or the value read off an axis</source>
        <translation>avlesning under musepekeren: likningen for den tilpassede kurven eller verdien lest av på en akse</translation>
    </message>
    <message>
        <source>decay graph</source>
        <translation>henfallsgraf</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>ingen punkter ennå</translation>
    </message>
    <message>
        <source>1 point of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>1 punkt for tellerate mot tid, det siste %1 tellinger/s ved %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n points of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>
            <numerusform>%n punkt for tellerate mot tid, det siste %1 tellinger/s ved %2 s</numerusform>
            <numerusform>%n punkter for tellerate mot tid, det siste %1 tellinger/s ved %2 s</numerusform>
        </translation>
    </message>
    <message>
        <source>time in seconds, counts</source>
        <translation>tid i sekunder, tellinger</translation>
    </message>
    <message>
        <source>; fitted curve: rate equals %1 times e to the power of %2 times t; half-life %3 seconds</source>
        <extracomment>%1 and %2 are the fitted curve&apos;s numbers as the graph&apos;s readout shows them, %3 the half-life with its uncertainty in words.</extracomment>
        <translation>; tilpasset kurve: tellerate lik %1 ganger e opphøyd i %2 ganger t; halveringstid %3 sekunder</translation>
    </message>
</context>
<context>
    <name>ClassPicture</name>
    <message>
        <source>No results yet</source>
        <translation>Ingen resultater ennå</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>halveringstid [s]</translation>
    </message>
    <message>
        <source>%1 s program</source>
        <translation>%1 s program</translation>
    </message>
    <message>
        <source>%1 s data book</source>
        <translation>%1 s tabellverdi</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultater</translation>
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
        <translation>Adresse: %1  port %2</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Ingen resultater ennå</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 s</source>
        <translation>%1 av %2 bommer på %3 s</translation>
    </message>
    <message>
        <source>mean %1 s</source>
        <translation>gjennomsnitt %1 s</translation>
    </message>
    <message>
        <source>mean %1 ± %2 s (standard error), standard deviation %3 s</source>
        <translation>gjennomsnitt %1 ± %2 s (standardfeil), standardavvik %3 s</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultat</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isotop</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>halveringstid [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>usikkerhet [s]</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>intervaller</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [tellinger/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>Delete result %1?</source>
        <translation>Slette resultat %1?</translation>
    </message>
    <message numerus="yes">
        <source>Start a new round? The %n result(s) of this round will be forgotten.</source>
        <translation>
            <numerusform>Starte en ny runde? Det %n resultatet fra denne runden blir glemt.</numerusform>
            <numerusform>Starte en ny runde? De %n resultatene fra denne runden blir glemt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close the class view? Its %n result(s) will be forgotten.</source>
        <translation>
            <numerusform>Lukke klassevisningen? Det %n resultatet blir glemt.</numerusform>
            <numerusform>Lukke klassevisningen? De %n resultatene blir glemt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Kopier resultatene</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopier bildet</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Slett resultatet</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Ny runde</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>%1   (isotope %2 of %3: arrow keys)</source>
        <translation>%1   (isotop %2 av %3: piltastene)</translation>
    </message>
    <message>
        <source>%1:  %2 ± %3 s</source>
        <translation>%1:  %2 ± %3 s</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultater for %1</translation>
    </message>
    <message>
        <source>No free port: close another class view</source>
        <translation>Ingen ledig port: lukk en annen klassevisning</translation>
    </message>
    <message>
        <source>Class %1: KORVELIX class results</source>
        <translation>Klasse %1: KORVELIX klassens resultater</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 seconds</source>
        <translation>%1 av %2 bommer på %3 sekunder</translation>
    </message>
    <message>
        <source>mean %1 seconds</source>
        <translation>gjennomsnitt %1 sekunder</translation>
    </message>
    <message>
        <source>mean %1 plus or minus %2 seconds (standard error), standard deviation %3 seconds</source>
        <translation>gjennomsnitt %1 pluss minus %2 sekunder (standardfeil), standardavvik %3 sekunder</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, misses %4 seconds</source>
        <translation>Resultat %1: %2 pluss minus %3 sekunder, bommer på %4 sekunder</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, holds %4 seconds</source>
        <translation>Resultat %1: %2 pluss minus %3 sekunder, omfatter %4 sekunder</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Check Data !!</source>
        <translation>Kontroller dataene!!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>AVSLUTT</translation>
    </message>
    <message>
        <source>ISOTOPE</source>
        <translation>ISOTOP</translation>
    </message>
    <message>
        <source>  COUNTER</source>
        <extracomment>The leading spaces place the caption over the counter; keep them.</extracomment>
        <translation>  TELLER</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>EMPTY COUNTER</source>
        <translation>TØM TELLER</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>TILPASS</translation>
    </message>
    <message>
        <source>t 1/2   [s]</source>
        <translation>t 1/2   [s]</translation>
    </message>
    <message>
        <source>      Report</source>
        <extracomment>The leading spaces centre the caption over the report; keep them.</extracomment>
        <translation>      Målinger</translation>
    </message>
    <message>
        <source>  t [s]    counts</source>
        <extracomment>Column headers over the report&apos;s lines: the closing time and the interval&apos;s counts, each over its column.</extracomment>
        <translation>  t [s]    tellinger</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>counts/s</source>
        <translation>tellinger/s</translation>
    </message>
    <message>
        <source>Select an isotope !</source>
        <translation>Velg en isotop!</translation>
    </message>
    <message>
        <source>  s</source>
        <extracomment>The unit after the elapsed whole seconds, two spaces after the number.</extracomment>
        <translation>  s</translation>
    </message>
    <message>
        <source>counts</source>
        <translation>tellinger</translation>
    </message>
    <message>
        <source>interval length [s]</source>
        <translation>intervallengde [s]</translation>
    </message>
    <message>
        <source>interval middle [s]</source>
        <translation>midt i intervallet [s]</translation>
    </message>
    <message>
        <source>count rate [counts/s]</source>
        <translation>tellerate [tellinger/s]</translation>
    </message>
    <message>
        <source>rate error [counts/s]</source>
        <translation>usikkerhet i tellerate [tellinger/s]</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>halveringstid [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>usikkerhet [s]</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [tellinger/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isotop</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Kopier data</translation>
    </message>
    <message>
        <source>Copy graph as picture</source>
        <translation>Kopier grafen som bilde</translation>
    </message>
    <message>
        <source>Open class results</source>
        <translation>Åpne klassens resultater</translation>
    </message>
    <message>
        <source>The class results could not be opened.</source>
        <translation>Klassens resultater kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Sound (not installed)</source>
        <translation>Lyd (ikke installert)</translation>
    </message>
    <message>
        <source>Sound (no sound server)</source>
        <translation>Lyd (ingen lydtjener)</translation>
    </message>
    <message>
        <source>Sound (sound server not answering)</source>
        <translation>Lyd (lydtjeneren svarer ikke)</translation>
    </message>
    <message>
        <source>Sound (sound server gone)</source>
        <translation>Lyd (lydtjeneren er borte)</translation>
    </message>
    <message>
        <source>Send to class</source>
        <translation>Send til klassen</translation>
    </message>
    <message>
        <source>Type the address the class view shows under its code, for example 192.168.1.20 port 38641:</source>
        <translation>Skriv adressen som klassevisningen viser under koden sin, for eksempel 192.168.1.20 port 38641:</translation>
    </message>
    <message>
        <source>No class view answered: the network may hide it.</source>
        <translation>Ingen klassevisning svarte: nettverket skjuler den kanskje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>«%1» er ingen adresse.</translation>
    </message>
    <message>
        <source>No computer called %1 was found.</source>
        <translation>Fant ingen datamaskin som heter %1.</translation>
    </message>
    <message>
        <source>No class view answered at %1.</source>
        <translation>Ingen klassevisning svarte på %1.</translation>
    </message>
    <message>
        <source>Sent to class %1 as result %2</source>
        <translation>Sendt til klasse %1 som resultat %2</translation>
    </message>
    <message>
        <source>Class %1 is full: the teacher can start a new round</source>
        <translation>Klasse %1 er full: læreren kan begynne en ny runde</translation>
    </message>
    <message>
        <source>Class %1 takes no more results from this network this minute: try again in a minute</source>
        <translation>Klasse %1 tar ikke imot flere resultater fra dette nettverket dette minuttet: prøv igjen om et minutt</translation>
    </message>
    <message>
        <source>Already sent to class %1 as result %2</source>
        <translation>Allerede sendt til klasse %1 som resultat %2</translation>
    </message>
    <message>
        <source>Class %1 has closed: its view takes no more results</source>
        <translation>Klasse %1 er lukket: visningen tar ikke imot flere resultater</translation>
    </message>
    <message>
        <source>Class %1 cannot be reached: the network does not let the result through</source>
        <translation>Klasse %1 kan ikke nås: nettverket slipper ikke resultatet gjennom</translation>
    </message>
    <message>
        <source>Press FIT first: the half-life it shows is what goes to the class.</source>
        <translation>Trykk FIT først: halveringstiden den viser, er det som sendes til klassen.</translation>
    </message>
    <message>
        <source>Still sending to the class</source>
        <translation>Sender fortsatt til klassen</translation>
    </message>
    <message>
        <source>This half-life is outside what a run of %1 can give: the class view would not take it.</source>
        <translation>Denne halveringstiden ligger utenfor det en måling av %1 kan gi: klassevisningen ville ikke ta imot den.</translation>
    </message>
    <message>
        <source>Looking for the class view</source>
        <translation>Leter etter klassevisningen</translation>
    </message>
    <message>
        <source>Several class views answered. Choose the code shown on the projector:</source>
        <translation>Flere klassevisninger svarte. Velg koden som projektoren viser:</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when an isotope is chosen from the list; %1 is its name as listed.</extracomment>
        <translation>%1 valgt</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>måling startet</translation>
    </message>
    <message>
        <source>interval closed at %1 s: %2 counts</source>
        <extracomment>%1 is the closing time in whole seconds, %2 the interval&apos;s counts.</extracomment>
        <translation>intervall lukket ved %1 s: %2 tellinger</translation>
    </message>
    <message numerus="yes">
        <source>run finished: %n intervals</source>
        <translation>
            <numerusform>måling stoppet: %n intervall</numerusform>
            <numerusform>måling stoppet: %n intervaller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run stopped by itself: almost every nucleus has decayed; %n intervals</source>
        <translation>
            <numerusform>målingen stoppet av seg selv: nesten alle kjernene har desintegrert; %n intervall</numerusform>
            <numerusform>målingen stoppet av seg selv: nesten alle kjernene har desintegrert; %n intervaller</numerusform>
        </translation>
    </message>
    <message>
        <source>half-life %1 seconds</source>
        <extracomment>%1 is the half-life and its uncertainty in words, e.g. &quot;149.5 plus or minus 4.0&quot;.</extracomment>
        <translation>halveringstid %1 sekunder</translation>
    </message>
    <message>
        <source>half-life in seconds</source>
        <extracomment>The result frame&apos;s title &quot;t 1/2 [s]&quot; as a screen reader says it.</extracomment>
        <translation>halveringstid i sekunder</translation>
    </message>
    <message>
        <source>%1 s, %2 counts</source>
        <translation>%1 s, %2 tellinger</translation>
    </message>
    <message>
        <source>the counter has not started</source>
        <translation>telleren har ikke startet</translation>
    </message>
    <message>
        <source>%1, %2 counts</source>
        <translation>%1, %2 tellinger</translation>
    </message>
    <message>
        <source> plus or minus </source>
        <extracomment>The spoken form of the &quot;+-&quot; between the half-life and its uncertainty; keep the spaces at both ends.</extracomment>
        <translation> pluss minus </translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>lyd på</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>lyd av</translation>
    </message>
</context>
</TS>
