<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AccentKeySets</name>
    <message>
        <source>French</source>
        <translatorcomment>REVIEW WANTED: written by a developer, not yet read by a native-speaking primary-school teacher. Please have a teacher of this language check every text (short, friendly, no jargon for eight-year-olds) before a release, then remove this note.</translatorcomment>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>het is een koppeling naar een ander bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>het is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>het is geen tekstbestand</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not a set of keys</source>
        <translation>het noemt ‘%1’, en dat is geen groep toetsen</translation>
    </message>
    <message>
        <source>it names both all keys and languages</source>
        <translation>het noemt zowel alle toetsen als talen</translation>
    </message>
    <message>
        <source>it names no set of keys</source>
        <translation>het noemt geen enkele groep toetsen</translation>
    </message>
    <message>
        <source>Accent Keys Problem</source>
        <translation>Probleem met de accenttoetsen</translation>
    </message>
    <message>
        <source>Could not read the accent keys file %1: %2. The transcription window shows all 65 accent keys for now, and the file was left as it is. A teacher can choose the keys again in the Options screen.</source>
        <translation>Het bestand met accenttoetsen %1 kon niet worden gelezen: %2. Het typvenster toont voorlopig alle 65 toetsen, en het bestand is gelaten zoals het was. Een leerkracht kan de toetsen opnieuw kiezen bij de instellingen.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the accent keys for typing, but had a problem: %1 (%2). The keys chosen stay in use until Parlara ends.</source>
        <translation>Parlara wilde de accenttoetsen bewaren, maar er was een probleem: %1 (%2). De gekozen toetsen blijven tot Parlara sluit.</translation>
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
        <translation>Parlara is nu ingesteld voor één computer. Werkt u in een netwerk, kijk dan bij de netwerkinstellingen in het instellingenvenster en in de handleiding voor leerkrachten (de knop staat in het instellingenvenster).</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>Beheermap niet gevonden</translation>
    </message>
    <message>
        <source>Parlara could not reach the admin folder you set:
%1
It may be on a network or a drive that is not connected yet, or it may have been moved. This time Parlara uses its own folder %2 and changes no settings; recordings made now are saved there. The next start uses the admin folder again once it can be reached. If it is gone for good, choose another with &quot;Change network options&quot; in the Options screen.</source>
        <translation>Parlara kon de gekozen beheermap niet bereiken:
%1
Misschien staat hij in het netwerk of op een schijf die nog niet is aangesloten, of is hij verplaatst. Deze keer gebruikt Parlara zijn eigen map %2 en verandert het geen instellingen; opnames van nu worden daar bewaard. Bij de volgende start gebruikt Parlara de beheermap weer zodra hij bereikbaar is. Is hij voorgoed weg, kies dan een andere met ‘Netwerkinstellingen wijzigen’ bij de instellingen.</translation>
    </message>
    <message>
        <source>Parlara could not write to its application folder %1, so it keeps its data in %2.</source>
        <translation>Parlara kan niet schrijven in zijn programmamap %1 en bewaart zijn gegevens daarom in %2.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Probleem met het instellingenbestand</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>Het instellingenbestand is niet gevonden – Parlara start met de basisinstellingen.</translation>
    </message>
    <message>
        <source>Parlara was trying to save its current options, but had a problem: %1</source>
        <translation>Parlara wilde de huidige instellingen bewaren, maar er was een probleem: %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Geen toegang</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fout bij toegang tot pad/bestand: %1</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Fout bij lezen of schrijven van het apparaat: %1</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>Het instellingenbestand kon niet worden geladen – Parlara start met de basisinstellingen.</translation>
    </message>
    <message>
        <source>The folder name %1 holds a line break</source>
        <translation>De mapnaam %1 bevat een regeleinde</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>De map met plaatjesreeksen is niet gevonden op de gekozen plek. Parlara neemt weer de plek van de installatie.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Parlara</source>
        <translation>De map met plaatjesreeksen is ook op de plek van de installatie niet gevonden. Installeer Parlara opnieuw.</translation>
    </message>
    <message>
        <source>Unable to find the save recordings folder in the current location. Changing to original installed location.</source>
        <translation>De map voor opnames is niet gevonden op de gekozen plek. Parlara neemt weer de plek van de installatie.</translation>
    </message>
    <message>
        <source>Unable to find save recordings folder in the original location. Recommend you re-install Parlara</source>
        <translation>De map voor opnames is ook op de plek van de installatie niet gevonden. Installeer Parlara opnieuw.</translation>
    </message>
    <message>
        <source>Parlara left the file %1 as it is.</source>
        <translation>Parlara heeft het bestand %1 gelaten zoals het was.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept: %1.</source>
        <translation>Er kon geen kopie van worden bewaard: %1.</translation>
    </message>
    <message>
        <source>A copy of it is kept as %1.</source>
        <translation>Er is een kopie van bewaard als %1.</translation>
    </message>
    <message>
        <source>Until a teacher saves the options again, Options and Organise pictures ask for the teacher password built into Parlara (see the teacher&apos;s guide).</source>
        <translation>Tot een leerkracht de instellingen opnieuw bewaart, vragen ‘Instellingen’ en ‘Plaatjes ordenen’ om het ingebouwde wachtwoord van Parlara (zie de handleiding voor leerkrachten).</translation>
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
        <translation>hij ligt in %1, waarvan hij de gegevens zou bevatten. Kies een map daarbuiten.</translation>
    </message>
    <message>
        <source>there is not enough room there: the data needs %1, and %2 are free.</source>
        <translation>daar is niet genoeg ruimte: de gegevens hebben %1 nodig en er is %2 vrij.</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>het bestand %1 kan niet worden geschreven (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>in de map %1 kan niet worden geschreven (%2)</translation>
    </message>
</context>
<context>
    <name>Art</name>
    <message>
        <source>Tell your story</source>
        <extracomment>The main menu&apos;s buttons. Each is drawn on a wide button beside a small picture.</extracomment>
        <translation>Vertel je verhaal</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Iets beluisteren</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Iets typen</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Test je microfoon</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A small button: the pupil is done with this window.</extracomment>
        <translation>Klaar</translation>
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
        <translation>Nu stoppen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Small buttons beside a picture of a disc, a printer and two sheets.</extracomment>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Open selected</source>
        <extracomment>The teacher&apos;s picture organiser: open the selected picture set.</extracomment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Alles openen</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Plaatje bewaren</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Plaatje weghalen</translation>
    </message>
    <message>
        <source>Restore deleted</source>
        <extracomment>Bring back the pictures deleted from the set.</extracomment>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nieuwe reeks</translation>
    </message>
    <message>
        <source>Open story</source>
        <extracomment>A recorded story.</extracomment>
        <translation>Verhaal openen</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Verhaal wissen</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answers of a question box.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The sign that flashes while the pupil is recorded.</extracomment>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The sign that flashes while the recording is paused.</extracomment>
        <translation>Pauze</translation>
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
        <translation>spatiebalk</translation>
    </message>
    <message>
        <source>Parlara</source>
        <extracomment>The program&apos;s name in its title pictures: keep it as it is.</extracomment>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Talk about pictures!</source>
        <extracomment>Under the program&apos;s name in the main menu.</extracomment>
        <translation>Praat over plaatjes!</translation>
    </message>
    <message>
        <source>I see a tree!</source>
        <extracomment>The introduction: what a boy and a girl say about a picture, and a dog&apos;s bark.</extracomment>
        <translation>Ik zie een boom!</translation>
    </message>
    <message>
        <source>And a sun!</source>
        <translation>En een zon!</translation>
    </message>
    <message>
        <source>Woof!</source>
        <translation>Woef!</translation>
    </message>
    <message>
        <source>Click to start!</source>
        <translation>Klik om te beginnen!</translation>
    </message>
    <message>
        <source>Ready? Start talking!</source>
        <extracomment>The recording window&apos;s signs: before the pupil starts, after each picture, at the end.</extracomment>
        <translation>Klaar? Begin maar te praten!</translation>
    </message>
    <message>
        <source>Next picture, please!</source>
        <translation>Volgend plaatje, graag!</translation>
    </message>
    <message>
        <source>I have finished!</source>
        <translation>Ik ben klaar!</translation>
    </message>
    <message>
        <source>Talk about anything you like!</source>
        <extracomment>Shown in place of a picture that cannot be shown.</extracomment>
        <translation>Praat over wat je maar wilt!</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>a recording is already open</source>
        <translation>er is al een opname open</translation>
    </message>
    <message>
        <source>format refused</source>
        <translation>formaat geweigerd</translation>
    </message>
    <message>
        <source>no recording is open</source>
        <translation>er is geen opname open</translation>
    </message>
    <message>
        <source>cannot write the sound file: %1</source>
        <translation>het geluidsbestand kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>no microphone (is the sound server running?)</source>
        <translation>geen microfoon (draait de geluidsserver?)</translation>
    </message>
    <message>
        <source>the disk is full: no more sound could be saved</source>
        <translation>de schijf is vol: er kon geen geluid meer worden bewaard</translation>
    </message>
    <message>
        <source>the sound server went away: the microphone stopped</source>
        <translation>de geluidsserver is weg: de microfoon is gestopt</translation>
    </message>
    <message>
        <source>not recording</source>
        <translation>er wordt niet opgenomen</translation>
    </message>
    <message>
        <source>not paused</source>
        <translation>niet gepauzeerd</translation>
    </message>
    <message>
        <source>the disk refused part of the sound</source>
        <translation>de schijf weigerde een deel van het geluid</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <translation>niets opgenomen</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>een map heeft die naam</translation>
    </message>
    <message>
        <source>cannot save %1 (%2); the sound is kept in %3</source>
        <translation>%1 kan niet worden bewaard (%2); het geluid is bewaard in %3</translation>
    </message>
    <message>
        <source>the network share does not answer</source>
        <translation>de netwerkmap antwoordt niet</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>geen geluid</translation>
    </message>
    <message>
        <source>being recorded</source>
        <translation>wordt opgenomen</translation>
    </message>
    <message numerus="yes">
        <source>Yes (%n words)</source>
        <extracomment>In the column &quot;Typed out&quot;: the recording was typed out, in so many words.</extracomment>
        <translation>
            <numerusform>Ja (%n woord)</numerusform>
            <numerusform>Ja (%n woorden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Made</source>
        <extracomment>Column heading: the day and time the recording was made.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column heading: how long the recording is.</extracomment>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Picture set</source>
        <extracomment>Column heading: the recording&apos;s picture set (a narrow column: keep it short).</extracomment>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Column heading: how many pictures the recording has.</extracomment>
        <translation>Plaatjes</translation>
    </message>
    <message>
        <source>Typed out</source>
        <extracomment>Column heading: whether the recording was typed out.</extracomment>
        <translation>Uitgetypt</translation>
    </message>
    <message>
        <source>Heard</source>
        <extracomment>Column heading: whether the teacher ticked the recording as heard.</extracomment>
        <translation>Beluisterd</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>Column heading: whether the teacher answered the recording.</extracomment>
        <translation>Beantwoord</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <source>The recording &quot;%1&quot; is no longer there: another computer may have moved or deleted it. Nothing was changed.</source>
        <extracomment>%1 is the recording&apos;s name.</extracomment>
        <translation>De opname ‘%1’ is er niet meer: misschien heeft een andere computer hem verplaatst of gewist. Er is niets veranderd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded. It can be heard and ticked once the pupil has finished.</source>
        <translation>‘%1’ wordt nog opgenomen. Je kunt hem beluisteren en aanvinken als de leerling klaar is.</translation>
    </message>
    <message>
        <source>Could not note that &quot;%1&quot; was heard (%2). The recording is as it was; the folder may be read-only.</source>
        <extracomment>%1 is the recording&apos;s name, %2 why the folder refused (for example that it is read-only).</extracomment>
        <translation>Kon niet noteren dat ‘%1’ beluisterd is (%2). De opname is niet veranderd; de map is misschien alleen-lezen.</translation>
    </message>
    <message>
        <source>Could not take away the tick &quot;heard&quot; of &quot;%1&quot; (%2). The recording is as it was; the folder may be read-only.</source>
        <translation>Kon het vinkje ‘Beluisterd’ van ‘%1’ niet weghalen (%2). De opname is niet veranderd; de map is misschien alleen-lezen.</translation>
    </message>
</context>
<context>
    <name>ClassRowCheck</name>
    <message>
        <source>&quot;%1&quot; is no longer in the saved speech folder: it may have been deleted or renamed on another computer.</source>
        <translation>‘%1’ staat niet meer in de map met opnames: misschien is het op een andere computer verwijderd of hernoemd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since the list was read (another computer may have renamed or replaced it).</source>
        <translation>‘%1’ is veranderd sinds de lijst werd gelezen (misschien heeft een andere computer het hernoemd of vervangen).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being recorded on another computer just now.</source>
        <translation>‘%1’ wordt nu op een andere computer opgenomen.</translation>
    </message>
</context>
<context>
    <name>ClassVideos</name>
    <message>
        <source>Problem...</source>
        <translation>Probleem…</translation>
    </message>
    <message>
        <source>You need to choose one or more recordings from the list to save as videos.</source>
        <translation>Kies een of meer opnames uit de lijst om als video’s te bewaren.</translation>
    </message>
    <message>
        <source>Choose the folder for the videos</source>
        <translation>Kies de map voor de video’s</translation>
    </message>
    <message>
        <source>The videos could not be made. %1 Nothing was saved.</source>
        <translation>De video’s konden niet worden gemaakt. %1 Er is niets bewaard.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these videos are already in that folder. Replace them?</source>
        <extracomment>Yes replaces them, No keeps them and makes only the others.</extracomment>
        <translation>
            <numerusform>%n van deze video’s staat al in die map. Vervangen?</numerusform>
            <numerusform>%n van deze video’s staan al in die map. Vervangen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) saved in %1.</source>
        <translation>
            <numerusform>%n video bewaard in %1.</numerusform>
            <numerusform>%n video’s bewaard in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) could not be made:</source>
        <translation>
            <numerusform>%n video kon niet worden gemaakt:</numerusform>
            <numerusform>%n video’s konden niet worden gemaakt:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n video(s) not made.</source>
        <translation>
            <numerusform>Geannuleerd: %n video niet gemaakt.</numerusform>
            <numerusform>Geannuleerd: %n video’s niet gemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as they were:</source>
        <translation>Gelaten zoals ze waren:</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Bewaren als video</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Fout %1 (%2) in procedure %3 van formulier %4</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Module %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Fout %1 (%2) in procedure %3 van module %4</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This picture cannot be shown. Please tell your teacher.</source>
        <translation>Dit plaatje kan niet worden getoond. Zeg het tegen de juf of meester.</translation>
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
        <translation>De computer moet opnieuw opstarten om de schermstand te laten werken</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>Het beeldschermstuurprogramma kon de gevraagde schermstand niet instellen</translation>
    </message>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Deze schermstand wordt niet ondersteund</translation>
    </message>
</context>
<context>
    <name>DroppedPictures</name>
    <message>
        <source>it is not a picture file Parlara can use (.bmp, .gif, .jpg).</source>
        <translation>het is geen plaatjesbestand dat Parlara kan gebruiken (.bmp, .gif, .jpg).</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>het kan niet als plaatje worden gelezen</translation>
    </message>
    <message>
        <source>it could not be saved (%1).</source>
        <translation>het kon niet worden bewaard (%1).</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A picture file the teacher dragged in (%1) and the name it was saved under (%2).</extracomment>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>1 picture was added to %1:</source>
        <translation>1 plaatje is toegevoegd aan %1:</translation>
    </message>
    <message>
        <source>Not taken:</source>
        <translation>Niet overgenomen:</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were added to %1:</source>
        <extracomment>%n pictures (never 1: that has a text of its own) the teacher dragged into the picture set %1; the list of them follows.</extracomment>
        <translation>
            <numerusform>%n plaatje is toegevoegd aan %1:</numerusform>
            <numerusform>%n plaatjes zijn toegevoegd aan %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: parlara --export-video FOLDER.story OUT.mp4</source>
        <translation>gebruik: parlara --export-video MAP.story UITVOER.mp4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Parlara file problem</source>
        <translation>Bestandsprobleem in Parlara</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the file you are trying to read from: 
%1</source>
        <translation>Parlara vindt het bestand niet dat gelezen moet worden: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to read from: 
%1</source>
        <translation>Parlara vindt de schijf niet waarvan gelezen moet worden: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to write to in 
%1</source>
        <translation>Parlara vindt de schijf niet waarop geschreven moet worden, in 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the folder you are trying to write to in 
%1</source>
        <translation>Parlara vindt de map niet waarin geschreven moet worden, in 
%1</translation>
    </message>
    <message>
        <source>Parlara was not able to write to this folder:
%1</source>
        <translation>Parlara kon niet schrijven in deze map:
%1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 wordt gekopieerd</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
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
        <translation>geen gewoon bestand</translation>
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
        <translation>Parlara kon deze map niet openen in bestandsbeheer:
%1
Er lijkt geen bestandsbeheer geïnstalleerd te zijn. U kunt de map zelf openen met een programma dat bestanden laat zien.</translation>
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
        <translation>Gebruik: parlara
       parlara --export-video MAP.story UITVOER.mp4
       parlara --help

Spreken oefenen met plaatjes, voor de taalles.

Bestanden die Parlara bij het starten leest, in deze volgorde; het eerste verwijsbestand dat een map noemt, telt:
  1. %1
     noemt de beheermap voor deze kopie van Parlara
  2. %2
     noemt de beheermap voor elk account van deze computer
  3. %3
     noemt de beheermap alleen voor dit account
  4. parlara.options in de beheermap: de instellingen
  5. %6, alleen voor een beheermap nog zonder instellingen:
     de instellingen die de eerste start daar schrijft
Zonder verwijsbestand is de beheermap %4 als daarin geschreven kan worden, anders %5.
Parlara schrijft nooit in %7.
</translation>
    </message>
</context>
<context>
    <name>KeptRecordings</name>
    <message>
        <source>cannot make %1</source>
        <translation>%1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <translation>in %1 kan geen map worden gemaakt</translation>
    </message>
    <message>
        <source>no sound was found</source>
        <translation>er is geen geluid gevonden</translation>
    </message>
    <message>
        <source>%1 kept on %2</source>
        <translation>%1 bewaard op %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>deze computer</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (copy it into the recordings folder to hear it; the recordings folder may also hold what was recorded there, under its first name).</source>
        <translation>Een opname is op deze computer bewaard omdat de opnamemap niet bereikbaar was: %1 (kopieer ze naar de opnamemap om ze te beluisteren; de opnamemap kan ook bevatten wat daar werd opgenomen, onder de eerste naam).</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (its sound is not there: it stayed in the recordings folder, under the recording&apos;s first name).</source>
        <translation>Een opname is op deze computer bewaard omdat de opnamemap niet bereikbaar was: %1 (het geluid zit er niet bij: het bleef in de opnamemap, onder de eerste naam van de opname).</translation>
    </message>
    <message>
        <source>A recording that was kept on this computer while the recordings folder could not be reached is back in the recordings folder, as &quot;%1&quot;.</source>
        <translation>Een opname die op deze computer bewaard werd omdat de opnamemap niet bereikbaar was, staat weer in de opnamemap, als &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>it is a link to another file</source>
        <translation>het is een koppeling naar een ander bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>het is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>het is geen tekstbestand</translation>
    </message>
    <message>
        <source>it names no language</source>
        <translation>het noemt geen taal</translation>
    </message>
    <message>
        <source>it names more than one language</source>
        <translation>het noemt meer dan één taal</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not one of Parlara&apos;s languages</source>
        <translation>het noemt ‘%1’, en dat is geen taal van Parlara</translation>
    </message>
    <message>
        <source>Language Problem</source>
        <translation>Probleem met de taal</translation>
    </message>
    <message>
        <source>Could not read the language file %1: %2. Parlara speaks the desktop&apos;s language for now, and the file was left as it is. A teacher can choose the language again in the Options screen.</source>
        <translation>Het taalbestand %1 kon niet worden gelezen: %2. Parlara spreekt voorlopig de taal van de computer, en het bestand is gelaten zoals het was. Een leerkracht kan de taal opnieuw kiezen bij de instellingen.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the language of its windows, but had a problem: %1 (%2). The language chosen stays in use until Parlara ends.</source>
        <translation>Parlara wilde de taal van zijn vensters bewaren, maar er was een probleem: %1 (%2). De gekozen taal blijft tot Parlara sluit.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>unknown command %1</source>
        <translation>onbekende opdracht %1</translation>
    </message>
    <message>
        <source>no such sound file: %1</source>
        <translation>dat geluidsbestand bestaat niet: %1</translation>
    </message>
    <message>
        <source>cannot read the sound file: %1</source>
        <translation>het geluidsbestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>nothing is open</source>
        <translation>er is niets open</translation>
    </message>
    <message>
        <source>the sound server did not pause</source>
        <translation>de geluidsserver is niet gepauzeerd</translation>
    </message>
    <message>
        <source>the sound server did not resume</source>
        <translation>de geluidsserver ging niet verder</translation>
    </message>
    <message>
        <source>nothing is playing</source>
        <translation>er speelt niets</translation>
    </message>
</context>
<context>
    <name>MetafileRenderer</name>
    <message>
        <source>The metafile ends inside its header.</source>
        <translation>Het metabestand houdt op midden in de kop.</translation>
    </message>
    <message>
        <source>This is not a Windows metafile.</source>
        <translation>Dit is geen Windows-metabestand.</translation>
    </message>
    <message>
        <source>The metafile does not say how large it is.</source>
        <translation>Het metabestand zegt niet hoe groot het is.</translation>
    </message>
    <message>
        <source>The metafile&apos;s frame is empty.</source>
        <translation>Het kader van het metabestand is leeg.</translation>
    </message>
    <message>
        <source>Nothing to draw.</source>
        <translation>Niets om te tekenen.</translation>
    </message>
</context>
<context>
    <name>Mp4Writer</name>
    <message>
        <source>This computer&apos;s FFmpeg has no H.264 encoder (libx264)</source>
        <translation>FFmpeg heeft op deze computer geen H.264-encoder (libx264)</translation>
    </message>
    <message>
        <source>The video encoder could not be set up</source>
        <translation>De video-encoder kon niet worden klaargezet</translation>
    </message>
    <message>
        <source>The video encoder could not be opened</source>
        <translation>De video-encoder kon niet worden geopend</translation>
    </message>
    <message>
        <source>The video stream could not be set up</source>
        <translation>Het videospoor kon niet worden klaargezet</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>The picture converter could not be set up</source>
        <translation>De beeldomzetting kon niet worden klaargezet</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg has no AAC encoder</source>
        <translation>FFmpeg heeft op deze computer geen AAC-encoder</translation>
    </message>
    <message>
        <source>The sound encoder could not be set up</source>
        <translation>De geluidsencoder kon niet worden klaargezet</translation>
    </message>
    <message>
        <source>The sound encoder could not be opened</source>
        <translation>De geluidsencoder kon niet worden geopend</translation>
    </message>
    <message>
        <source>The sound stream could not be set up</source>
        <translation>Het geluidsspoor kon niet worden klaargezet</translation>
    </message>
    <message>
        <source>The sound converter could not be set up</source>
        <translation>De geluidsomzetting kon niet worden klaargezet</translation>
    </message>
    <message>
        <source>Encoding failed</source>
        <translation>Het coderen is mislukt</translation>
    </message>
    <message>
        <source>The video could not be written</source>
        <translation>De video kon niet worden geschreven</translation>
    </message>
    <message>
        <source>The recording&apos;s format cannot be made into a video</source>
        <translation>Van het formaat van deze opname kan geen video worden gemaakt</translation>
    </message>
    <message>
        <source>The MP4 writer could not be set up</source>
        <translation>Het schrijven van MP4 kon niet worden klaargezet</translation>
    </message>
    <message>
        <source>The video file could not be created</source>
        <translation>Het videobestand kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>The video file is not open</source>
        <translation>Het videobestand is niet open</translation>
    </message>
    <message>
        <source>A frame has the wrong size</source>
        <translation>Een beeld heeft de verkeerde grootte</translation>
    </message>
    <message>
        <source>The sound could not be converted</source>
        <translation>Het geluid kon niet worden omgezet</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>Type mismatch</source>
        <translation>Type komt niet overeen</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Invoer voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>picture sets folder</source>
        <translation>map met plaatjesreeksen</translation>
    </message>
    <message>
        <source>symbols folder</source>
        <translation>map met symbolen</translation>
    </message>
    <message>
        <source>endings folder</source>
        <translation>map met eindplaatjes</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>lettertypenaam</translation>
    </message>
    <message>
        <source>saved speech folder</source>
        <translation>map voor opnames</translation>
    </message>
    <message>
        <source>password</source>
        <translation>wachtwoord</translation>
    </message>
    <message>
        <source>The %1 holds a line break, which the options file cannot keep</source>
        <translation>De %1 bevat een regeleinde, dat het instellingenbestand niet kan bewaren</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>‘%1’ is een map.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>De video kan niet worden bewaard in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>The video could not be written: %1.</source>
        <translation>De video kon niet worden geschreven: %1.</translation>
    </message>
    <message>
        <source>The video could not be saved as &quot;%1&quot;: %2.</source>
        <translation>De video kon niet worden bewaard als ‘%1’: %2.</translation>
    </message>
</context>
<context>
    <name>PictureJumps</name>
    <message>
        <source>Go to where picture %1 was shown (%2)</source>
        <translation>Ga naar waar plaatje %1 te zien was (%2)</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Er is geen plaatje om te bewaren.</translation>
    </message>
    <message>
        <source>Empty Picture</source>
        <translation>Leeg plaatje</translation>
    </message>
    <message>
        <source>Bad Quality %</source>
        <translation>Slechte kwaliteit %</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Fout bij het bewaren van het bestand</translation>
    </message>
    <message>
        <source>hidden: a link to another folder, not the set&apos;s own</source>
        <translation>hidden: een koppeling naar een andere map, niet die van de reeks zelf</translation>
    </message>
</context>
<context>
    <name>PictureShow</name>
    <message>
        <source>This is not a picture file.</source>
        <translation>Dit is geen plaatjesbestand.</translation>
    </message>
    <message>
        <source>The metafile is too large to be a picture.</source>
        <translation>Het metabestand is te groot voor een plaatje.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Het plaatje is te groot (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The file is too large to be a picture.</source>
        <translation>Het bestand is te groot voor een plaatje.</translation>
    </message>
    <message>
        <source>The picture file is cut off.</source>
        <translation>Het plaatjesbestand is afgebroken.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Path/File access error: the picture lies outside its picture set</source>
        <translation>Fout bij toegang tot pad/bestand: het plaatje ligt buiten zijn reeks</translation>
    </message>
    <message>
        <source>Path/File access error: not a regular file</source>
        <translation>Fout bij toegang tot pad/bestand: geen gewoon bestand</translation>
    </message>
    <message>
        <source>Path/File access error: too large to be a picture</source>
        <translation>Fout bij toegang tot pad/bestand: te groot voor een plaatje</translation>
    </message>
</context>
<context>
    <name>RecordingPicker</name>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Kies een verhaal om te luisteren</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Klik op het verhaal dat je wilt horen</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Luister naar het verhaal dat je hebt gekozen</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Terug naar het menu</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>not a WAV file</source>
        <translation>geen WAV-bestand</translation>
    </message>
    <message>
        <source>no sound data in the file</source>
        <translation>geen geluid in het bestand</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>Parlara found a recording that was not finished and kept it as &quot;%1&quot;.</source>
        <translation>Parlara vond een opname die niet af was en heeft hem bewaard als ‘%1’.</translation>
    </message>
    <message>
        <source>Unfinished recording kept</source>
        <translation>Onafgemaakte opname bewaard</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Geen toegang</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fout bij toegang tot pad/bestand: %1</translation>
    </message>
</context>
<context>
    <name>SaveAsVideo</name>
    <message>
        <source>Save as video</source>
        <translation>Bewaren als video</translation>
    </message>
    <message>
        <source>Making a video</source>
        <translation>Video maken</translation>
    </message>
    <message>
        <source>Videos (*.mp4)</source>
        <translation>Video’s (*.mp4)</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot;...</source>
        <translation>De video van ‘%1’ wordt gemaakt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; is saved as %2</source>
        <translation>De video van ‘%1’ is bewaard als %2</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; could not be made. %2 Nothing was saved.</source>
        <translation>De video van ‘%1’ kon niet worden gemaakt. %2 Er is niets bewaard.</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot; (%2 of %3)...</source>
        <extracomment>%1 is the pupil&apos;s recording, %2 of %3 counts the videos of the batch.</extracomment>
        <translation>De video van ‘%1’ wordt gemaakt (%2 van %3)…</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Tell your story</source>
        <translation>Vertel je verhaal</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Iets beluisteren</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Iets typen</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Test je microfoon</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Plaatjes ordenen</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Dit venster komt binnenkort.</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Terug naar het hoofdmenu</translation>
    </message>
</context>
<context>
    <name>SoundDidNotStart</name>
    <message>
        <source>The sound did not start</source>
        <translation>Het geluid begon niet</translation>
    </message>
    <message>
        <source>Parlara could not play the sound. Please ask your teacher to check the speakers.</source>
        <translation>Parlara kon het geluid niet afspelen. Vraag de juf of meester om naar de luidsprekers te kijken.</translation>
    </message>
</context>
<context>
    <name>StoryFollower</name>
    <message>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad/bestand</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index buiten bereik</translation>
    </message>
</context>
<context>
    <name>StoryTimeline</name>
    <message>
        <source>leaves it out</source>
        <translation>laat het weg</translation>
    </message>
    <message>
        <source>leaves out pictures %1 to %2</source>
        <translation>laat plaatje %1 tot %2 weg</translation>
    </message>
    <message>
        <source>Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.</source>
        <translation>Plaatje %1 komt op %2 s, na het einde van het geluid op %3 s: de video %4.</translation>
    </message>
</context>
<context>
    <name>StoryVideo</name>
    <message>
        <source>&quot;%1&quot; is not a recording: there is no such folder.</source>
        <translation>‘%1’ is geen opname: die map bestaat niet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: its name does not end in &quot;%2&quot;.</source>
        <translation>‘%1’ is geen opname: de naam eindigt niet op ‘%2’.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; holds no sound file.</source>
        <translation>De opname ‘%1’ heeft geen geluidsbestand.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is damaged: it cannot be read as a sound.</source>
        <translation>Het geluidsbestand ‘%1’ is beschadigd: het kan niet als geluid worden gelezen.</translation>
    </message>
    <message>
        <source>The timing file of &quot;%1&quot; cannot be read (%2).</source>
        <translation>Het tijdenbestand van ‘%1’ kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: %2.</source>
        <translation>Het plaatje ‘%1’ is beschadigd: %2.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: that folder belongs to the recording &quot;%2&quot;, and a recording is never written to.</source>
        <translation>De video kan niet worden bewaard in ‘%1’: die map hoort bij de opname ‘%2’, en in een opname wordt nooit geschreven.</translation>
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
        <translation>Parlara kon het bestand %1 niet gebruiken, dat voor alle computers van de school geldt (%2). %3 Meld het aan wie de computers van de school beheert.</translation>
    </message>
    <message>
        <source>Parlara goes on as if it were not there.</source>
        <translation>Parlara gaat verder alsof het er niet is.</translation>
    </message>
    <message>
        <source>it names no folder</source>
        <translation>het noemt geen map</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>Parlara starts with its built-in settings.</source>
        <translation>Parlara start met de ingebouwde instellingen.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, in Parlara&apos;s application folder.</source>
        <translation>De beheermap wordt genoemd in %1, in de programmamap van Parlara.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, set for every computer of the school.</source>
        <translation>De beheermap wordt genoemd in %1, dat voor alle computers van de school geldt.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, for this account only.</source>
        <translation>De beheermap wordt genoemd in %1, alleen voor dit account.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps this account&apos;s data in its own folder %1.</source>
        <translation>Geen bestand noemt de beheermap: Parlara bewaart de gegevens van dit account in een eigen map, %1.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps its data in %1.</source>
        <translation>Geen bestand noemt de beheermap: Parlara bewaart zijn gegevens in %1.</translation>
    </message>
    <message>
        <source>Admin folder named in the application folder: %1</source>
        <translation>Beheermap genoemd in de programmamap: %1</translation>
    </message>
    <message>
        <source>Admin folder set for every computer of the school: %1</source>
        <translation>Beheermap vastgelegd voor alle computers van de school: %1</translation>
    </message>
    <message>
        <source>Admin folder set for this account only: %1</source>
        <translation>Beheermap alleen voor dit account vastgelegd: %1</translation>
    </message>
    <message>
        <source>Admin folder: this account&apos;s own</source>
        <translation>Beheermap: de eigen map van dit account</translation>
    </message>
    <message>
        <source>No file names the admin folder</source>
        <translation>Geen bestand noemt de beheermap</translation>
    </message>
</context>
<context>
    <name>TeacherAnswer</name>
    <message>
        <source>the old note could not be removed</source>
        <translation>de oude notitie kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>the recording is no longer there</source>
        <translation>de opname is er niet meer</translation>
    </message>
</context>
<context>
    <name>TimingFields</name>
    <message>
        <source>Type mismatch</source>
        <translation>Type komt niet overeen</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
</context>
<context>
    <name>TimingFile</name>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; is not a time (%2).</source>
        <translation>Het tijdenbestand is beschadigd: ‘%1’ is geen tijd (%2).</translation>
    </message>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; comes after &quot;%2&quot; but is earlier.</source>
        <translation>Het tijdenbestand is beschadigd: ‘%1’ komt na ‘%2’ maar is eerder.</translation>
    </message>
    <message>
        <source>The pictures of this recording are mixed up. Please tell your teacher.</source>
        <translation>De plaatjes van deze opname zijn door elkaar geraakt. Zeg het tegen de juf of meester.</translation>
    </message>
</context>
<context>
    <name>TypingOutput</name>
    <message>
        <source>Save your typing</source>
        <translation>Bewaar wat je hebt getypt</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Tekstbestand (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Your typing could not be saved in
%1
(%2).
It is still here: please try another name or folder.</source>
        <translation>Wat je hebt getypt kon niet worden bewaard in
%1
(%2).
Het staat er nog: probeer een andere naam of map.</translation>
    </message>
    <message>
        <source>There is no printer to print on. Please ask your teacher.</source>
        <translation>Er is geen printer. Vraag het aan de juf of meester.</translation>
    </message>
    <message>
        <source>Your typing could not be sent to the printer %1. Please ask your teacher.</source>
        <translation>Wat je hebt getypt kon niet naar de printer %1 worden gestuurd. Vraag het aan de juf of meester.</translation>
    </message>
    <message>
        <source>Your typing was sent to the printer %1.</source>
        <translation>Wat je hebt getypt is naar de printer %1 gestuurd.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wil je het vervangen?</translation>
    </message>
</context>
<context>
    <name>WavStreamWriter</name>
    <message>
        <source>unsupported sound format</source>
        <translation>geluidsformaat wordt niet ondersteund</translation>
    </message>
    <message>
        <source>the disk refused the sound file</source>
        <translation>de schijf weigerde het geluidsbestand</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeyFrame</name>
    <message>
        <source>Accent keys for Type something</source>
        <translation>Accenttoetsen voor ‘Iets typen’</translation>
    </message>
    <message>
        <source>All 65 keys</source>
        <translation>Alle 65 toetsen</translation>
    </message>
    <message>
        <source>All 65 accent keys: the accented capitals and small letters of many languages, ß ¡ « » ¿ „</source>
        <translation>Alle 65 accenttoetsen: de hoofdletters en kleine letters met accenten van veel talen, ß ¡ « » ¿ „</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeys</name>
    <message>
        <source>Type %1</source>
        <extracomment>Spoken name of an accent key; %1 is the letter it types.</extracomment>
        <translation>%1 typen</translation>
    </message>
</context>
<context>
    <name>parlara::AdministratorWordsDialog</name>
    <message>
        <source>For the school&apos;s administrator: every account keeps its Parlara data in a folder of its own as long as %1 does not exist on the computer. To give every computer and account one shared admin folder instead, put the file %1 on every computer, holding one line: the folder&apos;s full path between double quotes.</source>
        <translation>Voor de beheerder van de school: elk account bewaart zijn Parlara-gegevens in een eigen map zolang %1 niet op de computer staat. Om in plaats daarvan alle computers en accounts één gedeelde beheermap te geven, zet u het bestand %1 op elke computer, met één regel: het volledige pad van de map tussen dubbele rechte aanhalingstekens (&quot;).</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator: to give every computer and every account the admin folder %1 from its first start on, put the file %2 on every computer (the Parlara package makes the folder %3), holding this one line:

%4

Pupils need to be able to read the admin folder and teachers to write it; pupils also need to write the folder their recordings go to. Parlara reads the file when its application folder %5 holds no stpath.stp of its own, and never writes into %3.</source>
        <translation>Voor de beheerder van de school: om elke computer en elk account vanaf de eerste start de beheermap %1 te geven, zet u het bestand %2 op elke computer (het Parlara-pakket maakt de map %3), met deze ene regel:

%4

Leerlingen moeten de beheermap kunnen lezen en leerkrachten erin kunnen schrijven; leerlingen moeten ook kunnen schrijven in de map waar hun opnames naartoe gaan. Parlara leest het bestand als de programmamap %5 geen eigen stpath.stp heeft, en schrijft nooit in %3.</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator</source>
        <translation>Voor de beheerder van de school</translation>
    </message>
    <message>
        <source>The line for %1:</source>
        <translation>De regel voor %1:</translation>
    </message>
    <message>
        <source>Copy these words</source>
        <translation>Deze tekst kopiëren</translation>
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
        <translation>%1 beantwoorden</translation>
    </message>
    <message>
        <source>Your answer to &quot;%1&quot;</source>
        <extracomment>%1 is the name of the pupil&apos;s recording.</extracomment>
        <translation>Uw antwoord op ‘%1’</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Beluisteren</translation>
    </message>
    <message>
        <source>Written &amp;note:</source>
        <translation>Geschreven &amp;notitie:</translation>
    </message>
    <message>
        <source>&amp;Save answer</source>
        <translation>Antwoord op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Recording your spoken answer: %1 of %2</source>
        <extracomment>While the teacher records: how long so far, and the longest a reply may be.</extracomment>
        <translation>Uw gesproken antwoord wordt opgenomen: %1 van %2</translation>
    </message>
    <message>
        <source>New spoken answer (%1), not saved yet.</source>
        <translation>Nieuw gesproken antwoord (%1), nog niet opgeslagen.</translation>
    </message>
    <message>
        <source>Spoken answer saved (%1).</source>
        <translation>Gesproken antwoord opgeslagen (%1).</translation>
    </message>
    <message>
        <source>No spoken answer yet.</source>
        <translation>Nog geen gesproken antwoord.</translation>
    </message>
    <message>
        <source>The microphone could not be started (%1). Check the microphone and the sound settings, then try again.</source>
        <translation>De microfoon kon niet worden gestart (%1). Controleer de microfoon en de geluidsinstellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The spoken answer could not be kept (%1).</source>
        <translation>Het gesproken antwoord kon niet worden bewaard (%1).</translation>
    </message>
    <message>
        <source>The recording stopped by itself: the microphone or the sound server went away. What was recorded is kept here; listen to it, then save it or record again.</source>
        <translation>De opname is vanzelf gestopt: de microfoon of de geluidsserver is weggevallen. Wat is opgenomen, blijft hier bewaard; beluister het en sla het dan op of neem opnieuw op.</translation>
    </message>
    <message>
        <source>The spoken answer cannot be played (%1).</source>
        <translation>Het gesproken antwoord kan niet worden afgespeeld (%1).</translation>
    </message>
    <message>
        <source>A spoken answer is at most %1 long, so the recording has stopped.</source>
        <translation>Een gesproken antwoord duurt hoogstens %1, dus de opname is gestopt.</translation>
    </message>
    <message>
        <source>Saving your answer...</source>
        <translation>Uw antwoord wordt opgeslagen...</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Opnames van de klas</translation>
    </message>
    <message>
        <source>Another teacher saved an answer to this recording while you were answering it.

Replace their answer with yours?</source>
        <translation>Een andere leerkracht heeft een antwoord op deze opname opgeslagen terwijl u antwoordde.

Het antwoord van de andere leerkracht door het uwe vervangen?</translation>
    </message>
    <message>
        <source>Your answer is not saved: the other teacher&apos;s answer is kept. Yours stays here until you save it or close this window.</source>
        <translation>Uw antwoord is niet opgeslagen: het antwoord van de andere leerkracht blijft. Het uwe blijft hier tot u het opslaat of dit venster sluit.</translation>
    </message>
    <message>
        <source>Another teacher is saving an answer to this recording just now. Your answer is still here: save it again in a moment.</source>
        <translation>Een andere leerkracht slaat op dit moment een antwoord op deze opname op. Uw antwoord is er nog: sla het zo dadelijk opnieuw op.</translation>
    </message>
    <message>
        <source>A pupil is still making this recording: it can be answered when it is finished. Your answer is still here.</source>
        <translation>Een leerling maakt deze opname nog: u kunt erop antwoorden als ze klaar is. Uw antwoord is er nog.</translation>
    </message>
    <message>
        <source>The answer could not be saved (%1). It is still here: save it again when the recording&apos;s folder can be written.</source>
        <translation>Het antwoord kon niet worden opgeslagen (%1). Het is er nog: sla het opnieuw op zodra er in de map van de opname geschreven kan worden.</translation>
    </message>
    <message>
        <source>Your answer is saved. The pupil hears it in &quot;Listen to something&quot;.</source>
        <translation>Uw antwoord is opgeslagen. De leerling hoort het bij ‘Iets beluisteren’.</translation>
    </message>
    <message>
        <source>Your answer is not saved. Close without saving it?</source>
        <translation>Uw antwoord is niet opgeslagen. Sluiten zonder op te slaan?</translation>
    </message>
</context>
<context>
    <name>parlara::ClassListenPanel</name>
    <message>
        <source>Choose a recording in the list to hear it.</source>
        <translation>Kies een opname in de lijst om hem te beluisteren.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>Play or pause (Ctrl+Space)</source>
        <translation>Afspelen of pauzeren (Ctrl+Spatie)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back &amp;5</source>
        <extracomment>A button that goes back 5 seconds in the sound; narrow, keep it short.</extracomment>
        <translation>Terug &amp;5</translation>
    </message>
    <message>
        <source>Back 5 seconds</source>
        <translation>5 seconden terug</translation>
    </message>
    <message>
        <source>Back 1&amp;0</source>
        <translation>Terug 1&amp;0</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 seconden terug</translation>
    </message>
    <message>
        <source>Back &amp;20</source>
        <translation>Terug &amp;20</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 seconden terug</translation>
    </message>
    <message>
        <source>Not typed out yet.</source>
        <extracomment>Shown in the box of the pupil&apos;s typing when the recording has none.</extracomment>
        <translation>Nog niet uitgetypt.</translation>
    </message>
    <message>
        <source>The pupil&apos;s typing</source>
        <translation>De tekst van de leerling</translation>
    </message>
    <message>
        <source>&amp;Heard</source>
        <extracomment>The teacher&apos;s tick: this recording has been listened to.</extracomment>
        <translation>&amp;Beluisterd</translation>
    </message>
    <message>
        <source>Tick when you have heard this recording (Alt+H)</source>
        <translation>Vink aan als je deze opname beluisterd hebt (Alt+B)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded: it can be heard once it is finished.</source>
        <translation>‘%1’ wordt nog opgenomen: je kunt hem beluisteren als hij klaar is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there: another computer may have moved or deleted it.</source>
        <translation>‘%1’ is er niet meer: misschien heeft een andere computer hem verplaatst of gewist.</translation>
    </message>
    <message>
        <source>Its timing is damaged.</source>
        <translation>Het tijdbestand is beschadigd.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Er is geen geluid.</translation>
    </message>
    <message>
        <source>Its sound is damaged.</source>
        <translation>Het geluid is beschadigd.</translation>
    </message>
    <message>
        <source>%1: Ctrl+Space plays and pauses, Ctrl+Down goes to the next recording.</source>
        <translation>%1: Ctrl+Spatie speelt af en pauzeert, Ctrl+Omlaag gaat naar de volgende opname.</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Opnames van de klas</translation>
    </message>
    <message>
        <source>This recording has no sound to play.</source>
        <translation>Deze opname heeft geen geluid om af te spelen.</translation>
    </message>
    <message>
        <source>The sound of this recording is damaged.</source>
        <translation>Het geluid van deze opname is beschadigd.</translation>
    </message>
    <message>
        <source>The sound did not start. Please check the speakers and the sound settings of the computer.</source>
        <translation>Het geluid is niet gestart. Controleer de luidsprekers en de geluidsinstellingen van de computer.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;uze</translation>
    </message>
</context>
<context>
    <name>parlara::ClassRecordingsWindow</name>
    <message>
        <source>Class recordings</source>
        <translation>Opnames van de klas</translation>
    </message>
    <message>
        <source>Type part of a name</source>
        <extracomment>Shown in the empty search field, which is narrow: keep it short.</extracomment>
        <translation>Deel van een naam</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Picture &amp;set:</source>
        <translation>&amp;Plaatjesreeks:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Dag:</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>S&amp;orteren op:</translation>
    </message>
    <message>
        <source>&amp;Reverse order</source>
        <translation>&amp;Omgekeerd</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>All picture sets</source>
        <translation>Alle plaatjesreeksen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle dagen</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1</source>
        <extracomment>%n recordings are shown, out of the %1 of the class (the others are filtered out).</extracomment>
        <translation>
            <numerusform>%n van %1 opnames getoond</numerusform>
            <numerusform>%n van %1 opnames getoond</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a video of each chosen recording to share with families</source>
        <translation>Van elke gekozen opname een video maken voor de families</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1 so far; still reading...</source>
        <extracomment>The list is still being read (from a network share, say): more rows are coming.</extracomment>
        <translation>
            <numerusform>%n van %1 getoond tot nu toe; wordt nog gelezen…</numerusform>
            <numerusform>%n van %1 getoond tot nu toe; wordt nog gelezen…</numerusform>
        </translation>
    </message>
    <message>
        <source>The list is read again.</source>
        <translation>De lijst wordt opnieuw gelezen.</translation>
    </message>
    <message>
        <source>Save as &amp;video</source>
        <translation>Bewaren als &amp;video</translation>
    </message>
    <message>
        <source>&amp;Answer...</source>
        <translation>Beant&amp;woorden...</translation>
    </message>
</context>
<context>
    <name>parlara::FolderProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>OEPS – problemen</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Parlara  found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Sorry dat u dit moet lezen. Dit venster toont problemen die Parlara bij het starten vond in uw netwerkinstellingen. Parlara heeft zijn best gedaan alles zo te zetten dat het blijft werken, maar misschien lukt dat niet. Kijk zo snel mogelijk bij de netwerkinstellingen.</translation>
    </message>
    <message>
        <source>Quit Parlara</source>
        <translation>Parlara afsluiten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>parlara::GuideWindow</name>
    <message>
        <source>Parlara teacher&apos;s guide</source>
        <translation>Parlara – handleiding voor leerkrachten</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide could not be found. It belongs in:
%1
Installing Parlara again puts it back.</source>
        <translation>De handleiding voor leerkrachten is niet gevonden. Hij hoort hier:
%1
Als u Parlara opnieuw installeert, is hij er weer.</translation>
    </message>
    <message>
        <source>Close the guide</source>
        <translation>Handleiding sluiten</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Op deze computer: %1</translation>
    </message>
</context>
<context>
    <name>parlara::IntroWindow</name>
    <message>
        <source>Parlara introduction</source>
        <translation>Parlara – welkom</translation>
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
        <translation>Hoe hard de microfoon je hoort</translation>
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
        <translation>Vertel een verhaal bij plaatjes</translation>
    </message>
    <message>
        <source>Listen to a story</source>
        <translation>Luister naar een verhaal</translation>
    </message>
    <message>
        <source>Type out a story</source>
        <translation>Typ een verhaal over</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Test je microfoon</translation>
    </message>
    <message>
        <source>Finish and close Parlara</source>
        <translation>Klaar, Parlara sluiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Plaatjes ordenen</translation>
    </message>
    <message>
        <source>No Recordings!</source>
        <translation>Geen opnames!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any recordings yet</source>
        <translation>Je hebt nog geen opnames bewaard</translation>
    </message>
    <message>
        <source>Recordings cannot be reached</source>
        <translation>De opnames zijn niet te vinden</translation>
    </message>
    <message>
        <source>The recordings folder cannot be reached. Please tell your teacher.</source>
        <translation>Parlara kan de map met opnames niet vinden. Zeg het tegen de juf of meester.</translation>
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
        <translation>Nee</translation>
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
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>parlara::MicrophoneCheckWindow</name>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads,volume etc.</source>
        <translation>Kijk eerst of je luidsprekers werken. Klik op deze knop. Hoor je niets, kijk dan naar de snoeren, het volume enzovoort.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Luidsprekers testen</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Druk op de opnameknop en zeg een paar woorden.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Druk op de afspeelknop en luister naar wat je hebt opgenomen.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Close the microphone check</source>
        <translation>Microfoontest sluiten</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Test je microfoon</translation>
    </message>
    <message>
        <source>The microphone has stopped working. Please tell your teacher.</source>
        <translation>De microfoon werkt niet meer. Zeg het tegen de juf of meester.</translation>
    </message>
    <message>
        <source>The speakers have stopped working. Please tell your teacher.</source>
        <translation>De luidsprekers werken niet meer. Zeg het tegen de juf of meester.</translation>
    </message>
    <message>
        <source>That was a minute, so the test recording has stopped. Press Play to hear it.</source>
        <translation>Dat was een minuut, dus de testopname is gestopt. Druk op Afspelen om hem te horen.</translation>
    </message>
    <message>
        <source>Press again to stop recording</source>
        <translation>Druk nog een keer om te stoppen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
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
        <translation>Geef je opname een naam</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Opname bewaren</translation>
    </message>
    <message>
        <source>Do you want to replace a recording?</source>
        <translation>Wil je een opname vervangen?</translation>
    </message>
    <message>
        <source>The name you have chosen for you recording is already being used. Your current recording will replace it. Click Yes to go on saving, No to choose another name.</source>
        <translation>Die naam wordt al gebruikt. Je nieuwe opname komt in de plaats van de oude. Klik op Ja om te bewaren, of op Nee om een andere naam te kiezen.</translation>
    </message>
    <message>
        <source>Not all of your recording was saved</source>
        <translation>Niet je hele opname is bewaard</translation>
    </message>
    <message>
        <source>Your pictures and what Parlara could save of your sound have been kept, but not everything you said could be saved. Please tell your teacher.</source>
        <translation>Je plaatjes en het geluid dat Parlara kon bewaren zijn er nog, maar niet alles wat je zei. Zeg het tegen de juf of meester.</translation>
    </message>
    <message>
        <source>You have finished recording!</source>
        <translation>Je bent klaar met opnemen!</translation>
    </message>
    <message>
        <source>Your pictures and everything you said have been recorded. Now it is time to play them back!</source>
        <translation>Je plaatjes en alles wat je zei zijn opgenomen. Nu kun je het terugluisteren!</translation>
    </message>
    <message>
        <source>No sound was recorded</source>
        <translation>Er is geen geluid opgenomen</translation>
    </message>
    <message>
        <source>Your pictures have been kept, but Parlara could not record any sound. Please ask your teacher to check the microphone.</source>
        <translation>Je plaatjes zijn bewaard, maar Parlara kon geen geluid opnemen. Vraag de juf of meester om naar de microfoon te kijken.</translation>
    </message>
    <message>
        <source>Your recording is safe</source>
        <translation>Je opname is veilig</translation>
    </message>
    <message>
        <source>Parlara could not give your recording that name, so it has been kept as &quot;%1&quot;. Your teacher can give it a new name later.</source>
        <translation>Parlara kon je opname die naam niet geven, dus hij heet ‘%1’. De juf of meester kan hem later een nieuwe naam geven.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Opname wordt bewaard...</translation>
    </message>
</context>
<context>
    <name>parlara::NetworkSetupWindow</name>
    <message>
        <source>Parlara Networking</source>
        <translation>Parlara – netwerk</translation>
    </message>
    <message>
        <source>If Parlara is working the way you want, don&apos;t touch any of this.</source>
        <translation>Als Parlara werkt zoals u wilt, verander hier dan niets.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Beheermap (leerlingen lezen, leerkrachten schrijven)</translation>
    </message>
    <message>
        <source>To run Parlara on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Om Parlara in een netwerk te gebruiken, moet de beheermap staan op een plek die leerlingen kunnen lezen en leerkrachten kunnen beschrijven. Daarvoor moet u één keer in de programmamap kunnen schrijven. Op een losse computer, of als uw netwerk schrijven in de programmamap toestaat, klikt u gewoon op ‘Programmamap gebruiken’.</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Programmamap gebruiken</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Kies een beheermap in het netwerk:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>U kunt hier een map typen – hij wordt voor u gemaakt.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved speech will be copied and the saved speech location changed if the speech folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Als u op de knop hieronder klikt, worden alle plaatjesreeksen naar de nieuwe plek gekopieerd. De opnames worden gekopieerd en hun plek gewijzigd als de opnamemap bereikbaar is – zie de kolom rechts. Dit kan een paar minuten duren. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Mijn nieuwe map gebruiken</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>De map instellen die in het venster hierboven is gekozen</translation>
    </message>
    <message>
        <source>Saved Recordings folder  (pupil-writable)</source>
        <translation>Map voor opnames (leerlingen schrijven)</translation>
    </message>
    <message>
        <source>The Saved Speech folder is where pupils speech and pictures are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>In de opnamemap worden de stemmen en plaatjes van de leerlingen bewaard. Eerst staat hij in de beheermap – kunnen leerlingen daar schrijven, dan is dat een goede plek. U kunt hem ook zo instellen: </translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>De map Documenten van elke leerling gebruiken</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Volledige map zelf typen: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Kies hieronder een bestaande map:</translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Maakt de map in de ruimte van de leerling.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Bewaren en gebruiken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Sorry</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>Deze schijf is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Parlara Save setup</source>
        <translation>Parlara – bewaarplek</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t write the file %1, which tells it where its admin folder is%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara kon het bestand %1 niet schrijven, dat zegt waar de beheermap is%2. Er is niets veranderd: de beheermap is nog steeds %3.</translation>
    </message>
    <message>
        <source>Parlara admin message</source>
        <translation>Parlara – bericht</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Alles is in orde.</translation>
    </message>
    <message>
        <source>Parlara Admin/Save folder</source>
        <translation>Parlara – mappen</translation>
    </message>
    <message>
        <source>Parlara&apos;s admin. folder is: %1</source>
        <translation>De beheermap van Parlara is: %1</translation>
    </message>
    <message>
        <source>Parlara&apos;s Saved Speech folder is: %1</source>
        <translation>De opnamemap van Parlara is: %1</translation>
    </message>
    <message>
        <source>Current admin path is: %1</source>
        <translation>Huidig beheerpad: %1</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>Map niet beschrijfbaar</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>In de gekozen map kan niet worden geschreven. Het nieuwe pad is niet bewaard.</translation>
    </message>
    <message>
        <source>Created Directory: %1</source>
        <translation>Map gemaakt: %1</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>Uw oude en nieuwe beheerpad zijn gelijk: %1. Er hoeft niets te veranderen</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 What was copied has been removed. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara kon zijn gegevens niet naar %1 verplaatsen: %2 Wat al gekopieerd was, is weggehaald. Er is niets veranderd: de beheermap is nog steeds %3.</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara kon zijn gegevens niet naar %1 verplaatsen: %2 Er is niets veranderd: de beheermap is nog steeds %3.</translation>
    </message>
    <message>
        <source>Current admin folder is: %1</source>
        <translation>Huidige beheermap: %1</translation>
    </message>
    <message>
        <source>Changing saved speech location</source>
        <translation>Plek van de opnames wijzigen</translation>
    </message>
    <message>
        <source>The saved speech folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>De opnamemap is nu %1. Kunnen leerlingen daar niet schrijven, verander dan de instelling in het vak rechts.</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 wordt gekopieerd</translation>
    </message>
    <message>
        <source>the copying was stopped</source>
        <translation>het kopiëren is gestopt</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Probleem in Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Parlara kan niet bewaren in de gekozen opnamemap. Dat moet veranderd worden voordat u hier klaar bent.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Waarschuwing over de bewaarplek</translation>
    </message>
    <message>
        <source>Parlara was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Parlara screen.</source>
        <translation>Parlara kon de bewaarplek niet controleren, omdat u niet als leerling bent aangemeld. Meld u als leerling aan en probeer Parlara om het zelf te controleren.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is set for every computer of the school in %1, which only the school&apos;s administrator can change.</source>
        <translation>De beheermap van deze computer is voor alle computers van de school vastgelegd in %1, dat alleen de beheerder van de school kan wijzigen.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is named in %1, which is read before this account&apos;s own and which only the school&apos;s administrator can change.</source>
        <translation>De beheermap van deze computer wordt genoemd in %1, dat vóór dat van dit account wordt gelezen en dat alleen de beheerder van de school kan wijzigen.</translation>
    </message>
    <message>
        <source>Parlara&apos;s application folder %1 cannot be written by this account, so it keeps this account&apos;s data in a folder of its own, %2.</source>
        <translation>Dit account kan niet schrijven in de programmamap van Parlara %1, dus bewaart Parlara de gegevens van dit account in een eigen map, %2.</translation>
    </message>
    <message>
        <source>Nothing has been changed: the admin folder is still %1.</source>
        <translation>Er is niets veranderd: de beheermap is nog steeds %1.</translation>
    </message>
    <message>
        <source>Use that folder as the admin folder for this account?</source>
        <translation>Die map als beheermap voor dit account gebruiken?</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t remove the file %1, which names this account&apos;s admin folder. %2</source>
        <translation>Parlara kon het bestand %1 niet verwijderen, dat de beheermap van dit account noemt. %2</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account.</source>
        <translation>%1 is nu de beheermap van dit account.</translation>
    </message>
    <message>
        <source>Parlara can&apos;t write to its application folder %1, where it keeps the file that names its admin folder for every account%2.</source>
        <translation>Parlara kan niet schrijven in zijn programmamap %1, waar het bestand staat dat de beheermap voor alle accounts noemt%2.</translation>
    </message>
    <message>
        <source>Use %1 as the admin folder for this account? Parlara keeps that in %2; other accounts keep theirs.</source>
        <translation>%1 als beheermap voor dit account gebruiken? Parlara legt dat vast in %2; andere accounts houden hun eigen map.</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account (named in %2).</source>
        <translation>%1 is nu de beheermap van dit account (genoemd in %2).</translation>
    </message>
</context>
<context>
    <name>parlara::OptionsWindow</name>
    <message>
        <source>Parlara Options</source>
        <translation>Parlara – instellingen</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Geen toegang</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad/bestand</translation>
    </message>
    <message>
        <source>Talking</source>
        <extracomment>The pupils&apos; recording window (&quot;Tell your story&quot;).</extracomment>
        <translation>Praten</translation>
    </message>
    <message>
        <source>Allow recording to be finished at any time</source>
        <translation>Opname mag altijd worden beëindigd</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. Un-tick this to have pictures shown in random order</source>
        <translation>Plaatjes op volgorde van bestandsnaam tonen. Zonder vinkje komen ze in willekeurige volgorde</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Opnamekwaliteit</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Laag: 10 min = ongeveer 6 MB</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Middel: 10 min = ongeveer 25 MB</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Hoog: 10 min = 100 MB (cd-kwaliteit)</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Extra hulp met het toetsenbord</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Talk and Listen</source>
        <translation>Extra hulp met het toetsenbord bij Praten en Luisteren</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Set 800x600 screen (requires re-start)</source>
        <translation>Scherm op 800x600 (na herstart)</translation>
    </message>
    <message>
        <source>Make pupil windows movable</source>
        <translation>Leerlingvensters verschuifbaar</translation>
    </message>
    <message>
        <source>Allows pupils to drag windows on the desktop</source>
        <translation>Leerlingen kunnen de vensters over het scherm schuiven</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Wachtwoord voor de instellingen</translation>
    </message>
    <message>
        <source>Use this: </source>
        <extracomment>A tick box before the box where the teacher types the password.</extracomment>
        <translation>Dit: </translation>
    </message>
    <message>
        <source>Font for Type something</source>
        <translation>Lettertype voor ‘Iets typen’</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>font example</source>
        <translation>voorbeeld van lettertype</translation>
    </message>
    <message>
        <source>Manage recordings</source>
        <translation>Opnames beheren</translation>
    </message>
    <message>
        <source>Select a recording</source>
        <translation>Kies een opname</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete the selected recording</source>
        <translation>De gekozen opname verwijderen</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open the selected recording&apos;s folder to access files</source>
        <translation>De map van de gekozen opname openen</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Alles openen</translation>
    </message>
    <message>
        <source>Open the top level recording folder to see all the recordings</source>
        <translation>De hoofdmap met alle opnames openen</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Bewaren als video</translation>
    </message>
    <message>
        <source>Make a video of the selected recording to share with families</source>
        <translation>Een video maken van de gekozen opname voor de ouders</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Netwerkinstellingen wijzigen</translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>Handleiding voor leerkrachten</translation>
    </message>
    <message>
        <source>How to set up Parlara, its folders and picture sets</source>
        <translation>Zo stelt u Parlara, zijn mappen en plaatjesreeksen in</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Bewaren en gebruiken</translation>
    </message>
    <message>
        <source>Now %1, none of these: choose one to change it.</source>
        <translation>Nu %1, geen van deze: kies er een om het te veranderen.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Probleem…</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to delete.</source>
        <translation>Kies in de lijst de opname die u wilt verwijderen.</translation>
    </message>
    <message>
        <source>Delete Recording...</source>
        <translation>Opname verwijderen…</translation>
    </message>
    <message>
        <source>Click Yes to delete &apos;%1&apos;</source>
        <translation>Klik op Ja om ‘%1’ te verwijderen</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) Parlara couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Fout %1 (%2) Parlara kon de map niet helemaal verwijderen. Misschien staan er systeembestanden in, zoals ‘thumbs.db’</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to open.</source>
        <translation>Kies in de lijst de opname die u wilt openen.</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to save as a video.</source>
        <translation>Kies in de lijst de opname waarvan u een video wilt maken.</translation>
    </message>
    <message>
        <source>Language of Parlara</source>
        <translation>Taal van Parlara</translation>
    </message>
    <message>
        <source>The language of Parlara&apos;s windows on every computer of the class</source>
        <translation>De taal van de vensters van Parlara op elke computer van de klas</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Taal van de computer</translation>
    </message>
    <message>
        <source>%1, a link to the folder %2: Parlara never deletes through a link, so that nothing outside the recording is touched.</source>
        <translation>%1, een koppeling naar de map %2: Parlara verwijdert nooit via een koppeling, zodat er niets buiten de opname wordt aangeraakt.</translation>
    </message>
    <message>
        <source>%1, a folder: Parlara deletes only the files of a recording, never a folder inside it.</source>
        <translation>%1, een map: Parlara verwijdert alleen de bestanden van een opname, nooit een map erin.</translation>
    </message>
    <message>
        <source>%1: it could not be deleted.</source>
        <translation>%1: kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Left in %1:</source>
        <translation>Over in %1:</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Opnames van de klas</translation>
    </message>
    <message>
        <source>Every recording of the class in one list, to sort, filter and find</source>
        <translation>Alle opnames van de klas in één lijst, om te sorteren, te filteren en te zoeken</translation>
    </message>
    <message>
        <source>Still being recorded</source>
        <translation>Wordt nog opgenomen</translation>
    </message>
    <message>
        <source>A pupil is still making that recording. It can be used once it has been given a name.</source>
        <translation>Een leerling maakt die opname nog. Ze kan gebruikt worden zodra ze een naam heeft.</translation>
    </message>
    <message>
        <source>This computer switches its screen to 800x600.</source>
        <translation>Deze computer zet zijn scherm op 800x600.</translation>
    </message>
    <message>
        <source>This screen cannot switch: pupils&apos; windows fill it instead.</source>
        <translation>Dit scherm kan niet omschakelen: de leerlingvensters vullen het.</translation>
    </message>
</context>
<context>
    <name>parlara::PasswordPrompt</name>
    <message>
        <source>Parlara Teacher Password</source>
        <translation>Parlara – wachtwoord van de leerkracht</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Typ het wachtwoord</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <translation>Wachtwoord van de leerkracht</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the typed password (not the key).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>That is not the password.</source>
        <translation>Dat is niet het wachtwoord.</translation>
    </message>
    <message>
        <source>The stored password is damaged: no password can open this. See &quot;Resetting the teacher password&quot; in the teacher&apos;s guide.</source>
        <translation>Het bewaarde wachtwoord is beschadigd: geen enkel wachtwoord kan dit openen. Zie ‘Het wachtwoord van de leerkracht herstellen’ in de handleiding voor leerkrachten.</translation>
    </message>
    <message>
        <source>Please wait 1 second before the next try.</source>
        <translation>Wacht 1 seconde voor de volgende poging.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Wacht %1 seconden voor de volgende poging.</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpButton</name>
    <message>
        <source>Picture %1</source>
        <extracomment>Spoken name of a picture button; %1 is its number.</extracomment>
        <translation>Plaatje %1</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpRow</name>
    <message>
        <source>Earlier pictures</source>
        <translation>Eerdere plaatjes</translation>
    </message>
    <message>
        <source>Later pictures</source>
        <translation>Latere plaatjes</translation>
    </message>
</context>
<context>
    <name>parlara::PictureOrganiser</name>
    <message>
        <source>Parlara picture set problem</source>
        <translation>Probleem met de plaatjesreeksen</translation>
    </message>
    <message>
        <source>Parlara could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Parlara vond de map %1 niet, waar uw plaatjesreeksen zouden staan. Misschien is hij verplaatst of verwijderd. Ga naar de netwerkinstellingen om dit op te lossen.</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Kies een plaatjesreeks om te bekijken…</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Plaatjesreeksen</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>U bekijkt:</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>Open picture set folders in the file manager to access files directly</source>
        <translation>Mappen van de reeksen openen in bestandsbeheer om direct bij de bestanden te komen</translation>
    </message>
    <message>
        <source>Open the chosen picture set&apos;s folder</source>
        <translation>De map van de gekozen reeks openen</translation>
    </message>
    <message>
        <source>Open top level of story folders in the file manager</source>
        <translation>De hoofdmap van de verhalen openen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Take the shown picture out of the set (it is kept in &quot;hidden&quot;)</source>
        <translation>Het getoonde plaatje uit de reeks halen (het blijft in ‘hidden’)</translation>
    </message>
    <message>
        <source>Bring back every picture taken out of the set</source>
        <translation>Alle weggehaalde plaatjes terugzetten in de reeks</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here... Click &apos;Save picture&apos; to add them </source>
        <translation>Sleep hier nieuwe plaatjes naartoe… Klik op ‘Plaatje bewaren’ om ze toe te voegen </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Plaatje</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Vorig plaatje</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Volgend plaatje</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Nummer van het plaatje</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Bestandsnaam van het plaatje</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Met deze knoppen voegt u plaatjes toe en maakt u nieuwe reeksen:</translation>
    </message>
    <message>
        <source>Paste a picture from the clipboard</source>
        <translation>Een plaatje van het klembord plakken</translation>
    </message>
    <message>
        <source>Save the new picture into the set</source>
        <translation>Het nieuwe plaatje in de reeks bewaren</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Een nieuwe plaatjesreeks maken</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Terug naar het hoofdmenu</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ongeldig plaatje</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) trying to &apos;%3&apos; on Form %4. This means there was some problem loading this particular picture. If you have tried to drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If it&apos;s already part of a picture set, you should remove it using Open selected.</source>
        <extracomment>%3 is a procedure&apos;s name and %4 a form&apos;s name: both stay as they are.</extracomment>
        <translation>Fout %1 (%2) bij &apos;%3&apos; in formulier %4. Er was een probleem bij het laden van dit plaatje. Als u het hebt binnengesleept, heeft het misschien een verkeerd formaat (goed zijn .bmp, .gif, .jpg). Hoort het al bij een reeks, haal het dan weg met ‘Openen’.</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Plaatje %1 van %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Probleem bij bekijken</translation>
    </message>
    <message>
        <source>You must select a picture set to browse from the list on the left, or create a new one before you can do this.</source>
        <translation>Kies eerst links een plaatjesreeks om te bekijken, of maak een nieuwe.</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Nog geen plaatjes</translation>
    </message>
    <message>
        <source>Organise picture sets</source>
        <translation>Plaatjesreeksen ordenen</translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>U hebt een bestand binnengesleept…</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Helaas kon dat bestand niet worden gebruikt. Misschien is het geen bekend plaatjesformaat (.bmp, .gif, .jpg), of had het programma er moeite mee. </translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Dit plaatje in de huidige reeks bewaren</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Bewaren als…</translation>
    </message>
    <message>
        <source>File name of the new picture</source>
        <translation>Bestandsnaam van het nieuwe plaatje</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Bewaren als .jpg – kost minder ruimte.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Plaatje bewaren</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Terug zonder bewaren</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Typ een naam voor de nieuwe plaatjesreeks</translation>
    </message>
    <message>
        <source>Name of the new picture set</source>
        <translation>Naam van de nieuwe reeks</translation>
    </message>
    <message>
        <source>Create the set</source>
        <translation>Reeks maken</translation>
    </message>
    <message>
        <source>Back without a new set</source>
        <translation>Terug zonder nieuwe reeks</translation>
    </message>
    <message>
        <source>Dragged picture file - unsaved</source>
        <translation>Binnengesleept plaatje – niet bewaard</translation>
    </message>
    <message>
        <source>Pasted from clipboard - unsaved</source>
        <translation>Van het klembord geplakt – niet bewaard</translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Probleem met het klembord</translation>
    </message>
    <message>
        <source>Parlara editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>Parlara kon geen plaatje van het klembord laden. Misschien stond er geen plaatje op het klembord. Kopieer het plaatje nog eens. </translation>
    </message>
    <message>
        <source>Please type a name for the picture.</source>
        <translation>Typ een naam voor het plaatje.</translation>
    </message>
    <message>
        <source>A picture&apos;s name cannot begin with a full stop: the picture would be hidden and no list would show it. Please choose another name.</source>
        <translation>De naam van een plaatje mag niet met een punt beginnen: het plaatje zou verborgen zijn en geen lijst zou het tonen. Kies een andere naam.</translation>
    </message>
    <message>
        <source>There is already a picture called %1 in this set. Replace it?</source>
        <translation>In deze reeks staat al een plaatje met de naam %1. Vervangen?</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Fout gemeld<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Parlara could not save the picture as %1 (%2). Try another name, or check that the set&apos;s folder can be written.</source>
        <translation>Parlara kon het plaatje niet bewaren als %1 (%2). Probeer een andere naam, of kijk of er in de map van de reeks geschreven kan worden.</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Plaatje niet bewaard</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Plaatje toegevoegd</translation>
    </message>
    <message>
        <source>The picture set %1 is no longer in %2. It may have been moved or deleted. The list of picture sets has been read again.</source>
        <translation>De reeks %1 staat niet meer in %2. Misschien is hij verplaatst of verwijderd. De lijst met reeksen is opnieuw gelezen.</translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Probleem bij weghalen</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>In een map moet minstens één plaatje blijven.</translation>
    </message>
    <message>
        <source>The folder &quot;hidden&quot; of this picture set is a link to another place: %1
Parlara moves pictures only into a set&apos;s own &quot;hidden&quot; folder, so nothing was moved. Replace the link with an ordinary folder to take pictures out.</source>
        <translation>De map ‘hidden’ van deze reeks is een koppeling naar een andere plek: %1
Parlara zet plaatjes alleen in de eigen map ‘hidden’ van een reeks, dus er is niets verplaatst. Vervang de koppeling door een gewone map om plaatjes weg te halen.</translation>
    </message>
    <message>
        <source>These files could not be brought back and are still in the folder &quot;hidden&quot;:
%1</source>
        <translation>Deze bestanden konden niet worden teruggezet en staan nog in de map ‘hidden’:
%1</translation>
    </message>
    <message>
        <source>A picture set&apos;s name cannot begin with a full stop: the set would be hidden and no list would show it. Please choose another name.</source>
        <translation>De naam van een reeks mag niet met een punt beginnen: de reeks zou verborgen zijn en geen lijst zou hem tonen. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Parlara could not create the picture set folder %1. Try another name, or check that the picture sets folder can be written.</source>
        <translation>Parlara kon de map %1 voor de reeks niet maken. Probeer een andere naam, of kijk of er in de map met reeksen geschreven kan worden.</translation>
    </message>
    <message>
        <source>Pictures dragged in</source>
        <translation>Binnengesleepte plaatjes</translation>
    </message>
</context>
<context>
    <name>parlara::PlayerWindow</name>
    <message>
        <source>Problem with your recording...</source>
        <translation>Probleem met je opname…</translation>
    </message>
    <message>
        <source>Click to play </source>
        <extracomment>Tooltip of the play button; a pupil reads it.</extracomment>
        <translation>Klik om af te spelen </translation>
    </message>
    <message>
        <source>Click to pause or un-pause </source>
        <translation>Klik om te pauzeren of verder te gaan </translation>
    </message>
    <message>
        <source>Click here to stop</source>
        <translation>Klik hier om te stoppen</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Terug naar het menu</translation>
    </message>
    <message>
        <source>Play  Problem</source>
        <translation>Probleem bij afspelen</translation>
    </message>
    <message>
        <source>There was a problem loading your recording (no timing information). Please choose another</source>
        <translation>Er was een probleem bij het laden van je opname (geen tijden). Kies een andere</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ongeldig plaatje</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Er is geen geluidsbestand om af te spelen voor deze opname.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Het geluidsbestand is kapot.</translation>
    </message>
    <message>
        <source>Listen to what you said</source>
        <translation>Luister naar wat je zei</translation>
    </message>
</context>
<context>
    <name>parlara::PupilAnswer</name>
    <message>
        <source>Your teacher&apos;s answer</source>
        <extracomment>The pupil&apos;s button that plays what the teacher said back about the recording.</extracomment>
        <translation>Antwoord van je leerkracht</translation>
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
        <translation>Terug naar het menu</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Geen toegang</translation>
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
        <translation>Klik hier als je klaar bent om op te nemen</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Klik hier als je klaar bent voor een nieuw plaatje</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Klik hier als je verhaal af is</translation>
    </message>
    <message>
        <source>Start recording again</source>
        <translation>Weer opnemen</translation>
    </message>
    <message>
        <source>Click here to start recording</source>
        <translation>Klik hier om op te nemen</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Opname pauzeren</translation>
    </message>
    <message>
        <source>Click here to pause your recording</source>
        <translation>Klik hier om je opname te pauzeren</translation>
    </message>
    <message>
        <source>End the recording now</source>
        <translation>Opname nu beëindigen</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Klik om terug te gaan naar het menu</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Spraak aan- en uitzetten.</translation>
    </message>
    <message>
        <source>%1.    Current Picture Displayed:%2     Tried to save as: %3</source>
        <extracomment>%1 is a technical error line, %2 and %3 are file paths; for the teacher.</extracomment>
        <translation>%1.    Getoond plaatje:%2     Zou bewaard worden als: %3</translation>
    </message>
    <message>
        <source>Your recording could not be kept</source>
        <translation>Je opname kon niet worden bewaard</translation>
    </message>
    <message>
        <source>The place your recording was being saved to has gone, and Parlara could not keep it on this computer either (%1). Please tell your teacher.</source>
        <translation>De plek waar je opname werd bewaard is weg, en Parlara kon hem ook niet op deze computer bewaren (%1). Zeg het tegen de juf of meester.</translation>
    </message>
    <message>
        <source>Your recording was kept</source>
        <translation>Je opname is bewaard</translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher.</source>
        <translation>Je opname is op deze computer bewaard in %1. Zeg het tegen de juf of meester.</translation>
    </message>
    <message>
        <source>Here&apos;s where you record things</source>
        <translation>Hier neem je op</translation>
    </message>
    <message>
        <source>Click the kind of story your want to tell</source>
        <translation>Klik op het soort verhaal dat je wilt vertellen</translation>
    </message>
    <message>
        <source>Choose something to talk about </source>
        <translation>Kies waarover je wilt praten </translation>
    </message>
    <message>
        <source>Click the pictures you want to use</source>
        <translation>Klik op de plaatjes die je wilt gebruiken</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Terug naar het menu</translation>
    </message>
    <message>
        <source>Use these pictures</source>
        <translation>Deze plaatjes gebruiken</translation>
    </message>
    <message>
        <source>Click when you have made your choice</source>
        <translation>Klik als je hebt gekozen</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Probleem in Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen in Network options. This needs to be changed before you can make recordings - sorry.</source>
        <translation>Parlara kan niet bewaren in de opnamemap die bij de netwerkinstellingen is gekozen. Dat moet veranderd worden voordat je kunt opnemen – sorry.</translation>
    </message>
    <message>
        <source>There is not enough room left on the disk to save a recording. Please ask your teacher to make some room: Parlara needs at least %1 MB free in the saved recordings folder.</source>
        <translation>Er is niet genoeg ruimte op de schijf voor een opname. Vraag de juf of meester om ruimte te maken: Parlara heeft minstens %1 MB vrij nodig in de opnamemap.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Lege plaatjesreeks</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>In de reeks die je hebt gekozen staan geen plaatjes. Kies een andere.</translation>
    </message>
    <message>
        <source>You are already recording</source>
        <translation>Je neemt al op</translation>
    </message>
    <message>
        <source>Click here to start recording again</source>
        <translation>Klik hier om verder op te nemen</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>Stoppen met opnemen?</translation>
    </message>
    <message>
        <source>You can stop recording and save your work, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Je kunt stoppen en je werk bewaren, maar daarna kun je niet verder met deze opname. Wil je echt stoppen?</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>De schijf is vol</translation>
    </message>
    <message>
        <source>The microphone stopped</source>
        <translation>De microfoon is gestopt</translation>
    </message>
    <message>
        <source>There is no more room to save your recording, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Er is geen ruimte meer voor je opname, dus Parlara is gestopt met opnemen. Wat je tot nu toe zei, is bewaard. Zeg het tegen de juf of meester.</translation>
    </message>
    <message>
        <source>The microphone has stopped working, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>De microfoon werkt niet meer, dus Parlara is gestopt met opnemen. Wat je tot nu toe zei, is bewaard. Zeg het tegen de juf of meester.</translation>
    </message>
    <message>
        <source>The sound could not be saved</source>
        <translation>Het geluid kon niet worden bewaard</translation>
    </message>
    <message>
        <source>The school network is not answering. Keep talking: your recording goes on, on this computer.</source>
        <translation>Het schoolnetwerk antwoordt niet. Praat maar door: je opname gaat verder, op deze computer.</translation>
    </message>
    <message>
        <source> The recordings folder may also still hold it, as &quot;%1&quot;.</source>
        <translation> De opnamemap kan haar ook nog bevatten, als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source> Its sound could not be kept here: what was recorded is in the recordings folder, as &quot;%1&quot;.</source>
        <translation> Het geluid kon hier niet bewaard worden: wat werd opgenomen staat in de opnamemap, als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Opname wordt bewaard...</translation>
    </message>
</context>
<context>
    <name>parlara::SpeedPanel</name>
    <message>
        <source>Slide to make the sound slower or faster</source>
        <translation>Schuif om het geluid langzamer of sneller te maken</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Met de Esc-toets pauzeer je en ga je verder.</translation>
    </message>
    <message>
        <source>Escape: pause, and again to go on.
F5 slower, F6 faster. F7 picture before, F8 next picture.
Tab to the letters, arrows to move, Enter to type.</source>
        <translation>Esc: pauze, nog eens: verder.
F5 langzamer, F6 sneller. F7 plaatje ervoor, F8 volgend plaatje.
Tab naar de letters, pijltjes om te bewegen, Enter om te typen.</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The playing speed; %1 is a number (100 is the usual speed). Write the percent as your language does (French: &quot;%1 %&quot; with a space).</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
</context>
<context>
    <name>parlara::TranscriptionWindow</name>
    <message>
        <source>Had a problem with that recording, please choose another. </source>
        <translation>Er was een probleem met die opname, kies een andere. </translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Kies een verhaal om over te typen</translation>
    </message>
    <message>
        <source>Chose the story you want to type out</source>
        <translation>Kies het verhaal dat je wilt overtypen</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Klik om te beginnen met typen</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Klik om terug te gaan naar het menu</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Schuif de balk om het volume te veranderen</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Afspelen </translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pauze en 5 seconden terug</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 seconden terug</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 seconden terug</translation>
    </message>
    <message>
        <source>Sorry - could not load that recording, please try another. %1.</source>
        <translation>Sorry – die opname kon niet worden geladen, probeer een andere. %1.</translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Typ je verhaal over</translation>
    </message>
    <message>
        <source>Problem with your recording...</source>
        <translation>Probleem met je opname…</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Er is geen geluidsbestand om af te spelen voor deze opname.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Het geluidsbestand is kapot.</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Typ hier je verhaal</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Bewaar wat je hebt getypt</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Print wat je hebt getypt</translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Kopieer wat je hebt getypt naar het klembord</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Terug naar het menu</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printen</translation>
    </message>
    <message>
        <source>Have you saved your work?</source>
        <translation>Heb je je werk bewaard?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your work.</source>
        <translation>Klik op Ja als je het hebt bewaard en naar het menu wilt. Klik op Nee om terug te gaan en te bewaren.</translation>
    </message>
    <message>
        <source>Your typing from last time is back, so you can carry on.</source>
        <translation>Wat je de vorige keer typte is terug, je kunt verder.</translation>
    </message>
</context>
<context>
    <name>parlara::VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Schuif de balk om het volume te veranderen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
</TS>
