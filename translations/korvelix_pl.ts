<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AccessibleDescriptions</name>
    <message>
        <source>isotope of the sample</source>
        <translation>izotop próbki</translation>
    </message>
    <message>
        <source>report: the closing time in seconds and the counts of each counting interval</source>
        <translation>pomiary: chwila zamknięcia w sekundach i liczba zliczeń każdego przedziału zliczania</translation>
    </message>
    <message>
        <source>column header of the report: time in seconds and counts</source>
        <translation>nagłówek pomiarów: czas w sekundach i zliczenia</translation>
    </message>
    <message>
        <source>elapsed time in whole seconds</source>
        <translation>czas, który upłynął, w pełnych sekundach</translation>
    </message>
    <message>
        <source>counts in the open counting interval</source>
        <translation>zliczenia w bieżącym przedziale zliczania</translation>
    </message>
    <message>
        <source>half-life in seconds, plus or minus its uncertainty</source>
        <translation>czas połowicznego rozpadu w sekundach, plus minus jego niepewność</translation>
    </message>
    <message>
        <source>title of the program</source>
        <translation>tytuł programu</translation>
    </message>
    <message>
        <source>title of the rate axis</source>
        <translation>tytuł osi częstości zliczeń</translation>
    </message>
    <message>
        <source>title of the time axis</source>
        <translation>tytuł osi czasu</translation>
    </message>
    <message>
        <source>value on the time axis, in seconds</source>
        <translation>wartość na osi czasu, w sekundach</translation>
    </message>
    <message>
        <source>value on the rate axis, in counts/s</source>
        <translation>wartość na osi częstości zliczeń, w zliczeniach na sekundę</translation>
    </message>
    <message>
        <source>readout under the mouse: the fitted curve&apos;s equation or the value read off an axis</source>
        <translation>odczyt pod kursorem: równanie dopasowanej krzywej lub wartość odczytana z osi</translation>
    </message>
    <message>
        <source>decay graph</source>
        <translation>wykres rozpadu</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>jeszcze brak punktów</translation>
    </message>
    <message>
        <source>1 point of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>1 punkt częstości zliczeń w funkcji czasu, ostatni %1 zliczenia/s w chwili %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n points of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>
            <numerusform>%n punkt częstości zliczeń w funkcji czasu, ostatni %1 zliczenia/s w chwili %2 s</numerusform>
            <numerusform>%n punkty częstości zliczeń w funkcji czasu, ostatni %1 zliczenia/s w chwili %2 s</numerusform>
            <numerusform>%n punktów częstości zliczeń w funkcji czasu, ostatni %1 zliczenia/s w chwili %2 s</numerusform>
        </translation>
    </message>
    <message>
        <source>time in seconds, counts</source>
        <translation>czas w sekundach, zliczenia</translation>
    </message>
    <message>
        <source>; fitted curve: rate equals %1 times e to the power of %2 times t; half-life %3 seconds</source>
        <extracomment>%1 and %2 are the fitted curve&apos;s numbers as the graph&apos;s readout shows them, %3 the half-life with its uncertainty in words.</extracomment>
        <translation>; dopasowana krzywa: częstość równa %1 razy e do potęgi %2 razy t; czas połowicznego rozpadu %3 sekundy</translation>
    </message>
</context>
<context>
    <name>ClassPicture</name>
    <message>
        <source>No results yet</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>czas połowicznego rozpadu [s]</translation>
    </message>
    <message>
        <source>%1 s program</source>
        <translation>%1 s program</translation>
    </message>
    <message>
        <source>%1 s data book</source>
        <translation>%1 s tablice</translation>
    </message>
    <message>
        <source>results</source>
        <translation>wyniki</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>Class %1</source>
        <translation>Klasa %1</translation>
    </message>
    <message>
        <source>Address: %1  port %2</source>
        <translation>Adres: %1  port %2</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 s</source>
        <translation>%1 z %2 nie obejmuje %3 s</translation>
    </message>
    <message>
        <source>mean %1 s</source>
        <translation>średnia %1 s</translation>
    </message>
    <message>
        <source>mean %1 ± %2 s (standard error), standard deviation %3 s</source>
        <translation>średnia %1 ± %2 s (błąd standardowy), odchylenie standardowe %3 s</translation>
    </message>
    <message>
        <source>result</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>izotop</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>czas połowicznego rozpadu [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>niepewność [s]</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>przedziały</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [zliczenia/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>Delete result %1?</source>
        <translation>Usunąć wynik %1?</translation>
    </message>
    <message numerus="yes">
        <source>Start a new round? The %n result(s) of this round will be forgotten.</source>
        <translation>
            <numerusform>Rozpocząć nową rundę? %n wynik tej rundy zostanie zapomniany.</numerusform>
            <numerusform>Rozpocząć nową rundę? %n wyniki tej rundy zostaną zapomniane.</numerusform>
            <numerusform>Rozpocząć nową rundę? %n wyników tej rundy zostanie zapomnianych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close the class view? Its %n result(s) will be forgotten.</source>
        <translation>
            <numerusform>Zamknąć widok klasy? Jego %n wynik zostanie zapomniany.</numerusform>
            <numerusform>Zamknąć widok klasy? Jego %n wyniki zostaną zapomniane.</numerusform>
            <numerusform>Zamknąć widok klasy? Jego %n wyników zostanie zapomnianych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Kopiuj wyniki</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Usuń wynik</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nowa runda</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>%1   (isotope %2 of %3: arrow keys)</source>
        <translation>%1   (izotop %2 z %3: klawisze strzałek)</translation>
    </message>
    <message>
        <source>%1:  %2 ± %3 s</source>
        <translation>%1:  %2 ± %3 s</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Wyniki dla %1</translation>
    </message>
    <message>
        <source>No free port: close another class view</source>
        <translation>Brak wolnego portu: zamknij inny widok klasy</translation>
    </message>
    <message>
        <source>Class %1: KORVELIX class results</source>
        <translation>Klasa %1: KORVELIX wyniki klasy</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 seconds</source>
        <translation>%1 z %2 nie obejmuje %3 s</translation>
    </message>
    <message>
        <source>mean %1 seconds</source>
        <translation>średnia %1 sekundy</translation>
    </message>
    <message>
        <source>mean %1 plus or minus %2 seconds (standard error), standard deviation %3 seconds</source>
        <translation>średnia %1 plus minus %2 sekundy (błąd standardowy), odchylenie standardowe %3 sekundy</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, misses %4 seconds</source>
        <translation>Wynik %1: %2 plus minus %3 sekundy, nie obejmuje %4 s</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, holds %4 seconds</source>
        <translation>Wynik %1: %2 plus minus %3 sekundy, obejmuje %4 s</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Check Data !!</source>
        <translation>Sprawdź dane!!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>ISOTOPE</source>
        <translation>IZOTOP</translation>
    </message>
    <message>
        <source>  COUNTER</source>
        <extracomment>The leading spaces place the caption over the counter; keep them.</extracomment>
        <translation>  LICZNIK</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>EMPTY COUNTER</source>
        <translation>ZERUJ LICZNIK</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>DOPASUJ</translation>
    </message>
    <message>
        <source>t 1/2   [s]</source>
        <translation>t 1/2   [s]</translation>
    </message>
    <message>
        <source>      Report</source>
        <extracomment>The leading spaces centre the caption over the report; keep them.</extracomment>
        <translation>      Pomiary</translation>
    </message>
    <message>
        <source>  t [s]    counts</source>
        <extracomment>Column headers over the report&apos;s lines: the closing time and the interval&apos;s counts, each over its column.</extracomment>
        <translation>  t [s]    zliczenia</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>counts/s</source>
        <translation>zliczenia/s</translation>
    </message>
    <message>
        <source>Select an isotope !</source>
        <translation>Wybierz izotop!</translation>
    </message>
    <message>
        <source>  s</source>
        <extracomment>The unit after the elapsed whole seconds, two spaces after the number.</extracomment>
        <translation>  s</translation>
    </message>
    <message>
        <source>counts</source>
        <translation>zliczenia</translation>
    </message>
    <message>
        <source>interval length [s]</source>
        <translation>długość przedziału [s]</translation>
    </message>
    <message>
        <source>interval middle [s]</source>
        <translation>środek przedziału [s]</translation>
    </message>
    <message>
        <source>count rate [counts/s]</source>
        <translation>częstość zliczeń [zliczenia/s]</translation>
    </message>
    <message>
        <source>rate error [counts/s]</source>
        <translation>niepewność częstości [zliczenia/s]</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>czas połowicznego rozpadu [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>niepewność [s]</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [zliczenia/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>izotop</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Kopiuj dane</translation>
    </message>
    <message>
        <source>Copy graph as picture</source>
        <translation>Kopiuj wykres jako obraz</translation>
    </message>
    <message>
        <source>Open class results</source>
        <translation>Otwórz wyniki klasy</translation>
    </message>
    <message>
        <source>The class results could not be opened.</source>
        <translation>Nie udało się otworzyć wyników klasy.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound (not installed)</source>
        <translation>Dźwięk (niezainstalowany)</translation>
    </message>
    <message>
        <source>Sound (no sound server)</source>
        <translation>Dźwięk (brak serwera dźwięku)</translation>
    </message>
    <message>
        <source>Sound (sound server not answering)</source>
        <translation>Dźwięk (serwer dźwięku nie odpowiada)</translation>
    </message>
    <message>
        <source>Sound (sound server gone)</source>
        <translation>Dźwięk (serwer dźwięku zniknął)</translation>
    </message>
    <message>
        <source>Send to class</source>
        <translation>Wyślij do klasy</translation>
    </message>
    <message>
        <source>Type the address the class view shows under its code, for example 192.168.1.20 port 38641:</source>
        <translation>Wpisz adres, który widok klasy pokazuje pod swoim kodem, na przykład 192.168.1.20 port 38641:</translation>
    </message>
    <message>
        <source>No class view answered: the network may hide it.</source>
        <translation>Żaden widok klasy nie odpowiedział: być może sieć go ukrywa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>„%1” nie jest adresem.</translation>
    </message>
    <message>
        <source>No computer called %1 was found.</source>
        <translation>Nie znaleziono komputera o nazwie %1.</translation>
    </message>
    <message>
        <source>No class view answered at %1.</source>
        <translation>Pod adresem %1 żaden widok klasy nie odpowiedział.</translation>
    </message>
    <message>
        <source>Sent to class %1 as result %2</source>
        <translation>Wysłano do klasy %1 jako wynik %2</translation>
    </message>
    <message>
        <source>Class %1 is full: the teacher can start a new round</source>
        <translation>Klasa %1 jest pełna: nauczyciel może zacząć nową rundę</translation>
    </message>
    <message>
        <source>Class %1 takes no more results from this network this minute: try again in a minute</source>
        <translation>Klasa %1 nie przyjmuje w tej minucie więcej wyników z tej sieci: spróbuj ponownie za minutę</translation>
    </message>
    <message>
        <source>Already sent to class %1 as result %2</source>
        <translation>Już wysłano do klasy %1 jako wynik %2</translation>
    </message>
    <message>
        <source>Class %1 has closed: its view takes no more results</source>
        <translation>Klasa %1 została zamknięta: jej widok nie przyjmuje już wyników</translation>
    </message>
    <message>
        <source>Class %1 cannot be reached: the network does not let the result through</source>
        <translation>Nie można połączyć się z klasą %1: sieć nie przepuszcza wyniku</translation>
    </message>
    <message>
        <source>Press FIT first: the half-life it shows is what goes to the class.</source>
        <translation>Najpierw naciśnij FIT: do klasy trafia czas połowicznego rozpadu, który pokazuje.</translation>
    </message>
    <message>
        <source>Still sending to the class</source>
        <translation>Trwa wysyłanie do klasy</translation>
    </message>
    <message>
        <source>This half-life is outside what a run of %1 can give: the class view would not take it.</source>
        <translation>Ten czas połowicznego rozpadu wykracza poza to, co może dać pomiar %1: widok klasy by go nie przyjął.</translation>
    </message>
    <message>
        <source>Looking for the class view</source>
        <translation>Szukanie widoku klasy</translation>
    </message>
    <message>
        <source>Several class views answered. Choose the code shown on the projector:</source>
        <translation>Odpowiedziało kilka widoków klasy. Wybierz kod pokazany przez projektor:</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when an isotope is chosen from the list; %1 is its name as listed.</extracomment>
        <translation>wybrano %1</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>pomiar rozpoczęty</translation>
    </message>
    <message>
        <source>interval closed at %1 s: %2 counts</source>
        <extracomment>%1 is the closing time in whole seconds, %2 the interval&apos;s counts.</extracomment>
        <translation>przedział zamknięty w chwili %1 s, liczba zliczeń: %2</translation>
    </message>
    <message numerus="yes">
        <source>run finished: %n intervals</source>
        <translation>
            <numerusform>pomiar zakończony: %n przedział</numerusform>
            <numerusform>pomiar zakończony: %n przedziały</numerusform>
            <numerusform>pomiar zakończony: %n przedziałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run stopped by itself: almost every nucleus has decayed; %n intervals</source>
        <translation>
            <numerusform>pomiar zatrzymał się sam: rozpadły się prawie wszystkie jądra; %n przedział</numerusform>
            <numerusform>pomiar zatrzymał się sam: rozpadły się prawie wszystkie jądra; %n przedziały</numerusform>
            <numerusform>pomiar zatrzymał się sam: rozpadły się prawie wszystkie jądra; %n przedziałów</numerusform>
        </translation>
    </message>
    <message>
        <source>half-life %1 seconds</source>
        <extracomment>%1 is the half-life and its uncertainty in words, e.g. &quot;149.5 plus or minus 4.0&quot;.</extracomment>
        <translation>czas połowicznego rozpadu %1 sekundy</translation>
    </message>
    <message>
        <source>half-life in seconds</source>
        <extracomment>The result frame&apos;s title &quot;t 1/2 [s]&quot; as a screen reader says it.</extracomment>
        <translation>czas połowicznego rozpadu w sekundach</translation>
    </message>
    <message>
        <source>%1 s, %2 counts</source>
        <translation>%1 s, liczba zliczeń: %2</translation>
    </message>
    <message>
        <source>the counter has not started</source>
        <translation>licznik jeszcze nie ruszył</translation>
    </message>
    <message>
        <source>%1, %2 counts</source>
        <translation>%1, liczba zliczeń: %2</translation>
    </message>
    <message>
        <source> plus or minus </source>
        <extracomment>The spoken form of the &quot;+-&quot; between the half-life and its uncertainty; keep the spaces at both ends.</extracomment>
        <translation> plus minus </translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>dźwięk włączony</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>dźwięk wyłączony</translation>
    </message>
</context>
</TS>
