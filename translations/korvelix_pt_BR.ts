<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleDescriptions</name>
    <message>
        <source>isotope of the sample</source>
        <translation>isótopo da amostra</translation>
    </message>
    <message>
        <source>report: the closing time in seconds and the counts of each counting interval</source>
        <translation>registro: instante de fechamento em segundos e contagens de cada intervalo de contagem</translation>
    </message>
    <message>
        <source>column header of the report: time in seconds and counts</source>
        <translation>cabeçalho do registro: tempo em segundos e contagens</translation>
    </message>
    <message>
        <source>elapsed time in whole seconds</source>
        <translation>tempo decorrido em segundos inteiros</translation>
    </message>
    <message>
        <source>counts in the open counting interval</source>
        <translation>contagens no intervalo de contagem aberto</translation>
    </message>
    <message>
        <source>half-life in seconds, plus or minus its uncertainty</source>
        <translation>meia-vida em segundos, mais ou menos sua incerteza</translation>
    </message>
    <message>
        <source>title of the program</source>
        <translation>título do programa</translation>
    </message>
    <message>
        <source>title of the rate axis</source>
        <translation>título do eixo da taxa de contagem</translation>
    </message>
    <message>
        <source>title of the time axis</source>
        <translation>título do eixo do tempo</translation>
    </message>
    <message>
        <source>value on the time axis, in seconds</source>
        <translation>valor no eixo do tempo, em segundos</translation>
    </message>
    <message>
        <source>value on the rate axis, in counts/s</source>
        <translation>valor no eixo da taxa de contagem, em contagens/s</translation>
    </message>
    <message>
        <source>readout under the mouse: the fitted curve&apos;s equation or the value read off an axis</source>
        <translation>leitura sob o mouse: a equação da curva ajustada ou o valor lido em um eixo</translation>
    </message>
    <message>
        <source>decay graph</source>
        <translation>gráfico do decaimento</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>ainda nenhum ponto</translation>
    </message>
    <message>
        <source>1 point of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>1 ponto de taxa de contagem em função do tempo, o último %1 contagens/s em %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n points of count rate against time, the latest %1 counts/s at %2 s</source>
        <translation>
            <numerusform>%n ponto de taxa de contagem em função do tempo, o último %1 contagens/s em %2 s</numerusform>
            <numerusform>%n pontos de taxa de contagem em função do tempo, o último %1 contagens/s em %2 s</numerusform>
        </translation>
    </message>
    <message>
        <source>time in seconds, counts</source>
        <translation>tempo em segundos, contagens</translation>
    </message>
    <message>
        <source>; fitted curve: rate equals %1 times e to the power of %2 times t; half-life %3 seconds</source>
        <extracomment>%1 and %2 are the fitted curve&apos;s numbers as the graph&apos;s readout shows them, %3 the half-life with its uncertainty in words.</extracomment>
        <translation>; curva ajustada: taxa igual a %1 vezes e elevado a %2 vezes t; meia-vida %3 segundos</translation>
    </message>
</context>
<context>
    <name>ClassPicture</name>
    <message>
        <source>No results yet</source>
        <translation>Ainda não há resultados</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>meia-vida [s]</translation>
    </message>
    <message>
        <source>%1 s program</source>
        <translation>%1 s programa</translation>
    </message>
    <message>
        <source>%1 s data book</source>
        <translation>%1 s referência</translation>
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
        <translation>Turma %1</translation>
    </message>
    <message>
        <source>Address: %1  port %2</source>
        <translation>Endereço: %1  porta %2</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Ainda não há resultados</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 s</source>
        <translation>%1 de %2 não incluem %3 s</translation>
    </message>
    <message>
        <source>mean %1 s</source>
        <translation>média %1 s</translation>
    </message>
    <message>
        <source>mean %1 ± %2 s (standard error), standard deviation %3 s</source>
        <translation>média %1 ± %2 s (erro padrão), desvio padrão %3 s</translation>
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
        <translation>meia-vida [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>incerteza [s]</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>intervalos</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [cont./s]</translation>
    </message>
    <message>
        <source>B [1/s]</source>
        <translation>B [1/s]</translation>
    </message>
    <message>
        <source>Delete result %1?</source>
        <translation>Excluir o resultado %1?</translation>
    </message>
    <message numerus="yes">
        <source>Start a new round? The %n result(s) of this round will be forgotten.</source>
        <translation>
            <numerusform>Começar uma nova rodada? O %n resultado desta rodada será esquecido.</numerusform>
            <numerusform>Começar uma nova rodada? Os %n resultados desta rodada serão esquecidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close the class view? Its %n result(s) will be forgotten.</source>
        <translation>
            <numerusform>Fechar a visão da turma? O seu %n resultado será esquecido.</numerusform>
            <numerusform>Fechar a visão da turma? Os seus %n resultados serão esquecidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copiar os resultados</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar a imagem</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Excluir o resultado</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nova rodada</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1   (isotope %2 of %3: arrow keys)</source>
        <translation>%1   (isótopo %2 de %3: teclas de seta)</translation>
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
        <translation>Nenhuma porta livre: feche outra visão de turma</translation>
    </message>
    <message>
        <source>Class %1: KORVELIX class results</source>
        <translation>Turma %1: KORVELIX resultados da turma</translation>
    </message>
    <message>
        <source>%1 of %2 miss %3 seconds</source>
        <translation>%1 de %2 não incluem %3 segundos</translation>
    </message>
    <message>
        <source>mean %1 seconds</source>
        <translation>média %1 segundos</translation>
    </message>
    <message>
        <source>mean %1 plus or minus %2 seconds (standard error), standard deviation %3 seconds</source>
        <translation>média %1 mais ou menos %2 segundos (erro padrão), desvio padrão %3 segundos</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, misses %4 seconds</source>
        <translation>Resultado %1: %2 mais ou menos %3 segundos, não inclui %4 segundos</translation>
    </message>
    <message>
        <source>Result %1: %2 plus or minus %3 seconds, holds %4 seconds</source>
        <translation>Resultado %1: %2 mais ou menos %3 segundos, inclui %4 segundos</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Check Data !!</source>
        <translation>Verifique os dados!!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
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
        <translation>ZERAR</translation>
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
        <translation>  t [s]   contagens</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>counts/s</source>
        <translation>cont./s</translation>
    </message>
    <message>
        <source>Select an isotope !</source>
        <translation>Selecione um isótopo!</translation>
    </message>
    <message>
        <source>  s</source>
        <extracomment>The unit after the elapsed whole seconds, two spaces after the number.</extracomment>
        <translation>  s</translation>
    </message>
    <message>
        <source>counts</source>
        <translation>contagens</translation>
    </message>
    <message>
        <source>interval length [s]</source>
        <translation>duração do intervalo [s]</translation>
    </message>
    <message>
        <source>interval middle [s]</source>
        <translation>ponto médio do intervalo [s]</translation>
    </message>
    <message>
        <source>count rate [counts/s]</source>
        <translation>taxa de contagem [cont./s]</translation>
    </message>
    <message>
        <source>rate error [counts/s]</source>
        <translation>incerteza da taxa [cont./s]</translation>
    </message>
    <message>
        <source>half-life [s]</source>
        <translation>meia-vida [s]</translation>
    </message>
    <message>
        <source>uncertainty [s]</source>
        <translation>incerteza [s]</translation>
    </message>
    <message>
        <source>A [counts/s]</source>
        <translation>A [cont./s]</translation>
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
        <translation>Copiar dados</translation>
    </message>
    <message>
        <source>Copy graph as picture</source>
        <translation>Copiar gráfico como imagem</translation>
    </message>
    <message>
        <source>Open class results</source>
        <translation>Abrir os resultados da turma</translation>
    </message>
    <message>
        <source>The class results could not be opened.</source>
        <translation>Não foi possível abrir os resultados da turma.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound (not installed)</source>
        <translation>Som (não instalado)</translation>
    </message>
    <message>
        <source>Sound (no sound server)</source>
        <translation>Som (sem servidor de som)</translation>
    </message>
    <message>
        <source>Sound (sound server not answering)</source>
        <translation>Som (o servidor de som não responde)</translation>
    </message>
    <message>
        <source>Sound (sound server gone)</source>
        <translation>Som (servidor de som perdido)</translation>
    </message>
    <message>
        <source>Send to class</source>
        <translation>Enviar para a turma</translation>
    </message>
    <message>
        <source>Type the address the class view shows under its code, for example 192.168.1.20 port 38641:</source>
        <translation>Digite o endereço que a visão de turma mostra abaixo do código, por exemplo 192.168.1.20 porta 38641:</translation>
    </message>
    <message>
        <source>No class view answered: the network may hide it.</source>
        <translation>Nenhuma visão de turma respondeu: talvez a rede a esconda.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>“%1” não é um endereço.</translation>
    </message>
    <message>
        <source>No computer called %1 was found.</source>
        <translation>Nenhum computador chamado %1 foi encontrado.</translation>
    </message>
    <message>
        <source>No class view answered at %1.</source>
        <translation>Nenhuma visão de turma respondeu em %1.</translation>
    </message>
    <message>
        <source>Sent to class %1 as result %2</source>
        <translation>Enviado para a turma %1 como resultado %2</translation>
    </message>
    <message>
        <source>Class %1 is full: the teacher can start a new round</source>
        <translation>A turma %1 está cheia: o professor pode começar uma nova rodada</translation>
    </message>
    <message>
        <source>Class %1 takes no more results from this network this minute: try again in a minute</source>
        <translation>A turma %1 não aceita mais resultados desta rede neste minuto: tente de novo daqui a um minuto</translation>
    </message>
    <message>
        <source>Already sent to class %1 as result %2</source>
        <translation>Já enviado para a turma %1 como resultado %2</translation>
    </message>
    <message>
        <source>Class %1 has closed: its view takes no more results</source>
        <translation>A turma %1 foi fechada: a visão dela não aceita mais resultados</translation>
    </message>
    <message>
        <source>Class %1 cannot be reached: the network does not let the result through</source>
        <translation>Não é possível alcançar a turma %1: a rede não deixa o resultado passar</translation>
    </message>
    <message>
        <source>Press FIT first: the half-life it shows is what goes to the class.</source>
        <translation>Pressione FIT primeiro: a meia-vida que ele mostra é o que vai para a turma.</translation>
    </message>
    <message>
        <source>Still sending to the class</source>
        <translation>Ainda enviando para a turma</translation>
    </message>
    <message>
        <source>This half-life is outside what a run of %1 can give: the class view would not take it.</source>
        <translation>Esta meia-vida está fora do que uma medição de %1 pode dar: a visão de turma não a aceitaria.</translation>
    </message>
    <message>
        <source>Looking for the class view</source>
        <translation>Procurando a visão de turma</translation>
    </message>
    <message>
        <source>Several class views answered. Choose the code shown on the projector:</source>
        <translation>Várias visões de turma responderam. Escolha o código mostrado no projetor:</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when an isotope is chosen from the list; %1 is its name as listed.</extracomment>
        <translation>%1 escolhido</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>medição iniciada</translation>
    </message>
    <message>
        <source>interval closed at %1 s: %2 counts</source>
        <extracomment>%1 is the closing time in whole seconds, %2 the interval&apos;s counts.</extracomment>
        <translation>intervalo fechado em %1 s: %2 contagens</translation>
    </message>
    <message numerus="yes">
        <source>run finished: %n intervals</source>
        <translation>
            <numerusform>medição encerrada: %n intervalo</numerusform>
            <numerusform>medição encerrada: %n intervalos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run stopped by itself: almost every nucleus has decayed; %n intervals</source>
        <translation>
            <numerusform>medição parou sozinha: quase todos os núcleos decaíram; %n intervalo</numerusform>
            <numerusform>medição parou sozinha: quase todos os núcleos decaíram; %n intervalos</numerusform>
        </translation>
    </message>
    <message>
        <source>half-life %1 seconds</source>
        <extracomment>%1 is the half-life and its uncertainty in words, e.g. &quot;149.5 plus or minus 4.0&quot;.</extracomment>
        <translation>meia-vida %1 segundos</translation>
    </message>
    <message>
        <source>half-life in seconds</source>
        <extracomment>The result frame&apos;s title &quot;t 1/2 [s]&quot; as a screen reader says it.</extracomment>
        <translation>meia-vida em segundos</translation>
    </message>
    <message>
        <source>%1 s, %2 counts</source>
        <translation>%1 s, %2 contagens</translation>
    </message>
    <message>
        <source>the counter has not started</source>
        <translation>o contador não começou</translation>
    </message>
    <message>
        <source>%1, %2 counts</source>
        <translation>%1, %2 contagens</translation>
    </message>
    <message>
        <source> plus or minus </source>
        <extracomment>The spoken form of the &quot;+-&quot; between the half-life and its uncertainty; keep the spaces at both ends.</extracomment>
        <translation> mais ou menos </translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>som ligado</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>som desligado</translation>
    </message>
</context>
</TS>
