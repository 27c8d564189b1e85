// Idle time from the compositor itself on a real headless sway: no input for the time asked
// makes the source count up, a key pressed through a virtual keyboard (wtype) brings it under.
#include "platform/wayland/idletimesource_wayland.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using orvane::app::WaylandIdleTimeSource;

constexpr int deadline = 10000; // ms
constexpr double timeout = 0.5; // s

std::optional<double> readNow(WaylandIdleTimeSource &source) {
    std::optional<double> got;
    bool answered = false;
    source.read([&](std::optional<double> s) {
        got = s;
        answered = true;
    });
    EXPECT_TRUE(answered); // it answers at once
    return got;
}

TEST(WaylandIdleSway, CountsTheTimeWithoutInputAndStartsAgainAtAKey) {
    auto source = WaylandIdleTimeSource::open({}, timeout);
    ASSERT_TRUE(source) << "run inside tools/with-wayland.sh sway";
    // sway 1.7 offers KDE's protocol; later ones ext-idle-notify-v1.
    EXPECT_TRUE(source->name().startsWith(QStringLiteral("Wayland ")))
        << source->name().toStdString();

    // The headless seat has no input at all.
    std::optional<double> idle;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            idle = readNow(*source);
            return idle && *idle >= timeout;
        },
        deadline));
    std::optional<double> later;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            later = readNow(*source);
            return later && *later > *idle;
        },
        deadline));

    if (QStandardPaths::findExecutable(QStringLiteral("wtype")).isEmpty())
        GTEST_SKIP() << "wtype is not installed: no key can be pressed";
    QProcess key;
    key.start(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("space")});
    ASSERT_TRUE(key.waitForFinished(deadline));
    ASSERT_EQ(key.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto now = readNow(*source);
            return now && *now < timeout;
        },
        deadline));
}

TEST(WaylandIdleSway, NoCompositorGivesNoSource) {
    EXPECT_FALSE(WaylandIdleTimeSource::open("orvane-no-such-display"));
}

} // namespace
