<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>Yapay zekâ bundan bir rutin oluşturamadı. Başka bir şekilde anlatmayı deneyin.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Yapay zekâ ile rutin oluştur</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>Gününüzü kendi sözlerinizle yazın, yapay zekâ blokları yerleştirsin</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Ders çalışma</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dinlenme</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>Simgeyi ve rengi değiştir</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Simge</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>şu an açık</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Ders çalışma</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Okuma</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Yazma</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Tasarım</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>Kodlama</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>Hiçbir şey seçilmedi: yalnızca dosya yöneticisi açık kalacak.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>Ona bir ad verin ve uygulamalarını seçin</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>Odak bloğu boyunca yalnızca seçtiğiniz uygulamalar açık kalır. Geri kalan her şey molaya kadar gizlenir.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>Blok adı, örneğin Ders çalışma</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Blok adı</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>Bu ilk Çalışma bloğunuz: siz çalışırken açık kalan uygulamalar. Daha sonra menüdeki + ile başka bloklar ekleyin, örneğin Ders çalışma veya Kodlama.</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Uygulama ara</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>%n uygulamaya izin verildi. Dosya yöneticisi ve Ayarlar her zaman açık kalır.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>Kullanabileceğiniz uygulamalar</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>Gizlenen uygulamalar</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Seçilenler</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Şu an açık</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Uygulama ara</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>Uzaklaştığımda zamanlayıcıyı duraklat</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>Klavye ve fare bir süre kullanılmadığında sayım durur.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 seçildi</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>Burada seçilmeyen her şey blok boyunca gizlenir. Dosya yöneticisi ve Orvane her zaman açık kalır.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>Blok boyunca yalnızca burada seçilen uygulamalar gizlenir. Geri kalan her şey çalışır.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>Blok adı, örneğin E-postaları kontrol et</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Blok adı</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>Bir dakika az</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>Bir dakika çok</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>Bu bloğu içeren her rutin bu süreyi kullanır.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>Bloğu çoğalt</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Bloğu sil</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>Bu bloğu sil</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>Önce onu tüm rutinlerden çıkarın, çalışıyorsa durdurun.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>Henüz bir rutinde değil</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> (kopya)</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 kullanılabilir. Gizlemek için tıklayın.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 gizlenir. İzin vermek için tıklayın.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>Henüz bir şey seçilmedi. “Tümü” sekmesini açıp istediğiniz uygulamalara tıklayın.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>Uygulama bulunamadı.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>Yalnızca zamanlayıcı</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>Kollar yukarı (kamera)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>Kalk ve otur (kamera)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>Yana eğilme (kamera)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>Boyun esnetme (kamera)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>Bilgisayardan uzaklaş</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Ne kadar süre</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kaç kez</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>Ekran kapalı · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>Kapalı · egzersiz %1 sn</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>Açık · serbest zaman %1 dk</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>Sonraki blok, %1 sonra</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Önerilen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Kendi dosyanız</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>Blok başlangıcı</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Daha az</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>Bu blok nasıl geçer</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>Egzersiz, ardından serbest zaman</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>Blok boyunca kapalı</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Egzersiz</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>Egzersiz blok kadar uzun, bu yüzden ardından serbest zaman kalmaz.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>Kapalı ekranda gösterilir, örneğin egzersizin nasıl yapılacağı.</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>Ekran siz egzersizi yapana kadar kapanır. Sonra açılır ve bloğun geri kalanı serbest moladır.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>Ekran %1 boyunca kapalı kalır. Egzersiz gerekmez. Yürüyüş ya da gerçek bir dinlenme için iyidir.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>Bilgisayarınızda ne olur</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>Bu blok çalışıyor. Yeni mod bir sonraki başlangıçta geçerli olur.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>Blok başladığında kendi penceresinde açılır. Kapatabilirsiniz.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>Ekranda ne görünür</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>Bir ders, takip edilecek bir antrenman, sakin bir resim. Blok boyunca ekranı kaplar.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>Resim ya da video olmadan ekranda yalnızca zamanlayıcı görünür.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>Blok başladığında çalacak ses</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>Seçip dinlemek için tıklayın</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>Bu bloğa uyanlar</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>Tüm sesler</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>Kendi ses dosyamı kullan…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Yeniden çal</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>Sesler ayarlarda kapalı.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>%n rutinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n kez</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>Kapalı · %n tekrara kadar</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>Artır</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>Yalnızca bu uygulamalar</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>Bu uygulamaları engelle</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Tüm uygulamalar açık</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>Tüm uygulamaları engelle</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>Yalnızca video ya da resim</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>Yalnızca seçtiğiniz uygulamaları kullanabilirsiniz. Diğer tüm uygulamalar gizlenir.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>Seçtiğiniz uygulamalar gizlenir. Geri kalan her şey çalışır.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>Hiçbir şey engellenmez. Serbest mola.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>Ekran kapanır. Kalkıp hareket edin ya da blok bitene kadar uzaklaşın.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>Blok bitene kadar ekranda yalnızca videonuz ya da resminiz görünür.</translation>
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
        <translation>%1 bloğunu rutinin sonuna ekle</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>%1 ekle, %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>Silinmiş blok</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dinlenme</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hareket</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>%1 sn ayağa kalk</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n tekrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n adım</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>%1 sn uzaklaş</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · video</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · resim</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>Yalnızca %n uygulama</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>%n uygulama engellendi</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Tüm uygulamalar açık</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran kapalı</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>Ekran şuna kadar kapalı: %1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>Bir video ya da resim seçin</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>Yalnızca resim</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>Yalnızca video</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>İşe dön</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>%1 uygulamasına izin ver</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>Şimdi değil, %1 bekleyebilir</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>Yine mi? %1 hâlâ beklemede</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>%1. deneme. Devam edin, iyi gidiyorsunuz</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1, “%3” bitince %2 dk içinde açılır.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%%1 tamamlandı</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>Bu bloktaki denemeler: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>Bu oturum için %1 uygulamasını bu bloğun izin verilen uygulamalarına ekler</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 engellendi. %n dakika içinde açılır.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Yeni blok</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>Bir blok seçin</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>Ya da yeni bir tane oluşturun: bir ad, bir süre ve bilgisayarınızda ne olacağı.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>hareket etmeye devam</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Acil çıkış</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>Ayağa kalkın. Ekrandan uzaklaşın.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>Ayağa kalkın</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>Kalkın ve esneyin</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>Bir dakikalığına uzaklaşın</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>Birkaç kez kalkıp oturun.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>Kollarınızı yavaşça başınızın üzerine kaldırın.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>Bir yana, sonra diğer yana eğilin.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>Başınızı nazikçe iki omzunuza doğru eğin.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>Bilgisayardan uzaklaşın. Blok bitince ekran açılır.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>Videoyu izleyin. Blok bitince ekran açılır.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>Resme bakın ve dinlenin. Blok bitince ekran açılır.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>Biraz hareket edin. Süre dolunca ekran açılır.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Sağlık</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Egzersiz tamam</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran kapalı</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Sıradaki: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Molayı atla</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1 sn sonra atlanabilir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>Mola, %n saniye kaldı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>Nefes al</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Nefes ver</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>4 sayıda al, 6 sayıda ver</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>Kodlama</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Yazma</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Okuma</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → Dinlenme ×%2 → Sağlık</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>Her şey hazır</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 hazır</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>Oturumlarınız şöyle geçecek.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane sistem tepsisinde yaşar</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>Başlatmak, durdurmak veya ayarları değiştirmek için masaüstü panelinizdeki iki halkalı simgeye tıklayın.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>Kendi rutininizi oluşturun</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>Bloğunuz, ardından kısa bir dinlenmeyle tekrar tekrar çalışır. Başka bloklar ekleyin (Kahve molası, Barfiks…) ve bunları istediğiniz adla, istediğiniz sırayla bir rutine koyun.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Hazır setler</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>Rutinler → Hazır setler bölümünde öğrenciler, ofis işi, geliştiriciler, sporcular ve daha fazlası için rutinler var.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n dakika odak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n uygulama açık kalır, diğerleri gizlenir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>Ardından %n dakikalık mola</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>Önce %n saniye hareket edin, sonra mola sizin. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>Her %n. mola daha uzundur.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>Yalnızca iş uygulamaları açık</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Dikkat dağıtan uygulamalar gizli</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Serbest mola, tüm uygulamalar açık</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Ekran kapanır: kalkın ve hareket edin</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Ekranda yalnızca videonuz var</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>İşte %1: %2 ve %3. Aşağıda istediğinizi değiştirin ya da bana sorun.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n çalışma bloğu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>%n mola</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>Orvane’ın GNOME Shell uzantısı, odak bloklarının GNOME’da uygulamaları gizlemesini sağlar.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>GNOME Shell uzantısını yükle</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>Yüklendi. GNOME uzantıyı bir sonraki oturum açışınızda yükler.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>GNOME Shell uzantısı açık: odak blokları GNOME’da uygulamaları gizler.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>GNOME Shell uzantısı kurulamadı.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Tepsi simgesi yok mu? GNOME’un AppIndicator uzantısını açın.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane açık değil.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Bir rutin zaten çalışıyor.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>Başlatılacak rutin yok.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>Rutin başlamadı. Nedenini görmek için Orvane&apos;i açın.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 başlatıldı.</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>Çalışan bir şey yok.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Durduruldu.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>Bu rutin katı. Orvane&apos;deki acil çıkışı kullanın.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Tamam.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>Bu hafta henüz blok yok.</translation>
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
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>Her renkli kutu bir bloktur. Sırayla bir araya geldiklerinde bir rutin olurlar.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Sonra 1. bloktan yeniden başlar.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>Her blok başladığında kendi sesini çalar; böylece bakmadan anlarsınız.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Çal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Main task</source>
        <translation>Ana görev</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>Yalnızca iş uygulamaları</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>Yalnızca iş uygulamalarınız açık kalır: belgeler, tablolar, e-posta. Oyunlar, videolar ve alışveriş blok bitene kadar gizlenir.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Kahve molası</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>Tüm uygulamalar açık</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>Her şey geri gelir. Suçluluk duymadan bir mola: sohbet edin, gezinin, dinlenin.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esneme</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran kapalı</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>Ekran bir dakikalığına kapanır, siz de kalkıp esnersiniz. Sonra yeniden açılır.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Ders videosu</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>Yalnızca ders</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>Ekranı yalnızca videonuz kaplar, böylece hiçbir şey dikkatinizi dağıtmaz.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>Blok bitene kadar gizli</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>Rapor</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>Hazır birini seç</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>ofis, ders çalışma, kodlama ve daha fazlası için</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>Kendi bloklarını oluştur</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>istediğiniz ad, süre ve uygulamalar</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Yapay zekâ ile rutin oluştur</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>gününüzü yazın, yapay zekâ blokları yerleştirsin</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>Bir kez karar verin. Gerisini bilgisayarınız yapar.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>Siz çalışırken bilgisayarınız dikkat dağıtıcıları gizler, hareket zamanı geldiğinde de ekranı kapatır.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>Bu yalnızca bir örnek. Rutininiz size ait:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>Dil. Uygulamak için Orvane yeniden başlar.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>Oturum açıldığında Orvane&apos;i başlat</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>Bu blok boyunca gösterilecek bir resim ya da video seçin</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Resimler ve videolar</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>Bir resim ya da video seçin</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>Bir resim ya da video seçin veya bırakın</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>Resim ya da video</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Değiştir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Start with “%1”</source>
        <translation>“%1” ile başla</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>“%1” başlat</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>Egzersiz tamam · serbest zaman</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>Sonraki bloğa hazır</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>Blok %1 / %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Serbest dinlenme</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran kapalı</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>Kalkın ve egzersizi yapın. Egzersiz bitince ekran yeniden açılır.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>Ekran açık</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Egzersiz tamam. Bu bloğun geri kalanı serbest zaman.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Blok bitti</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>Blok bitti. Hazır olduğunuzda “Sonraki blok” düğmesine basın.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>Siz yokken duraklatıldı. Döndüğünüzde “Sürdür” düğmesine basın.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>Bir rutin seçin, sonra “Başlat” düğmesine basın. Bir bloktan başlamak için ona tıklayın.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>Bugün odak sırasında engellenmiş bir uygulamayı açma sayınız. Şimdilik hiç yok.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>Bugün odak sırasında engellenmiş bir uygulamayı açma sayınız. En çok: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 dk odak</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>Çalışma blokları</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>Bugün biten, uygulamaları sınırlayan bloklar; günlük hedefinize göre.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Gün serisi</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>Ekranı kapatan bir bloğun tamamlandığı ve hiçbirinin atlanmadığı ardışık günler</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Engellemeler</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>Blok bazında haftalık raporu aç</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>Bu rutindeki bir blok silindi. Rutini düzenleyin.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>Acil çıkış</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Dinlenmeyi bitir</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Sonraki blok</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Rutinler</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>İstatistikler, Yardım, Çık</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dinlenme</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Sağlık</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran kapalı</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Egzersiz tamam</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>Egzersiz tamam. Bu bloğun geri kalanı serbest zaman.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>Blok bitti</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Blok bitti. Sıradaki bekliyor.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>Rutin bitti</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>İyi iş çıkardınız. Tüm uygulamalar yeniden açık.</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>Hareket ilerlemesi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>Çalışma bloğu bitti</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>Mola bitti</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>Rutininizin sonraki bloğu başlıyor.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>Çivit</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Menekşe</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Mercan</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Kehribar</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limon yeşili</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Gök mavisi</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Arduvaz</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>Dinlenme</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Yürüyüş</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Kahve molası</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>Dersler, ödevler, sınava hazırlık</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>Kendini sınamak ve çalışmayı zamana yaymak, tekrar okumaktan daha iyi sonuç verir. Her dersten sonra kendinizi sınarsınız.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Ders</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>Kendini sına</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Ödev</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>Çalışma oturumu</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>Ödev akşamı</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>Ofis işi</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>E-posta, belgeler, toplantılar</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>Bir araştırmada, her 30 dakikalık oturmada 5 dakikalık yürüyüş kan şekerini ve tansiyonu düşürdü. Bir dakikalık göz molası gözlerinizi dinlendirir.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>E-posta ve sohbetler</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Ana görev</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Göz molası</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>Ofis günü</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>30 dakikada bir hareket</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Geliştirici</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>Uzun kodlama blokları, kod incelemesi</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>Kodlama kesintisiz uzun süreler ister; bu yüzden 90 dakikalık bir bloğun ardından ekrandan uzakta gerçek bir mola gelir.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>Odaklı kodlama</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>Kod incelemesi</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>Uzun yürüyüş</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>Kodlama günü</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>Kısa kodlama turları</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Sporcu</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>Ev antrenmanları, maç analizi</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>Antrenman videosu ekranı kaplar; yalnızca onu takip edersiniz. Antrenman videosu bloğuna kendi videonuzu ekleyin.</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>Antrenman videosu</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Esneme hareketleri</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>Maç analizi</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>Antrenman planı</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>Su iç</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Ev antrenmanı</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>Antrenman ve analiz</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>Tasarımcı veya içerik üreticisi</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>Tasarım, video, müzik</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>Önce fikir arayın, sonra yalnızca yaratıcı uygulamalarınızda üretin. Bloklar arasındaki yürüyüşler gözlerinizi ve zihninizi tazeler.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Üret</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>Fikir ara</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>Yaratıcı gün</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>Kısa yaratıcı saat</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Yazar</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>Makaleler, kitaplar, tezler</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>Taslak ve düzenleme ayrı tutulur: önce internetsiz yazın, sonra internetle düzenleyin.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenleme</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>Yazma günü</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>Düzenleme oturumu</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>Odaklanma güçlüğü</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>Kısa turlar, DEHB için uygun</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>Dışarıdan bir zamanlayıcıyla kısa bloklar gününüze bir düzen verir. Hareket ve küçük bir ödül sonrakine başlamayı kolaylaştırır.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>Kısa görev</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>Küçük ödül</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>Kısa odak turları</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>Küçük başlangıç</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>Dil öğrenen</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>Kelimeler, dinleme, konuşma</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>Bilgi kartları kendini sınamaya dayanır ve bu, bellek için iyi çalışır. Dinleme bloğuna yeni dilde bir video ekleyin.</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Kelime bilgisi</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Dinleme</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>Sesli konuş</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>Dil pratiği</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Günün kelimeleri</translation>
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
        <translation>Açık:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Gizli:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>olağan uygulamaların hiçbiri yüklü değil. Kendi uygulamalarınızı Bloklar bölümünde ekleyin.</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>Bu bloğa kendi videonuzu daha sonra Bloklar bölümünde ekleyin.</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · tekrarlanır</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>İlk rutininizi seçin</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>İşte böyle çalışır. Diğerleri de daha sonra denemeniz için eklenir.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>Ya da kendinizinkini oluşturun</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>Yapay zekâ ile rutin oluştur</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>Kendiminkini oluştur</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>Süreyi, uygulamaları ve molaları kendiniz seçin.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>Ona gününüzü kendi sözlerinizle anlatın, blokları o yerleştirsin.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>Bu bilgisayarda bir model sunucusu gerekir (Ayarlar → Model sunucusu).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, %2 saatinde başlar, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Taşımak için sürükleyin</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>Sıradaki: %1, %2</translation>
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
        <translation>Yalnızca iş uygulamaları açık</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>Dikkat dağıtan uygulamalar gizli</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>Serbest mola, tüm uygulamalar açık</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>Ekran kapanır: kalkın ve hareket edin</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>Ekranda yalnızca videonuz var</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>İlk blok hemen başlar.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>Rutininiz hazır</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>“Rutini başlat” düğmesine basın. Ardından bloklar kendiliğinden birbiri ardına çalışır.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>Sonra 1&apos;den yeniden başlar.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>Sırada ne var</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>“Rutini başlat” düğmesine basın</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>Sese kulak verin</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>Bir blok bittiğinde bir ses çalar ve sonraki kendiliğinden başlar.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane sistem tepsisinde</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>Simgesi masaüstü panelinizde durur. Duraklatmak, atlamak veya durdurmak için ona tıklayın.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>Odak bloğu</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Serbest dinlenme</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Bir tur: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>Rutinler</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>Yeni rutin (bloklarınız, sizin sıranızla) veya yeni blok</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>Yeni rutin…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>Yeni blok…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>Rutini düzenle…</translation>
    </message>
</context>
<context>
    <name>RoutineTimeline</name>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 dk</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Rutin</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>Blok %1: %2, %n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>Blok %1: %2, %n dakika%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> (kopya)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Çalışma</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>Çalışma başlıyor</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>Dinlenme başlıyor</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>Sağlık: hareket zamanı</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>Egzersiz tamam</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>Engellenen uygulama</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>Rutin bitiyor</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>Sonraki odak bloğunu kendiliğinden başlat</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>Molanın serbest kısmında uygulamaları engelli tut</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>Blok değiştiğinde ses çal</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Çal</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 sesini çal</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>Model sunucusu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Süre sınırı</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>Günlük hedef: %n blok</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>Bu sunucu bu bilgisayarda değil. Orvane yalnızca bu bilgisayardaki bir model sunucusuna sorar, bu yüzden oluşturucu onu kullanmaz.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>Bu bir sunucu adresi değil; örneğin http://127.0.0.1:8080 gibi olmalı.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>Yeni blok</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Orvane&apos;e hoş geldiniz</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Kurulumu atla</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>Günümü ayarla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>En az birini seçin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>Sonra başla</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Kaydet ve başla</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Rutini başlat</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>İlk bloğu başlat</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Adım %1 / %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Yapay zekâ ile rutin oluştur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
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
        <translation>Yükselen çanlar</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Tibet çanağı</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>Rüzgâr çanı</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piyano</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>Dijital bip</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Kuşlar</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>Okyanus dalgası</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>Kahve dökülüşü</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>Antrenör düdüğü</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>Trampet</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarı</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Kendi dosyanız</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>Bu blok başladığında çalacak bir ses seçin</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Ses dosyaları (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>E-postaları kontrol et</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>Kod yaz</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>Ders izle</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>Sosyal medya yok</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dinlenme</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Kahve molası</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>Barfiks</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esneme</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>Sabah işi</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Ders çalışma</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>Ana görev</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>Rutinim</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Yürüyüş</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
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
        <translation>Oturum durumu</translation>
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
        <translation>Geçen hafta</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>Henüz blok çalıştırılmadı.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>Bloklarda</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>Bu hafta herhangi bir blokta geçen süre</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>Uygulamalarınızı sınırlayan bloklar</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>Ekran kapalı</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>Ekranı kapatan bloklar: egzersiz, yürüyüş, video</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>Serbest dinlenme</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>Tüm uygulamaların açık olduğu bloklar</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>Engellemeler</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>Bu hafta engellenmiş bir uygulamanın açılma sayısı</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1× · haftanın %%2 kadarı</translation>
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
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>Durdur…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>Acil çıkış…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Rutin</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>“%1” başlat</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>Dinlenmeyi bitir</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Sonraki blok</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Hazır: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>Ekran kapalı: kalkın ve hareket edin</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>Egzersiz tamam · %1 dk serbest</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>Blok bitti. Sıradaki bekliyor.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Duraklatıldı: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · %2 dk kaldı</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>Yapay zekâ ile rutin oluştur…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>Rutinler ve bloklar…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>Bu haftanın raporu</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Günlük dosyasını göster</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane&apos;den çık</translation>
    </message>
</context>
<context>
    <name>StepStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Tekrarlanır</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>Son adımdan sonra baştan başlar</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>Silinmiş çalışma bloğu</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Sağlık</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Dinlenme</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>“Molayı atla” düğmesine basıyorsunuz</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>Mola hemen biter</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane 30 saniye beklemenizi ister</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>Sonra “Molayı atla” düğmesine basabilirsiniz</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>Mola biter</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>“Atla” düğmesi yok</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>Kalkıp hareket ediyorsunuz</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>Mola ancak o zaman biter</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Molayı atla</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>Örnek: bir mola başlıyor ve onu atlamak istiyorsunuz</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1 sn sonra atlanabilir</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>Yumuşak</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Önerilen</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>Tek tıkla mola atlanır ya da oturum durur. Denemek için ideal.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Sıkı</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>Atlamak ya da durdurmak 30 saniye bekler. Dürtünün geçmesine yeter.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Katı</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>Mola ancak siz hareket ettikten sonra biter. Erken durdurmak için uzun bir cümleyi elle yazarsınız.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Orvane ne kadar katı olsun?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>Şimdi, kafanız berrakken seçin. Orvane sonra sizi bu seçime bağlı tutar. İstediğiniz zaman değiştirebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>Gününüz okunuyor…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>Görevleriniz bulunuyor…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>Süre ölçülüyor…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>Molalar yerleştiriliyor…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>Yapay zekâ bloklarınızı yerleştiriyor</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n dakika kaldı</numerusform>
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
        <translation>Odak bloğu</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>Hareket süresi</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>Ne kadar süre odaklanmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>İşinize uyanı seçin. İstediğiniz zaman değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>Her molanın başında ekran bu süre boyunca kapanır. Kalkın ve esneyin. Molanın geri kalanı serbesttir.</translation>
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
        <translation>1&apos;e dön</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Rutin</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>Sırayı değiştirmek için blokları sürükleyin. Düzenlemek için birine tıklayın.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>Boş. Bloklarınızı buraya sürükleyin ya da aşağıda tıklayın.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>Rutini başlat</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>“%1” ile başla</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>Tek tıklama kapalı ekranı açar ya da rutini durdurur.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>Kapalı ekranı açmak ya da durdurmak önce 30 saniye bekler.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>Kapalı ekran yalnızca süresi ya da egzersizi bitince açılır. Durdurmak için acil çıkış gerekir.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>Henüz blok yok</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n blok · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>tekrarlanır</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>Şimdi durdur</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>Sırada kendi bloğunuzu oluşturmak var.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>En az birini seçin</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>Bilgisayarınızda ne yapıyorsunuz?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>Bir ya da daha fazlasını seçin. Bunlar için hazır rutinler alırsınız ve her şeyi daha sonra değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Başka bir şey</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>Kendi bloğumu oluştur</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>%1 ve %2 alacaksınız</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n rutin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blok</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>Ayarlar → Model sunucusu bölümünde bu bilgisayardaki bir model sunucusunun adresini girin, sonra burayı yeniden açın.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>Yapay zekâ oluşturucu yalnızca bu bilgisayardaki bir model sunucusuyla konuşur. Adresi Ayarlar → Model sunucusu bölümünde değiştirin.</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>Model sunucusunun modeli henüz hazır değil. Birkaç dakika sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>Bu bilgisayardaki model sunucusu yanıt vermiyor.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Yapay zekâ ile oluştur</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>Gününüzü anlatın…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>Yapay zekâ ile rutin oluştur</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>Gününüzü kendi sözlerinizle anlatın. Yapay zekâ blokları yerleştirir, siz de her şeyi burada değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>Bu bilgisayarda çalışır. Hiçbir şey dışarı çıkmaz.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>Bunlardan birini deneyin</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>9&apos;dan 13&apos;e iş günü: önce e-posta, sonra raporlar, her saat kısa bir yürüyüş</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>Kısa testlerle 3 saat sınava çalışma</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>Kısa odak turları, dikkatim kolay dağılıyor</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>Bir ev antrenmanı videosu, ardından 2 saat yazma</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>Hazır setlerde öğrenciler, ofis işi, geliştiriciler, sporcular ve daha fazlası için rutinler var.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>Rutin ekle</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>Yapay zekâdan bir değişiklik isteyin…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>Bloklarınız</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>Bloklarınız: birine tıklayın ya da rutine sürükleyin</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Yeni blok</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>Rutin adı</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Blok ekle</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>Daha uzun molalar</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>Daha kısa molalar</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>Molalarda yürüyüş</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>Daha kısa çalışma blokları</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>Çalışma bloklarını kısaltın</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>Daha fazla mola ekleyin</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>Taşımak için sürükleyin</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>Bu bloğun ne yaptığını değiştir</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>Blok adı</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>Beş dakika az</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>Beş dakika çok</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 bloğunu kaldır</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>Acil çıkış</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>Oturumu bitirmek için aşağıdaki cümleyi yazın. İstatistiklerinizde acil çıkış olarak görünür.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Buraya yazın</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Oturumu bitir</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>Rutinler</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>Rutinler ve bloklar</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>Kitaplık sekmeleri</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>Rutin, bloklarınızın sizin belirlediğiniz sırasıdır. Onu panelden başlatın.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>Blok; adı, süresi ve bilgisayarınız için bir kuralı olan bir zaman dilimidir.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>Zamanınız nereye gitti, blok blok.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>Katı bir mola sürüyor</translation>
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
        <translation>Mola</translation>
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
        <translation>eklendi</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Hazır setler</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>Her set, bir gün türü için bloklar ve rutinler ekler. Sonra istediğinizi değiştirin.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>Bu seti ekle</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>Zaten kitaplığınızda</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Rutinler</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>tekrarlanır</translation>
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
        <translation>Sizde var</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>%n rutin eklendi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>Nasıl geçer</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>Sonra rutin biter ve tüm uygulamalar açılır.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>Sonra 1. bloktan yeniden başlar.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>Yeni blok</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Yeni rutin</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Çalışma</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>Haftalık rapor</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Önceki hafta</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Sonraki hafta</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>Bu hafta henüz bir şey yok</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>Panelden bir rutin başlatın. Çalıştırdığınız her blok burada görünür.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Rutini başlat</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>Bloklara göre</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Günlere göre</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>Bu blok için resmi ya da videoyu yeniden seçin.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>Bu bilgisayarda kullanılabilecek bir model sunucusu yok.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>Rutin düzenleyicisi</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Rutin adı</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>Bir tur: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Tekrarlanır</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>Sonda durur</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>Çalışıyor: değişiklikler sonraki başlangıçta geçerli</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blok</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>Denetçi</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>Öne al</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>Sona al</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>Yeniden ekle</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>Rutinden çıkar</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>Bloğu değiştir</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Bloğu düzenle</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>Adını, süresini, uygulamalarını ya da medyasını değiştirin. Onu içeren her rutin güncellenir.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>Son bloktan sonra</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Baştan başla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>Katılık</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Yumuşak</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Sıkı</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Katı</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>Rutini sil</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>Rutini başlat</translation>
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
        <translation>Seçili bloktan başlar.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>Bir rutin zaten çalışıyor.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>Yeni rutin</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>Boş bir rutin: ona ad verin ve blok ekleyin</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>Yapay zekâ ile oluştur</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>Gününüzü anlatın, yapay zekâ blokları yerleştirsin</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>Hazır setler</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>Öğrenciler, ofis işi, geliştiriciler, sporcular ve daha fazlası için bloklar ve rutinler</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>Bir rutin seçin</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>Ya da istediğiniz adla yeni bir tane oluşturun.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>Günlere göre dakika</translation>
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
        <translation>Kullanım: orvanectl KOMUT
Çalışan Orvane&apos;i yönetir; uçbirimler ve klavye kısayolları içindir.

  start [AD|ID]     Rutini başlat (ad verilmezse seçili olanı)
  stop              Durdur
  skip-break        Molayı atla
  report            Bu hafta
  timelines [METİN] Rutinler ya da adı METİN içerenler
  show              Orvane&apos;i aç
  --help            Bu yardım

Çıkış durumu: 0 tamam, 2 yanlış kullanım, 3 Orvane açık değil, 4 bir rutin
zaten çalışıyor, 5 başlatılacak rutin yok, 6 rutin başlamadı.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>&apos;orvanectl --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane rutin listesi vermedi.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start tek bir rutin alır, ad ya da kimlikle; boşluklu bir adı tırnak içine alın.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>“%1” adında bir rutin yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>“%1” birden çok rutine karşılık geliyor; şu adlardan ya da kimliklerden birini verin:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines en fazla bir metin alır; boşluklu metni tırnak içine alın.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>Bir komut eksik.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Bilinmeyen komut “%1”.</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 argüman almaz.</translation>
    </message>
</context>
</TS>
