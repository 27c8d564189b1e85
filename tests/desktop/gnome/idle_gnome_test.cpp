// Idle time under a real headless GNOME Shell on Wayland: the idle monitor's D-Bus source asks
// mutter (org.gnome.Mutter.IdleMonitor), which counts input the X server never sees.
#include "platform/dbus/idletimesource_dbus.h"

#include "shelleyes.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 20000;

TEST(GnomeIdle, MutterCountsIdleTimeAndAKeyPressResetsIt) {
    ShellEyes eyes;
    ASSERT_TRUE(eyes.ok()) << "run inside tools/with-wayland.sh gnome with the test eyes";
    DBusIdleTimeSource source(QDBusConnection::sessionBus(),
                              DBusIdleTimeSource::Service::mutterIdleMonitor);
    const auto read = [&] {
        std::optional<std::optional<double>> got;
        source.read([&](std::optional<double> seconds) { got = seconds; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, deadline));
        return got.value_or(std::nullopt);
    };
    std::optional<double> idle;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (idle = read()) && *idle >= 0.5; }, deadline))
        << "the idle time grows while nobody types";
    const double before = *idle;

    eyes.pressKeys({QStringLiteral("Shift_L")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return (idle = read()) && *idle < before; }, deadline))
        << "a key on the shell's own keyboard starts it again";
}

} // namespace
