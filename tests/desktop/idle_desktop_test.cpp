// Idle time, screen saver, lock and sleep against the real X server and private buses of
// tools/with-desktop.sh, with stand-ins that own the real service names.

#include "platform/dbus/idletimesource_dbus.h"
#include "platform/dbus/logindwatcher_dbus.h"
#include "platform/dbus/screensaverwatcher_dbus.h"
#include "platform/services/idlemonitor.h"
#include "platform/servicesfactory.h"
#include "platform/x11/idletimesource_x11.h"

#include "app/servicestest_support.h"
#include "fakes/fakedbusservice.h"

#include <QDBusObjectPath>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane::app;
using orvane::app::test::FakeDBusService;
using orvane::app::test::ManualClock;
using orvane::app::test::TestLog;

namespace {

// Milliseconds. This bounds each wait, and a wait ends as soon as its condition holds, so a
// generous value costs time only on failure.
constexpr int deadlineMs = 10000;

// The outer optional tells whether the source has answered, the inner one is the answer itself,
// where no value means unknown. A source that answers inside read() ends the wait at once. An
// answer of unknown and no answer in time both come out as nullopt.
std::optional<double> readNow(IdleTimeSource &source) {
    std::optional<std::optional<double>> got;
    source.read([&](std::optional<double> s) { got = s; });
    if (!QTest::qWaitFor([&] { return got.has_value(); }, deadlineMs))
        return std::nullopt;
    return *got;
}

// Blocks until the program ends. A program that cannot start or crashes gives a negative code from
// QProcess::execute, so it counts as failure like a non-zero exit.
bool run(const QString &program, const QStringList &args) {
    return QProcess::execute(program, args) == 0;
}

// The monitor with a real source, and its events as text.
struct Monitor {
    // The monitor is built from clock.function() and log.log(), so both are declared before it and
    // destroyed after it.
    ManualClock clock;
    TestLog log;
    std::unique_ptr<IdleMonitor> monitor;
    QStringList events;

    explicit Monitor(std::unique_ptr<IdleTimeSource> source) {
        monitor = std::make_unique<IdleMonitor>(std::move(source), clock.function(), log.log());
        // The listener keeps this, so a Monitor has to stay where it was built. Whatever is not
        // UserIdle is written down as "back".
        monitor->setEventListener([this](const orvane::SessionEvent &e) {
            events << (std::holds_alternative<orvane::ev::UserIdle>(e) ? QStringLiteral("idle")
                                                                       : QStringLiteral("back"));
        });
    }
    // Keeps only the monitor's own category, so lines that a watcher logs to the same log do not
    // upset the exact comparisons in the tests.
    QStringList idleLines() { return log.lines().filter(QStringLiteral("[idle]")); }
};

// A source that always reads the same, for the monitor's D-Bus signal tests.
class FixedSource final : public IdleTimeSource {
public:
    // Answers before read() returns. The tests that use it turn input detection off, so that their
    // events come from the D-Bus signals and not from this constant 1000 seconds.
    void read(Answer a) override { a(1000.0); }
    QString name() const override { return QStringLiteral("fixed"); }
};

} // namespace

TEST(X11IdleTime, RisesWithoutInputAndFallsAfterAKeyPress) {
    auto source = X11IdleTimeSource::open();
    ASSERT_TRUE(source) << "no X display with the XScreenSaver extension";
    // Starts the server's count again, so that reaching one second below shows it rising, whatever
    // it stood at before the test.
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")}));
    // Waits on the server's count, however long the machine takes.
    std::optional<double> before;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Overwritten on each try, so after the wait it holds the reading that passed, say
            // 1.02 seconds.
            before = readNow(*source);
            return before && *before >= 1.0;
        },
        deadlineMs));
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")}));
    // A reading just after the key press is near zero, for instance 0.03 against a `before` of
    // 1.02.
    const std::optional<double> after = readNow(*source);
    ASSERT_TRUE(after.has_value());
    // Without the reset the count would have gone on from `before`.
    EXPECT_LT(*after, *before);
}

// After a lock, real input on the X server is what brings the user back.
TEST(X11IdleTime, InputOnTheServerEndsAnAbsence) {
    auto source = X11IdleTimeSource::open();
    ASSERT_TRUE(source);
    Monitor m(std::move(source));
    m.monitor->away(AwayReason::screenLocked);
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")}));
    // Called directly instead of waiting for the monitor to look by itself. The events are
    // compared on the next line without a wait, so the test relies on the source answering within
    // this call.
    m.monitor->checkInput();
    EXPECT_EQ(m.events, (QStringList{QStringLiteral("idle"), QStringLiteral("back")}));
    EXPECT_EQ(m.idleLines(), (QStringList{QStringLiteral("INFO  [idle] Away: screen locked"),
                                          QStringLiteral("INFO  [idle] Back: input again")}));
}

TEST(X11IdleTime, TheServersScreenSaverTurningOnIsScreenSleep) {
    auto source = X11IdleTimeSource::open();
    ASSERT_TRUE(source);
    int activations = 0;
    // Connected before xset runs, so that the activation it forces cannot come too early to be
    // counted.
    QObject::connect(source.get(), &X11IdleTimeSource::screenSaverActivated,
                     [&] { ++activations; });
    // The desktop runs with the saver's timeout at 0; a forced activation needs one set.
    ASSERT_TRUE(run(QStringLiteral("xset"), {QStringLiteral("s"), QStringLiteral("600")}));
    ASSERT_TRUE(run(QStringLiteral("xset"), {QStringLiteral("s"), QStringLiteral("activate")}));
    // The result is kept and checked last, so the two resets below run even when no activation was
    // seen, and later tests find the saver idle with its timeout back at 0.
    const bool seen = QTest::qWaitFor([&] { return activations > 0; }, deadlineMs);
    run(QStringLiteral("xset"), {QStringLiteral("s"), QStringLiteral("reset")});
    run(QStringLiteral("xset"), {QStringLiteral("s"), QStringLiteral("0")});
    EXPECT_TRUE(seen);
}

TEST(ScreenSaverLock, ActiveChangedFromTheOwnerLocksAndUnlocks) {
    const QString name = QStringLiteral("org.freedesktop.ScreenSaver");
    FakeDBusService saver(test::sessionBusAddress(), name);
    ASSERT_TRUE(saver.ownsName());
    FakeDBusService impostor(test::sessionBusAddress(), QString());

    Monitor m(std::make_unique<FixedSource>());
    // Leaves the screen saver's signals as the only cause of events in this test.
    m.monitor->setDetectsInputIdle(false);
    auto *watcher = new ScreenSaverWatcher(QDBusConnection::sessionBus(), m.monitor.get());
    // Records what the watcher reports, while m.events records what the monitor makes of it. The
    // two differ when back() is called for a user who is not away.
    QStringList seen;
    QObject::connect(watcher, &ScreenSaverWatcher::locked, m.monitor.get(), [&] {
        seen << QStringLiteral("locked");
        m.monitor->away(AwayReason::screenLocked);
    });
    QObject::connect(watcher, &ScreenSaverWatcher::unlocked, m.monitor.get(), [&] {
        seen << QStringLiteral("unlocked");
        m.monitor->back(BackReason::screenUnlocked);
    });
    const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
    const QString signal = QStringLiteral("ActiveChanged");

    // Any other client can send the same signal; only the owner's counts. The owner's unlock
    // that follows shows that the impostor's lock was passed over, not merely late.
    impostor.emitSignal(path, name, signal, {true});
    // The two signals leave from different clients, and the bus promises no order between those.
    // The check needs the impostor's to have reached the bus before the owner's is sent.
    impostor.sync();
    saver.emitSignal(path, name, signal, {false});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, deadlineMs));
    // Had the impostor's signal counted, "locked" would stand first in this list.
    EXPECT_EQ(seen, QStringList{QStringLiteral("unlocked")});
    // The unlock did call back(), but nobody was away, so the monitor has no event to give.
    EXPECT_TRUE(m.events.isEmpty());

    // The owner on either of its object paths.
    saver.emitSignal(QStringLiteral("/ScreenSaver"), name, signal, {true});
    // The lock is waited for before the unlock is sent, so each signal is matched to its own
    // event: the first makes one event, the second makes two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.events.size() == 1; }, deadlineMs));
    saver.emitSignal(path, name, signal, {false});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.events.size() == 2; }, deadlineMs));
    EXPECT_EQ(m.idleLines(), (QStringList{QStringLiteral("INFO  [idle] Away: screen locked"),
                                          QStringLiteral("INFO  [idle] Back: screen unlocked")}));
}

// The same signal under GNOME's service name, path and interface. No monitor is involved: the
// watcher's own signal is counted.
TEST(ScreenSaverLock, GnomeScreenSaverToo) {
    const QString name = QStringLiteral("org.gnome.ScreenSaver");
    FakeDBusService saver(test::sessionBusAddress(), name);
    ASSERT_TRUE(saver.ownsName());
    ScreenSaverWatcher watcher(QDBusConnection::sessionBus());
    int locks = 0;
    QObject::connect(&watcher, &ScreenSaverWatcher::locked, [&] { ++locks; });
    saver.emitSignal(QStringLiteral("/org/gnome/ScreenSaver"), name,
                     QStringLiteral("ActiveChanged"), {true});
    EXPECT_TRUE(QTest::qWaitFor([&] { return locks == 1; }, deadlineMs));
}

namespace {
// The login manager on the private bus that stands in for the system bus.
struct FakeLogind {
    // Static, so the handler below can use the path without capturing anything and the tests can
    // compare against it without an instance.
    static inline const QString managerPath = QStringLiteral("/org/freedesktop/login1");
    static inline const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    static inline const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/_3");
    static inline const QString session = QStringLiteral("org.freedesktop.login1.Session");

    FakeDBusService service{test::systemBusAddress(), QStringLiteral("org.freedesktop.login1")};

    // Every GetSession call gets the same path, whichever session it asks about. A test creates
    // this before its watcher, so that the answer is ready when the watcher looks for its session.
    FakeLogind() {
        service.handle(managerPath, manager, QStringLiteral("GetSession"),
                       [](const QDBusMessage &) {
                           return QVariantList{QVariant::fromValue(QDBusObjectPath(sessionPath))};
                       });
    }
    // One signal serves both ways: true is sent as the computer goes to sleep, false once it has
    // woken.
    void prepareForSleep(bool start) {
        service.emitSignal(managerPath, manager, QStringLiteral("PrepareForSleep"), {start});
    }
    void sessionSignal(const char *name) {
        service.emitSignal(sessionPath, session, QString::fromUtf8(name), {});
    }
    // A property change is announced by the standard Properties interface on the session's path,
    // not by the session interface, which goes along as the first argument. The map holds the new
    // value; the empty list names properties changed without one.
    void lockedHint(bool locked) {
        service.emitSignal(
            sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"),
            {session, QVariantMap{{QStringLiteral("LockedHint"), locked}}, QStringList()});
    }
};

// The monitor wired to a watcher of the fake login manager, as the factory wires it.
struct LogindMonitor : Monitor {
    LogindWatcher *watcher = nullptr;
    // The base class has built the monitor by the time this body runs. The handlers copy the plain
    // pointer and have the monitor as their context, so Qt drops the connections when it is
    // destroyed.
    LogindMonitor() : Monitor(std::make_unique<FixedSource>()) {
        monitor->setDetectsInputIdle(false);
        watcher = new LogindWatcher(QDBusConnection::systemBus(), log.log(), monitor.get());
        IdleMonitor *mon = monitor.get();
        QObject::connect(watcher, &LogindWatcher::goingToSleep, mon,
                         [mon] { mon->away(AwayReason::computerSleeps); });
        QObject::connect(watcher, &LogindWatcher::wokeUp, mon,
                         [mon] { mon->back(BackReason::computerWoke); });
        QObject::connect(watcher, &LogindWatcher::locked, mon,
                         [mon] { mon->away(AwayReason::screenLocked); });
        QObject::connect(watcher, &LogindWatcher::unlocked, mon,
                         [mon] { mon->back(BackReason::screenUnlocked); });
    }
    // The count has to match exactly: if it jumps past n between two checks, the wait runs to the
    // deadline and fails.
    bool waitForEvents(qsizetype n) {
        return QTest::qWaitFor([&] { return events.size() == n; }, deadlineMs);
    }
};
} // namespace

TEST(LogindSleep, PrepareForSleepOnTheSystemBusIsSleepAndWake) {
    // Stops early when there is no private bus to play the system bus.
    ASSERT_FALSE(test::systemBusAddress().isEmpty());
    FakeLogind logind;
    ASSERT_TRUE(logind.service.ownsName());
    LogindMonitor m;
    // A filled path shows that the watcher has its answer from the fake. The test takes this as
    // the sign that it is listening, and sends no signal before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.watcher->sessionPath().isEmpty(); }, deadlineMs));

    logind.prepareForSleep(true);
    ASSERT_TRUE(m.waitForEvents(1));
    // Sent only after the sleep has become an event, so the wake always has an absence to end.
    logind.prepareForSleep(false);
    ASSERT_TRUE(m.waitForEvents(2));
    EXPECT_EQ(m.idleLines(), (QStringList{QStringLiteral("INFO  [idle] Away: computer sleeps"),
                                          QStringLiteral("INFO  [idle] Back: computer woke")}));
}

TEST(LogindSleep, TheSessionsLockAndLockedHint) {
    FakeLogind logind;
    LogindMonitor m;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.watcher->sessionPath().isEmpty(); }, deadlineMs));
    EXPECT_EQ(m.watcher->sessionPath(), FakeLogind::sessionPath);

    logind.sessionSignal("Lock");
    ASSERT_TRUE(m.waitForEvents(1));
    logind.sessionSignal("Unlock");
    ASSERT_TRUE(m.waitForEvents(2));
    // The Unlock above has ended the first absence, so the property makes a pair of its own: true
    // gives the third event, false the fourth.
    logind.lockedHint(true);
    ASSERT_TRUE(m.waitForEvents(3));
    logind.lockedHint(false);
    ASSERT_TRUE(m.waitForEvents(4));
    EXPECT_EQ(m.events, (QStringList{QStringLiteral("idle"), QStringLiteral("back"),
                                     QStringLiteral("idle"), QStringLiteral("back")}));
}

// Without a login manager the watcher only says so; nothing waits on it.
TEST(LogindSleep, NoLoginManagerIsLoggedNotWaitedFor) {
    TestLog log;
    // No FakeLogind exists in this test, so nobody on the bus answers for the login manager.
    LogindWatcher watcher(QDBusConnection::systemBus(), log.log());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !log.lines().filter(QStringLiteral("No login session found")).isEmpty(); },
        deadlineMs));
    EXPECT_TRUE(watcher.sessionPath().isEmpty());
}

// Both services count in milliseconds and the source gives seconds: 421500 becomes 421.5 and 2500
// becomes 2.5. The fakes reply with different integer types, 64 bits for mutter and 32 for the
// screen saver, so both kinds of reply are covered. The two results have exact binary forms, so
// comparing them with == is sound.
TEST(DBusIdleTime, ReadsMutterAndScreenSaverInMilliseconds) {
    FakeDBusService mutter(test::sessionBusAddress(),
                           QStringLiteral("org.gnome.Mutter.IdleMonitor"));
    mutter.handle(
        QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"),
        [](const QDBusMessage &) { return QVariantList{QVariant::fromValue(qulonglong(421500))}; });
    FakeDBusService saver(test::sessionBusAddress(), QStringLiteral("org.freedesktop.ScreenSaver"));
    saver.handle(
        QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"),
        [](const QDBusMessage &) { return QVariantList{QVariant::fromValue(uint(2500))}; });

    DBusIdleTimeSource fromMutter(QDBusConnection::sessionBus(),
                                  DBusIdleTimeSource::Service::mutterIdleMonitor);
    DBusIdleTimeSource fromSaver(QDBusConnection::sessionBus(),
                                 DBusIdleTimeSource::Service::freedesktopScreenSaver);
    EXPECT_EQ(readNow(fromMutter), std::optional<double>(421.5));
    EXPECT_EQ(readNow(fromSaver), std::optional<double>(2.5));
}

TEST(DBusIdleTime, AServiceThatIsMissingOrAnswersWronglyIsUnknown) {
    DBusIdleTimeSource missing(QDBusConnection::sessionBus(),
                               DBusIdleTimeSource::Service::mutterIdleMonitor);
    // Here no fake owns mutter's name; the one in the test above went away with its scope.
    EXPECT_EQ(readNow(missing), std::nullopt);

    FakeDBusService saver(test::sessionBusAddress(), QStringLiteral("org.freedesktop.ScreenSaver"));
    // The call succeeds but carries text where a number belongs. That has to read as unknown,
    // since an idle time of 0 would mean that the user is active.
    saver.handle(QStringLiteral("/org/freedesktop/ScreenSaver"),
                 QStringLiteral("org.freedesktop.ScreenSaver"),
                 QStringLiteral("GetSessionIdleTime"),
                 [](const QDBusMessage &) { return QVariantList{QStringLiteral("soon")}; });
    DBusIdleTimeSource wrong(QDBusConnection::sessionBus(),
                             DBusIdleTimeSource::Service::freedesktopScreenSaver);
    EXPECT_EQ(readNow(wrong), std::nullopt);
}

// The factory on this desktop: idle time from the X server first, and the login manager's and
// the screen locker's signals reaching the monitor.
TEST(ServicesFactory, PicksTheDesktopsBackendsAndWiresSleepAndLock) {
    // Both fakes are up before the factory runs, so the watchers it creates find their services
    // from the start.
    FakeLogind logind;
    ASSERT_TRUE(logind.service.ownsName());
    const QString saverName = QStringLiteral("org.freedesktop.ScreenSaver");
    FakeDBusService saver(test::sessionBusAddress(), saverName);
    ASSERT_TRUE(saver.ownsName());
    TestLog log;
    // Holds the settings file and serves as the media folder. It is declared before the settings
    // and the services, so it is removed after they are gone.
    QTemporaryDir media;
    QSettings settings(media.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat);
    PlatformServices services = makePlatformServices(media.path(), settings, log.log());
    // Checked with ASSERT because idleMonitor is dereferenced below.
    ASSERT_TRUE(services.idleMonitor && services.notifier && services.soundPlayer);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("INFO  [idle] Idle time from XScreenSaver, then "
                       "org.gnome.Mutter.IdleMonitor, then org.freedesktop.ScreenSaver")));

    QStringList events;
    services.idleMonitor->setEventListener([&](const orvane::SessionEvent &e) {
        events << (std::holds_alternative<orvane::ev::UserIdle>(e) ? QStringLiteral("idle")
                                                                   : QStringLiteral("back"));
    });
    // Both watchers have told the buses what they listen to once these round trips are done.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return logind.service.calls(QStringLiteral("GetSession")).size() == 1; },
        deadlineMs));
    // The bus handles one connection's messages in the order they were sent, so the answer to this
    // Ping comes after the match rules sent earlier on the shared session connection have been
    // taken in.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));

    logind.prepareForSleep(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 1; }, deadlineMs));
    logind.prepareForSleep(false);
    // The lock comes over the session bus and the wake over the system bus, with no order between
    // them, so the wake must be seen before the lock is sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, deadlineMs));
    saver.emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"), saverName,
                     QStringLiteral("ActiveChanged"), {true});
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 3; }, deadlineMs));
    // Three events but two absences, the sleep and the lock; the wake is logged as "Back: " and
    // does not match.
    EXPECT_EQ(log.lines().filter(QStringLiteral("Away: ")).size(), 2);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("INFO  [idle] Away: screen locked")));
}
