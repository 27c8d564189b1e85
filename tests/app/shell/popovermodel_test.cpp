// The popover's values as tables: phase × strictness for the action row, the firm wait
// against the clock, start titles, counters, the chip and guide, today's numbers.
#include "shell/popover/popovermodel.h"
#include "theme/outsidename.h"

#include "content/steptext.h"
#include "orvane/design/tokens.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace
// beside QString and not in the unnamed one below. Without it a failed comparison would not print
// the string as readable text.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A moment on one fixed day in UTC, so no result depends on the real clock or the time zone. The
// seconds may be fractional.
Date at(int h, int m, double s = 0) {
    return addSeconds(makeUTCDate(2026, 12, 18, h, m, 0), s);
}

// A timeline of three steps in which steps 0 and 2 are the same block and step 1 is the walk. The
// block's name holds markup and the timeline's an ampersand, so a model that changed stored names
// would show up. day is built from deep and walk and has to be declared after them.
struct Fixture {
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep <b>work</b>", "laptopcomputer", 25,
                                  {"code"}, movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Routine day = Routine::make(
        Uuid::random(), "Day & night", "sun.max.fill",
        {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk), RoutineStep::fromBlock(deep)},
        false, Strictness::gentle);

    // Runs after day was built from deep, so the colour is not in what fromBlock was given; it
    // reaches the models through the profiles list.
    Fixture() { deep.color = "teal"; }

    // Returns a fresh copy each time, so a case can change its inputs without touching the next
    // one.
    PopoverInputs idle() const {
        PopoverInputs in;
        in.now = at(9, 0);
        in.profiles = {deep, walk};
        in.selectedRoutine = day;
        in.displayedSteps = day.steps;
        return in;
    }

    // A run of `day` under `strictness`, in `phase`, begun at 9:00.
    PopoverInputs running(Phase phase, Strictness strictness) const {
        PopoverInputs in = idle();
        // Only this copy gets the strictness. The selected routine stays the gentle day, so a
        // model that shows firm or strict behaviour must have read it from the running config.
        Routine r = day;
        r.strictness = strictness;
        in.state.phase = std::move(phase);
        in.state.config = SessionConfig::make(r, SessionSettings{});
        in.state.phaseStartedAt = at(9, 0);
        // A pause and a finished block get no end time. The other phases, Idle included, end at
        // 9:25.
        if (!std::holds_alternative<phase::Paused>(in.state.phase) &&
            !std::holds_alternative<phase::ReadyForNext>(in.state.phase))
            in.state.phaseEndsAt = at(9, 25);
        // Five minutes into the phase, well past the 30 s that a firm pending break holds on to
        // its stop.
        in.now = at(9, 5);
        return in;
    }
};

// Turns the value into a word so that a failed row reads as a name and not a number. There is no
// default case, which lets the compiler warn when a new layout is missing here; the question mark
// is for a value outside the enum.
const char *layoutName(ActionRowModel::Layout l) {
    switch (l) {
    case ActionRowModel::Layout::stopOnly:
        return "stopOnly";
    case ActionRowModel::Layout::freeBreak:
        return "freeBreak";
    case ActionRowModel::Layout::readyForNext:
        return "readyForNext";
    case ActionRowModel::Layout::paused:
        return "paused";
    case ActionRowModel::Layout::idle:
        return "idle";
    }
    return "?";
}

const char *stopName(StopControlModel::Kind k) {
    switch (k) {
    case StopControlModel::Kind::plain:
        return "plain";
    case StopControlModel::Kind::firstStop:
        return "firstStop";
    case StopControlModel::Kind::wait:
        return "wait";
    case StopControlModel::Kind::emergency:
        return "emergency";
    }
    return "?";
}

} // namespace

TEST(PopoverActions, EachPhaseAndStrictnessOffersWhatTheEngineAccepts) {
    const Fixture f;
    const Phase paused = phase::Paused{resume::Focus{0, 600}};
    // Strictness matters in three phases here: focus, pending break and pause give plain,
    // firstStop and emergency for gentle, firm and strict. The free break, ready and idle rows use
    // strict alone, since plain under the hardest setting is the telling case.
    struct Case {
        Phase phase;
        Strictness strictness;
        const char *layout;
        const char *stop; // the stop control, where the layout has one
    } const cases[] = {
        {phase::Focus{0}, Strictness::gentle, "stopOnly", "plain"},
        {phase::Focus{0}, Strictness::firm, "stopOnly", "firstStop"},
        {phase::Focus{0}, Strictness::strict, "stopOnly", "emergency"},
        {phase::BreakPending{1}, Strictness::gentle, "stopOnly", "plain"},
        {phase::BreakPending{1}, Strictness::firm, "stopOnly", "firstStop"},
        {phase::BreakPending{1}, Strictness::strict, "stopOnly", "emergency"},
        // Once the movement is done, every strictness stops at once.
        {phase::BreakVerified{1}, Strictness::gentle, "stopOnly", "plain"},
        {phase::BreakVerified{1}, Strictness::firm, "stopOnly", "plain"},
        {phase::BreakVerified{1}, Strictness::strict, "stopOnly", "plain"},
        {phase::FreeBreak{1}, Strictness::strict, "freeBreak", "plain"},
        {phase::ReadyForNext{2}, Strictness::strict, "readyForNext", "plain"},
        {paused, Strictness::gentle, "paused", "plain"},
        {paused, Strictness::firm, "paused", "firstStop"},
        {paused, Strictness::strict, "paused", "emergency"},
        {phase::Idle{}, Strictness::strict, "idle", "plain"},
    };
    for (const Case &c : cases) {
        // No stop has been requested in these inputs, so firm shows its first stop and not the
        // wait, which the next test covers.
        const PopoverInputs in = f.running(c.phase, c.strictness);
        const ActionRowModel m = makeActionRowModel(in);
        SCOPED_TRACE(describe(c.phase) + " " + std::string(orvane::toString(c.strictness)));
        EXPECT_STREQ(layoutName(m.layout), c.layout);
        EXPECT_STREQ(stopName(m.stop.kind), c.stop);
    }
}

// The title shows 30 minus the seconds since the request, rounded up: 0.4 s leaves 29.6 and still
// reads 30, and 29.2 s leaves 0.8 and reads 1. Progress is the same time divided by 30, held
// between 0 and 1.
TEST(PopoverActions, TheFirmWaitCountsFromTheControllersClockAndStaysWithinThirtySeconds) {
    const Fixture f;
    struct Case {
        // Negative when the request lies after now, as happens once the clock has been set back.
        double sinceRequest; // seconds from the request to the controller's now
        const char *title;
        double progress;
        bool enabled;
    } const cases[] = {
        {0, "Stop in 30 s", 0, false},
        {0.4, "Stop in 30 s", 0.4 / 30, false},
        {1, "Stop in 29 s", 1.0 / 30, false},
        {29.2, "Stop in 1 s", 29.2 / 30, false},
        {30, "Stop now", 1, true},
        {45, "Stop now", 1, true},
        // The clock set forward by hours: the wait is over, never negative.
        {3 * 3600, "Stop now", 1, true},
        // The clock set back: never "Stop in 31 s", never a wait of hours.
        {-1, "Stop in 30 s", 0, false},
        {-2 * 3600, "Stop in 30 s", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sinceRequest);
        PopoverInputs in = f.running(phase::Focus{0}, Strictness::firm);
        // The request moves and now stays at 9:05. Subtracting -1 puts the request one second into
        // the future.
        in.stopRequestedAt = addSeconds(in.now, -c.sinceRequest);
        const StopControlModel m = makeStopControlModel(in);
        // The kind stays wait after the 30 s are over; only the title and waitEnabled tell that
        // the stop can go through.
        EXPECT_EQ(m.kind, StopControlModel::Kind::wait);
        EXPECT_EQ(m.waitTitle, QString::fromUtf8(c.title));
        EXPECT_NEAR(m.progress, c.progress, 1e-9);
        EXPECT_EQ(m.waitEnabled, c.enabled);
        // A counting title keeps the room of the count's first, widest title.
        EXPECT_EQ(m.waitWidest, c.enabled ? QString() : QStringLiteral("Stop in 30 s"));
    }
}

TEST(PopoverActions, StopNowIsNeverOfferedWhileTheEngineWouldRefuseTheStop) {
    const Fixture f;
    // A firm pending break only lets go 30 s after it began; a wait asked for earlier (a
    // state the holder clears, but the model must not trust that) shows the engine's wait.
    PopoverInputs in = f.running(phase::BreakPending{1}, Strictness::firm);
    // Two waits are at work: the request's own ended 10 s ago, while the break began 12 s ago and
    // has 18 s to go. The longer one must win.
    in.state.phaseStartedAt = addSeconds(in.now, -12);
    in.stopRequestedAt = addSeconds(in.now, -40);
    StopControlModel m = makeStopControlModel(in);
    EXPECT_EQ(m.waitTitle, QStringLiteral("Stop in 18 s"));
    EXPECT_FALSE(m.waitEnabled);

    // With the break exactly 30 s old both waits are over, which shows that the limit itself
    // already counts as done.
    in.state.phaseStartedAt = addSeconds(in.now, -30);
    m = makeStopControlModel(in);
    EXPECT_EQ(m.waitTitle, QStringLiteral("Stop now"));
    EXPECT_TRUE(m.waitEnabled);
}

TEST(PopoverActions, StartTitlesAndTheDeletedBlockWarning) {
    const Fixture f;
    // Step 0 starts the whole timeline and is titled with its name; a later step is titled with
    // its block's name. An index past the end falls back to the timeline's title and can still
    // start. The button is off without a timeline, without steps, or with a deleted block, and
    // only the last of these brings the warning.
    struct Case {
        const char *name;
        std::function<void(PopoverInputs &)> change;
        QString title;
        bool enabled;
        bool warning;
    } const cases[] = {
        {"first step", [](PopoverInputs &) {},
         u"Start “"_qs + nameInSentence(u"Day & night"_qs) + u"”"_qs, true, false},
        {"second step", [](PopoverInputs &in) { in.startStep = 1; },
         u"Start with “"_qs + nameInSentence(u"Walk"_qs) + u"”"_qs, true, false},
        // Names as stored: markup stays text.
        {"third step", [](PopoverInputs &in) { in.startStep = 2; },
         u"Start with “"_qs + nameInSentence(u"Deep <b>work</b>"_qs) + u"”"_qs, true, false},
        {"a start step past the end", [](PopoverInputs &in) { in.startStep = 7; },
         u"Start “"_qs + nameInSentence(u"Day & night"_qs) + u"”"_qs, true, false},
        {"no timeline",
         [](PopoverInputs &in) {
             // The routine and the displayed steps are separate inputs, so both are emptied to
             // describe a missing timeline.
             in.selectedRoutine.reset();
             in.displayedSteps.clear();
         },
         QStringLiteral("Start “”"), false, false},
        {"no steps",
         [](PopoverInputs &in) {
             // The routine itself remains, so the title keeps its name although there is nothing
             // to start.
             in.selectedRoutine->steps.clear();
             in.displayedSteps.clear();
         },
         u"Start “"_qs + nameInSentence(u"Day & night"_qs) + u"”"_qs, false, false},
        {"a deleted block", [](PopoverInputs &in) { in.missingBlocks = true; },
         u"Start “"_qs + nameInSentence(u"Day & night"_qs) + u"”"_qs, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PopoverInputs in = f.idle();
        c.change(in);
        const ActionRowModel m = makeActionRowModel(in);
        EXPECT_EQ(m.layout, ActionRowModel::Layout::idle);
        // Expected titles go through nameInSentence as well, so this pins the words around the
        // name and the choice of name, not how a name is prepared.
        EXPECT_EQ(m.startTitle, c.title);
        EXPECT_EQ(m.startEnabled, c.enabled);
        EXPECT_EQ(m.showDeletedWarning, c.warning);
    }
}

TEST(PopoverShared, PhaseKeysChipsAndGuides) {
    const Fixture f;
    // The expected colours come from the same swatch lookup with the same profiles, so a change of
    // palette does not break the table.
    const Rgb deepFill = StepText::swatch(f.day.steps[0], {f.deep, f.walk}).fill;
    const Rgb walkFill = StepText::swatch(f.day.steps[1], {f.deep, f.walk}).fill;
    // Focus takes the fill of step 0, and the free and pending breaks take that of step 1. The
    // other phases have fixed tokens, whatever block they belong to. Focus and free break give no
    // guide, since the expected text is empty.
    struct Case {
        Phase phase;
        const char *key;
        const char *chip;
        AppearanceColor color;
        const char *guide;
    } const cases[] = {
        {phase::Focus{0}, "focus", "Running", {deepFill, deepFill}, ""},
        {phase::FreeBreak{1}, "free", "Free rest", {walkFill, walkFill}, ""},
        {phase::BreakPending{1},
         "pending",
         "Screen closed",
         {walkFill, walkFill},
         "Stand up and do the exercise. The screen opens again when it is done."},
        {phase::BreakVerified{1}, "verified", "Screen open", OVColor::success,
         "Exercise done. The rest of this block is free time."},
        {phase::ReadyForNext{2}, "ready", "Block over", OVColor::success,
         "The block is over. Press Next block when you are ready."},
        {phase::Paused{resume::Focus{0, 300}}, "paused", "Paused", OVColor::warning,
         "Paused while you were away. Press Resume when you are back."},
        {phase::Idle{}, "idle", "Ready", OVColor::textSecondary,
         "Pick a timeline, then press Start. Click a block to start from it."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.phase));
        const PopoverModel m = makePopoverModel(f.running(c.phase, Strictness::gentle));
        EXPECT_EQ(m.phaseKey, QString::fromLatin1(c.key));
        EXPECT_EQ(m.status.text, QString::fromLatin1(c.chip));
        EXPECT_EQ(m.status.color, c.color);
        EXPECT_EQ(m.guide, QString::fromLatin1(c.guide));
    }
    // Without a step to take a colour from, the running chips fall back to their tokens.
    PopoverInputs broken = f.running(phase::BreakPending{9}, Strictness::gentle);
    // The start step has to be out of range as well. With a valid one the model still finds a
    // tint, as the row with a stored index past the steps shows in the next test.
    broken.startStep = 9;
    EXPECT_EQ(makePopoverModel(broken).status.color, OVColor::move);
}

// The counter is the index plus one, so step 2 of three reads "Block 3 of 3". shownStep is passed
// on as it is, even when it is 4 or -1, while the label and counter go empty for an index with no
// step behind it.
TEST(PopoverShared, ShownStepTitleAndCounter) {
    const Fixture f;
    struct Case {
        const char *name;
        std::function<void(PopoverInputs &)> change;
        std::int64_t shown;
        QString label;
        QString counter;
        bool tinted;
    } const cases[] = {
        {"idle, first step", [](PopoverInputs &in) { in.state = {}; }, 0,
         QStringLiteral("Deep <b>work</b>"), QStringLiteral("Block 1 of 3"), true},
        {"idle, chosen step",
         [](PopoverInputs &in) {
             in.state = {};
             in.startStep = 1;
         },
         1, QStringLiteral("Walk"), QStringLiteral("Block 2 of 3"), true},
        // A timeline shortened after its start step was chosen: no "Block 5 of 3".
        {"idle, start step past the end",
         [](PopoverInputs &in) {
             in.state = {};
             in.startStep = 4;
         },
         4, QString(), QString(), false},
        {"idle, negative start step",
         [](PopoverInputs &in) {
             // A negative index has to be caught separately from one past the end; adding one to
             // -1 would otherwise give "Block 0 of 3".
             in.state = {};
             in.startStep = -1;
         },
         -1, QString(), QString(), false},
        {"idle, no timeline",
         [](PopoverInputs &in) {
             in.state = {};
             in.selectedRoutine.reset();
             in.displayedSteps.clear();
         },
         0, QString(), QString(), false},
        {"paused: the resume point's step",
         [](PopoverInputs &in) {
             // The step comes from the resume point: startStep is untouched here, yet step 2 is
             // shown.
             in.state.phase = phase::Paused{resume::Focus{2, 60}};
         },
         2, QStringLiteral("Deep <b>work</b>"), QStringLiteral("Block 3 of 3"), true},
        {"verified", [](PopoverInputs &in) { in.state.phase = phase::BreakVerified{1}; }, 1,
         QStringLiteral("Exercise done · free time"), QStringLiteral("Block 2 of 3"), true},
        {"ready", [](PopoverInputs &in) { in.state.phase = phase::ReadyForNext{2}; }, 2,
         QStringLiteral("Ready for the next block"), QStringLiteral("Block 3 of 3"), true},
        {"a stored index past the steps",
         [](PopoverInputs &in) { in.state.phase = phase::Focus{5}; }, 5, QString(), QString(),
         // the idle step still gives a tint, as the table of the tint says
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The base is a running focus on step 0. Rows that need the idle state reset in.state
        // themselves, which drops the config along with the phase.
        PopoverInputs in = f.running(phase::Focus{0}, Strictness::gentle);
        c.change(in);
        const PopoverModel m = makePopoverModel(in);
        EXPECT_EQ(m.shownStep, c.shown);
        EXPECT_EQ(m.phaseLabel, c.label);
        EXPECT_EQ(m.stepCounter, c.counter);
        EXPECT_EQ(m.currentTint.has_value(), c.tinted);
    }
}

TEST(PopoverFooterModel, QuitIsRefusedOnlyWhileAStrictTimelineRuns) {
    const Fixture f;
    // Idle inputs carry no strict run, so quitting is allowed.
    EXPECT_TRUE(makePopoverModel(f.idle()).footer.quitEnabled);
    EXPECT_TRUE(makePopoverModel(f.running(phase::Focus{0}, Strictness::firm)).footer.quitEnabled);
    EXPECT_FALSE(
        makePopoverModel(f.running(phase::Focus{0}, Strictness::strict)).footer.quitEnabled);
    // Stricter than the stop control: a free break under strict offers a plain stop in the table
    // above, yet quitting stays refused for as long as the timeline runs.
    EXPECT_FALSE(
        makePopoverModel(f.running(phase::FreeBreak{1}, Strictness::strict)).footer.quitEnabled);
}

namespace {

// Each attempt gets its own random id, so repeated tries of one app count as separate records.
BlockedAttempt tryOf(const char *app, const char *name, Date when) {
    return BlockedAttempt{Uuid::random(), when, app, name, std::nullopt};
}

// Sets only the three numbers the card tests vary; the rest of the overview keeps its defaults.
Stats::Overview overviewOf(double focusSeconds, std::int64_t completed, std::int64_t streak) {
    Stats::Overview o;
    o.today.focusSeconds = focusSeconds;
    o.today.completedFocusBlocks = completed;
    o.streak = streak;
    return o;
}

} // namespace

// Minutes are cut down to whole ones, so 59 s is 0 and 119 s is 1. The bar is completed blocks
// over the goal, with the goal taken as at least 1 and the result held at 1: 3 of 6 is 0.5, and 8
// of 6 is full. The text still prints both numbers as given, which is why "0/-3" is expected.
TEST(TodayCardModel, MinutesGoalBarAndValuesVerbatim) {
    struct Case {
        double seconds;
        std::int64_t completed;
        std::int64_t goal;
        const char *minutes;
        const char *value;
        double bar;
    } const cases[] = {
        {59, 0, 6, "0 min focused", "0/6", 0},
        {119, 3, 6, "1 min focused", "3/6", 0.5},
        {3600, 8, 6, "60 min focused", "8/6", 1}, // past the goal the bar stays full
        {0, 2, 0, "0 min focused", "2/0", 1},     // a goal of 0 counts as 1
        {0, 0, -3, "0 min focused", "0/-3", 0},   // and so does a negative one
        {-30, 0, 6, "0 min focused", "0/6", 0},   // a damaged log never reads negative
        {std::nan(""), 0, 6, "0 min focused", "0/6", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        const TodayModel m = makeTodayModel(overviewOf(c.seconds, c.completed, 4), {}, c.goal);
        EXPECT_EQ(m.focusedText, QString::fromLatin1(c.minutes));
        // Stops the test here if the count is off, because the lines below index the list. The
        // order is fixed: goal, streak, tries.
        ASSERT_EQ(m.metrics.size(), 3u);
        EXPECT_EQ(m.metrics[0].value, QString::fromLatin1(c.value));
        // Asserted before it is dereferenced on the next line. The goal's progress must be present
        // even at 0, while the streak has none.
        ASSERT_TRUE(m.metrics[0].progress);
        EXPECT_DOUBLE_EQ(*m.metrics[0].progress, c.bar);
        EXPECT_EQ(m.metrics[1].value, QStringLiteral("4"));
        EXPECT_FALSE(m.metrics[1].progress);
        EXPECT_EQ(m.metrics[2].value, QStringLiteral("0"));
    }
}

TEST(TodayCardModel, TheTriesHelpNamesTheAppStatsPutsFirst) {
    EXPECT_EQ(triesHelp({}),
              QStringLiteral("Times you opened a blocked app during focus today. None so far."));
    // Two apps tried equally often: the one topApps puts first (by name) is named.
    const std::vector<BlockedAttempt> tries{
        tryOf("org.zed", "Zed", at(9, 1)), tryOf("firefox", "Firefox", at(9, 2)),
        tryOf("org.zed", "Zed", at(9, 3)), tryOf("firefox", "Firefox", at(9, 4))};
    // Zed is tried first and each app twice, so neither time nor count puts Firefox in front.
    // Taking the name from topApps and not from a literal keeps the help text and the statistics
    // in agreement.
    const auto top = Stats::topApps(tries);
    ASSERT_FALSE(top.empty());
    // The ×2 is the named app's own count, not the four tries in total.
    EXPECT_EQ(triesHelp(tries),
              QStringLiteral("Times you opened a blocked app during focus today. Most: ") +
                  nameInSentence(QString::fromStdString(top.front().appName)) +
                  QStringLiteral(" ×2"));
    const TodayModel m = makeTodayModel(overviewOf(0, 0, 0), tries, 6);
    // The metric counts the tries of all apps together, and its help is the same text as above.
    EXPECT_EQ(m.metrics[2].value, QStringLiteral("4"));
    EXPECT_EQ(m.metrics[2].help, triesHelp(tries));
}
