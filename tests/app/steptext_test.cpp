/*
 * Checks the title and the colour swatch shown for a routine step. Small helpers build blocks and
 * steps in memory, and tables of cases pair each step with the result expected from the same list
 * of blocks. The two lookups differ in which block they consult, so several cases give a step two
 * different block ids.
 */
#include "content/steptext.h"
#include "contenttexts.h"

using namespace orvane;
using namespace orvane::app;

using StepTexts = EnglishTexts;

namespace {

Profile block(std::string name, std::optional<std::string> color) {
    Profile p;
    p.id = Uuid::random();
    p.name = std::move(name);
    p.color = std::move(color);
    return p;
}

// The focus kind carries a block id of its own, separate from blockID. Both can be set, and set
// differently, which is what the precedence cases rely on.
RoutineStep step(StepKind kind, std::optional<std::string> title = std::nullopt,
                 std::optional<Uuid> blockID = std::nullopt) {
    RoutineStep s;
    s.id = Uuid::random();
    s.kind = std::move(kind);
    s.title = std::move(title);
    s.blockID = blockID;
    return s;
}

} // namespace

TEST_F(StepTexts, TitleFromOwnTitleThenKind) {
    const Profile a = block("Deep work", "teal");
    const Profile b = block("Reading", "amber");
    const std::vector<Profile> blocks{a, b};
    // An id that no block in the list has, standing for a step whose block was deleted.
    const Uuid gone = Uuid::random();
    struct Case {
        RoutineStep step;
        const char *text;
    };
    // Blanks at both ends are trimmed, including tabs, the no-break space and the ideographic
    // space. A title with nothing left counts as none, so the block's name or the kind's text is
    // used.
    const Case cases[] = {
        {step(stepkind::Focus{a.id}), "Deep work"},
        {step(stepkind::Focus{a.id}, " \t Sprint\t "), "Sprint"},
        {step(stepkind::Focus{a.id}, "\u00A0\u3000"), "Deep work"},
        {step(stepkind::Focus{a.id}, "  "), "Deep work"},
        // Line breaks are not blanks: the title stays as typed.
        {step(stepkind::Focus{a.id}, "\nPlan\n"), "\nPlan\n"},
        {step(stepkind::Focus{gone}), "Deleted Work block"},
        {step(stepkind::MoveBreak{movement::TimerOnly{60}}), "Health"},
        {step(stepkind::MoveBreak{movement::TimerOnly{60}}, "  "), "Health"},
        {step(stepkind::FreeBreak{}), "Rest"},
        {step(stepkind::FreeBreak{}, "Lunch"), "Lunch"},
        // The title follows the focus kind's block, never blockID.
        {step(stepkind::Focus{a.id}, std::nullopt, b.id), "Deep work"},
        {step(stepkind::Focus{gone}, std::nullopt, b.id), "Deleted Work block"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StepText::title(c.step, blocks), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(StepTexts, SwatchFromBlockIDThenFocusBlockThenKind) {
    const Profile a = block("A", "teal");
    const Profile b = block("B", "amber");
    const std::vector<Profile> blocks{a, b};
    const Uuid gone = Uuid::random();
    struct Case {
        RoutineStep step;
        const char *key;
    };
    // A blockID that is set decides alone. With focus on "A" and a blockID that matches nothing,
    // the result is the kind's indigo, not A's teal: the focus block is not tried as a second
    // choice.
    const Case cases[] = {
        {step(stepkind::Focus{a.id}), "teal"},
        {step(stepkind::Focus{b.id}, std::nullopt, a.id), "teal"},
        {step(stepkind::Focus{gone}), "indigo"},
        {step(stepkind::Focus{a.id}, std::nullopt, gone), "indigo"},
        {step(stepkind::MoveBreak{movement::TimerOnly{60}}, std::nullopt, gone), "coral"},
        {step(stepkind::MoveBreak{movement::TimerOnly{60}}, std::nullopt, b.id), "amber"},
        {step(stepkind::FreeBreak{}), "green"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StepText::swatch(c.step, blocks).key, QString::fromUtf8(c.key)) << c.key;
}

TEST_F(StepTexts, FirstBlockWithTheIdWins) {
    Profile first = block("First", "red");
    // The copy keeps the id, which gives two blocks with one id.
    Profile second = first;
    second.name = "Second";
    second.color = "lime";
    const std::vector<Profile> blocks{first, second};
    auto s = step(stepkind::Focus{first.id});
    EXPECT_EQ(StepText::title(s, blocks), u"First"_qs);
    EXPECT_EQ(StepText::swatch(s, blocks).key, u"red"_qs);
}
