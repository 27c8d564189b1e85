/*
 * Applies one edit at a time to a drafted timeline and compares the rows that result. The helper
 * edits a copy, so a test can run several edits on one base and compare against it afterwards.
 * Edits address rows by position, so the numbers in the tests depend on the row order in the
 * sample draft. Positions outside the draft are tried too, and must change nothing when they name
 * the row to edit.
 */
#include "orvane/plan/draftedits.h"

#include "plan_support.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The counter gives rows differing ids, the first starting with byte 101. Two sample drafts
// therefore differ in their ids, which is why tests keep one base to compare with.
DraftTimeline::Block block(std::string name, std::int64_t minutes, BlockMode mode,
                           std::string symbol, std::string color = "indigo") {
    static std::uint8_t next = 100;
    Uuid id;
    id.bytes[0] = ++next;
    return {id, std::move(name), minutes, mode, std::move(symbol), std::move(color)};
}

// Some rows wear the stock look of their mode (Rest, Walk) and some their own (Email, Coffee
// break, Stretch). The minutes add up to 285, not 240, so an edit that recomputed the total would
// show.
DraftTimeline sample() {
    return DraftTimeline{
        .name = "Day",
        .loops = false,
        .blocks = {block("Email", 55, BlockMode::blockApps, "envelope.fill", "sky"),
                   block("Rest", 10, BlockMode::allApps, "cup.and.saucer.fill", "green"),
                   block("Coffee break", 30, BlockMode::allApps, "mug.fill", "teal"),
                   block("Walk", 5, BlockMode::blockAll, "figure.walk", "coral"),
                   block("Stretch", 5, BlockMode::blockAll, "figure.cooldown", "coral"),
                   block("Lesson", 180, BlockMode::mediaOnly, "play.rectangle.fill", "violet")},
        .totalMinutes = 240};
}

DraftTimeline edited(DraftTimeline d, const DraftEdit &e) {
    apply(d, e, PlanNames{}, test::countingIds());
    return d;
}

std::vector<std::string> names(const DraftTimeline &d) {
    std::vector<std::string> out;
    for (const auto &b : d.blocks)
        out.push_back(b.name);
    return out;
}

} // namespace

// Both work modes share the focus look. Only the name follows PlanNames; names left unset keep
// their defaults.
TEST(DraftEdits, LookOfEachMode) {
    PlanNames n;
    n.focus = "Fokus";
    n.video = "Видео";
    EXPECT_EQ(look(BlockMode::onlyApps, n), (ModeLook{"Fokus", "laptopcomputer", "indigo", 25}));
    EXPECT_EQ(look(BlockMode::blockApps, n), (ModeLook{"Fokus", "laptopcomputer", "indigo", 25}));
    EXPECT_EQ(look(BlockMode::allApps, n), (ModeLook{"Rest", "cup.and.saucer.fill", "green", 5}));
    EXPECT_EQ(look(BlockMode::blockAll, n), (ModeLook{"Walk", "figure.walk", "coral", 5}));
    EXPECT_EQ(look(BlockMode::mediaOnly, n),
              (ModeLook{"Видео", "play.rectangle.fill", "violet", 20}));
}

TEST(DraftEdits, InsertAppendsTheModesLookWithANewId) {
    const auto d = edited(sample(), edit::Insert{BlockMode::mediaOnly});
    ASSERT_EQ(d.blocks.size(), 7u);
    const auto &b = d.blocks.back();
    EXPECT_EQ(b.name, "Video");
    EXPECT_EQ(b.minutes, 20);
    EXPECT_EQ(b.mode, BlockMode::mediaOnly);
    // Stops before the last row, which is the new one.
    for (std::size_t i = 0; i + 1 < d.blocks.size(); ++i)
        EXPECT_NE(d.blocks[i].id, b.id);
    EXPECT_EQ(d.totalMinutes, 240) << "edits never touch the planned total";
}

TEST(DraftEdits, RemoveAndMoveByRowPosition) {
    DraftTimeline abc{.name = "x",
                      .blocks = {block("A", 5, BlockMode::blockApps, "s"),
                                 block("B", 5, BlockMode::blockApps, "s"),
                                 block("C", 5, BlockMode::blockApps, "s")}};
    using V = std::vector<std::string>;
    // The target is a gap counted before the row is taken out: moving A to gap 2 puts it in front
    // of C, giving B, A, C. Gap 3 is the end.
    EXPECT_EQ(names(edited(abc, edit::Move{0, 2})), (V{"B", "A", "C"}));
    EXPECT_EQ(names(edited(abc, edit::Move{2, 0})), (V{"C", "A", "B"}));
    EXPECT_EQ(names(edited(abc, edit::Move{0, 3})), (V{"B", "C", "A"}));
    // A target out of range is held to the nearest end, while a source out of range, as in the
    // next two lines, leaves the draft alone.
    EXPECT_EQ(names(edited(abc, edit::Move{1, 99})), (V{"A", "C", "B"}));
    EXPECT_EQ(names(edited(abc, edit::Move{3, 0})), (V{"A", "B", "C"}));
    EXPECT_EQ(names(edited(abc, edit::Move{-1, 0})), (V{"A", "B", "C"}));
    EXPECT_EQ(names(edited(abc, edit::Move{2, -4})), (V{"C", "A", "B"}));
    EXPECT_EQ(names(edited(abc, edit::Remove{1})), (V{"A", "C"}));
    EXPECT_EQ(names(edited(abc, edit::Remove{3})), (V{"A", "B", "C"}));
    EXPECT_EQ(names(edited(abc, edit::Remove{-1})), (V{"A", "B", "C"}));
}

TEST(DraftEdits, SetModeKeepsAWorkBlocksOwnLookOnlyForWorkKinds) {
    struct Case {
        std::size_t at;
        BlockMode mode;
        const char *name, *symbol, *color;
    };
    // The symbol decides, not the old mode: Lesson carries the video symbol and loses its name on
    // becoming blockApps, while Coffee break with its mug keeps everything. Email keeps its look
    // for blockApps and mediaOnly, but takes the stock look for onlyApps and blockAll.
    for (const Case &c : {
             Case{3, BlockMode::blockApps, "Focus", "laptopcomputer", "indigo"}, // a walk
             Case{1, BlockMode::blockApps, "Focus", "laptopcomputer", "indigo"}, // a rest
             Case{5, BlockMode::blockApps, "Focus", "laptopcomputer", "indigo"}, // a video
             Case{0, BlockMode::mediaOnly, "Email", "envelope.fill", "sky"},     // a task
             Case{0, BlockMode::blockApps, "Email", "envelope.fill", "sky"},     // a task
             Case{2, BlockMode::blockApps, "Coffee break", "mug.fill", "teal"},  // mug is its own
             Case{0, BlockMode::onlyApps, "Focus", "laptopcomputer", "indigo"},
             Case{0, BlockMode::blockAll, "Walk", "figure.walk", "coral"},
             Case{4, BlockMode::allApps, "Rest", "cup.and.saucer.fill", "green"},
         }) {
        const auto before = sample();
        const auto d = edited(before, edit::SetMode{c.mode, static_cast<std::int64_t>(c.at)});
        const auto &b = d.blocks[c.at];
        EXPECT_EQ(b.mode, c.mode) << c.at;
        EXPECT_EQ(b.name, c.name) << c.at;
        EXPECT_EQ(b.symbol, c.symbol) << c.at;
        EXPECT_EQ(b.color, c.color) << c.at;
        EXPECT_EQ(b.minutes, before.blocks[c.at].minutes) << "minutes stay";
        EXPECT_EQ(b.id, before.blocks[c.at].id);
    }
    const auto base = sample();
    // Position 6 is one past the last row.
    EXPECT_EQ(edited(base, edit::SetMode{BlockMode::blockAll, 6}), base);
}

TEST(DraftEdits, AdjustAndChangeBreaksHoldTheirBounds) {
    const auto base = sample();
    // Minutes stay within 5 and 180, so Walk at 5 cannot shrink and Lesson at 180 cannot grow.
    // Even the most extreme delta ends at 5.
    EXPECT_EQ(edited(base, edit::Adjust{3, -5}).blocks[3].minutes, 5);
    EXPECT_EQ(edited(base, edit::Adjust{5, 5}).blocks[5].minutes, 180);
    EXPECT_EQ(edited(base, edit::Adjust{0, 5}).blocks[0].minutes, 60);
    EXPECT_EQ(edited(base, edit::Adjust{0, INT64_MIN}).blocks[0].minutes, 5);
    EXPECT_EQ(edited(base, edit::Adjust{9, 5}), base);

    const auto longer = edited(base, edit::ChangeBreaks{5});
    const auto shorter = edited(base, edit::ChangeBreaks{-5});
    // Only the allApps and blockAll rows move. Five minutes less takes Rest from 10 to 5, but Walk
    // and Stretch are already at the lower bound and stay.
    const std::vector<std::int64_t> wantLonger{55, 15, 30, 10, 10, 180};
    const std::vector<std::int64_t> wantShorter{55, 5, 25, 5, 5, 180};
    for (std::size_t i = 0; i < base.blocks.size(); ++i) {
        EXPECT_EQ(longer.blocks[i].minutes, wantLonger[i]) << i;
        EXPECT_EQ(shorter.blocks[i].minutes, wantShorter[i]) << i;
    }
}

TEST(DraftEdits, BreaksToWalksTurnsFreeBreaksOnly) {
    const auto base = sample();
    const auto d = edited(base, edit::BreaksToWalks{});
    using V = std::vector<std::string>;
    // Rest and Coffee break become walks, even though the latter had its own look. Stretch is
    // blockAll already, so it keeps its name.
    EXPECT_EQ(names(d), (V{"Email", "Walk", "Walk", "Walk", "Stretch", "Lesson"}));
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(d.blocks[i].mode, BlockMode::blockAll);
        EXPECT_EQ(d.blocks[i].symbol, "figure.walk");
        EXPECT_EQ(d.blocks[i].color, "coral");
        // The lengths stay at 10 and 30, not the 5 minutes of the walk look.
        EXPECT_EQ(d.blocks[i].minutes, base.blocks[i].minutes);
    }
    EXPECT_EQ(d.blocks[4], base.blocks[4]);
}

TEST(DraftEdits, SetLoops) {
    EXPECT_TRUE(edited(sample(), edit::SetLoops{true}).loops);
    auto looping = sample();
    looping.loops = true;
    EXPECT_FALSE(edited(looping, edit::SetLoops{false}).loops);
}
