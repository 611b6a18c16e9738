<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleDescriptions</name>
    <message>
        <source>isotope of the sample</source>
        <translation>isótopo de la muestra</translation>
    </message>
    <message>
        <source>report: the closing time in seconds and the counts of each counting interval</source>
        <translation>registro: instante de cierre en segundos y cuentas de cada intervalo de recuento</translation>
    </message>
    <message>
        <source>column header of the report: time in seconds and counts</source>
        <translation>encabezado del registro: tiempo en segundos y cuentas</translation>
    </message>
    <message>
        <source>elapsed time in whole seconds</source>
        <translation>tiempo transcurrido en segundos enteros</translation>
    </message>
    <message>
        <source>counts in the open counting interval</source>
        <translation>cuentas en el intervalo de recuento abierto</translation>
    </message>
    <message>
        <source>half-life in seconds, plus or minus its uncertainty</source>
        <translation>período de semidesintegración en segundos, más o menos su incertidumbre</translation>
    </message>
    <message>
        <source>title of the program</source>
        <translation>título del programa</translation>
    </message>
    <message>
        <source>title of the rate axis</source>
        <translation>título del eje de la tasa de recuento</translation>
    </message>
    <message>
        <source>title of the time axis</source>
        <translation>título del eje del tiempo</translation>
    </message>
    <message>
        <source>value on the time axis, in seconds</source>
        <translation>valor en el eje del tiempo, en segundos</translation>
    </message>
    <message>
        <source>value on the rate axis, in counts/s</source>
        <translation>valor en el eje de la tasa de recuento, en cuentas/s</translation>
    </message>
    <message>
        <source>readout under the mouse: the fitted curve&apos;s equation or the value read off an axis</source>
        <translation>lectura bajo el ratón: la ecuación de la curva ajustada o el valor leído en un eje</translation>
    </message>
    <message>
        <source>decay graph</source>
        <translation>gráfica de la desintegración</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>todavía no hay puntos</translation>
    </message>
    <message>
        <source>1 point of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>1 punto de tasa de recuento frente al tiempo, el último %1 cuentas/s a %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n points of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>
            <numerusform>%n punto de tasa de recuento frente al tiempo, el último %1 cuentas/s a %2 s</numerusform>
            <numerusform>%n puntos de tasa de recuento frente al tiempo, el último %1 cuentas/s a %2 s</numerusform>
        </translation>
    </message>
    <message>
        <source>time in seconds, counts</source>
        <translation>tiempo en segundos, cuentas</translation>
    </message>
    <message>
        <source>; fitted curve: rate equals %1 times e to the power of %2 times t; half-life %3 seconds</source>
        <extracomment>%1 and %2 are the fitted curve&apos;s numbers as the graph&apos;s readout shows them, %3 the half-life with its uncertainty in words.</extracomment>
        <translation>; curva ajustada: tasa igual a %1 por e elevado a %2 por t; período de semidesintegración %3 segundos</translation>
    </message>
</context>
<context>
    <name>ClassPicture</name>
    <message>
        <source>No results yet</source>
        <translation>Todavía no hay resultados</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>período de semidesintegración [s]</translation>
    </message>
    <message>
        <source>%1 s program</source>
        <translation>%1 s programa</translation>
    </message>
    <message>
        <source>%1 s data book</source>
        <translation>%1 s referencia</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultados</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>Address: %1  port %2</source>
        <translation>Dirección: %1  puerto %2</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Todavía no hay resultados</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 s</source>
        <translation>%1 de %2 no incluyen %3 s</translation>
    </message>
    <message>
        <source>mean %1 s</source>
        <translation>media %1 s</translation>
    </message>
    <message>
        <source>mean %1 ± %2 s (standard error), standard deviation %3 s</source>
        <translation>media %1 ± %2 s (error típico), desviación típica %3 s</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isótopo</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>período de semidesintegración [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>incertidumbre [s]</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>intervalos</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [cuentas/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>Delete result %1?</source>
        <translation>¿Borrar el resultado %1?</translation>
    </message>
    <message numerus="yes">
        <source>Start a new round? The %n result(s) of this round will be forgotten.</source>
        <translation>
            <numerusform>¿Empezar una nueva ronda? Se olvidará el %n resultado de esta ronda.</numerusform>
            <numerusform>¿Empezar una nueva ronda? Se olvidarán los %n resultados de esta ronda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close the class view? Its %n result(s) will be forgotten.</source>
        <translation>
            <numerusform>¿Cerrar la vista de la clase? Se olvidará su %n resultado.</numerusform>
            <numerusform>¿Cerrar la vista de la clase? Se olvidarán sus %n resultados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copiar los resultados</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar la imagen</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Borrar el resultado</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nueva ronda</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1   (isotope %2 of %3: arrow keys)</source>
        <translation>%1   (isótopo %2 de %3: teclas de flecha)</translation>
    </message>
    <message>
        <source>%1:  %2 ± %3 s</source>
        <translation>%1:  %2 ± %3 s</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultados de %1</translation>
    </message>
    <message>
        <source>No free port: close another class view</source>
        <translation>No hay ningún puerto libre: cierre otra vista de clase</translation>
    </message>
    <message>
        <source>Class %1: KORVELIX class results</source>
        <translation>Clase %1: KORVELIX resultados de la clase</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 seconds</source>
        <translation>%1 de %2 no incluyen %3 segundos</translation>
    </message>
    <message>
        <source>mean %1 seconds</source>
        <translation>media %1 segundos</translation>
    </message>
    <message>
        <source>mean %1 plus or minus %2 seconds (standard error), standard deviation %3 seconds</source>
        <translation>media %1 más o menos %2 segundos (error típico), desviación típica %3 segundos</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, misses %4 seconds</source>
        <translation>Resultado %1: %2 más o menos %3 segundos, no incluye %4 segundos</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, holds %4 seconds</source>
        <translation>Resultado %1: %2 más o menos %3 segundos, incluye %4 segundos</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Check Data !!</source>
        <translation>¡¡Compruebe los datos!!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>ISOTOPE</source>
        <translation>ISÓTOPO</translation>
    </message>
    <message>
        <source>  COUNTER</source>
        <extracomment>The leading spaces place the caption over the counter; keep them.</extracomment>
        <translation>  CONTADOR</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>EMPTY COUNTER</source>
        <translation>PONER A CERO</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTAR</translation>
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
        <translation>  t [s]    cuentas</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>counts/s</source>
        <translation>cuentas/s</translation>
    </message>
    <message>
        <source>Select an isotope !</source>
        <translation>¡Seleccione un isótopo!</translation>
    </message>
    <message>
        <source>  s</source>
        <extracomment>The unit after the elapsed whole seconds, two spaces after the number.</extracomment>
        <translation>  s</translation>
    </message>
    <message>
        <source>counts</source>
        <translation>cuentas</translation>
    </message>
    <message>
        <source>interval length [s]</source>
        <translation>duración del intervalo [s]</translation>
    </message>
    <message>
        <source>interval middle [s]</source>
        <translation>punto medio del intervalo [s]</translation>
    </message>
    <message>
        <source>count rate [counts/s]</source>
        <translation>tasa de recuento [cuentas/s]</translation>
    </message>
    <message>
        <source>rate error [counts/s]</source>
        <translation>incertidumbre de la tasa [cuentas/s]</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>período de semidesintegración [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>incertidumbre [s]</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [cuentas/s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>isotope</source>
        <translation>isótopo</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <source>Copy graph as picture</source>
        <translation>Copiar la gráfica como imagen</translation>
    </message>
    <message>
        <source>Open class results</source>
        <translation>Abrir los resultados de la clase</translation>
    </message>
    <message>
        <source>The class results could not be opened.</source>
        <translation>No se han podido abrir los resultados de la clase.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound (not installed)</source>
        <translation>Sonido (no instalado)</translation>
    </message>
    <message>
        <source>Sound (no sound server)</source>
        <translation>Sonido (sin servidor de sonido)</translation>
    </message>
    <message>
        <source>Sound (sound server not answering)</source>
        <translation>Sonido (el servidor de sonido no responde)</translation>
    </message>
    <message>
        <source>Sound (sound server gone)</source>
        <translation>Sonido (servidor de sonido perdido)</translation>
    </message>
    <message>
        <source>Send to class</source>
        <translation>Enviar a la clase</translation>
    </message>
    <message>
        <source>Type the address the class view shows under its code, for example 192.168.1.20 port 38641:</source>
        <translation>Escriba la dirección que la vista de clase muestra bajo su código, por ejemplo 192.168.1.20 puerto 38641:</translation>
    </message>
    <message>
        <source>No class view answered: the network may hide it.</source>
        <translation>No ha respondido ninguna vista de clase: puede que la red la oculte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>«%1» no es una dirección.</translation>
    </message>
    <message>
        <source>No computer called %1 was found.</source>
        <translation>No se ha encontrado ningún ordenador llamado %1.</translation>
    </message>
    <message>
        <source>No class view answered at %1.</source>
        <translation>No ha respondido ninguna vista de clase en %1.</translation>
    </message>
    <message>
        <source>Sent to class %1 as result %2</source>
        <translation>Enviado a la clase %1 como resultado %2</translation>
    </message>
    <message>
        <source>Class %1 is full: the teacher can start a new round</source>
        <translation>La clase %1 está llena: el profesor puede empezar una ronda nueva</translation>
    </message>
    <message>
        <source>Class %1 takes no more results from this network this minute: try again in a minute</source>
        <translation>La clase %1 no acepta más resultados de esta red en este minuto: inténtelo de nuevo dentro de un minuto</translation>
    </message>
    <message>
        <source>Already sent to class %1 as result %2</source>
        <translation>Ya enviado a la clase %1 como resultado %2</translation>
    </message>
    <message>
        <source>Class %1 has closed: its view takes no more results</source>
        <translation>La clase %1 se ha cerrado: su vista ya no acepta resultados</translation>
    </message>
    <message>
        <source>Class %1 cannot be reached: the network does not let the result through</source>
        <translation>No se puede llegar a la clase %1: la red no deja pasar el resultado</translation>
    </message>
    <message>
        <source>Press FIT first: the half-life it shows is what goes to the class.</source>
        <translation>Pulse primero FIT: el periodo de semidesintegración que muestra es lo que se envía a la clase.</translation>
    </message>
    <message>
        <source>Still sending to the class</source>
        <translation>Todavía enviando a la clase</translation>
    </message>
    <message>
        <source>This half-life is outside what a run of %1 can give: the class view would not take it.</source>
        <translation>Este periodo de semidesintegración está fuera de lo que puede dar una medición de %1: la vista de clase no lo aceptaría.</translation>
    </message>
    <message>
        <source>Looking for the class view</source>
        <translation>Buscando la vista de clase</translation>
    </message>
    <message>
        <source>Several class views answered. Choose the code shown on the projector:</source>
        <translation>Han respondido varias vistas de clase. Elija el código que muestra el proyector:</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when an isotope is chosen from the list; %1 is its name as listed.</extracomment>
        <translation>%1 elegido</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>medición iniciada</translation>
    </message>
    <message>
        <source>interval closed at %1 s: %2 counts</source>
        <extracomment>%1 is the closing time in whole seconds, %2 the interval&apos;s counts.</extracomment>
        <translation>intervalo cerrado a %1 s: %2 cuentas</translation>
    </message>
    <message numerus="yes">
        <source>run finished: %n intervals</source>
        <translation>
            <numerusform>medición terminada: %n intervalo</numerusform>
            <numerusform>medición terminada: %n intervalos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run stopped by itself: almost every nucleus has decayed; %n intervals</source>
        <translation>
            <numerusform>medición detenida sola: casi todos los núcleos se han desintegrado; %n intervalo</numerusform>
            <numerusform>medición detenida sola: casi todos los núcleos se han desintegrado; %n intervalos</numerusform>
        </translation>
    </message>
    <message>
        <source>half-life %1 seconds</source>
        <extracomment>%1 is the half-life and its uncertainty in words, e.g. &quot;149.5 plus or minus 4.0&quot;.</extracomment>
        <translation>período de semidesintegración %1 segundos</translation>
    </message>
    <message>
        <source>half-life in seconds</source>
        <extracomment>The result frame&apos;s title &quot;t 1/2 [s]&quot; as a screen reader says it.</extracomment>
        <translation>período de semidesintegración en segundos</translation>
    </message>
    <message>
        <source>%1 s, %2 counts</source>
        <translation>%1 s, %2 cuentas</translation>
    </message>
    <message>
        <source>the counter has not started</source>
        <translation>el contador no ha empezado</translation>
    </message>
    <message>
        <source>%1, %2 counts</source>
        <translation>%1, %2 cuentas</translation>
    </message>
    <message>
        <source> plus or minus </source>
        <extracomment>The spoken form of the &quot;+-&quot; between the half-life and its uncertainty; keep the spaces at both ends.</extracomment>
        <translation> más o menos </translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>sonido activado</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>sonido desactivado</translation>
    </message>
</context>
</TS>
