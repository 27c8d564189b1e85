// The break covers on a real headless sway with two outputs. Orvane's own windows run on
// XWayland; sway would open every cover on the focused workspace, so the panel backends the
// app makes there place each on its own output through sway's IPC socket. The covers must lie
// full screen over every output, above the native Wayland window the user works in, stay
// there when a sway key binding switches workspace, and in a strict break keep the keyboard.
#include "platform/log/applog.h"
#include "platform/panels/overlaybreakpresenter.h"
#include "platform/panelsfactory.h"

#include "swayprobe.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// Three presses on one new virtual keyboard: XWayland may lose the first key of a keyboard
// whose keymap it has just been sent.
bool typeKey() {
    QProcess key;
    key.start(QStringLiteral("wtype"),
              {QStringLiteral("-k"), QStringLiteral("space"), QStringLiteral("-k"),
               QStringLiteral("space"), QStringLiteral("-k"), QStringLiteral("space")});
    return key.waitForFinished(deadline) && key.exitCode() == 0;
}

class SwayCovers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe.ok()) << "run inside tools/with-wayland.sh sway";
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        ASSERT_TRUE(probe.command(QStringLiteral("workspace 1")));
        qApp->installEventFilter(&keys);
        backends = makePanelBackends(log);
        presenter = makeOverlayBreakPresenter(
            backends,
            [](bool isPrimary) {
                auto *content = new QWidget;
                content->setObjectName(isPrimary ? QStringLiteral("primary") : QString());
                return content;
            },
            log);
        // The user works in a native window on the first output.
        editor = probe.startNative(QStringLiteral("org.example.Editor"));
        ASSERT_TRUE(editor);
    }

    void TearDown() override {
        presenter->dismiss();
        presenter.reset();
        qApp->removeEventFilter(&keys);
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

    // The workspaces on screen now, one per output.
    std::set<QString> visibleWorkspaces() {
        std::set<QString> out;
        const QJsonArray all = QJsonDocument::fromJson(probe.raw(1, {})).array();
        for (const QJsonValue &ws : all)
            if (ws[QStringLiteral("visible")].toBool())
                out.insert(ws[QStringLiteral("name")].toString());
        return out;
    }

    // Every output shows a cover full screen.
    bool coversEveryOutput() {
        std::set<QString> covered;
        for (const SwayWindow &w : covers())
            if (w.fullscreen && !w.inScratchpad)
                covered.insert(w.workspace);
        const std::set<QString> visible = visibleWorkspaces();
        return visible.size() == 2 && covered == visible;
    }

    bool coverHasTheFocus() {
        for (const SwayWindow &w : covers())
            if (w.focused)
                return true;
        return false;
    }

    SwayProbe probe;
    QTemporaryDir logs;
    AppLog log{logs.path(), false};
    KeyCounter keys;
    PanelBackends backends;
    std::unique_ptr<OverlayBreakPresenter> presenter;
    qint64 editor = 0;
};

TEST_F(SwayCovers, ABreakCoversEveryOutputFullScreenAndStaysThereAcrossWorkspaces) {
    presenter->present(movement::TimerOnly{60}, Strictness::gentle,
                       Date(std::chrono::seconds(4'000'000'000)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return coversEveryOutput(); }, deadline));

    // A key binding switches the first output to another workspace: its cover follows.
    ASSERT_TRUE(probe.command(QStringLiteral("workspace 5")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return visibleWorkspaces().contains(QStringLiteral("5")) && coversEveryOutput(); },
        deadline));
}

// The user works on the second output: the break screen itself comes up there.
TEST_F(SwayCovers, TheFullBreakScreenIsOnTheOutputTheUserWorksOn) {
    ASSERT_TRUE(probe.command(
        QStringLiteral("[con_id=%1] move container to workspace 2, focus").arg(editor)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto w = probe.window(editor);
            return w && w->focused && w->workspace == QStringLiteral("2");
        },
        deadline));
    // The X server knows only the X window that had the focus last: the output is sway's word.
    QScreen *second = QGuiApplication::screens().at(1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return backends.platform->mainScreen() == second; }, deadline));
    presenter->present(movement::TimerOnly{60}, Strictness::gentle,
                       Date(std::chrono::seconds(4'000'000'000)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return coversEveryOutput(); }, deadline));
    quint32 primary = 0;
    for (QWidget *panel : presenter->panels())
        if (panel->findChild<QWidget *>(QStringLiteral("primary")))
            primary = quint32(panel->winId());
    ASSERT_NE(primary, 0u);
    bool onSecond = false;
    for (const SwayWindow &w : covers())
        onSecond = onSecond || (w.xWindow == primary && w.workspace == QStringLiteral("2"));
    EXPECT_TRUE(onSecond);
}

TEST_F(SwayCovers, AStrictBreakKeepsTheKeyboardWhateverSwaysBindingsDo) {
    presenter->present(movement::TimerOnly{60}, Strictness::strict,
                       Date(std::chrono::seconds(4'000'000'000)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return coversEveryOutput() && coverHasTheFocus(); }, deadline));
    ASSERT_TRUE(typeKey());
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys.keys > 0; }, deadline));

    // What sway's bindings do: focus another window, switch workspace. The focus comes back.
    ASSERT_TRUE(probe.command(QStringLiteral("[con_id=%1] focus").arg(editor)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return coverHasTheFocus(); }, deadline));
    ASSERT_TRUE(probe.command(QStringLiteral("workspace 6")));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return coversEveryOutput() && coverHasTheFocus(); }, deadline));
    const int before = keys.keys;
    ASSERT_TRUE(typeKey());
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys.keys > before; }, deadline));
}

} // namespace
