<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small German catalogue for the tests that switch the language while the app runs. -->
<TS version="2.1" language="de_DE">
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Noch %n Minute</numerusform>
            <numerusform>Noch %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>Indigoblau</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Nur diese Apps</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Nur %n App</numerusform>
            <numerusform>Nur %n Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Bildschirm zu bis: %1</translation>
    </message>
    <message>
        <source>stand up %1 s</source>
        <translation>%1 s aufstehen</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Bildschirm zu</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · Video</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Gelöschter Arbeitsblock</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Zeitplan fertig</translation>
    </message>
</context>
</TS>
