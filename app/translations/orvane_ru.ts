<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>ИИ не смог составить таймлайн из этого описания. Попробуйте сказать иначе.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Создать таймлайн с ИИ</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>Опишите свой день своими словами, и ИИ разложит блоки</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Учёба</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>Изменить значок и цвет</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>открыто</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Учёба</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Письмо</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Дизайн</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Программирование</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>Ничего не выбрано: открытым останется только файловый менеджер.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>Дайте ему название и выберите приложения</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>Во время блока фокуса открытыми остаются только выбранные вами приложения. Всё остальное скрывается до перерыва.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>Название блока, например «Учёба»</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Название блока</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>Это ваш первый блок «Работа»: приложения, которые остаются открытыми, пока вы работаете. Позже добавьте другие через «+» в меню, например «Учёба» или «Программирование».</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Поиск приложений</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>Разрешено %n приложение. Файловый менеджер и настройки всегда остаются открытыми.</numerusform>
            <numerusform>Разрешено %n приложения. Файловый менеджер и настройки всегда остаются открытыми.</numerusform>
            <numerusform>Разрешено %n приложений. Файловый менеджер и настройки всегда остаются открытыми.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>Разрешённые приложения</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>Скрываемые приложения</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Выбранные</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Открытые</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Поиск приложений</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>Ставить таймер на паузу, когда я отхожу</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>Отсчёт останавливается, если клавиатура и мышь какое-то время не используются.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>Всё, что здесь не выбрано, скрывается на время блока. Файловый менеджер и Orvane остаются всегда.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>На время блока скрываются только выбранные здесь приложения. Всё остальное работает.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>Название блока, например «Проверить почту»</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Название блока</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>На минуту меньше</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>На минуту больше</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>Эта длительность действует во всех таймлайнах с этим блоком.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>Дублировать блок</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Удалить блок</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>Удалить этот блок</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>Сначала уберите его из всех таймлайнов и остановите, если он запущен.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>Пока ни в одном таймлайне</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> (копия)</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 можно использовать. Нажмите, чтобы скрыть.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 скрывается. Нажмите, чтобы разрешить.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>Пока ничего не выбрано. Откройте вкладку «Все» и нажмите на нужные приложения.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>Приложения не найдены.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>Только таймер</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>Руки вверх (камера)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>Встать и сесть (камера)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>Наклоны в стороны (камера)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>Растяжка шеи (камера)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>Отойти от компьютера</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Сколько времени</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Сколько раз</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>Экран закрыт · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>Закрыт · упражнение %1 с</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>Открыт · свободно %1 мин</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>Следующий блок через %1</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Подходит</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Ваш файл</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>Начало блока</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>Как проходит блок</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>Упражнение, затем свободное время</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>Закрыт весь блок</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>Упражнение длится столько же, сколько блок, поэтому свободного времени после него нет.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>Показывается на закрытом экране, например как выполнять упражнение.</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>Экран закрывается, пока вы не выполните упражнение. Затем он открывается, и остаток блока — свободный перерыв.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>Экран остаётся закрытым все %1. Упражнение не нужно. Подходит для прогулки или настоящего отдыха.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>Что происходит на компьютере</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>Этот блок сейчас идёт. Новый режим вступит в силу при следующем запуске.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>Открывается в отдельном окне в начале блока. Его можно закрыть.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>Что показывает экран</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>Урок, тренировка, спокойная картинка. Занимает весь экран на протяжении блока.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>Без картинки или видео на экране только таймер.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>Звук в начале блока</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>Нажмите, чтобы выбрать и прослушать</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>Подходят этому блоку</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>Все звуки</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>Свой звуковой файл…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Воспроизвести снова</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>Звуки выключены в настройках.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>В %n таймлайне</numerusform>
            <numerusform>В %n таймлайнах</numerusform>
            <numerusform>В %n таймлайнах</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>Закрыт · до %n повтора</numerusform>
            <numerusform>Закрыт · до %n повторов</numerusform>
            <numerusform>Закрыт · до %n повторов</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>Больше</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Только эти приложения</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>Блокировать эти приложения</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Все приложения открыты</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>Блокировать все приложения</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>Только видео или картинка</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>Можно пользоваться только выбранными приложениями. Все остальные скрываются.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>Выбранные приложения скрываются. Всё остальное работает.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>Ничего не блокируется. Свободный перерыв.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>Экран закрывается. Встаньте и подвигайтесь или отойдите до конца блока.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>До конца блока на экране только ваше видео или картинка.</translation>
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
        <translation>Добавить «%1» в конец таймлайна</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>Добавить «%1», %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>Удалённый блок</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Движение</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>встать на %1 с</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n повтор</numerusform>
            <numerusform>%n повтора</numerusform>
            <numerusform>%n повторов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>отойти на %1 с</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · видео</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · картинка</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Только %n приложение</numerusform>
            <numerusform>Только %n приложения</numerusform>
            <numerusform>Только %n приложений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>Заблокировано %n приложение</numerusform>
            <numerusform>Заблокировано %n приложения</numerusform>
            <numerusform>Заблокировано %n приложений</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Все приложения открыты</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Экран закрыт</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Экран закрыт до: %1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>Выберите видео или картинку</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>Только картинка</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>Только видео</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>Вернуться к работе</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>Разрешить %1</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>Не сейчас, %1 подождёт</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>Снова? %1 пока на паузе</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>Попытка %1. Держитесь, у вас хорошо получается</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 откроется через %2 мин, когда закончится «%3».</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>Выполнено %1%</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>Попыток в этом блоке: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>Добавляет %1 к разрешённым приложениям блока на этот сеанс</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 заблокировано. Откроется через %n минуту.</numerusform>
            <numerusform>%1 заблокировано. Откроется через %n минуты.</numerusform>
            <numerusform>%1 заблокировано. Откроется через %n минут.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Новый блок</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>Выберите блок</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>Или создайте новый: название, длительность и что происходит на компьютере.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>продолжайте двигаться</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Экстренный выход</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>Встаньте. Отойдите от экрана.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>Встаньте</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>Встаньте и потянитесь</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>Отойдите на минуту</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>Встаньте и сядьте несколько раз.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>Медленно поднимите руки над головой.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>Наклонитесь в одну сторону, затем в другую.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>Мягко наклоните голову к каждому плечу.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>Отойдите от компьютера. Экран откроется, когда блок закончится.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>Смотрите видео. Экран откроется, когда блок закончится.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>Смотрите на картинку и отдыхайте. Экран откроется, когда блок закончится.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>Немного подвигайтесь. Экран откроется, когда время выйдет.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Здоровье</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Упражнение выполнено</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Экран закрыт</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Далее: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Пропустить перерыв</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Пропуск через %1 с</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>Перерыв, осталась %n секунда</numerusform>
            <numerusform>Перерыв, осталось %n секунды</numerusform>
            <numerusform>Перерыв, осталось %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>Вдох</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Выдох</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>Вдох на 4, выдох на 6</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>Программирование</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Письмо</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → Отдых ×%2 → Здоровье</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>Всё готово</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>Блок «%1» готов</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>Вот как будут проходить ваши сеансы.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane живёт в системном трее</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>Нажмите на значок с двумя кольцами на панели рабочего стола, чтобы запустить, остановить или изменить настройки.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>Соберите свой таймлайн</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>Ваш блок идёт по кругу, после него — короткий отдых. Добавьте другие блоки («Перерыв на кофе», «Подтягивания»…) и поставьте их в таймлайн с любым названием в любом порядке.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Готовые наборы</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>В разделе «Таймлайны → Готовые наборы» есть таймлайны для студентов, офисной работы, разработчиков, спортсменов и не только.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n минута фокуса</numerusform>
            <numerusform>%n минуты фокуса</numerusform>
            <numerusform>%n минут фокуса</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n приложение остаётся открытым, остальные скрываются.</numerusform>
            <numerusform>%n приложения остаются открытыми, остальные скрываются.</numerusform>
            <numerusform>%n приложений остаются открытыми, остальные скрываются.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>Затем перерыв на %n минуту</numerusform>
            <numerusform>Затем перерыв на %n минуты</numerusform>
            <numerusform>Затем перерыв на %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>Сначала подвигайтесь %n секунду, затем перерыв в вашем распоряжении. %1</numerusform>
            <numerusform>Сначала подвигайтесь %n секунды, затем перерыв в вашем распоряжении. %1</numerusform>
            <numerusform>Сначала подвигайтесь %n секунд, затем перерыв в вашем распоряжении. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>Каждый %n-й перерыв длиннее.</numerusform>
            <numerusform>Каждый %n-й перерыв длиннее.</numerusform>
            <numerusform>Каждый %n-й перерыв длиннее.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Открыты только рабочие приложения</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Отвлекающие приложения скрыты</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Перерыв, все приложения открыты</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Экран закрыт: встаньте, подвигайтесь</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>На экране только ваше видео</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>Вот %1: %2 и %3. Измените что угодно ниже или спросите меня.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n рабочий блок</numerusform>
            <numerusform>%n рабочих блока</numerusform>
            <numerusform>%n рабочих блоков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>%n перерыв</numerusform>
            <numerusform>%n перерыва</numerusform>
            <numerusform>%n перерывов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>Расширение Orvane для GNOME Shell позволяет блокам фокуса скрывать приложения в GNOME.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>Установить расширение GNOME Shell</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>Установлено. GNOME загрузит расширение при следующем входе в систему.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>Расширение GNOME Shell включено: блоки фокуса скрывают приложения в GNOME.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>Не удалось настроить расширение GNOME Shell.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Нет значка в трее? Включите расширение AppIndicator в GNOME.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane не запущен.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Таймлайн уже идёт.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>Нет таймлайна для запуска.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>Таймлайн не запустился. Откройте Orvane, чтобы узнать причину.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>Запущен «%1».</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>Ничего не запущено.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>Этот таймлайн строгий. Воспользуйтесь экстренным выходом в Orvane.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>На этой неделе блоков пока нет.</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>На этой неделе: %1.</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>Блок %1 из %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>Каждый цветной прямоугольник — это блок. Вместе, по порядку, они образуют таймлайн.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Затем он начинается заново с блока 1.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>В начале каждого блока звучит свой сигнал, так что вы узнаете о нём, не глядя на экран.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Main task</source>
        <translation>Главная задача</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>Только рабочие приложения</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>Открытыми остаются только рабочие приложения: документы, таблицы, почта. Игры, видео и покупки скрыты до конца блока.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Перерыв на кофе</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Все приложения открыты</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>Всё возвращается. Перерыв без угрызений совести: общайтесь, листайте ленту, отдыхайте.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Разминка</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Экран закрыт</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>Экран закрывается на минуту, чтобы вы встали и размялись. Затем он снова открывается.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>Только урок</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>Экран занимает только ваше видео, и ничто не отвлекает.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>Скрыто до конца блока</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>Отчёт</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>Выбрать готовый</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>для офиса, учёбы, кода и не только</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>Создать свои блоки</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>любое название, длительность и приложения</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Создать таймлайн с ИИ</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>опишите свой день, и ИИ разложит блоки</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>Решите один раз. Остальное сделает компьютер.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>Пока вы работаете, компьютер прячет всё отвлекающее, а когда пора подвигаться, закрывает экран.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>Это лишь пример. Ваш таймлайн — только ваш:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>Язык. Orvane перезапустится, чтобы применить его.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>Запускать Orvane при входе в систему</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>Выберите картинку или видео для показа во время блока</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Картинки и видео</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>Выберите картинку или видео</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>Выберите или перетащите картинку или видео</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>Картинка или видео</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Заменить…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1m</source>
        <translation>%1м</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Start with “%1”</source>
        <translation>Начать с «%1»</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Запустить «%1»</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>Готово · свободное время</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>Ждёт следующего блока</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Блок %1 из %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Идёт</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Свободный отдых</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Экран закрыт</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>Встаньте и выполните упражнение. Экран снова откроется, когда оно будет выполнено.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>Экран открыт</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Упражнение выполнено. Остаток блока — свободное время.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Блок окончен</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>Блок окончен. Нажмите «Следующий блок», когда будете готовы.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>Пауза, пока вас не было. Нажмите «Продолжить», когда вернётесь.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово к запуску</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>Выберите таймлайн и нажмите «Запустить». Нажмите на блок, чтобы начать с него.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>Сколько раз сегодня во время фокуса вы открывали заблокированное приложение. Пока ни разу.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>Сколько раз сегодня во время фокуса вы открывали заблокированное приложение. Чаще всего: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 мин в фокусе</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>Рабочие блоки</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>Блоки с ограничением приложений, завершённые сегодня, из дневной цели.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Дней подряд</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>Дней подряд, когда блок с закрытием экрана выполнен и ни один не пропущен</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>Открыть недельный отчёт по блокам</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>Блок из этого таймлайна удалён. Измените таймлайн.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Экстренный выход</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Продолжать</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Закончить отдых</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Следующий блок</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Таймлайны</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>Статистика, справка, выход</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Здоровье</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Экран закрыт</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Упражнение выполнено</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Упражнение выполнено. Остаток блока — свободное время.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Блок окончен</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Блок окончен. Следующий ждёт.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Таймлайн завершён</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>Отличная работа. Все приложения снова открыты.</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>Прогресс упражнения</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>Рабочий блок завершён</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>Перерыв окончен</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>Начинается следующий блок таймлайна.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>Индиго</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Коралловый</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Небесный</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Грифельный</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Прогулка</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Перерыв на кофе</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Студент</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>Лекции, домашние задания, подготовка к экзаменам</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>Самопроверка и распределение занятий во времени работают лучше, чем перечитывание. После каждой лекции вы проверяете себя.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Лекция</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>Самопроверка</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Домашнее задание</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>Учебное занятие</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>Вечер домашних заданий</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>Офисная работа</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>Почта, документы, встречи</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>В одном исследовании 5-минутная прогулка каждые 30 минут сидения снизила сахар в крови и давление. Минутный перерыв для глаз даёт им отдохнуть.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>Почта и чаты</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Главная задача</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Перерыв для глаз</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>Офисный день</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>Движение каждые 30 мин</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Разработчик</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>Долгие блоки программирования, ревью кода</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>Программированию нужны долгие отрезки без отвлечений, поэтому за 90-минутным блоком следует настоящий перерыв вдали от экрана.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>Программирование в фокусе</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>Ревью кода</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>Долгая прогулка</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>День программирования</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>Короткие раунды кода</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Спортсмен</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>Домашние тренировки, разбор игр</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>Видео тренировки занимает весь экран, и вы следите только за ним. Добавьте своё видео в блок «Видео тренировки».</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>Видео тренировки</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Растяжка</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>Разбор игр</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>План тренировок</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>Выпить воды</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Домашняя тренировка</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>Тренировка и разбор</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>Дизайнер или автор</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>Дизайн, видео, музыка</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>Сначала ищите идеи, затем создавайте только в творческих приложениях. Прогулки между блоками дают отдых глазам и голове.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Творчество</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>Поиск идей</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>Творческий день</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>Быстрый творческий час</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Писатель</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>Статьи, книги, диссертации</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>Черновик и редактура разделены: сначала пишите без интернета, потом редактируйте с ним.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Написание</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактура</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>День письма</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>Сеанс редактуры</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>Трудно сосредоточиться</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>Короткие раунды, подходит при СДВГ</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>Короткие блоки с внешним таймером придают дню форму. Движение и небольшая награда помогают начать следующий.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>Короткая задача</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>Небольшая награда</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>Короткие раунды фокуса</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>Маленький старт</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>Изучение языка</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>Слова, аудирование, разговор</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>Карточки построены на самопроверке, а она хорошо помогает памяти. Добавьте видео на изучаемом языке в блок «Аудирование».</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Словарный запас</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Аудирование</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>Говорить вслух</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>Языковая практика</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Слова дня</translation>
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
        <translation>Открыто:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Скрыто:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>ни одно из обычных приложений не установлено. Добавьте свои в разделе «Блоки».</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>Позже добавьте к этому блоку своё видео в разделе «Блоки».</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · повторяется</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>Выберите первый таймлайн</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>Вот как он идёт. Остальные тоже добавятся, чтобы попробовать их позже.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>Или создайте свой</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Создать таймлайн с ИИ</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>Собрать свой</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>Сами выберите длительность, приложения и перерывы.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>Расскажите ему о своём дне своими словами, и он разложит блоки.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>Нужен сервер модели на этом компьютере (Настройки → Сервер модели).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, начало в %2, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Перетащите, чтобы переместить</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>Далее: %1, %2</translation>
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
        <translation>Открыты только рабочие приложения</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Отвлекающие приложения скрыты</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Перерыв, все приложения открыты</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Экран закрыт: встаньте, подвигайтесь</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>На экране только ваше видео</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>Первый блок начнётся сразу.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>Ваш таймлайн готов</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>Нажмите «Запустить таймлайн». Затем блоки сами пойдут один за другим.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>Затем всё начинается заново с 1.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>Что будет дальше</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>Нажмите «Запустить таймлайн»</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>Прислушайтесь к звуку</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>Когда блок заканчивается, звучит сигнал и сам начинается следующий.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane — в системном трее</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>Его значок находится на панели рабочего стола. Нажмите на него, чтобы поставить на паузу, пропустить или остановить.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>Блок фокуса</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Свободный отдых</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Один круг: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>Таймлайны</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>Новый таймлайн (ваши блоки в вашем порядке) или новый блок</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>Новый таймлайн…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>Новый блок…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>Изменить таймлайн…</translation>
    </message>
</context>
<context>
    <name>RoutineTimeline</name>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 мин</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Таймлайн</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>Блок %1: %2, %n минута</numerusform>
            <numerusform>Блок %1: %2, %n минуты</numerusform>
            <numerusform>Блок %1: %2, %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>Блок %1: %2, %n минута%3</numerusform>
            <numerusform>Блок %1: %2, %n минуты%3</numerusform>
            <numerusform>Блок %1: %2, %n минут%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> (копия)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>Начало отдыха</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>Здоровье: пора подвигаться</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Упражнение выполнено</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>Заблокированное приложение</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>Конец таймлайна</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>Запускать следующий блок фокуса автоматически</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>Блокировать приложения в свободную часть перерыва</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>Звук при смене блока</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Воспроизвести «%1»</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>Сервер модели</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Ограничение времени</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>Цель на день: %n блок</numerusform>
            <numerusform>Цель на день: %n блока</numerusform>
            <numerusform>Цель на день: %n блоков</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>Этот сервер находится не на этом компьютере. Orvane обращается только к серверу модели на этом компьютере, поэтому конструктор не будет его использовать.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>Это не адрес сервера (пример: http://127.0.0.1:8080).</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>Новый блок</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Добро пожаловать в Orvane</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Пропустить настройку</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>Настроить мой день</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Выберите хотя бы один</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>Начать позже</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Сохранить и начать</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Запустить таймлайн</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>Начать первый блок</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Создать таймлайн с ИИ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>StartSound</name>
    <message>
        <source>Marimba</source>
        <translation>Маримба</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Калимба</translation>
    </message>
    <message>
        <source>Rising bells</source>
        <translation>Нарастающий звон</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Поющая чаша</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Гонг</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>Музыка ветра</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Фортепиано</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>Цифровой сигнал</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Птицы</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>Морская волна</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>Наливаемый кофе</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>Свисток тренера</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>Барабанная дробь</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успех</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Ваш файл</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>Выберите звук для начала этого блока</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Звуковые файлы (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>Проверить почту</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>Писать код</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>Смотреть урок</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>Без соцсетей</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Перерыв на кофе</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>Подтягивания</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Разминка</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>Утренняя работа</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Учёба</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Главная задача</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>Мой таймлайн</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Прогулка</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>StateDial</name>
    <message>
        <source>Session state</source>
        <translation>Состояние сеанса</translation>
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
        <translation>Прошлая неделя</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>Блоков ещё не было.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>В блоках</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>Время во всех блоках за эту неделю</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>За работой</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>Блоки с ограничением приложений</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Экран закрыт</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>Блоки, закрывающие экран: упражнения, прогулки, видео</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Свободный отдых</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>Блоки со всеми открытыми приложениями</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>Сколько раз за неделю открывалось заблокированное приложение</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1× · %2% недели</translation>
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
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>Остановить…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>Экстренный выход…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Таймлайн</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>Запустить «%1»</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Закончить отдых</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Следующий блок</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>Экран закрыт: встаньте и подвигайтесь</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>Упражнение выполнено · %1 мин свободно</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Блок окончен. Следующий ждёт.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Пауза: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · осталось %2 мин</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>Создать таймлайн с ИИ…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>Таймлайны и блоки…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>Отчёт за неделю</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Выйти из Orvane</translation>
    </message>
</context>
<context>
    <name>StepStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повторяется</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>Начинается заново после последнего шага</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Удалённый рабочий блок</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Здоровье</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Отдых</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>Вы нажимаете «Пропустить перерыв»</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>Перерыв сразу заканчивается</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane просит подождать 30 секунд</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>Затем можно нажать «Пропустить перерыв»</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>Перерыв заканчивается</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>Кнопки «Пропустить» нет</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>Вы встаёте и двигаетесь</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>Только тогда перерыв заканчивается</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Пропустить перерыв</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>Пример: начинается перерыв, и вы хотите его пропустить</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>Пропуск через %1 с</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>Мягкий</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>Одно нажатие пропускает перерыв или останавливает сеанс. Подходит, чтобы попробовать.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Твёрдый</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>Пропуск или остановка — только после 30 секунд ожидания. Этого хватает, чтобы порыв прошёл.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Строгий</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>Перерыв заканчивается, только когда вы подвигаетесь. Чтобы остановиться раньше, нужно вручную набрать длинную фразу.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Насколько строгим должен быть Orvane?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>Выберите сейчас, на свежую голову. Потом Orvane будет следить, чтобы вы этого держались. Изменить выбор можно в любой момент.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>Читаю ваш день…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>Ищу ваши задачи…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>Рассчитываю время…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>Расставляю перерывы…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>ИИ раскладывает ваши блоки</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Осталась %n минута</numerusform>
            <numerusform>Осталось %n минуты</numerusform>
            <numerusform>Осталось %n минут</numerusform>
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
        <translation>Блок фокуса</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>Время движения</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>Сколько вы хотите работать в фокусе?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>Выберите то, что подходит вашей работе. Изменить выбор можно в любой момент.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>В начале каждого перерыва экран закрывается на это время. Встаньте и разомнитесь. Остаток перерыва свободен.</translation>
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
        <translation>Блок %1: %2, %3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>Снова с 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Таймлайн</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>Перетаскивайте блоки, чтобы изменить порядок. Нажмите на блок, чтобы изменить его.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>Пусто. Перетащите сюда блоки или нажмите на них ниже.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>Запустить таймлайн</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>Начать с «%1»</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>Один щелчок открывает закрытый экран или останавливает таймлайн.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>Открытие закрытого экрана или остановка — только после 30 секунд ожидания.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>Закрытый экран открывается, только когда выйдет время или будет выполнено упражнение. Для остановки нужен экстренный выход.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>Пока нет блоков</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n блок · %1</numerusform>
            <numerusform>%n блока · %1</numerusform>
            <numerusform>%n блоков · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Идёт</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>повторяется</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>Остановить сейчас</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>Дальше вы создадите свой блок.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Выберите хотя бы один</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>Чем вы занимаетесь за компьютером?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>Выберите один или несколько вариантов. Вы получите для них готовые таймлайны, а изменить всё можно позже.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>Создать свой блок</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>Вы получите %1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n таймлайн</numerusform>
            <numerusform>%n таймлайна</numerusform>
            <numerusform>%n таймлайнов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n блок</numerusform>
            <numerusform>%n блока</numerusform>
            <numerusform>%n блоков</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>Укажите адрес сервера модели на этом компьютере в разделе «Настройки → Сервер модели», затем откройте это окно снова.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>Конструктор с ИИ работает только с сервером модели на этом компьютере. Измените адрес в разделе «Настройки → Сервер модели».</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>Модель на сервере модели ещё не готова. Попробуйте снова через несколько минут.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>Сервер модели на этом компьютере не отвечает.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Создать с ИИ</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>Опишите свой день…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Создать таймлайн с ИИ</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>Опишите свой день своими словами. ИИ разложит блоки, а изменить что угодно вы сможете прямо здесь.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>Работает на этом компьютере. Ничего не уходит наружу.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>Попробуйте один из вариантов</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>Рабочий день с 9 до 13: сначала почта, потом отчёты, каждый час короткая прогулка</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>3 часа подготовки к экзамену с короткими тестами</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>Короткие раунды фокуса, я легко отвлекаюсь</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>Видео домашней тренировки, потом 2 часа письма</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>В готовых наборах есть таймлайны для студентов, офисной работы, разработчиков, спортсменов и не только.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>Добавить таймлайн</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>Попросите ИИ что-нибудь изменить…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>Ваши блоки</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>Ваши блоки: нажмите на блок или перетащите его на таймлайн</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Новый блок</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>Название таймлайна</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Добавить блок</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>Перерывы длиннее</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>Перерывы короче</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>Прогулки в перерывах</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>Рабочие блоки короче</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>Сделайте рабочие блоки короче</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>Добавьте больше перерывов</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>Перетащите, чтобы переместить</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>Изменить, что делает этот блок</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Название блока</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>На пять минут меньше</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>На пять минут больше</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Убрать «%1»</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>Экстренный выход</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>Введите предложение ниже, чтобы завершить сеанс. В статистике это будет отмечено как экстренный выход.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Введите здесь</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Завершить сеанс</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>Таймлайны</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>Таймлайны и блоки</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>Вкладки библиотеки</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>Таймлайн — это ваши блоки в вашем порядке. Запускайте его с панели.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>Блок — это отрезок времени с названием, длительностью и правилом для компьютера.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>На что ушло ваше время, блок за блоком.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>Идёт строгий перерыв</translation>
    </message>
</context>
<context>
    <name>orvane::app::LoopingVideo</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>orvane::app::OverlayBreakPresenter</name>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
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
        <translation>добавлен</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Готовые наборы</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>Каждый набор добавляет блоки и таймлайны для одного типа дня. Потом меняйте что угодно.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>Добавить набор</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>Уже в вашей библиотеке</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Таймлайны</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>повторяется</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>Уже есть</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>Добавлен %n таймлайн</numerusform>
            <numerusform>Добавлено %n таймлайна</numerusform>
            <numerusform>Добавлено %n таймлайнов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>Затем таймлайн заканчивается и все приложения открываются.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Затем он начинается заново с блока 1.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>Новый блок</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Новый таймлайн</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>Недельный отчёт</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Предыдущая неделя</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Следующая неделя</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>На этой неделе пока ничего</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>Запустите таймлайн с панели. Здесь появится каждый выполненный блок.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Запустить таймлайн</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>По блокам</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>По дням</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>Выберите картинку или видео для этого блока заново.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>На этом компьютере нет доступного сервера модели.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>Редактор таймлайна</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Название таймлайна</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Один круг: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повторяется</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>Останавливается в конце</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>Идёт: изменения вступят в силу при следующем запуске</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n блок</numerusform>
            <numerusform>%n блока</numerusform>
            <numerusform>%n блоков</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>Инспектор</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>Переместить раньше</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>Переместить позже</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>Добавить ещё раз</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>Убрать из таймлайна</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>Заменить блок</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Изменить блок</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>Измените название, длительность, приложения или медиа. Все таймлайны с этим блоком обновятся.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>После последнего блока</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>Строгость</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Мягкий</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Твёрдый</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Строгий</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>Удалить таймлайн</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Запустить таймлайн</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Блок %1 из %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>Начинается с выбранного блока.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Таймлайн уже идёт.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>Новый таймлайн</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>Пустой таймлайн: дайте ему название и добавьте блоки</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Создать с ИИ</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>Опишите свой день, и ИИ разложит блоки</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Готовые наборы</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>Блоки и таймлайны для студентов, офисной работы, разработчиков, спортсменов и не только</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>Выберите таймлайн</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>Или создайте новый с любым названием.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>Минуты по дням</translation>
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
        <translation>Использование: orvanectl КОМАНДА
Управляет запущенным Orvane; для терминала и сочетаний клавиш.

  start [ИМЯ|ID]    Запустить таймлайн (выбранный, если имя не указано)
  stop              Остановить
  skip-break        Пропустить перерыв
  report            Эта неделя
  timelines [ТЕКСТ] Таймлайны или те, чьё имя содержит ТЕКСТ
  show              Открыть Orvane
  --help            Эта справка

Код выхода: 0 готово, 2 неверное использование, 3 Orvane не запущен, 4 таймлайн уже
идёт, 5 нет таймлайна для запуска, 6 таймлайн не запустился.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>Попробуйте «orvanectl --help».</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane не вернул список таймлайнов.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start принимает один таймлайн по имени или id; имя с пробелами заключите в кавычки.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>Нет таймлайна с именем «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>«%1» подходит к нескольким таймлайнам; укажите одно из этих имён или id:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines принимает не больше одного текста; текст с пробелами заключите в кавычки.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>Не указана команда.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Неизвестная команда «%1».</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 не принимает аргументов.</translation>
    </message>
</context>
</TS>
