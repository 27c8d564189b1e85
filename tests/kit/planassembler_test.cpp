/*
 * Checks how the model's intent and the words of the request together become a draft timeline of
 * task and break blocks. Times found in the request take precedence over the model's total; the
 * tasks are cleaned up, given their minutes, split at the work length and set apart by breaks. The
 * static helpers that read ranges and durations, split minutes and choose a look are also tested
 * on their own, as is breakBlock. Every draft made through the local helper starts a new id count.
 */
#include "orvane/plan/planassembler.h"

#include "plan/plantext_p.h"
#include "plan_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace orvane;
using orvane::test::task;

namespace {

// A block without its id, so that whole timelines can be compared by content. Ids are checked
// separately.
struct Row {
    std::string name;
    std::int64_t minutes;
    BlockMode mode;
    std::string symbol;
    std::string color;
    friend bool operator==(const Row &, const Row &) = default;
};

std::vector<Row> rows(const DraftTimeline &d) {
    std::vector<Row> out;
    for (const auto &b : d.blocks)
        out.push_back({b.name, b.minutes, b.mode, b.symbol, b.color});
    return out;
}

void PrintTo(const Row &r, std::ostream *os) {
    *os << r.name << " " << r.minutes << " " << toString(r.mode) << " " << r.symbol << " "
        << r.color;
}

PlanIntent intent(std::vector<PlanIntent::Task> tasks, std::int64_t total, std::int64_t work,
                  PlanIntent::BreakStyle style, std::int64_t pause, bool repeats = false) {
    return PlanIntent{.name = "Plan",
                      .totalMinutes = total,
                      .tasks = std::move(tasks),
                      .workMinutes = work,
                      .breakStyle = style,
                      .breakMinutes = pause,
                      .repeats = repeats};
}

// Builds a new assembler with default names for each call, so no draft depends on an earlier one.
// The previous value is the total of an earlier plan, when there is one.
DraftTimeline draft(const PlanIntent &i, std::string_view request,
                    std::optional<std::int64_t> previous = std::nullopt) {
    return PlanAssembler({}, test::countingIds()).draft(i, request, previous);
}

const Row walk5{"Walk", 5, BlockMode::blockAll, "figure.walk", "coral"};

} // namespace

TEST(PlanAssembler, WorkdayRangeSplitsEachTaskAroundWalks) {
    const auto d =
        draft(intent({task("Email"), task("Reports")}, 240, 55, PlanIntent::BreakStyle::walk, 5),
              "Workday from 9 to 1: email first, then reports, a short walk every hour");
    const Row email{"Email", 55, BlockMode::blockApps, "envelope.fill", "sky"};
    const Row reports{"Reports", 55, BlockMode::blockApps, "pencil.and.outline", "slate"};
    // 9 to 1 is 240 minutes. The tasks' share is 240 × 55 / 60 = 220, so 110 each, which splits
    // into two blocks of 55. Breaks go between blocks and not after the last one.
    EXPECT_EQ(rows(d), (std::vector<Row>{email, walk5, email, walk5, reports, walk5, reports}));
    EXPECT_EQ(d.totalMinutes, 240);
    // 4 × 55 + 3 × 5 = 235. The blocks need not fill the total exactly.
    EXPECT_EQ(d.blockMinutes(), 235);
    EXPECT_FALSE(d.loops);
    EXPECT_EQ(d.name, "Plan");
    std::set<Uuid> ids;
    for (const auto &b : d.blocks)
        ids.insert(b.id);
    EXPECT_EQ(ids.size(), d.blocks.size()) << "every block has its own id";
}

TEST(PlanAssembler, OneDurationForTwoTasksSharesTheTextsTotalEvenly) {
    const auto d = draft(
        intent({task("Workout", true), task("Writing")}, 150, 50, PlanIntent::BreakStyle::rest, 10),
        "A home workout video, then 2 hours of writing");
    // One duration cannot be matched to two tasks, so the 2 hours become the total in place of the
    // model's 150. The share is 120 × 50 / 60 = 100, or 50 for each task.
    EXPECT_EQ(rows(d), (std::vector<Row>{
                           {"Workout", 50, BlockMode::mediaOnly,
                            "figure.strengthtraining.traditional", "red"},
                           {"Rest", 10, BlockMode::allApps, "cup.and.saucer.fill", "green"},
                           {"Writing", 50, BlockMode::blockApps, "pencil.and.outline", "slate"},
                       }));
    EXPECT_EQ(d.totalMinutes, 120);
}

TEST(PlanAssembler, RoundsLoopOnlyWithoutATimeInTheText) {
    const auto i =
        intent({task("Focus")}, 180, 25, PlanIntent::BreakStyle::rest, 5, /*repeats=*/true);
    const std::string request = "Short focus rounds, I get distracted easily";
    const auto d = draft(i, request);
    EXPECT_TRUE(d.loops);
    // A looping draft holds a single round of one work block and one break. The break comes last
    // because the next round follows it, and the total stays 180 although the blocks add up to 30.
    EXPECT_EQ(rows(d),
              (std::vector<Row>{{"Focus", 25, BlockMode::blockApps, "square.fill", "indigo"},
                                {"Rest", 5, BlockMode::allApps, "cup.and.saucer.fill", "green"}}));
    EXPECT_EQ(d.totalMinutes, 180);
    EXPECT_EQ(draft(i, request, 90).totalMinutes, 90) << "the previous total wins over the model";

    // A duration or a clock range in the text gives the plan an end, which overrides the model's
    // wish to repeat.
    EXPECT_FALSE(draft(i, "Short focus rounds for 2 hours").loops);
    EXPECT_FALSE(draft(i, "Focus rounds from 9 to 11").loops);

    const auto two = draft(
        intent({task("A"), task("B")}, 180, 25, PlanIntent::BreakStyle::walk, 5, true), "rounds");
    // With several tasks the round goes through each of them once, each followed by its own break.
    ASSERT_EQ(two.blocks.size(), 4u);
    EXPECT_EQ(two.blocks[0].name, "A");
    EXPECT_EQ(two.blocks[1].name, "Walk");
    EXPECT_EQ(two.blocks[2].name, "B");
    EXPECT_EQ(two.blocks[3].name, "Walk");
}

TEST(PlanAssembler, ClampsTheModelsNumbers) {
    struct Case {
        std::int64_t total, work, pause;
        std::optional<std::int64_t> previous;
        std::int64_t wantTotal, wantWork, wantBreak;
    };
    // The limits are 30 to 600 for the total, 15 to 90 for work and 3 to 15 for breaks, and a
    // previous total of 2 is raised to 30 as well. The extreme values require clamping before any
    // sum such as work plus break, which would overflow. Repeating is on so that the two blocks
    // show the clamped work and break lengths directly.
    for (const Case &c : {
             Case{15, 200, 1, {}, 30, 90, 3},
             Case{5000, 5, 60, {}, 600, 15, 15},
             Case{180, 50, 10, 2, 30, 50, 10},
             Case{INT64_MIN, INT64_MAX, INT64_MIN, {}, 30, 90, 3},
         }) {
        const auto d = draft(
            intent({task("Deep")}, c.total, c.work, PlanIntent::BreakStyle::rest, c.pause, true),
            "no times here", c.previous);
        EXPECT_EQ(d.totalMinutes, c.wantTotal);
        ASSERT_EQ(d.blocks.size(), 2u);
        EXPECT_EQ(d.blocks[0].minutes, c.wantWork);
        EXPECT_EQ(d.blocks[1].minutes, c.wantBreak);
    }
    // Two durations for a single task are added up: 540 + 300 = 840, then cut to 600.
    const auto many = draft(intent({task("Deep")}, 0, 50, PlanIntent::BreakStyle::rest, 10),
                            "9 hours, then 5 hours");
    EXPECT_EQ(many.totalMinutes, 600) << "the text's total is clamped too";
}

TEST(PlanAssembler, TaskMinutesFromDurationsOrTheShare) {
    // Two durations for two tasks, no range: each task takes its own.
    const auto own =
        draft(intent({task("Email"), task("Code")}, 300, 90, PlanIntent::BreakStyle::rest, 5),
              "45 min of email and 1 hour of code");
    // 45 + 60 = 105. Nothing is taken off for breaks when tasks have their own durations, and both
    // are under the work length of 90, so neither is split.
    EXPECT_EQ(own.totalMinutes, 105);
    EXPECT_EQ(own.blocks.front().minutes, 45);
    EXPECT_EQ(own.blocks.back().minutes, 60);

    // 12 rounds to 10; the other task's 53 to 55.
    const auto rounded =
        draft(intent({task("Email"), task("Code")}, 300, 90, PlanIntent::BreakStyle::rest, 5),
              "12 min email, 53 min code");
    EXPECT_EQ(rounded.blocks.front().minutes, 10);
    EXPECT_EQ(rounded.blocks.back().minutes, 55);

    // A range wins over durations for the tasks' sizes too.
    const auto ranged =
        draft(intent({task("Email"), task("Code")}, 300, 90, PlanIntent::BreakStyle::rest, 10),
              "from 9 to 11: 10 min email and 20 min code");
    // The range gives 120, and the 10 and 20 minutes in the text set neither the total nor the
    // task sizes.
    EXPECT_EQ(ranged.totalMinutes, 120);
    // share 120 × 90 / 100 = 108, 54 per task, rounded to 55
    EXPECT_EQ(ranged.blocks.front().minutes, 55);

    // A share under 10 is raised to 10 before rounding.
    const auto small = draft(intent({task("A"), task("B"), task("C"), task("D")}, 30, 15,
                                    PlanIntent::BreakStyle::rest, 15),
                             "");
    // The share is 30 × 15 / 30 = 15, under 4 minutes for each of four tasks. Raising each to 10
    // makes 40 minutes of work, more than the total of 30.
    for (const auto &b : small.blocks)
        if (b.mode == BlockMode::blockApps) {
            EXPECT_EQ(b.minutes, 10) << b.name;
        }
}

TEST(PlanAssembler, CleansTasksUpAndFallsBackToOneMainTask) {
    const auto d =
        draft(intent({task("Coffee with Sam"), task("Lunch"), task("Team meeting"),
                      task("  Email  "), task("email 2"), task(" 3 "), task("\tcode 12")},
                     200, 90, PlanIntent::BreakStyle::rest, 10),
              "");
    std::vector<std::string> names;
    for (const auto &b : d.blocks)
        if (b.mode == BlockMode::blockApps)
            names.push_back(b.name);
    // The first three names are dropped. "email 2" loses its number and then repeats "Email", " 3
    // " has nothing left once its number is gone, and "code 12" becomes "Code".
    EXPECT_EQ(names, (std::vector<std::string>{"Email", "Code"}));

    const auto none = draft(intent({task("Walk"), task("break 2"), task("  ")}, 60, 50,
                                   PlanIntent::BreakStyle::rest, 10),
                            "");
    ASSERT_FALSE(none.blocks.empty());
    EXPECT_EQ(none.blocks.front().name, "Main task");
    EXPECT_EQ(none.blocks.front().mode, BlockMode::blockApps);

    // Matching is on composed, fully lowercased text; the kept name has only its first
    // grapheme raised.
    const auto unicode = draft(intent({task("ПЕРЕРЫВ"), task("CHO\u02BBZ"), task("straße lesen"),
                                       task("Stra\u00DFe lesen"), task("e\u0301tude")},
                                      200, 90, PlanIntent::BreakStyle::rest, 10),
                               "");
    names.clear();
    for (const auto &b : unicode.blocks)
        if (b.mode == BlockMode::blockApps)
            names.push_back(b.name);
    // The two break words go despite their capitals, and the second "Straße lesen" is a duplicate.
    // The last name keeps its separate combining accent, since composing is done for matching and
    // not on the name that is kept.
    EXPECT_EQ(names, (std::vector<std::string>{"Straße lesen", "E\u0301tude"}));
}

TEST(PlanAssembler, VideoTasksNeedTheModelsMarkAndAVideoWord) {
    const auto i = intent({task("Yoga", true)}, 60, 50, PlanIntent::BreakStyle::rest, 10);
    // The model marked this task as video, but the request has no video word, so it is treated as
    // ordinary work.
    EXPECT_EQ(draft(i, "some yoga").blocks.front().mode, BlockMode::blockApps);
    EXPECT_EQ(draft(i, "a YouTube yoga class").blocks.front().mode, BlockMode::mediaOnly);
    // The accent is a separate combining mark here, so the word is found only after the text has
    // been composed.
    EXPECT_EQ(draft(i, "une vide\u0301o").blocks.front().mode, BlockMode::mediaOnly);
    // A video task is one block of its whole minutes, never split.
    const auto long_ = draft(
        intent({task("Course", true)}, 300, 30, PlanIntent::BreakStyle::rest, 5), "a course video");
    // The work length of 30 still counts in working out the share, but it does not limit the
    // block.
    ASSERT_EQ(long_.blocks.size(), 1u);
    EXPECT_EQ(long_.blocks[0].minutes, 255); // 300 × 30 / 35 = 257, rounded to 5
}

TEST(PlanAssembler, CoffeeInTheRequestMakesRestsCoffeeBreaks) {
    // The word is looked for in the request, not in the task names, whatever its case and however
    // its accent is encoded.
    for (const char *request : {"coffee at ten", "un café", "cafe\u0301 first", "KAHVE", "кофе"}) {
        const auto rest =
            draft(intent({task("A"), task("B")}, 60, 25, PlanIntent::BreakStyle::rest, 5), request);
        ASSERT_GE(rest.blocks.size(), 2u) << request;
        // The share is 60 × 25 / 30 = 50, 25 for each task. Each task is then one block, and index
        // 1 is the break between them.
        EXPECT_EQ(rest.blocks[1].name, "Coffee break") << request;
        EXPECT_EQ(rest.blocks[1].symbol, "mug.fill");
        EXPECT_EQ(rest.blocks[1].color, "teal");
        const auto walks =
            draft(intent({task("A"), task("B")}, 60, 25, PlanIntent::BreakStyle::walk, 5), request);
        // Coffee changes rests only; a walk stays a walk.
        EXPECT_EQ(walks.blocks[1].name, "Walk") << request;
    }
}

TEST(PlanAssembler, NameIsTrimmedOrMyTimeline) {
    auto i = intent({task("A")}, 60, 50, PlanIntent::BreakStyle::rest, 10);
    // Trimming has to know Unicode spaces: the no-break space here and the ideographic space below
    // would survive a trim limited to ASCII.
    i.name = " \n Deep day\u00A0\n";
    EXPECT_EQ(draft(i, "").name, "Deep day");
    i.name = " \t\n\u3000";
    EXPECT_EQ(draft(i, "").name, "My timeline");
    PlanNames names;
    names.myTimeline = "Mein Zeitplan";
    names.mainTask = "Hauptaufgabe";
    i.tasks.clear();
    const auto d = PlanAssembler(names, test::countingIds()).draft(i, "", std::nullopt);
    EXPECT_EQ(d.name, "Mein Zeitplan");
    EXPECT_EQ(d.blocks.front().name, "Hauptaufgabe");
}

TEST(PlanAssembler, RangeMinutes) {
    struct Case {
        const char *text;
        std::optional<std::int64_t> minutes;
    };
    // An end that is not after the start is moved on by 12 hours: 9 to 5 is 5 + 12 − 9 = 8 hours,
    // and 9 to 9 is 12 hours, not zero. A minute unit after the numbers makes them a duration and
    // not a clock range. Hours past the clock, the 13 hours of "8 to 21" and the 20 minutes of "10
    // to 10:20" give no value, nor do digits outside ASCII.
    for (const Case &c : {
             Case{"9 to 5", 480},
             Case{"9am to 5pm", 480},
             Case{"9 to 9", 720},
             Case{"8 to 21", std::nullopt},
             Case{"25 to 30", std::nullopt},
             Case{"12pm to 1pm", 60},
             Case{"12am to 1am", 60},
             Case{"study 5-9 min", std::nullopt},
             Case{"study 5 - 9 minutes", std::nullopt},
             Case{"from 9:30 to 11", 90},
             Case{"9.15–10.00", 45},
             Case{"с 9 до 12", 180},
             Case{"9 bis 17 Uhr", 480},
             Case{"9から12", 180},
             Case{"9時から12時", std::nullopt},
             Case{"10 to 10:20", std::nullopt},
             Case{"no clock here", std::nullopt},
             Case{"٩ to ١١", std::nullopt},
         })
        EXPECT_EQ(PlanAssembler::rangeMinutes(c.text), c.minutes) << c.text;
}

TEST(PlanAssembler, Durations) {
    using V = std::vector<std::int64_t>;
    struct Case {
        const char *text;
        V minutes;
    };
    // Results keep the order of the text, and "half an hour" is not counted a second time as "an
    // hour". In "5-9 min" the number next to the unit is taken. Durations that are too short or
    // too long are left out, not clamped, and a number too large for 64 bits is also left out.
    for (const Case &c : {
             Case{"study 5-9 min", {9}},
             Case{"1,5 hours", {90}},
             Case{"1.5 h", {90}},
             Case{"2 min", {}},
             Case{"11 hours", {}},
             Case{"half an hour", {30}},
             Case{"An hour of email, then one hour of code", {60, 60}},
             Case{"45 min of email and 1 hour of code", {45, 60}},
             Case{"2 soat dars, yarim soat tanaffus", {120, 30}},
             Case{"30 минут чтения и 2 часа работы", {30, 120}},
             Case{"2 Stunden", {120}},
             Case{"90分", {90}},
             Case{"3 hrs", {180}},
             Case{"99999999999999999999999 hours", {}},
             Case{"٣٠ min", {}},
             Case{"1h30", {}},
         })
        EXPECT_EQ(PlanAssembler::durations(c.text), c.minutes) << c.text;
}

TEST(PlanAssembler, Split) {
    using V = std::vector<std::int64_t>;
    // Cutting 45 off 95 twice would leave a scrap of 5, so it is joined to the last piece. The 10
    // left over from 100 is long enough to stand alone.
    EXPECT_EQ(PlanAssembler::split(95, 45), (V{45, 50}));
    EXPECT_EQ(PlanAssembler::split(100, 45), (V{45, 45, 10}));
    // With no earlier piece to join, a short amount stays as it is.
    EXPECT_EQ(PlanAssembler::split(5, 15), (V{5}));
    EXPECT_EQ(PlanAssembler::split(90, 45), (V{45, 45}));
    // Zero or negative minutes give no pieces at all.
    EXPECT_EQ(PlanAssembler::split(0, 45), V{});
    EXPECT_EQ(PlanAssembler::split(-5, 45), V{});
}

TEST(PlanAssembler, LookTriesRowsInOrderBeforeTheVideoFallback) {
    struct Case {
        const char *name;
        bool video;
        const char *symbol;
        const char *color;
    };
    // The first matching row decides, so "Workout" keeps its own symbol even as a video. "Cooking"
    // matches no row, and only then does the video flag choose between the play symbol and the
    // plain square.
    for (const Case &c : {
             Case{"Study for the exam", false, "checklist", "sky"},
             Case{"Workout", true, "figure.strengthtraining.traditional", "red"},
             Case{"Cooking", true, "play.rectangle.fill", "violet"},
             Case{"Cooking", false, "square.fill", "indigo"},
             Case{"Check INBOX", false, "envelope.fill", "sky"},
             Case{"O\u02BBQISH", false, "book.fill", "violet"},
             Case{"Toplantı", false, "person.2.fill", "amber"},
             Case{"Plan the week", false, "calendar", "lime"},
         }) {
        const BlockLook l = PlanAssembler::look(task(c.name, c.video));
        EXPECT_EQ(l.symbol, c.symbol) << c.name;
        EXPECT_EQ(l.color, c.color) << c.name;
    }
}

// Words are matched against lowered, composed text, so a table entry that changes when lowered
// could never match.
TEST(PlanAssembler, WordTablesAreLoweredComposedText) {
    // The index is a position in the table, so a word inserted before it changes which entry this
    // line checks. The entry must hold the letter U+02BB, not an ordinary apostrophe.
    EXPECT_NE(std::string(planwords::breakWords[11]).find("\u02BB"), std::string::npos);
    const auto check = [](std::string_view w) {
        EXPECT_EQ(plantext::lowered(w), std::string(w)) << w;
    };
    for (auto w : planwords::breakWords)
        check(w);
    for (auto w : planwords::videoWords)
        check(w);
    for (auto w : planwords::coffeeWords)
        check(w);
    for (auto w : planwords::minuteUnits)
        check(w);
    for (const auto &rule : planwords::lookRules)
        for (auto w : rule.keywords)
            check(w);
}

TEST(PlanAssembler, LongAdversarialRequestsEndInBoundedWork) {
    // Texts up to the request cap built to make the patterns backtrack; each call must return
    // (a limit reached counts as no match), and the draft must still be whole.
    const std::string digits(4000, '1');
    std::string ranges;
    // Each piece looks like the start of a range whose end runs into the next piece, which gives a
    // pattern many places to begin and give up.
    while (ranges.size() < 4000)
        ranges += "12:3 - ";
    std::string spaces = "1" + std::string(3990, ' ') + "x";
    for (const std::string &text : {digits, ranges, spaces}) {
        (void)PlanAssembler::durations(text);
        (void)PlanAssembler::rangeMinutes(text);
        // The same text is also the task's name, so the name cleaning has to cope with it too.
        const auto d = draft(intent({task(text)}, 60, 50, PlanIntent::BreakStyle::rest, 10), text);
        EXPECT_FALSE(d.blocks.empty());
    }
}

TEST(PlanAssembler, BreakBlocks) {
    const PlanAssembler a({}, test::countingIds());
    struct Case {
        PlanIntent::BreakStyle style;
        bool coffee;
        Row want;
    };
    // The coffee flag is set for the walk to show that it has no effect there. The 7 minutes come
    // back unchanged, as breaks are not rounded to 5 the way task minutes are.
    for (const Case &c : {
             Case{PlanIntent::BreakStyle::walk,
                  true,
                  {"Walk", 7, BlockMode::blockAll, "figure.walk", "coral"}},
             Case{PlanIntent::BreakStyle::stretch,
                  false,
                  {"Stretch", 7, BlockMode::blockAll, "figure.cooldown", "coral"}},
             Case{PlanIntent::BreakStyle::rest,
                  true,
                  {"Coffee break", 7, BlockMode::allApps, "mug.fill", "teal"}},
             Case{PlanIntent::BreakStyle::rest,
                  false,
                  {"Rest", 7, BlockMode::allApps, "cup.and.saucer.fill", "green"}},
         }) {
        const auto b = a.breakBlock(c.style, 7, c.coffee);
        EXPECT_EQ((Row{b.name, b.minutes, b.mode, b.symbol, b.color}), c.want);
    }
}
