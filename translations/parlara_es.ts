<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccentKeySets</name>
    <message>
        <source>French</source>
        <translatorcomment>REVIEW WANTED: written by a developer, not yet read by a native-speaking primary-school teacher. Please have a teacher of this language check every text (short, friendly, no jargon for eight-year-olds) before a release, then remove this note.</translatorcomment>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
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
        <translation>Galés</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>es un enlace a otro archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not a set of keys</source>
        <translation>nombra «%1», que no es un grupo de teclas</translation>
    </message>
    <message>
        <source>it names both all keys and languages</source>
        <translation>nombra a la vez todas las teclas y algunos idiomas</translation>
    </message>
    <message>
        <source>it names no set of keys</source>
        <translation>no nombra ningún grupo de teclas</translation>
    </message>
    <message>
        <source>Accent Keys Problem</source>
        <translation>Problema con las teclas de acentos</translation>
    </message>
    <message>
        <source>Could not read the accent keys file %1: %2. The transcription window shows all 65 accent keys for now, and the file was left as it is. A teacher can choose the keys again in the Options screen.</source>
        <translation>No se pudo leer el archivo de teclas de acentos %1: %2. La ventana para escribir muestra de momento las 65 teclas, y el archivo se ha dejado como estaba. Un docente puede volver a elegir las teclas en las opciones.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the accent keys for typing, but had a problem: %1 (%2). The keys chosen stay in use until Parlara ends.</source>
        <translation>Parlara intentaba guardar las teclas de acentos, pero hubo un problema: %1 (%2). Las teclas elegidas siguen en uso hasta que se cierre Parlara.</translation>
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
        <translation>Parlara está preparado para un solo ordenador. Si trabaja en red, consulte las opciones de red en la ventana de opciones y la guía del docente (su botón está en la ventana de opciones).</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>No se encuentra la carpeta de administración</translation>
    </message>
    <message>
        <source>Parlara could not reach the admin folder you set:
%1
It may be on a network or a drive that is not connected yet, or it may have been moved. This time Parlara uses its own folder %2 and changes no settings; recordings made now are saved there. The next start uses the admin folder again once it can be reached. If it is gone for good, choose another with &quot;Change network options&quot; in the Options screen.</source>
        <translation>Parlara no pudo llegar a la carpeta de administración elegida:
%1
Puede que esté en la red o en una unidad aún no conectada, o que se haya movido. Esta vez Parlara usa su propia carpeta %2 y no cambia ninguna opción; las grabaciones de ahora se guardan allí. En el próximo inicio volverá a usar la carpeta de administración en cuanto se pueda llegar a ella. Si ya no existe, elija otra con «Cambiar opciones de red» en la ventana de opciones.</translation>
    </message>
    <message>
        <source>Parlara could not write to its application folder %1, so it keeps its data in %2.</source>
        <translation>Parlara no puede escribir en su carpeta de programa %1, así que guarda sus datos en %2.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problema con el archivo de opciones</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>No se encontró el archivo de opciones: Parlara empieza con las opciones básicas.</translation>
    </message>
    <message>
        <source>Parlara was trying to save its current options, but had a problem: %1</source>
        <translation>Parlara intentaba guardar las opciones actuales, pero hubo un problema: %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a ruta/archivo: %1</translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation>Error de lectura o escritura del dispositivo: %1</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>No se pudo cargar el archivo de opciones: Parlara empieza con las opciones básicas.</translation>
    </message>
    <message>
        <source>The folder name %1 holds a line break</source>
        <translation>El nombre de carpeta %1 contiene un salto de línea</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>No se encuentra la carpeta de grupos de imágenes en el lugar elegido. Parlara vuelve al lugar de instalación.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Parlara</source>
        <translation>No se encuentra la carpeta de grupos de imágenes tampoco en el lugar de instalación. Vuelva a instalar Parlara.</translation>
    </message>
    <message>
        <source>Unable to find the save recordings folder in the current location. Changing to original installed location.</source>
        <translation>No se encuentra la carpeta de grabaciones en el lugar elegido. Parlara vuelve al lugar de instalación.</translation>
    </message>
    <message>
        <source>Unable to find save recordings folder in the original location. Recommend you re-install Parlara</source>
        <translation>No se encuentra la carpeta de grabaciones tampoco en el lugar de instalación. Vuelva a instalar Parlara.</translation>
    </message>
    <message>
        <source>Parlara left the file %1 as it is.</source>
        <translation>Parlara ha dejado el archivo %1 como estaba.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept: %1.</source>
        <translation>No se pudo guardar una copia: %1.</translation>
    </message>
    <message>
        <source>A copy of it is kept as %1.</source>
        <translation>Hay una copia guardada como %1.</translation>
    </message>
    <message>
        <source>Until a teacher saves the options again, Options and Organise pictures ask for the teacher password built into Parlara (see the teacher&apos;s guide).</source>
        <translation>Hasta que un docente vuelva a guardar las opciones, «Opciones» y «Ordenar imágenes» piden la contraseña de origen de Parlara (vea la guía del docente).</translation>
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
        <translation>está dentro de %1, cuyos datos contendría. Elija una carpeta fuera de ella.</translation>
    </message>
    <message>
        <source>there is not enough room there: the data needs %1, and %2 are free.</source>
        <translation>no hay bastante espacio: los datos necesitan %1 y hay %2 libres.</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>no se puede escribir el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Art</name>
    <message>
        <source>Tell your story</source>
        <extracomment>The main menu&apos;s buttons. Each is drawn on a wide button beside a small picture.</extracomment>
        <translation>Cuenta tu historia</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Escuchar algo</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Escribir algo</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Prueba tu micrófono</translation>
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
        <translation>Terminar ya</translation>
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
        <translation>Abrir todo</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Restore deleted</source>
        <extracomment>Bring back the pictures deleted from the set.</extracomment>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Grupo nuevo</translation>
    </message>
    <message>
        <source>Open story</source>
        <extracomment>A recorded story.</extracomment>
        <translation>Abrir historia</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Borrar historia</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The answers of a question box.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The sign that flashes while the pupil is recorded.</extracomment>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The sign that flashes while the recording is paused.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The names on pictures of keyboard keys: the Enter key, the Escape key, the space bar.</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>Parlara</source>
        <extracomment>The program&apos;s name in its title pictures: keep it as it is.</extracomment>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Talk about pictures!</source>
        <extracomment>Under the program&apos;s name in the main menu.</extracomment>
        <translation>¡Habla de imágenes!</translation>
    </message>
    <message>
        <source>I see a tree!</source>
        <extracomment>The introduction: what a boy and a girl say about a picture, and a dog&apos;s bark.</extracomment>
        <translation>¡Veo un árbol!</translation>
    </message>
    <message>
        <source>And a sun!</source>
        <translation>¡Y un sol!</translation>
    </message>
    <message>
        <source>Woof!</source>
        <translation>¡Guau!</translation>
    </message>
    <message>
        <source>Click to start!</source>
        <translation>¡Haz clic para empezar!</translation>
    </message>
    <message>
        <source>Ready? Start talking!</source>
        <extracomment>The recording window&apos;s signs: before the pupil starts, after each picture, at the end.</extracomment>
        <translation>¿Listo? ¡Empieza a hablar!</translation>
    </message>
    <message>
        <source>Next picture, please!</source>
        <translation>¡La siguiente imagen, por favor!</translation>
    </message>
    <message>
        <source>I have finished!</source>
        <translation>¡He terminado!</translation>
    </message>
    <message>
        <source>Talk about anything you like!</source>
        <extracomment>Shown in place of a picture that cannot be shown.</extracomment>
        <translation>¡Habla de lo que quieras!</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>a recording is already open</source>
        <translation>ya hay una grabación abierta</translation>
    </message>
    <message>
        <source>format refused</source>
        <translation>formato rechazado</translation>
    </message>
    <message>
        <source>no recording is open</source>
        <translation>no hay ninguna grabación abierta</translation>
    </message>
    <message>
        <source>cannot write the sound file: %1</source>
        <translation>no se puede escribir el archivo de sonido: %1</translation>
    </message>
    <message>
        <source>no microphone (is the sound server running?)</source>
        <translation>no hay micrófono (¿funciona el servidor de sonido?)</translation>
    </message>
    <message>
        <source>the disk is full: no more sound could be saved</source>
        <translation>el disco está lleno: no se pudo guardar más sonido</translation>
    </message>
    <message>
        <source>the sound server went away: the microphone stopped</source>
        <translation>el servidor de sonido se ha ido: el micrófono se ha parado</translation>
    </message>
    <message>
        <source>not recording</source>
        <translation>no se está grabando</translation>
    </message>
    <message>
        <source>not paused</source>
        <translation>no está en pausa</translation>
    </message>
    <message>
        <source>the disk refused part of the sound</source>
        <translation>el disco rechazó parte del sonido</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <translation>no se ha grabado nada</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <source>cannot save %1 (%2); the sound is kept in %3</source>
        <translation>no se puede guardar %1 (%2); el sonido se guarda en %3</translation>
    </message>
    <message>
        <source>the network share does not answer</source>
        <translation>la carpeta de red no responde</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>sin sonido</translation>
    </message>
    <message>
        <source>being recorded</source>
        <translation>grabándose</translation>
    </message>
    <message numerus="yes">
        <source>Yes (%n words)</source>
        <extracomment>In the column &quot;Typed out&quot;: the recording was typed out, in so many words.</extracomment>
        <translation>
            <numerusform>Sí (%n palabra)</numerusform>
            <numerusform>Sí (%n palabras)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Made</source>
        <extracomment>Column heading: the day and time the recording was made.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column heading: how long the recording is.</extracomment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Picture set</source>
        <extracomment>Column heading: the recording&apos;s picture set (a narrow column: keep it short).</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Column heading: how many pictures the recording has.</extracomment>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Typed out</source>
        <extracomment>Column heading: whether the recording was typed out.</extracomment>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Heard</source>
        <extracomment>Column heading: whether the teacher ticked the recording as heard.</extracomment>
        <translation>Escuchada</translation>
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
        <translation>La grabación «%1» ya no está: quizá otro ordenador la ha movido o borrado. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded. It can be heard and ticked once the pupil has finished.</source>
        <translation>«%1» todavía se está grabando. Se podrá escuchar y marcar cuando el alumno termine.</translation>
    </message>
    <message>
        <source>Could not note that &quot;%1&quot; was heard (%2). The recording is as it was; the folder may be read-only.</source>
        <extracomment>%1 is the recording&apos;s name, %2 why the folder refused (for example that it is read-only).</extracomment>
        <translation>No se pudo anotar que «%1» se ha escuchado (%2). La grabación sigue igual; quizá la carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>Could not take away the tick &quot;heard&quot; of &quot;%1&quot; (%2). The recording is as it was; the folder may be read-only.</source>
        <translation>No se pudo quitar la marca «Escuchada» de «%1» (%2). La grabación sigue igual; quizá la carpeta es de solo lectura.</translation>
    </message>
</context>
<context>
    <name>ClassRowCheck</name>
    <message>
        <source>&quot;%1&quot; is no longer in the saved speech folder: it may have been deleted or renamed on another computer.</source>
        <translation>«%1» ya no está en la carpeta de las grabaciones: quizá se borró o se le cambió el nombre en otro ordenador.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since the list was read (another computer may have renamed or replaced it).</source>
        <translation>«%1» ha cambiado desde que se leyó la lista (quizá otro ordenador le cambió el nombre o la sustituyó).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being recorded on another computer just now.</source>
        <translation>«%1» se está grabando ahora en otro ordenador.</translation>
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
        <translation>Elige una o más grabaciones de la lista para guardarlas como vídeos.</translation>
    </message>
    <message>
        <source>Choose the folder for the videos</source>
        <translation>Elige la carpeta de los vídeos</translation>
    </message>
    <message>
        <source>The videos could not be made. %1 Nothing was saved.</source>
        <translation>No se pudieron hacer los vídeos. %1 No se guardó nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these videos are already in that folder. Replace them?</source>
        <extracomment>Yes replaces them, No keeps them and makes only the others.</extracomment>
        <translation>
            <numerusform>%n de estos vídeos ya está en esa carpeta. ¿Sustituirlo?</numerusform>
            <numerusform>%n de estos vídeos ya están en esa carpeta. ¿Sustituirlos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) saved in %1.</source>
        <translation>
            <numerusform>%n vídeo guardado en %1.</numerusform>
            <numerusform>%n vídeos guardados en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) could not be made:</source>
        <translation>
            <numerusform>No se pudo hacer %n vídeo:</numerusform>
            <numerusform>No se pudieron hacer %n vídeos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n video(s) not made.</source>
        <translation>
            <numerusform>Cancelado: %n vídeo sin hacer.</numerusform>
            <numerusform>Cancelado: %n vídeos sin hacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as they were:</source>
        <translation>Se dejaron como estaban:</translation>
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
        <translation>Error %1 (%2) en el procedimiento %3 del formulario %4</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Module %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation>Error %1 (%2) en el procedimiento %3 del módulo %4</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This picture cannot be shown. Please tell your teacher.</source>
        <translation>Esta imagen no se puede ver. Díselo a tu profe.</translation>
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
        <translation>Hay que reiniciar el ordenador para que funcione el modo de pantalla</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>El controlador de pantalla no pudo poner el modo pedido</translation>
    </message>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Este modo de pantalla no se admite</translation>
    </message>
</context>
<context>
    <name>DroppedPictures</name>
    <message>
        <source>it is not a picture file Parlara can use (.bmp, .gif, .jpg).</source>
        <translation>no es un archivo de imagen que Parlara pueda usar (.bmp, .gif, .jpg).</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>no se puede leer como imagen</translation>
    </message>
    <message>
        <source>it could not be saved (%1).</source>
        <translation>no se pudo guardar (%1).</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A picture file the teacher dragged in (%1) and the name it was saved under (%2).</extracomment>
        <translation>%1 como %2</translation>
    </message>
    <message>
        <source>1 picture was added to %1:</source>
        <translation>Se ha añadido 1 imagen a %1:</translation>
    </message>
    <message>
        <source>Not taken:</source>
        <translation>No añadidas:</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were added to %1:</source>
        <extracomment>%n pictures (never 1: that has a text of its own) the teacher dragged into the picture set %1; the list of them follows.</extracomment>
        <translation>
            <numerusform>Se ha añadido %n imagen a %1:</numerusform>
            <numerusform>Se han añadido %n imágenes a %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: parlara --export-video FOLDER.story OUT.mp4</source>
        <translation>uso: parlara --export-video CARPETA.story SALIDA.mp4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Parlara file problem</source>
        <translation>Problema de archivo en Parlara</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the file you are trying to read from: 
%1</source>
        <translation>Parlara no encuentra el archivo que quiere leer: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to read from: 
%1</source>
        <translation>Parlara no encuentra la unidad de la que quiere leer: 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to write to in 
%1</source>
        <translation>Parlara no encuentra la unidad en la que quiere escribir, en 
%1</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the folder you are trying to write to in 
%1</source>
        <translation>Parlara no encuentra la carpeta en la que quiere escribir, en 
%1</translation>
    </message>
    <message>
        <source>Parlara was not able to write to this folder:
%1</source>
        <translation>Parlara no pudo escribir en esta carpeta:
%1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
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
        <translation>no es un archivo normal</translation>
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
        <translation>Parlara no pudo abrir esta carpeta en el gestor de archivos:
%1
Parece que no hay ningún gestor de archivos instalado. Puede abrir la carpeta usted mismo con cualquier programa que muestre archivos.</translation>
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
       parlara --export-video CARPETA.story SALIDA.mp4
       parlara --help

Práctica oral con imágenes para las clases de idiomas.

Archivos que Parlara lee al arrancar, en este orden; manda el primer archivo de referencia que nombra una carpeta:
  1. %1
     nombra la carpeta de administración de esta copia de Parlara
  2. %2
     nombra la carpeta de administración de todas las cuentas de este ordenador
  3. %3
     nombra la carpeta de administración solo de esta cuenta
  4. parlara.options en la carpeta de administración: las opciones
  5. %6, solo para una carpeta de administración todavía sin opciones:
     las opciones que escribe allí su primer arranque
Sin archivo de referencia, la carpeta de administración es %4 si se puede escribir en ella, si no %5.
Parlara nunca escribe en %7.
</translation>
    </message>
</context>
<context>
    <name>KeptRecordings</name>
    <message>
        <source>cannot make %1</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <translation>no se puede crear una carpeta en %1</translation>
    </message>
    <message>
        <source>no sound was found</source>
        <translation>no se encontró sonido</translation>
    </message>
    <message>
        <source>%1 kept on %2</source>
        <translation>%1 guardada en %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>este ordenador</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (copy it into the recordings folder to hear it; the recordings folder may also hold what was recorded there, under its first name).</source>
        <translation>Una grabación se guardó en este ordenador porque no se pudo llegar a su carpeta de grabaciones: %1 (cópiela en la carpeta de grabaciones para escucharla; la carpeta de grabaciones también puede tener lo que se grabó allí, con su primer nombre).</translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (its sound is not there: it stayed in the recordings folder, under the recording&apos;s first name).</source>
        <translation>Una grabación se guardó en este ordenador porque no se pudo llegar a su carpeta de grabaciones: %1 (su sonido no está ahí: se quedó en la carpeta de grabaciones, con el primer nombre de la grabación).</translation>
    </message>
    <message>
        <source>A recording that was kept on this computer while the recordings folder could not be reached is back in the recordings folder, as &quot;%1&quot;.</source>
        <translation>Una grabación guardada en este ordenador porque no se podía acceder a la carpeta de grabaciones ha vuelto a esa carpeta, como «%1».</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>it is a link to another file</source>
        <translation>es un enlace a otro archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it names no language</source>
        <translation>no nombra ningún idioma</translation>
    </message>
    <message>
        <source>it names more than one language</source>
        <translation>nombra más de un idioma</translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not one of Parlara&apos;s languages</source>
        <translation>nombra «%1», que no es un idioma de Parlara</translation>
    </message>
    <message>
        <source>Language Problem</source>
        <translation>Problema con el idioma</translation>
    </message>
    <message>
        <source>Could not read the language file %1: %2. Parlara speaks the desktop&apos;s language for now, and the file was left as it is. A teacher can choose the language again in the Options screen.</source>
        <translation>No se pudo leer el archivo de idioma %1: %2. Parlara habla de momento el idioma del ordenador, y el archivo se ha dejado como estaba. Un docente puede volver a elegir el idioma en las opciones.</translation>
    </message>
    <message>
        <source>Parlara was trying to save the language of its windows, but had a problem: %1 (%2). The language chosen stays in use until Parlara ends.</source>
        <translation>Parlara intentaba guardar el idioma de sus ventanas, pero hubo un problema: %1 (%2). El idioma elegido sigue en uso hasta que se cierre Parlara.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>no such sound file: %1</source>
        <translation>no existe el archivo de sonido: %1</translation>
    </message>
    <message>
        <source>cannot read the sound file: %1</source>
        <translation>no se puede leer el archivo de sonido: %1</translation>
    </message>
    <message>
        <source>nothing is open</source>
        <translation>no hay nada abierto</translation>
    </message>
    <message>
        <source>the sound server did not pause</source>
        <translation>el servidor de sonido no hizo la pausa</translation>
    </message>
    <message>
        <source>the sound server did not resume</source>
        <translation>el servidor de sonido no siguió</translation>
    </message>
    <message>
        <source>nothing is playing</source>
        <translation>no suena nada</translation>
    </message>
</context>
<context>
    <name>MetafileRenderer</name>
    <message>
        <source>The metafile ends inside its header.</source>
        <translation>El metarchivo termina en medio de su cabecera.</translation>
    </message>
    <message>
        <source>This is not a Windows metafile.</source>
        <translation>No es un metarchivo de Windows.</translation>
    </message>
    <message>
        <source>The metafile does not say how large it is.</source>
        <translation>El metarchivo no dice cuánto mide.</translation>
    </message>
    <message>
        <source>The metafile&apos;s frame is empty.</source>
        <translation>El marco del metarchivo está vacío.</translation>
    </message>
    <message>
        <source>Nothing to draw.</source>
        <translation>No hay nada que dibujar.</translation>
    </message>
</context>
<context>
    <name>Mp4Writer</name>
    <message>
        <source>This computer&apos;s FFmpeg has no H.264 encoder (libx264)</source>
        <translation>FFmpeg no tiene codificador H.264 (libx264) en este ordenador</translation>
    </message>
    <message>
        <source>The video encoder could not be set up</source>
        <translation>No se pudo preparar el codificador de vídeo</translation>
    </message>
    <message>
        <source>The video encoder could not be opened</source>
        <translation>No se pudo abrir el codificador de vídeo</translation>
    </message>
    <message>
        <source>The video stream could not be set up</source>
        <translation>No se pudo preparar la pista de vídeo</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>The picture converter could not be set up</source>
        <translation>No se pudo preparar la conversión de imagen</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg has no AAC encoder</source>
        <translation>FFmpeg no tiene codificador AAC en este ordenador</translation>
    </message>
    <message>
        <source>The sound encoder could not be set up</source>
        <translation>No se pudo preparar el codificador de sonido</translation>
    </message>
    <message>
        <source>The sound encoder could not be opened</source>
        <translation>No se pudo abrir el codificador de sonido</translation>
    </message>
    <message>
        <source>The sound stream could not be set up</source>
        <translation>No se pudo preparar la pista de sonido</translation>
    </message>
    <message>
        <source>The sound converter could not be set up</source>
        <translation>No se pudo preparar la conversión de sonido</translation>
    </message>
    <message>
        <source>Encoding failed</source>
        <translation>Falló la codificación</translation>
    </message>
    <message>
        <source>The video could not be written</source>
        <translation>No se pudo escribir el vídeo</translation>
    </message>
    <message>
        <source>The recording&apos;s format cannot be made into a video</source>
        <translation>El formato de la grabación no se puede convertir en vídeo</translation>
    </message>
    <message>
        <source>The MP4 writer could not be set up</source>
        <translation>No se pudo preparar la escritura MP4</translation>
    </message>
    <message>
        <source>The video file could not be created</source>
        <translation>No se pudo crear el archivo de vídeo</translation>
    </message>
    <message>
        <source>The video file is not open</source>
        <translation>El archivo de vídeo no está abierto</translation>
    </message>
    <message>
        <source>A frame has the wrong size</source>
        <translation>Un fotograma tiene un tamaño incorrecto</translation>
    </message>
    <message>
        <source>The sound could not be converted</source>
        <translation>No se pudo convertir el sonido</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos no coinciden</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>picture sets folder</source>
        <translation>carpeta de grupos de imágenes</translation>
    </message>
    <message>
        <source>symbols folder</source>
        <translation>carpeta de símbolos</translation>
    </message>
    <message>
        <source>endings folder</source>
        <translation>carpeta de imágenes finales</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>nombre de la letra</translation>
    </message>
    <message>
        <source>saved speech folder</source>
        <translation>carpeta de grabaciones</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>The %1 holds a line break, which the options file cannot keep</source>
        <translation>La %1 contiene un salto de línea que el archivo de opciones no puede guardar</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» es una carpeta.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>El vídeo no se puede guardar en «%1»: %2.</translation>
    </message>
    <message>
        <source>The video could not be written: %1.</source>
        <translation>No se pudo escribir el vídeo: %1.</translation>
    </message>
    <message>
        <source>The video could not be saved as &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar el vídeo como «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PictureJumps</name>
    <message>
        <source>Go to where picture %1 was shown (%2)</source>
        <translation>Ir a donde se mostró la imagen %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Empty Picture</source>
        <translation>Imagen vacía</translation>
    </message>
    <message>
        <source>Bad Quality %</source>
        <translation>Mala calidad %</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>hidden: a link to another folder, not the set&apos;s own</source>
        <translation>hidden: un enlace a otra carpeta, no la del propio grupo</translation>
    </message>
</context>
<context>
    <name>PictureShow</name>
    <message>
        <source>This is not a picture file.</source>
        <translation>No es un archivo de imagen.</translation>
    </message>
    <message>
        <source>The metafile is too large to be a picture.</source>
        <translation>El metarchivo es demasiado grande para ser una imagen.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>The file is too large to be a picture.</source>
        <translation>El archivo es demasiado grande para ser una imagen.</translation>
    </message>
    <message>
        <source>The picture file is cut off.</source>
        <translation>El archivo de imagen está cortado.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Path/File access error: the picture lies outside its picture set</source>
        <translation>Error de acceso a ruta/archivo: la imagen está fuera de su grupo</translation>
    </message>
    <message>
        <source>Path/File access error: not a regular file</source>
        <translation>Error de acceso a ruta/archivo: no es un archivo normal</translation>
    </message>
    <message>
        <source>Path/File access error: too large to be a picture</source>
        <translation>Error de acceso a ruta/archivo: demasiado grande para ser una imagen</translation>
    </message>
</context>
<context>
    <name>RecordingPicker</name>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Elige un cuento para escuchar</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Haz clic en el cuento que quieres oír</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Escucha el cuento que has elegido</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>not a WAV file</source>
        <translation>no es un archivo WAV</translation>
    </message>
    <message>
        <source>no sound data in the file</source>
        <translation>el archivo no tiene sonido</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>Parlara found a recording that was not finished and kept it as &quot;%1&quot;.</source>
        <translation>Parlara encontró una grabación sin terminar y la guardó como «%1».</translation>
    </message>
    <message>
        <source>Unfinished recording kept</source>
        <translation>Grabación sin terminar guardada</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a ruta/archivo: %1</translation>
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
        <translation>Haciendo un vídeo</translation>
    </message>
    <message>
        <source>Videos (*.mp4)</source>
        <translation>Vídeos (*.mp4)</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot;...</source>
        <translation>Haciendo el vídeo de «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; is saved as %2</source>
        <translation>El vídeo de «%1» está guardado como %2</translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; could not be made. %2 Nothing was saved.</source>
        <translation>No se pudo hacer el vídeo de «%1». %2 No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot; (%2 of %3)...</source>
        <extracomment>%1 is the pupil&apos;s recording, %2 of %3 counts the videos of the batch.</extracomment>
        <translation>Haciendo el vídeo de «%1» (%2 de %3)…</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Tell your story</source>
        <translation>Cuenta tu historia</translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation>Escuchar algo</translation>
    </message>
    <message>
        <source>Type something</source>
        <translation>Escribir algo</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Prueba tu micrófono</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Ordenar imágenes</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Esta ventana llegará pronto.</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Volver al menú principal</translation>
    </message>
</context>
<context>
    <name>SoundDidNotStart</name>
    <message>
        <source>The sound did not start</source>
        <translation>El sonido no empezó</translation>
    </message>
    <message>
        <source>Parlara could not play the sound. Please ask your teacher to check the speakers.</source>
        <translation>Parlara no pudo poner el sonido. Pide a tu profe que mire los altavoces.</translation>
    </message>
</context>
<context>
    <name>StoryFollower</name>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a ruta/archivo</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
</context>
<context>
    <name>StoryTimeline</name>
    <message>
        <source>leaves it out</source>
        <translation>la deja fuera</translation>
    </message>
    <message>
        <source>leaves out pictures %1 to %2</source>
        <translation>deja fuera las imágenes %1 a %2</translation>
    </message>
    <message>
        <source>Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.</source>
        <translation>La imagen %1 toca en %2 s, después de que el sonido acabe en %3 s: el vídeo %4.</translation>
    </message>
</context>
<context>
    <name>StoryVideo</name>
    <message>
        <source>&quot;%1&quot; is not a recording: there is no such folder.</source>
        <translation>«%1» no es una grabación: no existe esa carpeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: its name does not end in &quot;%2&quot;.</source>
        <translation>«%1» no es una grabación: su nombre no termina en «%2».</translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; holds no sound file.</source>
        <translation>La grabación «%1» no tiene archivo de sonido.</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is damaged: it cannot be read as a sound.</source>
        <translation>El archivo de sonido «%1» está dañado: no se puede leer como sonido.</translation>
    </message>
    <message>
        <source>The timing file of &quot;%1&quot; cannot be read (%2).</source>
        <translation>No se puede leer el archivo de tiempos de «%1» (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: %2.</source>
        <translation>La imagen «%1» está dañada: %2.</translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: that folder belongs to the recording &quot;%2&quot;, and a recording is never written to.</source>
        <translation>El vídeo no se puede guardar en «%1»: esa carpeta es de la grabación «%2», y en una grabación nunca se escribe.</translation>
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
        <translation>Parlara no pudo usar el archivo %1, que vale para todos los ordenadores del colegio (%2). %3 Avise a quien se ocupa de los ordenadores del colegio.</translation>
    </message>
    <message>
        <source>Parlara goes on as if it were not there.</source>
        <translation>Parlara sigue como si no existiera.</translation>
    </message>
    <message>
        <source>it names no folder</source>
        <translation>no nombra ninguna carpeta</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Parlara starts with its built-in settings.</source>
        <translation>Parlara arranca con sus opciones de fábrica.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, in Parlara&apos;s application folder.</source>
        <translation>La carpeta de administración la nombra %1, en la carpeta de programa de Parlara.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, set for every computer of the school.</source>
        <translation>La carpeta de administración la nombra %1, que vale para todos los ordenadores del colegio.</translation>
    </message>
    <message>
        <source>The admin folder is named by %1, for this account only.</source>
        <translation>La carpeta de administración la nombra %1, solo para esta cuenta.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps this account&apos;s data in its own folder %1.</source>
        <translation>Ningún archivo nombra la carpeta de administración: Parlara guarda los datos de esta cuenta en una carpeta propia, %1.</translation>
    </message>
    <message>
        <source>No file names the admin folder: Parlara keeps its data in %1.</source>
        <translation>Ningún archivo nombra la carpeta de administración: Parlara guarda sus datos en %1.</translation>
    </message>
    <message>
        <source>Admin folder named in the application folder: %1</source>
        <translation>Carpeta de administración nombrada en la carpeta de programa: %1</translation>
    </message>
    <message>
        <source>Admin folder set for every computer of the school: %1</source>
        <translation>Carpeta de administración fijada para todos los ordenadores del colegio: %1</translation>
    </message>
    <message>
        <source>Admin folder set for this account only: %1</source>
        <translation>Carpeta de administración fijada solo para esta cuenta: %1</translation>
    </message>
    <message>
        <source>Admin folder: this account&apos;s own</source>
        <translation>Carpeta de administración: la propia de esta cuenta</translation>
    </message>
    <message>
        <source>No file names the admin folder</source>
        <translation>Ningún archivo nombra la carpeta de administración</translation>
    </message>
</context>
<context>
    <name>TeacherAnswer</name>
    <message>
        <source>the old note could not be removed</source>
        <translation>no se pudo quitar la nota anterior</translation>
    </message>
    <message>
        <source>the recording is no longer there</source>
        <translation>la grabación ya no está</translation>
    </message>
</context>
<context>
    <name>TimingFields</name>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos no coinciden</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
</context>
<context>
    <name>TimingFile</name>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; is not a time (%2).</source>
        <translation>El archivo de tiempos está dañado: «%1» no es un tiempo (%2).</translation>
    </message>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; comes after &quot;%2&quot; but is earlier.</source>
        <translation>El archivo de tiempos está dañado: «%1» va después de «%2» pero es anterior.</translation>
    </message>
    <message>
        <source>The pictures of this recording are mixed up. Please tell your teacher.</source>
        <translation>Las imágenes de esta grabación están desordenadas. Díselo a tu profe.</translation>
    </message>
</context>
<context>
    <name>TypingOutput</name>
    <message>
        <source>Save your typing</source>
        <translation>Guarda lo que has escrito</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Archivo de texto (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Your typing could not be saved in
%1
(%2).
It is still here: please try another name or folder.</source>
        <translation>No se pudo guardar lo que has escrito en
%1
(%2).
Sigue aquí: prueba con otro nombre o con otra carpeta.</translation>
    </message>
    <message>
        <source>There is no printer to print on. Please ask your teacher.</source>
        <translation>No hay ninguna impresora. Pregunta a tu profe.</translation>
    </message>
    <message>
        <source>Your typing could not be sent to the printer %1. Please ask your teacher.</source>
        <translation>No se pudo enviar lo que has escrito a la impresora %1. Pregunta a tu profe.</translation>
    </message>
    <message>
        <source>Your typing was sent to the printer %1.</source>
        <translation>Lo que has escrito se ha enviado a la impresora %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres cambiarlo por el nuevo?</translation>
    </message>
</context>
<context>
    <name>WavStreamWriter</name>
    <message>
        <source>unsupported sound format</source>
        <translation>formato de sonido no admitido</translation>
    </message>
    <message>
        <source>the disk refused the sound file</source>
        <translation>el disco rechazó el archivo de sonido</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeyFrame</name>
    <message>
        <source>Accent keys for Type something</source>
        <translation>Teclas de acentos para «Escribir algo»</translation>
    </message>
    <message>
        <source>All 65 keys</source>
        <translation>Las 65 teclas</translation>
    </message>
    <message>
        <source>All 65 accent keys: the accented capitals and small letters of many languages, ß ¡ « » ¿ „</source>
        <translation>Las 65 teclas de acentos: las mayúsculas y minúsculas con acento de muchos idiomas, ß ¡ « » ¿ „</translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeys</name>
    <message>
        <source>Type %1</source>
        <extracomment>Spoken name of an accent key; %1 is the letter it types.</extracomment>
        <translation>Escribir %1</translation>
    </message>
</context>
<context>
    <name>parlara::AdministratorWordsDialog</name>
    <message>
        <source>For the school&apos;s administrator: every account keeps its Parlara data in a folder of its own as long as %1 does not exist on the computer. To give every computer and account one shared admin folder instead, put the file %1 on every computer, holding one line: the folder&apos;s full path between double quotes.</source>
        <translation>Para el administrador del colegio: cada cuenta guarda sus datos de Parlara en una carpeta propia mientras %1 no exista en el ordenador. Para dar en su lugar una sola carpeta de administración compartida a todos los ordenadores y cuentas, ponga el archivo %1 en cada ordenador, con una sola línea: la ruta completa de la carpeta entre comillas dobles (&quot;).</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator: to give every computer and every account the admin folder %1 from its first start on, put the file %2 on every computer (the Parlara package makes the folder %3), holding this one line:

%4

Pupils need to be able to read the admin folder and teachers to write it; pupils also need to write the folder their recordings go to. Parlara reads the file when its application folder %5 holds no stpath.stp of its own, and never writes into %3.</source>
        <translation>Para el administrador del colegio: para dar a cada ordenador y a cada cuenta la carpeta de administración %1 desde su primer arranque, ponga el archivo %2 en cada ordenador (el paquete de Parlara crea la carpeta %3), con esta única línea:

%4

Los alumnos tienen que poder leer la carpeta de administración y los docentes escribir en ella; los alumnos también tienen que poder escribir en la carpeta adonde van sus grabaciones. Parlara lee el archivo cuando su carpeta de programa %5 no tiene un stpath.stp propio, y nunca escribe en %3.</translation>
    </message>
    <message>
        <source>For the school&apos;s administrator</source>
        <translation>Para el administrador del colegio</translation>
    </message>
    <message>
        <source>The line for %1:</source>
        <translation>La línea para %1:</translation>
    </message>
    <message>
        <source>Copy these words</source>
        <translation>Copiar este texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Vale</translation>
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
        <translation>Su respuesta a «%1»</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>Written &amp;note:</source>
        <translation>&amp;Nota escrita:</translation>
    </message>
    <message>
        <source>&amp;Save answer</source>
        <translation>G&amp;uardar respuesta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Recording your spoken answer: %1 of %2</source>
        <extracomment>While the teacher records: how long so far, and the longest a reply may be.</extracomment>
        <translation>Grabando su respuesta hablada: %1 de %2</translation>
    </message>
    <message>
        <source>New spoken answer (%1), not saved yet.</source>
        <translation>Nueva respuesta hablada (%1), aún sin guardar.</translation>
    </message>
    <message>
        <source>Spoken answer saved (%1).</source>
        <translation>Respuesta hablada guardada (%1).</translation>
    </message>
    <message>
        <source>No spoken answer yet.</source>
        <translation>Aún no hay respuesta hablada.</translation>
    </message>
    <message>
        <source>The microphone could not be started (%1). Check the microphone and the sound settings, then try again.</source>
        <translation>No se pudo iniciar el micrófono (%1). Compruebe el micrófono y los ajustes de sonido y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The spoken answer could not be kept (%1).</source>
        <translation>No se pudo conservar la respuesta hablada (%1).</translation>
    </message>
    <message>
        <source>The recording stopped by itself: the microphone or the sound server went away. What was recorded is kept here; listen to it, then save it or record again.</source>
        <translation>La grabación se detuvo sola: el micrófono o el servidor de sonido desapareció. Lo grabado se conserva aquí; escúchelo y luego guárdelo o vuelva a grabar.</translation>
    </message>
    <message>
        <source>The spoken answer cannot be played (%1).</source>
        <translation>No se puede reproducir la respuesta hablada (%1).</translation>
    </message>
    <message>
        <source>A spoken answer is at most %1 long, so the recording has stopped.</source>
        <translation>Una respuesta hablada dura como máximo %1, así que la grabación se ha detenido.</translation>
    </message>
    <message>
        <source>Saving your answer...</source>
        <translation>Guardando su respuesta...</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Grabaciones de la clase</translation>
    </message>
    <message>
        <source>Another teacher saved an answer to this recording while you were answering it.

Replace their answer with yours?</source>
        <translation>Otro docente guardó una respuesta a esta grabación mientras usted respondía.

¿Reemplazar la respuesta del otro docente por la suya?</translation>
    </message>
    <message>
        <source>Your answer is not saved: the other teacher&apos;s answer is kept. Yours stays here until you save it or close this window.</source>
        <translation>Su respuesta no se ha guardado: se conserva la del otro docente. La suya queda aquí hasta que la guarde o cierre esta ventana.</translation>
    </message>
    <message>
        <source>Another teacher is saving an answer to this recording just now. Your answer is still here: save it again in a moment.</source>
        <translation>Otro docente está guardando ahora una respuesta a esta grabación. Su respuesta sigue aquí: vuelva a guardarla en un momento.</translation>
    </message>
    <message>
        <source>A pupil is still making this recording: it can be answered when it is finished. Your answer is still here.</source>
        <translation>Un alumno aún está haciendo esta grabación: podrá responderla cuando esté terminada. Su respuesta sigue aquí.</translation>
    </message>
    <message>
        <source>The answer could not be saved (%1). It is still here: save it again when the recording&apos;s folder can be written.</source>
        <translation>No se pudo guardar la respuesta (%1). Sigue aquí: vuelva a guardarla cuando se pueda escribir en la carpeta de la grabación.</translation>
    </message>
    <message>
        <source>Your answer is saved. The pupil hears it in &quot;Listen to something&quot;.</source>
        <translation>Su respuesta está guardada. El alumno la oye en «Escuchar algo».</translation>
    </message>
    <message>
        <source>Your answer is not saved. Close without saving it?</source>
        <translation>Su respuesta no está guardada. ¿Cerrar sin guardarla?</translation>
    </message>
</context>
<context>
    <name>parlara::ClassListenPanel</name>
    <message>
        <source>Choose a recording in the list to hear it.</source>
        <translation>Elija una grabación de la lista para escucharla.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>Play or pause (Ctrl+Space)</source>
        <translation>Escuchar o pausar (Ctrl+Espacio)</translation>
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
        <translation>Atrás &amp;5</translation>
    </message>
    <message>
        <source>Back 5 seconds</source>
        <translation>5 segundos atrás</translation>
    </message>
    <message>
        <source>Back 1&amp;0</source>
        <translation>Atrás 1&amp;0</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 segundos atrás</translation>
    </message>
    <message>
        <source>Back &amp;20</source>
        <translation>Atrás &amp;20</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 segundos atrás</translation>
    </message>
    <message>
        <source>Not typed out yet.</source>
        <extracomment>Shown in the box of the pupil&apos;s typing when the recording has none.</extracomment>
        <translation>Todavía no se ha escrito.</translation>
    </message>
    <message>
        <source>The pupil&apos;s typing</source>
        <translation>El texto escrito por el alumno</translation>
    </message>
    <message>
        <source>&amp;Heard</source>
        <extracomment>The teacher&apos;s tick: this recording has been listened to.</extracomment>
        <translation>Esc&amp;uchada</translation>
    </message>
    <message>
        <source>Tick when you have heard this recording (Alt+H)</source>
        <translation>Marque cuando haya escuchado esta grabación (Alt+U)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still being recorded: it can be heard once it is finished.</source>
        <translation>«%1» todavía se está grabando: se podrá escuchar cuando esté terminada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there: another computer may have moved or deleted it.</source>
        <translation>«%1» ya no está: quizá otro ordenador la ha movido o borrado.</translation>
    </message>
    <message>
        <source>Its timing is damaged.</source>
        <translation>Su archivo de tiempos está dañado.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>No tiene sonido.</translation>
    </message>
    <message>
        <source>Its sound is damaged.</source>
        <translation>Su sonido está dañado.</translation>
    </message>
    <message>
        <source>%1: Ctrl+Space plays and pauses, Ctrl+Down goes to the next recording.</source>
        <translation>%1: Ctrl+Espacio escucha y pausa, Ctrl+Abajo pasa a la grabación siguiente.</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Grabaciones de la clase</translation>
    </message>
    <message>
        <source>This recording has no sound to play.</source>
        <translation>Esta grabación no tiene sonido que escuchar.</translation>
    </message>
    <message>
        <source>The sound of this recording is damaged.</source>
        <translation>El sonido de esta grabación está dañado.</translation>
    </message>
    <message>
        <source>The sound did not start. Please check the speakers and the sound settings of the computer.</source>
        <translation>El sonido no ha empezado. Compruebe los altavoces y los ajustes de sonido del ordenador.</translation>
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
        <translation>Grabaciones de la clase</translation>
    </message>
    <message>
        <source>Type part of a name</source>
        <extracomment>Shown in the empty search field, which is narrow: keep it short.</extracomment>
        <translation>Parte de un nombre</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Picture &amp;set:</source>
        <translation>&amp;Grupo de imágenes:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>&amp;Reverse order</source>
        <translation>Orden &amp;inverso</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>All picture sets</source>
        <translation>Todos los grupos de imágenes</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos los días</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1</source>
        <extracomment>%n recordings are shown, out of the %1 of the class (the others are filtered out).</extracomment>
        <translation>
            <numerusform>Se muestra %n grabación de %1</numerusform>
            <numerusform>Se muestran %n grabaciones de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a video of each chosen recording to share with families</source>
        <translation>Hacer un vídeo de cada grabación elegida para las familias</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1 so far; still reading...</source>
        <extracomment>The list is still being read (from a network share, say): more rows are coming.</extracomment>
        <translation>
            <numerusform>%n mostrada de %1 por ahora; todavía leyendo…</numerusform>
            <numerusform>%n mostradas de %1 por ahora; todavía leyendo…</numerusform>
        </translation>
    </message>
    <message>
        <source>The list is read again.</source>
        <translation>La lista se vuelve a leer.</translation>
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
        <translation>¡UY! – problemas</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Parlara  found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Sentimos que tenga que leer esto. Esta ventana muestra problemas que Parlara encontró al empezar en sus opciones de red. Ha intentado arreglarlo todo para que siga funcionando, pero puede que no lo haya logrado. Revise las opciones de red en cuanto pueda.</translation>
    </message>
    <message>
        <source>Quit Parlara</source>
        <translation>Salir de Parlara</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
</context>
<context>
    <name>parlara::GuideWindow</name>
    <message>
        <source>Parlara teacher&apos;s guide</source>
        <translation>Parlara – guía del docente</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide could not be found. It belongs in:
%1
Installing Parlara again puts it back.</source>
        <translation>No se encuentra la guía del docente. Debería estar aquí:
%1
Si vuelve a instalar Parlara, volverá a estar.</translation>
    </message>
    <message>
        <source>Close the guide</source>
        <translation>Cerrar la guía</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>En este ordenador: %1</translation>
    </message>
</context>
<context>
    <name>parlara::IntroWindow</name>
    <message>
        <source>Parlara introduction</source>
        <translation>Parlara – inicio</translation>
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
        <translation>Lo fuerte que te oye el micrófono</translation>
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
        <translation>Cuenta una historia con imágenes</translation>
    </message>
    <message>
        <source>Listen to a story</source>
        <translation>Escucha un cuento</translation>
    </message>
    <message>
        <source>Type out a story</source>
        <translation>Escribe un cuento</translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation>Prueba tu micrófono</translation>
    </message>
    <message>
        <source>Finish and close Parlara</source>
        <translation>Terminar y cerrar Parlara</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Ordenar imágenes</translation>
    </message>
    <message>
        <source>No Recordings!</source>
        <translation>¡No hay grabaciones!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any recordings yet</source>
        <translation>Todavía no has guardado ninguna grabación</translation>
    </message>
    <message>
        <source>Recordings cannot be reached</source>
        <translation>No se llega a las grabaciones</translation>
    </message>
    <message>
        <source>The recordings folder cannot be reached. Please tell your teacher.</source>
        <translation>Parlara no llega a la carpeta de las grabaciones. Díselo a tu profe.</translation>
    </message>
</context>
<context>
    <name>parlara::MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Vale</translation>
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
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>parlara::MicrophoneCheckWindow</name>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads,volume etc.</source>
        <translation>Primero comprueba que los altavoces funcionan. Haz clic en este botón. Si no oyes nada, revisa los cables, el volumen, etc.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Probar altavoces</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Pulsa el botón de grabar y di unas palabras.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Pulsa el botón de escuchar para oír lo que has grabado.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Close the microphone check</source>
        <translation>Cerrar la prueba del micrófono</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Comprueba tu micrófono</translation>
    </message>
    <message>
        <source>The microphone has stopped working. Please tell your teacher.</source>
        <translation>El micrófono ha dejado de funcionar. Díselo a tu profe.</translation>
    </message>
    <message>
        <source>The speakers have stopped working. Please tell your teacher.</source>
        <translation>Los altavoces han dejado de funcionar. Díselo a tu profe.</translation>
    </message>
    <message>
        <source>That was a minute, so the test recording has stopped. Press Play to hear it.</source>
        <translation>Ha pasado un minuto, así que la grabación de prueba se ha parado. Pulsa Escuchar para oírla.</translation>
    </message>
    <message>
        <source>Press again to stop recording</source>
        <translation>Pulsa otra vez para parar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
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
        <translation>Ponle un nombre a tu grabación</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Guardar la grabación</translation>
    </message>
    <message>
        <source>Do you want to replace a recording?</source>
        <translation>¿Quieres cambiar una grabación por esta?</translation>
    </message>
    <message>
        <source>The name you have chosen for you recording is already being used. Your current recording will replace it. Click Yes to go on saving, No to choose another name.</source>
        <translation>Ese nombre ya lo tiene otra grabación. Tu grabación nueva ocupará su lugar. Haz clic en Sí para guardarla o en No para elegir otro nombre.</translation>
    </message>
    <message>
        <source>Not all of your recording was saved</source>
        <translation>No se ha guardado toda tu grabación</translation>
    </message>
    <message>
        <source>Your pictures and what Parlara could save of your sound have been kept, but not everything you said could be saved. Please tell your teacher.</source>
        <translation>Tus imágenes y el sonido que Parlara pudo guardar están a salvo, pero no todo lo que dijiste. Díselo a tu profe.</translation>
    </message>
    <message>
        <source>You have finished recording!</source>
        <translation>¡Has terminado de grabar!</translation>
    </message>
    <message>
        <source>Your pictures and everything you said have been recorded. Now it is time to play them back!</source>
        <translation>Tus imágenes y todo lo que has dicho están grabados. ¡Ahora puedes escucharlos!</translation>
    </message>
    <message>
        <source>No sound was recorded</source>
        <translation>No se grabó ningún sonido</translation>
    </message>
    <message>
        <source>Your pictures have been kept, but Parlara could not record any sound. Please ask your teacher to check the microphone.</source>
        <translation>Tus imágenes están guardadas, pero Parlara no pudo grabar ningún sonido. Pide a tu profe que mire el micrófono.</translation>
    </message>
    <message>
        <source>Your recording is safe</source>
        <translation>Tu grabación está a salvo</translation>
    </message>
    <message>
        <source>Parlara could not give your recording that name, so it has been kept as &quot;%1&quot;. Your teacher can give it a new name later.</source>
        <translation>Parlara no pudo ponerle ese nombre a tu grabación, así que se llama «%1». Tu profe puede ponerle otro nombre más tarde.</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Guardando tu grabación...</translation>
    </message>
</context>
<context>
    <name>parlara::NetworkSetupWindow</name>
    <message>
        <source>Parlara Networking</source>
        <translation>Parlara – red</translation>
    </message>
    <message>
        <source>If Parlara is working the way you want, don&apos;t touch any of this.</source>
        <translation>Si Parlara funciona como usted quiere, no toque nada de esto.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Carpeta de administración (alumnos leen, docentes escriben)</translation>
    </message>
    <message>
        <source>To run Parlara on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Para usar Parlara en red, su carpeta de administración debe estar en un lugar que los alumnos puedan leer y los docentes escribir. Para ello hay que poder escribir una vez en su carpeta de programa. En un ordenador solo, o si su red permite escribir en la carpeta de programa, basta con hacer clic en «Usar la carpeta del programa».</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Usar la carpeta del programa</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Elija una carpeta de administración en red:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Puede escribir aquí una carpeta: se creará para usted.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved speech will be copied and the saved speech location changed if the speech folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Al hacer clic en el botón de abajo, todos los grupos de imágenes se copiarán al nuevo lugar. Las grabaciones se copiarán y su lugar cambiará si su carpeta está accesible (vea la columna de la derecha). Esto puede tardar unos minutos. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Usar mi carpeta nueva</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Poner la carpeta elegida en la ventana de arriba</translation>
    </message>
    <message>
        <source>Saved Recordings folder  (pupil-writable)</source>
        <translation>Carpeta de grabaciones (alumnos escriben)</translation>
    </message>
    <message>
        <source>The Saved Speech folder is where pupils speech and pictures are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>En la carpeta de grabaciones se guardan las voces e imágenes de los alumnos al grabar. Al principio está en la carpeta de administración: si los alumnos pueden escribir allí, es un buen sitio. También se puede colocar así: </translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Usar la carpeta Documentos de cada alumno</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Escribir la carpeta completa a mano: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Elegir una carpeta existente abajo:</translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Crea la carpeta en el espacio del alumno.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Guardar y usar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Lo siento</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>No se puede acceder a esa unidad.</translation>
    </message>
    <message>
        <source>Parlara Save setup</source>
        <translation>Parlara – lugar de guardado</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t write the file %1, which tells it where its admin folder is%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara no pudo escribir el archivo %1, que le dice dónde está su carpeta de administración%2. No ha cambiado nada: la carpeta de administración sigue siendo %3.</translation>
    </message>
    <message>
        <source>Parlara admin message</source>
        <translation>Parlara – mensaje</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Todo está bien.</translation>
    </message>
    <message>
        <source>Parlara Admin/Save folder</source>
        <translation>Parlara – carpetas</translation>
    </message>
    <message>
        <source>Parlara&apos;s admin. folder is: %1</source>
        <translation>La carpeta de administración de Parlara es: %1</translation>
    </message>
    <message>
        <source>Parlara&apos;s Saved Speech folder is: %1</source>
        <translation>La carpeta de grabaciones de Parlara es: %1</translation>
    </message>
    <message>
        <source>Current admin path is: %1</source>
        <translation>Ruta de administración actual: %1</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>Carpeta sin permiso de escritura</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>En la carpeta elegida no se puede escribir. La ruta nueva no se ha guardado.</translation>
    </message>
    <message>
        <source>Created Directory: %1</source>
        <translation>Carpeta creada: %1</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>La ruta de administración anterior y la nueva son iguales: %1. No hay que cambiar nada</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 What was copied has been removed. Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara no pudo mover sus datos a %1: %2 Lo que se había copiado se ha quitado. No ha cambiado nada: la carpeta de administración sigue siendo %3.</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 Nothing has been changed: the admin folder is still %3.</source>
        <translation>Parlara no pudo mover sus datos a %1: %2 No ha cambiado nada: la carpeta de administración sigue siendo %3.</translation>
    </message>
    <message>
        <source>Current admin folder is: %1</source>
        <translation>Carpeta de administración actual: %1</translation>
    </message>
    <message>
        <source>Changing saved speech location</source>
        <translation>Cambio del lugar de las grabaciones</translation>
    </message>
    <message>
        <source>The saved speech folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>La carpeta de grabaciones ahora es %1. Si los alumnos no pueden escribir allí, cambie la opción en el recuadro de la derecha.</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>the copying was stopped</source>
        <translation>se paró la copia</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problema en Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Parlara no puede guardar en la carpeta de grabaciones elegida. Hay que cambiarlo antes de terminar aquí.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Aviso sobre el lugar de guardado</translation>
    </message>
    <message>
        <source>Parlara was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Parlara screen.</source>
        <translation>Parlara no pudo comprobar el lugar de guardado porque no ha entrado como alumno. Para comprobarlo, entre como alumno y pruebe Parlara.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is set for every computer of the school in %1, which only the school&apos;s administrator can change.</source>
        <translation>La carpeta de administración de este ordenador está fijada para todos los ordenadores del colegio en %1, que solo el administrador del colegio puede cambiar.</translation>
    </message>
    <message>
        <source>This computer&apos;s admin folder is named in %1, which is read before this account&apos;s own and which only the school&apos;s administrator can change.</source>
        <translation>La carpeta de administración de este ordenador se nombra en %1, que se lee antes que el de esta cuenta y que solo el administrador del colegio puede cambiar.</translation>
    </message>
    <message>
        <source>Parlara&apos;s application folder %1 cannot be written by this account, so it keeps this account&apos;s data in a folder of its own, %2.</source>
        <translation>Esta cuenta no puede escribir en la carpeta de programa de Parlara %1, así que Parlara guarda los datos de esta cuenta en una carpeta propia, %2.</translation>
    </message>
    <message>
        <source>Nothing has been changed: the admin folder is still %1.</source>
        <translation>No ha cambiado nada: la carpeta de administración sigue siendo %1.</translation>
    </message>
    <message>
        <source>Use that folder as the admin folder for this account?</source>
        <translation>¿Usar esa carpeta como carpeta de administración de esta cuenta?</translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t remove the file %1, which names this account&apos;s admin folder. %2</source>
        <translation>Parlara no pudo quitar el archivo %1, que nombra la carpeta de administración de esta cuenta. %2</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account.</source>
        <translation>%1 es ahora la carpeta de administración de esta cuenta.</translation>
    </message>
    <message>
        <source>Parlara can&apos;t write to its application folder %1, where it keeps the file that names its admin folder for every account%2.</source>
        <translation>Parlara no puede escribir en su carpeta de programa %1, donde guarda el archivo que nombra su carpeta de administración para todas las cuentas%2.</translation>
    </message>
    <message>
        <source>Use %1 as the admin folder for this account? Parlara keeps that in %2; other accounts keep theirs.</source>
        <translation>¿Usar %1 como carpeta de administración de esta cuenta? Parlara lo anota en %2; las demás cuentas conservan la suya.</translation>
    </message>
    <message>
        <source>%1 is now the admin folder of this account (named in %2).</source>
        <translation>%1 es ahora la carpeta de administración de esta cuenta (nombrada en %2).</translation>
    </message>
</context>
<context>
    <name>parlara::OptionsWindow</name>
    <message>
        <source>Parlara Options</source>
        <translation>Parlara – opciones</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a ruta/archivo</translation>
    </message>
    <message>
        <source>Talking</source>
        <extracomment>The pupils&apos; recording window (&quot;Tell your story&quot;).</extracomment>
        <translation>Hablar</translation>
    </message>
    <message>
        <source>Allow recording to be finished at any time</source>
        <translation>Permitir terminar la grabación en cualquier momento</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. Un-tick this to have pictures shown in random order</source>
        <translation>Mostrar las imágenes en orden según el nombre del archivo. Sin marcar, salen en orden al azar</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Calidad de grabación</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Baja: 10 min = unos 6 MB</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Media: 10 min = unos 25 MB</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Alta: 10 min = 100 MB (calidad de CD)</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Ayuda extra de teclado</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Talk and Listen</source>
        <translation>Ayuda extra de teclado al hablar y escuchar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Set 800x600 screen (requires re-start)</source>
        <translation>Pantalla de 800x600 (tras reiniciar)</translation>
    </message>
    <message>
        <source>Make pupil windows movable</source>
        <translation>Ventanas de alumnos movibles</translation>
    </message>
    <message>
        <source>Allows pupils to drag windows on the desktop</source>
        <translation>Los alumnos pueden mover las ventanas por la pantalla</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Contraseña de las opciones</translation>
    </message>
    <message>
        <source>Use this: </source>
        <extracomment>A tick box before the box where the teacher types the password.</extracomment>
        <translation>Esta: </translation>
    </message>
    <message>
        <source>Font for Type something</source>
        <translation>Letra para «Escribir algo»</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>font example</source>
        <translation>ejemplo de letra</translation>
    </message>
    <message>
        <source>Manage recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Select a recording</source>
        <translation>Elige una grabación</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete the selected recording</source>
        <translation>Borrar la grabación elegida</translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open the selected recording&apos;s folder to access files</source>
        <translation>Abrir la carpeta de la grabación elegida</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Abrir todo</translation>
    </message>
    <message>
        <source>Open the top level recording folder to see all the recordings</source>
        <translation>Abrir la carpeta principal con todas las grabaciones</translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation>Guardar como vídeo</translation>
    </message>
    <message>
        <source>Make a video of the selected recording to share with families</source>
        <translation>Hacer un vídeo de la grabación elegida para las familias</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Cambiar opciones de red</translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>Guía del docente</translation>
    </message>
    <message>
        <source>How to set up Parlara, its folders and picture sets</source>
        <translation>Cómo preparar Parlara, sus carpetas y sus grupos de imágenes</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Guardar y usar</translation>
    </message>
    <message>
        <source>Now %1, none of these: choose one to change it.</source>
        <translation>Ahora %1, ninguna de estas: elija una para cambiarla.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problema…</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to delete.</source>
        <translation>Elija en la lista la grabación que quiere borrar.</translation>
    </message>
    <message>
        <source>Delete Recording...</source>
        <translation>Borrar grabación…</translation>
    </message>
    <message>
        <source>Click Yes to delete &apos;%1&apos;</source>
        <translation>Haga clic en Sí para borrar «%1»</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) Parlara couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Error %1 (%2) Parlara no pudo borrar toda la carpeta. Puede que tenga archivos del sistema como «thumbs.db»</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to open.</source>
        <translation>Elija en la lista la grabación que quiere abrir.</translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to save as a video.</source>
        <translation>Elija en la lista la grabación para hacer un vídeo.</translation>
    </message>
    <message>
        <source>Language of Parlara</source>
        <translation>Idioma de Parlara</translation>
    </message>
    <message>
        <source>The language of Parlara&apos;s windows on every computer of the class</source>
        <translation>El idioma de las ventanas de Parlara en todos los ordenadores de la clase</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma del ordenador</translation>
    </message>
    <message>
        <source>%1, a link to the folder %2: Parlara never deletes through a link, so that nothing outside the recording is touched.</source>
        <translation>%1, un enlace a la carpeta %2: Parlara nunca borra a través de un enlace, para no tocar nada fuera de la grabación.</translation>
    </message>
    <message>
        <source>%1, a folder: Parlara deletes only the files of a recording, never a folder inside it.</source>
        <translation>%1, una carpeta: Parlara solo borra los archivos de una grabación, nunca una carpeta dentro de ella.</translation>
    </message>
    <message>
        <source>%1: it could not be deleted.</source>
        <translation>%1: no se pudo borrar.</translation>
    </message>
    <message>
        <source>Left in %1:</source>
        <translation>Queda en %1:</translation>
    </message>
    <message>
        <source>Class recordings</source>
        <translation>Grabaciones de la clase</translation>
    </message>
    <message>
        <source>Every recording of the class in one list, to sort, filter and find</source>
        <translation>Todas las grabaciones de la clase en una lista, para ordenar, filtrar y buscar</translation>
    </message>
    <message>
        <source>Still being recorded</source>
        <translation>Todavía se está grabando</translation>
    </message>
    <message>
        <source>A pupil is still making that recording. It can be used once it has been given a name.</source>
        <translation>Un alumno todavía está haciendo esa grabación. Se podrá usar cuando tenga nombre.</translation>
    </message>
    <message>
        <source>This computer switches its screen to 800x600.</source>
        <translation>Este ordenador cambia su pantalla a 800x600.</translation>
    </message>
    <message>
        <source>This screen cannot switch: pupils&apos; windows fill it instead.</source>
        <translation>Esta pantalla no puede cambiar: las ventanas de los alumnos la llenan.</translation>
    </message>
</context>
<context>
    <name>parlara::PasswordPrompt</name>
    <message>
        <source>Parlara Teacher Password</source>
        <translation>Parlara – contraseña del docente</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <translation>Contraseña del docente</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the typed password (not the key).</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>That is not the password.</source>
        <translation>Esa no es la contraseña.</translation>
    </message>
    <message>
        <source>The stored password is damaged: no password can open this. See &quot;Resetting the teacher password&quot; in the teacher&apos;s guide.</source>
        <translation>La contraseña guardada está dañada: ninguna contraseña puede abrir esto. Vea «Restablecer la contraseña del docente» en la guía del docente.</translation>
    </message>
    <message>
        <source>Please wait 1 second before the next try.</source>
        <translation>Espere 1 segundo antes del próximo intento.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Espere %1 segundos antes del próximo intento.</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpButton</name>
    <message>
        <source>Picture %1</source>
        <extracomment>Spoken name of a picture button; %1 is its number.</extracomment>
        <translation>Imagen %1</translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpRow</name>
    <message>
        <source>Earlier pictures</source>
        <translation>Imágenes anteriores</translation>
    </message>
    <message>
        <source>Later pictures</source>
        <translation>Imágenes siguientes</translation>
    </message>
</context>
<context>
    <name>parlara::PictureOrganiser</name>
    <message>
        <source>Parlara picture set problem</source>
        <translation>Problema con los grupos de imágenes</translation>
    </message>
    <message>
        <source>Parlara could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Parlara no encontró la carpeta %1 donde esperaba sus grupos de imágenes. Puede que se haya movido o borrado. Para arreglarlo, vaya a las opciones de red.</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Elija un grupo de imágenes para ver…</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Grupos de imágenes</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>Está viendo:</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Open picture set folders in the file manager to access files directly</source>
        <translation>Abrir las carpetas de los grupos en el gestor de archivos para llegar a los archivos</translation>
    </message>
    <message>
        <source>Open the chosen picture set&apos;s folder</source>
        <translation>Abrir la carpeta del grupo elegido</translation>
    </message>
    <message>
        <source>Open top level of story folders in the file manager</source>
        <translation>Abrir la carpeta principal de los cuentos en el gestor de archivos</translation>
    </message>
    <message>
        <source>Take the shown picture out of the set (it is kept in &quot;hidden&quot;)</source>
        <translation>Quitar del grupo la imagen que se ve (se guarda en «hidden»)</translation>
    </message>
    <message>
        <source>Bring back every picture taken out of the set</source>
        <translation>Devolver al grupo todas las imágenes quitadas</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here... Click &apos;Save picture&apos; to add them </source>
        <translation>Arrastre aquí imágenes nuevas… Haga clic en «Guardar imagen» para añadirlas </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Número de imagen</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nombre del archivo de imagen</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Con estos botones se añaden imágenes y se crean grupos nuevos:</translation>
    </message>
    <message>
        <source>Paste a picture from the clipboard</source>
        <translation>Pegar una imagen del portapapeles</translation>
    </message>
    <message>
        <source>Save the new picture into the set</source>
        <translation>Guardar la imagen nueva en el grupo</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Crear un grupo de imágenes nuevo</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Volver al menú principal</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation>Parlara</translation>
    </message>
    <message>
        <source>Error %1 (%2) trying to &apos;%3&apos; on Form %4. This means there was some problem loading this particular picture. If you have tried to drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If it&apos;s already part of a picture set, you should remove it using Open selected.</source>
        <extracomment>%3 is a procedure&apos;s name and %4 a form&apos;s name: both stay as they are.</extracomment>
        <translation>Error %1 (%2) al intentar &apos;%3&apos; en el formulario %4. Hubo un problema al cargar esta imagen. Si la ha arrastrado, puede que tenga un formato incorrecto (se admiten .bmp, .gif, .jpg). Si ya forma parte de un grupo, quítela con «Abrir».</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problema al ver</translation>
    </message>
    <message>
        <source>You must select a picture set to browse from the list on the left, or create a new one before you can do this.</source>
        <translation>Primero elija un grupo de imágenes en la lista de la izquierda, o cree uno nuevo.</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Aún no hay imágenes</translation>
    </message>
    <message>
        <source>Organise picture sets</source>
        <translation>Ordenar grupos de imágenes</translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Ha arrastrado un archivo…</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Lo sentimos, no se pudo usar ese archivo. Puede que no sea un formato de imagen conocido (.bmp, .gif, .jpg) o que el programa tuviera problemas con él. </translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Guardar esta imagen en el grupo actual</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>File name of the new picture</source>
        <translation>Nombre del archivo de la imagen nueva</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Guardar como .jpg: ocupa menos espacio.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Volver sin guardar</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Escriba un nombre para el grupo nuevo</translation>
    </message>
    <message>
        <source>Name of the new picture set</source>
        <translation>Nombre del grupo nuevo</translation>
    </message>
    <message>
        <source>Create the set</source>
        <translation>Crear el grupo</translation>
    </message>
    <message>
        <source>Back without a new set</source>
        <translation>Volver sin grupo nuevo</translation>
    </message>
    <message>
        <source>Dragged picture file - unsaved</source>
        <translation>Imagen arrastrada – sin guardar</translation>
    </message>
    <message>
        <source>Pasted from clipboard - unsaved</source>
        <translation>Pegada del portapapeles – sin guardar</translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problema con el portapapeles</translation>
    </message>
    <message>
        <source>Parlara editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>Parlara no pudo cargar una imagen del portapapeles. Puede que no hubiera ninguna imagen. Vuelva a copiar la imagen. </translation>
    </message>
    <message>
        <source>Please type a name for the picture.</source>
        <translation>Escriba un nombre para la imagen.</translation>
    </message>
    <message>
        <source>A picture&apos;s name cannot begin with a full stop: the picture would be hidden and no list would show it. Please choose another name.</source>
        <translation>El nombre de una imagen no puede empezar por un punto: la imagen quedaría oculta y ninguna lista la mostraría. Elija otro nombre.</translation>
    </message>
    <message>
        <source>There is already a picture called %1 in this set. Replace it?</source>
        <translation>En este grupo ya hay una imagen llamada %1. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Error devuelto<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Parlara could not save the picture as %1 (%2). Try another name, or check that the set&apos;s folder can be written.</source>
        <translation>Parlara no pudo guardar la imagen como %1 (%2). Pruebe otro nombre o compruebe que se puede escribir en la carpeta del grupo.</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Imagen sin guardar</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Imagen añadida</translation>
    </message>
    <message>
        <source>The picture set %1 is no longer in %2. It may have been moved or deleted. The list of picture sets has been read again.</source>
        <translation>El grupo %1 ya no está en %2. Puede que se haya movido o borrado. Se ha vuelto a leer la lista de grupos.</translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problema al quitar imágenes</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>En una carpeta debe quedar al menos una imagen.</translation>
    </message>
    <message>
        <source>The folder &quot;hidden&quot; of this picture set is a link to another place: %1
Parlara moves pictures only into a set&apos;s own &quot;hidden&quot; folder, so nothing was moved. Replace the link with an ordinary folder to take pictures out.</source>
        <translation>La carpeta «hidden» de este grupo es un enlace a otro lugar: %1
Parlara solo mueve imágenes a la carpeta «hidden» propia del grupo, así que no se ha movido nada. Cambie el enlace por una carpeta normal para quitar imágenes.</translation>
    </message>
    <message>
        <source>These files could not be brought back and are still in the folder &quot;hidden&quot;:
%1</source>
        <translation>Estos archivos no se pudieron devolver y siguen en la carpeta «hidden»:
%1</translation>
    </message>
    <message>
        <source>A picture set&apos;s name cannot begin with a full stop: the set would be hidden and no list would show it. Please choose another name.</source>
        <translation>El nombre de un grupo no puede empezar por un punto: el grupo quedaría oculto y ninguna lista lo mostraría. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Parlara could not create the picture set folder %1. Try another name, or check that the picture sets folder can be written.</source>
        <translation>Parlara no pudo crear la carpeta del grupo %1. Pruebe otro nombre o compruebe que se puede escribir en la carpeta de grupos.</translation>
    </message>
    <message>
        <source>Pictures dragged in</source>
        <translation>Imágenes añadidas</translation>
    </message>
</context>
<context>
    <name>parlara::PlayerWindow</name>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problema con tu grabación…</translation>
    </message>
    <message>
        <source>Click to play </source>
        <extracomment>Tooltip of the play button; a pupil reads it.</extracomment>
        <translation>Haz clic para escuchar </translation>
    </message>
    <message>
        <source>Click to pause or un-pause </source>
        <translation>Haz clic para parar o seguir </translation>
    </message>
    <message>
        <source>Click here to stop</source>
        <translation>Haz clic aquí para parar</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Play  Problem</source>
        <translation>Problema al escuchar</translation>
    </message>
    <message>
        <source>There was a problem loading your recording (no timing information). Please choose another</source>
        <translation>Hubo un problema al cargar tu grabación (no tiene tiempos). Elige otra</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>No hay ningún archivo de sonido para esta grabación.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>El archivo de sonido está dañado.</translation>
    </message>
    <message>
        <source>Listen to what you said</source>
        <translation>Escucha lo que has dicho</translation>
    </message>
</context>
<context>
    <name>parlara::PupilAnswer</name>
    <message>
        <source>Your teacher&apos;s answer</source>
        <extracomment>The pupil&apos;s button that plays what the teacher said back about the recording.</extracomment>
        <translation>Respuesta de tu profe</translation>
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
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encuentra la ruta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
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
        <translation>Haz clic aquí cuando estés listo para grabar</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Haz clic aquí cuando estés listo para otra imagen</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Haz clic aquí cuando hayas terminado tu historia</translation>
    </message>
    <message>
        <source>Start recording again</source>
        <translation>Volver a grabar</translation>
    </message>
    <message>
        <source>Click here to start recording</source>
        <translation>Haz clic aquí para grabar</translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation>Pausar la grabación</translation>
    </message>
    <message>
        <source>Click here to pause your recording</source>
        <translation>Haz clic aquí para pausar tu grabación</translation>
    </message>
    <message>
        <source>End the recording now</source>
        <translation>Terminar la grabación ya</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Haz clic para volver al menú</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Encender y apagar la voz.</translation>
    </message>
    <message>
        <source>%1.    Current Picture Displayed:%2     Tried to save as: %3</source>
        <extracomment>%1 is a technical error line, %2 and %3 are file paths; for the teacher.</extracomment>
        <translation>%1.    Imagen mostrada:%2     Se intentó guardar como: %3</translation>
    </message>
    <message>
        <source>Your recording could not be kept</source>
        <translation>No se pudo guardar tu grabación</translation>
    </message>
    <message>
        <source>The place your recording was being saved to has gone, and Parlara could not keep it on this computer either (%1). Please tell your teacher.</source>
        <translation>El sitio donde se guardaba tu grabación ha desaparecido, y Parlara tampoco pudo guardarla en este ordenador (%1). Díselo a tu profe.</translation>
    </message>
    <message>
        <source>Your recording was kept</source>
        <translation>Tu grabación se ha guardado</translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher.</source>
        <translation>Tu grabación se ha guardado en este ordenador en %1. Díselo a tu profe.</translation>
    </message>
    <message>
        <source>Here&apos;s where you record things</source>
        <translation>Aquí grabas</translation>
    </message>
    <message>
        <source>Click the kind of story your want to tell</source>
        <translation>Haz clic en el tipo de historia que quieres contar</translation>
    </message>
    <message>
        <source>Choose something to talk about </source>
        <translation>Elige de qué quieres hablar </translation>
    </message>
    <message>
        <source>Click the pictures you want to use</source>
        <translation>Haz clic en las imágenes que quieres usar</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Use these pictures</source>
        <translation>Usar estas imágenes</translation>
    </message>
    <message>
        <source>Click when you have made your choice</source>
        <translation>Haz clic cuando hayas elegido</translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation>Problema en Parlara</translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen in Network options. This needs to be changed before you can make recordings - sorry.</source>
        <translation>Parlara no puede guardar en la carpeta de grabaciones elegida en las opciones de red. Hay que cambiarlo antes de poder grabar. Lo sentimos.</translation>
    </message>
    <message>
        <source>There is not enough room left on the disk to save a recording. Please ask your teacher to make some room: Parlara needs at least %1 MB free in the saved recordings folder.</source>
        <translation>No queda bastante espacio en el disco para grabar. Pide a tu profe que haga sitio: Parlara necesita al menos %1 MB libres en la carpeta de grabaciones.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Grupo de imágenes vacío</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>El grupo que has elegido no tiene imágenes. Elige otro.</translation>
    </message>
    <message>
        <source>You are already recording</source>
        <translation>Ya estás grabando</translation>
    </message>
    <message>
        <source>Click here to start recording again</source>
        <translation>Haz clic aquí para seguir grabando</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>¿Parar la grabación?</translation>
    </message>
    <message>
        <source>You can stop recording and save your work, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Puedes parar y guardar tu trabajo, pero después no podrás seguir con esta grabación. ¿Seguro que quieres parar?</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>The microphone stopped</source>
        <translation>El micrófono se ha parado</translation>
    </message>
    <message>
        <source>There is no more room to save your recording, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>No queda sitio para tu grabación, así que Parlara ha dejado de grabar. Lo que has dicho hasta ahora está guardado. Díselo a tu profe.</translation>
    </message>
    <message>
        <source>The microphone has stopped working, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation>El micrófono ha dejado de funcionar, así que Parlara ha dejado de grabar. Lo que has dicho hasta ahora está guardado. Díselo a tu profe.</translation>
    </message>
    <message>
        <source>The sound could not be saved</source>
        <translation>No se pudo guardar el sonido</translation>
    </message>
    <message>
        <source>The school network is not answering. Keep talking: your recording goes on, on this computer.</source>
        <translation>La red del colegio no responde. Sigue hablando: tu grabación continúa, en este ordenador.</translation>
    </message>
    <message>
        <source> The recordings folder may also still hold it, as &quot;%1&quot;.</source>
        <translation> La carpeta de grabaciones también puede tenerla todavía, como «%1».</translation>
    </message>
    <message>
        <source> Its sound could not be kept here: what was recorded is in the recordings folder, as &quot;%1&quot;.</source>
        <translation> Su sonido no se pudo guardar aquí: lo grabado está en la carpeta de grabaciones, como «%1».</translation>
    </message>
    <message>
        <source>Saving your recording...</source>
        <extracomment>Written to its folder (saved), not recorded: the recording has ended.</extracomment>
        <translation>Guardando tu grabación...</translation>
    </message>
</context>
<context>
    <name>parlara::SpeedPanel</name>
    <message>
        <source>Slide to make the sound slower or faster</source>
        <translation>Desliza para que el sonido vaya más lento o más rápido</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Con la tecla Esc paras y sigues.</translation>
    </message>
    <message>
        <source>Escape: pause, and again to go on.
F5 slower, F6 faster. F7 picture before, F8 next picture.
Tab to the letters, arrows to move, Enter to type.</source>
        <translation>Esc: pausa, otra vez: seguir.
F5 más lento, F6 más rápido. F7 imagen anterior, F8 siguiente.
Tab a las letras, flechas para moverte, Intro para escribir.</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The playing speed; %1 is a number (100 is the usual speed). Write the percent as your language does (French: &quot;%1 %&quot; with a space).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>parlara::TranscriptionWindow</name>
    <message>
        <source>Had a problem with that recording, please choose another. </source>
        <translation>Hubo un problema con esa grabación, elige otra. </translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Elige un cuento para escribir</translation>
    </message>
    <message>
        <source>Chose the story you want to type out</source>
        <translation>Elige el cuento que quieres escribir</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Haz clic para empezar a escribir tu cuento</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Haz clic para volver al menú</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Desliza la barra para cambiar el volumen</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Escuchar </translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pausa y 5 segundos atrás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 segundos atrás</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 segundos atrás</translation>
    </message>
    <message>
        <source>Sorry - could not load that recording, please try another. %1.</source>
        <translation>Lo siento, no se pudo cargar esa grabación, prueba otra. %1.</translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Escribe tu cuento</translation>
    </message>
    <message>
        <source>Problem with your recording...</source>
        <translation>Problema con tu grabación…</translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation>No hay ningún archivo de sonido para esta grabación.</translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation>El archivo de sonido está dañado.</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Escribe aquí tu cuento</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Guardar lo que has escrito</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Imprimir lo que has escrito</translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Copiar lo que has escrito al portapapeles</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Have you saved your work?</source>
        <translation>¿Has guardado tu trabajo?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your work.</source>
        <translation>Haz clic en Sí si ya lo has guardado y quieres ir al menú. Haz clic en No para volver y guardarlo.</translation>
    </message>
    <message>
        <source>Your typing from last time is back, so you can carry on.</source>
        <translation>Ha vuelto lo que escribiste la última vez, puedes seguir.</translation>
    </message>
</context>
<context>
    <name>parlara::VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Desliza la barra para cambiar el volumen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
</TS>
