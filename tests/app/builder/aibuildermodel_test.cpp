/*
 * Drives the builder's conversation model by hand, from a typed request to a draft that is edited
 * and undone. The rig stands in for the AI: it keeps each request's callback until the test
 * answers with a draft or a failure text. Time moves only when a test advances the manual timers,
 * so the wait before an answer shows and the dealing of blocks can be checked to a hundredth of a
 * second. Log lines are read back to check what is recorded about a request.
 */
#include "builder/aibuildermodel.h"
#include "fakes/logtail.h"
#include "fakes/manualtimers.h"
#include "theme/motion.h"

#include <gtest/gtest.h>

#include <deque>

namespace orvane::app {
namespace {

using testing::LogTail;
using testing::ManualTimers;

// Sets the override for one scope. The destructor clears it instead of bringing back an outer
// value, so when two guards nest, the end of the inner one also ends the effect of the outer one.
struct ReduceMotion {
    explicit ReduceMotion(bool on) { Motion::overrideReduceMotion(on); }
    ~ReduceMotion() { Motion::overrideReduceMotion(std::nullopt); }
};

DraftTimeline::Block block(const char *name, std::int64_t minutes, BlockMode mode,
                           const char *symbol = "laptopcomputer") {
    return {Uuid::random(), name, minutes, mode, symbol, "indigo"};
}

DraftTimeline draftOf(std::vector<DraftTimeline::Block> blocks, const char *name = "My day") {
    DraftTimeline d;
    d.name = name;
    d.blocks = std::move(blocks);
    return d;
}

// The model's side of the conversation: requests are held until the test answers them.
struct Rig {
    // Members are destroyed in reverse order, so the model goes first, while the timers, the log
    // and the queues that it uses still exist.
    ReduceMotion motion{false};
    ManualTimers timers;
    LogTail tail{LogArea::ai};
    std::vector<QString> sent;
    std::deque<std::function<void(ProposeOutcome)>> pending;
    AIBuilderModel model{[this](const QString &request, std::function<void(ProposeOutcome)> done) {
                             sent.push_back(request);
                             pending.push_back(std::move(done));
                         },
                         PlanNames{}, timers, tail.log()};

    // Answers the oldest open request; one must be pending, as front() on an empty deque is
    // undefined. The callback leaves the queue before it runs, so a request sent from inside it
    // would not be mixed up with this one.
    void answer(ProposeOutcome outcome) {
        auto done = std::move(pending.front());
        pending.pop_front();
        done(std::move(outcome));
    }
    // Five seconds cover the 0.9 s wait and a step of 0.11 s for each block of the short drafts
    // used here, so the draft is shown and fully dealt afterwards.
    void answerAndSettle(DraftTimeline d) {
        answer(std::move(d));
        timers.advance(5);
    }
};

TEST(AIBuilderModel, AskTrimsSendsOnceAndLogsCharactersAsSeen) {
    Rig r;
    EXPECT_FALSE(r.model.ask(QStringLiteral("  \n\t ")));
    EXPECT_TRUE(r.model.turns().empty());
    ASSERT_TRUE(r.model.ask(QStringLiteral("  Plan my morning\n")));
    EXPECT_EQ(r.sent, std::vector<QString>{QStringLiteral("Plan my morning")});
    ASSERT_EQ(r.model.turns().size(), 1u);
    EXPECT_EQ(r.model.turns()[0].request, QStringLiteral("Plan my morning"));
    EXPECT_TRUE(r.model.working());
    EXPECT_FALSE(r.model.ask(QStringLiteral("another"))) << "one request at a time";
    EXPECT_EQ(r.model.turns().size(), 1u);
    // The log gets the length of the trimmed text, 15 for "Plan my morning", and not the text. The
    // blank and the second request leave no line.
    EXPECT_EQ(r.tail.messages(), QStringList{QStringLiteral("AI request (15 chars)")});
}

TEST(AIBuilderModel, AQuickAnswerShowsAtNineTenthsOfASecondAndDealsOneByOne) {
    Rig r;
    r.model.ask(QStringLiteral("Write, then email"));
    r.timers.advance(0.3);
    // The answer comes at 0.3 s but waits until 0.9 s after the request: at 0.89 s there is still
    // no draft, at 0.91 s there is. The reply adds up 55 + 5 + 55 = 115 minutes, and the blockAll
    // block is the one counted as a break.
    r.answer(draftOf({block("A", 55, BlockMode::blockApps), block("Walk", 5, BlockMode::blockAll),
                      block("B", 55, BlockMode::blockApps)}));
    EXPECT_TRUE(r.model.working());
    EXPECT_FALSE(r.model.draft());
    r.timers.advance(0.59);
    EXPECT_FALSE(r.model.draft());
    r.timers.advance(0.02);
    ASSERT_TRUE(r.model.draft());
    EXPECT_FALSE(r.model.working());
    EXPECT_EQ(r.model.turns().back().reply,
              QStringLiteral("Here is 1 h 55 min: 2 work blocks and 1 breaks. Change anything "
                             "below, or ask me."));
    EXPECT_EQ(r.model.revealed(), 0);
    for (int i = 1; i <= 3; ++i) {
        r.timers.advance(0.11);
        EXPECT_EQ(r.model.revealed(), i);
    }
    r.timers.advance(1);
    EXPECT_EQ(r.model.revealed(), 3);
    EXPECT_EQ(r.tail.messages().back(), QStringLiteral("AI answer: 3 blocks"));
}

TEST(AIBuilderModel, UnderReduceMotionTheAnswerShowsAtOnceWithEveryBlock) {
    Rig r;
    // Has to follow the rig, whose own guard has just switched reduced motion off. No time is
    // advanced below, so the draft must appear within the callback itself.
    ReduceMotion still(true);
    r.model.ask(QStringLiteral("Plan"));
    r.answer(draftOf({block("A", 25, BlockMode::blockApps), block("B", 25, BlockMode::blockApps)}));
    ASSERT_TRUE(r.model.draft());
    EXPECT_EQ(r.model.revealed(), 2);
}

TEST(AIBuilderModel, AnEmptyDraftStillDealsOneStep) {
    Rig r;
    r.model.ask(QStringLiteral("Plan"));
    r.answer(draftOf({}));
    r.timers.advance(0.9);
    r.timers.advance(0.11);
    // One step is dealt although there is no block, so revealed() may exceed the number of blocks;
    // the later second shows that it stops there.
    EXPECT_EQ(r.model.revealed(), 1);
    r.timers.advance(1);
    EXPECT_EQ(r.model.revealed(), 1);
}

TEST(AIBuilderModel, HistoryKeepsEarlierDraftsAndAFailureKeepsEverything) {
    Rig r;
    const DraftTimeline first = draftOf({block("A", 25, BlockMode::blockApps)}, "First");
    const DraftTimeline second = draftOf({block("B", 30, BlockMode::blockApps)}, "Second");
    r.model.ask(QStringLiteral("one"));
    r.answerAndSettle(first);
    // The first answer replaces no draft, so there is nothing to keep. The second one pushes the
    // first into the history.
    EXPECT_TRUE(r.model.history().empty());
    r.model.ask(QStringLiteral("two"));
    r.answerAndSettle(second);
    ASSERT_EQ(r.model.history().size(), 1u);
    EXPECT_EQ(r.model.history()[0], first);

    // A failure takes effect without the wait that a draft gets: no time passes before the checks.
    // The user sees the general message, while the exact reason goes to the log.
    r.model.ask(QStringLiteral("three"));
    r.answer(QStringLiteral("the answer was not one JSON object"));
    EXPECT_FALSE(r.model.working());
    EXPECT_EQ(r.model.draft(), second);
    EXPECT_EQ(r.model.history().size(), 1u);
    EXPECT_FALSE(r.model.turns().back().reply);
    EXPECT_EQ(r.model.error(), builderFailureText());
    EXPECT_EQ(r.tail.messages().back(),
              QStringLiteral("AI request failed: the answer was not one JSON object"));

    r.model.undo();
    EXPECT_EQ(r.model.draft(), first);
    EXPECT_TRUE(r.model.history().empty());
    r.model.undo(); // nothing left: nothing changes
    EXPECT_EQ(r.model.draft(), first);

    r.model.ask(QStringLiteral("four"));
    EXPECT_FALSE(r.model.error()) << "a new request clears the message";
}

TEST(AIBuilderModel, EveryEditAddsOneHistoryEntryAndShowsAllBlocks) {
    Rig r;
    r.model.ask(QStringLiteral("Plan"));
    r.answer(draftOf({block("A", 5, BlockMode::blockApps), block("B", 180, BlockMode::blockApps)}));
    r.timers.advance(0.9 + 0.11); // dealing: one block in
    ASSERT_EQ(r.model.revealed(), 1);

    // The minutes stay at 5, yet the edit still adds a history entry. The same happens below at
    // the ceiling of 180, which is why three edits give three entries.
    r.model.change(edit::Adjust{0, -5}); // already at the floor
    EXPECT_EQ(r.model.draft()->blocks[0].minutes, 5);
    EXPECT_EQ(r.model.history().size(), 1u);
    EXPECT_EQ(r.model.revealed(), 2) << "an edit shows every block and stops the dealing";
    r.timers.advance(1);
    EXPECT_EQ(r.model.revealed(), 2);

    r.model.change(edit::Adjust{1, 5});
    EXPECT_EQ(r.model.draft()->blocks[1].minutes, 180);
    // The target is a gap counted before the block is taken out: gap 2 lies after B, so A ends at
    // index 1.
    r.model.change(edit::Move{0, 2});
    EXPECT_EQ(r.model.draft()->blocks[1].name, "A");
    EXPECT_EQ(r.model.history().size(), 3u);
    // The first undo takes back the move. The other two take back the adjustments that changed no
    // minutes, so only the history shows them.
    r.model.undo();
    EXPECT_EQ(r.model.draft()->blocks[0].name, "A");
    r.model.undo();
    r.model.undo();
    EXPECT_EQ(r.model.draft()->blocks[0].minutes, 5);
    EXPECT_TRUE(r.model.history().empty());
}

TEST(AIBuilderModel, NamesAreTypedIntoTheDraftWithoutAnUndoEntry) {
    Rig r;
    r.model.change(edit::Insert{}); // no draft: nothing
    EXPECT_FALSE(r.model.draft());
    r.model.ask(QStringLiteral("Plan"));
    r.answerAndSettle(draftOf({block("A", 25, BlockMode::blockApps)}));
    // Typing a name changes the draft in place, so an undo never steps through single letters. An
    // index past the last block is ignored.
    r.model.setTimelineName(QStringLiteral("Tuesday"));
    r.model.setBlockName(0, QStringLiteral("Writing"));
    r.model.setBlockName(7, QStringLiteral("gone")); // a row that no longer exists
    EXPECT_EQ(r.model.draft()->name, "Tuesday");
    EXPECT_EQ(r.model.draft()->blocks[0].name, "Writing");
    EXPECT_TRUE(r.model.history().empty());
}

TEST(AIBuilderModel, AnAnswerAfterTheModelIsGoneChangesNothing) {
    // With reduced motion an answer shows at once, so a callback that still reached the model
    // would act right here and not hide behind the 0.9 s wait.
    ReduceMotion still(true);
    ManualTimers timers;
    LogTail tail(LogArea::ai);
    std::function<void(ProposeOutcome)> done;
    auto model = std::make_unique<AIBuilderModel>(
        [&](const QString &, std::function<void(ProposeOutcome)> d) { done = std::move(d); },
        PlanNames{}, timers, tail.log());
    model->ask(QStringLiteral("Plan"));
    model.reset(); // the window closed while the model worked
    ASSERT_TRUE(done);
    // The test still owns the callback after the model is destroyed, so the callback has to notice
    // that on its own. The request's line stays the only one in the log: an accepted answer would
    // have added a second.
    done(draftOf({block("A", 25, BlockMode::blockApps)}));
    timers.advance(5);
    EXPECT_EQ(tail.messages(), QStringList{QStringLiteral("AI request (4 chars)")});
}

} // namespace
} // namespace orvane::app
