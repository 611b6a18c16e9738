<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccessibleDescriptions</name>
    <message>
        <source>isotope of the sample</source>
        <translation>isotopo del campione</translation>
    </message>
    <message>
        <source>report: the closing time in seconds and the counts of each counting interval</source>
        <translation>registro: istante di chiusura in secondi e conteggi di ogni intervallo di conteggio</translation>
    </message>
    <message>
        <source>column header of the report: time in seconds and counts</source>
        <translation>intestazione del registro: tempo in secondi e conteggi</translation>
    </message>
    <message>
        <source>elapsed time in whole seconds</source>
        <translation>tempo trascorso in secondi interi</translation>
    </message>
    <message>
        <source>counts in the open counting interval</source>
        <translation>conteggi nell&apos;intervallo di conteggio aperto</translation>
    </message>
    <message>
        <source>half-life in seconds, plus or minus its uncertainty</source>
        <translation>tempo di dimezzamento in secondi, più o meno la sua incertezza</translation>
    </message>
    <message>
        <source>title of the program</source>
        <translation>titolo del programma</translation>
    </message>
    <message>
        <source>title of the rate axis</source>
        <translation>titolo dell&apos;asse della frequenza di conteggio</translation>
    </message>
    <message>
        <source>title of the time axis</source>
        <translation>titolo dell&apos;asse del tempo</translation>
    </message>
    <message>
        <source>value on the time axis, in seconds</source>
        <translation>valore sull&apos;asse del tempo, in secondi</translation>
    </message>
    <message>
        <source>value on the rate axis, in counts/s</source>
        <translation>valore sull&apos;asse della frequenza di conteggio, in conteggi/s</translation>
    </message>
    <message>
        <source>readout under the mouse: the fitted curve&apos;s equation or the value read off an axis</source>
        <translation>lettura sotto il mouse: l&apos;equazione della curva di fit o il valore letto su un asse</translation>
    </message>
    <message>
        <source>decay graph</source>
        <translation>grafico del decadimento</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>ancora nessun punto</translation>
    </message>
    <message>
        <source>1 point of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>1 punto di frequenza di conteggio in funzione del tempo, l&apos;ultimo %1 conteggi/s a %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n points of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>
            <numerusform>%n punto di frequenza di conteggio in funzione del tempo, l&apos;ultimo %1 conteggi/s a %2 s</numerusform>
            <numerusform>%n punti di frequenza di conteggio in funzione del tempo, l&apos;ultimo %1 conteggi/s a %2 s</numerusform>
        </translation>
    </message>
    <message>
        <source>time in seconds, counts</source>
        <translation>tempo in secondi, conteggi</translation>
    </message>
    <message>
        <source>; fitted curve: rate equals %1 times e to the power of %2 times t; half-life %3 seconds</source>
        <extracomment>%1 and %2 are the fitted curve&apos;s numbers as the graph&apos;s readout shows them, %3 the half-life with its uncertainty in words.</extracomment>
        <translation>; curva di fit: frequenza uguale a %1 per e elevato a %2 per t; tempo di dimezzamento %3 secondi</translation>
    </message>
</context>
<context>
    <name>ClassPicture</name>
    <message>
        <source>No results yet</source>
        <translation>Ancora nessun risultato</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>tempo di dimezzamento [s]</translation>
    </message>
    <message>
        <source>%1 s program</source>
        <translation>%1 s programma</translation>
    </message>
    <message>
        <source>%1 s data book</source>
        <translation>%1 s riferimento</translation>
    </message>
    <message>
        <source>results</source>
        <translation>risultati</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>Address: %1  port %2</source>
        <translation>Indirizzo: %1  porta %2</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Ancora nessun risultato</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 s</source>
        <translation>%1 su %2 non includono %3 s</translation>
    </message>
    <message>
        <source>mean %1 s</source>
        <translation>media %1 s</translation>
    </message>
    <message>
        <source>mean %1 ± %2 s (standard error), standard deviation %3 s</source>
        <translation>media %1 ± %2 s (errore standard), deviazione standard %3 s</translation>
    </message>
    <message>
        <source>result</source>
        <translation>risultato</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isotopo</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>tempo di dimezzamento [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>incertezza [s]</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>intervalli</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [conteggi/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>Delete result %1?</source>
        <translation>Eliminare il risultato %1?</translation>
    </message>
    <message numerus="yes">
        <source>Start a new round? The %n result(s) of this round will be forgotten.</source>
        <translation>
            <numerusform>Iniziare un nuovo turno? Il %n risultato di questo turno andrà perso.</numerusform>
            <numerusform>Iniziare un nuovo turno? I %n risultati di questo turno andranno persi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close the class view? Its %n result(s) will be forgotten.</source>
        <translation>
            <numerusform>Chiudere la vista della classe? Il suo %n risultato andrà perso.</numerusform>
            <numerusform>Chiudere la vista della classe? I suoi %n risultati andranno persi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copia i risultati</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia l&apos;immagine</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Elimina il risultato</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nuovo turno</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>%1   (isotope %2 of %3: arrow keys)</source>
        <translation>%1   (isotopo %2 di %3: tasti freccia)</translation>
    </message>
    <message>
        <source>%1:  %2 ± %3 s</source>
        <translation>%1:  %2 ± %3 s</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Risultati di %1</translation>
    </message>
    <message>
        <source>No free port: close another class view</source>
        <translation>Nessuna porta libera: chiudere un&apos;altra vista della classe</translation>
    </message>
    <message>
        <source>Class %1: KORVELIX class results</source>
        <translation>Classe %1: KORVELIX risultati della classe</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 seconds</source>
        <translation>%1 su %2 non includono %3 secondi</translation>
    </message>
    <message>
        <source>mean %1 seconds</source>
        <translation>media %1 secondi</translation>
    </message>
    <message>
        <source>mean %1 plus or minus %2 seconds (standard error), standard deviation %3 seconds</source>
        <translation>media %1 più o meno %2 secondi (errore standard), deviazione standard %3 secondi</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, misses %4 seconds</source>
        <translation>Risultato %1: %2 più o meno %3 secondi, non include %4 secondi</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, holds %4 seconds</source>
        <translation>Risultato %1: %2 più o meno %3 secondi, include %4 secondi</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Check Data !!</source>
        <translation>Controlla i dati!!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>ISOTOPE</source>
        <translation>ISOTOPO</translation>
    </message>
    <message>
        <source>  COUNTER</source>
        <extracomment>The leading spaces place the caption over the counter; keep them.</extracomment>
        <translation>  CONTATORE</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>EMPTY COUNTER</source>
        <translation>AZZERA</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>TERMINA</translation>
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
        <translation>      Registro</translation>
    </message>
    <message>
        <source>  t [s]    counts</source>
        <extracomment>Column headers over the report&apos;s lines: the closing time and the interval&apos;s counts, each over its column.</extracomment>
        <translation>  t [s]    conteggi</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>counts/s</source>
        <translation>conteggi/s</translation>
    </message>
    <message>
        <source>Select an isotope !</source>
        <translation>Scegli un isotopo!</translation>
    </message>
    <message>
        <source>  s</source>
        <extracomment>The unit after the elapsed whole seconds, two spaces after the number.</extracomment>
        <translation>  s</translation>
    </message>
    <message>
        <source>counts</source>
        <translation>conteggi</translation>
    </message>
    <message>
        <source>interval length [s]</source>
        <translation>durata dell&apos;intervallo [s]</translation>
    </message>
    <message>
        <source>interval middle [s]</source>
        <translation>centro dell&apos;intervallo [s]</translation>
    </message>
    <message>
        <source>count rate [counts/s]</source>
        <translation>frequenza di conteggio [conteggi/s]</translation>
    </message>
    <message>
        <source>rate error [counts/s]</source>
        <translation>incertezza della frequenza [conteggi/s]</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>tempo di dimezzamento [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>incertezza [s]</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [conteggi/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isotopo</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copia i dati</translation>
    </message>
    <message>
        <source>Copy graph as picture</source>
        <translation>Copia il grafico come immagine</translation>
    </message>
    <message>
        <source>Open class results</source>
        <translation>Apri i risultati della classe</translation>
    </message>
    <message>
        <source>The class results could not be opened.</source>
        <translation>Non è stato possibile aprire i risultati della classe.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Sound (not installed)</source>
        <translation>Suono (non installato)</translation>
    </message>
    <message>
        <source>Sound (no sound server)</source>
        <translation>Suono (nessun server audio)</translation>
    </message>
    <message>
        <source>Sound (sound server not answering)</source>
        <translation>Suono (il server audio non risponde)</translation>
    </message>
    <message>
        <source>Sound (sound server gone)</source>
        <translation>Suono (server audio scomparso)</translation>
    </message>
    <message>
        <source>Send to class</source>
        <translation>Invia alla classe</translation>
    </message>
    <message>
        <source>Type the address the class view shows under its code, for example 192.168.1.20 port 38641:</source>
        <translation>Scrivi l&apos;indirizzo che la vista della classe mostra sotto il suo codice, per esempio 192.168.1.20 porta 38641:</translation>
    </message>
    <message>
        <source>No class view answered: the network may hide it.</source>
        <translation>Nessuna vista della classe ha risposto: forse la rete la nasconde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>«%1» non è un indirizzo.</translation>
    </message>
    <message>
        <source>No computer called %1 was found.</source>
        <translation>Nessun computer di nome %1 trovato.</translation>
    </message>
    <message>
        <source>No class view answered at %1.</source>
        <translation>Nessuna vista della classe ha risposto a %1.</translation>
    </message>
    <message>
        <source>Sent to class %1 as result %2</source>
        <translation>Inviato alla classe %1 come risultato %2</translation>
    </message>
    <message>
        <source>Class %1 is full: the teacher can start a new round</source>
        <translation>La classe %1 è piena: l&apos;insegnante può iniziare un nuovo giro</translation>
    </message>
    <message>
        <source>Class %1 takes no more results from this network this minute: try again in a minute</source>
        <translation>La classe %1 non accetta altri risultati da questa rete in questo minuto: riprova fra un minuto</translation>
    </message>
    <message>
        <source>Already sent to class %1 as result %2</source>
        <translation>Già inviato alla classe %1 come risultato %2</translation>
    </message>
    <message>
        <source>Class %1 has closed: its view takes no more results</source>
        <translation>La classe %1 è chiusa: la sua vista non accetta più risultati</translation>
    </message>
    <message>
        <source>Class %1 cannot be reached: the network does not let the result through</source>
        <translation>La classe %1 non è raggiungibile: la rete non lascia passare il risultato</translation>
    </message>
    <message>
        <source>Press FIT first: the half-life it shows is what goes to the class.</source>
        <translation>Premi prima FIT: il tempo di dimezzamento che mostra è ciò che va alla classe.</translation>
    </message>
    <message>
        <source>Still sending to the class</source>
        <translation>Invio alla classe in corso</translation>
    </message>
    <message>
        <source>This half-life is outside what a run of %1 can give: the class view would not take it.</source>
        <translation>Questo tempo di dimezzamento è fuori da ciò che una misura di %1 può dare: la vista della classe non lo accetterebbe.</translation>
    </message>
    <message>
        <source>Looking for the class view</source>
        <translation>Ricerca della vista della classe</translation>
    </message>
    <message>
        <source>Several class views answered. Choose the code shown on the projector:</source>
        <translation>Hanno risposto più viste della classe. Scegli il codice mostrato dal proiettore:</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when an isotope is chosen from the list; %1 is its name as listed.</extracomment>
        <translation>%1 scelto</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>misura avviata</translation>
    </message>
    <message>
        <source>interval closed at %1 s: %2 counts</source>
        <extracomment>%1 is the closing time in whole seconds, %2 the interval&apos;s counts.</extracomment>
        <translation>intervallo chiuso a %1 s: %2 conteggi</translation>
    </message>
    <message numerus="yes">
        <source>run finished: %n intervals</source>
        <translation>
            <numerusform>misura terminata: %n intervallo</numerusform>
            <numerusform>misura terminata: %n intervalli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run stopped by itself: almost every nucleus has decayed; %n intervals</source>
        <translation>
            <numerusform>misura fermata da sola: quasi tutti i nuclei sono decaduti; %n intervallo</numerusform>
            <numerusform>misura fermata da sola: quasi tutti i nuclei sono decaduti; %n intervalli</numerusform>
        </translation>
    </message>
    <message>
        <source>half-life %1 seconds</source>
        <extracomment>%1 is the half-life and its uncertainty in words, e.g. &quot;149.5 plus or minus 4.0&quot;.</extracomment>
        <translation>tempo di dimezzamento %1 secondi</translation>
    </message>
    <message>
        <source>half-life in seconds</source>
        <extracomment>The result frame&apos;s title &quot;t 1/2 [s]&quot; as a screen reader says it.</extracomment>
        <translation>tempo di dimezzamento in secondi</translation>
    </message>
    <message>
        <source>%1 s, %2 counts</source>
        <translation>%1 s, %2 conteggi</translation>
    </message>
    <message>
        <source>the counter has not started</source>
        <translation>il contatore non è partito</translation>
    </message>
    <message>
        <source>%1, %2 counts</source>
        <translation>%1, %2 conteggi</translation>
    </message>
    <message>
        <source> plus or minus </source>
        <extracomment>The spoken form of the &quot;+-&quot; between the half-life and its uncertainty; keep the spaces at both ends.</extracomment>
        <translation> più o meno </translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>suono attivato</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>suono disattivato</translation>
    </message>
</context>
</TS>
