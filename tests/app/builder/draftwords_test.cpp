/*
 * Pins the exact English wording that DraftWords gives for a whole draft and for each block mode,
 * so a change of wording has to be made here too.
 */
#include "builder/draftwords.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;

namespace {
// Only the minutes and the mode vary, as the expected texts depend on nothing else in a block.
DraftTimeline::Block block(std::int64_t minutes, BlockMode mode) {
    return {Uuid::random(), "x", minutes, mode, "square.fill", "indigo"};
}
} // namespace

// The time is the sum of the blocks, not totalMinutes: 55 + 5 + 55 is 115, told as 1 h 55 min
// although the draft says 120.
TEST(DraftWords, SummaryCountsWorkBlocksAndBreaks) {
    const DraftTimeline d{.name = "Day",
                          .blocks = {block(55, BlockMode::blockApps), block(5, BlockMode::blockAll),
                                     block(55, BlockMode::blockApps)},
                          .totalMinutes = 120};
    EXPECT_EQ(DraftWords::summary(d).toStdString(),
              "Here is 1 h 55 min: 2 work blocks and 1 breaks. Change anything below, or ask me.");
    // Media-only and only-apps blocks count as work, and a block with all apps open counts as a
    // break, as the closed screen does above.
    const DraftTimeline mixed{.name = "Mixed",
                              .blocks = {block(20, BlockMode::mediaOnly),
                                         block(10, BlockMode::allApps),
                                         block(30, BlockMode::onlyApps)},
                              .totalMinutes = 60};
    EXPECT_EQ(DraftWords::summary(mixed).toStdString(),
              "Here is 1 h: 2 work blocks and 1 breaks. Change anything below, or ask me.");
    // An empty draft still gives a full sentence, with zeros.
    EXPECT_EQ(DraftWords::summary(DraftTimeline{}).toStdString(),
              "Here is 0 min: 0 work blocks and 0 breaks. Change anything below, or ask me.");
}

TEST(DraftWords, PlainLineOfEachMode) {
    EXPECT_EQ(DraftWords::plain(BlockMode::onlyApps), QStringLiteral("Only work apps are open"));
    EXPECT_EQ(DraftWords::plain(BlockMode::blockApps),
              QStringLiteral("Distracting apps are hidden"));
    EXPECT_EQ(DraftWords::plain(BlockMode::allApps),
              QStringLiteral("Free break, every app is open"));
    EXPECT_EQ(DraftWords::plain(BlockMode::blockAll),
              QStringLiteral("Screen closes: get up and move"));
    EXPECT_EQ(DraftWords::plain(BlockMode::mediaOnly),
              QStringLiteral("Only your video is on screen"));
}
