<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AccentKeySets</name>
    <message>
        <source>French</source>
        <translatorcomment>REVIEW WANTED: written by a developer, not yet read by a native-speaking primary-school teacher. Please have a teacher of this language check every text (short, friendly, no jargon for eight-year-olds) before a release, then remove this note.</translatorcomment>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galês</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>é uma ligação para outro ficheiro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>não é um ficheiro de texto</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not a set of keys</source>
        <translation>indica «%1», que não é um grupo de teclas</translation>
    </message>
    <message>
        <source>it names both all keys and languages</source>
        <translation>indica ao mesmo tempo todas as teclas e línguas</translation>
    </message>
    <message>
        <source>it names no set of keys</source>
        <translation>não indica nenhum grupo de teclas</translation>
    </message>
    <message>
        <source>Accent Keys Problem</source>
        <translation>Problema com as teclas de acentos</translation>
    </message>
    <message>
        <source>Could not read the accent keys file %1: %2. The transcription window shows all 65 accent keys for now, and the file was left as it is. A teacher can choose the keys again in the Options screen.</source>
        <translation>Não foi possível ler o ficheiro das teclas de acentos %1: %2. A janela de escrita mostra por agora as 65 teclas, e o ficheiro ficou como estava. Um professor pode voltar a escolher as teclas nas opções.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the accent keys for typing, but had a problem: %1 (%2). The keys chosen stay in use until Parlara ends.</source>
        <translation>O Parlara tentou guardar as teclas de acentos, mas houve um problema: %1 (%2). As teclas escolhidas ficam em uso até fechar o Parlara.</translation>
    </message>
</context>
<context>
    <name>Admin</name>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Parlara is currently set up for a single PC. If you are running on a network, please refer to the Network Options via the Options screen and the teacher&apos;s guide (its button is in the Options screen).</source>
        <translation>O Parlara está configurado para um só computador. Se trabalha em rede, veja as opções de rede na janela das opções e o guia do professor (o botão dele está na janela das opções).</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>Pasta de administração não encontrada</translation>
    </message>
    <message>
        <source>Parlara could not reach the admin folder you set:
%1
It may be on a network or a drive that is not connected yet, or it may have been moved. This time Parlara uses its own folder %2 and changes no settings; recordings made now are saved there. The next start uses the admin folder again once it can be reached. If it is gone for good, choose another with &quot;Change network options&quot; in the Options screen.</source>
        <translation>O Parlara não conseguiu chegar à pasta de administração escolhida:
%1
Talvez esteja na rede ou num disco ainda não ligado, ou tenha sido mudada de sítio. Desta vez o Parlara usa a sua própria pasta %2 e não muda nenhuma opção; as gravações feitas agora ficam lá guardadas. No próximo arranque volta a usar a pasta de administração assim que for possível chegar a ela. Se desapareceu de vez, escolha outra com «Mudar opções de rede» nas opções.</translation>
    </message>
    <message>
        <source>Parlara could not write to its application folder %1, so it keeps its data in %2.</source>
        <translation>O Parlara não consegue escrever na sua pasta do programa %1, por isso guarda os dados em %2.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problema com o ficheiro de opções</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>Não foi encontrado o ficheiro de opções – o Parlara começa com as opções de base.</translation>
    </message>
    <message>
        <source>Parlara was trying to save its current options, but had a problem: %1</source>
        <translation>O Parlara tentou guardar as opções atuais, mas houve um problema: %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erro de acesso ao caminho/ficheiro: %1</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Erro de leitura ou escrita do dispositivo: %1</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>Não foi possível carregar o ficheiro de opções – o Parlara começa com as opções de base.</translation>
    </message>
    <message>
        <source>The folder name %1 holds a line break</source>
        <translation>O nome da pasta %1 tem uma mudança de linha</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>A pasta dos grupos de imagens não foi encontrada no sítio escolhido. O Parlara volta ao sítio da instalação.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Parlara</source>
        <translation>A pasta dos grupos de imagens também não foi encontrada no sítio da instalação. Instale o Parlara de novo.</translation>
    </message>
    <message>
        <source>Unable to find the save recordings folder in the current location. Changing to original installed location.</source>
        <translation>A pasta das gravações não foi encontrada no sítio escolhido. O Parlara volta ao sítio da instalação.</translation>
    </message>
    <message>
        <source>Unable to find save recordings folder in the original location. Recommend you re-install Parlara</source>
        <translation>A pasta das gravações também não foi encontrada no sítio da instalação. Instale o Parlara de novo.</translation>
    </message>
    <message>
        <source>Parlara left the file %1 as it is.</source>
        <translation>O Parlara deixou o ficheiro %1 como estava.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept: %1.</source>
        <translation>Não foi possível guardar uma cópia: %1.</translation>
    </message>
    <message>
        <source>A copy of it is kept as %1.</source>
        <translation>Há uma cópia guardada como %1.</translation>
    </message>
    <message>
        <source>Until a teacher saves the options again, Options and Organise pictures ask for the teacher password built into Parlara (see the teacher&apos;s guide).</source>
        <translation>Até um professor voltar a guardar as opções, «Opções» e «Organizar imagens» pedem a palavra-passe de origem do Parlara (veja o guia do professor).</translation>
    </message>
</context>
<context>
    <name>AdminMove</name>
    <message>
        <source>%1 MB</source>
        <extracomment>%1 is a number of megabytes.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>it lies inside %1, whose data it would hold. Please choose a folder outside it.</source>
        <translation>fica dentro de %1, cujos dados iria conter. Escolha uma pasta fora dela.</translation>
    </message>
    <message>
        <source>there is not enough room there: the data needs %1, and %2 are free.</source>
        <translation>não há espaço suficiente: os dados precisam de %1 e há %2 livres.</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>não é possível escrever o ficheiro %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>não é possível escrever na pasta %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Art</name>
    <message>
        <source>Tell your story</source>
        <extracomment>The main menu&apos;s buttons. Each is drawn on a wide button beside a small picture.</extracomment>
        <translation>Conta a tua história</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Ouvir alguma coisa</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Escrever alguma coisa</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Testa o teu microfone</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A small button: the pupil is done with this window.</extracomment>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>REC</source>
        <extracomment>Under the red dot of the record button, as on a recorder. Keep it very short.</extracomment>
        <translation>REC</translation>
    </message>
    <message>
        <source>End now</source>
        <extracomment>A small button: end the recording now.</extracomment>
        <translation>Terminar já</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Small buttons beside a picture of a disc, a printer and two sheets.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open selected</source>
        <extracomment>The teacher&apos;s picture organiser: open the selected picture set.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Abrir tudo</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Tirar imagem</translation>
    </message>
    <message>
        <source>Restore deleted</source>
        <extracomment>Bring back the pictures deleted from the set.</extracomment>
        <translation>Repor</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Grupo novo</translation>
    </message>
    <message>
        <source>Open story</source>
        <extracomment>A recorded story.</extracomment>
        <translation>Abrir história</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Apagar história</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answers of a question box.</extracomment>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The sign that flashes while the pupil is recorded.</extracomment>
        <translation>A gravar</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The sign that flashes while the recording is paused.</extracomment>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The names on pictures of keyboard keys: the Enter key, the Escape key, the space bar.</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espaço</translation>
    </message>
    <message>
        <source>Parlara</source>
        <extracomment>The program&apos;s name in its title pictures: keep it as it is.</extracomment>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Talk about pictures!</source>
        <extracomment>Under the program&apos;s name in the main menu.</extracomment>
        <translation>Fala sobre imagens!</translation>
    </message>
    <message>
        <source>I see a tree!</source>
        <extracomment>The introduction: what a boy and a girl say about a picture, and a dog&apos;s bark.</extracomment>
        <translation>Vejo uma árvore!</translation>
    </message>
    <message>
        <source>And a sun!</source>
        <translation>E um sol!</translation>
    </message>
    <message>
        <source>Woof!</source>
        <translation>Ão!</translation>
    </message>
    <message>
        <source>Click to start!</source>
        <translation>Clica para começar!</translation>
    </message>
    <message>
        <source>Ready? Start talking!</source>
        <extracomment>The recording window&apos;s signs: before the pupil starts, after each picture, at the end.</extracomment>
        <translation>Pronto? Começa a falar!</translation>
    </message>
    <message>
        <source>Next picture, please!</source>
        <translation>Próxima imagem, por favor!</translation>
    </message>
    <message>
        <source>I have finished!</source>
        <translation>Já acabei!</translation>
    </message>
    <message>
        <source>Talk about anything you like!</source>
        <extracomment>Shown in place of a picture that cannot be shown.</extracomment>
        <translation>Fala sobre o que quiseres!</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>a recording is already open</source>
        <translation>já há uma gravação aberta</translation>
    </message>
    <message>
        <source>format refused</source>
        <translation>formato recusado</translation>
    </message>
    <message>
        <source>no recording is open</source>
        <translation>não há nenhuma gravação aberta</translation>
    </message>
    <message>
        <source>cannot write the sound file: %1</source>
        <translation>não é possível escrever o ficheiro de som: %1</translation>
    </message>
    <message>
        <source>no microphone (is the sound server running?)</source>
        <translation>não há microfone (o servidor de som está a funcionar?)</translation>
    </message>
    <message>
        <source>the disk is full: no more sound could be saved</source>
        <translation>o disco está cheio: não foi possível guardar mais som</translation>
    </message>
    <message>
        <source>the sound server went away: the microphone stopped</source>
        <translation>o servidor de som desapareceu: o microfone parou</translation>
    </message>
    <message>
        <source>not recording</source>
        <translation>não está a gravar</translation>
    </message>
    <message>
        <source>not paused</source>
        <translation>não está em pausa</translation>
    </message>
    <message>
        <source>the disk refused part of the sound</source>
        <translation>o disco recusou parte do som</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <translation>nada gravado</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>uma pasta tem esse nome</translation>
    </message>
    <message>
        <source>cannot save %1 (%2); the sound is kept in %3</source>
        <translation>não é possível guardar %1 (%2); o som está guardado em %3</translation>
    </message>
    <message>
        <source>the network share does not answer</source>
        <translation>a pasta de rede não responde</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>sem som</translation>
    </message>
    <message>
        <source>being recorded</source>
        <translation>a ser gravada</translation>
    </message>
    <message numerus="yes">
        <source>Yes (%n words)</source>
        <extracomment>In the column &quot;Typed out&quot;: the recording was typed out, in so many words.</extracomment>
        <translation>
            <numerusform>Sim (%n palavra)</numerusform>
            <numerusform>Sim (%n palavras)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Made</source>
        <extracomment>Column heading: the day and time the recording was made.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column heading: how long the recording is.</extracomment>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Picture set</source>
        <extracomment>Column heading: the recording&apos;s picture set (a narrow column: keep it short).</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Column heading: how many pictures the recording has.</extracomment>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Typed out</source>
        <extracomment>Column heading: whether the recording was typed out.</extracomment>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Heard</source>
        <extracomment>Column heading: whether the teacher ticked the recording as heard.</extracomment>
        <translation>Ouvida</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>Column heading: whether the teacher answered the recording.</extracomment>
        <translation>Respondida</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <source>The recording &quot;%1&quot; is no longer there: another computer may have moved or deleted it. Nothing was changed.</source>
        <extracomment>%1 is the recording&apos;s name.</extracomment>
        <translation>A gravação «%1» já não está lá: talvez outro computador a tenha movido ou apagado. Nada foi alterado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded. It can be heard and ticked once the pupil has finished.</source>
        <translation>«%1» ainda está a ser gravada. Poderá ouvi-la e marcá-la quando o aluno terminar.</translation>
    </message>
    <message>
        <source>Could not note that &quot;%1&quot; was heard (%2). The recording is as it was; the folder may be read-only.</source>
        <extracomment>%1 is the recording&apos;s name, %2 why the folder refused (for example that it is read-only).</extracomment>
        <translation>Não foi possível anotar que «%1» foi ouvida (%2). A gravação ficou como estava; talvez a pasta seja só de leitura.</translation>
    </message>
    <message>
        <source>Could not take away the tick &quot;heard&quot; of &quot;%1&quot; (%2). The recording is as it was; the folder may be read-only.</source>
        <translation>Não foi possível tirar a marca «Ouvida» de «%1» (%2). A gravação ficou como estava; talvez a pasta seja só de leitura.</translation>
    </message>
</context>
<context>
    <name>ClassRowCheck</name>
    <message>
        <source>&quot;%1&quot; is no longer in the saved speech folder: it may have been deleted or renamed on another computer.</source>
        <translation>«%1» já não está na pasta das gravações: talvez tenha sido apagada ou mudado de nome noutro computador.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since the list was read (another computer may have renamed or replaced it).</source>
        <translation>«%1» mudou desde que a lista foi lida (talvez outro computador lhe tenha mudado o nome ou a tenha substituído).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being recorded on another computer just now.</source>
        <translation>«%1» está a ser gravada agora noutro computador.</translation>
    </message>
</context>
<context>
    <name>ClassVideos</name>
    <message>
        <source>Problem...</source>
        <translation>Problema…</translation>
    </message>
    <message>
        <source>You need to choose one or more recordings from the list to save as videos.</source>
        <translation>Escolhe uma ou mais gravações da lista para as guardar como vídeos.</translation>
    </message>
    <message>
        <source>Choose the folder for the videos</source>
        <translation>Escolhe a pasta dos vídeos</translation>
    </message>
    <message>
        <source>The videos could not be made. %1 Nothing was saved.</source>
        <translation>Não foi possível fazer os vídeos. %1 Nada foi guardado.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these videos are already in that folder. Replace them?</source>
        <extracomment>Yes replaces them, No keeps them and makes only the others.</extracomment>
        <translation>
            <numerusform>%n destes vídeos já está nessa pasta. Substituí-lo?</numerusform>
            <numerusform>%n destes vídeos já estão nessa pasta. Substituí-los?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) saved in %1.</source>
        <translation>
            <numerusform>%n vídeo guardado em %1.</numerusform>
            <numerusform>%n vídeos guardados em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) could not be made:</source>
        <translation>
            <numerusform>Não foi possível fazer %n vídeo:</numerusform>
            <numerusform>Não foi possível fazer %n vídeos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n video(s) not made.</source>
        <translation>
            <numerusform>Cancelado: %n vídeo por fazer.</numerusform>
            <numerusform>Cancelado: %n vídeos por fazer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as they were:</source>
        <translation>Deixados como estavam:</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Guardar como vídeo</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Erro %1 (%2) no procedimento %3 do formulário %4</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Module %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Erro %1 (%2) no procedimento %3 do módulo %4</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This picture cannot be shown. Please tell your teacher.</source>
        <translation>Esta imagem não pode ser mostrada. Diz ao teu professor.</translation>
    </message>
</context>
<context>
    <name>DisplayMode</name>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>The computer must be restarted in order for the graphics mode to work</source>
        <translation>É preciso reiniciar o computador para o modo de ecrã funcionar</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>O controlador do ecrã não conseguiu pôr o modo pedido</translation>
    </message>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Este modo de ecrã não é suportado</translation>
    </message>
</context>
<context>
    <name>DroppedPictures</name>
    <message>
        <source>it is not a picture file Parlara can use (.bmp, .gif, .jpg).</source>
        <translation>não é um ficheiro de imagem que o Parlara possa usar (.bmp, .gif, .jpg).</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>não pode ser lido como imagem</translation>
    </message>
    <message>
        <source>it could not be saved (%1).</source>
        <translation>não foi possível guardá-lo (%1).</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A picture file the teacher dragged in (%1) and the name it was saved under (%2).</extracomment>
        <translation>%1 como %2</translation>
    </message>
    <message>
        <source>1 picture was added to %1:</source>
        <translation>Foi acrescentada 1 imagem a %1:</translation>
    </message>
    <message>
        <source>Not taken:</source>
        <translation>Não acrescentadas:</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were added to %1:</source>
        <extracomment>%n pictures (never 1: that has a text of its own) the teacher dragged into the picture set %1; the list of them follows.</extracomment>
        <translation>
            <numerusform>Foi acrescentada %n imagem a %1:</numerusform>
            <numerusform>Foram acrescentadas %n imagens a %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: parlara --export-video FOLDER.story OUT.mp4</source>
        <translation>uso: parlara --export-video PASTA.story SAIDA.mp4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Parlara file problem</source>
        <translation>Problema de ficheiro no Parlara</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the file you are trying to read from: 
%1</source>
        <translation>O Parlara não encontra o ficheiro que quer ler: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to read from: 
%1</source>
        <translation>O Parlara não encontra o disco de onde quer ler: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to write to in 
%1</source>
        <translation>O Parlara não encontra o disco onde quer escrever, em 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the folder you are trying to write to in 
%1</source>
        <translation>O Parlara não encontra a pasta onde quer escrever, em 
%1</translation>
    </message>
    <message>
        <source>Parlara was not able to write to this folder:
%1</source>
        <translation>O Parlara não conseguiu escrever nesta pasta:
%1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>A copiar %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um ficheiro normal</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
</context>
<context>
    <name>FolderHandle</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>FolderOpening</name>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Parlara could not open this folder in the file manager:
%1
No file manager seems to be installed. You can open the folder yourself with any program that shows files.</source>
        <translation>O Parlara não conseguiu abrir esta pasta no gestor de ficheiros:
%1
Parece que não há nenhum gestor de ficheiros instalado. Pode abrir a pasta com qualquer programa que mostre ficheiros.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Usage: parlara
       parlara --export-video FOLDER.story OUT.mp4
       parlara --help

Speaking practice with pictures for language classrooms.

Files Parlara reads at start-up, in this order; the first pointer file that names a folder wins:
  1. %1
     names the admin folder for this copy of Parlara
  2. %2
     names the admin folder for every account of this computer
  3. %3
     names the admin folder for this account only
  4. parlara.options in the admin folder: the options
  5. %6, only for an admin folder without options yet:
     the options its first start writes there
Without a pointer file the admin folder is %4 when it can be written, else %5.
Parlara never writes into %7.
</source>
        <translation>Utilização: parlara
       parlara --export-video PASTA.story SAIDA.mp4
       parlara --help

Prática oral com imagens para as aulas de línguas.

Ficheiros que o Parlara lê ao arrancar, por esta ordem; vale o primeiro ficheiro de referência que indica uma pasta:
  1. %1
     indica a pasta de administração desta cópia do Parlara
  2. %2
     indica a pasta de administração de todas as contas deste computador
  3. %3
     indica a pasta de administração só desta conta
  4. parlara.options na pasta de administração: as opções
  5. %6, só para uma pasta de administração ainda sem opções:
     as opções que o seu primeiro arranque lá escreve
Sem ficheiro de referência, a pasta de administração é %4 se for possível escrever nela, senão %5.
O Parlara nunca escreve em %7.
</translation>
    </message>
</context>
<context>
    <name>KeptRecordings</name>
    <message>
        <source>cannot make %1</source>
        <translation>não é possível criar %1</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <translation>não é possível criar uma pasta em %1</translation>
    </message>
    <message>
        <source>no sound was found</source>
        <translation>não foi encontrado som</translation>
    </message>
    <message>
        <source>%1 kept on %2</source>
        <translation>%1 guardada em %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>este computador</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (copy it into the recordings folder to hear it; the recordings folder may also hold what was recorded there, under its first name).</source>
        <translation>Uma gravação foi guardada neste computador porque a sua pasta de gravações não estava acessível: %1 (copie-a para a pasta de gravações para a ouvir; a pasta de gravações também pode ter o que lá foi gravado, com o primeiro nome).</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (its sound is not there: it stayed in the recordings folder, under the recording&apos;s first name).</source>
        <translation>Uma gravação foi guardada neste computador porque a sua pasta de gravações não estava acessível: %1 (o som não está lá: ficou na pasta de gravações, com o primeiro nome da gravação).</translation>
    </message>
    <message>
        <source>A recording that was kept on this computer while the recordings folder could not be reached is back in the recordings folder, as &quot;%1&quot;.</source>
        <translation>Uma gravação guardada neste computador porque a pasta das gravações não estava acessível voltou para essa pasta, como &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>it is a link to another file</source>
        <translation>é uma ligação para outro ficheiro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>não é um ficheiro de texto</translation>
    </message>
    <message>
        <source>it names no language</source>
        <translation>não indica nenhuma língua</translation>
    </message>
    <message>
        <source>it names more than one language</source>
        <translation>indica mais do que uma língua</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not one of Parlara&apos;s languages</source>
        <translation>indica «%1», que não é uma língua do Parlara</translation>
    </message>
    <message>
        <source>Language Problem</source>
        <translation>Problema com a língua</translation>
    </message>
    <message>
        <source>Could not read the language file %1: %2. Parlara speaks the desktop&apos;s language for now, and the file was left as it is. A teacher can choose the language again in the Options screen.</source>
        <translation>Não foi possível ler o ficheiro da língua %1: %2. Por agora o Parlara fala a língua do computador, e o ficheiro ficou como estava. Um professor pode voltar a escolher a língua nas opções.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the language of its windows, but had a problem: %1 (%2). The language chosen stays in use until Parlara ends.</source>
        <translation>O Parlara tentou guardar a língua das suas janelas, mas houve um problema: %1 (%2). A língua escolhida fica em uso até fechar o Parlara.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconhecido %1</translation>
    </message>
    <message>
        <source>no such sound file: %1</source>
        <translation>não existe esse ficheiro de som: %1</translation>
    </message>
    <message>
        <source>cannot read the sound file: %1</source>
        <translation>não é possível ler o ficheiro de som: %1</translation>
    </message>
    <message>
        <source>nothing is open</source>
        <translation>não há nada aberto</translation>
    </message>
    <message>
        <source>the sound server did not pause</source>
        <translation>o servidor de som não fez pausa</translation>
    </message>
    <message>
        <source>the sound server did not resume</source>
        <translation>o servidor de som não continuou</translation>
    </message>
    <message>
        <source>nothing is playing</source>
        <translation>não está nada a tocar</translation>
    </message>
</context>
<context>
    <name>MetafileRenderer</name>
    <message>
        <source>The metafile ends inside its header.</source>
        <translation>O metaficheiro acaba a meio do cabeçalho.</translation>
    </message>
    <message>
        <source>This is not a Windows metafile.</source>
        <translation>Não é um metaficheiro do Windows.</translation>
    </message>
    <message>
        <source>The metafile does not say how large it is.</source>
        <translation>O metaficheiro não diz o seu tamanho.</translation>
    </message>
    <message>
        <source>The metafile&apos;s frame is empty.</source>
        <translation>A moldura do metaficheiro está vazia.</translation>
    </message>
    <message>
        <source>Nothing to draw.</source>
        <translation>Não há nada para desenhar.</translation>
    </message>
</context>
<context>
    <name>Mp4Writer</name>
    <message>
        <source>This computer&apos;s FFmpeg has no H.264 encoder (libx264)</source>
        <translation>O FFmpeg deste computador não tem codificador H.264 (libx264)</translation>
    </message>
    <message>
        <source>The video encoder could not be set up</source>
        <translation>Não foi possível preparar o codificador de vídeo</translation>
    </message>
    <message>
        <source>The video encoder could not be opened</source>
        <translation>Não foi possível abrir o codificador de vídeo</translation>
    </message>
    <message>
        <source>The video stream could not be set up</source>
        <translation>Não foi possível preparar a faixa de vídeo</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>The picture converter could not be set up</source>
        <translation>Não foi possível preparar a conversão de imagem</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg has no AAC encoder</source>
        <translation>O FFmpeg deste computador não tem codificador AAC</translation>
    </message>
    <message>
        <source>The sound encoder could not be set up</source>
        <translation>Não foi possível preparar o codificador de som</translation>
    </message>
    <message>
        <source>The sound encoder could not be opened</source>
        <translation>Não foi possível abrir o codificador de som</translation>
    </message>
    <message>
        <source>The sound stream could not be set up</source>
        <translation>Não foi possível preparar a faixa de som</translation>
    </message>
    <message>
        <source>The sound converter could not be set up</source>
        <translation>Não foi possível preparar a conversão de som</translation>
    </message>
    <message>
        <source>Encoding failed</source>
        <translation>A codificação falhou</translation>
    </message>
    <message>
        <source>The video could not be written</source>
        <translation>Não foi possível escrever o vídeo</translation>
    </message>
    <message>
        <source>The recording&apos;s format cannot be made into a video</source>
        <translation>O formato da gravação não pode ser transformado em vídeo</translation>
    </message>
    <message>
        <source>The MP4 writer could not be set up</source>
        <translation>Não foi possível preparar a escrita MP4</translation>
    </message>
    <message>
        <source>The video file could not be created</source>
        <translation>Não foi possível criar o ficheiro de vídeo</translation>
    </message>
    <message>
        <source>The video file is not open</source>
        <translation>O ficheiro de vídeo não está aberto</translation>
    </message>
    <message>
        <source>A frame has the wrong size</source>
        <translation>Uma imagem tem o tamanho errado</translation>
    </message>
    <message>
        <source>The sound could not be converted</source>
        <translation>Não foi possível converter o som</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Excesso de capacidade</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Leitura depois do fim do ficheiro</translation>
    </message>
    <message>
        <source>picture sets folder</source>
        <translation>pasta dos grupos de imagens</translation>
    </message>
    <message>
        <source>symbols folder</source>
        <translation>pasta dos símbolos</translation>
    </message>
    <message>
        <source>endings folder</source>
        <translation>pasta das imagens finais</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>nome da letra</translation>
    </message>
    <message>
        <source>saved speech folder</source>
        <translation>pasta das gravações</translation>
    </message>
    <message>
        <source>password</source>
        <translation>palavra-passe</translation>
    </message>
    <message>
        <source>The %1 holds a line break, which the options file cannot keep</source>
        <translation>O campo «%1» tem uma mudança de linha que o ficheiro de opções não consegue guardar</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» é uma pasta.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>O vídeo não pode ser guardado em «%1»: %2.</translation>
    </message>
    <message>
        <source>The video could not be written: %1.</source>
        <translation>Não foi possível escrever o vídeo: %1.</translation>
    </message>
    <message>
        <source>The video could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Não foi possível guardar o vídeo como «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PictureJumps</name>
    <message>
        <source>Go to where picture %1 was shown (%2)</source>
        <translation>Ir para onde a imagem %1 foi mostrada (%2)</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Não há nenhuma imagem para guardar.</translation>
    </message>
    <message>
        <source>Empty Picture</source>
        <translation>Imagem vazia</translation>
    </message>
    <message>
        <source>Bad Quality %</source>
        <translation>Má qualidade %</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Erro ao guardar o ficheiro</translation>
    </message>
    <message>
        <source>hidden: a link to another folder, not the set&apos;s own</source>
        <translation>hidden: uma ligação para outra pasta, não a do próprio grupo</translation>
    </message>
</context>
<context>
    <name>PictureShow</name>
    <message>
        <source>This is not a picture file.</source>
        <translation>Não é um ficheiro de imagem.</translation>
    </message>
    <message>
        <source>The metafile is too large to be a picture.</source>
        <translation>O metaficheiro é grande demais para ser uma imagem.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>A imagem é grande demais (%1 x %2 píxeis).</translation>
    </message>
    <message>
        <source>The file is too large to be a picture.</source>
        <translation>O ficheiro é grande demais para ser uma imagem.</translation>
    </message>
    <message>
        <source>The picture file is cut off.</source>
        <translation>O ficheiro da imagem está cortado.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Path/File access error: the picture lies outside its picture set</source>
        <translation>Erro de acesso ao caminho/ficheiro: a imagem está fora do seu grupo</translation>
    </message>
    <message>
        <source>Path/File access error: not a regular file</source>
        <translation>Erro de acesso ao caminho/ficheiro: não é um ficheiro normal</translation>
    </message>
    <message>
        <source>Path/File access error: too large to be a picture</source>
        <translation>Erro de acesso ao caminho/ficheiro: grande demais para ser uma imagem</translation>
    </message>
</context>
<context>
    <name>RecordingPicker</name>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Escolhe uma história para ouvir</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Clica na história que queres ouvir</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Ouve a história em que clicaste</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Voltar ao menu</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>not a WAV file</source>
        <translation>não é um ficheiro WAV</translation>
    </message>
    <message>
        <source>no sound data in the file</source>
        <translation>o ficheiro não tem som</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o ficheiro é grande demais</translation>
    </message>
    <message>
        <source>Parlara found a recording that was not finished and kept it as &quot;%1&quot;.</source>
        <translation>O Parlara encontrou uma gravação por acabar e guardou-a como «%1».</translation>
    </message>
    <message>
        <source>Unfinished recording kept</source>
        <translation>Gravação por acabar guardada</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erro de acesso ao caminho/ficheiro: %1</translation>
    </message>
</context>
<context>
    <name>SaveAsVideo</name>
    <message>
        <source>Save as video</source>
        <translation>Guardar como vídeo</translation>
    </message>
    <message>
        <source>Making a video</source>
        <translation>A fazer um vídeo</translation>
    </message>
    <message>
        <source>Videos (*.mp4)</source>
        <translation>Vídeos (*.mp4)</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot;...</source>
        <translation>A fazer o vídeo de «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; is saved as %2</source>
        <translation>O vídeo de «%1» está guardado como %2</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; could not be made. %2 Nothing was saved.</source>
        <translation>Não foi possível fazer o vídeo de «%1». %2 Não foi guardado nada.</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot; (%2 of %3)...</source>
        <extracomment>%1 is the pupil&apos;s recording, %2 of %3 counts the videos of the batch.</extracomment>
        <translation>A fazer o vídeo de «%1» (%2 de %3)…</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Tell your story</source>
        <translation>Conta a tua história</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Ouvir alguma coisa</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Escrever alguma coisa</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Testa o teu microfone</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Organizar imagens</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Esta janela chega em breve.</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Voltar ao menu principal</translation>
    </message>
</context>
<context>
    <name>SoundDidNotStart</name>
    <message>
        <source>The sound did not start</source>
        <translation>O som não começou</translation>
    </message>
    <message>
        <source>Parlara could not play the sound. Please ask your teacher to check the speakers.</source>
        <translation>O Parlara não conseguiu tocar o som. Pede ao teu professor para ver as colunas.</translation>
    </message>
</context>
<context>
    <name>StoryFollower</name>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/ficheiro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
</context>
<context>
    <name>StoryTimeline</name>
    <message>
        <source>leaves it out</source>
        <translation>deixa-a de fora</translation>
    </message>
    <message>
        <source>leaves out pictures %1 to %2</source>
        <translation>deixa de fora as imagens %1 a %2</translation>
    </message>
    <message>
        <source>Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.</source>
        <translation>A imagem %1 devia aparecer aos %2 s, depois de o som acabar aos %3 s: o vídeo %4.</translation>
    </message>
</context>
<context>
    <name>StoryVideo</name>
    <message>
        <source>&quot;%1&quot; is not a recording: there is no such folder.</source>
        <translation>«%1» não é uma gravação: essa pasta não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: its name does not end in &quot;%2&quot;.</source>
        <translation>«%1» não é uma gravação: o nome não acaba em «%2».</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; holds no sound file.</source>
        <translation>A gravação «%1» não tem ficheiro de som.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is damaged: it cannot be read as a sound.</source>
        <translation>O ficheiro de som «%1» está estragado: não pode ser lido como som.</translation>
    </message>
    <message>
        <source>The timing file of &quot;%1&quot; cannot be read (%2).</source>
        <translation>Não é possível ler o ficheiro dos tempos de «%1» (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: %2.</source>
        <translation>A imagem «%1» está estragada: %2.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: that folder belongs to the recording &quot;%2&quot;, and a recording is never written to.</source>
        <translation>O vídeo não pode ser guardado em «%1»: essa pasta pertence à gravação «%2», e numa gravação nunca se escreve.</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Parlara could not use the file %1, which is set for every computer of the school (%2). %3 Please tell whoever looks after the school&apos;s computers.</source>
        <translation>O Parlara não conseguiu usar o ficheiro %1, definido para todos os computadores da escola (%2). %3 Avise quem trata dos computadores da escola.</translation>
    </message>
    <message>
        <source>Parlara goes on as if it were not there.</source>
        <translation>O Parlara continua como se ele não existisse.</translation>
    </message>
    <message>
        <source>it names no folder</source>
        <translation>não indica nenhuma pasta</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>Parlara starts with its built-in settings.</source>
        <translation>O Parlara arranca com as opções de origem.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, in Parlara&apos;s application folder.</source>
        <translation>A pasta de administração é indicada por %1, na pasta do programa do Parlara.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, set for every computer of the school.</source>
        <translation>A pasta de administração é indicada por %1, definido para todos os computadores da escola.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, for this account only.</source>
        <translation>A pasta de administração é indicada por %1, só para esta conta.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps this account&apos;s data in its own folder %1.</source>
        <translation>Nenhum ficheiro indica a pasta de administração: o Parlara guarda os dados desta conta numa pasta própria, %1.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps its data in %1.</source>
        <translation>Nenhum ficheiro indica a pasta de administração: o Parlara guarda os dados em %1.</translation>
    </message>
    <message>
        <source>Admin folder named in the application folder: %1</source>
        <translation>Pasta de administração indicada na pasta do programa: %1</translation>
    </message>
    <message>
        <source>Admin folder set for every computer of the school: %1</source>
        <translation>Pasta de administração definida para todos os computadores da escola: %1</translation>
    </message>
    <message>
        <source>Admin folder set for this account only: %1</source>
        <translation>Pasta de administração definida só para esta conta: %1</translation>
    </message>
    <message>
        <source>Admin folder: this account&apos;s own</source>
        <translation>Pasta de administração: a própria desta conta</translation>
    </message>
    <message>
        <source>No file names the admin folder</source>
        <translation>Nenhum ficheiro indica a pasta de administração</translation>
    </message>
</context>
<context>
    <name>TeacherAnswer</name>
    <message>
        <source>the old note could not be removed</source>
        <translation>não foi possível remover a nota anterior</translation>
    </message>
    <message>
        <source>the recording is no longer there</source>
        <translation>a gravação já não está lá</translation>
    </message>
</context>
<context>
    <name>TimingFields</name>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Excesso de capacidade</translation>
    </message>
</context>
<context>
    <name>TimingFile</name>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; is not a time (%2).</source>
        <translation>O ficheiro dos tempos está estragado: «%1» não é um tempo (%2).</translation>
    </message>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; comes after &quot;%2&quot; but is earlier.</source>
        <translation>O ficheiro dos tempos está estragado: «%1» vem depois de «%2» mas é anterior.</translation>
    </message>
    <message>
        <source>The pictures of this recording are mixed up. Please tell your teacher.</source>
        <translation>As imagens desta gravação estão baralhadas. Diz ao teu professor.</translation>
    </message>
</context>
<context>
    <name>TypingOutput</name>
    <message>
        <source>Save your typing</source>
        <translation>Guardar o que escreveste</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Ficheiro de texto (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Your typing could not be saved in
%1
(%2).
It is still here: please try another name or folder.</source>
        <translation>Não foi possível guardar o que escreveste em
%1
(%2).
Continua aqui: experimenta outro nome ou outra pasta.</translation>
    </message>
    <message>
        <source>There is no printer to print on. Please ask your teacher.</source>
        <translation>Não há impressora. Pergunta ao teu professor.</translation>
    </message>
    <message>
        <source>Your typing could not be sent to the printer %1. Please ask your teacher.</source>
        <translation>Não foi possível enviar o que escreveste para a impressora %1. Pergunta ao teu professor.</translation>
    </message>
    <message>
        <source>Your typing was sent to the printer %1.</source>
        <translation>O que escreveste foi enviado para a impressora %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Queres substituí-lo?</translation>
    </message>
</context>
<context>
    <name>WavStreamWriter</name>
    <message>
        <source>unsupported sound format</source>
        <translation>formato de som não suportado</translation>
    </message>
    <message>
        <source>the disk refused the sound file</source>
        <translation>o disco recusou o ficheiro de som</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeyFrame</name>
    <message>
        <source>Accent keys for Type something</source>
        <translation>Teclas de acentos para «Escrever alguma coisa»</translation>
    </message>
    <message>
        <source>All 65 keys</source>
        <translation>As 65 teclas</translation>
    </message>
    <message>
        <source>All 65 accent keys: the accented capitals and small letters of many languages, ß ¡ « » ¿ „</source>
        <translation>As 65 teclas de acentos: as maiúsculas e minúsculas com acento de muitas línguas, ß ¡ « » ¿ „</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeys</name>
    <message>
        <source>Type %1</source>
        <extracomment>Spoken name of an accent key; %1 is the letter it types.</extracomment>
        <translation>Escrever %1</translation>
    </message>
</context>
<context>
    <name>parlara::AdministratorWordsDialog</name>
    <message>
        <source>For the school&apos;s administrator: every account keeps its Parlara data in a folder of its own as long as %1 does not exist on the computer. To give every computer and account one shared admin folder instead, put the file %1 on every computer, holding one line: the folder&apos;s full path between double quotes.</source>
        <translation>Para o administrador da escola: cada conta guarda os dados do Parlara numa pasta própria enquanto %1 não existir no computador. Para dar antes a todos os computadores e contas uma só pasta de administração partilhada, coloque o ficheiro %1 em cada computador, com uma só linha: o caminho completo da pasta entre aspas duplas (&quot;).</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator: to give every computer and every account the admin folder %1 from its first start on, put the file %2 on every computer (the Parlara package makes the folder %3), holding this one line:

%4

Pupils need to be able to read the admin folder and teachers to write it; pupils also need to write the folder their recordings go to. Parlara reads the file when its application folder %5 holds no stpath.stp of its own, and never writes into %3.</source>
        <translation>Para o administrador da escola: para dar a cada computador e a cada conta a pasta de administração %1 desde o primeiro arranque, coloque o ficheiro %2 em cada computador (o pacote do Parlara cria a pasta %3), com esta única linha:

%4

Os alunos têm de poder ler a pasta de administração e os professores escrever nela; os alunos também têm de poder escrever na pasta para onde vão as suas gravações. O Parlara lê o ficheiro quando a sua pasta do programa %5 não tem um stpath.stp próprio, e nunca escreve em %3.</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator</source>
        <translation>Para o administrador da escola</translation>
    </message>
    <message>
        <source>The line for %1:</source>
        <translation>A linha para %1:</translation>
    </message>
    <message>
        <source>Copy these words</source>
        <translation>Copiar este texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>parlara::AnswerWindow</name>
    <message>
        <source>Answer %1</source>
        <extracomment>Title of the teacher&apos;s window that answers the recording named %1.</extracomment>
        <translation>Responder a %1</translation>
    </message>
    <message>
        <source>Your answer to &quot;%1&quot;</source>
        <extracomment>%1 is the name of the pupil&apos;s recording.</extracomment>
        <translation>A sua resposta a «%1»</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>Written &amp;note:</source>
        <translation>&amp;Nota escrita:</translation>
    </message>
    <message>
        <source>&amp;Save answer</source>
        <translation>Guardar re&amp;sposta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Recording your spoken answer: %1 of %2</source>
        <extracomment>While the teacher records: how long so far, and the longest a reply may be.</extracomment>
        <translation>A gravar a sua resposta falada: %1 de %2</translation>
    </message>
    <message>
        <source>New spoken answer (%1), not saved yet.</source>
        <translation>Nova resposta falada (%1), ainda não guardada.</translation>
    </message>
    <message>
        <source>Spoken answer saved (%1).</source>
        <translation>Resposta falada guardada (%1).</translation>
    </message>
    <message>
        <source>No spoken answer yet.</source>
        <translation>Ainda não há resposta falada.</translation>
    </message>
    <message>
        <source>The microphone could not be started (%1). Check the microphone and the sound settings, then try again.</source>
        <translation>Não foi possível iniciar o microfone (%1). Verifique o microfone e as definições de som e tente de novo.</translation>
    </message>
    <message>
        <source>The spoken answer could not be kept (%1).</source>
        <translation>Não foi possível manter a resposta falada (%1).</translation>
    </message>
    <message>
        <source>The recording stopped by itself: the microphone or the sound server went away. What was recorded is kept here; listen to it, then save it or record again.</source>
        <translation>A gravação parou sozinha: o microfone ou o servidor de som desapareceu. O que foi gravado fica aqui; ouça-o e depois guarde-o ou grave de novo.</translation>
    </message>
    <message>
        <source>The spoken answer cannot be played (%1).</source>
        <translation>Não é possível reproduzir a resposta falada (%1).</translation>
    </message>
    <message>
        <source>A spoken answer is at most %1 long, so the recording has stopped.</source>
        <translation>Uma resposta falada dura no máximo %1, por isso a gravação parou.</translation>
    </message>
    <message>
        <source>Saving your answer...</source>
        <translation>A guardar a sua resposta...</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Gravações da turma</translation>
    </message>
    <message>
        <source>Another teacher saved an answer to this recording while you were answering it.

Replace their answer with yours?</source>
        <translation>Outro professor guardou uma resposta a esta gravação enquanto respondia.

Substituir a resposta do outro professor pela sua?</translation>
    </message>
    <message>
        <source>Your answer is not saved: the other teacher&apos;s answer is kept. Yours stays here until you save it or close this window.</source>
        <translation>A sua resposta não foi guardada: a do outro professor mantém-se. A sua fica aqui até a guardar ou fechar esta janela.</translation>
    </message>
    <message>
        <source>Another teacher is saving an answer to this recording just now. Your answer is still here: save it again in a moment.</source>
        <translation>Outro professor está a guardar uma resposta a esta gravação neste momento. A sua resposta continua aqui: guarde-a de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>A pupil is still making this recording: it can be answered when it is finished. Your answer is still here.</source>
        <translation>Um aluno ainda está a fazer esta gravação: poderá responder quando estiver terminada. A sua resposta continua aqui.</translation>
    </message>
    <message>
        <source>The answer could not be saved (%1). It is still here: save it again when the recording&apos;s folder can be written.</source>
        <translation>Não foi possível guardar a resposta (%1). Continua aqui: guarde-a de novo quando for possível escrever na pasta da gravação.</translation>
    </message>
    <message>
        <source>Your answer is saved. The pupil hears it in &quot;Listen to something&quot;.</source>
        <translation>A sua resposta está guardada. O aluno ouve-a em «Ouvir alguma coisa».</translation>
    </message>
    <message>
        <source>Your answer is not saved. Close without saving it?</source>
        <translation>A sua resposta não foi guardada. Fechar sem a guardar?</translation>
    </message>
</context>
<context>
    <name>parlara::ClassListenPanel</name>
    <message>
        <source>Choose a recording in the list to hear it.</source>
        <translation>Escolha uma gravação da lista para a ouvir.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>O&amp;uvir</translation>
    </message>
    <message>
        <source>Play or pause (Ctrl+Space)</source>
        <translation>Ouvir ou pausar (Ctrl+Espaço)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Back &amp;5</source>
        <extracomment>A button that goes back 5 seconds in the sound; narrow, keep it short.</extracomment>
        <translation>Voltar &amp;5</translation>
    </message>
    <message>
        <source>Back 5 seconds</source>
        <translation>5 segundos para trás</translation>
    </message>
    <message>
        <source>Back 1&amp;0</source>
        <translation>Voltar 1&amp;0</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 segundos para trás</translation>
    </message>
    <message>
        <source>Back &amp;20</source>
        <translation>Voltar &amp;20</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 segundos para trás</translation>
    </message>
    <message>
        <source>Not typed out yet.</source>
        <extracomment>Shown in the box of the pupil&apos;s typing when the recording has none.</extracomment>
        <translation>Ainda não foi escrita.</translation>
    </message>
    <message>
        <source>The pupil&apos;s typing</source>
        <translation>O texto escrito pelo aluno</translation>
    </message>
    <message>
        <source>&amp;Heard</source>
        <extracomment>The teacher&apos;s tick: this recording has been listened to.</extracomment>
        <translation>Ou&amp;vida</translation>
    </message>
    <message>
        <source>Tick when you have heard this recording (Alt+H)</source>
        <translation>Marque quando tiver ouvido esta gravação (Alt+V)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded: it can be heard once it is finished.</source>
        <translation>«%1» ainda está a ser gravada: poderá ouvi-la quando estiver terminada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there: another computer may have moved or deleted it.</source>
        <translation>«%1» já não está lá: talvez outro computador a tenha movido ou apagado.</translation>
    </message>
    <message>
        <source>Its timing is damaged.</source>
        <translation>O ficheiro de tempos está danificado.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Não tem som.</translation>
    </message>
    <message>
        <source>Its sound is damaged.</source>
        <translation>O som está danificado.</translation>
    </message>
    <message>
        <source>%1: Ctrl+Space plays and pauses, Ctrl+Down goes to the next recording.</source>
        <translation>%1: Ctrl+Espaço ouve e pausa, Ctrl+Baixo passa à gravação seguinte.</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Gravações da turma</translation>
    </message>
    <message>
        <source>This recording has no sound to play.</source>
        <translation>Esta gravação não tem som para ouvir.</translation>
    </message>
    <message>
        <source>The sound of this recording is damaged.</source>
        <translation>O som desta gravação está danificado.</translation>
    </message>
    <message>
        <source>The sound did not start. Please check the speakers and the sound settings of the computer.</source>
        <translation>O som não começou. Verifique os altifalantes e as definições de som do computador.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
</context>
<context>
    <name>parlara::ClassRecordingsWindow</name>
    <message>
        <source>Class recordings</source>
        <translation>Gravações da turma</translation>
    </message>
    <message>
        <source>Type part of a name</source>
        <extracomment>Shown in the empty search field, which is narrow: keep it short.</extracomment>
        <translation>Parte de um nome</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Procurar:</translation>
    </message>
    <message>
        <source>Picture &amp;set:</source>
        <translation>&amp;Grupo de imagens:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Dia:</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>&amp;Reverse order</source>
        <translation>Ordem &amp;inversa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>All picture sets</source>
        <translation>Todos os grupos de imagens</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos os dias</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1</source>
        <extracomment>%n recordings are shown, out of the %1 of the class (the others are filtered out).</extracomment>
        <translation>
            <numerusform>%n gravação mostrada de %1</numerusform>
            <numerusform>%n gravações mostradas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a video of each chosen recording to share with families</source>
        <translation>Fazer um vídeo de cada gravação escolhida para as famílias</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1 so far; still reading...</source>
        <extracomment>The list is still being read (from a network share, say): more rows are coming.</extracomment>
        <translation>
            <numerusform>%n mostrada de %1 até agora; ainda a ler…</numerusform>
            <numerusform>%n mostradas de %1 até agora; ainda a ler…</numerusform>
        </translation>
    </message>
    <message>
        <source>The list is read again.</source>
        <translation>A lista é lida de novo.</translation>
    </message>
    <message>
        <source>Save as &amp;video</source>
        <translation>Guardar como &amp;vídeo</translation>
    </message>
    <message>
        <source>&amp;Answer...</source>
        <translation>Respo&amp;nder...</translation>
    </message>
</context>
<context>
    <name>parlara::FolderProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>UPS – problemas</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Parlara  found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Lamentamos que tenha de ler isto. Esta janela mostra problemas que o Parlara encontrou ao arrancar nas suas opções de rede. Fez o possível para deixar tudo a funcionar, mas pode não ter conseguido. Veja as opções de rede assim que puder.</translation>
    </message>
    <message>
        <source>Quit Parlara</source>
        <translation>Sair do Parlara</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>parlara::GuideWindow</name>
    <message>
        <source>Parlara teacher&apos;s guide</source>
        <translation>Parlara – guia do professor</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide could not be found. It belongs in:
%1
Installing Parlara again puts it back.</source>
        <translation>O guia do professor não foi encontrado. Devia estar aqui:
%1
Se instalar o Parlara de novo, ele volta.</translation>
    </message>
    <message>
        <source>Close the guide</source>
        <translation>Fechar o guia</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Neste computador: %1</translation>
    </message>
</context>
<context>
    <name>parlara::IntroWindow</name>
    <message>
        <source>Parlara introduction</source>
        <translation>Parlara – boas-vindas</translation>
    </message>
    <message>
        <source>Parlara %1</source>
        <translation>Parlara %1</translation>
    </message>
</context>
<context>
    <name>parlara::LevelMeterBar</name>
    <message>
        <source>How loud the microphone hears you</source>
        <translation>Com que força o microfone te ouve</translation>
    </message>
</context>
<context>
    <name>parlara::MainMenu</name>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Tell your story about pictures</source>
        <translation>Conta uma história sobre imagens</translation>
    </message>
    <message>
        <source>Listen to a story</source>
        <translation>Ouve uma história</translation>
    </message>
    <message>
        <source>Type out a story</source>
        <translation>Escreve uma história</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Testa o teu microfone</translation>
    </message>
    <message>
        <source>Finish and close Parlara</source>
        <translation>Acabar e fechar o Parlara</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Organizar imagens</translation>
    </message>
    <message>
        <source>No Recordings!</source>
        <translation>Não há gravações!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any recordings yet</source>
        <translation>Ainda não guardaste nenhuma gravação</translation>
    </message>
    <message>
        <source>Recordings cannot be reached</source>
        <translation>Não é possível chegar às gravações</translation>
    </message>
    <message>
        <source>The recordings folder cannot be reached. Please tell your teacher.</source>
        <translation>O Parlara não consegue chegar à pasta das gravações. Diz ao teu professor.</translation>
    </message>
</context>
<context>
    <name>parlara::MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that answers Yes: the first letter of the translated word &quot;Yes&quot;.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The key that answers No: the first letter of the translated word &quot;No&quot;.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The Enter key, as keyboards of the language label it.</extracomment>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>parlara::MicrophoneCheckWindow</name>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads,volume etc.</source>
        <translation>Primeiro vê se as colunas funcionam. Clica neste botão. Se não ouvires nada, vê os fios, o volume, etc.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Testar colunas</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Carrega no botão de gravar e diz umas palavras.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Carrega no botão de ouvir para ouvires o que gravaste.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Close the microphone check</source>
        <translation>Fechar o teste do microfone</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Verifica o teu microfone</translation>
    </message>
    <message>
        <source>The microphone has stopped working. Please tell your teacher.</source>
        <translation>O microfone deixou de funcionar. Diz ao teu professor.</translation>
    </message>
    <message>
        <source>The speakers have stopped working. Please tell your teacher.</source>
        <translation>As colunas deixaram de funcionar. Diz ao teu professor.</translation>
    </message>
    <message>
        <source>That was a minute, so the test recording has stopped. Press Play to hear it.</source>
        <translation>Passou um minuto, por isso a gravação de teste parou. Carrega em Ouvir para a ouvires.</translation>
    </message>
    <message>
        <source>Press again to stop recording</source>
        <translation>Carrega outra vez para parar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A gravar</translation>
    </message>
</context>
<context>
    <name>parlara::NamingWindow</name>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Give your recording a name</source>
        <translation>Dá um nome à tua gravação</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Guardar a gravação</translation>
    </message>
    <message>
        <source>Do you want to replace a recording?</source>
        <translation>Queres substituir uma gravação?</translation>
    </message>
    <message>
        <source>The name you have chosen for you recording is already being used. Your current recording will replace it. Click Yes to go on saving, No to choose another name.</source>
        <translation>Esse nome já está a ser usado. A tua nova gravação vai ficar no lugar da antiga. Clica em Sim para guardar ou em Não para escolher outro nome.</translation>
    </message>
    <message>
        <source>Not all of your recording was saved</source>
        <translation>A tua gravação não foi toda guardada</translation>
    </message>
    <message>
        <source>Your pictures and what Parlara could save of your sound have been kept, but not everything you said could be saved. Please tell your teacher.</source>
        <translation>As tuas imagens e o som que o Parlara conseguiu guardar estão a salvo, mas não tudo o que disseste. Diz ao teu professor.</translation>
    </message>
    <message>
        <source>You have finished recording!</source>
        <translation>Acabaste de gravar!</translation>
    </message>
    <message>
        <source>Your pictures and everything you said have been recorded. Now it is time to play them back!</source>
        <translation>As tuas imagens e tudo o que disseste estão gravados. Agora podes ouvi-los!</translation>
    </message>
    <message>
        <source>No sound was recorded</source>
        <translation>Não foi gravado som</translation>
    </message>
    <message>
        <source>Your pictures have been kept, but Parlara could not record any sound. Please ask your teacher to check the microphone.</source>
        <translation>As tuas imagens estão guardadas, mas o Parlara não conseguiu gravar som. Pede ao teu professor para ver o microfone.</translation>
    </message>
    <message>
        <source>Your recording is safe</source>
        <translation>A tua gravação está a salvo</translation>
    </message>
    <message>
        <source>Parlara could not give your recording that name, so it has been kept as &quot;%1&quot;. Your teacher can give it a new name later.</source>
        <translation>O Parlara não conseguiu dar esse nome à tua gravação, por isso ela chama-se «%1». O teu professor pode dar-lhe outro nome mais tarde.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>A guardar a gravação...</translation>
    </message>
</context>
<context>
    <name>parlara::NetworkSetupWindow</name>
    <message>
        <source>Parlara Networking</source>
        <translation>Parlara – rede</translation>
    </message>
    <message>
        <source>If Parlara is working the way you want, don&apos;t touch any of this.</source>
        <translation>Se o Parlara funciona como quer, não mexa em nada aqui.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Pasta de administração (alunos leem, professores escrevem)</translation>
    </message>
    <message>
        <source>To run Parlara on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Para usar o Parlara em rede, a pasta de administração tem de estar num sítio que os alunos possam ler e os professores escrever. Para isso é preciso poder escrever uma vez na pasta do programa. Num computador sozinho, ou se a rede deixar escrever na pasta do programa, basta clicar em «Usar a pasta do programa».</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Usar a pasta do programa</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Escolha uma pasta de administração na rede:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Pode escrever aqui uma pasta – será criada para si.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved speech will be copied and the saved speech location changed if the speech folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Ao clicar no botão abaixo, todos os grupos de imagens são copiados para o novo sítio. As gravações são copiadas e o sítio delas muda, se a pasta delas estiver acessível – veja a coluna da direita. Isto pode demorar alguns minutos. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Usar a minha pasta nova</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Escolher a pasta selecionada na janela acima</translation>
    </message>
    <message>
        <source>Saved Recordings folder  (pupil-writable)</source>
        <translation>Pasta das gravações (alunos escrevem)</translation>
    </message>
    <message>
        <source>The Saved Speech folder is where pupils speech and pictures are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>Na pasta das gravações guardam-se as vozes e as imagens dos alunos depois de gravar. Ao princípio fica na pasta de administração – se os alunos puderem escrever lá, é um bom sítio. Também se pode colocar assim: </translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Usar a pasta Documentos de cada aluno</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Escrever a pasta completa à mão: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Escolher uma pasta que já existe abaixo:</translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Cria a pasta no espaço do aluno.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Guardar e usar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Desculpe</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>Não é possível aceder a esse disco.</translation>
    </message>
    <message>
        <source>Parlara Save setup</source>
        <translation>Parlara – sítio onde guardar</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t write the file %1, which tells it where its admin folder is%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation>O Parlara não conseguiu escrever o ficheiro %1, que lhe diz onde está a pasta de administração%2. Nada mudou: a pasta de administração continua a ser %3.</translation>
    </message>
    <message>
        <source>Parlara admin message</source>
        <translation>Parlara – mensagem</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Está tudo bem.</translation>
    </message>
    <message>
        <source>Parlara Admin/Save folder</source>
        <translation>Parlara – pastas</translation>
    </message>
    <message>
        <source>Parlara&apos;s admin. folder is: %1</source>
        <translation>A pasta de administração do Parlara é: %1</translation>
    </message>
    <message>
        <source>Parlara&apos;s Saved Speech folder is: %1</source>
        <translation>A pasta das gravações do Parlara é: %1</translation>
    </message>
    <message>
        <source>Current admin path is: %1</source>
        <translation>Caminho de administração atual: %1</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>Pasta sem permissão de escrita</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>Na pasta escolhida não se pode escrever. O novo caminho não foi guardado.</translation>
    </message>
    <message>
        <source>Created Directory: %1</source>
        <translation>Pasta criada: %1</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>O caminho de administração antigo e o novo são iguais: %1. Não é preciso mudar nada</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 What was copied has been removed. Nothing has been changed: the admin folder is still %3.</source>
        <translation>O Parlara não conseguiu mudar os dados para %1: %2 O que já tinha sido copiado foi retirado. Nada mudou: a pasta de administração continua a ser %3.</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 Nothing has been changed: the admin folder is still %3.</source>
        <translation>O Parlara não conseguiu mudar os dados para %1: %2 Nada mudou: a pasta de administração continua a ser %3.</translation>
    </message>
    <message>
        <source>Current admin folder is: %1</source>
        <translation>Pasta de administração atual: %1</translation>
    </message>
    <message>
        <source>Changing saved speech location</source>
        <translation>Mudar o sítio das gravações</translation>
    </message>
    <message>
        <source>The saved speech folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>A pasta das gravações agora é %1. Se os alunos não puderem escrever lá, mude a opção na caixa da direita.</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>A copiar %1</translation>
    </message>
    <message>
        <source>the copying was stopped</source>
        <translation>a cópia foi parada</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problema no Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>O Parlara não consegue guardar na pasta das gravações escolhida. É preciso mudá-la antes de acabar aqui.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Aviso sobre o sítio onde guardar</translation>
    </message>
    <message>
        <source>Parlara was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Parlara screen.</source>
        <translation>O Parlara não conseguiu verificar o sítio onde guardar, porque não entrou como aluno. Para verificar, entre como aluno e experimente o Parlara.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is set for every computer of the school in %1, which only the school&apos;s administrator can change.</source>
        <translation>A pasta de administração deste computador está definida para todos os computadores da escola em %1, que só o administrador da escola pode alterar.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is named in %1, which is read before this account&apos;s own and which only the school&apos;s administrator can change.</source>
        <translation>A pasta de administração deste computador é indicada em %1, que é lido antes do desta conta e que só o administrador da escola pode alterar.</translation>
    </message>
    <message>
        <source>Parlara&apos;s application folder %1 cannot be written by this account, so it keeps this account&apos;s data in a folder of its own, %2.</source>
        <translation>Esta conta não consegue escrever na pasta do programa do Parlara %1, por isso o Parlara guarda os dados desta conta numa pasta própria, %2.</translation>
    </message>
    <message>
        <source>Nothing has been changed: the admin folder is still %1.</source>
        <translation>Nada mudou: a pasta de administração continua a ser %1.</translation>
    </message>
    <message>
        <source>Use that folder as the admin folder for this account?</source>
        <translation>Usar essa pasta como pasta de administração desta conta?</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t remove the file %1, which names this account&apos;s admin folder. %2</source>
        <translation>O Parlara não conseguiu apagar o ficheiro %1, que indica a pasta de administração desta conta. %2</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account.</source>
        <translation>%1 é agora a pasta de administração desta conta.</translation>
    </message>
    <message>
        <source>Parlara can&apos;t write to its application folder %1, where it keeps the file that names its admin folder for every account%2.</source>
        <translation>O Parlara não consegue escrever na sua pasta do programa %1, onde guarda o ficheiro que indica a pasta de administração de todas as contas%2.</translation>
    </message>
    <message>
        <source>Use %1 as the admin folder for this account? Parlara keeps that in %2; other accounts keep theirs.</source>
        <translation>Usar %1 como pasta de administração desta conta? O Parlara guarda isso em %2; as outras contas mantêm a sua.</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account (named in %2).</source>
        <translation>%1 é agora a pasta de administração desta conta (indicada em %2).</translation>
    </message>
</context>
<context>
    <name>parlara::OptionsWindow</name>
    <message>
        <source>Parlara Options</source>
        <translation>Parlara – opções</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/ficheiro</translation>
    </message>
    <message>
        <source>Talking</source>
        <extracomment>The pupils&apos; recording window (&quot;Tell your story&quot;).</extracomment>
        <translation>Falar</translation>
    </message>
    <message>
        <source>Allow recording to be finished at any time</source>
        <translation>Deixar acabar a gravação a qualquer momento</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. Un-tick this to have pictures shown in random order</source>
        <translation>Mostrar as imagens pela ordem do nome do ficheiro. Sem visto, aparecem por ordem ao acaso</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Qualidade da gravação</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Baixa: 10 min = cerca de 6 MB</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Média: 10 min = cerca de 25 MB</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Alta: 10 min = 100 MB (qualidade de CD)</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Ajuda extra do teclado</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Talk and Listen</source>
        <translation>Ajuda extra do teclado ao falar e ouvir</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Set 800x600 screen (requires re-start)</source>
        <translation>Ecrã de 800x600 (depois de reiniciar)</translation>
    </message>
    <message>
        <source>Make pupil windows movable</source>
        <translation>Janelas dos alunos podem mover-se</translation>
    </message>
    <message>
        <source>Allows pupils to drag windows on the desktop</source>
        <translation>Os alunos podem mover as janelas no ecrã</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Palavra-passe das opções</translation>
    </message>
    <message>
        <source>Use this: </source>
        <extracomment>A tick box before the box where the teacher types the password.</extracomment>
        <translation>Esta: </translation>
    </message>
    <message>
        <source>Font for Type something</source>
        <translation>Letra para «Escrever alguma coisa»</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>font example</source>
        <translation>exemplo de letra</translation>
    </message>
    <message>
        <source>Manage recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Select a recording</source>
        <translation>Escolhe uma gravação</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Delete the selected recording</source>
        <translation>Apagar a gravação escolhida</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open the selected recording&apos;s folder to access files</source>
        <translation>Abrir a pasta da gravação escolhida</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Abrir tudo</translation>
    </message>
    <message>
        <source>Open the top level recording folder to see all the recordings</source>
        <translation>Abrir a pasta principal com todas as gravações</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Guardar como vídeo</translation>
    </message>
    <message>
        <source>Make a video of the selected recording to share with families</source>
        <translation>Fazer um vídeo da gravação escolhida para as famílias</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Mudar opções de rede</translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>Guia do professor</translation>
    </message>
    <message>
        <source>How to set up Parlara, its folders and picture sets</source>
        <translation>Como preparar o Parlara, as suas pastas e os grupos de imagens</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Guardar e usar</translation>
    </message>
    <message>
        <source>Now %1, none of these: choose one to change it.</source>
        <translation>Agora %1, nenhuma destas: escolha uma para mudar.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problema…</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to delete.</source>
        <translation>Escolha na lista a gravação que quer apagar.</translation>
    </message>
    <message>
        <source>Delete Recording...</source>
        <translation>Apagar gravação…</translation>
    </message>
    <message>
        <source>Click Yes to delete &apos;%1&apos;</source>
        <translation>Clique em Sim para apagar «%1»</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) Parlara couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Erro %1 (%2) O Parlara não conseguiu apagar a pasta toda. Talvez tenha ficheiros do sistema como «thumbs.db»</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to open.</source>
        <translation>Escolha na lista a gravação que quer abrir.</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to save as a video.</source>
        <translation>Escolha na lista a gravação para fazer um vídeo.</translation>
    </message>
    <message>
        <source>Language of Parlara</source>
        <translation>Língua do Parlara</translation>
    </message>
    <message>
        <source>The language of Parlara&apos;s windows on every computer of the class</source>
        <translation>A língua das janelas do Parlara em todos os computadores da turma</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Língua do computador</translation>
    </message>
    <message>
        <source>%1, a link to the folder %2: Parlara never deletes through a link, so that nothing outside the recording is touched.</source>
        <translation>%1, uma ligação para a pasta %2: o Parlara nunca apaga através de uma ligação, para não mexer em nada fora da gravação.</translation>
    </message>
    <message>
        <source>%1, a folder: Parlara deletes only the files of a recording, never a folder inside it.</source>
        <translation>%1, uma pasta: o Parlara só apaga os ficheiros de uma gravação, nunca uma pasta lá dentro.</translation>
    </message>
    <message>
        <source>%1: it could not be deleted.</source>
        <translation>%1: não foi possível apagar.</translation>
    </message>
    <message>
        <source>Left in %1:</source>
        <translation>Ficou em %1:</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Gravações da turma</translation>
    </message>
    <message>
        <source>Every recording of the class in one list, to sort, filter and find</source>
        <translation>Todas as gravações da turma numa lista, para ordenar, filtrar e procurar</translation>
    </message>
    <message>
        <source>Still being recorded</source>
        <translation>Ainda a ser gravada</translation>
    </message>
    <message>
        <source>A pupil is still making that recording. It can be used once it has been given a name.</source>
        <translation>Um aluno ainda está a fazer essa gravação. Pode ser usada quando tiver um nome.</translation>
    </message>
    <message>
        <source>This computer switches its screen to 800x600.</source>
        <translation>Este computador muda o ecrã para 800x600.</translation>
    </message>
    <message>
        <source>This screen cannot switch: pupils&apos; windows fill it instead.</source>
        <translation>Este ecrã não pode mudar: as janelas dos alunos preenchem-no.</translation>
    </message>
</context>
<context>
    <name>parlara::PasswordPrompt</name>
    <message>
        <source>Parlara Teacher Password</source>
        <translation>Parlara – palavra-passe do professor</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Escreva a palavra-passe</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <translation>Palavra-passe do professor</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the typed password (not the key).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>That is not the password.</source>
        <translation>Essa não é a palavra-passe.</translation>
    </message>
    <message>
        <source>The stored password is damaged: no password can open this. See &quot;Resetting the teacher password&quot; in the teacher&apos;s guide.</source>
        <translation>A palavra-passe guardada está estragada: nenhuma palavra-passe consegue abrir isto. Veja «Repor a palavra-passe do professor» no guia do professor.</translation>
    </message>
    <message>
        <source>Please wait 1 second before the next try.</source>
        <translation>Espere 1 segundo antes da próxima tentativa.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Espere %1 segundos antes da próxima tentativa.</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpButton</name>
    <message>
        <source>Picture %1</source>
        <extracomment>Spoken name of a picture button; %1 is its number.</extracomment>
        <translation>Imagem %1</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpRow</name>
    <message>
        <source>Earlier pictures</source>
        <translation>Imagens anteriores</translation>
    </message>
    <message>
        <source>Later pictures</source>
        <translation>Imagens seguintes</translation>
    </message>
</context>
<context>
    <name>parlara::PictureOrganiser</name>
    <message>
        <source>Parlara picture set problem</source>
        <translation>Problema com os grupos de imagens</translation>
    </message>
    <message>
        <source>Parlara could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>O Parlara não encontrou a pasta %1 onde esperava encontrar os seus grupos de imagens. Talvez tenha sido mudada ou apagada. Para resolver, vá às opções de rede.</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Escolha um grupo de imagens para ver…</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Grupos de imagens</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>Está a ver:</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Open picture set folders in the file manager to access files directly</source>
        <translation>Abrir as pastas dos grupos no gestor de ficheiros para chegar aos ficheiros</translation>
    </message>
    <message>
        <source>Open the chosen picture set&apos;s folder</source>
        <translation>Abrir a pasta do grupo escolhido</translation>
    </message>
    <message>
        <source>Open top level of story folders in the file manager</source>
        <translation>Abrir a pasta principal das histórias no gestor de ficheiros</translation>
    </message>
    <message>
        <source>Take the shown picture out of the set (it is kept in &quot;hidden&quot;)</source>
        <translation>Tirar do grupo a imagem mostrada (fica em «hidden»)</translation>
    </message>
    <message>
        <source>Bring back every picture taken out of the set</source>
        <translation>Voltar a pôr no grupo todas as imagens tiradas</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here... Click &apos;Save picture&apos; to add them </source>
        <translation>Arraste para aqui imagens novas… Clique em «Guardar imagem» para as juntar </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Imagem seguinte</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Número da imagem</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nome do ficheiro da imagem</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Com estes botões junta imagens e cria grupos novos:</translation>
    </message>
    <message>
        <source>Paste a picture from the clipboard</source>
        <translation>Colar uma imagem da área de transferência</translation>
    </message>
    <message>
        <source>Save the new picture into the set</source>
        <translation>Guardar a imagem nova no grupo</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Criar um grupo de imagens novo</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Voltar ao menu principal</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) trying to &apos;%3&apos; on Form %4. This means there was some problem loading this particular picture. If you have tried to drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If it&apos;s already part of a picture set, you should remove it using Open selected.</source>
        <extracomment>%3 is a procedure&apos;s name and %4 a form&apos;s name: both stay as they are.</extracomment>
        <translation>Erro %1 (%2) ao tentar &apos;%3&apos; no formulário %4. Houve um problema ao carregar esta imagem. Se a arrastou, talvez tenha o formato errado (aceites: .bmp, .gif, .jpg). Se já faz parte de um grupo, tire-a com «Abrir».</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagem %1 de %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problema ao ver</translation>
    </message>
    <message>
        <source>You must select a picture set to browse from the list on the left, or create a new one before you can do this.</source>
        <translation>Primeiro escolha um grupo de imagens na lista da esquerda, ou crie um novo.</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Ainda não há imagens</translation>
    </message>
    <message>
        <source>Organise picture sets</source>
        <translation>Organizar grupos de imagens</translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Arrastou um ficheiro…</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Desculpe, não foi possível usar esse ficheiro. Talvez não seja um formato de imagem conhecido (.bmp, .gif, .jpg), ou o programa teve problemas com ele. </translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Guardar esta imagem no grupo atual</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>File name of the new picture</source>
        <translation>Nome do ficheiro da imagem nova</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Guardar como .jpg – ocupa menos espaço.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Guardar a imagem</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Voltar sem guardar</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Escreva um nome para o grupo novo</translation>
    </message>
    <message>
        <source>Name of the new picture set</source>
        <translation>Nome do grupo novo</translation>
    </message>
    <message>
        <source>Create the set</source>
        <translation>Criar o grupo</translation>
    </message>
    <message>
        <source>Back without a new set</source>
        <translation>Voltar sem grupo novo</translation>
    </message>
    <message>
        <source>Dragged picture file - unsaved</source>
        <translation>Imagem arrastada – não guardada</translation>
    </message>
    <message>
        <source>Pasted from clipboard - unsaved</source>
        <translation>Colada da área de transferência – não guardada</translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problema com a área de transferência</translation>
    </message>
    <message>
        <source>Parlara editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>O Parlara não conseguiu carregar uma imagem da área de transferência. Talvez não houvesse nenhuma imagem lá. Copie a imagem outra vez. </translation>
    </message>
    <message>
        <source>Please type a name for the picture.</source>
        <translation>Escreva um nome para a imagem.</translation>
    </message>
    <message>
        <source>A picture&apos;s name cannot begin with a full stop: the picture would be hidden and no list would show it. Please choose another name.</source>
        <translation>O nome de uma imagem não pode começar por um ponto: a imagem ficaria escondida e nenhuma lista a mostraria. Escolha outro nome.</translation>
    </message>
    <message>
        <source>There is already a picture called %1 in this set. Replace it?</source>
        <translation>Já há uma imagem chamada %1 neste grupo. Substituí-la?</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Erro devolvido<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Parlara could not save the picture as %1 (%2). Try another name, or check that the set&apos;s folder can be written.</source>
        <translation>O Parlara não conseguiu guardar a imagem como %1 (%2). Experimente outro nome, ou veja se é possível escrever na pasta do grupo.</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Imagem não guardada</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Imagem juntada</translation>
    </message>
    <message>
        <source>The picture set %1 is no longer in %2. It may have been moved or deleted. The list of picture sets has been read again.</source>
        <translation>O grupo %1 já não está em %2. Talvez tenha sido mudado ou apagado. A lista de grupos foi lida de novo.</translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problema ao tirar imagens</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>Numa pasta tem de ficar pelo menos uma imagem.</translation>
    </message>
    <message>
        <source>The folder &quot;hidden&quot; of this picture set is a link to another place: %1
Parlara moves pictures only into a set&apos;s own &quot;hidden&quot; folder, so nothing was moved. Replace the link with an ordinary folder to take pictures out.</source>
        <translation>A pasta «hidden» deste grupo é uma ligação para outro sítio: %1
O Parlara só põe imagens na pasta «hidden» do próprio grupo, por isso nada foi mudado. Troque a ligação por uma pasta normal para tirar imagens.</translation>
    </message>
    <message>
        <source>These files could not be brought back and are still in the folder &quot;hidden&quot;:
%1</source>
        <translation>Estes ficheiros não puderam voltar e continuam na pasta «hidden»:
%1</translation>
    </message>
    <message>
        <source>A picture set&apos;s name cannot begin with a full stop: the set would be hidden and no list would show it. Please choose another name.</source>
        <translation>O nome de um grupo não pode começar por um ponto: o grupo ficaria escondido e nenhuma lista o mostraria. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Parlara could not create the picture set folder %1. Try another name, or check that the picture sets folder can be written.</source>
        <translation>O Parlara não conseguiu criar a pasta do grupo %1. Experimente outro nome, ou veja se é possível escrever na pasta dos grupos.</translation>
    </message>
    <message>
        <source>Pictures dragged in</source>
        <translation>Imagens acrescentadas</translation>
    </message>
</context>
<context>
    <name>parlara::PlayerWindow</name>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problema com a tua gravação…</translation>
    </message>
    <message>
        <source>Click to play </source>
        <extracomment>Tooltip of the play button; a pupil reads it.</extracomment>
        <translation>Clica para ouvir </translation>
    </message>
    <message>
        <source>Click to pause or un-pause </source>
        <translation>Clica para fazer pausa ou continuar </translation>
    </message>
    <message>
        <source>Click here to stop</source>
        <translation>Clica aqui para parar</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Voltar ao menu</translation>
    </message>
    <message>
        <source>Play  Problem</source>
        <translation>Problema ao ouvir</translation>
    </message>
    <message>
        <source>There was a problem loading your recording (no timing information). Please choose another</source>
        <translation>Houve um problema ao carregar a tua gravação (não tem tempos). Escolhe outra</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Não há ficheiro de som para ouvir nesta gravação.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>O ficheiro de som está estragado.</translation>
    </message>
    <message>
        <source>Listen to what you said</source>
        <translation>Ouve o que disseste</translation>
    </message>
</context>
<context>
    <name>parlara::PupilAnswer</name>
    <message>
        <source>Your teacher&apos;s answer</source>
        <extracomment>The pupil&apos;s button that plays what the teacher said back about the recording.</extracomment>
        <translation>Resposta do teu professor</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>The key that plays &quot;Your teacher&apos;s answer&quot; in the pupils&apos; player, shown on a key picture: one letter, the first of the word for &quot;answer&quot; where it can be. Not P (pause).</extracomment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>parlara::RecordingPicker</name>
    <message>
        <source>Back to the menu</source>
        <translation>Voltar ao menu</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>parlara::RecordingWindow</name>
    <message>
        <source>Click here when you are ready to start recording</source>
        <translation>Clica aqui quando estiveres pronto para gravar</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Clica aqui quando estiveres pronto para uma imagem nova</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Clica aqui quando acabares de contar a tua história</translation>
    </message>
    <message>
        <source>Start recording again</source>
        <translation>Gravar outra vez</translation>
    </message>
    <message>
        <source>Click here to start recording</source>
        <translation>Clica aqui para gravar</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Fazer pausa na gravação</translation>
    </message>
    <message>
        <source>Click here to pause your recording</source>
        <translation>Clica aqui para fazer pausa na gravação</translation>
    </message>
    <message>
        <source>End the recording now</source>
        <translation>Acabar a gravação agora</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Clica para voltar ao menu</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Ligar e desligar a voz.</translation>
    </message>
    <message>
        <source>%1.    Current Picture Displayed:%2     Tried to save as: %3</source>
        <extracomment>%1 is a technical error line, %2 and %3 are file paths; for the teacher.</extracomment>
        <translation>%1.    Imagem mostrada:%2     Tentou guardar como: %3</translation>
    </message>
    <message>
        <source>Your recording could not be kept</source>
        <translation>Não foi possível guardar a tua gravação</translation>
    </message>
    <message>
        <source>The place your recording was being saved to has gone, and Parlara could not keep it on this computer either (%1). Please tell your teacher.</source>
        <translation>O sítio onde a tua gravação estava a ser guardada desapareceu, e o Parlara também não a conseguiu guardar neste computador (%1). Diz ao teu professor.</translation>
    </message>
    <message>
        <source>Your recording was kept</source>
        <translation>A tua gravação foi guardada</translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher.</source>
        <translation>A tua gravação foi guardada neste computador em %1. Diz ao teu professor.</translation>
    </message>
    <message>
        <source>Here&apos;s where you record things</source>
        <translation>Aqui gravas</translation>
    </message>
    <message>
        <source>Click the kind of story your want to tell</source>
        <translation>Clica no tipo de história que queres contar</translation>
    </message>
    <message>
        <source>Choose something to talk about </source>
        <translation>Escolhe de que queres falar </translation>
    </message>
    <message>
        <source>Click the pictures you want to use</source>
        <translation>Clica nas imagens que queres usar</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Voltar ao menu</translation>
    </message>
    <message>
        <source>Use these pictures</source>
        <translation>Usar estas imagens</translation>
    </message>
    <message>
        <source>Click when you have made your choice</source>
        <translation>Clica quando tiveres escolhido</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problema no Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen in Network options. This needs to be changed before you can make recordings - sorry.</source>
        <translation>O Parlara não consegue guardar na pasta das gravações escolhida nas opções de rede. É preciso mudar isso antes de poderes gravar – desculpa.</translation>
    </message>
    <message>
        <source>There is not enough room left on the disk to save a recording. Please ask your teacher to make some room: Parlara needs at least %1 MB free in the saved recordings folder.</source>
        <translation>Não há espaço suficiente no disco para gravar. Pede ao teu professor para arranjar espaço: o Parlara precisa de pelo menos %1 MB livres na pasta das gravações.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Grupo de imagens vazio</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>O grupo que escolheste não tem imagens. Escolhe outro.</translation>
    </message>
    <message>
        <source>You are already recording</source>
        <translation>Já estás a gravar</translation>
    </message>
    <message>
        <source>Click here to start recording again</source>
        <translation>Clica aqui para continuar a gravar</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>Parar de gravar?</translation>
    </message>
    <message>
        <source>You can stop recording and save your work, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Podes parar e guardar o teu trabalho, mas depois não podes continuar esta gravação. Queres mesmo parar?</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>O disco está cheio</translation>
    </message>
    <message>
        <source>The microphone stopped</source>
        <translation>O microfone parou</translation>
    </message>
    <message>
        <source>There is no more room to save your recording, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Já não há espaço para a tua gravação, por isso o Parlara parou de gravar. O que disseste até agora está guardado. Diz ao teu professor.</translation>
    </message>
    <message>
        <source>The microphone has stopped working, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>O microfone deixou de funcionar, por isso o Parlara parou de gravar. O que disseste até agora está guardado. Diz ao teu professor.</translation>
    </message>
    <message>
        <source>The sound could not be saved</source>
        <translation>Não foi possível guardar o som</translation>
    </message>
    <message>
        <source>The school network is not answering. Keep talking: your recording goes on, on this computer.</source>
        <translation>A rede da escola não responde. Continua a falar: a tua gravação continua, neste computador.</translation>
    </message>
    <message>
        <source> The recordings folder may also still hold it, as &quot;%1&quot;.</source>
        <translation> A pasta de gravações também pode ainda tê-la, como «%1».</translation>
    </message>
    <message>
        <source> Its sound could not be kept here: what was recorded is in the recordings folder, as &quot;%1&quot;.</source>
        <translation> O som não pôde ser guardado aqui: o que foi gravado está na pasta de gravações, como «%1».</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>A guardar a gravação...</translation>
    </message>
</context>
<context>
    <name>parlara::SpeedPanel</name>
    <message>
        <source>Slide to make the sound slower or faster</source>
        <translation>Desliza para o som ficar mais lento ou mais rápido</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Com a tecla Esc fazes pausa e continuas.</translation>
    </message>
    <message>
        <source>Escape: pause, and again to go on.
F5 slower, F6 faster. F7 picture before, F8 next picture.
Tab to the letters, arrows to move, Enter to type.</source>
        <translation>Esc: pausa, outra vez: continuar.
F5 mais lento, F6 mais rápido. F7 imagem anterior, F8 seguinte.
Tab para as letras, setas para andar, Enter para escrever.</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The playing speed; %1 is a number (100 is the usual speed). Write the percent as your language does (French: &quot;%1 %&quot; with a space).</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
</context>
<context>
    <name>parlara::TranscriptionWindow</name>
    <message>
        <source>Had a problem with that recording, please choose another. </source>
        <translation>Houve um problema com essa gravação, escolhe outra. </translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Escolhe uma história para escrever</translation>
    </message>
    <message>
        <source>Chose the story you want to type out</source>
        <translation>Escolhe a história que queres escrever</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Clica para começar a escrever a tua história</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Clica para voltar ao menu</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Desliza a barra para mudar o volume</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Ouvir </translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pausa e 5 segundos para trás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 segundos para trás</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 segundos para trás</translation>
    </message>
    <message>
        <source>Sorry - could not load that recording, please try another. %1.</source>
        <translation>Desculpa – não foi possível carregar essa gravação, experimenta outra. %1.</translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Escreve a tua história</translation>
    </message>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problema com a tua gravação…</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Não há ficheiro de som para ouvir nesta gravação.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>O ficheiro de som está estragado.</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Escreve aqui a tua história</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Guardar o que escreveste</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Imprimir o que escreveste</translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Copiar o que escreveste para a área de transferência</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Voltar ao menu</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Have you saved your work?</source>
        <translation>Guardaste o teu trabalho?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your work.</source>
        <translation>Clica em Sim se já guardaste e queres ir para o menu. Clica em Não para voltar e guardar.</translation>
    </message>
    <message>
        <source>Your typing from last time is back, so you can carry on.</source>
        <translation>O que escreveste da última vez voltou, podes continuar.</translation>
    </message>
</context>
<context>
    <name>parlara::VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Desliza a barra para mudar o volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
</TS>
