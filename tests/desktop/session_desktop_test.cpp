// The whole session on a real desktop: the controller with every real adapter, real X clients
// under a window manager, two monitors. What the user sees: other apps go away during focus,
// a break covers every screen, stopping brings everything back.
#include "desktop/xdesk.h"

#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "platform/noticepanel.h"
#include "platform/platformfactory.h"
#include "screens/blockednotice.h"
#include "screens/moodcue.h"
#include "screens/placeholders.h"
#include "theme/style.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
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
    ASSERT_TRUE(
        JSONStore<std::vector<Profile>>((data + QStringLiteral("/profiles.json")).toStdString())
            .save({eyesOnly, walk}));
    ASSERT_TRUE(
        JSONStore<std::vector<Routine>>((data + QStringLiteral("/routines.json")).toStdString())
            .save({day}));
    QSettings defaults(dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat);
    defaults.setValue(QStringLiteral("starterLibraryAdded"), true);
    QSettings moodSettings(dir.filePath(QStringLiteral("moods.conf")), QSettings::IniFormat);
    MoodVariety moods(moodSettings);
    AppLog log(dir.filePath(QStringLiteral("logs")), false);

    PlatformAdapters platform =
        makePlatformAdapters(dir.filePath(QStringLiteral("data/Media")), log);
    ASSERT_EQ(platform.guard.backend, GuardBackend::x11);

    Date clock = makeUTCDate(2026, 12, 18, 9, 0);
    SessionController::Environment env;
    env.dataFolder = data;
    env.defaults = &defaults;
    env.clock = [&clock] { return clock; };
    env.log = &log;
    env.moods = &moods;
    env.runClock = false;
    SessionController session(platform.adapters(), std::move(env));
    platform.setContent(
        {[&session](bool isPrimary) { return makeBreakPlaceholder(session, isPrimary); },
         &makeMoodCue, &makeBlockedNoticeView});
    session.startUp();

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
    ASSERT_TRUE(
        JSONStore<std::vector<Profile>>((data + QStringLiteral("/profiles.json")).toStdString())
            .save({eyesOnly}));
    ASSERT_TRUE(
        JSONStore<std::vector<Routine>>((data + QStringLiteral("/routines.json")).toStdString())
            .save({day}));
    QSettings defaults(dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat);
    defaults.setValue(QStringLiteral("starterLibraryAdded"), true);
    QSettings moodSettings(dir.filePath(QStringLiteral("moods.conf")), QSettings::IniFormat);
    MoodVariety moods(moodSettings);
    AppLog log(dir.filePath(QStringLiteral("logs")), false);
    PlatformAdapters platform =
        makePlatformAdapters(dir.filePath(QStringLiteral("data/Media")), log);
    Date clock = makeUTCDate(2026, 12, 18, 9, 0);
    SessionController::Environment env;
    env.dataFolder = data;
    env.defaults = &defaults;
    env.clock = [&clock] { return clock; };
    env.log = &log;
    env.moods = &moods;
    env.runClock = false;
    SessionController session(platform.adapters(), std::move(env));
    platform.setContent(
        {[&session](bool isPrimary) { return makeBreakPlaceholder(session, isPrimary); },
         &makeMoodCue, &makeBlockedNoticeView});
    session.startUp();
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
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return platform.panels.platform->hasCompositor(); }, 10000));
        }
        setCompositorActive(platform.panels.platform->hasCompositor());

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
