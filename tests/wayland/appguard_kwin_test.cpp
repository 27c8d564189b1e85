// The guard on a real KDE Plasma compositor: kwin_wayland headless (tools/with-wayland.sh kwin)
// with native Qt 6 Wayland clients and an X11 client on its XWayland. The guard's clock never
// fires by itself here, so everything it does after apply() comes from KWin's reports, not
// from the sweep. The test plays Orvane (its session-bus connection serves the script) and,
// on a connection of its own, the user (tests/wayland/kwindesk.h).
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/guard/guardfactory.h"
#include "platform/guard/mergedworkspace.h"
#include "platform/wayland/kwin/kwinguardscript.h"
#include "platform/wayland/kwin/workspace_kwin.h"
#include "platform/x11/workspace_x11.h"

#include "fakes/guardfixture.h"
#include "kwindesk.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 15000; // ms; generous, the usual answer takes a few

const QString allowedId = QStringLiteral("org.example.Allowed");
const QString blockedId = QStringLiteral("org.example.Blocked");
const QString otherId = QStringLiteral("org.example.Other");

class KWinGuard : public GuardFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(desk.ok()) << "run inside tools/with-wayland.sh kwin";
        ASSERT_TRUE(runtime.isValid());
        // The allowed app is known by an installed entry, with a name of its own.
        ASSERT_NO_FATAL_FAILURE(installEntries(
            {{allowedId, "[Desktop Entry]\nType=Application\nName=Allowed Notes\nExec=notes\n"}}));
    }

    void TearDown() override {
        dropGuard();
        // Windows go before the next test's guard says hello.
        natives.clear();
        x11s.clear();
        EXPECT_TRUE(QTest::qWaitFor([&] { return desk.windows().empty(); }, deadline));
    }

    // A native client under this app id; waits until KWin shows its window (and, unless the
    // guard may hide it at once, until it is not minimised).
    QString startNative(const QString &appId, bool mayBeHidden = false) {
        natives.push_back(std::make_unique<WaylandClient>(appId));
        WaylandClient &c = *natives.back();
        std::optional<KWinDesk::Window> w;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return c.shown() && (w = desk.windowOfPid(c.pid())) &&
                       (mayBeHidden || !w->minimized);
            },
            deadline))
            << appId.toStdString();
        return w ? w->id : QString();
    }

    QString startX11(const QString &program) {
        x11s.push_back(std::make_unique<X11Client>(program));
        std::optional<KWinDesk::Window> w;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (w = desk.windowOfClass(program)) && !w->minimized; }, deadline))
            << program.toStdString();
        return w ? w->id : QString();
    }

    std::unique_ptr<KWinWorkspace> openKWin() {
        auto opened =
            KWinWorkspace::open(QDBusConnection::sessionBus(), runtime.path(), index, log.log());
        EXPECT_TRUE(opened) << (opened ? "" : opened.error().message);
        if (!opened)
            return nullptr;
        auto ws = std::move(*opened);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ws->hasWindows(); }, deadline));
        return ws;
    }

    void makeGuard() {
        auto native = openKWin();
        ASSERT_TRUE(native);
        kwin = native.get();
        auto x11 = X11Workspace::open({}, index, log.log());
        ASSERT_TRUE(x11) << x11.error().message;
        ASSERT_TRUE((*x11)->hasWindowManager());
        adoptWorkspace(std::make_unique<MergedWorkspace>(std::move(native), std::move(*x11)));
    }

    bool waitMinimized(std::initializer_list<QString> ids, bool minimized) {
        return waitEach(
            ids,
            [&](const QString &id) {
                const auto w = desk.window(id);
                return w && w->minimized == minimized;
            },
            deadline);
    }

    bool minimized(const QString &id) {
        const auto w = desk.window(id);
        return w && w->minimized;
    }

    // The user brings a hidden window to the front; true once KWin showed it and the guard
    // minimised it again. How fast that is, is for bench/guard_kwin_bench.cpp to say.
    bool bouncesBack(const QString &id) {
        desk.changes();
        std::vector<bool> seen;
        // A busy KWin may take a while; ask again, up to three times, when it provably did
        // nothing.
        for (int attempt = 0; attempt < 3 && seen.empty(); ++attempt) {
            desk.activate(id);
            if (!desk.settle(deadline))
                return false;
            const bool done = QTest::qWaitFor(
                [&] {
                    for (const KWinDesk::Change &c : desk.changes())
                        if (c.id == id)
                            seen.push_back(c.minimized);
                    return seen.empty() || (seen.size() >= 2 && minimized(id));
                },
                deadline);
            if (!done)
                return false;
        }
        return seen.size() >= 2 && !seen.front() && seen.back();
    }

    KWinDesk desk;
    QTemporaryDir runtime;
    std::vector<std::unique_ptr<WaylandClient>> natives;
    std::vector<std::unique_ptr<X11Client>> x11s;
    KWinWorkspace *kwin = nullptr;
};

TEST_F(KWinGuard, OnlyAppsHidesTheOthersKeepsTheAllowedOneAndNeverOurOwnWindow) {
    const QString allowed = startNative(allowedId);
    const QString blocked = startNative(blockedId);
    const QString logo = startX11(QStringLiteral("xlogo"));
    QWidget own; // a window of this process on XWayland, under an id no block lists
    own.resize(100, 100);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    std::optional<KWinDesk::Window> ownWin;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const KWinDesk::Window &w : desk.windows())
                if (w.x11 == quint32(own.winId()))
                    ownWin = w;
            return bool(ownWin);
        },
        deadline));
    ASSERT_NO_FATAL_FAILURE(makeGuard());

    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    EXPECT_TRUE(waitMinimized({blocked, logo}, true));
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_FALSE(minimized(allowed));
    EXPECT_FALSE(minimized(ownWin->id));

    // The user brings our own window to the front: still left alone.
    desk.activate(ownWin->id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.window(ownWin->id)->active; }, deadline));
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_FALSE(minimized(ownWin->id));

    const auto apps = guard->workspace().runningApps();
    const auto named = std::find_if(apps.begin(), apps.end(),
                                    [](const WorkspaceApp &a) { return a.appId == allowedId; });
    ASSERT_NE(named, apps.end());
    EXPECT_EQ(named->name, QStringLiteral("Allowed Notes"));
    EXPECT_TRUE(named->regular);
    EXPECT_EQ(named->pid, natives[0]->pid());
    EXPECT_TRUE(reports.empty()); // hiding at the start of a block is no try of the user's
}

TEST_F(KWinGuard, ReactivatingAHiddenNativeWindowHidesItAgainAtOnceAndCountsOneTry) {
    startNative(allowedId);
    const QString blocked = startNative(blockedId);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    ASSERT_TRUE(waitMinimized({blocked}, true));

    for (int round = 0; round < 3; ++round)
        ASSERT_TRUE(bouncesBack(blocked)) << "round " << round;
    // The guard's clock stands still: every try falls within one reporting interval.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].appId, blockedId);
    EXPECT_EQ(reports[0].pid, natives[1]->pid());
}

TEST_F(KWinGuard, ANewNativeWindowOfABlockedAppIsHiddenAtOnce) {
    startNative(allowedId);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    const QString late = startNative(blockedId, true);
    ASSERT_FALSE(late.isEmpty());
    EXPECT_TRUE(waitMinimized({late}, true));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].appId, blockedId);
}

TEST_F(KWinGuard, AllowBringsTheAppBackToTheFront) {
    startNative(allowedId);
    const QString blocked = startNative(blockedId);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    ASSERT_TRUE(waitMinimized({blocked}, true));

    guard->allow(blockedId);
    EXPECT_TRUE(waitMinimized({blocked}, false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.window(blocked)->active; }, deadline));
    // Allowed for the rest of the block: reaching it again leaves it alone.
    desk.activate(blocked);
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_FALSE(minimized(blocked));
}

TEST_F(KWinGuard, ClearShowsExactlyTheWindowsItHid) {
    const QString allowed = startNative(allowedId);
    const QString blocked = startNative(blockedId);
    const QString other = startNative(otherId);
    const QString logo = startX11(QStringLiteral("xlogo"));
    desk.minimise(other); // the user's own doing, before the block
    ASSERT_TRUE(waitMinimized({other}, true));
    ASSERT_NO_FATAL_FAILURE(makeGuard());

    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    ASSERT_TRUE(waitMinimized({blocked, logo}, true));
    log.messages(); // only what clearing writes counts below
    guard->clear();
    EXPECT_TRUE(waitMinimized({blocked, logo}, false));
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_TRUE(minimized(other));
    EXPECT_FALSE(minimized(allowed));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Clear: showing 2 hidden apps again")});
}

TEST_F(KWinGuard, DenyModeHidesOnlyTheListedApp) {
    const QString allowed = startNative(allowedId);
    const QString blocked = startNative(blockedId);
    const QString logo = startX11(QStringLiteral("xlogo"));
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::blockApps, {blockedId.toStdString()}));
    EXPECT_TRUE(waitMinimized({blocked}, true));
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_FALSE(minimized(allowed));
    EXPECT_FALSE(minimized(logo));

    // Another list: the newly listed app goes, the one no longer listed comes back.
    guard->apply(guardBlock(orvane::BlockMode::blockApps, {allowedId.toStdString()}));
    EXPECT_TRUE(waitMinimized({allowed}, true));
    EXPECT_TRUE(waitMinimized({blocked}, false));
    EXPECT_TRUE(bouncesBack(allowed));
}

// Orvane quits with a block running: what it hid stays hidden (the block goes on at the next
// start), the script leaves KWin, and the next start shows the windows again.
TEST_F(KWinGuard, AQuitLeavesTheHiddenWindowsToTheNextStart) {
    startNative(allowedId);
    const QString blocked = startNative(blockedId);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {allowedId.toStdString()}));
    ASSERT_TRUE(waitMinimized({blocked}, true));
    ASSERT_TRUE(desk.scriptLoaded(kwinguard::scriptName()));

    guard.reset();
    EXPECT_FALSE(desk.scriptLoaded(kwinguard::scriptName()));
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_TRUE(minimized(blocked));
    EXPECT_TRUE(QFile::exists(KWinWorkspace::recordPath(runtime.path())));

    log.messages();
    auto next = openKWin();
    ASSERT_TRUE(next);
    EXPECT_TRUE(waitMinimized({blocked}, false));
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral("Showing again 1 windows hidden when Orvane last ran")});
    EXPECT_FALSE(QFile::exists(KWinWorkspace::recordPath(runtime.path())));
}

// Orvane dies with a block running (killed, so it unloads nothing): the next start shows what
// it hid.
TEST_F(KWinGuard, ACrashLeavesNothingHiddenForGood) {
    startNative(allowedId);
    const QString blocked = startNative(blockedId);
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(ORVANE_KWIN_GUARD_PROBE), {runtime.path(), blockedId});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return probe.canReadLine() && probe.readLine().startsWith("hidden"); }, deadline));
    ASSERT_TRUE(waitMinimized({blocked}, true));
    probe.kill();
    probe.waitForFinished(deadline);
    ASSERT_TRUE(desk.settle(deadline));
    ASSERT_TRUE(minimized(blocked));

    auto next = openKWin();
    ASSERT_TRUE(next);
    EXPECT_TRUE(waitMinimized({blocked}, false));
}

// The X11 side iconifies XWayland apps, and KWin keeps them so after Orvane is gone: the record
// it keeps under Wayland brings them back at the next start, and only those.
TEST_F(KWinGuard, AnXWaylandAppHiddenWhenOrvaneCrashedComesBackAtTheNextStart) {
    const QString logo = startX11(QStringLiteral("xlogo"));
    const QString users = startX11(QStringLiteral("xcalc"));
    desk.minimise(users); // the user's own doing
    ASSERT_TRUE(waitMinimized({users}, true));
    const QString record = runtime.filePath(QStringLiteral("hidden-xwayland-windows.json"));
    QProcess hider;
    hider.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hider.start(QStringLiteral(ORVANE_X11_HIDER), {record, QString::number(x11s.front()->pid())});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return hider.canReadLine() && hider.readLine().startsWith("hidden"); }, deadline));
    ASSERT_TRUE(waitMinimized({logo}, true));
    hider.kill();
    hider.waitForFinished(deadline);
    ASSERT_TRUE(desk.settle(deadline));
    ASSERT_TRUE(minimized(logo));
    ASSERT_TRUE(QFile::exists(record));

    auto next = X11Workspace::open({}, index, log.log());
    ASSERT_TRUE(next);
    (*next)->keepHiddenRecord(record);
    EXPECT_TRUE(waitMinimized({logo}, false));
    EXPECT_FALSE(QFile::exists(record));
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_TRUE(minimized(users));
}

// A record that cannot be read is moved aside, not overwritten, and hides nothing.
TEST_F(KWinGuard, AnUnreadableRecordIsMovedAside) {
    const QString blocked = startNative(blockedId);
    const QString record = KWinWorkspace::recordPath(runtime.path());
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{not a list");
    f.close();
    auto ws = openKWin();
    ASSERT_TRUE(ws);
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("The record of windows hidden in KWin "
                                                         "is not readable; it is left aside")});
    QFile aside(record + QStringLiteral(".broken"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{not a list"));
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_FALSE(minimized(blocked));
}

// Only KWin may speak for the windows: a call from any other connection is refused and changes
// nothing.
TEST_F(KWinGuard, CallsFromAnyoneButKWinAreRefused) {
    const QString blocked = startNative(blockedId);
    auto ws = openKWin();
    ASSERT_TRUE(ws);
    ASSERT_TRUE(ws->app(natives[0]->pid()));
    QDBusConnection stranger =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
    for (const QString &member : {QStringLiteral("Report"), QStringLiteral("Next")}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QDBusConnection::sessionBus().baseService(), kwinguard::objectPath(),
            kwinguard::interfaceName(), member);
        call << QStringLiteral(R"({"kind":"hello","windows":[],"active":""})");
        // Asked without blocking: the object lives on this very thread.
        QDBusPendingCall pending = stranger.asyncCall(call, deadline);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, deadline));
        EXPECT_TRUE(pending.isError()) << member.toStdString();
        EXPECT_EQ(pending.error().name(),
                  QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
    EXPECT_TRUE(ws->app(natives[0]->pid()));
    ws->hide(natives[0]->pid()); // KWin itself still gets through
    EXPECT_TRUE(waitMinimized({blocked}, true));
}

// --- Which backend ----------------------------------------------------------------------------

TEST(KWinGuardFactory, PicksTheKWinScriptOnPlasmaAndFallsBackElsewhere) {
    LogTail log(LogArea::blocking);
    GuardEnvironment env = GuardEnvironment::fromProcess();
    ASSERT_TRUE(env.wayland);
    ASSERT_TRUE(env.desktopIs("KDE"));
    {
        GuardChoice choice = makeAppGuard(env, nullptr, log.log());
        EXPECT_EQ(choice.backend, GuardBackend::kwin);
        EXPECT_TRUE(log.messages().isEmpty());
    }

    env.currentDesktop = "GNOME";
    EXPECT_NE(makeAppGuard(env, nullptr, log.log()).backend, GuardBackend::kwin);
}

} // namespace
