<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz_UZ">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>Sunʼiy intellekt bundan jadval tuza olmadi. Boshqacha aytib koʻring.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Sunʼiy intellekt bilan jadval tuzish</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>Kuningizni oʻz soʻzlaringiz bilan yozing, sunʼiy intellekt bloklarni joylashtiradi</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>Ish</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Oʻqish</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dam olish</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Harakat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Boshqa</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>Belgi va rangni oʻzgartirish</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Belgi</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>hozir ochiq</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Oʻqish</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Kitob oʻqish</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Yozish</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Dizayn</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Dasturlash</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>Hech narsa tanlanmadi: faqat fayl menejeri ochiq qoladi.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>Unga nom bering va ilovalarini tanlang</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>Diqqat bloki davomida faqat siz tanlagan ilovalar ochiq qoladi. Qolgan hammasi tanaffusgacha yashiriladi.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>Blok nomi, masalan, Oʻqish</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Blok nomi</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>Bu sizning birinchi Ish blokingiz: siz ishlayotganingizda ochiq qoladigan ilovalar. Keyinroq menyudagi + orqali boshqalarini qoʻshing, masalan, Oʻqish yoki Dasturlash.</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Ilovalarni qidirish</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Ilovalar</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>%n ta ilovaga ruxsat berildi. Fayl menejeri va Sozlamalar doim ochiq qoladi.</numerusform>
            <numerusform>%n ta ilovaga ruxsat berildi. Fayl menejeri va Sozlamalar doim ochiq qoladi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>Foydalanish mumkin ilovalar</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>Yashiriladigan ilovalar</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Tanlangan</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Barcha ilovalar</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Hozir ochiq</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Ilovalarni qidirish</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>Kompyuterdan uzoqlashganimda taymerni toʻxtatib turish</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>Klaviatura va sichqoncha bir muddat ishlatilmasa, hisob toʻxtaydi.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Tanlangan: %1</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>Bu yerda tanlanmagan hamma narsa blok davomida yashiriladi. Fayl menejeri va Orvane doim qoladi.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>Blok davomida faqat shu yerda tanlangan ilovalar yashiriladi. Qolgan hammasi ishlaydi.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>Blok nomi, masalan, Pochtani tekshirish</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Blok nomi</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Davomiyligi</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>Bir daqiqa kamroq</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>Bir daqiqa koʻproq</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>Shu blok bor har bir jadval shu davomiylikdan foydalanadi.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>Blokdan nusxa olish</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Blokni oʻchirish</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>Bu blokni oʻchirish</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>Avval uni barcha jadvallardan olib tashlang, ishlayotgan boʻlsa, toʻxtating.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>Hali hech bir jadvalda yoʻq</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> (nusxa)</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1dan foydalanish mumkin. Yashirish uchun bosing.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 yashiriladi. Ruxsat berish uchun bosing.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>Hali hech narsa tanlanmagan. «Barcha ilovalar»ni oching va keraklilarini bosing.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>Ilovalar topilmadi.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>Faqat taymer</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>Qoʻllar yuqoriga (kamera)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>Turib-oʻtirish (kamera)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>Yonga egilish (kamera)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>Boʻyinni choʻzish (kamera)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>Kompyuterdan uzoqlashish</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Qancha vaqt</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Necha marta</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>Ekran yopiq · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>Yopiq · mashq %1 s</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>Ochiq · boʻsh vaqt %1 daq</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>Keyingi blok: %1 oʻtgach</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Tavsiya etilgan</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Sizning faylingiz</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Ovozsiz</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>Blok boshlanishi</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Kamroq</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>Bu blok qanday oʻtadi</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>Mashq, keyin boʻsh vaqt</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>Butun blok davomida yopiq</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Mashq</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>Mashq blok bilan bir xil uzunlikda, shuning uchun undan keyin boʻsh vaqt qolmaydi.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>Yopiq ekranda koʻrsatiladi, masalan, mashqni qanday bajarish.</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>Siz mashqni bajarmaguningizcha ekran yopiladi. Keyin u ochiladi va blokning qolgan qismi erkin tanaffus boʻladi.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>Ekran butun %1 davomida yopiq turadi. Mashq shart emas. Sayr yoki haqiqiy dam olish uchun qulay.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>Kompyuteringizda nima boʻladi</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>Bu blok hozir ishlamoqda. Yangi rejim keyingi safar boshlanganda kuchga kiradi.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Ixtiyoriy</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>Blok boshlanganda alohida oynada ochiladi. Uni yopishingiz mumkin.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>Ekranda nima koʻrinadi</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>Dars, birga bajariladigan mashgʻulot, osoyishta rasm. U butun blok davomida ekranni toʻldiradi.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>Rasm yoki videosiz ekranda faqat taymer koʻrinadi.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>Blok boshlanganda chalinadigan ovoz</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>Tanlash va eshitish uchun bosing</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>Bu blokka mos</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>Barcha ovozlar</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>Oʻz ovoz faylimni ishlatish…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Qayta ijro etish</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>Ovozlar Sozlamalarda oʻchirilgan.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>%n ta jadvalda</numerusform>
            <numerusform>%n ta jadvalda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n daqiqa</numerusform>
            <numerusform>%n daqiqa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n marta</numerusform>
            <numerusform>%n marta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>Yopiq · %n marta takrorlaguncha</numerusform>
            <numerusform>Yopiq · %n marta takrorlaguncha</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>Koʻproq</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Faqat shu ilovalar</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>Shu ilovalarni bloklash</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Barcha ilovalar ochiq</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>Barcha ilovalarni bloklash</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>Faqat video yoki rasm</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>Faqat siz tanlagan ilovalardan foydalana olasiz. Boshqa barcha ilovalar yashiriladi.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>Siz tanlagan ilovalar yashiriladi. Qolgan hammasi ishlaydi.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>Hech narsa bloklanmaydi. Erkin tanaffus.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>Ekran yopiladi. Turing va harakat qiling yoki blok tugaguncha kompyuterdan uzoqlashing.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>Blok tugaguncha ekranda faqat sizning videongiz yoki rasmingiz koʻrinadi.</translation>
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
        <translation>%1ni jadval oxiriga qoʻshish</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>%1ni qoʻshish, %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>Oʻchirilgan blok</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dam olish</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Harakat</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>%1 s turish</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n marta</numerusform>
            <numerusform>%n marta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n qadam</numerusform>
            <numerusform>%n qadam</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>%1 s uzoqlashish</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · video</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · rasm</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Faqat %n ta ilova</numerusform>
            <numerusform>Faqat %n ta ilova</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>%n ta ilova bloklangan</numerusform>
            <numerusform>%n ta ilova bloklangan</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Barcha ilovalar ochiq</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran yopiq</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Ekran shu vaqtgacha yopiq: %1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>Video yoki rasm tanlang</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>Faqat rasm</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>Faqat video</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>Ishga qaytish</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>%1ga ruxsat berish</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>Hozir emas, %1 kutib turadi</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>Yana? %1 hali ham pauzada</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>%1-urinish. Boʻsh kelmang, yaxshi ketyapsiz</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 «%3» tugagach, %2 daqiqadan keyin ochiladi.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1% bajarildi</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>Bu blokdagi urinishlar: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>Ushbu seans uchun %1ni bu blokning ruxsat etilgan ilovalariga qoʻshadi</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 bloklangan. U %n daqiqadan keyin ochiladi.</numerusform>
            <numerusform>%1 bloklangan. U %n daqiqadan keyin ochiladi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>Nomsiz</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Yangi blok</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>Blokni tanlang</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>Yoki yangisini yarating: nomi, davomiyligi va kompyuteringizda nima boʻlishi.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>harakatda davom eting</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Tanaffus</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Favqulodda chiqish</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>Oʻrningizdan turing. Ekrandan uzoqlashing.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>Oʻrningizdan turing</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>Turing va kerishing</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>Bir daqiqaga uzoqlashing</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>Bir necha marta turib oʻtiring.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>Qoʻllaringizni sekin boshingiz uzra koʻtaring.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>Bir tomonga, keyin ikkinchi tomonga egiling.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>Boshingizni har bir yelkaga muloyim egib turing.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>Kompyuterdan uzoqlashing. Blok tugagach, ekran ochiladi.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>Videoni tomosha qiling. Blok tugagach, ekran ochiladi.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>Rasmga qarab dam oling. Blok tugagach, ekran ochiladi.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>Biroz harakat qiling. Vaqt tugagach, ekran ochiladi.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salomatlik</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Mashq bajarildi</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran yopiq</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Keyingisi: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Tanaffusni oʻtkazib yuborish</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1 soniyadan keyin oʻtkazish mumkin</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tayyor</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>Tanaffus, %n soniya qoldi</numerusform>
            <numerusform>Tanaffus, %n soniya qoldi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>Nafas oling</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Nafas chiqaring</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>4 da oling, 6 da chiqaring</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>Dasturlash</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Yozish</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Kitob oʻqish</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → Dam olish ×%2 → Salomatlik</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>Hammasi tayyor</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 tayyor</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>Seanslaringiz quyidagicha oʻtadi.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane bildirishnomalar sohasida turadi</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>Boshlash, toʻxtatish yoki sozlamalarni oʻzgartirish uchun ish stolingiz panelidagi ikki halqali belgini bosing.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>Oʻz jadvalingizni tuzing</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>Blokingiz undan keyingi qisqa dam olish bilan takrorlanib turadi. Boshqa bloklar qoʻshing (Qahva tanaffusi, Turnik…) va ularni istalgan nom bilan, istalgan tartibda jadvalga joylang.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Tayyor toʻplamlar</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>Jadvallar → Tayyor toʻplamlar boʻlimida talabalar, ofis ishi, dasturchilar, sportchilar va boshqalar uchun jadvallar bor.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n daqiqa diqqat</numerusform>
            <numerusform>%n daqiqa diqqat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n ta ilova ochiq qoladi, qolganlari yashiriladi.</numerusform>
            <numerusform>%n ta ilova ochiq qoladi, qolganlari yashiriladi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>Soʻng %n daqiqalik tanaffus</numerusform>
            <numerusform>Soʻng %n daqiqalik tanaffus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>Avval %n soniya harakat qiling, soʻng tanaffus sizniki. %1</numerusform>
            <numerusform>Avval %n soniya harakat qiling, soʻng tanaffus sizniki. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>Har %n-tanaffus uzunroq.</numerusform>
            <numerusform>Har %n-tanaffus uzunroq.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Faqat ish ilovalari ochiq</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Chalgʻituvchi ilovalar yashirilgan</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Erkin tanaffus, barcha ilovalar ochiq</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Ekran yopiladi: turing va harakat qiling</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Ekranda faqat sizning videongiz</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>Mana %1: %2 va %3. Quyida istalganini oʻzgartiring yoki mendan soʻrang.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n ta ish bloki</numerusform>
            <numerusform>%n ta ish bloki</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>%n ta tanaffus</numerusform>
            <numerusform>%n ta tanaffus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>Orvane’ning GNOME Shell kengaytmasi yordamida fokus bloklari GNOME’da ilovalarni yashira oladi.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>GNOME Shell kengaytmasini oʻrnatish</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>Oʻrnatildi. GNOME kengaytmani keyingi kirishingizda yuklaydi.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>GNOME Shell kengaytmasi yoqilgan: fokus bloklari GNOME’da ilovalarni yashiradi.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>GNOME Shell kengaytmasini sozlab boʻlmadi.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Tray belgisi yoʻqmi? GNOME’dagi AppIndicator kengaytmasini yoqing.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane ochiq emas.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Jadval allaqachon ishlamoqda.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>Boshlash uchun jadval yoʻq.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>Jadval boshlanmadi. Sababini bilish uchun Orvaneni oching.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 boshlandi.</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>Hech narsa ishlamayapti.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Toʻxtatildi.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>Bu jadval qatʼiy. Orvanedagi favqulodda chiqishdan foydalaning.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Bajarildi.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>Bu hafta hali bloklar yoʻq.</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>Bu hafta: %1.</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>Blok %1 / %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 daq</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>Har bir rangli quti — bu blok. Ular birgalikda, tartib bilan, jadvalni tashkil qiladi.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Keyin u 1-blokdan qayta boshlanadi.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>Har bir blok boshlanganda oʻz ovozini chaladi, shuning uchun qaramasdan bilasiz.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ijro etish</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza qilish</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Main task</source>
        <translation>Asosiy vazifa</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>Faqat ish ilovalari</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>Faqat ish ilovalaringiz ochiq qoladi: hujjatlar, elektron jadvallar, pochta. Oʻyinlar, videolar va xaridlar blok tugaguncha yashiriladi.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Qahva tanaffusi</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Barcha ilovalar ochiq</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>Hammasi qaytadi. Vijdon azobisiz tanaffus: suhbatlashing, lentani varaqlang, dam oling.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Kerishish</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran yopiq</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>Ekran bir daqiqaga yopiladi, siz esa turib, badanni choʻzasiz. Soʻng u yana ochiladi.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Dars</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>Faqat dars</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>Ekranni faqat videongiz egallaydi, shuning uchun hech narsa chalgʻitmaydi.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>Blok tugaguncha yashirin</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>Hisobot</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>Tayyorini tanlash</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>ofis, oʻqish, dasturlash va boshqalar uchun</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>Oʻz bloklaringizni yaratish</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>istalgan nom, davomiylik va ilovalar</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Sunʼiy intellekt bilan jadval tuzish</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>kuningizni yozing, sunʼiy intellekt bloklarni joylashtiradi</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>Bir marta qaror qiling. Qolganini kompyuteringiz bajaradi.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>Siz ishlayotganingizda kompyuteringiz chalgʻituvchi narsalarni yashiradi, harakat vaqti kelganda esa ekranni yopadi.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>Bu shunchaki misol. Jadvalingiz oʻzingizniki:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>Til. Uni qoʻllash uchun Orvane qayta ishga tushadi.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Tizim tili</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>Tizimga kirganda Orvaneni ochish</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>Bu blok davomida koʻrsatiladigan rasm yoki videoni tanlang</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Rasmlar va videolar</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>Rasm yoki video tanlang</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>Rasm yoki video tanlang yoki shu yerga tashlang</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>Rasm yoki video</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Almashtirish…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Olib tashlash</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1m</source>
        <translation>%1 daq</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Start with “%1”</source>
        <translation>«%1»dan boshlash</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>«%1»ni boshlash</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>Mashq bajarildi · boʻsh vaqt</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>Keyingi blokka tayyor</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Blok %1 / %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Ishlamoqda</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Erkin dam olish</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran yopiq</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>Turing va mashqni bajaring. Mashq bajarilgach, ekran yana ochiladi.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>Ekran ochiq</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Mashq bajarildi. Blokning qolgan qismi boʻsh vaqt.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Blok tugadi</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>Blok tugadi. Tayyor boʻlganingizda «Keyingi blok»ni bosing.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>Siz yoʻqligingizda pauza qilindi. Qaytganingizda «Davom ettirish»ni bosing.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Tayyor turibdi</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>Jadvalni tanlang, soʻng «Boshlash»ni bosing. Blokdan boshlash uchun uni bosing.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>Bugun diqqat vaqtida bloklangan ilovani necha marta ochganingiz. Hozircha birorta ham yoʻq.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>Bugun diqqat vaqtida bloklangan ilovani necha marta ochganingiz. Eng koʻp: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 daq diqqat</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>Ish bloklari</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>Bugun tugatilgan, ilovalarni cheklaydigan bloklar, kunlik maqsadingizga nisbatan.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Kunlar ketma-ket</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>Ekranni yopadigan blok bajarilgan va hech biri oʻtkazib yuborilmagan ketma-ket kunlar</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Bloklangan urinishlar</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>Haftalik hisobotni bloklar boʻyicha ochish</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugun</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>Bu jadvaldagi blok oʻchirilgan. Jadvalni tahrirlang.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Toʻxtat</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Favqulodda chiqish</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Davom etish</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Dam olishni tugatish</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Keyingi blok</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Tugatish</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Davom ettirish</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Jadvallar</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sozlamalar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Yana</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>Statistika, yordam, chiqish</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yordam</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Chiqish</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Diqqat</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dam olish</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salomatlik</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran yopiq</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Mashq bajarildi</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Mashq bajarildi. Blokning qolgan qismi boʻsh vaqt.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Blok tugadi</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Blok tugadi. Keyingisi kutmoqda.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Jadval tugadi</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>Zoʻr ish. Barcha ilovalar yana ochiq.</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>Harakat jarayoni</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tayyor</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>Ish bloki tugadi</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>Tanaffus tugadi</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>Jadvalingizning keyingi bloki boshlanmoqda.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>Hozir</translation>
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
        <translation>Binafsha</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pushti</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Qizil</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Marjon</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Qahrabo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Laym</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yashil</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Feruza</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Osmon</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Grafit</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>Dam olish</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Sayr</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Qahva tanaffusi</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Talaba</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>Maʼruzalar, uy vazifalari, imtihonga tayyorgarlik</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>Oʻzingizni sinash va oʻqishni vaqt boʻyicha taqsimlash qayta oʻqishdan koʻra yaxshiroq natija beradi. Har bir maʼruzadan keyin oʻzingizni sinaysiz.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Maʼruza</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>Oʻzingizni sinang</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Uy vazifasi</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>Oʻquv mashgʻuloti</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>Uy vazifasi kechasi</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>Ofis ishi</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>Pochta, hujjatlar, uchrashuvlar</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>Bir tadqiqotda har 30 daqiqa oʻtirishdan keyin 5 daqiqalik sayr qondagi qand va qon bosimini pasaytirgan. Bir daqiqalik koʻz tanaffusi koʻzlaringizga dam beradi.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>Pochta va chatlar</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Asosiy vazifa</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Koʻz tanaffusi</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>Ofis kuni</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>Har 30 daqiqada harakat</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Dasturchi</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>Uzoq dasturlash bloklari, kod tekshiruvi</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>Dasturlash uzoq uzilishsiz vaqtni talab qiladi, shuning uchun 90 daqiqalik blokdan keyin ekrandan uzoqda haqiqiy tanaffus keladi.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>Diqqat bilan dasturlash</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>Kod tekshiruvi</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>Uzoq sayr</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>Dasturlash kuni</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>Qisqa dasturlash davralari</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Sportchi</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>Uy mashgʻulotlari, oʻyin tahlili</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>Mashgʻulot videosi ekranni toʻldiradi, shuning uchun faqat unga ergashasiz. «Mashgʻulot videosi» blokiga oʻz videongizni qoʻshing.</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>Mashgʻulot videosi</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Choʻzilish mashqlari</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>Oʻyin tahlili</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>Mashgʻulot rejasi</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>Suv ichish</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Uy mashgʻuloti</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>Mashgʻulot va tahlil</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>Dizayner yoki ijodkor</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>Dizayn, video, musiqa</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>Avval gʻoya izlang, keyin faqat ijodiy ilovalaringizda yarating. Bloklar orasidagi sayrlar koʻz va ongni yangilaydi.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Ijod</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>Gʻoya izlash</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>Ijodiy kun</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>Qisqa ijodiy soat</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Yozuvchi</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>Maqolalar, kitoblar, dissertatsiyalar</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>Qoralama va tahrir alohida: avval internetsiz yozing, keyin internet bilan tahrirlang.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Qoralama yozish</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Tahrir</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>Yozish kuni</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>Tahrir seansi</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>Diqqatni jamlash qiyin</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>Qisqa davralar, DYeGS uchun qulay</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>Tashqi taymerli qisqa bloklar kuningizga shakl beradi. Harakat va kichik mukofot keyingisini boshlashni osonlashtiradi.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>Qisqa vazifa</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Harakat</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>Kichik mukofot</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>Qisqa diqqat davralari</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>Kichik boshlanish</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>Til oʻrganuvchi</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>Soʻzlar, tinglash, gapirish</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>Kartochkalar oʻzini sinashga asoslangan, bu esa xotira uchun yaxshi ishlaydi. «Tinglash» blokiga yangi tildagi videoni qoʻshing.</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Lugʻat</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Tinglash</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>Ovoz chiqarib gapirish</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>Til amaliyoti</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Kunlik soʻzlar</translation>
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
        <translation>Ochiq:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Yashirin:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>odatiy ilovalarning hech biri oʻrnatilmagan. Oʻzingiznikini Bloklar boʻlimida qoʻshing.</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>Bu blokka oʻz videongizni keyinroq Bloklar boʻlimida qoʻshing.</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · takrorlanadi</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>Birinchi jadvalingizni tanlang</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>U shunday ishlaydi. Qolganlari ham keyinroq sinab koʻrish uchun qoʻshiladi.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>Yoki oʻzingiznikini yarating</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Sunʼiy intellekt bilan jadval tuzish</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>Oʻzim tuzish</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>Davomiylik, ilovalar va tanaffuslarni oʻzingiz tanlang.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>Unga kuningiz haqida oʻz soʻzlaringiz bilan aytib bering, u bloklarni joylashtiradi.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>Bu kompyuterda model serveri kerak (Sozlamalar → Model serveri).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, %2 da boshlanadi, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Koʻchirish uchun torting</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>Keyingisi: %1, %2</translation>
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
        <translation>Faqat ish ilovalari ochiq</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Chalgʻituvchi ilovalar yashirilgan</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Erkin tanaffus, barcha ilovalar ochiq</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Ekran yopiladi: turing va harakat qiling</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Ekranda faqat sizning videongiz</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>Birinchi blok darhol boshlanadi.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>Jadvalingiz tayyor</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>«Jadvalni boshlash»ni bosing. Shundan soʻng bloklar oʻz-oʻzidan ketma-ket ishlaydi.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>Soʻng yana 1-blokdan boshlanadi.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>Keyin nima boʻladi</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>«Jadvalni boshlash»ni bosing</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>Ovozga quloq soling</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>Blok tugaganda ovoz chaladi va keyingisi oʻz-oʻzidan boshlanadi.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane bildirishnomalar sohasida</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>Uning belgisi ish stolingiz panelida turadi. Pauza qilish, oʻtkazib yuborish yoki toʻxtatish uchun uni bosing.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>Diqqat bloki</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Harakat</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Erkin dam olish</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Bir davra: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>Jadvallar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yangi</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>Yangi jadval (sizning bloklaringiz sizning tartibingizda) yoki yangi blok</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>Yangi jadval…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>Yangi blok…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>Jadvalni tahrirlash…</translation>
    </message>
</context>
<context>
    <name>RoutineTimeline</name>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 daq</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Jadval</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>Blok %1: %2, %n daqiqa</numerusform>
            <numerusform>Blok %1: %2, %n daqiqa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>Blok %1: %2, %n daqiqa%3</numerusform>
            <numerusform>Blok %1: %2, %n daqiqa%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> (nusxa)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Ish</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>Ish boshlanishi</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>Dam olish boshlanishi</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>Salomatlik: harakat vaqti</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Mashq bajarildi</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>Bloklangan ilova</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>Jadval tugashi</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>Keyingi diqqat blokini avtomatik boshlash</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>Tanaffusning erkin qismida ilovalarni bloklangan holda qoldirish</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Ovozlar</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>Blok almashganda ovoz chalish</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ovoz balandligi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ijro etish</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1ni ijro etish</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>Model serveri</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Manzil</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Vaqt chegarasi</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>Kunlik maqsad: %n ta blok</numerusform>
            <numerusform>Kunlik maqsad: %n ta blok</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>Bu server shu kompyuterda emas. Orvane faqat shu kompyuterdagi model serveriga murojaat qiladi, shuning uchun yaratuvchi undan foydalanmaydi.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>Bu server manzili emas; masalan, http://127.0.0.1:8080 kabi boʻlishi kerak.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>Yangi blok</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Orvanega xush kelibsiz</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Sozlashni oʻtkazish</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>Kunimni sozlash</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Orqaga</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Kamida bittasini tanlang</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Davom etish</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saqlash</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>Keyin boshlash</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Saqlash va boshlash</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Jadvalni boshlash</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>Birinchi blokni boshlash</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Qadam %1 / %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Sunʼiy intellekt bilan jadval tuzish</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sozlamalar</translation>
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
        <translation>Koʻtariluvchi jiring</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Kuylovchi kosa</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>Shamol qoʻngʻiroqchasi</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianino</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>Raqamli signal</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Qushlar</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>Okean toʻlqini</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>Qahva quyilishi</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>Murabbiy hushtagi</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>Baraban sadosi</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Muvaffaqiyat</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Ovozsiz</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Sizning faylingiz</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>Bu blok boshlanganda chalinadigan ovozni tanlang</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Ovoz fayllari (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>Pochtani tekshirish</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>Kod yozish</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>Dars tomosha qilish</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>Ijtimoiy tarmoqlarsiz</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dam olish</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Qahva tanaffusi</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>Turnik</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Kerishish</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>Ertalabki ish</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Oʻqish</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Asosiy vazifa</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>Mening jadvalim</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Sayr</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Diqqat</translation>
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
        <translation>Seans holati</translation>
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
        <translation>Oʻtgan hafta</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Shu hafta</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>Hali bloklar bajarilmagan.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> va yana %n ta</numerusform>
            <numerusform> va yana %n ta</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>Bloklarda</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>Shu hafta istalgan blokda oʻtgan vaqt</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Ishlash</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>Ilovalaringizni cheklaydigan bloklar</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran yopiq</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>Ekranni yopadigan bloklar: mashq, sayr, video</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Erkin dam olish</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>Barcha ilovalar ochiq bloklar</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Bloklangan urinishlar</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>Shu hafta bloklangan ilova necha marta ochilgani</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1× · haftaning %2% qismi</translation>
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
        <translation>Toʻxtat</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>Toʻxtatish…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>Favqulodda chiqish…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Jadval</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>«%1»ni boshlash</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Dam olishni tugatish</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Keyingi blok</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Tugatish</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Davom ettirish</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Tayyor: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>Ekran yopiq: turing va harakat qiling</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>Mashq bajarildi · %1 daq boʻsh</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Blok tugadi. Keyingisi kutmoqda.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Pauza: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · %2 daq qoldi</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>Sunʼiy intellekt bilan jadval tuzish…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>Jadvallar va bloklar…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>Shu haftaning hisoboti</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Sozlamalar…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yordam</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Jurnal faylini koʻrsatish</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvanedan chiqish</translation>
    </message>
</context>
<context>
    <name>StepStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 daq</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Takrorlanadi</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>Oxirgi qadamdan keyin boshidan boshlanadi</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Oʻchirilgan ish bloki</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salomatlik</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dam olish</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>Siz «Tanaffusni oʻtkazib yuborish»ni bosasiz</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>Tanaffus darhol tugaydi</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane 30 soniya kutishingizni soʻraydi</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>Soʻng «Tanaffusni oʻtkazib yuborish»ni bosishingiz mumkin</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>Tanaffus tugaydi</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>Oʻtkazib yuborish tugmasi yoʻq</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>Siz turib, harakat qilasiz</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>Shundan keyingina tanaffus tugaydi</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Tanaffusni oʻtkazib yuborish</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>Misol: tanaffus boshlanadi va siz uni oʻtkazib yubormoqchisiz</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Ish</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Tanaffus</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1 soniyadan keyin oʻtkazish mumkin</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>Yumshoq</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Tavsiya etiladi</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>Bir bosish bilan tanaffus oʻtkazib yuboriladi yoki seans toʻxtaydi. Sinab koʻrish uchun qulay.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Jiddiy</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>Oʻtkazib yuborish yoki toʻxtatishdan oldin 30 soniya kutiladi. Bu istak oʻtib ketishi uchun yetarli.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Qatʼiy</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>Tanaffus faqat siz harakat qilganingizdan keyin tugaydi. Erta toʻxtatish uchun uzun gapni qoʻlda yozasiz.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Orvane qanchalik qatʼiy boʻlsin?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>Hozir, boshingiz tiniq paytda tanlang. Keyin Orvane sizni shunga amal qilishga majbur qiladi. Uni istalgan vaqtda oʻzgartirishingiz mumkin.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>Kuningiz oʻqilmoqda…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>Vazifalaringiz topilmoqda…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>Vaqt oʻlchanmoqda…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>Tanaffuslar joylashtirilmoqda…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>Sunʼiy intellekt bloklaringizni joylashtirmoqda</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1 daq</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 soat</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 soat %2 daq</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n daqiqa qoldi</numerusform>
            <numerusform>%n daqiqa qoldi</numerusform>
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
        <translation>Diqqat bloki</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Tanaffus</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>Harakat vaqti</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>Qancha vaqt diqqat bilan ishlamoqchisiz?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>Ishingizga mosini tanlang. Uni istalgan vaqtda oʻzgartirishingiz mumkin.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>Har bir tanaffus boshida ekran shuncha vaqtga yopiladi. Turing va badanni choʻzing. Tanaffusning qolgan qismi erkin.</translation>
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
        <translation>Blok %1: %2, %3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>1-blokka qaytish</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Tugatish</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Jadval</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>Tartibni oʻzgartirish uchun bloklarni torting. Tahrirlash uchun blokni bosing.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>Boʻsh. Bloklaringizni bu yerga torting yoki quyida ularni bosing.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>Jadvalni boshlash</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>«%1»dan boshlash</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>Bir marta bosish yopiq ekranni ochadi yoki jadvalni toʻxtatadi.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>Yopiq ekranni ochish yoki toʻxtatishdan oldin 30 soniya kutiladi.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>Yopiq ekran faqat vaqti tugaganda yoki mashq bajarilganda ochiladi. Toʻxtatish uchun favqulodda chiqish kerak.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>Hali bloklar yoʻq</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n ta blok · %1</numerusform>
            <numerusform>%n ta blok · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Ishlamoqda</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>takrorlanadi</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>Hozir toʻxtatish</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>Keyin oʻz blokingizni yaratasiz.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>Kamida bittasini tanlang</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>Kompyuteringizda nima bilan shugʻullanasiz?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>Bittasini yoki bir nechtasini tanlang. Buning uchun tayyor jadvallar olasiz va keyinroq hammasini oʻzgartirishingiz mumkin.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Boshqa narsa</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>Oʻz blokimni yaratish</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>Sizga %1 va %2 beriladi</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n ta jadval</numerusform>
            <numerusform>%n ta jadval</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n ta blok</numerusform>
            <numerusform>%n ta blok</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>Sozlamalar → Model serveri boʻlimida shu kompyuterdagi model serveri manzilini kiriting, soʻng buni qayta oching.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>Sunʼiy intellekt konstruktori faqat shu kompyuterdagi model serveri bilan ishlaydi. Manzilni Sozlamalar → Model serveri boʻlimida oʻzgartiring.</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>Model serveridagi model hali tayyor emas. Bir necha daqiqadan soʻng qayta urinib koʻring.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>Shu kompyuterdagi model serveri javob bermayapti.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Sunʼiy intellekt bilan tuzish</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>Kuningizni tasvirlab bering…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Yuborish</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Sunʼiy intellekt bilan jadval tuzish</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>Kuningizni oʻz soʻzlaringiz bilan tasvirlab bering. Sunʼiy intellekt bloklarni joylashtiradi, soʻng istalgan narsani shu yerda oʻzgartirasiz.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>Shu kompyuterda ishlaydi. Hech narsa tashqariga chiqmaydi.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>Ulardan birini sinab koʻring</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>9 dan 13 gacha ish kuni: avval pochta, keyin hisobotlar, har soatda qisqa sayr</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>Qisqa testlar bilan 3 soat imtihonga tayyorlanish</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>Qisqa diqqat davralari, men tez chalgʻiyman</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>Uy mashgʻuloti videosi, keyin 2 soat yozish</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>Tayyor toʻplamlarda talabalar, ofis ishi, dasturchilar, sportchilar va boshqalar uchun jadvallar bor.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Sozlamalarni ochish</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ortga qaytarish</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>Jadval qoʻshish</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>Sunʼiy intellektdan oʻzgartirish soʻrang…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>Bloklaringiz</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>Bloklaringiz: birini bosing yoki jadvalga torting</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Yangi blok</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>Jadval nomi</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Blok qoʻshish</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Takrorlash</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>Uzunroq tanaffuslar</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>Qisqaroq tanaffuslar</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>Tanaffuslarda sayr</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>Qisqaroq ish bloklari</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>Ish bloklarini qisqartiring</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>Koʻproq tanaffus qoʻshing</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>Koʻchirish uchun torting</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>Bu blok nima qilishini oʻzgartirish</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Blok nomi</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>Besh daqiqa kamroq</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>Besh daqiqa koʻproq</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Olib tashlash</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1ni olib tashlash</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>Favqulodda chiqish</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>Seansni tugatish uchun quyidagi gapni yozing. U statistikangizda favqulodda chiqish sifatida koʻrinadi.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Shu yerga yozing</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Seansni tugatish</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>Jadvallar</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>Jadvallar va bloklar</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>Kutubxona yorliqlari</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>Jadval — bu siz belgilagan tartibdagi bloklaringiz. Uni paneldan boshlang.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>Blok — bu nomi, davomiyligi va kompyuteringiz uchun qoidasi boʻlgan vaqt oraligʻi.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>Vaqtingiz nimaga ketgani, blokma-blok.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>Qatʼiy tanaffus davom etmoqda</translation>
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
        <translation>Tanaffus</translation>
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
        <translation>qoʻshilgan</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Tayyor toʻplamlar</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>Har bir toʻplam bir turdagi kun uchun bloklar va jadvallar qoʻshadi. Keyin istalgan narsani oʻzgartiring.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tayyor</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>Toʻplamni qoʻshish</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>Allaqachon kutubxonangizda</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Jadvallar</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>takrorlanadi</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>Sizda bor</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>%n ta jadval qoʻshildi</numerusform>
            <numerusform>%n ta jadval qoʻshildi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>Qanday oʻtadi</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>Keyin jadval tugaydi va barcha ilovalar ochiladi.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Keyin u 1-blokdan qayta boshlanadi.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>Yangi blok</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Yangi jadval</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Ish</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>Shu hafta</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>Haftalik hisobot</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Oldingi hafta</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Keyingi hafta</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>Bu hafta hali hech narsa yoʻq</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>Paneldan jadvalni boshlang. Bajargan har bir blokingiz shu yerda koʻrinadi.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Jadvalni boshlash</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>Bloklar boʻyicha</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Kunlar boʻyicha</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>Fayl topilmadi</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>Bu blok uchun rasm yoki videoni qaytadan tanlang.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>Bu kompyuterda foydalanish mumkin boʻlgan model serveri yoʻq.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>Jadval muharriri</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Jadval nomi</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Bir davra: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Takrorlanadi</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>Oxirida toʻxtaydi</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>Ishlamoqda: oʻzgarishlar keyingi boshlanishda kuchga kiradi</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n ta blok</numerusform>
            <numerusform>%n ta blok</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>Xususiyatlar</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>Oldinga surish</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>Orqaga surish</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>Yana qoʻshish</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>Jadvaldan olib tashlash</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>Blokni almashtirish</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Blokni tahrirlash</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>Nomi, davomiyligi, ilovalari yoki mediasini oʻzgartiring. U bor har bir jadval yangilanadi.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Qoidalar</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>Oxirgi blokdan keyin</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Boshidan boshlash</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Toʻxtat</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>Qatʼiylik</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Yumshoq</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Jiddiy</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Qatʼiy</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>Jadvalni oʻchirish</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Jadvalni boshlash</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Blok %1 / %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>Tanlangan blokdan boshlanadi.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Jadval allaqachon ishlamoqda.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>Yangi jadval</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>Boʻsh jadval: unga nom bering va bloklar qoʻshing</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Sunʼiy intellekt bilan tuzish</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>Kuningizni tasvirlab bering, sunʼiy intellekt bloklarni joylashtiradi</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Tayyor toʻplamlar</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>Talabalar, ofis ishi, dasturchilar, sportchilar va boshqalar uchun bloklar va jadvallar</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>Jadvalni tanlang</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>Yoki istalgan nom bilan yangisini yarating.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>Ijro etish</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza qilish</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ovozni oʻchirish</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ovozni yoqish</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Joriy joy</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>Kunlar boʻyicha daqiqalar</translation>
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
        <translation>Foydalanish: orvanectl BUYRUQ
Ishlayotgan Orvaneni boshqaradi; terminallar va klaviatura yorliqlari uchun.

  start [NOM|ID]    Jadvalni boshlash (nom berilmasa, tanlangani)
  stop              Toʻxtatish
  skip-break        Tanaffusni oʻtkazib yuborish
  report            Shu hafta
  timelines [MATN]  Jadvallar yoki nomida MATN borlari
  show              Orvaneni ochish
  --help            Shu yordam

Chiqish holati: 0 bajarildi, 2 notoʻgʻri foydalanish, 3 Orvane ochiq emas, 4 jadval
allaqachon ishlamoqda, 5 boshlash uchun jadval yoʻq, 6 jadval boshlanmadi.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>«orvanectl --help» buyrugʻini sinab koʻring.</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane jadvallar roʻyxatini bermadi.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start bitta jadvalni oladi, nomi yoki ID boʻyicha; boʻshliqli nomni qoʻshtirnoqqa oling.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>«%1» nomli jadval yoʻq.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>«%1» bir nechta jadvalga mos keladi; quyidagi nomlar yoki IDlardan birini bering:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines koʻpi bilan bitta matn oladi; boʻshliqli matnni qoʻshtirnoqqa oling.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>Buyruq koʻrsatilmagan.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Nomaʼlum buyruq: «%1».</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 argument qabul qilmaydi.</translation>
    </message>
</context>
</TS>
