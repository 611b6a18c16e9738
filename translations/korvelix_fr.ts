<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleDescriptions</name>
    <message>
        <source>isotope of the sample</source>
        <translation>isotope de l&apos;échantillon</translation>
    </message>
    <message>
        <source>report: the closing time in seconds and the counts of each counting interval</source>
        <translation>relevé&#xa0;: instant de fin en secondes et nombre de coups de chaque intervalle de comptage</translation>
    </message>
    <message>
        <source>column header of the report: time in seconds and counts</source>
        <translation>en-tête des colonnes du relevé&#xa0;: temps en secondes et nombre de coups</translation>
    </message>
    <message>
        <source>elapsed time in whole seconds</source>
        <translation>temps écoulé en secondes entières</translation>
    </message>
    <message>
        <source>counts in the open counting interval</source>
        <translation>coups dans l&apos;intervalle de comptage en cours</translation>
    </message>
    <message>
        <source>half-life in seconds, plus or minus its uncertainty</source>
        <translation>demi-vie en secondes, plus ou moins son incertitude</translation>
    </message>
    <message>
        <source>title of the program</source>
        <translation>titre du programme</translation>
    </message>
    <message>
        <source>title of the rate axis</source>
        <translation>titre de l&apos;axe du taux de comptage</translation>
    </message>
    <message>
        <source>title of the time axis</source>
        <translation>titre de l&apos;axe du temps</translation>
    </message>
    <message>
        <source>value on the time axis, in seconds</source>
        <translation>valeur sur l&apos;axe du temps, en secondes</translation>
    </message>
    <message>
        <source>value on the rate axis, in counts/s</source>
        <translation>valeur sur l&apos;axe du taux de comptage, en coups/s</translation>
    </message>
    <message>
        <source>readout under the mouse: the fitted curve&apos;s equation or the value read off an axis</source>
        <translation>lecture sous la souris&#xa0;: l&apos;équation de la courbe ajustée ou la valeur lue sur un axe</translation>
    </message>
    <message>
        <source>decay graph</source>
        <translation>graphique de la décroissance radioactive</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>aucun point pour l&apos;instant</translation>
    </message>
    <message>
        <source>1 point of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>1 point du taux de comptage en fonction du temps, le dernier %1 coups/s à %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n points of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>
            <numerusform>%n point du taux de comptage en fonction du temps, le dernier %1 coups/s à %2 s</numerusform>
            <numerusform>%n points du taux de comptage en fonction du temps, le dernier %1 coups/s à %2 s</numerusform>
        </translation>
    </message>
    <message>
        <source>time in seconds, counts</source>
        <translation>temps en secondes, coups</translation>
    </message>
    <message>
        <source>; fitted curve: rate equals %1 times e to the power of %2 times t; half-life %3 seconds</source>
        <extracomment>%1 and %2 are the fitted curve&apos;s numbers as the graph&apos;s readout shows them, %3 the half-life with its uncertainty in words.</extracomment>
        <translation> ; courbe ajustée : taux égal à %1 fois e puissance %2 fois t ; demi-vie %3 secondes</translation>
    </message>
</context>
<context>
    <name>ClassPicture</name>
    <message>
        <source>No results yet</source>
        <translation>Aucun résultat pour l&apos;instant</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>demi-vie [s]</translation>
    </message>
    <message>
        <source>%1 s program</source>
        <translation>%1 s programme</translation>
    </message>
    <message>
        <source>%1 s data book</source>
        <translation>%1 s référence</translation>
    </message>
    <message>
        <source>results</source>
        <translation>résultats</translation>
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
        <translation>Adresse : %1  port %2</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Aucun résultat pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 s</source>
        <translation>%1 sur %2 n&apos;incluent pas %3 s</translation>
    </message>
    <message>
        <source>mean %1 s</source>
        <translation>moyenne %1 s</translation>
    </message>
    <message>
        <source>mean %1 ± %2 s (standard error), standard deviation %3 s</source>
        <translation>moyenne %1 ± %2 s (erreur type), écart type %3 s</translation>
    </message>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isotope</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>demi-vie [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>incertitude [s]</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>intervalles</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [coups/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>Delete result %1?</source>
        <translation>Supprimer le résultat %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>Start a new round? The %n result(s) of this round will be forgotten.</source>
        <translation>
            <numerusform>Commencer une nouvelle série ? Le %n résultat de cette série sera oublié.</numerusform>
            <numerusform>Commencer une nouvelle série ? Les %n résultats de cette série seront oubliés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close the class view? Its %n result(s) will be forgotten.</source>
        <translation>
            <numerusform>Fermer la vue de la classe ? Son %n résultat sera oublié.</numerusform>
            <numerusform>Fermer la vue de la classe ? Ses %n résultats seront oubliés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Supprimer le résultat</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>%1   (isotope %2 of %3: arrow keys)</source>
        <translation>%1   (isotope %2 sur %3 : touches fléchées)</translation>
    </message>
    <message>
        <source>%1:  %2 ± %3 s</source>
        <translation>%1:  %2 ± %3 s</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Résultats de %1</translation>
    </message>
    <message>
        <source>No free port: close another class view</source>
        <translation>Aucun port libre : fermez une autre vue de classe</translation>
    </message>
    <message>
        <source>Class %1: KORVELIX class results</source>
        <translation>Classe %1 : KORVELIX résultats de la classe</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 seconds</source>
        <translation>%1 sur %2 n&apos;incluent pas %3 secondes</translation>
    </message>
    <message>
        <source>mean %1 seconds</source>
        <translation>moyenne %1 secondes</translation>
    </message>
    <message>
        <source>mean %1 plus or minus %2 seconds (standard error), standard deviation %3 seconds</source>
        <translation>moyenne %1 plus ou moins %2 secondes (erreur type), écart type %3 secondes</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, misses %4 seconds</source>
        <translation>Résultat %1 : %2 plus ou moins %3 secondes, n&apos;inclut pas %4 secondes</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, holds %4 seconds</source>
        <translation>Résultat %1 : %2 plus ou moins %3 secondes, inclut %4 secondes</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Check Data !!</source>
        <translation>Vérifiez les données&#x202f;!!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>ISOTOPE</source>
        <translation>ISOTOPE</translation>
    </message>
    <message>
        <source>  COUNTER</source>
        <extracomment>The leading spaces place the caption over the counter; keep them.</extracomment>
        <translation>  COMPTEUR</translation>
    </message>
    <message>
        <source>START</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>EMPTY COUNTER</source>
        <translation>REMISE À ZÉRO</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTER</translation>
    </message>
    <message>
        <source>t 1/2   [s]</source>
        <translation>t 1/2   [s]</translation>
    </message>
    <message>
        <source>      Report</source>
        <extracomment>The leading spaces centre the caption over the report; keep them.</extracomment>
        <translation>      Relevé</translation>
    </message>
    <message>
        <source>  t [s]    counts</source>
        <extracomment>Column headers over the report&apos;s lines: the closing time and the interval&apos;s counts, each over its column.</extracomment>
        <translation>  t [s]    coups</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>counts/s</source>
        <translation>coups/s</translation>
    </message>
    <message>
        <source>Select an isotope !</source>
        <translation>Choisissez un isotope&#x202f;!</translation>
    </message>
    <message>
        <source>  s</source>
        <extracomment>The unit after the elapsed whole seconds, two spaces after the number.</extracomment>
        <translation>  s</translation>
    </message>
    <message>
        <source>counts</source>
        <translation>coups</translation>
    </message>
    <message>
        <source>interval length [s]</source>
        <translation>durée de l&apos;intervalle [s]</translation>
    </message>
    <message>
        <source>interval middle [s]</source>
        <translation>milieu de l&apos;intervalle [s]</translation>
    </message>
    <message>
        <source>count rate [counts/s]</source>
        <translation>taux de comptage [coups/s]</translation>
    </message>
    <message>
        <source>rate error [counts/s]</source>
        <translation>incertitude du taux [coups/s]</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>demi-vie [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>incertitude [s]</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [coups/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isotope</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copier les données</translation>
    </message>
    <message>
        <source>Copy graph as picture</source>
        <translation>Copier le graphique en image</translation>
    </message>
    <message>
        <source>Open class results</source>
        <translation>Ouvrir les résultats de la classe</translation>
    </message>
    <message>
        <source>The class results could not be opened.</source>
        <translation>Les résultats de la classe n’ont pas pu être ouverts.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound (not installed)</source>
        <translation>Son (non installé)</translation>
    </message>
    <message>
        <source>Sound (no sound server)</source>
        <translation>Son (aucun serveur de son)</translation>
    </message>
    <message>
        <source>Sound (sound server not answering)</source>
        <translation>Son (le serveur de son ne répond pas)</translation>
    </message>
    <message>
        <source>Sound (sound server gone)</source>
        <translation>Son (serveur de son disparu)</translation>
    </message>
    <message>
        <source>Send to class</source>
        <translation>Envoyer à la classe</translation>
    </message>
    <message>
        <source>Type the address the class view shows under its code, for example 192.168.1.20 port 38641:</source>
        <translation>Saisissez l’adresse que la vue de classe affiche sous son code, par exemple 192.168.1.20 port 38641 :</translation>
    </message>
    <message>
        <source>No class view answered: the network may hide it.</source>
        <translation>Aucune vue de classe n’a répondu : le réseau la cache peut-être.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>« %1 » n’est pas une adresse.</translation>
    </message>
    <message>
        <source>No computer called %1 was found.</source>
        <translation>Aucun ordinateur nommé %1 n’a été trouvé.</translation>
    </message>
    <message>
        <source>No class view answered at %1.</source>
        <translation>Aucune vue de classe n’a répondu à l’adresse %1.</translation>
    </message>
    <message>
        <source>Sent to class %1 as result %2</source>
        <translation>Envoyé à la classe %1 comme résultat %2</translation>
    </message>
    <message>
        <source>Class %1 is full: the teacher can start a new round</source>
        <translation>La classe %1 est pleine : l’enseignant peut commencer une nouvelle série</translation>
    </message>
    <message>
        <source>Class %1 takes no more results from this network this minute: try again in a minute</source>
        <translation>La classe %1 n’accepte plus de résultats de ce réseau pour cette minute : réessayez dans une minute</translation>
    </message>
    <message>
        <source>Already sent to class %1 as result %2</source>
        <translation>Déjà envoyé à la classe %1 comme résultat %2</translation>
    </message>
    <message>
        <source>Class %1 has closed: its view takes no more results</source>
        <translation>La classe %1 est fermée : sa vue n’accepte plus de résultats</translation>
    </message>
    <message>
        <source>Class %1 cannot be reached: the network does not let the result through</source>
        <translation>La classe %1 est injoignable : le réseau ne laisse pas passer le résultat</translation>
    </message>
    <message>
        <source>Press FIT first: the half-life it shows is what goes to the class.</source>
        <translation>Appuyez d’abord sur FIT : c’est la demi-vie qu’il affiche qui est envoyée à la classe.</translation>
    </message>
    <message>
        <source>Still sending to the class</source>
        <translation>Envoi à la classe en cours</translation>
    </message>
    <message>
        <source>This half-life is outside what a run of %1 can give: the class view would not take it.</source>
        <translation>Cette demi-vie sort de ce qu’une mesure de %1 peut donner : la vue de classe ne l’accepterait pas.</translation>
    </message>
    <message>
        <source>Looking for the class view</source>
        <translation>Recherche de la vue de classe</translation>
    </message>
    <message>
        <source>Several class views answered. Choose the code shown on the projector:</source>
        <translation>Plusieurs vues de classe ont répondu. Choisissez le code affiché par le projecteur :</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when an isotope is chosen from the list; %1 is its name as listed.</extracomment>
        <translation>%1 choisi</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>mesure lancée</translation>
    </message>
    <message>
        <source>interval closed at %1 s: %2 counts</source>
        <extracomment>%1 is the closing time in whole seconds, %2 the interval&apos;s counts.</extracomment>
        <translation>intervalle clos à %1 s : %2 coups</translation>
    </message>
    <message numerus="yes">
        <source>run finished: %n intervals</source>
        <translation>
            <numerusform>mesure arrêtée : %n intervalle</numerusform>
            <numerusform>mesure arrêtée : %n intervalles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run stopped by itself: almost every nucleus has decayed; %n intervals</source>
        <translation>
            <numerusform>mesure arrêtée d’elle-même : presque tous les noyaux se sont désintégrés ; %n intervalle</numerusform>
            <numerusform>mesure arrêtée d’elle-même : presque tous les noyaux se sont désintégrés ; %n intervalles</numerusform>
        </translation>
    </message>
    <message>
        <source>half-life %1 seconds</source>
        <extracomment>%1 is the half-life and its uncertainty in words, e.g. &quot;149.5 plus or minus 4.0&quot;.</extracomment>
        <translation>demi-vie %1 secondes</translation>
    </message>
    <message>
        <source>half-life in seconds</source>
        <extracomment>The result frame&apos;s title &quot;t 1/2 [s]&quot; as a screen reader says it.</extracomment>
        <translation>demi-vie en secondes</translation>
    </message>
    <message>
        <source>%1 s, %2 counts</source>
        <translation>%1 s, %2 coups</translation>
    </message>
    <message>
        <source>the counter has not started</source>
        <translation>le compteur n’a pas démarré</translation>
    </message>
    <message>
        <source>%1, %2 counts</source>
        <translation>%1, %2 coups</translation>
    </message>
    <message>
        <source> plus or minus </source>
        <extracomment>The spoken form of the &quot;+-&quot; between the half-life and its uncertainty; keep the spaces at both ends.</extracomment>
        <translation> plus ou moins </translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>son activé</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>son désactivé</translation>
    </message>
</context>
</TS>
