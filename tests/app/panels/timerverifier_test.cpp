/*
 * Drives TimerVerifier on hand-advanced timers and collects the progress values it sends to its
 * listener. The wall clock is computed from the same timers, so one advance moves both the ticks
 * and the time they measure, and no test waits in real time. A started check sends 0 once the
 * timers run, then elapsed wall time over required seconds each quarter second, until it reaches 1
 * or is stopped.
 */
#include "fakes/manualtimers.h"
#include "platform/services/timerverifier.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane::app {
namespace {

using testing::ManualTimers;

// The verifier on manual timers, with a wall clock that follows them and can be set apart.
struct VerifierFixture : ::testing::Test {
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    Date base = makeUTCDate(2026, 3, 2, 9, 0, 0);
    // Shifts only the wall clock and leaves the timers alone, as when the system time is changed
    // during a check.
    Seconds clockOffset = 0;
    // Takes timers in its initializer and reads base and clockOffset through the clock, so all
    // three are declared before it.
    TimerVerifier verifier{
        timers, [this] { return addSeconds(base, timers->monotonicNow() + clockOffset); }};
    std::vector<double> values;

    void SetUp() override {
        verifier.setProgressListener([this](double v) { values.push_back(v); });
    }
};

TEST(TimerVerifierRequiredSeconds, ByRequirement) {
    struct Case {
        MovementRequirement requirement;
        std::int64_t seconds;
    };
    // Lengths under one second are raised to 1, so 0 and -30 both give 1. Pose and step
    // requirements take 60 seconds whatever their count.
    const Case cases[] = {
        {movement::TimerOnly{0}, 1},
        {movement::TimerOnly{1}, 1},
        {movement::TimerOnly{-30}, 1},
        {movement::TimerOnly{45}, 45},
        {movement::LeaveFrame{90}, 90},
        {movement::LeaveFrame{0}, 1},
        {movement::PoseReps{Exercise::armsUp, 30}, 60},
        {movement::PoseReps{Exercise::neckStretch, 0}, 60},
        {movement::Steps{5000}, 60},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimerVerifier::requiredSecondsFor(c.requirement), c.seconds)
            << "case index " << (&c - cases);
}

TEST_F(VerifierFixture, RequiredSecondsIsSixtyUntilTheFirstStartThenTheCheckLength) {
    EXPECT_EQ(verifier.requiredSeconds(), 60);
    ASSERT_TRUE(verifier.start(movement::LeaveFrame{90}).has_value());
    EXPECT_EQ(verifier.requiredSeconds(), 90);
    verifier.stop();
    EXPECT_EQ(verifier.requiredSeconds(), 90);
}

TEST_F(VerifierFixture, ZeroFirstThenQuarterSecondValuesEndingExactlyAtOne) {
    ASSERT_TRUE(verifier.start(movement::TimerOnly{1}).has_value());
    // Not from inside start: the caller is still carrying out its effect.
    EXPECT_TRUE(values.empty());
    // Advancing by 0 fires what is already due without moving the clock, so the first value is
    // exactly 0.
    timers->advance(0);
    EXPECT_EQ(values, (std::vector<double>{0.0}));

    // Runs a second past the end: the four ticks up to 1.0 s report, and the rest of the time must
    // add nothing.
    timers->advance(2.0);
    EXPECT_EQ(values, (std::vector<double>{0.0, 0.25, 0.5, 0.75, 1.0}));
    EXPECT_FALSE(verifier.isRunning());
    EXPECT_EQ(timers->pending(), 0u);
    timers->advance(5.0);
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(VerifierFixture, SixtySecondCheckTakes240Ticks) {
    ASSERT_TRUE(verifier.start(movement::Steps{5000}).has_value());
    // The last tick before 59.9 s is at 59.75 s, which gives about 0.996; the one at 60 s is still
    // to come.
    timers->advance(59.9);
    ASSERT_FALSE(values.empty());
    EXPECT_LT(values.back(), 1.0);
    EXPECT_TRUE(verifier.isRunning());
    timers->advance(0.1);
    EXPECT_EQ(values.back(), 1.0);
    EXPECT_EQ(values.size(), 241u); // the 0, then one value per quarter second
    EXPECT_FALSE(verifier.isRunning());
}

TEST_F(VerifierFixture, StartingAgainEndsTheFirstCheckAndBeginsFromZero) {
    ASSERT_TRUE(verifier.start(movement::TimerOnly{10}).has_value());
    timers->advance(1.0);
    ASSERT_EQ(values.back(), 0.1);

    std::vector<double> second;
    verifier.setProgressListener([&](double v) { second.push_back(v); });
    ASSERT_TRUE(verifier.start(movement::TimerOnly{2}).has_value());
    EXPECT_EQ(verifier.requiredSeconds(), 2);
    timers->advance(0.5);
    // Ticks left over from the ten-second check would land in this list too, since the listener
    // belongs to the verifier and not to a check.
    EXPECT_EQ(second, (std::vector<double>{0.0, 0.125, 0.25}));
    EXPECT_EQ(values.size(), 5u); // the first check sent nothing more
}

TEST_F(VerifierFixture, StopEndsWithoutAOneAndBeforeTheFirstZero) {
    ASSERT_TRUE(verifier.start(movement::TimerOnly{1}).has_value());
    // The 0 is still waiting on the timers here, so stopping must cancel it as well.
    verifier.stop();
    timers->advance(3.0);
    EXPECT_TRUE(values.empty());

    ASSERT_TRUE(verifier.start(movement::TimerOnly{1}).has_value());
    timers->advance(0.5);
    verifier.stop();
    // A second stop has to be harmless.
    verifier.stop();
    timers->advance(3.0);
    EXPECT_EQ(values, (std::vector<double>{0.0, 0.25, 0.5}));
}

TEST_F(VerifierFixture, ProgressFollowsTheWallClockBothWays) {
    ASSERT_TRUE(verifier.start(movement::TimerOnly{100}).has_value());
    timers->advance(10.0);
    EXPECT_DOUBLE_EQ(values.back(), 0.1);

    clockOffset = -30; // set back past the start: the values fall below 0
    timers->advance(0.25);
    EXPECT_LT(values.back(), 0.0);
    EXPECT_DOUBLE_EQ(values.back(), (10.25 - 30) / 100);

    // Replaces the -30: the clock now reads 210.5 s after the start, and 2.105 is reported as 1.
    clockOffset = +200; // set forward: the next tick completes the check
    timers->advance(0.25);
    EXPECT_EQ(values.back(), 1.0);
    EXPECT_FALSE(verifier.isRunning());
}

TEST_F(VerifierFixture, AListenerThatStartsANewCheckAtOneKeepsIt) {
    // The controller's reaction to a 1 can present the next break and start again at once.
    bool restarted = false;
    verifier.setProgressListener([&](double v) {
        values.push_back(v);
        // Without the flag every 1 would start another check and the sequence would not end.
        if (v >= 1.0 && !restarted) {
            restarted = true;
            ASSERT_TRUE(verifier.start(movement::TimerOnly{1}).has_value());
        }
    });
    ASSERT_TRUE(verifier.start(movement::TimerOnly{1}).has_value());
    timers->advance(1.0);
    EXPECT_TRUE(restarted);
    // The restart happened inside the callback for the 1, so finishing the old check must not
    // clear the state of the new one.
    EXPECT_TRUE(verifier.isRunning());
    timers->advance(1.0);
    EXPECT_EQ(values, (std::vector<double>{0.0, 0.25, 0.5, 0.75, 1.0, 0.0, 0.25, 0.5, 0.75, 1.0}));
}

} // namespace
} // namespace orvane::app
