<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccentKeySets</name>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not a set of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names both all keys and languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no set of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent Keys Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the accent keys file %1: %2. The transcription window shows all 65 accent keys for now, and the file was left as it is. A teacher can choose the keys again in the Options screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara was trying to save the accent keys for typing, but had a problem: %1 (%2). The keys chosen stay in use until Parlara ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Admin</name>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara is currently set up for a single PC. If you are running on a network, please refer to the Network Options via the Options screen and the teacher&apos;s guide (its button is in the Options screen).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara could not reach the admin folder you set:
%1
It may be on a network or a drive that is not connected yet, or it may have been moved. This time Parlara uses its own folder %2 and changes no settings; recordings made now are saved there. The next start uses the admin folder again once it can be reached. If it is gone for good, choose another with &quot;Change network options&quot; in the Options screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara could not write to its application folder %1, so it keeps its data in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara was trying to save its current options, but had a problem: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder name %1 holds a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find the save recordings folder in the current location. Changing to original installed location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find save recordings folder in the original location. Recommend you re-install Parlara</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminMove</name>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lies inside %1, whose data it would hold. Please choose a folder outside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough room there: the data needs %1, and %2 are free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its application folder %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>a recording is already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no recording is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the sound file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no microphone (is the sound server running?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full: no more sound could be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound server went away: the microphone stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk refused part of the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save %1 (%2); the sound is kept in %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of Form %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure %3 of Module %4</source>
        <comment>%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayMode</name>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer must be restarted in order for the graphics mode to work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graphics mode is not supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: parlara --export-video FOLDER.story OUT.mp4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Parlara file problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the file you are trying to read from: 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to read from: 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the drive you are trying to write to in 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t find the folder you are trying to write to in 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara was not able to write to this folder:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderHandle</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderOpening</name>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara could not open this folder in the file manager:
%1
No file manager seems to be installed. You can open the folder yourself with any program that shows files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptRecordings</name>
    <message>
        <source>cannot make %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sound was found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording was kept on this computer because its recordings folder could not be reached: %1 (copy it into the recordings folder to hear it).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>it is a link to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names more than one language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names &quot;%1&quot;, which is not one of Parlara&apos;s languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the language file %1: %2. Parlara speaks the desktop&apos;s language for now, and the file was left as it is. A teacher can choose the language again in the Options screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara was trying to save the language of its windows, but had a problem: %1 (%2). The language chosen stays in use until Parlara ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such sound file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the sound file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound server did not pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound server did not resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing is playing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetafileRenderer</name>
    <message>
        <source>The metafile ends inside its header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a Windows metafile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile does not say how large it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile&apos;s frame is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to draw.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mp4Writer</name>
    <message>
        <source>This computer&apos;s FFmpeg has no H.264 encoder (libx264)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video encoder could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video encoder could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video stream could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture converter could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg has no AAC encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound encoder could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound encoder could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound stream could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound converter could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording&apos;s format cannot be made into a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP4 writer could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video file could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frame has the wrong size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound could not be converted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture sets folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symbols folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>endings folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved speech folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 holds a line break, which the options file cannot keep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video cannot be saved in &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video could not be saved as &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureJumps</name>
    <message>
        <source>Go to where picture %1 was shown (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>There is no picture to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Quality %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden: a link to another folder, not the set&apos;s own</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureShow</name>
    <message>
        <source>This is not a picture file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile is too large to be a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Path/File access error: the picture lies outside its picture set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error: not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingPicker</name>
    <message>
        <source>Choose a story to listen to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>not a WAV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sound data in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara found a recording that was not finished and kept it as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfinished recording kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAsVideo</name>
    <message>
        <source>Save as video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the video of &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; is saved as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video of &quot;%1&quot; could not be made. %2 Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Tell your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryFollower</name>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryTimeline</name>
    <message>
        <source>The timing file is damaged: &quot;%1&quot; is not a time (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leaves it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leaves out pictures %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryVideo</name>
    <message>
        <source>&quot;%1&quot; is not a recording: there is no such folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: its name does not end in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording &quot;%1&quot; holds no sound file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; is damaged: it cannot be read as a sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timing file of &quot;%1&quot; cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimingFields</name>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingOutput</name>
    <message>
        <source>Save your typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your typing could not be saved in
%1
(%2).
It is still here: please try another name or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer to print on. Please ask your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your typing could not be sent to the printer %1. Please ask your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your typing was sent to the printer %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WavStreamWriter</name>
    <message>
        <source>unsupported sound format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk refused the sound file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeyFrame</name>
    <message>
        <source>Accent keys for Type something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All 65 keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All 65 accent keys: the accented capitals and small letters of many languages, ß ¡ « » ¿ „</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::AccentKeys</name>
    <message>
        <source>Type %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::FolderProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Parlara  found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::GuideWindow</name>
    <message>
        <source>Parlara teacher&apos;s guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s guide could not be found. It belongs in:
%1
Installing Parlara again puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::IntroWindow</name>
    <message>
        <source>Parlara introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::LevelMeterBar</name>
    <message>
        <source>How loud the microphone hears you</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::MainMenu</name>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell your story about pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to a story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type out a story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test your microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish and close Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recordings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t saved any recordings yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::MessageBox</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::MicrophoneCheckWindow</name>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads,volume etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the microphone check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone has stopped working. Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speakers have stopped working. Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That was a minute, so the test recording has stopped. Press Play to hear it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::NamingWindow</name>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give your recording a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace a recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name you have chosen for you recording is already being used. Your current recording will replace it. Click Yes to go on saving, No to choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all of your recording was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pictures and what Parlara could save of your sound have been kept, but not everything you said could be saved. Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have finished recording!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pictures and everything you said have been recorded. Now it is time to play them back!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound was recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pictures have been kept, but Parlara could not record any sound. Please ask your teacher to check the microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recording is safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara could not give your recording that name, so it has been kept as &quot;%1&quot;. Your teacher can give it a new name later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::NetworkSetupWindow</name>
    <message>
        <source>Parlara Networking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Parlara is working the way you want, don&apos;t touch any of this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To run Parlara on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved speech will be copied and the saved speech location changed if the speech folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Recordings folder  (pupil-writable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Saved Speech folder is where pupils speech and pictures are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara Save setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t write the file %1, which tells it where its admin folder is%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara admin message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara Admin/Save folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara&apos;s admin. folder is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara&apos;s Saved Speech folder is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current admin path is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara can&apos;t write to its application folder %1, where it keeps the file that names its admin folder%2. Nothing has been changed: the admin folder is still %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created Directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 What was copied has been removed. Nothing has been changed: the admin folder is still %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara couldn&apos;t move its data to %1: %2 Nothing has been changed: the admin folder is still %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current admin folder is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing saved speech location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved speech folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copying was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen. This needs to be changed before you finish here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Parlara screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::OptionsWindow</name>
    <message>
        <source>Parlara Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow recording to be finished at any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. Un-tick this to have pictures shown in random order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use additional keyboard support in Talk and Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 800x600 screen (requires re-start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make pupil windows movable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows pupils to drag windows on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font for Type something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the selected recording&apos;s folder to access files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the top level recording folder to see all the recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a video of the selected recording to share with families</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to set up Parlara, its folders and picture sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now %1, none of these: choose one to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Yes to delete &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 (%2) Parlara couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to choose a recording from the list to save as a video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of Parlara&apos;s windows on every computer of the class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::PasswordPrompt</name>
    <message>
        <source>Parlara Teacher Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpButton</name>
    <message>
        <source>Picture %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::PictureJumpRow</name>
    <message>
        <source>Earlier pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::PictureOrganiser</name>
    <message>
        <source>Parlara picture set problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open picture set folders in the file manager to access files directly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the chosen picture set&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open top level of story folders in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the shown picture out of the set (it is kept in &quot;hidden&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back every picture taken out of the set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop new pictures here... Click &apos;Save picture&apos; to add them </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a picture from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the new picture into the set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 (%2) trying to &apos;%3&apos; on Form %4. This means there was some problem loading this particular picture. If you have tried to drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If it&apos;s already part of a picture set, you should remove it using Open selected.</source>
        <extracomment>%3 is a procedure&apos;s name and %4 a form&apos;s name: both stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select a picture set to browse from the list on the left, or create a new one before you can do this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organise picture sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name of the new picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new picture set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create the set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back without a new set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragged picture file - unsaved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted from clipboard - unsaved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name for the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture&apos;s name cannot begin with a full stop: the picture would be hidden and no list would show it. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a picture called %1 in this set. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara could not save the picture as %1 (%2). Try another name, or check that the set&apos;s folder can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture set %1 is no longer in %2. It may have been moved or deleted. The list of picture sets has been read again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;hidden&quot; of this picture set is a link to another place: %1
Parlara moves pictures only into a set&apos;s own &quot;hidden&quot; folder, so nothing was moved. Replace the link with an ordinary folder to take pictures out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be brought back and are still in the folder &quot;hidden&quot;:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture set&apos;s name cannot begin with a full stop: the set would be hidden and no list would show it. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara could not create the picture set folder %1. Try another name, or check that the picture sets folder can be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::PlayerWindow</name>
    <message>
        <source>Problem with your recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to play </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to pause or un-pause </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play  Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem loading your recording (no timing information). Please choose another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound did not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara could not play the sound. Please ask your teacher to check the speakers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to what you said</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::RecordingPicker</name>
    <message>
        <source>Back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::RecordingWindow</name>
    <message>
        <source>Click here when you are ready to start recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to start recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to pause your recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the recording now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.    Current Picture Displayed:%2     Tried to save as: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recording could not be kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The place your recording was being saved to has gone, and Parlara could not keep it on this computer either (%1). Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recording was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recording was kept on this computer in %1. Please tell your teacher. Its sound could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here&apos;s where you record things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the kind of story your want to tell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose something to talk about </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the pictures you want to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click when you have made your choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlara can&apos;t save into the saved recordings folder you have chosen in Network options. This needs to be changed before you can make recordings - sorry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough room left on the disk to save a recording. Please ask your teacher to make some room: Parlara needs at least %1 MB free in the saved recordings folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to start recording again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can stop recording and save your work, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no more room to save your recording, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone has stopped working, so Parlara has stopped recording. What you said until now has been kept. Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::SpeedPanel</name>
    <message>
        <source>Slide to make the sound slower or faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape: pause, and again to go on.
F5 slower, F6 faster. F7 picture before, F8 next picture.
Tab to the letters, arrows to move, Enter to type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::TranscriptionWindow</name>
    <message>
        <source>Had a problem with that recording, please choose another. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose the story you want to type out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry - could not load that recording, please try another. %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem with your recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find a sound file to play for this recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound would not start. Please check that the speakers are working, then press Play again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you saved your work?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your typing from last time is back, so you can carry on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>parlara::VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
