// The whole session on a real desktop: the controller with every real adapter, real X clients
// under a window manager, two monitors. What the user sees: other apps go away during focus,
// a break covers every screen, stopping brings everything back.
#include "desktop/xdesk.h"

#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "platform/platformfactory.h"
#include "screens/blockednotice.h"
#include "screens/placeholders.h"

#include <QApplication>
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
         &makeCuePlaceholder, &makeBlockedNoticeView});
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
