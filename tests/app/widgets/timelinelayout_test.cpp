/*
 * Checks the arithmetic that shares a timeline's width among its steps and places the marker above
 * them. Widths follow the minutes but keep a minimum of 26 while there is room, and the gaps
 * between segments come off the total first. The marker's place is then worked out from such
 * widths, the gap, the current step and its progress. Damaged input such as NaN, infinity or
 * extreme minutes must still give finite results.
 */
#include "widgets/timelinelayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace orvane::app {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr auto maxMinutes = std::numeric_limits<std::int64_t>::max();
// Adding to maxMinutes or negating minMinutes overflows a 64-bit integer, so these two catch sums
// done in whole minutes.
constexpr auto minMinutes = std::numeric_limits<std::int64_t>::min();

TEST(TimelineLayout, WidthsFollowTheWorkedCases) {
    // In the worked example 300 less two gaps leaves 292, shared as 224.615, 44.923 and 22.462.
    // Raising the last to 26 overshoots by 3.538, which the others give up in proportion to their
    // width above 26: 221.385 and 44.615.
    struct Case {
        const char *name;
        std::vector<std::int64_t> minutes;
        double width;
        double gap;
        std::vector<double> expected;
    } cases[] = {
        {"worked example", {50, 10, 5}, 300, 4, {221.385, 44.615, 26.0}},
        {"eight steps",
         {25, 5, 25, 5, 25, 5, 25, 30},
         300,
         4,
         {37.746, 26, 37.746, 26, 37.746, 26, 37.746, 43.018}},
        {"all empty: the minimum each", {0, 0, 0}, 300, 4, {26, 26, 26}},
        {"all empty, crowded: an equal share", {0, 0, 0, 0}, 60, 4, {12, 12, 12, 12}},
        {"narrower than the gaps", {10, 10, 10}, 5, 4, {0, 0, 0}},
        {"one step fills it", {30}, 120, 4, {120}},
        {"no steps", {}, 300, 4, {}},
        {"negative minutes weigh nothing", {-30, 10}, 100, 4, {26, 70}},
        {"no width", {10, 20}, nan, 4, {0, 0}},
        {"negative gap counts as none", {10, 10}, 100, -8, {50, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto widths = timelineSegmentWidths(c.minutes, c.width, c.gap);
        ASSERT_EQ(widths.size(), c.expected.size());
        for (std::size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.expected[i], 1e-3) << "segment " << i;
    }
}

TEST(TimelineLayout, OverflowIsTrimmedToExactlyTheAvailableWidth) {
    const auto widths = timelineSegmentWidths({50, 10, 5}, 300, 4);
    EXPECT_NEAR(std::accumulate(widths.begin(), widths.end(), 0.0) + 2 * 4, 300, 1e-9);
    // Eight steps: the total is 272 points of segments.
    const auto eight = timelineSegmentWidths({25, 5, 25, 5, 25, 5, 25, 30}, 300, 4);
    EXPECT_NEAR(std::accumulate(eight.begin(), eight.end(), 0.0), 272, 1e-9);
}

TEST(TimelineLayout, DamagedLengthsNeverGiveNegativeOrMissingWidths) {
    const std::vector<std::vector<std::int64_t>> inputs = {
        {maxMinutes, 1, minMinutes},
        {maxMinutes, maxMinutes, maxMinutes},
        {minMinutes, minMinutes},
        {-1, -1, 5},
    };
    for (double width : {300.0, 0.0, 1e9, inf}) {
        for (const auto &minutes : inputs) {
            const auto widths = timelineSegmentWidths(minutes, width, 4);
            ASSERT_EQ(widths.size(), minutes.size());
            // An infinite width counts as no width at all, just as NaN does in the table above.
            const double available = std::isfinite(width)
                                         ? std::max(width - 4.0 * double(minutes.size() - 1), 0.0)
                                         : 0.0;
            double sum = 0;
            for (double w : widths) {
                EXPECT_TRUE(std::isfinite(w));
                EXPECT_GE(w, 0);
                sum += w;
            }
            // The minimums may outgrow the space: three segments may take 78 at width 0, but no
            // more than 292 at width 300.
            EXPECT_LE(sum, std::max(available, 26.0 * double(minutes.size())) + 1e-6);
        }
    }
}

TEST(TimelineLayout, MarkerStandsOverTheElapsedPoint) {
    const std::vector<double> widths = {100, 50, 30};
    struct Case {
        int current;
        double progress;
        double x;
    } cases[] = {
        {0, 0, -5},        {0, 0.5, 45},     {1, 0, 100 + 4 - 5}, {1, 1, 154 - 5},
        {2, nan, 158 - 5}, {2, -2, 158 - 5}, {2, 7, 188 - 5},
    };
    // Each x is the segment's start plus the progress through it, less 5. Segment 2 starts at 100
    // + 4 + 50 + 4 = 158; NaN and -2 count as 0, and 7 counts as 1, giving 188 - 5.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(timelineMarkerX(widths, 4, c.current, c.progress), c.x)
            << c.current << " " << c.progress;
}

} // namespace
} // namespace orvane::app
