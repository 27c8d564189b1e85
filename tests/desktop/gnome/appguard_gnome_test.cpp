// The guard in a real headless GNOME Shell (tools/with-wayland.sh gnome) with Orvane's
// extension installed by the setup's own code before the shell started, native Wayland clients
// of our own (waylandprobe) and an X11 client through XWayland. The test's eyes are a second
// extension of the test's own (shelleyes). The guard's clock never fires by itself here, so
// everything it does after apply() comes from the shell's signals, not from the sweep.
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/guard/guardfactory.h"
#include "platform/wayland/gnome/gnomeextensioninstall.h"
#include "platform/wayland/gnome/gnomeshellextension.h"
#include "platform/wayland/gnome/workspace_gnomeshell.h"
#include "setup/gnomeextensionrow.h"
#include "widgets/ovbutton.h"

#include "fakes/guardfixture.h"
#include "shelleyes.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 20000; // ms; generous, the usual answer takes a few
const QString notes = QStringLiteral("org.example.Notes");
const QString mail = QStringLiteral("org.example.Mail");
const QString games = QStringLiteral("org.example.Games");

bool ownOrvaneName() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.interface()->isServiceRegistered(QStringLiteral("org.orvane.Orvane")).value()
               ? bus.interface()->serviceOwner(QStringLiteral("org.orvane.Orvane")).value() ==
                     bus.baseService()
               : bus.registerService(QStringLiteral("org.orvane.Orvane"));
}

bool guardAnswers() {
    return QTest::qWaitFor(
        [] {
            return QDBusConnection::sessionBus()
                .interface()
                ->isServiceRegistered(gnomeshell::guardService())
                .value();
        },
        deadline);
}

class GnomeGuard : public GuardFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(eyes.ok()) << "run inside tools/with-wayland.sh gnome with the test eyes";
        ASSERT_TRUE(ownOrvaneName());
        ASSERT_TRUE(guardAnswers()) << "Orvane's extension is not running";
        ASSERT_NO_FATAL_FAILURE(installEntries({
            {notes, "[Desktop Entry]\nType=Application\nName=Notes\nExec=true\n"},
            {mail, "[Desktop Entry]\nType=Application\nName=Mail\nExec=true\n"},
            {games, "[Desktop Entry]\nType=Application\nName=Games\nExec=true\n"},
        }));
    }

    void TearDown() override { dropGuard(); }

    // Starts a native client and waits until the shell lists its window and, unless the guard
    // may hide it at once, shows it.
    quint64 start(const QString &appId, bool mayBeHidden = false) {
        probes.push_back(std::make_unique<WaylandProbe>(appId));
        const qint64 pid = probes.back()->pid();
        std::optional<ShellWindow> w;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto list = eyes.windowsOf(pid);
                if (!list.empty())
                    w = list.front();
                return w && (mayBeHidden || !w->minimised);
            },
            deadline))
            << appId.toStdString();
        return w ? w->id : 0;
    }

    void makeGuard() {
        auto opened = GnomeShellWorkspace::open(QDBusConnection::sessionBus(), index, log.log());
        ASSERT_TRUE(opened) << opened.error().message;
        workspace = opened->get();
        adoptWorkspace(std::move(*opened));
    }

    bool minimised(quint64 id) {
        const auto w = eyes.window(id);
        return w && w->minimised;
    }

    bool waitMinimised(std::initializer_list<quint64> ids, bool state) {
        return waitEach(
            ids, [&](quint64 id) { return minimised(id) == state; }, deadline);
    }

    // Brings a hidden window to the front as from the dash; true once the shell showed it and
    // the guard hid it again.
    bool bouncesBack(quint64 id) {
        const auto before = eyes.window(id);
        if (!before)
            return false;
        eyes.activate(id);
        return QTest::qWaitFor(
            [&] {
                const auto now = eyes.window(id);
                return now && now->minimised && now->timesMinimised > before->timesMinimised;
            },
            deadline);
    }

    // Waits until the guard's own requests so far have reached the shell: a Windows call
    // answered after them.
    void settle() {
        QDBusMessage call =
            QDBusMessage::createMethodCall(gnomeshell::guardService(), gnomeshell::guardPath(),
                                           gnomeshell::guardInterface(), QStringLiteral("Windows"));
        QDBusConnection::sessionBus().call(call, QDBus::Block, deadline);
        QCoreApplication::processEvents();
    }

    ShellEyes eyes;
    std::vector<std::unique_ptr<WaylandProbe>> probes;
    GnomeShellWorkspace *workspace = nullptr;
};

TEST_F(GnomeGuard, OnlyAppsHidesTheOthersKeepsTheAllowedOneAndNeverOurOwnWindow) {
    const quint64 notesWin = start(notes);
    const quint64 mailWin = start(mail);
    const quint64 gamesWin = start(games);
    QWidget own; // a window of this process (through XWayland), under an id no block lists
    own.resize(100, 100);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    ASSERT_NO_FATAL_FAILURE(makeGuard());

    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {notes.toStdString()}));
    EXPECT_TRUE(waitMinimised({mailWin, gamesWin}, true));
    settle();
    EXPECT_FALSE(minimised(notesWin));
    for (const ShellWindow &w : eyes.windowsOf(QCoreApplication::applicationPid()))
        EXPECT_FALSE(w.minimised) << w.title.toStdString();

    const auto apps = workspace->runningApps();
    const auto notesApp = std::find_if(apps.begin(), apps.end(),
                                       [](const WorkspaceApp &a) { return a.appId == notes; });
    ASSERT_NE(notesApp, apps.end());
    EXPECT_EQ(notesApp->name, QStringLiteral("Notes"));
    EXPECT_TRUE(notesApp->regular);
    EXPECT_FALSE(notesApp->hidden);
}

TEST_F(GnomeGuard, ReachingAHiddenAppHidesItAgainAtOnceAndCountsOneTry) {
    start(notes);
    const quint64 mailWin = start(mail);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {notes.toStdString()}));
    ASSERT_TRUE(waitMinimised({mailWin}, true));
    reports.clear(); // hiding at the start is no try of the user's

    for (int round = 0; round < 3; ++round)
        ASSERT_TRUE(bouncesBack(mailWin)) << "round " << round;
    // The guard's clock stands still: every try falls in one reporting interval.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().appId, mail);
    EXPECT_EQ(reports.front().appName, QStringLiteral("Mail"));
}

TEST_F(GnomeGuard, ANewWindowOfABlockedAppIsHiddenAtOnce) {
    start(notes);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {notes.toStdString()}));
    const quint64 late = start(mail, true);
    ASSERT_TRUE(late);
    EXPECT_TRUE(waitMinimised({late}, true));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].appId, mail);

    // A second window of the same app, opened during the block.
    probes.back()->openWindow();
    std::optional<quint64> second;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const ShellWindow &w : eyes.windowsOf(probes.back()->pid()))
                if (w.id != late)
                    second = w.id;
            return second.has_value();
        },
        deadline));
    EXPECT_TRUE(waitMinimised({*second}, true));
}

// The user brings an app to the front just as the block begins, and the workspace hears of it
// only after the block's first sweep asked to hide the app: hiding it then is the block
// beginning, not a try of the user's.
TEST_F(GnomeGuard, AnAppThatCameToTheFrontAsTheBlockBeganIsHiddenWithoutATry) {
    const quint64 notesWin = start(notes);
    const quint64 mailWin = start(mail);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    // The shell may give Mail, the newest window, its focus a while after it lists it, and so
    // after a click on Notes: the user clicks Notes again until both the shell and the
    // workspace have it at the front. (A focus Mail takes later is one more activation of Mail,
    // as the test's own below.)
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto w = eyes.window(notesWin);
            if (!w || !w->focused) {
                eyes.activate(notesWin);
                return false;
            }
            const auto front = workspace->frontmost();
            return front && front->appId == notes;
        },
        deadline))
        << "the workspace's front app: "
        << (workspace->frontmost() ? workspace->frontmost()->appId.toStdString() : "none")
        << "; the shell: " << eyes.describe(notesWin);

    eyes.activate(mailWin); // unread by the workspace until the event loop runs again
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {notes.toStdString()}));
    ASSERT_TRUE(waitMinimised({mailWin}, true));
    settle();
    EXPECT_TRUE(reports.empty()) << "no try: " << reports.size();

    // What the user does from then on still counts.
    EXPECT_TRUE(bouncesBack(mailWin));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].appId, mail);
}

TEST_F(GnomeGuard, AllowBringsTheAppBackToTheFront) {
    start(notes);
    const quint64 mailWin = start(mail);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {notes.toStdString()}));
    ASSERT_TRUE(waitMinimised({mailWin}, true));

    guard->allow(mail);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto w = eyes.window(mailWin);
            return w && !w->minimised && w->focused;
        },
        deadline))
        << eyes.describe(mailWin);
    // Reached again, it stays: once the guard has seen the activation, no request to hide it
    // came before the answer settle() waits for.
    const int times = eyes.window(mailWin)->timesMinimised;
    eyes.activate(mailWin);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto front = workspace->frontmost();
            return front && front->appId == mail;
        },
        deadline));
    settle();
    EXPECT_FALSE(minimised(mailWin));
    EXPECT_EQ(eyes.window(mailWin)->timesMinimised, times);
}

TEST_F(GnomeGuard, ClearShowsExactlyTheWindowsItHid) {
    const quint64 notesWin = start(notes);
    const quint64 mailWin = start(mail);
    const quint64 gamesWin = start(games);
    eyes.minimise(gamesWin); // the user's own doing, before the block
    ASSERT_TRUE(waitMinimised({gamesWin}, true));
    ASSERT_NO_FATAL_FAILURE(makeGuard());

    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {notes.toStdString()}));
    ASSERT_TRUE(waitMinimised({mailWin}, true));
    log.messages(); // only what clearing writes counts below
    guard->clear();
    EXPECT_TRUE(waitMinimised({mailWin}, false));
    settle();
    EXPECT_TRUE(minimised(gamesWin));
    EXPECT_FALSE(minimised(notesWin));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Clear: showing 1 hidden apps again")});
}

TEST_F(GnomeGuard, DenyModeHidesOnlyTheListedApp) {
    const quint64 notesWin = start(notes);
    const quint64 mailWin = start(mail);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::blockApps, {mail.toStdString()}));
    EXPECT_TRUE(waitMinimised({mailWin}, true));
    settle();
    EXPECT_FALSE(minimised(notesWin));

    guard->apply(guardBlock(orvane::BlockMode::blockApps, {notes.toStdString()}));
    EXPECT_TRUE(waitMinimised({notesWin}, true));
    EXPECT_TRUE(waitMinimised({mailWin}, false)); // no longer on the list: shown again
    EXPECT_TRUE(bouncesBack(notesWin));
}

TEST_F(GnomeGuard, OnlyOrvaneMayAskTheExtension) {
    const quint64 mailWin = start(mail);
    QDBusConnection stranger =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
    for (const auto &[method, args] :
         {std::pair{QStringLiteral("Minimize"),
                    QVariantList{QVariant::fromValue(QList<qulonglong>{mailWin})}},
          std::pair{QStringLiteral("Windows"), QVariantList{}}}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(gnomeshell::guardService(), gnomeshell::guardPath(),
                                           gnomeshell::guardInterface(), method);
        call.setArguments(args);
        const QDBusMessage answer = stranger.call(call, QDBus::Block, deadline);
        EXPECT_EQ(answer.type(), QDBusMessage::ErrorMessage) << method.toStdString();
        EXPECT_EQ(answer.errorName(), QStringLiteral("org.orvane.ShellGuard.Error.AccessDenied"));
    }
    settle();
    EXPECT_FALSE(minimised(mailWin));
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
}

// The windows Orvane hid come back when it is gone, however it went: the extension sees its
// bus name go away.
TEST_F(GnomeGuard, AQuitOrACrashOfOrvaneShowsWhatItHidAgain) {
    const quint64 mailWin = start(mail);
    // The runner holds Orvane's name in our place.
    ASSERT_TRUE(
        QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.orvane.Orvane")));
    for (const int signal : {SIGKILL, SIGTERM}) {
        QProcess runner;
        runner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        runner.start(QStringLiteral(ORVANE_GNOME_GUARD_RUNNER), {});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return runner.readAllStandardOutput().contains("guarding") ||
                       runner.state() == QProcess::NotRunning;
            },
            deadline));
        ASSERT_EQ(runner.state(), QProcess::Running);
        ASSERT_TRUE(waitMinimised({mailWin}, true)) << "signal " << signal;
        ::kill(pid_t(runner.processId()), signal);
        EXPECT_TRUE(runner.waitForFinished(deadline));
        EXPECT_TRUE(waitMinimised({mailWin}, false)) << "signal " << signal;
    }
    ASSERT_TRUE(ownOrvaneName());
}

TEST_F(GnomeGuard, TheGuardStopsWithTheExtensionAndHidesAgainWhenItIsBack) {
    start(notes);
    const quint64 mailWin = start(mail);
    ASSERT_NO_FATAL_FAILURE(makeGuard());
    guard->apply(guardBlock(orvane::BlockMode::onlyApps, {notes.toStdString()}));
    ASSERT_TRUE(waitMinimised({mailWin}, true));

    const auto extensions = [](const QString &method) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
            QStringLiteral("org.gnome.Shell.Extensions"), method);
        call << gnomeshell::extensionUuid();
        return QDBusConnection::sessionBus().call(call, QDBus::Block, deadline);
    };
    ASSERT_EQ(extensions(QStringLiteral("DisableExtension")).type(), QDBusMessage::ReplyMessage);
    // Turned off, it shows what it hid, and the guard sees no native apps meanwhile.
    EXPECT_TRUE(waitMinimised({mailWin}, false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return workspace->runningApps().empty(); }, deadline));

    ASSERT_EQ(extensions(QStringLiteral("EnableExtension")).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitMinimised({mailWin}, true));
}

// Through the factory, as the app starts: the extension for the native apps, X11 for an app
// that runs through XWayland, both hidden by one block.
TEST_F(GnomeGuard, TheFactoryPicksTheExtensionAndHidesXWaylandAppsToo) {
    const quint64 mailWin = start(mail);
    QProcess xlogo;
    xlogo.start(QStringLiteral("xlogo"), {});
    ASSERT_TRUE(xlogo.waitForStarted(deadline));
    std::optional<quint64> logoWin;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const ShellWindow &w : eyes.windowsOf(xlogo.processId()))
                if (!w.minimised)
                    logoWin = w.id;
            return logoWin.has_value();
        },
        deadline));

    GuardChoice choice = makeAppGuard(GuardEnvironment::fromProcess(), index, log.log());
    EXPECT_EQ(choice.backend, GuardBackend::gnomeShell);
    choice.guard->apply(guardBlock(orvane::BlockMode::onlyApps, {notes.toStdString()}));
    EXPECT_TRUE(waitMinimised({mailWin, *logoWin}, true));
    choice.guard->clear();
    EXPECT_TRUE(waitMinimised({mailWin}, false));
    EXPECT_TRUE(waitMinimised({*logoWin}, false));
    xlogo.kill();
    xlogo.waitForFinished(deadline);
}

TEST_F(GnomeGuard, SettingsSayTheExtensionIsOnAndOfferNoInstall) {
    auto offer = std::make_shared<GnomeExtensionOffer>(GuardEnvironment::fromProcess());
    GnomeExtensionRow row(offer, true, true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return offer->stage() == GnomeExtensionOffer::Stage::running; }, deadline));
    EXPECT_EQ(row.text(),
              QStringLiteral("The GNOME Shell extension is on: focus blocks hide apps on GNOME."));
    EXPECT_TRUE(row.button()->isHidden());
    EXPECT_EQ(row.trayText(), QString()); // a tray is there
}

// --- A session where the extension is not running yet -----------------------------------

class GnomeWithoutExtension : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eyes.ok()) << "run inside tools/with-wayland.sh gnome with the test eyes";
        ASSERT_TRUE(ownOrvaneName());
        ASSERT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
            gnomeshell::guardService()))
            << "run in a session without Orvane's extension";
    }
    // Each case starts from a user who never installed it.
    void TearDown() override {
        if (const std::optional<QString> folder = gnomeshell::userExtensionFolder())
            QDir(*folder).removeRecursively();
        QProcess::execute(QStringLiteral("gsettings"),
                          {QStringLiteral("set"), QStringLiteral("org.gnome.shell"),
                           QStringLiteral("enabled-extensions"),
                           QStringLiteral("['shelleyes@orvane.test']")});
    }

    ShellEyes eyes;
    LogTail log{LogArea::blocking};
};

QString enabledExtensions() {
    QProcess gsettings;
    gsettings.start(QStringLiteral("gsettings"),
                    {QStringLiteral("get"), QStringLiteral("org.gnome.shell"),
                     QStringLiteral("enabled-extensions")});
    gsettings.waitForFinished(deadline);
    return QString::fromUtf8(gsettings.readAllStandardOutput());
}

TEST_F(GnomeWithoutExtension, TheGuardSaysWhyAndWorksAsOnAnyWaylandDesktopUntilTheNextLogin) {
    const std::optional<QString> folder = gnomeshell::userExtensionFolder();
    ASSERT_TRUE(folder);
    ASSERT_FALSE(QFileInfo::exists(*folder)) << "nothing is installed before the user asks";

    GuardChoice before = makeAppGuard(GuardEnvironment::fromProcess(), nullptr, log.log());
    EXPECT_EQ(before.backend, GuardBackend::x11OnWayland);
    EXPECT_TRUE(log.messages().contains(
        QStringLiteral("GNOME Shell extension, and X11 for XWayland apps not used: Orvane's "
                       "GNOME Shell extension is not installed")));

    // The user asks for it.
    GnomeExtensionInstall install;
    std::optional<orvane::Result<void>> outcome;
    install.start(43, [&](orvane::Result<void> r) { outcome = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, deadline));
    ASSERT_TRUE(*outcome) << outcome->error().message;
    EXPECT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/metadata.json")));
    EXPECT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/extension.js")));
    EXPECT_TRUE(gnomeshell::parseStringList(enabledExtensions())
                    .value_or(QStringList{})
                    .contains(gnomeshell::extensionUuid()));
    EXPECT_TRUE(gnomeshell::parseStringList(enabledExtensions())
                    .value_or(QStringList{})
                    .contains(QStringLiteral("shelleyes@orvane.test")))
        << "the other enabled extensions stay";

    // The shell loads it only at the next login; until then the guard says so.
    GuardChoice after = makeAppGuard(GuardEnvironment::fromProcess(), nullptr, log.log());
    EXPECT_EQ(after.backend, GuardBackend::x11OnWayland);
    EXPECT_TRUE(log.messages().contains(
        QStringLiteral("GNOME Shell extension, and X11 for XWayland apps not used: Orvane's "
                       "GNOME Shell extension is installed; GNOME loads it at the next login")));
}

TEST_F(GnomeWithoutExtension, TheButtonInstallsWithConsentAndSaysGnomeLoadsItAtTheNextLogin) {
    const std::optional<QString> folder = gnomeshell::userExtensionFolder();
    ASSERT_TRUE(folder);
    auto offer = std::make_shared<GnomeExtensionOffer>(GuardEnvironment::fromProcess());
    GnomeExtensionRow row(offer, true, false);
    row.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return offer->stage() == GnomeExtensionOffer::Stage::offer; },
                                deadline));
    EXPECT_EQ(row.text(), QStringLiteral("Orvane's GNOME Shell extension lets focus blocks hide "
                                         "apps on GNOME."));
    ASSERT_TRUE(row.button()->isVisible());
    EXPECT_EQ(row.button()->text(), QStringLiteral("Install the GNOME Shell extension"));
    EXPECT_EQ(row.trayText(),
              QStringLiteral("No tray icon? Turn on GNOME's AppIndicator extension."));
    EXPECT_FALSE(QFileInfo::exists(*folder)) << "shown, not asked: nothing is installed";

    row.button()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return offer->stage() == GnomeExtensionOffer::Stage::waitingForLogin; }, deadline))
        << offer->failure().toStdString();
    EXPECT_EQ(row.text(),
              QStringLiteral("Installed. GNOME loads the extension at your next login."));
    EXPECT_TRUE(row.button()->isHidden());
    EXPECT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/extension.js")));

    // Orvane started again before the next login says the same.
    GnomeExtensionOffer again(GuardEnvironment::fromProcess());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return again.stage() == GnomeExtensionOffer::Stage::waitingForLogin; }, deadline));
}

} // namespace
