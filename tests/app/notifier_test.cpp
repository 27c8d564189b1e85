/*
 * Runs the Notifier without waiting for real time: a test schedules, moves a manual clock, calls
 * checkDue itself and reads what reached a fake sink or the log. Each test builds its own Fixture,
 * so nothing pending carries over. The last test is apart from this and checks how
 * DBusNotificationSink prepares a body text for the server.
 */
#include "platform/services/notifier.h"

#include "app/servicestest_support.h"
#include "fakes/fakenotificationsink.h"
#include "platform/dbus/notificationsink_dbus.h"

#include <gtest/gtest.h>

using namespace orvane::app;
using orvane::NotificationKind;
using orvane::app::test::FakeNotificationSink;
using orvane::app::test::ManualClock;
using orvane::app::test::TestLog;

namespace {

// The clock and log are declared before the notifier, which is given functions made from them, so
// they outlive it. The sink belongs to the notifier; the raw pointer is a view into it and is
// valid only as long as the notifier lives.
struct Fixture {
    ManualClock clock;
    TestLog log;
    FakeNotificationSink *sink = nullptr;
    std::unique_ptr<Notifier> notifier;

    Fixture() {
        auto s = std::make_unique<FakeNotificationSink>();
        // Taken before the move, which leaves s empty.
        sink = s.get();
        notifier = std::make_unique<Notifier>(std::move(s), clock.function(), log.log());
    }

    // Counts from the clock's present time, so the same argument means a later date once the clock
    // has been advanced.
    orvane::Date in(double seconds) const { return orvane::addSeconds(clock.now(), seconds); }
    QStringList notifyLines() { return log.lines().filter(QStringLiteral("[notify]")); }
};

// focusEnded shows the first title and breakEnded the second; both share the body.
const QString workDone = QStringLiteral("Work block done");
const QString breakOver = QStringLiteral("Break is over");
const QString nextBlock = QStringLiteral("The next block of your timeline is starting.");

} // namespace

TEST(Notifier, DelayIsTheTimeLeftButAtLeastOneSecond) {
    // One second is a lower limit, not a rounding step: 0.3 and -50 both become 1, while 1.5 stays
    // 1.5.
    const std::vector<std::pair<double, double>> cases{{0.3, 1.0}, {-50, 1.0}, {0, 1.0},
                                                       {1.0, 1.0}, {1.5, 1.5}, {1500, 1500}};
    for (auto [ahead, delay] : cases) {
        SCOPED_TRACE(ahead);
        Fixture f;
        f.notifier->schedule(f.in(ahead), NotificationKind::focusEnded);
        ASSERT_EQ(f.notifier->pending().size(), 1u);
        EXPECT_EQ(f.notifier->pending()[0].due, f.in(delay));
    }
}

TEST(Notifier, SchedulingAKindAgainReplacesItsPendingOne) {
    Fixture f;
    f.notifier->schedule(f.in(60), NotificationKind::focusEnded);
    f.notifier->schedule(f.in(30), NotificationKind::breakEnded);
    // Takes the place of the focusEnded due at 60 s, so two entries remain, due at 30 s and 120 s.
    f.notifier->schedule(f.in(120), NotificationKind::focusEnded);
    const auto pending = f.notifier->pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].identifier, QStringLiteral("breakEnded"));
    EXPECT_EQ(pending[1].identifier, QStringLiteral("focusEnded"));
    EXPECT_EQ(pending[1].due, f.in(120));

    // Only the later focusEnded is ever shown.
    f.clock.advance(200);
    // At 200 s both are overdue, and a single call shows both.
    f.notifier->checkDue();
    EXPECT_EQ(f.sink->titles(), (QStringList{breakOver, workDone}));
    EXPECT_TRUE(f.notifier->pending().empty());
}

// The timer only wakes the notifier; what is due is decided by the wall clock, so time the
// computer spent asleep (when a timer stands still) does not delay a notification.
TEST(Notifier, ShowsWhatIsDueByTheWallClock) {
    Fixture f;
    f.notifier->schedule(f.in(600), NotificationKind::focusEnded);
    f.clock.advance(599.9);
    f.notifier->checkDue();
    EXPECT_TRUE(f.sink->posts.empty());

    // Brings the clock to exactly 600 s: a notification is due at its time, not only after it.
    f.clock.advance(0.1);
    f.notifier->checkDue();
    ASSERT_EQ(f.sink->posts.size(), 1u);
    EXPECT_EQ(f.sink->posts[0].title, workDone);
    EXPECT_EQ(f.sink->posts[0].body, nextBlock);

    f.notifier->schedule(f.in(10), NotificationKind::breakEnded);
    f.clock.advance(3600); // asleep for an hour
    f.notifier->checkDue();
    ASSERT_EQ(f.sink->posts.size(), 2u);
    EXPECT_EQ(f.sink->posts[1].title, breakOver);
    EXPECT_EQ(f.sink->posts[1].body, nextBlock);
    // Nothing is shown twice.
    f.notifier->checkDue();
    EXPECT_EQ(f.sink->posts.size(), 2u);
}

TEST(Notifier, RemovingAllPendingMeansNoneIsShownLater) {
    Fixture f;
    f.notifier->schedule(f.in(5), NotificationKind::focusEnded);
    f.notifier->schedule(f.in(6), NotificationKind::breakEnded);
    f.notifier->removeAllPending();
    f.clock.advance(100);
    f.notifier->checkDue();
    EXPECT_TRUE(f.sink->posts.empty());
    EXPECT_TRUE(f.notifier->pending().empty());
}

TEST(Notifier, PermissionIsWhetherAServerAnswers) {
    for (bool available : {true, false}) {
        Fixture f;
        f.sink->serverAvailable = available;
        f.notifier->requestPermissionIfNeeded();
        // Asking twice has to log twice, so the answer of the first call doesn't silence the
        // second.
        f.notifier->requestPermissionIfNeeded();
        const QString line = QStringLiteral("INFO  [notify] Notification permission: ") +
                             (available ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_EQ(f.notifyLines(), (QStringList{line, line}));
    }
}

TEST(Notifier, AFailedDeliveryIsLoggedAndTheSessionGoesOn) {
    Fixture f;
    // The fake sink reports this text as its error, and it must turn up inside serviceFailed in
    // the log line.
    f.sink->failure = QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown: no server");
    f.notifier->schedule(f.in(1), NotificationKind::breakEnded);
    // The failure shows only on delivery, when checkDue hands the notification to the sink,
    // although the log line speaks of scheduling.
    f.clock.advance(1);
    f.notifier->checkDue();
    EXPECT_EQ(f.notifyLines(),
              (QStringList{QStringLiteral(
                  "ERROR [notify] Scheduling breakEnded failed: The operation couldn’t be "
                  "completed. [Orvane 0] serviceFailed(org.freedesktop.DBus.Error."
                  "ServiceUnknown: no server)")}))
        << "described as every failure line is";
    // A failed delivery leaves the notifier usable: the next notification is accepted, and the
    // failed one is no longer pending.
    f.notifier->schedule(f.in(1), NotificationKind::focusEnded);
    EXPECT_EQ(f.notifier->pending().size(), 1u);
}

// The body may be read as markup by the server; the text must show as written.
TEST(DBusNotificationSink, EscapesTheBodyUnlessTheServerTakesPlainText) {
    const QString body = QStringLiteral("Tom & Jerry <b>now</b>");
    const QString escaped = QStringLiteral("Tom &amp; Jerry &lt;b&gt;now&lt;/b&gt;");
    // No known capabilities are treated like a server that reads markup, so the body is escaped.
    EXPECT_EQ(DBusNotificationSink::bodyForServer(body, std::nullopt), escaped);
    EXPECT_EQ(DBusNotificationSink::bodyForServer(
                  body, QStringList{QStringLiteral("body"), QStringLiteral("body-markup")}),
              escaped);
    // A server that lists body without body-markup shows the text literally, and escaping would
    // put the escape codes on screen.
    EXPECT_EQ(DBusNotificationSink::bodyForServer(body, QStringList{QStringLiteral("body")}), body);
}
