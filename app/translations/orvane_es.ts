<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>La IA no pudo crear una rutina con eso. Prueba a decirlo de otra forma.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Crear una rutina con IA</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>Describe tu día con tus palabras y la IA organiza los bloques</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>Cambiar icono y color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>abierta</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>No has elegido nada: solo el gestor de archivos seguirá abierto.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>Ponle un nombre y elige sus apps</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>Solo las apps que elijas siguen abiertas durante un bloque de concentración. Todo lo demás se oculta hasta la pausa.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>Nombre del bloque, por ejemplo Estudio</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nombre del bloque</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>Este es tu primer bloque de Trabajo: las apps que siguen abiertas mientras trabajas. Añade más después con + en el menú, por ejemplo Estudio o Programación.</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>%n app permitida. El gestor de archivos y Configuración siempre siguen abiertos.</numerusform>
            <numerusform>%n apps permitidas. El gestor de archivos y Configuración siempre siguen abiertos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>Apps que puedes usar</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>Apps ocultas</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Elegidas</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todas las apps</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abiertas</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>Pausar el temporizador cuando me aleje</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>Deja de contar cuando el teclado y el ratón llevan un rato sin usarse.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Elegidas: %1</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>Todo lo que no elijas aquí se oculta durante el bloque. El gestor de archivos y Orvane siempre se quedan.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>Solo las apps elegidas aquí se ocultan durante el bloque. Todo lo demás funciona.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>Nombre del bloque, p. ej. Revisar el correo</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nombre del bloque</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>Un minuto menos</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>Un minuto más</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>Todas las rutinas con este bloque usan esta duración.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>Duplicar bloque</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Eliminar bloque</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>Eliminar este bloque</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>Quítalo primero de todas las rutinas y detenlo si está en marcha.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>Aún no está en ninguna rutina</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 se puede usar. Haz clic para ocultarla.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 se oculta. Haz clic para permitirla.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>Aún no has elegido nada. Abre «Todas las apps» y haz clic en las que quieras.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>No se encontraron apps.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>Solo temporizador</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>Brazos arriba (cámara)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>Levantarse y sentarse (cámara)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>Inclinación lateral (cámara)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>Estiramiento de cuello (cámara)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>Alejarse del ordenador</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Cuánto tiempo</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Cuántas</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>Pantalla cerrada · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>Cerrada · ejercicio %1 s</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>Abierta · %1 min libres</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>Siguiente bloque, tras %1</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Sugerido</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Tu archivo</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>Empieza el bloque</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>Cómo va este bloque</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>Ejercicio y luego tiempo libre</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>Cerrada todo el bloque</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>El ejercicio dura lo mismo que el bloque, así que no queda tiempo libre después.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>Se muestra en la pantalla cerrada, p. ej. cómo hacer el ejercicio.</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>La pantalla se cierra hasta que hagas el ejercicio. Luego se abre y el resto del bloque es una pausa libre.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>La pantalla sigue cerrada durante los %1. No hace falta ejercicio. Ideal para un paseo o un descanso de verdad.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>Qué pasa en tu ordenador</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>Este bloque está en marcha. Un modo nuevo se aplica la próxima vez que empiece.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>Se abre en su propia ventana cuando empieza el bloque. Puedes cerrarla.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>Qué muestra la pantalla</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>Una lección, un entrenamiento que seguir, una imagen tranquila. Llena la pantalla durante todo el bloque.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>Sin imagen ni vídeo, la pantalla solo muestra el temporizador.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>Sonido al empezar el bloque</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>Haz clic para elegirlo y oírlo</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>Encaja con este bloque</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>Todos los sonidos</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>Usar mi propio archivo de sonido…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>Los sonidos están desactivados en Configuración.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>En %n rutina</numerusform>
            <numerusform>En %n rutinas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n vez</numerusform>
            <numerusform>%n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>Cerrada · hasta %n rep.</numerusform>
            <numerusform>Cerrada · hasta %n rep.</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Solo estas apps</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>Bloquear estas apps</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Todas las apps abiertas</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>Bloquear todas las apps</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>Solo un vídeo o una imagen</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>Solo puedes usar las apps que elijas. Las demás se ocultan.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>Las apps que elijas se ocultan. Todo lo demás funciona.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>No se bloquea nada. Una pausa libre.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>La pantalla se cierra. Levántate y muévete, o aléjate hasta que acabe el bloque.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>La pantalla solo muestra tu vídeo o imagen hasta que acabe el bloque.</translation>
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
        <translation>Añadir %1 al final de la rutina</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>Añadir %1, %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>Bloque eliminado</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimiento</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>de pie %1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n repetición</numerusform>
            <numerusform>%n repeticiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>alejarse %1 s</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · vídeo</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · imagen</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Solo %n app</numerusform>
            <numerusform>Solo %n apps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>%n app bloqueada</numerusform>
            <numerusform>%n apps bloqueadas</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Todas las apps abiertas</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Pantalla cerrada</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Pantalla cerrada hasta: %1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>Elegir un vídeo o una imagen</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>Solo la imagen</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>Solo el vídeo</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>Volver al trabajo</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>Permitir %1</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>Ahora no, %1 puede esperar</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>¿Otra vez? %1 sigue en pausa</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>Intento %1. Sigue así, lo estás haciendo bien</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 se abrirá en %2 min, cuando acabe «%3».</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1 % hecho</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>Intentos en este bloque: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>Añade %1 a las apps permitidas de este bloque durante esta sesión</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 está bloqueado y se abrirá en %n minuto.</numerusform>
            <numerusform>%1 está bloqueado y se abrirá en %n minutos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Nuevo bloque</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>Elige un bloque</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>O crea uno nuevo: un nombre, una duración y qué pasa en tu ordenador.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>sigue moviéndote</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Salida de emergencia</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>Levántate. Aléjate de la pantalla.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>Levántate</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>Levántate y estírate</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>Aléjate un minuto</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>Levántate y siéntate varias veces.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>Sube los brazos por encima de la cabeza, despacio.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>Inclínate hacia un lado y luego hacia el otro.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>Inclina la cabeza suavemente hacia cada hombro.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>Aléjate del ordenador. La pantalla se abrirá cuando acabe el bloque.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>Mira el vídeo. La pantalla se abrirá cuando acabe el bloque.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>Mira la imagen y descansa. La pantalla se abrirá cuando acabe el bloque.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>Muévete un poco. La pantalla se abrirá cuando se acabe el tiempo.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Ejercicio hecho</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Pantalla cerrada</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Siguiente: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Saltar pausa</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Saltar en %1 s</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>Pausa, queda %n segundo</numerusform>
            <numerusform>Pausa, quedan %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>Inhala</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Exhala</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>Inhala 4, exhala 6</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → Descanso ×%2 → Salud</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1: todo listo</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>Así irán tus sesiones.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane vive en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>Haz clic en el icono de los dos anillos del panel de tu escritorio para iniciar, detener o cambiar la configuración.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>Crea tu propia rutina</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>Tu bloque se repite con un breve descanso después. Añade más bloques (Pausa para el café, Dominadas…) y ponlos en una rutina con el nombre y el orden que quieras.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Conjuntos listos</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>En Rutinas → Conjuntos listos hay rutinas para estudiantes, trabajo de oficina, desarrolladores, deportistas y más.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n minuto de concentración</numerusform>
            <numerusform>%n minutos de concentración</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n app sigue abierta, las demás se ocultan.</numerusform>
            <numerusform>%n apps siguen abiertas, las demás se ocultan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>Luego %n minuto de pausa</numerusform>
            <numerusform>Luego %n minutos de pausa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>Primero muévete %n segundo y luego la pausa es tuya. %1</numerusform>
            <numerusform>Primero muévete %n segundos y luego la pausa es tuya. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>Cada %n.ª pausa es más larga.</numerusform>
            <numerusform>Cada %n.ª pausa es más larga.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Solo están abiertas las apps de trabajo</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Las apps que distraen están ocultas</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Pausa libre, todas las apps están abiertas</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>La pantalla se cierra: levántate y muévete</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Solo tu vídeo está en pantalla</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>Son %1: %2 y %3. Cambia lo que quieras abajo o pídemelo.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n bloque de trabajo</numerusform>
            <numerusform>%n bloques de trabajo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>%n pausa</numerusform>
            <numerusform>%n pausas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>La extensión de GNOME Shell de Orvane permite que los bloques de enfoque oculten apps en GNOME.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>Instalar la extensión de GNOME Shell</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>Instalada. GNOME carga la extensión en tu próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>La extensión de GNOME Shell está activada: los bloques de enfoque ocultan apps en GNOME.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>No se pudo configurar la extensión de GNOME Shell.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>¿No hay icono en la bandeja? Activa la extensión AppIndicator de GNOME.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane no está abierto.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Ya hay una rutina en marcha.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>No hay ninguna rutina que iniciar.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>La rutina no se inició. Abre Orvane para ver por qué.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 iniciada.</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>No hay nada en marcha.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>Esta rutina es estricta. Usa la salida de emergencia de Orvane.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>Aún no hay bloques esta semana.</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>Esta semana: %1.</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloque %1 de %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>Cada caja de color es un bloque. Juntos y en orden forman una rutina.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Luego vuelve a empezar desde el bloque 1.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>Cada bloque suena a su manera al empezar, así lo sabes sin mirar.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Main task</source>
        <translation>Tarea principal</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>Solo apps de trabajo</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>Solo tus apps de trabajo siguen abiertas: documentos, hojas de cálculo, correo. Los juegos, los vídeos y las compras se ocultan hasta que acabe el bloque.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pausa para el café</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Todas las apps abiertas</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>Todo vuelve. Una pausa sin culpa: chatear, deslizar, descansar.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estiramiento</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Pantalla cerrada</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>La pantalla se cierra un minuto para que te levantes y te estires. Luego se vuelve a abrir.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>Solo la lección</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>Solo tu vídeo llena la pantalla, así nada te distrae.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>Ocultas hasta que acabe el bloque</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>Elige una ya hecha</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>para oficina, estudio, programación y más</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>Crea tus propios bloques</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>con el nombre, la duración y las apps que quieras</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Crear una rutina con IA</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>describe tu día y la IA organiza los bloques</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>Decide una vez. Tu ordenador hace el resto.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>Tu ordenador oculta las distracciones mientras trabajas y cierra la pantalla cuando toca moverse.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>Esto es solo un ejemplo. Tu rutina es tuya:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>Idioma. Orvane se reinicia para aplicarlo.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>Abrir Orvane al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>Elige una imagen o un vídeo para mostrar durante este bloque</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Imágenes y vídeos</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>Elegir una imagen o un vídeo</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>Elige o suelta una imagen o un vídeo</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>Imagen o vídeo</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Reemplazar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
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
        <translation>Empezar con «%1»</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Iniciar «%1»</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>Ejercicio hecho · libre</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>Siguiente bloque listo</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloque %1 de %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Descanso libre</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Pantalla cerrada</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>Levántate y haz el ejercicio. La pantalla se volverá a abrir cuando lo termines.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>Pantalla abierta</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Ejercicio hecho. El resto de este bloque es tiempo libre.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Bloque terminado</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>El bloque ha terminado. Pulsa «Siguiente bloque» cuando estés listo.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>Se pausó mientras no estabas. Pulsa «Reanudar» cuando vuelvas.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>Elige una rutina y pulsa «Iniciar». Haz clic en un bloque para empezar desde él.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>Veces que hoy abriste una app bloqueada durante la concentración. Ninguna por ahora.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>Veces que hoy abriste una app bloqueada durante la concentración. La más frecuente: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 min de concentración</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>Bloques de trabajo</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>Bloques que limitan tus apps terminados hoy, respecto a tu objetivo diario.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Racha de días</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>Días seguidos con un bloque de pantalla cerrada hecho y ninguno saltado</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Intentos bloqueados</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>Abrir el informe semanal por bloque</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>Se eliminó un bloque de esta rutina. Edita la rutina.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Salida de emergencia</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Terminar descanso</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Siguiente bloque</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Rutinas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>Estadísticas, Ayuda, Salir</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Pantalla cerrada</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Ejercicio hecho</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Ejercicio hecho. El resto de este bloque es tiempo libre.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Bloque terminado</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Bloque terminado. El siguiente te espera.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Rutina terminada</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>Buen trabajo. Todas las apps vuelven a estar abiertas.</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>Progreso del movimiento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>Bloque de trabajo terminado</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>La pausa ha terminado</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>Empieza el siguiente bloque de tu rutina.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Celeste</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Pizarra</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Paseo</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pausa para el café</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>Clases, deberes, preparación de exámenes</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>Ponerte a prueba y repartir el estudio en el tiempo funciona mejor que releer. Después de cada clase te pones a prueba.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>Ponte a prueba</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Deberes</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>Sesión de estudio</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>Tarde de deberes</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>Trabajo de oficina</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>Correo, documentos, reuniones</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>En un estudio, caminar 5 minutos cada 30 minutos sentado bajó el azúcar en sangre y la tensión arterial. Una pausa de un minuto descansa la vista.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>Correo y chats</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Tarea principal</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Pausa visual</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>Jornada de oficina</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>Moverse cada 30 min</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>Bloques largos de programación, revisión de código</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>Programar requiere largos ratos sin interrupciones, así que a un bloque de 90 minutos le sigue una pausa de verdad lejos de la pantalla.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>Programación concentrada</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>Revisión de código</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>Paseo largo</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>Día de programación</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>Rondas cortas de programación</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Deportista</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>Entrenamiento en casa, análisis de partidos</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>El vídeo de entrenamiento ocupa la pantalla, así que solo lo sigues a él. Añade tu propio vídeo al bloque «Vídeo de entrenamiento».</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>Vídeo de entrenamiento</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Estiramientos</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>Análisis de partidos</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>Plan de entrenamiento</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>Beber agua</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Entrenamiento en casa</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>Entrenamiento y análisis</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>Diseño y creación</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>Diseño, vídeo, música</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>Primero busca ideas y luego crea solo en tus apps creativas. Los paseos entre bloques despejan la vista y la mente.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>Buscar ideas</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>Día creativo</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>Hora creativa rápida</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Escritor</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>Artículos, libros, tesis</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>Redactar y editar van por separado: primero escribe sin internet y luego edita con él.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Redactar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>Día de escritura</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>Sesión de edición</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>Me cuesta concentrarme</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>Rondas cortas, buenas para el TDAH</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>Bloques cortos con un temporizador externo dan forma a tu día. Moverte y una pequeña recompensa facilitan empezar el siguiente.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>Tarea corta</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>Pequeña recompensa</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>Rondas cortas de concentración</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>Estudiante de idiomas</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>Vocabulario, escucha, conversación</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>Las tarjetas de memoria se basan en ponerse a prueba, algo que funciona bien para la memoria. Añade un vídeo en el nuevo idioma al bloque «Escucha».</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulario</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escucha</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>Hablar en voz alta</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>Práctica de idioma</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Palabras del día</translation>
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
        <translation>Abiertas:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Ocultas:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>no hay instaladas apps habituales. Añade las tuyas en «Bloques».</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>Añade más tarde tu propio vídeo a este bloque en «Bloques».</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · se repite</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>Elige tu primera rutina</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>Así funciona. Las demás también se añaden, para probarlas más tarde.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>O crea la tuya</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Crear una rutina con IA</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>Crear la mía</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>Elige tú la duración, las apps y las pausas.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>Cuéntale tu día con tus palabras; ella organiza los bloques.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>Necesita un servidor de modelos en este ordenador (Configuración → Servidor de modelos).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, empieza a las %2, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Arrastra para mover</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>Siguiente: %1, %2</translation>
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
        <translation>Solo están abiertas las apps de trabajo</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Las apps que distraen están ocultas</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Pausa libre, todas las apps están abiertas</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>La pantalla se cierra: levántate y muévete</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Solo tu vídeo está en pantalla</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>El primer bloque empieza enseguida.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>Tu rutina está lista</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>Pulsa «Iniciar rutina». Después los bloques se suceden solos, uno tras otro.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>Luego vuelve a empezar desde el 1.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>Qué pasa después</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>Pulsa «Iniciar rutina»</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>Escucha el sonido</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>Cuando acaba un bloque, suena un sonido y el siguiente empieza solo.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane está en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>Su icono está en el panel de tu escritorio. Haz clic en él para pausar, saltar o detener.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>Bloque de concentración</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Descanso libre</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Una ronda: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>Rutinas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>Nueva rutina (tus bloques en tu orden) o nuevo bloque</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>Nueva rutina…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>Nuevo bloque…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>Editar rutina…</translation>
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
        <translation>Rutina</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>Bloque %1: %2, %n minuto</numerusform>
            <numerusform>Bloque %1: %2, %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>Bloque %1: %2, %n minuto%3</numerusform>
            <numerusform>Bloque %1: %2, %n minutos%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>Empieza el trabajo</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>Empieza el descanso</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>Salud: hora de moverse</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Ejercicio hecho</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>App bloqueada</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>Termina la rutina</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>Iniciar automáticamente el siguiente bloque de concentración</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>Mantener las apps bloqueadas en la parte libre de una pausa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>Reproducir un sonido al cambiar de bloque</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Reproducir %1</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>Servidor de modelos</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>Objetivo diario: %n bloque</numerusform>
            <numerusform>Objetivo diario: %n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>Este servidor no está en este ordenador. Orvane solo consulta un servidor de modelos de este ordenador, así que el asistente no lo usará.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>Esto no es una dirección de servidor, como http://127.0.0.1:8080.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>Nuevo bloque</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Te damos la bienvenida a Orvane</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Omitir configuración</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>Configurar mi día</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Elige al menos uno</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>Iniciar más tarde</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Guardar e iniciar</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Iniciar rutina</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>Iniciar el primer bloque</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Crear una rutina con IA</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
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
        <translation>Campanas ascendentes</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Cuenco tibetano</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>Carillón de viento</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>Pitido digital</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Pájaros</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>Ola del mar</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>Servir café</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>Silbato</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>Redoble</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Tu archivo</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>Elige un sonido para cuando empiece este bloque</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Archivos de sonido (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>Revisar el correo</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>Escribir código</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>Ver una lección</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>Sin redes sociales</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pausa para el café</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>Dominadas</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estiramiento</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>Trabajo matutino</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Tarea principal</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>Mi rutina</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Paseo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>StateDial</name>
    <message>
        <source>Session state</source>
        <translation>Estado de la sesión</translation>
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
        <translation>Semana pasada</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>Aún no se ha hecho ningún bloque.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>En bloques</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>Tiempo en cualquier bloque esta semana</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>Bloques que limitan tus apps</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Pantalla cerrada</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>Bloques que cierran la pantalla: ejercicio, paseos, vídeos</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Descanso libre</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>Bloques con todas las apps abiertas</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Intentos bloqueados</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>Veces que se abrió una app bloqueada esta semana</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1× · %2 % de la semana</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>Detener…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>Salida de emergencia…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Iniciar «%1»</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Terminar descanso</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Siguiente bloque</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Listo: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>Pantalla cerrada: levántate y muévete</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>Ejercicio hecho · %1 min libres</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Bloque terminado. El siguiente te espera.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pausa: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · quedan %2 min</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>Crear una rutina con IA…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>Rutinas y bloques…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>Informe de esta semana</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Mostrar archivo de registro</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Salir de Orvane</translation>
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
        <translation>Se repite</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>Vuelve a empezar tras el último paso</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Bloque de trabajo eliminado</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>Pulsas «Saltar pausa»</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>La pausa termina al instante</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane te pide que esperes 30 segundos</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>Luego puedes pulsar «Saltar pausa»</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>La pausa termina</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>No hay botón de saltar</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>Te levantas y te mueves</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>Solo entonces termina la pausa</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Saltar pausa</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>Ejemplo: empieza una pausa y quieres saltarla</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Saltar en %1 s</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>Un clic salta una pausa o detiene una sesión. Ideal para probar.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>Saltar o detener espera 30 segundos. Lo justo para que se pasen las ganas.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Estricto</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>Una pausa solo termina después de que te muevas. Para parar antes, escribes a mano una frase larga.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>¿Cómo de estricto debe ser Orvane?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>Elige ahora, con la mente despejada. Orvane te lo hará cumplir después. Puedes cambiarlo cuando quieras.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>Leyendo tu día…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>Buscando tus tareas…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>Calculando el tiempo…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>Colocando las pausas…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>La IA está organizando tus bloques</translation>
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
            <numerusform>Queda %n minuto</numerusform>
            <numerusform>Quedan %n minutos</numerusform>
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
        <translation>Bloque de concentración</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>Moverse durante</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>¿Cuánto tiempo quieres concentrarte?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>Elige lo que encaje con tu trabajo. Puedes cambiarlo cuando quieras.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>Al empezar cada pausa, la pantalla se cubre durante este tiempo. Levántate y estírate. El resto de la pausa es libre.</translation>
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
        <translation>Bloque %1: %2, %3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>Vuelta al 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>Arrastra los bloques para cambiar el orden. Haz clic en uno para editarlo.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>Vacía. Arrastra tus bloques aquí o haz clic en ellos abajo.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>Iniciar rutina</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>Empezar con «%1»</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>Un clic abre una pantalla cerrada o detiene la rutina.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>Abrir una pantalla cerrada o detener espera antes 30 segundos.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>Una pantalla cerrada solo se abre cuando se acaba su tiempo o se hace su ejercicio. Para detener hace falta la salida de emergencia.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>Aún no hay bloques</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n bloque · %1</numerusform>
            <numerusform>%n bloques · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>se repite</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>Detener ya</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>A continuación crearás tu propio bloque.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Elige al menos uno</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>¿Qué haces en tu ordenador?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>Elige una o varias. Recibirás rutinas listas para ello y podrás cambiarlo todo después.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Otra cosa</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>Crear mi propio bloque</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>Recibes %1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n rutina</numerusform>
            <numerusform>%n rutinas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>Indica la dirección de un servidor de modelos de este ordenador en Configuración → Servidor de modelos y vuelve a abrir esta ventana.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>El asistente de IA solo consulta un servidor de modelos de este ordenador. Cambia la dirección en Configuración → Servidor de modelos.</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>El modelo del servidor de modelos aún no está listo. Vuelve a intentarlo dentro de unos minutos.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>El servidor de modelos de este ordenador no responde.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Crear con IA</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>Describe tu día…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Crear una rutina con IA</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>Describe tu día con tus palabras. La IA organiza los bloques y luego cambias lo que quieras.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>Funciona en este ordenador. Nada sale de él.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>Prueba uno de estos</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>Jornada de 9 a 13: primero el correo, luego los informes y un paseo corto cada hora</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>Estudiar 3 horas para un examen con pequeños cuestionarios</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>Rondas cortas de concentración, me distraigo con facilidad</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>Un vídeo de entrenamiento en casa y luego 2 horas de escritura</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>Los conjuntos listos tienen rutinas para estudiantes, trabajo de oficina, desarrolladores, deportistas y más.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>Añadir rutina</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>Pide un cambio a la IA…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>Tus bloques</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>Tus bloques: haz clic en uno o arrástralo a la rutina</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Nuevo bloque</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>Nombre de la rutina</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Añadir bloque</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>Pausas más largas</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>Pausas más cortas</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>Caminar en las pausas</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>Bloques de trabajo más cortos</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>Haz más cortos los bloques de trabajo</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>Añadir más pausas</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>Arrastra para mover</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>Cambiar lo que hace este bloque</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nombre del bloque</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>Cinco minutos menos</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>Cinco minutos más</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>Salida de emergencia</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>Escribe la frase de abajo para terminar la sesión. Aparecerá como salida de emergencia en tus estadísticas.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Escribe aquí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Terminar sesión</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>Rutinas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>Rutinas y bloques</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>Pestañas de la biblioteca</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>Una rutina son tus bloques en tu orden. Iníciala desde el panel.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>Un bloque es un tramo de tiempo con un nombre, una duración y una regla para tu ordenador.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>En qué se fue tu tiempo, bloque a bloque.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>Hay una pausa estricta en curso</translation>
    </message>
</context>
<context>
    <name>orvane::app::LoopingVideo</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>orvane::app::OverlayBreakPresenter</name>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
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
        <translation>añadido</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Conjuntos listos</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>Cada conjunto añade bloques y rutinas para un tipo de día. Después puedes cambiar lo que quieras.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>Añadir este conjunto</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>Ya está en tu biblioteca</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Rutinas</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>se repite</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>Ya lo tienes</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>%n rutina añadida</numerusform>
            <numerusform>%n rutinas añadidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>Luego la rutina termina y todas las apps se abren.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Luego vuelve a empezar desde el bloque 1.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>Nuevo bloque</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Nueva rutina</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>Informe semanal</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>Aún no hay nada esta semana</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>Inicia una rutina desde el panel. Cada bloque que hagas aparecerá aquí.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Iniciar rutina</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>Por bloque</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Por día</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>Vuelve a elegir la imagen o el vídeo de este bloque.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>No hay ningún servidor de modelos utilizable en este ordenador.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>Editor de rutinas</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Nombre de la rutina</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Una ronda: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se repite</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>Se detiene al final</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>En marcha: los cambios se aplican al reiniciar</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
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
        <translation>Mover antes</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>Mover después</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>Añadir otra vez</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>Quitar de la rutina</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>Cambiar bloque</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Editar bloque</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>Cambia su nombre, duración, apps o medios. Se actualizan todas las rutinas que lo usan.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>Tras el último bloque</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>Rigor</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Estricto</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>Eliminar rutina</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Iniciar rutina</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloque %1 de %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>Empieza en el bloque seleccionado.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Ya hay una rutina en marcha.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>Nueva rutina</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>Una rutina vacía: ponle nombre y añade bloques</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Crear con IA</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>Describe tu día y la IA organiza los bloques</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Conjuntos listos</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>Bloques y rutinas para estudiantes, trabajo de oficina, desarrolladores, deportistas y más</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>Elige una rutina</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>O crea una nueva con el nombre que quieras.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>Minutos por día</translation>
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
        <translation>Uso: orvanectl ORDEN
Controla Orvane en ejecución; pensado para terminales y atajos de teclado.

  start [NOMBRE|ID] Iniciar rutina (la seleccionada si no se nombra ninguna)
  stop              Detener
  skip-break        Saltar pausa
  report            Esta semana
  timelines [TEXTO] Las rutinas, o las que tienen TEXTO en su nombre
  show              Abrir Orvane
  --help            Esta ayuda

Estado de salida: 0 hecho, 2 uso incorrecto, 3 Orvane no está abierto, 4 ya hay una
rutina en marcha, 5 no hay rutina que iniciar, 6 la rutina no se inició.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>Prueba «orvanectl --help».</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane no devolvió ninguna lista de rutinas.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start admite una rutina, por nombre o id; pon entre comillas un nombre con espacios.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>Ninguna rutina se llama «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>«%1» coincide con varias rutinas; indica uno de estos nombres o ids:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines admite como máximo un texto; pon entre comillas un texto con espacios.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>Falta una orden.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Orden desconocida «%1».</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 no admite argumentos.</translation>
    </message>
</context>
</TS>
