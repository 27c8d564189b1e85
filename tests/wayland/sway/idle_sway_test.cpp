// Idle time from the compositor itself on a real headless sway: sway 1.7 offers KDE's idle
// protocol, not ext-idle-notify. No input for the quiet time makes the source count up; a key
// pressed through sway's virtual keyboard (wtype) brings it back to 0.
#include "platform/wayland/idletimesource_wayland.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using orvane::app::IdleTimeSource;
using orvane::app::WaylandIdleTimeSource;

constexpr int deadline = 30000; // ms; the quiet time alone is 5 s

std::optional<double> reading(IdleTimeSource &source) {
    std::optional<double> got;
    bool answered = false;
    source.read([&](std::optional<double> s) {
        got = s;
        answered = true;
    });
    EXPECT_TRUE(answered); // it answers at once
    return got;
}

TEST(SwayIdle, CountsFromTheLastInputAndStartsAgainAtAKey) {
    auto source = WaylandIdleTimeSource::open();
    ASSERT_TRUE(source) << "run inside tools/with-wayland.sh sway";
    EXPECT_EQ(source->name(), QStringLiteral("org_kde_kwin_idle"));
    QSignalSpy idled(source.get(), &WaylandIdleTimeSource::idled);
    QSignalSpy resumed(source.get(), &WaylandIdleTimeSource::resumed);

    // The headless seat has no input at all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return idled.count() > 0; }, deadline));
    const auto first = reading(*source);
    ASSERT_TRUE(first);
    EXPECT_GE(*first, WaylandIdleTimeSource::quietMs / 1000.0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return reading(*source).value_or(0) > *first + 0.5; }, deadline));

    QProcess key;
    key.start(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("space")});
    ASSERT_TRUE(key.waitForFinished(deadline));
    ASSERT_EQ(key.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return resumed.count() > 0; }, deadline));
    EXPECT_EQ(reading(*source), 0.0);
}

} // namespace
