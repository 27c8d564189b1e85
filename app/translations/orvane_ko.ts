<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AIBuilder</name>
    <message>
        <source>AI could not make a timeline from that. Try saying it another way.</source>
        <translation>AI가 이 내용으로 타임라인을 만들지 못했습니다. 다르게 말해 보세요.</translation>
    </message>
</context>
<context>
    <name>AIButton</name>
    <message>
        <source>Make a timeline with AI</source>
        <translation>AI로 타임라인 만들기</translation>
    </message>
    <message>
        <source>Write your day in your own words and AI lays out the blocks</source>
        <translation>하루 일정을 자유롭게 적으면 AI가 블록을 배치합니다</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>공부</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>운동</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation>아이콘 및 색상 변경</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
</context>
<context>
    <name>AppsStep</name>
    <message>
        <source>open now</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>공부</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>독서</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>작문</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>디자인</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>코딩</translation>
    </message>
    <message>
        <source>Nothing picked: only the file manager will stay open.</source>
        <translation>선택한 앱 없음: 파일 관리자만 열려 있게 됩니다.</translation>
    </message>
    <message>
        <source>Name it and pick its apps</source>
        <translation>이름을 정하고 앱을 고르세요</translation>
    </message>
    <message>
        <source>Only the apps you pick stay open during a focus block. Everything else hides until the break.</source>
        <translation>집중 블록 동안에는 선택한 앱만 열려 있습니다. 나머지는 휴식 때까지 숨겨집니다.</translation>
    </message>
    <message>
        <source>Block name, for example Study</source>
        <translation>블록 이름(예: 공부)</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>블록 이름</translation>
    </message>
    <message>
        <source>This is your first Work block: the apps that stay open while you work. Add more later with + in the menu, e.g. Study or Coding.</source>
        <translation>첫 번째 업무 블록입니다. 일하는 동안 열려 있을 앱을 정합니다. 공부나 코딩 같은 블록은 나중에 메뉴의 +로 추가하세요.</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>앱 검색</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message numerus="yes">
        <source>%n apps allowed. The file manager and Settings always stay open.</source>
        <translation>
            <numerusform>앱 %n개를 허용했습니다. 파일 관리자와 설정은 항상 열려 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>Apps you can use</source>
        <translation>사용할 수 있는 앱</translation>
    </message>
    <message>
        <source>Apps that hide</source>
        <translation>숨길 앱</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>모든 앱</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>앱 검색</translation>
    </message>
    <message>
        <source>Pause the timer when I step away</source>
        <translation>자리를 비우면 타이머 일시 중지</translation>
    </message>
    <message>
        <source>Stops counting when the keyboard and mouse are idle for a while.</source>
        <translation>키보드와 마우스를 한동안 사용하지 않으면 시간 측정을 멈춥니다.</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1개 선택됨</translation>
    </message>
    <message>
        <source>Everything not chosen here hides during the block. The file manager and Orvane always stay.</source>
        <translation>여기서 선택하지 않은 것은 블록 동안 숨겨집니다. 파일 관리자와 Orvane은 항상 남아 있습니다.</translation>
    </message>
    <message>
        <source>Only the apps chosen here hide during the block. Everything else works.</source>
        <translation>여기서 선택한 앱만 블록 동안 숨겨집니다. 나머지는 모두 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Block name, e.g. Check email</source>
        <translation>블록 이름(예: 이메일 확인)</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>블록 이름</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>One minute less</source>
        <translation>1분 줄이기</translation>
    </message>
    <message>
        <source>One minute more</source>
        <translation>1분 늘리기</translation>
    </message>
    <message>
        <source>Every timeline with this block uses this length.</source>
        <translation>이 블록이 있는 모든 타임라인에 이 길이가 적용됩니다.</translation>
    </message>
    <message>
        <source>Duplicate block</source>
        <translation>블록 복제</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>블록 삭제</translation>
    </message>
    <message>
        <source>Delete this block</source>
        <translation>이 블록 삭제</translation>
    </message>
    <message>
        <source>Take it off every timeline first, and stop it if it is running.</source>
        <translation>먼저 모든 타임라인에서 빼고, 실행 중이면 중지하세요.</translation>
    </message>
    <message>
        <source>Not in a timeline yet</source>
        <translation>아직 어떤 타임라인에도 없음</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> 사본</translation>
    </message>
    <message>
        <source>%1 can be used. Click to hide it.</source>
        <translation>%1을(를) 사용할 수 있습니다. 클릭하면 숨깁니다.</translation>
    </message>
    <message>
        <source>%1 hides. Click to allow it.</source>
        <translation>%1이(가) 숨겨집니다. 클릭하면 허용합니다.</translation>
    </message>
    <message>
        <source>Nothing chosen yet. Open All apps and click the ones you want.</source>
        <translation>아직 선택한 앱이 없습니다. 모든 앱을 열고 원하는 앱을 클릭하세요.</translation>
    </message>
    <message>
        <source>No apps found.</source>
        <translation>앱을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Timer only</source>
        <translation>타이머만</translation>
    </message>
    <message>
        <source>Arms up (camera)</source>
        <translation>팔 들기(카메라)</translation>
    </message>
    <message>
        <source>Stand up and sit down (camera)</source>
        <translation>일어섰다 앉기(카메라)</translation>
    </message>
    <message>
        <source>Side bend (camera)</source>
        <translation>옆구리 굽히기(카메라)</translation>
    </message>
    <message>
        <source>Neck stretch (camera)</source>
        <translation>목 스트레칭(카메라)</translation>
    </message>
    <message>
        <source>Walk away from the computer</source>
        <translation>컴퓨터에서 떠나기</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>횟수</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Screen closed · %1</source>
        <translation>화면 닫힘 · %1</translation>
    </message>
    <message>
        <source>Closed · exercise %1 s</source>
        <translation>닫힘 · 운동 %1초</translation>
    </message>
    <message>
        <source>Open · free time %1 min</source>
        <translation>열림 · 자유 시간 %1분</translation>
    </message>
    <message>
        <source>Next block, after %1</source>
        <translation>%1 후 다음 블록</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>내 파일</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>무음</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Block starts</source>
        <translation>블록 시작</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>How this block goes</source>
        <translation>이 블록의 진행 방식</translation>
    </message>
    <message>
        <source>Exercise, then free time</source>
        <translation>운동 후 자유 시간</translation>
    </message>
    <message>
        <source>Closed the whole block</source>
        <translation>블록 내내 닫힘</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>운동</translation>
    </message>
    <message>
        <source>The exercise is as long as the block, so there is no free time after it.</source>
        <translation>운동 시간이 블록 길이와 같아서 운동 후 자유 시간이 없습니다.</translation>
    </message>
    <message>
        <source>Shown on the closed screen, e.g. how to do the exercise.</source>
        <translation>닫힌 화면에 표시됩니다(예: 운동 방법).</translation>
    </message>
    <message>
        <source>The screen closes until you do the exercise. Then it opens and the rest of the block is a free break.</source>
        <translation>운동을 마칠 때까지 화면이 닫힙니다. 그다음 화면이 열리고 블록의 나머지는 자유 휴식입니다.</translation>
    </message>
    <message>
        <source>The screen stays closed for all %1. No exercise needed. Good for a walk or a real rest.</source>
        <translation>%1 동안 화면이 계속 닫혀 있습니다. 운동은 필요 없습니다. 산책이나 제대로 된 휴식에 좋습니다.</translation>
    </message>
    <message>
        <source>What happens on your computer</source>
        <translation>컴퓨터에서 일어나는 일</translation>
    </message>
    <message>
        <source>This block is running. A new mode applies the next time it starts.</source>
        <translation>이 블록은 실행 중입니다. 새 모드는 다음에 시작할 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Opens in its own window when the block starts. You can close it.</source>
        <translation>블록이 시작되면 별도 창에서 열립니다. 닫아도 됩니다.</translation>
    </message>
    <message>
        <source>What the screen shows</source>
        <translation>화면에 표시할 내용</translation>
    </message>
    <message>
        <source>A lesson, a workout to follow, a calm picture. It fills the screen for the whole block.</source>
        <translation>강의, 따라 할 운동, 차분한 사진 등. 블록 내내 화면 전체에 표시됩니다.</translation>
    </message>
    <message>
        <source>Without a picture or video the screen shows only the timer.</source>
        <translation>사진이나 동영상이 없으면 화면에 타이머만 표시됩니다.</translation>
    </message>
    <message>
        <source>Sound when the block starts</source>
        <translation>블록 시작 소리</translation>
    </message>
    <message>
        <source>Click to choose and hear it</source>
        <translation>클릭하여 선택하고 들어 보기</translation>
    </message>
    <message>
        <source>Fits this block</source>
        <translation>이 블록에 어울림</translation>
    </message>
    <message>
        <source>All sounds</source>
        <translation>모든 소리</translation>
    </message>
    <message>
        <source>Use my own sound file…</source>
        <translation>내 소리 파일 사용…</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>다시 재생</translation>
    </message>
    <message>
        <source>Sounds are off in Settings.</source>
        <translation>설정에서 소리가 꺼져 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>In %n timelines</source>
        <translation>
            <numerusform>타임라인 %n개에서 사용</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n회</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closed · until %n reps</source>
        <translation>
            <numerusform>닫힘 · %n회까지</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <comment>a stepper&apos;s button: one more</comment>
        <translation>늘리기</translation>
    </message>
</context>
<context>
    <name>BlockMode</name>
    <message>
        <source>Only these apps</source>
        <translation>이 앱만</translation>
    </message>
    <message>
        <source>Block these apps</source>
        <translation>이 앱 차단</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>모든 앱 열림</translation>
    </message>
    <message>
        <source>Block every app</source>
        <translation>모든 앱 차단</translation>
    </message>
    <message>
        <source>Only a video or picture</source>
        <translation>동영상이나 사진만</translation>
    </message>
    <message>
        <source>You can use only the apps you pick. Every other app hides.</source>
        <translation>선택한 앱만 사용할 수 있습니다. 다른 앱은 모두 숨겨집니다.</translation>
    </message>
    <message>
        <source>The apps you pick hide. Everything else works.</source>
        <translation>선택한 앱이 숨겨집니다. 나머지는 모두 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Nothing is blocked. A free break.</source>
        <translation>아무것도 차단하지 않습니다. 자유 휴식입니다.</translation>
    </message>
    <message>
        <source>The screen closes. Get up and move, or step away until the block ends.</source>
        <translation>화면이 닫힙니다. 일어나서 움직이거나 블록이 끝날 때까지 자리를 비우세요.</translation>
    </message>
    <message>
        <source>The screen shows only your video or picture until the block ends.</source>
        <translation>블록이 끝날 때까지 화면에 동영상이나 사진만 표시됩니다.</translation>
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
        <translation>타임라인 끝에 %1 추가</translation>
    </message>
    <message>
        <source>Add %1, %2. %3</source>
        <translation>%1 추가, %2. %3</translation>
    </message>
</context>
<context>
    <name>BlockReport</name>
    <message>
        <source>Deleted block</source>
        <translation>삭제된 블록</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>운동</translation>
    </message>
</context>
<context>
    <name>BlockText</name>
    <message>
        <source>stand up %1 s</source>
        <translation>일어서기 %1초</translation>
    </message>
    <message numerus="yes">
        <source>%n reps</source>
        <translation>
            <numerusform>%n회</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n걸음</numerusform>
        </translation>
    </message>
    <message>
        <source>walk away %1 s</source>
        <translation>자리 비우기 %1초</translation>
    </message>
    <message>
        <source> · video</source>
        <translation> · 동영상</translation>
    </message>
    <message>
        <source> · picture</source>
        <translation> · 사진</translation>
    </message>
    <message numerus="yes">
        <source>Only %n apps</source>
        <translation>
            <numerusform>앱 %n개만</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps blocked</source>
        <translation>
            <numerusform>앱 %n개 차단</numerusform>
        </translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>모든 앱 열림</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>화면 닫힘</translation>
    </message>
    <message>
        <source>Screen closed until: %1</source>
        <translation>화면 닫힘: %1까지</translation>
    </message>
    <message>
        <source>Choose a video or picture</source>
        <translation>동영상이나 사진 선택</translation>
    </message>
    <message>
        <source>Only the picture</source>
        <translation>사진만</translation>
    </message>
    <message>
        <source>Only the video</source>
        <translation>동영상만</translation>
    </message>
</context>
<context>
    <name>BlockedNotice</name>
    <message>
        <source>Back to work</source>
        <translation>업무로 돌아가기</translation>
    </message>
    <message>
        <source>Allow %1</source>
        <translation>%1 허용</translation>
    </message>
    <message>
        <source>Not now, %1 can wait</source>
        <translation>지금은 안 됩니다. %1은(는) 기다릴 수 있습니다</translation>
    </message>
    <message>
        <source>Again? %1 is still on pause</source>
        <translation>또 여셨나요? %1은(는) 아직 쉬는 중입니다</translation>
    </message>
    <message>
        <source>Try %1. Stay with it, you are doing well</source>
        <translation>%1번째 시도. 잘하고 있으니 계속하세요</translation>
    </message>
    <message>
        <source>%1 opens in %2 min, when “%3” ends.</source>
        <translation>%1은(는) “%3”이(가) 끝나는 %2분 후에 열립니다.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1% 완료</translation>
    </message>
    <message>
        <source>Tries in this block: %1</source>
        <translation>이 블록에서 시도한 횟수: %1</translation>
    </message>
    <message>
        <source>Adds %1 to this block&apos;s allowed apps for this session</source>
        <translation>이번 세션 동안 %1을(를) 이 블록의 허용 앱에 추가합니다</translation>
    </message>
    <message numerus="yes">
        <source>%1 is blocked. It opens in %n minutes.</source>
        <translation>
            <numerusform>%1은(는) 차단되었습니다. %n분 후에 열립니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlocksPane</name>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>새 블록</translation>
    </message>
    <message>
        <source>Choose a block</source>
        <translation>블록 선택</translation>
    </message>
    <message>
        <source>Or make a new one: a name, a length and what happens on your computer.</source>
        <translation>또는 새로 만드세요: 이름, 길이, 컴퓨터에서 일어나는 일.</translation>
    </message>
</context>
<context>
    <name>BreakView</name>
    <message>
        <source>keep moving</source>
        <translation>계속 움직이세요</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>비상 탈출</translation>
    </message>
    <message>
        <source>Stand up. Step away from the screen.</source>
        <translation>일어나서 화면에서 멀어지세요.</translation>
    </message>
    <message>
        <source>Stand up</source>
        <translation>일어서기</translation>
    </message>
    <message>
        <source>Stand up and stretch</source>
        <translation>일어서서 스트레칭하기</translation>
    </message>
    <message>
        <source>Walk away for a minute</source>
        <translation>1분 동안 자리 비우기</translation>
    </message>
    <message>
        <source>Stand up and sit down a few times.</source>
        <translation>몇 번 일어섰다 앉으세요.</translation>
    </message>
    <message>
        <source>Raise your arms above your head, slowly.</source>
        <translation>천천히 두 팔을 머리 위로 올리세요.</translation>
    </message>
    <message>
        <source>Bend to one side, then the other.</source>
        <translation>한쪽으로 몸을 굽힌 다음 반대쪽으로 굽히세요.</translation>
    </message>
    <message>
        <source>Tilt your head gently to each shoulder.</source>
        <translation>머리를 양쪽 어깨로 부드럽게 기울이세요.</translation>
    </message>
    <message>
        <source>Step away from the computer. The screen opens when the block ends.</source>
        <translation>컴퓨터에서 떠나세요. 블록이 끝나면 화면이 열립니다.</translation>
    </message>
    <message>
        <source>Watch the video. The screen opens when the block ends.</source>
        <translation>동영상을 보세요. 블록이 끝나면 화면이 열립니다.</translation>
    </message>
    <message>
        <source>Look at the picture and rest. The screen opens when the block ends.</source>
        <translation>사진을 보며 쉬세요. 블록이 끝나면 화면이 열립니다.</translation>
    </message>
    <message>
        <source>Move a little. The screen opens when the time is up.</source>
        <translation>조금 움직이세요. 시간이 다 되면 화면이 열립니다.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>건강</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>운동 완료</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>화면 닫힘</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>다음: %1, %2</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>휴식 건너뛰기</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1초 후 건너뛰기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message numerus="yes">
        <source>Break, %n seconds left</source>
        <translation>
            <numerusform>휴식, %n초 남음</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreathOrb</name>
    <message>
        <source>Breathe in</source>
        <translation>들이쉬세요</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>내쉬세요</translation>
    </message>
    <message>
        <source>In for 4, out for 6</source>
        <translation>4초 들이쉬고 6초 내쉬기</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Coding</source>
        <translation>코딩</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>작문</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>독서</translation>
    </message>
    <message>
        <source>%1 → Rest ×%2 → Health</source>
        <translation>%1 → 휴식 ×%2 → 건강</translation>
    </message>
</context>
<context>
    <name>DoneStep</name>
    <message>
        <source>You&apos;re set</source>
        <translation>모두 준비되었습니다</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 준비 완료</translation>
    </message>
    <message>
        <source>Here is how your sessions will go.</source>
        <translation>세션은 이렇게 진행됩니다.</translation>
    </message>
    <message>
        <source>Orvane lives in the tray</source>
        <translation>Orvane은 트레이에 있습니다</translation>
    </message>
    <message>
        <source>Click the two-rings icon in your desktop&apos;s panel to start, stop or change settings.</source>
        <translation>데스크톱 패널의 두 고리 아이콘을 클릭해 시작하거나 중지하거나 설정을 바꾸세요.</translation>
    </message>
    <message>
        <source>Build your own timeline</source>
        <translation>나만의 타임라인 만들기</translation>
    </message>
    <message>
        <source>Your block runs with a short rest after it, repeating. Add more blocks (Coffee break, Pull-ups…) and put them on a timeline with any name, in any order.</source>
        <translation>블록 뒤에 짧은 휴식이 이어지며 반복됩니다. 블록(커피 타임, 턱걸이…)을 더 추가하고 원하는 이름과 순서로 타임라인에 넣으세요.</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>준비된 세트</translation>
    </message>
    <message>
        <source>Timelines → Ready-made sets has timelines for students, office work, developers, athletes and more.</source>
        <translation>타임라인 → 준비된 세트에 학생, 사무 업무, 개발자, 운동선수 등을 위한 타임라인이 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes of focus</source>
        <translation>
            <numerusform>%n분 집중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps stay open, the rest hide.</source>
        <translation>
            <numerusform>앱 %n개는 열려 있고 나머지는 숨겨집니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Then a %n minute break</source>
        <translation>
            <numerusform>이어서 %n분 휴식</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First move for %n seconds, then the break is yours. %1</source>
        <extracomment>%n counts the seconds; %1 is &quot;Every %nth break is longer.&quot;, the long breaks&apos; ordinal with plural forms of its own.</extracomment>
        <translation>
            <numerusform>먼저 %n초 동안 움직이면 나머지 휴식은 자유입니다. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %nth break is longer.</source>
        <translation>
            <numerusform>휴식 %n번에 한 번은 더 깁니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftWords</name>
    <message>
        <source>Only work apps are open</source>
        <translation>업무용 앱만 열려 있습니다</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>방해되는 앱은 숨겨집니다</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>자유 휴식, 모든 앱이 열려 있습니다</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>화면이 닫힙니다: 일어나서 움직이세요</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>화면에 동영상만 표시됩니다</translation>
    </message>
    <message>
        <source>Here is %1: %2 and %3. Change anything below, or ask me.</source>
        <extracomment>%1 is the timeline&apos;s length (&quot;1 h 30 min&quot;), %2 is &quot;%n work blocks&quot; and %3 is &quot;%n breaks&quot;.</extracomment>
        <translation>%1을(를) 만들었습니다: %2와 %3. 아래에서 무엇이든 바꾸거나 저에게 요청하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n work blocks</source>
        <translation>
            <numerusform>업무 블록 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breaks</source>
        <translation>
            <numerusform>휴식 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GnomeExtensionRow</name>
    <message>
        <source>Orvane&apos;s GNOME Shell extension lets focus blocks hide apps on GNOME.</source>
        <translation>Orvane의 GNOME Shell 확장을 사용하면 집중 블록 동안 GNOME에서 앱을 숨길 수 있습니다.</translation>
    </message>
    <message>
        <source>Install the GNOME Shell extension</source>
        <translation>GNOME Shell 확장 설치</translation>
    </message>
    <message>
        <source>Installed. GNOME loads the extension at your next login.</source>
        <translation>설치했습니다. GNOME은 다음 로그인 때 확장을 불러옵니다.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension is on: focus blocks hide apps on GNOME.</source>
        <translation>GNOME Shell 확장이 켜져 있습니다. 집중 블록 동안 GNOME에서 앱이 숨겨집니다.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension could not be set up.</source>
        <translation>GNOME Shell 확장을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>No tray icon? Turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>트레이 아이콘이 없나요? GNOME의 AppIndicator 확장을 켜세요.</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Orvane is not open.</source>
        <translation>Orvane이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>이미 타임라인이 실행 중입니다.</translation>
    </message>
    <message>
        <source>There is no timeline to start.</source>
        <translation>시작할 타임라인이 없습니다.</translation>
    </message>
    <message>
        <source>The timeline did not start. Open Orvane to see why.</source>
        <translation>타임라인이 시작되지 않았습니다. Orvane을 열어 이유를 확인하세요.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1을(를) 시작했습니다.</translation>
    </message>
    <message>
        <source>Nothing is running.</source>
        <translation>실행 중인 것이 없습니다.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>중지했습니다.</translation>
    </message>
    <message>
        <source>This timeline is strict. Use the emergency exit in Orvane.</source>
        <translation>엄격한 타임라인입니다. Orvane에서 비상 탈출을 사용하세요.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>완료했습니다.</translation>
    </message>
    <message>
        <source>No blocks this week yet.</source>
        <translation>이번 주에는 아직 블록이 없습니다.</translation>
    </message>
    <message>
        <source>This week: %1.</source>
        <translation>이번 주: %1.</translation>
    </message>
</context>
<context>
    <name>IntroPlayer</name>
    <message>
        <source>Block %1 of %2</source>
        <translation>블록 %1/%2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Each colored box is a block. Together, in order, they are a timeline.</source>
        <translation>색깔 상자 하나하나가 블록입니다. 블록을 순서대로 이으면 타임라인이 됩니다.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>그다음 블록 1부터 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Each block plays its own sound when it starts, so you know without looking.</source>
        <translation>블록마다 시작할 때 고유한 소리가 나므로 화면을 보지 않아도 알 수 있습니다.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Main task</source>
        <translation>주요 업무</translation>
    </message>
    <message>
        <source>Only work apps</source>
        <translation>업무용 앱만</translation>
    </message>
    <message>
        <source>Only your work apps stay open: documents, spreadsheets, mail. Games, videos and shopping are hidden until the block ends.</source>
        <translation>문서, 스프레드시트, 메일 같은 업무용 앱만 열려 있습니다. 게임, 동영상, 쇼핑은 블록이 끝날 때까지 숨겨집니다.</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>커피 타임</translation>
    </message>
    <message>
        <source>All apps open</source>
        <translation>모든 앱 열림</translation>
    </message>
    <message>
        <source>Everything comes back. A break with no guilt: chat, scroll, rest.</source>
        <translation>모든 앱이 돌아옵니다. 죄책감 없는 휴식: 채팅하고, 둘러보고, 쉬세요.</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>스트레칭</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>화면 닫힘</translation>
    </message>
    <message>
        <source>The screen closes for a minute so you stand up and stretch. Then it opens again.</source>
        <translation>1분 동안 화면이 닫히니 일어나서 스트레칭하세요. 그다음 화면이 다시 열립니다.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>수업</translation>
    </message>
    <message>
        <source>Only the lesson</source>
        <translation>수업만</translation>
    </message>
    <message>
        <source>Only your video fills the screen, so nothing pulls you away.</source>
        <translation>내 동영상만 화면을 가득 채우므로 한눈팔 일이 없습니다.</translation>
    </message>
    <message>
        <source>Hidden until the block ends</source>
        <translation>블록이 끝날 때까지 숨겨짐</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>the title of a document in the picture of a desktop</comment>
        <translation>보고서</translation>
    </message>
</context>
<context>
    <name>IntroStep</name>
    <message>
        <source>Pick a ready-made one</source>
        <translation>준비된 타임라인 고르기</translation>
    </message>
    <message>
        <source>for office, study, coding and more</source>
        <translation>사무, 공부, 코딩 등</translation>
    </message>
    <message>
        <source>Make your own blocks</source>
        <translation>나만의 블록 만들기</translation>
    </message>
    <message>
        <source>any name, length and apps</source>
        <translation>원하는 이름, 길이, 앱</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>AI로 타임라인 만들기</translation>
    </message>
    <message>
        <source>write your day, AI lays out the blocks</source>
        <translation>하루를 적으면 AI가 블록을 배치</translation>
    </message>
    <message>
        <source>Decide once. Your computer does the rest.</source>
        <translation>한 번만 정하세요. 나머지는 컴퓨터가 합니다.</translation>
    </message>
    <message>
        <source>Your computer hides distractions while you work, and closes the screen when it is time to move.</source>
        <translation>일하는 동안에는 컴퓨터가 방해 요소를 숨기고, 움직일 시간이 되면 화면을 닫습니다.</translation>
    </message>
    <message>
        <source>This is only an example. Your timeline is yours:</source>
        <translation>이것은 예시일 뿐입니다. 타임라인은 원하는 대로 만들 수 있습니다:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language. Orvane restarts to apply it.</source>
        <translation>언어. 적용하려면 Orvane이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Open Orvane at login</source>
        <translation>로그인할 때 Orvane 열기</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <source>Choose a picture or a video to show during this block</source>
        <translation>이 블록 동안 표시할 사진이나 동영상 선택</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>사진 및 동영상</translation>
    </message>
</context>
<context>
    <name>MediaPicker</name>
    <message>
        <source>Choose a picture or video</source>
        <translation>사진이나 동영상 선택</translation>
    </message>
    <message>
        <source>Choose or drop a picture or video</source>
        <translation>사진이나 동영상을 선택하거나 끌어다 놓기</translation>
    </message>
    <message>
        <source>Picture or video</source>
        <translation>사진 또는 동영상</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>바꾸기…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>MenuBarLabel</name>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Start with “%1”</source>
        <translation>“%1”부터 시작</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>“%1” 시작</translation>
    </message>
    <message>
        <source>Exercise done · free time</source>
        <translation>운동 완료 · 자유 시간</translation>
    </message>
    <message>
        <source>Ready for the next block</source>
        <translation>다음 블록 준비 완료</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>블록 %1/%2</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>자유 휴식</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>화면 닫힘</translation>
    </message>
    <message>
        <source>Stand up and do the exercise. The screen opens again when it is done.</source>
        <translation>일어나서 운동하세요. 운동을 마치면 화면이 다시 열립니다.</translation>
    </message>
    <message>
        <source>Screen open</source>
        <translation>화면 열림</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>운동 완료. 이 블록의 나머지는 자유 시간입니다.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>블록 종료</translation>
    </message>
    <message>
        <source>The block is over. Press Next block when you are ready.</source>
        <translation>블록이 끝났습니다. 준비되면 다음 블록을 누르세요.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Paused while you were away. Press Resume when you are back.</source>
        <translation>자리를 비운 동안 일시 중지되었습니다. 돌아오면 다시 시작을 누르세요.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Pick a timeline, then press Start. Click a block to start from it.</source>
        <translation>타임라인을 고른 다음 시작을 누르세요. 블록을 클릭하면 그 블록부터 시작합니다.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. None so far.</source>
        <translation>오늘 집중하는 동안 차단된 앱을 연 횟수. 아직 없습니다.</translation>
    </message>
    <message>
        <source>Times you opened a blocked app during focus today. Most: %1 ×%2</source>
        <translation>오늘 집중하는 동안 차단된 앱을 연 횟수. 최다: %1 ×%2</translation>
    </message>
    <message>
        <source>%1 min focused</source>
        <translation>%1분 집중</translation>
    </message>
    <message>
        <source>Work blocks</source>
        <translation>업무 블록</translation>
    </message>
    <message>
        <source>Blocks that limit your apps, finished today, out of your daily goal.</source>
        <translation>오늘 마친 앱 제한 블록 수와 하루 목표.</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>연속 일수</translation>
    </message>
    <message>
        <source>Days in a row with a screen-closing block done and none skipped</source>
        <translation>화면을 닫는 블록을 마치고 건너뛰지 않은 연속 일수</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>차단된 시도</translation>
    </message>
    <message>
        <source>Open the weekly report by block</source>
        <translation>블록별 주간 보고서 열기</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>A block in this timeline was deleted. Edit the timeline.</source>
        <translation>이 타임라인의 블록이 삭제되었습니다. 타임라인을 편집하세요.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Emergency exit</source>
        <translation>비상 탈출</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>계속하기</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>지금 휴식 끝내기</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>다음 블록</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Stats, Help, Quit</source>
        <translation>통계, 도움말, 끝내기</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
</context>
<context>
    <name>MoodCueInfo</name>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>건강</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>화면 닫힘</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>운동 완료</translation>
    </message>
    <message>
        <source>Exercise done. The rest of this block is free time.</source>
        <translation>운동 완료. 이 블록의 나머지는 자유 시간입니다.</translation>
    </message>
    <message>
        <source>Block over</source>
        <translation>블록 종료</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>블록 종료. 다음 블록이 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>Timeline done</source>
        <translation>타임라인 완료</translation>
    </message>
    <message>
        <source>Nice work. Every app is open again.</source>
        <translation>수고하셨습니다. 모든 앱이 다시 열렸습니다.</translation>
    </message>
</context>
<context>
    <name>MoodRing</name>
    <message>
        <source>Movement progress</source>
        <translation>운동 진행률</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Work block done</source>
        <translation>업무 블록 완료</translation>
    </message>
    <message>
        <source>Break is over</source>
        <translation>휴식 끝</translation>
    </message>
    <message>
        <source>The next block of your timeline is starting.</source>
        <translation>타임라인의 다음 블록이 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>NowBadge</name>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
</context>
<context>
    <name>OVPalette</name>
    <message>
        <source>Indigo</source>
        <translation>인디고</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>바이올렛</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>핑크</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>레드</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>코랄</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>앰버</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>라임</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>그린</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>틸</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>스카이</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>슬레이트</translation>
    </message>
</context>
<context>
    <name>PersonaPack</name>
    <message>
        <source>Rest</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>산책</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>커피 타임</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>학생</translation>
    </message>
    <message>
        <source>Lectures, homework, exam prep</source>
        <translation>강의, 과제, 시험 준비</translation>
    </message>
    <message>
        <source>Testing yourself and spreading study over time work better than rereading. After each lecture you test yourself.</source>
        <translation>다시 읽는 것보다 스스로 시험해 보고 공부를 시간에 나누어 하는 것이 더 효과적입니다. 강의가 끝날 때마다 스스로 시험해 봅니다.</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>강의</translation>
    </message>
    <message>
        <source>Test yourself</source>
        <translation>스스로 시험하기</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>과제</translation>
    </message>
    <message>
        <source>Study session</source>
        <translation>공부 세션</translation>
    </message>
    <message>
        <source>Homework evening</source>
        <translation>과제하는 저녁</translation>
    </message>
    <message>
        <source>Office work</source>
        <translation>사무 업무</translation>
    </message>
    <message>
        <source>Email, documents, meetings</source>
        <translation>이메일, 문서, 회의</translation>
    </message>
    <message>
        <source>A 5-minute walk every 30 minutes of sitting lowered blood sugar and blood pressure in a study. A one-minute eye break rests your eyes.</source>
        <translation>한 연구에서 앉아 있는 30분마다 5분씩 걸으면 혈당과 혈압이 낮아졌습니다. 1분간의 눈 휴식은 눈을 쉬게 합니다.</translation>
    </message>
    <message>
        <source>Email and chats</source>
        <translation>이메일 및 채팅</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>주요 업무</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>눈 휴식</translation>
    </message>
    <message>
        <source>Office day</source>
        <translation>사무실의 하루</translation>
    </message>
    <message>
        <source>Move every 30 min</source>
        <translation>30분마다 움직이기</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>개발자</translation>
    </message>
    <message>
        <source>Long coding blocks, code review</source>
        <translation>긴 코딩 블록, 코드 리뷰</translation>
    </message>
    <message>
        <source>Coding needs long stretches without interruptions, so one 90-minute block is followed by a real break away from the screen.</source>
        <translation>코딩에는 방해받지 않는 긴 시간이 필요합니다. 그래서 90분 블록 다음에는 화면을 떠나 제대로 쉽니다.</translation>
    </message>
    <message>
        <source>Focused coding</source>
        <translation>집중 코딩</translation>
    </message>
    <message>
        <source>Code review</source>
        <translation>코드 리뷰</translation>
    </message>
    <message>
        <source>Long walk</source>
        <translation>긴 산책</translation>
    </message>
    <message>
        <source>Coding day</source>
        <translation>코딩하는 하루</translation>
    </message>
    <message>
        <source>Short coding rounds</source>
        <translation>짧은 코딩 라운드</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>운동선수</translation>
    </message>
    <message>
        <source>Home workouts, game analysis</source>
        <translation>홈 트레이닝, 경기 분석</translation>
    </message>
    <message>
        <source>The workout video fills the screen, so you follow it and nothing else. Add your own video to the Workout video block.</source>
        <translation>운동 동영상이 화면을 가득 채우므로 동영상만 따라 하게 됩니다. 운동 동영상 블록에 내 동영상을 추가하세요.</translation>
    </message>
    <message>
        <source>Workout video</source>
        <translation>운동 동영상</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>스트레칭 운동</translation>
    </message>
    <message>
        <source>Game analysis</source>
        <translation>경기 분석</translation>
    </message>
    <message>
        <source>Training plan</source>
        <translation>훈련 계획</translation>
    </message>
    <message>
        <source>Drink water</source>
        <translation>물 마시기</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>홈 트레이닝</translation>
    </message>
    <message>
        <source>Training and analysis</source>
        <translation>훈련 및 분석</translation>
    </message>
    <message>
        <source>Designer or creator</source>
        <translation>디자이너 또는 크리에이터</translation>
    </message>
    <message>
        <source>Design, video, music</source>
        <translation>디자인, 동영상, 음악</translation>
    </message>
    <message>
        <source>Look for ideas first, then make things only in your creative apps. Walks between blocks reset your eyes and mind.</source>
        <translation>먼저 아이디어를 찾고, 그다음 창작 앱에서만 만드세요. 블록 사이의 산책이 눈과 머리를 새롭게 합니다.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>창작</translation>
    </message>
    <message>
        <source>Look for ideas</source>
        <translation>아이디어 찾기</translation>
    </message>
    <message>
        <source>Creative day</source>
        <translation>창작하는 하루</translation>
    </message>
    <message>
        <source>Quick creative hour</source>
        <translation>짧은 창작 시간</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>작가</translation>
    </message>
    <message>
        <source>Articles, books, theses</source>
        <translation>기사, 책, 논문</translation>
    </message>
    <message>
        <source>Drafting and editing are kept apart: first write without the internet, then edit with it.</source>
        <translation>초안 작성과 퇴고를 분리합니다. 먼저 인터넷 없이 쓰고, 그다음 인터넷을 사용해 퇴고합니다.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>글쓰기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>퇴고</translation>
    </message>
    <message>
        <source>Writing day</source>
        <translation>글 쓰는 하루</translation>
    </message>
    <message>
        <source>Editing session</source>
        <translation>퇴고 세션</translation>
    </message>
    <message>
        <source>Hard to focus</source>
        <translation>집중이 어려움</translation>
    </message>
    <message>
        <source>Short rounds, good for ADHD</source>
        <translation>짧은 라운드, ADHD에 적합</translation>
    </message>
    <message>
        <source>Short blocks with an outside timer give your day a shape. Moving and a small reward make it easier to start the next one.</source>
        <translation>외부 타이머가 있는 짧은 블록이 하루에 틀을 잡아 줍니다. 움직임과 작은 보상이 다음 블록을 시작하기 쉽게 합니다.</translation>
    </message>
    <message>
        <source>Short task</source>
        <translation>짧은 작업</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>운동</translation>
    </message>
    <message>
        <source>Small reward</source>
        <translation>작은 보상</translation>
    </message>
    <message>
        <source>Short focus rounds</source>
        <translation>짧은 집중 라운드</translation>
    </message>
    <message>
        <source>Tiny start</source>
        <translation>작은 시작</translation>
    </message>
    <message>
        <source>Language learner</source>
        <translation>언어 학습자</translation>
    </message>
    <message>
        <source>Words, listening, speaking</source>
        <translation>단어, 듣기, 말하기</translation>
    </message>
    <message>
        <source>Flashcards use self-testing, which works well for memory. Add a video in the new language to the Listening block.</source>
        <translation>플래시카드는 스스로 시험하는 방식이라 기억에 효과적입니다. 듣기 블록에 새 언어로 된 동영상을 추가하세요.</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>어휘</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>듣기</translation>
    </message>
    <message>
        <source>Speak out loud</source>
        <translation>소리 내어 말하기</translation>
    </message>
    <message>
        <source>Language practice</source>
        <translation>언어 연습</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>매일 단어</translation>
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
        <translation>열림:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>숨김:</translation>
    </message>
    <message>
        <source>none of the usual apps are installed. Add yours in Blocks.</source>
        <translation>자주 쓰는 앱이 설치되어 있지 않습니다. 블록에서 직접 추가하세요.</translation>
    </message>
    <message>
        <source>Add your own video to this block later in Blocks.</source>
        <translation>나중에 블록에서 이 블록에 내 동영상을 추가하세요.</translation>
    </message>
    <message>
        <source>%1 · %2%3</source>
        <translation>%1 · %2%3</translation>
    </message>
    <message>
        <source> · repeats</source>
        <translation> · 반복</translation>
    </message>
    <message>
        <source>Pick your first timeline</source>
        <translation>첫 타임라인을 고르세요</translation>
    </message>
    <message>
        <source>This is how it runs. The others are added too, to try later.</source>
        <translation>이렇게 진행됩니다. 나머지도 함께 추가되니 나중에 사용해 보세요.</translation>
    </message>
    <message>
        <source>Or make your own</source>
        <translation>또는 직접 만들기</translation>
    </message>
    <message>
        <source>Make a timeline with AI</source>
        <translation>AI로 타임라인 만들기</translation>
    </message>
    <message>
        <source>Build my own</source>
        <translation>직접 만들기</translation>
    </message>
    <message>
        <source>Pick the length, the apps and the breaks yourself.</source>
        <translation>길이, 앱, 휴식을 직접 고르세요.</translation>
    </message>
    <message>
        <source>Tell it about your day in your own words; it lays out the blocks.</source>
        <translation>하루 일정을 자유롭게 말하면 AI가 블록을 배치합니다.</translation>
    </message>
    <message>
        <source>Needs a model server on this computer (Settings → Model server).</source>
        <translation>이 컴퓨터에 모델 서버가 있어야 합니다(설정 → 모델 서버).</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>%1, starts at %2, %3</source>
        <translation>%1, %2에 시작, %3</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>끌어서 이동</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Next: %1, %2</source>
        <translation>다음: %1, %2</translation>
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
        <translation>업무용 앱만 열려 있습니다</translation>
    </message>
    <message>
        <source>Distracting apps are hidden</source>
        <translation>방해되는 앱은 숨겨집니다</translation>
    </message>
    <message>
        <source>Free break, every app is open</source>
        <translation>자유 휴식, 모든 앱이 열려 있습니다</translation>
    </message>
    <message>
        <source>Screen closes: get up and move</source>
        <translation>화면이 닫힙니다: 일어나서 움직이세요</translation>
    </message>
    <message>
        <source>Only your video is on screen</source>
        <translation>화면에 동영상만 표시됩니다</translation>
    </message>
    <message>
        <source>The first block begins right away.</source>
        <translation>첫 블록이 바로 시작됩니다.</translation>
    </message>
    <message>
        <source>Your timeline is ready</source>
        <translation>타임라인이 준비되었습니다</translation>
    </message>
    <message>
        <source>Press Start timeline. The blocks then run one after another on their own.</source>
        <translation>타임라인 시작을 누르세요. 그러면 블록이 하나씩 차례로 자동 진행됩니다.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Then it starts again from 1.</source>
        <translation>그다음 1부터 다시 시작합니다.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>이제 이렇게 진행됩니다</translation>
    </message>
    <message>
        <source>Press Start timeline</source>
        <translation>타임라인 시작 누르기</translation>
    </message>
    <message>
        <source>Listen for the sound</source>
        <translation>소리에 귀 기울이기</translation>
    </message>
    <message>
        <source>When a block ends, a sound plays and the next one starts by itself.</source>
        <translation>블록이 끝나면 소리가 나고 다음 블록이 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Orvane is in the tray</source>
        <translation>Orvane은 트레이에 있습니다</translation>
    </message>
    <message>
        <source>Its icon sits in your desktop&apos;s panel. Click it to pause, skip or stop.</source>
        <translation>Orvane 아이콘은 데스크톱 패널에 있습니다. 클릭하면 일시 중지하거나 건너뛰거나 중지할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>RoundPreview</name>
    <message>
        <source>Focus block</source>
        <translation>집중 블록</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>운동</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>자유 휴식</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>한 바퀴: %1</translation>
    </message>
</context>
<context>
    <name>RoutinePicker</name>
    <message>
        <source>Timelines</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>New timeline (your blocks in your order) or new block</source>
        <translation>새 타임라인(내 블록을 내 순서대로) 또는 새 블록</translation>
    </message>
    <message>
        <source>New timeline…</source>
        <translation>새 타임라인…</translation>
    </message>
    <message>
        <source>New block…</source>
        <translation>새 블록…</translation>
    </message>
    <message>
        <source>Edit timeline…</source>
        <translation>타임라인 편집…</translation>
    </message>
</context>
<context>
    <name>RoutineTimeline</name>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2분</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes</source>
        <translation>
            <numerusform>블록 %1: %2, %n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Block %1: %2, %n minutes%3</source>
        <translation>
            <numerusform>블록 %1: %2, %n분%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionController</name>
    <message>
        <source> copy</source>
        <translation> 사본</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Work starts</source>
        <translation>업무 시작</translation>
    </message>
    <message>
        <source>Rest starts</source>
        <translation>휴식 시작</translation>
    </message>
    <message>
        <source>Health: time to move</source>
        <translation>건강: 움직일 시간</translation>
    </message>
    <message>
        <source>Exercise done</source>
        <translation>운동 완료</translation>
    </message>
    <message>
        <source>Blocked app</source>
        <translation>차단된 앱</translation>
    </message>
    <message>
        <source>Timeline ends</source>
        <translation>타임라인 종료</translation>
    </message>
    <message>
        <source>Start the next focus block on its own</source>
        <translation>다음 집중 블록 자동 시작</translation>
    </message>
    <message>
        <source>Keep apps blocked during the free part of a break</source>
        <translation>휴식의 자유 시간에도 앱 차단 유지</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Play a sound when a block changes</source>
        <translation>블록이 바뀔 때 소리 재생</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 재생</translation>
    </message>
    <message>
        <source>Model server</source>
        <translation>모델 서버</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>제한 시간</translation>
    </message>
    <message>
        <source> s</source>
        <translation>초</translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n blocks</source>
        <translation>
            <numerusform>하루 목표: 블록 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>This server is not on this computer. Orvane only asks a model server on this computer, so the builder will not use it.</source>
        <translation>이 서버는 이 컴퓨터에 있지 않습니다. Orvane은 이 컴퓨터의 모델 서버에만 요청하므로 빌더가 이 서버를 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>This is not a server address, such as http://127.0.0.1:8080.</source>
        <translation>서버 주소가 아닙니다. 예: http://127.0.0.1:8080</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>New block</source>
        <translation>새 블록</translation>
    </message>
    <message>
        <source>Welcome to Orvane</source>
        <translation>Orvane에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>초기 설정 건너뛰기</translation>
    </message>
    <message>
        <source>Set up my day</source>
        <translation>내 하루 설정하기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>하나 이상 고르세요</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Start later</source>
        <translation>나중에 시작</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>저장하고 시작</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>타임라인 시작</translation>
    </message>
    <message>
        <source>Start first block</source>
        <translation>첫 블록 시작</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
</context>
<context>
    <name>ShellWindows</name>
    <message>
        <source>Build a timeline with AI</source>
        <translation>AI로 타임라인 만들기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>StartSound</name>
    <message>
        <source>Marimba</source>
        <translation>마림바</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>칼림바</translation>
    </message>
    <message>
        <source>Rising bells</source>
        <translation>올라가는 종소리</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>싱잉볼</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>징</translation>
    </message>
    <message>
        <source>Wind chime</source>
        <translation>풍경</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>피아노</translation>
    </message>
    <message>
        <source>Digital beep</source>
        <translation>전자음</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>새소리</translation>
    </message>
    <message>
        <source>Ocean wave</source>
        <translation>파도 소리</translation>
    </message>
    <message>
        <source>Coffee pour</source>
        <translation>커피 따르는 소리</translation>
    </message>
    <message>
        <source>Coach whistle</source>
        <translation>코치 호루라기</translation>
    </message>
    <message>
        <source>Drum roll</source>
        <translation>드럼 롤</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>무음</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>내 파일</translation>
    </message>
    <message>
        <source>Choose a sound to play when this block starts</source>
        <translation>이 블록이 시작될 때 재생할 소리 선택</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>소리 파일 (%1)</translation>
    </message>
</context>
<context>
    <name>StarterLibrary</name>
    <message>
        <source>Check email</source>
        <translation>이메일 확인</translation>
    </message>
    <message>
        <source>Write code</source>
        <translation>코드 작성</translation>
    </message>
    <message>
        <source>Watch a lesson</source>
        <translation>강의 보기</translation>
    </message>
    <message>
        <source>No social media</source>
        <translation>SNS 금지</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>커피 타임</translation>
    </message>
    <message>
        <source>Pull-ups</source>
        <translation>턱걸이</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>스트레칭</translation>
    </message>
    <message>
        <source>Morning-Work</source>
        <translation>아침 업무</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>공부</translation>
    </message>
    <message>
        <source>Main task</source>
        <translation>주요 업무</translation>
    </message>
    <message>
        <source>My timeline</source>
        <translation>내 타임라인</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>산책</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
</context>
<context>
    <name>StateDial</name>
    <message>
        <source>Session state</source>
        <translation>세션 상태</translation>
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
        <translation>지난주</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>No blocks run yet.</source>
        <translation>아직 실행한 블록이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>블록 시간</translation>
    </message>
    <message>
        <source>Time spent in any block this week</source>
        <translation>이번 주 모든 블록에서 보낸 시간</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>업무</translation>
    </message>
    <message>
        <source>Blocks that limit your apps</source>
        <translation>앱을 제한하는 블록</translation>
    </message>
    <message>
        <source>Screen closed</source>
        <translation>화면 닫힘</translation>
    </message>
    <message>
        <source>Blocks that close the screen: exercise, walks, videos</source>
        <translation>화면을 닫는 블록: 운동, 산책, 동영상</translation>
    </message>
    <message>
        <source>Free rest</source>
        <translation>자유 휴식</translation>
    </message>
    <message>
        <source>Blocks with all apps open</source>
        <translation>모든 앱이 열려 있는 블록</translation>
    </message>
    <message>
        <source>Blocked tries</source>
        <translation>차단된 시도</translation>
    </message>
    <message>
        <source>Times a blocked app was opened this week</source>
        <translation>이번 주 차단된 앱을 연 횟수</translation>
    </message>
    <message>
        <source>%1× · %2% of the week</source>
        <translation>%1회 · 주간의 %2%</translation>
    </message>
    <message>
        <source>%1: %2, %3×</source>
        <translation>%1: %2, %3회</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stop…</source>
        <translation>중지…</translation>
    </message>
    <message>
        <source>Emergency exit…</source>
        <translation>비상 탈출…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Start “%1”</source>
        <translation>“%1” 시작</translation>
    </message>
    <message>
        <source>End rest now</source>
        <translation>지금 휴식 끝내기</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>다음 블록</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>준비됨: %1</translation>
    </message>
    <message>
        <source>Screen closed: get up and move</source>
        <translation>화면 닫힘: 일어나서 움직이세요</translation>
    </message>
    <message>
        <source>Exercise done · %1 min free</source>
        <translation>운동 완료 · 자유 시간 %1분</translation>
    </message>
    <message>
        <source>Block over. Next one is waiting.</source>
        <translation>블록 종료. 다음 블록이 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>일시 중지됨: %1</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <translation>%1 · %2분 남음</translation>
    </message>
    <message>
        <source>Make a timeline with AI…</source>
        <translation>AI로 타임라인 만들기…</translation>
    </message>
    <message>
        <source>Timelines and Blocks…</source>
        <translation>타임라인 및 블록…</translation>
    </message>
    <message>
        <source>This week&apos;s report</source>
        <translation>이번 주 보고서</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>로그 파일 보기</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane 끝내기</translation>
    </message>
</context>
<context>
    <name>StepStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Starts over after the last step</source>
        <translation>마지막 단계 후 처음부터 다시 시작합니다</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>Deleted Work block</source>
        <translation>삭제된 업무 블록</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>건강</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>휴식</translation>
    </message>
</context>
<context>
    <name>StrictnessDemo</name>
    <message>
        <source>You press Skip break</source>
        <translation>휴식 건너뛰기를 누릅니다</translation>
    </message>
    <message>
        <source>The break ends at once</source>
        <translation>휴식이 바로 끝납니다</translation>
    </message>
    <message>
        <source>Orvane asks you to wait 30 seconds</source>
        <translation>Orvane이 30초 기다리게 합니다</translation>
    </message>
    <message>
        <source>Then you can press Skip break</source>
        <translation>그다음 휴식 건너뛰기를 누를 수 있습니다</translation>
    </message>
    <message>
        <source>The break ends</source>
        <translation>휴식이 끝납니다</translation>
    </message>
    <message>
        <source>There is no Skip button</source>
        <translation>건너뛰기 버튼이 없습니다</translation>
    </message>
    <message>
        <source>You stand up and move</source>
        <translation>일어나서 움직입니다</translation>
    </message>
    <message>
        <source>Only then the break ends</source>
        <translation>그래야만 휴식이 끝납니다</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>휴식 건너뛰기</translation>
    </message>
    <message>
        <source>Example: a break starts and you want to skip it</source>
        <translation>예: 휴식이 시작되었는데 건너뛰고 싶을 때</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Skip in %1 s</source>
        <translation>%1초 후 건너뛰기</translation>
    </message>
</context>
<context>
    <name>StrictnessStep</name>
    <message>
        <source>Gentle</source>
        <translation>느슨함</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message>
        <source>One click skips a break or stops a session. Good for trying it out.</source>
        <translation>한 번 클릭으로 휴식을 건너뛰거나 세션을 중지합니다. 처음 써 볼 때 좋습니다.</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>단호함</translation>
    </message>
    <message>
        <source>Skipping or stopping waits 30 seconds. Enough for the urge to pass.</source>
        <translation>건너뛰거나 중지하려면 30초를 기다려야 합니다. 충동이 지나가기에 충분한 시간입니다.</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>엄격함</translation>
    </message>
    <message>
        <source>A break ends only after you move. To stop early you type a long sentence by hand.</source>
        <translation>움직여야만 휴식이 끝납니다. 일찍 중지하려면 긴 문장을 직접 입력해야 합니다.</translation>
    </message>
    <message>
        <source>How strict should Orvane be?</source>
        <translation>Orvane이 얼마나 엄격해야 할까요?</translation>
    </message>
    <message>
        <source>Choose now, with a clear head. Orvane holds you to it later. You can change it any time.</source>
        <translation>머리가 맑은 지금 정하세요. 나중에 Orvane이 그대로 지키게 합니다. 언제든지 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ThinkingCard</name>
    <message>
        <source>Reading your day…</source>
        <translation>하루 일정을 읽는 중…</translation>
    </message>
    <message>
        <source>Finding your tasks…</source>
        <translation>할 일을 찾는 중…</translation>
    </message>
    <message>
        <source>Measuring the time…</source>
        <translation>시간을 재는 중…</translation>
    </message>
    <message>
        <source>Placing the breaks…</source>
        <translation>휴식을 배치하는 중…</translation>
    </message>
    <message>
        <source>AI is laying out your blocks</source>
        <translation>AI가 블록을 배치하고 있습니다</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n분 남음</numerusform>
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
        <translation>집중 블록</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Move for</source>
        <translation>운동 시간</translation>
    </message>
    <message>
        <source>How long do you want to focus?</source>
        <translation>얼마 동안 집중하시겠어요?</translation>
    </message>
    <message>
        <source>Pick what fits your work. You can change it any time.</source>
        <translation>하는 일에 맞게 고르세요. 언제든지 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>At the start of each break the screen is covered for this long. Stand up and stretch. The rest of the break is free.</source>
        <translation>휴식이 시작될 때마다 이 시간 동안 화면이 가려집니다. 일어나서 스트레칭하세요. 나머지 휴식 시간은 자유입니다.</translation>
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
        <translation>블록 %1: %2, %3</translation>
    </message>
    <message>
        <source>Back to 1</source>
        <translation>1로 돌아가기</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Drag blocks to change the order. Click one to edit it.</source>
        <translation>블록을 끌어서 순서를 바꾸세요. 클릭하면 편집합니다.</translation>
    </message>
    <message>
        <source>Empty. Drag your blocks here, or click them below.</source>
        <translation>비어 있습니다. 블록을 여기로 끌어오거나 아래에서 클릭하세요.</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Start timeline</source>
        <translation>타임라인 시작</translation>
    </message>
    <message>
        <source>Start with “%1”</source>
        <translation>“%1”부터 시작</translation>
    </message>
    <message>
        <source>One click opens a closed screen or stops the timeline.</source>
        <translation>한 번 클릭으로 닫힌 화면을 열거나 타임라인을 중지합니다.</translation>
    </message>
    <message>
        <source>Opening a closed screen or stopping waits 30 seconds first.</source>
        <translation>닫힌 화면을 열거나 중지하려면 먼저 30초를 기다려야 합니다.</translation>
    </message>
    <message>
        <source>A closed screen opens only when its time or exercise is done. Stopping needs the emergency exit.</source>
        <translation>닫힌 화면은 시간이나 운동이 끝나야만 열립니다. 중지하려면 비상 탈출이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>TimelinesPane</name>
    <message>
        <source>No blocks yet</source>
        <translation>아직 블록 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>블록 %n개 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>반복</translation>
    </message>
</context>
<context>
    <name>WaitButton</name>
    <message>
        <source>Stop now</source>
        <translation>지금 중지</translation>
    </message>
</context>
<context>
    <name>WhoStep</name>
    <message>
        <source>Next you build your own block.</source>
        <translation>다음 단계에서 나만의 블록을 만듭니다.</translation>
    </message>
    <message>
        <source>Pick at least one</source>
        <translation>하나 이상 고르세요</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What do you do on your computer?</source>
        <translation>컴퓨터로 무엇을 하시나요?</translation>
    </message>
    <message>
        <source>Pick one or more. You get ready timelines for it, and you can change everything later.</source>
        <translation>하나 이상 고르세요. 그에 맞는 준비된 타임라인을 받고, 나중에 무엇이든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>다른 용도</translation>
    </message>
    <message>
        <source>Build my own block</source>
        <translation>나만의 블록 만들기</translation>
    </message>
    <message>
        <source>You get %1 and %2</source>
        <extracomment>%1 is &quot;%n timelines&quot; and %2 is &quot;%n blocks&quot;, each with its own plural forms.</extracomment>
        <translation>%1와 %2를 받게 됩니다</translation>
    </message>
    <message numerus="yes">
        <source>%n timelines</source>
        <translation>
            <numerusform>타임라인 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>블록 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::AIBuilderView</name>
    <message>
        <source>Set the address of a model server on this computer in Settings → Model server, then open this again.</source>
        <translation>설정 → 모델 서버에서 이 컴퓨터의 모델 서버 주소를 입력한 다음 이 창을 다시 여세요.</translation>
    </message>
    <message>
        <source>The AI builder only talks to a model server on this computer. Change the address in Settings → Model server.</source>
        <translation>AI 빌더는 이 컴퓨터의 모델 서버와만 통신합니다. 설정 → 모델 서버에서 주소를 바꾸세요.</translation>
    </message>
    <message>
        <source>The model server&apos;s model is not ready yet. Try again in a few minutes.</source>
        <translation>모델 서버의 모델이 아직 준비되지 않았습니다. 몇 분 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The model server on this computer is not answering.</source>
        <translation>이 컴퓨터의 모델 서버가 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>AI로 만들기</translation>
    </message>
    <message>
        <source>Describe your day…</source>
        <translation>하루 일정을 설명하세요…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Build a timeline with AI</source>
        <translation>AI로 타임라인 만들기</translation>
    </message>
    <message>
        <source>Describe your day in your own words. AI lays out the blocks, then you change anything right here.</source>
        <translation>하루 일정을 자유롭게 설명하세요. AI가 블록을 배치하면 여기에서 바로 무엇이든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Runs on this computer. Nothing leaves it.</source>
        <translation>이 컴퓨터에서 실행됩니다. 어떤 내용도 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Try one of these</source>
        <translation>이런 요청을 해 보세요</translation>
    </message>
    <message>
        <source>Workday from 9 to 1: email first, then reports, a short walk every hour</source>
        <translation>9시부터 1시까지 업무: 먼저 이메일, 그다음 보고서, 매시간 짧은 산책</translation>
    </message>
    <message>
        <source>Study for an exam for 3 hours with short quizzes</source>
        <translation>짧은 퀴즈를 섞어 3시간 동안 시험공부</translation>
    </message>
    <message>
        <source>Short focus rounds, I get distracted easily</source>
        <translation>짧은 집중 라운드, 저는 쉽게 산만해집니다</translation>
    </message>
    <message>
        <source>A home workout video, then 2 hours of writing</source>
        <translation>홈 트레이닝 동영상을 보고 나서 2시간 글쓰기</translation>
    </message>
    <message>
        <source>Ready-made sets have timelines for students, office work, developers, athletes and more.</source>
        <translation>준비된 세트에는 학생, 사무 업무, 개발자, 운동선수 등을 위한 타임라인이 있습니다.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Add timeline</source>
        <translation>타임라인 추가</translation>
    </message>
    <message>
        <source>Ask AI for a change…</source>
        <translation>AI에게 변경 요청…</translation>
    </message>
</context>
<context>
    <name>orvane::app::BlockPalette</name>
    <message>
        <source>Your blocks</source>
        <translation>내 블록</translation>
    </message>
    <message>
        <source>Your blocks: click one, or drag it onto the timeline</source>
        <translation>내 블록: 클릭하거나 타임라인으로 끌어 놓기</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>새 블록</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftEditor</name>
    <message>
        <source>Timeline name</source>
        <translation>타임라인 이름</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>블록 추가</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Longer breaks</source>
        <translation>휴식 늘리기</translation>
    </message>
    <message>
        <source>Shorter breaks</source>
        <translation>휴식 줄이기</translation>
    </message>
    <message>
        <source>Walk in the breaks</source>
        <translation>휴식 때 산책</translation>
    </message>
    <message>
        <source>Shorter work blocks</source>
        <translation>업무 블록 줄이기</translation>
    </message>
    <message>
        <source>Make the work blocks shorter</source>
        <translation>업무 블록을 더 짧게 해 주세요</translation>
    </message>
    <message>
        <source>Add more breaks</source>
        <translation>휴식 더 추가</translation>
    </message>
</context>
<context>
    <name>orvane::app::DraftRow</name>
    <message>
        <source>Drag to move</source>
        <translation>끌어서 이동</translation>
    </message>
    <message>
        <source>Change what this block does</source>
        <translation>이 블록의 동작 바꾸기</translation>
    </message>
    <message>
        <source>Block name</source>
        <translation>블록 이름</translation>
    </message>
    <message>
        <source>Five minutes less</source>
        <translation>5분 줄이기</translation>
    </message>
    <message>
        <source>Five minutes more</source>
        <translation>5분 늘리기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>orvane::app::EmergencyExitView</name>
    <message>
        <source>Emergency exit</source>
        <translation>비상 탈출</translation>
    </message>
    <message>
        <source>Type the sentence below to end the session. It will show as an emergency exit in your stats.</source>
        <translation>세션을 끝내려면 아래 문장을 입력하세요. 통계에 비상 탈출로 표시됩니다.</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>여기에 입력</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>세션 끝내기</translation>
    </message>
</context>
<context>
    <name>orvane::app::LibraryWindow</name>
    <message>
        <source>Timelines</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Timelines and Blocks</source>
        <translation>타임라인 및 블록</translation>
    </message>
    <message>
        <source>Library tabs</source>
        <translation>라이브러리 탭</translation>
    </message>
    <message>
        <source>A timeline is your blocks in your order. Start it from the panel.</source>
        <translation>타임라인은 내 블록을 내 순서대로 놓은 것입니다. 패널에서 시작하세요.</translation>
    </message>
    <message>
        <source>A block is a stretch of time with a name, a length and a rule for your computer.</source>
        <translation>블록은 이름과 길이, 컴퓨터에 적용할 규칙이 있는 시간 구간입니다.</translation>
    </message>
    <message>
        <source>Where your time went, block by block.</source>
        <translation>시간을 어디에 썼는지 블록별로 보여 줍니다.</translation>
    </message>
</context>
<context>
    <name>orvane::app::LogindInhibitor</name>
    <message>
        <source>A strict break is running</source>
        <translation>엄격한 휴식이 진행 중입니다</translation>
    </message>
</context>
<context>
    <name>orvane::app::LoopingVideo</name>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
</context>
<context>
    <name>orvane::app::OverlayBreakPresenter</name>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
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
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>준비된 세트</translation>
    </message>
    <message>
        <source>Each set adds blocks and timelines for one kind of day. Change anything after.</source>
        <translation>세트마다 하루 유형 하나에 맞는 블록과 타임라인을 추가합니다. 추가한 뒤 무엇이든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Add this set</source>
        <translation>이 세트 추가</translation>
    </message>
    <message>
        <source>Already in your library</source>
        <translation>이미 라이브러리에 있습니다</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>You have it</source>
        <translation>보유 중</translation>
    </message>
    <message numerus="yes">
        <source>Added %n timelines</source>
        <translation>
            <numerusform>타임라인 %n개를 추가했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::PlanTable</name>
    <message>
        <source>How it goes</source>
        <translation>진행 방식</translation>
    </message>
    <message>
        <source>Then the timeline ends and every app opens.</source>
        <translation>그다음 타임라인이 끝나고 모든 앱이 열립니다.</translation>
    </message>
    <message>
        <source>Then it starts again from block 1.</source>
        <translation>그다음 블록 1부터 다시 시작합니다.</translation>
    </message>
</context>
<context>
    <name>orvane::app::SessionController</name>
    <message>
        <source>New block</source>
        <translation>새 블록</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>새 타임라인</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
</context>
<context>
    <name>orvane::app::StatsPane</name>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Weekly report</source>
        <translation>주간 보고서</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>이전 주</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>Nothing this week yet</source>
        <translation>이번 주에는 아직 없습니다</translation>
    </message>
    <message>
        <source>Start a timeline from the panel. Every block you run shows up here.</source>
        <translation>패널에서 타임라인을 시작하세요. 실행한 모든 블록이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>타임라인 시작</translation>
    </message>
    <message>
        <source>By block</source>
        <translation>블록별</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>일별</translation>
    </message>
</context>
<context>
    <name>orvane::app::StepMediaView</name>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Choose the picture or video again for this block.</source>
        <translation>이 블록의 사진이나 동영상을 다시 선택하세요.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineAI</name>
    <message>
        <source>No model server on this computer can be used.</source>
        <translation>이 컴퓨터에서 사용할 수 있는 모델 서버가 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineEditor</name>
    <message>
        <source>Timeline editor</source>
        <translation>타임라인 편집기</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>타임라인 이름</translation>
    </message>
    <message>
        <source>One round: %1</source>
        <translation>한 바퀴: %1</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Stops at the end</source>
        <translation>끝에서 중지</translation>
    </message>
    <message>
        <source>Running: changes apply next start</source>
        <translation>실행 중: 다음 시작부터 변경 적용</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>블록 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelineInspector</name>
    <message>
        <source>Inspector</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Move earlier</source>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <source>Move later</source>
        <translation>뒤로 이동</translation>
    </message>
    <message>
        <source>Add again</source>
        <translation>다시 추가</translation>
    </message>
    <message>
        <source>Take off the timeline</source>
        <translation>타임라인에서 빼기</translation>
    </message>
    <message>
        <source>Swap block</source>
        <translation>블록 바꾸기</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>블록 편집</translation>
    </message>
    <message>
        <source>Change its name, length, apps or media. Every timeline with it updates.</source>
        <translation>이름, 길이, 앱 또는 미디어를 바꿉니다. 이 블록이 있는 모든 타임라인에 반영됩니다.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>After the last block</source>
        <translation>마지막 블록 후</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>처음부터 다시</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Strictness</source>
        <translation>엄격도</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>느슨함</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>단호함</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>엄격함</translation>
    </message>
    <message>
        <source>Delete timeline</source>
        <translation>타임라인 삭제</translation>
    </message>
    <message>
        <source>Start timeline</source>
        <translation>타임라인 시작</translation>
    </message>
    <message>
        <source>Block %1 of %2</source>
        <translation>블록 %1/%2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Starts at the selected block.</source>
        <translation>선택한 블록부터 시작합니다.</translation>
    </message>
    <message>
        <source>A timeline is already running.</source>
        <translation>이미 타임라인이 실행 중입니다.</translation>
    </message>
</context>
<context>
    <name>orvane::app::TimelinesPane</name>
    <message>
        <source>New timeline</source>
        <translation>새 타임라인</translation>
    </message>
    <message>
        <source>An empty timeline: name it and add blocks</source>
        <translation>빈 타임라인: 이름을 정하고 블록을 추가하세요</translation>
    </message>
    <message>
        <source>Build with AI</source>
        <translation>AI로 만들기</translation>
    </message>
    <message>
        <source>Describe your day and AI lays out the blocks</source>
        <translation>하루 일정을 설명하면 AI가 블록을 배치합니다</translation>
    </message>
    <message>
        <source>Ready-made sets</source>
        <translation>준비된 세트</translation>
    </message>
    <message>
        <source>Blocks and timelines for students, office work, developers, athletes and more</source>
        <translation>학생, 사무 업무, 개발자, 운동선수 등을 위한 블록과 타임라인</translation>
    </message>
    <message>
        <source>Choose a timeline</source>
        <translation>타임라인 선택</translation>
    </message>
    <message>
        <source>Or make a new one with any name.</source>
        <translation>또는 원하는 이름으로 새로 만드세요.</translation>
    </message>
</context>
<context>
    <name>orvane::app::VideoControls</name>
    <message>
        <source>Play</source>
        <comment>a video</comment>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>재생 위치</translation>
    </message>
</context>
<context>
    <name>orvane::app::WeekChart</name>
    <message>
        <source>Minutes by day</source>
        <translation>일별 시간(분)</translation>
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
        <translation>사용법: orvanectl 명령
실행 중인 Orvane을 조작합니다. 터미널과 키보드 단축키에서 사용합니다.

  start [NAME|ID]   타임라인 시작(이름이 없으면 선택된 타임라인)
  stop              중지
  skip-break        휴식 건너뛰기
  report            이번 주
  timelines [TEXT]  타임라인 목록 또는 이름에 TEXT가 들어간 타임라인
  show              Orvane 열기
  --help            이 도움말

종료 상태: 0 완료, 2 잘못된 사용법, 3 Orvane이 열려 있지 않음, 4 이미 타임라인이
실행 중, 5 시작할 타임라인 없음, 6 타임라인이 시작되지 않음.</translation>
    </message>
    <message>
        <source>Try &apos;orvanectl --help&apos;.</source>
        <translation>&apos;orvanectl --help&apos;를 실행해 보세요.</translation>
    </message>
    <message>
        <source>Orvane gave no list of timelines.</source>
        <translation>Orvane이 타임라인 목록을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>start takes one timeline, by name or id; put a name with blanks in quotes.</source>
        <translation>start에는 타임라인 하나를 이름이나 ID로 지정합니다. 공백이 있는 이름은 따옴표로 감싸세요.</translation>
    </message>
    <message>
        <source>No timeline is named &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;(이)라는 이름의 타임라인이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several timelines; give one of these names or ids:</source>
        <translation>&quot;%1&quot;에 해당하는 타임라인이 여러 개입니다. 다음 이름이나 ID 중 하나를 지정하세요:</translation>
    </message>
    <message>
        <source>timelines takes at most one text; put text with blanks in quotes.</source>
        <translation>timelines에는 텍스트를 하나까지만 지정할 수 있습니다. 공백이 있는 텍스트는 따옴표로 감싸세요.</translation>
    </message>
    <message>
        <source>A command is missing.</source>
        <translation>명령이 없습니다.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>알 수 없는 명령 &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 takes no arguments.</source>
        <translation>%1에는 인수가 없습니다.</translation>
    </message>
</context>
</TS>
