/*
 * Checks when the shared frame clock runs, how fast it ticks and which subscribers each tick
 * repaints. The fixture replaces the time source with a number, so a test moves time by raising it
 * and then calling tick(). Subscribers either count their paint events, which need the event loop
 * to run, or pass a repaint function that counts calls. A final test compares referenceSeconds()
 * with the system clock.
 */
#include "theme/frameclock.h"
#include "theme/motion.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace orvane::app {
namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

class FrameClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The override keeps the machine's own setting from holding the clock. It is shared by the
        // whole process, so TearDown takes it away again.
        Motion::overrideReduceMotion(false);
        clock.setTimeSource([this] { return now; });
    }
    void TearDown() override { Motion::overrideReduceMotion(std::nullopt); }
    void settle() { QCoreApplication::processEvents(); }

    // In seconds. Declared before the clock, so it is destroyed after it and the time source never
    // reads a dead member.
    double now = 1000.0;
    FrameClock clock;
};

TEST_F(FrameClockTest, TicksOnlyWhileASubscriberIsVisible) {
    CountingWidget w;
    w.resize(20, 20);
    clock.subscribe(&w);
    EXPECT_FALSE(clock.isTicking()) << "hidden";
    w.show();
    EXPECT_TRUE(clock.isTicking());
    w.hide();
    EXPECT_FALSE(clock.isTicking());

    // A child counts as visible when its window is shown.
    QWidget window;
    auto *child = new CountingWidget;
    child->setParent(&window);
    clock.subscribe(child);
    EXPECT_FALSE(clock.isTicking());
    window.show();
    EXPECT_TRUE(clock.isTicking());
    window.hide();
    EXPECT_FALSE(clock.isTicking());
    window.show();
    // The first widget is hidden by now, so this child alone keeps the clock ticking. Deleting it
    // also takes it out of the window's child list, so the window does not delete it twice.
    delete child;
    EXPECT_FALSE(clock.isTicking()) << "a destroyed subscriber is dropped";
}

TEST_F(FrameClockTest, ReduceMotionHoldsTheClock) {
    CountingWidget w;
    clock.subscribe(&w);
    w.show();
    EXPECT_TRUE(clock.isTicking());
    EXPECT_EQ(clock.time(), 1000.0);
    Motion::overrideReduceMotion(true);
    // The clock is told to look at the setting again; after that its time is 0, no longer the
    // source's 1000.
    clock.refresh();
    EXPECT_FALSE(clock.isTicking());
    EXPECT_EQ(clock.time(), 0.0);
}

TEST_F(FrameClockTest, EachSubscriberRepaintsAtItsOwnCadence) {
    CountingWidget fast, slow;
    clock.subscribe(&fast);
    clock.subscribe(&slow, 1.0 / 30);
    fast.show();
    slow.show();
    // Delivers the paints caused by showing the widgets, so they fall before the counts start.
    settle();
    const int fast0 = fast.paints;
    const int slow0 = slow.paints;
    QSignalSpy ticks(&clock, &FrameClock::ticked);
    for (int i = 0; i < 12; ++i) {
        now += 1.0 / 60;
        clock.tick();
        // Qt merges pending updates of a widget into one paint, so the events must run after each
        // tick for the paints to match the ticks. At 1/30 s a repaint is due on every second tick
        // of 1/60 s: 6 out of 12.
        settle();
    }
    EXPECT_EQ(ticks.count(), 12);
    EXPECT_EQ(ticks.last().first().toDouble(), now);
    EXPECT_EQ(fast.paints - fast0, 12);
    EXPECT_EQ(slow.paints - slow0, 6);
}

TEST_F(FrameClockTest, SubscribersOfOneCadenceRepaintOnTheSameTicks) {
    // A scene and a gauge over it, subscribed a tick apart, under a clock that ticks at 60
    // for a faster neighbour: they must share their frames, or the window composes twice.
    CountingWidget fast, scene, gauge;
    int sceneFrames = 0, gaugeFrames = 0;
    clock.subscribe(&fast);
    clock.subscribe(&scene, 1.0 / 30, [&] { ++sceneFrames; });
    fast.show();
    scene.show();
    settle();
    now += 1.0 / 60;
    clock.tick();
    ASSERT_EQ(sceneFrames, 1);
    clock.subscribe(&gauge, 1.0 / 30, [&] { ++gaugeFrames; });
    gauge.show();
    settle();
    for (int i = 0; i < 12; ++i) {
        // Compared tick by tick, since equal totals would also come from two widgets that repaint
        // on alternate ticks.
        const int sceneBefore = sceneFrames;
        const int gaugeBefore = gaugeFrames;
        now += 1.0 / 60;
        clock.tick();
        EXPECT_EQ(sceneFrames - sceneBefore, gaugeFrames - gaugeBefore) << "tick " << i;
    }
    EXPECT_EQ(gaugeFrames, 6) << "each still at its own cadence";
    // The one frame before the gauge joined, plus the six they share.
    EXPECT_EQ(sceneFrames, 7);

    // A new cadence for one of them takes it out of the other's phase but keeps both due.
    clock.subscribe(&gauge, 1.0 / 20, [&] { ++gaugeFrames; });
    // An interval of 1/20 s spans three ticks of 1/60 s, so the six ticks below bring two
    // repaints.
    const int gaugeBefore = gaugeFrames;
    for (int i = 0; i < 6; ++i) {
        now += 1.0 / 60;
        clock.tick();
    }
    EXPECT_EQ(gaugeFrames - gaugeBefore, 2);
}

TEST_F(FrameClockTest, ASubscriberThatLetsGoInItsRepaintLeavesTheOthersTheirFrame) {
    CountingWidget settling, next, last;
    int settled = 0, nextFrames = 0, lastFrames = 0;
    // The subscription is removed while the clock is still going through its subscribers, so the
    // tick must cope with the list changing under it.
    clock.subscribe(&settling, 0, [&] {
        ++settled;
        clock.unsubscribe(&settling); // as an emblem does once it rests
    });
    clock.subscribe(&next, 0, [&] { ++nextFrames; });
    clock.subscribe(&last, 0, [&] { ++lastFrames; });
    for (QWidget *w : {static_cast<QWidget *>(&settling), static_cast<QWidget *>(&next),
                       static_cast<QWidget *>(&last)})
        w->show();
    settle();
    now += 1.0 / 60;
    clock.tick();
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(nextFrames, 1) << "the subscriber after it is not skipped";
    EXPECT_EQ(lastFrames, 1);
    now += 1.0 / 60;
    clock.tick();
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(nextFrames, 2);
    EXPECT_EQ(lastFrames, 2);
}

TEST_F(FrameClockTest, TicksAsOftenAsTheFastestVisibleSubscriberNeeds) {
    CountingWidget soft, fast;
    clock.subscribe(&soft, FrameClock::softMotionInterval);
    clock.subscribe(&fast, 0);
    soft.show();
    EXPECT_EQ(clock.tickInterval(), 50) << "only soft motion shows: 20 ticks a second";
    fast.show();
    EXPECT_EQ(clock.tickInterval(), FrameClock::frameIntervalMs);
    fast.hide();
    EXPECT_EQ(clock.tickInterval(), 50);
    clock.subscribe(&soft, 1.0 / 30); // a new cadence for the same widget
    // A thirtieth of a second is 33.3 ms, and the interval is in whole milliseconds.
    EXPECT_EQ(clock.tickInterval(), 33);
    // A repaint of the widget's own replaces the whole-widget update.
    int own = 0;
    clock.subscribe(&soft, 1.0 / 30, [&own] { ++own; });
    // A full second is far past the interval of 1/30 s, yet one tick gives one repaint; missed
    // frames are not made up.
    now += 1;
    clock.tick();
    EXPECT_EQ(own, 1);
}

TEST(ReferenceSeconds, CountFromTheFirstOfJanuary2001) {
    using namespace std::chrono;
    // The offset is the 11323 days from 1970 to 2001 (31 years with 8 leap days) times 86400
    // seconds. The tolerance of one second covers the time between the two clock readings.
    const double unix = duration<double>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(referenceSeconds(), unix - 978307200.0, 1.0);
}

} // namespace
} // namespace orvane::app
