// The command service's operations over a controller on fakes, real files and a manual clock.
#include "app/controller_support.h"

#include "shell/intents.h"

#include "orvane/store/jsonstore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Checks the replies of Intents and what its operations do to a running controller. Rig seeds the
// store with two blocks and some timelines, launches the controller over it and gives Intents a
// callback that reads the rig's clock, so a test moves time by setting that clock. launch() has to
// run before the controller or the intents are used. The small helpers below turn a reply into its
// text or its failure, so that one comparison covers success and refusal.
Profile focusBlock(const char *name) {
    return Profile::block(BlockMode::onlyApps, name, "laptopcomputer", 25, {},
                          movement::TimerOnly{60}, std::nullopt, false);
}

struct Rig {
    ControllerRig rig;
    // The two blocks come before the timelines because make() reads them while the later members
    // are being initialised.
    Profile deep = focusBlock("Deep work");
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    // The three names serve the search test: "deep" is found in two of them, whatever the case,
    // but not in "Dee".
    Routine gentle = make("Deep Work", Strictness::gentle);
    Routine strict = make("Sleep deeply", Strictness::strict);
    Routine firm = make("Dee", Strictness::firm);
    std::unique_ptr<Intents> intents;

    // Gives a 25 minute focus step, index 0, followed by a 5 minute step that blocks everything,
    // index 1. The tests rely on these lengths and indexes.
    Routine make(const char *name, Strictness strictness) const {
        return Routine::make(Uuid::random(), name, "sun.max.fill",
                             {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk)}, false,
                             strictness);
    }

    // An empty list of timelines means the three default ones, so a test that just needs a log
    // passes {} first. The files are written before the controller is launched, so that it starts
    // from them.
    SessionController &launch(std::vector<Routine> timelines = {},
                              std::vector<SessionLogEntry> log = {}) {
        if (timelines.empty())
            timelines = {gentle, strict, firm};
        rig.seed({deep, walk}, timelines);
        if (!log.empty()) {
            EXPECT_TRUE(JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString())
                            .save(log));
        }
        SessionController &c = rig.launch();
        // The callback reads the clock at the time of the call, so later changes to rig.clock
        // reach Intents without building it again.
        intents = std::make_unique<Intents>(c, [this] { return rig.clock; });
        return c;
    }
    // Valid after launch(), which creates the controller.
    SessionController &c() { return *rig.controller; }
    bool idle() { return !c().state().isActive(); }
};

QString text(const IntentReply &reply) {
    return reply ? *reply : reply.error().message;
}

// Gives nullopt for a success, so comparing with an expected failure also fails when the operation
// went through.
std::optional<IntentFailure> failed(const IntentReply &reply) {
    return reply ? std::nullopt : std::optional(reply.error().failure);
}

QStringList names(const std::vector<TimelineItem> &items) {
    QStringList out;
    for (const TimelineItem &t : items)
        out << t.name;
    return out;
}

} // namespace

TEST(Intents, StartRunsTheNamedTimelineFromItsFirstStepAndSelectsIt) {
    Rig r;
    r.launch();
    // Another timeline is selected first, so the check below proves that starting changed the
    // selection.
    r.c().select(r.gentle);
    const IntentReply reply = r.intents->startTimeline(r.strict.id);
    EXPECT_EQ(text(reply), QStringLiteral("Started Sleep deeply."));
    EXPECT_EQ(r.c().selectedRoutineID(), r.strict.id);
    EXPECT_EQ(r.c().state().phase, Phase(phase::Focus{0}));
}

// The random id stands for a timeline no longer in the library. The selected one is the last of
// the three, so falling back to the first would answer "Started Deep Work." and fail.
TEST(Intents, StartOfADeletedTimelineOrNoneStartsTheSelectedOne) {
    for (const std::optional<Uuid> id : {std::optional(Uuid::random()), std::optional<Uuid>()}) {
        Rig r;
        r.launch();
        r.c().select(r.firm);
        EXPECT_EQ(text(r.intents->startTimeline(id)), QStringLiteral("Started Dee."));
        EXPECT_FALSE(r.idle());
    }
}

TEST(Intents, StartRefusals) {
    {
        SCOPED_TRACE("busy while a timeline runs, also while it is paused");
        Rig r;
        r.launch();
        ASSERT_TRUE(r.intents->startTimeline(std::nullopt));
        EXPECT_EQ(failed(r.intents->startTimeline(r.strict.id)), IntentFailure::busy);
        // The idle event pauses the running timeline, and a paused one still counts as busy.
        r.c().send(ev::UserIdle{at(9, 1)});
        ASSERT_TRUE(std::holds_alternative<phase::Paused>(r.c().state().phase));
        const IntentReply reply = r.intents->startTimeline(std::nullopt);
        EXPECT_EQ(failed(reply), IntentFailure::busy);
        EXPECT_EQ(text(reply), QStringLiteral("A timeline is already running."));
    }
    {
        SCOPED_TRACE("a selected timeline without steps");
        Rig r;
        // Having no steps gives noTimeline, which differs from the notStarted of a timeline that
        // has steps but cannot run.
        Routine empty =
            Routine::make(Uuid::random(), "Empty", "leaf", {}, false, Strictness::gentle);
        r.launch({empty});
        const IntentReply reply = r.intents->startTimeline(empty.id);
        EXPECT_EQ(failed(reply), IntentFailure::noTimeline);
        EXPECT_EQ(text(reply), QStringLiteral("There is no timeline to start."));
    }
    {
        SCOPED_TRACE("a step whose block was deleted");
        Rig r;
        Routine broken = r.make("Broken", Strictness::gentle);
        // The step names its block in two places. The kind gets an id that no seeded block has,
        // and blockID is cleared, so neither leads to a block.
        broken.steps[0].kind = stepkind::Focus{Uuid::random()};
        broken.steps[0].blockID = std::nullopt;
        r.launch({r.gentle, broken});
        const IntentReply reply = r.intents->startTimeline(broken.id);
        EXPECT_EQ(failed(reply), IntentFailure::notStarted);
        EXPECT_EQ(text(reply),
                  QStringLiteral("The timeline did not start. Open Orvane to see why."));
        // The selection moves to the timeline even though the start fails, while the controller
        // stays idle.
        EXPECT_EQ(r.c().selectedRoutineID(), broken.id);
        EXPECT_TRUE(r.idle());
    }
}

TEST(Intents, StopAnswersByStrictness) {
    {
        Rig r;
        r.launch();
        // The log's size is kept to show that stopping with nothing running adds no entry.
        const qsizetype before = qsizetype(r.c().log().size());
        EXPECT_EQ(text(r.intents->stopTimeline()), QStringLiteral("Nothing is running."));
        EXPECT_EQ(qsizetype(r.c().log().size()), before);
    }
    {
        Rig r;
        r.launch();
        ASSERT_TRUE(r.intents->startTimeline(r.gentle.id));
        EXPECT_EQ(text(r.intents->stopTimeline()), QStringLiteral("Stopped."));
        EXPECT_TRUE(r.idle());
    }
    {
        Rig r;
        r.launch();
        ASSERT_TRUE(r.intents->startTimeline(r.strict.id));
        EXPECT_EQ(text(r.intents->stopTimeline()),
                  QStringLiteral("This timeline is strict. Use the emergency exit in Orvane."));
        // A refused stop leaves the strict timeline in its first step.
        EXPECT_EQ(r.c().state().phase, Phase(phase::Focus{0}));
    }
    {
        SCOPED_TRACE("the first 30 seconds of a firm timeline's pending break");
        Rig r;
        r.launch();
        ASSERT_TRUE(r.intents->startTimeline(r.firm.id));
        // By 9:25 the 25 minute focus step is over, and the break at index 1 is pending.
        r.rig.tickAt(at(9, 25));
        ASSERT_EQ(r.c().state().phase, Phase(phase::BreakPending{1}));
        // Just the clock moves here, without a tick, so the break stays pending. At 10 seconds a
        // firm timeline refuses with the strict text; at 31 seconds, past the first 30, the same
        // call stops it.
        r.rig.clock = at(9, 25, 10);
        EXPECT_EQ(text(r.intents->stopTimeline()),
                  QStringLiteral("This timeline is strict. Use the emergency exit in Orvane."));
        r.rig.clock = at(9, 25, 31);
        EXPECT_EQ(text(r.intents->stopTimeline()), QStringLiteral("Stopped."));
    }
}

TEST(Intents, SkipBreakAlwaysAnswersDone) {
    Rig r;
    r.launch();
    EXPECT_EQ(text(r.intents->skipBreak()), QStringLiteral("Done."));
    ASSERT_TRUE(r.intents->startTimeline(r.gentle.id));
    EXPECT_EQ(text(r.intents->skipBreak()), QStringLiteral("Done."));
    // Skipping is answered with "Done." even when there is no break, so the phase is what shows
    // that the focus step was left alone.
    EXPECT_EQ(r.c().state().phase, Phase(phase::Focus{0})) << "a focus block goes on";
}

TEST(Intents, WeeklyReportNamesTheFirstThreeBlocksByTime) {
    Rig r;
    std::vector<Profile> blocks;
    std::vector<SessionLogEntry> log;
    // Friday 18 December; the week began on Monday the 14th.
    const Date monday = makeUTCDate(2026, 12, 14, 8, 0, 0);
    // 200 minutes reads as 3 h 20 min, 90 as 1 h 30 min and 60 as 1 h with no minutes part. Calls
    // and Admin come fourth and fifth and are left out.
    const std::vector<std::pair<const char *, double>> spent{{"Writing", 200 * 60},
                                                             {"Reading", 90 * 60},
                                                             {"Email", 60 * 60},
                                                             {"Calls", 30 * 60},
                                                             {"Admin", 10 * 60}};
    for (const auto &[name, seconds] : spent) {
        SessionLogEntry e;
        e.id = Uuid::random();
        e.profileID = Uuid::random();
        e.blockID = e.profileID;
        e.blockName = name;
        e.startedAt = monday;
        e.endedAt = monday + std::chrono::microseconds(std::int64_t(seconds * 1e6));
        log.push_back(e);
    }
    // A copy of the Writing entry, with the same block, moved to 10 December. Were its 20 hours
    // counted, Writing would read 23 h 20 min.
    SessionLogEntry lastWeek = log[0];
    lastWeek.id = Uuid::random();
    lastWeek.startedAt = makeUTCDate(2026, 12, 10, 8, 0, 0);
    lastWeek.endedAt = lastWeek.startedAt + std::chrono::hours(20);
    log.push_back(lastWeek);
    r.launch({}, log);
    EXPECT_EQ(text(r.intents->weeklyReport()),
              QStringLiteral("This week: 3 h 20 min Writing, 1 h 30 min Reading, 1 h Email."));
}

TEST(Intents, WeeklyReportRoundsHalvesUpAndShowsAtLeastAMinute) {
    Rig r;
    const Date monday = makeUTCDate(2026, 12, 14, 8, 0, 0);
    std::vector<SessionLogEntry> log;
    // 90 seconds is 1.5 minutes and rounds up to 2. 20 seconds would round to 0 and is shown as 1.
    for (const auto &[name, seconds] :
         std::vector<std::pair<const char *, int>>{{"Long", 90}, {"Short", 20}}) {
        SessionLogEntry e;
        e.id = Uuid::random();
        e.profileID = Uuid::random();
        e.blockName = name;
        e.startedAt = monday;
        e.endedAt = monday + std::chrono::seconds(seconds);
        log.push_back(e);
    }
    r.launch({}, log);
    EXPECT_EQ(text(r.intents->weeklyReport()),
              QStringLiteral("This week: 2 min Long, 1 min Short."));
}

// No log is seeded, so there is nothing to add up and the report is a sentence of its own.
TEST(Intents, WeeklyReportOfAnEmptyWeek) {
    Rig r;
    r.launch();
    EXPECT_EQ(text(r.intents->weeklyReport()), QStringLiteral("No blocks this week yet."));
}

TEST(Intents, TimelineQueries) {
    Rig r;
    r.launch();
    using ::testing::ElementsAre;
    EXPECT_THAT(names(r.intents->timelines(QStringLiteral("deep"))),
                ElementsAre(QStringLiteral("Deep Work"), QStringLiteral("Sleep deeply")));
    // An empty search text matches all the timelines, in library order.
    EXPECT_THAT(names(r.intents->timelines(QString())),
                ElementsAre(QStringLiteral("Deep Work"), QStringLiteral("Sleep deeply"),
                            QStringLiteral("Dee")));
    EXPECT_TRUE(r.intents->timelines(QStringLiteral("nothing")).empty());
    // Library order, whatever the order asked; unknown ids dropped.
    EXPECT_THAT(names(r.intents->timelinesById({r.firm.id, Uuid::random(), r.gentle.id})),
                ElementsAre(QStringLiteral("Deep Work"), QStringLiteral("Dee")));
}
