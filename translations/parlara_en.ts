<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ClassList</name>
    <message numerus="yes">
        <source>Yes (%n words)</source>
        <extracomment>In the column &quot;Typed out&quot;: the recording was typed out, in so many words.</extracomment>
        <translation>
            <numerusform>Yes (%n word)</numerusform>
            <numerusform>Yes (%n words)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassVideos</name>
    <message numerus="yes">
        <source>%n of these videos are already in that folder. Replace them?</source>
        <extracomment>Yes replaces them, No keeps them and makes only the others.</extracomment>
        <translation>
            <numerusform>%n of these videos is already in that folder. Replace it?</numerusform>
            <numerusform>%n of these videos are already in that folder. Replace them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) saved in %1.</source>
        <translation>
            <numerusform>%n video saved in %1.</numerusform>
            <numerusform>%n videos saved in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) could not be made:</source>
        <translation>
            <numerusform>%n video could not be made:</numerusform>
            <numerusform>%n videos could not be made:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n video(s) not made.</source>
        <translation>
            <numerusform>Cancelled: %n video not made.</numerusform>
            <numerusform>Cancelled: %n videos not made.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DroppedPictures</name>
    <message numerus="yes">
        <source>%n pictures were added to %1:</source>
        <extracomment>%n pictures (never 1: that has a text of its own) the teacher dragged into the picture set %1; the list of them follows.</extracomment>
        <translation>
            <numerusform>%n picture was added to %1:</numerusform>
            <numerusform>%n pictures were added to %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>parlara::ClassRecordingsWindow</name>
    <message numerus="yes">
        <source>%n recording(s) shown of %1</source>
        <extracomment>%n recordings are shown, out of the %1 of the class (the others are filtered out).</extracomment>
        <translation>
            <numerusform>%n recording shown of %1</numerusform>
            <numerusform>%n recordings shown of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) shown of %1 so far; still reading...</source>
        <extracomment>The list is still being read (from a network share, say): more rows are coming.</extracomment>
        <translation>
            <numerusform>%n recording shown of %1 so far; still reading...</numerusform>
            <numerusform>%n recordings shown of %1 so far; still reading...</numerusform>
        </translation>
    </message>
</context>
</TS>
