/*
 * Adds drafted timelines through the controller and checks what becomes of them: which rows turn
 * into new blocks, which reuse a block of the library, and how clashing or blank names are
 * resolved. Each test seeds a library, launches the controller, adds drafts and compares the
 * returned routines with the JSON files read back from disk. Seeding has to come before the
 * launch, and pending saves have to finish before a file is read, which the two stored helpers see
 * to.
 */
#include "controller_support.h"

#include "content/personapack.h"
#include "orvane/store/jsonstore.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Each row gets a random id, so two equal rows can be recognised as the same block only by their
// content.
DraftTimeline::Block row(std::string name, std::int64_t minutes, BlockMode mode,
                         std::string symbol = "square.fill", std::string color = "indigo") {
    return {Uuid::random(), std::move(name), minutes, mode, std::move(symbol), std::move(color)};
}

// Seven rows but three distinct blocks. The rows add up to 4 * 55 + 3 * 5 = 235 minutes, not to
// totalMinutes, so the two need not agree.
DraftTimeline workday() {
    const auto walk = [] { return row("Walk", 5, BlockMode::blockAll, "figure.walk", "coral"); };
    return DraftTimeline{
        .name = "Workday",
        .loops = false,
        .blocks = {row("Email", 55, BlockMode::blockApps, "envelope.fill", "sky"), walk(),
                   row("Email", 55, BlockMode::blockApps, "envelope.fill", "sky"), walk(),
                   row("Reports", 55, BlockMode::blockApps, "pencil.and.outline", "slate"), walk(),
                   row("Reports", 55, BlockMode::blockApps, "pencil.and.outline", "slate")},
        .totalMinutes = 240};
}

Profile libraryBlock(BlockMode mode, std::string name, std::int64_t minutes) {
    return Profile::block(mode, std::move(name), "square.fill", minutes, {},
                          movement::TimerOnly{60}, std::nullopt, false);
}

// Reads the file, not the controller's memory. The loaded value can be absent at two levels, and
// either way the result is an empty vector, which the size checks of the callers then report.
std::vector<Profile> storedBlocks(ControllerRig &rig) {
    rig.controller->waitForPendingSaves();
    auto loaded = JSONStore<std::vector<Profile>>(rig.file("profiles.json").toStdString()).load();
    return loaded && *loaded ? **loaded : std::vector<Profile>{};
}

std::vector<Routine> storedTimelines(ControllerRig &rig) {
    rig.controller->waitForPendingSaves();
    auto loaded = JSONStore<std::vector<Routine>>(rig.file("routines.json").toStdString()).load();
    return loaded && *loaded ? **loaded : std::vector<Routine>{};
}

// A library without any of the draft's names (an empty one would get the starter library).
void seedUnrelated(ControllerRig &rig) {
    // Counts in the totals of the tests: one block and one timeline on top of what the drafts
    // make.
    const Profile other = libraryBlock(BlockMode::onlyApps, "Other", 25);
    rig.seed({other}, {Routine::make(Uuid::random(), "Other", "leaf",
                                     {RoutineStep::fromBlock(other)}, false, Strictness::gentle)});
}

// Compares names exactly, case included. The pointer leads into `blocks`, so callers keep that
// vector in a variable for as long as they use it.
const Profile *named(const std::vector<Profile> &blocks, const std::string &name) {
    for (const Profile &p : blocks)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace

TEST(ControllerDraft, MakesEachNewBlockOnceAndReusesItWithinTheSameDraft) {
    ControllerRig rig;
    seedUnrelated(rig);
    auto &c = rig.launch();

    const Routine r = c.add(workday());

    const auto blocks = storedBlocks(rig);
    // Three new blocks for seven rows, and the seeded one.
    ASSERT_EQ(blocks.size(), 4u);
    const Profile *email = named(blocks, "Email");
    const Profile *walk = named(blocks, "Walk");
    const Profile *reports = named(blocks, "Reports");
    ASSERT_TRUE(email && walk && reports);
    EXPECT_EQ(email->blockMode(), BlockMode::blockApps);
    // A block that bars apps starts with the persona pack's distractions; the walk, which bars
    // everything, gets an empty list.
    EXPECT_EQ(email->macBundleIDs, PersonaPack::distractions());
    EXPECT_EQ(email->color, "sky");
    EXPECT_EQ(email->symbol, "envelope.fill");
    EXPECT_EQ(email->movement, MovementRequirement(movement::TimerOnly{60}));
    EXPECT_EQ(email->closesWholeBlock, false);
    EXPECT_TRUE(walk->macBundleIDs.empty());
    EXPECT_EQ(walk->closesWholeBlock, true) << "a move of under 16 minutes closes the block";
    EXPECT_EQ(walk->focusMinutes, 5);

    ASSERT_EQ(r.steps.size(), 7u);
    // Repeated rows must point at the same stored block, in the order of the draft.
    const std::vector<Uuid> want{email->id,   walk->id, email->id,  walk->id,
                                 reports->id, walk->id, reports->id};
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(r.steps[i].blockID, want[i]) << i;
    EXPECT_EQ(r.name, "Workday");
    // The draft has no symbol or colour of its own, so the timeline takes those of its first row.
    EXPECT_EQ(r.symbol, "envelope.fill");
    EXPECT_EQ(r.color, "sky");
    EXPECT_FALSE(r.loops);
    EXPECT_EQ(r.strictness, Strictness::gentle);

    const auto timelines = storedTimelines(rig);
    // The seeded timeline stays first and the new one goes behind it.
    ASSERT_EQ(timelines.size(), 2u);
    EXPECT_EQ(timelines[1], r) << "what add returns is what the library holds";
    // Adding also selects the timeline and writes the choice to the defaults.
    EXPECT_EQ(c.selectedRoutineID(), r.id);
    EXPECT_EQ(rig.defaults->value(QStringLiteral("selectedRoutine")).toString().toStdString(),
              r.id.toString());
}

TEST(ControllerDraft, ReusesAMatchingLibraryBlockAndRenamesOnAClash) {
    ControllerRig rig;
    // Differs from the draft's row in case, symbol and colour, yet is reused: the name without
    // regard to case, the minutes and the mode agree.
    Profile email = libraryBlock(BlockMode::blockApps, "email", 55);
    // 15 minutes against the draft's 10: the name clashes but the block does not match, so the row
    // needs a new block with its length in the name.
    Profile rest = libraryBlock(BlockMode::allApps, "Rest", 15);
    Profile strasse = libraryBlock(BlockMode::onlyApps, "Straße", 30);
    // No mode: the role decides, and rest means a free break.
    Profile byRole = Profile::block(BlockRole::rest, "Tea", "mug.fill", 10, movement::TimerOnly{60},
                                    std::nullopt);
    rig.seed({email, rest, strasse, byRole}, {});
    auto &c = rig.launch();
    // Taken after the launch, so that only lines logged from here on are counted.
    const auto mark = rig.mark();

    const Routine r = c.add(DraftTimeline{
        .name = "Mixed",
        .blocks = {row("Email", 55, BlockMode::blockApps), row("Rest", 10, BlockMode::allApps),
                   row("STRASSE", 30, BlockMode::onlyApps), row("tea", 10, BlockMode::allApps),
                   row("Stra\u00DFe", 45, BlockMode::onlyApps)},
        .totalMinutes = 120});

    const auto blocks = storedBlocks(rig);
    // Four seeded and two new, the Rest of 10 minutes and the Straße of 45; the other three rows
    // find a block.
    ASSERT_EQ(blocks.size(), 6u);
    ASSERT_EQ(r.steps.size(), 5u);
    EXPECT_EQ(r.steps[0].blockID, email.id);
    EXPECT_EQ(r.steps[2].blockID, strasse.id) << "full case folding: ß matches SS";
    EXPECT_EQ(r.steps[3].blockID, byRole.id);
    const Profile *rest10 = named(blocks, "Rest · 10 min");
    ASSERT_TRUE(rest10);
    EXPECT_EQ(r.steps[1].blockID, rest10->id);
    ASSERT_TRUE(named(blocks, "Straße · 45 min"));
    EXPECT_EQ(rig.linesSince(mark).filter(QStringLiteral("Save block")).size(), 2)
        << "reused blocks are not saved again";
}

TEST(ControllerDraft, TimelineNamesSymbolsAndBlankNames) {
    ControllerRig rig;
    seedUnrelated(rig);
    auto &c = rig.launch();

    DraftTimeline d = workday();
    const Routine first = c.add(d);
    const Routine second = c.add(d);
    const Routine third = c.add(d);
    EXPECT_EQ(first.name, "Workday");
    EXPECT_EQ(second.name, "Workday copy");
    EXPECT_EQ(third.name, "Workday copy") << "the copy's name is not checked again";
    EXPECT_EQ(storedBlocks(rig).size(), 4u) << "later drafts reuse every block";

    // A name of nothing but white space counts as none. Without rows there is no first block to
    // lend its look, so the symbol is a fixed one and the colour stays unset.
    const Routine empty = c.add(DraftTimeline{.name = " \t\n", .blocks = {}, .totalMinutes = 60});
    EXPECT_EQ(empty.name, "My timeline");
    EXPECT_EQ(empty.symbol, "sparkles");
    EXPECT_FALSE(empty.color);
    EXPECT_TRUE(empty.steps.empty());
    // The fallback name goes through the same clash rule as a given one.
    EXPECT_EQ(c.add(DraftTimeline{}).name, "My timeline copy");
    EXPECT_EQ(c.selectedRoutineID(), c.routines().back().id);

    // A blank row is named after its mode, and U+3000, the ideographic space, is blank too. The
    // workday's walk of 5 minutes already holds the name Walk, so this one of 16 gets its length
    // added.
    const Routine blank = c.add(DraftTimeline{
        .name = "Blank rows",
        .blocks = {row("  ", 20, BlockMode::mediaOnly, "play.rectangle.fill", "violet"),
                   row("\u3000", 16, BlockMode::blockAll, "figure.walk", "coral")},
        .totalMinutes = 60});
    const auto blocks = storedBlocks(rig);
    const Profile *video = named(blocks, "Video");
    const Profile *walk16 = named(blocks, "Walk · 16 min");
    ASSERT_TRUE(video && walk16);
    EXPECT_EQ(blank.steps[0].blockID, video->id);
    EXPECT_TRUE(video->macBundleIDs.empty());
    EXPECT_EQ(walk16->closesWholeBlock, false) << "16 minutes or more leave the block open";
    // The seeded one, three workdays, two without a name and this one: 1 + 3 + 2 + 1 = 7.
    EXPECT_EQ(storedTimelines(rig).size(), 7u);
}
