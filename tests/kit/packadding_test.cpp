/*
 * Checks how packs of blocks and timelines are merged into a library that may already hold some of
 * them. addPacks works through the packs in order and gives an addition for each, holding what was
 * not yet there by name. The table cases compare names alone; the last test follows the ids, which
 * depend on the order in which the id maker is called.
 */
#include "orvane/library/packadding.h"

#include "library_support.h"

#include "rulename.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

using test::counted;

Profile block(std::uint8_t n, std::string name) {
    return test::libraryBlock(n, std::move(name));
}

// The fixed symbol, color and loop flag let the last test recognize them on the finished routine.
PackTimeline timeline(std::string name, std::vector<std::string> steps) {
    return {std::move(name), "list.bullet", "sky", true, std::move(steps)};
}

struct Added {
    std::vector<std::string> blocks;
    std::vector<std::string> timelines;
    friend bool operator==(const Added &, const Added &) = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as Added.
void PrintTo(const Added &a, std::ostream *os) {
    *os << "blocks:";
    for (const auto &b : a.blocks)
        *os << " " << b;
    *os << " timelines:";
    for (const auto &t : a.timelines)
        *os << " " << t;
}

struct PackCase {
    const char *rule;
    std::vector<Profile> library;
    std::vector<std::string> timelines;
    std::vector<PackContent> packs;
    // One entry per pack, in pack order. A pack that contributes no timelines still has its entry,
    // with that list empty.
    std::vector<Added> added;

    friend void PrintTo(const PackCase &c, std::ostream *os) { *os << c.rule; }
};

// In the third case the second pack's "Code" and "Day" are dropped because the first pack has just
// brought them, leaving "Read" alone. The last case shows that upper and lower case count as
// different names here.
const PackCase packCases[] = {
    {"everything new goes in, blocks before timelines",
     {},
     {},
     {{{block(1, "Code"), block(2, "Walk")}, {timeline("Day", {"Code", "Walk"})}}},
     {{{"Code", "Walk"}, {"Day"}}}},
    {"a block or timeline whose name the library holds is left out",
     {block(9, "Walk")},
     {"Day"},
     {{{block(1, "Code"), block(2, "Walk")},
       {timeline("Day", {"Code"}), timeline("Evening", {"Walk"})}}},
     {{{"Code"}, {"Evening"}}}},
    {"what an earlier pack added counts as held",
     {},
     {},
     {{{block(1, "Code")}, {timeline("Day", {"Code"})}},
      {{block(3, "Code"), block(4, "Read")}, {timeline("Day", {"Read"})}}},
     {{{"Code"}, {"Day"}}, {{"Read"}, {}}}},
    {"names are compared as they stand",
     {block(9, "code")},
     {"day"},
     {{{block(1, "Code")}, {timeline("Day", {})}}},
     {{{"Code"}, {"Day"}}}},
};

class PackAddingRules : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackAddingRules, addsWhatTheLibraryDoesNotHoldByName) {
    const PackCase &c = GetParam();
    // Only the names matter to these cases, so the library's timelines can share one id.
    std::vector<Routine> timelines;
    for (const std::string &name : c.timelines)
        timelines.push_back(
            Routine::make(counted(250), name, "list.bullet", {}, false, Strictness::gentle));
    std::vector<Added> added;
    for (const PackAddition &a : addPacks(c.library, timelines, c.packs, test::countingIds())) {
        Added names;
        for (const Profile &p : a.blocks)
            names.blocks.push_back(p.name);
        for (const Routine &r : a.timelines)
            names.timelines.push_back(r.name);
        added.push_back(names);
    }
    EXPECT_EQ(added, c.added) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Library, PackAddingRules, ::testing::ValuesIn(packCases),
                         test::ruleName<PackCase>);

TEST(PackAdding, aBlockKeepsThePacksIdUnlessTheLibraryHasItUnderAnotherName) {
    // The user renamed the pack's "Code" block to "Deep code" since it was added.
    Profile renamed = block(1, "Deep code");
    const std::vector<PackContent> packs{
        {{block(1, "Code"), block(2, "Walk")}, {timeline("Day", {"Code", "Nowhere", "Walk"})}}};
    const auto added = addPacks({renamed}, {}, packs, test::countingIds());
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(added[0].blocks.size(), 2u);
    // The pack's own id for "Code" is already used by "Deep code", so the block takes the maker's
    // first id, 1. "Walk" has no such clash and keeps 102.
    EXPECT_EQ(added[0].blocks[0].id, counted(1));
    EXPECT_EQ(added[0].blocks[1].id, counted(102));

    // Steps follow the first block of each name; a name no block has is skipped. Step and
    // timeline ids come from the maker.
    ASSERT_EQ(added[0].timelines.size(), 1u);
    const Routine &day = added[0].timelines[0];
    ASSERT_EQ(day.steps.size(), 2u);
    EXPECT_EQ(day.steps[0].blockID, counted(1));
    EXPECT_EQ(day.steps[1].blockID, counted(102));
    // The maker's ids are spent in order: 1 on the block, 2 and 3 on the steps, 4 on the timeline.
    // The skipped "Nowhere" uses none, or the second step would have 4.
    EXPECT_EQ(day.steps[0].id, counted(2));
    EXPECT_EQ(day.steps[1].id, counted(3));
    EXPECT_EQ(day.id, counted(4));
    EXPECT_EQ(day.color, "sky");
    EXPECT_EQ(day.symbol, "list.bullet");
    EXPECT_TRUE(day.loops);
    EXPECT_EQ(day.strictness, Strictness::gentle);
}

} // namespace
