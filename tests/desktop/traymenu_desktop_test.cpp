// The tray's menu in a real XEmbed tray, opened as a hand opens it: a left click with Control
// held opens the menu as a right click does, and never the popover.

#include "trayshell_support.h"

#include "shell/popover/popoverwindow.h"
#include "shell/statusmenu.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::click;
using testing::HeldClaim;
using testing::Home;
using testing::PaintCounter;
using testing::restingIcon;
using testing::shots;
using testing::TrayHost;
using testing::xdotool;

constexpr int deadlineMs = 10000;

// Control stays down from the click until the menu is open, as a hand holds it; it goes up
// again whatever happens.
struct ControlHeld {
    ControlHeld() { xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")}); }
    ~ControlHeld() { xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")}); }
};

TEST(TrayMenuDesktopTest, AControlLeftClickOpensTheMenuAndNotThePopover) {
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady());
    Home home;
    HeldClaim claim;
    Date clock = systemNow();
    AppShell shell(claim, nullptr, [&] { return clock; });
    const std::optional<QRect> icon = restingIcon(tray, shell);
    ASSERT_TRUE(icon) << "the tray took the icon in";
    QMenu *menu = shell.statusMenu().menu();

    {
        ControlHeld control;
        click(icon->center(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, deadlineMs))
            << "the menu opens";
    }
    EXPECT_FALSE(shell.popover().isOpen()) << "and the popover stays shut";
    // What it shows, once it painted itself: asked again on every turn, since a busy machine
    // may map the menu after Qt thinks it visible.
    PaintCounter painted(menu);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            menu->update();
            return painted.count > 0;
        },
        deadlineMs));
    QGuiApplication::primaryScreen()
        ->grabWindow(0, menu->x() - 40, 0, menu->width() + 80, menu->y() + menu->height() + 10)
        .save(shots().filePath(QStringLiteral("tray-menu-control-click.png")));

    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, deadlineMs));
    click(icon->center(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.popover().isOpen(); }, deadlineMs))
        << "a plain left click opens the popover";
    EXPECT_FALSE(menu->isVisible());
}

} // namespace
} // namespace orvane::app
