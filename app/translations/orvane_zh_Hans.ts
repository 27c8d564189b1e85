<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>AI 无法据此生成时间线。换个说法试试。</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>用 AI 制作时间线</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>用你自己的话描述你的一天，AI 会安排好时间块</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>更改图标和颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>阅读</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>撰写</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>编程</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>未选择任何应用：只有文件管理器会保持打开。</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>命名并选择应用</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>专注时间块期间只有你选的应用保持打开，其他应用会隐藏到休息时。</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>时间块名称，例如：学习</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>时间块名称</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>这是你的第一个“工作”时间块：工作时保持打开的应用。之后可通过菜单中的 + 添加更多时间块，例如“学习”或“编程”。</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>已允许 %n 个应用。文件管理器和设置始终保持打开。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>可用的应用</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>要隐藏的应用</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>所有应用</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>离开时暂停计时</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>键盘和鼠标闲置一段时间后停止计时。</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>已选 %1 个</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>未在此处选择的内容在时间块期间都会隐藏。文件管理器和 Orvane 始终保留。</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>只有在此处选择的应用会在时间块期间隐藏，其他一切照常可用。</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>时间块名称，例如：查看邮件</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>时间块名称</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>减少 1 分钟</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>增加 1 分钟</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>包含此时间块的所有时间线都使用此时长。</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>复制时间块</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>删除时间块</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>删除此时间块</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>请先将它从所有时间线中移除，如果正在运行请先停止。</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>尚未加入任何时间线</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> 副本</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1 可以使用。点击可隐藏。</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1 会被隐藏。点击可允许。</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>尚未选择任何应用。打开“所有应用”，点击你想要的应用。</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>未找到应用。</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>仅计时</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>举起双臂（摄像头）</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>起立坐下（摄像头）</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>侧弯（摄像头）</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>颈部拉伸（摄像头）</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>离开电脑</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>屏幕关闭 · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>关闭 · 运动 %1 秒</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>开放 · 自由时间 %1 分钟</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>%1 后进入下一个时间块</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>你的文件</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>时间块开始</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>减少</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>此时间块的流程</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>先运动，再自由时间</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>整个时间块都关闭</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>运动时长与时间块相同，因此之后没有自由时间。</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>显示在关闭的屏幕上，例如运动的做法。</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>完成运动之前屏幕保持关闭。之后屏幕打开，时间块的剩余部分是自由休息。</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>屏幕在 %1 内始终关闭，无需运动。适合散步或真正的休息。</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>电脑上会发生什么</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>此时间块正在运行。新模式将在下次开始时生效。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>时间块开始时在单独的窗口中打开，你可以关闭它。</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>屏幕显示的内容</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>一节课、一段跟练的健身视频、一张宁静的图片。它会在整个时间块内铺满屏幕。</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>没有图片或视频时，屏幕只显示计时器。</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>时间块开始时的声音</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>点击选择并试听</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>适合此时间块</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>所有声音</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>使用自己的声音文件…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>再次播放</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>声音已在设置中关闭。</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>用于 %n 条时间线</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>关闭 · 直到 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>增加</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>仅这些应用</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>拦截这些应用</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>所有应用开放</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>拦截所有应用</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>仅视频或图片</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>只能使用你选的应用，其他应用全部隐藏。</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>你选的应用会被隐藏，其他一切照常可用。</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>不拦截任何应用。自由休息。</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>屏幕关闭。起身活动，或离开电脑直到时间块结束。</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>在时间块结束前，屏幕只显示你的视频或图片。</translation>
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
        <translation>将 %1 添加到时间线末尾</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>添加 %1，%2。%3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>已删除的时间块</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>活动</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>起身 %1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>离开 %1 秒</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · 视频</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · 图片</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>仅 %n 个应用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>已拦截 %n 个应用</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>所有应用开放</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>屏幕关闭</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>屏幕关闭，直到：%1</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>选择视频或图片</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>仅图片</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>仅视频</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>回去工作</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>允许 %1</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>现在不行，%1 可以等等</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>又来了？%1 还在暂停中</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>第 %1 次尝试。坚持住，你做得很好</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1 将在 %2 分钟后“%3”结束时打开。</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>已完成 %1%</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>本时间块内的尝试：%1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>在本次会话中将 %1 加入此时间块允许的应用</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1 已被拦截，将在 %n 分钟后打开。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>新建时间块</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>选择时间块</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>或者新建一个：名称、时长，以及电脑上会发生什么。</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>继续活动</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>紧急退出</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>站起来，离开屏幕。</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>站起来</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>站起来伸展一下</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>走开一分钟</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>起立坐下几次。</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>慢慢将双臂举过头顶。</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>向一侧弯腰，再换另一侧。</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>轻轻将头向两侧肩膀倾斜。</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>离开电脑。时间块结束后屏幕会打开。</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>观看视频。时间块结束后屏幕会打开。</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>看看图片，休息一下。时间块结束后屏幕会打开。</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>稍微活动一下。时间到后屏幕会打开。</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>运动完成</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>屏幕关闭</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>下一个：%1，%2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>跳过休息</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1 秒后可跳过</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>休息，剩余 %n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>吸气</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>呼气</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>吸气 4 秒，呼气 6 秒</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>编程</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>撰写</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>阅读</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → 休息 ×%2 → 健康</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>“%1”已就绪</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>你的会话将这样进行。</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane 驻留在托盘中</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>点击桌面面板上的双环图标，即可开始、停止或更改设置。</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>创建你自己的时间线</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>你的时间块之后会有一段短暂休息，如此循环。你可以添加更多时间块（咖啡时间、引体向上…），按任意顺序放进任意名称的时间线。</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>预设方案</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>“时间线 → 预设方案”中有适合学生、办公室工作、开发者、运动员等的时间线。</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n 分钟专注</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>%n 个应用保持打开，其余的会隐藏。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>然后休息 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>先活动 %n 秒，之后的休息时间归你。%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>每 %n 次休息中有一次更长。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>只开放工作应用</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>分散注意力的应用已隐藏</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>自由休息，所有应用开放</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>屏幕关闭：起身活动</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>屏幕上只有你的视频</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>这是 %1：%2和 %3。可以在下方修改任何内容，或者告诉我。</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>%n 个工作时间块</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>%n 次休息</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>Orvane 的 GNOME Shell 扩展让专注时间块可以在 GNOME 上隐藏应用。</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>安装 GNOME Shell 扩展</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>已安装。GNOME 会在你下次登录时加载该扩展。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>GNOME Shell 扩展已开启：专注时间块会在 GNOME 上隐藏应用。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>无法设置 GNOME Shell 扩展。</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>没有托盘图标？请开启 GNOME 的 AppIndicator 扩展。</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane 未打开。</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>已有时间线正在运行。</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>没有可开始的时间线。</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>时间线未能开始。打开 Orvane 查看原因。</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>已开始 %1。</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>当前没有运行任何内容。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>此时间线为严格模式。请在 Orvane 中使用紧急退出。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>本周还没有时间块。</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>本周：%1。</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>第 %1/%2 个时间块</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>每个彩色方块是一个时间块。按顺序连在一起，就是一条时间线。</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>然后从时间块 1 重新开始。</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>每个时间块开始时都会播放自己的声音，不用看屏幕也能知道。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Main task</source>
        <translation>主要任务</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>仅工作应用</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>只有工作应用保持打开：文档、表格、邮件。游戏、视频和购物在时间块结束前都会隐藏。</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>咖啡时间</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>所有应用开放</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>一切都回来了。安心休息：聊天、刷动态、放松。</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>屏幕关闭</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>屏幕关闭一分钟，让你起身拉伸。之后屏幕会重新打开。</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>仅课程</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>屏幕上只有你的视频，没有什么能让你分心。</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>隐藏至时间块结束</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>选择预设方案</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>适用于办公、学习、编程等</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>制作自己的时间块</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>任意名称、时长和应用</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>用 AI 制作时间线</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>描述你的一天，AI 安排时间块</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>只需决定一次，剩下的交给电脑。</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>工作时，电脑会隐藏让你分心的内容；该活动时，电脑会关闭屏幕。</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>这只是一个示例。你的时间线由你决定：</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>语言。Orvane 将重新启动以应用。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>登录时打开 Orvane</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>选择在此时间块期间显示的图片或视频</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>图片和视频</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>选择图片或视频</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>选择或拖放图片或视频</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>图片或视频</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>替换…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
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
        <translation>从“%1”开始</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>开始“%1”</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>运动完成 · 自由时间</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>准备进入下一个时间块</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>第 %1/%2 个时间块</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>自由休息</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>屏幕关闭</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>起身完成运动。完成后屏幕会重新打开。</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>屏幕开放</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>运动完成。此时间块的剩余部分是自由时间。</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>时间块结束</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>时间块已结束。准备好后按“下一个时间块”。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>你离开时已暂停。回来后按“继续”。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>选择一条时间线，然后按“开始”。点击某个时间块可从它开始。</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>今天专注期间打开被拦截应用的次数。目前为零。</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>今天专注期间打开被拦截应用的次数。最多：%1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>专注 %1 分钟</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>工作时间块</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>今天完成的限制应用的时间块数，以及每日目标。</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>连续天数</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>连续完成关闭屏幕的时间块且未跳过的天数</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>拦截次数</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>打开按时间块的每周报告</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>此时间线中的一个时间块已被删除。请编辑时间线。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>紧急退出</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>继续坚持</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>立即结束休息</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>下一个时间块</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>时间块</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>统计、帮助、退出</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>屏幕关闭</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>运动完成</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>运动完成。此时间块的剩余部分是自由时间。</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>时间块结束</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>时间块结束。下一个正在等你。</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>时间线完成</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>干得好。所有应用已重新开放。</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>运动进度</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>工作时间块完成</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>休息结束</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>时间线的下一个时间块即将开始。</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>靛蓝</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉红</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>珊瑚</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>琥珀</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>青柠</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青绿</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>天蓝</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>石板灰</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>散步</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>咖啡时间</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>学生</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>课程、作业、备考</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>自我测试和分散学习比反复阅读更有效。每次上完课后都自我测试。</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>听课</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>自我测试</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>学习时段</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>作业之夜</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>办公室工作</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>邮件、文档、会议</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>一项研究发现，每坐 30 分钟步行 5 分钟可降低血糖和血压。一分钟的护眼休息能让眼睛放松。</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>邮件和聊天</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>主要任务</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>护眼休息</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>办公日</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>每 30 分钟活动一次</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>长时间编程、代码审查</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>编程需要长时间不被打扰，所以每个 90 分钟的时间块之后都有一次离开屏幕的真正休息。</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>专注编程</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>代码审查</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>长距离散步</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>编程日</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>短时编程</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>运动员</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>居家训练、比赛分析</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>健身视频铺满屏幕，你只需跟着做。请将自己的视频添加到“健身视频”时间块。</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>健身视频</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>伸展运动</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>比赛分析</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>训练计划</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>喝水</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>居家训练</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>训练与分析</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>设计师或创作者</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>设计、视频、音乐</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>先寻找灵感，再只在创作应用中动手。时间块之间散散步，让眼睛和头脑焕然一新。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创作</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>寻找灵感</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>创作日</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>快速创作一小时</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>写作者</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>文章、书籍、论文</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>起草和编辑分开进行：先断网写作，再联网编辑。</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写作</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>写作日</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>编辑时段</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>难以专注</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>短时轮次，适合 ADHD</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>配合外部计时器的短时间块能让一天有条理。活动一下、给自己一点小奖励，更容易开始下一个。</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>短任务</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>小奖励</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>短时专注轮次</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>小小的开始</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>语言学习者</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>词汇、听力、口语</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>抽认卡采用自我测试，对记忆很有效。请在“听力”时间块中添加一段新语言的视频。</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>词汇</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>听力</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>大声说</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>语言练习</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>每日词汇</translation>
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
        <translation>开放：</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>隐藏：</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>未安装任何常用应用。请在“时间块”中添加你的应用。</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>之后可在“时间块”中为此时间块添加你自己的视频。</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · 重复</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>选择你的第一条时间线</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>它会这样运行。其他时间线也会一并添加，供你以后尝试。</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>或者自己制作</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>用 AI 制作时间线</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>自己创建</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>自己选择时长、应用和休息。</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>用你自己的话描述你的一天，它会安排好时间块。</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>需要这台电脑上的模型服务器（设置 → 模型服务器）。</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1，%2 开始，%3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>拖动以移动</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>下一个：%1，%2</translation>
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
        <translation>只开放工作应用</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>分散注意力的应用已隐藏</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>自由休息，所有应用开放</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>屏幕关闭：起身活动</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>屏幕上只有你的视频</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>第一个时间块会立即开始。</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>你的时间线已就绪</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>按“开始时间线”，之后时间块会自动依次运行。</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>然后从 1 重新开始。</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>接下来会发生什么</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>按“开始时间线”</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>留意提示音</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>一个时间块结束时会播放提示音，下一个时间块随即自动开始。</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane 在托盘中</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>它的图标位于桌面面板上。点击图标即可暂停、跳过或停止。</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>专注时间块</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>自由休息</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>一轮：%1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>新建时间线（按你的顺序排列你的时间块）或新建时间块</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>新建时间线…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>新建时间块…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>编辑时间线…</translation>
    </message>
</context>
<context>
    <name>RoutineTimeline</name>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 分钟</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>时间块 %1：%2，%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>时间块 %1：%2，%n 分钟%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> 副本</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>工作开始</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>休息开始</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>健康：该活动了</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>运动完成</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>已拦截的应用</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>时间线结束</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>自动开始下一个专注时间块</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>休息的自由时间内仍拦截应用</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>时间块切换时播放声音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>播放%1</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>模型服务器</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>时间限制</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>每日目标：%n 个时间块</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>此服务器不在这台电脑上。Orvane 只询问这台电脑上的模型服务器，因此生成器不会使用它。</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>这不是服务器地址，例如 http://127.0.0.1:8080。</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>新建时间块</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>欢迎使用 Orvane</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>跳过设置</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>规划我的一天</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>请至少选择一项</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>稍后开始</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>保存并开始</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>开始时间线</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>开始第一个时间块</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>用 AI 创建时间线</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>StartSound</name>
    <message>
        <source>Marimba</source>
        <translation>马林巴</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>卡林巴</translation>
    </message>
    <message>
        <source>Rising bells</source>
        <translation>上行铃声</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>颂钵</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>锣</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>风铃</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>钢琴</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>电子提示音</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>鸟鸣</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>海浪</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>倒咖啡</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>教练哨声</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>鼓声</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>你的文件</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>选择此时间块开始时播放的声音</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>声音文件 (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>查看邮件</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>写代码</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>看课程</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>不刷社交媒体</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>咖啡时间</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>引体向上</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>晨间工作</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>主要任务</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>我的时间线</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>散步</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>StateDial</name>
    <message>
        <source>Session state</source>
        <translation>会话状态</translation>
    </message>
</context>
<context>
    <name>StateRing</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>StatsPane</name>
    <message>
        <source>Last week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>尚未运行任何时间块。</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform>，另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>时间块内</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>本周在任意时间块中度过的时间</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>限制应用的时间块</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>屏幕关闭</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>关闭屏幕的时间块：运动、散步、视频</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>自由休息</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>所有应用开放的时间块</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>拦截次数</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>本周打开被拦截应用的次数</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1 次 · 占本周 %2%</translation>
    </message>
    <message>
        <source>%1: %2, %3×</source>
        <translation>%1：%2，%3 次</translation>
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
        <translation>紧急退出…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>开始“%1”</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>立即结束休息</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>下一个时间块</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>就绪：%1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>屏幕关闭：起身活动</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>运动完成 · 自由 %1 分钟</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>时间块结束。下一个正在等你。</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>已暂停：%1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · 剩余 %2 分钟</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>用 AI 制作时间线…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>时间线和时间块…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>本周报告</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>显示日志文件</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>退出 Orvane</translation>
    </message>
</context>
<context>
    <name>StepStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>最后一步之后从头开始</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>已删除的工作时间块</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休息</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>你按下“跳过休息”</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>休息立即结束</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane 请你等待 30 秒</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>然后才能按“跳过休息”</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>休息结束</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>没有“跳过”按钮</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>你起身活动</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>这样休息才会结束</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>跳过休息</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>示例：休息开始了，你想跳过它</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1 秒后可跳过</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>点击一次即可跳过休息或停止会话。适合初次体验。</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>坚定</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>跳过或停止前需等待 30 秒，足以让冲动过去。</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>严格</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>只有活动之后休息才会结束。要提前停止，需要手动输入一个长句子。</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Orvane 应该有多严格？</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>趁头脑清醒时做出选择，之后 Orvane 会督促你遵守。你可以随时更改。</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>正在了解你的一天…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>正在找出你的任务…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>正在估算时间…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>正在安排休息…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>AI 正在安排你的时间块</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>还剩 %n 分钟</numerusform>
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
        <translation>专注时间块</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>活动时长</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>你想专注多长时间？</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>选择适合你工作的时长。你可以随时更改。</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>每次休息开始时，屏幕会被遮住这么长时间。起身伸展一下，剩下的休息时间自由安排。</translation>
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
        <translation>时间块 %1：%2，%3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>回到 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>拖动时间块可调整顺序，点击可编辑。</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>空的。把时间块拖到这里，或在下方点击它们。</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>开始时间线</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>从“%1”开始</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>点击一次即可打开关闭的屏幕或停止时间线。</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>打开关闭的屏幕或停止前需先等待 30 秒。</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>关闭的屏幕只在时间到或运动完成后才会打开。停止需要使用紧急退出。</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>还没有时间块</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n 个时间块 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>重复</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>立即停止</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>接下来创建你自己的时间块。</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>请至少选择一项</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>你平时用电脑做什么？</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>可以选择一项或多项。你会获得相应的现成时间线，之后一切都可以更改。</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>创建自己的时间块</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>你将获得 %1和 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>%n 条时间线</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n 个时间块</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>请在“设置 → 模型服务器”中填写这台电脑上模型服务器的地址，然后重新打开此窗口。</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>AI 生成器只与这台电脑上的模型服务器通信。请在“设置 → 模型服务器”中更改地址。</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>模型服务器上的模型尚未就绪。请几分钟后再试。</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>这台电脑上的模型服务器没有响应。</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>用 AI 创建</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>描述你的一天…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>用 AI 创建时间线</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>用你自己的话描述你的一天。AI 会安排好时间块，你可以直接在这里修改任何内容。</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>在这台电脑上运行，数据不会离开本机。</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>试试这些</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>工作日 9 点到 13 点：先处理邮件，再写报告，每小时散步一小会儿</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>备考 3 小时，中间穿插小测验</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>短时专注轮次，我很容易分心</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>先跟着视频居家训练，然后写作 2 小时</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>预设方案中有适合学生、办公室工作、开发者、运动员等的时间线。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>添加时间线</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>让 AI 做些修改…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>你的时间块</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>你的时间块：点击或拖到时间线上</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>新建时间块</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>时间线名称</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>添加时间块</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>延长休息</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>缩短休息</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>休息时散步</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>缩短工作时间块</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>把工作时间块缩短一些</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>增加休息次数</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>拖动以移动</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>更改此时间块的作用</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>时间块名称</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>减少 5 分钟</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>增加 5 分钟</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除“%1”</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>紧急退出</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>输入下面的句子以结束会话。它会在统计中显示为紧急退出。</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>在此输入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>结束会话</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>时间块</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>时间线和时间块</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>资料库标签页</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>时间线就是按你的顺序排列的时间块，可以从面板开始运行。</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>时间块是一段时间，有名称、时长，以及电脑要遵守的规则。</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>按时间块查看你的时间都花在了哪里。</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>严格休息正在进行</translation>
    </message>
</context>
<context>
    <name>orvane::app::LoopingVideo</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>orvane::app::OverlayBreakPresenter</name>
    <message>
        <source>Break</source>
        <translation>休息</translation>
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
        <translation>已添加</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>预设方案</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>每个方案会为一种日程添加时间块和时间线。之后可以随意更改。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>添加此方案</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>已在你的资料库中</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>时间块</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>已拥有</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>已添加 %n 条时间线</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>然后时间线结束，所有应用开放。</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>然后从时间块 1 重新开始。</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>新建时间块</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>新建时间线</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>每周报告</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>上一周</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>下一周</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>本周还没有记录</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>从面板开始一条时间线。你运行的每个时间块都会显示在这里。</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>开始时间线</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>按时间块</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>按天</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>请为此时间块重新选择图片或视频。</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>这台电脑上没有可用的模型服务器。</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>时间线编辑器</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>时间线名称</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>一轮：%1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>结束后停止</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>运行中：更改在下次开始时生效</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n 个时间块</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>检查器</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>前移</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>后移</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>再次添加</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>从时间线移除</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>替换时间块</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>编辑时间块</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>更改名称、时长、应用或媒体。包含它的所有时间线都会更新。</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>最后一个时间块之后</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>从头开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>严格程度</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>坚定</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>严格</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>删除时间线</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>开始时间线</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>第 %1/%2 个时间块</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>从所选时间块开始。</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>已有时间线正在运行。</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>新建时间线</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>空白时间线：为它命名并添加时间块</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>用 AI 创建</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>描述你的一天，AI 会安排好时间块</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>预设方案</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>适合学生、办公室工作、开发者、运动员等的时间块和时间线</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>选择时间线</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>或者新建一条，名称随意。</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>播放位置</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>每天的分钟数</translation>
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
        <translation>用法：orvanectl 命令
控制正在运行的 Orvane；供终端和键盘快捷键使用。

  start [NAME|ID]   开始时间线（未指定名称时为所选时间线）
  stop              停止
  skip-break        跳过休息
  report            本周
  timelines [TEXT]  列出时间线，或名称包含 TEXT 的时间线
  show              打开 Orvane
  --help            显示此帮助

退出状态：0 完成，2 用法错误，3 Orvane 未打开，4 已有时间线
正在运行，5 没有可开始的时间线，6 时间线未能开始。</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>请尝试 &apos;orvanectl --help&apos;。</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane 没有返回时间线列表。</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start 只接受一条时间线（名称或 ID）；名称含空格时请加引号。</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>没有名为 &quot;%1&quot; 的时间线。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>&quot;%1&quot; 对应多条时间线；请给出以下名称或 ID 之一：</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines 最多接受一段文本；文本含空格时请加引号。</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>缺少命令。</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>未知命令 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1 不接受参数。</translation>
    </message>
</context>
</TS>
