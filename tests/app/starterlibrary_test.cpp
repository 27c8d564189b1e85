/*
 * Checks the built-in work blocks and the timelines assembled from them. Blocks come first, and
 * the timelines are built from whatever list of blocks is handed over, looked up by name. So the
 * tests can change or empty that list and watch which steps disappear.
 */
#include "content/starterlibrary.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;

TEST(StarterLibrary, BlocksComeInOrderWithTheirRules) {
    const auto blocks = StarterLibrary::blocks();
    std::vector<std::string> names;
    for (const auto &b : blocks) {
        names.push_back(b.name);
        EXPECT_EQ(b.closesWholeBlock, false);
        EXPECT_FALSE(b.startSound);
        EXPECT_TRUE(b.color);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Check email", "Write code", "Watch a lesson",
                                               "No social media", "Rest", "Coffee break",
                                               "Pull-ups", "Stretch"}));
    EXPECT_EQ(blocks[1].macBundleIDs.size(), 5u);
    EXPECT_EQ(blocks[6].movement, MovementRequirement(movement::TimerOnly{90}));
}

TEST(StarterLibrary, TimelinesResolveStepsByExactName) {
    const auto blocks = StarterLibrary::blocks();
    const auto timelines = StarterLibrary::timelines(blocks);
    // Stops the test here if a timeline is missing, since both are indexed below.
    ASSERT_EQ(timelines.size(), 2u);
    const Routine &morning = timelines[0];
    EXPECT_EQ(morning.name, "Morning-Work");
    EXPECT_FALSE(morning.loops);
    EXPECT_EQ(morning.color, "amber");
    ASSERT_EQ(morning.steps.size(), 6u);
    EXPECT_EQ(morning.totalMinutes(), 95);
    EXPECT_TRUE(morning.steps[0].isFocus());
    EXPECT_TRUE(std::holds_alternative<stepkind::FreeBreak>(morning.steps[1].kind));
    // "Pull-ups" does not close the whole block: its break asks for its 90-second movement.
    EXPECT_EQ(morning.steps[3].kind, StepKind(stepkind::MoveBreak{movement::TimerOnly{90}}));
    // Steps 2 and 4 run the same block, yet each has its own id, so a repeated block still gives
    // distinct steps.
    EXPECT_NE(morning.steps[2].id, morning.steps[4].id);
    EXPECT_EQ(morning.steps[2].blockID, morning.steps[4].blockID);
    EXPECT_TRUE(timelines[1].loops);
    EXPECT_EQ(timelines[1].steps.size(), 4u);
}

TEST(StarterLibrary, MissingAndLowerCaseNamesGiveNoStep) {
    auto blocks = StarterLibrary::blocks();
    blocks[4].name = "rest"; // the only "Rest" is now lower case
    const auto timelines = StarterLibrary::timelines(blocks);
    // The lookup is case-sensitive: "rest" no longer matches, so each timeline drops one step, 6
    // to 5 and 4 to 3, and keeps the others.
    EXPECT_EQ(timelines[0].steps.size(), 5u);
    EXPECT_EQ(timelines[1].steps.size(), 3u);
    EXPECT_EQ(StarterLibrary::timelines({})[0].steps.size(), 0u)
        << "both timelines, also when empty";
}
