<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>AI はその内容からタイムラインを作れませんでした。別の言い方で試してください。</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>AI でタイムラインを作る</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>一日の予定を自分の言葉で書くと、AI がブロックを並べます</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>勉強</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>運動</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>アイコンと色を変更</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>勉強</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読書</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>コーディング</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>何も選ばれていません：ファイルマネージャーだけが開いたままになります。</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>名前を付けて、アプリを選びましょう</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>集中ブロック中は、選んだアプリだけが開いたままになります。ほかはすべて休憩まで非表示になります。</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>ブロック名（例：勉強）</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>ブロック名</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>これが最初の作業ブロックで、作業中に開いたままにするアプリを決めます。「勉強」や「コーディング」などは、後でメニューの + から追加できます。</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>%n 個のアプリを許可しました。ファイルマネージャーと設定は常に開いたままです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>使えるアプリ</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>非表示にするアプリ</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>すべてのアプリ</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>離席中はタイマーを一時停止</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>キーボードとマウスがしばらく操作されないと、カウントを止めます。</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 個選択</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>ここで選ばなかったものは、ブロック中は非表示になります。ファイルマネージャーと Orvane は常に表示されます。</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>ここで選んだアプリだけが、ブロック中は非表示になります。ほかはすべて使えます。</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>ブロック名（例：メールを確認）</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>ブロック名</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>1 分短く</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>1 分長く</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>このブロックを含むすべてのタイムラインがこの長さを使います。</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>ブロックを複製</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>ブロックを削除</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>このブロックを削除</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>先にすべてのタイムラインから外し、実行中なら停止してください。</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>まだどのタイムラインにもありません</translation>
    </message>
    <message>
        <source> copy</source>
        <translation>（コピー）</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 は使えます。クリックすると非表示にします。</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 は非表示になります。クリックすると許可します。</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>まだ何も選ばれていません。「すべてのアプリ」を開いて、使いたいものをクリックしてください。</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>アプリが見つかりません。</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>タイマーのみ</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>腕を上げる（カメラ）</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>立ち座り（カメラ）</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>体側伸ばし（カメラ）</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>首のストレッチ（カメラ）</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>パソコンから離れる</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>画面クローズ · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>クローズ · 運動 %1 秒</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>オープン · 自由時間 %1 分</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>%1 後に次のブロック</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>自分のファイル</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>無音</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>ブロック開始</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>このブロックの流れ</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>運動してから自由時間</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>ブロック中ずっとクローズ</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>運動</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>運動がブロックと同じ長さなので、その後の自由時間はありません。</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>閉じた画面に表示されます（例：運動のやり方）。</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>運動するまで画面が閉じます。その後画面が開き、ブロックの残りは自由な休憩になります。</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>%1 の間、画面はずっと閉じたままです。運動は不要です。散歩や本当の休憩に向いています。</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>パソコンで起きること</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>このブロックは実行中です。新しいモードは次に開始したときから適用されます。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>ブロックが始まると専用のウィンドウで開きます。閉じてもかまいません。</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>画面に表示するもの</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>レッスン、一緒に行うワークアウト、落ち着いた画像など。ブロック中ずっと画面いっぱいに表示されます。</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>画像や動画がない場合、画面にはタイマーだけが表示されます。</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>ブロック開始時のサウンド</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>クリックして選択・試聴</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>このブロックに合う</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>すべてのサウンド</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>自分のサウンドファイルを使う…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>もう一度再生</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>設定でサウンドがオフになっています。</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>%n 件のタイムラインで使用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>クローズ · %n 回まで</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>増やす</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>これらのアプリだけ</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>これらのアプリを制限</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>すべてのアプリを開放</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>すべてのアプリを制限</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>動画か画像だけ</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>選んだアプリだけが使えます。ほかのアプリはすべて非表示になります。</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>選んだアプリが非表示になります。ほかはすべて使えます。</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>何も制限しません。自由な休憩です。</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>画面が閉じます。立ち上がって体を動かすか、ブロックが終わるまで離れてください。</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>ブロックが終わるまで、画面には動画か画像だけが表示されます。</translation>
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
        <translation>%1 をタイムラインの最後に追加</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>%1 を追加、%2。%3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>削除されたブロック</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>運動</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>立ち上がる %1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n 歩</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>離れる %1 秒</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · 動画</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · 画像</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>%n 個のアプリだけ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>%n 個のアプリを制限</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>すべてのアプリを開放</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>画面クローズ</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>画面クローズ：%1 まで</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>動画か画像を選択</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>画像だけ</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>動画だけ</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>仕事に戻る</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>%1 を許可</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>今はやめておきましょう。%1 は後でも大丈夫</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>また？ %1 はまだお休み中です</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>%1 回目。その調子で続けましょう</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 は「%3」が終わる %2 分後に開きます。</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1% 完了</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>このブロックでの試行：%1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>このセッションの間、%1 をこのブロックの許可アプリに追加します</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 は制限中です。%n 分後に開きます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>新しいブロック</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>ブロックを選択</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>または新しく作成：名前、長さ、パソコンで起きること。</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>動き続けて</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>緊急脱出</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>立ち上がって、画面から離れてください。</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>立ち上がる</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>立ち上がってストレッチ</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>1 分ほど離れる</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>何度か立ったり座ったりしてください。</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>ゆっくりと両腕を頭の上に上げてください。</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>片側に体を倒し、次に反対側へ。</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>頭をゆっくり左右の肩へ傾けてください。</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>パソコンから離れてください。ブロックが終わると画面が開きます。</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>動画を見てください。ブロックが終わると画面が開きます。</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>画像を眺めて休んでください。ブロックが終わると画面が開きます。</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>少し体を動かしてください。時間になると画面が開きます。</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>運動完了</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>画面クローズ</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>次：%1、%2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>休憩をスキップ</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1 秒後にスキップ可</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>休憩、残り %n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>吸って</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>吐いて</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>4 で吸って、6 で吐く</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>コーディング</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読書</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → 休憩 ×%2 → 健康</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>準備ができました</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 の準備ができました</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>セッションはこのように進みます。</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane はトレイに常駐します</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>デスクトップのパネルにある 2 つの輪のアイコンをクリックすると、開始、停止、設定の変更ができます。</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>自分のタイムラインを作る</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>ブロックのあとに短い休憩が入り、それを繰り返します。ブロック（コーヒーブレイク、懸垂…）を追加して、好きな名前のタイムラインに好きな順番で並べることもできます。</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>「タイムライン」→「プリセット」に、学生、オフィスワーク、開発者、アスリート向けなどのタイムラインがあります。</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n 分の集中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n 個のアプリが開いたまま、ほかは隠れます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>続いて %n 分の休憩</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>まず %n 秒体を動かせば、あとは自由な休憩です。%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>%n 回に 1 回は長めの休憩です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>仕事用のアプリだけが開いています</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>気が散るアプリは非表示です</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>自由な休憩、すべてのアプリが開いています</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>画面が閉じます：立って体を動かしましょう</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>画面には動画だけが表示されます</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>%1 ができました：%2と%3。下で自由に変更するか、私に頼んでください。</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>作業ブロック %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>休憩 %n 回</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>Orvane の GNOME Shell 拡張機能を使うと、集中ブロック中に GNOME でアプリを隠せます。</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>GNOME Shell 拡張機能をインストール</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>インストールしました。GNOME は次回のログイン時に拡張機能を読み込みます。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>GNOME Shell 拡張機能はオンです。集中ブロック中は GNOME でアプリが隠れます。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>GNOME Shell 拡張機能を設定できませんでした。</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>トレイアイコンが表示されない場合は、GNOME の AppIndicator 拡張機能をオンにしてください。</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane が開いていません。</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>すでにタイムラインが実行中です。</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>開始できるタイムラインがありません。</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>タイムラインが開始されませんでした。Orvane を開いて理由を確認してください。</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 を開始しました。</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>何も実行されていません。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>このタイムラインは厳格です。Orvane の緊急脱出を使ってください。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>今週はまだブロックがありません。</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>今週：%1。</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>ブロック %1 / %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>色の付いた箱の 1 つ 1 つがブロックです。それを順番に並べたものがタイムラインです。</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>その後ブロック 1 からまた始まります。</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>ブロックごとに開始時のサウンドが鳴るので、画面を見なくてもわかります。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Main task</source>
        <translation>メインの作業</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>仕事用アプリだけ</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>文書、表計算、メールなど、仕事用のアプリだけが開いたままになります。ゲーム、動画、ショッピングはブロックが終わるまで非表示です。</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>コーヒーブレイク</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>すべてのアプリを開放</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>すべてが元に戻ります。気兼ねなく休憩：チャットも、SNS も、ひと休みも。</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>ストレッチ</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>画面クローズ</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>1 分間画面が閉じるので、立ち上がってストレッチします。その後また画面が開きます。</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>レッスン</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>レッスンだけ</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>動画だけが画面いっぱいに表示されるので、気が散りません。</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>ブロック終了まで非表示</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>レポート</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>プリセットから選ぶ</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>オフィス、勉強、開発など</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>ブロックを自分で作る</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>名前、長さ、アプリは自由</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>AI でタイムラインを作る</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>一日を書けば AI が並べます</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>決めるのは一度だけ。あとはパソコンにおまかせ。</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>作業中は気が散るものを隠し、体を動かす時間になると画面を閉じます。</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>これはほんの一例です。タイムラインは自由に作れます：</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>言語。適用するには Orvane を再起動します。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>ログイン時に Orvane を開く</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>このブロック中に表示する画像か動画を選択</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>画像と動画</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>画像か動画を選択</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>画像か動画を選択またはドロップ</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>画像または動画</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>置き換え…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Start with “%1”</source>
        <translation>「%1」から開始</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>「%1」を開始</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>運動完了 · 自由時間</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>次のブロックの準備ができました</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>ブロック %1 / %2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>自由休憩</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>画面クローズ</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>立ち上がって運動してください。終わると画面がまた開きます。</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>画面オープン</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>運動完了。このブロックの残りは自由時間です。</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>ブロック終了</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>ブロックが終わりました。準備ができたら「次のブロック」を押してください。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>離席中に一時停止しました。戻ったら「再開」を押してください。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>タイムラインを選んで「開始」を押してください。ブロックをクリックするとそこから開始します。</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>今日、集中中に制限中のアプリを開いた回数。まだありません。</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>今日、集中中に制限中のアプリを開いた回数。最多：%1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1 分集中</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>作業ブロック</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>アプリを制限するブロックのうち今日終えた数と、1 日の目標。</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>連続日数</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>画面を閉じるブロックを終え、スキップせずに続いた日数</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>制限中の起動</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>ブロック別の週間レポートを開く</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>このタイムラインのブロックが削除されました。タイムラインを編集してください。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>緊急脱出</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>今すぐ休憩を終了</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>次のブロック</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>統計、ヘルプ、終了</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>集中</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>画面クローズ</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>運動完了</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>運動完了。このブロックの残りは自由時間です。</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>ブロック終了</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>ブロック終了。次のブロックが待っています。</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>タイムライン完了</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>お疲れさまでした。すべてのアプリがまた開いています。</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>運動の進み具合</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>作業ブロック完了</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>休憩終了</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>タイムラインの次のブロックが始まります。</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>インディゴ</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>アンバー</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>スカイ</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>スレート</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>散歩</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>コーヒーブレイク</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>学生</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>講義、宿題、試験勉強</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>読み返すより、自分でテストしたり学習を時間に分散したりするほうが効果的です。講義のたびに自分でテストします。</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>講義</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>セルフテスト</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>宿題</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>勉強セッション</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>宿題の夜</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>オフィスワーク</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>メール、書類、会議</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>ある研究では、座って 30 分ごとに 5 分歩くと血糖値と血圧が下がりました。1 分の目の休憩で目が休まります。</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>メールとチャット</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>メインの作業</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>目の休憩</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>オフィスの一日</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>30 分ごとに運動</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>長いコーディング、コードレビュー</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>コーディングには中断のない長い時間が必要です。そこで 90 分のブロックのあとに、画面から離れる本当の休憩をとります。</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>集中コーディング</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>コードレビュー</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>長めの散歩</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>コーディングの一日</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>短いコーディング</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>アスリート</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>自宅トレーニング、試合分析</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>トレーニング動画が画面いっぱいに表示されるので、それだけに集中できます。「トレーニング動画」ブロックに自分の動画を追加してください。</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>トレーニング動画</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>ストレッチ運動</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>試合分析</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>トレーニング計画</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>水を飲む</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>自宅トレーニング</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>トレーニングと分析</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>デザイナー・クリエイター</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>デザイン、動画、音楽</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>まずアイデアを探し、それから制作アプリだけで作ります。ブロックの合間の散歩で目と頭がリフレッシュします。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>制作</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>アイデア探し</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>クリエイティブな一日</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>短いクリエイティブタイム</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>ライター</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>記事、本、論文</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>下書きと推敲は分けます。まずインターネットなしで書き、それからインターネットを使って推敲します。</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>執筆</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>推敲</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>執筆の一日</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>推敲セッション</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>集中が苦手</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>短いラウンド、ADHD 向け</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>外部タイマー付きの短いブロックで、一日に形ができます。体を動かし、小さなごほうびがあると次を始めやすくなります。</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>短いタスク</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>運動</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>小さなごほうび</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>短い集中ラウンド</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>小さな一歩</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>語学学習者</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>単語、リスニング、スピーキング</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>単語カードはセルフテストを使うので、記憶によく効きます。「リスニング」ブロックに学習中の言語の動画を追加してください。</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>単語</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>リスニング</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>声に出して話す</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>語学練習</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>毎日の単語</translation>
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
        <translation>使える：</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>非表示：</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>よく使われるアプリがインストールされていません。「ブロック」で追加してください。</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>このブロックの動画は、後で「ブロック」で追加してください。</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · 繰り返し</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>最初のタイムラインを選びましょう</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>このように進みます。ほかのタイムラインも追加されるので、後で試せます。</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>または自分で作る</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>AI でタイムラインを作る</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>自分で作る</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>長さ、アプリ、休憩を自分で選びます。</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>一日の予定を自分の言葉で伝えると、ブロックを並べてくれます。</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>このパソコン上のモデルサーバーが必要です（設定 → モデルサーバー）。</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1、%2 に開始、%3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>ドラッグして移動</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>次：%1、%2</translation>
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
        <translation>仕事用のアプリだけが開いています</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>気が散るアプリは非表示です</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>自由な休憩、すべてのアプリが開いています</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>画面が閉じます：立って体を動かしましょう</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>画面には動画だけが表示されます</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>最初のブロックがすぐに始まります。</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>タイムラインの準備ができました</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>「タイムラインを開始」を押してください。あとはブロックが自動で次々に進みます。</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>その後 1 からまた始まります。</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>このあとの流れ</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>「タイムラインを開始」を押す</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>サウンドを聞く</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>ブロックが終わるとサウンドが鳴り、次のブロックが自動で始まります。</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane はトレイにあります</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>アイコンはパネルにあります。クリックで一時停止、スキップ、停止ができます。</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>集中ブロック</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>運動</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>自由休憩</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>1 周：%1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>新しいタイムライン（自分のブロックを自分の順番で）または新しいブロック</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>新しいタイムライン…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>新しいブロック…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>タイムラインを編集…</translation>
    </message>
</context>
<context>
    <name>RoutineTimeline</name>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 分</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>ブロック %1：%2、%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>ブロック %1：%2、%n 分%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation>（コピー）</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>作業</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>作業開始</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>休憩開始</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>健康：体を動かす時間</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>運動完了</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>制限中のアプリ</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>タイムライン終了</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>次の集中ブロックを自動で開始</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>休憩の自由時間中もアプリを制限したままにする</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>ブロックが切り替わるときにサウンドを鳴らす</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 を再生</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>モデルサーバー</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>制限時間</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>1 日の目標：%n ブロック</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>このサーバーはこのパソコン上にありません。Orvane はこのパソコン上のモデルサーバーにしか問い合わせないため、ビルダーはこのサーバーを使いません。</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>これはサーバーのアドレスではありません（例：http://127.0.0.1:8080）。</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>新しいブロック</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Orvane へようこそ</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>セットアップをスキップ</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>一日の予定を設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>1 つ以上選んでください</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>後で開始</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>保存して開始</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>タイムラインを開始</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>最初のブロックを開始</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1 / %2</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>AI でタイムラインを作成</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>StartSound</name>
    <message>
        <source>Marimba</source>
        <translation>マリンバ</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>カリンバ</translation>
    </message>
    <message>
        <source>Rising bells</source>
        <translation>上昇するベル</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>シンギングボウル</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>ゴング</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>ウィンドチャイム</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>ピアノ</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>電子音</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>鳥のさえずり</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>波の音</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>コーヒーを注ぐ音</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>コーチのホイッスル</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>ドラムロール</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>無音</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>自分のファイル</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>このブロックの開始時に鳴らすサウンドを選択</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>サウンドファイル (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>メールを確認</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>コードを書く</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>レッスンを見る</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>SNS なし</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>コーヒーブレイク</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>懸垂</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>ストレッチ</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>朝の作業</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>勉強</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>メインの作業</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>マイタイムライン</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>散歩</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>集中</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
</context>
<context>
    <name>StateDial</name>
    <message>
        <source>Session state</source>
        <translation>セッションの状態</translation>
    </message>
</context>
<context>
    <name>StateRing</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>StatsPane</name>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>まだ実行したブロックはありません。</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform>、ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>ブロック中</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>今週いずれかのブロックで過ごした時間</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>アプリを制限するブロック</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>画面クローズ</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>画面を閉じるブロック：運動、散歩、動画</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>自由休憩</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>すべてのアプリが開いているブロック</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>制限中の起動</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>今週、制限中のアプリが開かれた回数</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1 回 · 週の %2%</translation>
    </message>
    <message>
        <source>%1: %2, %3×</source>
        <translation>%1：%2、%3 回</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>停止…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>緊急脱出…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>「%1」を開始</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>今すぐ休憩を終了</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>次のブロック</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>準備完了：%1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>画面クローズ：立ち上がって体を動かしましょう</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>運動完了 · 自由時間 %1 分</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>ブロック終了。次のブロックが待っています。</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>一時停止中：%1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · 残り %2 分</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>AI でタイムラインを作る…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>タイムラインとブロック…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>今週のレポート</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>ログファイルを表示</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane を終了</translation>
    </message>
</context>
<context>
    <name>StepStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>最後のステップの後、最初からやり直します</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>削除された作業ブロック</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休憩</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>「休憩をスキップ」を押します</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>休憩はすぐに終わります</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane が 30 秒待つよう求めます</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>それから「休憩をスキップ」を押せます</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>休憩が終わります</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>スキップボタンはありません</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>立ち上がって体を動かします</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>そこで初めて休憩が終わります</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>休憩をスキップ</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>例：休憩が始まり、スキップしたくなったとき</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1 秒後にスキップ可</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>ゆるめ</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>1 回のクリックで休憩のスキップやセッションの停止ができます。お試しに最適です。</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>しっかり</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>スキップや停止の前に 30 秒待ちます。衝動がおさまるには十分な時間です。</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>厳格</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>休憩は体を動かすまで終わりません。途中でやめるには、長い文を手で入力します。</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Orvane をどのくらい厳しくしますか？</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>冷静な今のうちに選んでください。あとは Orvane が守らせます。いつでも変更できます。</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>あなたの一日を読み取っています…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>タスクを探しています…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>時間を見積もっています…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>休憩を配置しています…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>AI がブロックを並べています</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>残り %n 分</numerusform>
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
        <translation>集中ブロック</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>運動時間</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>どのくらい集中しますか？</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>作業に合うものを選んでください。いつでも変更できます。</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>休憩の始めに、この時間だけ画面が覆われます。立ち上がってストレッチしましょう。休憩の残りは自由時間です。</translation>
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
        <translation>ブロック %1：%2、%3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>1 に戻る</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>ブロックをドラッグして順番を変えます。クリックすると編集します。</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>空です。ここにブロックをドラッグするか、下でクリックしてください。</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>タイムラインを開始</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>「%1」から開始</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>1 回のクリックで閉じた画面を開くか、タイムラインを停止できます。</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>閉じた画面を開く・停止するには、まず 30 秒待ちます。</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>閉じた画面は、時間か運動が終わったときだけ開きます。停止するには緊急脱出が必要です。</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>まだブロックがありません</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n ブロック · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>繰り返し</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>今すぐ停止</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>次に自分のブロックを作ります。</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>1 つ以上選んでください</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>パソコンで何をしますか？</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>1 つ以上選んでください。それに合ったタイムラインが用意され、あとですべて変更できます。</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>自分でブロックを作る</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>%1 と %2 が手に入ります</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n 件のタイムライン</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n ブロック</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>「設定」→「モデルサーバー」で、このパソコン上のモデルサーバーのアドレスを設定してから、もう一度開いてください。</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>AI ビルダーは、このパソコン上のモデルサーバーとしか通信しません。「設定」→「モデルサーバー」でアドレスを変更してください。</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>モデルサーバーのモデルはまだ準備ができていません。数分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>このパソコン上のモデルサーバーが応答しません。</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>AI で作成</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>一日の予定を書いてください…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>AI でタイムラインを作成</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>一日の予定を自分の言葉で書いてください。AI がブロックを並べたあと、ここで自由に変更できます。</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>このパソコン上で動作し、データが外に出ることはありません。</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>たとえばこんなふうに</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>9 時から 13 時まで仕事。最初にメール、次に報告書、1 時間ごとに短い散歩</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>短い小テストを挟みながら 3 時間の試験勉強</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>気が散りやすいので、短い集中ラウンドで</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>自宅トレーニングの動画、そのあと 2 時間の執筆</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>プリセットには、学生、オフィスワーク、開発者、アスリート向けなどのタイムラインがあります。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>タイムラインを追加</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>AI に変更を頼む…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>自分のブロック</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>自分のブロック：クリックするか、タイムラインにドラッグ</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>新しいブロック</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>タイムライン名</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>ブロックを追加</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返す</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>休憩を長く</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>休憩を短く</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>休憩中に散歩</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>作業ブロックを短く</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>作業ブロックを短くしてください</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>休憩を増やす</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>ドラッグして移動</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>このブロックの動作を変更</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>ブロック名</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>5 分短く</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>5 分長く</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>緊急脱出</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>セッションを終了するには、下の文を入力してください。統計には緊急脱出として記録されます。</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>ここに入力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>セッションを終了</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>タイムラインとブロック</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>ライブラリのタブ</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>タイムラインは、ブロックを好きな順に並べたものです。パネルから開始します。</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>ブロックは、名前・長さ・パソコンのルールを持つ時間です。</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>時間を何に使ったか、ブロックごとに表示します。</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>厳格な休憩が実行中です</translation>
    </message>
</context>
<context>
    <name>orvane::app::LoopingVideo</name>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
</context>
<context>
    <name>orvane::app::OverlayBreakPresenter</name>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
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
        <translation>追加済み</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>プリセットごとに、一日の過ごし方に合わせたブロックとタイムラインを追加します。追加後は自由に変更できます。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>このプリセットを追加</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>すでにライブラリにあります</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>追加済み</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>%n 件のタイムラインを追加しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>流れ</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>その後タイムラインが終了し、すべてのアプリが開きます。</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>その後ブロック 1 からまた始まります。</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>新しいブロック</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>新しいタイムライン</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>作業</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>週間レポート</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>前の週</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>次の週</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>今週はまだ何もありません</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>パネルからタイムラインを開始してください。実行したブロックはすべてここに表示されます。</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>タイムラインを開始</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>ブロック別</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>日別</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>このブロックの画像か動画をもう一度選んでください。</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>このパソコンで使えるモデルサーバーがありません。</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>タイムラインエディター</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>タイムライン名</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>1 周：%1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>最後で停止</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>実行中：変更は次回の開始から適用</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n ブロック</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>インスペクター</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>前へ移動</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>後ろへ移動</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>もう一度追加</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>タイムラインから外す</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>ブロックを入れ替え</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>ブロックを編集</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>名前、長さ、アプリ、メディアを変更します。このブロックを含むすべてのタイムラインに反映されます。</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>最後のブロックの後</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>最初から</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>厳しさ</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>ゆるめ</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>しっかり</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>厳格</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>タイムラインを削除</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>タイムラインを開始</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>ブロック %1 / %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>選んだブロックから開始します。</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>すでにタイムラインが実行中です。</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>新しいタイムライン</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>空のタイムライン：名前を付けてブロックを追加</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>AI で作成</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>一日の予定を書くと、AI がブロックを並べます</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>学生、オフィスワーク、開発者、アスリート向けなどのブロックとタイムライン</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>タイムラインを選択</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>または好きな名前で新しく作成。</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>消音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>消音を解除</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>日別の分数</translation>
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
        <translation>使い方: orvanectl コマンド
実行中の Orvane を操作します。ターミナルやキーボードショートカットから使います。

  start [NAME|ID]   タイムラインを開始（名前がなければ選択中のもの）
  stop              停止
  skip-break        休憩をスキップ
  report            今週
  timelines [TEXT]  タイムラインの一覧、または名前に TEXT を含むもの
  show              Orvane を開く
  --help            このヘルプ

終了ステータス: 0 完了、2 使い方の誤り、3 Orvane が開いていない、4 すでにタイムラインが
実行中、5 開始できるタイムラインがない、6 タイムラインが開始されなかった。</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>&apos;orvanectl --help&apos; を試してください。</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane からタイムラインの一覧が返ってきませんでした。</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start にはタイムラインを 1 つ、名前か ID で指定します。空白を含む名前は引用符で囲んでください。</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; という名前のタイムラインはありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>&quot;%1&quot; は複数のタイムラインに当てはまります。次の名前か ID のいずれかを指定してください：</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines に指定できるテキストは 1 つまでです。空白を含むテキストは引用符で囲んでください。</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>コマンドがありません。</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>不明なコマンド &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 は引数をとりません。</translation>
    </message>
</context>
</TS>
