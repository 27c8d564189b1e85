<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>Die KI konnte daraus keinen Zeitplan erstellen. Versuch es mit anderen Worten.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Zeitplan mit KI erstellen</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>Beschreib deinen Tag in eigenen Worten, und die KI plant die Blöcke</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>Symbol und Farbe ändern</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>gerade offen</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>Nichts gewählt: Nur der Dateimanager bleibt offen.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>Benennen und Apps wählen</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>Nur die gewählten Apps bleiben in einem Fokusblock offen. Alles andere wird bis zur Pause ausgeblendet.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>Name des Blocks, zum Beispiel Lernen</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Name des Blocks</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>Das ist dein erster Arbeitsblock: die Apps, die beim Arbeiten offen bleiben. Weitere fügst du später mit + im Menü hinzu, z. B. Lernen oder Programmieren.</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps suchen</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>%n App erlaubt. Der Dateimanager und die Einstellungen bleiben immer offen.</numerusform>
            <numerusform>%n Apps erlaubt. Der Dateimanager und die Einstellungen bleiben immer offen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>Apps, die du nutzen kannst</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>Ausgeblendete Apps</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle Apps</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Gerade offen</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps suchen</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>Timer anhalten, wenn ich weggehe</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>Hört auf zu zählen, wenn Tastatur und Maus eine Weile nicht benutzt werden.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>Alles, was hier nicht gewählt ist, wird während des Blocks ausgeblendet. Der Dateimanager und Orvane bleiben immer.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>Nur die hier gewählten Apps werden während des Blocks ausgeblendet. Alles andere funktioniert.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>Name des Blocks, z. B. E-Mails lesen</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Name des Blocks</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>Eine Minute weniger</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>Eine Minute mehr</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>Jeder Zeitplan mit diesem Block nutzt diese Dauer.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>Block duplizieren</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Block löschen</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>Diesen Block löschen</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>Nimm ihn zuerst aus jedem Zeitplan und stopp ihn, wenn er läuft.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>Noch in keinem Zeitplan</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 ist nutzbar. Zum Ausblenden klicken.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 wird ausgeblendet. Zum Erlauben klicken.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>Noch nichts gewählt. Öffne „Alle Apps“ und klick auf die gewünschten.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>Keine Apps gefunden.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>Nur Timer</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>Arme hoch (Kamera)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>Aufstehen und hinsetzen (Kamera)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>Seitbeuge (Kamera)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>Nacken dehnen (Kamera)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>Vom Computer weggehen</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Wie lange</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Wie oft</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>Bildschirm zu · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>Zu · Übung %1 s</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>Offen · %1 Min. frei</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>Nächster Block, nach %1</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Vorgeschlagen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Eigene Datei</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>Block beginnt</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>So läuft dieser Block ab</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>Übung, dann freie Zeit</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>Den ganzen Block zu</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>Die Übung dauert so lange wie der Block, danach bleibt also keine freie Zeit.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>Wird auf dem geschlossenen Bildschirm gezeigt, z. B. wie die Übung geht.</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>Der Bildschirm schließt sich, bis du die Übung machst. Dann öffnet er sich, und der Rest des Blocks ist eine freie Pause.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>Der Bildschirm bleibt die vollen %1 zu. Keine Übung nötig. Gut für einen Spaziergang oder echte Erholung.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>Was auf deinem Computer passiert</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>Dieser Block läuft. Ein neuer Modus gilt ab seinem nächsten Start.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>Öffnet sich beim Start des Blocks in einem eigenen Fenster. Du kannst es schließen.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>Was der Bildschirm zeigt</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>Eine Lektion, ein Training zum Mitmachen, ein ruhiges Bild. Es füllt den Bildschirm für den ganzen Block.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>Ohne Bild oder Video zeigt der Bildschirm nur den Timer.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>Klang beim Start des Blocks</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>Zum Wählen und Anhören klicken</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>Passt zu diesem Block</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>Alle Klänge</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>Eigene Audiodatei verwenden …</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Erneut abspielen</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>Klänge sind in den Einstellungen ausgeschaltet.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>In %n Zeitplan</numerusform>
            <numerusform>In %n Zeitplänen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>Zu · bis %n Wdh.</numerusform>
            <numerusform>Zu · bis %n Wdh.</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Nur diese Apps</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>Diese Apps sperren</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Alle Apps offen</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>Alle Apps sperren</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>Nur ein Video oder Bild</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>Du kannst nur die gewählten Apps nutzen. Alle anderen werden ausgeblendet.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>Die gewählten Apps werden ausgeblendet. Alles andere funktioniert.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>Nichts ist gesperrt. Eine freie Pause.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>Der Bildschirm schließt sich. Steh auf und beweg dich oder geh weg, bis der Block endet.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>Der Bildschirm zeigt nur dein Video oder Bild, bis der Block endet.</translation>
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
        <translation>%1 ans Ende des Zeitplans anfügen</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>%1 hinzufügen, %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>Gelöschter Block</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegung</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>%1 s aufstehen</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n Wiederholung</numerusform>
            <numerusform>%n Wiederholungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>%1 s weggehen</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · Video</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · Bild</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Nur %n App</numerusform>
            <numerusform>Nur %n Apps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>%n App gesperrt</numerusform>
            <numerusform>%n Apps gesperrt</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Alle Apps offen</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Bildschirm zu</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Bildschirm zu bis: %1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>Video oder Bild wählen</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>Nur das Bild</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>Nur das Video</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>Zurück zur Arbeit</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>%1 erlauben</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>Nicht jetzt, %1 kann warten</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>Schon wieder? %1 ist noch pausiert</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>Versuch %1. Bleib dran, du machst das gut</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 öffnet sich in %2 Min., wenn „%3“ endet.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1 % geschafft</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>Versuche in diesem Block: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>Fügt %1 für diese Sitzung zu den erlaubten Apps dieses Blocks hinzu</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 ist gesperrt und öffnet sich in %n Minute.</numerusform>
            <numerusform>%1 ist gesperrt und öffnet sich in %n Minuten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Neuer Block</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>Wähle einen Block</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>Oder erstelle einen neuen: einen Namen, eine Dauer und was auf deinem Computer passiert.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>bleib in Bewegung</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Notausgang</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>Steh auf. Geh weg vom Bildschirm.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>Aufstehen</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>Aufstehen und dehnen</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>Eine Minute weggehen</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>Steh ein paarmal auf und setz dich wieder.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>Heb die Arme langsam über den Kopf.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>Neig dich zur einen Seite, dann zur anderen.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>Neig den Kopf sanft zu jeder Schulter.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>Geh weg vom Computer. Der Bildschirm öffnet sich, wenn der Block endet.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>Schau dir das Video an. Der Bildschirm öffnet sich, wenn der Block endet.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>Schau dir das Bild an und ruh dich aus. Der Bildschirm öffnet sich, wenn der Block endet.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>Beweg dich ein wenig. Der Bildschirm öffnet sich, wenn die Zeit um ist.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Übung geschafft</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Bildschirm zu</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Als Nächstes: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pause überspringen</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Überspringen in %1 s</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>Pause, noch %n Sekunde</numerusform>
            <numerusform>Pause, noch %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>Einatmen</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Ausatmen</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>4 ein, 6 aus</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → Erholung ×%2 → Gesundheit</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 ist bereit</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>So laufen deine Sitzungen ab.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane wohnt im Systemabschnitt</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>Klick auf das Symbol mit den zwei Ringen in der Leiste deines Desktops, um zu starten, zu stoppen oder Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>Erstelle deinen eigenen Zeitplan</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>Dein Block läuft im Wechsel mit einer kurzen Erholung danach. Füge weitere Blöcke hinzu (Kaffeepause, Klimmzüge …) und setz sie in beliebiger Reihenfolge in einen Zeitplan mit beliebigem Namen.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Fertige Sets</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>Unter Zeitpläne → Fertige Sets findest du Zeitpläne für Studium, Büroarbeit, Entwicklung, Sport und mehr.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n Minute Fokus</numerusform>
            <numerusform>%n Minuten Fokus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n App bleibt offen, der Rest wird ausgeblendet.</numerusform>
            <numerusform>%n Apps bleiben offen, der Rest wird ausgeblendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>Dann %n Minute Pause</numerusform>
            <numerusform>Dann %n Minuten Pause</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>Erst %n Sekunde Bewegung, dann gehört die Pause dir. %1</numerusform>
            <numerusform>Erst %n Sekunden Bewegung, dann gehört die Pause dir. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>Jede %n. Pause ist länger.</numerusform>
            <numerusform>Jede %n. Pause ist länger.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Nur Arbeits-Apps sind offen</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Ablenkende Apps sind ausgeblendet</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Freie Pause, alle Apps sind offen</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Bildschirm geht zu: Steh auf und beweg dich</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Nur dein Video ist zu sehen</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>Das sind %1: %2 und %3. Ändere unten, was du willst, oder frag mich.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n Arbeitsblock</numerusform>
            <numerusform>%n Arbeitsblöcke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>%n Pause</numerusform>
            <numerusform>%n Pausen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>Die GNOME-Shell-Erweiterung von Orvane lässt Fokusblöcke unter GNOME Apps ausblenden.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>GNOME-Shell-Erweiterung installieren</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>Installiert. GNOME lädt die Erweiterung bei deiner nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>Die GNOME-Shell-Erweiterung ist an: Fokusblöcke blenden unter GNOME Apps aus.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>Die GNOME-Shell-Erweiterung ließ sich nicht einrichten.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Kein Symbol im Tray? Schalte in GNOME die Erweiterung AppIndicator ein.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Es läuft bereits ein Zeitplan.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>Es gibt keinen Zeitplan zum Starten.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>Der Zeitplan wurde nicht gestartet. Öffne Orvane, um den Grund zu sehen.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 gestartet.</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>Es läuft nichts.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Gestoppt.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>Dieser Zeitplan ist streng. Nutze den Notausgang in Orvane.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>Diese Woche noch keine Blöcke.</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>Diese Woche: %1.</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>Block %1 von %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>Jedes farbige Feld ist ein Block. Zusammen und der Reihe nach bilden sie einen Zeitplan.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Dann beginnt er wieder bei Block 1.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>Jeder Block spielt beim Start seinen eigenen Klang, so weißt du es, ohne hinzusehen.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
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
        <translation>Hauptaufgabe</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>Nur Arbeits-Apps</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>Nur deine Arbeits-Apps bleiben offen: Dokumente, Tabellen, E-Mail. Spiele, Videos und Shopping sind ausgeblendet, bis der Block endet.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Kaffeepause</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Alle Apps offen</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>Alles ist wieder da. Eine Pause ohne schlechtes Gewissen: chatten, scrollen, ausruhen.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Bildschirm zu</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>Der Bildschirm schließt sich für eine Minute, damit du aufstehst und dich dehnst. Dann öffnet er sich wieder.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>Nur die Lektion</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>Nur dein Video füllt den Bildschirm, sodass dich nichts ablenkt.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>Ausgeblendet, bis der Block endet</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>Nimm einen fertigen</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>für Büro, Lernen, Programmieren und mehr</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>Eigene Blöcke erstellen</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>mit beliebigem Namen, Dauer und Apps</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Zeitplan mit KI erstellen</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>beschreib deinen Tag, die KI plant die Blöcke</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>Einmal entscheiden. Dein Computer erledigt den Rest.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>Dein Computer blendet Ablenkungen aus, während du arbeitest, und schließt den Bildschirm, wenn es Zeit für Bewegung ist.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>Das ist nur ein Beispiel. Dein Zeitplan gehört dir:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>Sprache. Orvane startet neu, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>Orvane bei der Anmeldung öffnen</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>Wähle ein Bild oder Video, das in diesem Block gezeigt wird</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Bilder und Videos</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>Bild oder Video wählen</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>Bild oder Video wählen oder hierher ziehen</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>Bild oder Video</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Ersetzen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Start with “%1”</source>
        <translation>Mit „%1“ beginnen</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>„%1“ starten</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>Übung geschafft · frei</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>Nächster Block bereit</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Block %1 von %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Freie Erholung</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Bildschirm zu</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>Steh auf und mach die Übung. Der Bildschirm öffnet sich wieder, wenn sie geschafft ist.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>Bildschirm offen</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Übung geschafft. Der Rest dieses Blocks ist freie Zeit.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Block vorbei</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>Der Block ist vorbei. Drück auf „Nächster Block“, wenn du bereit bist.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>Pausiert, während du weg warst. Drück auf „Fortsetzen“, wenn du zurück bist.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>Wähle einen Zeitplan und drück auf „Start“. Klick auf einen Block, um dort zu beginnen.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>So oft hast du heute im Fokus eine gesperrte App geöffnet. Bisher nie.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>So oft hast du heute im Fokus eine gesperrte App geöffnet. Am häufigsten: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 Min. Fokus</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>Arbeitsblöcke</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>Heute abgeschlossene Blöcke, die deine Apps einschränken, gemessen an deinem Tagesziel.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Tage in Folge</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>Tage in Folge, an denen ein Block mit geschlossenem Bildschirm geschafft und keiner übersprungen wurde</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Gesperrte Versuche</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>Wochenbericht nach Block öffnen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>Ein Block dieses Zeitplans wurde gelöscht. Bearbeite den Zeitplan.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Notausgang</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Weitermachen</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Erholung beenden</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Nächster Block</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>Statistik, Hilfe, Beenden</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Bildschirm zu</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Übung geschafft</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Übung geschafft. Der Rest dieses Blocks ist freie Zeit.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Block vorbei</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Block vorbei. Der nächste wartet.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Zeitplan fertig</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>Gut gemacht. Alle Apps sind wieder offen.</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>Bewegungsfortschritt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>Arbeitsblock fertig</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>Die Pause ist vorbei</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>Der nächste Block deines Zeitplans beginnt.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>Indigoblau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Schiefer</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Spaziergang</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Kaffeepause</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Studium</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>Vorlesungen, Hausaufgaben, Prüfungsvorbereitung</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>Dich selbst abzufragen und das Lernen über die Zeit zu verteilen, wirkt besser als erneutes Lesen. Nach jeder Vorlesung fragst du dich selbst ab.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Vorlesung</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Hausaufgaben</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>Lerneinheit</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>Hausaufgabenabend</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>Büroarbeit</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>E-Mail, Dokumente, Besprechungen</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>In einer Studie senkte ein 5-minütiger Spaziergang nach je 30 Minuten Sitzen Blutzucker und Blutdruck. Eine einminütige Augenpause entspannt deine Augen.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>E-Mail und Chats</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Hauptaufgabe</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Augenpause</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>Bürotag</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>Alle 30 Min. bewegen</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>Lange Programmierblöcke, Code-Review</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>Programmieren braucht lange Phasen ohne Unterbrechung, deshalb folgt auf einen 90-Minuten-Block eine echte Pause fern vom Bildschirm.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>Konzentriert programmieren</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>Code-Review</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>Langer Spaziergang</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>Programmiertag</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>Kurze Programmierrunden</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>Training zu Hause, Spielanalyse</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>Das Trainingsvideo füllt den Bildschirm, sodass du nur ihm folgst. Füge dem Block „Trainingsvideo“ dein eigenes Video hinzu.</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>Trainingsvideo</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Dehnübungen</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>Trainingsplan</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>Wasser trinken</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Training zu Hause</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>Training und Analyse</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>Design und Kreatives</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>Design, Video, Musik</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>Sammle zuerst Ideen und arbeite dann nur in deinen Kreativ-Apps. Spaziergänge zwischen den Blöcken erfrischen Augen und Kopf.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Gestalten</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>Ideen sammeln</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>Kreativer Tag</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>Kurze Kreativstunde</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Schreibarbeit</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>Artikel, Bücher, Abschlussarbeiten</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>Entwurf und Überarbeitung bleiben getrennt: Erst ohne Internet schreiben, dann mit Internet überarbeiten.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Entwerfen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Überarbeiten</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>Schreibtag</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>Überarbeitungsrunde</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>Konzentration fällt schwer</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>Kurze Runden, gut bei ADHS</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>Kurze Blöcke mit einem äußeren Taktgeber geben deinem Tag Struktur. Bewegung und eine kleine Belohnung erleichtern den Start in den nächsten.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>Kurze Aufgabe</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>Kleine Belohnung</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>Kurze Fokusrunden</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>Kleiner Anfang</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>Sprachenlernen</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>Wörter, Hören, Sprechen</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>Karteikarten setzen auf Selbstabfrage, die dem Gedächtnis gut hilft. Füge dem Block „Hören“ ein Video in der neuen Sprache hinzu.</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vokabeln</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hören</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>Laut sprechen</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>Sprachübung</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Tägliche Wörter</translation>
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
        <translation>Offen:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Ausgeblendet:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>keine der üblichen Apps ist installiert. Füge deine unter „Blöcke“ hinzu.</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>Füge diesem Block später unter „Blöcke“ dein eigenes Video hinzu.</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · wiederholt</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>Wähle deinen ersten Zeitplan</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>So läuft er ab. Die anderen werden auch hinzugefügt, zum späteren Ausprobieren.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>Oder erstelle deinen eigenen</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Zeitplan mit KI erstellen</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>Selbst erstellen</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>Wähle Dauer, Apps und Pausen selbst.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>Beschreib ihr deinen Tag in eigenen Worten; sie plant die Blöcke.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>Braucht einen Modellserver auf diesem Computer (Einstellungen → Modellserver).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, beginnt um %2, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Zum Verschieben ziehen</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>Als Nächstes: %1, %2</translation>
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
        <translation>Nur Arbeits-Apps sind offen</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Ablenkende Apps sind ausgeblendet</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Freie Pause, alle Apps sind offen</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Bildschirm geht zu: Steh auf und beweg dich</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Nur dein Video ist zu sehen</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>Der erste Block beginnt sofort.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>Dein Zeitplan ist bereit</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>Drück auf „Zeitplan starten“. Dann laufen die Blöcke von selbst nacheinander ab.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>Dann beginnt er wieder bei 1.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>Wie es weitergeht</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>Drück auf „Zeitplan starten“</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>Achte auf den Klang</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>Wenn ein Block endet, erklingt ein Klang, und der nächste beginnt von selbst.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane ist im Systemabschnitt</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>Sein Symbol sitzt in der Leiste deines Desktops. Klick darauf, um zu pausieren, zu überspringen oder zu stoppen.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>Fokusblock</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Freie Erholung</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Eine Runde: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>Neuer Zeitplan (deine Blöcke in deiner Reihenfolge) oder neuer Block</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>Neuer Zeitplan …</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>Neuer Block …</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>Zeitplan bearbeiten …</translation>
    </message>
</context>
<context>
    <name>RoutineTimeline</name>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 Min.</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitplan</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>Block %1: %2, %n Minute</numerusform>
            <numerusform>Block %1: %2, %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>Block %1: %2, %n Minute%3</numerusform>
            <numerusform>Block %1: %2, %n Minuten%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>Arbeit beginnt</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>Erholung beginnt</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>Gesundheit: Zeit für Bewegung</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Übung geschafft</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>Gesperrte App</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>Zeitplan endet</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>Nächsten Fokusblock automatisch starten</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>Apps im freien Teil einer Pause gesperrt lassen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>Beim Blockwechsel einen Klang abspielen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>Modellserver</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>Tagesziel: %n Block</numerusform>
            <numerusform>Tagesziel: %n Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>Dieser Server läuft nicht auf diesem Computer. Orvane fragt nur einen Modellserver auf diesem Computer, daher nutzt der Assistent ihn nicht.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>Das ist keine Serveradresse wie http://127.0.0.1:8080.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>Neuer Block</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Willkommen bei Orvane</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Einrichtung überspringen</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>Meinen Tag einrichten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Wähle mindestens eins</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>Später starten</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Speichern und starten</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Zeitplan starten</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>Ersten Block starten</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Zeitplan mit KI erstellen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Aufsteigende Glocken</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Klangschale</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>Windspiel</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>Digitaler Piepton</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Vögel</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>Meereswelle</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>Kaffee einschenken</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>Trainerpfiff</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>Trommelwirbel</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Eigene Datei</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>Wähle einen Klang, der beim Start dieses Blocks abgespielt wird</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>E-Mails lesen</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>Code schreiben</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>Lektion ansehen</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>Keine sozialen Medien</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Kaffeepause</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>Klimmzüge</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>Morgenarbeit</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Hauptaufgabe</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>Mein Zeitplan</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Spaziergang</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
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
        <translation>Sitzungsstatus</translation>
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
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>Noch keine Blöcke gelaufen.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> sowie %n weiterer</numerusform>
            <numerusform> sowie %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>In Blöcken</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>Zeit in allen Blöcken diese Woche</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbeiten</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>Blöcke, die deine Apps einschränken</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Bildschirm zu</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>Blöcke, die den Bildschirm schließen: Übungen, Spaziergänge, Videos</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Freie Erholung</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>Blöcke mit allen Apps offen</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Gesperrte Versuche</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>So oft wurde diese Woche eine gesperrte App geöffnet</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1× · %2 % der Woche</translation>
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
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>Stoppen …</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>Notausgang …</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>„%1“ starten</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Erholung beenden</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Nächster Block</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Bereit: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>Bildschirm zu: Steh auf und beweg dich</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>Übung geschafft · %1 Min. frei</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Block vorbei. Der nächste wartet.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Pausiert: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · noch %2 Min.</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>Zeitplan mit KI erstellen …</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>Zeitpläne und Blöcke …</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>Bericht dieser Woche</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane beenden</translation>
    </message>
</context>
<context>
    <name>StepStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholt</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>Beginnt nach dem letzten Schritt von vorn</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Gelöschter Arbeitsblock</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Erholung</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>Du drückst auf „Pause überspringen“</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>Die Pause endet sofort</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane bittet dich, 30 Sekunden zu warten</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>Dann kannst du auf „Pause überspringen“ drücken</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>Die Pause endet</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>Es gibt keine Taste zum Überspringen</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>Du stehst auf und bewegst dich</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>Erst dann endet die Pause</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pause überspringen</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>Beispiel: Eine Pause beginnt, und du willst sie überspringen</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Überspringen in %1 s</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>Ein Klick überspringt eine Pause oder beendet eine Sitzung. Gut zum Ausprobieren.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>Überspringen oder Stoppen wartet 30 Sekunden. Genug, damit der Drang vergeht.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>Eine Pause endet erst, wenn du dich bewegt hast. Um früher aufzuhören, tippst du einen langen Satz von Hand ab.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Wie streng soll Orvane sein?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>Entscheide jetzt, mit klarem Kopf. Orvane hält dich später daran. Du kannst es jederzeit ändern.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>Dein Tag wird gelesen …</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>Deine Aufgaben werden gesucht …</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>Die Zeit wird bemessen …</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>Die Pausen werden verteilt …</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>Die KI plant deine Blöcke</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 Min.</translation>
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
    <name>TimeStep</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblock</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>Wie lange willst du dich konzentrieren?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>Wähle, was zu deiner Arbeit passt. Du kannst es jederzeit ändern.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>Zu Beginn jeder Pause ist der Bildschirm so lange verdeckt. Steh auf und dehn dich. Der Rest der Pause ist frei.</translation>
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
        <translation>Zurück zu 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>Zieh Blöcke, um die Reihenfolge zu ändern. Klick auf einen, um ihn zu bearbeiten.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>Leer. Zieh deine Blöcke hierher oder klick unten auf sie.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>Zeitplan starten</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>Mit „%1“ beginnen</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>Ein Klick öffnet einen geschlossenen Bildschirm oder stoppt den Zeitplan.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>Einen geschlossenen Bildschirm öffnen oder stoppen wartet zuerst 30 Sekunden.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>Ein geschlossener Bildschirm öffnet sich erst, wenn seine Zeit um oder die Übung geschafft ist. Zum Stoppen braucht es den Notausgang.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>Noch keine Blöcke</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n Block · %1</numerusform>
            <numerusform>%n Blöcke · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>wiederholt</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>Jetzt stoppen</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>Als Nächstes erstellst du deinen eigenen Block.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Wähle mindestens eins</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>Was machst du an deinem Computer?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>Wähle eins oder mehrere. Du bekommst passende fertige Zeitpläne und kannst später alles ändern.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Etwas anderes</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>Eigenen Block erstellen</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>Du bekommst %1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n Zeitplan</numerusform>
            <numerusform>%n Zeitpläne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>Trag unter Einstellungen → Modellserver die Adresse eines Modellservers auf diesem Computer ein und öffne dieses Fenster dann erneut.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>Der KI-Assistent fragt nur einen Modellserver auf diesem Computer. Ändere die Adresse unter Einstellungen → Modellserver.</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>Das Modell des Modellservers ist noch nicht bereit. Versuch es in ein paar Minuten noch einmal.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>Der Modellserver auf diesem Computer antwortet nicht.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Mit KI erstellen</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>Beschreib deinen Tag …</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Zeitplan mit KI erstellen</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>Beschreib deinen Tag in eigenen Worten. Die KI plant die Blöcke, dann änderst du hier alles.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>Läuft auf diesem Computer. Nichts verlässt ihn.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>Probier eins davon aus</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>Arbeitstag von 9 bis 13 Uhr: zuerst E-Mails, dann Berichte, jede Stunde ein kurzer Spaziergang</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>3 Stunden für eine Prüfung lernen, mit kurzen Quizrunden</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>Kurze Fokusrunden, ich lasse mich leicht ablenken</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>Ein Trainingsvideo für zu Hause, danach 2 Stunden schreiben</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>Fertige Sets enthalten Zeitpläne für Studium, Büroarbeit, Entwicklung, Sport und mehr.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>Zeitplan hinzufügen</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>Frag die KI nach einer Änderung …</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>Deine Blöcke</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>Deine Blöcke: Klick auf einen oder zieh ihn in den Zeitplan</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Neuer Block</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>Name des Zeitplans</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Block hinzufügen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>Längere Pausen</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>Kürzere Pausen</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>Spaziergänge in den Pausen</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>Kürzere Arbeitsblöcke</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>Mach die Arbeitsblöcke kürzer</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>Mehr Pausen einbauen</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>Zum Verschieben ziehen</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>Ändern, was dieser Block tut</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Name des Blocks</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>Fünf Minuten weniger</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>Fünf Minuten mehr</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>Notausgang</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>Tippe den Satz unten ab, um die Sitzung zu beenden. Er erscheint als Notausgang in deiner Statistik.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Hier tippen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Sitzung beenden</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>Zeitpläne und Blöcke</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>Reiter der Bibliothek</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>Ein Zeitplan sind deine Blöcke in deiner Reihenfolge. Starte ihn über die Leiste.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>Ein Block ist ein Zeitabschnitt mit einem Namen, einer Dauer und einer Regel für deinen Computer.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>Wohin deine Zeit gegangen ist, Block für Block.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>Eine strenge Pause läuft</translation>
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
        <translation>Pause</translation>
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
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Fertige Sets</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>Jedes Set fügt Blöcke und Zeitpläne für eine Art von Tag hinzu. Danach kannst du alles ändern.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>Set hinzufügen</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>Schon in deiner Bibliothek</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>wiederholt</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>Schon vorhanden</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>%n Zeitplan hinzugefügt</numerusform>
            <numerusform>%n Zeitpläne hinzugefügt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>So läuft es ab</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>Dann endet der Zeitplan, und alle Apps öffnen sich.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Dann beginnt er wieder bei Block 1.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>Neuer Block</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Neuer Zeitplan</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>Wochenbericht</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>Diese Woche noch nichts</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>Starte einen Zeitplan über die Leiste. Jeder Block, den du durchläufst, erscheint hier.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Zeitplan starten</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>Nach Block</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Nach Tag</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>Wähle das Bild oder Video für diesen Block erneut.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>Auf diesem Computer ist kein nutzbarer Modellserver.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>Zeitplan-Editor</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Name des Zeitplans</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Eine Runde: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholt</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>Stoppt am Ende</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>Läuft: Änderungen gelten ab dem nächsten Start</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>Nach vorn</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>Erneut hinzufügen</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>Aus dem Zeitplan nehmen</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>Block tauschen</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Block bearbeiten</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>Ändere Namen, Dauer, Apps oder Medien. Jeder Zeitplan mit diesem Block wird aktualisiert.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>Nach dem letzten Block</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>Strenge</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>Zeitplan löschen</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Zeitplan starten</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Block %1 von %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>Beginnt beim ausgewählten Block.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Es läuft bereits ein Zeitplan.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>Neuer Zeitplan</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>Ein leerer Zeitplan: Gib ihm einen Namen und füge Blöcke hinzu</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Mit KI erstellen</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>Beschreib deinen Tag, und die KI plant die Blöcke</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Fertige Sets</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>Blöcke und Zeitpläne für Studium, Büroarbeit, Entwicklung, Sport und mehr</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>Wähle einen Zeitplan</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>Oder erstelle einen neuen mit beliebigem Namen.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton an</translation>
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
        <translation>Minuten pro Tag</translation>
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
        <translation>Aufruf: orvanectl BEFEHL
Steuert das laufende Orvane; gedacht für Terminals und Tastenkürzel.

  start [NAME|ID]   Zeitplan starten (den ausgewählten, wenn keiner genannt ist)
  stop              Stoppen
  skip-break        Pause überspringen
  report            Diese Woche
  timelines [TEXT]  Die Zeitpläne oder die, deren Name TEXT enthält
  show              Orvane öffnen
  --help            Diese Hilfe

Rückgabewert: 0 erledigt, 2 falscher Aufruf, 3 Orvane ist nicht geöffnet, 4 es läuft
bereits ein Zeitplan, 5 kein Zeitplan zum Starten, 6 der Zeitplan wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>Siehe „orvanectl --help“.</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane hat keine Liste der Zeitpläne geliefert.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start nimmt einen Zeitplan, per Name oder ID; setze einen Namen mit Leerzeichen in Anführungszeichen.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>Kein Zeitplan heißt „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>„%1“ passt auf mehrere Zeitpläne; gib einen dieser Namen oder eine dieser IDs an:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines nimmt höchstens einen Text; setze Text mit Leerzeichen in Anführungszeichen.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>Es fehlt ein Befehl.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 nimmt keine Argumente.</translation>
    </message>
</context>
</TS>
