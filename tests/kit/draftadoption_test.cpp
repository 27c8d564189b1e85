/*
 * Runs adoptDraft, which turns a drafted timeline into library blocks and a timeline whose steps
 * link to them. A table of cases settles when a row reuses a block and how new blocks and the
 * timeline are named, and one parameterised test runs each case. The tests after it cover ids,
 * colours, distractions, whole-block closing and the empty draft. Ids come from a counting maker,
 * so a test can say exactly which ones were handed out.
 */
#include "orvane/library/draftadoption.h"

#include "library_support.h"

#include "rulename.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

namespace {

using test::counted;
using test::libraryBlock;

// Rows share the default id, so nothing here can depend on a row's own id; links are checked
// through the steps' blockID instead.
DraftTimeline::Block row(std::string name, std::int64_t minutes, BlockMode mode,
                         std::string symbol = "brain", std::string color = "indigo") {
    return {Uuid{}, std::move(name), minutes, mode, std::move(symbol), std::move(color)};
}

// Fields not set here keep their defaults, and two cases need that: the blank row becomes "Walk"
// and the blank draft "My timeline". The suffix carries its own space, as "Day" becomes "Day
// copy".
DraftAdoptionTexts texts() {
    DraftAdoptionTexts t;
    t.copySuffix = " copy";
    t.duration = [](std::int64_t minutes) { return std::to_string(minutes) + " min"; };
    t.distractions = {"app.distracting"};
    return t;
}

// A step may link to an old block or a new one, so both lists are searched. The pointer goes into
// the caller's vectors and lives only as long as they do; null means the id is in neither.
const Profile *named(const std::vector<Profile> &blocks, const DraftAdoption &adopted,
                     const Uuid &id) {
    for (const auto *list : {&blocks, &adopted.newBlocks})
        for (const Profile &p : *list)
            if (p.id == id)
                return &p;
    return nullptr;
}

// The library, the timeline names and the draft go in; the remaining lists and the last name are
// what must come out.
struct AdoptionCase {
    const char *rule;
    std::vector<Profile> library;
    std::vector<std::string> timelines;
    DraftTimeline draft;
    // Names in the order the blocks are made; empty when each row found a block to reuse.
    std::vector<std::string> newBlocks;
    // The block each step is linked to, by name.
    std::vector<std::string> stepBlocks;
    std::string timeline;

    // GoogleTest finds this by argument-dependent lookup and prints the rule for a failing case
    // instead of the struct's bytes.
    friend void PrintTo(const AdoptionCase &c, std::ostream *os) { *os << c.rule; }
};

// These must stay above the table, which copies them while it is initialised.
const Profile coding = libraryBlock(1, "Coding", BlockMode::onlyApps, 25);
const Profile walk = libraryBlock(2, "Walk", BlockMode::blockAll, 5);

// In the case of rows alike, "Email" and "email" agree in mode and 30 minutes, so one block serves
// both. "EMAIL" lasts 45 minutes and finds its name taken, so its block becomes "EMAIL · 45 min":
// two blocks for three steps.
const AdoptionCase adoptionCases[] = {
    {"a row of the same mode, length and name ignoring case reuses the block",
     {coding},
     {},
     {.name = "Day", .blocks = {row("CODING", 25, BlockMode::onlyApps)}},
     {},
     {"Coding"},
     "Day"},
    {"another length makes a new block, its name followed by the length",
     {coding},
     {},
     {.name = "Day", .blocks = {row("coding", 50, BlockMode::onlyApps)}},
     {"coding · 50 min"},
     {"coding · 50 min"},
     "Day"},
    {"another mode makes a new block, its name followed by the length",
     {coding},
     {},
     {.name = "Day", .blocks = {row("Coding", 25, BlockMode::blockApps)}},
     {"Coding · 25 min"},
     {"Coding · 25 min"},
     "Day"},
    {"a blank row takes its mode's name and reuses the block of that name",
     {walk},
     {},
     {.name = "Day", .blocks = {row("  ", 5, BlockMode::blockAll)}},
     {},
     {"Walk"},
     "Day"},
    {"rows alike share the block made for the first of them",
     {coding},
     {},
     {.name = "Day",
      .blocks = {row("Email", 30, BlockMode::blockApps), row("email", 30, BlockMode::blockApps),
                 row("EMAIL", 45, BlockMode::blockApps)}},
     {"Email", "EMAIL · 45 min"},
     {"Email", "Email", "EMAIL · 45 min"},
     "Day"},
    {"a timeline name the library holds gets the copy suffix",
     {},
     {"Day"},
     {.name = "Day", .blocks = {row("Read", 20, BlockMode::allApps)}},
     {"Read"},
     {"Read"},
     "Day copy"},
    {"the name is compared as it stands, not ignoring case",
     {},
     {"day"},
     {.name = "Day", .blocks = {}},
     {},
     {},
     "Day"},
    {"a blank draft name counts as none",
     {},
     {},
     {.name = " ", .blocks = {}},
     {},
     {},
     "My timeline"},
};

class DraftAdoptionRules : public ::testing::TestWithParam<AdoptionCase> {};

TEST_P(DraftAdoptionRules, reusesOrMakesBlocksAndNamesTheTimeline) {
    const AdoptionCase &c = GetParam();
    std::vector<Routine> timelines;
    // Only the names matter here, so the timelines can share one id.
    for (const std::string &name : c.timelines)
        timelines.push_back(
            Routine::make(counted(250), name, "list.bullet", {}, false, Strictness::gentle));
    const DraftAdoption adopted =
        adoptDraft(c.library, timelines, c.draft, texts(), test::countingIds());

    std::vector<std::string> made;
    for (const Profile &p : adopted.newBlocks)
        made.push_back(p.name);
    EXPECT_EQ(made, c.newBlocks);
    std::vector<std::string> linked;
    for (const RoutineStep &s : adopted.timeline.steps) {
        // Stops before an empty link is dereferenced.
        ASSERT_TRUE(s.blockID);
        const Profile *b = named(c.library, adopted, *s.blockID);
        ASSERT_NE(b, nullptr);
        linked.push_back(b->name);
    }
    EXPECT_EQ(linked, c.stepBlocks);
    EXPECT_EQ(adopted.timeline.name, c.timeline);
}

INSTANTIATE_TEST_SUITE_P(Library, DraftAdoptionRules, ::testing::ValuesIn(adoptionCases),
                         test::ruleName<AdoptionCase>);

// Three blocks, three steps and the timeline take seven ids. They are sorted before the
// comparison, so the order of handing out is left open.
TEST(DraftAdoption, newBlocksStepsAndTimelineTakeTheirIdsFromTheMaker) {
    const DraftTimeline draft{.name = "Day",
                              .loops = true,
                              .blocks = {row("Email", 30, BlockMode::blockApps, "envelope", "sky"),
                                         row("Stretch", 10, BlockMode::blockAll, "figure", "coral"),
                                         row("Stretch", 20, BlockMode::blockAll)}};
    const DraftAdoption adopted = adoptDraft({}, {}, draft, texts(), test::countingIds());

    std::vector<Uuid> ids;
    for (const Profile &p : adopted.newBlocks)
        ids.push_back(p.id);
    for (const RoutineStep &s : adopted.timeline.steps)
        ids.push_back(s.id);
    ids.push_back(adopted.timeline.id);
    std::sort(ids.begin(), ids.end());
    std::vector<Uuid> expected;
    for (std::uint8_t n = 1; n <= 7; ++n)
        expected.push_back(counted(n));
    EXPECT_EQ(ids, expected);

    ASSERT_EQ(adopted.newBlocks.size(), 3u);
    const Profile &email = adopted.newBlocks[0];
    // The distractions go to the row that blocks apps; the "block all" row below gets none.
    EXPECT_EQ(email.macBundleIDs, std::set<std::string>{"app.distracting"});
    EXPECT_EQ(email.color, "sky");
    EXPECT_EQ(email.closesWholeBlock, false);
    // A short "block all" row closes the whole block; a long one does not.
    EXPECT_EQ(adopted.newBlocks[1].closesWholeBlock, true);
    EXPECT_TRUE(adopted.newBlocks[1].macBundleIDs.empty());
    EXPECT_EQ(adopted.newBlocks[2].closesWholeBlock, false);
    EXPECT_EQ(adopted.newBlocks[2].name, "Stretch · 20 min");

    // Symbol and colour match those of the first row.
    EXPECT_EQ(adopted.timeline.symbol, "envelope");
    EXPECT_EQ(adopted.timeline.color, "sky");
    EXPECT_TRUE(adopted.timeline.loops);
    EXPECT_EQ(adopted.timeline.strictness, Strictness::gentle);
}

TEST(DraftAdoption, anEmptyDraftMakesAnEmptyTimelineWithTheDefaultSymbol) {
    const DraftAdoption adopted = adoptDraft(
        {coding}, {}, DraftTimeline{.name = "Day", .blocks = {}}, texts(), test::countingIds());
    EXPECT_TRUE(adopted.newBlocks.empty());
    EXPECT_TRUE(adopted.timeline.steps.empty());
    EXPECT_EQ(adopted.timeline.symbol, "sparkles");
    EXPECT_EQ(adopted.timeline.color, std::nullopt);
    // With no block or step to serve, the timeline gets the first id.
    EXPECT_EQ(adopted.timeline.id, counted(1));
}

} // namespace
