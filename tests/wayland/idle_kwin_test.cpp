// Idle time under KWin on Wayland, from the compositor's own notifications: the X server of
// XWayland does not see input to native windows, and KWin's screen-saver service does not
// answer GetSessionIdleTime on Wayland.
#include "platform/wayland/idletimesource_wayland.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane::app;

namespace {

constexpr int deadline = 30000; // ms

std::optional<double> reading(IdleTimeSource &source) {
    std::optional<double> got;
    bool answered = false;
    source.read([&](std::optional<double> s) {
        got = s;
        answered = true;
    });
    EXPECT_TRUE(answered);
    return got;
}

TEST(KWinIdle, CountsFromTheLastInputAndStartsAgainWithInput) {
    auto source = WaylandIdleTimeSource::open();
    ASSERT_TRUE(source) << "KWin offers ext-idle-notify";
    QSignalSpy idled(source.get(), &WaylandIdleTimeSource::idled);
    QSignalSpy resumed(source.get(), &WaylandIdleTimeSource::resumed);

    // Nobody touches the headless session: KWin says so once the quiet time has passed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return idled.count() > 0; }, deadline));
    const auto first = reading(*source);
    ASSERT_TRUE(first);
    EXPECT_GE(*first, WaylandIdleTimeSource::quietMs / 1000.0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return reading(*source).value_or(0) > *first + 0.5; }, deadline));

    // What the screen saver's "user is active" stands for reaches KWin's idle detection.
    QDBusMessage poke = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("SimulateUserActivity"));
    ASSERT_EQ(QDBusConnection::sessionBus().call(poke).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(QTest::qWaitFor([&] { return resumed.count() > 0; }, deadline));
    EXPECT_EQ(reading(*source), 0.0);
}

TEST(KWinIdle, NoCompositorNoSource) {
    EXPECT_FALSE(WaylandIdleTimeSource::open("orvane-no-such-display"));
}

} // namespace
