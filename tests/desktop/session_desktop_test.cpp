// The whole session on a real desktop: the controller with every real adapter, real X clients
// under a window manager, two monitors. What the user sees: other apps go away during focus,
// a break covers every screen, stopping brings everything back.
#include "desktop/xdesk.h"

#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "platform/panels/cuepanel.h"
#include "platform/panels/noticepanel.h"
#include "screens/blockednotice.h"
#include "screens/moodcue.h"
#include "shell/sessionwiring.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

int visibleFullScreenPanels() {
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isFullScreen())
            ++n;
    return n;
}

xcb_window_t waitForWindow(XDesk &desk, const XClient &client) {
    xcb_window_t found = 0;
    (void)QTest::qWaitFor(
        [&] {
            if (auto w = desk.windowOf(client.pid()))
                found = *w;
            return found != 0;
        },
        10000);
    return found;
}

// Where a window's own area lies on the screen, without the window manager's frame.
QRect clientArea(xcb_window_t window) {
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    info.waitForFinished(10000);
    const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto value = [&out](const QString &key) {
        const qsizetype at = out.indexOf(key);
        return at < 0 ? -1
                      : out.mid(at + key.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    };
    return QRect(value(u"Absolute upper-left X:"_qs), value(u"Absolute upper-left Y:"_qs),
                 value(u"Width:"_qs), value(u"Height:"_qs));
}

// The library a run starts with, saved where the app reads it.
::testing::AssertionResult saveLibrary(const QString &data, const std::vector<Profile> &blocks,
                                       const std::vector<Routine> &routines) {
    if (!JSONStore<std::vector<Profile>>((data + QStringLiteral("/profiles.json")).toStdString())
             .save(blocks))
        return ::testing::AssertionFailure() << "profiles.json not saved";
    if (!JSONStore<std::vector<Routine>>((data + QStringLiteral("/routines.json")).toStdString())
             .save(routines))
        return ::testing::AssertionFailure() << "routines.json not saved";
    return ::testing::AssertionSuccess();
}

// One run of the app over the library saved in `dir`'s "data": every real adapter of this
// desktop, the controller on a clock the test moves.
struct DeskApp {
    explicit DeskApp(const QTemporaryDir &dir)
        : defaults(dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat),
          moodSettings(dir.filePath(QStringLiteral("moods.conf")), QSettings::IniFormat),
          moods(moodSettings), log(dir.filePath(QStringLiteral("logs")), false) {
        defaults.setValue(QStringLiteral("starterLibraryAdded"), true);
        wiring = wireSession({.dataFolder = dir.filePath(QStringLiteral("data")),
                              .defaults = &defaults,
                              .clock = [this] { return clock; },
                              .moods = &moods,
                              .log = &log,
                              .runClock = false});
    }

    Date clock = makeUTCDate(2026, 12, 18, 9, 0);
    QSettings defaults;
    QSettings moodSettings;
    MoodVariety moods;
    AppLog log;
    SessionWiring wiring;
};

} // namespace

TEST(SessionOnTheDesktop, FocusHidesOtherAppsABreakCoversEveryScreenAndStopBringsThemBack) {
    ASSERT_GE(QGuiApplication::screens().size(), 2) << "tools/with-desktop.sh sets up two monitors";
    XDesk desk;
    ASSERT_TRUE(desk.ok());
    XClient logo(QStringLiteral("xlogo"));
    XClient eyes(QStringLiteral("xeyes"));
    const xcb_window_t logoWindow = waitForWindow(desk, logo);
    const xcb_window_t eyesWindow = waitForWindow(desk, eyes);
    ASSERT_NE(logoWindow, 0u);
    ASSERT_NE(eyesWindow, 0u);

    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    Profile eyesOnly = Profile::block(BlockMode::onlyApps, "Eyes only", "eye", 1, {"xeyes"},
                                      movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 1, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(eyesOnly), RoutineStep::fromBlock(walk)},
                                false, Strictness::gentle);
    ASSERT_TRUE(saveLibrary(data, {eyesOnly, walk}, {day}));
    DeskApp app(dir);
    ASSERT_EQ(app.wiring.platform.guard.backend, GuardBackend::x11);
    SessionController &session = *app.wiring.session;
    Date &clock = app.clock;

    session.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.wmState(logoWindow) == 3; }, 5000))
        << "xlogo hidden";
    EXPECT_EQ(desk.wmState(eyesWindow), 1u) << "the allowed app stays";

    clock += std::chrono::minutes(1);
    session.clockTick();
    EXPECT_EQ(session.state().phase, Phase(phase::BreakPending{1}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return visibleFullScreenPanels() == 2; }, 5000))
        << "one break panel per screen";
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.wmState(eyesWindow) == 3; }, 5000))
        << "a movement break hides every app";

    session.send(ev::Stop{});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return desk.wmState(logoWindow) == 1 && desk.wmState(eyesWindow) == 1; }, 5000))
        << "stopping shows what was hidden";
    EXPECT_TRUE(QTest::qWaitFor([&] { return visibleFullScreenPanels() == 0; }, 5000));
}

TEST(SessionOnTheDesktop, ABlockedTryShowsTheNoticeAndBackToWorkTakesItAway) {
    XDesk desk;
    ASSERT_TRUE(desk.ok());
    XClient logo(QStringLiteral("xlogo"));
    const xcb_window_t logoWindow = waitForWindow(desk, logo);
    ASSERT_NE(logoWindow, 0u);

    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    Profile eyesOnly = Profile::block(BlockMode::onlyApps, "Eyes only", "eye", 25, {"xeyes"},
                                      movement::TimerOnly{60}, std::nullopt, false);
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(eyesOnly)}, false, Strictness::gentle);
    ASSERT_TRUE(saveLibrary(data, {eyesOnly}, {day}));
    DeskApp app(dir);
    SessionController &session = *app.wiring.session;
    PlatformAdapters &platform = app.wiring.platform;
    Date &clock = app.clock;
    session.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.wmState(logoWindow) == 3; }, 5000))
        << "xlogo hidden";

    const QDir shots(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
    shots.mkpath(QStringLiteral("."));
    QProcess compositor;
    // Once as the bare desktop shows it, once with a compositing manager.
    for (const bool composited : {false, true}) {
        SCOPED_TRACE(composited ? "with a compositor" : "without a compositor");
        if (composited) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            ASSERT_TRUE(compositor.waitForStarted(5000));
            // The platform's compositor check sees it start and tells the theme.
            ASSERT_TRUE(QTest::qWaitFor([] { return compositorActive(); }, 10000));
        }

        // The user brings the hidden app back; the guard hides it again and reports the try.
        clock += std::chrono::seconds(30);
        session.clockTick();
        BlockedNoticeView *view = nullptr;
        QElapsedTimer sinceAsked;
        qint64 asked = -1;
        sinceAsked.start();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The guard takes one report of an app per two seconds, and a busy window
                // manager may drop an activation: ask again now and then until the notice is up.
                if (asked < 0 || sinceAsked.elapsed() - asked > 3000) {
                    asked = sinceAsked.elapsed();
                    desk.activate(logoWindow);
                }
                QWidget *panel = platform.notice->panel();
                view =
                    panel && panel->isVisible() ? panel->findChild<BlockedNoticeView *>() : nullptr;
                return view && !view->isHidden() && view->window()->windowOpacity() == 1.0;
            },
            15000))
            << "the notice shows";
        EXPECT_TRUE(view->model().headline.startsWith(composited ? u"Again? "_qs : u"Not now, "_qs))
            << view->model().headline.toStdString();
        EXPECT_TRUE(view->allowButton()) << "a gentle timeline lets the app through";
        EXPECT_EQ(view->window()->mask().isEmpty(), composited)
            << "without a compositor the window is cut to the card";

        QWidget *panel = view->window();
        // Painted now and on the same connection as the grab, which therefore sees it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        panel->repaint();
        QScreen *screen = panel->screen();
        screen->grabWindow(0, panel->x(), panel->y(), panel->width(), panel->height())
            .save(shots.filePath(composited ? u"notice-composited.png"_qs : u"notice.png"_qs));

        bool clicked = false;
        QObject::connect(view->backButton(), &QAbstractButton::clicked, view,
                         [&clicked] { clicked = true; });
        const QPoint at = view->backButton()->mapToGlobal(view->backButton()->rect().center());
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(at.x()),
                                     QString::number(at.y()), QStringLiteral("click"),
                                     QStringLiteral("1")}),
                  0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicked && !panel->isVisible(); }, 10000))
            << "Back to work takes the notice away";
        EXPECT_EQ(desk.wmState(logoWindow), 3u) << "and the app stays hidden";
    }
    setCompositorActive(false);
    compositor.terminate();
    compositor.waitForFinished(5000);
    session.send(ev::Stop{});
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.wmState(logoWindow) == 1; }, 5000));
}

// The cue of a new phase hangs over the user's window, animated, and lets clicks through to it:
// on the bare desktop, and with a compositing manager started (and stopped) by the test.
TEST(SessionOnTheDesktop, TheCueOfANewPhaseLetsAClickReachTheClientBelow) {
    XDesk desk;
    ASSERT_TRUE(desk.ok());
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    // A block that hides nothing, so the client below stays.
    Profile write = Profile::block(BlockMode::blockApps, "Write", "pencil", 25, {},
                                   movement::TimerOnly{60}, std::nullopt, false);
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(write)}, false, Strictness::gentle);
    ASSERT_TRUE(saveLibrary(data, {write}, {day}));
    DeskApp app(dir);
    SessionController &session = *app.wiring.session;
    PlatformAdapters &platform = app.wiring.platform;
    // The island as the user sees it, moving.
    Motion::overrideReduceMotion(false);
    const auto restoreMotion = qScopeGuard([] { Motion::overrideReduceMotion(std::nullopt); });

    // The user's window, a real X client that reports every click, under where the cue hangs
    // on the first screen.
    QScreen *first = QGuiApplication::screens().at(0);
    const QRect area = first->availableGeometry();
    // Its report goes to a file, line by line; `exec` keeps one process, stopped by its pid.
    const QString report = dir.filePath(QStringLiteral("xev.txt"));
    XClient below(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec stdbuf -oL xev -event button -geometry 800x400+%1+%2 >'%3'")
                       .arg(area.center().x() - 400)
                       .arg(area.y())
                       .arg(report)});
    const xcb_window_t belowWindow = waitForWindow(desk, below);
    ASSERT_NE(belowWindow, 0u);
    desk.activate(belowWindow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.activeWindow() == belowWindow; }, 10000));
    const auto presses = [&] {
        QFile file(report);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count("ButtonPress event") : 0;
    };

    const QDir shots(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
    shots.mkpath(QStringLiteral("."));
    QProcess compositor;
    compositor.setStandardOutputFile(QProcess::nullDevice());
    compositor.setStandardErrorFile(QProcess::nullDevice());
    for (const bool composited : {false, true}) {
        SCOPED_TRACE(composited ? "with a compositor" : "without a compositor");
        if (composited) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            ASSERT_TRUE(compositor.waitForStarted(5000));
            // The platform's compositor check sees it start and tells the theme.
            ASSERT_TRUE(QTest::qWaitFor([] { return compositorActive(); }, 10000));
        }

        session.start(); // focus: a "Focus" cue
        MoodCue *cue = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QWidget *panel = platform.cue->panel();
                cue = panel && panel->isVisible() ? panel->findChild<MoodCue *>() : nullptr;
                return cue && !cue->isHidden();
            },
            10000))
            << "the cue shows";
        EXPECT_EQ(cue->model().word, u"Focus"_qs);
        QWidget *panel = cue->window();
        EXPECT_EQ(panel->mask().isEmpty(), composited)
            << "without a compositor the window is cut to the island";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        // Above the middle of the island, below the client's title bar: dark from the moment
        // the island has popped out until it has rolled up again, open or a bare circle.
        const QPoint island = panel->mapToGlobal(
            QPoint(CuePanel::padding.left() + 178, CuePanel::padding.top() + 20));
        ASSERT_TRUE(clientArea(belowWindow).contains(island)) << "the cue lies over the client";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (cue->shown() < 1.0 || cue->frame().pop != 1.0)
                    return false;
                const QImage shot =
                    first->grabWindow(0, island.x() - 1, island.y() - 1, 3, 3).toImage();
                return !shot.isNull() && shot.pixelColor(1, 1).lightness() < 100;
            },
            10000))
            << "the island is on screen over the client";
        // The picture of the open island, if the machine is not too busy to catch it.
        (void)QTest::qWaitFor([&] { return cue->frame().openness == 1.0; }, 3000);
        first->grabWindow(0, panel->x() - 40, panel->y(), panel->width() + 80, panel->height() + 40)
            .save(shots.filePath(composited ? u"cue-composited.png"_qs : u"cue.png"_qs));

        const int before = presses();
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(island.x()),
                                     QString::number(island.y()), QStringLiteral("click"),
                                     QStringLiteral("1")}),
                  0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return presses() > before; }, 10000))
            << "the click went through the cue to the client below";
        EXPECT_EQ(desk.activeWindow(), belowWindow) << "the cue took no focus";

        session.send(ev::Stop{});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 10000))
            << "the cue hides on its own";
    }
    setCompositorActive(false);
    compositor.terminate(); // this QProcess's own child only
    compositor.waitForFinished(5000);
}
