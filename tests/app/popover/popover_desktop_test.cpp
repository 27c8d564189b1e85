// The popover as a real popup on the headless desktop: it lies inside the screen under the
// icon it hangs from, a click outside closes it, and the click on the icon that closed it does
// not open it again while the next one does. A small window of ours stands in for the tray
// icon: like an icon embedded in a panel, the window manager keeps no grab on it.
#include "controller_support.h"

#include "shell/popover/popoverwindow.h"
#include "xdesk.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <qguiapplication_platform.h>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadlineMs = 15000;

// Clicks where the tray icon would be: toggles the popover on release, like the tray does.
class StandInIcon : public QWidget {
public:
    explicit StandInIcon(PopoverWindow &popover)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                               Qt::WindowStaysOnTopHint),
          popover_(popover) {
        setFixedSize(24, 24);
    }
    int clicks = 0;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override {
        ++clicks;
        popover_.toggleNear(frameGeometry());
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::magenta); }

private:
    PopoverWindow &popover_;
};

// Sends what Qt has queued for the X server (a hidden popup's ungrab among it) and waits until
// the server and then the window manager have handled it, so the next click of another client
// meets the desktop as it is.
void syncWithServer() {
    QCoreApplication::processEvents();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11);
    xcb_connection_t *c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    static XDesk desk;
    desk.startBarrier();
    ASSERT_TRUE(QTest::qWaitFor([] { return desk.barrierPassed(); }, deadlineMs));
}

bool clickAt(QPoint p) {
    syncWithServer();
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(p.x()),
                              QString::number(p.y()), QStringLiteral("click"),
                              QStringLiteral("1")}) == 0;
}

} // namespace

TEST(PopoverDesktop, OpensUnderTheIconClosesOnAClickOutsideAndToggles) {
    ControllerRig rig;
    rig.launch();
    PopoverWindow popover(*rig.controller, rig.moods, [] {});
    // However busy the machine, the tray's report of the closing click counts as that click.
    popover.setReopenGuard(10 * 60 * 1000);
    StandInIcon icon(popover);

    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    icon.move(area.left() + area.width() / 2, area.top());
    icon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&icon));

    popover.showNear(icon.frameGeometry());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover));
    EXPECT_TRUE(area.contains(popover.frameGeometry()));
    EXPECT_GT(popover.geometry().top(), icon.frameGeometry().bottom());

    // A click on the desktop far from it closes it.
    const QPoint outside(area.right() - 40, area.bottom() - 40);
    ASSERT_FALSE(popover.geometry().contains(outside));
    ASSERT_TRUE(clickAt(outside));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popover.isVisible(); }, deadlineMs));

    // Open again; the click on the icon closes it (the popup holds the pointer, so the press
    // is its own), and the tray's report of that same click does not reopen it.
    popover.showNear(icon.frameGeometry());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover));
    const QPoint onIcon = icon.frameGeometry().center();
    ASSERT_TRUE(clickAt(onIcon));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popover.isVisible(); }, deadlineMs));
    popover.toggleNear(icon.frameGeometry());
    EXPECT_FALSE(popover.isOpen());

    // The next click on the icon is a new press: it opens it.
    const int before = icon.clicks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QWidget::mouseGrabber() == nullptr; }, deadlineMs));
    ASSERT_TRUE(clickAt(onIcon));
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon.clicks == before + 1; }, deadlineMs))
        << "presses " << icon.presses << " clicks " << icon.clicks << " open " << popover.isOpen()
        << " grabber " << (QWidget::mouseGrabber() ? 1 : 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popover.isVisible(); }, deadlineMs));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&popover));

    // Escape closes it too.
    QTest::keyClick(&popover, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popover.isVisible(); }, deadlineMs));
}
