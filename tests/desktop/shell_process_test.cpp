// The real program as a user starts it, with folders of its own, on the headless desktop with a
// real tray.

#include "orvaneprocess.h"
#include "trayhost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <csignal>
#include <sys/stat.h>

namespace orvane::app {
namespace {

using testing::TrayHost;
using testing::UserFolders;
using testing::visibleWindowsNamed;

// Each test looks for this name on the session bus. A bus gives a name one owner at a time, so the
// tests depend on no other copy holding it.
const QString busName = QStringLiteral("org.orvane.Orvane");

// The program, stopped by its own pid if a test leaves it running.
struct Orvane : testing::OrvaneProcess {
    // ORVANE_PROGRAM has to be a string literal at compile time, since QStringLiteral takes
    // nothing else.
    explicit Orvane(const UserFolders &folders, const QStringList &args = {})
        : OrvaneProcess(QStringLiteral(ORVANE_PROGRAM), folders, args) {}
    // For a test that must alter a variable first, such as the bus address in the lock file test.
    Orvane(const QProcessEnvironment &environment, const QStringList &args)
        : OrvaneProcess(QStringLiteral(ORVANE_PROGRAM), environment, args) {}
};

// Asks the bus on each call and keeps nothing, so it can be polled. An error reply reads as false,
// the same as a free name.
bool nameOwned() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(busName).value();
}

// Up and in the tray: the bus name taken and the launch line written.
bool waitUntilRunning(const UserFolders &folders) {
    // The name alone is not enough: it is claimed before any file is read, so the log may still be
    // empty at that point. Both conditions are tried again on each poll, for up to 30 seconds.
    return QTest::qWaitFor(
        [&] { return nameOwned() && folders.logText().contains(QStringLiteral("Launched: ")); },
        30000);
}

class ShellProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy left on the bus would make each launch here act as the second one. A fatal
        // failure in SetUp skips the test body.
        ASSERT_FALSE(nameOwned()) << "another Orvane runs on this bus";
        ASSERT_TRUE(tray.waitUntilReady());
    }
    // Made anew for each test. It outlives the programs, which are locals of the test body.
    TrayHost tray;
};

TEST_F(ShellProcessTest, ASecondLaunchBringsTheFirstForwardAndLeaves) {
    UserFolders folders;
    Orvane first(folders);
    ASSERT_TRUE(waitUntilRunning(folders));
    EXPECT_TRUE(visibleWindowsNamed(QStringLiteral("Orvane")).isEmpty())
        << "with a tray, nothing opens at launch";

    // Given the same folders, so anything it logged would land in the log counted below.
    Orvane second(folders);
    ASSERT_TRUE(second.process.waitForFinished(30000));
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    // The second process can be gone before the first has its window on screen, so the window is
    // polled for.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return !visibleWindowsNamed(QStringLiteral("Orvane")).isEmpty(); }, 20000))
        << "the first copy shows its popover";
    EXPECT_EQ(folders.logText().count(QStringLiteral("Launched: ")), 1)
        << "the second copy wrote nothing";
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

// Every file of the second user is a pipe with nobody writing: reading any of them would
// block for ever. The second launch must find the name taken before it opens one.
TEST_F(ShellProcessTest, TheClaimComesBeforeAnyFileIsRead) {
    UserFolders folders;
    Orvane first(folders);
    ASSERT_TRUE(waitUntilRunning(folders));

    UserFolders traps(false);
    // mkfifo fails if the file exists or its parent folder is missing, so these folders must hold
    // an Orvane directory but none of these files.
    for (const QString &file : {traps.config + QStringLiteral("/Orvane/Orvane.conf"),
                                traps.state + QStringLiteral("/Orvane/Orvane.log"),
                                traps.data + QStringLiteral("/Orvane/state.json"),
                                traps.data + QStringLiteral("/Orvane/profiles.json"),
                                traps.data + QStringLiteral("/Orvane/routines.json"),
                                traps.data + QStringLiteral("/Orvane/settings.json")})
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0) << file.toStdString();
    Orvane second(traps);
    ASSERT_TRUE(second.process.waitForFinished(30000)) << "the second launch read a file";
    EXPECT_EQ(second.process.exitCode(), 0);
}

TEST_F(ShellProcessTest, TerminationQuitsNormallyAndReleasesTheName) {
    // Each signal gets fresh folders and a new process. The name must be free again before the
    // next round, or that launch would find it taken.
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(s);
        UserFolders folders;
        Orvane app(folders);
        ASSERT_TRUE(waitUntilRunning(folders));
        app.signal(s);
        ASSERT_TRUE(app.process.waitForFinished(30000));
        // A process killed by a signal's default action is reported as CrashExit, so NormalExit
        // shows that the program handled it.
        EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process.exitCode(), 0);
        const QString log = folders.logText();
        EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Quitting normally")))
            << log.right(300).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([] { return !nameOwned(); }, 10000));
        QSettings settings(folders.config + QStringLiteral("/Orvane/Orvane.conf"),
                           QSettings::IniFormat);
        // A missing key reads as false too; what this rules out is a flag left at true.
        EXPECT_FALSE(settings.value(QStringLiteral("log.runInProgress")).toBool());
    }
}

TEST_F(ShellProcessTest, ARelaunchWaitsForTheCopyItReplaces) {
    UserFolders folders;
    Orvane old(folders);
    ASSERT_TRUE(waitUntilRunning(folders));
    Orvane relaunch(folders, {QStringLiteral("--relaunched")});
    // Says only that the process was started, not that it already waits for the name.
    ASSERT_TRUE(relaunch.process.waitForStarted(10000));
    // The old copy quits while the new one waits for the name.
    old.signal(SIGTERM);
    ASSERT_TRUE(old.process.waitForFinished(30000));
    // Both copies write to one log: one line from the old copy, one from its replacement.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return folders.logText().count(QStringLiteral("Launched: ")) == 2; }, 30000))
        << "the relaunched copy takes over";
    EXPECT_EQ(relaunch.process.state(), QProcess::Running);
}

// Without a session bus the claim is a locked file: a second launch finds it held and leaves.
TEST_F(ShellProcessTest, WithoutASessionBusALockedFileKeepsOneCopy) {
    UserFolders folders;
    QProcessEnvironment noBus = folders.environment();
    // Replaces the inherited address with a socket path inside the test's own folder, where
    // nothing listens. The test process keeps its own bus connection.
    noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                 QStringLiteral("unix:path=") + folders.dir.filePath(QStringLiteral("no-bus")));
    Orvane first(noBus, {});
    // waitUntilRunning would time out here, because this copy never takes the bus name.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return folders.logText().contains(QStringLiteral("Launched: ")); }, 30000));
    EXPECT_TRUE(
        folders.logText().contains(QStringLiteral("One instance held through the lock file")));

    // The same environment leads this copy to the same folders, and so to the lock the first one
    // holds.
    QProcess second;
    second.setProcessEnvironment(noBus);
    second.start(QStringLiteral(ORVANE_PROGRAM), {});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(second.readAllStandardError())
                    .contains(QStringLiteral("Orvane is already running.")));
    EXPECT_EQ(folders.logText().count(QStringLiteral("Launched: ")), 1);
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

TEST_F(ShellProcessTest, OrvanectlShowBringsThePopoverForward) {
    UserFolders folders;
    Orvane app(folders);
    ASSERT_TRUE(waitUntilRunning(folders));
    // Makes sure that a window seen later was opened by the command.
    ASSERT_TRUE(visibleWindowsNamed(QStringLiteral("Orvane")).isEmpty());
    QProcess ctl;
    // Runs in the test's own environment, so nothing passed here points it to the folders of this
    // copy.
    ctl.start(QStringLiteral(ORVANECTL_PROGRAM), {QStringLiteral("show")});
    ASSERT_TRUE(ctl.waitForFinished(30000));
    EXPECT_EQ(ctl.exitCode(), 0) << ctl.readAllStandardError().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return !visibleWindowsNamed(QStringLiteral("Orvane")).isEmpty(); }, 20000));
}

// A first launch with empty folders opens the setup window; "Skip setup", clicked with the real
// pointer, hands over nothing but the flag, and the next launch opens no setup.
TEST_F(ShellProcessTest, AFirstLaunchOpensTheSetupAndSkippingItIsRemembered) {
    UserFolders folders(false);
    const QString title = QStringLiteral("Welcome to Orvane");
    {
        // The inner scope ends the first copy before its settings are read and the second one
        // starts.
        Orvane first(folders);
        ASSERT_TRUE(waitUntilRunning(folders));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !visibleWindowsNamed(title).isEmpty(); }, 30000));
        // The click point is relative to this window: 60 across, 638 down. A change to the
        // window's height or the bottom bar's layout moves the button away from it.
        const QString window = visibleWindowsNamed(title).front();
        // "Skip setup" sits at the leading end of the bottom bar, 24 points in.
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                     window, QStringLiteral("60"), QStringLiteral("638"),
                                     QStringLiteral("click"), QStringLiteral("1")}),
                  0);
        // The empty brackets show that no pack was chosen.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return folders.logText().contains(QStringLiteral("Setup finished: packs []")); },
            30000))
            << folders.logText().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return visibleWindowsNamed(title).isEmpty(); }, 30000));
        first.signal(SIGTERM);
        ASSERT_TRUE(first.process.waitForFinished(30000));
    }
    QSettings settings(folders.config + QStringLiteral("/Orvane/Orvane.conf"),
                       QSettings::IniFormat);
    EXPECT_TRUE(settings.value(QStringLiteral("onboardingDone")).toBool());
    EXPECT_EQ(folders.logText().count(QStringLiteral("Open setup window: welcome")), 1);

    Orvane second(folders);
    // The first launch logged its line before setup was done, so a count of 1 can only come from
    // the second.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return folders.logText().count(QStringLiteral("Launched: setup done true")) == 1; },
        30000));
    // Still the one line from the first launch. The text stops before the colon, so a setup window
    // opened at any page would raise the count.
    EXPECT_EQ(folders.logText().count(QStringLiteral("Open setup window")), 1);
    EXPECT_TRUE(visibleWindowsNamed(title).isEmpty());
}

} // namespace
} // namespace orvane::app
