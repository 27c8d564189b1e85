// The panels on a real X desktop: Xvfb with two monitors and openbox (tools/with-desktop.sh),
// real X clients, and a stand-in for logind on the private system bus.
#include "fakes/logtail.h"
#include "panels/placeholder.h"
#include "panels/xprobe.h"
#include "platform/panels/cuepanel.h"
#include "platform/panels/noticepanel.h"
#include "platform/panels/overlaybreakpresenter.h"
#include "platform/panelsfactory.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

namespace orvane::app {
namespace testing {

// Owns org.freedesktop.login1 on the bus that stands in for the system bus and answers
// Inhibit with the writing end of a pipe, so the test sees when the hold is given back.
class FakeLogind final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // The arguments of the latest Inhibit call in the order what, who, why, mode; tests read them
    // by index.
    QStringList lastCall;
    // Never set back, and the object is shared by the whole suite, so a test compares with the
    // value it read at its start.
    int calls = 0;
    // Reading end of the latest pipe, owned here; -1 until a hold has been handed out.
    int readEnd = -1;

    ~FakeLogind() override {
        if (readEnd >= 0)
            ::close(readEnd);
    }
    // The other end closed: every copy of the descriptor we handed out is gone.
    bool released() const {
        if (readEnd < 0)
            return false;
        // A timeout of 0 only looks and does not block. Nothing is written to the pipe, so the one
        // event to come is POLLHUP, which poll() reports once no writing end is open in any
        // process, whatever events were asked for.
        pollfd p{readEnd, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
    }

public slots:
    // Called over D-Bus: the slot's name and signature are the method that callers see, so neither
    // can be changed freely. The call is recorded before the pipe is made and counts even if that
    // fails, in which case an invalid descriptor goes back.
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode) {
        ++calls;
        lastCall = {what, who, why, mode};
        int fds[2];
        if (::pipe(fds) != 0)
            return {};
        // Only the newest hold is followed; a second call drops the reading end of the first, so
        // released() then says nothing about that one.
        if (readEnd >= 0)
            ::close(readEnd);
        readEnd = fds[0];
        // The constructor duplicates the descriptor. Ours has to be closed as well, or this
        // process would keep a writing end open and released() would never turn true.
        QDBusUnixFileDescriptor out(fds[1]); // keeps a copy of its own
        ::close(fds[1]);
        return out;
    }
};

} // namespace testing

namespace {

using testing::FakeLogind;
using testing::LogTail;
using testing::Placeholder;
using testing::XProbe;

const QColor primaryColour(30, 110, 220);
const QColor otherColour(230, 120, 30);

// qWaitFor() runs the event loop while it waits. That is needed for more than time to pass: the
// panels' timers, X events and the calls to FakeLogind, which lives in this thread, are all
// handled there. The timeout is only an upper limit, and the result is whether the condition came
// true.
bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
    return QTest::qWaitFor(condition, ms);
}

// winId() creates the native window if there is none yet. The cast holds only on the xcb platform,
// which SetUpTestSuite() insists on.
xcb_window_t windowOf(QWidget *w) {
    return static_cast<xcb_window_t>(w->winId());
}

// Beside the test program in the build folder, to be looked at after a run.
QString shotPath(const QString &name) {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
    folder.mkpath(QStringLiteral("."));
    return folder.absoluteFilePath(name);
}

class PanelsDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static QTemporaryDir state; // the log, away from the user's own
        // Set before SetUp() makes the backends and the log. Being static, the folder outlives the
        // suite and is removed when the program ends.
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        bus_ = new QDBusConnection(QDBusConnection::connectToBus(
            qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("fake-logind")));
        ASSERT_TRUE(bus_->isConnected()) << "run inside tools/with-desktop.sh";
        logind_ = new FakeLogind;
        // The object is registered before the service name, so that whoever sees the name can
        // already call it.
        ASSERT_TRUE(bus_->registerObject(QStringLiteral("/org/freedesktop/login1"), logind_,
                                         QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus_->registerService(QStringLiteral("org.freedesktop.login1")));
    }
    static void TearDownTestSuite() {
        // The reverse order: the name goes first, so no new caller finds the service while its
        // object is deleted.
        bus_->unregisterService(QStringLiteral("org.freedesktop.login1"));
        delete logind_;
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
        delete bus_;
    }

    void SetUp() override {
        ASSERT_TRUE(x.ok());
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "two monitors";
        backends = makePanelBackends(log.log());
        overlay = makeOverlayBreakPresenter(
            backends,
            [this](bool isPrimary) {
                auto *p =
                    new Placeholder(isPrimary ? QStringLiteral("Break") : QStringLiteral("Reduced"),
                                    isPrimary ? primaryColour : otherColour);
                (isPrimary ? primaryContent : otherContent) = p;
                return p;
            },
            log.log());
    }
    void TearDown() override {
        overlay.reset();
        for (QProcess *client : clients) {
            client->terminate();
            client->waitForFinished(3000);
            delete client;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Starts an ordinary X client and waits until the window manager manages it.
    xcb_window_t startClient(const QStringList &arguments) {
        // The windows there were before the client starts: on a busy machine it can map its
        // window before this thread looks again.
        const auto before = x.stacking();
        auto *process = new QProcess;
        // Listed before it is started, so TearDown() also deletes a process that failed to start.
        clients.push_back(process);
        process->start(QStringLiteral("xlogo"), arguments);
        if (!process->waitForStarted(5000))
            return XCB_WINDOW_NONE;
        xcb_window_t found = XCB_WINDOW_NONE;
        waitFor([&] {
            // A window is the client's if it was not there before, is viewable and has xlogo in
            // its WM_CLASS, which holds two names separated by a null character. The class alone
            // would not do, since an earlier xlogo may still be open.
            for (xcb_window_t w : x.stacking())
                if (std::find(before.begin(), before.end(), w) == before.end() &&
                    x.wmClass(w).split('\0').contains("xlogo") && x.viewable(w))
                    found = w;
            return found != XCB_WINDOW_NONE;
        });
        return found;
    }

    // Whether every panel is managed, covers its screen and lies above `client`.
    bool coveredAbove(xcb_window_t client) {
        const auto panels = overlay->panels();
        // Differs for a while when a monitor comes or goes, until the presenter has rebuilt its
        // panels.
        if (panels.size() != QGuiApplication::screens().size())
            return false;
        const auto stack = x.stacking();
        // The stacking list runs from bottom to top, so a panel found earlier than the client lies
        // under it. A client that is not in the list, such as XCB_WINDOW_NONE, drops that
        // comparison, and only management, visibility and geometry are checked.
        const auto clientAt = std::find(stack.begin(), stack.end(), client);
        for (int i = 0; i < panels.size(); ++i) {
            const xcb_window_t w = windowOf(panels[i]);
            const auto at = std::find(stack.begin(), stack.end(), w);
            if (at == stack.end() || (clientAt != stack.end() && at < clientAt) || !x.viewable(w) ||
                x.geometry(w) != QGuiApplication::screens()[i]->geometry())
                return false;
        }
        return true;
    }

    XProbe x;
    LogTail log{LogArea::breaks};
    PanelBackends backends;
    std::unique_ptr<OverlayBreakPresenter> overlay;
    QPointer<Placeholder> primaryContent;
    QPointer<Placeholder> otherContent;
    std::vector<QProcess *> clients;

    // Pointers filled in SetUpTestSuite(), because static objects would be built before main() has
    // made the QApplication.
    static inline QDBusConnection *bus_ = nullptr;
    static inline FakeLogind *logind_ = nullptr;
};

TEST_F(PanelsDesktop, OnePanelPerScreenCoversItAboveOrdinaryWindowsOnEveryDesktop) {
    // The client covers x from 1700 to 2200 and the second monitor starts at 1920, so 280 of its
    // 500 columns lie there.
    const xcb_window_t before =
        startClient({QStringLiteral("-geometry"), QStringLiteral("500x400+1700+200")});
    ASSERT_NE(before, XCB_WINDOW_NONE);
    // The user works in it: the main screen is the one it lies on (mostly the second).
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QString::number(before)});
    ASSERT_TRUE(waitFor([&] { return x.active() == before; }));

    overlay->present(movement::TimerOnly{60}, Strictness::gentle, makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(waitFor([&] { return coveredAbove(before); })) << "covering both screens";
    ASSERT_TRUE(primaryContent && otherContent);
    EXPECT_TRUE(waitFor([&] { return x.active() == windowOf(primaryContent->window()); }))
        << "the main screen's panel is active";
    EXPECT_EQ(primaryContent->screen(), QGuiApplication::screens()[1])
        << "the main screen is the one holding the active window";

    // A window opened during the break stays below the panels.
    const xcb_window_t later =
        startClient({QStringLiteral("-geometry"), QStringLiteral("400x300+300+300")});
    ASSERT_NE(later, XCB_WINDOW_NONE);
    ASSERT_TRUE(waitFor([&] { return coveredAbove(later); })) << "above a window opened later";

    const auto panels = overlay->panels();
    for (QWidget *panel : panels) {
        const xcb_window_t w = windowOf(panel);
        EXPECT_EQ(x.desktop(w), 0xFFFFFFFFu) << "on every desktop";
        EXPECT_TRUE(x.hasState(w, "_NET_WM_STATE_SKIP_TASKBAR"));
        EXPECT_TRUE(x.hasState(w, "_NET_WM_STATE_ABOVE"));
    }
    EXPECT_TRUE(waitFor([&] { return x.active() == windowOf(primaryContent->window()); }))
        << "the focus comes back to the break";

    // What the user sees on each screen: the panel's content, nothing of xlogo.
    for (int i = 0; i < 2; ++i) {
        QScreen *screen = QGuiApplication::screens()[i];
        const bool isMain = panels[i] == primaryContent->window();
        // A window can be viewable before its content is painted, so screenshots are taken until
        // the expected colour appears.
        ASSERT_TRUE(waitFor([&] {
            const QImage shot = screen->grabWindow(0).toImage();
            return shot.pixelColor(shot.width() / 2, 20) == (isMain ? primaryColour : otherColour);
        })) << "screen "
            << i;
        const QImage shot = screen->grabWindow(0).toImage();
        shot.save(shotPath(QStringLiteral("break-screen-%1.png").arg(i + 1)));
        // Holds with a device pixel ratio of 1, where image pixels and screen coordinates are the
        // same; the points below count on that too.
        EXPECT_EQ(shot.size(), screen->geometry().size());
        const QColor expected = isMain ? primaryColour : otherColour;
        for (const QPoint p : {QPoint(5, 5), QPoint(shot.width() - 5, shot.height() - 5),
                               QPoint(350, 350) /* where the later xlogo lies on screen 1 */})
            EXPECT_EQ(shot.pixelColor(p), expected)
                << "screen " << i << " at " << p.x() << "," << p.y();
    }

    overlay->dismiss();
    ASSERT_TRUE(waitFor([&] {
        for (QWidget *panel : panels)
            if (x.viewable(windowOf(panel)))
                return false;
        return true;
    }));
}

// While a break is up the window manager names one of its panels as the active window, and
// may go on naming it for a moment once the break is taken down; openbox does so after a
// skipped break more often than not. Where the next cue goes is then the pointer's, not the
// panel's.
TEST_F(PanelsDesktop, ABreakPanelNamedActiveDoesNotSayWhereTheUserWorks) {
    const xcb_window_t work =
        startClient({QStringLiteral("-geometry"), QStringLiteral("500x400+300+200")});
    ASSERT_NE(work, XCB_WINDOW_NONE);
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QString::number(work),
                       QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("500")});
    QScreen *first = QGuiApplication::screens()[0];
    // Both are waited for because the main screen can come from the active window or from the
    // pointer; with both on the first screen, a later answer naming the second could only come
    // from the break's panel.
    ASSERT_TRUE(waitFor(
        [&] { return x.active() == work && QGuiApplication::screenAt(QCursor::pos()) == first; }));
    const auto mainScreen = [&] {
        QScreen *screen = backends.platform->mainScreen();
        return screen ? screen->name().toStdString() : std::string();
    };
    ASSERT_EQ(mainScreen(), first->name().toStdString());

    overlay->present(movement::TimerOnly{60}, Strictness::gentle, makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(waitFor([&] { return coveredAbove(work); }));
    ASSERT_TRUE(otherContent);
    const xcb_window_t other = windowOf(otherContent->window());
    ASSERT_EQ(otherContent->screen(), QGuiApplication::screens()[1]);

    // Forces what the window manager does only at times. The panel is on the second screen, so
    // taking it for the user's window would move the answer there.
    x.nameActive(other);
    EXPECT_EQ(mainScreen(), first->name().toStdString()) << "while the break is up";

    overlay->dismiss();
    ASSERT_TRUE(otherContent) << "fading out";
    x.nameActive(other);
    EXPECT_EQ(mainScreen(), first->name().toStdString()) << "just after the break was taken down";
}

TEST_F(PanelsDesktop, AClickOnTheOtherScreensPanelReachesItsContent) {
    overlay->present(movement::TimerOnly{60}, Strictness::gentle, makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(waitFor([&] { return coveredAbove(XCB_WINDOW_NONE); }));
    ASSERT_TRUE(otherContent);
    const QRect area = otherContent->window()->geometry();
    const QPoint target = area.center();
    // A click made through the X server, not by Qt, so it passes the window manager, which could
    // use it up to activate the panel.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(target.x()),
                       QString::number(target.y()), QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return otherContent && otherContent->presses == 1; }))
        << "the first click is not spent on focusing the panel";
}

TEST_F(PanelsDesktop, AStrictBreakHoldsTheKeyboardAndShutdownUntilDismissed) {
    // If something else held the keyboard already, finding it taken later would prove nothing.
    ASSERT_TRUE(x.keyboardIsFree());
    const int callsBefore = logind_->calls;
    overlay->present(movement::TimerOnly{60}, Strictness::strict, makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(waitFor([&] { return coveredAbove(XCB_WINDOW_NONE); }));
    EXPECT_TRUE(waitFor([&] { return !x.keyboardIsFree(); })) << "the keyboard is taken";
    // The hold is only there once logind's answer has come back over the bus, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return backends.inhibitor->isHeld(); }));
    EXPECT_EQ(logind_->calls, callsBefore + 1);
    EXPECT_EQ(logind_->lastCall.value(0), QStringLiteral("shutdown:sleep"));
    EXPECT_EQ(logind_->lastCall.value(1), QStringLiteral("Orvane"));
    EXPECT_EQ(logind_->lastCall.value(3), QStringLiteral("block"));
    EXPECT_FALSE(logind_->released());

    overlay->dismiss();
    EXPECT_TRUE(waitFor([&] { return x.keyboardIsFree(); })) << "the keyboard is given back";
    // The descriptor was copied on its way over the bus; the pipe hangs up only when the last copy
    // is closed, which can take a moment after dismiss().
    EXPECT_TRUE(waitFor([&] { return logind_->released(); })) << "the hold is given back";
    EXPECT_FALSE(backends.inhibitor->isHeld());
}

TEST_F(PanelsDesktop, AMonitorUnpluggedDuringABreakLeavesOnePanelThatComesBackWithIt) {
    overlay->present(movement::TimerOnly{60}, Strictness::gentle, makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(waitFor([&] { return coveredAbove(XCB_WINDOW_NONE); }));

    ASSERT_EQ(QProcess::execute(QStringLiteral("xrandr"),
                                {QStringLiteral("--delmonitor"), QStringLiteral("DESK-2")}),
              0);
    // Kept in a variable and asserted only after the monitor is back: an assertion here would
    // return at once and leave the later tests with one screen.
    const bool one = waitFor([&] {
        return QGuiApplication::screens().size() == 1 && overlay->panels().size() == 1 &&
               coveredAbove(XCB_WINDOW_NONE);
    });
    // The monitor is 1280 by 1024 pixels and 338 by 271 millimetres, placed at x 1920, y 0; none
    // says that no output belongs to it.
    QProcess::execute(QStringLiteral("xrandr"),
                      {QStringLiteral("--setmonitor"), QStringLiteral("DESK-2"),
                       QStringLiteral("1280/338x1024/271+1920+0"), QStringLiteral("none")});
    ASSERT_TRUE(one) << "rebuilt for the remaining screen";
    ASSERT_TRUE(waitFor([&] {
        return QGuiApplication::screens().size() == 2 && coveredAbove(XCB_WINDOW_NONE);
    })) << "and again for both";
    EXPECT_TRUE(primaryContent);
}

TEST_F(PanelsDesktop, TheCueLetsClicksThroughAndNeitherItNorTheNoticeTakesTheFocus) {
    // The user's window, under where the cue hangs.
    QWidget *below = new Placeholder(QStringLiteral("user's window"), Qt::darkGreen, {600, 300});
    // Declared before the cue and the notice, so it is destroyed after them; it also cleans up
    // when an assertion returns early.
    std::unique_ptr<QWidget> owner(below);
    below->setWindowTitle(QStringLiteral("user's window"));
    QScreen *main = QGuiApplication::screens()[0];
    // Half of its width of 600 left of the centre and at the top of the available area, which is
    // where the cue hangs too.
    below->move(main->availableGeometry().center().x() - 300, main->availableGeometry().y());
    below->show();
    below->activateWindow();
    ASSERT_TRUE(
        waitFor([&] { return x.active() == windowOf(below) && x.viewable(windowOf(below)); }));
    EXPECT_EQ(backends.platform->mainScreen(), main);

    CuePanel cue(
        [](const MoodCueInfo &info) {
            return new Placeholder(info.word, Qt::black,
                                   CuePanel::islandSize.grownBy(CuePanel::padding));
        },
        backends.platform, backends.timers);
    MoodCueInfo info;
    info.mood = Mood::away; // stays 4.5 seconds: long enough to click through it
    info.word = QStringLiteral("Focus");
    cue.show(info);
    QWidget *panel = cue.panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(waitFor([&] { return x.viewable(windowOf(panel)); }));
    // A point inside the island and not in the padding, so that the click meets the visible part
    // of the cue.
    const QPoint island = panel->geometry().topLeft() +
                          QPoint(CuePanel::padding.left() + 150, CuePanel::padding.top() + 30);
    const QPoint onBelow = below->mapFromGlobal(island);
    ASSERT_TRUE(below->rect().contains(onBelow)) << "the cue lies over the window";
    ASSERT_TRUE(waitFor([&] {
        const QImage shot = main->grabWindow(0).toImage();
        return shot.pixelColor(island) == QColor(Qt::black);
    })) << "the cue is on screen over the window";
    main->grabWindow(0, panel->x() - 100, 0, panel->width() + 200, panel->height() + 100)
        .save(shotPath(QStringLiteral("cue.png")));

    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(island.x()),
                       QString::number(island.y()), QStringLiteral("click"), QStringLiteral("1")});
    auto *placeholder = static_cast<Placeholder *>(below);
    EXPECT_TRUE(waitFor([&] { return placeholder->presses == 1; })) << "the click went through";
    EXPECT_EQ(x.active(), windowOf(below)) << "the cue took no focus";

    NoticePanel notice(
        [](const BlockedNoticeContent &c) {
            return new Placeholder(c.appName, Qt::darkRed, {360, 110});
        },
        backends.platform, backends.timers);
    BlockedNoticeContent blocked;
    blocked.appName = QStringLiteral("Blocked");
    notice.show(blocked);
    ASSERT_TRUE(notice.panel());
    ASSERT_TRUE(waitFor([&] { return x.viewable(windowOf(notice.panel())); }));
    ASSERT_TRUE(x.windowManagerCaughtUp()); // a focus change, if any, would have come by now
    EXPECT_EQ(x.active(), windowOf(below)) << "the notice took no focus";
    main->grabWindow(0, notice.panel()->x() - 100, 0, notice.panel()->width() + 200, 200)
        .save(shotPath(QStringLiteral("notice.png")));
    const xcb_window_t w = windowOf(notice.panel());
    EXPECT_EQ(x.desktop(w), 0xFFFFFFFFu) << "on every desktop";
    // The property is a list in order of preference, so the type that counts is the first.
    const auto types = x.cardinals(w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), x.atom("_NET_WM_WINDOW_TYPE_NOTIFICATION"));

    // The window manager forgets a hidden window's desktop; the next notice is sticky again.
    notice.hide();
    ASSERT_TRUE(waitFor([&] { return !x.viewable(w); }));
    blocked.appName = QStringLiteral("Again");
    notice.show(blocked);
    // The same window id is waited for: the notice hides its panel and shows it again instead of
    // making a new one.
    ASSERT_TRUE(waitFor([&] { return x.viewable(w); }));
    EXPECT_TRUE(waitFor([&] { return x.desktop(w) == 0xFFFFFFFFu; }));
}

TEST_F(PanelsDesktop, ANoticeTheWindowManagerTakesOffEveryDesktopIsPutBack) {
    NoticePanel notice(
        [](const BlockedNoticeContent &c) {
            return new Placeholder(c.appName, Qt::darkRed, {360, 110});
        },
        backends.platform, backends.timers);
    BlockedNoticeContent blocked;
    blocked.appName = QStringLiteral("Blocked");
    notice.show(blocked);
    ASSERT_TRUE(notice.panel());
    const xcb_window_t w = windowOf(notice.panel());
    ASSERT_TRUE(waitFor([&] { return x.viewable(w) && x.desktop(w) == 0xFFFFFFFFu; }));

    // What a withdrawal the window manager handles late leaves behind: the panel on one
    // desktop. The panel asks to be on every desktop again, a second change.
    x.watch(w);
    // Asks the window manager to move the window to desktop 0; the 2 marks the request as coming
    // from a pager, that is from the user.
    x.send(w, "_NET_WM_DESKTOP", {0, 2});
    // The count matters: the desktop alone would look right before the window manager has acted on
    // the message. The move to desktop 0 is the first change, the way back the second.
    EXPECT_TRUE(waitFor([&] {
        return x.changes(w, "_NET_WM_DESKTOP") >= 2 && x.desktop(w) == 0xFFFFFFFFu;
    })) << "changes seen: "
        << x.changes(w, "_NET_WM_DESKTOP");
}

} // namespace
} // namespace orvane::app

#include "panels_desktop_test.moc"
