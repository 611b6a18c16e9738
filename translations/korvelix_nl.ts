<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AccessibleDescriptions</name>
    <message>
        <source>isotope of the sample</source>
        <translation>isotoop van het preparaat</translation>
    </message>
    <message>
        <source>report: the closing time in seconds and the counts of each counting interval</source>
        <translation>metingen: eindtijd in seconden en aantal pulsen van elk telinterval</translation>
    </message>
    <message>
        <source>column header of the report: time in seconds and counts</source>
        <translation>kolomkop van de metingen: tijd in seconden en pulsen</translation>
    </message>
    <message>
        <source>elapsed time in whole seconds</source>
        <translation>verstreken tijd in hele seconden</translation>
    </message>
    <message>
        <source>counts in the open counting interval</source>
        <translation>pulsen in het lopende telinterval</translation>
    </message>
    <message>
        <source>half-life in seconds, plus or minus its uncertainty</source>
        <translation>halveringstijd in seconden, plus of min de onzekerheid</translation>
    </message>
    <message>
        <source>title of the program</source>
        <translation>titel van het programma</translation>
    </message>
    <message>
        <source>title of the rate axis</source>
        <translation>titel van de telsnelheidsas</translation>
    </message>
    <message>
        <source>title of the time axis</source>
        <translation>titel van de tijdas</translation>
    </message>
    <message>
        <source>value on the time axis, in seconds</source>
        <translation>waarde op de tijdas, in seconden</translation>
    </message>
    <message>
        <source>value on the rate axis, in counts/s</source>
        <translation>waarde op de telsnelheidsas, in pulsen/s</translation>
    </message>
    <message>
        <source>readout under the mouse: the fitted curve&apos;s equation or the value read off an axis</source>
        <translation>aflezing onder de muis: de vergelijking van de gefitte kromme of de waarde afgelezen op een as</translation>
    </message>
    <message>
        <source>decay graph</source>
        <translation>vervalgrafiek</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>nog geen meetpunten</translation>
    </message>
    <message>
        <source>1 point of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>1 meetpunt van de telsnelheid tegen de tijd, het laatste %1 pulsen/s bij %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n points of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>
            <numerusform>%n meetpunt van de telsnelheid tegen de tijd, het laatste %1 pulsen/s bij %2 s</numerusform>
            <numerusform>%n meetpunten van de telsnelheid tegen de tijd, het laatste %1 pulsen/s bij %2 s</numerusform>
        </translation>
    </message>
    <message>
        <source>time in seconds, counts</source>
        <translation>tijd in seconden, pulsen</translation>
    </message>
    <message>
        <source>; fitted curve: rate equals %1 times e to the power of %2 times t; half-life %3 seconds</source>
        <extracomment>%1 and %2 are the fitted curve&apos;s numbers as the graph&apos;s readout shows them, %3 the half-life with its uncertainty in words.</extracomment>
        <translation>; fitkromme: telsnelheid is %1 maal e tot de macht %2 maal t; halveringstijd %3 seconden</translation>
    </message>
</context>
<context>
    <name>ClassPicture</name>
    <message>
        <source>No results yet</source>
        <translation>Nog geen resultaten</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>halveringstijd [s]</translation>
    </message>
    <message>
        <source>%1 s program</source>
        <translation>%1 s programma</translation>
    </message>
    <message>
        <source>%1 s data book</source>
        <translation>%1 s tabelwaarde</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultaten</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>Class %1</source>
        <translation>Klas %1</translation>
    </message>
    <message>
        <source>Address: %1  port %2</source>
        <translation>Adres: %1  poort %2</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Nog geen resultaten</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 s</source>
        <translation>%1 van %2 missen %3 s</translation>
    </message>
    <message>
        <source>mean %1 s</source>
        <translation>gemiddelde %1 s</translation>
    </message>
    <message>
        <source>mean %1 ± %2 s (standard error), standard deviation %3 s</source>
        <translation>gemiddelde %1 ± %2 s (standaardfout), standaarddeviatie %3 s</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultaat</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isotoop</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>halveringstijd [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>onzekerheid [s]</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>intervallen</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [pulsen/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>Delete result %1?</source>
        <translation>Resultaat %1 verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Start a new round? The %n result(s) of this round will be forgotten.</source>
        <translation>
            <numerusform>Een nieuwe ronde beginnen? Het %n resultaat van deze ronde wordt vergeten.</numerusform>
            <numerusform>Een nieuwe ronde beginnen? De %n resultaten van deze ronde worden vergeten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close the class view? Its %n result(s) will be forgotten.</source>
        <translation>
            <numerusform>Het klasoverzicht sluiten? Het %n resultaat wordt vergeten.</numerusform>
            <numerusform>Het klasoverzicht sluiten? De %n resultaten worden vergeten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Resultaten kopiëren</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Resultaat verwijderen</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nieuwe ronde</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>%1   (isotope %2 of %3: arrow keys)</source>
        <translation>%1   (isotoop %2 van %3: pijltjestoetsen)</translation>
    </message>
    <message>
        <source>%1:  %2 ± %3 s</source>
        <translation>%1:  %2 ± %3 s</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultaten van %1</translation>
    </message>
    <message>
        <source>No free port: close another class view</source>
        <translation>Geen poort vrij: sluit een ander klasoverzicht</translation>
    </message>
    <message>
        <source>Class %1: KORVELIX class results</source>
        <translation>Klas %1: KORVELIX resultaten van de klas</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 seconds</source>
        <translation>%1 van %2 missen %3 seconden</translation>
    </message>
    <message>
        <source>mean %1 seconds</source>
        <translation>gemiddelde %1 seconden</translation>
    </message>
    <message>
        <source>mean %1 plus or minus %2 seconds (standard error), standard deviation %3 seconds</source>
        <translation>gemiddelde %1 plus of min %2 seconden (standaardfout), standaarddeviatie %3 seconden</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, misses %4 seconds</source>
        <translation>Resultaat %1: %2 plus of min %3 seconden, mist %4 seconden</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, holds %4 seconds</source>
        <translation>Resultaat %1: %2 plus of min %3 seconden, bevat %4 seconden</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Check Data !!</source>
        <translation>Controleer de meetwaarden!!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>AFSLUITEN</translation>
    </message>
    <message>
        <source>ISOTOPE</source>
        <translation>ISOTOOP</translation>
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
        <translation>TELLER OP NUL</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>STOP</translation>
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
        <translation>      Metingen</translation>
    </message>
    <message>
        <source>  t [s]    counts</source>
        <extracomment>Column headers over the report&apos;s lines: the closing time and the interval&apos;s counts, each over its column.</extracomment>
        <translation>  t [s]    pulsen</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>counts/s</source>
        <translation>pulsen/s</translation>
    </message>
    <message>
        <source>Select an isotope !</source>
        <translation>Kies een isotoop!</translation>
    </message>
    <message>
        <source>  s</source>
        <extracomment>The unit after the elapsed whole seconds, two spaces after the number.</extracomment>
        <translation>  s</translation>
    </message>
    <message>
        <source>counts</source>
        <translation>pulsen</translation>
    </message>
    <message>
        <source>interval length [s]</source>
        <translation>intervalduur [s]</translation>
    </message>
    <message>
        <source>interval middle [s]</source>
        <translation>midden van het interval [s]</translation>
    </message>
    <message>
        <source>count rate [counts/s]</source>
        <translation>telsnelheid [pulsen/s]</translation>
    </message>
    <message>
        <source>rate error [counts/s]</source>
        <translation>onzekerheid in de telsnelheid [pulsen/s]</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>halveringstijd [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>onzekerheid [s]</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [pulsen/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isotoop</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Gegevens kopiëren</translation>
    </message>
    <message>
        <source>Copy graph as picture</source>
        <translation>Grafiek kopiëren als afbeelding</translation>
    </message>
    <message>
        <source>Open class results</source>
        <translation>Resultaten van de klas openen</translation>
    </message>
    <message>
        <source>The class results could not be opened.</source>
        <translation>De resultaten van de klas konden niet worden geopend.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Sound (not installed)</source>
        <translation>Geluid (niet geïnstalleerd)</translation>
    </message>
    <message>
        <source>Sound (no sound server)</source>
        <translation>Geluid (geen geluidsserver)</translation>
    </message>
    <message>
        <source>Sound (sound server not answering)</source>
        <translation>Geluid (geluidsserver reageert niet)</translation>
    </message>
    <message>
        <source>Sound (sound server gone)</source>
        <translation>Geluid (geluidsserver verdwenen)</translation>
    </message>
    <message>
        <source>Send to class</source>
        <translation>Naar de klas sturen</translation>
    </message>
    <message>
        <source>Type the address the class view shows under its code, for example 192.168.1.20 port 38641:</source>
        <translation>Typ het adres dat het klasoverzicht onder zijn code toont, bijvoorbeeld 192.168.1.20 poort 38641:</translation>
    </message>
    <message>
        <source>No class view answered: the network may hide it.</source>
        <translation>Geen klasoverzicht heeft geantwoord: misschien verbergt het netwerk het.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>‘%1’ is geen adres.</translation>
    </message>
    <message>
        <source>No computer called %1 was found.</source>
        <translation>Geen computer met de naam %1 gevonden.</translation>
    </message>
    <message>
        <source>No class view answered at %1.</source>
        <translation>Op %1 heeft geen klasoverzicht geantwoord.</translation>
    </message>
    <message>
        <source>Sent to class %1 as result %2</source>
        <translation>Naar klas %1 gestuurd als resultaat %2</translation>
    </message>
    <message>
        <source>Class %1 is full: the teacher can start a new round</source>
        <translation>Klas %1 is vol: de docent kan een nieuwe ronde beginnen</translation>
    </message>
    <message>
        <source>Class %1 takes no more results from this network this minute: try again in a minute</source>
        <translation>Klas %1 neemt deze minuut geen resultaten meer aan van dit netwerk: probeer het over een minuut opnieuw</translation>
    </message>
    <message>
        <source>Already sent to class %1 as result %2</source>
        <translation>Al naar klas %1 gestuurd als resultaat %2</translation>
    </message>
    <message>
        <source>Class %1 has closed: its view takes no more results</source>
        <translation>Klas %1 is gesloten: het overzicht neemt geen resultaten meer aan</translation>
    </message>
    <message>
        <source>Class %1 cannot be reached: the network does not let the result through</source>
        <translation>Klas %1 is niet bereikbaar: het netwerk laat het resultaat niet door</translation>
    </message>
    <message>
        <source>Press FIT first: the half-life it shows is what goes to the class.</source>
        <translation>Druk eerst op FIT: de halveringstijd die het toont, gaat naar de klas.</translation>
    </message>
    <message>
        <source>Still sending to the class</source>
        <translation>Nog bezig met sturen naar de klas</translation>
    </message>
    <message>
        <source>This half-life is outside what a run of %1 can give: the class view would not take it.</source>
        <translation>Deze halveringstijd ligt buiten wat een meting van %1 kan geven: het klasoverzicht zou hem niet aannemen.</translation>
    </message>
    <message>
        <source>Looking for the class view</source>
        <translation>Klasoverzicht zoeken</translation>
    </message>
    <message>
        <source>Several class views answered. Choose the code shown on the projector:</source>
        <translation>Meer klasoverzichten hebben geantwoord. Kies de code die de projector toont:</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when an isotope is chosen from the list; %1 is its name as listed.</extracomment>
        <translation>%1 gekozen</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>meting gestart</translation>
    </message>
    <message>
        <source>interval closed at %1 s: %2 counts</source>
        <extracomment>%1 is the closing time in whole seconds, %2 the interval&apos;s counts.</extracomment>
        <translation>interval gesloten bij %1 s: %2 pulsen</translation>
    </message>
    <message numerus="yes">
        <source>run finished: %n intervals</source>
        <translation>
            <numerusform>meting gestopt: %n interval</numerusform>
            <numerusform>meting gestopt: %n intervallen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run stopped by itself: almost every nucleus has decayed; %n intervals</source>
        <translation>
            <numerusform>meting vanzelf gestopt: bijna alle kernen zijn vervallen; %n interval</numerusform>
            <numerusform>meting vanzelf gestopt: bijna alle kernen zijn vervallen; %n intervallen</numerusform>
        </translation>
    </message>
    <message>
        <source>half-life %1 seconds</source>
        <extracomment>%1 is the half-life and its uncertainty in words, e.g. &quot;149.5 plus or minus 4.0&quot;.</extracomment>
        <translation>halveringstijd %1 seconden</translation>
    </message>
    <message>
        <source>half-life in seconds</source>
        <extracomment>The result frame&apos;s title &quot;t 1/2 [s]&quot; as a screen reader says it.</extracomment>
        <translation>halveringstijd in seconden</translation>
    </message>
    <message>
        <source>%1 s, %2 counts</source>
        <translation>%1 s, %2 pulsen</translation>
    </message>
    <message>
        <source>the counter has not started</source>
        <translation>de teller is nog niet gestart</translation>
    </message>
    <message>
        <source>%1, %2 counts</source>
        <translation>%1, %2 pulsen</translation>
    </message>
    <message>
        <source> plus or minus </source>
        <extracomment>The spoken form of the &quot;+-&quot; between the half-life and its uncertainty; keep the spaces at both ends.</extracomment>
        <translation> plus of min </translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>geluid aan</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>geluid uit</translation>
    </message>
</context>
</TS>
