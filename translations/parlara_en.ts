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
</context>
</TS>
