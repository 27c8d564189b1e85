// The guard on a real X desktop (Xvfb + openbox from tools/with-desktop.sh) with real clients
// from x11-apps. The guard's clock never fires by itself here, so everything it does after
// apply() comes from the desktop's notifications, not from the sweep.
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/guard/guardfactory.h"
#include "platform/x11/workspace_x11.h"

#include "fakes/guardfixture.h"
#include "xdesk.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 10000; // ms; generous, the usual answer takes a few
constexpr quint32 normal = 1, iconic = 3;

class GuardDesktop : public GuardFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(desk.ok()) << "run inside tools/with-desktop.sh";
        // xcalc is known by an installed entry under an id of its own; the others go by class.
        ASSERT_NO_FATAL_FAILURE(installEntries(
            {{QStringLiteral("org.example.Calculator"),
              "[Desktop Entry]\nType=Application\nName=Calculator\nName[de]=Rechner\n"
              "StartupWMClass=XCalc\nExec=xcalc\n"}},
            QStringLiteral("de_DE")));
    }

    void TearDown() override { dropGuard(); }

    // Starts a client and waits until the window manager lists its window and, unless the
    // guard may hide it at once, shows it.
    xcb_window_t start(const QString &program, bool mayBeHidden = false) {
        clients.push_back(std::make_unique<XClient>(
            program, QStringList{QStringLiteral("-geometry"), QStringLiteral("120x120")}));
        XClient &c = *clients.back();
        std::optional<xcb_window_t> w;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return (w = desk.windowOf(c.pid())) && (mayBeHidden || desk.wmState(*w) == normal);
            },
            deadline))
            << program.toStdString();
        if (!w)
            return 0;
        desk.watch(*w);
        return *w;
    }

    void makeGuard() {
        auto opened = X11Workspace::open({}, index, log.log());
        ASSERT_TRUE(opened) << opened.error().message;
        workspace = opened->get();
        adoptWorkspace(std::move(*opened));
    }

    // Waits until every window listed has the state.
    bool waitState(std::initializer_list<xcb_window_t> windows, quint32 state) {
        return waitEach(
            windows, [&](xcb_window_t w) { return desk.wmState(w) == state; }, deadline);
    }

    // Waits on the desk's own connection without running the event loop, so the workspace
    // reads nothing meanwhile and gets what happened in one batch later.
    bool waitUnread(const std::function<bool()> &done) {
        QDeadlineTimer timer(deadline);
        while (!done())
            if (timer.hasExpired())
                return false;
        return true;
    }

    // Activates a hidden window on the desk's connection alone, asking again when the window
    // manager provably dropped the request; true once the window is shown.
    bool showUnread(xcb_window_t w) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            desk.activate(w);
            desk.startBarrier();
            // Once the barrier passed, the window manager has acted on the activation. Each
            // look at the state is a round trip, so this waits on the server, not the processor.
            if (!waitUnread([&] { return desk.wmState(w) == normal || desk.barrierPassed(); }))
                return false;
            if (desk.wmState(w) == normal)
                return true;
        }
        return false;
    }

    // Waits until the window manager handled everything asked of it so far.
    bool settle() {
        workspace->sync();
        desk.startBarrier();
        return QTest::qWaitFor([&] { return desk.barrierPassed(); }, deadline);
    }

    // Activates a hidden window; true once the window manager showed it and the guard hid it
    // again. The guard's timers never fire here, so only its reaction to the desktop's events
    // can hide it; how fast that is, is for bench/guard_bench.cpp to say.
    bool bouncesBack(xcb_window_t w) {
        desk.stateChanges();
        std::vector<XDesk::StateChange> seen;
        // Under load the window manager may drop an activation that follows the last one too
        // closely; ask again, up to three times, when it provably did nothing.
        for (int attempt = 0; attempt < 3 && seen.empty(); ++attempt) {
            desk.activate(w);
            desk.startBarrier();
            const bool settled = QTest::qWaitFor(
                [&] {
                    // The barrier first: every change the window manager made before it is
                    // then among the changes taken next.
                    const bool passed = desk.barrierPassed();
                    for (const XDesk::StateChange &s : desk.stateChanges())
                        if (s.window == w)
                            seen.push_back(s);
                    if (seen.empty())
                        return passed;
                    return seen.size() >= 2 && desk.wmState(w) == iconic;
                },
                deadline);
            if (!settled)
                return false;
        }
        return seen.size() >= 2;
    }

    XDesk desk;
    std::vector<std::unique_ptr<XClient>> clients;
    X11Workspace *workspace = nullptr;
};

TEST_F(GuardDesktop, OnlyAppsHidesTheOthersKeepsTheAllowedOneAndNeverOurOwnWindow) {
    const xcb_window_t logo = start(QStringLiteral("xlogo"));
    const xcb_window_t eyes = start(QStringLiteral("xeyes"));
    const xcb_window_t clockWin = start(QStringLiteral("xclock"));
    QWidget own; // a window of this process, under an id no block lists
    own.resize(100, 100);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    std::optional<xcb_window_t> ownWin;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bool(ownWin = desk.windowOf(QCoreApplication::applicationPid())); },
        deadline));
    desk.watch(*ownWin);
    makeGuard();

    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {"xlogo"}));
    EXPECT_TRUE(waitState({eyes, clockWin}, iconic));
    ASSERT_TRUE(settle());
    EXPECT_EQ(desk.wmState(logo), normal);
    EXPECT_EQ(desk.wmState(*ownWin), normal);

    // The user brings our own window to the front: still left alone.
    desk.activate(*ownWin);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.activeWindow() == *ownWin; }, deadline));
    ASSERT_TRUE(settle());
    EXPECT_EQ(desk.wmState(*ownWin), normal);

    const auto apps = workspace->runningApps();
    const auto logoApp = std::find_if(apps.begin(), apps.end(), [](const WorkspaceApp &a) {
        return a.appId == QStringLiteral("xlogo");
    });
    ASSERT_NE(logoApp, apps.end());
    EXPECT_EQ(logoApp->name, QStringLiteral("XLogo"));
    EXPECT_TRUE(logoApp->regular);
}

TEST_F(GuardDesktop, ReactivatingAHiddenClientHidesItAgainAtOnce) {
    start(QStringLiteral("xlogo"));
    const xcb_window_t eyes = start(QStringLiteral("xeyes")); // never takes the focus
    makeGuard();
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {"xlogo"}));
    ASSERT_TRUE(waitState({eyes}, iconic));

    for (int round = 0; round < 3; ++round)
        ASSERT_TRUE(bouncesBack(eyes)) << "round " << round;
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().appId, QStringLiteral("xeyes"));
    EXPECT_EQ(reports.front().appName, QStringLiteral("XEyes"));
}

// The window manager iconifies a window at our request and the user brings it back before the
// workspace read either change: the workspace still reports the window as shown again, and
// hides it again at once.
TEST_F(GuardDesktop, AWindowShownAgainBeforeItsIconicStateWasReadIsReported) {
    const xcb_window_t eyes = start(QStringLiteral("xeyes"));
    auto opened = X11Workspace::open({}, index, log.log());
    ASSERT_TRUE(opened) << opened.error().message;
    auto ws = std::move(*opened);
    const qint32 pid = qint32(clients[0]->pid());
    std::vector<qint32> shown;
    QObject::connect(ws.get(), &Workspace::appUnhidden, [&](qint32 p) { shown.push_back(p); });

    ws->hide(pid);
    ASSERT_TRUE(waitUnread([&] { return desk.wmState(eyes) == iconic; }));
    ASSERT_TRUE(showUnread(eyes));
    ws->sync();
    EXPECT_EQ(shown, std::vector<qint32>{pid});
    ASSERT_TRUE(ws->app(pid));
    EXPECT_FALSE(ws->app(pid)->hidden);

    ws->hide(pid); // no earlier request stands in the way
    EXPECT_TRUE(waitState({eyes}, iconic));
}

TEST_F(GuardDesktop, ANewWindowOfABlockedAppIsHiddenAtOnce) {
    start(QStringLiteral("xlogo"));
    makeGuard();
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {"xlogo"}));
    const xcb_window_t late = start(QStringLiteral("xclock"), true);
    ASSERT_TRUE(late);
    EXPECT_TRUE(waitState({late}, iconic));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].appId, QStringLiteral("xclock"));
}

// The window manager gives the focus to an app at the very moment the block begins (the
// popover that started it closes and the app in front before gets the focus back), and the
// workspace reads that only after the block's first sweep asked to hide the app: hiding it
// then is the block beginning, not a try of the user's.
TEST_F(GuardDesktop, AnAppThatCameToTheFrontAsTheBlockBeganIsHiddenWithoutATry) {
    const xcb_window_t calc = start(QStringLiteral("xcalc"));
    const xcb_window_t logo = start(QStringLiteral("xlogo"));
    desk.activate(calc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.activeWindow() == calc; }, deadline));
    makeGuard();
    ASSERT_TRUE(settle());

    desk.nameActive(logo); // unread by the workspace until the event loop runs again
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {"org.example.Calculator"}));
    ASSERT_TRUE(waitState({logo}, iconic));
    ASSERT_TRUE(settle());
    EXPECT_EQ(workspace->frontmost().value_or(WorkspaceApp{}).appId, QStringLiteral("xlogo"))
        << "the workspace read the activation";
    EXPECT_TRUE(reports.empty()) << "no try: " << reports.size();

    // What the user does from then on still counts.
    EXPECT_TRUE(bouncesBack(logo));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].appId, QStringLiteral("xlogo"));
}

TEST_F(GuardDesktop, ClearShowsExactlyTheWindowsItHid) {
    const xcb_window_t logo = start(QStringLiteral("xlogo"));
    const xcb_window_t eyes = start(QStringLiteral("xeyes"));
    const xcb_window_t clockWin = start(QStringLiteral("xclock"));
    desk.minimise(clockWin); // the user's own doing, before the block
    ASSERT_TRUE(waitState({clockWin}, iconic));
    makeGuard();

    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {"xlogo"}));
    ASSERT_TRUE(waitState({eyes}, iconic));
    log.messages(); // only what clearing writes counts below
    guard->clear();
    EXPECT_TRUE(waitState({eyes}, normal));
    ASSERT_TRUE(settle());
    EXPECT_EQ(desk.wmState(clockWin), iconic);
    EXPECT_EQ(desk.wmState(logo), normal);
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Clear: showing 1 hidden apps again")});
}

TEST_F(GuardDesktop, DenyModeHidesOnlyTheListedApp) {
    const xcb_window_t logo = start(QStringLiteral("xlogo"));
    const xcb_window_t eyes = start(QStringLiteral("xeyes"));
    const xcb_window_t clockWin = start(QStringLiteral("xclock"));
    makeGuard();
    guard->apply(guardBlock(orvane::BlockMode::blockApps, {"xeyes"}));
    EXPECT_TRUE(waitState({eyes}, iconic));
    ASSERT_TRUE(settle());
    EXPECT_EQ(desk.wmState(logo), normal);
    EXPECT_EQ(desk.wmState(clockWin), normal);

    // A focus-taking client is blocked by activation too, and hidden again.
    guard->apply(guardBlock(orvane::BlockMode::blockApps, {"xlogo"}));
    EXPECT_TRUE(waitState({logo}, iconic));
    EXPECT_TRUE(waitState({eyes}, normal)); // no longer on the list: shown again
    EXPECT_TRUE(bouncesBack(logo));
}

TEST_F(GuardDesktop, FocusGoesBackToTheLastAllowedApp) {
    const xcb_window_t calc = start(QStringLiteral("xcalc")); // allowed by its entry's id
    const xcb_window_t logo = start(QStringLiteral("xlogo"));
    makeGuard();
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {"org.example.Calculator"}));
    ASSERT_TRUE(waitState({logo}, iconic));
    EXPECT_EQ(desk.wmState(calc), normal);

    desk.activate(calc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.activeWindow() == calc; }, deadline));
    EXPECT_TRUE(bouncesBack(logo));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.activeWindow() == calc; }, deadline));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().appId, QStringLiteral("xlogo"));
    const auto apps = workspace->runningApps();
    const auto named = std::find_if(apps.begin(), apps.end(), [](const WorkspaceApp &a) {
        return a.appId == QStringLiteral("org.example.Calculator");
    });
    ASSERT_NE(named, apps.end());
    EXPECT_EQ(named->name, QStringLiteral("Rechner"));
    EXPECT_TRUE(named->aliases.contains(QStringLiteral("xcalc")));
}

TEST_F(GuardDesktop, AClientThatQuitWhileHiddenIsSkipped) {
    start(QStringLiteral("xlogo"));
    const xcb_window_t eyes = start(QStringLiteral("xeyes"));
    const xcb_window_t clockWin = start(QStringLiteral("xclock"));
    makeGuard();
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {"xlogo"}));
    ASSERT_TRUE(waitState({eyes, clockWin}, iconic));
    const qint64 eyesPid = clients[1]->pid();
    clients[1]->kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace->app(qint32(eyesPid)); }, deadline));

    log.messages(); // only what clearing writes counts below
    guard->clear();
    EXPECT_TRUE(waitState({clockWin}, normal));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Clear: showing 2 hidden apps again")});
    EXPECT_TRUE(desk.ok());
}

// --- Which backend ----------------------------------------------------------------------------

TEST(GuardFactoryDesktop, PicksX11WithAWindowManagerAndSaysSoOnWayland) {
    LogTail log(LogArea::blocking);
    GuardEnvironment env = GuardEnvironment::fromProcess();
    env.wayland = false;
    EXPECT_EQ(makeAppGuard(env, nullptr, log.log()).backend, GuardBackend::x11);
    EXPECT_TRUE(log.messages().isEmpty());

    env.wayland = true;
    EXPECT_EQ(makeAppGuard(env, nullptr, log.log()).backend, GuardBackend::x11OnWayland);
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral(
                                  "Wayland session: only X11 apps can be hidden; native Wayland "
                                  "apps cannot be hidden")});
}

TEST(GuardFactoryDesktop, PicksNothingOnADisplayWithoutWindowManager) {
    // A bare X server of our own, no window manager on it.
    QProcess xvfb;
    xvfb.setStandardErrorFile(QProcess::nullDevice());
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(xvfb.waitForStarted(5000));
    QByteArray number;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            number += xvfb.readAllStandardOutput();
            return number.contains('\n');
        },
        deadline));
    LogTail log(LogArea::blocking);
    GuardEnvironment env;
    env.display = ':' + number.trimmed();
    GuardChoice choice = makeAppGuard(env, nullptr, log.log());
    EXPECT_EQ(choice.backend, GuardBackend::none);
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral("Other apps cannot be hidden: no window manager is "
                                         "running (no _NET_SUPPORTING_WM_CHECK)")});
    choice.guard->apply(guardBlock(orvane::BlockMode::onlyApps, {}));
    EXPECT_TRUE(choice.guard->isActive());
    choice.guard->clear();
    xvfb.terminate();
    xvfb.waitForFinished(5000);
}

// A display that cannot be reached gives the reason as an error, which the guard then logs.
TEST(GuardFactoryDesktop, PicksNothingOnADisplayThatCannotBeReached) {
    LogTail log(LogArea::blocking);
    const auto opened = X11Workspace::open(":65000", nullptr, log.log());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().kind, orvane::Error::Kind::serviceFailed);
    EXPECT_EQ(opened.error().message, "cannot connect to the X display :65000");

    GuardEnvironment env;
    env.display = ":65000";
    EXPECT_EQ(makeAppGuard(env, nullptr, log.log()).backend, GuardBackend::none);
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Other apps cannot be hidden: cannot "
                                                         "connect to the X display :65000")});
}

} // namespace
