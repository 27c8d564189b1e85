<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
