<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Only these apps</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>Block these apps</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>All apps open</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>Block every app</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>Only a video or picture</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>You can use only the apps you pick. Every other app hides.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>The apps you pick hide. Everything else works.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>Nothing is blocked. A free break.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>The screen closes. Get up and move, or step away until the block ends.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>The screen shows only your video or picture until the block ends.</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>stand up %1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n rep</numerusform>
            <numerusform>%n reps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>walk away %1 s</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · video</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · picture</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Only %n app</numerusform>
            <numerusform>Only %n apps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>%n app blocked</numerusform>
            <numerusform>%n apps blocked</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>All apps open</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Screen closed</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Screen closed until: %1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>Choose a video or picture</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>Only the picture</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>Only the video</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Screen closed</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercise done</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Exercise done. The rest of this block is free time.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Block over</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Block over. Next one is waiting.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Timeline done</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>Nice work. Every app is open again.</translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Slate</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Deleted Work block</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minute left</numerusform>
            <numerusform>%n minutes left</numerusform>
        </translation>
    </message>
</context>
</TS>
