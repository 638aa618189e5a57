<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccentKeySets</name>
    <message>
        <source>French</source>
        <translatorcomment>REVIEW WANTED: written by a developer, not yet read by a native-speaking primary-school teacher. Please have a teacher of this language check every text (short, friendly, no jargon for eight-year-olds) before a release, then remove this note.</translatorcomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>c’est un lien vers un autre fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il fait plus de %1 octets</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not a set of keys</source>
        <translation>il nomme « %1 », qui n’est pas un groupe de touches</translation>
    </message>
    <message>
        <source>it names both all keys and languages</source>
        <translation>il nomme à la fois toutes les touches et des langues</translation>
    </message>
    <message>
        <source>it names no set of keys</source>
        <translation>il ne nomme aucun groupe de touches</translation>
    </message>
    <message>
        <source>Accent Keys Problem</source>
        <translation>Problème de touches accentuées</translation>
    </message>
    <message>
        <source>Could not read the accent keys file %1: %2. The transcription window shows all 65 accent keys for now, and the file was left as it is. A teacher can choose the keys again in the Options screen.</source>
        <translation>Impossible de lire le fichier des touches accentuées %1 : %2. La fenêtre de saisie montre pour l’instant les 65 touches, et le fichier n’a pas été modifié. Un enseignant peut choisir à nouveau les touches dans les réglages.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the accent keys for typing, but had a problem: %1 (%2). The keys chosen stay in use until Parlara ends.</source>
        <translation>Parlara voulait enregistrer les touches accentuées, mais il y a eu un problème : %1 (%2). Les touches choisies restent en place jusqu’à la fermeture de Parlara.</translation>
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
        <translation>Parlara est réglé pour un seul ordinateur. Si vous travaillez en réseau, voyez les réglages réseau dans la fenêtre des réglages et le guide de l’enseignant (son bouton est dans la fenêtre des réglages).</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>Dossier d’administration introuvable</translation>
    </message>
    <message>
        <source>Parlara could not reach the admin folder you set:
%1
It may be on a network or a drive that is not connected yet, or it may have been moved. This time Parlara uses its own folder %2 and changes no settings; recordings made now are saved there. The next start uses the admin folder again once it can be reached. If it is gone for good, choose another with &quot;Change network options&quot; in the Options screen.</source>
        <translation>Parlara n’a pas pu atteindre le dossier d’administration choisi :
%1
Il est peut-être sur le réseau ou sur un disque pas encore branché, ou il a été déplacé. Cette fois, Parlara utilise son propre dossier %2 et ne change aucun réglage ; les enregistrements faits maintenant y sont rangés. Au prochain démarrage, Parlara reprend le dossier d’administration dès qu’il est joignable. S’il a disparu pour de bon, choisissez-en un autre avec « Changer les réglages réseau » dans les réglages.</translation>
    </message>
    <message>
        <source>Parlara could not write to its application folder %1, so it keeps its data in %2.</source>
        <translation>Parlara ne peut pas écrire dans son dossier de programme %1 ; il range donc ses données dans %2.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problème de fichier de réglages</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>Fichier de réglages introuvable – Parlara démarre avec les réglages de base.</translation>
    </message>
    <message>
        <source>Parlara was trying to save its current options, but had a problem: %1</source>
        <translation>Parlara voulait enregistrer les réglages actuels, mais il y a eu un problème : %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d’accès au chemin/fichier : %1</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Erreur de lecture ou d’écriture de l’appareil : %1</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>Impossible de charger le fichier de réglages – Parlara démarre avec les réglages de base.</translation>
    </message>
    <message>
        <source>The folder name %1 holds a line break</source>
        <translation>Le nom de dossier %1 contient un saut de ligne</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>Le dossier des séries d’images est introuvable à l’endroit choisi. Parlara reprend l’endroit d’installation.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Parlara</source>
        <translation>Le dossier des séries d’images est introuvable aussi à l’endroit d’installation. Réinstallez Parlara.</translation>
    </message>
    <message>
        <source>Unable to find the save recordings folder in the current location. Changing to original installed location.</source>
        <translation>Le dossier des enregistrements est introuvable à l’endroit choisi. Parlara reprend l’endroit d’installation.</translation>
    </message>
    <message>
        <source>Unable to find save recordings folder in the original location. Recommend you re-install Parlara</source>
        <translation>Le dossier des enregistrements est introuvable aussi à l’endroit d’installation. Réinstallez Parlara.</translation>
    </message>
    <message>
        <source>Parlara left the file %1 as it is.</source>
        <translation>Parlara a laissé le fichier %1 tel quel.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept: %1.</source>
        <translation>Une copie n’a pas pu en être gardée : %1.</translation>
    </message>
    <message>
        <source>A copy of it is kept as %1.</source>
        <translation>Une copie en est gardée sous %1.</translation>
    </message>
    <message>
        <source>Until a teacher saves the options again, Options and Organise pictures ask for the teacher password built into Parlara (see the teacher&apos;s guide).</source>
        <translation>Tant qu’un enseignant n’a pas enregistré à nouveau les réglages, « Réglages » et « Ranger les images » demandent le mot de passe d’origine de Parlara (voir le guide de l’enseignant).</translation>
    </message>
</context>
<context>
    <name>AdminMove</name>
    <message>
        <source>%1 MB</source>
        <extracomment>%1 is a number of megabytes.</extracomment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>it lies inside %1, whose data it would hold. Please choose a folder outside it.</source>
        <translation>il se trouve dans %1, dont il contiendrait les données. Choisissez un dossier en dehors.</translation>
    </message>
    <message>
        <source>there is not enough room there: the data needs %1, and %2 are free.</source>
        <translation>il n’y a pas assez de place : les données demandent %1, et %2 sont libres.</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>le fichier %1 ne peut pas être écrit (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>on ne peut pas écrire dans le dossier %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Art</name>
    <message>
        <source>Tell your story</source>
        <extracomment>The main menu&apos;s buttons. Each is drawn on a wide button beside a small picture.</extracomment>
        <translation>Raconte ton histoire</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Écouter quelque chose</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Taper quelque chose</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Teste ton micro</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>A small button: the pupil is done with this window.</extracomment>
        <translation>Terminé</translation>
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
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Small buttons beside a picture of a disc, a printer and two sheets.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open selected</source>
        <extracomment>The teacher&apos;s picture organiser: open the selected picture set.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Tout ouvrir</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Restore deleted</source>
        <extracomment>Bring back the pictures deleted from the set.</extracomment>
        <translation>Remettre</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>Open story</source>
        <extracomment>A recorded story.</extracomment>
        <translation>Ouvrir l’histoire</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Supprimer l’histoire</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answers of a question box.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The sign that flashes while the pupil is recorded.</extracomment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The sign that flashes while the recording is paused.</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The names on pictures of keyboard keys: the Enter key, the Escape key, the space bar.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>Parlara</source>
        <extracomment>The program&apos;s name in its title pictures: keep it as it is.</extracomment>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Talk about pictures!</source>
        <extracomment>Under the program&apos;s name in the main menu.</extracomment>
        <translation>Parle des images !</translation>
    </message>
    <message>
        <source>I see a tree!</source>
        <extracomment>The introduction: what a boy and a girl say about a picture, and a dog&apos;s bark.</extracomment>
        <translation>Je vois un arbre !</translation>
    </message>
    <message>
        <source>And a sun!</source>
        <translation>Et un soleil !</translation>
    </message>
    <message>
        <source>Woof!</source>
        <translation>Ouaf !</translation>
    </message>
    <message>
        <source>Click to start!</source>
        <translation>Clique pour commencer !</translation>
    </message>
    <message>
        <source>Ready? Start talking!</source>
        <extracomment>The recording window&apos;s signs: before the pupil starts, after each picture, at the end.</extracomment>
        <translation>Prêt ? Commence à parler !</translation>
    </message>
    <message>
        <source>Next picture, please!</source>
        <translation>Image suivante, s’il te plaît !</translation>
    </message>
    <message>
        <source>I have finished!</source>
        <translation>J’ai fini !</translation>
    </message>
    <message>
        <source>Talk about anything you like!</source>
        <extracomment>Shown in place of a picture that cannot be shown.</extracomment>
        <translation>Parle de ce que tu veux !</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>a recording is already open</source>
        <translation>un enregistrement est déjà ouvert</translation>
    </message>
    <message>
        <source>format refused</source>
        <translation>format refusé</translation>
    </message>
    <message>
        <source>no recording is open</source>
        <translation>aucun enregistrement n’est ouvert</translation>
    </message>
    <message>
        <source>cannot write the sound file: %1</source>
        <translation>impossible d’écrire le fichier son : %1</translation>
    </message>
    <message>
        <source>no microphone (is the sound server running?)</source>
        <translation>pas de micro (le serveur de son est-il lancé ?)</translation>
    </message>
    <message>
        <source>the disk is full: no more sound could be saved</source>
        <translation>le disque est plein : plus aucun son n’a pu être enregistré</translation>
    </message>
    <message>
        <source>the sound server went away: the microphone stopped</source>
        <translation>le serveur de son est parti : le micro s’est arrêté</translation>
    </message>
    <message>
        <source>not recording</source>
        <translation>pas d’enregistrement en cours</translation>
    </message>
    <message>
        <source>not paused</source>
        <translation>pas en pause</translation>
    </message>
    <message>
        <source>the disk refused part of the sound</source>
        <translation>le disque a refusé une partie du son</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <translation>rien d’enregistré</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>cannot save %1 (%2); the sound is kept in %3</source>
        <translation>impossible d’enregistrer %1 (%2) ; le son est gardé dans %3</translation>
    </message>
    <message>
        <source>the network share does not answer</source>
        <translation>le partage réseau ne répond pas</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>pas de son</translation>
    </message>
    <message>
        <source>being recorded</source>
        <translation>en cours d’enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>Yes (%n words)</source>
        <extracomment>In the column &quot;Typed out&quot;: the recording was typed out, in so many words.</extracomment>
        <translation>
            <numerusform>Oui (%n mot)</numerusform>
            <numerusform>Oui (%n mots)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Made</source>
        <extracomment>Column heading: the day and time the recording was made.</extracomment>
        <translation>Fait le</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column heading: how long the recording is.</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Picture set</source>
        <extracomment>Column heading: the recording&apos;s picture set (a narrow column: keep it short).</extracomment>
        <translation>Série</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Column heading: how many pictures the recording has.</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>Typed out</source>
        <extracomment>Column heading: whether the recording was typed out.</extracomment>
        <translation>Écrit</translation>
    </message>
    <message>
        <source>Heard</source>
        <extracomment>Column heading: whether the teacher ticked the recording as heard.</extracomment>
        <translation>Écouté</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>Column heading: whether the teacher answered the recording.</extracomment>
        <translation>Répondu</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <source>The recording &quot;%1&quot; is no longer there: another computer may have moved or deleted it. Nothing was changed.</source>
        <extracomment>%1 is the recording&apos;s name.</extracomment>
        <translation>L’enregistrement « %1 » n’est plus là : un autre ordinateur l’a peut-être déplacé ou supprimé. Rien n’a été changé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded. It can be heard and ticked once the pupil has finished.</source>
        <translation>« %1 » est encore en cours d’enregistrement. On pourra l’écouter et le cocher quand l’élève aura fini.</translation>
    </message>
    <message>
        <source>Could not note that &quot;%1&quot; was heard (%2). The recording is as it was; the folder may be read-only.</source>
        <extracomment>%1 is the recording&apos;s name, %2 why the folder refused (for example that it is read-only).</extracomment>
        <translation>Impossible de noter que « %1 » a été écouté (%2). L’enregistrement n’a pas changé ; le dossier est peut-être en lecture seule.</translation>
    </message>
    <message>
        <source>Could not take away the tick &quot;heard&quot; of &quot;%1&quot; (%2). The recording is as it was; the folder may be read-only.</source>
        <translation>Impossible d’enlever la coche « Écouté » de « %1 » (%2). L’enregistrement n’a pas changé ; le dossier est peut-être en lecture seule.</translation>
    </message>
</context>
<context>
    <name>ClassRowCheck</name>
    <message>
        <source>&quot;%1&quot; is no longer in the saved speech folder: it may have been deleted or renamed on another computer.</source>
        <translation>« %1 » n’est plus dans le dossier des enregistrements : il a peut-être été supprimé ou renommé sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since the list was read (another computer may have renamed or replaced it).</source>
        <translation>« %1 » a changé depuis la lecture de la liste (un autre ordinateur l’a peut-être renommé ou remplacé).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being recorded on another computer just now.</source>
        <translation>« %1 » est en cours d’enregistrement sur un autre ordinateur.</translation>
    </message>
</context>
<context>
    <name>ClassVideos</name>
    <message>
        <source>Problem...</source>
        <translation>Problème…</translation>
    </message>
    <message>
        <source>You need to choose one or more recordings from the list to save as videos.</source>
        <translation>Choisissez un ou plusieurs enregistrements dans la liste pour les enregistrer en vidéos.</translation>
    </message>
    <message>
        <source>Choose the folder for the videos</source>
        <translation>Choisissez le dossier des vidéos</translation>
    </message>
    <message>
        <source>The videos could not be made. %1 Nothing was saved.</source>
        <translation>Les vidéos n’ont pas pu être faites. %1 Rien n’a été enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these videos are already in that folder. Replace them?</source>
        <extracomment>Yes replaces them, No keeps them and makes only the others.</extracomment>
        <translation>
            <numerusform>%n de ces vidéos est déjà dans ce dossier. La remplacer ?</numerusform>
            <numerusform>%n de ces vidéos sont déjà dans ce dossier. Les remplacer ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) saved in %1.</source>
        <translation>
            <numerusform>%n vidéo enregistrée dans %1.</numerusform>
            <numerusform>%n vidéos enregistrées dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) could not be made:</source>
        <translation>
            <numerusform>%n vidéo n’a pas pu être faite :</numerusform>
            <numerusform>%n vidéos n’ont pas pu être faites :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n video(s) not made.</source>
        <translation>
            <numerusform>Annulé : %n vidéo non faite.</numerusform>
            <numerusform>Annulé : %n vidéos non faites.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as they were:</source>
        <translation>Gardées telles quelles :</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Enregistrer en vidéo</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Erreur %1 (%2) dans la procédure %3 du formulaire %4</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Module %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Erreur %1 (%2) dans la procédure %3 du module %4</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This picture cannot be shown. Please tell your teacher.</source>
        <translation>Cette image ne peut pas s’afficher. Dis-le à ton enseignant.</translation>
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
        <translation>Il faut redémarrer l’ordinateur pour que le mode d’affichage fonctionne</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>Le pilote d’affichage n’a pas pu mettre le mode d’affichage demandé</translation>
    </message>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Ce mode d’affichage n’est pas pris en charge</translation>
    </message>
</context>
<context>
    <name>DroppedPictures</name>
    <message>
        <source>it is not a picture file Parlara can use (.bmp, .gif, .jpg).</source>
        <translation>ce n’est pas un fichier d’image que Parlara sait utiliser (.bmp, .gif, .jpg).</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>il ne peut pas être lu comme une image</translation>
    </message>
    <message>
        <source>it could not be saved (%1).</source>
        <translation>il n’a pas pu être enregistré (%1).</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A picture file the teacher dragged in (%1) and the name it was saved under (%2).</extracomment>
        <translation>%1 sous le nom %2</translation>
    </message>
    <message>
        <source>1 picture was added to %1:</source>
        <translation>1 image a été ajoutée à %1 :</translation>
    </message>
    <message>
        <source>Not taken:</source>
        <translation>Non prises :</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were added to %1:</source>
        <extracomment>%n pictures (never 1: that has a text of its own) the teacher dragged into the picture set %1; the list of them follows.</extracomment>
        <translation>
            <numerusform>%n image a été ajoutée à %1 :</numerusform>
            <numerusform>%n images ont été ajoutées à %1 :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: parlara --export-video FOLDER.story OUT.mp4</source>
        <translation>utilisation : parlara --export-video DOSSIER.story SORTIE.mp4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Parlara file problem</source>
        <translation>Problème de fichier dans Parlara</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the file you are trying to read from: 
%1</source>
        <translation>Parlara ne trouve pas le fichier à lire : 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to read from: 
%1</source>
        <translation>Parlara ne trouve pas le disque à lire : 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to write to in 
%1</source>
        <translation>Parlara ne trouve pas le disque où écrire, dans 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the folder you are trying to write to in 
%1</source>
        <translation>Parlara ne trouve pas le dossier où écrire, dans 
%1</translation>
    </message>
    <message>
        <source>Parlara was not able to write to this folder:
%1</source>
        <translation>Parlara n’a pas pu écrire dans ce dossier :
%1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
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
        <translation>pas un fichier ordinaire</translation>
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
        <translation>Parlara n’a pas pu ouvrir ce dossier dans le gestionnaire de fichiers :
%1
Aucun gestionnaire de fichiers ne semble installé. Vous pouvez ouvrir le dossier vous-même avec un programme qui montre les fichiers.</translation>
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
        <translation>Utilisation : parlara
       parlara --export-video DOSSIER.story SORTIE.mp4
       parlara --help

Parler à partir d’images, pour les classes de langue.

Fichiers que Parlara lit au démarrage, dans cet ordre ; le premier fichier de renvoi qui nomme un dossier l’emporte :
  1. %1
     nomme le dossier d’administration de cette copie de Parlara
  2. %2
     nomme le dossier d’administration de tous les comptes de cet ordinateur
  3. %3
     nomme le dossier d’administration de ce compte seulement
  4. parlara.options dans le dossier d’administration : les réglages
  5. %6, seulement pour un dossier d’administration encore sans réglages :
     les réglages que son premier démarrage y écrit
Sans fichier de renvoi, le dossier d’administration est %4 si on peut y écrire, sinon %5.
Parlara n’écrit jamais dans %7.
</translation>
    </message>
</context>
<context>
    <name>KeptRecordings</name>
    <message>
        <source>cannot make %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <translation>impossible de créer un dossier dans %1</translation>
    </message>
    <message>
        <source>no sound was found</source>
        <translation>aucun son trouvé</translation>
    </message>
    <message>
        <source>%1 kept on %2</source>
        <translation>%1 gardé sur %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (copy it into the recordings folder to hear it; the recordings folder may also hold what was recorded there, under its first name).</source>
        <translation>Un enregistrement a été gardé sur cet ordinateur car son dossier d’enregistrements était inaccessible : %1 (copiez-le dans le dossier d’enregistrements pour l’écouter ; ce dossier peut aussi contenir ce qui y a été enregistré, sous son premier nom).</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (its sound is not there: it stayed in the recordings folder, under the recording&apos;s first name).</source>
        <translation>Un enregistrement a été gardé sur cet ordinateur car son dossier d’enregistrements était inaccessible : %1 (son son n’y est pas : il est resté dans le dossier d’enregistrements, sous le premier nom de l’enregistrement).</translation>
    </message>
    <message>
        <source>A recording that was kept on this computer while the recordings folder could not be reached is back in the recordings folder, as &quot;%1&quot;.</source>
        <translation>Un enregistrement gardé sur cet ordinateur parce que le dossier des enregistrements était inaccessible est de retour dans ce dossier, sous le nom « %1 ».</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>it is a link to another file</source>
        <translation>c’est un lien vers un autre fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il fait plus de %1 octets</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>it names no language</source>
        <translation>il ne nomme aucune langue</translation>
    </message>
    <message>
        <source>it names more than one language</source>
        <translation>il nomme plus d’une langue</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not one of Parlara&apos;s languages</source>
        <translation>il nomme « %1 », qui n’est pas une langue de Parlara</translation>
    </message>
    <message>
        <source>Language Problem</source>
        <translation>Problème de langue</translation>
    </message>
    <message>
        <source>Could not read the language file %1: %2. Parlara speaks the desktop&apos;s language for now, and the file was left as it is. A teacher can choose the language again in the Options screen.</source>
        <translation>Impossible de lire le fichier de langue %1 : %2. Parlara parle pour l’instant la langue de l’ordinateur, et le fichier n’a pas été modifié. Un enseignant peut choisir à nouveau la langue dans les réglages.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the language of its windows, but had a problem: %1 (%2). The language chosen stays in use until Parlara ends.</source>
        <translation>Parlara voulait enregistrer la langue de ses fenêtres, mais il y a eu un problème : %1 (%2). La langue choisie reste en place jusqu’à la fermeture de Parlara.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>no such sound file: %1</source>
        <translation>ce fichier son n’existe pas : %1</translation>
    </message>
    <message>
        <source>cannot read the sound file: %1</source>
        <translation>impossible de lire le fichier son : %1</translation>
    </message>
    <message>
        <source>nothing is open</source>
        <translation>rien n’est ouvert</translation>
    </message>
    <message>
        <source>the sound server did not pause</source>
        <translation>le serveur de son ne s’est pas mis en pause</translation>
    </message>
    <message>
        <source>the sound server did not resume</source>
        <translation>le serveur de son n’a pas repris</translation>
    </message>
    <message>
        <source>nothing is playing</source>
        <translation>rien ne joue</translation>
    </message>
</context>
<context>
    <name>MetafileRenderer</name>
    <message>
        <source>The metafile ends inside its header.</source>
        <translation>Le métafichier s’arrête au milieu de son en-tête.</translation>
    </message>
    <message>
        <source>This is not a Windows metafile.</source>
        <translation>Ce n’est pas un métafichier Windows.</translation>
    </message>
    <message>
        <source>The metafile does not say how large it is.</source>
        <translation>Le métafichier ne dit pas quelle est sa taille.</translation>
    </message>
    <message>
        <source>The metafile&apos;s frame is empty.</source>
        <translation>Le cadre du métafichier est vide.</translation>
    </message>
    <message>
        <source>Nothing to draw.</source>
        <translation>Rien à dessiner.</translation>
    </message>
</context>
<context>
    <name>Mp4Writer</name>
    <message>
        <source>This computer&apos;s FFmpeg has no H.264 encoder (libx264)</source>
        <translation>FFmpeg n’a pas d’encodeur H.264 (libx264) sur cet ordinateur</translation>
    </message>
    <message>
        <source>The video encoder could not be set up</source>
        <translation>Impossible de préparer l’encodeur vidéo</translation>
    </message>
    <message>
        <source>The video encoder could not be opened</source>
        <translation>Impossible d’ouvrir l’encodeur vidéo</translation>
    </message>
    <message>
        <source>The video stream could not be set up</source>
        <translation>Impossible de préparer la piste vidéo</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The picture converter could not be set up</source>
        <translation>Impossible de préparer la conversion des images</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg has no AAC encoder</source>
        <translation>FFmpeg n’a pas d’encodeur AAC sur cet ordinateur</translation>
    </message>
    <message>
        <source>The sound encoder could not be set up</source>
        <translation>Impossible de préparer l’encodeur son</translation>
    </message>
    <message>
        <source>The sound encoder could not be opened</source>
        <translation>Impossible d’ouvrir l’encodeur son</translation>
    </message>
    <message>
        <source>The sound stream could not be set up</source>
        <translation>Impossible de préparer la piste son</translation>
    </message>
    <message>
        <source>The sound converter could not be set up</source>
        <translation>Impossible de préparer la conversion du son</translation>
    </message>
    <message>
        <source>Encoding failed</source>
        <translation>L’encodage a échoué</translation>
    </message>
    <message>
        <source>The video could not be written</source>
        <translation>Impossible d’écrire la vidéo</translation>
    </message>
    <message>
        <source>The recording&apos;s format cannot be made into a video</source>
        <translation>Le format de l’enregistrement ne peut pas devenir une vidéo</translation>
    </message>
    <message>
        <source>The MP4 writer could not be set up</source>
        <translation>Impossible de préparer l’écriture MP4</translation>
    </message>
    <message>
        <source>The video file could not be created</source>
        <translation>Impossible de créer le fichier vidéo</translation>
    </message>
    <message>
        <source>The video file is not open</source>
        <translation>Le fichier vidéo n’est pas ouvert</translation>
    </message>
    <message>
        <source>A frame has the wrong size</source>
        <translation>Une image n’a pas la bonne taille</translation>
    </message>
    <message>
        <source>The sound could not be converted</source>
        <translation>Impossible de convertir le son</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture après la fin du fichier</translation>
    </message>
    <message>
        <source>picture sets folder</source>
        <translation>dossier des séries d’images</translation>
    </message>
    <message>
        <source>symbols folder</source>
        <translation>dossier des symboles</translation>
    </message>
    <message>
        <source>endings folder</source>
        <translation>dossier des images de fin</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>nom de la police</translation>
    </message>
    <message>
        <source>saved speech folder</source>
        <translation>dossier des enregistrements</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>The %1 holds a line break, which the options file cannot keep</source>
        <translation>Le %1 contient un saut de ligne que le fichier de réglages ne peut pas garder</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>« %1 » est un dossier.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>La vidéo ne peut pas être enregistrée dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The video could not be written: %1.</source>
        <translation>Impossible d’écrire la vidéo : %1.</translation>
    </message>
    <message>
        <source>The video could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer la vidéo sous « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>PictureJumps</name>
    <message>
        <source>Go to where picture %1 was shown (%2)</source>
        <translation>Aller là où l’image %1 était montrée (%2)</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n’y a pas d’image à enregistrer.</translation>
    </message>
    <message>
        <source>Empty Picture</source>
        <translation>Image vide</translation>
    </message>
    <message>
        <source>Bad Quality %</source>
        <translation>Mauvaise qualité %</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Erreur d’enregistrement du fichier</translation>
    </message>
    <message>
        <source>hidden: a link to another folder, not the set&apos;s own</source>
        <translation>hidden : un lien vers un autre dossier, pas celui de la série</translation>
    </message>
</context>
<context>
    <name>PictureShow</name>
    <message>
        <source>This is not a picture file.</source>
        <translation>Ce n’est pas un fichier image.</translation>
    </message>
    <message>
        <source>The metafile is too large to be a picture.</source>
        <translation>Le métafichier est trop gros pour être une image.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L’image est trop grande (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The file is too large to be a picture.</source>
        <translation>Le fichier est trop gros pour être une image.</translation>
    </message>
    <message>
        <source>The picture file is cut off.</source>
        <translation>Le fichier image est coupé.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Path/File access error: the picture lies outside its picture set</source>
        <translation>Erreur d’accès au chemin/fichier : l’image est en dehors de sa série</translation>
    </message>
    <message>
        <source>Path/File access error: not a regular file</source>
        <translation>Erreur d’accès au chemin/fichier : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Path/File access error: too large to be a picture</source>
        <translation>Erreur d’accès au chemin/fichier : trop gros pour être une image</translation>
    </message>
</context>
<context>
    <name>RecordingPicker</name>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Choisis une histoire à écouter</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Clique sur l’histoire que tu veux entendre</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Écoute l’histoire que tu as choisie</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>not a WAV file</source>
        <translation>ce n’est pas un fichier WAV</translation>
    </message>
    <message>
        <source>no sound data in the file</source>
        <translation>pas de son dans le fichier</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop gros</translation>
    </message>
    <message>
        <source>Parlara found a recording that was not finished and kept it as &quot;%1&quot;.</source>
        <translation>Parlara a trouvé un enregistrement pas terminé et l’a gardé sous le nom « %1 ».</translation>
    </message>
    <message>
        <source>Unfinished recording kept</source>
        <translation>Enregistrement pas terminé gardé</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d’accès au chemin/fichier : %1</translation>
    </message>
</context>
<context>
    <name>SaveAsVideo</name>
    <message>
        <source>Save as video</source>
        <translation>Enregistrer en vidéo</translation>
    </message>
    <message>
        <source>Making a video</source>
        <translation>Création d’une vidéo</translation>
    </message>
    <message>
        <source>Videos (*.mp4)</source>
        <translation>Vidéos (*.mp4)</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot;...</source>
        <translation>Création de la vidéo de « %1 »…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; is saved as %2</source>
        <translation>La vidéo de « %1 » est enregistrée sous %2</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; could not be made. %2 Nothing was saved.</source>
        <translation>La vidéo de « %1 » n’a pas pu être faite. %2 Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot; (%2 of %3)...</source>
        <extracomment>%1 is the pupil&apos;s recording, %2 of %3 counts the videos of the batch.</extracomment>
        <translation>Création de la vidéo de « %1 » (%2 sur %3)…</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Tell your story</source>
        <translation>Raconte ton histoire</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Écouter quelque chose</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Taper quelque chose</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Teste ton micro</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Ranger les images</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Cette fenêtre arrive bientôt.</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Retour au menu principal</translation>
    </message>
</context>
<context>
    <name>SoundDidNotStart</name>
    <message>
        <source>The sound did not start</source>
        <translation>Le son n’a pas démarré</translation>
    </message>
    <message>
        <source>Parlara could not play the sound. Please ask your teacher to check the speakers.</source>
        <translation>Parlara n’a pas pu jouer le son. Demande à ton enseignant de vérifier les haut-parleurs.</translation>
    </message>
</context>
<context>
    <name>StoryFollower</name>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
</context>
<context>
    <name>StoryTimeline</name>
    <message>
        <source>leaves it out</source>
        <translation>la laisse de côté</translation>
    </message>
    <message>
        <source>leaves out pictures %1 to %2</source>
        <translation>laisse de côté les images %1 à %2</translation>
    </message>
    <message>
        <source>Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.</source>
        <translation>L’image %1 doit venir à %2 s, après la fin du son à %3 s : la vidéo %4.</translation>
    </message>
</context>
<context>
    <name>StoryVideo</name>
    <message>
        <source>&quot;%1&quot; is not a recording: there is no such folder.</source>
        <translation>« %1 » n’est pas un enregistrement : ce dossier n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: its name does not end in &quot;%2&quot;.</source>
        <translation>« %1 » n’est pas un enregistrement : son nom ne finit pas par « %2 ».</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; holds no sound file.</source>
        <translation>L’enregistrement « %1 » n’a pas de fichier son.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is damaged: it cannot be read as a sound.</source>
        <translation>Le fichier son « %1 » est abîmé : il ne peut pas être lu comme un son.</translation>
    </message>
    <message>
        <source>The timing file of &quot;%1&quot; cannot be read (%2).</source>
        <translation>Le fichier des temps de « %1 » ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: %2.</source>
        <translation>L’image « %1 » est abîmée : %2.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: that folder belongs to the recording &quot;%2&quot;, and a recording is never written to.</source>
        <translation>La vidéo ne peut pas être enregistrée dans « %1 » : ce dossier appartient à l’enregistrement « %2 », et on n’écrit jamais dans un enregistrement.</translation>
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
        <translation>Parlara n’a pas pu utiliser le fichier %1, prévu pour tous les ordinateurs de l’école (%2). %3 Merci de le signaler à la personne qui s’occupe des ordinateurs de l’école.</translation>
    </message>
    <message>
        <source>Parlara goes on as if it were not there.</source>
        <translation>Parlara continue comme s’il n’existait pas.</translation>
    </message>
    <message>
        <source>it names no folder</source>
        <translation>il ne nomme aucun dossier</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>Parlara starts with its built-in settings.</source>
        <translation>Parlara démarre avec ses réglages de départ.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, in Parlara&apos;s application folder.</source>
        <translation>Le dossier d’administration est nommé par %1, dans le dossier de programme de Parlara.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, set for every computer of the school.</source>
        <translation>Le dossier d’administration est nommé par %1, prévu pour tous les ordinateurs de l’école.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, for this account only.</source>
        <translation>Le dossier d’administration est nommé par %1, pour ce compte seulement.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps this account&apos;s data in its own folder %1.</source>
        <translation>Aucun fichier ne nomme le dossier d’administration : Parlara garde les données de ce compte dans un dossier à lui, %1.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps its data in %1.</source>
        <translation>Aucun fichier ne nomme le dossier d’administration : Parlara garde ses données dans %1.</translation>
    </message>
    <message>
        <source>Admin folder named in the application folder: %1</source>
        <translation>Dossier d’administration nommé dans le dossier de programme : %1</translation>
    </message>
    <message>
        <source>Admin folder set for every computer of the school: %1</source>
        <translation>Dossier d’administration prévu pour tous les ordinateurs de l’école : %1</translation>
    </message>
    <message>
        <source>Admin folder set for this account only: %1</source>
        <translation>Dossier d’administration prévu pour ce compte seulement : %1</translation>
    </message>
    <message>
        <source>Admin folder: this account&apos;s own</source>
        <translation>Dossier d’administration : celui de ce compte</translation>
    </message>
    <message>
        <source>No file names the admin folder</source>
        <translation>Aucun fichier ne nomme le dossier d’administration</translation>
    </message>
</context>
<context>
    <name>TeacherAnswer</name>
    <message>
        <source>the old note could not be removed</source>
        <translation>l’ancienne note n’a pas pu être supprimée</translation>
    </message>
    <message>
        <source>the recording is no longer there</source>
        <translation>l’enregistrement n’est plus là</translation>
    </message>
</context>
<context>
    <name>TimingFields</name>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
</context>
<context>
    <name>TimingFile</name>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; is not a time (%2).</source>
        <translation>Le fichier des temps est abîmé : « %1 » n’est pas un temps (%2).</translation>
    </message>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; comes after &quot;%2&quot; but is earlier.</source>
        <translation>Le fichier des temps est abîmé : « %1 » vient après « %2 » mais est plus tôt.</translation>
    </message>
    <message>
        <source>The pictures of this recording are mixed up. Please tell your teacher.</source>
        <translation>Les images de cet enregistrement sont mélangées. Dis-le à ton enseignant.</translation>
    </message>
</context>
<context>
    <name>TypingOutput</name>
    <message>
        <source>Save your typing</source>
        <translation>Enregistrer ton texte</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Fichier texte (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Your typing could not be saved in
%1
(%2).
It is still here: please try another name or folder.</source>
        <translation>Ton texte n’a pas pu être enregistré dans
%1
(%2).
Il est toujours là : essaie un autre nom ou un autre dossier.</translation>
    </message>
    <message>
        <source>There is no printer to print on. Please ask your teacher.</source>
        <translation>Il n’y a pas d’imprimante. Demande à ton enseignant.</translation>
    </message>
    <message>
        <source>Your typing could not be sent to the printer %1. Please ask your teacher.</source>
        <translation>Ton texte n’a pas pu être envoyé à l’imprimante %1. Demande à ton enseignant.</translation>
    </message>
    <message>
        <source>Your typing was sent to the printer %1.</source>
        <translation>Ton texte a été envoyé à l’imprimante %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Veux-tu le remplacer ?</translation>
    </message>
</context>
<context>
    <name>WavStreamWriter</name>
    <message>
        <source>unsupported sound format</source>
        <translation>format de son non pris en charge</translation>
    </message>
    <message>
        <source>the disk refused the sound file</source>
        <translation>le disque a refusé le fichier son</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeyFrame</name>
    <message>
        <source>Accent keys for Type something</source>
        <translation>Touches accentuées pour « Taper quelque chose »</translation>
    </message>
    <message>
        <source>All 65 keys</source>
        <translation>Les 65 touches</translation>
    </message>
    <message>
        <source>All 65 accent keys: the accented capitals and small letters of many languages, ß ¡ « » ¿ „</source>
        <translation>Les 65 touches accentuées : les majuscules et minuscules accentuées de nombreuses langues, ß ¡ « » ¿ „</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeys</name>
    <message>
        <source>Type %1</source>
        <extracomment>Spoken name of an accent key; %1 is the letter it types.</extracomment>
        <translation>Taper %1</translation>
    </message>
</context>
<context>
    <name>parlara::AdministratorWordsDialog</name>
    <message>
        <source>For the school&apos;s administrator: every account keeps its Parlara data in a folder of its own as long as %1 does not exist on the computer. To give every computer and account one shared admin folder instead, put the file %1 on every computer, holding one line: the folder&apos;s full path between double quotes.</source>
        <translation>Pour l’administrateur de l’école : chaque compte garde ses données Parlara dans un dossier à lui tant que %1 n’existe pas sur l’ordinateur. Pour donner à la place un seul dossier d’administration commun à tous les ordinateurs et tous les comptes, placez le fichier %1 sur chaque ordinateur, avec une seule ligne : le chemin complet du dossier entre guillemets droits (&quot;).</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator: to give every computer and every account the admin folder %1 from its first start on, put the file %2 on every computer (the Parlara package makes the folder %3), holding this one line:

%4

Pupils need to be able to read the admin folder and teachers to write it; pupils also need to write the folder their recordings go to. Parlara reads the file when its application folder %5 holds no stpath.stp of its own, and never writes into %3.</source>
        <translation>Pour l’administrateur de l’école : pour donner à chaque ordinateur et à chaque compte le dossier d’administration %1 dès le premier démarrage, placez le fichier %2 sur chaque ordinateur (le paquet Parlara crée le dossier %3), avec cette seule ligne :

%4

Les élèves doivent pouvoir lire le dossier d’administration et les enseignants y écrire ; les élèves doivent aussi pouvoir écrire dans le dossier où vont leurs enregistrements. Parlara lit ce fichier quand son dossier de programme %5 ne contient pas de stpath.stp à lui, et n’écrit jamais dans %3.</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator</source>
        <translation>Pour l’administrateur de l’école</translation>
    </message>
    <message>
        <source>The line for %1:</source>
        <translation>La ligne pour %1 :</translation>
    </message>
    <message>
        <source>Copy these words</source>
        <translation>Copier ce texte</translation>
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
        <translation>Répondre à %1</translation>
    </message>
    <message>
        <source>Your answer to &quot;%1&quot;</source>
        <extracomment>%1 is the name of the pupil&apos;s recording.</extracomment>
        <translation>Votre réponse à « %1 »</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Written &amp;note:</source>
        <translation>&amp;Note écrite :</translation>
    </message>
    <message>
        <source>&amp;Save answer</source>
        <translation>Enregistrer la &amp;réponse</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Recording your spoken answer: %1 of %2</source>
        <extracomment>While the teacher records: how long so far, and the longest a reply may be.</extracomment>
        <translation>Enregistrement de votre réponse orale : %1 sur %2</translation>
    </message>
    <message>
        <source>New spoken answer (%1), not saved yet.</source>
        <translation>Nouvelle réponse orale (%1), pas encore enregistrée.</translation>
    </message>
    <message>
        <source>Spoken answer saved (%1).</source>
        <translation>Réponse orale enregistrée (%1).</translation>
    </message>
    <message>
        <source>No spoken answer yet.</source>
        <translation>Pas encore de réponse orale.</translation>
    </message>
    <message>
        <source>The microphone could not be started (%1). Check the microphone and the sound settings, then try again.</source>
        <translation>Le micro n’a pas pu démarrer (%1). Vérifiez le micro et les réglages du son, puis réessayez.</translation>
    </message>
    <message>
        <source>The spoken answer could not be kept (%1).</source>
        <translation>La réponse orale n’a pas pu être gardée (%1).</translation>
    </message>
    <message>
        <source>The recording stopped by itself: the microphone or the sound server went away. What was recorded is kept here; listen to it, then save it or record again.</source>
        <translation>L’enregistrement s’est arrêté tout seul : le micro ou le serveur de son a disparu. Ce qui a été enregistré est gardé ici ; écoutez-le, puis enregistrez-le ou recommencez.</translation>
    </message>
    <message>
        <source>The spoken answer cannot be played (%1).</source>
        <translation>La réponse orale ne peut pas être lue (%1).</translation>
    </message>
    <message>
        <source>A spoken answer is at most %1 long, so the recording has stopped.</source>
        <translation>Une réponse orale dure au plus %1 : l’enregistrement s’est donc arrêté.</translation>
    </message>
    <message>
        <source>Saving your answer...</source>
        <translation>Enregistrement de votre réponse...</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Enregistrements de la classe</translation>
    </message>
    <message>
        <source>Another teacher saved an answer to this recording while you were answering it.

Replace their answer with yours?</source>
        <translation>Un autre enseignant a enregistré une réponse à cet enregistrement pendant que vous y répondiez.

Remplacer sa réponse par la vôtre ?</translation>
    </message>
    <message>
        <source>Your answer is not saved: the other teacher&apos;s answer is kept. Yours stays here until you save it or close this window.</source>
        <translation>Votre réponse n’est pas enregistrée : celle de l’autre enseignant est gardée. La vôtre reste ici jusqu’à ce que vous l’enregistriez ou fermiez cette fenêtre.</translation>
    </message>
    <message>
        <source>Another teacher is saving an answer to this recording just now. Your answer is still here: save it again in a moment.</source>
        <translation>Un autre enseignant enregistre une réponse à cet enregistrement en ce moment. Votre réponse est toujours là : enregistrez-la de nouveau dans un instant.</translation>
    </message>
    <message>
        <source>A pupil is still making this recording: it can be answered when it is finished. Your answer is still here.</source>
        <translation>Un élève est encore en train de faire cet enregistrement : vous pourrez y répondre quand il sera terminé. Votre réponse est toujours là.</translation>
    </message>
    <message>
        <source>The answer could not be saved (%1). It is still here: save it again when the recording&apos;s folder can be written.</source>
        <translation>La réponse n’a pas pu être enregistrée (%1). Elle est toujours là : enregistrez-la de nouveau quand on pourra écrire dans le dossier de l’enregistrement.</translation>
    </message>
    <message>
        <source>Your answer is saved. The pupil hears it in &quot;Listen to something&quot;.</source>
        <translation>Votre réponse est enregistrée. L’élève l’entend dans « Écouter quelque chose ».</translation>
    </message>
    <message>
        <source>Your answer is not saved. Close without saving it?</source>
        <translation>Votre réponse n’est pas enregistrée. Fermer sans l’enregistrer ?</translation>
    </message>
</context>
<context>
    <name>parlara::ClassListenPanel</name>
    <message>
        <source>Choose a recording in the list to hear it.</source>
        <translation>Choisissez un enregistrement dans la liste pour l’écouter.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Éco&amp;uter</translation>
    </message>
    <message>
        <source>Play or pause (Ctrl+Space)</source>
        <translation>Écouter ou mettre en pause (Ctrl+Espace)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back &amp;5</source>
        <extracomment>A button that goes back 5 seconds in the sound; narrow, keep it short.</extracomment>
        <translation>Recul &amp;5</translation>
    </message>
    <message>
        <source>Back 5 seconds</source>
        <translation>5 secondes en arrière</translation>
    </message>
    <message>
        <source>Back 1&amp;0</source>
        <translation>Recul 1&amp;0</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 secondes en arrière</translation>
    </message>
    <message>
        <source>Back &amp;20</source>
        <translation>Recul &amp;20</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 secondes en arrière</translation>
    </message>
    <message>
        <source>Not typed out yet.</source>
        <extracomment>Shown in the box of the pupil&apos;s typing when the recording has none.</extracomment>
        <translation>Pas encore écrit.</translation>
    </message>
    <message>
        <source>The pupil&apos;s typing</source>
        <translation>Le texte écrit par l’élève</translation>
    </message>
    <message>
        <source>&amp;Heard</source>
        <extracomment>The teacher&apos;s tick: this recording has been listened to.</extracomment>
        <translation>Éc&amp;outé</translation>
    </message>
    <message>
        <source>Tick when you have heard this recording (Alt+H)</source>
        <translation>Cochez quand vous avez écouté cet enregistrement (Alt+O)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded: it can be heard once it is finished.</source>
        <translation>« %1 » est encore en cours d’enregistrement : on pourra l’écouter quand il sera fini.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there: another computer may have moved or deleted it.</source>
        <translation>« %1 » n’est plus là : un autre ordinateur l’a peut-être déplacé ou supprimé.</translation>
    </message>
    <message>
        <source>Its timing is damaged.</source>
        <translation>Son fichier de temps est abîmé.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Il n’a pas de son.</translation>
    </message>
    <message>
        <source>Its sound is damaged.</source>
        <translation>Son son est abîmé.</translation>
    </message>
    <message>
        <source>%1: Ctrl+Space plays and pauses, Ctrl+Down goes to the next recording.</source>
        <translation>%1 : Ctrl+Espace écoute et met en pause, Ctrl+Bas passe à l’enregistrement suivant.</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Enregistrements de la classe</translation>
    </message>
    <message>
        <source>This recording has no sound to play.</source>
        <translation>Cet enregistrement n’a pas de son à écouter.</translation>
    </message>
    <message>
        <source>The sound of this recording is damaged.</source>
        <translation>Le son de cet enregistrement est abîmé.</translation>
    </message>
    <message>
        <source>The sound did not start. Please check the speakers and the sound settings of the computer.</source>
        <translation>Le son n’a pas démarré. Vérifiez les haut-parleurs et les réglages du son de l’ordinateur.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
</context>
<context>
    <name>parlara::ClassRecordingsWindow</name>
    <message>
        <source>Class recordings</source>
        <translation>Enregistrements de la classe</translation>
    </message>
    <message>
        <source>Type part of a name</source>
        <extracomment>Shown in the empty search field, which is narrow: keep it short.</extracomment>
        <translation>Partie d’un nom</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>Picture &amp;set:</source>
        <translation>&amp;Série d’images :</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Jour :</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Trier par :</translation>
    </message>
    <message>
        <source>&amp;Reverse order</source>
        <translation>Ordre &amp;inverse</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>All picture sets</source>
        <translation>Toutes les séries d’images</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Tous les jours</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1</source>
        <extracomment>%n recordings are shown, out of the %1 of the class (the others are filtered out).</extracomment>
        <translation>
            <numerusform>%n enregistrement affiché sur %1</numerusform>
            <numerusform>%n enregistrements affichés sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a video of each chosen recording to share with families</source>
        <translation>Faire une vidéo de chaque enregistrement choisi pour les familles</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1 so far; still reading...</source>
        <extracomment>The list is still being read (from a network share, say): more rows are coming.</extracomment>
        <translation>
            <numerusform>%n affiché sur %1 pour l’instant, lecture en cours…</numerusform>
            <numerusform>%n affichés sur %1 pour l’instant, lecture en cours…</numerusform>
        </translation>
    </message>
    <message>
        <source>The list is read again.</source>
        <translation>La liste est relue.</translation>
    </message>
    <message>
        <source>Save as &amp;video</source>
        <translation>Enregistrer en &amp;vidéo</translation>
    </message>
    <message>
        <source>&amp;Answer...</source>
        <translation>&amp;Répondre...</translation>
    </message>
</context>
<context>
    <name>parlara::FolderProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>OUPS – problèmes</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Parlara  found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Désolé que vous deviez lire ceci. Cette fenêtre liste les problèmes que Parlara a trouvés dans vos réglages réseau au démarrage. Parlara a fait de son mieux pour tout remettre en état de marche, mais ce n’est peut-être pas le cas. Regardez les réglages réseau dès que possible.</translation>
    </message>
    <message>
        <source>Quit Parlara</source>
        <translation>Quitter Parlara</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>parlara::GuideWindow</name>
    <message>
        <source>Parlara teacher&apos;s guide</source>
        <translation>Parlara – guide de l’enseignant</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide could not be found. It belongs in:
%1
Installing Parlara again puts it back.</source>
        <translation>Le guide de l’enseignant est introuvable. Il doit se trouver ici :
%1
Réinstaller Parlara le remet en place.</translation>
    </message>
    <message>
        <source>Close the guide</source>
        <translation>Fermer le guide</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Sur cet ordinateur : %1</translation>
    </message>
</context>
<context>
    <name>parlara::IntroWindow</name>
    <message>
        <source>Parlara introduction</source>
        <translation>Parlara – accueil</translation>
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
        <translation>À quel point le micro t’entend fort</translation>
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
        <translation>Raconte une histoire sur des images</translation>
    </message>
    <message>
        <source>Listen to a story</source>
        <translation>Écoute une histoire</translation>
    </message>
    <message>
        <source>Type out a story</source>
        <translation>Tape une histoire</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Teste ton micro</translation>
    </message>
    <message>
        <source>Finish and close Parlara</source>
        <translation>Finir et fermer Parlara</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Ranger les images</translation>
    </message>
    <message>
        <source>No Recordings!</source>
        <translation>Pas d’enregistrements !</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any recordings yet</source>
        <translation>Tu n’as encore enregistré aucune histoire</translation>
    </message>
    <message>
        <source>Recordings cannot be reached</source>
        <translation>Les enregistrements sont introuvables</translation>
    </message>
    <message>
        <source>The recordings folder cannot be reached. Please tell your teacher.</source>
        <translation>Parlara ne trouve pas le dossier des enregistrements. Dis-le à ton enseignant.</translation>
    </message>
</context>
<context>
    <name>parlara::MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The key that answers No: the first letter of the translated word &quot;No&quot;.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The Enter key, as keyboards of the language label it.</extracomment>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>parlara::MicrophoneCheckWindow</name>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads,volume etc.</source>
        <translation>Vérifie d’abord que tes haut-parleurs marchent. Clique sur ce bouton. Si tu n’entends rien, vérifie les fils, le volume, etc.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Tester le son</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Appuie sur le bouton d’enregistrement et dis quelques mots.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Appuie sur le bouton de lecture pour écouter ce que tu as enregistré.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Close the microphone check</source>
        <translation>Fermer le test du micro</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Vérifie ton micro</translation>
    </message>
    <message>
        <source>The microphone has stopped working. Please tell your teacher.</source>
        <translation>Le micro ne marche plus. Dis-le à ton enseignant.</translation>
    </message>
    <message>
        <source>The speakers have stopped working. Please tell your teacher.</source>
        <translation>Les haut-parleurs ne marchent plus. Dis-le à ton enseignant.</translation>
    </message>
    <message>
        <source>That was a minute, so the test recording has stopped. Press Play to hear it.</source>
        <translation>Ça fait une minute, alors l’essai s’est arrêté. Appuie sur Écouter pour l’entendre.</translation>
    </message>
    <message>
        <source>Press again to stop recording</source>
        <translation>Appuie encore pour arrêter</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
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
        <translation>Donne un nom à ton enregistrement</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Garder l’enregistrement</translation>
    </message>
    <message>
        <source>Do you want to replace a recording?</source>
        <translation>Tu veux remplacer un enregistrement ?</translation>
    </message>
    <message>
        <source>The name you have chosen for you recording is already being used. Your current recording will replace it. Click Yes to go on saving, No to choose another name.</source>
        <translation>Ce nom est déjà pris. Ton nouvel enregistrement va remplacer l’ancien. Clique sur Oui pour enregistrer, ou sur Non pour choisir un autre nom.</translation>
    </message>
    <message>
        <source>Not all of your recording was saved</source>
        <translation>Ton enregistrement n’a pas été gardé en entier</translation>
    </message>
    <message>
        <source>Your pictures and what Parlara could save of your sound have been kept, but not everything you said could be saved. Please tell your teacher.</source>
        <translation>Tes images et le son que Parlara a pu garder sont enregistrés, mais pas tout ce que tu as dit. Dis-le à ton enseignant.</translation>
    </message>
    <message>
        <source>You have finished recording!</source>
        <translation>Tu as fini d’enregistrer !</translation>
    </message>
    <message>
        <source>Your pictures and everything you said have been recorded. Now it is time to play them back!</source>
        <translation>Tes images et tout ce que tu as dit sont enregistrés. Maintenant, tu peux les réécouter !</translation>
    </message>
    <message>
        <source>No sound was recorded</source>
        <translation>Aucun son n’a été enregistré</translation>
    </message>
    <message>
        <source>Your pictures have been kept, but Parlara could not record any sound. Please ask your teacher to check the microphone.</source>
        <translation>Tes images sont gardées, mais Parlara n’a pas pu enregistrer de son. Demande à ton enseignant de vérifier le micro.</translation>
    </message>
    <message>
        <source>Your recording is safe</source>
        <translation>Ton enregistrement est en sécurité</translation>
    </message>
    <message>
        <source>Parlara could not give your recording that name, so it has been kept as &quot;%1&quot;. Your teacher can give it a new name later.</source>
        <translation>Parlara n’a pas pu donner ce nom à ton enregistrement, il s’appelle donc « %1 ». Ton enseignant pourra lui donner un nouveau nom plus tard.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Sauvegarde en cours...</translation>
    </message>
</context>
<context>
    <name>parlara::NetworkSetupWindow</name>
    <message>
        <source>Parlara Networking</source>
        <translation>Parlara – réseau</translation>
    </message>
    <message>
        <source>If Parlara is working the way you want, don&apos;t touch any of this.</source>
        <translation>Si Parlara marche comme vous le voulez, ne touchez à rien ici.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Dossier d’administration (lecture élèves, écriture enseignants)</translation>
    </message>
    <message>
        <source>To run Parlara on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Pour utiliser Parlara en réseau, son dossier d’administration doit être dans un endroit que les élèves peuvent lire et les enseignants écrire. Pour cela, il faut pouvoir écrire une fois dans son dossier de programme. Sur un ordinateur seul, ou si votre réseau permet d’écrire dans le dossier de programme, cliquez simplement sur « Utiliser le dossier du programme ».</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Utiliser le dossier du programme</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Choisir un dossier d’administration réseau :</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Vous pouvez taper ici l’emplacement d’un dossier – il sera créé pour vous.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved speech will be copied and the saved speech location changed if the speech folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Quand vous cliquez sur le bouton ci-dessous, toutes les séries d’images sont copiées au nouvel endroit. Les enregistrements sont copiés et leur emplacement changé si leur dossier est accessible – voir la colonne de droite. Cela peut prendre quelques minutes. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Utiliser mon nouveau dossier</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Choisir le dossier sélectionné dans la fenêtre ci-dessus</translation>
    </message>
    <message>
        <source>Saved Recordings folder  (pupil-writable)</source>
        <translation>Dossier des enregistrements (écriture élèves)</translation>
    </message>
    <message>
        <source>The Saved Speech folder is where pupils speech and pictures are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>Le dossier des enregistrements reçoit les voix et les images des élèves après l’enregistrement. Au départ, il est dans le dossier d’administration – si les élèves peuvent y écrire, c’est un bon endroit. Vous pouvez aussi le placer ainsi : </translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Le dossier Documents de chaque élève</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Taper l’emplacement complet du dossier : </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Choisir un dossier existant ci-dessous :</translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Crée le dossier dans l’espace de l’élève.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Enregistrer et utiliser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Désolé</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>Impossible d’accéder à ce disque.</translation>
    </message>
    <message>
        <source>Parlara Save setup</source>
        <translation>Parlara – emplacement</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t write the file %1, which tells it where its admin folder is%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara n’a pas pu écrire le fichier %1, qui lui dit où est son dossier d’administration%2. Rien n’a changé : le dossier d’administration reste %3.</translation>
    </message>
    <message>
        <source>Parlara admin message</source>
        <translation>Parlara – message</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Tout va bien.</translation>
    </message>
    <message>
        <source>Parlara Admin/Save folder</source>
        <translation>Parlara – dossiers</translation>
    </message>
    <message>
        <source>Parlara&apos;s admin. folder is: %1</source>
        <translation>Le dossier d’administration de Parlara est : %1</translation>
    </message>
    <message>
        <source>Parlara&apos;s Saved Speech folder is: %1</source>
        <translation>Le dossier des enregistrements de Parlara est : %1</translation>
    </message>
    <message>
        <source>Current admin path is: %1</source>
        <translation>Chemin d’administration actuel : %1</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>Dossier non modifiable</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>Le dossier choisi n’est pas accessible en écriture. Le nouveau chemin n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>Created Directory: %1</source>
        <translation>Dossier créé : %1</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>L’ancien et le nouveau chemin d’administration sont les mêmes : %1. Rien à changer</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 What was copied has been removed. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara n’a pas pu déplacer ses données vers %1 : %2 Ce qui avait été copié a été retiré. Rien n’a changé : le dossier d’administration reste %3.</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara n’a pas pu déplacer ses données vers %1 : %2 Rien n’a changé : le dossier d’administration reste %3.</translation>
    </message>
    <message>
        <source>Current admin folder is: %1</source>
        <translation>Dossier d’administration actuel : %1</translation>
    </message>
    <message>
        <source>Changing saved speech location</source>
        <translation>Changement de l’emplacement des enregistrements</translation>
    </message>
    <message>
        <source>The saved speech folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>Le dossier des enregistrements est maintenant %1. Si les élèves ne peuvent pas y écrire, changez le réglage dans le cadre de droite.</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>the copying was stopped</source>
        <translation>la copie a été arrêtée</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problème dans Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Parlara ne peut pas enregistrer dans le dossier des enregistrements choisi. Il faut le changer avant de terminer ici.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Attention à l’emplacement</translation>
    </message>
    <message>
        <source>Parlara was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Parlara screen.</source>
        <translation>Parlara n’a pas pu vérifier l’emplacement d’enregistrement, car vous n’êtes pas connecté comme élève. Pour le vérifier, connectez-vous comme élève et essayez Parlara.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is set for every computer of the school in %1, which only the school&apos;s administrator can change.</source>
        <translation>Le dossier d’administration de cet ordinateur est fixé pour tous les ordinateurs de l’école dans %1, que seul l’administrateur de l’école peut modifier.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is named in %1, which is read before this account&apos;s own and which only the school&apos;s administrator can change.</source>
        <translation>Le dossier d’administration de cet ordinateur est nommé dans %1, qui est lu avant celui de ce compte et que seul l’administrateur de l’école peut modifier.</translation>
    </message>
    <message>
        <source>Parlara&apos;s application folder %1 cannot be written by this account, so it keeps this account&apos;s data in a folder of its own, %2.</source>
        <translation>Ce compte ne peut pas écrire dans le dossier de programme de Parlara, %1 ; Parlara garde donc les données de ce compte dans un dossier à lui, %2.</translation>
    </message>
    <message>
        <source>Nothing has been changed: the admin folder is still %1.</source>
        <translation>Rien n’a changé : le dossier d’administration reste %1.</translation>
    </message>
    <message>
        <source>Use that folder as the admin folder for this account?</source>
        <translation>Utiliser ce dossier comme dossier d’administration de ce compte ?</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t remove the file %1, which names this account&apos;s admin folder. %2</source>
        <translation>Parlara n’a pas pu supprimer le fichier %1, qui nomme le dossier d’administration de ce compte. %2</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account.</source>
        <translation>%1 est maintenant le dossier d’administration de ce compte.</translation>
    </message>
    <message>
        <source>Parlara can&apos;t write to its application folder %1, where it keeps the file that names its admin folder for every account%2.</source>
        <translation>Parlara ne peut pas écrire dans son dossier de programme %1, où il garde le fichier qui nomme son dossier d’administration pour tous les comptes%2.</translation>
    </message>
    <message>
        <source>Use %1 as the admin folder for this account? Parlara keeps that in %2; other accounts keep theirs.</source>
        <translation>Utiliser %1 comme dossier d’administration de ce compte ? Parlara le note dans %2 ; les autres comptes gardent le leur.</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account (named in %2).</source>
        <translation>%1 est maintenant le dossier d’administration de ce compte (nommé dans %2).</translation>
    </message>
</context>
<context>
    <name>parlara::OptionsWindow</name>
    <message>
        <source>Parlara Options</source>
        <translation>Parlara – réglages</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Talking</source>
        <extracomment>The pupils&apos; recording window (&quot;Tell your story&quot;).</extracomment>
        <translation>Parler</translation>
    </message>
    <message>
        <source>Allow recording to be finished at any time</source>
        <translation>Permettre de finir l’enregistrement à tout moment</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. Un-tick this to have pictures shown in random order</source>
        <translation>Montrer les images dans l’ordre des noms de fichiers. Décocher pour les montrer dans le désordre</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Qualité d’enregistrement</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Basse : 10 min = environ 6 Mo</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Moyenne : 10 min = environ 25 Mo</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Haute : 10 min = 100 Mo (qualité CD)</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Aide clavier en plus</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Talk and Listen</source>
        <translation>Aide clavier en plus pour Parler et Écouter</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Set 800x600 screen (requires re-start)</source>
        <translation>Écran 800x600 (après redémarrage)</translation>
    </message>
    <message>
        <source>Make pupil windows movable</source>
        <translation>Fenêtres des élèves déplaçables</translation>
    </message>
    <message>
        <source>Allows pupils to drag windows on the desktop</source>
        <translation>Les élèves peuvent déplacer les fenêtres sur l’écran</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Mot de passe des réglages</translation>
    </message>
    <message>
        <source>Use this: </source>
        <extracomment>A tick box before the box where the teacher types the password.</extracomment>
        <translation>Celui-ci : </translation>
    </message>
    <message>
        <source>Font for Type something</source>
        <translation>Police pour « Taper quelque chose »</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>font example</source>
        <translation>exemple de police</translation>
    </message>
    <message>
        <source>Manage recordings</source>
        <translation>Gérer les enregistrements</translation>
    </message>
    <message>
        <source>Select a recording</source>
        <translation>Choisir un enregistrement</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected recording</source>
        <translation>Supprimer l’enregistrement choisi</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the selected recording&apos;s folder to access files</source>
        <translation>Ouvrir le dossier de l’enregistrement choisi</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Tout ouvrir</translation>
    </message>
    <message>
        <source>Open the top level recording folder to see all the recordings</source>
        <translation>Ouvrir le dossier principal avec tous les enregistrements</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Enregistrer en vidéo</translation>
    </message>
    <message>
        <source>Make a video of the selected recording to share with families</source>
        <translation>Faire une vidéo de l’enregistrement choisi pour les familles</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Changer les réglages réseau</translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>Guide de l’enseignant</translation>
    </message>
    <message>
        <source>How to set up Parlara, its folders and picture sets</source>
        <translation>Comment régler Parlara, ses dossiers et ses séries d’images</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Enregistrer et utiliser</translation>
    </message>
    <message>
        <source>Now %1, none of these: choose one to change it.</source>
        <translation>Actuellement %1, aucun de ceux-ci : choisissez-en un pour changer.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problème…</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to delete.</source>
        <translation>Choisissez dans la liste l’enregistrement à supprimer.</translation>
    </message>
    <message>
        <source>Delete Recording...</source>
        <translation>Supprimer l’enregistrement…</translation>
    </message>
    <message>
        <source>Click Yes to delete &apos;%1&apos;</source>
        <translation>Cliquez sur Oui pour supprimer « %1 »</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) Parlara couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Erreur %1 (%2) Parlara n’a pas pu supprimer tout le dossier. Il contient peut-être des fichiers système comme « thumbs.db »</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to open.</source>
        <translation>Choisissez dans la liste l’enregistrement à ouvrir.</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to save as a video.</source>
        <translation>Choisissez dans la liste l’enregistrement à mettre en vidéo.</translation>
    </message>
    <message>
        <source>Language of Parlara</source>
        <translation>Langue de Parlara</translation>
    </message>
    <message>
        <source>The language of Parlara&apos;s windows on every computer of the class</source>
        <translation>La langue des fenêtres de Parlara sur chaque ordinateur de la classe</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Langue de l’ordinateur</translation>
    </message>
    <message>
        <source>%1, a link to the folder %2: Parlara never deletes through a link, so that nothing outside the recording is touched.</source>
        <translation>%1, un lien vers le dossier %2 : Parlara ne supprime jamais à travers un lien, pour ne rien toucher en dehors de l’enregistrement.</translation>
    </message>
    <message>
        <source>%1, a folder: Parlara deletes only the files of a recording, never a folder inside it.</source>
        <translation>%1, un dossier : Parlara ne supprime que les fichiers d’un enregistrement, jamais un dossier à l’intérieur.</translation>
    </message>
    <message>
        <source>%1: it could not be deleted.</source>
        <translation>%1 : impossible de le supprimer.</translation>
    </message>
    <message>
        <source>Left in %1:</source>
        <translation>Resté dans %1 :</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Enregistrements de la classe</translation>
    </message>
    <message>
        <source>Every recording of the class in one list, to sort, filter and find</source>
        <translation>Tous les enregistrements de la classe dans une liste, pour trier, filtrer et chercher</translation>
    </message>
    <message>
        <source>Still being recorded</source>
        <translation>Encore en cours d’enregistrement</translation>
    </message>
    <message>
        <source>A pupil is still making that recording. It can be used once it has been given a name.</source>
        <translation>Un élève est encore en train de faire cet enregistrement. Il pourra être utilisé dès qu’il aura un nom.</translation>
    </message>
    <message>
        <source>This computer switches its screen to 800x600.</source>
        <translation>Cet ordinateur passe son écran en 800x600.</translation>
    </message>
    <message>
        <source>This screen cannot switch: pupils&apos; windows fill it instead.</source>
        <translation>Cet écran ne peut pas changer : les fenêtres des élèves le remplissent.</translation>
    </message>
</context>
<context>
    <name>parlara::PasswordPrompt</name>
    <message>
        <source>Parlara Teacher Password</source>
        <translation>Parlara – mot de passe de l’enseignant</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Tapez le mot de passe</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <translation>Mot de passe de l’enseignant</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the typed password (not the key).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>That is not the password.</source>
        <translation>Ce n’est pas le mot de passe.</translation>
    </message>
    <message>
        <source>The stored password is damaged: no password can open this. See &quot;Resetting the teacher password&quot; in the teacher&apos;s guide.</source>
        <translation>Le mot de passe enregistré est abîmé : aucun mot de passe ne peut ouvrir ceci. Voir « Remettre à zéro le mot de passe de l’enseignant » dans le guide de l’enseignant.</translation>
    </message>
    <message>
        <source>Please wait 1 second before the next try.</source>
        <translation>Attendez 1 seconde avant le prochain essai.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Attendez %1 secondes avant le prochain essai.</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpButton</name>
    <message>
        <source>Picture %1</source>
        <extracomment>Spoken name of a picture button; %1 is its number.</extracomment>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpRow</name>
    <message>
        <source>Earlier pictures</source>
        <translation>Images d’avant</translation>
    </message>
    <message>
        <source>Later pictures</source>
        <translation>Images d’après</translation>
    </message>
</context>
<context>
    <name>parlara::PictureOrganiser</name>
    <message>
        <source>Parlara picture set problem</source>
        <translation>Problème de séries d’images</translation>
    </message>
    <message>
        <source>Parlara could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Parlara n’a pas trouvé le dossier %1 où devaient se trouver vos séries d’images. Il a peut-être été déplacé ou supprimé. Pour régler ce problème, allez dans les réglages réseau.</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Choisir une série d’images à parcourir…</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Séries d’images</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>Vous regardez :</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Open picture set folders in the file manager to access files directly</source>
        <translation>Ouvrir les dossiers des séries dans le gestionnaire de fichiers pour accéder aux fichiers</translation>
    </message>
    <message>
        <source>Open the chosen picture set&apos;s folder</source>
        <translation>Ouvrir le dossier de la série choisie</translation>
    </message>
    <message>
        <source>Open top level of story folders in the file manager</source>
        <translation>Ouvrir le dossier principal des histoires dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Take the shown picture out of the set (it is kept in &quot;hidden&quot;)</source>
        <translation>Retirer l’image montrée de la série (elle est gardée dans « hidden »)</translation>
    </message>
    <message>
        <source>Bring back every picture taken out of the set</source>
        <translation>Remettre dans la série toutes les images retirées</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here... Click &apos;Save picture&apos; to add them </source>
        <translation>Faites glisser de nouvelles images ici… Cliquez sur « Enregistrer l’image » pour les ajouter </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Numéro de l’image</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nom du fichier image</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Ces boutons ajoutent des images et créent de nouvelles séries :</translation>
    </message>
    <message>
        <source>Paste a picture from the clipboard</source>
        <translation>Coller une image depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Save the new picture into the set</source>
        <translation>Enregistrer la nouvelle image dans la série</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Créer une nouvelle série d’images</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Retour au menu principal</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image non valable</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) trying to &apos;%3&apos; on Form %4. This means there was some problem loading this particular picture. If you have tried to drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If it&apos;s already part of a picture set, you should remove it using Open selected.</source>
        <extracomment>%3 is a procedure&apos;s name and %4 a form&apos;s name: both stay as they are.</extracomment>
        <translation>Erreur %1 (%2) en essayant &apos;%3&apos; dans le formulaire %4. Il y a eu un problème pour charger cette image. Si vous l’avez glissée ici, elle n’a peut-être pas le bon format (acceptés : .bmp, .gif, .jpg). Si elle fait déjà partie d’une série, retirez-la avec « Ouvrir ».</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problème de parcours</translation>
    </message>
    <message>
        <source>You must select a picture set to browse from the list on the left, or create a new one before you can do this.</source>
        <translation>Choisissez d’abord une série d’images dans la liste de gauche, ou créez-en une nouvelle.</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Pas encore d’images</translation>
    </message>
    <message>
        <source>Organise picture sets</source>
        <translation>Ranger les séries d’images</translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Vous avez glissé un fichier…</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Désolé, ce fichier n’a pas pu être utilisé. Ce n’est peut-être pas un format d’image connu (.bmp, .gif, .jpg), ou le programme a eu du mal à le lire. </translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Enregistrer cette image dans la série actuelle</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>File name of the new picture</source>
        <translation>Nom de fichier de la nouvelle image</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Enregistrer en .jpg – prend moins de place.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Retour sans enregistrer</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Tapez un nom pour la nouvelle série d’images</translation>
    </message>
    <message>
        <source>Name of the new picture set</source>
        <translation>Nom de la nouvelle série</translation>
    </message>
    <message>
        <source>Create the set</source>
        <translation>Créer la série</translation>
    </message>
    <message>
        <source>Back without a new set</source>
        <translation>Retour sans nouvelle série</translation>
    </message>
    <message>
        <source>Dragged picture file - unsaved</source>
        <translation>Image glissée – pas enregistrée</translation>
    </message>
    <message>
        <source>Pasted from clipboard - unsaved</source>
        <translation>Collée du presse-papiers – pas enregistrée</translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problème de presse-papiers</translation>
    </message>
    <message>
        <source>Parlara editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>Parlara n’a pas pu charger d’image depuis le presse-papiers. Il n’y avait peut-être pas d’image dedans. Copiez à nouveau l’image. </translation>
    </message>
    <message>
        <source>Please type a name for the picture.</source>
        <translation>Tapez un nom pour l’image.</translation>
    </message>
    <message>
        <source>A picture&apos;s name cannot begin with a full stop: the picture would be hidden and no list would show it. Please choose another name.</source>
        <translation>Le nom d’une image ne peut pas commencer par un point : l’image serait cachée et aucune liste ne la montrerait. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>There is already a picture called %1 in this set. Replace it?</source>
        <translation>Il y a déjà une image appelée %1 dans cette série. La remplacer ?</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Erreur signalée<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Parlara could not save the picture as %1 (%2). Try another name, or check that the set&apos;s folder can be written.</source>
        <translation>Parlara n’a pas pu enregistrer l’image sous %1 (%2). Essayez un autre nom, ou vérifiez que le dossier de la série est accessible en écriture.</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Image pas enregistrée</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Image ajoutée</translation>
    </message>
    <message>
        <source>The picture set %1 is no longer in %2. It may have been moved or deleted. The list of picture sets has been read again.</source>
        <translation>La série %1 n’est plus dans %2. Elle a peut-être été déplacée ou supprimée. La liste des séries a été relue.</translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problème pour retirer des images</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>Il doit rester au moins une image dans un dossier.</translation>
    </message>
    <message>
        <source>The folder &quot;hidden&quot; of this picture set is a link to another place: %1
Parlara moves pictures only into a set&apos;s own &quot;hidden&quot; folder, so nothing was moved. Replace the link with an ordinary folder to take pictures out.</source>
        <translation>Le dossier « hidden » de cette série est un lien vers un autre endroit : %1
Parlara range les images seulement dans le dossier « hidden » de la série, donc rien n’a été déplacé. Remplacez le lien par un vrai dossier pour retirer des images.</translation>
    </message>
    <message>
        <source>These files could not be brought back and are still in the folder &quot;hidden&quot;:
%1</source>
        <translation>Ces fichiers n’ont pas pu être remis et sont toujours dans le dossier « hidden » :
%1</translation>
    </message>
    <message>
        <source>A picture set&apos;s name cannot begin with a full stop: the set would be hidden and no list would show it. Please choose another name.</source>
        <translation>Le nom d’une série ne peut pas commencer par un point : la série serait cachée et aucune liste ne la montrerait. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Parlara could not create the picture set folder %1. Try another name, or check that the picture sets folder can be written.</source>
        <translation>Parlara n’a pas pu créer le dossier de série %1. Essayez un autre nom, ou vérifiez que le dossier des séries est accessible en écriture.</translation>
    </message>
    <message>
        <source>Pictures dragged in</source>
        <translation>Images ajoutées</translation>
    </message>
</context>
<context>
    <name>parlara::PlayerWindow</name>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problème avec ton enregistrement…</translation>
    </message>
    <message>
        <source>Click to play </source>
        <extracomment>Tooltip of the play button; a pupil reads it.</extracomment>
        <translation>Clique pour écouter </translation>
    </message>
    <message>
        <source>Click to pause or un-pause </source>
        <translation>Clique pour mettre en pause ou reprendre </translation>
    </message>
    <message>
        <source>Click here to stop</source>
        <translation>Clique ici pour arrêter</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Play  Problem</source>
        <translation>Problème d’écoute</translation>
    </message>
    <message>
        <source>There was a problem loading your recording (no timing information). Please choose another</source>
        <translation>Il y a eu un problème pour charger ton enregistrement (pas de temps). Choisis-en un autre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image non valable</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Il n’y a pas de fichier son à écouter pour cet enregistrement.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Le fichier son est abîmé.</translation>
    </message>
    <message>
        <source>Listen to what you said</source>
        <translation>Écoute ce que tu as dit</translation>
    </message>
</context>
<context>
    <name>parlara::PupilAnswer</name>
    <message>
        <source>Your teacher&apos;s answer</source>
        <extracomment>The pupil&apos;s button that plays what the teacher said back about the recording.</extracomment>
        <translation>La réponse de ton enseignant</translation>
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
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>parlara::RecordingWindow</name>
    <message>
        <source>Click here when you are ready to start recording</source>
        <translation>Clique ici quand tu es prêt à enregistrer</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Clique ici quand tu es prêt pour une nouvelle image</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Clique ici quand tu as fini de raconter ton histoire</translation>
    </message>
    <message>
        <source>Start recording again</source>
        <translation>Reprendre l’enregistrement</translation>
    </message>
    <message>
        <source>Click here to start recording</source>
        <translation>Clique ici pour enregistrer</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Click here to pause your recording</source>
        <translation>Clique ici pour mettre ton enregistrement en pause</translation>
    </message>
    <message>
        <source>End the recording now</source>
        <translation>Finir l’enregistrement maintenant</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Clique pour revenir au menu</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Allumer ou éteindre la voix.</translation>
    </message>
    <message>
        <source>%1.    Current Picture Displayed:%2     Tried to save as: %3</source>
        <extracomment>%1 is a technical error line, %2 and %3 are file paths; for the teacher.</extracomment>
        <translation>%1.    Image montrée :%2     Devait être enregistrée sous : %3</translation>
    </message>
    <message>
        <source>Your recording could not be kept</source>
        <translation>Ton enregistrement n’a pas pu être gardé</translation>
    </message>
    <message>
        <source>The place your recording was being saved to has gone, and Parlara could not keep it on this computer either (%1). Please tell your teacher.</source>
        <translation>L’endroit où ton enregistrement était rangé a disparu, et Parlara n’a pas pu le garder non plus sur cet ordinateur (%1). Dis-le à ton enseignant.</translation>
    </message>
    <message>
        <source>Your recording was kept</source>
        <translation>Ton enregistrement a été gardé</translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher.</source>
        <translation>Ton enregistrement a été gardé sur cet ordinateur dans %1. Dis-le à ton enseignant.</translation>
    </message>
    <message>
        <source>Here&apos;s where you record things</source>
        <translation>Ici, tu enregistres</translation>
    </message>
    <message>
        <source>Click the kind of story your want to tell</source>
        <translation>Clique sur le genre d’histoire que tu veux raconter</translation>
    </message>
    <message>
        <source>Choose something to talk about </source>
        <translation>Choisis de quoi parler </translation>
    </message>
    <message>
        <source>Click the pictures you want to use</source>
        <translation>Clique sur les images que tu veux utiliser</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Use these pictures</source>
        <translation>Prendre ces images</translation>
    </message>
    <message>
        <source>Click when you have made your choice</source>
        <translation>Clique quand tu as choisi</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problème dans Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen in Network options. This needs to be changed before you can make recordings - sorry.</source>
        <translation>Parlara ne peut pas enregistrer dans le dossier des enregistrements choisi dans les réglages réseau. Il faut le changer avant de pouvoir enregistrer – désolé.</translation>
    </message>
    <message>
        <source>There is not enough room left on the disk to save a recording. Please ask your teacher to make some room: Parlara needs at least %1 MB free in the saved recordings folder.</source>
        <translation>Il n’y a plus assez de place sur le disque pour un enregistrement. Demande à ton enseignant de faire de la place : Parlara a besoin d’au moins %1 Mo libres dans le dossier des enregistrements.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Série d’images vide</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>La série que tu as choisie n’a pas d’images. Choisis-en une autre.</translation>
    </message>
    <message>
        <source>You are already recording</source>
        <translation>Tu enregistres déjà</translation>
    </message>
    <message>
        <source>Click here to start recording again</source>
        <translation>Clique ici pour continuer à enregistrer</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>Arrêter l’enregistrement ?</translation>
    </message>
    <message>
        <source>You can stop recording and save your work, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Tu peux arrêter et garder ton travail, mais ensuite tu ne pourras plus continuer cet enregistrement. Tu veux vraiment arrêter ?</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>The microphone stopped</source>
        <translation>Le micro s’est arrêté</translation>
    </message>
    <message>
        <source>There is no more room to save your recording, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Il n’y a plus de place pour ton enregistrement, alors Parlara a arrêté d’enregistrer. Ce que tu as dit jusqu’ici est gardé. Dis-le à ton enseignant.</translation>
    </message>
    <message>
        <source>The microphone has stopped working, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>Le micro ne marche plus, alors Parlara a arrêté d’enregistrer. Ce que tu as dit jusqu’ici est gardé. Dis-le à ton enseignant.</translation>
    </message>
    <message>
        <source>The sound could not be saved</source>
        <translation>Le son n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>The school network is not answering. Keep talking: your recording goes on, on this computer.</source>
        <translation>Le réseau de l’école ne répond pas. Continue de parler : ton enregistrement continue, sur cet ordinateur.</translation>
    </message>
    <message>
        <source> The recordings folder may also still hold it, as &quot;%1&quot;.</source>
        <translation> Le dossier d’enregistrements peut aussi encore le contenir, sous « %1 ».</translation>
    </message>
    <message>
        <source> Its sound could not be kept here: what was recorded is in the recordings folder, as &quot;%1&quot;.</source>
        <translation> Son son n’a pas pu être gardé ici : ce qui a été enregistré est dans le dossier d’enregistrements, sous « %1 ».</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Sauvegarde en cours...</translation>
    </message>
</context>
<context>
    <name>parlara::SpeedPanel</name>
    <message>
        <source>Slide to make the sound slower or faster</source>
        <translation>Glisse pour rendre le son plus lent ou plus rapide</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Tu peux utiliser la touche Échap pour faire pause et reprendre.</translation>
    </message>
    <message>
        <source>Escape: pause, and again to go on.
F5 slower, F6 faster. F7 picture before, F8 next picture.
Tab to the letters, arrows to move, Enter to type.</source>
        <translation>Échap : pause, encore une fois : reprendre.
F5 plus lent, F6 plus vite. F7 image d’avant, F8 image suivante.
Tab vers les lettres, flèches pour bouger, Entrée pour taper.</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The playing speed; %1 is a number (100 is the usual speed). Write the percent as your language does (French: &quot;%1 %&quot; with a space).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>parlara::TranscriptionWindow</name>
    <message>
        <source>Had a problem with that recording, please choose another. </source>
        <translation>Il y a eu un problème avec cet enregistrement, choisis-en un autre. </translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Choisis une histoire à taper</translation>
    </message>
    <message>
        <source>Chose the story you want to type out</source>
        <translation>Choisis l’histoire que tu veux taper</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Clique pour commencer à taper ton histoire</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Clique pour revenir au menu</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Fais glisser la barre pour changer le volume</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Écouter </translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pause et 5 secondes en arrière</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 secondes en arrière</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 secondes en arrière</translation>
    </message>
    <message>
        <source>Sorry - could not load that recording, please try another. %1.</source>
        <translation>Désolé – cet enregistrement n’a pas pu être chargé, essaie un autre. %1.</translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Tape ton histoire</translation>
    </message>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problème avec ton enregistrement…</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>Il n’y a pas de fichier son à écouter pour cet enregistrement.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>Le fichier son est abîmé.</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Tape ton histoire ici</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Enregistrer ce que tu as tapé</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Imprimer ce que tu as tapé</translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Copier ton texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Have you saved your work?</source>
        <translation>As-tu enregistré ton travail ?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your work.</source>
        <translation>Clique sur Oui si c’est fait et que tu veux aller au menu. Clique sur Non pour revenir et enregistrer ton travail.</translation>
    </message>
    <message>
        <source>Your typing from last time is back, so you can carry on.</source>
        <translation>Ton texte de la dernière fois est revenu, tu peux continuer.</translation>
    </message>
</context>
<context>
    <name>parlara::VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Fais glisser la barre pour changer le volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
</TS>
