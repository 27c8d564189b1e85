<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>L’IA n’a pas pu en tirer une routine. Essayez de le formuler autrement.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Créer une routine avec l’IA</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>Décrivez votre journée avec vos mots, l’IA organise les blocs</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Études</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>Changer l’icône et la couleur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Études</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>Rien de choisi&#xa0;: seul le gestionnaire de fichiers restera ouvert.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>Nommez-le et choisissez ses apps</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>Seules les apps choisies restent ouvertes pendant un bloc de concentration. Tout le reste est masqué jusqu’à la pause.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>Nom du bloc, par exemple Études</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nom du bloc</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>Voici votre premier bloc Travail&#xa0;: les apps qui restent ouvertes pendant que vous travaillez. Ajoutez-en d’autres plus tard avec + dans le menu, par exemple Études ou Programmation.</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des apps</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>%n app autorisée. Le gestionnaire de fichiers et les Paramètres restent toujours ouverts.</numerusform>
            <numerusform>%n apps autorisées. Le gestionnaire de fichiers et les Paramètres restent toujours ouverts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>Apps utilisables</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>Apps masquées</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Choisies</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Toutes les apps</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des apps</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>Mettre le minuteur en pause quand je m’absente</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>Arrête le décompte quand le clavier et la souris restent inactifs un moment.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Choisies&#xa0;: %1</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>Tout ce qui n’est pas choisi ici est masqué pendant le bloc. Le gestionnaire de fichiers et Orvane restent toujours.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>Seules les apps choisies ici sont masquées pendant le bloc. Tout le reste fonctionne.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>Nom du bloc, par ex. Lire les e-mails</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nom du bloc</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>Une minute de moins</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>Une minute de plus</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>Toutes les routines avec ce bloc utilisent cette durée.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>Dupliquer le bloc</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Supprimer le bloc</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>Supprimer ce bloc</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>Retirez-le d’abord de toutes les routines, et arrêtez-le s’il est en cours.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>Dans aucune routine</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 est utilisable. Cliquez pour la masquer.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 est masquée. Cliquez pour l’autoriser.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>Rien de choisi pour l’instant. Ouvrez «&#xa0;Toutes les apps&#xa0;» et cliquez sur celles que vous voulez.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>Aucune app trouvée.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>Minuteur seul</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>Bras levés (caméra)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>Se lever et s’asseoir (caméra)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>Flexion latérale (caméra)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>Étirement du cou (caméra)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>S’éloigner de l’ordinateur</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>Écran fermé · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>Fermé · exercice %1 s</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>Ouvert · %1 min libres</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>Bloc suivant, après %1</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Suggéré</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Votre fichier</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>Début du bloc</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>Déroulement de ce bloc</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>Exercice, puis temps libre</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>Fermé pendant tout le bloc</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>L’exercice dure autant que le bloc&#xa0;: il ne reste donc pas de temps libre après.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>Affiché sur l’écran fermé, par exemple comment faire l’exercice.</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>L’écran se ferme jusqu’à ce que vous fassiez l’exercice. Il se rouvre ensuite et le reste du bloc est une pause libre.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>L’écran reste fermé pendant les %1. Aucun exercice nécessaire. Idéal pour une marche ou un vrai repos.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>Ce qui se passe sur votre ordinateur</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>Ce bloc est en cours. Un nouveau mode s’appliquera à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>S’ouvre dans sa propre fenêtre au début du bloc. Vous pouvez la fermer.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>Ce que l’écran affiche</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>Un cours, un entraînement à suivre, une image apaisante. Il remplit l’écran pendant tout le bloc.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>Sans image ni vidéo, l’écran n’affiche que le minuteur.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>Son au début du bloc</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>Cliquez pour le choisir et l’écouter</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>Adapté à ce bloc</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>Tous les sons</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>Utiliser mon propre fichier audio…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>Les sons sont désactivés dans les Paramètres.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>Dans %n routine</numerusform>
            <numerusform>Dans %n routines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>Fermé · jusqu’à %n rép.</numerusform>
            <numerusform>Fermé · jusqu’à %n rép.</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Seulement ces apps</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>Bloquer ces apps</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Toutes les apps ouvertes</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>Bloquer toutes les apps</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>Seulement une vidéo ou une image</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>Vous ne pouvez utiliser que les apps choisies. Toutes les autres sont masquées.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>Les apps choisies sont masquées. Tout le reste fonctionne.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>Rien n’est bloqué. Une pause libre.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>L’écran se ferme. Levez-vous et bougez, ou éloignez-vous jusqu’à la fin du bloc.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>L’écran n’affiche que votre vidéo ou votre image jusqu’à la fin du bloc.</translation>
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
        <translation>Ajouter %1 à la fin de la routine</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>Ajouter %1, %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>Bloc supprimé</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mouvement</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>debout %1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n répétition</numerusform>
            <numerusform>%n répétitions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n pas</numerusform>
            <numerusform>%n pas</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>s’éloigner %1 s</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · vidéo</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · image</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Seulement %n app</numerusform>
            <numerusform>Seulement %n apps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>%n app bloquée</numerusform>
            <numerusform>%n apps bloquées</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Toutes les apps ouvertes</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Écran fermé</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Écran fermé jusqu’à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>Choisir une vidéo ou une image</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>Seulement l’image</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>Seulement la vidéo</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>Retour au travail</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>Autoriser %1</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>Pas maintenant, %1 peut attendre</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>Encore&#xa0;? %1 est toujours en pause</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>Tentative %1. Tenez bon, vous y arrivez</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 s’ouvrira dans %2 min, à la fin de «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1&#xa0;% accompli</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>Tentatives dans ce bloc&#xa0;: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>Ajoute %1 aux apps autorisées de ce bloc pour cette session</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 est bloqué et s’ouvrira dans %n minute.</numerusform>
            <numerusform>%1 est bloqué et s’ouvrira dans %n minutes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Nouveau bloc</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>Choisissez un bloc</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>Ou créez-en un nouveau&#xa0;: un nom, une durée et ce qui se passe sur votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>continuez à bouger</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Sortie de secours</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>Levez-vous. Éloignez-vous de l’écran.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>Levez-vous</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>Levez-vous et étirez-vous</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>Éloignez-vous une minute</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>Levez-vous et rasseyez-vous plusieurs fois.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>Levez lentement les bras au-dessus de la tête.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>Penchez-vous d’un côté, puis de l’autre.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>Inclinez doucement la tête vers chaque épaule.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>Éloignez-vous de l’ordinateur. L’écran s’ouvrira à la fin du bloc.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>Regardez la vidéo. L’écran s’ouvrira à la fin du bloc.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>Regardez l’image et reposez-vous. L’écran s’ouvrira à la fin du bloc.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>Bougez un peu. L’écran s’ouvrira quand le temps sera écoulé.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercice terminé</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Écran fermé</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Ensuite&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Passer la pause</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Passer dans %1 s</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>Pause, encore %n seconde</numerusform>
            <numerusform>Pause, encore %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>Inspirez</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Expirez</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>Inspirez sur 4, expirez sur 6</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → Repos ×%2 → Santé</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1&#xa0;: tout est prêt</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>Voici comment se dérouleront vos sessions.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane se trouve dans la zone de notification</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>Cliquez sur l’icône aux deux anneaux dans le panneau de votre bureau pour lancer, arrêter ou modifier les paramètres.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>Créez votre propre routine</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>Votre bloc alterne avec un court repos après lui, en boucle. Ajoutez d’autres blocs (Pause café, Tractions…) et placez-les dans une routine au nom de votre choix, dans l’ordre que vous voulez.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Ensembles prêts</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>Routines → Ensembles prêts propose des routines pour les étudiants, le travail de bureau, les développeurs, les sportifs et plus encore.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n minute de concentration</numerusform>
            <numerusform>%n minutes de concentration</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n app reste ouverte, les autres sont masquées.</numerusform>
            <numerusform>%n apps restent ouvertes, les autres sont masquées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>Puis %n minute de pause</numerusform>
            <numerusform>Puis %n minutes de pause</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>D’abord %n seconde de mouvement, puis la pause est à vous. %1</numerusform>
            <numerusform>D’abord %n secondes de mouvement, puis la pause est à vous. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>Une pause sur %n est plus longue.</numerusform>
            <numerusform>Une pause sur %n est plus longue.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Seules les apps de travail sont ouvertes</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Les apps qui distraient sont masquées</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Pause libre, toutes les apps sont ouvertes</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>L’écran se ferme&#xa0;: levez-vous et bougez</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Seule votre vidéo est à l’écran</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>Voici %1&#xa0;: %2 et %3. Modifiez ce que vous voulez ci-dessous, ou demandez-moi.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n bloc de travail</numerusform>
            <numerusform>%n blocs de travail</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>%n pause</numerusform>
            <numerusform>%n pauses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>L’extension GNOME Shell d’Orvane permet aux blocs de concentration de masquer des apps sous GNOME.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>Installer l’extension GNOME Shell</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>Installée. GNOME charge l’extension à votre prochaine connexion.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>L’extension GNOME Shell est active&#xa0;: les blocs de concentration masquent des apps sous GNOME.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>L’extension GNOME Shell n’a pas pu être configurée.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Pas d’icône dans la zone de notification&#xa0;? Activez l’extension AppIndicator de GNOME.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane n’est pas ouvert.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Une routine est déjà en cours.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>Il n’y a aucune routine à lancer.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>La routine n’a pas démarré. Ouvrez Orvane pour en savoir plus.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 lancée.</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>Rien n’est en cours.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>Cette routine est stricte. Utilisez la sortie de secours dans Orvane.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>Aucun bloc cette semaine pour l’instant.</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>Cette semaine&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloc %1 sur %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>Chaque case colorée est un bloc. Ensemble, dans l’ordre, ils forment une routine.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Puis elle recommence au bloc 1.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>Chaque bloc joue son propre son au démarrage&#xa0;: vous savez où vous en êtes sans regarder.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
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
        <translation>Tâche principale</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>Apps de travail seules</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>Seules vos apps de travail restent ouvertes&#xa0;: documents, tableurs, e-mails. Jeux, vidéos et achats en ligne sont masqués jusqu’à la fin du bloc.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pause café</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Toutes les apps ouvertes</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>Tout revient. Une pause sans culpabilité&#xa0;: discuter, faire défiler, se reposer.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Écran fermé</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>L’écran se ferme une minute pour que vous vous leviez et vous étiriez. Puis il se rouvre.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>Seulement la leçon</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>Seule votre vidéo remplit l’écran&#xa0;: rien ne vous détourne.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>Masquées jusqu’à la fin du bloc</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>Une routine toute faite</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>pour le bureau, les études, la programmation et plus</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>Créez vos propres blocs</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>nom, durée et apps au choix</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Créer une routine avec l’IA</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>décrivez votre journée, l’IA organise les blocs</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>Décidez une fois. Votre ordinateur fait le reste.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>Votre ordinateur masque les distractions pendant que vous travaillez et ferme l’écran quand il est temps de bouger.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>Ce n’est qu’un exemple. Votre routine vous appartient&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>Langue. Orvane redémarre pour l’appliquer.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>Ouvrir Orvane à la connexion</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>Choisissez une image ou une vidéo à afficher pendant ce bloc</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Images et vidéos</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>Choisir une image ou une vidéo</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>Choisissez ou déposez une image ou une vidéo</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>Image ou vidéo</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Start with “%1”</source>
        <translation>Commencer par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Lancer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>Exercice terminé · libre</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>Bloc suivant prêt</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloc %1 sur %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Repos libre</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Écran fermé</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>Levez-vous et faites l’exercice. L’écran se rouvrira une fois l’exercice terminé.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>Écran ouvert</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Exercice terminé. Le reste de ce bloc est du temps libre.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Bloc terminé</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>Le bloc est terminé. Appuyez sur «&#xa0;Bloc suivant&#xa0;» quand vous êtes prêt.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>Mis en pause pendant votre absence. Appuyez sur «&#xa0;Reprendre&#xa0;» à votre retour.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>Choisissez une routine, puis appuyez sur «&#xa0;Lancer&#xa0;». Cliquez sur un bloc pour commencer par celui-ci.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>Nombre de fois où vous avez ouvert une app bloquée pendant la concentration aujourd’hui. Aucune pour l’instant.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>Nombre de fois où vous avez ouvert une app bloquée pendant la concentration aujourd’hui. La plus fréquente&#xa0;: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 min de concentration</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>Blocs de travail</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>Blocs qui limitent vos apps, terminés aujourd’hui, par rapport à votre objectif quotidien.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Jours d’affilée</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>Jours d’affilée avec un bloc à écran fermé terminé et aucun passé</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Tentatives bloquées</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>Ouvrir le bilan de la semaine par bloc</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>Un bloc de cette routine a été supprimé. Modifiez la routine.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Sortie de secours</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Finir le repos</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Bloc suivant</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Routines</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>Statistiques, Aide, Quitter</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Écran fermé</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercice terminé</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Exercice terminé. Le reste de ce bloc est du temps libre.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Bloc terminé</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Bloc terminé. Le suivant vous attend.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Routine terminée</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>Beau travail. Toutes les apps sont de nouveau ouvertes.</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>Progression du mouvement</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>Bloc de travail terminé</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>La pause est terminée</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>Le bloc suivant de votre routine commence.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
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
        <translation>Rose</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardoise</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pause café</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Étudiant</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>Cours, devoirs, révisions</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>Vous interroger et étaler les révisions dans le temps marche mieux que relire. Après chaque cours, vous vous interrogez.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>Auto-évaluation</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>Séance de révision</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>Soirée devoirs</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>Travail de bureau</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>E-mails, documents, réunions</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>Dans une étude, 5 minutes de marche toutes les 30 minutes assis ont fait baisser la glycémie et la tension. Une pause d’une minute repose les yeux.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>E-mails et messageries</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Tâche principale</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Pause pour les yeux</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>Journée de bureau</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>Bouger toutes les 30 min</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>Longs blocs de code, relecture de code</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>Programmer demande de longues plages sans interruption&#xa0;: un bloc de 90 minutes est donc suivi d’une vraie pause loin de l’écran.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>Programmation concentrée</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>Relecture de code</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>Longue marche</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>Journée de code</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>Sessions de code courtes</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Sportif</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>Entraînements à la maison, analyse de match</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>La vidéo d’entraînement remplit l’écran&#xa0;: vous ne suivez qu’elle. Ajoutez votre propre vidéo au bloc «&#xa0;Vidéo d’entraînement&#xa0;».</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>Vidéo d’entraînement</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Étirements</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>Analyse de match</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>Plan d’entraînement</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>Boire de l’eau</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Entraînement à la maison</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>Entraînement et analyse</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>Designer ou créateur</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>Design, vidéo, musique</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>Cherchez d’abord des idées, puis créez uniquement dans vos apps de création. Les marches entre les blocs reposent les yeux et l’esprit.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>Chercher des idées</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>Journée créative</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>Heure créative express</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>Articles, livres, mémoires</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>Rédaction et relecture restent séparées&#xa0;: d’abord écrire sans Internet, puis relire avec.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Rédiger</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>Journée d’écriture</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>Séance de relecture</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>Difficile de se concentrer</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>Sessions courtes, adaptées au TDAH</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>Des blocs courts rythmés par un minuteur externe structurent votre journée. Bouger et une petite récompense aident à lancer le suivant.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>Tâche courte</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>Petite récompense</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>Courtes sessions de concentration</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>Premier pas</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>Apprenant en langues</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>Vocabulaire, écoute, expression orale</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>Les cartes mémoire reposent sur l’auto-évaluation, très efficace pour la mémoire. Ajoutez une vidéo dans la nouvelle langue au bloc «&#xa0;Écoute&#xa0;».</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulaire</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>Parler à voix haute</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>Pratique de la langue</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Mots du jour</translation>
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
        <translation>Ouvertes&#xa0;:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Masquées&#xa0;:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>aucune des apps habituelles n’est installée. Ajoutez les vôtres dans «&#xa0;Blocs&#xa0;».</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>Ajoutez plus tard votre propre vidéo à ce bloc dans «&#xa0;Blocs&#xa0;».</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · en boucle</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>Choisissez votre première routine</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>Voici son déroulement. Les autres sont ajoutées aussi, pour les essayer plus tard.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>Ou créez la vôtre</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Créer une routine avec l’IA</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>Créer la mienne</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>Choisissez vous-même la durée, les apps et les pauses.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>Décrivez-lui votre journée avec vos mots&#xa0;; elle organise les blocs.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>Nécessite un serveur de modèles sur cet ordinateur (Paramètres → Serveur de modèles).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, commence à %2, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Faites glisser pour déplacer</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>Ensuite&#xa0;: %1, %2</translation>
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
        <translation>Seules les apps de travail sont ouvertes</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Les apps qui distraient sont masquées</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Pause libre, toutes les apps sont ouvertes</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>L’écran se ferme&#xa0;: levez-vous et bougez</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Seule votre vidéo est à l’écran</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>Le premier bloc commence tout de suite.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>Votre routine est prête</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>Appuyez sur «&#xa0;Lancer la routine&#xa0;». Les blocs s’enchaînent ensuite tout seuls.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>Puis elle recommence à 1.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>La suite</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>Appuyez sur «&#xa0;Lancer la routine&#xa0;»</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>Écoutez le son</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>À la fin d’un bloc, un son retentit et le suivant démarre tout seul.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane est dans la zone de notification</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>Son icône se trouve dans le panneau de votre bureau. Cliquez dessus pour mettre en pause, passer ou arrêter.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>Bloc de concentration</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Repos libre</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Un cycle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>Routines</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>Nouvelle routine (vos blocs dans votre ordre) ou nouveau bloc</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>Nouvelle routine…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>Nouveau bloc…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>Modifier la routine…</translation>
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
        <translation>Routine</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>Bloc %1&#xa0;: %2, %n minute</numerusform>
            <numerusform>Bloc %1&#xa0;: %2, %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>Bloc %1&#xa0;: %2, %n minute%3</numerusform>
            <numerusform>Bloc %1&#xa0;: %2, %n minutes%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>Début du travail</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>Début du repos</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>Santé&#xa0;: il est temps de bouger</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercice terminé</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>App bloquée</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>Fin de la routine</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>Lancer automatiquement le bloc de concentration suivant</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>Garder les apps bloquées pendant la partie libre d’une pause</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>Jouer un son au changement de bloc</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Écouter %1</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>Serveur de modèles</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>Objectif quotidien&#xa0;: %n bloc</numerusform>
            <numerusform>Objectif quotidien&#xa0;: %n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>Ce serveur n’est pas sur cet ordinateur. Orvane n’interroge qu’un serveur de modèles local, l’assistant ne l’utilisera donc pas.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>Ce n’est pas une adresse de serveur, comme http://127.0.0.1:8080.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>Nouveau bloc</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Bienvenue dans Orvane</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Passer la configuration</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>Configurer ma journée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Choisissez-en au moins un</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>Lancer plus tard</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Enregistrer et lancer</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Lancer la routine</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>Lancer le premier bloc</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Créer une routine avec l’IA</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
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
        <translation>Cloches ascendantes</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Bol chantant</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>Carillon à vent</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>Bip numérique</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Oiseaux</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>Café versé</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>Sifflet</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>Roulement de tambour</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Votre fichier</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>Choisissez un son à jouer au début de ce bloc</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Fichiers audio (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>Lire les e-mails</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>Écrire du code</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>Regarder un cours</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>Pas de réseaux sociaux</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pause café</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>Tractions</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>Travail du matin</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Études</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Tâche principale</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>Ma routine</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>StateDial</name>
    <message>
        <source>Session state</source>
        <translation>État de la session</translation>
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
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>Aucun bloc effectué pour l’instant.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> ainsi que %n autre</numerusform>
            <numerusform> ainsi que %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>En blocs</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>Temps passé dans les blocs cette semaine</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>Blocs qui limitent vos apps</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Écran fermé</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>Blocs qui ferment l’écran&#xa0;: exercices, marches, vidéos</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Repos libre</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>Blocs avec toutes les apps ouvertes</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Tentatives bloquées</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>Nombre de fois où une app bloquée a été ouverte cette semaine</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1× · %2&#xa0;% de la semaine</translation>
    </message>
    <message>
        <source>%1: %2, %3×</source>
        <translation>%1&#xa0;: %2, %3×</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>Arrêter…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>Sortie de secours…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Lancer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Finir le repos</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Bloc suivant</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Prêt&#xa0;: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>Écran fermé&#xa0;: levez-vous et bougez</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>Exercice terminé · %1 min libres</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Bloc terminé. Le suivant vous attend.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pause&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · encore %2 min</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>Créer une routine avec l’IA…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>Routines et blocs…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>Bilan de la semaine</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Quitter Orvane</translation>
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
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>Recommence après la dernière étape</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Bloc de travail supprimé</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>Vous appuyez sur «&#xa0;Passer la pause&#xa0;»</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>La pause se termine aussitôt</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane vous demande d’attendre 30 secondes</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>Vous pouvez ensuite appuyer sur «&#xa0;Passer la pause&#xa0;»</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>La pause se termine</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>Il n’y a pas de bouton «&#xa0;Passer&#xa0;»</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>Vous vous levez et bougez</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>Alors seulement, la pause se termine</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Passer la pause</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>Exemple&#xa0;: une pause commence et vous voulez la passer</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Passer dans %1 s</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>Un clic passe une pause ou arrête une session. Idéal pour essayer.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Ferme</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>Passer ou arrêter attend 30 secondes. Assez pour que l’envie passe.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>Une pause ne se termine qu’après que vous avez bougé. Pour arrêter plus tôt, vous tapez une longue phrase à la main.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Quel niveau de rigueur pour Orvane&#xa0;?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>Choisissez maintenant, à tête reposée. Orvane vous y tiendra ensuite. Vous pourrez le changer à tout moment.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>Lecture de votre journée…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>Recherche de vos tâches…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>Estimation des durées…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>Placement des pauses…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>L’IA organise vos blocs</translation>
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
            <numerusform>Encore %n minute</numerusform>
            <numerusform>Encore %n minutes</numerusform>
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
        <translation>Bloc de concentration</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>Bouger pendant</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>Combien de temps voulez-vous vous concentrer&#xa0;?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>Choisissez ce qui convient à votre travail. Vous pourrez le changer à tout moment.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>Au début de chaque pause, l’écran est couvert pendant cette durée. Levez-vous et étirez-vous. Le reste de la pause est libre.</translation>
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
        <translation>Bloc %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>Retour à 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>Faites glisser les blocs pour changer l’ordre. Cliquez sur un bloc pour le modifier.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>Vide. Faites glisser vos blocs ici, ou cliquez dessus ci-dessous.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>Lancer la routine</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>Commencer par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>Un clic rouvre un écran fermé ou arrête la routine.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>Rouvrir un écran fermé ou arrêter attend d’abord 30 secondes.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>Un écran fermé ne se rouvre qu’une fois son temps écoulé ou son exercice terminé. Pour arrêter, il faut la sortie de secours.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>Aucun bloc pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n bloc · %1</numerusform>
            <numerusform>%n blocs · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>en boucle</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>Ensuite, vous créez votre propre bloc.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Choisissez-en au moins un</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>Que faites-vous sur votre ordinateur&#xa0;?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>Choisissez-en un ou plusieurs. Vous recevez des routines prêtes pour cela, et vous pourrez tout changer ensuite.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Autre chose</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>Créer mon propre bloc</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>Vous recevez %1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n routine</numerusform>
            <numerusform>%n routines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>Indiquez l’adresse d’un serveur de modèles sur cet ordinateur dans Paramètres → Serveur de modèles, puis rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>L’assistant IA n’interroge qu’un serveur de modèles sur cet ordinateur. Modifiez l’adresse dans Paramètres → Serveur de modèles.</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>Le modèle du serveur de modèles n’est pas encore prêt. Réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>Le serveur de modèles de cet ordinateur ne répond pas.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Créer avec l’IA</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>Décrivez votre journée…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Créer une routine avec l’IA</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>Décrivez votre journée avec vos mots. L’IA organise les blocs, puis vous modifiez tout ici.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>Fonctionne sur cet ordinateur. Rien n’en sort.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>Essayez l’un de ces exemples</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>Journée de 9&#xa0;h à 13&#xa0;h&#xa0;: e-mails d’abord, puis rapports, une courte marche chaque heure</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>Réviser un examen pendant 3 heures avec de petits quiz</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>Des séances de concentration courtes, je me laisse facilement distraire</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>Une vidéo d’entraînement à la maison, puis 2 heures d’écriture</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>Les ensembles prêts proposent des routines pour les étudiants, le travail de bureau, les développeurs, les sportifs et plus encore.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>Ajouter la routine</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>Demandez une modification à l’IA…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>Vos blocs</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>Vos blocs&#xa0;: cliquez sur l’un d’eux, ou faites-le glisser dans la routine</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Nouveau bloc</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>Nom de la routine</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Ajouter un bloc</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>Pauses plus longues</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>Pauses plus courtes</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>Marcher pendant les pauses</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>Blocs de travail plus courts</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>Raccourcissez les blocs de travail</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>Ajouter plus de pauses</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>Faites glisser pour déplacer</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>Changer ce que fait ce bloc</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nom du bloc</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>Cinq minutes de moins</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>Cinq minutes de plus</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>Sortie de secours</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>Tapez la phrase ci-dessous pour mettre fin à la session. Elle apparaîtra comme sortie de secours dans vos statistiques.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Tapez ici</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Finir la session</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>Routines</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>Routines et blocs</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>Onglets de la bibliothèque</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>Une routine, ce sont vos blocs dans votre ordre. Lancez-la depuis le panneau.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>Un bloc est une plage de temps avec un nom, une durée et une règle pour votre ordinateur.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>Où est passé votre temps, bloc par bloc.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>Une pause stricte est en cours</translation>
    </message>
</context>
<context>
    <name>orvane::app::LoopingVideo</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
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
        <translation>ajouté</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Ensembles prêts</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>Chaque ensemble ajoute des blocs et des routines pour un type de journée. Modifiez ensuite ce que vous voulez.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>Ajouter cet ensemble</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>Déjà dans votre bibliothèque</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Routines</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>en boucle</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>Déjà présent</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>%n routine ajoutée</numerusform>
            <numerusform>%n routines ajoutées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>Déroulement</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>Puis la routine se termine et toutes les apps s’ouvrent.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Puis elle recommence au bloc 1.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>Nouveau bloc</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Nouvelle routine</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>Bilan de la semaine</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semaine précédente</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semaine suivante</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>Rien cette semaine pour l’instant</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>Lancez une routine depuis le panneau. Chaque bloc effectué apparaît ici.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Lancer la routine</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>Par bloc</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Par jour</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>Choisissez à nouveau l’image ou la vidéo de ce bloc.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>Aucun serveur de modèles utilisable sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>Éditeur de routine</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Nom de la routine</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Un cycle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>S’arrête à la fin</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>En cours&#xa0;: modifications au prochain lancement</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>Ajouter à nouveau</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>Retirer de la routine</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>Changer de bloc</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Modifier le bloc</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>Modifiez son nom, sa durée, ses apps ou ses médias. Toutes les routines qui l’utilisent sont mises à jour.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>Après le dernier bloc</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>Rigueur</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Ferme</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>Supprimer la routine</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Lancer la routine</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloc %1 sur %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>Commence au bloc sélectionné.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Une routine est déjà en cours.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>Nouvelle routine</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>Une routine vide&#xa0;: nommez-la et ajoutez des blocs</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Créer avec l’IA</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>Décrivez votre journée, l’IA organise les blocs</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Ensembles prêts</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>Blocs et routines pour les étudiants, le travail de bureau, les développeurs, les sportifs et plus encore</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>Choisissez une routine</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>Ou créez-en une nouvelle, avec le nom de votre choix.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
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
        <translation>Minutes par jour</translation>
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
        <translation>Utilisation&#xa0;: orvanectl COMMANDE
Pilote Orvane en cours d’exécution&#xa0;; pour les terminaux et les raccourcis clavier.

  start [NOM|ID]    Lancer une routine (celle sélectionnée si aucune n’est nommée)
  stop              Arrêter
  skip-break        Passer la pause
  report            Cette semaine
  timelines [TEXTE] Les routines, ou celles dont le nom contient TEXTE
  show              Ouvrir Orvane
  --help            Cette aide

Code de sortie&#xa0;: 0 terminé, 2 mauvaise utilisation, 3 Orvane n’est pas ouvert,
4 une routine est déjà en cours, 5 aucune routine à lancer, 6 la routine n’a pas démarré.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>Essayez «&#xa0;orvanectl --help&#xa0;».</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane n’a renvoyé aucune liste de routines.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start prend une routine, par nom ou par ID&#xa0;; mettez entre guillemets un nom qui contient des espaces.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>Aucune routine ne s’appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>«&#xa0;%1&#xa0;» désigne plusieurs routines&#xa0;; indiquez l’un de ces noms ou ID&#xa0;:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines prend au plus un texte&#xa0;; mettez entre guillemets un texte qui contient des espaces.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>Il manque une commande.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 ne prend aucun argument.</translation>
    </message>
</context>
</TS>
