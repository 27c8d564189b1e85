/*
 * Checks the calculations behind the timeline editor on plain values, without a window: tile
 * widths, start times, drops, step actions and the start button's title and state. The editing
 * functions work on a pair of timeline and selected index. dropOnTimeline changes the pair in
 * place and returns whether it took the payload, while the other actions return a new pair.
 * Several checks compare whole pairs, so a change to either half shows.
 */
#include "library/dragpayload.h"
#include "library/timelineedits.h"
#include "theme/outsidename.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane::app {
namespace {

// Name and minutes are what the tests vary; the other values are fixed fillers.
Profile block(const char *name, std::int64_t minutes, BlockMode mode = BlockMode::onlyApps) {
    return Profile::block(mode, name, "laptopcomputer", minutes, {}, movement::TimerOnly{60},
                          std::nullopt, false);
}

// Steps A, B, C, D made from four blocks; `library` finds the blocks that still exist.
struct Fixture {
    // Must be declared before `routine`, whose initialiser reads these blocks: members are set up
    // in the order they are declared.
    std::vector<Profile> blocks{block("A", 25), block("B", 5), block("C", 30), block("D", 10)};
    Routine routine =
        Routine::make(Uuid::random(), "Day", "sun.max.fill",
                      {RoutineStep::fromBlock(blocks[0]), RoutineStep::fromBlock(blocks[1]),
                       RoutineStep::fromBlock(blocks[2]), RoutineStep::fromBlock(blocks[3])},
                      false, Strictness::gentle);
    // Captures `this`, so a copied Fixture would still search the original's blocks. The returned
    // pointer leads into the vector and goes stale when a block is added, so it must not be kept.
    BlockLookup lookup = [this](const Uuid &id) -> const Profile * {
        for (const Profile &p : blocks)
            if (p.id == id)
                return &p;
        return nullptr;
    };
    QString stepText(int i) const { return DragPayload::step(routine.steps[i].id).text(); }
    std::vector<QString> titles(const Routine &r) const {
        std::vector<QString> out;
        for (const RoutineStep &s : r.steps)
            out.push_back(QString::fromStdString(s.title.value_or("")));
        return out;
    }
};

std::vector<QString> names(std::initializer_list<const char *> list) {
    std::vector<QString> out;
    for (const char *n : list)
        out.push_back(QString::fromLatin1(n));
    return out;
}

TEST(CanvasLayout, PartExamplesAndEdges) {
    const auto near = [](const std::vector<double> &a, const std::vector<double> &b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 1e-3)
                return false;
        return true;
    };
    // Adding two of these as integers would overflow; the last case expects an even split instead,
    // (400 - 6) / 2 = 197.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char *name;
        std::vector<std::int64_t> minutes;
        double width;
        std::vector<double> expected;
    } cases[] = {
        {"proportional, overflow from the wide tiles", {25, 5, 30}, 600, {233.2093, 76, 278.7907}},
        {"too narrow: unshrunk, the lane scrolls", {25, 5, 30}, 240, {95, 76, 114}},
        {"no steps", {}, 600, {}},
        {"one step fills the width", {25}, 528, {528}},
        {"one minute still fills it", {1}, 300, {300}},
        {"all zero: every tile at the minimum", {0, 0}, 600, {76, 76}},
        {"negative lengths weigh nothing", {-30, 30}, 400, {76, 318}},
        {"huge lengths stay finite", {huge, huge}, 400, {197, 197}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // At 600 wide the two gaps of 6 leave 588, shared as 245, 49 and 294. The middle tile is
        // raised to 76, and the missing 27 comes from the others by their room above 76, 169 and
        // 218 of 387: 245 loses 11.79 and 294 loses 15.21. At 240 the shares are 95, 19 and 114;
        // raising the middle one needs 57, exactly the room the others have, and they are still
        // expected to keep their widths.
        const std::vector<double> w = canvasTileWidths(c.minutes, c.width, 6, 76);
        EXPECT_TRUE(near(w, c.expected)) << ::testing::PrintToString(w);
        for (double x : w)
            EXPECT_TRUE(std::isfinite(x) && x >= 76);
    }
}

TEST(CanvasLayout, StartTimesAndClockTexts) {
    std::vector<RoutineStep> steps;
    for (std::int64_t m : {25, 5, 30})
        steps.push_back(RoutineStep::fromBlock(block("x", m)));
    // One entry more than there are steps: the last is the end of the round, 25 + 5 + 30 = 60.
    const std::vector<std::int64_t> starts = stepStartMinutes(steps);
    ASSERT_EQ(starts, (std::vector<std::int64_t>{0, 25, 30, 60}));
    QStringList texts;
    for (std::int64_t s : starts)
        texts << clockMinutes(s);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("0:00"), QStringLiteral("0:25"),
                                  QStringLiteral("0:30"), QStringLiteral("1:00")}));
    EXPECT_EQ(clockMinutes(100), QStringLiteral("1:40"));
    EXPECT_EQ(clockMinutes(90), QStringLiteral("1:30"));
    EXPECT_EQ(clockMinutes(-5), QStringLiteral("0:00"));

    // Negative lengths count as 0; the sums saturate instead of wrapping round.
    steps[0].minutes = -40;
    steps[1].minutes = std::numeric_limits<std::int64_t>::max();
    // The lengths are now -40, the maximum and 30, so the starts run 0, 0, maximum, maximum.
    const std::vector<std::int64_t> odd = stepStartMinutes(steps);
    EXPECT_EQ(odd[1], 0);
    EXPECT_EQ(odd[2], std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(odd[3], std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(clockMinutes(odd[3]).startsWith(QLatin1Char('-')));
}

TEST(EditorDrop, PartExamples) {
    Fixture f;
    const Profile fresh = block("New", 15);
    // Joins the library but not the timeline. It is added before the first lookup, since growing
    // the vector can move the blocks.
    f.blocks.push_back(fresh);
    struct Case {
        const char *name;
        QString text;
        // Counted while the dragged step is still in place. A on slot 3 goes before D, and once A
        // has left index 0 that place is index 2. A slot past the end, such as 9, counts as the
        // end.
        int slot;
        std::vector<QString> order;
        int selected;
    } cases[] = {
        {"A before D", f.stepText(0), 3, names({"B", "C", "A", "D"}), 2},
        {"A to the end", f.stepText(0), 4, names({"B", "C", "D", "A"}), 3},
        {"D to the front", f.stepText(3), 0, names({"D", "A", "B", "C"}), 0},
        {"B on its own slot", f.stepText(1), 1, names({"A", "B", "C", "D"}), 1},
        {"B on the slot after it", f.stepText(1), 2, names({"A", "B", "C", "D"}), 1},
        {"a block past the end", DragPayload::block(fresh.id).text(), 9,
         names({"A", "B", "C", "D", "New"}), 4},
        {"a block before C", DragPayload::block(fresh.id).text(), 2,
         names({"A", "B", "New", "C", "D"}), 2},
        {"plain text with leading colons", QStringLiteral("::") + f.stepText(2), 0,
         names({"C", "A", "B", "D"}), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, with D selected: a selection the drop failed to set would
        // stay at 3.
        TimelineEdit e{f.routine, 3};
        EXPECT_TRUE(dropOnTimeline(e, {c.text}, c.slot, f.lookup));
        EXPECT_EQ(f.titles(e.routine), c.order);
        EXPECT_EQ(e.selected, c.selected);
    }
    // Moving a step keeps the step itself, id and all.
    TimelineEdit moved{f.routine, 0};
    dropOnTimeline(moved, {f.stepText(0)}, 4, f.lookup);
    EXPECT_EQ(moved.routine.steps[3], f.routine.steps[0]);
    // Unchanged order means an equal timeline: nothing for the editor to save.
    TimelineEdit same{f.routine, 0};
    dropOnTimeline(same, {f.stepText(1)}, 2, f.lookup);
    EXPECT_EQ(same.routine, f.routine);
}

TEST(EditorDrop, RefusalsAndDropsThatChangeNothing) {
    Fixture f;
    // Not added to the fixture's blocks, so the lookup returns null for its id.
    const Profile gone = block("Gone", 5);
    const QString upper = DragPayload::step(f.routine.steps[1].id).text();
    struct Case {
        const char *name;
        QStringList items;
        // Tells whether the payload was recognised, not whether it changed the timeline: a
        // well-formed id that matches nothing is taken without effect.
        bool taken;
    } cases[] = {
        {"nothing dropped", {}, false},
        {"a word from another program", {QStringLiteral("hello")}, false},
        {"a timeline card", {timelineDragText(f.routine.id)}, false},
        {"an invalid first item hides a valid second", {QStringLiteral("x"), upper}, false},
        {"a block deleted from the library", {DragPayload::block(gone.id).text()}, true},
        {"a step of another timeline", {DragPayload::step(Uuid::random()).text()}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TimelineEdit e{f.routine, 2};
        EXPECT_EQ(dropOnTimeline(e, c.items, 1, f.lookup), c.taken);
        // Compares the selection as well as the steps, so these drops may not move the selection
        // either.
        EXPECT_EQ(e, (TimelineEdit{f.routine, 2}));
    }
    // An empty timeline takes a block at slot 0, whatever slot the drop names.
    TimelineEdit empty{
        Routine::make(Uuid::random(), "Empty", "list.bullet", {}, true, Strictness::gentle), 5};
    EXPECT_TRUE(dropOnTimeline(empty, {DragPayload::block(f.blocks[0].id).text()}, 0, f.lookup));
    ASSERT_EQ(empty.routine.steps.size(), 1u);
    // The pair began with 5 selected, past the end; the drop has to set it to the new step.
    EXPECT_EQ(empty.selected, 0);
}

TEST(EditorAdd, AppendsAndSelectsTheNewLastStep) {
    Fixture f;
    TimelineEdit e{f.routine, 0};
    // The result is a new pair, so it is assigned back for the second addition to build on the
    // first.
    e = addBlock(e, f.blocks[1]);
    e = addBlock(e, f.blocks[1]);
    ASSERT_EQ(e.routine.steps.size(), 6u);
    EXPECT_EQ(e.selected, 5);
    EXPECT_NE(e.routine.steps[4].id, e.routine.steps[5].id);
    EXPECT_EQ(e.routine.steps[5].blockID, f.blocks[1].id);
}

TEST(InspectorActions, StepActionsOnTheSelection) {
    Fixture f;
    const Routine one =
        Routine::make(Uuid::random(), "One", "s", {RoutineStep::fromBlock(f.blocks[0])}, false,
                      Strictness::gentle);
    Routine five = f.routine;
    five.steps.push_back(RoutineStep::fromBlock(block("E", 7)));

    // One step: neither move does anything; removing it empties the timeline, selection 0.
    EXPECT_EQ(moveStep({one, 0}, -1), (TimelineEdit{one, 0}));
    EXPECT_EQ(moveStep({one, 0}, 1), (TimelineEdit{one, 0}));
    const TimelineEdit emptied = removeStep({one, 0});
    EXPECT_TRUE(emptied.routine.steps.empty());
    EXPECT_EQ(emptied.selected, 0);

    // The first step moved later is selected at 1; moved back, at 0.
    const TimelineEdit later = moveStep({f.routine, 0}, 1);
    EXPECT_EQ(f.titles(later.routine), names({"B", "A", "C", "D"}));
    EXPECT_EQ(later.selected, 1);
    // Moving back gives an equal pair, ids included, so a move reorders the steps and does not
    // rebuild them.
    EXPECT_EQ(moveStep(later, -1), (TimelineEdit{f.routine, 0}));

    // Removing the last of five selects the new last; removing index 2 keeps index 2.
    EXPECT_EQ(removeStep({five, 4}).selected, 3);
    const TimelineEdit middle = removeStep({five, 2});
    // Index 2 now holds D, the step that followed the removed C.
    EXPECT_EQ(middle.selected, 2);
    EXPECT_EQ(f.titles(middle.routine), names({"A", "B", "D", "E"}));

    // Duplicating the last step appends a copy with a new id and selects it.
    const TimelineEdit dup = duplicateStep({f.routine, 3});
    ASSERT_EQ(dup.routine.steps.size(), 5u);
    EXPECT_EQ(dup.selected, 4);
    const RoutineStep &copy = dup.routine.steps[4];
    EXPECT_NE(copy.id, f.routine.steps[3].id);
    EXPECT_EQ(copy.title, f.routine.steps[3].title);
    EXPECT_EQ(copy.minutes, f.routine.steps[3].minutes);
    EXPECT_EQ(copy.blockID, f.routine.steps[3].blockID);

    // Swapping for the step's own block makes a fresh step: new id, the block's minutes.
    Routine stretched = f.routine;
    // 99 differs from the block's own 5 minutes, so the result tells a newly built step from one
    // that was merely kept.
    stretched.steps[1].minutes = 99;
    const TimelineEdit swapped = swapStep({stretched, 1}, f.blocks[1]);
    EXPECT_EQ(swapped.selected, 1);
    EXPECT_NE(swapped.routine.steps[1].id, stretched.steps[1].id);
    EXPECT_EQ(swapped.routine.steps[1].minutes, 5);

    // A selection past the end (the selection is never clamped) changes nothing anywhere.
    for (int selected : {4, 17, -1}) {
        SCOPED_TRACE(selected);
        // 4 is just past the last index, 17 far past it and -1 before the first, so the check has
        // to cover both sides.
        const TimelineEdit at{f.routine, selected};
        EXPECT_EQ(moveStep(at, -1), at);
        EXPECT_EQ(moveStep(at, 1), at);
        EXPECT_EQ(duplicateStep(at), at);
        EXPECT_EQ(removeStep(at), at);
        EXPECT_EQ(swapStep(at, f.blocks[0]), at);
    }
}

TEST(StartBar, TitleAndEnabledRule) {
    Fixture f;
    Routine r = f.routine;
    // If the title were filled in by repeated QString::arg calls, the place marks inside the name
    // could be replaced too. The title also differs from the block's name, C, so the expected text
    // shows that the step's title wins.
    r.steps[2].title = "Read %1 and %2 “quotes” & <b>";
    struct TitleCase {
        // Selecting the first step gives the general title, like having no valid selection; 4 and
        // -3 lie outside the four steps and must not be used as an index.
        int selected;
        QString title;
    } titles[] = {
        {0, QStringLiteral("Start timeline")},
        {1, u"Start with “"_qs + nameInSentence(u"B"_qs) + u"”"_qs},
        {2, u"Start with “"_qs + nameInSentence(u"Read %1 and %2 “quotes” & <b>"_qs) + u"”"_qs},
        {4, QStringLiteral("Start timeline")},
        {-3, QStringLiteral("Start timeline")},
    };
    for (const TitleCase &c : titles)
        EXPECT_EQ(startButtonTitle(r, c.selected, f.blocks), c.title) << c.selected;
    const Routine empty =
        Routine::make(Uuid::random(), "Empty", "s", {}, false, Strictness::gentle);
    EXPECT_EQ(startButtonTitle(empty, 0, f.blocks), QStringLiteral("Start timeline"));

    struct EnabledCase {
        bool idle;
        bool hasSteps;
        bool missing;
        bool enabled;
    } rules[] = {
        {true, true, false, true}, {false, true, false, false}, {true, false, false, false},
        {true, true, true, false}, {false, false, true, false},
    };
    // Start needs three things at once: nothing running, at least one step and no missing block.
    // Three of the rows break a single condition, the last breaks them all.
    for (const EnabledCase &c : rules)
        EXPECT_EQ(startButtonEnabled(c.idle, c.hasSteps ? r : empty, c.missing), c.enabled);
}

} // namespace
} // namespace orvane::app
