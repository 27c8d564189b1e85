// The break's covers on KWin: Orvane's panels are X11 windows on XWayland, one per screen,
// full screen and above all others.
#include "platform/log/applog.h"
#include "platform/panels/overlaybreakpresenter.h"
#include "platform/panelsfactory.h"

#include "app/panels/placeholder.h"
#include "fakes/logtail.h"
#include "fakes/manualtimers.h"
#include "kwindesk.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 15000;

// Another X program holding the keyboard (as one with a menu open does), on a connection of
// its own, until it lets go.
class KeyboardHolder {
public:
    KeyboardHolder() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_grab_keyboard_reply_t *r =
            xcb_grab_keyboard_reply(c_,
                                    xcb_grab_keyboard(c_, 0, root, XCB_CURRENT_TIME,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                    nullptr);
        held_ = r && r->status == XCB_GRAB_STATUS_SUCCESS;
        free(r);
    }
    ~KeyboardHolder() { xcb_disconnect(c_); }
    KeyboardHolder(const KeyboardHolder &) = delete;
    KeyboardHolder &operator=(const KeyboardHolder &) = delete;
    bool held() const { return held_; }
    void release() {
        xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); // done on return
        held_ = false;
    }

private:
    xcb_connection_t *c_;
    bool held_ = false;
};

class KWinBreakCover : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desk.ok()) << "run inside tools/with-wayland.sh kwin";
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "two outputs";
        backends = makePanelBackends(log.log());
        makeOverlay(backends);
    }
    void makeOverlay(const PanelBackends &with) {
        overlay = makeOverlayBreakPresenter(
            with,
            [](bool isPrimary) {
                return new Placeholder(isPrimary ? QStringLiteral("Break")
                                                 : QStringLiteral("Reduced"),
                                       QColor(30, 110, 220));
            },
            log.log());
    }
    void TearDown() override {
        overlay.reset();
        clients.clear();
    }

    std::optional<KWinDesk::Window> panelWindow(QWidget *panel) {
        for (const KWinDesk::Window &w : desk.windows())
            if (w.x11 == quint32(panel->winId()))
                return w;
        return std::nullopt;
    }

    // Whether every panel is a window KWin keeps above all others, full screen on its own
    // output, and above the window `below` (KWin puts above-all windows in a layer over the
    // ordinary ones, and the active full-screen one higher still).
    bool covers(const QString &below) {
        const QList<QWidget *> panels = overlay->panels();
        if (panels.size() != QGuiApplication::screens().size())
            return false;
        const auto other = desk.window(below);
        for (int i = 0; i < panels.size(); ++i) {
            const auto w = panelWindow(panels[i]);
            if (!w || !w->keepAbove || !w->fullScreen || w->minimized ||
                w->geometry != QGuiApplication::screens()[i]->geometry())
                return false;
            if (other && (other->layer >= w->layer || other->minimized))
                return false;
        }
        return true;
    }

    // What a failing wait saw: each panel's window as KWin has it, and the window `below`.
    std::string describe(const QString &below) {
        QString text;
        const QList<QWidget *> panels = overlay->panels();
        for (int i = 0; i < panels.size(); ++i) {
            const auto w = panelWindow(panels[i]);
            const QRect screen = i < QGuiApplication::screens().size()
                                     ? QGuiApplication::screens()[i]->geometry()
                                     : QRect();
            if (!w) {
                text += QStringLiteral("panel %1: no window; ").arg(i);
                continue;
            }
            text += QStringLiteral("panel %1: above %2, full screen %3, minimised %4, active %5, "
                                   "layer %6, %7,%8 %9x%10 on a screen at %11,%12 %13x%14; ")
                        .arg(i)
                        .arg(w->keepAbove)
                        .arg(w->fullScreen)
                        .arg(w->minimized)
                        .arg(w->active)
                        .arg(w->layer)
                        .arg(w->geometry.x())
                        .arg(w->geometry.y())
                        .arg(w->geometry.width())
                        .arg(w->geometry.height())
                        .arg(screen.x())
                        .arg(screen.y())
                        .arg(screen.width())
                        .arg(screen.height());
        }
        if (const auto other = desk.window(below))
            text += QStringLiteral("below: layer %1, minimised %2, active %3")
                        .arg(other->layer)
                        .arg(other->minimized)
                        .arg(other->active);
        else
            text += QStringLiteral("below: gone");
        return text.toStdString();
    }

    bool coverActive() {
        for (QWidget *panel : overlay->panels())
            if (const auto w = panelWindow(panel); w && w->active)
                return true;
        return false;
    }

    QString startNative(const QString &appId) {
        clients.push_back(std::make_unique<WaylandClient>(appId));
        WaylandClient &c = *clients.back();
        std::optional<KWinDesk::Window> w;
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.shown() && (w = desk.windowOfPid(c.pid())); },
                                    deadline));
        return w ? w->id : QString();
    }

    KWinDesk desk;
    LogTail log{LogArea::breaks};
    PanelBackends backends;
    std::unique_ptr<OverlayBreakPresenter> overlay;
    std::vector<std::unique_ptr<WaylandClient>> clients;
};

// The XWayland covers do it on KWin: one per output, above every native window, one opened
// during the break included; a native window the user brings to the front stays under them,
// and the focus comes back to the break.
TEST_F(KWinBreakCover, TheCoversLieOverEveryOutputAndEveryNativeWindow) {
    const QString before = startNative(QStringLiteral("org.example.Before"));
    overlay->present(movement::TimerOnly{60}, Strictness::strict, makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return covers(before) && coverActive(); }, deadline))
        << describe(before);

    const QString later = startNative(QStringLiteral("org.example.Later"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return covers(later) && covers(before); }, deadline))
        << describe(later);

    desk.activate(before);
    ASSERT_TRUE(desk.settle(deadline));
    EXPECT_TRUE(QTest::qWaitFor([&] { return covers(before) && coverActive(); }, deadline))
        << describe(before);

    overlay->dismiss();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const KWinDesk::Window &w : desk.windows())
                if (w.x11 != 0)
                    return false;
            return true;
        },
        deadline));
}

// A strict break that gets the keyboard only after a native window took the focus: the grab
// tells the cover it has the focus, and when KWin later gives a native window the keyboard the
// cover hears nothing of it (KWin had already moved the X focus away). The break still takes
// the focus back. The break's timers run by hand, so each step happens in this order.
TEST_F(KWinBreakCover, TheFocusComesBackAfterTheKeyboardWasTakenWhileANativeWindowHadIt) {
    auto timers = std::make_shared<ManualTimers>();
    PanelBackends manual = backends;
    manual.timers = timers;
    makeOverlay(manual);
    const QString before = startNative(QStringLiteral("org.example.Before"));
    const auto nativeActive = [&] {
        const auto w = desk.window(before);
        return w && w->active;
    };

    KeyboardHolder holder;
    ASSERT_TRUE(holder.held());
    overlay->present(movement::TimerOnly{60}, Strictness::strict, makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return covers(before) && coverActive(); }, deadline))
        << describe(before);

    desk.activate(before);
    ASSERT_TRUE(desk.settle(deadline));
    ASSERT_TRUE(QTest::qWaitFor([&] { return nativeActive() && !QGuiApplication::focusWindow(); },
                                deadline))
        << describe(before);

    // The other program lets go; the break's next try takes the keyboard.
    holder.release();
    timers->advance(OverlayBreakPresenter::keyboardRetrySeconds);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != nullptr; }, deadline));

    desk.activate(before);
    ASSERT_TRUE(desk.settle(deadline));
    ASSERT_TRUE(QTest::qWaitFor(nativeActive, deadline)) << describe(before);

    timers->advance(OverlayBreakPresenter::raiseSeconds);
    EXPECT_TRUE(QTest::qWaitFor([&] { return covers(before) && coverActive(); }, deadline))
        << describe(before);
    overlay->dismiss();
    timers->advance(OverlayBreakPresenter::fadeOutSeconds);
}

} // namespace
