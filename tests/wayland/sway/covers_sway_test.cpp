// The break covers on a real headless sway with two outputs: Orvane's own windows run on
// XWayland, and its full-screen covers must still lie over every output, above the native
// Wayland window the user works in, and keep the keyboard.
#include "platform/log/applog.h"
#include "platform/null/shutdowninhibitor_null.h"
#include "platform/overlaybreakpresenter.h"
#include "platform/timers.h"
#include "platform/x11/panelplatform_x11.h"

#include "swayprobe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 10000; // ms

// Counts the keys that reach this process: only the covers are ours.
class KeyCounter final : public QObject {
public:
    int keys = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
};

class SwayCovers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe.ok()) << "run inside tools/with-wayland.sh sway";
        qApp->installEventFilter(&keys);
        auto platform = X11PanelPlatform::create();
        ASSERT_TRUE(platform) << "the test runs on the xcb platform";
        presenter = std::make_unique<OverlayBreakPresenter>(
            [](bool) { return new QWidget; }, std::shared_ptr<PanelPlatform>(std::move(platform)),
            std::make_shared<NullShutdownInhibitor>(log), std::make_shared<QtTimers>(), log);
    }

    void TearDown() override {
        presenter->dismiss();
        presenter.reset();
    }

    // Our covers as sway lists them.
    std::vector<SwayWindow> covers() {
        std::vector<SwayWindow> out;
        if (const auto tree = probe.tree())
            for (const SwayWindow &w : tree->windows)
                if (w.pid == QCoreApplication::applicationPid())
                    out.push_back(w);
        return out;
    }

    SwayProbe probe;
    QTemporaryDir logs;
    AppLog log{logs.path(), false};
    KeyCounter keys;
    std::unique_ptr<OverlayBreakPresenter> presenter;
};

// Not yet so on sway 1.7: it opens every XWayland window on the focused workspace whatever
// screen the window asks for, and lets one window per workspace be full screen, so the second
// output stays uncovered; and a key typed on sway's seat did not reach the focused cover. The
// covers need sway's own placement (each moved to its output and made full screen through the
// IPC socket) and, for a strict break, a binding mode that leaves the user no way out.
TEST_F(SwayCovers, DISABLED_AStrictBreakCoversEveryOutputFullScreenAndTakesTheKeyboard) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // The user works in a native window on the first output.
    const qint64 native = probe.startNative(QStringLiteral("org.example.Editor"));
    ASSERT_TRUE(native);

    presenter->present(movement::TimerOnly{60}, Strictness::strict,
                       Date(std::chrono::seconds(4'000'000'000)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto shown = covers();
            if (shown.size() != 2)
                return false;
            std::set<QString> workspaces;
            for (const SwayWindow &w : shown)
                if (w.fullscreen && !w.inScratchpad)
                    workspaces.insert(w.workspace);
            return workspaces.size() == 2; // one on each output's workspace
        },
        deadline));

    // The keyboard goes to a cover: a key typed through sway's virtual keyboard reaches it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const SwayWindow &w : covers())
                if (w.focused)
                    return true;
            return false;
        },
        deadline));
    QProcess key;
    key.start(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("space")});
    ASSERT_TRUE(key.waitForFinished(deadline));
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys.keys > 0; }, deadline));
}

} // namespace
