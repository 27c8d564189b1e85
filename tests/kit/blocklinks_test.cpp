/*
 * Checks how steps of a routine get tied to blocks of a library, and how edits to a block travel
 * back into the steps. Two tables of cases drive linkToBlocks and followBlock, while the single
 * tests pin what a table row can't show, such as the fields of a newly made block. Ids come from
 * counted(n), so an expected link can be written as a plain number.
 */
#include "orvane/library/blocklinks.h"

#include "library_support.h"

#include "rulename.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

using test::counted;

Profile roleBlock(std::uint8_t n, BlockRole role, std::string name, std::int64_t minutes = 10) {
    Profile p = Profile::block(role, std::move(name), "star", minutes, movement::TimerOnly{60},
                               std::nullopt);
    // Puts these blocks at 101 and up, clear of counted(1) and counted(2), which the cases expect
    // for newly made blocks.
    p.id = counted(100 + n);
    return p;
}

// All steps built here share the id counted(200), so expectations go by position in the routine,
// not by step id.
RoutineStep step(StepKind kind, std::optional<std::string> title, std::int64_t minutes = 7) {
    RoutineStep s;
    s.id = counted(200);
    s.kind = std::move(kind);
    s.title = std::move(title);
    s.minutes = minutes;
    return s;
}

// These three must stand above the case tables, which copy them: objects in one source file are
// initialised from top to bottom.
const Profile walk = roleBlock(1, BlockRole::health, "Walk");
const Profile coffee = roleBlock(2, BlockRole::rest, "Coffee");
const Profile tea = roleBlock(3, BlockRole::rest, "Tea");

struct LinkCase {
    const char *rule;
    std::vector<Profile> library;
    std::vector<RoutineStep> steps;
    // The block each step ends up linked to, by id.
    std::vector<Uuid> links;
    // Names of the blocks the call has to make, in the order made. Empty means the library was
    // enough.
    std::vector<std::string> newBlocks;

    // GoogleTest finds this by argument lookup and prints the rule instead of a dump of the
    // object's bytes.
    friend void PrintTo(const LinkCase &c, std::ostream *os) { *os << c.rule; }
};

// The library order matters in these rows. Coffee stands before Tea where the title must win over
// position, and Walk stands first where the role must rule it out. In the last row the move break
// titled "Coffee" may not take the rest block of that name, so it gets a second new block,
// counted(2).
const LinkCase linkCases[] = {
    {"a focus step links to the block it names",
     {},
     {step(stepkind::Focus{counted(50)}, "Code")},
     {counted(50)},
     {}},
    {"a break links to the first block of its role with its title",
     {coffee, tea, walk},
     {step(stepkind::FreeBreak{}, "Tea"),
      step(stepkind::MoveBreak{movement::TimerOnly{60}}, "Walk")},
     {tea.id, walk.id},
     {}},
    {"a break without a title links to the first block of its role",
     {walk, tea, coffee},
     {step(stepkind::FreeBreak{}, std::nullopt)},
     {tea.id},
     {}},
    {"a break whose title no block of its role has makes one, which later steps reuse",
     {coffee},
     {step(stepkind::FreeBreak{}, "Nap"), step(stepkind::FreeBreak{}, "Nap"),
      step(stepkind::MoveBreak{movement::TimerOnly{60}}, "Coffee")},
     {counted(1), counted(1), counted(2)},
     {"Nap", "Coffee"}},
};

class BlockLinkRules : public ::testing::TestWithParam<LinkCase> {};

TEST_P(BlockLinkRules, linksEveryStepToABlock) {
    const LinkCase &c = GetParam();
    const Routine routine =
        Routine::make(counted(90), "Day", "list.bullet", c.steps, false, Strictness::gentle);
    const LinkedRoutine linked = linkToBlocks(routine, c.library, test::countingIds());
    std::vector<Uuid> links;
    // A step left without a link adds a default Uuid instead of being skipped, so a mismatch shows
    // at that step's own position.
    for (const RoutineStep &s : linked.routine.steps)
        links.push_back(s.blockID.value_or(Uuid{}));
    EXPECT_EQ(links, c.links) << c.rule;
    std::vector<std::string> made;
    for (const Profile &p : linked.newBlocks)
        made.push_back(p.name);
    EXPECT_EQ(made, c.newBlocks) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Library, BlockLinkRules, ::testing::ValuesIn(linkCases),
                         test::ruleName<LinkCase>);

TEST(BlockLinks, aBlockMadeForABreakCarriesTheStepsLookAndRequirement) {
    const MovementRequirement twoMinutes = movement::TimerOnly{120};
    RoutineStep move = step(stepkind::MoveBreak{twoMinutes}, "Squats", 4);
    RoutineStep rest = step(stepkind::FreeBreak{}, std::nullopt, 6);
    rest.media = StepMedia{StepMedia::Kind::image, "sea.png"};
    const Routine routine =
        Routine::make(counted(90), "Day", "list.bullet", {move, rest}, false, Strictness::gentle);
    // With an empty library both breaks have to make a block, in step order: Squats first, the
    // untitled rest second.
    const LinkedRoutine linked = linkToBlocks(routine, {}, test::countingIds());
    ASSERT_EQ(linked.newBlocks.size(), 2u);
    const Profile &squats = linked.newBlocks[0];
    EXPECT_EQ(squats.blockRole(), BlockRole::health);
    EXPECT_EQ(squats.symbol, "figure.walk");
    EXPECT_EQ(squats.focusMinutes, 4);
    EXPECT_EQ(squats.movement, twoMinutes);
    const Profile &free = linked.newBlocks[1];
    EXPECT_EQ(free.blockRole(), BlockRole::rest);
    EXPECT_EQ(free.name, "");
    EXPECT_EQ(free.symbol, "cup.and.saucer.fill");
    EXPECT_EQ(free.media, rest.media);
    // The steps take up their new blocks.
    EXPECT_EQ(linked.routine.steps[0].title, "Squats");
    EXPECT_EQ(linked.routine.steps[1].blockID, free.id);
}

TEST(BlockLinks, stepsAlreadyLinkedAreLeftAlone) {
    // Title and minutes differ from Coffee on purpose (3 against 10). Comparing the whole routine
    // afterwards shows that linking doesn't refresh a step that already has its block.
    RoutineStep linkedStep = step(stepkind::FreeBreak{}, "Old title", 3);
    linkedStep.blockID = coffee.id;
    const Routine routine =
        Routine::make(counted(90), "Day", "list.bullet", {linkedStep}, false, Strictness::gentle);
    const LinkedRoutine linked = linkToBlocks(routine, {coffee}, test::countingIds());
    EXPECT_EQ(linked.routine, routine);
    EXPECT_TRUE(linked.newBlocks.empty());
}

struct FollowCase {
    const char *rule;
    Profile edited;
    bool changed;
    // Step titles of both timelines run together, in timeline order and then step order.
    std::vector<std::string> titles;

    friend void PrintTo(const FollowCase &c, std::ostream *os) { *os << c.rule; }
};

// Works on a copy that keeps its id, and that id is what ties the edited block to its steps.
Profile renamed(Profile p, std::string name) {
    p.name = std::move(name);
    return p;
}

// The second row separates "followed" from "changed": two steps follow Coffee, yet the result is
// false because nothing in them differs.
const FollowCase followCases[] = {
    {"every step linked to the block takes up its edit",
     renamed(coffee, "Espresso"),
     true,
     {"Espresso", "Tea", "Espresso"}},
    {"an unchanged block changes nothing", coffee, false, {"Coffee", "Tea", "Coffee"}},
    {"a block no step follows changes nothing",
     renamed(walk, "Run"),
     false,
     {"Coffee", "Tea", "Coffee"}},
};

class FollowBlockRules : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowBlockRules, stepsFollowTheirBlock) {
    const FollowCase &c = GetParam();
    auto linkedTo = [](const Profile &b) {
        RoutineStep s = RoutineStep::fromBlock(b);
        s.id = counted(201);
        return s;
    };
    // Built afresh for each case, because followBlock edits the timelines in place.
    std::vector<Routine> timelines{Routine::make(counted(90), "Day", "list.bullet",
                                                 {linkedTo(coffee), linkedTo(tea)}, false,
                                                 Strictness::gentle),
                                   Routine::make(counted(91), "Evening", "moon", {linkedTo(coffee)},
                                                 false, Strictness::gentle)};
    EXPECT_EQ(followBlock(timelines, c.edited), c.changed) << c.rule;
    std::vector<std::string> titles;
    for (const Routine &r : timelines)
        for (const RoutineStep &s : r.steps)
            titles.push_back(s.title.value_or(""));
    EXPECT_EQ(titles, c.titles) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Library, FollowBlockRules, ::testing::ValuesIn(followCases),
                         test::ruleName<FollowCase>);

TEST(FollowBlocks, everyStepTakesUpTheBlockItFollowsWhereThatBlockExists) {
    RoutineStep byLink = step(stepkind::FreeBreak{}, "Old", 3);
    byLink.blockID = tea.id;
    const Profile code = test::libraryBlock(4, "Code");
    // Has no blockID, so the focus id alone leads to the block. Following it also fills in the
    // link, as checked below.
    RoutineStep byFocus = step(stepkind::Focus{code.id}, "Old", 3);
    RoutineStep orphan = step(stepkind::Focus{counted(77)}, "Old", 3);
    std::vector<Routine> timelines{Routine::make(
        counted(90), "Day", "list.bullet", {byLink, byFocus, orphan}, false, Strictness::gentle)};
    followBlocks(timelines, {tea, code});
    const auto &steps = timelines[0].steps;
    EXPECT_EQ(steps[0].title, "Tea");
    EXPECT_EQ(steps[0].minutes, tea.focusMinutes);
    EXPECT_EQ(steps[1].title, "Code");
    EXPECT_EQ(steps[1].blockID, code.id);
    // Compares the whole step: with no block 77 in the library, neither the old title nor the
    // missing link may change.
    EXPECT_EQ(steps[2], orphan);
}

TEST(BlockLookup, aStepFindsItsLinkedBlockElseTheBlockItsFocusNames) {
    const Profile code = roleBlock(4, BlockRole::work, "Code");
    RoutineStep focus = step(stepkind::Focus{code.id}, "Code");
    const std::vector<Profile> library{code, walk};
    // Addresses are compared, so the lookup must return a pointer into the caller's vector and not
    // to a copy. Such a pointer lasts no longer than the vector's elements stay in place.
    EXPECT_EQ(blockOf(library, focus), &library[0]);
    focus.blockID = walk.id;
    EXPECT_EQ(blockOf(library, focus), &library[1]);
    focus.blockID = counted(77); // deleted: the focus still names its block
    EXPECT_EQ(blockOf(library, focus), &library[0]);
    EXPECT_EQ(blockOf(library, step(stepkind::FreeBreak{}, "Tea")), nullptr);
    // An absent id is accepted and finds nothing, so an optional link can be passed on unchecked.
    EXPECT_EQ(findBlock(library, std::nullopt), nullptr);
}

} // namespace
