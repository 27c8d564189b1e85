<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>AI could not make a timeline from that. Try saying it another way.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Make a timeline with AI</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>Write your day in your own words and AI lays out the blocks</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>Change icon and color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>open now</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Coding</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>Nothing picked: only the file manager will stay open.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>Name it and pick its apps</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>Only the apps you pick stay open during a focus block. Everything else hides until the break.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>Block name, for example Study</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Block name</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Search apps</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>%n apps allowed. The file manager and Settings always stay open.</numerusform>
            <numerusform>%n apps allowed. The file manager and Settings always stay open.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>Apps you can use</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>Apps that hide</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>All apps</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Open now</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Search apps</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>Pause the timer when I step away</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>Stops counting when the keyboard and mouse are idle for a while.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 chosen</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>Everything not chosen here hides during the block. The file manager and Orvane always stay.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>Only the apps chosen here hide during the block. Everything else works.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>Block name, e.g. Check email</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Block name</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>One minute less</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>One minute more</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>Every timeline with this block uses this length.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>Duplicate block</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Delete block</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>Delete this block</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>Take it off every timeline first, and stop it if it is running.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>Not in a timeline yet</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> copy</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 can be used. Click to hide it.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 hides. Click to allow it.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>Nothing chosen yet. Open All apps and click the ones you want.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>No apps found.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>Timer only</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>Arms up (camera)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>Stand up and sit down (camera)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>Side bend (camera)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>Neck stretch (camera)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>Walk away from the computer</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>How long</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>How many</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>Screen closed · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>Closed · exercise %1 s</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>Open · free time %1 min</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>Next block, after %1</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Your file</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silent</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>Block starts</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>How this block goes</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>Exercise, then free time</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>Closed the whole block</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>The exercise is as long as the block, so there is no free time after it.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>Shown on the closed screen, e.g. how to do the exercise.</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>What happens on your computer</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>This block is running. A new mode applies the next time it starts.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>Opens in its own window when the block starts. You can close it.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>What the screen shows</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>Without a picture or video the screen shows only the timer.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>Sound when the block starts</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>Click to choose and hear it</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>Fits this block</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>All sounds</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>Use my own sound file…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>Sounds are off in Settings.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>In %n timeline</numerusform>
            <numerusform>In %n timelines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutes</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n times</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>Closed · until %n reps</numerusform>
            <numerusform>Closed · until %n reps</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>More</translation>
    </message>
</context>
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
    <name>BlockPalette</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Add %1 at the end of the timeline</source>
        <translation>Add %1 at the end of the timeline</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>Add %1, %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>Deleted block</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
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
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>Back to work</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>Allow %1</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>Not now, %1 can wait</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>Again? %1 is still on pause</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>Try %1. Stay with it, you are doing well</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 opens in %2 min, when “%3” ends.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1% done</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>Tries in this block: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>Adds %1 to this block&apos;s allowed apps for this session</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 is blocked. It opens in %n minutes.</numerusform>
            <numerusform>%1 is blocked. It opens in %n minutes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>New block</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>Choose a block</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>Or make a new one: a name, a length and what happens on your computer.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>keep moving</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Emergency exit</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>Stand up. Step away from the screen.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>Stand up</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>Stand up and stretch</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>Walk away for a minute</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>Stand up and sit down a few times.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>Raise your arms above your head, slowly.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>Bend to one side, then the other.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>Tilt your head gently to each shoulder.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>Step away from the computer. The screen opens when the block ends.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>Watch the video. The screen opens when the block ends.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>Look at the picture and rest. The screen opens when the block ends.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>Move a little. The screen opens when the time is up.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercise done</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Screen closed</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Next: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Skip break</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Skip in %1 s</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>Break, %n seconds left</numerusform>
            <numerusform>Break, %n seconds left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>Breathe in</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Breathe out</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>In for 4, out for 6</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>Coding</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → Rest ×%2 → Health</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>You&apos;re set</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 is ready</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>Here is how your sessions will go.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane lives in the tray</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>Build your own timeline</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Ready-made sets</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n minutes of focus</numerusform>
            <numerusform>%n minutes of focus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n apps stay open, the rest hide.</numerusform>
            <numerusform>%n apps stay open, the rest hide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>Then a %n minute break</numerusform>
            <numerusform>Then a %n minute break</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>First move for %n seconds, then the break is yours. %1</numerusform>
            <numerusform>First move for %n seconds, then the break is yours. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>Every %nth break is longer.</numerusform>
            <numerusform>Every %nth break is longer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Only work apps are open</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Distracting apps are hidden</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Free break, every app is open</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Screen closes: get up and move</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Only your video is on screen</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>Here is %1: %2 and %3. Change anything below, or ask me.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n work blocks</numerusform>
            <numerusform>%n work blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>%n breaks</numerusform>
            <numerusform>%n breaks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>Install the GNOME Shell extension</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>Installed. GNOME loads the extension at your next login.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>The GNOME Shell extension could not be set up.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane is not open.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>A timeline is already running.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>There is no timeline to start.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>The timeline did not start. Open Orvane to see why.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>Started %1.</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>Nothing is running.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>This timeline is strict. Use the emergency exit in Orvane.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>No blocks this week yet.</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>This week: %1.</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>Block %1 of %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>Each colored box is a block. Together, in order, they are a timeline.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Then it starts again from block 1.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>Each block plays its own sound when it starts, so you know without looking.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Main task</source>
        <translation>Main task</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>Only work apps</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Coffee break</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>All apps open</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>Everything comes back. A break with no guilt: chat, scroll, rest.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Screen closed</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>The screen closes for a minute so you stand up and stretch. Then it opens again.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>Only the lesson</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>Only your video fills the screen, so nothing pulls you away.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>Hidden until the block ends</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>Pick a ready-made one</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>for office, study, coding and more</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>Make your own blocks</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>any name, length and apps</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Make a timeline with AI</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>write your day, AI lays out the blocks</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>Decide once. Your computer does the rest.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>Your computer hides distractions while you work, and closes the screen when it is time to move.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>This is only an example. Your timeline is yours:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>Language. Orvane restarts to apply it.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>System language</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>Open Orvane at login</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>Choose a picture or a video to show during this block</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Pictures and videos</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>Choose a picture or video</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>Choose or drop a picture or video</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>Picture or video</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Replace…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Start with “%1”</source>
        <translation>Start with “%1”</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Start “%1”</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>Exercise done · free time</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>Ready for the next block</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Block %1 of %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Free rest</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Screen closed</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>Stand up and do the exercise. The screen opens again when it is done.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>Screen open</translation>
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
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>The block is over. Press Next block when you are ready.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>Paused while you were away. Press Resume when you are back.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>Pick a timeline, then press Start. Click a block to start from it.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>Times you opened a blocked app during focus today. None so far.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>Times you opened a blocked app during focus today. Most: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 min focused</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>Work blocks</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>Blocks that limit your apps, finished today, out of your daily goal.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Day streak</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>Days in a row with a screen-closing block done and none skipped</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Blocked tries</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>Open the weekly report by block</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>A block in this timeline was deleted. Edit the timeline.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Emergency exit</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Keep going</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>End rest now</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Next block</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Timelines</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>Stats, Help, Quit</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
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
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>Movement progress</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>Work block done</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>Break is over</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>The next block of your timeline is starting.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>Now</translation>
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
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Walk</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Coffee break</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>Lectures, homework, exam prep</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>Test yourself</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Homework</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>Study session</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>Homework evening</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>Office work</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>Email, documents, meetings</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>Email and chats</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Main task</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Eye break</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>Office day</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>Move every 30 min</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>Long coding blocks, code review</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>Focused coding</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>Code review</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>Long walk</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>Coding day</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>Short coding rounds</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Athlete</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>Home workouts, game analysis</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>Workout video</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Stretching</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>Game analysis</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>Training plan</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>Drink water</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Home workout</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>Training and analysis</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>Designer or creator</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>Design, video, music</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>Look for ideas</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>Creative day</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>Quick creative hour</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Writer</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>Articles, books, theses</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>Drafting and editing are kept apart: first write without the internet, then edit with it.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>Writing day</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>Editing session</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>Hard to focus</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>Short rounds, good for ADHD</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>Short task</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>Small reward</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>Short focus rounds</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>Tiny start</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>Language learner</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>Words, listening, speaking</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulary</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>Speak out loud</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>Language practice</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Daily words</translation>
    </message>
</context>
<context>
    <name>PickStep</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Open:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Hidden:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>none of the usual apps are installed. Add yours in Blocks.</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>Add your own video to this block later in Blocks.</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · repeats</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>Pick your first timeline</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>This is how it runs. The others are added too, to try later.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>Or make your own</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Make a timeline with AI</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>Build my own</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>Pick the length, the apps and the breaks yourself.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>Tell it about your day in your own words; it lays out the blocks.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>Needs a model server on this computer (Settings → Model server).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, starts at %2, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Drag to move</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>Next: %1, %2</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>ReadyStep</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Only work apps are open</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Distracting apps are hidden</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Free break, every app is open</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Screen closes: get up and move</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Only your video is on screen</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>The first block begins right away.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>Your timeline is ready</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>Press Start timeline. The blocks then run one after another on their own.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>Then it starts again from 1.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>What happens next</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>Press Start timeline</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>Listen for the sound</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>When a block ends, a sound plays and the next one starts by itself.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane is in the tray</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>Focus block</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Free rest</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>One round: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>Timelines</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>New timeline (your blocks in your order) or new block</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>New timeline…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>New block…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>Edit timeline…</translation>
    </message>
</context>
<context>
    <name>RoutineTimeline</name>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 min</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>Block %1: %2, %n minutes</numerusform>
            <numerusform>Block %1: %2, %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>Block %1: %2, %n minutes%3</numerusform>
            <numerusform>Block %1: %2, %n minutes%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> copy</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>Work starts</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>Rest starts</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>Health: time to move</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercise done</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>Blocked app</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>Timeline ends</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>Start the next focus block on its own</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>Keep apps blocked during the free part of a break</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>Play a sound when a block changes</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Play %1</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>Model server</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Time limit</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>Daily goal: %n block</numerusform>
            <numerusform>Daily goal: %n blocks</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>This is not a server address, such as http://127.0.0.1:8080.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>New block</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Welcome to Orvane</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Skip setup</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>Set up my day</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Pick at least one</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>Start later</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Save and start</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Start timeline</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>Start first block</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Build a timeline with AI</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>StartSound</name>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Rising bells</source>
        <translation>Rising bells</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Singing bowl</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>Wind chime</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>Digital beep</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Birds</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>Ocean wave</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>Coffee pour</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>Coach whistle</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>Drum roll</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silent</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Your file</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>Choose a sound to play when this block starts</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Sound files (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>Check email</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>Write code</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>Watch a lesson</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>No social media</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Coffee break</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>Pull-ups</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>Morning-Work</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Main task</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>My timeline</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Walk</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>StateDial</name>
    <message>
        <source>Session state</source>
        <translation>Session state</translation>
    </message>
</context>
<context>
    <name>StateRing</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>StatsPane</name>
    <message>
        <source>Last week</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>No blocks run yet.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>In blocks</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>Time spent in any block this week</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>Blocks that limit your apps</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Screen closed</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>Blocks that close the screen: exercise, walks, videos</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Free rest</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>Blocks with all apps open</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Blocked tries</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>Times a blocked app was opened this week</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1× · %2% of the week</translation>
    </message>
    <message>
        <source>%1: %2, %3×</source>
        <translation>%1: %2, %3×</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>Stop…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>Emergency exit…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Start “%1”</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>End rest now</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Next block</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Ready: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>Screen closed: get up and move</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>Exercise done · %1 min free</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Block over. Next one is waiting.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Paused: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · %2 min left</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>Make a timeline with AI…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>Timelines and Blocks…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>This week&apos;s report</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Show Log File</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Quit Orvane</translation>
    </message>
</context>
<context>
    <name>StepStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>Starts over after the last step</translation>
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
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>You press Skip break</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>The break ends at once</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane asks you to wait 30 seconds</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>Then you can press Skip break</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>The break ends</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>There is no Skip button</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>You stand up and move</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>Only then the break ends</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Skip break</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>Example: a break starts and you want to skip it</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Skip in %1 s</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>Gentle</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>One click skips a break or stops a session. Good for trying it out.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Firm</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>A break ends only after you move. To stop early you type a long sentence by hand.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>How strict should Orvane be?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>Reading your day…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>Finding your tasks…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>Measuring the time…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>Placing the breaks…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>AI is laying out your blocks</translation>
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
<context>
    <name>TimeStep</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Focus block</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>Move for</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>How long do you want to focus?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>Pick what fits your work. You can change it any time.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</translation>
    </message>
</context>
<context>
    <name>TimelineCanvas</name>
    <message>
        <source>%1. %2 · %3</source>
        <translation>%1. %2 · %3</translation>
    </message>
    <message>
        <source>Block %1: %2, %3</source>
        <translation>Block %1: %2, %3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>Back to 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>Drag blocks to change the order. Click one to edit it.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>Empty. Drag your blocks here, or click them below.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>Start timeline</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>Start with “%1”</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>One click opens a closed screen or stops the timeline.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>Opening a closed screen or stopping waits 30 seconds first.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>No blocks yet</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n block · %1</numerusform>
            <numerusform>%n blocks · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>repeats</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>Stop now</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>Next you build your own block.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Pick at least one</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>What do you do on your computer?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>Pick one or more. You get ready timelines for it, and you can change everything later.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Something else</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>Build my own block</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>You get %1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n timelines</numerusform>
            <numerusform>%n timelines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blocks</numerusform>
            <numerusform>%n blocks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>Set the address of a model server on this computer in Settings → Model server, then open this again.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>The model server&apos;s model is not ready yet. Try again in a few minutes.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>The model server on this computer is not answering.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Build with AI</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>Describe your day…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Build a timeline with AI</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>Runs on this computer. Nothing leaves it.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>Try one of these</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>Workday from 9 to 1: email first, then reports, a short walk every hour</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>Study for an exam for 3 hours with short quizzes</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>Short focus rounds, I get distracted easily</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>A home workout video, then 2 hours of writing</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>Ready-made sets have timelines for students, office work, developers, athletes and more.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>Add timeline</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>Ask AI for a change…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>Your blocks</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>Your blocks: click one, or drag it onto the timeline</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>New block</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>Timeline name</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Add block</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>Longer breaks</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>Shorter breaks</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>Walk in the breaks</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>Shorter work blocks</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>Make the work blocks shorter</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>Add more breaks</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>Drag to move</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>Change what this block does</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Block name</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>Five minutes less</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>Five minutes more</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>Emergency exit</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>Type the sentence below to end the session. It will show as an emergency exit in your stats.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Type here</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>End session</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>Timelines</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>Timelines and Blocks</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>Library tabs</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>A timeline is your blocks in your order. Start it from the panel.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>A block is a stretch of time with a name, a length and a rule for your computer.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>Where your time went, block by block.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>A strict break is running</translation>
    </message>
</context>
<context>
    <name>orvane::app::LoopingVideo</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>orvane::app::OverlayBreakPresenter</name>
    <message>
        <source>Break</source>
        <translation>Break</translation>
    </message>
</context>
<context>
    <name>orvane::app::PackGallery</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>added</source>
        <translation>added</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Ready-made sets</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>Each set adds blocks and timelines for one kind of day. Change anything after.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>Add this set</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>Already in your library</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Timelines</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>repeats</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>You have it</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>Added %n timelines</numerusform>
            <numerusform>Added %n timelines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>How it goes</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>Then the timeline ends and every app opens.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Then it starts again from block 1.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>New block</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>New timeline</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>Weekly report</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Previous week</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Next week</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>Nothing this week yet</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>Start a timeline from the panel. Every block you run shows up here.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Start timeline</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>By block</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>By day</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>Choose the picture or video again for this block.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>No model server on this computer can be used.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>Timeline editor</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Timeline name</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>One round: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>Stops at the end</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>Running: changes apply next start</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blocks</numerusform>
            <numerusform>%n blocks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>Move earlier</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>Move later</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>Add again</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>Take off the timeline</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>Swap block</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Edit block</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>Change its name, length, apps or media. Every timeline with it updates.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>After the last block</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>Strictness</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Gentle</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Firm</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>Delete timeline</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Start timeline</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Block %1 of %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>Starts at the selected block.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>A timeline is already running.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>New timeline</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>An empty timeline: name it and add blocks</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Build with AI</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>Describe your day and AI lays out the blocks</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Ready-made sets</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>Blocks and timelines for students, office work, developers, athletes and more</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>Choose a timeline</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>Or make a new one with any name.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>Minutes by day</translation>
    </message>
</context>
<context>
    <name>orvanectl</name>
    <message>
        <source>Usage: orvanectl COMMAND
Drives the running Orvane; meant for terminals and keyboard shortcuts.

  start [NAME|ID]   Start timeline (the selected one when none is named)
  stop              Stop
  skip-break        Skip break
  report            This week
  timelines [TEXT]  The timelines, or those whose name contains TEXT
  show              Open Orvane
  --help            This help

Exit status: 0 done, 2 wrong usage, 3 Orvane is not open, 4 a timeline is already
running, 5 no timeline to start, 6 the timeline did not start.</source>
        <translation>Usage: orvanectl COMMAND
Drives the running Orvane; meant for terminals and keyboard shortcuts.

  start [NAME|ID]   Start timeline (the selected one when none is named)
  stop              Stop
  skip-break        Skip break
  report            This week
  timelines [TEXT]  The timelines, or those whose name contains TEXT
  show              Open Orvane
  --help            This help

Exit status: 0 done, 2 wrong usage, 3 Orvane is not open, 4 a timeline is already
running, 5 no timeline to start, 6 the timeline did not start.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>Try &apos;orvanectl --help&apos;.</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane gave no list of timelines.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start takes one timeline, by name or id; put a name with blanks in quotes.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>No timeline is named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>&quot;%1&quot; names several timelines; give one of these names or ids:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines takes at most one text; put text with blanks in quotes.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>A command is missing.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unknown command &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 takes no arguments.</translation>
    </message>
</context>
</TS>
