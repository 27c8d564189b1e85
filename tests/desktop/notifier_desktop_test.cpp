// Notifications against the real notification server (dunst) on the private session bus,
// watched by dbus-monitor, and against a stand-in server for the exact arguments.

#include "platform/dbus/notificationsink_dbus.h"
#include "platform/services/notifier.h"
#include "platform/servicesfactory.h"

#include "app/servicestest_support.h"
#include "fakes/fakedbusservice.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane::app;
using orvane::NotificationKind;
using orvane::app::test::FakeDBusService;
using orvane::app::test::TestLog;

namespace {

constexpr int deadlineMs = 15000;

// One Notify call as dbus-monitor printed it.
struct SeenNotify {
    double time = 0;     // seconds since 1970, from the bus
    QStringList strings; // the string arguments in order: app name, icon, title, body, hints…
};

// Eavesdrops on every Notify call on the session bus.
class NotifyMonitor {
public:
    NotifyMonitor() {
        process_.setProgram(QStringLiteral("dbus-monitor"));
        process_.setArguments({QStringLiteral("--address"), test::sessionBusAddress(),
                               QStringLiteral("type='method_call',interface='org.freedesktop."
                                              "Notifications',member='Notify'")});
        process_.start();
    }
    ~NotifyMonitor() {
        process_.kill();
        process_.waitForFinished();
    }
    // dbus-monitor reports its own name being lost once it has become a monitor.
    bool ready() {
        return QTest::qWaitFor([&] { return text().contains(QStringLiteral("NameLost")); },
                               deadlineMs);
    }
    std::vector<SeenNotify> calls() {
        std::vector<SeenNotify> out;
        static const QRegularExpression header(
            QStringLiteral(R"(^method call time=(\d+\.\d+) .*member=Notify$)"));
        static const QRegularExpression string(QStringLiteral(R"re(^\s*string "(.*)"$)re"));
        for (const QString &line : text().split(QLatin1Char('\n'))) {
            if (const auto h = header.match(line); h.hasMatch()) {
                out.push_back({h.captured(1).toDouble(), {}});
            } else if (const auto s = string.match(line); s.hasMatch() && !out.empty()) {
                out.back().strings << s.captured(1);
            }
        }
        return out;
    }
    bool waitForCalls(std::size_t n) {
        return QTest::qWaitFor([&] { return calls().size() >= n; }, deadlineMs);
    }

private:
    QString text() {
        buffer_ += QString::fromUtf8(process_.readAllStandardOutput());
        return buffer_;
    }
    QProcess process_;
    QString buffer_;
};

double epochSeconds(orvane::Date d) {
    return std::chrono::duration<double>(d.time_since_epoch()).count();
}

// Returns once the notification server answered everything this process sent it on the session
// bus so far, and those answers were handled: the server answers in order, so the reply to one
// more call comes after them, and a queued marker runs after the replies Qt queued before it.
void waitForServerAnswers() {
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetServerInformation"));
    QDBusConnection::sessionBus().call(ping, QDBus::Block, deadlineMs);
    bool marker = false;
    QMetaObject::invokeMethod(
        qApp, [&] { marker = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return marker; }, deadlineMs));
}

std::unique_ptr<Notifier> realNotifier(TestLog &log) {
    return std::make_unique<Notifier>(
        std::make_unique<DBusNotificationSink>(QDBusConnection::sessionBus()), systemNow,
        log.log());
}

} // namespace

TEST(NotifierOnTheDesktop, ArrivesWithItsTitleAndBodyAtTheScheduledTime) {
    NotifyMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    TestLog log;
    auto notifier = realNotifier(log);

    notifier->requestPermissionIfNeeded();
    const orvane::Date at = orvane::addSeconds(systemNow(), 1.5);
    notifier->schedule(at, NotificationKind::focusEnded);

    ASSERT_TRUE(monitor.waitForCalls(1));
    const SeenNotify seen = monitor.calls().front();
    ASSERT_GE(seen.strings.size(), 4);
    EXPECT_EQ(seen.strings[0], QStringLiteral("Orvane"));
    EXPECT_EQ(seen.strings[2], QStringLiteral("Work block done"));
    EXPECT_EQ(seen.strings[3], QStringLiteral("The next block of your timeline is starting."));
    // Not before its time; a lost wake-up shows as no call within the deadline.
    EXPECT_GE(seen.time, epochSeconds(at) - 0.01);

    // The server took it: permission granted, no failure.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return log.lines().contains(
                QStringLiteral("INFO  [notify] Notification permission: 2"));
        },
        deadlineMs));
    waitForServerAnswers();
    EXPECT_TRUE(log.lines().filter(QStringLiteral("failed")).isEmpty());
}

TEST(NotifierOnTheDesktop, RemovedNotificationsNeverArrive) {
    NotifyMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    TestLog log;
    auto notifier = realNotifier(log);

    const orvane::Date now = systemNow();
    notifier->schedule(orvane::addSeconds(now, 1.0), NotificationKind::focusEnded);
    notifier->schedule(orvane::addSeconds(now, 1.2), NotificationKind::breakEnded);
    notifier->removeAllPending();
    // A later one, scheduled after the removal, marks the time by which the removed ones
    // would have come.
    const orvane::Date marker = orvane::addSeconds(now, 2.5);
    notifier->schedule(marker, NotificationKind::breakEnded);

    ASSERT_TRUE(monitor.waitForCalls(1));
    const auto calls = monitor.calls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_GE(calls[0].strings.size(), 3);
    EXPECT_EQ(calls[0].strings[2], QStringLiteral("Break is over"));
    EXPECT_GE(calls[0].time, epochSeconds(marker) - 0.01);
}

namespace {
// A notification server of our own on the second private bus, recording every call.
struct FakeServer {
    FakeDBusService service{test::systemBusAddress(), DBusNotificationSink::service};
    explicit FakeServer(QStringList capabilities) {
        const QString path = QStringLiteral("/org/freedesktop/Notifications");
        const QString iface = DBusNotificationSink::service;
        service.handle(path, iface, QStringLiteral("GetServerInformation"),
                       [](const QDBusMessage &) {
                           return QVariantList{QStringLiteral("fake"), QStringLiteral("orvane"),
                                               QStringLiteral("1"), QStringLiteral("1.2")};
                       });
        service.handle(path, iface, QStringLiteral("GetCapabilities"),
                       [capabilities](const QDBusMessage &) { return QVariantList{capabilities}; });
        service.handle(path, iface, QStringLiteral("Notify"),
                       [](const QDBusMessage &) { return QVariantList{uint(7)}; });
    }
};

QVariantMap hintsOf(const QVariant &v) {
    QVariantMap map;
    v.value<QDBusArgument>() >> map;
    return map;
}

std::optional<QString> postAndWait(DBusNotificationSink &sink, const QString &title,
                                   const QString &body) {
    std::optional<std::optional<QString>> result;
    sink.post(title, body, [&](orvane::Result<void> posted) {
        result = posted ? std::nullopt
                        : std::optional<QString>(QString::fromStdString(posted.error().message));
    });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, deadlineMs))
        return QStringLiteral("no answer");
    return *result;
}
} // namespace

TEST(DBusNotificationSink, SendsExactlyTheNotifyArguments) {
    FakeServer server({QStringLiteral("body"), QStringLiteral("body-markup")});
    ASSERT_TRUE(server.service.ownsName());
    QDBusConnection bus =
        QDBusConnection::connectToBus(test::systemBusAddress(), QStringLiteral("sink-exact"));
    {
        DBusNotificationSink sink(bus);
        EXPECT_EQ(postAndWait(sink, QStringLiteral("A & <b>"), QStringLiteral("x < y & z")),
                  std::nullopt);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("sink-exact"));

    const auto notifies = server.service.calls(QStringLiteral("Notify"));
    ASSERT_EQ(notifies.size(), 1u);
    const QVariantList args = notifies[0].arguments();
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[0].toString(), QStringLiteral("Orvane"));
    EXPECT_EQ(args[1].metaType().id(), QMetaType::UInt);
    EXPECT_EQ(args[1].toUInt(), 0u);
    EXPECT_EQ(args[2].toString(), QStringLiteral("org.orvane.Orvane"));
    EXPECT_EQ(args[3].toString(), QStringLiteral("A & <b>")); // the title is plain text
    EXPECT_EQ(args[4].toString(), QStringLiteral("x &lt; y &amp; z"));
    EXPECT_TRUE(args[5].toStringList().isEmpty()); // no actions
    const QVariantMap hints = hintsOf(args[6]);
    EXPECT_EQ(hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("org.orvane.Orvane"));
    EXPECT_EQ(hints.value(QStringLiteral("suppress-sound")).toBool(), true); // no sound
    EXPECT_EQ(hints.value(QStringLiteral("urgency")).metaType().id(), QMetaType::UChar);
    EXPECT_EQ(args[7].toInt(), -1);
    // Capabilities are asked once, before the first notification.
    EXPECT_EQ(server.service.calls(QStringLiteral("GetCapabilities")).size(), 1u);
}

TEST(DBusNotificationSink, PlainTextServersGetTheBodyAsWritten) {
    FakeServer server({QStringLiteral("body")});
    ASSERT_TRUE(server.service.ownsName());
    QDBusConnection bus =
        QDBusConnection::connectToBus(test::systemBusAddress(), QStringLiteral("sink-plain"));
    {
        DBusNotificationSink sink(bus);
        EXPECT_EQ(postAndWait(sink, QStringLiteral("T"), QStringLiteral("x < y & z")),
                  std::nullopt);
        EXPECT_EQ(postAndWait(sink, QStringLiteral("T"), QStringLiteral("again")), std::nullopt);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("sink-plain"));
    const auto notifies = server.service.calls(QStringLiteral("Notify"));
    ASSERT_EQ(notifies.size(), 2u);
    EXPECT_EQ(notifies[0].arguments().value(4).toString(), QStringLiteral("x < y & z"));
    EXPECT_EQ(server.service.calls(QStringLiteral("GetCapabilities")).size(), 1u);
}

// A server that answers nothing (here: one that owns the name but knows no method; with no
// owner at all the bus would start the installed server instead): permission is denied and a
// due notification is logged as failed.
TEST(DBusNotificationSink, NoAnswerMeansDeniedAndAFailedDelivery) {
    FakeDBusService mute(test::systemBusAddress(), DBusNotificationSink::service);
    ASSERT_TRUE(mute.ownsName());
    QDBusConnection bus =
        QDBusConnection::connectToBus(test::systemBusAddress(), QStringLiteral("sink-none"));
    TestLog log;
    {
        test::ManualClock clock;
        Notifier notifier(std::make_unique<DBusNotificationSink>(bus), clock.function(), log.log());
        notifier.requestPermissionIfNeeded();
        notifier.schedule(clock.now(), NotificationKind::focusEnded);
        clock.advance(1);
        notifier.checkDue();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return log.lines().filter(QStringLiteral("[notify]")).size() == 2; },
            deadlineMs));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("sink-none"));
    const QStringList lines = log.lines().filter(QStringLiteral("[notify]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("INFO  [notify] Notification permission: 1")));
    EXPECT_EQ(lines
                  .filter(QRegularExpression(
                      QStringLiteral("^ERROR \\[notify\\] Scheduling focusEnded failed: "
                                     "The operation couldn’t be completed\\. \\[Orvane 0\\] "
                                     "serviceFailed\\(org\\.freedesktop\\.DBus\\.Error\\.")))
                  .size(),
              1);
}
