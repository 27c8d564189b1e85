// The sway workspace against a stand-in for sway's IPC socket: what it sends for each request
// of the guard, how it reads the tree and the events, how it keeps what it hid through bad
// input, a lost stream and a crash. The real sway is in tests/wayland/sway.
#include "platform/apps/installedapps.h"
#include "platform/wayland/sway/workspace_sway.h"

#include "fakes/fakesway.h"
#include "fakes/logtail.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace orvane::app;
using orvane::app::testing::FakeSway;
using orvane::app::testing::LogTail;

// Milliseconds for a single wait, not for a whole test.
constexpr int deadline = 10000;
// Two of the views below carry notesPid: one app with two windows, which are hidden and shown
// together.
constexpr qint32 notesPid = 9726, eyesPid = 9727, logoPid = 9728;

// One window as the tests describe it; treeOf turns it into a node. A non-empty xClass makes it an
// XWayland window and appId is then ignored. The workspace "__i3_scratch" puts it in the
// scratchpad.
struct View {
    qint64 id;
    qint32 pid;
    QString appId;       // native; else the X class below
    QString xClass = {}; // XWayland
    QString workspace = QStringLiteral("1");
    bool floating = false;
    bool focused = false;
    bool fullscreen = false;
};

// A tree as sway gives it: the scratchpad's output first, then one output per workspace.
QByteArray treeOf(const std::vector<View> &views) {
    // Keyed by workspace name. Looking up a workspace with no windows of one kind gives an empty
    // array, so the node lists are present even when empty.
    std::map<QString, QJsonArray> tiled, floating;
    // The scratchpad is listed even when no view is in it, so ordinary workspaces start at index
    // 1. windowEvent counts on that.
    QStringList workspaces{QStringLiteral("__i3_scratch")};
    for (const View &v : views) {
        QJsonObject node{
            {QStringLiteral("id"), double(v.id)},
            {QStringLiteral("type"), v.floating || v.workspace == QLatin1String("__i3_scratch")
                                         ? QStringLiteral("floating_con")
                                         : QStringLiteral("con")},
            {QStringLiteral("pid"), v.pid},
            {QStringLiteral("focused"), v.focused},
            {QStringLiteral("fullscreen_mode"), v.fullscreen ? 1 : 0},
            {QStringLiteral("nodes"), QJsonArray()},
            {QStringLiteral("floating_nodes"), QJsonArray()}};
        // The two kinds of window name themselves in different places: a native one in app_id, an
        // XWayland one in window_properties, with app_id null.
        if (v.xClass.isEmpty()) {
            node[QStringLiteral("shell")] = QStringLiteral("xdg_shell");
            node[QStringLiteral("app_id")] = v.appId;
        } else {
            node[QStringLiteral("shell")] = QStringLiteral("xwayland");
            node[QStringLiteral("app_id")] = QJsonValue::Null;
            node[QStringLiteral("window_properties")] =
                QJsonObject{{QStringLiteral("class"), v.xClass},
                            {QStringLiteral("instance"), v.xClass.toLower()}};
        }
        // Outputs follow the order in which the views first name their workspace, which fixes the
        // order the tests expect from runningApps().
        if (!workspaces.contains(v.workspace))
            workspaces << v.workspace;
        (v.floating || v.workspace == QLatin1String("__i3_scratch") ? floating : tiled)[v.workspace]
            .append(node);
    }
    QJsonArray outputs;
    for (const QString &ws : workspaces)
        outputs.append(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("output")},
            {QStringLiteral("nodes"),
             QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("workspace")},
                                    {QStringLiteral("name"), ws},
                                    {QStringLiteral("nodes"), tiled[ws]},
                                    {QStringLiteral("floating_nodes"), floating[ws]}}}}});
    return QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("root")},
                                     {QStringLiteral("nodes"), outputs}})
        .toJson(QJsonDocument::Compact);
}

// Tiled and focused, so putting it back needs "floating disable" after the move.
const View notes{9,     notesPid, QStringLiteral("org.example.Notes"), {}, QStringLiteral("1"),
                 false, true};
// Floating already, so putting it back needs the move alone.
const View notesSearch{11,  notesPid, QStringLiteral("org.example.Notes"), {}, QStringLiteral("1"),
                       true};
// Fullscreen, on a workspace whose name holds a space: it checks the extra fullscreen command and
// the quoting of the name.
const View eyes{8,     eyesPid, {},  QStringLiteral("XEyes"), QStringLiteral("2 web"),
                false, false,   true};
// In the scratchpad from the start without having been hidden by the workspace under test, so it
// must not be taken out again.
const View logo{7, logoPid, {}, QStringLiteral("XLogo"), QStringLiteral("__i3_scratch")};

// Gives the JSON of a window event about v. The view must be outside the scratchpad: its workspace
// is then the second output, index 1, whereas a scratchpad view would leave that index empty and
// the container without any fields.
QByteArray windowEvent(const char *change, const View &v) {
    const QJsonDocument tree = QJsonDocument::fromJson(treeOf({v}));
    // The one view, dug out of the tree just built.
    const QJsonObject node =
        tree.object()[QStringLiteral("nodes")][1][QStringLiteral("nodes")][0]
                     [v.floating ? QStringLiteral("floating_nodes") : QStringLiteral("nodes")][0]
                         .toObject();
    return QJsonDocument(QJsonObject{{QStringLiteral("change"), QLatin1String(change)},
                                     {QStringLiteral("container"), node}})
        .toJson(QJsonDocument::Compact);
}

// The command expected when a window returns. For 8 and "2 web" it ends in: container to workspace
// "2 web", the quotes keeping the name one argument. The flag stops sway's
// workspace_auto_back_and_forth setting from sending the window to the previous workspace when the
// named one is current.
QString moveBack(qint64 id, const QString &workspace) {
    return QStringLiteral("[con_id=%1] move --no-auto-back-and-forth container to workspace \"%2\"")
        .arg(id)
        .arg(workspace);
}

class SwayWorkspaceTest : public ::testing::Test {
protected:
    // Notes is the one app with a desktop entry, so the tests cover both an app found in the index
    // and apps that are not.
    void SetUp() override {
        const QString apps = entries.filePath(QStringLiteral("applications"));
        QDir().mkpath(apps);
        QFile f(apps + QStringLiteral("/org.example.Notes.desktop"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=Notes\nExec=notes\n");
        // Closed before the index is built, so that the whole entry is on disk by then.
        f.close();
        index = std::make_shared<DesktopEntryIndex>(QStringList{apps}, QStringLiteral("en_US"));
        record = state.filePath(QStringLiteral("orvane/hidden-sway-windows.json"));
        sway.setTree(treeOf({notes, notesSearch, eyes, logo}));
    }

    // Gives null after recording a failure, so callers assert on the result before using it. The
    // error is read just when the expectation fails, as gtest evaluates the streamed message only
    // then.
    std::unique_ptr<SwayWorkspace> open() {
        auto opened = SwayWorkspace::open(sway.path(), index, log.log(), record);
        EXPECT_TRUE(opened) << opened.error().message;
        return opened ? std::move(*opened) : nullptr;
    }

    // The commands sway got once it got any, waiting for them with the event loop running.
    QStringList commands() {
        // Stays empty if nothing arrives before the deadline. To show that a call sends nothing,
        // tests follow it with one that does send and compare the whole list.
        QStringList got;
        (void)QTest::qWaitFor(
            [&] {
                // Commands taken are not handed out again, so they are added to the list and the
                // next call starts with later ones.
                got += sway.takeCommands();
                return !got.isEmpty();
            },
            deadline);
        return got;
    }

    QTemporaryDir entries, state;
    std::shared_ptr<DesktopEntryIndex> index;
    QString record;
    FakeSway sway;
    LogTail log{LogArea::blocking};
};

TEST_F(SwayWorkspaceTest, ListsNativeAndXWaylandAppsByProcessWithTheirState) {
    auto ws = open();
    ASSERT_TRUE(ws);
    const auto apps = ws->runningApps();
    // Four windows but three apps, because both Notes windows belong to one process.
    ASSERT_EQ(apps.size(), 3u);
    EXPECT_EQ(apps[0].pid, logoPid); // the scratchpad comes first in sway's tree
    EXPECT_EQ(apps[0].appId, QStringLiteral("xlogo"));
    EXPECT_TRUE(apps[0].hidden);
    EXPECT_EQ(apps[1].pid, notesPid);
    EXPECT_EQ(apps[1].appId, QStringLiteral("org.example.Notes"));
    EXPECT_EQ(apps[1].name, QStringLiteral("Notes"));
    EXPECT_TRUE(apps[1].active);
    EXPECT_FALSE(apps[1].hidden);
    EXPECT_TRUE(apps[1].regular);
    EXPECT_EQ(apps[2].appId, QStringLiteral("xeyes"));
    EXPECT_EQ(apps[2].name, QStringLiteral("XEyes"));
    EXPECT_EQ(ws->frontmost()->pid, notesPid);
    // No window has this pid, so there is no app to give.
    EXPECT_FALSE(ws->app(4242));
}

TEST_F(SwayWorkspaceTest, HidesIntoTheScratchpadAndPutsBackWhereAndAsEachWindowWas) {
    auto ws = open();
    ASSERT_TRUE(ws);
    ws->hide(notesPid);
    EXPECT_EQ(commands(), (QStringList{QStringLiteral("[con_id=9] move scratchpad"),
                                       QStringLiteral("[con_id=11] move scratchpad")}));
    // The hidden state is waited for because it may follow the command by some turns of the event
    // loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws->app(notesPid)->hidden; }, deadline));
    ASSERT_TRUE(readSwayHiddenRecord(record).value());
    // Both windows are on disk while they are hidden, so a crash from here on would not lose them.
    EXPECT_EQ(readSwayHiddenRecord(record).value()->windows.size(), 2u);
    ws->hide(notesPid); // already hidden: nothing more to ask
    ws->hide(eyesPid);
    // Had the second hide of Notes sent anything, containers 9 and 11 would be in this list as
    // well.
    EXPECT_EQ(commands(), QStringList{QStringLiteral("[con_id=8] move scratchpad")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws->app(eyesPid)->hidden; }, deadline));

    // The scratchpad makes windows floating. Container 9 was tiled and is set back to tiling,
    // while 11 was floating before and stays so.
    ws->unhide(notesPid);
    EXPECT_EQ(commands(), (QStringList{moveBack(9, QStringLiteral("1")),
                                       QStringLiteral("[con_id=9] floating disable"),
                                       moveBack(11, QStringLiteral("1"))}));
    // Tiling comes back before fullscreen, so the window returns to its place in the layout and
    // then covers the screen.
    ws->unhide(eyesPid);
    EXPECT_EQ(commands(), (QStringList{moveBack(8, QStringLiteral("2 web")),
                                       QStringLiteral("[con_id=8] floating disable"),
                                       QStringLiteral("[con_id=8] fullscreen enable")}));
    // The last hidden window is back, so there is nothing left to record.
    EXPECT_FALSE(QFile::exists(record));

    ws->unhide(logoPid); // in the scratchpad by the user's doing: left there
    ws->unhide(notesPid);
    ws->activate(notesPid);
    // One focus command and no moves: the two unhide calls before it sent nothing. The focus goes
    // to container 9, not to the floating window 11.
    EXPECT_EQ(commands(), QStringList{QStringLiteral("[con_id=9] focus")});
}

TEST_F(SwayWorkspaceTest, NeverTouchesTheWindowsOfItsOwnProcess) {
    const qint32 own = qint32(QCoreApplication::applicationPid());
    sway.setTree(treeOf({{20, own, QStringLiteral("org.orvane.Orvane")}, notes}));
    auto ws = open();
    ASSERT_TRUE(ws);
    // The own process is still listed as an app; it is the requests on it that are ignored.
    ASSERT_TRUE(ws->app(own));
    ws->hide(own);
    ws->activate(own);
    ws->unhide(own);
    // The marker that ends the silence: its focus must be the sole command to arrive.
    ws->activate(notesPid);
    EXPECT_EQ(commands(), QStringList{QStringLiteral("[con_id=9] focus")});
}

TEST_F(SwayWorkspaceTest, ReportsActivationsLaunchesAndWindowsShownAgain) {
    auto ws = open();
    ASSERT_TRUE(ws);
    QSignalSpy activated(ws.get(), &Workspace::appActivated);
    QSignalSpy launched(ws.get(), &Workspace::appLaunched);
    QSignalSpy unhidden(ws.get(), &Workspace::appUnhidden);

    sway.event(0x80000003, windowEvent("focus", eyes));
    ASSERT_TRUE(activated.wait(deadline));
    EXPECT_EQ(activated.takeFirst()[0].toInt(), eyesPid);
    EXPECT_EQ(ws->frontmost()->pid, eyesPid);

    const View player{13, 5120, QStringLiteral("org.example.Player")};
    // The tree is changed before the event goes out, because the event can lead to a new read, and
    // a tree without the player would contradict it.
    sway.setTree(treeOf({notes, notesSearch, eyes, logo, player}));
    sway.event(0x80000003, windowEvent("new", player));
    ASSERT_TRUE(launched.wait(deadline));
    EXPECT_EQ(launched.takeFirst()[0].toInt(), 5120);

    // The user shows the hidden window from the scratchpad: it moves, and the tree read after
    // says where to.
    View shown = logo;
    // Both fields are needed: the workspace takes the view out of the scratchpad, and floating
    // tells windowEvent which node list to look in.
    shown.workspace = QStringLiteral("1");
    shown.floating = true;
    sway.setTree(treeOf({notes, notesSearch, eyes, shown, player}));
    sway.event(0x80000003, windowEvent("move", shown));
    ASSERT_TRUE(unhidden.wait(deadline));
    EXPECT_EQ(unhidden.takeFirst()[0].toInt(), logoPid);
    EXPECT_FALSE(ws->app(logoPid)->hidden);

    // As in sway, the tree no longer holds a closed window: a tree asked for before the close
    // event and answered after it does not bring the window back.
    sway.setTree(treeOf({notes, notesSearch, eyes, shown}));
    sway.event(0x80000003, windowEvent("close", player));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ws->app(5120); }, deadline));
}

// A blocked app's new window is hidden on the spot, before any tree said where it opened: the
// tree asked for before the move to the scratchpad tells, and it goes back there.
TEST_F(SwayWorkspaceTest, ANewWindowHiddenAtOnceGoesBackToTheWorkspaceItOpenedOn) {
    auto ws = open();
    ASSERT_TRUE(ws);
    const View player{13, 5120, QStringLiteral("org.example.Player"), {}, QStringLiteral("2 web")};
    // Hiding from inside the signal is the earliest a caller can do it, when the window's
    // workspace may not be known yet.
    QObject::connect(ws.get(), &Workspace::appLaunched, ws.get(),
                     [&](qint32 pid) { ws->hide(pid); });
    sway.setTree(treeOf({notes, notesSearch, eyes, logo, player}));
    sway.event(0x80000003, windowEvent("new", player));
    EXPECT_EQ(commands(), QStringList{QStringLiteral("[con_id=13] move scratchpad")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws->app(5120) && ws->app(5120)->hidden; }, deadline));
    // A second wait, because the app counts as hidden before the tree has told where its window
    // was. Calling unhide earlier could lack the workspace to go back to.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto hidden = ws->hiddenWindows();
            return hidden.size() == 1 && hidden[0].workspace == QStringLiteral("2 web");
        },
        deadline));
    ws->unhide(5120);
    EXPECT_EQ(commands(), (QStringList{moveBack(13, QStringLiteral("2 web")),
                                       QStringLiteral("[con_id=13] floating disable")}));
}

TEST_F(SwayWorkspaceTest, BadInputGetsAClearErrorAndLosesNothingHidden) {
    auto ws = open();
    ASSERT_TRUE(ws);
    ws->hide(notesPid);
    ASSERT_EQ(commands().size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws->app(notesPid)->hidden; }, deadline));
    // Trees are read again below, so they must show both windows in the scratchpad. Left on
    // workspace 1, they would look as if the user had shown them.
    View hiddenNotes = notes, hiddenSearch = notesSearch;
    hiddenNotes.workspace = hiddenSearch.workspace = QStringLiteral("__i3_scratch");
    hiddenNotes.focused = false;
    sway.setTree(treeOf({hiddenNotes, hiddenSearch, eyes, logo}));
    const auto before = ws->hiddenWindows();
    // Empties the log, so that the checks below see just what the bad input causes.
    log.messages();

    // A payload that is not JSON: that event is skipped, and the tree says what it would have.
    const int trees = sway.treeReads();
    sway.event(0x80000003, "{\"change\":\"focus\",\"container\":");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sway.treeReads() > trees; }, deadline));
    const QStringList skipped = log.messages();
    ASSERT_EQ(skipped.size(), 1);
    // Compared by its beginning, since the JSON parser's own words follow.
    EXPECT_TRUE(skipped[0].startsWith(QStringLiteral(
        "Ignored a window event from sway: sway sent a window event that is not JSON: ")))
        << skipped[0].toStdString();

    // Bytes that break the framing: a new connection and a fresh tree.
    sway.raw("garbage that is no i3-ipc header at all");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sway.connections() == 2; }, deadline));
    // One read answered the skipped event, so passing trees + 1 takes a further one, made after
    // the new connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sway.treeReads() > trees + 1; }, deadline));
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral("sway's IPC stream broke (sway sent a message without the "
                                         "i3-ipc magic); connecting again")});
    // Equal to the list from before both faults: neither the skipped event nor the new connection
    // changed what is remembered.
    EXPECT_EQ(ws->hiddenWindows(), before);
    EXPECT_TRUE(ws->app(notesPid)->hidden);

    ws->unhide(notesPid);
    // The latest tree shows container 9 as floating in the scratchpad, yet it is set back to
    // tiling: the state noted when it was hidden counts, not the present one.
    EXPECT_EQ(commands(), (QStringList{moveBack(9, QStringLiteral("1")),
                                       QStringLiteral("[con_id=9] floating disable"),
                                       moveBack(11, QStringLiteral("1"))}));
}

TEST_F(SwayWorkspaceTest, WindowsAnEarlierRunLeftHiddenComeBackAtTheNextStart) {
    View hiddenNotes = notes;
    hiddenNotes.workspace = QStringLiteral("__i3_scratch");
    sway.setTree(treeOf({hiddenNotes, eyes, logo}));
    // The record names this sway's socket, without which it would be dropped as another sway's.
    // Its workspace for container 9 is "2 web", not the usual "1", so the expected move can come
    // from nowhere but the record.
    ASSERT_TRUE(writeSwayHiddenRecord(
        record,
        {sway.path(),
         {{9, notesPid, QStringLiteral("org.example.Notes"), QStringLiteral("2 web"), false, false},
          // shown again by the user meanwhile, and closed: both left alone
          {8, eyesPid, QStringLiteral("xeyes"), QStringLiteral("1"), false, false},
          {30, 31, QStringLiteral("gone"), QStringLiteral("1"), false, false}}}));
    auto ws = open();
    ASSERT_TRUE(ws);
    EXPECT_EQ(commands(), (QStringList{moveBack(9, QStringLiteral("2 web")),
                                       QStringLiteral("[con_id=9] floating disable")}));
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral("Showing again what Orvane hid before it last stopped: "
                                         "org.example.Notes (container 9)")});
    // All three entries are settled, one shown and two left alone, so the record is done with.
    EXPECT_FALSE(QFile::exists(record));
}

TEST_F(SwayWorkspaceTest, ARecordOfAnotherSwayIsDroppedAndADamagedOneMovedAside) {
    // Container 7 and its pid match a window that really is in the scratchpad. The socket path
    // alone tells the record apart, and container ids mean nothing in another sway.
    ASSERT_TRUE(writeSwayHiddenRecord(
        record, {QStringLiteral("/run/user/1000/sway-ipc.1000.1.sock"),
                 {{7, logoPid, QStringLiteral("xlogo"), QStringLiteral("1"), false, false}}}));
    {
        // The inner block ends this workspace before the record is written anew, so the two runs
        // do not share the file.
        auto ws = open();
        ASSERT_TRUE(ws);
        EXPECT_EQ(log.messages(),
                  QStringList{
                      QStringLiteral("Dropped the record of 1 hidden windows of an earlier sway")});
        EXPECT_FALSE(QFile::exists(record));
    }
    // QFile creates no folders; this one exists since the record was written above.
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"version\":1,");
    f.close();
    auto ws = open();
    ASSERT_TRUE(ws);
    const QString aside = state.filePath(QStringLiteral("orvane/hidden-sway-windows.broken.json"));
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral("the record of hidden windows was damaged; it was moved "
                                         "to ") +
                          aside});
    EXPECT_TRUE(QFile::exists(aside));
    ws->activate(notesPid);
    // No move of container 7 comes before the focus, which shows that the dropped record had no
    // effect in either run.
    EXPECT_EQ(commands(), QStringList{QStringLiteral("[con_id=9] focus")});
}

TEST_F(SwayWorkspaceTest, AnOrderlyEndPutsBackWhatItHid) {
    auto ws = open();
    ASSERT_TRUE(ws);
    ws->hide(eyesPid);
    ASSERT_EQ(commands().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws->app(eyesPid)->hidden; }, deadline));
    // The destructor itself sends the commands. Nothing else asks for the window to be shown.
    ws.reset();
    EXPECT_EQ(commands(), (QStringList{moveBack(8, QStringLiteral("2 web")),
                                       QStringLiteral("[con_id=8] floating disable"),
                                       QStringLiteral("[con_id=8] fullscreen enable")}));
    EXPECT_FALSE(QFile::exists(record));
}

TEST_F(SwayWorkspaceTest, ALostConnectionIsSaidOnceAndKeepsTheRecordForTheNextStart) {
    auto ws = open();
    ASSERT_TRUE(ws);
    ws->hide(eyesPid);
    ASSERT_EQ(commands().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws->app(eyesPid)->hidden; }, deadline));
    // Drains the log so that the loss must be reported exactly once below.
    log.messages();
    sway.drop();
    // With the stream gone nothing is known of other apps, so the list empties.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws->runningApps().empty(); }, deadline));
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral("Lost the connection to sway (sway closed its IPC "
                                         "socket): other apps are no longer hidden")});
    // Asked after the loss, this must neither send a command nor add Notes to the record.
    ws->hide(notesPid);
    ws.reset();
    // Taken directly, since commands() would wait out the whole deadline for a list that should
    // stay empty.
    EXPECT_TRUE(sway.takeCommands().isEmpty());
    ASSERT_TRUE(readSwayHiddenRecord(record).value());
    // One window, the one hidden before the loss. It could not be shown again, so its entry stays
    // even though the workspace ended in order.
    EXPECT_EQ(readSwayHiddenRecord(record).value()->windows.size(), 1u);
}

TEST(SwayWorkspaceOpen, SaysWhySwayCannotBeReached) {
    LogTail log(LogArea::blocking);
    QTemporaryDir dir;
    // Both calls fail before an index or a record is needed, so null and empty arguments will do.
    const auto unset = SwayWorkspace::open({}, nullptr, log.log(), {});
    ASSERT_FALSE(unset);
    EXPECT_EQ(unset.error().message, "SWAYSOCK is not set");
    const QString path = dir.filePath(QStringLiteral("sway-ipc.sock"));
    const auto missing = SwayWorkspace::open(path, nullptr, log.log(), {});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, orvane::Error::Kind::serviceFailed);
    // rfind with position 0 matches at the start alone, which makes this a test of the prefix; the
    // system's own error text follows it.
    EXPECT_EQ(missing.error().message.rfind(
                  "cannot connect to sway's IPC socket " + path.toStdString() + ": ", 0),
              0u)
        << missing.error().message;
}

} // namespace
