// A relaunch into a running session shows its panels from inside the start-up. The
// composition gives the views the controller between constructing it and starting it, so
// every panel made then already reaches the controller: the break screen's skip, stop and
// emergency exit need it.
#include "controller_support.h"
#include "fakes/fakepanelplatform.h"
#include "fakes/logtail.h"
#include "fakes/manualtimers.h"
#include "platform/panels/cuepanel.h"
#include "platform/panels/overlaybreakpresenter.h"
#include "screens/breakview.h"
#include "screens/moodcue.h"
#include "widgets/ovbutton.h"

#include "content/timeformat.h"

#include <QGuiApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::ControllerRig;
using testing::FakeInhibitor;
using testing::FakePanelPlatform;
using testing::LogTail;
using testing::ManualTimers;

struct RelaunchPanels : ::testing::Test {
    LogTail log{LogArea::breaks};
    std::shared_ptr<FakePanelPlatform> platform = std::make_shared<FakePanelPlatform>();
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    OverlayBreakPresenter overlay{
        {}, platform, std::make_shared<FakeInhibitor>(), timers, log.log()};
    CuePanel cue{{}, platform, timers};
    ControllerRig rig;
    // The controller each view was made for, in the order they were made.
    std::vector<const SessionController *> breakViews;
    std::vector<const SessionController *> cueViews;

    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile rest = Profile::block(BlockMode::allApps, "Rest", "cup.and.saucer.fill", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Routine day = Routine::make(
        Uuid::random(), "Day", "sun.max.fill",
        {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk), RoutineStep::fromBlock(deep)},
        false, Strictness::gentle);
    Routine breather = Routine::make(Uuid::random(), "Breather", "leaf",
                                     {RoutineStep::fromBlock(rest), RoutineStep::fromBlock(deep)},
                                     false, Strictness::gentle);

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "runs with the two-screen config";
        rig.seed({deep, walk, rest}, {day, breather});
        rig.adapters.overlay = &overlay;
        rig.adapters.cue = &cue;
    }
    void TearDown() override {
        rig.controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the composition does between the two steps of the start-up.
    void giveViews(SessionController &c) {
        overlay.setContentFactory([this, &c](bool isPrimary) {
            breakViews.push_back(&c);
            return new BreakView(c, rig.moods, rig.data + QStringLiteral("/Media"), isPrimary);
        });
        cue.setViewFactory([this, &c](const MoodCueInfo &info) {
            cueViews.push_back(&c);
            return makeMoodCue(info);
        });
    }

    // Runs `timeline` until `quitAt` and quits: the panels of that run are taken down.
    void runAndQuit(const Routine &timeline, Date quitAt) {
        auto &c = rig.launch([this](SessionController &s) { giveViews(s); });
        c.select(timeline);
        c.start();
        rig.tickAt(quitAt);
        overlay.dismiss();
        cue.hide();
        timers->advance(5);
        rig.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        breakViews.clear();
        cueViews.clear();
    }
};

TEST_F(RelaunchPanels, APendingBreakIsShownAgainOnEveryScreenWithTheController) {
    runAndQuit(day, testing::at(9, 25));
    rig.clock = testing::at(9, 26);
    auto &again = rig.launch([this](SessionController &s) { giveViews(s); });

    ASSERT_EQ(again.state().phase, Phase(phase::BreakPending{1}));
    ASSERT_TRUE(overlay.isShown());
    ASSERT_EQ(overlay.panels().size(), 2);
    EXPECT_EQ(breakViews, (std::vector<const SessionController *>{&again, &again}))
        << "one view per screen, each made for the relaunched controller";
    // Each view reads the controller: the movement still to do of the restored break, and on
    // the main screen alone the skip its strictness allows.
    int primaries = 0;
    for (QWidget *panel : overlay.panels()) {
        auto *view = panel->findChild<BreakView *>();
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->gauge());
        EXPECT_EQ(view->gauge()->text(), clockString(60));
        if (view->isPrimary()) {
            ++primaries;
            ASSERT_TRUE(view->skipButton());
            EXPECT_TRUE(view->skipButton()->isEnabled()) << "a gentle break skips at once";
        }
    }
    EXPECT_EQ(primaries, 1);
}

TEST_F(RelaunchPanels, AFocusBlockThatEndedWhileClosedShowsItsBreakWithTheController) {
    // The first tick after the relaunch enters the break.
    runAndQuit(day, testing::at(9, 5));
    rig.clock = testing::at(9, 40);
    auto &again = rig.launch([this](SessionController &s) { giveViews(s); });
    ASSERT_EQ(again.state().phase, Phase(phase::BreakPending{1}));
    EXPECT_EQ(breakViews, (std::vector<const SessionController *>{&again, &again}));
}

TEST_F(RelaunchPanels, AFreeBreakThatEndedWhileClosedShowsTheNextBlocksCueWithTheController) {
    runAndQuit(breather, testing::at(9, 1));
    const auto shown = cue.shows();
    rig.clock = testing::at(9, 10);
    auto &again = rig.launch([this](SessionController &s) { giveViews(s); });
    ASSERT_EQ(again.state().phase, Phase(phase::Focus{1}));
    EXPECT_TRUE(breakViews.empty());
    EXPECT_EQ(cueViews, (std::vector<const SessionController *>{&again}));
    EXPECT_EQ(cue.shows(), shown + 1);
}

} // namespace
} // namespace orvane::app
