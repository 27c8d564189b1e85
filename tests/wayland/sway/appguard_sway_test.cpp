// The guard on a real sway (headless, two outputs, XWayland; tools/with-wayland.sh sway) with
// native Qt 6 Wayland clients and an X11 client through XWayland. The guard's clock never
// fires by itself here, so everything it does after apply() comes from sway's events.
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/guard/guardfactory.h"
#include "platform/wayland/sway/workspace_sway.h"

#include "fakes/guardfixture.h"
#include "swayprobe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 10000; // ms; generous, the usual answer takes a few

const QString blockedId = QStringLiteral("org.example.Blocked");
const QString allowedId = QStringLiteral("org.example.Allowed");

class SwayGuard : public GuardFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe.ok()) << "run inside tools/with-wayland.sh sway";
        ASSERT_NO_FATAL_FAILURE(installEntries(
            {{blockedId, "[Desktop Entry]\nType=Application\nName=Blocked App\nExec=blocked\n"}}));
        // Each case starts on the first workspace, whatever the last one left focused.
        ASSERT_TRUE(probe.command(QStringLiteral("workspace 1")));
    }

    void TearDown() override {
        dropGuard();
        QFile::remove(swayHiddenRecordPath());
    }

    void makeGuard() {
        auto opened = SwayWorkspace::open(qEnvironmentVariable("SWAYSOCK"), index, log.log());
        ASSERT_TRUE(opened) << opened.error().message;
        workspace = opened->get();
        adoptWorkspace(std::move(*opened));
    }

    bool inScratchpad(qint64 conId) {
        const auto w = probe.window(conId);
        return w && w->inScratchpad;
    }
    bool waitHidden(std::initializer_list<qint64> windows) {
        return waitEach(
            windows, [&](qint64 w) { return inScratchpad(w); }, deadline);
    }
    // Waits until the window is on this workspace again, floating or tiled as given.
    bool waitBack(qint64 conId, const QString &where, bool floating) {
        return QTest::qWaitFor(
            [&] {
                const auto w = probe.window(conId);
                return w && !w->inScratchpad && w->workspace == where && w->floating == floating;
            },
            deadline);
    }

    // Waits until the guard has handled everything sway sent so far: a window opened now is
    // reported after all of it, and the guard reacts to each event as it reads it.
    bool settle() {
        bool answered = false;
        const qint64 marker = probe.startNative(QStringLiteral("org.example.Marker"));
        answered = marker != 0 &&
                   QTest::qWaitFor(
                       [&] { return bool(workspace->app(qint32(probe.pidOf(marker)))); }, deadline);
        const qint32 markerPid = qint32(probe.pidOf(marker));
        probe.kill(marker);
        answered =
            answered && QTest::qWaitFor([&] { return !workspace->app(markerPid); }, deadline);
        // A running block hides the marker too; its try is not the case's.
        std::erase_if(reports, [&](const BlockedTry &t) { return t.pid == markerPid; });
        return answered;
    }

    // The user brings the hidden window back (as a scratchpad key would); true once sway
    // showed it and the guard hid it again. How fast is for bench/guard_sway_bench.cpp.
    bool bouncesBack(qint64 conId) {
        if (!probe.command(QStringLiteral("[con_id=%1] focus").arg(conId)))
            return false;
        return waitHidden({conId});
    }

    SwayProbe probe;
    SwayWorkspace *workspace = nullptr;
};

TEST_F(SwayGuard, OnlyAppsHidesNativeAndXWaylandAppsKeepsTheAllowedOneAndNeverOurOwnWindow) {
    const qint64 allowed = probe.startNative(allowedId);
    const qint64 blocked = probe.startNative(blockedId);
    const qint64 eyes = probe.startX11(QStringLiteral("xeyes"));
    ASSERT_TRUE(allowed && blocked && eyes);
    QWidget own; // an XWayland window of this process, under an id no block lists
    own.resize(100, 100);
    own.show();
    std::optional<SwayWindow> ownWindow;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bool(ownWindow = probe.windowOf(QCoreApplication::applicationPid())); },
        deadline));
    ASSERT_NO_FATAL_FAILURE(makeGuard());

    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    EXPECT_TRUE(waitHidden({blocked, eyes}));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(inScratchpad(allowed));
    EXPECT_FALSE(inScratchpad(ownWindow->conId));

    // The user brings our own window to the front: still left alone.
    ASSERT_TRUE(probe.command(QStringLiteral("[con_id=%1] focus").arg(ownWindow->conId)));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(inScratchpad(ownWindow->conId));

    const auto named = workspace->app(qint32(probe.pidOf(blocked)));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->appId, blockedId);
    EXPECT_EQ(named->name, QStringLiteral("Blocked App"));
    EXPECT_TRUE(named->hidden);
    const auto x11 = workspace->app(qint32(probe.pidOf(eyes)));
    ASSERT_TRUE(x11);
    EXPECT_EQ(x11->appId, QStringLiteral("xeyes"));
    EXPECT_TRUE(x11->regular);
}

TEST_F(SwayGuard, ReachingAHiddenWindowHidesItAgainAtOnceAndCountsOneTry) {
    const qint64 blocked = probe.startNative(blockedId);
    const qint64 eyes = probe.startX11(QStringLiteral("xeyes"));
    ASSERT_TRUE(blocked && eyes);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {}));
    ASSERT_TRUE(waitHidden({blocked, eyes}));
    ASSERT_TRUE(settle());
    // Hidden at the start, one after the other: sway's focus passing on to the next one on its
    // way out is no try of the user's.
    EXPECT_TRUE(reports.empty());

    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(bouncesBack(blocked)) << "round " << round;
        ASSERT_TRUE(bouncesBack(eyes)) << "round " << round;
    }
    // The guard's clock stands still: every try falls within one report's span.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].appId, blockedId);
    EXPECT_EQ(reports[0].appName, QStringLiteral("Blocked App"));
    EXPECT_EQ(reports[0].pid, probe.pidOf(blocked));
    EXPECT_EQ(reports[1].appId, QStringLiteral("xeyes"));
}

TEST_F(SwayGuard, ANewWindowOfABlockedAppIsHiddenAtOnce) {
    const qint64 allowed = probe.startNative(allowedId);
    ASSERT_TRUE(allowed);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    const qint64 late = probe.startNative(blockedId);
    ASSERT_TRUE(late);
    EXPECT_TRUE(waitHidden({late}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].appId, blockedId);
    EXPECT_FALSE(inScratchpad(allowed));
}

TEST_F(SwayGuard, AllowBringsTheAppBackWhereItWasAndToTheFront) {
    const qint64 blocked = probe.startNative(blockedId);
    ASSERT_TRUE(blocked);
    ASSERT_TRUE(probe.command(QStringLiteral("[con_id=%1] move container to workspace 2, "
                                             "workspace 2")
                                  .arg(blocked)));
    ASSERT_TRUE(probe.command(QStringLiteral("workspace 1")));
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {}));
    ASSERT_TRUE(waitHidden({blocked}));

    guard->allow(blockedId);
    EXPECT_TRUE(waitBack(blocked, QStringLiteral("2"), false));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto w = probe.window(blocked);
            return w && w->focused;
        },
        deadline));
}

TEST_F(SwayGuard, TheBlocksEndBringsBackExactlyWhatItHidWhereAndAsItWas) {
    const qint64 tiled = probe.startNative(blockedId);
    const qint64 floating = probe.startX11(QStringLiteral("xeyes"));
    const qint64 users = probe.startX11(QStringLiteral("xlogo"));
    ASSERT_TRUE(tiled && floating && users);
    // One floating on the second output's workspace, one the user keeps in the scratchpad.
    ASSERT_TRUE(
        probe.command(QStringLiteral("[con_id=%1] floating enable, move container to workspace 2")
                          .arg(floating)));
    ASSERT_TRUE(probe.command(QStringLiteral("[con_id=%1] move scratchpad").arg(users)));
    ASSERT_NO_FATAL_FAILURE(makeGuard());

    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {}));
    ASSERT_TRUE(waitHidden({tiled, floating}));
    log.messages(); // only what clearing writes counts below
    guard->clear();
    EXPECT_TRUE(waitBack(tiled, QStringLiteral("1"), false));
    EXPECT_TRUE(waitBack(floating, QStringLiteral("2"), true));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(inScratchpad(users));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Clear: showing 2 hidden apps again")});
}

TEST_F(SwayGuard, DenyModeHidesOnlyTheListedApp) {
    const qint64 allowed = probe.startNative(allowedId);
    const qint64 blocked = probe.startNative(blockedId);
    const qint64 eyes = probe.startX11(QStringLiteral("xeyes"));
    ASSERT_TRUE(allowed && blocked && eyes);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::blockApps, {blockedId.toStdString()}));
    EXPECT_TRUE(waitHidden({blocked}));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(inScratchpad(allowed));
    EXPECT_FALSE(inScratchpad(eyes));

    guard->apply(guardBlock(orvane::BlockMode::blockApps, {"xeyes"}));
    EXPECT_TRUE(waitHidden({eyes}));
    EXPECT_TRUE(waitBack(blocked, QStringLiteral("1"), false)); // no longer listed: back
    EXPECT_TRUE(bouncesBack(eyes));
}

TEST_F(SwayGuard, QuittingInOrderLeavesNothingHidden) {
    const qint64 blocked = probe.startNative(blockedId);
    ASSERT_TRUE(blocked);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {}));
    ASSERT_TRUE(waitHidden({blocked}));
    // A running block is left running at quit; the guard goes without clearing.
    guard.reset();
    EXPECT_TRUE(waitBack(blocked, QStringLiteral("1"), false));
    EXPECT_FALSE(QFile::exists(swayHiddenRecordPath()));
}

// Orvane killed outright while it hides a window: the window stays in the scratchpad until the
// next start, which brings it back to its workspace.
TEST_F(SwayGuard, WindowsHiddenWhenOrvaneCrashedComeBackAtTheNextStart) {
    const qint64 blocked = probe.startNative(blockedId);
    ASSERT_TRUE(blocked);
    ASSERT_TRUE(
        probe.command(QStringLiteral("[con_id=%1] move container to workspace 2").arg(blocked)));
    QProcess crashing;
    crashing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    crashing.start(QStringLiteral(ORVANE_SWAY_HIDER), {QString::number(probe.pidOf(blocked))});
    ASSERT_TRUE(crashing.waitForStarted(deadline));
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            said += crashing.readAllStandardOutput();
            return said.contains("hidden\n");
        },
        deadline));
    ASSERT_TRUE(inScratchpad(blocked));
    ::kill(pid_t(crashing.processId()), SIGKILL);
    ASSERT_TRUE(crashing.waitForFinished(deadline));
    ASSERT_TRUE(inScratchpad(blocked));
    ASSERT_TRUE(QFile::exists(swayHiddenRecordPath()));

    ASSERT_NO_FATAL_FAILURE(makeGuard());
    EXPECT_TRUE(waitBack(blocked, QStringLiteral("2"), false));
    EXPECT_FALSE(QFile::exists(swayHiddenRecordPath()));
    ASSERT_FALSE(log.messages().isEmpty());
}

TEST(SwayGuardFactory, PicksSwayForNativeAndXWaylandAppsAlike) {
    LogTail log(LogArea::blocking);
    const GuardEnvironment env = GuardEnvironment::fromProcess();
    ASSERT_FALSE(env.display.isEmpty()); // XWayland is there, and needs no X11 view
    const GuardChoice choice = makeAppGuard(env, nullptr, log.log());
    EXPECT_EQ(choice.backend, GuardBackend::sway);
    EXPECT_EQ(describe(choice.backend), QStringLiteral("sway IPC, for native and XWayland apps"));
    EXPECT_TRUE(log.messages().isEmpty());
}

} // namespace
