// KWin stopped and started again under the guard: the script comes back with it. Runs in a
// session of its own and on the offscreen platform, since XWayland (and every X client of the
// test) goes down with KWin.
#include "platform/apps/installedapps.h"
#include "platform/wayland/kwin/workspace_kwin.h"

#include "fakes/logtail.h"
#include "kwindesk.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 20000; // ms

TEST(KWinRestart, TheScriptIsLoadedAgainWhenKWinComesBack) {
    const QString run = qEnvironmentVariable("ORVANE_KWIN_RUN");
    const qint64 firstKWin = qEnvironmentVariable("ORVANE_KWIN_PID").toLongLong();
    ASSERT_FALSE(run.isEmpty()) << "run inside tools/with-wayland.sh kwin";
    ASSERT_GT(firstKWin, 0);
    QDBusConnection bus = QDBusConnection::sessionBus();
    LogTail log(LogArea::blocking);
    QTemporaryDir runtime;
    auto opened = KWinWorkspace::open(
        bus, runtime.path(), std::make_shared<DesktopEntryIndex>(QStringList{}), log.log());
    ASSERT_TRUE(opened) << opened.error().message;
    KWinWorkspace &ws = **opened;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws.hasWindows(); }, deadline));

    ::kill(pid_t(firstKWin), SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !bus.interface()->isServiceRegistered(QStringLiteral("org.kde.KWin")).value() &&
                   !ws.hasWindows();
        },
        deadline));
    log.messages();

    QProcess kwin; // goes with this test, whatever ends it
    kwin.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    kwin.setStandardOutputFile(QProcess::nullDevice());
    kwin.setStandardErrorFile(QProcess::nullDevice());
    kwin.start(run);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws.hasWindows(); }, deadline));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("KWin script loaded again")});

    // The new KWin's windows are seen and hidden as before.
    {
        WaylandClient client(QStringLiteral("org.example.Late"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return client.shown() && ws.app(client.pid()); }, deadline));
        ws.hide(client.pid());
        EXPECT_TRUE(QTest::qWaitFor([&] { return ws.app(client.pid())->hidden; }, deadline));
    }
    opened->reset();
    kwin.terminate();
    EXPECT_TRUE(kwin.waitForFinished(deadline));
}

} // namespace
