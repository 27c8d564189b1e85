// The guard on a real compositor that lists and minimises its windows through the
// wlr-foreign-toplevel protocol (headless, two outputs, XWayland; tools/with-wayland.sh mir),
// with native Qt 6 Wayland clients. Mir names XWayland windows with no app id, so those are the
// X11 view's, as the X11 guard's own tests cover; the session runs without XWayland
// (tools/wayland/mir.sh says why). The
// guard's clock never fires by itself here, so everything it does after apply() comes from the
// compositor's events.
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/guard/guardfactory.h"
#include "platform/wayland/wlroots/workspace_wlroots.h"

#include "fakes/guardfixture.h"
#include "wlrprobe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 10000; // ms; generous, the usual answer takes a few

const QString blockedId = QStringLiteral("org.example.Blocked");
const QString allowedId = QStringLiteral("org.example.Allowed");
// A window that stays on screen, as a session's own always is somewhere: the focus has a place
// to go as the guard minimises the active window. Every block allows it.
const QString otherId = QStringLiteral("org.example.Other");
const QString deskId = QStringLiteral("org.example.Desk");

orvane::Profile deskBlock(orvane::BlockMode mode, std::set<std::string> ids) {
    if (mode == orvane::BlockMode::onlyApps)
        ids.insert(deskId.toStdString());
    return guardBlock(mode, std::move(ids));
}

class WlrootsGuard : public GuardFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe.ok()) << "run inside tools/with-wayland.sh mir";
        ASSERT_NO_FATAL_FAILURE(installEntries(
            {{blockedId, "[Desktop Entry]\nType=Application\nName=Blocked App\nExec=blocked\n"}}));
        desk = probe.startNative(deskId);
        ASSERT_TRUE(desk);
    }

    void TearDown() override {
        dropGuard();
        QFile::remove(wlrHiddenRecordPath());
    }

    void makeGuard() {
        auto opened = WlrootsWorkspace::open({}, index, log.log());
        ASSERT_TRUE(opened) << opened.error().message;
        workspace = opened->get();
        adoptWorkspace(std::move(*opened));
    }

    bool minimized(quint64 id) {
        const auto w = probe.window(id);
        return w && w->minimized;
    }
    bool waitHidden(std::initializer_list<quint64> windows) {
        return waitEach(
            windows, [&](quint64 w) { return minimized(w); }, deadline);
    }
    bool waitShown(quint64 id) {
        return QTest::qWaitFor([&] { return probe.window(id) && !minimized(id); }, deadline);
    }
    // The guard's app for a native window the probe sees, by the window's app id.
    std::optional<WorkspaceApp> appOf(quint64 id) {
        const auto w = probe.window(id);
        if (!w || !workspace)
            return std::nullopt;
        for (const WorkspaceApp &a : workspace->runningApps())
            if (a.hasId(w->appId))
                return a;
        return std::nullopt;
    }
    std::optional<WorkspaceApp> appNamed(const QString &appId) {
        for (const WorkspaceApp &a : workspace->runningApps())
            if (a.hasId(appId))
                return a;
        return std::nullopt;
    }

    // The window that stays on screen takes the focus (Mir hands the focus of a window that is
    // minimised or closed to the one in front before it, and shows that one again if it was
    // minimised: the user's own minimised windows would come back).
    bool focusDesk() {
        probe.toplevels().activate(desk);
        return QTest::qWaitFor(
            [&] {
                const auto w = probe.window(desk);
                return w && w->activated;
            },
            deadline);
    }
    // The user minimises a window of their own.
    bool userMinimises(quint64 id) {
        if (!focusDesk())
            return false;
        probe.toplevels().minimize(id);
        return waitHidden({id});
    }

    // Waits until the guard has handled everything the compositor sent so far: a window opened
    // now is reported after all of it, and the guard reacts to each event as it reads it.
    bool settle() {
        const quint64 marker = probe.startNative(QStringLiteral("org.example.Marker"));
        bool answered =
            marker != 0 && QTest::qWaitFor([&] { return bool(appOf(marker)); }, deadline);
        const std::optional<WorkspaceApp> app = appOf(marker);
        answered = answered && focusDesk();
        probe.kill(marker);
        answered =
            answered && app && QTest::qWaitFor([&] { return !workspace->app(app->pid); }, deadline);
        // A running block hides the marker too; its try is not the case's.
        if (app)
            std::erase_if(reports, [&](const BlockedTry &t) { return t.pid == app->pid; });
        return answered;
    }

    // The user brings the hidden window back (as a taskbar would); true once the compositor
    // showed it and the guard minimised it again. How fast is for bench/guard_wlroots_bench.cpp.
    bool bouncesBack(quint64 id) {
        probe.toplevels().unminimize(id);
        probe.toplevels().activate(id);
        if (!QTest::qWaitFor([&] { return !minimized(id); }, deadline))
            return false;
        return waitHidden({id});
    }

    WlrProbe probe;
    quint64 desk = 0;
    WlrootsWorkspace *workspace = nullptr;
};

TEST_F(WlrootsGuard, OnlyAppsHidesTheNativeAppsAndKeepsTheAllowedOne) {
    const quint64 allowed = probe.startNative(allowedId);
    const quint64 blocked = probe.startNative(blockedId);
    const quint64 other = probe.startNative(otherId);
    ASSERT_TRUE(allowed && blocked && other);
    makeGuard();

    guard->apply(deskBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    EXPECT_TRUE(waitHidden({blocked, other}));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(minimized(allowed));

    const auto named = appOf(blocked);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->appId, blockedId);
    EXPECT_EQ(named->name, QStringLiteral("Blocked App"));
    EXPECT_TRUE(named->hidden);
    EXPECT_GE(named->pid, WlrootsWorkspace::firstAppNumber); // no process: a number of its own
    const auto unnamed = appNamed(otherId); // no desktop entry: named by its app id alone
    ASSERT_TRUE(unnamed);
    EXPECT_TRUE(unnamed->hidden);
}

TEST_F(WlrootsGuard, ReachingAHiddenWindowHidesItAgainAtOnceAndCountsOneTry) {
    const quint64 blocked = probe.startNative(blockedId);
    const quint64 other = probe.startNative(otherId);
    ASSERT_TRUE(blocked && other);
    makeGuard();
    guard->apply(deskBlock(orvane::BlockMode::onlyApps, {}));
    ASSERT_TRUE(waitHidden({blocked, other}));
    ASSERT_TRUE(settle());
    // Hidden at the start, one after the other: the focus passing on to the next one on its
    // way out is no try of the user's.
    EXPECT_TRUE(reports.empty());

    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(bouncesBack(blocked)) << "round " << round;
        ASSERT_TRUE(bouncesBack(other)) << "round " << round;
    }
    // The guard's clock stands still: every try falls within one report's span.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].appId, blockedId);
    EXPECT_EQ(reports[0].appName, QStringLiteral("Blocked App"));
    EXPECT_EQ(reports[0].pid, appOf(blocked)->pid);
    EXPECT_EQ(reports[1].appId, otherId);
}

TEST_F(WlrootsGuard, ANewWindowOfABlockedAppIsHiddenAtOnce) {
    const quint64 allowed = probe.startNative(allowedId);
    ASSERT_TRUE(allowed);
    makeGuard();
    guard->apply(deskBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    const quint64 late = probe.startNative(blockedId);
    ASSERT_TRUE(late);
    EXPECT_TRUE(waitHidden({late}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].appId, blockedId);
    EXPECT_FALSE(minimized(allowed));
}

TEST_F(WlrootsGuard, AllowBringsTheAppBackAndToTheFront) {
    const quint64 blocked = probe.startNative(blockedId);
    ASSERT_TRUE(blocked);
    makeGuard();
    guard->apply(deskBlock(orvane::BlockMode::onlyApps, {}));
    ASSERT_TRUE(waitHidden({blocked}));

    guard->allow(blockedId);
    EXPECT_TRUE(waitShown(blocked));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto w = probe.window(blocked);
            return w && w->activated;
        },
        deadline));
}

TEST_F(WlrootsGuard, TheBlocksEndBringsBackExactlyWhatItHid) {
    const quint64 native = probe.startNative(blockedId);
    const quint64 other = probe.startNative(otherId);
    const quint64 users = probe.startNative(QStringLiteral("org.example.Minimised"));
    ASSERT_TRUE(native && other && users);
    ASSERT_TRUE(userMinimises(users)); // and keeps so
    makeGuard();

    guard->apply(deskBlock(orvane::BlockMode::onlyApps, {}));
    ASSERT_TRUE(waitHidden({native, other}));
    log.messages(); // only what clearing writes counts below
    guard->clear();
    EXPECT_TRUE(waitShown(native));
    EXPECT_TRUE(waitShown(other));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(minimized(users));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Clear: showing 2 hidden apps again")});
}

TEST_F(WlrootsGuard, DenyModeHidesOnlyTheListedApp) {
    const quint64 allowed = probe.startNative(allowedId);
    const quint64 blocked = probe.startNative(blockedId);
    const quint64 other = probe.startNative(otherId);
    ASSERT_TRUE(allowed && blocked && other);
    makeGuard();
    guard->apply(deskBlock(orvane::BlockMode::blockApps, {blockedId.toStdString()}));
    EXPECT_TRUE(waitHidden({blocked}));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(minimized(allowed));
    EXPECT_FALSE(minimized(other));

    guard->apply(deskBlock(orvane::BlockMode::blockApps, {otherId.toStdString()}));
    EXPECT_TRUE(waitHidden({other}));
    EXPECT_TRUE(waitShown(blocked)); // no longer listed: back
    EXPECT_TRUE(bouncesBack(other));
}

TEST_F(WlrootsGuard, QuittingInOrderLeavesNothingHidden) {
    const quint64 blocked = probe.startNative(blockedId);
    ASSERT_TRUE(blocked);
    makeGuard();
    guard->apply(deskBlock(orvane::BlockMode::onlyApps, {}));
    ASSERT_TRUE(waitHidden({blocked}));
    // A running block is left running at quit; the guard goes without clearing.
    guard.reset();
    EXPECT_TRUE(waitShown(blocked));
    EXPECT_FALSE(QFile::exists(wlrHiddenRecordPath()));
}

// Orvane killed outright while it hides a window: the window stays minimised until the next
// start, which shows it again.
TEST_F(WlrootsGuard, WindowsHiddenWhenOrvaneCrashedComeBackAtTheNextStart) {
    const quint64 blocked = probe.startNative(blockedId);
    const quint64 users = probe.startNative(QStringLiteral("org.example.Minimised"));
    ASSERT_TRUE(blocked && users);
    ASSERT_TRUE(userMinimises(users)); // stays as it is
    QProcess crashing;
    crashing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    crashing.start(QStringLiteral(ORVANE_WLR_HIDER), {blockedId});
    ASSERT_TRUE(crashing.waitForStarted(deadline));
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            said += crashing.readAllStandardOutput();
            return said.contains("hidden\n");
        },
        deadline));
    ASSERT_TRUE(waitHidden({blocked}));
    ::kill(pid_t(crashing.processId()), SIGKILL);
    ASSERT_TRUE(crashing.waitForFinished(deadline));
    ASSERT_TRUE(minimized(blocked));
    ASSERT_TRUE(QFile::exists(wlrHiddenRecordPath()));

    makeGuard();
    EXPECT_TRUE(waitShown(blocked));
    EXPECT_FALSE(QFile::exists(wlrHiddenRecordPath()));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(minimized(users));
    ASSERT_FALSE(log.messages().isEmpty());
}

// A record left by another compositor (one that has since stopped) names windows of that one:
// what is minimised now is the user's.
TEST_F(WlrootsGuard, ARecordOfAnEarlierCompositorLeavesTheUsersWindowsMinimised) {
    const quint64 users = probe.startNative(blockedId);
    ASSERT_TRUE(users);
    ASSERT_TRUE(userMinimises(users));
    const auto window = probe.window(users);
    ASSERT_TRUE(window);
    ASSERT_TRUE(writeWlrHiddenRecord(
        wlrHiddenRecordPath(),
        {probe.toplevels().displayName(), 1, {{window->appId, window->title}}}));

    makeGuard();
    EXPECT_FALSE(QFile::exists(wlrHiddenRecordPath()));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(minimized(users));
}

// After KWin, GNOME Shell and sway, which this session is none of.
TEST(WlrootsGuardFactory, PicksTheToplevelProtocolLast) {
    LogTail log(LogArea::blocking);
    const GuardEnvironment env = GuardEnvironment::fromProcess();
    const GuardChoice choice = makeAppGuard(env, nullptr, log.log());
    EXPECT_EQ(choice.backend, GuardBackend::wlroots);
    EXPECT_EQ(describe(choice.backend),
              QStringLiteral("wlroots foreign-toplevel protocol, and X11 for XWayland apps"));
    // The display Mir draws on has no window manager: nothing for an X11 view to do.
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral("X11 apps cannot be hidden: no window manager is running "
                                         "(no _NET_SUPPORTING_WM_CHECK)")});
}

} // namespace
