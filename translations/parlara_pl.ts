<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AccentKeySets</name>
    <message>
        <source>French</source>
        <translatorcomment>REVIEW WANTED: written by a developer, not yet read by a native-speaking primary-school teacher. Please have a teacher of this language check every text (short, friendly, no jargon for eight-year-olds) before a release, then remove this note.</translatorcomment>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walijski</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>to skrót do innego pliku</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>jest większy niż %1 bajtów</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>to nie jest plik tekstowy</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not a set of keys</source>
        <translation>podaje „%1”, a to nie jest zestaw klawiszy</translation>
    </message>
    <message>
        <source>it names both all keys and languages</source>
        <translation>podaje naraz wszystkie klawisze i języki</translation>
    </message>
    <message>
        <source>it names no set of keys</source>
        <translation>nie podaje żadnego zestawu klawiszy</translation>
    </message>
    <message>
        <source>Accent Keys Problem</source>
        <translation>Problem z klawiszami liter</translation>
    </message>
    <message>
        <source>Could not read the accent keys file %1: %2. The transcription window shows all 65 accent keys for now, and the file was left as it is. A teacher can choose the keys again in the Options screen.</source>
        <translation>Nie udało się odczytać pliku z klawiszami liter %1: %2. Okno przepisywania pokazuje na razie wszystkie 65 klawiszy, a plik zostaje bez zmian. Nauczyciel może ponownie wybrać klawisze w ustawieniach.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the accent keys for typing, but had a problem: %1 (%2). The keys chosen stay in use until Parlara ends.</source>
        <translation>Parlara próbowała zapisać klawisze liter do pisania, ale wystąpił problem: %1 (%2). Wybrane klawisze działają do zamknięcia Parlary.</translation>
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
        <translation>Parlara jest teraz ustawiona dla jednego komputera. Jeśli pracujesz w sieci, zajrzyj do ustawień sieci w oknie ustawień oraz do poradnika dla nauczyciela (jego przycisk jest w oknie ustawień).</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>Nie znaleziono folderu administratora</translation>
    </message>
    <message>
        <source>Parlara could not reach the admin folder you set:
%1
It may be on a network or a drive that is not connected yet, or it may have been moved. This time Parlara uses its own folder %2 and changes no settings; recordings made now are saved there. The next start uses the admin folder again once it can be reached. If it is gone for good, choose another with &quot;Change network options&quot; in the Options screen.</source>
        <translation>Parlara nie może dotrzeć do ustawionego folderu administratora:
%1
Może jest w sieci albo na dysku, który nie jest jeszcze podłączony, albo został przeniesiony. Tym razem Parlara używa własnego folderu %2 i nie zmienia ustawień; nowe nagrania zapisują się tam. Przy następnym uruchomieniu Parlara znów użyje folderu administratora, gdy będzie dostępny. Jeśli zniknął na dobre, wybierz inny przyciskiem „Zmień ustawienia sieci” w oknie ustawień.</translation>
    </message>
    <message>
        <source>Parlara could not write to its application folder %1, so it keeps its data in %2.</source>
        <translation>Parlara nie może zapisywać w swoim folderze programu %1, więc trzyma dane w %2.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problem z plikiem ustawień</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>Nie znaleziono pliku ustawień – Parlara uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>Parlara was trying to save its current options, but had a problem: %1</source>
        <translation>Parlara próbowała zapisać obecne ustawienia, ale wystąpił problem: %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Błąd dostępu do ścieżki/pliku: %1</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Błąd odczytu lub zapisu urządzenia: %1</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>Nie udało się wczytać pliku ustawień – Parlara uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>The folder name %1 holds a line break</source>
        <translation>Nazwa folderu %1 zawiera znak nowej linii</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>Nie znaleziono folderu z zestawami obrazków w ustawionym miejscu. Parlara wraca do miejsca instalacji.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Parlara</source>
        <translation>Nie znaleziono folderu z zestawami obrazków także w miejscu instalacji. Zainstaluj Parlarę ponownie.</translation>
    </message>
    <message>
        <source>Unable to find the save recordings folder in the current location. Changing to original installed location.</source>
        <translation>Nie znaleziono folderu nagrań w ustawionym miejscu. Parlara wraca do miejsca instalacji.</translation>
    </message>
    <message>
        <source>Unable to find save recordings folder in the original location. Recommend you re-install Parlara</source>
        <translation>Nie znaleziono folderu nagrań także w miejscu instalacji. Zainstaluj Parlarę ponownie.</translation>
    </message>
    <message>
        <source>Parlara left the file %1 as it is.</source>
        <translation>Parlara zostawiła plik %1 bez zmian.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept: %1.</source>
        <translation>Nie udało się zachować jego kopii: %1.</translation>
    </message>
    <message>
        <source>A copy of it is kept as %1.</source>
        <translation>Jego kopia jest zachowana jako %1.</translation>
    </message>
    <message>
        <source>Until a teacher saves the options again, Options and Organise pictures ask for the teacher password built into Parlara (see the teacher&apos;s guide).</source>
        <translation>Dopóki nauczyciel ponownie nie zapisze ustawień, „Ustawienia” i „Porządkuj obrazki” pytają o hasło wbudowane w Parlarę (zobacz poradnik dla nauczyciela).</translation>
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
        <translation>leży w %1 i mieściłby jego dane. Wybierz folder poza nim.</translation>
    </message>
    <message>
        <source>there is not enough room there: the data needs %1, and %2 are free.</source>
        <translation>brak tam miejsca: dane potrzebują %1, a wolne jest %2.</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>nie można zapisać pliku %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>nie można zapisywać w folderze %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Art</name>
    <message>
        <source>Tell your story</source>
        <extracomment>The main menu&apos;s buttons. Each is drawn on a wide button beside a small picture.</extracomment>
        <translation>Opowiedz swoją historyjkę</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Posłuchaj czegoś</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Przepisz coś</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Sprawdź mikrofon</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A small button: the pupil is done with this window.</extracomment>
        <translation>Gotowe</translation>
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
        <translation>Zakończ teraz</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Small buttons beside a picture of a disc, a printer and two sheets.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Open selected</source>
        <extracomment>The teacher&apos;s picture organiser: open the selected picture set.</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Otwórz wszystkie</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obrazek</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Wyjmij obrazek</translation>
    </message>
    <message>
        <source>Restore deleted</source>
        <extracomment>Bring back the pictures deleted from the set.</extracomment>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nowy zestaw</translation>
    </message>
    <message>
        <source>Open story</source>
        <extracomment>A recorded story.</extracomment>
        <translation>Otwórz historyjkę</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Usuń historyjkę</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answers of a question box.</extracomment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The sign that flashes while the pupil is recorded.</extracomment>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The sign that flashes while the recording is paused.</extracomment>
        <translation>Pauza</translation>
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
        <translation>spacja</translation>
    </message>
    <message>
        <source>Parlara</source>
        <extracomment>The program&apos;s name in its title pictures: keep it as it is.</extracomment>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Talk about pictures!</source>
        <extracomment>Under the program&apos;s name in the main menu.</extracomment>
        <translation>Mów o obrazkach!</translation>
    </message>
    <message>
        <source>I see a tree!</source>
        <extracomment>The introduction: what a boy and a girl say about a picture, and a dog&apos;s bark.</extracomment>
        <translation>Widzę drzewo!</translation>
    </message>
    <message>
        <source>And a sun!</source>
        <translation>I słońce!</translation>
    </message>
    <message>
        <source>Woof!</source>
        <translation>Hau!</translation>
    </message>
    <message>
        <source>Click to start!</source>
        <translation>Kliknij, aby zacząć!</translation>
    </message>
    <message>
        <source>Ready? Start talking!</source>
        <extracomment>The recording window&apos;s signs: before the pupil starts, after each picture, at the end.</extracomment>
        <translation>Gotowy? Zacznij mówić!</translation>
    </message>
    <message>
        <source>Next picture, please!</source>
        <translation>Następny obrazek, proszę!</translation>
    </message>
    <message>
        <source>I have finished!</source>
        <translation>Skończyłem!</translation>
    </message>
    <message>
        <source>Talk about anything you like!</source>
        <extracomment>Shown in place of a picture that cannot be shown.</extracomment>
        <translation>Mów, o czym chcesz!</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>a recording is already open</source>
        <translation>nagranie jest już otwarte</translation>
    </message>
    <message>
        <source>format refused</source>
        <translation>format odrzucony</translation>
    </message>
    <message>
        <source>no recording is open</source>
        <translation>żadne nagranie nie jest otwarte</translation>
    </message>
    <message>
        <source>cannot write the sound file: %1</source>
        <translation>nie można zapisać pliku dźwięku: %1</translation>
    </message>
    <message>
        <source>no microphone (is the sound server running?)</source>
        <translation>brak mikrofonu (czy serwer dźwięku działa?)</translation>
    </message>
    <message>
        <source>the disk is full: no more sound could be saved</source>
        <translation>dysk jest pełny: nie dało się zapisać więcej dźwięku</translation>
    </message>
    <message>
        <source>the sound server went away: the microphone stopped</source>
        <translation>serwer dźwięku zniknął: mikrofon przestał działać</translation>
    </message>
    <message>
        <source>not recording</source>
        <translation>nic się nie nagrywa</translation>
    </message>
    <message>
        <source>not paused</source>
        <translation>nie wstrzymano</translation>
    </message>
    <message>
        <source>the disk refused part of the sound</source>
        <translation>dysk nie przyjął części dźwięku</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <translation>nic nie nagrano</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>folder ma już tę nazwę</translation>
    </message>
    <message>
        <source>cannot save %1 (%2); the sound is kept in %3</source>
        <translation>nie można zapisać %1 (%2); dźwięk jest zachowany w %3</translation>
    </message>
    <message>
        <source>the network share does not answer</source>
        <translation>udział sieciowy nie odpowiada</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>brak dźwięku</translation>
    </message>
    <message>
        <source>being recorded</source>
        <translation>trwa nagrywanie</translation>
    </message>
    <message numerus="yes">
        <source>Yes (%n words)</source>
        <extracomment>In the column &quot;Typed out&quot;: the recording was typed out, in so many words.</extracomment>
        <translation>
            <numerusform>Tak (%n słowo)</numerusform>
            <numerusform>Tak (%n słowa)</numerusform>
            <numerusform>Tak (%n słów)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Made</source>
        <extracomment>Column heading: the day and time the recording was made.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column heading: how long the recording is.</extracomment>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Picture set</source>
        <extracomment>Column heading: the recording&apos;s picture set (a narrow column: keep it short).</extracomment>
        <translation>Zestaw</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Column heading: how many pictures the recording has.</extracomment>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Typed out</source>
        <extracomment>Column heading: whether the recording was typed out.</extracomment>
        <translation>Przepisane</translation>
    </message>
    <message>
        <source>Heard</source>
        <extracomment>Column heading: whether the teacher ticked the recording as heard.</extracomment>
        <translation>Wysłuchane</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>Column heading: whether the teacher answered the recording.</extracomment>
        <translation>Odpowiedź</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <source>The recording &quot;%1&quot; is no longer there: another computer may have moved or deleted it. Nothing was changed.</source>
        <extracomment>%1 is the recording&apos;s name.</extracomment>
        <translation>Nagrania „%1” już nie ma: inny komputer mógł je przenieść lub usunąć. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded. It can be heard and ticked once the pupil has finished.</source>
        <translation>„%1” jest jeszcze nagrywane. Można je będzie odsłuchać i zaznaczyć, gdy uczeń skończy.</translation>
    </message>
    <message>
        <source>Could not note that &quot;%1&quot; was heard (%2). The recording is as it was; the folder may be read-only.</source>
        <extracomment>%1 is the recording&apos;s name, %2 why the folder refused (for example that it is read-only).</extracomment>
        <translation>Nie udało się zapisać, że „%1” zostało wysłuchane (%2). Nagranie się nie zmieniło; folder może być tylko do odczytu.</translation>
    </message>
    <message>
        <source>Could not take away the tick &quot;heard&quot; of &quot;%1&quot; (%2). The recording is as it was; the folder may be read-only.</source>
        <translation>Nie udało się usunąć zaznaczenia „Wysłuchane” przy „%1” (%2). Nagranie się nie zmieniło; folder może być tylko do odczytu.</translation>
    </message>
</context>
<context>
    <name>ClassRowCheck</name>
    <message>
        <source>&quot;%1&quot; is no longer in the saved speech folder: it may have been deleted or renamed on another computer.</source>
        <translation>„%1” nie ma już w folderze nagrań: może zostało usunięte albo przemianowane na innym komputerze.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since the list was read (another computer may have renamed or replaced it).</source>
        <translation>„%1” zmieniło się od odczytania listy (może inny komputer je przemianował albo zastąpił).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being recorded on another computer just now.</source>
        <translation>„%1” jest właśnie nagrywane na innym komputerze.</translation>
    </message>
</context>
<context>
    <name>ClassVideos</name>
    <message>
        <source>Problem...</source>
        <translation>Problem…</translation>
    </message>
    <message>
        <source>You need to choose one or more recordings from the list to save as videos.</source>
        <translation>Wybierz z listy jedno lub więcej nagrań, aby zapisać je jako filmy.</translation>
    </message>
    <message>
        <source>Choose the folder for the videos</source>
        <translation>Wybierz folder na filmy</translation>
    </message>
    <message>
        <source>The videos could not be made. %1 Nothing was saved.</source>
        <translation>Nie udało się zrobić filmów. %1 Nic nie zostało zapisane.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these videos are already in that folder. Replace them?</source>
        <extracomment>Yes replaces them, No keeps them and makes only the others.</extracomment>
        <translation>
            <numerusform>%n z tych filmów jest już w tym folderze. Zastąpić?</numerusform>
            <numerusform>%n z tych filmów są już w tym folderze. Zastąpić?</numerusform>
            <numerusform>%n z tych filmów jest już w tym folderze. Zastąpić?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) saved in %1.</source>
        <translation>
            <numerusform>Zapisano %n film w %1.</numerusform>
            <numerusform>Zapisano %n filmy w %1.</numerusform>
            <numerusform>Zapisano %n filmów w %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) could not be made:</source>
        <translation>
            <numerusform>Nie udało się zrobić %n filmu:</numerusform>
            <numerusform>Nie udało się zrobić %n filmów:</numerusform>
            <numerusform>Nie udało się zrobić %n filmów:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n video(s) not made.</source>
        <translation>
            <numerusform>Anulowano: %n film nie został zrobiony.</numerusform>
            <numerusform>Anulowano: %n filmy nie zostały zrobione.</numerusform>
            <numerusform>Anulowano: %n filmów nie zostało zrobionych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as they were:</source>
        <translation>Zostawione bez zmian:</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Zapisz jako film</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Błąd %1 (%2) w procedurze %3 formularza %4</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Module %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Błąd %1 (%2) w procedurze %3 modułu %4</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This picture cannot be shown. Please tell your teacher.</source>
        <translation>Tego obrazka nie da się pokazać. Powiedz o tym nauczycielowi.</translation>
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
        <translation>Trzeba uruchomić komputer ponownie, żeby ustawienie ekranu zadziałało</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>Sterownik grafiki nie ustawił wybranego trybu ekranu</translation>
    </message>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Ten tryb ekranu nie jest obsługiwany</translation>
    </message>
</context>
<context>
    <name>DroppedPictures</name>
    <message>
        <source>it is not a picture file Parlara can use (.bmp, .gif, .jpg).</source>
        <translation>to nie jest plik obrazka, którego Parlara może użyć (.bmp, .gif, .jpg).</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>nie da się go odczytać jako obrazka</translation>
    </message>
    <message>
        <source>it could not be saved (%1).</source>
        <translation>nie udało się go zapisać (%1).</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A picture file the teacher dragged in (%1) and the name it was saved under (%2).</extracomment>
        <translation>%1 jako %2</translation>
    </message>
    <message>
        <source>1 picture was added to %1:</source>
        <translation>Do %1 dodano 1 obrazek:</translation>
    </message>
    <message>
        <source>Not taken:</source>
        <translation>Nie dodano:</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were added to %1:</source>
        <extracomment>%n pictures (never 1: that has a text of its own) the teacher dragged into the picture set %1; the list of them follows.</extracomment>
        <translation>
            <numerusform>Do %1 dodano %n obrazek:</numerusform>
            <numerusform>Do %1 dodano %n obrazki:</numerusform>
            <numerusform>Do %1 dodano %n obrazków:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: parlara --export-video FOLDER.story OUT.mp4</source>
        <translation>użycie: parlara --export-video FOLDER.story WYNIK.mp4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Parlara file problem</source>
        <translation>Problem z plikiem w Parlarze</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the file you are trying to read from: 
%1</source>
        <translation>Parlara nie może znaleźć pliku, który ma odczytać: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to read from: 
%1</source>
        <translation>Parlara nie może znaleźć dysku, z którego ma czytać: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to write to in 
%1</source>
        <translation>Parlara nie może znaleźć dysku, na którym ma zapisać, w 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the folder you are trying to write to in 
%1</source>
        <translation>Parlara nie może znaleźć folderu, w którym ma zapisać, w 
%1</translation>
    </message>
    <message>
        <source>Parlara was not able to write to this folder:
%1</source>
        <translation>Parlara nie mogła zapisać w tym folderze:
%1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Kopiowanie %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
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
        <translation>to nie jest zwykły plik</translation>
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
        <translation>Parlara nie mogła otworzyć tego folderu w menedżerze plików:
%1
Chyba nie ma zainstalowanego menedżera plików. Możesz otworzyć folder sam dowolnym programem, który pokazuje pliki.</translation>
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
        <translation>Użycie: parlara
       parlara --export-video FOLDER.story WYNIK.mp4
       parlara --help

Ćwiczenie mówienia z obrazkami na lekcje języków.

Pliki, które Parlara czyta przy starcie, w tej kolejności; wygrywa pierwszy plik wskazujący, który podaje folder:
  1. %1
     wskazuje folder administratora tej kopii Parlary
  2. %2
     wskazuje folder administratora wszystkich kont tego komputera
  3. %3
     wskazuje folder administratora tylko tego konta
  4. parlara.options w folderze administratora: ustawienia
  5. %6, tylko dla folderu administratora jeszcze bez ustawień:
     ustawienia, które zapisuje tam pierwsze uruchomienie
Bez pliku wskazującego folder administratora to %4, jeśli można w nim zapisywać, a w przeciwnym razie %5.
Parlara nigdy nie zapisuje w %7.
</translation>
    </message>
</context>
<context>
    <name>KeptRecordings</name>
    <message>
        <source>cannot make %1</source>
        <translation>nie można utworzyć %1</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <translation>nie można utworzyć folderu w %1</translation>
    </message>
    <message>
        <source>no sound was found</source>
        <translation>nie znaleziono dźwięku</translation>
    </message>
    <message>
        <source>%1 kept on %2</source>
        <translation>%1 zachowane na %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>tym komputerze</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (copy it into the recordings folder to hear it; the recordings folder may also hold what was recorded there, under its first name).</source>
        <translation>Nagranie zachowano na tym komputerze, ponieważ jego folder nagrań był niedostępny: %1 (skopiuj je do folderu nagrań, aby je odsłuchać; folder nagrań może też zawierać to, co tam nagrano, pod pierwszą nazwą).</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (its sound is not there: it stayed in the recordings folder, under the recording&apos;s first name).</source>
        <translation>Nagranie zachowano na tym komputerze, ponieważ jego folder nagrań był niedostępny: %1 (nie ma w nim dźwięku: został w folderze nagrań, pod pierwszą nazwą nagrania).</translation>
    </message>
    <message>
        <source>A recording that was kept on this computer while the recordings folder could not be reached is back in the recordings folder, as &quot;%1&quot;.</source>
        <translation>Nagranie zachowane na tym komputerze, gdy folder nagrań był niedostępny, jest z powrotem w folderze nagrań jako „%1”.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>it is a link to another file</source>
        <translation>to skrót do innego pliku</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>jest większy niż %1 bajtów</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>to nie jest plik tekstowy</translation>
    </message>
    <message>
        <source>it names no language</source>
        <translation>nie podaje żadnego języka</translation>
    </message>
    <message>
        <source>it names more than one language</source>
        <translation>podaje więcej niż jeden język</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not one of Parlara&apos;s languages</source>
        <translation>podaje „%1”, a to nie jest język Parlary</translation>
    </message>
    <message>
        <source>Language Problem</source>
        <translation>Problem z językiem</translation>
    </message>
    <message>
        <source>Could not read the language file %1: %2. Parlara speaks the desktop&apos;s language for now, and the file was left as it is. A teacher can choose the language again in the Options screen.</source>
        <translation>Nie udało się odczytać pliku języka %1: %2. Parlara mówi na razie w języku komputera, a plik zostaje bez zmian. Nauczyciel może ponownie wybrać język w ustawieniach.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the language of its windows, but had a problem: %1 (%2). The language chosen stays in use until Parlara ends.</source>
        <translation>Parlara próbowała zapisać język swoich okien, ale wystąpił problem: %1 (%2). Wybrany język działa do zamknięcia Parlary.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>unknown command %1</source>
        <translation>nieznane polecenie %1</translation>
    </message>
    <message>
        <source>no such sound file: %1</source>
        <translation>nie ma takiego pliku dźwięku: %1</translation>
    </message>
    <message>
        <source>cannot read the sound file: %1</source>
        <translation>nie można odczytać pliku dźwięku: %1</translation>
    </message>
    <message>
        <source>nothing is open</source>
        <translation>nic nie jest otwarte</translation>
    </message>
    <message>
        <source>the sound server did not pause</source>
        <translation>serwer dźwięku nie wstrzymał odtwarzania</translation>
    </message>
    <message>
        <source>the sound server did not resume</source>
        <translation>serwer dźwięku nie wznowił odtwarzania</translation>
    </message>
    <message>
        <source>nothing is playing</source>
        <translation>nic nie gra</translation>
    </message>
</context>
<context>
    <name>MetafileRenderer</name>
    <message>
        <source>The metafile ends inside its header.</source>
        <translation>Metaplik kończy się w środku nagłówka.</translation>
    </message>
    <message>
        <source>This is not a Windows metafile.</source>
        <translation>To nie jest metaplik Windows.</translation>
    </message>
    <message>
        <source>The metafile does not say how large it is.</source>
        <translation>Metaplik nie podaje swojej wielkości.</translation>
    </message>
    <message>
        <source>The metafile&apos;s frame is empty.</source>
        <translation>Ramka metapliku jest pusta.</translation>
    </message>
    <message>
        <source>Nothing to draw.</source>
        <translation>Nie ma nic do narysowania.</translation>
    </message>
</context>
<context>
    <name>Mp4Writer</name>
    <message>
        <source>This computer&apos;s FFmpeg has no H.264 encoder (libx264)</source>
        <translation>FFmpeg na tym komputerze nie ma kodera H.264 (libx264)</translation>
    </message>
    <message>
        <source>The video encoder could not be set up</source>
        <translation>Nie udało się przygotować kodera wideo</translation>
    </message>
    <message>
        <source>The video encoder could not be opened</source>
        <translation>Nie udało się otworzyć kodera wideo</translation>
    </message>
    <message>
        <source>The video stream could not be set up</source>
        <translation>Nie udało się przygotować ścieżki wideo</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>The picture converter could not be set up</source>
        <translation>Nie udało się przygotować przetwarzania obrazu</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg has no AAC encoder</source>
        <translation>FFmpeg na tym komputerze nie ma kodera AAC</translation>
    </message>
    <message>
        <source>The sound encoder could not be set up</source>
        <translation>Nie udało się przygotować kodera dźwięku</translation>
    </message>
    <message>
        <source>The sound encoder could not be opened</source>
        <translation>Nie udało się otworzyć kodera dźwięku</translation>
    </message>
    <message>
        <source>The sound stream could not be set up</source>
        <translation>Nie udało się przygotować ścieżki dźwięku</translation>
    </message>
    <message>
        <source>The sound converter could not be set up</source>
        <translation>Nie udało się przygotować przetwarzania dźwięku</translation>
    </message>
    <message>
        <source>Encoding failed</source>
        <translation>Kodowanie się nie udało</translation>
    </message>
    <message>
        <source>The video could not be written</source>
        <translation>Nie udało się zapisać filmu</translation>
    </message>
    <message>
        <source>The recording&apos;s format cannot be made into a video</source>
        <translation>Z formatu tego nagrania nie da się zrobić filmu</translation>
    </message>
    <message>
        <source>The MP4 writer could not be set up</source>
        <translation>Nie udało się przygotować zapisu MP4</translation>
    </message>
    <message>
        <source>The video file could not be created</source>
        <translation>Nie udało się utworzyć pliku filmu</translation>
    </message>
    <message>
        <source>The video file is not open</source>
        <translation>Plik filmu nie jest otwarty</translation>
    </message>
    <message>
        <source>A frame has the wrong size</source>
        <translation>Klatka ma zły rozmiar</translation>
    </message>
    <message>
        <source>The sound could not be converted</source>
        <translation>Nie udało się przetworzyć dźwięku</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typu</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt za końcem pliku</translation>
    </message>
    <message>
        <source>picture sets folder</source>
        <translation>folder z zestawami obrazków</translation>
    </message>
    <message>
        <source>symbols folder</source>
        <translation>folder symboli</translation>
    </message>
    <message>
        <source>endings folder</source>
        <translation>folder obrazków końcowych</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>nazwa czcionki</translation>
    </message>
    <message>
        <source>saved speech folder</source>
        <translation>folder nagrań</translation>
    </message>
    <message>
        <source>password</source>
        <translation>hasło</translation>
    </message>
    <message>
        <source>The %1 holds a line break, which the options file cannot keep</source>
        <translation>%1 zawiera znak nowej linii, którego plik ustawień nie może zapisać</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1” to folder.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać filmu w „%1”: %2.</translation>
    </message>
    <message>
        <source>The video could not be written: %1.</source>
        <translation>Nie udało się zapisać filmu: %1.</translation>
    </message>
    <message>
        <source>The video could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Nie udało się zapisać filmu jako „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>PictureJumps</name>
    <message>
        <source>Go to where picture %1 was shown (%2)</source>
        <translation>Przejdź do miejsca, gdzie był obrazek %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nie ma obrazka do zapisania.</translation>
    </message>
    <message>
        <source>Empty Picture</source>
        <translation>Pusty obrazek</translation>
    </message>
    <message>
        <source>Bad Quality %</source>
        <translation>Zła jakość %</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>hidden: a link to another folder, not the set&apos;s own</source>
        <translation>hidden: skrót do innego folderu, a nie własny folder zestawu</translation>
    </message>
</context>
<context>
    <name>PictureShow</name>
    <message>
        <source>This is not a picture file.</source>
        <translation>To nie jest plik obrazka.</translation>
    </message>
    <message>
        <source>The metafile is too large to be a picture.</source>
        <translation>Metaplik jest za duży jak na obrazek.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Obrazek jest za duży (%1 x %2 pikseli).</translation>
    </message>
    <message>
        <source>The file is too large to be a picture.</source>
        <translation>Plik jest za duży jak na obrazek.</translation>
    </message>
    <message>
        <source>The picture file is cut off.</source>
        <translation>Plik obrazka jest ucięty.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Path/File access error: the picture lies outside its picture set</source>
        <translation>Błąd dostępu do ścieżki/pliku: obrazek leży poza swoim zestawem</translation>
    </message>
    <message>
        <source>Path/File access error: not a regular file</source>
        <translation>Błąd dostępu do ścieżki/pliku: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Path/File access error: too large to be a picture</source>
        <translation>Błąd dostępu do ścieżki/pliku: za duży jak na obrazek</translation>
    </message>
</context>
<context>
    <name>RecordingPicker</name>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Wybierz historyjkę do posłuchania</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Kliknij historyjkę, której chcesz posłuchać</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Posłuchaj klikniętej historyjki</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Wróć do menu</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>not a WAV file</source>
        <translation>to nie jest plik WAV</translation>
    </message>
    <message>
        <source>no sound data in the file</source>
        <translation>w pliku nie ma dźwięku</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>Parlara found a recording that was not finished and kept it as &quot;%1&quot;.</source>
        <translation>Parlara znalazła niedokończone nagranie i zachowała je jako „%1”.</translation>
    </message>
    <message>
        <source>Unfinished recording kept</source>
        <translation>Zachowano niedokończone nagranie</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Błąd dostępu do ścieżki/pliku: %1</translation>
    </message>
</context>
<context>
    <name>SaveAsVideo</name>
    <message>
        <source>Save as video</source>
        <translation>Zapisz jako film</translation>
    </message>
    <message>
        <source>Making a video</source>
        <translation>Robienie filmu</translation>
    </message>
    <message>
        <source>Videos (*.mp4)</source>
        <translation>Filmy (*.mp4)</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot;...</source>
        <translation>Robię film z „%1”…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; is saved as %2</source>
        <translation>Film z „%1” jest zapisany jako %2</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; could not be made. %2 Nothing was saved.</source>
        <translation>Nie udało się zrobić filmu z „%1”. %2 Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot; (%2 of %3)...</source>
        <extracomment>%1 is the pupil&apos;s recording, %2 of %3 counts the videos of the batch.</extracomment>
        <translation>Robię film z „%1” (%2 z %3)…</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Tell your story</source>
        <translation>Opowiedz swoją historyjkę</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Posłuchaj czegoś</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Przepisz coś</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Sprawdź mikrofon</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Porządkuj obrazki</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>To okno będzie niedługo.</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Wróć do menu głównego</translation>
    </message>
</context>
<context>
    <name>SoundDidNotStart</name>
    <message>
        <source>The sound did not start</source>
        <translation>Dźwięk się nie włączył</translation>
    </message>
    <message>
        <source>Parlara could not play the sound. Please ask your teacher to check the speakers.</source>
        <translation>Parlara nie mogła odtworzyć dźwięku. Poproś nauczyciela, żeby sprawdził głośniki.</translation>
    </message>
</context>
<context>
    <name>StoryFollower</name>
    <message>
        <source>Path/File access error</source>
        <translation>Błąd dostępu do ścieżki/pliku</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
</context>
<context>
    <name>StoryTimeline</name>
    <message>
        <source>leaves it out</source>
        <translation>pomija go</translation>
    </message>
    <message>
        <source>leaves out pictures %1 to %2</source>
        <translation>pomija obrazki od %1 do %2</translation>
    </message>
    <message>
        <source>Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.</source>
        <translation>Obrazek %1 ma się pojawić w %2 s, a dźwięk kończy się w %3 s: film %4.</translation>
    </message>
</context>
<context>
    <name>StoryVideo</name>
    <message>
        <source>&quot;%1&quot; is not a recording: there is no such folder.</source>
        <translation>„%1” to nie nagranie: nie ma takiego folderu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: its name does not end in &quot;%2&quot;.</source>
        <translation>„%1” to nie nagranie: jego nazwa nie kończy się na „%2”.</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; holds no sound file.</source>
        <translation>Nagranie „%1” nie ma pliku dźwięku.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is damaged: it cannot be read as a sound.</source>
        <translation>Plik dźwięku „%1” jest uszkodzony: nie da się go odczytać jako dźwięku.</translation>
    </message>
    <message>
        <source>The timing file of &quot;%1&quot; cannot be read (%2).</source>
        <translation>Nie można odczytać pliku czasów z „%1” (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: %2.</source>
        <translation>Obrazek „%1” jest uszkodzony: %2.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: that folder belongs to the recording &quot;%2&quot;, and a recording is never written to.</source>
        <translation>Nie można zapisać filmu w „%1”: ten folder należy do nagrania „%2”, a w nagraniach nigdy nic się nie zapisuje.</translation>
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
        <translation>Parlara nie mogła użyć pliku %1, ustawionego dla wszystkich komputerów szkoły (%2). %3 Proszę powiadomić osobę, która opiekuje się szkolnymi komputerami.</translation>
    </message>
    <message>
        <source>Parlara goes on as if it were not there.</source>
        <translation>Parlara działa dalej tak, jakby go nie było.</translation>
    </message>
    <message>
        <source>it names no folder</source>
        <translation>nie wskazuje żadnego folderu</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>Parlara starts with its built-in settings.</source>
        <translation>Parlara uruchamia się z wbudowanymi ustawieniami.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, in Parlara&apos;s application folder.</source>
        <translation>Folder administratora wskazuje %1, w folderze programu Parlary.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, set for every computer of the school.</source>
        <translation>Folder administratora wskazuje %1, ustawiony dla wszystkich komputerów szkoły.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, for this account only.</source>
        <translation>Folder administratora wskazuje %1, tylko dla tego konta.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps this account&apos;s data in its own folder %1.</source>
        <translation>Żaden plik nie wskazuje folderu administratora: Parlara trzyma dane tego konta w osobnym folderze %1.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps its data in %1.</source>
        <translation>Żaden plik nie wskazuje folderu administratora: Parlara trzyma dane w %1.</translation>
    </message>
    <message>
        <source>Admin folder named in the application folder: %1</source>
        <translation>Folder administratora wskazany w folderze programu: %1</translation>
    </message>
    <message>
        <source>Admin folder set for every computer of the school: %1</source>
        <translation>Folder administratora ustawiony dla wszystkich komputerów szkoły: %1</translation>
    </message>
    <message>
        <source>Admin folder set for this account only: %1</source>
        <translation>Folder administratora ustawiony tylko dla tego konta: %1</translation>
    </message>
    <message>
        <source>Admin folder: this account&apos;s own</source>
        <translation>Folder administratora: własny folder tego konta</translation>
    </message>
    <message>
        <source>No file names the admin folder</source>
        <translation>Żaden plik nie wskazuje folderu administratora</translation>
    </message>
</context>
<context>
    <name>TeacherAnswer</name>
    <message>
        <source>the old note could not be removed</source>
        <translation>nie udało się usunąć poprzedniej notatki</translation>
    </message>
    <message>
        <source>the recording is no longer there</source>
        <translation>nagrania już nie ma</translation>
    </message>
</context>
<context>
    <name>TimingFields</name>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typu</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
</context>
<context>
    <name>TimingFile</name>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; is not a time (%2).</source>
        <translation>Plik czasów jest uszkodzony: „%1” to nie jest czas (%2).</translation>
    </message>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; comes after &quot;%2&quot; but is earlier.</source>
        <translation>Plik czasów jest uszkodzony: „%1” jest po „%2”, ale to wcześniejszy czas.</translation>
    </message>
    <message>
        <source>The pictures of this recording are mixed up. Please tell your teacher.</source>
        <translation>Obrazki tego nagrania się pomieszały. Powiedz o tym nauczycielowi.</translation>
    </message>
</context>
<context>
    <name>TypingOutput</name>
    <message>
        <source>Save your typing</source>
        <translation>Zapisz swój tekst</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Plik tekstowy (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Your typing could not be saved in
%1
(%2).
It is still here: please try another name or folder.</source>
        <translation>Nie udało się zapisać twojego tekstu w
%1
(%2).
Tekst nadal tu jest: spróbuj innej nazwy albo innego folderu.</translation>
    </message>
    <message>
        <source>There is no printer to print on. Please ask your teacher.</source>
        <translation>Nie ma drukarki. Zapytaj nauczyciela.</translation>
    </message>
    <message>
        <source>Your typing could not be sent to the printer %1. Please ask your teacher.</source>
        <translation>Nie udało się wysłać twojego tekstu do drukarki %1. Zapytaj nauczyciela.</translation>
    </message>
    <message>
        <source>Your typing was sent to the printer %1.</source>
        <translation>Twój tekst został wysłany do drukarki %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już jest.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>WavStreamWriter</name>
    <message>
        <source>unsupported sound format</source>
        <translation>nieobsługiwany format dźwięku</translation>
    </message>
    <message>
        <source>the disk refused the sound file</source>
        <translation>dysk nie przyjął pliku dźwięku</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeyFrame</name>
    <message>
        <source>Accent keys for Type something</source>
        <translation>Klawisze liter do „Przepisz coś”</translation>
    </message>
    <message>
        <source>All 65 keys</source>
        <translation>Wszystkie 65</translation>
    </message>
    <message>
        <source>All 65 accent keys: the accented capitals and small letters of many languages, ß ¡ « » ¿ „</source>
        <translation>Wszystkie 65 klawiszy: wielkie i małe litery z akcentami wielu języków, ß ¡ « » ¿ „</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeys</name>
    <message>
        <source>Type %1</source>
        <extracomment>Spoken name of an accent key; %1 is the letter it types.</extracomment>
        <translation>Wpisz %1</translation>
    </message>
</context>
<context>
    <name>parlara::AdministratorWordsDialog</name>
    <message>
        <source>For the school&apos;s administrator: every account keeps its Parlara data in a folder of its own as long as %1 does not exist on the computer. To give every computer and account one shared admin folder instead, put the file %1 on every computer, holding one line: the folder&apos;s full path between double quotes.</source>
        <translation>Dla administratora szkoły: każde konto trzyma dane Parlary w osobnym folderze, dopóki na komputerze nie ma pliku %1. Żeby zamiast tego dać wszystkim komputerom i kontom jeden wspólny folder administratora, należy umieścić plik %1 na każdym komputerze, z jednym wierszem: pełną ścieżką folderu w prostym cudzysłowie (&quot;).</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator: to give every computer and every account the admin folder %1 from its first start on, put the file %2 on every computer (the Parlara package makes the folder %3), holding this one line:

%4

Pupils need to be able to read the admin folder and teachers to write it; pupils also need to write the folder their recordings go to. Parlara reads the file when its application folder %5 holds no stpath.stp of its own, and never writes into %3.</source>
        <translation>Dla administratora szkoły: żeby każdy komputer i każde konto od pierwszego uruchomienia miały folder administratora %1, należy umieścić plik %2 na każdym komputerze (pakiet Parlary tworzy folder %3), z tym jednym wierszem:

%4

Uczniowie muszą móc czytać folder administratora, a nauczyciele w nim zapisywać; uczniowie muszą też móc zapisywać w folderze, do którego trafiają ich nagrania. Parlara czyta ten plik, gdy jej folder programu %5 nie zawiera własnego stpath.stp, i nigdy nie zapisuje w %3.</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator</source>
        <translation>Dla administratora szkoły</translation>
    </message>
    <message>
        <source>The line for %1:</source>
        <translation>Wiersz dla %1:</translation>
    </message>
    <message>
        <source>Copy these words</source>
        <translation>Skopiuj ten tekst</translation>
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
        <translation>Odpowiedź: %1</translation>
    </message>
    <message>
        <source>Your answer to &quot;%1&quot;</source>
        <extracomment>%1 is the name of the pupil&apos;s recording.</extracomment>
        <translation>Twoja odpowiedź na „%1”</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nagraj</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Posłuchaj</translation>
    </message>
    <message>
        <source>Written &amp;note:</source>
        <translation>Pisemna n&amp;otatka:</translation>
    </message>
    <message>
        <source>&amp;Save answer</source>
        <translation>Zapi&amp;sz odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Recording your spoken answer: %1 of %2</source>
        <extracomment>While the teacher records: how long so far, and the longest a reply may be.</extracomment>
        <translation>Nagrywanie odpowiedzi głosowej: %1 z %2</translation>
    </message>
    <message>
        <source>New spoken answer (%1), not saved yet.</source>
        <translation>Nowa odpowiedź głosowa (%1), jeszcze niezapisana.</translation>
    </message>
    <message>
        <source>Spoken answer saved (%1).</source>
        <translation>Odpowiedź głosowa zapisana (%1).</translation>
    </message>
    <message>
        <source>No spoken answer yet.</source>
        <translation>Brak odpowiedzi głosowej.</translation>
    </message>
    <message>
        <source>The microphone could not be started (%1). Check the microphone and the sound settings, then try again.</source>
        <translation>Nie udało się uruchomić mikrofonu (%1). Sprawdź mikrofon i ustawienia dźwięku, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The spoken answer could not be kept (%1).</source>
        <translation>Nie udało się zachować odpowiedzi głosowej (%1).</translation>
    </message>
    <message>
        <source>The recording stopped by itself: the microphone or the sound server went away. What was recorded is kept here; listen to it, then save it or record again.</source>
        <translation>Nagrywanie zatrzymało się samo: zniknął mikrofon lub serwer dźwięku. To, co nagrano, zostaje tutaj; odsłuchaj to, a potem zapisz albo nagraj ponownie.</translation>
    </message>
    <message>
        <source>The spoken answer cannot be played (%1).</source>
        <translation>Nie można odtworzyć odpowiedzi głosowej (%1).</translation>
    </message>
    <message>
        <source>A spoken answer is at most %1 long, so the recording has stopped.</source>
        <translation>Odpowiedź głosowa może trwać najwyżej %1, więc nagrywanie zostało zatrzymane.</translation>
    </message>
    <message>
        <source>Saving your answer...</source>
        <translation>Zapisywanie odpowiedzi...</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Nagrania klasy</translation>
    </message>
    <message>
        <source>Another teacher saved an answer to this recording while you were answering it.

Replace their answer with yours?</source>
        <translation>Inny nauczyciel zapisał odpowiedź na to nagranie w trakcie twojej odpowiedzi.

Zastąpić jego odpowiedź twoją?</translation>
    </message>
    <message>
        <source>Your answer is not saved: the other teacher&apos;s answer is kept. Yours stays here until you save it or close this window.</source>
        <translation>Twoja odpowiedź nie jest zapisana: odpowiedź drugiego nauczyciela zostaje. Twoja pozostaje tutaj, dopóki jej nie zapiszesz lub nie zamkniesz tego okna.</translation>
    </message>
    <message>
        <source>Another teacher is saving an answer to this recording just now. Your answer is still here: save it again in a moment.</source>
        <translation>Inny nauczyciel właśnie zapisuje odpowiedź na to nagranie. Twoja odpowiedź wciąż tu jest: zapisz ją ponownie za chwilę.</translation>
    </message>
    <message>
        <source>A pupil is still making this recording: it can be answered when it is finished. Your answer is still here.</source>
        <translation>Uczeń wciąż tworzy to nagranie: można na nie odpowiedzieć, gdy będzie gotowe. Twoja odpowiedź wciąż tu jest.</translation>
    </message>
    <message>
        <source>The answer could not be saved (%1). It is still here: save it again when the recording&apos;s folder can be written.</source>
        <translation>Nie udało się zapisać odpowiedzi (%1). Wciąż tu jest: zapisz ją ponownie, gdy do folderu nagrania będzie można pisać.</translation>
    </message>
    <message>
        <source>Your answer is saved. The pupil hears it in &quot;Listen to something&quot;.</source>
        <translation>Twoja odpowiedź jest zapisana. Uczeń usłyszy ją w „Posłuchaj czegoś”.</translation>
    </message>
    <message>
        <source>Your answer is not saved. Close without saving it?</source>
        <translation>Twoja odpowiedź nie jest zapisana. Zamknąć bez zapisywania?</translation>
    </message>
</context>
<context>
    <name>parlara::ClassListenPanel</name>
    <message>
        <source>Choose a recording in the list to hear it.</source>
        <translation>Wybierz nagranie z listy, aby go posłuchać.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Od&amp;twórz</translation>
    </message>
    <message>
        <source>Play or pause (Ctrl+Space)</source>
        <translation>Odtwórz lub wstrzymaj (Ctrl+Spacja)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zatrz&amp;ymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back &amp;5</source>
        <extracomment>A button that goes back 5 seconds in the sound; narrow, keep it short.</extracomment>
        <translation>Wstecz &amp;5</translation>
    </message>
    <message>
        <source>Back 5 seconds</source>
        <translation>5 sekund wstecz</translation>
    </message>
    <message>
        <source>Back 1&amp;0</source>
        <translation>Wstecz 1&amp;0</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 sekund wstecz</translation>
    </message>
    <message>
        <source>Back &amp;20</source>
        <translation>Wstecz &amp;20</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 sekund wstecz</translation>
    </message>
    <message>
        <source>Not typed out yet.</source>
        <extracomment>Shown in the box of the pupil&apos;s typing when the recording has none.</extracomment>
        <translation>Jeszcze nie przepisane.</translation>
    </message>
    <message>
        <source>The pupil&apos;s typing</source>
        <translation>Tekst przepisany przez ucznia</translation>
    </message>
    <message>
        <source>&amp;Heard</source>
        <extracomment>The teacher&apos;s tick: this recording has been listened to.</extracomment>
        <translation>&amp;Wysłuchane</translation>
    </message>
    <message>
        <source>Tick when you have heard this recording (Alt+H)</source>
        <translation>Zaznacz, gdy wysłuchasz tego nagrania (Alt+W)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded: it can be heard once it is finished.</source>
        <translation>„%1” jest jeszcze nagrywane: można je odsłuchać, gdy będzie gotowe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there: another computer may have moved or deleted it.</source>
        <translation>„%1” już nie ma: inny komputer mógł je przenieść lub usunąć.</translation>
    </message>
    <message>
        <source>Its timing is damaged.</source>
        <translation>Jego plik czasów jest uszkodzony.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Nie ma dźwięku.</translation>
    </message>
    <message>
        <source>Its sound is damaged.</source>
        <translation>Jego dźwięk jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1: Ctrl+Space plays and pauses, Ctrl+Down goes to the next recording.</source>
        <translation>%1: Ctrl+Spacja odtwarza i wstrzymuje, Ctrl+Dół przechodzi do następnego nagrania.</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Nagrania klasy</translation>
    </message>
    <message>
        <source>This recording has no sound to play.</source>
        <translation>To nagranie nie ma dźwięku do odtworzenia.</translation>
    </message>
    <message>
        <source>The sound of this recording is damaged.</source>
        <translation>Dźwięk tego nagrania jest uszkodzony.</translation>
    </message>
    <message>
        <source>The sound did not start. Please check the speakers and the sound settings of the computer.</source>
        <translation>Dźwięk się nie włączył. Sprawdź głośniki i ustawienia dźwięku komputera.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
</context>
<context>
    <name>parlara::ClassRecordingsWindow</name>
    <message>
        <source>Class recordings</source>
        <translation>Nagrania klasy</translation>
    </message>
    <message>
        <source>Type part of a name</source>
        <extracomment>Shown in the empty search field, which is narrow: keep it short.</extracomment>
        <translation>Część imienia</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Picture &amp;set:</source>
        <translation>&amp;Zestaw obrazków:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Dzień:</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>S&amp;ortuj według:</translation>
    </message>
    <message>
        <source>&amp;Reverse order</source>
        <translation>&amp;Odwrotnie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>All picture sets</source>
        <translation>Wszystkie zestawy obrazków</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Wszystkie dni</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1</source>
        <extracomment>%n recordings are shown, out of the %1 of the class (the others are filtered out).</extracomment>
        <translation>
            <numerusform>Pokazano %n nagranie z %1</numerusform>
            <numerusform>Pokazano %n nagrania z %1</numerusform>
            <numerusform>Pokazano %n nagrań z %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a video of each chosen recording to share with families</source>
        <translation>Zrób film z każdego wybranego nagrania dla rodzin</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1 so far; still reading...</source>
        <extracomment>The list is still being read (from a network share, say): more rows are coming.</extracomment>
        <translation>
            <numerusform>Na razie pokazano %n z %1; lista jest jeszcze czytana…</numerusform>
            <numerusform>Na razie pokazano %n z %1; lista jest jeszcze czytana…</numerusform>
            <numerusform>Na razie pokazano %n z %1; lista jest jeszcze czytana…</numerusform>
        </translation>
    </message>
    <message>
        <source>The list is read again.</source>
        <translation>Lista zostanie odczytana ponownie.</translation>
    </message>
    <message>
        <source>Save as &amp;video</source>
        <translation>Zapisz jako &amp;film</translation>
    </message>
    <message>
        <source>&amp;Answer...</source>
        <translation>Odpowi&amp;edz...</translation>
    </message>
</context>
<context>
    <name>parlara::FolderProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>UPS – problemy</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Parlara  found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Przepraszamy, że musisz to czytać. To okno pokazuje problemy z ustawieniami sieci, które Parlara znalazła przy uruchomieniu. Parlara próbowała tak je przywrócić, żeby wszystko działało, ale może się nie udać. Jak najszybciej zajrzyj do ustawień sieci.</translation>
    </message>
    <message>
        <source>Quit Parlara</source>
        <translation>Zamknij Parlarę</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>parlara::GuideWindow</name>
    <message>
        <source>Parlara teacher&apos;s guide</source>
        <translation>Parlara – poradnik dla nauczyciela</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide could not be found. It belongs in:
%1
Installing Parlara again puts it back.</source>
        <translation>Nie znaleziono poradnika dla nauczyciela. Powinien być tutaj:
%1
Ponowna instalacja Parlary przywróci go.</translation>
    </message>
    <message>
        <source>Close the guide</source>
        <translation>Zamknij poradnik</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Na tym komputerze: %1</translation>
    </message>
</context>
<context>
    <name>parlara::IntroWindow</name>
    <message>
        <source>Parlara introduction</source>
        <translation>Parlara – początek</translation>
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
        <translation>Jak głośno słyszy cię mikrofon</translation>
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
        <translation>Opowiedz historyjkę o obrazkach</translation>
    </message>
    <message>
        <source>Listen to a story</source>
        <translation>Posłuchaj historyjki</translation>
    </message>
    <message>
        <source>Type out a story</source>
        <translation>Przepisz historyjkę</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Sprawdź mikrofon</translation>
    </message>
    <message>
        <source>Finish and close Parlara</source>
        <translation>Koniec, zamknij Parlarę</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Porządkuj obrazki</translation>
    </message>
    <message>
        <source>No Recordings!</source>
        <translation>Brak nagrań!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any recordings yet</source>
        <translation>Nie masz jeszcze zapisanych nagrań</translation>
    </message>
    <message>
        <source>Recordings cannot be reached</source>
        <translation>Nie można dostać się do nagrań</translation>
    </message>
    <message>
        <source>The recordings folder cannot be reached. Please tell your teacher.</source>
        <translation>Parlara nie może dostać się do folderu z nagraniami. Powiedz o tym nauczycielowi.</translation>
    </message>
</context>
<context>
    <name>parlara::MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>T</translation>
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
        <translation>Najpierw sprawdź, czy głośniki działają. Kliknij ten przycisk. Jeśli nic nie słychać, sprawdź kable, głośność i tak dalej.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Sprawdź głośniki</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Naciśnij przycisk nagrywania i powiedz kilka słów.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Naciśnij przycisk odtwarzania i posłuchaj, co nagrałeś.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Close the microphone check</source>
        <translation>Zamknij sprawdzanie mikrofonu</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Sprawdź swój mikrofon</translation>
    </message>
    <message>
        <source>The microphone has stopped working. Please tell your teacher.</source>
        <translation>Mikrofon przestał działać. Powiedz o tym nauczycielowi.</translation>
    </message>
    <message>
        <source>The speakers have stopped working. Please tell your teacher.</source>
        <translation>Głośniki przestały działać. Powiedz o tym nauczycielowi.</translation>
    </message>
    <message>
        <source>That was a minute, so the test recording has stopped. Press Play to hear it.</source>
        <translation>Minęła minuta, więc nagranie próbne się skończyło. Naciśnij Odtwórz, żeby go posłuchać.</translation>
    </message>
    <message>
        <source>Press again to stop recording</source>
        <translation>Naciśnij jeszcze raz, żeby skończyć</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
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
        <translation>Nadaj nagraniu nazwę</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Zapisz nagranie</translation>
    </message>
    <message>
        <source>Do you want to replace a recording?</source>
        <translation>Czy chcesz zastąpić nagranie?</translation>
    </message>
    <message>
        <source>The name you have chosen for you recording is already being used. Your current recording will replace it. Click Yes to go on saving, No to choose another name.</source>
        <translation>Ta nazwa jest już zajęta. Twoje nowe nagranie zastąpi stare. Kliknij Tak, żeby zapisać, albo Nie, żeby wybrać inną nazwę.</translation>
    </message>
    <message>
        <source>Not all of your recording was saved</source>
        <translation>Nie całe nagranie zostało zapisane</translation>
    </message>
    <message>
        <source>Your pictures and what Parlara could save of your sound have been kept, but not everything you said could be saved. Please tell your teacher.</source>
        <translation>Twoje obrazki i dźwięk, który Parlara zdołała zapisać, są zachowane, ale nie wszystko, co powiedziałeś. Powiedz o tym nauczycielowi.</translation>
    </message>
    <message>
        <source>You have finished recording!</source>
        <translation>Nagranie skończone!</translation>
    </message>
    <message>
        <source>Your pictures and everything you said have been recorded. Now it is time to play them back!</source>
        <translation>Twoje obrazki i wszystko, co powiedziałeś, jest nagrane. Teraz możesz tego posłuchać!</translation>
    </message>
    <message>
        <source>No sound was recorded</source>
        <translation>Nie nagrano dźwięku</translation>
    </message>
    <message>
        <source>Your pictures have been kept, but Parlara could not record any sound. Please ask your teacher to check the microphone.</source>
        <translation>Twoje obrazki są zachowane, ale Parlara nie nagrała dźwięku. Poproś nauczyciela, żeby sprawdził mikrofon.</translation>
    </message>
    <message>
        <source>Your recording is safe</source>
        <translation>Twoje nagranie jest bezpieczne</translation>
    </message>
    <message>
        <source>Parlara could not give your recording that name, so it has been kept as &quot;%1&quot;. Your teacher can give it a new name later.</source>
        <translation>Parlara nie mogła nadać nagraniu tej nazwy, więc zachowała je jako „%1”. Nauczyciel może później nadać mu nową nazwę.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Zapisywanie nagrania...</translation>
    </message>
</context>
<context>
    <name>parlara::NetworkSetupWindow</name>
    <message>
        <source>Parlara Networking</source>
        <translation>Parlara – sieć</translation>
    </message>
    <message>
        <source>If Parlara is working the way you want, don&apos;t touch any of this.</source>
        <translation>Jeśli Parlara działa tak, jak chcesz, niczego tu nie zmieniaj.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Folder administratora (uczniowie czytają, nauczyciele zapisują)</translation>
    </message>
    <message>
        <source>To run Parlara on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Żeby Parlara działała w sieci, jej folder administratora musi leżeć tam, gdzie uczniowie mogą czytać, a nauczyciele zapisywać. Do tego trzeba raz móc zapisać w folderze programu. Na pojedynczym komputerze, albo gdy sieć pozwala zapisywać w folderze programu, wystarczy kliknąć „Użyj folderu programu”.</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Użyj folderu programu</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Wybierz folder administratora w sieci:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Możesz tu wpisać miejsce folderu – zostanie utworzony.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved speech will be copied and the saved speech location changed if the speech folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Po kliknięciu przycisku poniżej wszystkie zestawy obrazków zostaną skopiowane w nowe miejsce. Nagrania zostaną skopiowane, a ich miejsce zmienione, jeśli folder nagrań jest dostępny – patrz kolumna po prawej. To może potrwać kilka minut. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Użyj mojego nowego folderu</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Ustaw folder wybrany w oknie powyżej</translation>
    </message>
    <message>
        <source>Saved Recordings folder  (pupil-writable)</source>
        <translation>Folder nagrań (uczniowie zapisują)</translation>
    </message>
    <message>
        <source>The Saved Speech folder is where pupils speech and pictures are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>W folderze nagrań zapisują się głosy i obrazki uczniów po nagraniu. Na początku leży w folderze administratora – jeśli uczniowie mogą tam zapisywać, to dobre miejsce. Można go też ustawić tak: </translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Użyj folderu „Dokumenty” każdego ucznia</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Wpisz pełne miejsce folderu: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Wybierz istniejący folder poniżej:</translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Sam tworzy folder w miejscu ucznia.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Użyj</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Zapisz i użyj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Przepraszamy</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>Brak dostępu do tego dysku.</translation>
    </message>
    <message>
        <source>Parlara Save setup</source>
        <translation>Parlara – miejsce zapisu</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t write the file %1, which tells it where its admin folder is%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara nie mogła zapisać pliku %1, który mówi, gdzie jest jej folder administratora%2. Nic nie zostało zmienione: folder administratora to nadal %3.</translation>
    </message>
    <message>
        <source>Parlara admin message</source>
        <translation>Parlara – wiadomość</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Wszystko w porządku.</translation>
    </message>
    <message>
        <source>Parlara Admin/Save folder</source>
        <translation>Parlara – folder administratora i nagrań</translation>
    </message>
    <message>
        <source>Parlara&apos;s admin. folder is: %1</source>
        <translation>Folder administratora Parlary to: %1</translation>
    </message>
    <message>
        <source>Parlara&apos;s Saved Speech folder is: %1</source>
        <translation>Folder nagrań Parlary to: %1</translation>
    </message>
    <message>
        <source>Current admin path is: %1</source>
        <translation>Obecna ścieżka administratora: %1</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>Folder bez prawa zapisu</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>W wybranym folderze nie można zapisywać. Nowa ścieżka nie została zapisana.</translation>
    </message>
    <message>
        <source>Created Directory: %1</source>
        <translation>Utworzono folder: %1</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>Poprzednia i nowa ścieżka administratora są takie same: %1. Nie trzeba nic zmieniać</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 What was copied has been removed. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara nie mogła przenieść danych do %1: %2 To, co już skopiowano, zostało usunięte. Nic nie zostało zmienione: folder administratora to nadal %3.</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara nie mogła przenieść danych do %1: %2 Nic nie zostało zmienione: folder administratora to nadal %3.</translation>
    </message>
    <message>
        <source>Current admin folder is: %1</source>
        <translation>Obecny folder administratora: %1</translation>
    </message>
    <message>
        <source>Changing saved speech location</source>
        <translation>Zmiana miejsca nagrań</translation>
    </message>
    <message>
        <source>The saved speech folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>Folder nagrań to teraz %1. Jeśli uczniowie nie mogą tam zapisywać, zmień ustawienia w polu po prawej.</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Kopiowanie %1</translation>
    </message>
    <message>
        <source>the copying was stopped</source>
        <translation>kopiowanie zostało zatrzymane</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problem w Parlarze</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Parlara nie może zapisywać w wybranym folderze nagrań. Trzeba to zmienić, zanim tu skończysz.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Ostrzeżenie o miejscu zapisu</translation>
    </message>
    <message>
        <source>Parlara was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Parlara screen.</source>
        <translation>Parlara nie mogła sprawdzić miejsca zapisu, bo nie jesteś zalogowany jako uczeń. Żeby to sprawdzić, zaloguj się jako uczeń i wypróbuj Parlarę.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is set for every computer of the school in %1, which only the school&apos;s administrator can change.</source>
        <translation>Folder administratora tego komputera jest ustawiony dla wszystkich komputerów szkoły w %1, który może zmienić tylko administrator szkoły.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is named in %1, which is read before this account&apos;s own and which only the school&apos;s administrator can change.</source>
        <translation>Folder administratora tego komputera jest wskazany w %1, który jest czytany przed plikiem tego konta i który może zmienić tylko administrator szkoły.</translation>
    </message>
    <message>
        <source>Parlara&apos;s application folder %1 cannot be written by this account, so it keeps this account&apos;s data in a folder of its own, %2.</source>
        <translation>To konto nie może zapisywać w folderze programu Parlary %1, więc Parlara trzyma dane tego konta w osobnym folderze %2.</translation>
    </message>
    <message>
        <source>Nothing has been changed: the admin folder is still %1.</source>
        <translation>Nic nie zostało zmienione: folder administratora to nadal %1.</translation>
    </message>
    <message>
        <source>Use that folder as the admin folder for this account?</source>
        <translation>Użyć tego folderu jako folderu administratora dla tego konta?</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t remove the file %1, which names this account&apos;s admin folder. %2</source>
        <translation>Parlara nie mogła usunąć pliku %1, który wskazuje folder administratora tego konta. %2</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account.</source>
        <translation>%1 jest teraz folderem administratora tego konta.</translation>
    </message>
    <message>
        <source>Parlara can&apos;t write to its application folder %1, where it keeps the file that names its admin folder for every account%2.</source>
        <translation>Parlara nie może zapisywać w swoim folderze programu %1, gdzie trzyma plik wskazujący jej folder administratora dla wszystkich kont%2.</translation>
    </message>
    <message>
        <source>Use %1 as the admin folder for this account? Parlara keeps that in %2; other accounts keep theirs.</source>
        <translation>Użyć %1 jako folderu administratora dla tego konta? Parlara zapisze to w %2; inne konta zachowają swoje.</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account (named in %2).</source>
        <translation>%1 jest teraz folderem administratora tego konta (wskazanym w %2).</translation>
    </message>
</context>
<context>
    <name>parlara::OptionsWindow</name>
    <message>
        <source>Parlara Options</source>
        <translation>Parlara – ustawienia</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Błąd dostępu do ścieżki/pliku</translation>
    </message>
    <message>
        <source>Talking</source>
        <extracomment>The pupils&apos; recording window (&quot;Tell your story&quot;).</extracomment>
        <translation>Mówienie</translation>
    </message>
    <message>
        <source>Allow recording to be finished at any time</source>
        <translation>Nagranie można skończyć w każdej chwili</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. Un-tick this to have pictures shown in random order</source>
        <translation>Pokazuj obrazki po kolei według nazw plików. Bez zaznaczenia obrazki są w losowej kolejności</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Jakość nagrania</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Niska: 10 min = ok. 6 MB</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Średnia: 10 min = ok. 25 MB</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Wysoka: 10 min = 100 MB (jakość CD)</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Dodatkowa pomoc klawiatury</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Talk and Listen</source>
        <translation>Dodatkowa pomoc klawiatury przy mówieniu i słuchaniu</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Set 800x600 screen (requires re-start)</source>
        <translation>Ustaw ekran 800x600 (po ponownym uruchomieniu)</translation>
    </message>
    <message>
        <source>Make pupil windows movable</source>
        <translation>Okna uczniów można przesuwać</translation>
    </message>
    <message>
        <source>Allows pupils to drag windows on the desktop</source>
        <translation>Uczniowie mogą przesuwać okna po ekranie</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Hasło do ustawień</translation>
    </message>
    <message>
        <source>Use this: </source>
        <extracomment>A tick box before the box where the teacher types the password.</extracomment>
        <translation>To hasło: </translation>
    </message>
    <message>
        <source>Font for Type something</source>
        <translation>Czcionka do „Przepisz coś”</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>font example</source>
        <translation>przykład czcionki</translation>
    </message>
    <message>
        <source>Manage recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Select a recording</source>
        <translation>Wybierz nagranie</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Usuń nagranie</translation>
    </message>
    <message>
        <source>Delete the selected recording</source>
        <translation>Usuń wybrane nagranie</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Otwórz nagranie</translation>
    </message>
    <message>
        <source>Open the selected recording&apos;s folder to access files</source>
        <translation>Otwórz folder wybranego nagrania</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Otwórz wszystkie</translation>
    </message>
    <message>
        <source>Open the top level recording folder to see all the recordings</source>
        <translation>Otwórz główny folder nagrań ze wszystkimi nagraniami</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Zapisz jako film</translation>
    </message>
    <message>
        <source>Make a video of the selected recording to share with families</source>
        <translation>Zrób film z wybranego nagrania dla rodzin</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Zmień ustawienia sieci</translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>Poradnik dla nauczyciela</translation>
    </message>
    <message>
        <source>How to set up Parlara, its folders and picture sets</source>
        <translation>Jak ustawić Parlarę, jej foldery i zestawy obrazków</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Zapisz i użyj</translation>
    </message>
    <message>
        <source>Now %1, none of these: choose one to change it.</source>
        <translation>Teraz %1, żadne z tych: wybierz jedno, żeby to zmienić.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problem…</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to delete.</source>
        <translation>Wybierz z listy nagranie do usunięcia.</translation>
    </message>
    <message>
        <source>Delete Recording...</source>
        <translation>Usuwanie nagrania…</translation>
    </message>
    <message>
        <source>Click Yes to delete &apos;%1&apos;</source>
        <translation>Kliknij Tak, żeby usunąć „%1”</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) Parlara couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Błąd %1 (%2) Parlara nie mogła całkiem usunąć tego folderu. Może są w nim pliki systemowe, np. „thumbs.db”</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to open.</source>
        <translation>Wybierz z listy nagranie do otwarcia.</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to save as a video.</source>
        <translation>Wybierz z listy nagranie, z którego zrobić film.</translation>
    </message>
    <message>
        <source>Language of Parlara</source>
        <translation>Język Parlary</translation>
    </message>
    <message>
        <source>The language of Parlara&apos;s windows on every computer of the class</source>
        <translation>Język okien Parlary na każdym komputerze w klasie</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język komputera</translation>
    </message>
    <message>
        <source>%1, a link to the folder %2: Parlara never deletes through a link, so that nothing outside the recording is touched.</source>
        <translation>%1, skrót do folderu %2: Parlara nigdy nie usuwa przez skrót, żeby nie ruszyć niczego poza nagraniem.</translation>
    </message>
    <message>
        <source>%1, a folder: Parlara deletes only the files of a recording, never a folder inside it.</source>
        <translation>%1, folder: Parlara usuwa tylko pliki nagrania, nigdy folder w nim.</translation>
    </message>
    <message>
        <source>%1: it could not be deleted.</source>
        <translation>%1: nie udało się usunąć.</translation>
    </message>
    <message>
        <source>Left in %1:</source>
        <translation>Zostało w %1:</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Nagrania klasy</translation>
    </message>
    <message>
        <source>Every recording of the class in one list, to sort, filter and find</source>
        <translation>Wszystkie nagrania klasy na jednej liście, do sortowania, filtrowania i szukania</translation>
    </message>
    <message>
        <source>Still being recorded</source>
        <translation>Nagrywanie trwa</translation>
    </message>
    <message>
        <source>A pupil is still making that recording. It can be used once it has been given a name.</source>
        <translation>Uczeń wciąż nagrywa to nagranie. Można go użyć, gdy dostanie nazwę.</translation>
    </message>
    <message>
        <source>This computer switches its screen to 800x600.</source>
        <translation>Ten komputer przełącza ekran na 800x600.</translation>
    </message>
    <message>
        <source>This screen cannot switch: pupils&apos; windows fill it instead.</source>
        <translation>Ten ekran nie może się przełączyć: okna uczniów go wypełniają.</translation>
    </message>
</context>
<context>
    <name>parlara::PasswordPrompt</name>
    <message>
        <source>Parlara Teacher Password</source>
        <translation>Parlara – hasło nauczyciela</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <translation>Hasło nauczyciela</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the typed password (not the key).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>That is not the password.</source>
        <translation>To nie jest to hasło.</translation>
    </message>
    <message>
        <source>The stored password is damaged: no password can open this. See &quot;Resetting the teacher password&quot; in the teacher&apos;s guide.</source>
        <translation>Zapisane hasło jest uszkodzone: żadne hasło tego nie otworzy. Zobacz „Przywracanie hasła nauczyciela” w poradniku dla nauczyciela.</translation>
    </message>
    <message>
        <source>Please wait 1 second before the next try.</source>
        <translation>Poczekaj 1 sekundę przed następną próbą.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Poczekaj chwilę przed następną próbą (sekundy: %1).</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpButton</name>
    <message>
        <source>Picture %1</source>
        <extracomment>Spoken name of a picture button; %1 is its number.</extracomment>
        <translation>Obrazek %1</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpRow</name>
    <message>
        <source>Earlier pictures</source>
        <translation>Wcześniejsze obrazki</translation>
    </message>
    <message>
        <source>Later pictures</source>
        <translation>Późniejsze obrazki</translation>
    </message>
</context>
<context>
    <name>parlara::PictureOrganiser</name>
    <message>
        <source>Parlara picture set problem</source>
        <translation>Problem z zestawami obrazków</translation>
    </message>
    <message>
        <source>Parlara could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Parlara nie znalazła folderu %1, w którym miały być twoje zestawy obrazków. Może został przeniesiony albo usunięty. Żeby to naprawić, przejdź do ustawień sieci.</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Wybierz zestaw obrazków do przejrzenia…</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Zestawy obrazków</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>Przeglądasz:</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>Open picture set folders in the file manager to access files directly</source>
        <translation>Otwórz foldery zestawów w menedżerze plików, żeby dostać się do plików</translation>
    </message>
    <message>
        <source>Open the chosen picture set&apos;s folder</source>
        <translation>Otwórz folder wybranego zestawu</translation>
    </message>
    <message>
        <source>Open top level of story folders in the file manager</source>
        <translation>Otwórz główny folder historyjek w menedżerze plików</translation>
    </message>
    <message>
        <source>Take the shown picture out of the set (it is kept in &quot;hidden&quot;)</source>
        <translation>Wyjmij pokazany obrazek z zestawu (zostaje w „hidden”)</translation>
    </message>
    <message>
        <source>Bring back every picture taken out of the set</source>
        <translation>Przywróć wszystkie wyjęte obrazki do zestawu</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here... Click &apos;Save picture&apos; to add them </source>
        <translation>Przeciągnij tu nowe obrazki… Kliknij „Zapisz obrazek”, żeby je dodać </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Poprzedni obrazek</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Następny obrazek</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Numer obrazka</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nazwa pliku obrazka</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Tymi przyciskami dodasz obrazki i utworzysz nowe zestawy:</translation>
    </message>
    <message>
        <source>Paste a picture from the clipboard</source>
        <translation>Wklej obrazek ze schowka</translation>
    </message>
    <message>
        <source>Save the new picture into the set</source>
        <translation>Zapisz nowy obrazek w zestawie</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Utwórz nowy zestaw obrazków</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Wróć do menu głównego</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Nieprawidłowy obrazek</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) trying to &apos;%3&apos; on Form %4. This means there was some problem loading this particular picture. If you have tried to drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If it&apos;s already part of a picture set, you should remove it using Open selected.</source>
        <extracomment>%3 is a procedure&apos;s name and %4 a form&apos;s name: both stay as they are.</extracomment>
        <translation>Błąd %1 (%2) przy &apos;%3&apos; w formularzu %4. Wystąpił problem z wczytaniem tego obrazka. Jeśli go przeciągnięto, może ma zły format (dozwolone: .bmp, .gif, .jpg). Jeśli już należy do zestawu, usuń go przyciskiem „Otwórz”.</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Obrazek %1 z %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problem z przeglądaniem</translation>
    </message>
    <message>
        <source>You must select a picture set to browse from the list on the left, or create a new one before you can do this.</source>
        <translation>Najpierw wybierz zestaw obrazków z listy po lewej albo utwórz nowy.</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Jeszcze nie ma obrazków</translation>
    </message>
    <message>
        <source>Organise picture sets</source>
        <translation>Porządkuj zestawy obrazków</translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Przeciągnięto plik…</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Niestety nie dało się użyć tego pliku. Może to nie jest znany nam format obrazka (.bmp, .gif, .jpg) albo program miał z nim kłopot. </translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Zapisz ten obrazek w obecnym zestawie</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>File name of the new picture</source>
        <translation>Nazwa pliku nowego obrazka</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Zapisz jako .jpg – zajmuje mniej miejsca.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Zapisz obrazek</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Wróć bez zapisywania</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Wpisz nazwę nowego zestawu obrazków</translation>
    </message>
    <message>
        <source>Name of the new picture set</source>
        <translation>Nazwa nowego zestawu</translation>
    </message>
    <message>
        <source>Create the set</source>
        <translation>Utwórz zestaw</translation>
    </message>
    <message>
        <source>Back without a new set</source>
        <translation>Wróć bez nowego zestawu</translation>
    </message>
    <message>
        <source>Dragged picture file - unsaved</source>
        <translation>Przeciągnięty obrazek – niezapisany</translation>
    </message>
    <message>
        <source>Pasted from clipboard - unsaved</source>
        <translation>Wklejony ze schowka – niezapisany</translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problem ze schowkiem</translation>
    </message>
    <message>
        <source>Parlara editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>Parlara nie mogła wczytać obrazka ze schowka. Może w schowku nie było obrazka. Skopiuj obrazek jeszcze raz. </translation>
    </message>
    <message>
        <source>Please type a name for the picture.</source>
        <translation>Wpisz nazwę obrazka.</translation>
    </message>
    <message>
        <source>A picture&apos;s name cannot begin with a full stop: the picture would be hidden and no list would show it. Please choose another name.</source>
        <translation>Nazwa obrazka nie może zaczynać się od kropki: obrazek byłby ukryty i żadna lista by go nie pokazała. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>There is already a picture called %1 in this set. Replace it?</source>
        <translation>W tym zestawie jest już obrazek %1. Zastąpić go?</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Zgłoszono błąd<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Parlara could not save the picture as %1 (%2). Try another name, or check that the set&apos;s folder can be written.</source>
        <translation>Parlara nie mogła zapisać obrazka jako %1 (%2). Spróbuj innej nazwy albo sprawdź, czy w folderze zestawu można zapisywać.</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Obrazek niezapisany</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Obrazek dodany</translation>
    </message>
    <message>
        <source>The picture set %1 is no longer in %2. It may have been moved or deleted. The list of picture sets has been read again.</source>
        <translation>Zestawu %1 nie ma już w %2. Może został przeniesiony albo usunięty. Lista zestawów została odczytana ponownie.</translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problem z wyjmowaniem obrazków</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>W folderze musi zostać co najmniej jeden obrazek.</translation>
    </message>
    <message>
        <source>The folder &quot;hidden&quot; of this picture set is a link to another place: %1
Parlara moves pictures only into a set&apos;s own &quot;hidden&quot; folder, so nothing was moved. Replace the link with an ordinary folder to take pictures out.</source>
        <translation>Folder „hidden” tego zestawu to skrót do innego miejsca: %1
Parlara przenosi obrazki tylko do własnego folderu „hidden” zestawu, więc nic nie zostało przeniesione. Zastąp skrót zwykłym folderem, żeby wyjmować obrazki.</translation>
    </message>
    <message>
        <source>These files could not be brought back and are still in the folder &quot;hidden&quot;:
%1</source>
        <translation>Tych plików nie dało się przywrócić i nadal są w folderze „hidden”:
%1</translation>
    </message>
    <message>
        <source>A picture set&apos;s name cannot begin with a full stop: the set would be hidden and no list would show it. Please choose another name.</source>
        <translation>Nazwa zestawu nie może zaczynać się od kropki: zestaw byłby ukryty i żadna lista by go nie pokazała. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Parlara could not create the picture set folder %1. Try another name, or check that the picture sets folder can be written.</source>
        <translation>Parlara nie mogła utworzyć folderu zestawu %1. Spróbuj innej nazwy albo sprawdź, czy w folderze zestawów można zapisywać.</translation>
    </message>
    <message>
        <source>Pictures dragged in</source>
        <translation>Dodane obrazki</translation>
    </message>
</context>
<context>
    <name>parlara::PlayerWindow</name>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problem z twoim nagraniem…</translation>
    </message>
    <message>
        <source>Click to play </source>
        <extracomment>Tooltip of the play button; a pupil reads it.</extracomment>
        <translation>Kliknij, żeby odtworzyć </translation>
    </message>
    <message>
        <source>Click to pause or un-pause </source>
        <translation>Kliknij, żeby wstrzymać albo grać dalej </translation>
    </message>
    <message>
        <source>Click here to stop</source>
        <translation>Kliknij tutaj, żeby zatrzymać</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Wróć do menu</translation>
    </message>
    <message>
        <source>Play  Problem</source>
        <translation>Problem z odtwarzaniem</translation>
    </message>
    <message>
        <source>There was a problem loading your recording (no timing information). Please choose another</source>
        <translation>Był problem z wczytaniem twojego nagrania (brak czasów). Wybierz inne</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Nieprawidłowy obrazek</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Nie ma pliku dźwięku do odtworzenia dla tego nagrania.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Plik dźwięku jest uszkodzony.</translation>
    </message>
    <message>
        <source>Listen to what you said</source>
        <translation>Posłuchaj, co powiedziałeś</translation>
    </message>
</context>
<context>
    <name>parlara::PupilAnswer</name>
    <message>
        <source>Your teacher&apos;s answer</source>
        <extracomment>The pupil&apos;s button that plays what the teacher said back about the recording.</extracomment>
        <translation>Odpowiedź nauczyciela</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>The key that plays &quot;Your teacher&apos;s answer&quot; in the pupils&apos; player, shown on a key picture: one letter, the first of the word for &quot;answer&quot; where it can be. Not P (pause).</extracomment>
        <translation>O</translation>
    </message>
</context>
<context>
    <name>parlara::RecordingPicker</name>
    <message>
        <source>Back to the menu</source>
        <translation>Wróć do menu</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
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
        <translation>Kliknij tutaj, gdy będziesz gotowy do nagrywania</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Kliknij tutaj, gdy będziesz gotowy na nowy obrazek</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Kliknij tutaj, gdy skończysz opowiadać</translation>
    </message>
    <message>
        <source>Start recording again</source>
        <translation>Nagrywaj dalej</translation>
    </message>
    <message>
        <source>Click here to start recording</source>
        <translation>Kliknij tutaj, żeby nagrywać</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Wstrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Click here to pause your recording</source>
        <translation>Kliknij tutaj, żeby wstrzymać nagrywanie</translation>
    </message>
    <message>
        <source>End the recording now</source>
        <translation>Skończ nagrywanie teraz</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Kliknij, żeby wrócić do menu</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Włącz lub wyłącz mowę.</translation>
    </message>
    <message>
        <source>%1.    Current Picture Displayed:%2     Tried to save as: %3</source>
        <extracomment>%1 is a technical error line, %2 and %3 are file paths; for the teacher.</extracomment>
        <translation>%1.    Pokazany obrazek:%2     Miał być zapisany jako: %3</translation>
    </message>
    <message>
        <source>Your recording could not be kept</source>
        <translation>Nie udało się zachować nagrania</translation>
    </message>
    <message>
        <source>The place your recording was being saved to has gone, and Parlara could not keep it on this computer either (%1). Please tell your teacher.</source>
        <translation>Miejsce, gdzie zapisywało się twoje nagranie, zniknęło, a Parlara nie mogła zachować go też na tym komputerze (%1). Powiedz o tym nauczycielowi.</translation>
    </message>
    <message>
        <source>Your recording was kept</source>
        <translation>Twoje nagranie jest zachowane</translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher.</source>
        <translation>Twoje nagranie jest zachowane na tym komputerze w %1. Powiedz o tym nauczycielowi.</translation>
    </message>
    <message>
        <source>Here&apos;s where you record things</source>
        <translation>Tutaj nagrywasz</translation>
    </message>
    <message>
        <source>Click the kind of story your want to tell</source>
        <translation>Kliknij, o czym chcesz opowiedzieć</translation>
    </message>
    <message>
        <source>Choose something to talk about </source>
        <translation>Wybierz, o czym opowiesz </translation>
    </message>
    <message>
        <source>Click the pictures you want to use</source>
        <translation>Kliknij obrazki, których chcesz użyć</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Wróć do menu</translation>
    </message>
    <message>
        <source>Use these pictures</source>
        <translation>Użyj tych obrazków</translation>
    </message>
    <message>
        <source>Click when you have made your choice</source>
        <translation>Kliknij, gdy już wybierzesz</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problem w Parlarze</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen in Network options. This needs to be changed before you can make recordings - sorry.</source>
        <translation>Parlara nie może zapisywać w folderze nagrań wybranym w ustawieniach sieci. Trzeba to zmienić, zanim zaczniesz nagrywać – przepraszamy.</translation>
    </message>
    <message>
        <source>There is not enough room left on the disk to save a recording. Please ask your teacher to make some room: Parlara needs at least %1 MB free in the saved recordings folder.</source>
        <translation>Na dysku brakuje miejsca na nagranie. Poproś nauczyciela, żeby zrobił miejsce: Parlara potrzebuje co najmniej %1 MB wolnego w folderze nagrań.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Pusty zestaw obrazków</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>W wybranym zestawie nie ma obrazków. Wybierz inny.</translation>
    </message>
    <message>
        <source>You are already recording</source>
        <translation>Już nagrywasz</translation>
    </message>
    <message>
        <source>Click here to start recording again</source>
        <translation>Kliknij tutaj, żeby nagrywać dalej</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>Skończyć nagrywanie?</translation>
    </message>
    <message>
        <source>You can stop recording and save your work, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Możesz skończyć nagrywanie i zapisać pracę, ale potem nie da się nagrywać dalej. Na pewno chcesz skończyć?</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>The microphone stopped</source>
        <translation>Mikrofon przestał działać</translation>
    </message>
    <message>
        <source>There is no more room to save your recording, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Nie ma już miejsca na twoje nagranie, więc Parlara przestała nagrywać. To, co powiedziałeś do tej pory, jest zachowane. Powiedz o tym nauczycielowi.</translation>
    </message>
    <message>
        <source>The microphone has stopped working, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Mikrofon przestał działać, więc Parlara przestała nagrywać. To, co powiedziałeś do tej pory, jest zachowane. Powiedz o tym nauczycielowi.</translation>
    </message>
    <message>
        <source>The sound could not be saved</source>
        <translation>Nie udało się zapisać dźwięku</translation>
    </message>
    <message>
        <source>The school network is not answering. Keep talking: your recording goes on, on this computer.</source>
        <translation>Sieć szkolna nie odpowiada. Mów dalej: twoje nagranie trwa, na tym komputerze.</translation>
    </message>
    <message>
        <source> The recordings folder may also still hold it, as &quot;%1&quot;.</source>
        <translation> Folder nagrań może też nadal je zawierać, jako „%1”.</translation>
    </message>
    <message>
        <source> Its sound could not be kept here: what was recorded is in the recordings folder, as &quot;%1&quot;.</source>
        <translation> Jego dźwięku nie dało się tu zachować: to, co nagrano, jest w folderze nagrań, jako „%1”.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Zapisywanie nagrania...</translation>
    </message>
</context>
<context>
    <name>parlara::SpeedPanel</name>
    <message>
        <source>Slide to make the sound slower or faster</source>
        <translation>Przesuń, żeby dźwięk był wolniejszy albo szybszy</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Klawiszem Esc wstrzymujesz i grasz dalej.</translation>
    </message>
    <message>
        <source>Escape: pause, and again to go on.
F5 slower, F6 faster. F7 picture before, F8 next picture.
Tab to the letters, arrows to move, Enter to type.</source>
        <translation>Esc: pauza, jeszcze raz: dalej.
F5 wolniej, F6 szybciej. F7 poprzedni obrazek, F8 następny.
Tab do liter, strzałki do chodzenia, Enter do pisania.</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The playing speed; %1 is a number (100 is the usual speed). Write the percent as your language does (French: &quot;%1 %&quot; with a space).</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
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
        <translation>Był problem z tym nagraniem, wybierz inne. </translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Wybierz historyjkę do przepisania</translation>
    </message>
    <message>
        <source>Chose the story you want to type out</source>
        <translation>Wybierz historyjkę, którą chcesz przepisać</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Kliknij, żeby zacząć przepisywać</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Kliknij, żeby wrócić do menu</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Przesuń suwak, żeby zmienić głośność</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Odtwórz </translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pauza i 5 sekund wstecz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 sekund wstecz</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 sekund wstecz</translation>
    </message>
    <message>
        <source>Sorry - could not load that recording, please try another. %1.</source>
        <translation>Przepraszamy – nie udało się wczytać tego nagrania, wybierz inne. %1.</translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Przepisz swoją historyjkę</translation>
    </message>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problem z twoim nagraniem…</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Nie ma pliku dźwięku do odtworzenia dla tego nagrania.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Plik dźwięku jest uszkodzony.</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Tutaj wpisz swoją historyjkę</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Zapisz to, co napisałeś</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Wydrukuj to, co napisałeś</translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Skopiuj swój tekst do schowka</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Wróć do menu</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Have you saved your work?</source>
        <translation>Czy zapisałeś swoją pracę?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your work.</source>
        <translation>Kliknij Tak, jeśli zapisałeś i chcesz wrócić do menu. Kliknij Nie, żeby wrócić i zapisać pracę.</translation>
    </message>
    <message>
        <source>Your typing from last time is back, so you can carry on.</source>
        <translation>Twój tekst z ostatniego razu wrócił, możesz pisać dalej.</translation>
    </message>
</context>
<context>
    <name>parlara::VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Przesuń suwak, żeby zmienić głośność</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
</context>
</TS>
