/*
 * Checks the timing behind animations: how a spring moves from 0 to 1 and when it rests, the
 * easing curve made from it, the conversion of seconds into milliseconds, and a value animated
 * with such durations. The test factor and the Reduce Motion override are static settings that
 * reach every later duration, so the fixture puts them back after each test.
 */
#include "theme/animatedvalue.h"
#include "theme/motion.h"
#include "theme/spring.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

class MotionTest : public ::testing::Test {
protected:
    // A test may leave a factor of -1 behind, which turns durations into 0 for whatever runs next.
    // An empty override hands the choice of Reduce Motion back from the tests.
    void TearDown() override {
        Motion::setTestFactor(1.0);
        Motion::overrideReduceMotion(std::nullopt);
    }
};

TEST_F(MotionTest, SpringsStartAtZeroAndComeToRest) {
    // Pairs of response and damping. Four dampings lie below 1, one is exactly 1 and one above, so
    // both branches of the overshoot check are reached.
    const Spring springs[] = {{0.45, 0.6}, {0.2, 0.85}, {0.5, 0.85},
                              {0.4, 0.6},  {0.35, 1.0}, {0.3, 1.6}};
    for (const Spring s : springs) {
        SCOPED_TRACE(s.response);
        EXPECT_EQ(springProgress(s, 0), 0);
        const double settle = springSettleSeconds(s);
        EXPECT_GT(settle, 0);
        EXPECT_LT(settle, 5);
        // At rest from the settle time on.
        for (double t = settle; t < settle + 2; t += 0.01)
            EXPECT_NEAR(springProgress(s, t), 1, springRestFraction + 1e-9) << t;
        // The highest point is sampled every millisecond up to the settle time; a swing past the
        // target shows as a peak above 1.
        double peak = 0;
        for (double t = 0; t < settle; t += 0.001)
            peak = std::max(peak, springProgress(s, t));
        if (s.damping < 1)
            EXPECT_GT(peak, 1) << "an underdamped spring overshoots";
        else
            EXPECT_LE(peak, 1 + 1e-12) << "a damped spring never overshoots";
    }
    // Nonsense parameters jump.
    EXPECT_EQ(springProgress({0, 0.5}, 0.1), 1);
    EXPECT_EQ(springProgress({0.5, -1}, 0.1), 1);
    // NaN fails every ordered comparison, so a plain "less than zero" check would let it through.
    // A settle time of 0 matches the jump above.
    EXPECT_EQ(springSettleSeconds({0.5, std::numeric_limits<double>::quiet_NaN()}), 0);
}

TEST_F(MotionTest, SpringCurveEndsExactlyAtItsTarget) {
    const QEasingCurve curve = Motion::springCurve<Spring{0.45, 0.6}>();
    EXPECT_EQ(curve.valueForProgress(0), 0);
    // At its settle time a spring is merely within springRestFraction of 1, so the curve has to
    // set its end to exactly 1 or a widget would stop slightly off.
    EXPECT_EQ(curve.valueForProgress(1), 1);
    EXPECT_GT(curve.valueForProgress(0.3), 1) << "overshoots on the way";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_NEAR((Motion::springSeconds<Spring{0.45, 0.6}>()), springSettleSeconds({0.45, 0.6}),
                1e-12);
}

TEST_F(MotionTest, DurationsHonourReduceMotionAndTheTestFactor) {
    Motion::overrideReduceMotion(false);
    EXPECT_EQ(Motion::durationMs(0.12), 120);
    EXPECT_EQ(Motion::durationMs(1.8, Motion::Change::decorative), 1800);
    Motion::overrideReduceMotion(true);
    EXPECT_EQ(Motion::durationMs(0.35), 350) << "state changes still animate";
    // Reduce Motion removes decorative motion alone.
    EXPECT_EQ(Motion::durationMs(1.8, Motion::Change::decorative), 0);
    Motion::setTestFactor(0);
    EXPECT_EQ(Motion::durationMs(0.35), 0);
    // 0.1 s is 100 ms, doubled to 200. Reduce Motion is still on, but this is a state change.
    Motion::setTestFactor(2);
    EXPECT_EQ(Motion::durationMs(0.1), 200);
    // A negative factor ends at 0, not at a negative duration.
    Motion::setTestFactor(-1);
    EXPECT_EQ(Motion::durationMs(0.1), 0);
    EXPECT_EQ(Motion::durationMs(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(MotionTest, AnimatedValueJumpsWhenAnimationsEndAtOnce) {
    Motion::setTestFactor(0);
    AnimatedValue v(0.0);
    QSignalSpy changed(&v, &AnimatedValue::changed);
    // With a duration of 0 the value arrives inside the call and reports a single change.
    v.animateTo(1.0, 1.0, Motion::linear());
    EXPECT_EQ(v.value(), 1.0);
    EXPECT_FALSE(v.isAnimating());
    EXPECT_EQ(changed.count(), 1);
    v.animateTo(1.0, 1.0, Motion::linear());
    EXPECT_EQ(changed.count(), 1) << "the same target changes nothing";

    Motion::setTestFactor(1);
    // No event loop runs after this call, so the animation has started but not advanced: the
    // target is new and the value is still 1.
    v.animateTo(0.0, 1.0, Motion::linear());
    EXPECT_TRUE(v.isAnimating());
    EXPECT_EQ(v.target(), 0.0);
    EXPECT_EQ(v.value(), 1.0) << "starts from where it stands";
    // A jump also has to stop the running animation, which would otherwise overwrite 0.5 on its
    // next tick.
    v.jumpTo(0.5);
    EXPECT_FALSE(v.isAnimating());
    EXPECT_EQ(v.value(), 0.5);
}

} // namespace
} // namespace orvane::app
