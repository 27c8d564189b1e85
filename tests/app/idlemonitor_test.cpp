/*
 * Drives an idle monitor through sequences of idle readings, sleeps, locks and returns, then
 * compares the events it sends, the log lines it writes and the away state it ends in. The table
 * cases go through a fixture that turns each step into a call on the monitor and each event back
 * into a short string. Time comes from a hand-set clock that stays still throughout, so an
 * absence's start can be compared exactly. The last test leaves the monitor out and checks only
 * how a chain of idle sources picks its answer.
 */
#include "platform/services/idlemonitor.h"

#include "app/servicestest_support.h"
#include "fakes/fakeidletimesource.h"

#include <gtest/gtest.h>

#include <variant>

using namespace orvane::app;
using orvane::app::test::FakeIdleTimeSource;
using orvane::app::test::ManualClock;
using orvane::app::test::TestLog;

namespace {

// One thing that happens to the monitor.
struct Poll {
    std::optional<double> idle; // none: the idle time cannot be read
};
struct Away {
    AwayReason reason;
};
struct Back {
    BackReason reason;
};
struct Detect {
    bool on;
};
using Step = std::variant<Poll, Away, Back, Detect>;

// The monitor is declared after the clock and the log it is built from, so it is destroyed before
// them. The listener keeps a pointer to this object, so a fixture has to stay where it was
// constructed.
struct Fixture {
    ManualClock clock;
    TestLog log;
    // Borrowed: the monitor takes ownership in the constructor. Tests use this pointer to set the
    // next answer and to count reads, so it must not be used once the monitor is gone.
    FakeIdleTimeSource *source = nullptr;
    std::unique_ptr<IdleMonitor> monitor;
    // "userIdle(-420s)" (since, relative to the clock), "userReturned".
    QStringList events;

    Fixture() {
        auto s = std::make_unique<FakeIdleTimeSource>();
        // The raw pointer has to be taken before the move two lines below, which leaves s empty.
        source = s.get();
        monitor = std::make_unique<IdleMonitor>(std::move(s), clock.function(), log.log());
        monitor->setEventListener([this](const orvane::SessionEvent &e) { record(e); });
    }

    // The start of an absence is written relative to the clock: a reading of 420 s puts it 420 s
    // before now and gives -420, while a lock starts at the present moment and gives 0. Any other
    // event adds a string that no expected list contains, so the comparison fails instead of
    // passing over it.
    void record(const orvane::SessionEvent &e) {
        if (const auto *idle = std::get_if<orvane::ev::UserIdle>(&e))
            events << QStringLiteral("userIdle(%1s)")
                          .arg(orvane::secondsBetween(clock.now(), idle->since));
        else if (std::holds_alternative<orvane::ev::UserReturned>(e))
            events << QStringLiteral("userReturned");
        else
            events << QStringLiteral("unexpected event");
    }

    // The visitor needs an overload for each alternative of Step, so a new kind of step does not
    // compile until it is handled here.
    void run(const Step &step) {
        struct Runner {
            Fixture &f;
            void operator()(const Poll &p) const {
                // The answer is set before the check, because the check is what reads the source.
                // Unless the source is deferred, the answer is handled before run returns.
                f.source->seconds = p.idle;
                f.monitor->checkInput();
            }
            void operator()(const Away &a) const { f.monitor->away(a.reason); }
            void operator()(const Back &b) const { f.monitor->back(b.reason); }
            void operator()(const Detect &d) const { f.monitor->setDetectsInputIdle(d.on); }
        };
        std::visit(Runner{*this}, step);
    }

    // Keeps only the monitor's own lines, so other categories in the shared log cannot upset the
    // exact comparisons.
    QStringList idleLines() { return log.lines().filter(QStringLiteral("[idle]")); }
};

struct Scenario {
    const char *name;
    std::vector<Step> steps;
    QStringList events;
    QStringList logLines;
};

QString info(const char *message) {
    return QStringLiteral("INFO  [idle] ") + QString::fromUtf8(message);
}

} // namespace

// Two limits apply: 420 s or more without input starts an absence, and less than 15 s ends one.
// Readings in between keep the current state, so 419.9 leaves the user present and 15 leaves them
// away.
TEST(IdleMonitor, FollowsInputSleepAndLockAsTheStateTableSays) {
    const auto locked = Away{AwayReason::screenLocked};
    const auto unlocked = Back{BackReason::screenUnlocked};
    // The expected lists are complete, so a step that should say nothing is tested by its missing
    // entry. In the case with sleep, screen sleep and lock, five steps give just two events: the
    // first sleep starts the absence, the next two find the user already away, the first wake ends
    // it and the second finds nobody away.
    const std::vector<Scenario> scenarios{
        {"exactly 420 s without input is away, since the last input",
         {Poll{419.9}, Poll{420}},
         {QStringLiteral("userIdle(-420s)")},
         {info("Away: no input for 420s")}},
        {"the seconds in the line are truncated",
         {Poll{1000.9}},
         {QStringLiteral("userIdle(-1000.9s)")},
         {info("Away: no input for 1000s")}},
        {"input under 15 s brings the user back; 15 s does not",
         {Poll{500}, Poll{15}, Poll{14.9}},
         {QStringLiteral("userIdle(-500s)"), QStringLiteral("userReturned")},
         {info("Away: no input for 500s"), info("Back: input again")}},
        {"without input detection no stretch counts, but a lock does",
         {Detect{false}, Poll{100000}, locked},
         {QStringLiteral("userIdle(0s)")},
         {info("Away: screen locked")}},
        {"input after a lock brings the user back; the unlock then says nothing",
         {locked, Poll{3}, unlocked},
         {QStringLiteral("userIdle(0s)"), QStringLiteral("userReturned")},
         {info("Away: screen locked"), info("Back: input again")}},
        {"a lock while already away says nothing",
         {Poll{430}, locked},
         {QStringLiteral("userIdle(-430s)")},
         {info("Away: no input for 430s")}},
        {"wake and unlock while present say nothing",
         {Back{BackReason::computerWoke}, unlocked, Poll{2}},
         {},
         {}},
        {"sleep, screen sleep and lock: only the first counts; wake ends it",
         {Away{AwayReason::computerSleeps}, Away{AwayReason::screenSleeps}, locked,
          Back{BackReason::computerWoke}, Back{BackReason::computerWoke}},
         {QStringLiteral("userIdle(0s)"), QStringLiteral("userReturned")},
         {info("Away: computer sleeps"), info("Back: computer woke")}},
        {"screen sleep while present",
         {Away{AwayReason::screenSleeps}, unlocked},
         {QStringLiteral("userIdle(0s)"), QStringLiteral("userReturned")},
         {info("Away: screen sleeps"), info("Back: screen unlocked")}},
        {"turning input detection off while away leaves the user away until input",
         {Poll{600}, Detect{false}, Poll{700}, Poll{1}},
         {QStringLiteral("userIdle(-600s)"), QStringLiteral("userReturned")},
         {info("Away: no input for 600s"), info("Back: input again")}},
    };
    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.name);
        // A new fixture for each scenario, so no away state, event or log line carries over.
        Fixture f;
        for (const Step &step : s.steps)
            f.run(step);
        EXPECT_EQ(f.events, s.events);
        EXPECT_EQ(f.idleLines(), s.logLines);
        // Events alternate between leaving and returning, starting from present, so an odd count
        // means away: one event is away, none or two is present.
        EXPECT_EQ(f.monitor->isAway(), s.events.size() % 2 == 1);
    }
}

// Idle time that cannot be read is unknown, not "just now": it must neither end a lock or
// sleep nor start an absence, and the log says once that it cannot be read.
TEST(IdleMonitor, UnreadableIdleTimeNeitherEndsNorStartsAnAbsence) {
    Fixture f;
    f.run(Away{AwayReason::screenLocked});
    // The first failed reading logs the warning and the second adds nothing; neither ends the
    // lock.
    f.run(Poll{std::nullopt});
    f.run(Poll{std::nullopt});
    EXPECT_TRUE(f.monitor->isAway());
    f.run(Back{BackReason::screenUnlocked});
    // Still unreadable after the unlock, so the user stays present and no further warning is
    // written.
    f.run(Poll{std::nullopt});
    EXPECT_FALSE(f.monitor->isAway());
    // A good reading logs the recovery and also arms the warning again, which is why the failure
    // on the next line is reported a second time.
    f.run(Poll{2});
    // NaN counts as unreadable too. It compares false with both limits, so it needs to be caught
    // as a value of its own.
    f.run(Poll{std::numeric_limits<double>::quiet_NaN()});

    EXPECT_EQ(f.events,
              (QStringList{QStringLiteral("userIdle(0s)"), QStringLiteral("userReturned")}));
    const QString cannot =
        QStringLiteral("WARN  [idle] Idle time cannot be read (fake): time without input does "
                       "not count as away");
    EXPECT_EQ(f.idleLines(),
              (QStringList{info("Away: screen locked"), cannot, info("Back: screen unlocked"),
                           info("Idle time can be read again (fake)"), cannot}));
}

TEST(IdleMonitor, DeliversEventsFromBeforeTheListenerInOrder) {
    ManualClock clock;
    TestLog log;
    auto source = std::make_unique<FakeIdleTimeSource>();
    IdleMonitor monitor(std::move(source), clock.function(), log.log());
    // Both changes happen while nobody listens, so the monitor has to keep the events itself.
    monitor.away(AwayReason::screenLocked);
    monitor.back(BackReason::screenUnlocked);

    std::vector<orvane::SessionEvent> got;
    monitor.setEventListener([&](const orvane::SessionEvent &e) { got.push_back(e); });
    // The kept events arrive during the setEventListener call, with no further step needed. The
    // size is asserted because the next lines index the vector.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0] == orvane::SessionEvent(orvane::ev::UserIdle{clock.now()}));
    EXPECT_TRUE(got[1] == orvane::SessionEvent(orvane::ev::UserReturned{}));
}

// A slow source (a bus call) must not pile up readings, and an answer that arrives after the
// state changed is judged on the state it finds.
TEST(IdleMonitor, ReadsOnceWhileAnAnswerIsOnItsWay) {
    Fixture f;
    // From here the source holds its answers back until answerAll, so the time between a question
    // and its answer can be tested.
    f.source->deferred = true;
    f.source->seconds = 3;
    f.monitor->away(AwayReason::screenLocked);
    f.monitor->checkInput();
    // The first question is still open, so this check must not ask again: the count stays at 1.
    f.monitor->checkInput();
    EXPECT_EQ(f.source->reads, 1);
    // The held answer of 3 s is below the 15 s limit and ends the lock. Once it has arrived, the
    // next check may read again, which brings the count to 2.
    f.source->answerAll();
    EXPECT_FALSE(f.monitor->isAway());
    f.monitor->checkInput();
    EXPECT_EQ(f.source->reads, 2);
}

TEST(IdleMonitor, FallbackSourceTakesTheFirstUsableAnswer) {
    struct Case {
        const char *name;
        // One entry per source, in the order in which the chain asks them.
        std::vector<std::optional<double>> answers;
        std::optional<double> expected;
    };
    const std::vector<Case> cases{
        {"first answers", {5.0, 9.0}, 5.0},
        {"first cannot read", {std::nullopt, 9.0}, 9.0},
        {"a negative or infinite reading counts as none",
         {-1.0, std::numeric_limits<double>::infinity(), 7.0},
         7.0},
        {"none can read", {std::nullopt, std::nullopt}, std::nullopt},
        {"no sources", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<IdleTimeSource>> sources;
        for (auto a : c.answers) {
            auto s = std::make_unique<FakeIdleTimeSource>();
            s->seconds = a;
            sources.push_back(std::move(s));
        }
        FallbackIdleTimeSource chain(std::move(sources));
        // The outer optional tells whether the callback ran at all, the inner one holds its
        // answer. Without the two levels, a chain that never answers would look the same as one
        // that answers with none, which is what an empty chain must do.
        std::optional<std::optional<double>> got;
        chain.read([&](std::optional<double> s) { got = s; });
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.expected);
    }
}
