<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccentKeySets</name>
    <message>
        <source>French</source>
        <translatorcomment>REVIEW WANTED: written by a developer, not yet read by a native-speaking primary-school teacher. Please have a teacher of this language check every text (short, friendly, no jargon for eight-year-olds) before a release, then remove this note.</translatorcomment>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisch</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>es ist ein Verweis auf eine andere Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>es ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>es ist keine Textdatei</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not a set of keys</source>
        <translation>es nennt „%1“, das ist keine Gruppe von Tasten</translation>
    </message>
    <message>
        <source>it names both all keys and languages</source>
        <translation>es nennt zugleich alle Tasten und Sprachen</translation>
    </message>
    <message>
        <source>it names no set of keys</source>
        <translation>es nennt keine Gruppe von Tasten</translation>
    </message>
    <message>
        <source>Accent Keys Problem</source>
        <translation>Problem mit den Sondertasten</translation>
    </message>
    <message>
        <source>Could not read the accent keys file %1: %2. The transcription window shows all 65 accent keys for now, and the file was left as it is. A teacher can choose the keys again in the Options screen.</source>
        <translation>Die Datei mit den Sondertasten %1 ließ sich nicht lesen: %2. Das Fenster zum Abtippen zeigt vorerst alle 65 Sondertasten, und die Datei bleibt, wie sie ist. Eine Lehrkraft kann die Tasten in den Einstellungen neu wählen.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the accent keys for typing, but had a problem: %1 (%2). The keys chosen stay in use until Parlara ends.</source>
        <translation>Parlara wollte die Sondertasten zum Tippen speichern, aber es gab ein Problem: %1 (%2). Die gewählten Tasten gelten, bis Parlara beendet wird.</translation>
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
        <translation>Parlara ist zurzeit für einen einzelnen Computer eingerichtet. Wenn Sie in einem Netzwerk arbeiten, lesen Sie bitte unter „Netzwerk-Einstellungen“ in den Einstellungen und im Handbuch für Lehrkräfte nach (der Knopf dafür ist in den Einstellungen).</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>Admin-Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Parlara could not reach the admin folder you set:
%1
It may be on a network or a drive that is not connected yet, or it may have been moved. This time Parlara uses its own folder %2 and changes no settings; recordings made now are saved there. The next start uses the admin folder again once it can be reached. If it is gone for good, choose another with &quot;Change network options&quot; in the Options screen.</source>
        <translation>Parlara konnte den eingestellten Admin-Ordner nicht erreichen:
%1
Vielleicht liegt er im Netzwerk oder auf einem Laufwerk, das noch nicht verbunden ist, oder er wurde verschoben. Diesmal nimmt Parlara seinen eigenen Ordner %2 und ändert keine Einstellungen; Aufnahmen von jetzt werden dort gespeichert. Beim nächsten Start wird der Admin-Ordner wieder genommen, sobald er erreichbar ist. Ist er für immer weg, wählen Sie in den Einstellungen mit „Netzwerk-Einstellungen ändern“ einen anderen.</translation>
    </message>
    <message>
        <source>Parlara could not write to its application folder %1, so it keeps its data in %2.</source>
        <translation>Parlara kann nicht in seinen Programmordner %1 schreiben und bewahrt seine Daten deshalb in %2 auf.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problem mit der Einstellungsdatei</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>Die Einstellungsdatei wurde nicht gefunden – Parlara startet mit den Grundeinstellungen.</translation>
    </message>
    <message>
        <source>Parlara was trying to save its current options, but had a problem: %1</source>
        <translation>Parlara wollte die aktuellen Einstellungen speichern, aber es gab ein Problem: %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Fehler beim Lesen oder Schreiben des Geräts: %1</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>Die Einstellungsdatei ließ sich nicht laden – Parlara startet mit den Grundeinstellungen.</translation>
    </message>
    <message>
        <source>The folder name %1 holds a line break</source>
        <translation>Der Ordnername %1 enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>Der Ordner mit den Bildergruppen wurde am eingestellten Ort nicht gefunden. Parlara nimmt wieder den Ort der Installation.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Parlara</source>
        <translation>Der Ordner mit den Bildergruppen wurde auch am Ort der Installation nicht gefunden. Bitte installieren Sie Parlara neu.</translation>
    </message>
    <message>
        <source>Unable to find the save recordings folder in the current location. Changing to original installed location.</source>
        <translation>Der Ordner für die Aufnahmen wurde am eingestellten Ort nicht gefunden. Parlara nimmt wieder den Ort der Installation.</translation>
    </message>
    <message>
        <source>Unable to find save recordings folder in the original location. Recommend you re-install Parlara</source>
        <translation>Der Ordner für die Aufnahmen wurde auch am Ort der Installation nicht gefunden. Bitte installieren Sie Parlara neu.</translation>
    </message>
    <message>
        <source>Parlara left the file %1 as it is.</source>
        <translation>Parlara hat die Datei %1 gelassen, wie sie ist.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept: %1.</source>
        <translation>Eine Kopie davon ließ sich nicht aufbewahren: %1.</translation>
    </message>
    <message>
        <source>A copy of it is kept as %1.</source>
        <translation>Eine Kopie davon ist als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Until a teacher saves the options again, Options and Organise pictures ask for the teacher password built into Parlara (see the teacher&apos;s guide).</source>
        <translation>Bis eine Lehrkraft die Einstellungen wieder speichert, fragen „Einstellungen“ und „Bilder ordnen“ nach dem in Parlara eingebauten Passwort (siehe Handbuch für Lehrkräfte).</translation>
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
        <translation>er liegt in %1 und würde dessen Daten aufnehmen. Bitte wählen Sie einen Ordner außerhalb davon.</translation>
    </message>
    <message>
        <source>there is not enough room there: the data needs %1, and %2 are free.</source>
        <translation>dort ist nicht genug Platz: die Daten brauchen %1, frei sind %2.</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>die Datei %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>Art</name>
    <message>
        <source>Tell your story</source>
        <extracomment>The main menu&apos;s buttons. Each is drawn on a wide button beside a small picture.</extracomment>
        <translation>Erzähl deine Geschichte</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Etwas anhören</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Etwas abtippen</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Teste dein Mikrofon</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A small button: the pupil is done with this window.</extracomment>
        <translation>Fertig</translation>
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
        <translation>Jetzt beenden</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Small buttons beside a picture of a disc, a printer and two sheets.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Open selected</source>
        <extracomment>The teacher&apos;s picture organiser: open the selected picture set.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Alle öffnen</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Bild herausnehmen</translation>
    </message>
    <message>
        <source>Restore deleted</source>
        <extracomment>Bring back the pictures deleted from the set.</extracomment>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Neue Bildergruppe</translation>
    </message>
    <message>
        <source>Open story</source>
        <extracomment>A recorded story.</extracomment>
        <translation>Geschichte öffnen</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Geschichte löschen</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answers of a question box.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The sign that flashes while the pupil is recorded.</extracomment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The sign that flashes while the recording is paused.</extracomment>
        <translation>Pause</translation>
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
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Parlara</source>
        <extracomment>The program&apos;s name in its title pictures: keep it as it is.</extracomment>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Talk about pictures!</source>
        <extracomment>Under the program&apos;s name in the main menu.</extracomment>
        <translation>Erzähl zu Bildern!</translation>
    </message>
    <message>
        <source>I see a tree!</source>
        <extracomment>The introduction: what a boy and a girl say about a picture, and a dog&apos;s bark.</extracomment>
        <translation>Ich sehe einen Baum!</translation>
    </message>
    <message>
        <source>And a sun!</source>
        <translation>Und eine Sonne!</translation>
    </message>
    <message>
        <source>Woof!</source>
        <translation>Wuff!</translation>
    </message>
    <message>
        <source>Click to start!</source>
        <translation>Klick zum Starten!</translation>
    </message>
    <message>
        <source>Ready? Start talking!</source>
        <extracomment>The recording window&apos;s signs: before the pupil starts, after each picture, at the end.</extracomment>
        <translation>Fertig? Fang an zu erzählen!</translation>
    </message>
    <message>
        <source>Next picture, please!</source>
        <translation>Nächstes Bild, bitte!</translation>
    </message>
    <message>
        <source>I have finished!</source>
        <translation>Ich bin fertig!</translation>
    </message>
    <message>
        <source>Talk about anything you like!</source>
        <extracomment>Shown in place of a picture that cannot be shown.</extracomment>
        <translation>Erzähl, was du magst!</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>a recording is already open</source>
        <translation>eine Aufnahme ist schon offen</translation>
    </message>
    <message>
        <source>format refused</source>
        <translation>Format abgelehnt</translation>
    </message>
    <message>
        <source>no recording is open</source>
        <translation>keine Aufnahme ist offen</translation>
    </message>
    <message>
        <source>cannot write the sound file: %1</source>
        <translation>die Tondatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>no microphone (is the sound server running?)</source>
        <translation>kein Mikrofon (läuft der Tondienst?)</translation>
    </message>
    <message>
        <source>the disk is full: no more sound could be saved</source>
        <translation>die Festplatte ist voll: es konnte kein Ton mehr gespeichert werden</translation>
    </message>
    <message>
        <source>the sound server went away: the microphone stopped</source>
        <translation>der Tondienst ist weg: das Mikrofon hat aufgehört</translation>
    </message>
    <message>
        <source>not recording</source>
        <translation>es wird nicht aufgenommen</translation>
    </message>
    <message>
        <source>not paused</source>
        <translation>nicht angehalten</translation>
    </message>
    <message>
        <source>the disk refused part of the sound</source>
        <translation>die Festplatte hat einen Teil des Tons nicht angenommen</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <translation>nichts aufgenommen</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>ein Ordner hat diesen Namen</translation>
    </message>
    <message>
        <source>cannot save %1 (%2); the sound is kept in %3</source>
        <translation>%1 kann nicht gespeichert werden (%2); der Ton ist in %3 aufbewahrt</translation>
    </message>
    <message>
        <source>the network share does not answer</source>
        <translation>die Netzwerkfreigabe antwortet nicht</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>kein Ton</translation>
    </message>
    <message>
        <source>being recorded</source>
        <translation>wird aufgenommen</translation>
    </message>
    <message numerus="yes">
        <source>Yes (%n words)</source>
        <extracomment>In the column &quot;Typed out&quot;: the recording was typed out, in so many words.</extracomment>
        <translation>
            <numerusform>Ja (%n Wort)</numerusform>
            <numerusform>Ja (%n Wörter)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Made</source>
        <extracomment>Column heading: the day and time the recording was made.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column heading: how long the recording is.</extracomment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Picture set</source>
        <extracomment>Column heading: the recording&apos;s picture set (a narrow column: keep it short).</extracomment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Column heading: how many pictures the recording has.</extracomment>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Typed out</source>
        <extracomment>Column heading: whether the recording was typed out.</extracomment>
        <translation>Abgetippt</translation>
    </message>
    <message>
        <source>Heard</source>
        <extracomment>Column heading: whether the teacher ticked the recording as heard.</extracomment>
        <translation>Angehört</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>Column heading: whether the teacher answered the recording.</extracomment>
        <translation>Beantwortet</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <source>The recording &quot;%1&quot; is no longer there: another computer may have moved or deleted it. Nothing was changed.</source>
        <extracomment>%1 is the recording&apos;s name.</extracomment>
        <translation>Die Aufnahme „%1“ ist nicht mehr da: Ein anderer Computer hat sie vielleicht verschoben oder gelöscht. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded. It can be heard and ticked once the pupil has finished.</source>
        <translation>„%1“ wird noch aufgenommen. Sie kann angehört und abgehakt werden, sobald das Kind fertig ist.</translation>
    </message>
    <message>
        <source>Could not note that &quot;%1&quot; was heard (%2). The recording is as it was; the folder may be read-only.</source>
        <extracomment>%1 is the recording&apos;s name, %2 why the folder refused (for example that it is read-only).</extracomment>
        <translation>Konnte nicht vermerken, dass „%1“ angehört wurde (%2). Die Aufnahme ist unverändert; der Ordner ist vielleicht schreibgeschützt.</translation>
    </message>
    <message>
        <source>Could not take away the tick &quot;heard&quot; of &quot;%1&quot; (%2). The recording is as it was; the folder may be read-only.</source>
        <translation>Konnte das Häkchen „Angehört“ von „%1“ nicht entfernen (%2). Die Aufnahme ist unverändert; der Ordner ist vielleicht schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>ClassRowCheck</name>
    <message>
        <source>&quot;%1&quot; is no longer in the saved speech folder: it may have been deleted or renamed on another computer.</source>
        <translation>„%1“ ist nicht mehr im Ordner der Aufnahmen: Vielleicht wurde sie an einem anderen Computer gelöscht oder umbenannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since the list was read (another computer may have renamed or replaced it).</source>
        <translation>„%1“ hat sich geändert, seit die Liste gelesen wurde (vielleicht an einem anderen Computer umbenannt oder ersetzt).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being recorded on another computer just now.</source>
        <translation>„%1“ wird gerade an einem anderen Computer aufgenommen.</translation>
    </message>
</context>
<context>
    <name>ClassVideos</name>
    <message>
        <source>Problem...</source>
        <translation>Problem …</translation>
    </message>
    <message>
        <source>You need to choose one or more recordings from the list to save as videos.</source>
        <translation>Wähle eine oder mehrere Aufnahmen in der Liste, um sie als Videos zu speichern.</translation>
    </message>
    <message>
        <source>Choose the folder for the videos</source>
        <translation>Ordner für die Videos wählen</translation>
    </message>
    <message>
        <source>The videos could not be made. %1 Nothing was saved.</source>
        <translation>Die Videos konnten nicht gemacht werden. %1 Nichts wurde gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these videos are already in that folder. Replace them?</source>
        <extracomment>Yes replaces them, No keeps them and makes only the others.</extracomment>
        <translation>
            <numerusform>%n dieser Videos ist schon in dem Ordner. Ersetzen?</numerusform>
            <numerusform>%n dieser Videos sind schon in dem Ordner. Ersetzen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) saved in %1.</source>
        <translation>
            <numerusform>%n Video in %1 gespeichert.</numerusform>
            <numerusform>%n Videos in %1 gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) could not be made:</source>
        <translation>
            <numerusform>%n Video konnte nicht gemacht werden:</numerusform>
            <numerusform>%n Videos konnten nicht gemacht werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n video(s) not made.</source>
        <translation>
            <numerusform>Abgebrochen: %n Video nicht gemacht.</numerusform>
            <numerusform>Abgebrochen: %n Videos nicht gemacht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as they were:</source>
        <translation>Unverändert gelassen:</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Als Video speichern</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Fehler %1 (%2) in der Prozedur %3 des Formulars %4</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Module %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Fehler %1 (%2) in der Prozedur %3 des Moduls %4</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This picture cannot be shown. Please tell your teacher.</source>
        <translation>Dieses Bild kann nicht gezeigt werden. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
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
        <translation>Der Computer muss neu gestartet werden, damit die Bildschirmeinstellung wirkt</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>Der Grafiktreiber konnte die gewünschte Bildschirmeinstellung nicht einstellen</translation>
    </message>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Diese Bildschirmeinstellung wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>DroppedPictures</name>
    <message>
        <source>it is not a picture file Parlara can use (.bmp, .gif, .jpg).</source>
        <translation>das ist keine Bilddatei, die Parlara benutzen kann (.bmp, .gif, .jpg).</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>sie kann nicht als Bild gelesen werden</translation>
    </message>
    <message>
        <source>it could not be saved (%1).</source>
        <translation>sie konnte nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A picture file the teacher dragged in (%1) and the name it was saved under (%2).</extracomment>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>1 picture was added to %1:</source>
        <translation>1 Bild wurde zu %1 hinzugefügt:</translation>
    </message>
    <message>
        <source>Not taken:</source>
        <translation>Nicht übernommen:</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were added to %1:</source>
        <extracomment>%n pictures (never 1: that has a text of its own) the teacher dragged into the picture set %1; the list of them follows.</extracomment>
        <translation>
            <numerusform>%n Bild wurde zu %1 hinzugefügt:</numerusform>
            <numerusform>%n Bilder wurden zu %1 hinzugefügt:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: parlara --export-video FOLDER.story OUT.mp4</source>
        <translation>Aufruf: parlara --export-video ORDNER.story AUSGABE.mp4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Parlara file problem</source>
        <translation>Dateiproblem in Parlara</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the file you are trying to read from: 
%1</source>
        <translation>Parlara findet die Datei nicht, die gelesen werden soll: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to read from: 
%1</source>
        <translation>Parlara findet das Laufwerk nicht, von dem gelesen werden soll: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to write to in 
%1</source>
        <translation>Parlara findet das Laufwerk nicht, auf das geschrieben werden soll, in 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the folder you are trying to write to in 
%1</source>
        <translation>Parlara findet den Ordner nicht, in den geschrieben werden soll, in 
%1</translation>
    </message>
    <message>
        <source>Parlara was not able to write to this folder:
%1</source>
        <translation>Parlara konnte nicht in diesen Ordner schreiben:
%1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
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
        <translation>keine normale Datei</translation>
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
        <translation>Parlara konnte diesen Ordner nicht in der Dateiverwaltung öffnen:
%1
Es scheint keine Dateiverwaltung installiert zu sein. Sie können den Ordner selbst mit einem Programm öffnen, das Dateien zeigt.</translation>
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
        <translation>Aufruf: parlara
       parlara --export-video ORDNER.story AUSGABE.mp4
       parlara --help

Sprechen üben mit Bildern, für den Sprachunterricht.

Dateien, die Parlara beim Start liest, in dieser Reihenfolge; die erste Verweisdatei, die einen Ordner nennt, gilt:
  1. %1
     nennt den Admin-Ordner für diese Kopie von Parlara
  2. %2
     nennt den Admin-Ordner für jedes Konto dieses Computers
  3. %3
     nennt den Admin-Ordner nur für dieses Konto
  4. parlara.options im Admin-Ordner: die Einstellungen
  5. %6, nur für einen Admin-Ordner noch ohne Einstellungen:
     die Einstellungen, die sein erster Start dort schreibt
Ohne Verweisdatei ist der Admin-Ordner %4, wenn er beschreibbar ist, sonst %5.
Parlara schreibt nie in %7.
</translation>
    </message>
</context>
<context>
    <name>KeptRecordings</name>
    <message>
        <source>cannot make %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <translation>in %1 kann kein Ordner angelegt werden</translation>
    </message>
    <message>
        <source>no sound was found</source>
        <translation>es wurde kein Ton gefunden</translation>
    </message>
    <message>
        <source>%1 kept on %2</source>
        <translation>%1 aufbewahrt auf %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>diesem Computer</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (copy it into the recordings folder to hear it; the recordings folder may also hold what was recorded there, under its first name).</source>
        <translation>Eine Aufnahme wurde auf diesem Computer aufbewahrt, weil ihr Aufnahmeordner nicht erreichbar war: %1 (kopieren Sie sie in den Aufnahmeordner, um sie anzuhören; der Aufnahmeordner kann auch enthalten, was dort aufgenommen wurde, unter ihrem ersten Namen).</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (its sound is not there: it stayed in the recordings folder, under the recording&apos;s first name).</source>
        <translation>Eine Aufnahme wurde auf diesem Computer aufbewahrt, weil ihr Aufnahmeordner nicht erreichbar war: %1 (ihr Ton ist nicht dabei: er blieb im Aufnahmeordner, unter dem ersten Namen der Aufnahme).</translation>
    </message>
    <message>
        <source>A recording that was kept on this computer while the recordings folder could not be reached is back in the recordings folder, as &quot;%1&quot;.</source>
        <translation>Eine Aufnahme, die auf diesem Computer aufbewahrt wurde, weil der Aufnahmeordner nicht erreichbar war, ist wieder im Aufnahmeordner, als „%1“.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>it is a link to another file</source>
        <translation>es ist ein Verweis auf eine andere Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>es ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>es ist keine Textdatei</translation>
    </message>
    <message>
        <source>it names no language</source>
        <translation>es nennt keine Sprache</translation>
    </message>
    <message>
        <source>it names more than one language</source>
        <translation>es nennt mehr als eine Sprache</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not one of Parlara&apos;s languages</source>
        <translation>es nennt „%1“, das ist keine Sprache von Parlara</translation>
    </message>
    <message>
        <source>Language Problem</source>
        <translation>Problem mit der Sprache</translation>
    </message>
    <message>
        <source>Could not read the language file %1: %2. Parlara speaks the desktop&apos;s language for now, and the file was left as it is. A teacher can choose the language again in the Options screen.</source>
        <translation>Die Sprachdatei %1 ließ sich nicht lesen: %2. Parlara spricht vorerst die Sprache des Computers, und die Datei bleibt, wie sie ist. Eine Lehrkraft kann die Sprache in den Einstellungen neu wählen.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the language of its windows, but had a problem: %1 (%2). The language chosen stays in use until Parlara ends.</source>
        <translation>Parlara wollte die Sprache seiner Fenster speichern, aber es gab ein Problem: %1 (%2). Die gewählte Sprache gilt, bis Parlara beendet wird.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>no such sound file: %1</source>
        <translation>keine solche Tondatei: %1</translation>
    </message>
    <message>
        <source>cannot read the sound file: %1</source>
        <translation>die Tondatei lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>nothing is open</source>
        <translation>nichts ist offen</translation>
    </message>
    <message>
        <source>the sound server did not pause</source>
        <translation>der Tondienst hat nicht angehalten</translation>
    </message>
    <message>
        <source>the sound server did not resume</source>
        <translation>der Tondienst hat nicht weitergemacht</translation>
    </message>
    <message>
        <source>nothing is playing</source>
        <translation>es wird nichts abgespielt</translation>
    </message>
</context>
<context>
    <name>MetafileRenderer</name>
    <message>
        <source>The metafile ends inside its header.</source>
        <translation>Die Metadatei endet mitten im Kopf.</translation>
    </message>
    <message>
        <source>This is not a Windows metafile.</source>
        <translation>Das ist keine Windows-Metadatei.</translation>
    </message>
    <message>
        <source>The metafile does not say how large it is.</source>
        <translation>Die Metadatei sagt nicht, wie groß sie ist.</translation>
    </message>
    <message>
        <source>The metafile&apos;s frame is empty.</source>
        <translation>Der Rahmen der Metadatei ist leer.</translation>
    </message>
    <message>
        <source>Nothing to draw.</source>
        <translation>Nichts zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>Mp4Writer</name>
    <message>
        <source>This computer&apos;s FFmpeg has no H.264 encoder (libx264)</source>
        <translation>FFmpeg hat auf diesem Computer keinen H.264-Encoder (libx264)</translation>
    </message>
    <message>
        <source>The video encoder could not be set up</source>
        <translation>Der Video-Encoder ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>The video encoder could not be opened</source>
        <translation>Der Video-Encoder ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>The video stream could not be set up</source>
        <translation>Die Videospur ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>The picture converter could not be set up</source>
        <translation>Die Bildumwandlung ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg has no AAC encoder</source>
        <translation>FFmpeg hat auf diesem Computer keinen AAC-Encoder</translation>
    </message>
    <message>
        <source>The sound encoder could not be set up</source>
        <translation>Der Ton-Encoder ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>The sound encoder could not be opened</source>
        <translation>Der Ton-Encoder ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>The sound stream could not be set up</source>
        <translation>Die Tonspur ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>The sound converter could not be set up</source>
        <translation>Die Tonumwandlung ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>Encoding failed</source>
        <translation>Das Umwandeln ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The video could not be written</source>
        <translation>Das Video ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>The recording&apos;s format cannot be made into a video</source>
        <translation>Das Format der Aufnahme lässt sich nicht zu einem Video machen</translation>
    </message>
    <message>
        <source>The MP4 writer could not be set up</source>
        <translation>Der MP4-Schreiber ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>The video file could not be created</source>
        <translation>Die Videodatei ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>The video file is not open</source>
        <translation>Die Videodatei ist nicht offen</translation>
    </message>
    <message>
        <source>A frame has the wrong size</source>
        <translation>Ein Bild hat die falsche Größe</translation>
    </message>
    <message>
        <source>The sound could not be converted</source>
        <translation>Der Ton ließ sich nicht umwandeln</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>Type mismatch</source>
        <translation>Falscher Typ</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Eingabe hinter dem Dateiende</translation>
    </message>
    <message>
        <source>picture sets folder</source>
        <translation>Ordner mit den Bildergruppen</translation>
    </message>
    <message>
        <source>symbols folder</source>
        <translation>Ordner für Symbole</translation>
    </message>
    <message>
        <source>endings folder</source>
        <translation>Ordner für Schlussbilder</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>saved speech folder</source>
        <translation>Ordner für die Aufnahmen</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The %1 holds a line break, which the options file cannot keep</source>
        <translation>%1 enthält einen Zeilenumbruch, den die Einstellungsdatei nicht speichern kann</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>Das Video kann nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The video could not be written: %1.</source>
        <translation>Das Video ließ sich nicht schreiben: %1.</translation>
    </message>
    <message>
        <source>The video could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Das Video ließ sich nicht als „%1“ speichern: %2.</translation>
    </message>
</context>
<context>
    <name>PictureJumps</name>
    <message>
        <source>Go to where picture %1 was shown (%2)</source>
        <translation>Dorthin, wo Bild %1 gezeigt wurde (%2)</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>Empty Picture</source>
        <translation>Leeres Bild</translation>
    </message>
    <message>
        <source>Bad Quality %</source>
        <translation>Schlechte Qualität %</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>hidden: a link to another folder, not the set&apos;s own</source>
        <translation>hidden: ein Verweis auf einen anderen Ordner, nicht der eigene der Gruppe</translation>
    </message>
</context>
<context>
    <name>PictureShow</name>
    <message>
        <source>This is not a picture file.</source>
        <translation>Das ist keine Bilddatei.</translation>
    </message>
    <message>
        <source>The metafile is too large to be a picture.</source>
        <translation>Die Metadatei ist zu groß für ein Bild.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel).</translation>
    </message>
    <message>
        <source>The file is too large to be a picture.</source>
        <translation>Die Datei ist zu groß für ein Bild.</translation>
    </message>
    <message>
        <source>The picture file is cut off.</source>
        <translation>Die Bilddatei ist abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Path/File access error: the picture lies outside its picture set</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: das Bild liegt außerhalb seiner Bildergruppe</translation>
    </message>
    <message>
        <source>Path/File access error: not a regular file</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: keine normale Datei</translation>
    </message>
    <message>
        <source>Path/File access error: too large to be a picture</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: zu groß für ein Bild</translation>
    </message>
</context>
<context>
    <name>RecordingPicker</name>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Such dir eine Geschichte zum Anhören aus</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Klick auf die Geschichte, die du hören willst</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Hör dir die Geschichte an, die du angeklickt hast</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>not a WAV file</source>
        <translation>keine WAV-Datei</translation>
    </message>
    <message>
        <source>no sound data in the file</source>
        <translation>keine Tondaten in der Datei</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Parlara found a recording that was not finished and kept it as &quot;%1&quot;.</source>
        <translation>Parlara hat eine Aufnahme gefunden, die nicht fertig war, und sie als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Unfinished recording kept</source>
        <translation>Unfertige Aufnahme aufbewahrt</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei gibt es schon</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1</translation>
    </message>
</context>
<context>
    <name>SaveAsVideo</name>
    <message>
        <source>Save as video</source>
        <translation>Als Video speichern</translation>
    </message>
    <message>
        <source>Making a video</source>
        <translation>Ein Video wird gemacht</translation>
    </message>
    <message>
        <source>Videos (*.mp4)</source>
        <translation>Videos (*.mp4)</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot;...</source>
        <translation>Das Video von „%1“ wird gemacht …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; is saved as %2</source>
        <translation>Das Video von „%1“ ist gespeichert als %2</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; could not be made. %2 Nothing was saved.</source>
        <translation>Das Video von „%1“ ließ sich nicht machen. %2 Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot; (%2 of %3)...</source>
        <extracomment>%1 is the pupil&apos;s recording, %2 of %3 counts the videos of the batch.</extracomment>
        <translation>Das Video von „%1“ wird gemacht (%2 von %3) …</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Tell your story</source>
        <translation>Erzähl deine Geschichte</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Etwas anhören</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Etwas abtippen</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Teste dein Mikrofon</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Bilder ordnen</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Dieses Fenster kommt bald.</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
</context>
<context>
    <name>SoundDidNotStart</name>
    <message>
        <source>The sound did not start</source>
        <translation>Der Ton hat nicht angefangen</translation>
    </message>
    <message>
        <source>Parlara could not play the sound. Please ask your teacher to check the speakers.</source>
        <translation>Parlara konnte den Ton nicht abspielen. Bitte frag deine Lehrerin oder deinen Lehrer, ob die Lautsprecher gehen.</translation>
    </message>
</context>
<context>
    <name>StoryFollower</name>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des Bereichs</translation>
    </message>
</context>
<context>
    <name>StoryTimeline</name>
    <message>
        <source>leaves it out</source>
        <translation>lässt es weg</translation>
    </message>
    <message>
        <source>leaves out pictures %1 to %2</source>
        <translation>lässt die Bilder %1 bis %2 weg</translation>
    </message>
    <message>
        <source>Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.</source>
        <translation>Bild %1 kommt bei %2 s, nach dem Ende des Tons bei %3 s: das Video %4.</translation>
    </message>
</context>
<context>
    <name>StoryVideo</name>
    <message>
        <source>&quot;%1&quot; is not a recording: there is no such folder.</source>
        <translation>„%1“ ist keine Aufnahme: es gibt keinen solchen Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: its name does not end in &quot;%2&quot;.</source>
        <translation>„%1“ ist keine Aufnahme: der Name endet nicht auf „%2“.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; holds no sound file.</source>
        <translation>Die Aufnahme „%1“ hat keine Tondatei.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is damaged: it cannot be read as a sound.</source>
        <translation>Die Tondatei „%1“ ist beschädigt: sie lässt sich nicht als Ton lesen.</translation>
    </message>
    <message>
        <source>The timing file of &quot;%1&quot; cannot be read (%2).</source>
        <translation>Die Zeitdatei von „%1“ lässt sich nicht lesen (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: %2.</source>
        <translation>Das Bild „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: that folder belongs to the recording &quot;%2&quot;, and a recording is never written to.</source>
        <translation>Das Video kann nicht in „%1“ gespeichert werden: dieser Ordner gehört zur Aufnahme „%2“, und in eine Aufnahme wird nie geschrieben.</translation>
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
        <translation>Parlara konnte die Datei %1 nicht verwenden, die für alle Computer der Schule gilt (%2). %3 Bitte sagen Sie es der Person, die die Computer der Schule betreut.</translation>
    </message>
    <message>
        <source>Parlara goes on as if it were not there.</source>
        <translation>Parlara macht weiter, als gäbe es sie nicht.</translation>
    </message>
    <message>
        <source>it names no folder</source>
        <translation>sie nennt keinen Ordner</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Parlara starts with its built-in settings.</source>
        <translation>Parlara startet mit seinen eingebauten Einstellungen.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, in Parlara&apos;s application folder.</source>
        <translation>Der Admin-Ordner wird von %1 genannt, im Programmordner von Parlara.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, set for every computer of the school.</source>
        <translation>Der Admin-Ordner wird von %1 genannt, das für alle Computer der Schule gilt.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, for this account only.</source>
        <translation>Der Admin-Ordner wird von %1 genannt, nur für dieses Konto.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps this account&apos;s data in its own folder %1.</source>
        <translation>Keine Datei nennt den Admin-Ordner: Parlara bewahrt die Daten dieses Kontos in einem eigenen Ordner auf, %1.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps its data in %1.</source>
        <translation>Keine Datei nennt den Admin-Ordner: Parlara bewahrt seine Daten in %1 auf.</translation>
    </message>
    <message>
        <source>Admin folder named in the application folder: %1</source>
        <translation>Admin-Ordner im Programmordner genannt: %1</translation>
    </message>
    <message>
        <source>Admin folder set for every computer of the school: %1</source>
        <translation>Admin-Ordner für alle Computer der Schule festgelegt: %1</translation>
    </message>
    <message>
        <source>Admin folder set for this account only: %1</source>
        <translation>Admin-Ordner nur für dieses Konto festgelegt: %1</translation>
    </message>
    <message>
        <source>Admin folder: this account&apos;s own</source>
        <translation>Admin-Ordner: der eigene dieses Kontos</translation>
    </message>
    <message>
        <source>No file names the admin folder</source>
        <translation>Keine Datei nennt den Admin-Ordner</translation>
    </message>
</context>
<context>
    <name>TeacherAnswer</name>
    <message>
        <source>the old note could not be removed</source>
        <translation>die alte Notiz konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>the recording is no longer there</source>
        <translation>die Aufnahme ist nicht mehr da</translation>
    </message>
</context>
<context>
    <name>TimingFields</name>
    <message>
        <source>Type mismatch</source>
        <translation>Falscher Typ</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
</context>
<context>
    <name>TimingFile</name>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; is not a time (%2).</source>
        <translation>Die Zeitdatei ist beschädigt: „%1“ ist keine Zeit (%2).</translation>
    </message>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; comes after &quot;%2&quot; but is earlier.</source>
        <translation>Die Zeitdatei ist beschädigt: „%1“ kommt nach „%2“, ist aber früher.</translation>
    </message>
    <message>
        <source>The pictures of this recording are mixed up. Please tell your teacher.</source>
        <translation>Die Bilder dieser Aufnahme sind durcheinander. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
</context>
<context>
    <name>TypingOutput</name>
    <message>
        <source>Save your typing</source>
        <translation>Deinen Text speichern</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Textdatei (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Your typing could not be saved in
%1
(%2).
It is still here: please try another name or folder.</source>
        <translation>Dein Text ließ sich nicht speichern in
%1
(%2).
Er ist noch da: versuch bitte einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source>There is no printer to print on. Please ask your teacher.</source>
        <translation>Es gibt keinen Drucker. Bitte frag deine Lehrerin oder deinen Lehrer.</translation>
    </message>
    <message>
        <source>Your typing could not be sent to the printer %1. Please ask your teacher.</source>
        <translation>Dein Text ließ sich nicht an den Drucker %1 schicken. Bitte frag deine Lehrerin oder deinen Lehrer.</translation>
    </message>
    <message>
        <source>Your typing was sent to the printer %1.</source>
        <translation>Dein Text wurde an den Drucker %1 geschickt.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es schon.
Möchtest du die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>WavStreamWriter</name>
    <message>
        <source>unsupported sound format</source>
        <translation>Tonformat wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the disk refused the sound file</source>
        <translation>die Festplatte hat die Tondatei nicht angenommen</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeyFrame</name>
    <message>
        <source>Accent keys for Type something</source>
        <translation>Sondertasten für „Etwas abtippen“</translation>
    </message>
    <message>
        <source>All 65 keys</source>
        <translation>Alle 65 Tasten</translation>
    </message>
    <message>
        <source>All 65 accent keys: the accented capitals and small letters of many languages, ß ¡ « » ¿ „</source>
        <translation>Alle 65 Sondertasten: die Großbuchstaben und Kleinbuchstaben mit Akzenten vieler Sprachen, ß ¡ « » ¿ „</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeys</name>
    <message>
        <source>Type %1</source>
        <extracomment>Spoken name of an accent key; %1 is the letter it types.</extracomment>
        <translation>%1 tippen</translation>
    </message>
</context>
<context>
    <name>parlara::AdministratorWordsDialog</name>
    <message>
        <source>For the school&apos;s administrator: every account keeps its Parlara data in a folder of its own as long as %1 does not exist on the computer. To give every computer and account one shared admin folder instead, put the file %1 on every computer, holding one line: the folder&apos;s full path between double quotes.</source>
        <translation>Für die Administration der Schule: Jedes Konto bewahrt seine Parlara-Daten in einem eigenen Ordner auf, solange es %1 auf dem Computer nicht gibt. Um stattdessen allen Computern und Konten einen gemeinsamen Admin-Ordner zu geben, legen Sie die Datei %1 auf jeden Computer, mit einer einzigen Zeile: dem vollen Pfad des Ordners in geraden Anführungszeichen (&quot;).</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator: to give every computer and every account the admin folder %1 from its first start on, put the file %2 on every computer (the Parlara package makes the folder %3), holding this one line:

%4

Pupils need to be able to read the admin folder and teachers to write it; pupils also need to write the folder their recordings go to. Parlara reads the file when its application folder %5 holds no stpath.stp of its own, and never writes into %3.</source>
        <translation>Für die Administration der Schule: Um jedem Computer und jedem Konto vom ersten Start an den Admin-Ordner %1 zu geben, legen Sie die Datei %2 auf jeden Computer (das Parlara-Paket legt den Ordner %3 an), mit dieser einen Zeile:

%4

Schüler müssen den Admin-Ordner lesen und Lehrkräfte ihn beschreiben können; Schüler müssen außerdem in den Ordner schreiben können, in den ihre Aufnahmen kommen. Parlara liest die Datei, wenn sein Programmordner %5 keine eigene stpath.stp enthält, und schreibt nie in %3.</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator</source>
        <translation>Für die Administration der Schule</translation>
    </message>
    <message>
        <source>The line for %1:</source>
        <translation>Die Zeile für %1:</translation>
    </message>
    <message>
        <source>Copy these words</source>
        <translation>Diesen Text kopieren</translation>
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
        <translation>Antwort an %1</translation>
    </message>
    <message>
        <source>Your answer to &quot;%1&quot;</source>
        <extracomment>%1 is the name of the pupil&apos;s recording.</extracomment>
        <translation>Ihre Antwort auf „%1“</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>An&amp;hören</translation>
    </message>
    <message>
        <source>Written &amp;note:</source>
        <translation>Schriftliche &amp;Notiz:</translation>
    </message>
    <message>
        <source>&amp;Save answer</source>
        <translation>Antwort &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Recording your spoken answer: %1 of %2</source>
        <extracomment>While the teacher records: how long so far, and the longest a reply may be.</extracomment>
        <translation>Ihre gesprochene Antwort wird aufgenommen: %1 von %2</translation>
    </message>
    <message>
        <source>New spoken answer (%1), not saved yet.</source>
        <translation>Neue gesprochene Antwort (%1), noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Spoken answer saved (%1).</source>
        <translation>Gesprochene Antwort gespeichert (%1).</translation>
    </message>
    <message>
        <source>No spoken answer yet.</source>
        <translation>Noch keine gesprochene Antwort.</translation>
    </message>
    <message>
        <source>The microphone could not be started (%1). Check the microphone and the sound settings, then try again.</source>
        <translation>Das Mikrofon konnte nicht gestartet werden (%1). Prüfen Sie das Mikrofon und die Toneinstellungen und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The spoken answer could not be kept (%1).</source>
        <translation>Die gesprochene Antwort konnte nicht behalten werden (%1).</translation>
    </message>
    <message>
        <source>The recording stopped by itself: the microphone or the sound server went away. What was recorded is kept here; listen to it, then save it or record again.</source>
        <translation>Die Aufnahme hat von selbst aufgehört: Das Mikrofon oder der Tonserver ist weg. Das Aufgenommene bleibt hier erhalten; hören Sie es an und speichern Sie es dann oder nehmen Sie neu auf.</translation>
    </message>
    <message>
        <source>The spoken answer cannot be played (%1).</source>
        <translation>Die gesprochene Antwort kann nicht abgespielt werden (%1).</translation>
    </message>
    <message>
        <source>A spoken answer is at most %1 long, so the recording has stopped.</source>
        <translation>Eine gesprochene Antwort ist höchstens %1 lang, deshalb wurde die Aufnahme beendet.</translation>
    </message>
    <message>
        <source>Saving your answer...</source>
        <translation>Ihre Antwort wird gespeichert...</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Aufnahmen der Klasse</translation>
    </message>
    <message>
        <source>Another teacher saved an answer to this recording while you were answering it.

Replace their answer with yours?</source>
        <translation>Eine andere Lehrkraft hat eine Antwort auf diese Aufnahme gespeichert, während Sie geantwortet haben.

Die Antwort der anderen Lehrkraft durch Ihre ersetzen?</translation>
    </message>
    <message>
        <source>Your answer is not saved: the other teacher&apos;s answer is kept. Yours stays here until you save it or close this window.</source>
        <translation>Ihre Antwort ist nicht gespeichert: Die Antwort der anderen Lehrkraft bleibt erhalten. Ihre bleibt hier, bis Sie sie speichern oder dieses Fenster schließen.</translation>
    </message>
    <message>
        <source>Another teacher is saving an answer to this recording just now. Your answer is still here: save it again in a moment.</source>
        <translation>Eine andere Lehrkraft speichert gerade eine Antwort auf diese Aufnahme. Ihre Antwort ist noch hier: Speichern Sie sie gleich noch einmal.</translation>
    </message>
    <message>
        <source>A pupil is still making this recording: it can be answered when it is finished. Your answer is still here.</source>
        <translation>Ein Kind nimmt diese Aufnahme noch auf: Sie kann beantwortet werden, wenn sie fertig ist. Ihre Antwort ist noch hier.</translation>
    </message>
    <message>
        <source>The answer could not be saved (%1). It is still here: save it again when the recording&apos;s folder can be written.</source>
        <translation>Die Antwort konnte nicht gespeichert werden (%1). Sie ist noch hier: Speichern Sie sie erneut, sobald in den Ordner der Aufnahme geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Your answer is saved. The pupil hears it in &quot;Listen to something&quot;.</source>
        <translation>Ihre Antwort ist gespeichert. Das Kind hört sie unter „Etwas anhören“.</translation>
    </message>
    <message>
        <source>Your answer is not saved. Close without saving it?</source>
        <translation>Ihre Antwort ist nicht gespeichert. Schließen, ohne sie zu speichern?</translation>
    </message>
</context>
<context>
    <name>parlara::ClassListenPanel</name>
    <message>
        <source>Choose a recording in the list to hear it.</source>
        <translation>Wählen Sie eine Aufnahme in der Liste, um sie anzuhören.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Play or pause (Ctrl+Space)</source>
        <translation>Abspielen oder anhalten (Strg+Leertaste)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Back &amp;5</source>
        <extracomment>A button that goes back 5 seconds in the sound; narrow, keep it short.</extracomment>
        <translation>Zurück &amp;5</translation>
    </message>
    <message>
        <source>Back 5 seconds</source>
        <translation>5 Sekunden zurück</translation>
    </message>
    <message>
        <source>Back 1&amp;0</source>
        <translation>Zurück 1&amp;0</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Back &amp;20</source>
        <translation>Zurück &amp;20</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 Sekunden zurück</translation>
    </message>
    <message>
        <source>Not typed out yet.</source>
        <extracomment>Shown in the box of the pupil&apos;s typing when the recording has none.</extracomment>
        <translation>Noch nicht abgetippt.</translation>
    </message>
    <message>
        <source>The pupil&apos;s typing</source>
        <translation>Der abgetippte Text des Kindes</translation>
    </message>
    <message>
        <source>&amp;Heard</source>
        <extracomment>The teacher&apos;s tick: this recording has been listened to.</extracomment>
        <translation>An&amp;gehört</translation>
    </message>
    <message>
        <source>Tick when you have heard this recording (Alt+H)</source>
        <translation>Abhaken, wenn Sie diese Aufnahme angehört haben (Alt+G)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded: it can be heard once it is finished.</source>
        <translation>„%1“ wird noch aufgenommen: Sie kann angehört werden, sobald sie fertig ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there: another computer may have moved or deleted it.</source>
        <translation>„%1“ ist nicht mehr da: Ein anderer Computer hat sie vielleicht verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Its timing is damaged.</source>
        <translation>Ihre Zeitdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Sie hat keinen Ton.</translation>
    </message>
    <message>
        <source>Its sound is damaged.</source>
        <translation>Ihr Ton ist beschädigt.</translation>
    </message>
    <message>
        <source>%1: Ctrl+Space plays and pauses, Ctrl+Down goes to the next recording.</source>
        <translation>%1: Strg+Leertaste spielt ab und hält an, Strg+Pfeil nach unten geht zur nächsten Aufnahme.</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Aufnahmen der Klasse</translation>
    </message>
    <message>
        <source>This recording has no sound to play.</source>
        <translation>Diese Aufnahme hat keinen Ton zum Abspielen.</translation>
    </message>
    <message>
        <source>The sound of this recording is damaged.</source>
        <translation>Der Ton dieser Aufnahme ist beschädigt.</translation>
    </message>
    <message>
        <source>The sound did not start. Please check the speakers and the sound settings of the computer.</source>
        <translation>Der Ton ist nicht angelaufen. Bitte prüfen Sie die Lautsprecher und die Toneinstellungen des Computers.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
</context>
<context>
    <name>parlara::ClassRecordingsWindow</name>
    <message>
        <source>Class recordings</source>
        <translation>Aufnahmen der Klasse</translation>
    </message>
    <message>
        <source>Type part of a name</source>
        <extracomment>Shown in the empty search field, which is narrow: keep it short.</extracomment>
        <translation>Teil eines Namens</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Picture &amp;set:</source>
        <translation>&amp;Bildergruppe:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Tag:</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Reverse order</source>
        <translation>&amp;Umgekehrt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>All picture sets</source>
        <translation>Alle Bildergruppen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle Tage</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1</source>
        <extracomment>%n recordings are shown, out of the %1 of the class (the others are filtered out).</extracomment>
        <translation>
            <numerusform>%n von %1 Aufnahmen gezeigt</numerusform>
            <numerusform>%n von %1 Aufnahmen gezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a video of each chosen recording to share with families</source>
        <translation>Von jeder gewählten Aufnahme ein Video für die Familien machen</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1 so far; still reading...</source>
        <extracomment>The list is still being read (from a network share, say): more rows are coming.</extracomment>
        <translation>
            <numerusform>Bisher %n von %1 gezeigt; es wird noch gelesen …</numerusform>
            <numerusform>Bisher %n von %1 gezeigt; es wird noch gelesen …</numerusform>
        </translation>
    </message>
    <message>
        <source>The list is read again.</source>
        <translation>Die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>Save as &amp;video</source>
        <translation>Als &amp;Video speichern</translation>
    </message>
    <message>
        <source>&amp;Answer...</source>
        <translation>Ant&amp;worten...</translation>
    </message>
</context>
<context>
    <name>parlara::FolderProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>HOPPLA – Probleme</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Parlara  found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Entschuldigung, dass Sie das lesen müssen. Dieses Fenster zeigt Probleme, die Parlara beim Start mit Ihren Netzwerk-Einstellungen gefunden hat. Parlara hat versucht, alles so zurückzusetzen, dass es weiter funktioniert, aber vielleicht klappt das nicht. Sehen Sie sich bitte bald die Netzwerk-Einstellungen an.</translation>
    </message>
    <message>
        <source>Quit Parlara</source>
        <translation>Parlara beenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>parlara::GuideWindow</name>
    <message>
        <source>Parlara teacher&apos;s guide</source>
        <translation>Parlara – Handbuch für Lehrkräfte</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide could not be found. It belongs in:
%1
Installing Parlara again puts it back.</source>
        <translation>Das Handbuch für Lehrkräfte wurde nicht gefunden. Es gehört hierhin:
%1
Wenn Sie Parlara neu installieren, ist es wieder da.</translation>
    </message>
    <message>
        <source>Close the guide</source>
        <translation>Handbuch schließen</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Auf diesem Computer: %1</translation>
    </message>
</context>
<context>
    <name>parlara::IntroWindow</name>
    <message>
        <source>Parlara introduction</source>
        <translation>Parlara – Start</translation>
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
        <translation>Wie laut das Mikrofon dich hört</translation>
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
        <translation>Erzähl eine Geschichte zu Bildern</translation>
    </message>
    <message>
        <source>Listen to a story</source>
        <translation>Hör dir eine Geschichte an</translation>
    </message>
    <message>
        <source>Type out a story</source>
        <translation>Tipp eine Geschichte ab</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Teste dein Mikrofon</translation>
    </message>
    <message>
        <source>Finish and close Parlara</source>
        <translation>Fertig, Parlara schließen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Bilder ordnen</translation>
    </message>
    <message>
        <source>No Recordings!</source>
        <translation>Keine Aufnahmen!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any recordings yet</source>
        <translation>Du hast noch keine Aufnahmen gespeichert</translation>
    </message>
    <message>
        <source>Recordings cannot be reached</source>
        <translation>Die Aufnahmen sind nicht erreichbar</translation>
    </message>
    <message>
        <source>The recordings folder cannot be reached. Please tell your teacher.</source>
        <translation>Parlara kommt nicht an den Ordner mit den Aufnahmen. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
</context>
<context>
    <name>parlara::MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>J</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The key that answers No: the first letter of the translated word &quot;No&quot;.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The Enter key, as keyboards of the language label it.</extracomment>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>parlara::MicrophoneCheckWindow</name>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads,volume etc.</source>
        <translation>Prüf zuerst, ob deine Lautsprecher gehen. Klick auf diesen Knopf. Hörst du nichts, prüf Kabel, Lautstärke und so weiter.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Lautsprecher prüfen</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Drück auf Aufnehmen und sag ein paar Wörter.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Drück auf Abspielen und hör dir an, was du aufgenommen hast.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Close the microphone check</source>
        <translation>Mikrofontest schließen</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Prüf dein Mikrofon</translation>
    </message>
    <message>
        <source>The microphone has stopped working. Please tell your teacher.</source>
        <translation>Das Mikrofon geht nicht mehr. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>The speakers have stopped working. Please tell your teacher.</source>
        <translation>Die Lautsprecher gehen nicht mehr. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>That was a minute, so the test recording has stopped. Press Play to hear it.</source>
        <translation>Das war eine Minute, deshalb hat die Testaufnahme aufgehört. Drück auf Abspielen, um sie zu hören.</translation>
    </message>
    <message>
        <source>Press again to stop recording</source>
        <translation>Drück noch einmal, um aufzuhören</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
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
        <translation>Gib deiner Aufnahme einen Namen</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Aufnahme speichern</translation>
    </message>
    <message>
        <source>Do you want to replace a recording?</source>
        <translation>Willst du eine Aufnahme ersetzen?</translation>
    </message>
    <message>
        <source>The name you have chosen for you recording is already being used. Your current recording will replace it. Click Yes to go on saving, No to choose another name.</source>
        <translation>Den Namen, den du gewählt hast, gibt es schon. Deine neue Aufnahme ersetzt die alte. Klick auf Ja, um zu speichern, oder auf Nein, um einen anderen Namen zu wählen.</translation>
    </message>
    <message>
        <source>Not all of your recording was saved</source>
        <translation>Nicht alles von deiner Aufnahme wurde gespeichert</translation>
    </message>
    <message>
        <source>Your pictures and what Parlara could save of your sound have been kept, but not everything you said could be saved. Please tell your teacher.</source>
        <translation>Deine Bilder und der Ton, den Parlara speichern konnte, sind aufbewahrt, aber nicht alles, was du gesagt hast. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>You have finished recording!</source>
        <translation>Deine Aufnahme ist fertig!</translation>
    </message>
    <message>
        <source>Your pictures and everything you said have been recorded. Now it is time to play them back!</source>
        <translation>Deine Bilder und alles, was du gesagt hast, sind aufgenommen. Jetzt kannst du sie dir anhören!</translation>
    </message>
    <message>
        <source>No sound was recorded</source>
        <translation>Es wurde kein Ton aufgenommen</translation>
    </message>
    <message>
        <source>Your pictures have been kept, but Parlara could not record any sound. Please ask your teacher to check the microphone.</source>
        <translation>Deine Bilder sind aufbewahrt, aber Parlara konnte keinen Ton aufnehmen. Bitte frag deine Lehrerin oder deinen Lehrer, ob das Mikrofon geht.</translation>
    </message>
    <message>
        <source>Your recording is safe</source>
        <translation>Deine Aufnahme ist sicher</translation>
    </message>
    <message>
        <source>Parlara could not give your recording that name, so it has been kept as &quot;%1&quot;. Your teacher can give it a new name later.</source>
        <translation>Parlara konnte deiner Aufnahme diesen Namen nicht geben, deshalb heißt sie „%1“. Deine Lehrerin oder dein Lehrer kann ihr später einen neuen Namen geben.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Aufnahme wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>parlara::NetworkSetupWindow</name>
    <message>
        <source>Parlara Networking</source>
        <translation>Parlara – Netzwerk</translation>
    </message>
    <message>
        <source>If Parlara is working the way you want, don&apos;t touch any of this.</source>
        <translation>Wenn Parlara so arbeitet, wie Sie es wollen, ändern Sie hier bitte nichts.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Admin-Ordner (Schüler lesen, Lehrkräfte schreiben)</translation>
    </message>
    <message>
        <source>To run Parlara on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Damit Parlara im Netzwerk läuft, muss sein Admin-Ordner an einem Ort liegen, den Schüler lesen und Lehrkräfte beschreiben können. Dafür müssen Sie einmal in den Programmordner schreiben können. Auf einem einzelnen Computer, oder wenn Ihr Netzwerk das Schreiben im Programmordner erlaubt, klicken Sie einfach auf „Programmordner nehmen“.</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Programmordner nehmen</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Admin-Ordner im Netzwerk wählen:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Sie können hier einen Ordner eintippen – er wird für Sie angelegt.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved speech will be copied and the saved speech location changed if the speech folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Wenn Sie auf den Knopf unten klicken, werden alle Bildergruppen an den neuen Ort kopiert. Die Aufnahmen werden kopiert und ihr Ort geändert, wenn der Aufnahmeordner erreichbar ist – siehe die Spalte rechts. Das kann einige Minuten dauern. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Meinen neuen Ordner nehmen</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Den im Fenster oben gewählten Ordner einstellen</translation>
    </message>
    <message>
        <source>Saved Recordings folder  (pupil-writable)</source>
        <translation>Ordner für Aufnahmen (Schüler schreiben)</translation>
    </message>
    <message>
        <source>The Saved Speech folder is where pupils speech and pictures are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>Im Aufnahmeordner werden die Stimmen und Bilder der Schüler nach der Aufnahme gespeichert. Er liegt zuerst im Admin-Ordner – können Schüler dort schreiben, ist das ein guter Platz. Sie können ihn aber auch so festlegen: </translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Ordner „Dokumente“ jedes Schülers nehmen</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Ordner von Hand eintippen: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Vorhandenen Ordner unten wählen:</translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Legt den Ordner im Bereich des Schülers an.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Speichern und nehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Entschuldigung</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>Auf dieses Laufwerk kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Parlara Save setup</source>
        <translation>Parlara – Speicherort</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t write the file %1, which tells it where its admin folder is%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara konnte die Datei %1 nicht schreiben, die ihm sagt, wo sein Admin-Ordner ist%2. Nichts wurde geändert: der Admin-Ordner ist weiter %3.</translation>
    </message>
    <message>
        <source>Parlara admin message</source>
        <translation>Parlara – Nachricht</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Alles in Ordnung.</translation>
    </message>
    <message>
        <source>Parlara Admin/Save folder</source>
        <translation>Parlara – Admin-/Aufnahmeordner</translation>
    </message>
    <message>
        <source>Parlara&apos;s admin. folder is: %1</source>
        <translation>Der Admin-Ordner von Parlara ist: %1</translation>
    </message>
    <message>
        <source>Parlara&apos;s Saved Speech folder is: %1</source>
        <translation>Der Aufnahmeordner von Parlara ist: %1</translation>
    </message>
    <message>
        <source>Current admin path is: %1</source>
        <translation>Aktueller Admin-Pfad: %1</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>Ordner nicht beschreibbar</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>In den gewählten Ordner kann nicht geschrieben werden. Der neue Pfad wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Created Directory: %1</source>
        <translation>Ordner angelegt: %1</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>Ihr bisheriger und Ihr neuer Admin-Pfad sind gleich: %1. Nichts zu ändern</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 What was copied has been removed. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara konnte seine Daten nicht nach %1 verschieben: %2 Was schon kopiert war, wurde entfernt. Nichts wurde geändert: der Admin-Ordner ist weiter %3.</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara konnte seine Daten nicht nach %1 verschieben: %2 Nichts wurde geändert: der Admin-Ordner ist weiter %3.</translation>
    </message>
    <message>
        <source>Current admin folder is: %1</source>
        <translation>Aktueller Admin-Ordner: %1</translation>
    </message>
    <message>
        <source>Changing saved speech location</source>
        <translation>Ort der Aufnahmen wird geändert</translation>
    </message>
    <message>
        <source>The saved speech folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>Der Aufnahmeordner ist jetzt %1. Können Schüler dort nicht schreiben, ändern Sie die Einstellung im Feld rechts.</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <source>the copying was stopped</source>
        <translation>das Kopieren wurde gestoppt</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problem in Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Parlara kann nicht in den gewählten Aufnahmeordner speichern. Das muss geändert werden, bevor Sie hier fertig sind.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Warnung zum Speicherort</translation>
    </message>
    <message>
        <source>Parlara was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Parlara screen.</source>
        <translation>Parlara konnte den Speicherort nicht prüfen, weil Sie nicht als Schüler angemeldet sind. Melden Sie sich zum Prüfen als Schüler an und probieren Sie Parlara aus.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is set for every computer of the school in %1, which only the school&apos;s administrator can change.</source>
        <translation>Der Admin-Ordner dieses Computers ist für alle Computer der Schule in %1 festgelegt, was nur die Administration der Schule ändern kann.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is named in %1, which is read before this account&apos;s own and which only the school&apos;s administrator can change.</source>
        <translation>Der Admin-Ordner dieses Computers wird in %1 genannt; diese Datei wird vor der dieses Kontos gelesen, und nur die Administration der Schule kann sie ändern.</translation>
    </message>
    <message>
        <source>Parlara&apos;s application folder %1 cannot be written by this account, so it keeps this account&apos;s data in a folder of its own, %2.</source>
        <translation>Dieses Konto kann nicht in den Programmordner von Parlara %1 schreiben; Parlara bewahrt die Daten dieses Kontos deshalb in einem eigenen Ordner auf, %2.</translation>
    </message>
    <message>
        <source>Nothing has been changed: the admin folder is still %1.</source>
        <translation>Nichts wurde geändert: der Admin-Ordner ist weiter %1.</translation>
    </message>
    <message>
        <source>Use that folder as the admin folder for this account?</source>
        <translation>Diesen Ordner als Admin-Ordner für dieses Konto nehmen?</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t remove the file %1, which names this account&apos;s admin folder. %2</source>
        <translation>Parlara konnte die Datei %1 nicht entfernen, die den Admin-Ordner dieses Kontos nennt. %2</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account.</source>
        <translation>%1 ist jetzt der Admin-Ordner dieses Kontos.</translation>
    </message>
    <message>
        <source>Parlara can&apos;t write to its application folder %1, where it keeps the file that names its admin folder for every account%2.</source>
        <translation>Parlara kann nicht in seinen Programmordner %1 schreiben, wo die Datei liegt, die seinen Admin-Ordner für alle Konten nennt%2.</translation>
    </message>
    <message>
        <source>Use %1 as the admin folder for this account? Parlara keeps that in %2; other accounts keep theirs.</source>
        <translation>%1 als Admin-Ordner für dieses Konto nehmen? Parlara hält das in %2 fest; andere Konten behalten ihren.</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account (named in %2).</source>
        <translation>%1 ist jetzt der Admin-Ordner dieses Kontos (genannt in %2).</translation>
    </message>
</context>
<context>
    <name>parlara::OptionsWindow</name>
    <message>
        <source>Parlara Options</source>
        <translation>Parlara – Einstellungen</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Talking</source>
        <extracomment>The pupils&apos; recording window (&quot;Tell your story&quot;).</extracomment>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Allow recording to be finished at any time</source>
        <translation>Aufnahme darf jederzeit beendet werden</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. Un-tick this to have pictures shown in random order</source>
        <translation>Bilder nach Dateinamen der Reihe nach zeigen. Ohne Häkchen kommen die Bilder in zufälliger Reihenfolge</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Qualität der Aufnahme</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Niedrig: 10 Min. = etwa 6 MB</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Mittel: 10 Min. = etwa 25 MB</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Hoch: 10 Min. = 100 MB (CD-Qualität)</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Zusätzliche Tastatur-Hilfe</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Talk and Listen</source>
        <translation>Zusätzliche Tastatur-Hilfe beim Erzählen und Anhören</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Set 800x600 screen (requires re-start)</source>
        <translation>Bildschirm auf 800x600 stellen (nach Neustart)</translation>
    </message>
    <message>
        <source>Make pupil windows movable</source>
        <translation>Schülerfenster verschiebbar machen</translation>
    </message>
    <message>
        <source>Allows pupils to drag windows on the desktop</source>
        <translation>Schüler können die Fenster auf dem Bildschirm verschieben</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Passwort für die Einstellungen</translation>
    </message>
    <message>
        <source>Use this: </source>
        <extracomment>A tick box before the box where the teacher types the password.</extracomment>
        <translation>Dieses: </translation>
    </message>
    <message>
        <source>Font for Type something</source>
        <translation>Schrift für „Etwas abtippen“</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>font example</source>
        <translation>Schriftbeispiel</translation>
    </message>
    <message>
        <source>Manage recordings</source>
        <translation>Aufnahmen verwalten</translation>
    </message>
    <message>
        <source>Select a recording</source>
        <translation>Aufnahme wählen</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Aufnahme löschen</translation>
    </message>
    <message>
        <source>Delete the selected recording</source>
        <translation>Die gewählte Aufnahme löschen</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Aufnahme öffnen</translation>
    </message>
    <message>
        <source>Open the selected recording&apos;s folder to access files</source>
        <translation>Den Ordner der gewählten Aufnahme öffnen</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Alle öffnen</translation>
    </message>
    <message>
        <source>Open the top level recording folder to see all the recordings</source>
        <translation>Den obersten Aufnahmeordner mit allen Aufnahmen öffnen</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Als Video speichern</translation>
    </message>
    <message>
        <source>Make a video of the selected recording to share with families</source>
        <translation>Ein Video der gewählten Aufnahme machen, für die Familien</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Netzwerk-Einstellungen ändern</translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>Handbuch für Lehrkräfte</translation>
    </message>
    <message>
        <source>How to set up Parlara, its folders and picture sets</source>
        <translation>So richten Sie Parlara, seine Ordner und Bildergruppen ein</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Speichern und nehmen</translation>
    </message>
    <message>
        <source>Now %1, none of these: choose one to change it.</source>
        <translation>Jetzt %1, keiner davon: wählen Sie einen, um es zu ändern.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problem …</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to delete.</source>
        <translation>Wählen Sie zum Löschen eine Aufnahme aus der Liste.</translation>
    </message>
    <message>
        <source>Delete Recording...</source>
        <translation>Aufnahme löschen …</translation>
    </message>
    <message>
        <source>Click Yes to delete &apos;%1&apos;</source>
        <translation>Klicken Sie auf Ja, um „%1“ zu löschen</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) Parlara couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Fehler %1 (%2) Parlara konnte den Ordner nicht ganz löschen. Vielleicht enthält er Systemdateien wie „thumbs.db“</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to open.</source>
        <translation>Wählen Sie zum Öffnen eine Aufnahme aus der Liste.</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to save as a video.</source>
        <translation>Wählen Sie eine Aufnahme aus der Liste, um ein Video zu machen.</translation>
    </message>
    <message>
        <source>Language of Parlara</source>
        <translation>Sprache von Parlara</translation>
    </message>
    <message>
        <source>The language of Parlara&apos;s windows on every computer of the class</source>
        <translation>Die Sprache der Fenster von Parlara auf jedem Computer der Klasse</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Computers</translation>
    </message>
    <message>
        <source>%1, a link to the folder %2: Parlara never deletes through a link, so that nothing outside the recording is touched.</source>
        <translation>%1, ein Verweis auf den Ordner %2: Parlara löscht nie durch einen Verweis hindurch, damit nichts außerhalb der Aufnahme berührt wird.</translation>
    </message>
    <message>
        <source>%1, a folder: Parlara deletes only the files of a recording, never a folder inside it.</source>
        <translation>%1, ein Ordner: Parlara löscht nur die Dateien einer Aufnahme, nie einen Ordner darin.</translation>
    </message>
    <message>
        <source>%1: it could not be deleted.</source>
        <translation>%1: ließ sich nicht löschen.</translation>
    </message>
    <message>
        <source>Left in %1:</source>
        <translation>In %1 geblieben:</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Aufnahmen der Klasse</translation>
    </message>
    <message>
        <source>Every recording of the class in one list, to sort, filter and find</source>
        <translation>Alle Aufnahmen der Klasse in einer Liste, zum Sortieren, Filtern und Suchen</translation>
    </message>
    <message>
        <source>Still being recorded</source>
        <translation>Wird noch aufgenommen</translation>
    </message>
    <message>
        <source>A pupil is still making that recording. It can be used once it has been given a name.</source>
        <translation>Ein Kind nimmt das noch auf. Sie können die Aufnahme verwenden, sobald sie einen Namen hat.</translation>
    </message>
    <message>
        <source>This computer switches its screen to 800x600.</source>
        <translation>Dieser Computer stellt den Bildschirm auf 800x600 um.</translation>
    </message>
    <message>
        <source>This screen cannot switch: pupils&apos; windows fill it instead.</source>
        <translation>Dieser Bildschirm kann nicht umschalten: Die Schülerfenster füllen ihn.</translation>
    </message>
</context>
<context>
    <name>parlara::PasswordPrompt</name>
    <message>
        <source>Parlara Teacher Password</source>
        <translation>Parlara – Passwort der Lehrkraft</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <translation>Passwort der Lehrkraft</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the typed password (not the key).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>That is not the password.</source>
        <translation>Das ist nicht das Passwort.</translation>
    </message>
    <message>
        <source>The stored password is damaged: no password can open this. See &quot;Resetting the teacher password&quot; in the teacher&apos;s guide.</source>
        <translation>Das gespeicherte Passwort ist beschädigt: kein Passwort kann das öffnen. Siehe „Das Passwort der Lehrkraft zurücksetzen“ im Handbuch für Lehrkräfte.</translation>
    </message>
    <message>
        <source>Please wait 1 second before the next try.</source>
        <translation>Bitte warten Sie 1 Sekunde bis zum nächsten Versuch.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Bitte warten Sie %1 Sekunden bis zum nächsten Versuch.</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpButton</name>
    <message>
        <source>Picture %1</source>
        <extracomment>Spoken name of a picture button; %1 is its number.</extracomment>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpRow</name>
    <message>
        <source>Earlier pictures</source>
        <translation>Frühere Bilder</translation>
    </message>
    <message>
        <source>Later pictures</source>
        <translation>Spätere Bilder</translation>
    </message>
</context>
<context>
    <name>parlara::PictureOrganiser</name>
    <message>
        <source>Parlara picture set problem</source>
        <translation>Problem mit den Bildergruppen</translation>
    </message>
    <message>
        <source>Parlara could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Parlara hat den Ordner %1 nicht gefunden, in dem Ihre Bildergruppen sein sollten. Vielleicht wurde er verschoben oder gelöscht. Um das zu beheben, gehen Sie zu den Netzwerk-Einstellungen.</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Bildergruppe zum Ansehen wählen …</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Bildergruppen</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>Sie sehen gerade:</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Open picture set folders in the file manager to access files directly</source>
        <translation>Ordner der Bildergruppen in der Dateiverwaltung öffnen, um direkt an die Dateien zu kommen</translation>
    </message>
    <message>
        <source>Open the chosen picture set&apos;s folder</source>
        <translation>Den Ordner der gewählten Bildergruppe öffnen</translation>
    </message>
    <message>
        <source>Open top level of story folders in the file manager</source>
        <translation>Obersten Ordner der Geschichten in der Dateiverwaltung öffnen</translation>
    </message>
    <message>
        <source>Take the shown picture out of the set (it is kept in &quot;hidden&quot;)</source>
        <translation>Das gezeigte Bild aus der Gruppe nehmen (es bleibt in „hidden“)</translation>
    </message>
    <message>
        <source>Bring back every picture taken out of the set</source>
        <translation>Alle herausgenommenen Bilder wieder in die Gruppe holen</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here... Click &apos;Save picture&apos; to add them </source>
        <translation>Neue Bilder hierher ziehen … Mit „Bild speichern“ kommen sie dazu </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Voriges Bild</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Dateiname des Bildes</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Mit diesen Knöpfen fügen Sie Bilder hinzu und legen neue Bildergruppen an:</translation>
    </message>
    <message>
        <source>Paste a picture from the clipboard</source>
        <translation>Ein Bild aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Save the new picture into the set</source>
        <translation>Das neue Bild in die Gruppe speichern</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Neue Bildergruppe anlegen</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) trying to &apos;%3&apos; on Form %4. This means there was some problem loading this particular picture. If you have tried to drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If it&apos;s already part of a picture set, you should remove it using Open selected.</source>
        <extracomment>%3 is a procedure&apos;s name and %4 a form&apos;s name: both stay as they are.</extracomment>
        <translation>Fehler %1 (%2) bei &apos;%3&apos; im Formular %4. Beim Laden dieses Bildes gab es ein Problem. Wenn Sie es hineingezogen haben, hat es vielleicht das falsche Format (erlaubt sind .bmp, .gif, .jpg). Gehört es schon zu einer Bildergruppe, nehmen Sie es mit „Öffnen“ heraus.</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problem beim Ansehen</translation>
    </message>
    <message>
        <source>You must select a picture set to browse from the list on the left, or create a new one before you can do this.</source>
        <translation>Wählen Sie zuerst links eine Bildergruppe zum Ansehen, oder legen Sie eine neue an.</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Noch keine Bilder</translation>
    </message>
    <message>
        <source>Organise picture sets</source>
        <translation>Bildergruppen ordnen</translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Sie haben eine Datei hineingezogen …</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Diese Datei ließ sich leider nicht verwenden. Vielleicht ist es kein Bildformat, das wir kennen (.bmp, .gif, .jpg), oder das Programm hatte Probleme damit. </translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Dieses Bild in die aktuelle Bildergruppe speichern</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Speichern als …</translation>
    </message>
    <message>
        <source>File name of the new picture</source>
        <translation>Dateiname des neuen Bildes</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Als .jpg speichern – braucht weniger Platz.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Zurück ohne Speichern</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Geben Sie einen Namen für die neue Bildergruppe ein</translation>
    </message>
    <message>
        <source>Name of the new picture set</source>
        <translation>Name der neuen Bildergruppe</translation>
    </message>
    <message>
        <source>Create the set</source>
        <translation>Gruppe anlegen</translation>
    </message>
    <message>
        <source>Back without a new set</source>
        <translation>Zurück ohne neue Gruppe</translation>
    </message>
    <message>
        <source>Dragged picture file - unsaved</source>
        <translation>Hineingezogenes Bild – nicht gespeichert</translation>
    </message>
    <message>
        <source>Pasted from clipboard - unsaved</source>
        <translation>Aus der Zwischenablage – nicht gespeichert</translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problem mit der Zwischenablage</translation>
    </message>
    <message>
        <source>Parlara editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>Parlara konnte kein Bild aus der Zwischenablage laden. Vielleicht war kein Bild in der Zwischenablage. Kopieren Sie das Bild bitte noch einmal. </translation>
    </message>
    <message>
        <source>Please type a name for the picture.</source>
        <translation>Bitte tippen Sie einen Namen für das Bild ein.</translation>
    </message>
    <message>
        <source>A picture&apos;s name cannot begin with a full stop: the picture would be hidden and no list would show it. Please choose another name.</source>
        <translation>Der Name eines Bildes darf nicht mit einem Punkt beginnen: das Bild wäre versteckt und keine Liste würde es zeigen. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>There is already a picture called %1 in this set. Replace it?</source>
        <translation>In dieser Gruppe gibt es schon ein Bild namens %1. Ersetzen?</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Fehler gemeldet<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Parlara could not save the picture as %1 (%2). Try another name, or check that the set&apos;s folder can be written.</source>
        <translation>Parlara konnte das Bild nicht als %1 speichern (%2). Versuchen Sie einen anderen Namen, oder prüfen Sie, ob in den Ordner der Gruppe geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Bild nicht gespeichert</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Bild hinzugefügt</translation>
    </message>
    <message>
        <source>The picture set %1 is no longer in %2. It may have been moved or deleted. The list of picture sets has been read again.</source>
        <translation>Die Bildergruppe %1 ist nicht mehr in %2. Vielleicht wurde sie verschoben oder gelöscht. Die Liste der Bildergruppen wurde neu gelesen.</translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problem beim Herausnehmen</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>In einem Ordner muss mindestens ein Bild bleiben.</translation>
    </message>
    <message>
        <source>The folder &quot;hidden&quot; of this picture set is a link to another place: %1
Parlara moves pictures only into a set&apos;s own &quot;hidden&quot; folder, so nothing was moved. Replace the link with an ordinary folder to take pictures out.</source>
        <translation>Der Ordner „hidden“ dieser Bildergruppe ist ein Verweis auf einen anderen Ort: %1
Parlara legt Bilder nur in den eigenen Ordner „hidden“ einer Gruppe, deshalb wurde nichts verschoben. Ersetzen Sie den Verweis durch einen normalen Ordner, um Bilder herauszunehmen.</translation>
    </message>
    <message>
        <source>These files could not be brought back and are still in the folder &quot;hidden&quot;:
%1</source>
        <translation>Diese Dateien ließen sich nicht zurückholen und sind noch im Ordner „hidden“:
%1</translation>
    </message>
    <message>
        <source>A picture set&apos;s name cannot begin with a full stop: the set would be hidden and no list would show it. Please choose another name.</source>
        <translation>Der Name einer Bildergruppe darf nicht mit einem Punkt beginnen: die Gruppe wäre versteckt und keine Liste würde sie zeigen. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Parlara could not create the picture set folder %1. Try another name, or check that the picture sets folder can be written.</source>
        <translation>Parlara konnte den Ordner %1 für die Bildergruppe nicht anlegen. Versuchen Sie einen anderen Namen, oder prüfen Sie, ob in den Ordner der Bildergruppen geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Pictures dragged in</source>
        <translation>Hereingezogene Bilder</translation>
    </message>
</context>
<context>
    <name>parlara::PlayerWindow</name>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problem mit deiner Aufnahme …</translation>
    </message>
    <message>
        <source>Click to play </source>
        <extracomment>Tooltip of the play button; a pupil reads it.</extracomment>
        <translation>Klick zum Abspielen </translation>
    </message>
    <message>
        <source>Click to pause or un-pause </source>
        <translation>Klick zum Anhalten oder Weiterspielen </translation>
    </message>
    <message>
        <source>Click here to stop</source>
        <translation>Klick hier zum Stoppen</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Play  Problem</source>
        <translation>Problem beim Abspielen</translation>
    </message>
    <message>
        <source>There was a problem loading your recording (no timing information). Please choose another</source>
        <translation>Beim Laden deiner Aufnahme gab es ein Problem (keine Zeiten). Bitte such dir eine andere aus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Für diese Aufnahme gibt es keine Tondatei zum Abspielen.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Die Tondatei ist kaputt.</translation>
    </message>
    <message>
        <source>Listen to what you said</source>
        <translation>Hör dir an, was du gesagt hast</translation>
    </message>
</context>
<context>
    <name>parlara::PupilAnswer</name>
    <message>
        <source>Your teacher&apos;s answer</source>
        <extracomment>The pupil&apos;s button that plays what the teacher said back about the recording.</extracomment>
        <translation>Antwort deiner Lehrkraft</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>The key that plays &quot;Your teacher&apos;s answer&quot; in the pupils&apos; player, shown on a key picture: one letter, the first of the word for &quot;answer&quot; where it can be. Not P (pause).</extracomment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>parlara::RecordingPicker</name>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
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
        <translation>Klick hier, wenn du bereit für die Aufnahme bist</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Klick hier, wenn du bereit für ein neues Bild bist</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Klick hier, wenn deine Geschichte fertig ist</translation>
    </message>
    <message>
        <source>Start recording again</source>
        <translation>Wieder aufnehmen</translation>
    </message>
    <message>
        <source>Click here to start recording</source>
        <translation>Klick hier, um aufzunehmen</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Aufnahme anhalten</translation>
    </message>
    <message>
        <source>Click here to pause your recording</source>
        <translation>Klick hier, um die Aufnahme anzuhalten</translation>
    </message>
    <message>
        <source>End the recording now</source>
        <translation>Aufnahme jetzt beenden</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Klick, um zum Menü zurückzugehen</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Sprache ein- und ausschalten.</translation>
    </message>
    <message>
        <source>%1.    Current Picture Displayed:%2     Tried to save as: %3</source>
        <extracomment>%1 is a technical error line, %2 and %3 are file paths; for the teacher.</extracomment>
        <translation>%1.    Gezeigtes Bild:%2     Gespeichert werden sollte als: %3</translation>
    </message>
    <message>
        <source>Your recording could not be kept</source>
        <translation>Deine Aufnahme konnte nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>The place your recording was being saved to has gone, and Parlara could not keep it on this computer either (%1). Please tell your teacher.</source>
        <translation>Der Ort, an dem deine Aufnahme gespeichert wurde, ist weg, und Parlara konnte sie auch nicht auf diesem Computer aufbewahren (%1). Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Your recording was kept</source>
        <translation>Deine Aufnahme ist aufbewahrt</translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher.</source>
        <translation>Deine Aufnahme ist auf diesem Computer in %1 aufbewahrt. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Here&apos;s where you record things</source>
        <translation>Hier nimmst du auf</translation>
    </message>
    <message>
        <source>Click the kind of story your want to tell</source>
        <translation>Klick auf die Art Geschichte, die du erzählen willst</translation>
    </message>
    <message>
        <source>Choose something to talk about </source>
        <translation>Such dir etwas zum Erzählen aus </translation>
    </message>
    <message>
        <source>Click the pictures you want to use</source>
        <translation>Klick auf die Bilder, die du nehmen willst</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Use these pictures</source>
        <translation>Diese Bilder nehmen</translation>
    </message>
    <message>
        <source>Click when you have made your choice</source>
        <translation>Klick, wenn du dich entschieden hast</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problem in Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen in Network options. This needs to be changed before you can make recordings - sorry.</source>
        <translation>Parlara kann nicht in den Aufnahmeordner speichern, der in den Netzwerk-Einstellungen gewählt ist. Das muss geändert werden, bevor du aufnehmen kannst – tut uns leid.</translation>
    </message>
    <message>
        <source>There is not enough room left on the disk to save a recording. Please ask your teacher to make some room: Parlara needs at least %1 MB free in the saved recordings folder.</source>
        <translation>Auf der Festplatte ist nicht genug Platz für eine Aufnahme. Bitte frag deine Lehrerin oder deinen Lehrer, ob sie Platz machen: Parlara braucht mindestens %1 MB frei im Aufnahmeordner.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Leere Bildergruppe</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>In der Bildergruppe, die du gewählt hast, sind keine Bilder. Bitte such dir eine andere aus.</translation>
    </message>
    <message>
        <source>You are already recording</source>
        <translation>Du nimmst schon auf</translation>
    </message>
    <message>
        <source>Click here to start recording again</source>
        <translation>Klick hier, um weiter aufzunehmen</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>Aufnahme beenden?</translation>
    </message>
    <message>
        <source>You can stop recording and save your work, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Du kannst die Aufnahme beenden und speichern, aber danach nicht mehr weiter aufnehmen. Willst du wirklich aufhören?</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Die Festplatte ist voll</translation>
    </message>
    <message>
        <source>The microphone stopped</source>
        <translation>Das Mikrofon hat aufgehört</translation>
    </message>
    <message>
        <source>There is no more room to save your recording, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Es ist kein Platz mehr für deine Aufnahme, deshalb hat Parlara die Aufnahme beendet. Was du bis jetzt gesagt hast, ist aufbewahrt. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>The microphone has stopped working, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Das Mikrofon geht nicht mehr, deshalb hat Parlara die Aufnahme beendet. Was du bis jetzt gesagt hast, ist aufbewahrt. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>The sound could not be saved</source>
        <translation>Der Ton ließ sich nicht speichern</translation>
    </message>
    <message>
        <source>The school network is not answering. Keep talking: your recording goes on, on this computer.</source>
        <translation>Das Schulnetz antwortet nicht. Sprich weiter: deine Aufnahme geht weiter, auf diesem Computer.</translation>
    </message>
    <message>
        <source> The recordings folder may also still hold it, as &quot;%1&quot;.</source>
        <translation> Der Aufnahmeordner kann sie auch noch enthalten, als „%1“.</translation>
    </message>
    <message>
        <source> Its sound could not be kept here: what was recorded is in the recordings folder, as &quot;%1&quot;.</source>
        <translation> Ihr Ton konnte hier nicht aufbewahrt werden: was aufgenommen wurde, ist im Aufnahmeordner, als „%1“.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Aufnahme wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>parlara::SpeedPanel</name>
    <message>
        <source>Slide to make the sound slower or faster</source>
        <translation>Schieb, damit der Ton langsamer oder schneller wird</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Mit der Esc-Taste hältst du an und machst weiter.</translation>
    </message>
    <message>
        <source>Escape: pause, and again to go on.
F5 slower, F6 faster. F7 picture before, F8 next picture.
Tab to the letters, arrows to move, Enter to type.</source>
        <translation>Esc: Pause, noch mal: weiter.
F5 langsamer, F6 schneller, F7/F8 Bild zurück/vor.
Tab: zu den Buchstaben, Pfeile: wandern, Enter: tippen.</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The playing speed; %1 is a number (100 is the usual speed). Write the percent as your language does (French: &quot;%1 %&quot; with a space).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>parlara::TranscriptionWindow</name>
    <message>
        <source>Had a problem with that recording, please choose another. </source>
        <translation>Mit dieser Aufnahme gab es ein Problem, bitte such dir eine andere aus. </translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Such dir eine Geschichte zum Abtippen aus</translation>
    </message>
    <message>
        <source>Chose the story you want to type out</source>
        <translation>Such dir die Geschichte aus, die du abtippen willst</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Klick, um mit dem Abtippen anzufangen</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Klick, um zum Menü zurückzugehen</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Schieb den Regler, um die Lautstärke zu ändern</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Abspielen </translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Anhalten und 5 Sekunden zurück</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 Sekunden zurück</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Sorry - could not load that recording, please try another. %1.</source>
        <translation>Tut mir leid – diese Aufnahme ließ sich nicht laden, bitte such dir eine andere aus. %1.</translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Tipp deine Geschichte ab</translation>
    </message>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problem mit deiner Aufnahme …</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Für diese Aufnahme gibt es keine Tondatei zum Abspielen.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Die Tondatei ist kaputt.</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Tipp deine Geschichte hier</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Speichern, was du getippt hast</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Ausdrucken, was du getippt hast</translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Deinen Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Have you saved your work?</source>
        <translation>Hast du deine Arbeit gespeichert?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your work.</source>
        <translation>Klick auf Ja, wenn du gespeichert hast und zum Menü willst. Klick auf Nein, um zurückzugehen und zu speichern.</translation>
    </message>
    <message>
        <source>Your typing from last time is back, so you can carry on.</source>
        <translation>Dein Text vom letzten Mal ist wieder da, du kannst weitermachen.</translation>
    </message>
</context>
<context>
    <name>parlara::VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Schieb den Regler, um die Lautstärke zu ändern</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
</TS>
