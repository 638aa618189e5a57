<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccentKeySets</name>
    <message>
        <source>French</source>
        <translatorcomment>REVIEW WANTED: written by a developer, not yet read by a native-speaking primary-school teacher. Please have a teacher of this language check every text (short, friendly, no jargon for eight-year-olds) before a release, then remove this note.</translatorcomment>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallese</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>è un collegamento a un altro file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>è più grande di %1 byte</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not a set of keys</source>
        <translation>nomina «%1», che non è un gruppo di tasti</translation>
    </message>
    <message>
        <source>it names both all keys and languages</source>
        <translation>nomina insieme tutti i tasti e delle lingue</translation>
    </message>
    <message>
        <source>it names no set of keys</source>
        <translation>non nomina nessun gruppo di tasti</translation>
    </message>
    <message>
        <source>Accent Keys Problem</source>
        <translation>Problema con i tasti accentati</translation>
    </message>
    <message>
        <source>Could not read the accent keys file %1: %2. The transcription window shows all 65 accent keys for now, and the file was left as it is. A teacher can choose the keys again in the Options screen.</source>
        <translation>Non è stato possibile leggere il file dei tasti accentati %1: %2. Per ora la finestra per scrivere mostra tutti i 65 tasti, e il file è rimasto com’era. Un insegnante può scegliere di nuovo i tasti nelle impostazioni.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the accent keys for typing, but had a problem: %1 (%2). The keys chosen stay in use until Parlara ends.</source>
        <translation>Parlara voleva salvare i tasti accentati, ma c’è stato un problema: %1 (%2). I tasti scelti restano attivi finché Parlara non viene chiuso.</translation>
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
        <translation>Parlara è impostato per un solo computer. Se lavorate in rete, guardate le impostazioni di rete nella finestra delle impostazioni e la guida per l’insegnante (il suo pulsante è nella finestra delle impostazioni).</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>Cartella di amministrazione non trovata</translation>
    </message>
    <message>
        <source>Parlara could not reach the admin folder you set:
%1
It may be on a network or a drive that is not connected yet, or it may have been moved. This time Parlara uses its own folder %2 and changes no settings; recordings made now are saved there. The next start uses the admin folder again once it can be reached. If it is gone for good, choose another with &quot;Change network options&quot; in the Options screen.</source>
        <translation>Parlara non è riuscito a raggiungere la cartella di amministrazione scelta:
%1
Forse è in rete o su un disco non ancora collegato, oppure è stata spostata. Questa volta Parlara usa la sua cartella %2 e non cambia nessuna impostazione; le registrazioni fatte ora vengono salvate lì. Al prossimo avvio userà di nuovo la cartella di amministrazione, appena raggiungibile. Se non c’è più, sceglietene un’altra con «Cambia impostazioni di rete» nelle impostazioni.</translation>
    </message>
    <message>
        <source>Parlara could not write to its application folder %1, so it keeps its data in %2.</source>
        <translation>Parlara non può scrivere nella sua cartella del programma %1, quindi tiene i suoi dati in %2.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problema con il file delle impostazioni</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>File delle impostazioni non trovato: Parlara parte con le impostazioni di base.</translation>
    </message>
    <message>
        <source>Parlara was trying to save its current options, but had a problem: %1</source>
        <translation>Parlara voleva salvare le impostazioni attuali, ma c’è stato un problema: %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Errore di accesso al percorso/file: %1</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Errore di lettura o scrittura del dispositivo: %1</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>Non è stato possibile caricare il file delle impostazioni: Parlara parte con le impostazioni di base.</translation>
    </message>
    <message>
        <source>The folder name %1 holds a line break</source>
        <translation>Il nome della cartella %1 contiene un a capo</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>La cartella dei gruppi di immagini non è stata trovata nel posto scelto. Parlara torna al posto di installazione.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Parlara</source>
        <translation>La cartella dei gruppi di immagini non è stata trovata neanche nel posto di installazione. Reinstallate Parlara.</translation>
    </message>
    <message>
        <source>Unable to find the save recordings folder in the current location. Changing to original installed location.</source>
        <translation>La cartella delle registrazioni non è stata trovata nel posto scelto. Parlara torna al posto di installazione.</translation>
    </message>
    <message>
        <source>Unable to find save recordings folder in the original location. Recommend you re-install Parlara</source>
        <translation>La cartella delle registrazioni non è stata trovata neanche nel posto di installazione. Reinstallate Parlara.</translation>
    </message>
    <message>
        <source>Parlara left the file %1 as it is.</source>
        <translation>Parlara ha lasciato il file %1 com’era.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept: %1.</source>
        <translation>Non è stato possibile conservarne una copia: %1.</translation>
    </message>
    <message>
        <source>A copy of it is kept as %1.</source>
        <translation>Una copia è conservata come %1.</translation>
    </message>
    <message>
        <source>Until a teacher saves the options again, Options and Organise pictures ask for the teacher password built into Parlara (see the teacher&apos;s guide).</source>
        <translation>Finché un insegnante non salva di nuovo le impostazioni, «Impostazioni» e «Ordina le immagini» chiedono la password di base di Parlara (vedi la guida per l’insegnante).</translation>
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
        <translation>si trova dentro %1, di cui conterrebbe i dati. Scegliete una cartella fuori da lì.</translation>
    </message>
    <message>
        <source>there is not enough room there: the data needs %1, and %2 are free.</source>
        <translation>lì non c’è abbastanza spazio: i dati richiedono %1 e ne restano liberi %2.</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>non si può scrivere il file %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>non si può scrivere nella cartella %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Art</name>
    <message>
        <source>Tell your story</source>
        <extracomment>The main menu&apos;s buttons. Each is drawn on a wide button beside a small picture.</extracomment>
        <translation>Racconta la tua storia</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Ascolta qualcosa</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Scrivi qualcosa</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Prova il microfono</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A small button: the pupil is done with this window.</extracomment>
        <translation>Finito</translation>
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
        <translation>Termina ora</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Small buttons beside a picture of a disc, a printer and two sheets.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Open selected</source>
        <extracomment>The teacher&apos;s picture organiser: open the selected picture set.</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Apri tutte</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Togli immagine</translation>
    </message>
    <message>
        <source>Restore deleted</source>
        <extracomment>Bring back the pictures deleted from the set.</extracomment>
        <translation>Rimetti</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Open story</source>
        <extracomment>A recorded story.</extracomment>
        <translation>Apri la storia</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Elimina la storia</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answers of a question box.</extracomment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The sign that flashes while the pupil is recorded.</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The sign that flashes while the recording is paused.</extracomment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The names on pictures of keyboard keys: the Enter key, the Escape key, the space bar.</extracomment>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spazio</translation>
    </message>
    <message>
        <source>Parlara</source>
        <extracomment>The program&apos;s name in its title pictures: keep it as it is.</extracomment>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Talk about pictures!</source>
        <extracomment>Under the program&apos;s name in the main menu.</extracomment>
        <translation>Parla delle immagini!</translation>
    </message>
    <message>
        <source>I see a tree!</source>
        <extracomment>The introduction: what a boy and a girl say about a picture, and a dog&apos;s bark.</extracomment>
        <translation>Vedo un albero!</translation>
    </message>
    <message>
        <source>And a sun!</source>
        <translation>E un sole!</translation>
    </message>
    <message>
        <source>Woof!</source>
        <translation>Bau!</translation>
    </message>
    <message>
        <source>Click to start!</source>
        <translation>Fai clic per iniziare!</translation>
    </message>
    <message>
        <source>Ready? Start talking!</source>
        <extracomment>The recording window&apos;s signs: before the pupil starts, after each picture, at the end.</extracomment>
        <translation>Pronto? Comincia a parlare!</translation>
    </message>
    <message>
        <source>Next picture, please!</source>
        <translation>Prossima immagine, per favore!</translation>
    </message>
    <message>
        <source>I have finished!</source>
        <translation>Ho finito!</translation>
    </message>
    <message>
        <source>Talk about anything you like!</source>
        <extracomment>Shown in place of a picture that cannot be shown.</extracomment>
        <translation>Parla di quello che vuoi!</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>a recording is already open</source>
        <translation>una registrazione è già aperta</translation>
    </message>
    <message>
        <source>format refused</source>
        <translation>formato rifiutato</translation>
    </message>
    <message>
        <source>no recording is open</source>
        <translation>nessuna registrazione è aperta</translation>
    </message>
    <message>
        <source>cannot write the sound file: %1</source>
        <translation>non si può scrivere il file audio: %1</translation>
    </message>
    <message>
        <source>no microphone (is the sound server running?)</source>
        <translation>nessun microfono (il server audio è acceso?)</translation>
    </message>
    <message>
        <source>the disk is full: no more sound could be saved</source>
        <translation>il disco è pieno: non si è potuto salvare altro suono</translation>
    </message>
    <message>
        <source>the sound server went away: the microphone stopped</source>
        <translation>il server audio non c’è più: il microfono si è fermato</translation>
    </message>
    <message>
        <source>not recording</source>
        <translation>non si sta registrando</translation>
    </message>
    <message>
        <source>not paused</source>
        <translation>non in pausa</translation>
    </message>
    <message>
        <source>the disk refused part of the sound</source>
        <translation>il disco ha rifiutato una parte del suono</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <translation>niente di registrato</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>una cartella ha questo nome</translation>
    </message>
    <message>
        <source>cannot save %1 (%2); the sound is kept in %3</source>
        <translation>non si può salvare %1 (%2); il suono è conservato in %3</translation>
    </message>
    <message>
        <source>the network share does not answer</source>
        <translation>la cartella di rete non risponde</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>nessun suono</translation>
    </message>
    <message>
        <source>being recorded</source>
        <translation>in registrazione</translation>
    </message>
    <message numerus="yes">
        <source>Yes (%n words)</source>
        <extracomment>In the column &quot;Typed out&quot;: the recording was typed out, in so many words.</extracomment>
        <translation>
            <numerusform>Sì (%n parola)</numerusform>
            <numerusform>Sì (%n parole)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Made</source>
        <extracomment>Column heading: the day and time the recording was made.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column heading: how long the recording is.</extracomment>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Picture set</source>
        <extracomment>Column heading: the recording&apos;s picture set (a narrow column: keep it short).</extracomment>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Column heading: how many pictures the recording has.</extracomment>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Typed out</source>
        <extracomment>Column heading: whether the recording was typed out.</extracomment>
        <translation>Trascritta</translation>
    </message>
    <message>
        <source>Heard</source>
        <extracomment>Column heading: whether the teacher ticked the recording as heard.</extracomment>
        <translation>Ascoltata</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>Column heading: whether the teacher answered the recording.</extracomment>
        <translation>Risposta</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <source>The recording &quot;%1&quot; is no longer there: another computer may have moved or deleted it. Nothing was changed.</source>
        <extracomment>%1 is the recording&apos;s name.</extracomment>
        <translation>La registrazione «%1» non c’è più: forse un altro computer l’ha spostata o cancellata. Non è stato cambiato niente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded. It can be heard and ticked once the pupil has finished.</source>
        <translation>«%1» è ancora in registrazione. Si potrà ascoltare e spuntare quando l’alunno avrà finito.</translation>
    </message>
    <message>
        <source>Could not note that &quot;%1&quot; was heard (%2). The recording is as it was; the folder may be read-only.</source>
        <extracomment>%1 is the recording&apos;s name, %2 why the folder refused (for example that it is read-only).</extracomment>
        <translation>Impossibile annotare che «%1» è stata ascoltata (%2). La registrazione è rimasta com’era; forse la cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>Could not take away the tick &quot;heard&quot; of &quot;%1&quot; (%2). The recording is as it was; the folder may be read-only.</source>
        <translation>Impossibile togliere la spunta «Ascoltata» da «%1» (%2). La registrazione è rimasta com’era; forse la cartella è di sola lettura.</translation>
    </message>
</context>
<context>
    <name>ClassRowCheck</name>
    <message>
        <source>&quot;%1&quot; is no longer in the saved speech folder: it may have been deleted or renamed on another computer.</source>
        <translation>«%1» non è più nella cartella delle registrazioni: forse è stata cancellata o rinominata su un altro computer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since the list was read (another computer may have renamed or replaced it).</source>
        <translation>«%1» è cambiata da quando è stata letta la lista (forse un altro computer l’ha rinominata o sostituita).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being recorded on another computer just now.</source>
        <translation>«%1» si sta registrando proprio ora su un altro computer.</translation>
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
        <translation>Scegli una o più registrazioni dalla lista per salvarle come video.</translation>
    </message>
    <message>
        <source>Choose the folder for the videos</source>
        <translation>Scegli la cartella dei video</translation>
    </message>
    <message>
        <source>The videos could not be made. %1 Nothing was saved.</source>
        <translation>Non è stato possibile fare i video. %1 Non è stato salvato niente.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these videos are already in that folder. Replace them?</source>
        <extracomment>Yes replaces them, No keeps them and makes only the others.</extracomment>
        <translation>
            <numerusform>%n di questi video è già in quella cartella. Sostituirlo?</numerusform>
            <numerusform>%n di questi video sono già in quella cartella. Sostituirli?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) saved in %1.</source>
        <translation>
            <numerusform>%n video salvato in %1.</numerusform>
            <numerusform>%n video salvati in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) could not be made:</source>
        <translation>
            <numerusform>Non è stato possibile fare %n video:</numerusform>
            <numerusform>Non è stato possibile fare %n video:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n video(s) not made.</source>
        <translation>
            <numerusform>Annullato: %n video non fatto.</numerusform>
            <numerusform>Annullato: %n video non fatti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as they were:</source>
        <translation>Lasciati come erano:</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Salva come video</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Errore %1 (%2) nella procedura %3 del modulo %4</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Module %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Errore %1 (%2) nella procedura %3 del modulo di codice %4</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This picture cannot be shown. Please tell your teacher.</source>
        <translation>Questa immagine non si può vedere. Dillo alla maestra o al maestro.</translation>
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
        <translation>Bisogna riavviare il computer perché la modalità dello schermo funzioni</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>Il driver dello schermo non è riuscito a impostare la modalità richiesta</translation>
    </message>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Questa modalità dello schermo non è supportata</translation>
    </message>
</context>
<context>
    <name>DroppedPictures</name>
    <message>
        <source>it is not a picture file Parlara can use (.bmp, .gif, .jpg).</source>
        <translation>non è un file di immagine che Parlara può usare (.bmp, .gif, .jpg).</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>non si può leggere come immagine</translation>
    </message>
    <message>
        <source>it could not be saved (%1).</source>
        <translation>non si è potuto salvare (%1).</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A picture file the teacher dragged in (%1) and the name it was saved under (%2).</extracomment>
        <translation>%1 come %2</translation>
    </message>
    <message>
        <source>1 picture was added to %1:</source>
        <translation>1 immagine è stata aggiunta a %1:</translation>
    </message>
    <message>
        <source>Not taken:</source>
        <translation>Non aggiunte:</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were added to %1:</source>
        <extracomment>%n pictures (never 1: that has a text of its own) the teacher dragged into the picture set %1; the list of them follows.</extracomment>
        <translation>
            <numerusform>%n immagine è stata aggiunta a %1:</numerusform>
            <numerusform>%n immagini sono state aggiunte a %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: parlara --export-video FOLDER.story OUT.mp4</source>
        <translation>uso: parlara --export-video CARTELLA.story USCITA.mp4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Parlara file problem</source>
        <translation>Problema di file in Parlara</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the file you are trying to read from: 
%1</source>
        <translation>Parlara non trova il file da leggere: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to read from: 
%1</source>
        <translation>Parlara non trova il disco da cui leggere: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to write to in 
%1</source>
        <translation>Parlara non trova il disco su cui scrivere, in 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the folder you are trying to write to in 
%1</source>
        <translation>Parlara non trova la cartella in cui scrivere, in 
%1</translation>
    </message>
    <message>
        <source>Parlara was not able to write to this folder:
%1</source>
        <translation>Parlara non è riuscito a scrivere in questa cartella:
%1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copia di %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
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
        <translation>non è un file normale</translation>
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
        <translation>Parlara non è riuscito ad aprire questa cartella nel gestore dei file:
%1
Sembra che non sia installato nessun gestore dei file. Potete aprire la cartella da soli con un programma che mostra i file.</translation>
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
        <translation>Uso: parlara
       parlara --export-video CARTELLA.story USCITA.mp4
       parlara --help

Esercizi di parlato con le immagini per le classi di lingua.

File che Parlara legge all’avvio, in quest’ordine; vale il primo file di rimando che nomina una cartella:
  1. %1
     nomina la cartella di amministrazione di questa copia di Parlara
  2. %2
     nomina la cartella di amministrazione di ogni account di questo computer
  3. %3
     nomina la cartella di amministrazione solo di questo account
  4. parlara.options nella cartella di amministrazione: le impostazioni
  5. %6, solo per una cartella di amministrazione ancora senza impostazioni:
     le impostazioni che il suo primo avvio vi scrive
Senza file di rimando la cartella di amministrazione è %4 se si può scrivere, altrimenti %5.
Parlara non scrive mai in %7.
</translation>
    </message>
</context>
<context>
    <name>KeptRecordings</name>
    <message>
        <source>cannot make %1</source>
        <translation>non si può creare %1</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <translation>non si può creare una cartella in %1</translation>
    </message>
    <message>
        <source>no sound was found</source>
        <translation>nessun suono trovato</translation>
    </message>
    <message>
        <source>%1 kept on %2</source>
        <translation>%1 conservata su %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>questo computer</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (copy it into the recordings folder to hear it; the recordings folder may also hold what was recorded there, under its first name).</source>
        <translation>Una registrazione è stata conservata su questo computer perché la sua cartella delle registrazioni non era raggiungibile: %1 (copiala nella cartella delle registrazioni per ascoltarla; la cartella può anche contenere ciò che vi è stato registrato, con il suo primo nome).</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (its sound is not there: it stayed in the recordings folder, under the recording&apos;s first name).</source>
        <translation>Una registrazione è stata conservata su questo computer perché la sua cartella delle registrazioni non era raggiungibile: %1 (il suo suono non c’è: è rimasto nella cartella delle registrazioni, con il primo nome della registrazione).</translation>
    </message>
    <message>
        <source>A recording that was kept on this computer while the recordings folder could not be reached is back in the recordings folder, as &quot;%1&quot;.</source>
        <translation>Una registrazione conservata su questo computer perché la cartella delle registrazioni non era raggiungibile è di nuovo nella cartella delle registrazioni, come «%1».</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>it is a link to another file</source>
        <translation>è un collegamento a un altro file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>è più grande di %1 byte</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>it names no language</source>
        <translation>non nomina nessuna lingua</translation>
    </message>
    <message>
        <source>it names more than one language</source>
        <translation>nomina più di una lingua</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not one of Parlara&apos;s languages</source>
        <translation>nomina «%1», che non è una lingua di Parlara</translation>
    </message>
    <message>
        <source>Language Problem</source>
        <translation>Problema con la lingua</translation>
    </message>
    <message>
        <source>Could not read the language file %1: %2. Parlara speaks the desktop&apos;s language for now, and the file was left as it is. A teacher can choose the language again in the Options screen.</source>
        <translation>Non è stato possibile leggere il file della lingua %1: %2. Per ora Parlara parla la lingua del computer, e il file è rimasto com’era. Un insegnante può scegliere di nuovo la lingua nelle impostazioni.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the language of its windows, but had a problem: %1 (%2). The language chosen stays in use until Parlara ends.</source>
        <translation>Parlara voleva salvare la lingua delle sue finestre, ma c’è stato un problema: %1 (%2). La lingua scelta resta attiva finché Parlara non viene chiuso.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>no such sound file: %1</source>
        <translation>questo file audio non esiste: %1</translation>
    </message>
    <message>
        <source>cannot read the sound file: %1</source>
        <translation>non si può leggere il file audio: %1</translation>
    </message>
    <message>
        <source>nothing is open</source>
        <translation>niente è aperto</translation>
    </message>
    <message>
        <source>the sound server did not pause</source>
        <translation>il server audio non si è messo in pausa</translation>
    </message>
    <message>
        <source>the sound server did not resume</source>
        <translation>il server audio non è ripartito</translation>
    </message>
    <message>
        <source>nothing is playing</source>
        <translation>niente sta suonando</translation>
    </message>
</context>
<context>
    <name>MetafileRenderer</name>
    <message>
        <source>The metafile ends inside its header.</source>
        <translation>Il metafile finisce a metà dell’intestazione.</translation>
    </message>
    <message>
        <source>This is not a Windows metafile.</source>
        <translation>Non è un metafile di Windows.</translation>
    </message>
    <message>
        <source>The metafile does not say how large it is.</source>
        <translation>Il metafile non dice quanto è grande.</translation>
    </message>
    <message>
        <source>The metafile&apos;s frame is empty.</source>
        <translation>La cornice del metafile è vuota.</translation>
    </message>
    <message>
        <source>Nothing to draw.</source>
        <translation>Niente da disegnare.</translation>
    </message>
</context>
<context>
    <name>Mp4Writer</name>
    <message>
        <source>This computer&apos;s FFmpeg has no H.264 encoder (libx264)</source>
        <translation>FFmpeg su questo computer non ha il codificatore H.264 (libx264)</translation>
    </message>
    <message>
        <source>The video encoder could not be set up</source>
        <translation>Non è stato possibile preparare il codificatore video</translation>
    </message>
    <message>
        <source>The video encoder could not be opened</source>
        <translation>Non è stato possibile aprire il codificatore video</translation>
    </message>
    <message>
        <source>The video stream could not be set up</source>
        <translation>Non è stato possibile preparare la traccia video</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>The picture converter could not be set up</source>
        <translation>Non è stato possibile preparare la conversione delle immagini</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg has no AAC encoder</source>
        <translation>FFmpeg su questo computer non ha il codificatore AAC</translation>
    </message>
    <message>
        <source>The sound encoder could not be set up</source>
        <translation>Non è stato possibile preparare il codificatore audio</translation>
    </message>
    <message>
        <source>The sound encoder could not be opened</source>
        <translation>Non è stato possibile aprire il codificatore audio</translation>
    </message>
    <message>
        <source>The sound stream could not be set up</source>
        <translation>Non è stato possibile preparare la traccia audio</translation>
    </message>
    <message>
        <source>The sound converter could not be set up</source>
        <translation>Non è stato possibile preparare la conversione del suono</translation>
    </message>
    <message>
        <source>Encoding failed</source>
        <translation>La codifica non è riuscita</translation>
    </message>
    <message>
        <source>The video could not be written</source>
        <translation>Non è stato possibile scrivere il video</translation>
    </message>
    <message>
        <source>The recording&apos;s format cannot be made into a video</source>
        <translation>Il formato della registrazione non si può trasformare in video</translation>
    </message>
    <message>
        <source>The MP4 writer could not be set up</source>
        <translation>Non è stato possibile preparare la scrittura MP4</translation>
    </message>
    <message>
        <source>The video file could not be created</source>
        <translation>Non è stato possibile creare il file video</translation>
    </message>
    <message>
        <source>The video file is not open</source>
        <translation>Il file video non è aperto</translation>
    </message>
    <message>
        <source>A frame has the wrong size</source>
        <translation>Un fotogramma ha la dimensione sbagliata</translation>
    </message>
    <message>
        <source>The sound could not be converted</source>
        <translation>Non è stato possibile convertire il suono</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>picture sets folder</source>
        <translation>cartella dei gruppi di immagini</translation>
    </message>
    <message>
        <source>symbols folder</source>
        <translation>cartella dei simboli</translation>
    </message>
    <message>
        <source>endings folder</source>
        <translation>cartella delle immagini finali</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>nome del carattere</translation>
    </message>
    <message>
        <source>saved speech folder</source>
        <translation>cartella delle registrazioni</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>The %1 holds a line break, which the options file cannot keep</source>
        <translation>Il campo «%1» contiene un a capo, che il file delle impostazioni non può conservare</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» è una cartella.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>Il video non può essere salvato in «%1»: %2.</translation>
    </message>
    <message>
        <source>The video could not be written: %1.</source>
        <translation>Non è stato possibile scrivere il video: %1.</translation>
    </message>
    <message>
        <source>The video could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Non è stato possibile salvare il video come «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PictureJumps</name>
    <message>
        <source>Go to where picture %1 was shown (%2)</source>
        <translation>Vai dove è stata mostrata l’immagine %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Non c’è nessuna immagine da salvare.</translation>
    </message>
    <message>
        <source>Empty Picture</source>
        <translation>Immagine vuota</translation>
    </message>
    <message>
        <source>Bad Quality %</source>
        <translation>Qualità scarsa %</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Errore nel salvare il file</translation>
    </message>
    <message>
        <source>hidden: a link to another folder, not the set&apos;s own</source>
        <translation>hidden: un collegamento a un’altra cartella, non quella del gruppo</translation>
    </message>
</context>
<context>
    <name>PictureShow</name>
    <message>
        <source>This is not a picture file.</source>
        <translation>Non è un file di immagine.</translation>
    </message>
    <message>
        <source>The metafile is too large to be a picture.</source>
        <translation>Il metafile è troppo grande per essere un’immagine.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L’immagine è troppo grande (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>The file is too large to be a picture.</source>
        <translation>Il file è troppo grande per essere un’immagine.</translation>
    </message>
    <message>
        <source>The picture file is cut off.</source>
        <translation>Il file dell’immagine è tagliato.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Path/File access error: the picture lies outside its picture set</source>
        <translation>Errore di accesso al percorso/file: l’immagine è fuori dal suo gruppo</translation>
    </message>
    <message>
        <source>Path/File access error: not a regular file</source>
        <translation>Errore di accesso al percorso/file: non è un file normale</translation>
    </message>
    <message>
        <source>Path/File access error: too large to be a picture</source>
        <translation>Errore di accesso al percorso/file: troppo grande per essere un’immagine</translation>
    </message>
</context>
<context>
    <name>RecordingPicker</name>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Scegli una storia da ascoltare</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Clicca sulla storia che vuoi sentire</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Ascolta la storia che hai cliccato</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Torna al menu</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>not a WAV file</source>
        <translation>non è un file WAV</translation>
    </message>
    <message>
        <source>no sound data in the file</source>
        <translation>nel file non c’è suono</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>Parlara found a recording that was not finished and kept it as &quot;%1&quot;.</source>
        <translation>Parlara ha trovato una registrazione non finita e l’ha conservata come «%1».</translation>
    </message>
    <message>
        <source>Unfinished recording kept</source>
        <translation>Registrazione non finita conservata</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Errore di accesso al percorso/file: %1</translation>
    </message>
</context>
<context>
    <name>SaveAsVideo</name>
    <message>
        <source>Save as video</source>
        <translation>Salva come video</translation>
    </message>
    <message>
        <source>Making a video</source>
        <translation>Preparo un video</translation>
    </message>
    <message>
        <source>Videos (*.mp4)</source>
        <translation>Video (*.mp4)</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot;...</source>
        <translation>Preparo il video di «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; is saved as %2</source>
        <translation>Il video di «%1» è salvato come %2</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; could not be made. %2 Nothing was saved.</source>
        <translation>Non è stato possibile fare il video di «%1». %2 Non è stato salvato niente.</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot; (%2 of %3)...</source>
        <extracomment>%1 is the pupil&apos;s recording, %2 of %3 counts the videos of the batch.</extracomment>
        <translation>Preparo il video di «%1» (%2 di %3)…</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Tell your story</source>
        <translation>Racconta la tua storia</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Ascolta qualcosa</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Scrivi qualcosa</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Prova il microfono</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Ordina le immagini</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Questa finestra arriverà presto.</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Torna al menu principale</translation>
    </message>
</context>
<context>
    <name>SoundDidNotStart</name>
    <message>
        <source>The sound did not start</source>
        <translation>Il suono non è partito</translation>
    </message>
    <message>
        <source>Parlara could not play the sound. Please ask your teacher to check the speakers.</source>
        <translation>Parlara non è riuscito a far sentire il suono. Chiedi alla maestra o al maestro di controllare gli altoparlanti.</translation>
    </message>
</context>
<context>
    <name>StoryFollower</name>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso/file</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice fuori intervallo</translation>
    </message>
</context>
<context>
    <name>StoryTimeline</name>
    <message>
        <source>leaves it out</source>
        <translation>la lascia fuori</translation>
    </message>
    <message>
        <source>leaves out pictures %1 to %2</source>
        <translation>lascia fuori le immagini da %1 a %2</translation>
    </message>
    <message>
        <source>Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.</source>
        <translation>L’immagine %1 arriva a %2 s, dopo la fine del suono a %3 s: il video %4.</translation>
    </message>
</context>
<context>
    <name>StoryVideo</name>
    <message>
        <source>&quot;%1&quot; is not a recording: there is no such folder.</source>
        <translation>«%1» non è una registrazione: questa cartella non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: its name does not end in &quot;%2&quot;.</source>
        <translation>«%1» non è una registrazione: il suo nome non finisce con «%2».</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; holds no sound file.</source>
        <translation>La registrazione «%1» non ha un file audio.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is damaged: it cannot be read as a sound.</source>
        <translation>Il file audio «%1» è rovinato: non si può leggere come suono.</translation>
    </message>
    <message>
        <source>The timing file of &quot;%1&quot; cannot be read (%2).</source>
        <translation>Non si può leggere il file dei tempi di «%1» (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: %2.</source>
        <translation>L’immagine «%1» è rovinata: %2.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: that folder belongs to the recording &quot;%2&quot;, and a recording is never written to.</source>
        <translation>Il video non può essere salvato in «%1»: quella cartella appartiene alla registrazione «%2», e in una registrazione non si scrive mai.</translation>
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
        <translation>Parlara non ha potuto usare il file %1, che vale per tutti i computer della scuola (%2). %3 Si prega di avvisare chi si occupa dei computer della scuola.</translation>
    </message>
    <message>
        <source>Parlara goes on as if it were not there.</source>
        <translation>Parlara va avanti come se non ci fosse.</translation>
    </message>
    <message>
        <source>it names no folder</source>
        <translation>non nomina nessuna cartella</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>Parlara starts with its built-in settings.</source>
        <translation>Parlara parte con le sue impostazioni di base.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, in Parlara&apos;s application folder.</source>
        <translation>La cartella di amministrazione è nominata da %1, nella cartella del programma di Parlara.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, set for every computer of the school.</source>
        <translation>La cartella di amministrazione è nominata da %1, che vale per tutti i computer della scuola.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, for this account only.</source>
        <translation>La cartella di amministrazione è nominata da %1, solo per questo account.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps this account&apos;s data in its own folder %1.</source>
        <translation>Nessun file nomina la cartella di amministrazione: Parlara tiene i dati di questo account in una cartella tutta sua, %1.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps its data in %1.</source>
        <translation>Nessun file nomina la cartella di amministrazione: Parlara tiene i suoi dati in %1.</translation>
    </message>
    <message>
        <source>Admin folder named in the application folder: %1</source>
        <translation>Cartella di amministrazione nominata nella cartella del programma: %1</translation>
    </message>
    <message>
        <source>Admin folder set for every computer of the school: %1</source>
        <translation>Cartella di amministrazione fissata per tutti i computer della scuola: %1</translation>
    </message>
    <message>
        <source>Admin folder set for this account only: %1</source>
        <translation>Cartella di amministrazione fissata solo per questo account: %1</translation>
    </message>
    <message>
        <source>Admin folder: this account&apos;s own</source>
        <translation>Cartella di amministrazione: quella propria di questo account</translation>
    </message>
    <message>
        <source>No file names the admin folder</source>
        <translation>Nessun file nomina la cartella di amministrazione</translation>
    </message>
</context>
<context>
    <name>TeacherAnswer</name>
    <message>
        <source>the old note could not be removed</source>
        <translation>non è stato possibile togliere la nota precedente</translation>
    </message>
    <message>
        <source>the recording is no longer there</source>
        <translation>la registrazione non c’è più</translation>
    </message>
</context>
<context>
    <name>TimingFields</name>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
</context>
<context>
    <name>TimingFile</name>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; is not a time (%2).</source>
        <translation>Il file dei tempi è rovinato: «%1» non è un tempo (%2).</translation>
    </message>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; comes after &quot;%2&quot; but is earlier.</source>
        <translation>Il file dei tempi è rovinato: «%1» viene dopo «%2» ma è prima.</translation>
    </message>
    <message>
        <source>The pictures of this recording are mixed up. Please tell your teacher.</source>
        <translation>Le immagini di questa registrazione sono in disordine. Dillo alla maestra o al maestro.</translation>
    </message>
</context>
<context>
    <name>TypingOutput</name>
    <message>
        <source>Save your typing</source>
        <translation>Salva quello che hai scritto</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>File di testo (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Your typing could not be saved in
%1
(%2).
It is still here: please try another name or folder.</source>
        <translation>Quello che hai scritto non si è potuto salvare in
%1
(%2).
È ancora qui: prova un altro nome o un’altra cartella.</translation>
    </message>
    <message>
        <source>There is no printer to print on. Please ask your teacher.</source>
        <translation>Non c’è nessuna stampante. Chiedi alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>Your typing could not be sent to the printer %1. Please ask your teacher.</source>
        <translation>Quello che hai scritto non si è potuto mandare alla stampante %1. Chiedi alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>Your typing was sent to the printer %1.</source>
        <translation>Quello che hai scritto è stato mandato alla stampante %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 c’è già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>WavStreamWriter</name>
    <message>
        <source>unsupported sound format</source>
        <translation>formato audio non supportato</translation>
    </message>
    <message>
        <source>the disk refused the sound file</source>
        <translation>il disco ha rifiutato il file audio</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeyFrame</name>
    <message>
        <source>Accent keys for Type something</source>
        <translation>Tasti accentati per «Scrivi qualcosa»</translation>
    </message>
    <message>
        <source>All 65 keys</source>
        <translation>Tutti i 65 tasti</translation>
    </message>
    <message>
        <source>All 65 accent keys: the accented capitals and small letters of many languages, ß ¡ « » ¿ „</source>
        <translation>Tutti i 65 tasti accentati: le maiuscole e minuscole accentate di tante lingue, ß ¡ « » ¿ „</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeys</name>
    <message>
        <source>Type %1</source>
        <extracomment>Spoken name of an accent key; %1 is the letter it types.</extracomment>
        <translation>Scrivi %1</translation>
    </message>
</context>
<context>
    <name>parlara::AdministratorWordsDialog</name>
    <message>
        <source>For the school&apos;s administrator: every account keeps its Parlara data in a folder of its own as long as %1 does not exist on the computer. To give every computer and account one shared admin folder instead, put the file %1 on every computer, holding one line: the folder&apos;s full path between double quotes.</source>
        <translation>Per l’amministratore della scuola: ogni account tiene i suoi dati di Parlara in una cartella tutta sua finché %1 non esiste sul computer. Per dare invece a tutti i computer e gli account un’unica cartella di amministrazione comune, mettere il file %1 su ogni computer, con una sola riga: il percorso completo della cartella tra virgolette doppie (&quot;).</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator: to give every computer and every account the admin folder %1 from its first start on, put the file %2 on every computer (the Parlara package makes the folder %3), holding this one line:

%4

Pupils need to be able to read the admin folder and teachers to write it; pupils also need to write the folder their recordings go to. Parlara reads the file when its application folder %5 holds no stpath.stp of its own, and never writes into %3.</source>
        <translation>Per l’amministratore della scuola: per dare a ogni computer e a ogni account la cartella di amministrazione %1 fin dal primo avvio, mettere il file %2 su ogni computer (il pacchetto di Parlara crea la cartella %3), con questa sola riga:

%4

Gli alunni devono poter leggere la cartella di amministrazione e gli insegnanti scriverci; gli alunni devono anche poter scrivere nella cartella dove vanno le loro registrazioni. Parlara legge il file quando la sua cartella del programma %5 non contiene un suo stpath.stp, e non scrive mai in %3.</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator</source>
        <translation>Per l’amministratore della scuola</translation>
    </message>
    <message>
        <source>The line for %1:</source>
        <translation>La riga per %1:</translation>
    </message>
    <message>
        <source>Copy these words</source>
        <translation>Copia questo testo</translation>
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
        <translation>Rispondi a %1</translation>
    </message>
    <message>
        <source>Your answer to &quot;%1&quot;</source>
        <extracomment>%1 is the name of the pupil&apos;s recording.</extracomment>
        <translation>La sua risposta a «%1»</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <source>Written &amp;note:</source>
        <translation>&amp;Nota scritta:</translation>
    </message>
    <message>
        <source>&amp;Save answer</source>
        <translation>&amp;Salva risposta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Recording your spoken answer: %1 of %2</source>
        <extracomment>While the teacher records: how long so far, and the longest a reply may be.</extracomment>
        <translation>Registrazione della sua risposta parlata: %1 di %2</translation>
    </message>
    <message>
        <source>New spoken answer (%1), not saved yet.</source>
        <translation>Nuova risposta parlata (%1), non ancora salvata.</translation>
    </message>
    <message>
        <source>Spoken answer saved (%1).</source>
        <translation>Risposta parlata salvata (%1).</translation>
    </message>
    <message>
        <source>No spoken answer yet.</source>
        <translation>Ancora nessuna risposta parlata.</translation>
    </message>
    <message>
        <source>The microphone could not be started (%1). Check the microphone and the sound settings, then try again.</source>
        <translation>Non è stato possibile avviare il microfono (%1). Controlli il microfono e le impostazioni audio, poi riprovi.</translation>
    </message>
    <message>
        <source>The spoken answer could not be kept (%1).</source>
        <translation>Non è stato possibile conservare la risposta parlata (%1).</translation>
    </message>
    <message>
        <source>The recording stopped by itself: the microphone or the sound server went away. What was recorded is kept here; listen to it, then save it or record again.</source>
        <translation>La registrazione si è fermata da sola: il microfono o il server audio non c’è più. Quanto registrato resta qui; lo ascolti, poi lo salvi o registri di nuovo.</translation>
    </message>
    <message>
        <source>The spoken answer cannot be played (%1).</source>
        <translation>Impossibile riprodurre la risposta parlata (%1).</translation>
    </message>
    <message>
        <source>A spoken answer is at most %1 long, so the recording has stopped.</source>
        <translation>Una risposta parlata dura al massimo %1, quindi la registrazione si è fermata.</translation>
    </message>
    <message>
        <source>Saving your answer...</source>
        <translation>Salvataggio della sua risposta...</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Registrazioni della classe</translation>
    </message>
    <message>
        <source>Another teacher saved an answer to this recording while you were answering it.

Replace their answer with yours?</source>
        <translation>Un altro insegnante ha salvato una risposta a questa registrazione mentre lei rispondeva.

Sostituire la risposta dell’altro insegnante con la sua?</translation>
    </message>
    <message>
        <source>Your answer is not saved: the other teacher&apos;s answer is kept. Yours stays here until you save it or close this window.</source>
        <translation>La sua risposta non è salvata: resta quella dell’altro insegnante. La sua rimane qui finché non la salva o chiude questa finestra.</translation>
    </message>
    <message>
        <source>Another teacher is saving an answer to this recording just now. Your answer is still here: save it again in a moment.</source>
        <translation>Un altro insegnante sta salvando proprio ora una risposta a questa registrazione. La sua risposta è ancora qui: la salvi di nuovo tra un momento.</translation>
    </message>
    <message>
        <source>A pupil is still making this recording: it can be answered when it is finished. Your answer is still here.</source>
        <translation>Un alunno sta ancora facendo questa registrazione: si potrà rispondere quando sarà finita. La sua risposta è ancora qui.</translation>
    </message>
    <message>
        <source>The answer could not be saved (%1). It is still here: save it again when the recording&apos;s folder can be written.</source>
        <translation>Non è stato possibile salvare la risposta (%1). È ancora qui: la salvi di nuovo quando si potrà scrivere nella cartella della registrazione.</translation>
    </message>
    <message>
        <source>Your answer is saved. The pupil hears it in &quot;Listen to something&quot;.</source>
        <translation>La sua risposta è salvata. L’alunno la sente in «Ascolta qualcosa».</translation>
    </message>
    <message>
        <source>Your answer is not saved. Close without saving it?</source>
        <translation>La sua risposta non è salvata. Chiudere senza salvarla?</translation>
    </message>
</context>
<context>
    <name>parlara::ClassListenPanel</name>
    <message>
        <source>Choose a recording in the list to hear it.</source>
        <translation>Scegli una registrazione dell’elenco per ascoltarla.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <source>Play or pause (Ctrl+Space)</source>
        <translation>Ascolta o metti in pausa (Ctrl+Spazio)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back &amp;5</source>
        <extracomment>A button that goes back 5 seconds in the sound; narrow, keep it short.</extracomment>
        <translation>Indietro &amp;5</translation>
    </message>
    <message>
        <source>Back 5 seconds</source>
        <translation>5 secondi indietro</translation>
    </message>
    <message>
        <source>Back 1&amp;0</source>
        <translation>Indietro 1&amp;0</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 secondi indietro</translation>
    </message>
    <message>
        <source>Back &amp;20</source>
        <translation>Indietro &amp;20</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 secondi indietro</translation>
    </message>
    <message>
        <source>Not typed out yet.</source>
        <extracomment>Shown in the box of the pupil&apos;s typing when the recording has none.</extracomment>
        <translation>Non ancora trascritta.</translation>
    </message>
    <message>
        <source>The pupil&apos;s typing</source>
        <translation>Il testo trascritto dall’alunno</translation>
    </message>
    <message>
        <source>&amp;Heard</source>
        <extracomment>The teacher&apos;s tick: this recording has been listened to.</extracomment>
        <translation>Ascol&amp;tata</translation>
    </message>
    <message>
        <source>Tick when you have heard this recording (Alt+H)</source>
        <translation>Spunta quando hai ascoltato questa registrazione (Alt+T)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded: it can be heard once it is finished.</source>
        <translation>«%1» è ancora in registrazione: si potrà ascoltare quando sarà finita.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there: another computer may have moved or deleted it.</source>
        <translation>«%1» non c’è più: forse un altro computer l’ha spostata o cancellata.</translation>
    </message>
    <message>
        <source>Its timing is damaged.</source>
        <translation>Il suo file dei tempi è danneggiato.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Non ha suono.</translation>
    </message>
    <message>
        <source>Its sound is damaged.</source>
        <translation>Il suo suono è danneggiato.</translation>
    </message>
    <message>
        <source>%1: Ctrl+Space plays and pauses, Ctrl+Down goes to the next recording.</source>
        <translation>%1: Ctrl+Spazio ascolta e mette in pausa, Ctrl+Giù passa alla registrazione seguente.</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Registrazioni della classe</translation>
    </message>
    <message>
        <source>This recording has no sound to play.</source>
        <translation>Questa registrazione non ha suono da ascoltare.</translation>
    </message>
    <message>
        <source>The sound of this recording is damaged.</source>
        <translation>Il suono di questa registrazione è danneggiato.</translation>
    </message>
    <message>
        <source>The sound did not start. Please check the speakers and the sound settings of the computer.</source>
        <translation>Il suono non è partito. Controlla gli altoparlanti e le impostazioni audio del computer.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
</context>
<context>
    <name>parlara::ClassRecordingsWindow</name>
    <message>
        <source>Class recordings</source>
        <translation>Registrazioni della classe</translation>
    </message>
    <message>
        <source>Type part of a name</source>
        <extracomment>Shown in the empty search field, which is narrow: keep it short.</extracomment>
        <translation>Parte di un nome</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Picture &amp;set:</source>
        <translation>&amp;Gruppo di immagini:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>Gi&amp;orno:</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>O&amp;rdina per:</translation>
    </message>
    <message>
        <source>&amp;Reverse order</source>
        <translation>Ordine &amp;inverso</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>All picture sets</source>
        <translation>Tutti i gruppi di immagini</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Tutti i giorni</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1</source>
        <extracomment>%n recordings are shown, out of the %1 of the class (the others are filtered out).</extracomment>
        <translation>
            <numerusform>%n registrazione mostrata su %1</numerusform>
            <numerusform>%n registrazioni mostrate su %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a video of each chosen recording to share with families</source>
        <translation>Fare un video di ogni registrazione scelta per le famiglie</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1 so far; still reading...</source>
        <extracomment>The list is still being read (from a network share, say): more rows are coming.</extracomment>
        <translation>
            <numerusform>%n mostrata su %1 finora; sto ancora leggendo…</numerusform>
            <numerusform>%n mostrate su %1 finora; sto ancora leggendo…</numerusform>
        </translation>
    </message>
    <message>
        <source>The list is read again.</source>
        <translation>La lista viene letta di nuovo.</translation>
    </message>
    <message>
        <source>Save as &amp;video</source>
        <translation>Salva come &amp;video</translation>
    </message>
    <message>
        <source>&amp;Answer...</source>
        <translation>Rispo&amp;ndi...</translation>
    </message>
</context>
<context>
    <name>parlara::FolderProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>OPS – problemi</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Parlara  found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Ci dispiace che dobbiate leggere questo. Questa finestra elenca i problemi che Parlara ha trovato all’avvio nelle vostre impostazioni di rete. Ha fatto del suo meglio per rimettere tutto in ordine, ma forse non basta. Guardate le impostazioni di rete appena possibile.</translation>
    </message>
    <message>
        <source>Quit Parlara</source>
        <translation>Esci da Parlara</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>parlara::GuideWindow</name>
    <message>
        <source>Parlara teacher&apos;s guide</source>
        <translation>Parlara – guida per l’insegnante</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide could not be found. It belongs in:
%1
Installing Parlara again puts it back.</source>
        <translation>La guida per l’insegnante non è stata trovata. Dovrebbe essere qui:
%1
Reinstallando Parlara torna al suo posto.</translation>
    </message>
    <message>
        <source>Close the guide</source>
        <translation>Chiudi la guida</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Su questo computer: %1</translation>
    </message>
</context>
<context>
    <name>parlara::IntroWindow</name>
    <message>
        <source>Parlara introduction</source>
        <translation>Parlara – benvenuti</translation>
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
        <translation>Quanto forte ti sente il microfono</translation>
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
        <translation>Racconta una storia sulle immagini</translation>
    </message>
    <message>
        <source>Listen to a story</source>
        <translation>Ascolta una storia</translation>
    </message>
    <message>
        <source>Type out a story</source>
        <translation>Scrivi una storia</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Prova il microfono</translation>
    </message>
    <message>
        <source>Finish and close Parlara</source>
        <translation>Finisci e chiudi Parlara</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Ordina le immagini</translation>
    </message>
    <message>
        <source>No Recordings!</source>
        <translation>Nessuna registrazione!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any recordings yet</source>
        <translation>Non hai ancora salvato nessuna registrazione</translation>
    </message>
    <message>
        <source>Recordings cannot be reached</source>
        <translation>Le registrazioni non si trovano</translation>
    </message>
    <message>
        <source>The recordings folder cannot be reached. Please tell your teacher.</source>
        <translation>Parlara non trova la cartella delle registrazioni. Dillo alla maestra o al maestro.</translation>
    </message>
</context>
<context>
    <name>parlara::MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>parlara::MicrophoneCheckWindow</name>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads,volume etc.</source>
        <translation>Per prima cosa controlla che gli altoparlanti funzionino. Clicca su questo pulsante. Se non senti niente, controlla i cavi, il volume e così via.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Prova gli altoparlanti</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Premi il pulsante per registrare e di’ qualche parola.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Premi il pulsante per ascoltare quello che hai registrato.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Close the microphone check</source>
        <translation>Chiudi la prova del microfono</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Controlla il tuo microfono</translation>
    </message>
    <message>
        <source>The microphone has stopped working. Please tell your teacher.</source>
        <translation>Il microfono non funziona più. Dillo alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>The speakers have stopped working. Please tell your teacher.</source>
        <translation>Gli altoparlanti non funzionano più. Dillo alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>That was a minute, so the test recording has stopped. Press Play to hear it.</source>
        <translation>È passato un minuto, quindi la prova si è fermata. Premi Ascolta per sentirla.</translation>
    </message>
    <message>
        <source>Press again to stop recording</source>
        <translation>Premi ancora per fermare</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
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
        <translation>Dai un nome alla tua registrazione</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Salva la registrazione</translation>
    </message>
    <message>
        <source>Do you want to replace a recording?</source>
        <translation>Vuoi sostituire una registrazione?</translation>
    </message>
    <message>
        <source>The name you have chosen for you recording is already being used. Your current recording will replace it. Click Yes to go on saving, No to choose another name.</source>
        <translation>Questo nome è già usato. La tua nuova registrazione prenderà il posto di quella vecchia. Clicca Sì per salvare, No per scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Not all of your recording was saved</source>
        <translation>Non tutta la registrazione è stata salvata</translation>
    </message>
    <message>
        <source>Your pictures and what Parlara could save of your sound have been kept, but not everything you said could be saved. Please tell your teacher.</source>
        <translation>Le tue immagini e il suono che Parlara ha potuto salvare sono conservati, ma non tutto quello che hai detto. Dillo alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>You have finished recording!</source>
        <translation>Hai finito di registrare!</translation>
    </message>
    <message>
        <source>Your pictures and everything you said have been recorded. Now it is time to play them back!</source>
        <translation>Le tue immagini e tutto quello che hai detto sono registrati. Adesso puoi riascoltarli!</translation>
    </message>
    <message>
        <source>No sound was recorded</source>
        <translation>Non è stato registrato nessun suono</translation>
    </message>
    <message>
        <source>Your pictures have been kept, but Parlara could not record any sound. Please ask your teacher to check the microphone.</source>
        <translation>Le tue immagini sono conservate, ma Parlara non ha potuto registrare il suono. Chiedi alla maestra o al maestro di controllare il microfono.</translation>
    </message>
    <message>
        <source>Your recording is safe</source>
        <translation>La tua registrazione è al sicuro</translation>
    </message>
    <message>
        <source>Parlara could not give your recording that name, so it has been kept as &quot;%1&quot;. Your teacher can give it a new name later.</source>
        <translation>Parlara non ha potuto dare quel nome alla tua registrazione, quindi si chiama «%1». La maestra o il maestro potrà darle un nuovo nome più tardi.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Salvataggio in corso...</translation>
    </message>
</context>
<context>
    <name>parlara::NetworkSetupWindow</name>
    <message>
        <source>Parlara Networking</source>
        <translation>Parlara – rete</translation>
    </message>
    <message>
        <source>If Parlara is working the way you want, don&apos;t touch any of this.</source>
        <translation>Se Parlara funziona come volete, non toccate niente qui.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Cartella di amministrazione (alunni leggono, insegnanti scrivono)</translation>
    </message>
    <message>
        <source>To run Parlara on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Per usare Parlara in rete, la sua cartella di amministrazione deve stare in un posto che gli alunni possono leggere e gli insegnanti scrivere. Per farlo bisogna poter scrivere una volta nella sua cartella del programma. Su un computer da solo, o se la rete permette di scrivere nella cartella del programma, basta cliccare «Usa la cartella del programma».</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Usa la cartella del programma</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Scegli una cartella di amministrazione in rete:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Qui potete scrivere una cartella: verrà creata per voi.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved speech will be copied and the saved speech location changed if the speech folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Cliccando il pulsante qui sotto, tutti i gruppi di immagini vengono copiati nel nuovo posto. Le registrazioni vengono copiate e il loro posto cambia, se la loro cartella è raggiungibile (vedi la colonna a destra). Può richiedere qualche minuto. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Usa la mia nuova cartella</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Imposta la cartella scelta nella finestra sopra</translation>
    </message>
    <message>
        <source>Saved Recordings folder  (pupil-writable)</source>
        <translation>Cartella delle registrazioni (alunni scrivono)</translation>
    </message>
    <message>
        <source>The Saved Speech folder is where pupils speech and pictures are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>Nella cartella delle registrazioni vengono salvate le voci e le immagini degli alunni. All’inizio è nella cartella di amministrazione: se gli alunni possono scriverci, è un buon posto. Si può anche sistemare così: </translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Usa la cartella Documenti di ogni alunno</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Scrivi a mano la cartella completa: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Scegli una cartella esistente qui sotto:</translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Crea la cartella nello spazio dell’alunno.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Salva e usa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Ci dispiace</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>Non si può accedere a questo disco.</translation>
    </message>
    <message>
        <source>Parlara Save setup</source>
        <translation>Parlara – posto di salvataggio</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t write the file %1, which tells it where its admin folder is%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara non è riuscito a scrivere il file %1, che gli dice dov’è la sua cartella di amministrazione%2. Non è cambiato niente: la cartella di amministrazione è ancora %3.</translation>
    </message>
    <message>
        <source>Parlara admin message</source>
        <translation>Parlara – messaggio</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Va tutto bene.</translation>
    </message>
    <message>
        <source>Parlara Admin/Save folder</source>
        <translation>Parlara – cartelle</translation>
    </message>
    <message>
        <source>Parlara&apos;s admin. folder is: %1</source>
        <translation>La cartella di amministrazione di Parlara è: %1</translation>
    </message>
    <message>
        <source>Parlara&apos;s Saved Speech folder is: %1</source>
        <translation>La cartella delle registrazioni di Parlara è: %1</translation>
    </message>
    <message>
        <source>Current admin path is: %1</source>
        <translation>Percorso di amministrazione attuale: %1</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>Cartella non scrivibile</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>Nella cartella scelta non si può scrivere. Il nuovo percorso non è stato salvato.</translation>
    </message>
    <message>
        <source>Created Directory: %1</source>
        <translation>Cartella creata: %1</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>Il percorso di amministrazione vecchio e quello nuovo sono uguali: %1. Non serve cambiare niente</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 What was copied has been removed. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara non è riuscito a spostare i suoi dati in %1: %2 Quello che era già copiato è stato tolto. Non è cambiato niente: la cartella di amministrazione è ancora %3.</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara non è riuscito a spostare i suoi dati in %1: %2 Non è cambiato niente: la cartella di amministrazione è ancora %3.</translation>
    </message>
    <message>
        <source>Current admin folder is: %1</source>
        <translation>Cartella di amministrazione attuale: %1</translation>
    </message>
    <message>
        <source>Changing saved speech location</source>
        <translation>Cambio del posto delle registrazioni</translation>
    </message>
    <message>
        <source>The saved speech folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>La cartella delle registrazioni adesso è %1. Se gli alunni non possono scriverci, cambiate l’impostazione nel riquadro a destra.</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copia di %1</translation>
    </message>
    <message>
        <source>the copying was stopped</source>
        <translation>la copia è stata fermata</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problema in Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Parlara non può salvare nella cartella delle registrazioni scelta. Bisogna cambiarla prima di finire qui.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Avviso sul posto di salvataggio</translation>
    </message>
    <message>
        <source>Parlara was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Parlara screen.</source>
        <translation>Parlara non ha potuto controllare il posto di salvataggio perché non siete entrati come alunno. Per controllarlo, entrate come alunno e provate Parlara.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is set for every computer of the school in %1, which only the school&apos;s administrator can change.</source>
        <translation>La cartella di amministrazione di questo computer è fissata per tutti i computer della scuola in %1, che solo l’amministratore della scuola può cambiare.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is named in %1, which is read before this account&apos;s own and which only the school&apos;s administrator can change.</source>
        <translation>La cartella di amministrazione di questo computer è nominata in %1, che viene letto prima di quello di questo account e che solo l’amministratore della scuola può cambiare.</translation>
    </message>
    <message>
        <source>Parlara&apos;s application folder %1 cannot be written by this account, so it keeps this account&apos;s data in a folder of its own, %2.</source>
        <translation>Questo account non può scrivere nella cartella del programma di Parlara %1, quindi Parlara tiene i dati di questo account in una cartella tutta sua, %2.</translation>
    </message>
    <message>
        <source>Nothing has been changed: the admin folder is still %1.</source>
        <translation>Non è cambiato niente: la cartella di amministrazione è ancora %1.</translation>
    </message>
    <message>
        <source>Use that folder as the admin folder for this account?</source>
        <translation>Usare quella cartella come cartella di amministrazione di questo account?</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t remove the file %1, which names this account&apos;s admin folder. %2</source>
        <translation>Parlara non è riuscito a togliere il file %1, che nomina la cartella di amministrazione di questo account. %2</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account.</source>
        <translation>%1 è ora la cartella di amministrazione di questo account.</translation>
    </message>
    <message>
        <source>Parlara can&apos;t write to its application folder %1, where it keeps the file that names its admin folder for every account%2.</source>
        <translation>Parlara non può scrivere nella sua cartella del programma %1, dove tiene il file che nomina la sua cartella di amministrazione per tutti gli account%2.</translation>
    </message>
    <message>
        <source>Use %1 as the admin folder for this account? Parlara keeps that in %2; other accounts keep theirs.</source>
        <translation>Usare %1 come cartella di amministrazione di questo account? Parlara lo annota in %2; gli altri account tengono la loro.</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account (named in %2).</source>
        <translation>%1 è ora la cartella di amministrazione di questo account (nominata in %2).</translation>
    </message>
</context>
<context>
    <name>parlara::OptionsWindow</name>
    <message>
        <source>Parlara Options</source>
        <translation>Parlara – impostazioni</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso/file</translation>
    </message>
    <message>
        <source>Talking</source>
        <extracomment>The pupils&apos; recording window (&quot;Tell your story&quot;).</extracomment>
        <translation>Parlare</translation>
    </message>
    <message>
        <source>Allow recording to be finished at any time</source>
        <translation>Permetti di finire la registrazione in qualsiasi momento</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. Un-tick this to have pictures shown in random order</source>
        <translation>Mostra le immagini in ordine secondo il nome del file. Senza spunta, escono in ordine casuale</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Qualità della registrazione</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Bassa: 10 min = circa 6 MB</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Media: 10 min = circa 25 MB</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Alta: 10 min = 100 MB (qualità CD)</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Aiuto in più con la tastiera</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Talk and Listen</source>
        <translation>Aiuto in più con la tastiera per Parlare e Ascoltare</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Set 800x600 screen (requires re-start)</source>
        <translation>Schermo 800x600 (dopo il riavvio)</translation>
    </message>
    <message>
        <source>Make pupil windows movable</source>
        <translation>Finestre degli alunni spostabili</translation>
    </message>
    <message>
        <source>Allows pupils to drag windows on the desktop</source>
        <translation>Gli alunni possono spostare le finestre sullo schermo</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Password delle impostazioni</translation>
    </message>
    <message>
        <source>Use this: </source>
        <extracomment>A tick box before the box where the teacher types the password.</extracomment>
        <translation>Questa: </translation>
    </message>
    <message>
        <source>Font for Type something</source>
        <translation>Carattere per «Scrivi qualcosa»</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>font example</source>
        <translation>esempio di carattere</translation>
    </message>
    <message>
        <source>Manage recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Select a recording</source>
        <translation>Scegli una registrazione</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete the selected recording</source>
        <translation>Elimina la registrazione scelta</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open the selected recording&apos;s folder to access files</source>
        <translation>Apri la cartella della registrazione scelta</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Apri tutte</translation>
    </message>
    <message>
        <source>Open the top level recording folder to see all the recordings</source>
        <translation>Apri la cartella principale con tutte le registrazioni</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Salva come video</translation>
    </message>
    <message>
        <source>Make a video of the selected recording to share with families</source>
        <translation>Fai un video della registrazione scelta per le famiglie</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Cambia impostazioni di rete</translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>Guida per l’insegnante</translation>
    </message>
    <message>
        <source>How to set up Parlara, its folders and picture sets</source>
        <translation>Come preparare Parlara, le sue cartelle e i gruppi di immagini</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Salva e usa</translation>
    </message>
    <message>
        <source>Now %1, none of these: choose one to change it.</source>
        <translation>Adesso %1, nessuna di queste: sceglietene una per cambiare.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problema…</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to delete.</source>
        <translation>Scegliete dall’elenco la registrazione da eliminare.</translation>
    </message>
    <message>
        <source>Delete Recording...</source>
        <translation>Elimina registrazione…</translation>
    </message>
    <message>
        <source>Click Yes to delete &apos;%1&apos;</source>
        <translation>Cliccate Sì per eliminare «%1»</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) Parlara couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Errore %1 (%2) Parlara non è riuscito a eliminare tutta la cartella. Forse contiene file di sistema come «thumbs.db»</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to open.</source>
        <translation>Scegliete dall’elenco la registrazione da aprire.</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to save as a video.</source>
        <translation>Scegliete dall’elenco la registrazione da trasformare in video.</translation>
    </message>
    <message>
        <source>Language of Parlara</source>
        <translation>Lingua di Parlara</translation>
    </message>
    <message>
        <source>The language of Parlara&apos;s windows on every computer of the class</source>
        <translation>La lingua delle finestre di Parlara su ogni computer della classe</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Lingua del computer</translation>
    </message>
    <message>
        <source>%1, a link to the folder %2: Parlara never deletes through a link, so that nothing outside the recording is touched.</source>
        <translation>%1, un collegamento alla cartella %2: Parlara non cancella mai attraverso un collegamento, per non toccare niente fuori dalla registrazione.</translation>
    </message>
    <message>
        <source>%1, a folder: Parlara deletes only the files of a recording, never a folder inside it.</source>
        <translation>%1, una cartella: Parlara cancella solo i file di una registrazione, mai una cartella al suo interno.</translation>
    </message>
    <message>
        <source>%1: it could not be deleted.</source>
        <translation>%1: non è stato possibile eliminarlo.</translation>
    </message>
    <message>
        <source>Left in %1:</source>
        <translation>Rimasto in %1:</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Registrazioni della classe</translation>
    </message>
    <message>
        <source>Every recording of the class in one list, to sort, filter and find</source>
        <translation>Tutte le registrazioni della classe in un elenco, da ordinare, filtrare e cercare</translation>
    </message>
    <message>
        <source>Still being recorded</source>
        <translation>Ancora in registrazione</translation>
    </message>
    <message>
        <source>A pupil is still making that recording. It can be used once it has been given a name.</source>
        <translation>Un alunno sta ancora facendo quella registrazione. Si potrà usare quando avrà un nome.</translation>
    </message>
    <message>
        <source>This computer switches its screen to 800x600.</source>
        <translation>Questo computer porta lo schermo a 800x600.</translation>
    </message>
    <message>
        <source>This screen cannot switch: pupils&apos; windows fill it instead.</source>
        <translation>Questo schermo non può cambiare: le finestre degli alunni lo riempiono.</translation>
    </message>
</context>
<context>
    <name>parlara::PasswordPrompt</name>
    <message>
        <source>Parlara Teacher Password</source>
        <translation>Parlara – password dell’insegnante</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Scrivete la password</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <translation>Password dell’insegnante</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the typed password (not the key).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>That is not the password.</source>
        <translation>Questa non è la password.</translation>
    </message>
    <message>
        <source>The stored password is damaged: no password can open this. See &quot;Resetting the teacher password&quot; in the teacher&apos;s guide.</source>
        <translation>La password salvata è rovinata: nessuna password può aprire questo. Vedi «Azzerare la password dell’insegnante» nella guida per l’insegnante.</translation>
    </message>
    <message>
        <source>Please wait 1 second before the next try.</source>
        <translation>Aspettate 1 secondo prima del prossimo tentativo.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Aspettate %1 secondi prima del prossimo tentativo.</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpButton</name>
    <message>
        <source>Picture %1</source>
        <extracomment>Spoken name of a picture button; %1 is its number.</extracomment>
        <translation>Immagine %1</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpRow</name>
    <message>
        <source>Earlier pictures</source>
        <translation>Immagini precedenti</translation>
    </message>
    <message>
        <source>Later pictures</source>
        <translation>Immagini successive</translation>
    </message>
</context>
<context>
    <name>parlara::PictureOrganiser</name>
    <message>
        <source>Parlara picture set problem</source>
        <translation>Problema con i gruppi di immagini</translation>
    </message>
    <message>
        <source>Parlara could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Parlara non ha trovato la cartella %1 dove pensava di trovare i vostri gruppi di immagini. Forse è stata spostata o eliminata. Per sistemare il problema andate nelle impostazioni di rete.</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Scegli un gruppo di immagini da guardare…</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Gruppi di immagini</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>State guardando:</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>Open picture set folders in the file manager to access files directly</source>
        <translation>Apri le cartelle dei gruppi nel gestore dei file per arrivare ai file</translation>
    </message>
    <message>
        <source>Open the chosen picture set&apos;s folder</source>
        <translation>Apri la cartella del gruppo scelto</translation>
    </message>
    <message>
        <source>Open top level of story folders in the file manager</source>
        <translation>Apri la cartella principale delle storie nel gestore dei file</translation>
    </message>
    <message>
        <source>Take the shown picture out of the set (it is kept in &quot;hidden&quot;)</source>
        <translation>Togli dal gruppo l’immagine mostrata (resta in «hidden»)</translation>
    </message>
    <message>
        <source>Bring back every picture taken out of the set</source>
        <translation>Rimetti nel gruppo tutte le immagini tolte</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here... Click &apos;Save picture&apos; to add them </source>
        <translation>Trascinate qui nuove immagini… Cliccate «Salva immagine» per aggiungerle </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Immagine precedente</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Immagine successiva</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Numero dell’immagine</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nome del file dell’immagine</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Con questi pulsanti aggiungete immagini e create nuovi gruppi:</translation>
    </message>
    <message>
        <source>Paste a picture from the clipboard</source>
        <translation>Incolla un’immagine dagli appunti</translation>
    </message>
    <message>
        <source>Save the new picture into the set</source>
        <translation>Salva la nuova immagine nel gruppo</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Crea un nuovo gruppo di immagini</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Torna al menu principale</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) trying to &apos;%3&apos; on Form %4. This means there was some problem loading this particular picture. If you have tried to drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If it&apos;s already part of a picture set, you should remove it using Open selected.</source>
        <extracomment>%3 is a procedure&apos;s name and %4 a form&apos;s name: both stay as they are.</extracomment>
        <translation>Errore %1 (%2) provando &apos;%3&apos; nel modulo %4. C’è stato un problema nel caricare questa immagine. Se l’avete trascinata, forse ha un formato sbagliato (vanno bene .bmp, .gif, .jpg). Se fa già parte di un gruppo, toglietela con «Apri».</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Immagine %1 di %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problema nel guardare</translation>
    </message>
    <message>
        <source>You must select a picture set to browse from the list on the left, or create a new one before you can do this.</source>
        <translation>Prima scegliete un gruppo di immagini dall’elenco a sinistra, oppure createne uno nuovo.</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Ancora nessuna immagine</translation>
    </message>
    <message>
        <source>Organise picture sets</source>
        <translation>Ordina i gruppi di immagini</translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Avete trascinato un file…</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Purtroppo non è stato possibile usare quel file. Forse non è un formato di immagine conosciuto (.bmp, .gif, .jpg), o il programma ha avuto problemi a leggerlo. </translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Salva questa immagine nel gruppo attuale</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>File name of the new picture</source>
        <translation>Nome del file della nuova immagine</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Salva come .jpg: occupa meno spazio.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Salva l’immagine</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Indietro senza salvare</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Scrivete un nome per il nuovo gruppo di immagini</translation>
    </message>
    <message>
        <source>Name of the new picture set</source>
        <translation>Nome del nuovo gruppo</translation>
    </message>
    <message>
        <source>Create the set</source>
        <translation>Crea il gruppo</translation>
    </message>
    <message>
        <source>Back without a new set</source>
        <translation>Indietro senza nuovo gruppo</translation>
    </message>
    <message>
        <source>Dragged picture file - unsaved</source>
        <translation>Immagine trascinata – non salvata</translation>
    </message>
    <message>
        <source>Pasted from clipboard - unsaved</source>
        <translation>Incollata dagli appunti – non salvata</translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problema con gli appunti</translation>
    </message>
    <message>
        <source>Parlara editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>Parlara non è riuscito a caricare un’immagine dagli appunti. Forse negli appunti non c’era nessuna immagine. Copiate di nuovo l’immagine. </translation>
    </message>
    <message>
        <source>Please type a name for the picture.</source>
        <translation>Scrivete un nome per l’immagine.</translation>
    </message>
    <message>
        <source>A picture&apos;s name cannot begin with a full stop: the picture would be hidden and no list would show it. Please choose another name.</source>
        <translation>Il nome di un’immagine non può cominciare con un punto: l’immagine sarebbe nascosta e nessun elenco la mostrerebbe. Scegliete un altro nome.</translation>
    </message>
    <message>
        <source>There is already a picture called %1 in this set. Replace it?</source>
        <translation>In questo gruppo c’è già un’immagine chiamata %1. Sostituirla?</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Errore restituito<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Parlara could not save the picture as %1 (%2). Try another name, or check that the set&apos;s folder can be written.</source>
        <translation>Parlara non è riuscito a salvare l’immagine come %1 (%2). Provate un altro nome, o controllate che nella cartella del gruppo si possa scrivere.</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Immagine non salvata</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Immagine aggiunta</translation>
    </message>
    <message>
        <source>The picture set %1 is no longer in %2. It may have been moved or deleted. The list of picture sets has been read again.</source>
        <translation>Il gruppo %1 non è più in %2. Forse è stato spostato o eliminato. L’elenco dei gruppi è stato letto di nuovo.</translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problema nel togliere immagini</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>In una cartella deve restare almeno un’immagine.</translation>
    </message>
    <message>
        <source>The folder &quot;hidden&quot; of this picture set is a link to another place: %1
Parlara moves pictures only into a set&apos;s own &quot;hidden&quot; folder, so nothing was moved. Replace the link with an ordinary folder to take pictures out.</source>
        <translation>La cartella «hidden» di questo gruppo è un collegamento a un altro posto: %1
Parlara sposta le immagini solo nella cartella «hidden» del gruppo, quindi non è stato spostato niente. Sostituite il collegamento con una cartella normale per togliere immagini.</translation>
    </message>
    <message>
        <source>These files could not be brought back and are still in the folder &quot;hidden&quot;:
%1</source>
        <translation>Questi file non si sono potuti rimettere e sono ancora nella cartella «hidden»:
%1</translation>
    </message>
    <message>
        <source>A picture set&apos;s name cannot begin with a full stop: the set would be hidden and no list would show it. Please choose another name.</source>
        <translation>Il nome di un gruppo non può cominciare con un punto: il gruppo sarebbe nascosto e nessun elenco lo mostrerebbe. Scegliete un altro nome.</translation>
    </message>
    <message>
        <source>Parlara could not create the picture set folder %1. Try another name, or check that the picture sets folder can be written.</source>
        <translation>Parlara non è riuscito a creare la cartella del gruppo %1. Provate un altro nome, o controllate che nella cartella dei gruppi si possa scrivere.</translation>
    </message>
    <message>
        <source>Pictures dragged in</source>
        <translation>Immagini aggiunte</translation>
    </message>
</context>
<context>
    <name>parlara::PlayerWindow</name>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problema con la tua registrazione…</translation>
    </message>
    <message>
        <source>Click to play </source>
        <extracomment>Tooltip of the play button; a pupil reads it.</extracomment>
        <translation>Clicca per ascoltare </translation>
    </message>
    <message>
        <source>Click to pause or un-pause </source>
        <translation>Clicca per mettere in pausa o continuare </translation>
    </message>
    <message>
        <source>Click here to stop</source>
        <translation>Clicca qui per fermare</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Play  Problem</source>
        <translation>Problema nell’ascolto</translation>
    </message>
    <message>
        <source>There was a problem loading your recording (no timing information). Please choose another</source>
        <translation>C’è stato un problema nel caricare la tua registrazione (mancano i tempi). Scegline un’altra</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Per questa registrazione non c’è un file audio da ascoltare.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Il file audio è rovinato.</translation>
    </message>
    <message>
        <source>Listen to what you said</source>
        <translation>Ascolta quello che hai detto</translation>
    </message>
</context>
<context>
    <name>parlara::PupilAnswer</name>
    <message>
        <source>Your teacher&apos;s answer</source>
        <extracomment>The pupil&apos;s button that plays what the teacher said back about the recording.</extracomment>
        <translation>La risposta dell’insegnante</translation>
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
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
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
        <translation>Clicca qui quando sei pronto a registrare</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Clicca qui quando sei pronto per una nuova immagine</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Clicca qui quando hai finito di raccontare la tua storia</translation>
    </message>
    <message>
        <source>Start recording again</source>
        <translation>Registra di nuovo</translation>
    </message>
    <message>
        <source>Click here to start recording</source>
        <translation>Clicca qui per registrare</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Metti in pausa la registrazione</translation>
    </message>
    <message>
        <source>Click here to pause your recording</source>
        <translation>Clicca qui per mettere in pausa la registrazione</translation>
    </message>
    <message>
        <source>End the recording now</source>
        <translation>Finisci adesso la registrazione</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Clicca per tornare al menu</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Accendi e spegni la voce.</translation>
    </message>
    <message>
        <source>%1.    Current Picture Displayed:%2     Tried to save as: %3</source>
        <extracomment>%1 is a technical error line, %2 and %3 are file paths; for the teacher.</extracomment>
        <translation>%1.    Immagine mostrata:%2     Si voleva salvare come: %3</translation>
    </message>
    <message>
        <source>Your recording could not be kept</source>
        <translation>Non è stato possibile conservare la tua registrazione</translation>
    </message>
    <message>
        <source>The place your recording was being saved to has gone, and Parlara could not keep it on this computer either (%1). Please tell your teacher.</source>
        <translation>Il posto dove si salvava la tua registrazione non c’è più, e Parlara non è riuscito a conservarla neanche su questo computer (%1). Dillo alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>Your recording was kept</source>
        <translation>La tua registrazione è stata conservata</translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher.</source>
        <translation>La tua registrazione è stata conservata su questo computer in %1. Dillo alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>Here&apos;s where you record things</source>
        <translation>Qui registri</translation>
    </message>
    <message>
        <source>Click the kind of story your want to tell</source>
        <translation>Clicca sul tipo di storia che vuoi raccontare</translation>
    </message>
    <message>
        <source>Choose something to talk about </source>
        <translation>Scegli di che cosa parlare </translation>
    </message>
    <message>
        <source>Click the pictures you want to use</source>
        <translation>Clicca sulle immagini che vuoi usare</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Use these pictures</source>
        <translation>Usa queste immagini</translation>
    </message>
    <message>
        <source>Click when you have made your choice</source>
        <translation>Clicca quando hai scelto</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problema in Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen in Network options. This needs to be changed before you can make recordings - sorry.</source>
        <translation>Parlara non può salvare nella cartella delle registrazioni scelta nelle impostazioni di rete. Bisogna cambiarla prima di poter registrare. Ci dispiace.</translation>
    </message>
    <message>
        <source>There is not enough room left on the disk to save a recording. Please ask your teacher to make some room: Parlara needs at least %1 MB free in the saved recordings folder.</source>
        <translation>Sul disco non c’è abbastanza spazio per registrare. Chiedi alla maestra o al maestro di fare spazio: Parlara ha bisogno di almeno %1 MB liberi nella cartella delle registrazioni.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Gruppo di immagini vuoto</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>Il gruppo che hai scelto non ha immagini. Scegline un altro.</translation>
    </message>
    <message>
        <source>You are already recording</source>
        <translation>Stai già registrando</translation>
    </message>
    <message>
        <source>Click here to start recording again</source>
        <translation>Clicca qui per continuare a registrare</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>Fermare la registrazione?</translation>
    </message>
    <message>
        <source>You can stop recording and save your work, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Puoi fermarti e salvare il tuo lavoro, ma dopo non potrai continuare questa registrazione. Vuoi davvero fermarti?</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>The microphone stopped</source>
        <translation>Il microfono si è fermato</translation>
    </message>
    <message>
        <source>There is no more room to save your recording, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Non c’è più posto per la tua registrazione, quindi Parlara ha smesso di registrare. Quello che hai detto finora è conservato. Dillo alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>The microphone has stopped working, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Il microfono non funziona più, quindi Parlara ha smesso di registrare. Quello che hai detto finora è conservato. Dillo alla maestra o al maestro.</translation>
    </message>
    <message>
        <source>The sound could not be saved</source>
        <translation>Non è stato possibile salvare il suono</translation>
    </message>
    <message>
        <source>The school network is not answering. Keep talking: your recording goes on, on this computer.</source>
        <translation>La rete della scuola non risponde. Continua a parlare: la tua registrazione va avanti, su questo computer.</translation>
    </message>
    <message>
        <source> The recordings folder may also still hold it, as &quot;%1&quot;.</source>
        <translation> Anche la cartella delle registrazioni può ancora contenerla, come «%1».</translation>
    </message>
    <message>
        <source> Its sound could not be kept here: what was recorded is in the recordings folder, as &quot;%1&quot;.</source>
        <translation> Il suo suono non si è potuto conservare qui: ciò che è stato registrato è nella cartella delle registrazioni, come «%1».</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Salvataggio in corso...</translation>
    </message>
</context>
<context>
    <name>parlara::SpeedPanel</name>
    <message>
        <source>Slide to make the sound slower or faster</source>
        <translation>Scorri per rendere il suono più lento o più veloce</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Con il tasto Esc metti in pausa e riparti.</translation>
    </message>
    <message>
        <source>Escape: pause, and again to go on.
F5 slower, F6 faster. F7 picture before, F8 next picture.
Tab to the letters, arrows to move, Enter to type.</source>
        <translation>Esc: pausa, ancora: continua.
F5 più lento, F6 più veloce. F7 immagine prima, F8 immagine dopo.
Tab alle lettere, frecce per muoverti, Invio per scrivere.</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The playing speed; %1 is a number (100 is the usual speed). Write the percent as your language does (French: &quot;%1 %&quot; with a space).</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
</context>
<context>
    <name>parlara::TranscriptionWindow</name>
    <message>
        <source>Had a problem with that recording, please choose another. </source>
        <translation>C’è stato un problema con quella registrazione, scegline un’altra. </translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Scegli una storia da scrivere</translation>
    </message>
    <message>
        <source>Chose the story you want to type out</source>
        <translation>Scegli la storia che vuoi scrivere</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Clicca per cominciare a scrivere la tua storia</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Clicca per tornare al menu</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Scorri la barra per cambiare il volume</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Ascolta </translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pausa e 5 secondi indietro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 secondi indietro</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 secondi indietro</translation>
    </message>
    <message>
        <source>Sorry - could not load that recording, please try another. %1.</source>
        <translation>Mi dispiace, non si è potuta caricare quella registrazione, provane un’altra. %1.</translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Scrivi la tua storia</translation>
    </message>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problema con la tua registrazione…</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Per questa registrazione non c’è un file audio da ascoltare.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Il file audio è rovinato.</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Scrivi qui la tua storia</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Salva quello che hai scritto</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Stampa quello che hai scritto</translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Copia quello che hai scritto negli appunti</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Have you saved your work?</source>
        <translation>Hai salvato il tuo lavoro?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your work.</source>
        <translation>Clicca Sì se l’hai salvato e vuoi andare al menu. Clicca No per tornare indietro e salvarlo.</translation>
    </message>
    <message>
        <source>Your typing from last time is back, so you can carry on.</source>
        <translation>Quello che avevi scritto l’ultima volta è tornato, puoi continuare.</translation>
    </message>
</context>
<context>
    <name>parlara::VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Scorri la barra per cambiare il volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
</TS>
