<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>A IA não conseguiu criar uma rotina a partir disso. Tente dizer de outro jeito.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Criar uma rotina com IA</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>Descreva o seu dia com suas palavras e a IA organiza os blocos</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudo</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>Alterar ícone e cor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>aberto agora</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudo</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>Nada escolhido: só o gerenciador de arquivos ficará aberto.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>Dê um nome e escolha os apps</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>Só os apps que você escolher ficam abertos durante um bloco de foco. Todo o resto fica oculto até a pausa.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>Nome do bloco, por exemplo Estudo</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nome do bloco</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>Este é o seu primeiro bloco de Trabalho: os apps que ficam abertos enquanto você trabalha. Adicione outros depois com + no menu, por exemplo Estudo ou Programação.</translation>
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
            <numerusform>%n app permitido. O gerenciador de arquivos e as Configurações sempre ficam abertos.</numerusform>
            <numerusform>%n apps permitidos. O gerenciador de arquivos e as Configurações sempre ficam abertos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>Apps que você pode usar</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>Apps ocultos</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Escolhidos</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todos os apps</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abertos agora</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>Pausar o timer quando eu me afastar</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>Para de contar quando o teclado e o mouse ficam parados por um tempo.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Escolhidos: %1</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>Tudo o que não for escolhido aqui fica oculto durante o bloco. O gerenciador de arquivos e o Orvane sempre ficam.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>Só os apps escolhidos aqui ficam ocultos durante o bloco. Todo o resto funciona.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>Nome do bloco, ex.: Ver e-mails</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nome do bloco</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>Um minuto a menos</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>Um minuto a mais</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>Todas as rotinas com este bloco usam esta duração.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>Duplicar bloco</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Excluir bloco</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>Excluir este bloco</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>Tire-o primeiro de todas as rotinas e pare-o se estiver em andamento.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>Ainda não está em nenhuma rotina</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> (cópia)</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 pode ser usado. Clique para ocultá-lo.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 fica oculto. Clique para permiti-lo.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>Nada escolhido ainda. Abra “Todos os apps” e clique nos que quiser.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>Nenhum app encontrado.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>Só o timer</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>Braços para cima (câmera)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>Levantar e sentar (câmera)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>Inclinação lateral (câmera)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>Alongamento do pescoço (câmera)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>Afastar-se do computador</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Quanto tempo</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Quantas</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>Tela fechada · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>Fechada · exercício %1 s</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>Aberta · %1 min livres</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>Próximo bloco, após %1</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Sugerido</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Seu arquivo</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencioso</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>Início do bloco</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>Como este bloco funciona</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>Exercício, depois tempo livre</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>Fechada o bloco inteiro</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>O exercício dura o mesmo que o bloco, então não sobra tempo livre depois.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>Aparece na tela fechada, por exemplo como fazer o exercício.</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>A tela se fecha até você fazer o exercício. Depois ela abre e o resto do bloco é uma pausa livre.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>A tela fica fechada durante os %1. Nenhum exercício é necessário. Bom para uma caminhada ou um descanso de verdade.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>O que acontece no seu computador</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>Este bloco está em andamento. Um novo modo vale a partir do próximo início.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>Abre em uma janela própria quando o bloco começa. Você pode fechá-la.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>O que a tela mostra</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>Uma aula, um treino para acompanhar, uma imagem tranquila. Ocupa a tela durante todo o bloco.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>Sem imagem ou vídeo, a tela mostra só o timer.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>Som quando o bloco começa</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>Clique para escolher e ouvir</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>Combina com este bloco</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>Todos os sons</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>Usar meu próprio arquivo de som…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Tocar de novo</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>Os sons estão desativados nas Configurações.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>Em %n rotina</numerusform>
            <numerusform>Em %n rotinas</numerusform>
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
            <numerusform>%n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>Fechada · até %n rep.</numerusform>
            <numerusform>Fechada · até %n rep.</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Só estes apps</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>Bloquear estes apps</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Todos os apps abertos</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>Bloquear todos os apps</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>Só um vídeo ou imagem</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>Você só pode usar os apps que escolher. Todos os outros ficam ocultos.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>Os apps que você escolher ficam ocultos. Todo o resto funciona.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>Nada fica bloqueado. Uma pausa livre.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>A tela se fecha. Levante-se e movimente-se, ou afaste-se até o bloco terminar.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>A tela mostra só o seu vídeo ou imagem até o bloco terminar.</translation>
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
        <translation>Adicionar %1 ao final da rotina</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>Adicionar %1, %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>Bloco excluído</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimento</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>de pé %1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n repetição</numerusform>
            <numerusform>%n repetições</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>afastar-se %1 s</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · vídeo</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · imagem</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Só %n app</numerusform>
            <numerusform>Só %n apps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>%n app bloqueado</numerusform>
            <numerusform>%n apps bloqueados</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Todos os apps abertos</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Tela fechada</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Tela fechada até: %1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>Escolher um vídeo ou imagem</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>Só a imagem</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>Só o vídeo</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>Voltar ao trabalho</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>Permitir %1</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>Agora não, %1 pode esperar</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>De novo? %1 continua em pausa</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>Tentativa %1. Continue firme, você está indo bem</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 abre em %2 min, quando “%3” terminar.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1% concluído</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>Tentativas neste bloco: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>Adiciona %1 aos apps permitidos deste bloco nesta sessão</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 está bloqueado e abre em %n minuto.</numerusform>
            <numerusform>%1 está bloqueado e abre em %n minutos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Novo bloco</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>Escolha um bloco</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>Ou crie um novo: um nome, uma duração e o que acontece no seu computador.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>continue se movendo</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Saída de emergência</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>Levante-se. Afaste-se da tela.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>Levante-se</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>Levante-se e alongue-se</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>Afaste-se por um minuto</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>Levante-se e sente-se algumas vezes.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>Levante os braços acima da cabeça, devagar.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>Incline-se para um lado, depois para o outro.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>Incline a cabeça suavemente para cada ombro.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>Afaste-se do computador. A tela abre quando o bloco terminar.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>Assista ao vídeo. A tela abre quando o bloco terminar.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>Olhe para a imagem e descanse. A tela abre quando o bloco terminar.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>Movimente-se um pouco. A tela abre quando o tempo acabar.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercício feito</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Tela fechada</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>A seguir: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pular pausa</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Pular em %1 s</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>Pausa, falta %n segundo</numerusform>
            <numerusform>Pausa, faltam %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>Inspire</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Expire</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>Inspire em 4, expire em 6</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → Descanso ×%2 → Saúde</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1: tudo pronto</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>Veja como suas sessões vão funcionar.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>O Orvane fica na bandeja do sistema</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>Clique no ícone de dois anéis no painel da sua área de trabalho para iniciar, parar ou alterar as configurações.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>Crie sua própria rotina</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>Seu bloco se repete com um descanso curto depois dele. Adicione mais blocos (Pausa para o café, Barra fixa…) e coloque-os numa rotina com o nome e a ordem que quiser.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Conjuntos prontos</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>Em Rotinas → Conjuntos prontos há rotinas para estudantes, trabalho de escritório, desenvolvedores, atletas e muito mais.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n minuto de foco</numerusform>
            <numerusform>%n minutos de foco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n app fica aberto, os outros ficam ocultos.</numerusform>
            <numerusform>%n apps ficam abertos, os outros ficam ocultos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>Depois, %n minuto de pausa</numerusform>
            <numerusform>Depois, %n minutos de pausa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>Primeiro mexa-se por %n segundo, depois a pausa é sua. %1</numerusform>
            <numerusform>Primeiro mexa-se por %n segundos, depois a pausa é sua. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>A cada %n pausa, ela é mais longa.</numerusform>
            <numerusform>A cada %n pausas, uma é mais longa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Só os apps de trabalho ficam abertos</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Os apps que distraem ficam ocultos</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Pausa livre, todos os apps abertos</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>A tela se fecha: levante-se e mexa-se</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Só o seu vídeo fica na tela</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>São %1: %2 e %3. Altere o que quiser abaixo ou me peça.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n bloco de trabalho</numerusform>
            <numerusform>%n blocos de trabalho</numerusform>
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
        <translation>A extensão do GNOME Shell do Orvane permite que os blocos de foco ocultem apps no GNOME.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>Instalar a extensão do GNOME Shell</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>Instalada. O GNOME carrega a extensão no seu próximo login.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>A extensão do GNOME Shell está ativada: os blocos de foco ocultam apps no GNOME.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>Não foi possível configurar a extensão do GNOME Shell.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Sem ícone na bandeja? Ative a extensão AppIndicator do GNOME.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>O Orvane não está aberto.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Já há uma rotina em andamento.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>Não há nenhuma rotina para iniciar.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>A rotina não foi iniciada. Abra o Orvane para ver o motivo.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 iniciada.</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>Nada em andamento.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Parado.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>Esta rotina é rígida. Use a saída de emergência no Orvane.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>Nenhum bloco nesta semana ainda.</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>Nesta semana: %1.</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloco %1 de %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>Cada caixa colorida é um bloco. Juntos, em ordem, eles formam uma rotina.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Depois ela recomeça do bloco 1.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>Cada bloco toca seu próprio som ao começar, para você saber sem olhar.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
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
        <translation>Tarefa principal</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>Só apps de trabalho</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>Só seus apps de trabalho ficam abertos: documentos, planilhas, e-mail. Jogos, vídeos e compras ficam ocultos até o bloco terminar.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pausa para o café</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Todos os apps abertos</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>Tudo volta. Uma pausa sem culpa: conversar, rolar a tela, descansar.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Alongamento</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Tela fechada</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>A tela se fecha por um minuto para você se levantar e se alongar. Depois ela abre de novo.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Videoaula</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>Só a videoaula</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>Só o seu vídeo ocupa a tela, então nada tira sua atenção.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>Ocultos até o bloco terminar</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>Relatório</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>Escolha uma pronta</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>para escritório, estudo, programação e mais</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>Crie seus próprios blocos</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>com o nome, a duração e os apps que quiser</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Criar uma rotina com IA</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>descreva o seu dia e a IA organiza os blocos</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>Decida uma vez. Seu computador faz o resto.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>Seu computador oculta as distrações enquanto você trabalha e fecha a tela quando é hora de se mexer.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>Isto é só um exemplo. Sua rotina é sua:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>Idioma. O Orvane reinicia para aplicá-lo.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>Abrir o Orvane ao iniciar a sessão</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>Escolha uma imagem ou um vídeo para mostrar durante este bloco</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Imagens e vídeos</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>Escolher uma imagem ou vídeo</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>Escolha ou solte uma imagem ou vídeo</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>Imagem ou vídeo</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Substituir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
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
        <translation>Começar com “%1”</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Iniciar “%1”</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>Exercício feito · livre</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>Próximo bloco pronto</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloco %1 de %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Descanso livre</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Tela fechada</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>Levante-se e faça o exercício. A tela abre de novo quando ele terminar.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>Tela aberta</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Exercício feito. O resto deste bloco é tempo livre.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Bloco encerrado</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>O bloco terminou. Clique em “Próximo bloco” quando estiver pronto.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>Pausado enquanto você estava ausente. Clique em “Retomar” quando voltar.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>Escolha uma rotina e clique em “Iniciar”. Clique em um bloco para começar por ele.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>Vezes que você abriu um app bloqueado durante o foco hoje. Nenhuma até agora.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>Vezes que você abriu um app bloqueado durante o foco hoje. O mais aberto: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 min de foco</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>Blocos de trabalho</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>Blocos que limitam seus apps concluídos hoje, em relação à sua meta diária.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Dias seguidos</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>Dias seguidos com um bloco de tela fechada concluído e nenhum pulado</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Tentativas bloqueadas</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>Abrir o relatório semanal por bloco</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>Um bloco desta rotina foi excluído. Edite a rotina.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Saída de emergência</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Encerrar descanso</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Próximo bloco</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Rotinas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>Estatísticas, Ajuda, Sair</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Tela fechada</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercício feito</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Exercício feito. O resto deste bloco é tempo livre.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Bloco encerrado</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Bloco encerrado. O próximo está esperando.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Rotina concluída</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>Bom trabalho. Todos os apps estão abertos de novo.</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>Progresso do movimento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>Bloco de trabalho concluído</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>A pausa acabou</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>O próximo bloco da sua rotina está começando.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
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
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Âmbar</translation>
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
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Céu</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardósia</translation>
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
        <translation>Caminhada</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pausa para o café</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Estudante</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>Aulas, tarefas, preparação para provas</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>Testar a si mesmo e distribuir o estudo no tempo funciona melhor do que reler. Depois de cada aula, você se testa.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>Sessão de estudo</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>Noite de tarefas</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>Trabalho de escritório</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>E-mail, documentos, reuniões</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>Em um estudo, uma caminhada de 5 minutos a cada 30 minutos sentado baixou a glicose e a pressão arterial. Uma pausa de um minuto descansa os olhos.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>E-mail e chats</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Tarefa principal</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Pausa para os olhos</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>Dia de escritório</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>Mexer-se a cada 30 min</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desenvolvedor</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>Blocos longos de programação, revisão de código</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>Programar exige longos períodos sem interrupções, então um bloco de 90 minutos é seguido de uma pausa de verdade longe da tela.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>Programação focada</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>Revisão de código</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>Caminhada longa</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>Dia de programação</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>Rodadas curtas de programação</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Atleta</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>Treinos em casa, análise de jogos</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>O vídeo de treino ocupa a tela, então você acompanha só ele. Adicione seu próprio vídeo ao bloco “Vídeo de treino”.</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>Vídeo de treino</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Alongamentos</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>Análise de jogos</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>Plano de treino</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>Beber água</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Treino em casa</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>Treino e análise</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>Design e criação</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>Design, vídeo, música</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>Primeiro procure ideias, depois crie só nos seus apps criativos. Caminhadas entre os blocos renovam os olhos e a mente.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>Procurar ideias</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>Dia criativo</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>Hora criativa rápida</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Escritor</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>Artigos, livros, teses</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>Rascunho e revisão ficam separados: primeiro escreva sem internet, depois revise com ela.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Redigir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>Dia de escrita</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>Sessão de revisão</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>Difícil manter o foco</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>Rodadas curtas, boas para TDAH</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>Blocos curtos com um timer externo dão forma ao seu dia. Movimento e uma pequena recompensa facilitam começar o próximo.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>Tarefa curta</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>Pequena recompensa</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>Rodadas curtas de foco</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>Primeiro passo</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>Estudante de idiomas</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>Vocabulário, escuta, fala</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>Flashcards usam o autoteste, que funciona bem para a memória. Adicione um vídeo no novo idioma ao bloco “Escuta”.</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulário</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuta</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>Falar em voz alta</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>Prática de idioma</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Palavras do dia</translation>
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
        <translation>Abertos:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Ocultos:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>nenhum dos apps comuns está instalado. Adicione os seus em “Blocos”.</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>Adicione depois seu próprio vídeo a este bloco em “Blocos”.</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · repete</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>Escolha sua primeira rotina</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>É assim que ela funciona. As outras também são adicionadas, para testar depois.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>Ou crie a sua</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Criar uma rotina com IA</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>Criar a minha</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>Escolha você mesmo a duração, os apps e as pausas.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>Conte a ela sobre o seu dia com suas palavras; ela organiza os blocos.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>Precisa de um servidor de modelos neste computador (Configurações → Servidor de modelos).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, começa às %2, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Arraste para mover</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>A seguir: %1, %2</translation>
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
        <translation>Só os apps de trabalho ficam abertos</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Os apps que distraem ficam ocultos</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Pausa livre, todos os apps abertos</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>A tela se fecha: levante-se e mexa-se</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Só o seu vídeo fica na tela</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>O primeiro bloco começa na hora.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>Sua rotina está pronta</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>Clique em “Iniciar rotina”. Os blocos então seguem sozinhos, um após o outro.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>Depois ela recomeça do 1.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>O que acontece depois</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>Clique em “Iniciar rotina”</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>Preste atenção ao som</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>Quando um bloco termina, um som toca e o próximo começa sozinho.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>O Orvane está na bandeja do sistema</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>O ícone fica no painel da sua área de trabalho. Clique nele para pausar, pular ou parar.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>Bloco de foco</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Descanso livre</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Uma rodada: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>Rotinas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>Nova rotina (seus blocos na sua ordem) ou novo bloco</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>Nova rotina…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>Novo bloco…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>Editar rotina…</translation>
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
        <translation>Rotina</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>Bloco %1: %2, %n minuto</numerusform>
            <numerusform>Bloco %1: %2, %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>Bloco %1: %2, %n minuto%3</numerusform>
            <numerusform>Bloco %1: %2, %n minutos%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> (cópia)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>Início do trabalho</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>Início do descanso</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>Saúde: hora de se mexer</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Exercício feito</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>App bloqueado</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>Fim da rotina</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>Iniciar automaticamente o próximo bloco de foco</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>Manter os apps bloqueados na parte livre de uma pausa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>Tocar um som quando o bloco mudar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Tocar %1</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>Servidor de modelos</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tempo limite</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>Meta diária: %n bloco</numerusform>
            <numerusform>Meta diária: %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>Este servidor não está neste computador. O Orvane só consulta um servidor de modelos neste computador, então o assistente não vai usá-lo.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>Isto não é um endereço de servidor, como http://127.0.0.1:8080.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>Novo bloco</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Boas-vindas ao Orvane</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Pular configuração</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>Configurar meu dia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Escolha pelo menos um</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>Iniciar depois</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Salvar e iniciar</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Iniciar rotina</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>Iniciar o primeiro bloco</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Criar uma rotina com IA</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Sinos ascendentes</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Tigela tibetana</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gongo</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>Sino dos ventos</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>Bipe digital</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Pássaros</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>Onda do mar</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>Servindo café</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>Apito</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>Rufar de tambores</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencioso</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Seu arquivo</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>Escolha um som para tocar quando este bloco começar</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Arquivos de som (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>Ver e-mails</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>Escrever código</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>Assistir a uma aula</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>Sem redes sociais</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pausa para o café</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>Barra fixa</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Alongamento</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>Trabalho da manhã</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudo</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Tarefa principal</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>Minha rotina</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Caminhada</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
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
        <translation>Estado da sessão</translation>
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
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>Nenhum bloco feito ainda.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e mais %n</numerusform>
            <numerusform> e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>Em blocos</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>Tempo em qualquer bloco nesta semana</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabalhando</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>Blocos que limitam seus apps</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Tela fechada</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>Blocos que fecham a tela: exercícios, caminhadas, vídeos</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Descanso livre</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>Blocos com todos os apps abertos</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Tentativas bloqueadas</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>Vezes que um app bloqueado foi aberto nesta semana</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1× · %2% da semana</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>Parar…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>Saída de emergência…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Rotina</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Iniciar “%1”</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Encerrar descanso</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Próximo bloco</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Pronto: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>Tela fechada: levante-se e mexa-se</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>Exercício feito · %1 min livres</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Bloco encerrado. O próximo está esperando.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Pausado: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · faltam %2 min</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>Criar uma rotina com IA…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>Rotinas e blocos…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>Relatório desta semana</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Mostrar arquivo de log</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Sair do Orvane</translation>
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
        <translation>Repete</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>Recomeça depois da última etapa</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Bloco de trabalho excluído</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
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
        <translation>Você clica em “Pular pausa”</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>A pausa termina na hora</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>O Orvane pede que você espere 30 segundos</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>Depois você pode clicar em “Pular pausa”</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>A pausa termina</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>Não há botão de pular</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>Você se levanta e se mexe</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>Só então a pausa termina</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pular pausa</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>Exemplo: uma pausa começa e você quer pulá-la</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Pular em %1 s</translation>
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
        <translation>Um clique pula uma pausa ou para uma sessão. Bom para experimentar.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>Pular ou parar espera 30 segundos. O bastante para a vontade passar.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Rígido</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>Uma pausa só termina depois que você se mexe. Para parar antes, você digita uma frase longa à mão.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Quão rígido o Orvane deve ser?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>Escolha agora, com a cabeça fria. O Orvane vai cobrar isso depois. Você pode mudar quando quiser.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>Lendo o seu dia…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>Encontrando suas tarefas…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>Calculando o tempo…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>Encaixando as pausas…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>A IA está organizando seus blocos</translation>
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
            <numerusform>Falta %n minuto</numerusform>
            <numerusform>Faltam %n minutos</numerusform>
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
        <translation>Bloco de foco</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>Mexer-se por</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>Por quanto tempo você quer focar?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>Escolha o que combina com o seu trabalho. Você pode mudar quando quiser.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>No início de cada pausa, a tela fica coberta por esse tempo. Levante-se e alongue-se. O resto da pausa é livre.</translation>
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
        <translation>Bloco %1: %2, %3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>Volta ao 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Rotina</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>Arraste os blocos para mudar a ordem. Clique em um para editá-lo.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>Vazia. Arraste seus blocos para cá ou clique neles abaixo.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>Iniciar rotina</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>Começar com “%1”</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>Um clique abre uma tela fechada ou para a rotina.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>Abrir uma tela fechada ou parar espera 30 segundos antes.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>Uma tela fechada só abre quando o tempo acaba ou o exercício é feito. Para parar, é preciso a saída de emergência.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>Nenhum bloco ainda</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n bloco · %1</numerusform>
            <numerusform>%n blocos · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>repete</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>Parar agora</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>Em seguida, você cria seu próprio bloco.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Escolha pelo menos um</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>O que você faz no computador?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>Escolha uma ou mais. Você recebe rotinas prontas para isso e pode mudar tudo depois.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Outra coisa</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>Criar meu próprio bloco</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>Você recebe %1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n rotina</numerusform>
            <numerusform>%n rotinas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>Defina o endereço de um servidor de modelos neste computador em Configurações → Servidor de modelos e abra esta janela de novo.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>O assistente de IA só consulta um servidor de modelos neste computador. Altere o endereço em Configurações → Servidor de modelos.</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>O modelo do servidor de modelos ainda não está pronto. Tente de novo em alguns minutos.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>O servidor de modelos deste computador não está respondendo.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Criar com IA</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>Descreva o seu dia…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Criar uma rotina com IA</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>Descreva o seu dia com suas palavras. A IA organiza os blocos e depois você muda tudo aqui.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>Funciona neste computador. Nada sai dele.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>Experimente um destes</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>Trabalho das 9h às 13h: e-mails primeiro, depois relatórios, uma caminhada curta por hora</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>Estudar 3 horas para uma prova com questionários rápidos</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>Rodadas curtas de foco, eu me distraio com facilidade</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>Um vídeo de treino em casa e depois 2 horas de escrita</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>Os conjuntos prontos têm rotinas para estudantes, trabalho de escritório, desenvolvedores, atletas e muito mais.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>Adicionar rotina</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>Peça uma mudança à IA…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>Seus blocos</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>Seus blocos: clique em um ou arraste-o para a rotina</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Novo bloco</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>Nome da rotina</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Adicionar bloco</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>Pausas mais longas</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>Pausas mais curtas</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>Caminhar nas pausas</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>Blocos de trabalho mais curtos</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>Deixe os blocos de trabalho mais curtos</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>Adicionar mais pausas</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>Arraste para mover</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>Mudar o que este bloco faz</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Nome do bloco</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>Cinco minutos a menos</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>Cinco minutos a mais</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>Saída de emergência</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>Digite a frase abaixo para encerrar a sessão. Ela vai aparecer como saída de emergência nas suas estatísticas.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Digite aqui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Encerrar sessão</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>Rotinas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>Rotinas e blocos</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>Abas da biblioteca</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>Uma rotina são seus blocos na sua ordem. Inicie-a pelo painel.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>Um bloco é um trecho de tempo com um nome, uma duração e uma regra para o seu computador.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>Para onde foi o seu tempo, bloco a bloco.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>Uma pausa rígida está em andamento</translation>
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
        <translation>adicionado</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Conjuntos prontos</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>Cada conjunto adiciona blocos e rotinas para um tipo de dia. Depois, mude o que quiser.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>Adicionar conjunto</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>Já está na sua biblioteca</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Rotinas</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>repete</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>Você já tem</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>%n rotina adicionada</numerusform>
            <numerusform>%n rotinas adicionadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>Como funciona</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>Depois a rotina termina e todos os apps abrem.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Depois ela recomeça do bloco 1.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>Novo bloco</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Nova rotina</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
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
        <translation>Relatório semanal</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Próxima semana</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>Nada nesta semana ainda</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>Inicie uma rotina pelo painel. Cada bloco que você fizer aparece aqui.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Iniciar rotina</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>Por bloco</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Por dia</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>Escolha de novo a imagem ou o vídeo deste bloco.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>Nenhum servidor de modelos utilizável neste computador.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>Editor de rotinas</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Nome da rotina</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Uma rodada: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repete</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>Para no final</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>Em andamento: mudanças valem no próximo início</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>Inspetor</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>Mover para antes</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>Mover para depois</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>Adicionar de novo</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>Tirar da rotina</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>Trocar bloco</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Editar bloco</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>Altere o nome, a duração, os apps ou a mídia. Todas as rotinas com ele são atualizadas.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>Depois do último bloco</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Rígido</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>Excluir rotina</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Iniciar rotina</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Bloco %1 de %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>Começa no bloco selecionado.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Já há uma rotina em andamento.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>Nova rotina</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>Uma rotina vazia: dê um nome e adicione blocos</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Criar com IA</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>Descreva o seu dia e a IA organiza os blocos</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Conjuntos prontos</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>Blocos e rotinas para estudantes, trabalho de escritório, desenvolvedores, atletas e muito mais</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>Escolha uma rotina</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>Ou crie uma nova com o nome que quiser.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>Reproduzir</translation>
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
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>Minutos por dia</translation>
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
        <translation>Uso: orvanectl COMANDO
Controla o Orvane em execução; feito para terminais e atalhos de teclado.

  start [NOME|ID]   Iniciar rotina (a selecionada, se nenhuma for nomeada)
  stop              Parar
  skip-break        Pular pausa
  report            Esta semana
  timelines [TEXTO] As rotinas, ou aquelas cujo nome contém TEXTO
  show              Abrir o Orvane
  --help            Esta ajuda

Status de saída: 0 concluído, 2 uso incorreto, 3 o Orvane não está aberto, 4 já há uma
rotina em andamento, 5 nenhuma rotina para iniciar, 6 a rotina não foi iniciada.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>Tente “orvanectl --help”.</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>O Orvane não retornou nenhuma lista de rotinas.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start aceita uma rotina, por nome ou id; coloque entre aspas um nome com espaços.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>Nenhuma rotina se chama “%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>“%1” corresponde a várias rotinas; informe um destes nomes ou ids:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines aceita no máximo um texto; coloque entre aspas um texto com espaços.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>Falta um comando.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Comando desconhecido “%1”.</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 não aceita argumentos.</translation>
    </message>
</context>
</TS>
