/*
 * Checks a progress ring at four levels: the rule that counts blooms, the model of what to draw,
 * the live widget, and the widget over an animated scene. Progress goes into the widget through
 * setProgress, and the tests read the outcome back from isDone, bloomCount and model. Motion and
 * FrameClock hold state shared by the whole process, so the tests that change it put it back at
 * their end.
 */
#include "fakes/paintcounter.h"
#include "screens/moodcanvas.h"
#include "screens/moodring.h"
#include "screens/tickbyhand.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

#include <limits>
#include <vector>

using namespace orvane;
using namespace orvane::app;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(RingBloomTest, BloomsOncePerChangeFromNotDoneToDone) {
    struct Case {
        const char *name;
        // Reports in the order the rule gets them. The first one only sets the starting state:
        // {true, false, true} blooms once, at the third report.
        std::vector<bool> done;
        bool reduceMotion;
        int blooms;
    } const cases[] = {
        {"first shown done", {true}, false, 0},
        {"first shown done, stays done", {true, true, true}, false, 0},
        {"reaches done", {false, true}, false, 1},
        {"reaches done, then more reports", {false, false, true, true, true}, false, 1},
        {"done, undone, done", {true, false, true}, false, 1},
        {"twice", {false, true, false, true}, false, 2},
        {"reduce motion", {false, true, false, true}, true, 0},
    };
    for (const Case &c : cases) {
        // A new rule for each case, since it remembers the last report; one carried over would
        // take the next case's first report for a change.
        RingBloom rule;
        int blooms = 0;
        for (bool d : c.done)
            blooms += rule.update(d, c.reduceMotion);
        EXPECT_EQ(blooms, c.blooms) << c.name;
    }
}

TEST(MoodRingModelTest, ClampsTheArcAndTurnsGreenWhenDone) {
    const QColor tint(0xFF, 0x6B, 0x4A);
    const QColor good = Theme::color(OVColor::successFill);
    const MoodRingModel zero = makeMoodRingModel(200, tint, 0.0, 0.0, 0.0, false);
    // No progress still leaves a sliver of arc, and the stroke is 8% of the diameter: 0.08 * 200 =
    // 16.
    EXPECT_DOUBLE_EQ(zero.arc, 0.0001);
    EXPECT_DOUBLE_EQ(zero.strokeWidth, 16);
    EXPECT_EQ(zero.arcColor, tint);
    EXPECT_DOUBLE_EQ(zero.checkOpacity, 0);
    EXPECT_DOUBLE_EQ(zero.bloomLayerOpacity, 0);

    const MoodRingModel done = makeMoodRingModel(200, tint, 1.3, 1.0, 0.0, false);
    EXPECT_DOUBLE_EQ(done.arc, 1.0);
    EXPECT_EQ(done.arcColor.rgb(), good.rgb());
    EXPECT_DOUBLE_EQ(done.checkOpacity, 1);
    EXPECT_DOUBLE_EQ(done.checkScale, 1);
    EXPECT_DOUBLE_EQ(done.bloomLayerOpacity, 1);
    // The bloom starts at an opacity of 0.7; at its end, below, it has faded to 0 at a scale of
    // 1.35.
    EXPECT_DOUBLE_EQ(done.bloomOpacity, 0.7);
    EXPECT_DOUBLE_EQ(done.glowRadius, 0.072 * 200);

    const MoodRingModel bloomed = makeMoodRingModel(200, tint, 1.0, 1.0, 1.0, false);
    EXPECT_DOUBLE_EQ(bloomed.bloomOpacity, 0);
    EXPECT_DOUBLE_EQ(bloomed.bloomScale, 1.35);
    EXPECT_DOUBLE_EQ(makeMoodRingModel(200, tint, 1.0, 1.0, 0.5, true).bloomLayerOpacity, 0)
        << "no bloom layer under reduce motion";

    // Broken values draw as nothing done; a broken size draws nothing.
    const MoodRingModel broken = makeMoodRingModel(nan, tint, nan, nan, nan, false);
    EXPECT_DOUBLE_EQ(broken.diameter, 0);
    EXPECT_DOUBLE_EQ(broken.arc, 0.0001);
    EXPECT_DOUBLE_EQ(broken.checkOpacity, 0);
    // An infinite size counts as broken and is not cut to some largest one, whereas infinite
    // progress on the widget counts as done.
    EXPECT_DOUBLE_EQ(makeMoodRingModel(inf, tint, inf, 1, 0, false).diameter, 0);
}

TEST(MoodRingModelTest, TheArcIsDrawnToAQuarterPixelWithItsEndsKept) {
    const QColor tint(0xFF, 0x6B, 0x4A);
    const auto drawn = [&](double arc, double ratio) {
        return moodRingDrawnModel(makeMoodRingModel(280, tint, arc, 0, 0, false), ratio).arc;
    };
    // Around a ring of 280 with its stroke, a quarter pixel is about 1/3800 of the arc.
    const double step = 0.25 / (std::numbers::pi * (280 + 0.08 * 280));
    // The ends are kept off the grid: 0.0001 is less than half a step of about 0.00026, so plain
    // rounding would turn it into 0 and lose the dot.
    EXPECT_DOUBLE_EQ(drawn(0.0, 1), 0.0001) << "the dot at no progress";
    EXPECT_DOUBLE_EQ(drawn(1.0, 1), 1.0);
    EXPECT_DOUBLE_EQ(drawn(1.3, 1), 1.0);
    EXPECT_NEAR(drawn(0.5, 1), 0.5, step / 2);
    // 0.5 is about 1900.04 steps, and 0.3 of a step more is still nearest to 1900; two whole steps
    // more cannot round to the same value.
    EXPECT_EQ(drawn(0.5, 1), drawn(0.5 + 0.3 * step, 1)) << "a hair's growth draws nothing new";
    EXPECT_NE(drawn(0.5, 1), drawn(0.5 + 2 * step, 1));
    // At a ratio of 2 the steps are half as long, so one `step` is two of them.
    EXPECT_NE(drawn(0.5, 2), drawn(0.5 + step, 2)) << "finer steps on a denser screen";
    // About 0.4 of a step, which would round down to 0.
    EXPECT_GE(drawn(0.00011, 1), 0.0001);
}

class MoodRingWidgetTest : public ::testing::Test {
protected:
    // A factor of 0 ends the eases at once, so a test can read the final model right after
    // setProgress.
    void SetUp() override { Motion::setTestFactor(0); }
    void TearDown() override {
        Motion::overrideReduceMotion(std::nullopt);
        Motion::setTestFactor(1);
    }
};

TEST_F(MoodRingWidgetTest, BloomsOnceWhenTheRequirementIsMetWhileShown) {
    Motion::overrideReduceMotion(false);
    QWidget host;
    auto *ring = new MoodRing(200, &host);
    auto *centre = new QLabel(QStringLiteral("0:42"));
    ring->setCenter(centre);
    host.resize(300, 300);
    // Shown before any progress is set, because reaching done blooms only on a visible ring.
    host.show();

    ring->setProgress(0.5);
    EXPECT_FALSE(ring->isDone());
    EXPECT_TRUE(centre->isVisible());
    ring->setProgress(1.0);
    EXPECT_TRUE(ring->isDone());
    EXPECT_EQ(ring->bloomCount(), 1);
    EXPECT_FALSE(centre->isVisible()) << "the checkmark takes the centre's place";
    EXPECT_DOUBLE_EQ(ring->model().checkOpacity, 1);
    ring->setProgress(1.3);
    ring->setProgress(inf);
    EXPECT_EQ(ring->bloomCount(), 1) << "still done: no second bloom";
    // Going back to not done is what makes the next bloom possible.
    ring->setProgress(nan);
    EXPECT_FALSE(ring->isDone()) << "not a number counts as nothing done";
    ring->setProgress(1.0);
    EXPECT_EQ(ring->bloomCount(), 2);
}

TEST_F(MoodRingWidgetTest, ARingFirstShownDoneShowsTheCheckWithoutABloom) {
    Motion::overrideReduceMotion(false);
    QWidget host;
    auto *ring = new MoodRing(200, &host);
    ring->setCenter(new QLabel(QStringLiteral("0:00")));
    ring->setProgress(0.2);
    // The change to done happens while the ring is still hidden, and showing it later must not
    // make up for the bloom.
    ring->setProgress(1.0);
    host.show();
    EXPECT_TRUE(ring->isDone());
    EXPECT_EQ(ring->bloomCount(), 0);
    EXPECT_DOUBLE_EQ(ring->model().checkOpacity, 1);
    EXPECT_DOUBLE_EQ(ring->model().arc, 1);
}

TEST_F(MoodRingWidgetTest, UnderReduceMotionTheDoneChangeStillEasesButNeverBlooms) {
    Motion::overrideReduceMotion(true);
    // Replaces the fixture's 0, so that the ease takes real time and can be caught under way.
    Motion::setTestFactor(1);
    QWidget host;
    auto *ring = new MoodRing(200, &host);
    host.show();
    ring->setProgress(0.9);
    ring->setProgress(1.0);
    EXPECT_EQ(ring->bloomCount(), 0);
    EXPECT_LT(ring->model().checkOpacity, 1.0) << "the 0.2 s change is under way";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ring->model().checkOpacity >= 1.0; }, 10000));
    EXPECT_DOUBLE_EQ(ring->model().bloomLayerOpacity, 0);
}

using orvane::app::testing::PaintCounter;

// The ring of a break screen stands over the moving scene, and its arc eases on Qt's
// animation timer whenever the progress moves: each frame of that ease between the scene's
// own frames would repaint the scene beneath as well. The ease shows on the clock's ticks.
TEST(MoodRingOverSceneTest, AnEaseRepaintsOnlyOnTheClocksTicks) {
    Motion::overrideReduceMotion(false);
    double now = 3000.0;
    // The clock reads `now` by reference, so this source has to be taken out again before `now`
    // goes out of scope. The inner block destroys the widgets before that.
    FrameClock::shared().setTimeSource([&now] { return now; });
    {
        QWidget screen;
        screen.resize(400, 300);
        auto *scene = new MoodCanvas(look(Mood::move, 0), false, &screen);
        scene->setGeometry(screen.rect());
        auto *ring = new MoodRing(120, &screen);
        ring->setGeometry(140, 90, 120, 120);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        ASSERT_TRUE(FrameClock::shared().isTicking());
        // Delivers the paints left over from showing the window before the counters exist;
        // otherwise they would count as part of the ease.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        PaintCounter scenePaints(scene), ringPaints(ring);

        // Ticks by hand at the scene's cadence while the quarter second's ease runs, and a
        // while after it.
        ring->setProgress(0.5);
        // Each tick moves `now` on, and Qt's timers run in between. At an interval of 1/30 s a
        // tick falls due every 33 ms, so 600 ms gives at most 19.
        const int ticks = app::testing::tickByHandFor(now, scene->frameInterval(), 600);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        EXPECT_GE(ringPaints.count, 2) << "the ring shows its ease";
        EXPECT_LE(scenePaints.count, ticks) << "no paint of the scene between its frames";
    }
    FrameClock::shared().setTimeSource({});
    Motion::overrideReduceMotion(std::nullopt);
}

} // namespace
