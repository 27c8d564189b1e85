/*
 * Checks the figures that Stats derives from a session log and from a list of blocked attempts:
 * daily summaries, streaks, totals per block, attempts in a range and the ranking of apps. Tests
 * describe log items as Entry values, mostly through the small builder functions, and these turn
 * into SessionLogEntry when a log is assembled. The log then goes to a Stats function with a
 * Calendar, which decides where local days and weeks begin. Expected values are either worked out
 * by hand as UTC moments or taken from another Stats function that must agree. Tests share only
 * constants and helpers, so they can run in any order, and random logs use fixed seeds.
 */
#include "orvane/stats/stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace orvane;
using namespace std::chrono;

namespace orvane {
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads have to sit in the
// namespace of the types they print. Inside the anonymous namespace below they would be missed and
// a failure would show the library's fallback output instead.
void PrintTo(const DaySummary &s, std::ostream *os) {
    *os << "{day " << formatISO8601(s.day) << ", focus " << s.focusSeconds << " s, completed "
        << s.completedFocusBlocks << ", breaks " << s.completedBreaks << "/-" << s.skippedBreaks
        << ", exits " << s.emergencyExits << ", reps " << s.reps << ", steps " << s.steps << "}";
}
// Only the number of days is printed, not the split. Two totals that differ just in how byDay
// divides the seconds, or in blockID or symbol, therefore look identical in a failure message.
void PrintTo(const BlockTotal &t, std::ostream *os) {
    *os << "{" << t.id << " " << t.name.value_or("-") << " " << toString(t.kind) << " " << t.seconds
        << " s, " << t.runs << " runs, " << t.byDay.size() << " days}";
}
void PrintTo(const AppAttemptCount &c, std::ostream *os) {
    *os << "{" << c.bundleID << " \"" << c.appName << "\" x" << c.count << "}";
}
} // namespace orvane

namespace {

// A text that does not parse is reported as a failure, yet the caller still gets a default Date
// and runs on. ASSERT_TRUE is no option here, because GoogleTest's fatal assertions need a
// function that returns void.
Date at(const char *text) {
    auto d = parseISO8601(text);
    EXPECT_TRUE(d) << text;
    return d.value_or(Date{});
}

// An unknown zone name fails the test and falls back to UTC, so on a machine without time zone
// data expect further mismatches after this first message. The first weekday matters only to tests
// that ask for weeks.
Calendar zone(const char *name, weekday first = Monday) {
    auto c = Calendar::named(name, first);
    EXPECT_TRUE(c) << name;
    return c ? *c : Calendar::utc(first);
}

// These are dereferenced while static objects are initialised, with no check for an empty result,
// so the literals must stay well-formed UUIDs.
const Uuid writing = *Uuid::parse("11111111-1111-4111-8111-111111111111");
const Uuid reading = *Uuid::parse("22222222-2222-4222-8222-222222222222");

// Plain description of one log item, with defaults so that a test names just what its rule depends
// on. Unless a test changes it, the profile is the same everywhere, which puts focus entries
// without a block id into one group in byBlock.
struct Entry {
    BlockKind kind = BlockKind::focus;
    Outcome outcome = Outcome::completed;
    Date start;
    // A length rather than an end time. The conversion below adds it to start, so a negative value
    // yields an entry that ends before it began, as several tests want.
    Seconds seconds = 1500;
    std::optional<MovementResult> movement;
    std::optional<Uuid> blockID;
    std::optional<std::string> name;
    std::optional<std::string> symbol;
    Uuid profileID = writing;

    // Left implicit so that initializer lists, push_back and iterator ranges of Entry can fill a
    // vector of SessionLogEntry directly. Each conversion draws a new random id, so putting the
    // same Entry into a log twice gives two separate entries rather than a duplicate.
    operator SessionLogEntry() const {
        return SessionLogEntry{.id = Uuid::random(),
                               .profileID = profileID,
                               .device = DeviceKind::mac,
                               .startedAt = start,
                               .endedAt = addSeconds(start, seconds),
                               .kind = kind,
                               .outcome = outcome,
                               .movement = movement,
                               .blockID = blockID,
                               .blockName = name,
                               .blockSymbol = symbol};
    }
};

std::vector<SessionLogEntry> logOf(std::initializer_list<Entry> entries) {
    return {entries.begin(), entries.end()};
}

// Block id, name, symbol and profile keep their defaults here. Tests that need them set the fields
// on the returned Entry before it is converted.
Entry entry(BlockKind kind, Date start, Outcome outcome = Outcome::completed,
            Seconds seconds = 1500, std::optional<MovementResult> movement = std::nullopt) {
    Entry e;
    e.kind = kind;
    e.outcome = outcome;
    e.start = start;
    e.seconds = seconds;
    e.movement = movement;
    return e;
}

// Takes no length, so callers that have a text and also need a length use the overload above with
// at(), or focus().
Entry entry(BlockKind kind, const char *start, Outcome outcome = Outcome::completed) {
    return entry(kind, at(start), outcome);
}

Entry focus(const char *start, Outcome outcome = Outcome::completed, Seconds seconds = 1500) {
    return entry(BlockKind::focus, at(start), outcome, seconds);
}

Entry moveBreak(const char *start, Outcome outcome = Outcome::completed) {
    return entry(BlockKind::moveBreak, at(start), outcome, 300);
}

// Sets only the two counts and leaves the other fields of the result at their defaults. An empty
// optional means the count was not measured, which is distinct from a measured 0.
MovementResult movement(std::optional<std::int64_t> reps, std::optional<std::int64_t> steps) {
    MovementResult m;
    m.reps = reps;
    m.steps = steps;
    return m;
}

// Every permutation a test cares about: as given, reversed and a few shuffles.
std::vector<std::vector<SessionLogEntry>> orders(std::vector<SessionLogEntry> log) {
    // The first element is the log exactly as given, and the copy is made before anything below
    // reorders it.
    std::vector<std::vector<SessionLogEntry>> out{log};
    std::reverse(log.begin(), log.end());
    out.push_back(log);
    // The seed is fixed so that a failing order comes back on the next run. Each shuffle starts
    // from the previous one, and the result holds five orders in all.
    std::mt19937 random(3);
    for (int i = 0; i < 3; ++i) {
        std::shuffle(log.begin(), log.end(), random);
        out.push_back(log);
    }
    return out;
}

// The text must be the first moment of a local day in the calendar under test, written in UTC.
// That is 00:00Z for UTC but 03:00Z for Sao Paulo on 2018-11-04.
DaySummary emptyDay(const char *start) {
    return DaySummary::empty(at(start));
}

} // namespace

TEST(StatsSummarize, EmptyLogAndFreeBreaksOnly) {
    const Calendar utc = Calendar::utc(Monday);
    EXPECT_TRUE(Stats::summarize({}, utc).empty());
    // A free break adds to no counter but still creates its day. The result is therefore one empty
    // summary, unlike the empty map for an empty log.
    const auto log = logOf({entry(BlockKind::freeBreak, "2024-05-02T10:00:00Z")});
    const auto days = Stats::summarize(log, utc);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days.begin()->second, emptyDay("2024-05-02T00:00:00Z"));
    EXPECT_EQ(days.begin()->first, at("2024-05-02T00:00:00Z"));
}

// What one entry adds to its day, by kind and outcome.
TEST(StatsSummarize, EachKindAndOutcome) {
    struct Case {
        const char *rule;
        Entry entry;
        DaySummary expected;
    };
    const Date start = at("2024-05-02T10:00:00Z");
    const DaySummary empty = emptyDay("2024-05-02T00:00:00Z");
    // Builds the expectation from a fresh copy of the empty day, so each case states only what
    // changes. Since whole summaries are compared, a counter that moves without being named in the
    // case fails too.
    auto with = [&](auto change) {
        DaySummary s = empty;
        change(s);
        return s;
    };
    // The movement has its own length of 90 s beside the entry's 1500 s. Neither may turn up in
    // focusSeconds when the break is completed.
    MovementResult moved = movement(12, 340);
    moved.seconds = 90;
    const Case cases[] = {
        {"completed focus counts its time and a block",
         entry(BlockKind::focus, start, Outcome::completed, 1500),
         with([](DaySummary &s) { s.focusSeconds = 1500, s.completedFocusBlocks = 1; })},
        {"stopped focus counts its time only",
         entry(BlockKind::focus, start, Outcome::stopped, 600.5),
         with([](DaySummary &s) { s.focusSeconds = 600.5; })},
        {"skipped and interrupted focus count their time only",
         entry(BlockKind::focus, start, Outcome::interrupted, 60),
         with([](DaySummary &s) { s.focusSeconds = 60; })},
        {"focus ending before its start adds no time",
         entry(BlockKind::focus, start, Outcome::completed, -90),
         with([](DaySummary &s) { s.completedFocusBlocks = 1; })},
        {"emergency exit from focus", entry(BlockKind::focus, start, Outcome::emergencyExit, 30),
         with([](DaySummary &s) { s.focusSeconds = 30, s.emergencyExits = 1; })},
        {"completed movement break adds its reps and steps, never its seconds",
         entry(BlockKind::moveBreak, start, Outcome::completed, 1500, moved),
         with([](DaySummary &s) { s.completedBreaks = 1, s.reps = 12, s.steps = 340; })},
        {"completed movement break without movement",
         entry(BlockKind::moveBreak, start, Outcome::completed, 1500),
         with([](DaySummary &s) { s.completedBreaks = 1; })},
        {"a movement lacking steps counts them as 0",
         entry(BlockKind::longBreak, start, Outcome::completed, 1500, movement(5, std::nullopt)),
         with([](DaySummary &s) { s.completedBreaks = 1, s.reps = 5; })},
        {"short break counts as a movement break",
         entry(BlockKind::shortBreak, start, Outcome::completed, 1500),
         with([](DaySummary &s) { s.completedBreaks = 1; })},
        {"skipped movement break",
         entry(BlockKind::moveBreak, start, Outcome::skipped, 1500, moved),
         with([](DaySummary &s) { s.skippedBreaks = 1; })},
        {"emergency exit from a movement break",
         entry(BlockKind::longBreak, start, Outcome::emergencyExit, 1500),
         with([](DaySummary &s) { s.emergencyExits = 1; })},
        {"stopped movement break only makes its day",
         entry(BlockKind::moveBreak, start, Outcome::stopped, 1500, moved), empty},
        {"completed free break only makes its day",
         entry(BlockKind::freeBreak, start, Outcome::completed, 1500), empty},
        {"free break exit only makes its day",
         entry(BlockKind::freeBreak, start, Outcome::emergencyExit, 1500), empty},
    };
    const Calendar utc = Calendar::utc(Monday);
    for (const Case &c : cases) {
        const std::vector<SessionLogEntry> log{c.entry};
        const auto days = Stats::summarize(log, utc);
        // Fatal on purpose: the next line dereferences begin(), which is not allowed on an empty
        // map.
        ASSERT_EQ(days.size(), 1u) << c.rule;
        EXPECT_EQ(days.begin()->second, c.expected) << c.rule;
        EXPECT_EQ(Stats::summary(start, log, utc), c.expected) << c.rule;
    }
}

// An entry counts on the local day it started, however long that day is.
TEST(StatsSummarize, CountsOnTheLocalDayItStarted) {
    struct Case {
        const char *rule;
        const char *zone;
        const char *start;
        const char *dayStart;
    } cases[] = {
        {"past midnight stays on the first day", "Europe/Berlin", "2024-05-02T21:50:00Z",
         "2024-05-01T22:00:00Z"},
        {"00:30 after the 23-hour day", "Europe/Berlin", "2024-03-31T22:30:00Z",
         "2024-03-31T22:00:00Z"},
        {"23:30 on the 23-hour day", "Europe/Berlin", "2024-03-31T21:30:00Z",
         "2024-03-30T23:00:00Z"},
        {"23:30 on the 25-hour day", "Europe/Berlin", "2024-10-27T22:30:00Z",
         "2024-10-26T22:00:00Z"},
        {"00:30 after the 25-hour day", "Europe/Berlin", "2024-10-27T23:30:00Z",
         "2024-10-27T23:00:00Z"},
        {"01:30 on the day without a midnight", "America/Sao_Paulo", "2018-11-04T03:30:00Z",
         "2018-11-04T03:00:00Z"},
        {"23:30 the evening before", "America/Sao_Paulo", "2018-11-04T02:30:00Z",
         "2018-11-03T03:00:00Z"},
        {"the repeated 23:30 stays on the 25-hour day", "America/Sao_Paulo", "2019-02-17T02:30:00Z",
         "2019-02-16T02:00:00Z"},
        {"UTC", "UTC", "2024-05-02T23:59:59Z", "2024-05-02T00:00:00Z"},
    };
    for (const auto &c : cases) {
        const Calendar cal = zone(c.zone);
        // Half an hour is long enough to cross midnight. The Berlin entry at 21:50Z starts at
        // 23:50 local and ends at 00:20 the next day, yet all 1800 s must land on the day that
        // began at 22:00Z on May 1.
        const auto log = logOf({focus(c.start, Outcome::completed, 30 * 60)});
        const auto days = Stats::summarize(log, cal);
        ASSERT_EQ(days.size(), 1u) << c.rule;
        EXPECT_EQ(formatISO8601(days.begin()->first), c.dayStart) << c.rule;
        EXPECT_EQ(days.begin()->second.focusSeconds, 1800) << c.rule;
        // Any moment of that day finds the same summary.
        const DaySummary one = Stats::summary(at(c.start), log, cal);
        EXPECT_EQ(one, days.begin()->second) << c.rule;
        EXPECT_EQ(Stats::summary(at(c.dayStart), log, cal), one) << c.rule;
        // The moment before the day began is another day, with nothing on it.
        const Date before = at(c.dayStart) - microseconds{1};
        // The expected day comes from the calendar rather than from subtracting 24 hours, because
        // the day before may last 23 or 25 hours.
        EXPECT_EQ(Stats::summary(before, log, cal), DaySummary::empty(cal.startOfDay(before)))
            << c.rule;
    }
}

TEST(StatsSummarize, DoesNotDependOnTheLogOrder) {
    const Calendar berlin = zone("Europe/Berlin");
    std::vector<SessionLogEntry> log;
    // Odd microsecond lengths make a sum of doubles depend on the order of its terms.
    Date t = at("2024-10-20T06:00:00Z");
    for (int i = 0; i < 400; ++i) {
        // Outcomes cycle through the underlying values 0 to 4, while the factor 7919 scatters the
        // microseconds. For i = 2 the length is 0.1 + 0.000838 + 2469.135782 = 2469.23662 s. The
        // start given here is a placeholder that the next line replaces.
        Entry e = focus("2024-10-20T06:00:00Z", static_cast<Outcome>(i % 5),
                        0.1 + 1e-6 * (i * 7919 % 1000) + (i % 3) * 1234.567891);
        e.start = t;
        if (i % 4 == 1) {
            e.kind = BlockKind::moveBreak;
            e.movement = movement(i, 3 * i);
        }
        log.push_back(e);
        // About eight entries fall on each day, so a day's focus time has several terms whose
        // order can matter. The run also passes the end of summer time on 2024-10-27.
        t = addSeconds(t, 3 * 3600 + 17.000003);
    }
    const auto expected = Stats::summarize(log, berlin);
    // 400 steps of roughly 10817 s cover about 50 days. The bound makes sure the comparison below
    // works on many days and not on a nearly empty map.
    EXPECT_GT(expected.size(), 40u);
    for (const auto &order : orders(log)) {
        // EXPECT_EQ compares the sums exactly, with no tolerance. Adding the doubles in log order
        // would not be enough to pass; the total has to come out the same for every order tried
        // here.
        EXPECT_EQ(Stats::summarize(order, berlin), expected);
        for (const auto &[start, summary] : expected)
            ASSERT_EQ(Stats::summary(start, order, berlin), summary);
    }
}

TEST(StatsSummary, DayWithoutEntries) {
    const Calendar saoPaulo = zone("America/Sao_Paulo");
    // The entries lie on the days on either side of November 4, so picking a neighbouring day by
    // mistake would show up as a non-empty summary.
    const auto log = logOf({focus("2018-11-03T12:00:00Z"), moveBreak("2018-11-05T12:00:00Z")});
    EXPECT_EQ(Stats::summary(at("2018-11-04T15:00:00Z"), log, saoPaulo),
              emptyDay("2018-11-04T03:00:00Z"));
    EXPECT_EQ(Stats::summary(at("2018-11-04T15:00:00Z"), {}, saoPaulo),
              emptyDay("2018-11-04T03:00:00Z"));
}

TEST(StatsSummary, HugeValuesSaturate) {
    const Calendar utc = Calendar::utc(Monday);
    Entry big = moveBreak("2024-05-02T10:00:00Z");
    big.movement = movement(INT64_MAX, INT64_MIN);
    // The entry with the extreme counts goes in twice, so a plain sum would overflow, which is
    // undefined for signed integers. Reps must stop at the maximum and steps at the minimum. The
    // third break carries no movement and must still be counted.
    const std::vector<SessionLogEntry> log{big, big, moveBreak("2024-05-02T11:00:00Z")};
    const DaySummary s = Stats::summary(at("2024-05-02T10:00:00Z"), log, utc);
    EXPECT_EQ(s.reps, INT64_MAX);
    EXPECT_EQ(s.steps, INT64_MIN);
    EXPECT_EQ(s.completedBreaks, 3);
}

TEST(StatsStreak, Rules) {
    struct Case {
        const char *rule;
        const char *zone;
        std::vector<Entry> log;
        const char *today;
        std::int64_t expected;
    };
    using O = Outcome;
    // Counting walks back from today. In the first non-trivial case May 10, 9 and 8 each have a
    // completed break and May 7 has only focus, so the answer is 3 and the break on May 6 is never
    // reached. Today is treated leniently: without a completed break it adds nothing but does not
    // end the streak, whereas any earlier day must have a completed break and no skipped one.
    const Case cases[] = {
        {"empty log", "UTC", {}, "2024-05-10T12:00:00Z", 0},
        {"today, yesterday and the day before; nothing three days ago",
         "UTC",
         {moveBreak("2024-05-10T09:00:00Z"), moveBreak("2024-05-09T09:00:00Z"),
          moveBreak("2024-05-08T09:00:00Z"), focus("2024-05-07T09:00:00Z"),
          moveBreak("2024-05-06T09:00:00Z")},
         "2024-05-10T12:00:00Z",
         3},
        {"nothing yet today: counting starts yesterday",
         "UTC",
         {moveBreak("2024-05-09T09:00:00Z"), moveBreak("2024-05-08T09:00:00Z")},
         "2024-05-10T12:00:00Z",
         2},
        {"a skipped break yesterday beside a completed one, nothing today",
         "UTC",
         {moveBreak("2024-05-09T09:00:00Z"), moveBreak("2024-05-09T10:00:00Z", O::skipped),
          moveBreak("2024-05-08T09:00:00Z")},
         "2024-05-10T12:00:00Z",
         0},
        {"completed today, only focus yesterday",
         "UTC",
         {moveBreak("2024-05-10T09:00:00Z"), focus("2024-05-09T09:00:00Z"),
          moveBreak("2024-05-08T09:00:00Z")},
         "2024-05-10T12:00:00Z",
         1},
        {"a break skipped today neither counts nor breaks",
         "UTC",
         {moveBreak("2024-05-10T09:00:00Z", O::skipped), moveBreak("2024-05-09T09:00:00Z"),
          moveBreak("2024-05-08T09:00:00Z")},
         "2024-05-10T12:00:00Z",
         2},
        {"free breaks and stopped or interrupted breaks keep nothing",
         "UTC",
         {moveBreak("2024-05-10T09:00:00Z"), entry(BlockKind::freeBreak, "2024-05-09T09:00:00Z"),
          moveBreak("2024-05-09T10:00:00Z", O::stopped),
          moveBreak("2024-05-09T11:00:00Z", O::interrupted), moveBreak("2024-05-08T09:00:00Z")},
         "2024-05-10T12:00:00Z",
         1},
        {"emergency exits and focus time play no part",
         "UTC",
         {moveBreak("2024-05-10T09:00:00Z"), focus("2024-05-10T10:00:00Z", O::emergencyExit),
          moveBreak("2024-05-09T09:00:00Z", O::emergencyExit), moveBreak("2024-05-09T10:00:00Z")},
         "2024-05-10T12:00:00Z",
         2},
        {"entries after today (the clock went back) do not count",
         "UTC",
         {moveBreak("2024-05-11T09:00:00Z"), moveBreak("2024-05-12T09:00:00Z")},
         "2024-05-10T12:00:00Z",
         0},
        {"short and long breaks count",
         "UTC",
         {entry(BlockKind::shortBreak, "2024-05-10T09:00:00Z"),
          entry(BlockKind::longBreak, "2024-05-09T09:00:00Z")},
         "2024-05-10T12:00:00Z",
         2},
        {"late evenings across the 25-hour day",
         "Europe/Berlin",
         // 23:30 local each evening; 24-hour steps back from the 28th would miss the 27th.
         {moveBreak("2024-10-26T21:30:00Z"), moveBreak("2024-10-27T22:30:00Z"),
          moveBreak("2024-10-28T22:30:00Z")},
         "2024-10-28T23:00:00Z",
         3},
        {"early mornings across the 23-hour day",
         "Europe/Berlin",
         // 00:30 local each morning.
         {moveBreak("2024-03-29T23:30:00Z"), moveBreak("2024-03-30T23:30:00Z"),
          moveBreak("2024-03-31T22:30:00Z")},
         "2024-04-01T10:00:00Z",
         3},
        {"across the Sao Paulo day that began at 01:00",
         "America/Sao_Paulo",
         {moveBreak("2018-11-03T03:30:00Z"), moveBreak("2018-11-04T03:30:00Z"),
          moveBreak("2018-11-05T02:30:00Z")},
         "2018-11-05T12:00:00Z",
         3},
        {"a break at 23:30 on Nov 3 is not on Nov 4",
         "America/Sao_Paulo",
         {moveBreak("2018-11-03T12:00:00Z"), moveBreak("2018-11-04T02:30:00Z"),
          moveBreak("2018-11-05T02:30:00Z")},
         "2018-11-05T12:00:00Z",
         1},
        {"across the Sao Paulo fall-back at midnight",
         "America/Sao_Paulo",
         {moveBreak("2019-02-16T12:00:00Z"), moveBreak("2019-02-17T12:00:00Z")},
         "2019-02-17T03:00:00Z",
         2},
        {"the day Apia skipped does not break the streak",
         "Pacific/Apia",
         {moveBreak("2011-12-29T20:00:00Z"), moveBreak("2011-12-30T20:00:00Z")},
         "2011-12-30T21:00:00Z",
         2},
    };
    for (const Case &c : cases) {
        const Calendar cal = zone(c.zone);
        // The braces build a vector of SessionLogEntry from the Entry range through the implicit
        // conversion. Log order must not matter, so every rule is tried in all the orders.
        for (const auto &log : orders({c.log.begin(), c.log.end()}))
            EXPECT_EQ(Stats::streak(log, at(c.today), cal), c.expected) << c.rule;
    }
}

TEST(StatsStreak, LongStreakAcrossBothChanges) {
    for (const char *name : {"Europe/Berlin", "America/Sao_Paulo"}) {
        const Calendar cal = zone(name);
        std::vector<SessionLogEntry> log;
        // A break at 00:15 local every day for 400 days; a gap before them.
        std::optional<Date> dayStart = cal.startOfDay(at("2018-01-01T12:00:00Z"));
        for (int i = 0; i < 400; ++i) {
            Entry e = moveBreak("2018-01-01T00:00:00Z");
            // Measured from the first moment of the day. On the Sao Paulo day that opens at 01:00
            // the break is therefore at 01:15, still on the intended day.
            e.start = addSeconds(*dayStart, 15 * 60);
            log.push_back(e);
            // Steps by calendar day, since adding 86400 s would drift by an hour at each clock
            // change. After the loop dayStart is the first day without a break, which the checks
            // below rely on.
            dayStart = cal.startOfDay(*dayStart, 1);
        }
        // Lies a month before the unbroken run. Code that merely counted days with a break would
        // answer 401 instead of 400.
        Entry old = moveBreak("2017-12-01T12:00:00Z");
        log.push_back(old);
        // Goes back one calendar day from the first empty day, to around noon on the last day that
        // has a break.
        const Date today = addSeconds(*cal.startOfDay(*dayStart, -1), 12 * 3600);
        for (const auto &order : orders(log))
            EXPECT_EQ(Stats::streak(order, today, cal), 400) << name;
        // The next day has nothing yet: the streak still stands.
        EXPECT_EQ(Stats::streak(log, addSeconds(*dayStart, 3600), cal), 400) << name;
        // Two days on, yesterday is empty as well as today. Only today is allowed to be empty, so
        // the streak is gone.
        EXPECT_EQ(Stats::streak(log, addSeconds(*dayStart, 86400 * 2), cal), 0) << name;
    }
}

TEST(StatsWeekStart, FollowsTheCalendar) {
    const Calendar sunday = zone("America/Sao_Paulo", Sunday);
    // November 7 is a Wednesday, so the week goes back to Sunday the 4th. That day has no midnight
    // in Sao Paulo and begins at 01:00 local, which is 03:00Z.
    EXPECT_EQ(formatISO8601(Stats::weekStart(at("2018-11-07T12:00:00Z"), sunday)),
              "2018-11-04T03:00:00Z");
    const Calendar monday = zone("Europe/Berlin", Monday);
    // This is 00:00 on Monday, October 21 in Berlin. The first moment of a week must map to itself
    // and not to the week before.
    const Date start = at("2024-10-20T22:00:00Z");
    EXPECT_EQ(Stats::weekStart(start, monday), start);
}

TEST(StatsByBlock, RangeAndLength) {
    const Calendar utc = Calendar::utc(Monday);
    const Date from = at("2024-05-06T00:00:00Z");
    const Date to = at("2024-05-13T00:00:00Z");
    const auto log = logOf({
        focus("2024-05-06T00:00:00Z", Outcome::completed, 100),  // at from: kept
        focus("2024-05-13T00:00:00Z", Outcome::completed, 200),  // at to: dropped
        focus("2024-05-05T23:59:00Z", Outcome::completed, 600),  // began before: dropped whole
        focus("2024-05-12T23:50:00Z", Outcome::completed, 1800), // runs past to: counts whole
        focus("2024-05-07T10:00:00Z", Outcome::completed, 0),    // zero length: dropped
        focus("2024-05-07T11:00:00Z", Outcome::completed, -5),   // negative: dropped
    });
    const auto totals = Stats::byBlock(log, from, to, utc);
    // None of the entries has a block id, but all are focus runs of the same profile, so whatever
    // survives the range and length checks lands in a single total.
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].runs, 2);
    // 100 s from the run that starts exactly at from, plus 1800 s from the run that starts ten
    // minutes before to. The latter is neither clipped at the range's end nor split at midnight,
    // so byDay puts all of it on May 12.
    EXPECT_EQ(totals[0].seconds, 1900);
    const std::map<Date, Seconds> byDay{{at("2024-05-06T00:00:00Z"), 100},
                                        {at("2024-05-12T00:00:00Z"), 1800}};
    EXPECT_EQ(totals[0].byDay, byDay);
    // A range whose end comes before its start yields no totals.
    EXPECT_TRUE(Stats::byBlock(log, to, from, utc).empty());
}

TEST(StatsByBlock, Grouping) {
    const Calendar utc = Calendar::utc(Monday);
    const Uuid block = *Uuid::parse("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");
    auto timed = [](BlockKind kind, const char *start, Seconds seconds) {
        return entry(kind, at(start), Outcome::completed, seconds);
    };
    // Like the other breaks it carries the default profile id, but profile ids group only focus
    // runs. With neither block id nor name it falls under its kind, giving the key "moveBreak".
    auto e1 = timed(BlockKind::moveBreak, "2024-05-06T09:00:00Z", 300);
    auto e2 = timed(BlockKind::freeBreak, "2024-05-06T10:00:00Z", 400);
    auto e3 = timed(BlockKind::freeBreak, "2024-05-06T11:00:00Z", 500);
    e3.name = "Lunch";
    auto e4 = timed(BlockKind::focus, "2024-05-06T12:00:00Z", 600);
    e4.profileID = reading;
    // A run with the block id and a focus run whose profile id is that id share a total,
    // keep the first entry's kind and take the last name and symbol given.
    auto e5 = timed(BlockKind::freeBreak, "2024-05-07T09:00:00Z", 700);
    e5.blockID = block, e5.name = "Old name", e5.symbol = "leaf";
    auto e6 = timed(BlockKind::focus, "2024-05-07T10:00:00Z", 800);
    e6.profileID = block, e6.name = "New name";
    // Its profile is the default one, so it joins the shared total only because the block id takes
    // precedence over the profile id. It has no name or symbol and must not erase those already
    // collected.
    auto e7 = timed(BlockKind::focus, "2024-05-07T11:00:00Z", 900);
    e7.blockID = block;
    const auto totals = Stats::byBlock(logOf({e1, e2, e3, e4, e5, e6, e7}),
                                       at("2024-05-06T00:00:00Z"), at("2024-05-13T00:00:00Z"), utc);
    // Totals come longest first: 2400 s for the shared block (700 + 800 + 900), then 600, 500, 400
    // and 300 s. The checks below index by that order.
    ASSERT_EQ(totals.size(), 5u);
    // The id is written in upper case although the test parsed it from lower case, so it is
    // compared as text here and as a Uuid on the next line.
    EXPECT_EQ(totals[0].id, "AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE");
    EXPECT_EQ(totals[0].blockID, block);
    EXPECT_EQ(totals[0].kind, BlockKind::freeBreak);
    EXPECT_EQ(totals[0].name, "New name");
    EXPECT_EQ(totals[0].symbol, "leaf");
    EXPECT_EQ(totals[0].runs, 3);
    EXPECT_EQ(totals[0].seconds, 2400);
    EXPECT_EQ(totals[1].id, reading.toString());
    // No block id was set on that entry. A focus run without one reports its profile id as the
    // block.
    EXPECT_EQ(totals[1].blockID, reading);
    EXPECT_EQ(totals[2].id, "Lunch");
    EXPECT_EQ(totals[2].blockID, std::nullopt);
    EXPECT_EQ(totals[2].name, "Lunch");
    EXPECT_EQ(totals[3].id, "freeBreak");
    EXPECT_EQ(totals[3].blockID, std::nullopt);
    EXPECT_EQ(totals[3].name, std::nullopt);
    EXPECT_EQ(totals[4].id, "moveBreak");
    EXPECT_EQ(totals[4].kind, BlockKind::moveBreak);
}

TEST(StatsByBlock, DaysAndOrderDoNotDependOnTheLogOrder) {
    const Calendar saoPaulo = zone("America/Sao_Paulo");
    const Uuid a = *Uuid::parse("0000000a-0000-4000-8000-000000000000");
    const Uuid b = *Uuid::parse("0000000b-0000-4000-8000-000000000000");
    const Uuid c = *Uuid::parse("0000000c-0000-4000-8000-000000000000");
    // All runs get the same name so that a name cannot settle a tie. Between a and b only the id
    // is left to decide.
    auto run = [](Uuid block, const char *start, Seconds seconds) {
        Entry e = focus(start, Outcome::completed, seconds);
        e.blockID = block;
        e.name = "Same";
        return e;
    };
    // Run a adds up to 600 + 0.25 + 0.5 = 600.75 s, equal to b. The fractions are exact in binary,
    // so the equality checks on the sums hold without a tolerance.
    const auto log = logOf({
        run(a, "2018-11-03T23:00:00Z", 600),    // 20:00 on the 3rd
        run(a, "2018-11-04T02:30:00Z", 0.25),   // 23:30 on the 3rd
        run(a, "2018-11-04T03:10:00Z", 0.5),    // 01:10 on the 4th
        run(b, "2018-11-04T04:00:00Z", 600.75), // as long as a: ordered by id
        run(c, "2018-11-05T02:00:00Z", 1800),   // the first moment of the 5th
    });
    // The range covers three local days but only 71 hours, because the clocks go forward on the
    // 4th. It starts at midnight at UTC-3 and ends at midnight at UTC-2.
    const Date from = at("2018-11-03T03:00:00Z");
    const Date to = at("2018-11-06T02:00:00Z");
    const auto expected = Stats::byBlock(log, from, to, saoPaulo);
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(expected[0].blockID, c);
    EXPECT_EQ(expected[1].blockID, a);
    EXPECT_EQ(expected[2].blockID, b);
    EXPECT_EQ(expected[1].seconds, expected[2].seconds);
    const std::map<Date, Seconds> aByDay{{at("2018-11-03T03:00:00Z"), 600.25},
                                         {at("2018-11-04T03:00:00Z"), 0.5}};
    EXPECT_EQ(expected[1].byDay, aByDay);
    EXPECT_EQ(expected[0].byDay.begin()->first, at("2018-11-05T02:00:00Z"));
    for (const auto &order : orders(log))
        EXPECT_EQ(Stats::byBlock(order, from, to, saoPaulo), expected);
}

TEST(StatsAttempts, RangeIsClosedAtTheStartAndOpenAtTheEnd) {
    auto attempt = [](const char *time, const char *bundle) {
        return BlockedAttempt{Uuid::random(), at(time), bundle, bundle, std::nullopt};
    };
    // Deliberately not in time order. The expectations below show that filtering keeps the order
    // of the list instead of sorting by time.
    const std::vector<BlockedAttempt> all{
        attempt("2024-05-06T12:00:00Z", "late"), attempt("2024-05-06T00:00:00Z", "at.from"),
        attempt("2024-05-05T23:59:59Z", "before"), attempt("2024-05-07T00:00:00Z", "at.to"),
        attempt("2024-05-06T08:00:00Z", "early")};
    const auto bundles = [](const std::vector<BlockedAttempt> &list) {
        std::vector<std::string> out;
        for (const auto &a : list)
            out.push_back(a.bundleID);
        return out;
    };
    const Date from = at("2024-05-06T00:00:00Z");
    EXPECT_EQ(bundles(Stats::attempts(all, from, at("2024-05-07T00:00:00Z"))),
              (std::vector<std::string>{"late", "at.from", "early"}));
    // Without an end the range is open, so the attempt at the earlier limit is now kept.
    EXPECT_EQ(bundles(Stats::attempts(all, from, std::nullopt)),
              (std::vector<std::string>{"late", "at.from", "at.to", "early"}));
    EXPECT_TRUE(Stats::attempts({}, from, std::nullopt).empty());
}

TEST(StatsTopApps, CountsAndOrder) {
    struct Case {
        const char *rule;
        std::vector<std::pair<const char *, const char *>> attempts; // bundle id, name
        std::vector<AppAttemptCount> expected;
        std::vector<AppAttemptCount> reversed = {}; // when it differs from expected
    };
    // Names rank by Unicode scalar value after composition. U+1F600 starts with the unit D83D in
    // UTF-16, below FFFD, so comparing UTF-16 units would put the emoji first, while by scalar
    // value it comes last. The two spellings of é compose to the same name, which leaves the
    // bundle id to decide. The bytes FF FE can never occur in valid UTF-8; such a name must still
    // be ranked and returned unchanged.
    const Case cases[] = {
        {"no attempts", {}, {}},
        {"a bundle keeps the name of its first attempt",
         {{"org.chat", "Chat"}, {"org.chat", "Chat Beta"}, {"org.chat", "Chat Beta"}},
         {{"org.chat", "Chat", 3}},
         {{"org.chat", "Chat Beta", 3}}},
        {"most tries first, equal counts by name",
         {{"b", "Mail"},
          {"a", "Browser"},
          {"c", "Video"},
          {"b", "Mail"},
          {"c", "Video"},
          {"a", "Browser"},
          {"c", "Video"}},
         {{"c", "Video", 3}, {"a", "Browser", 2}, {"b", "Mail", 2}}},
        {"upper case before lower case",
         {{"x", "apple"}, {"y", "Zed"}},
         {{"y", "Zed", 1}, {"x", "apple", 1}}},
        {"names compare after canonical composition",
         // "e" + combining acute is U+00E9 once composed, so it sorts after U+00E8.
         {{"decomposed", "e\u0301"}, {"grave", "\u00e8"}},
         {{"grave", "\u00e8", 1}, {"decomposed", "e\u0301", 1}}},
        {"by scalar value, not by UTF-16 unit",
         {{"emoji", "\U0001F600"}, {"private", "\uFFFD"}},
         {{"private", "\uFFFD", 1}, {"emoji", "\U0001F600", 1}}},
        {"equal names go by bundle id",
         {{"org.b", "\u00e9"}, {"org.a", "e\u0301"}},
         {{"org.a", "e\u0301", 1}, {"org.b", "\u00e9", 1}}},
        {"ill-formed names do not stop the ranking",
         {{"bad", "\xff\xfe"}, {"good", "Good"}},
         {{"good", "Good", 1}, {"bad", "\xff\xfe", 1}}},
    };
    for (const Case &c : cases) {
        std::vector<BlockedAttempt> list;
        Date t = at("2024-05-06T09:00:00Z");
        for (const auto &[bundle, name] : c.attempts) {
            list.push_back(BlockedAttempt{Uuid::random(), t, bundle, name, writing});
            t = addSeconds(t, 5);
        }
        EXPECT_EQ(Stats::topApps(list), c.expected) << c.rule;
        // Reordering changes nothing but which attempt is a bundle's first.
        std::reverse(list.begin(), list.end());
        // The times are not reassigned when the list is reversed. In the "Chat" case the first
        // element is then "Chat Beta" with the latest time, and its name is expected, so a
        // bundle's first attempt means first in the list and not earliest. An empty reversed list
        // stands for the same result in both directions.
        EXPECT_EQ(Stats::topApps(list), c.reversed.empty() ? c.expected : c.reversed)
            << c.rule << " (reversed)";
    }
}

// The streak counts a day exactly when that day's summary says it keeps the streak: the
// entries of each day of a mixed log, taken alone, give a streak of 1 or 0 accordingly.
TEST(StatsStreak, CountsADayExactlyWhenItsSummaryKeepsTheStreak) {
    const Calendar cal = zone("Europe/Berlin");
    std::mt19937_64 random(5);
    std::vector<SessionLogEntry> log;
    const Date from = at("2024-03-20T00:00:00Z");
    // 90 entries over 30 days give about three a day, enough to mix kinds and outcomes within a
    // day. The span includes the 23-hour day of 2024-03-31.
    for (int i = 0; i < 90; ++i)
        log.push_back(entry(static_cast<BlockKind>(random() % 5),
                            addSeconds(from, static_cast<double>(random() % (30 * 86400))),
                            static_cast<Outcome>(random() % 5)));
    int kept = 0;
    const auto days = Stats::summarize(log, cal);
    for (const auto &[day, summary] : days) {
        std::vector<SessionLogEntry> alone;
        // Days are compared through the calendar rather than by a 24-hour window, which would pull
        // in an hour of the next day after the short one.
        for (const SessionLogEntry &e : log)
            if (cal.localDay(e.startedAt) == cal.localDay(day))
                alone.push_back(e);
        // Twelve hours after the day's start is 13:00 local on the short day, but it stays on the
        // same day, and that is all the check needs. With no entries from other days the streak
        // can be only 0 or 1.
        const Date noon = addSeconds(day, 12 * 3600);
        EXPECT_EQ(Stats::streak(alone, noon, cal), summary.keepsStreak() ? 1 : 0)
            << formatISO8601(day);
        kept += summary.keepsStreak();
    }
    // The log must contain both days that keep the streak and days that do not. Otherwise the
    // comparison above would have tested one side of the rule only.
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, static_cast<int>(days.size()));
}

TEST(StatsOverview, MatchesTheSeparateFunctions) {
    const Calendar saoPaulo = zone("America/Sao_Paulo", Sunday);
    const Uuid blocks[] = {writing, reading, *Uuid::parse("33333333-3333-4333-8333-333333333333")};
    std::mt19937_64 random(11);
    std::vector<SessionLogEntry> log;
    // Ninety days around the skipped midnight of 2018-11-04, entries at any hour.
    const Date from = at("2018-09-20T00:00:00Z");
    for (int i = 0; i < 1500; ++i) {
        Entry e = entry(static_cast<BlockKind>(random() % 5),
                        addSeconds(from, static_cast<double>(random() % (90 * 86400))),
                        static_cast<Outcome>(random() % 5), static_cast<double>(random() % 3600));
        // About half the entries get one of three block ids and about a third a name, so the
        // weekly totals mix grouping by block, profile, name and kind.
        if (random() % 2)
            e.blockID = blocks[random() % 3];
        if (random() % 3 == 0)
            e.name = "Block " + std::to_string(random() % 4);
        if (random() % 4 != 0)
            e.movement = movement(static_cast<std::int64_t>(random() % 20), std::nullopt);
        log.push_back(e);
    }
    // The first two moments are one second apart, on either side of the start of November 4. That
    // is a Sunday and this calendar's weeks begin on Sunday, so they differ in both day and week.
    for (const char *now : {"2018-11-04T03:00:00Z", "2018-11-04T02:59:59Z", "2018-11-08T12:00:00Z",
                            "2018-12-17T23:00:00Z", "2018-12-01T12:00:00Z"}) {
        const Date t = at(now);
        const Stats::Overview o = Stats::overview(log, t, saoPaulo);
        EXPECT_EQ(o.today, Stats::summary(t, log, saoPaulo)) << now;
        EXPECT_EQ(o.streak, Stats::streak(log, t, saoPaulo)) << now;
        EXPECT_EQ(o.weekStart, Stats::weekStart(t, saoPaulo)) << now;
        // Seven calendar days, not seven times 24 hours. The week of November 4 runs from 03:00Z
        // to 02:00Z on the 11th, only 167 hours.
        EXPECT_EQ(o.weekEnd, saoPaulo.startOfDay(o.weekStart, 7)) << now;
        EXPECT_EQ(o.week, Stats::byBlock(log, o.weekStart, o.weekEnd, saoPaulo)) << now;
        // Guards against the comparison above passing merely because both sides are empty.
        EXPECT_FALSE(o.week.empty()) << now;
    }
    // The streak of that log is short; one that runs through the skipped midnight is not.
    std::vector<SessionLogEntry> daily;
    // The last day included is November 19, which starts at 02:00Z; the 20th starts at 02:00Z too,
    // past the limit. October gives 31 days and November 19, hence the streak of 50. Each break
    // sits exactly on the first moment of its day, the most delicate place for day boundaries.
    for (Date d = saoPaulo.startOfDay(at("2018-10-01T12:00:00Z")); d < at("2018-11-20T00:00:00Z");
         d = *saoPaulo.startOfDay(d, 1)) {
        Entry e = moveBreak("2018-01-01T00:00:00Z");
        e.start = d;
        daily.push_back(e);
    }
    EXPECT_EQ(Stats::overview(daily, at("2018-11-19T12:00:00Z"), saoPaulo).streak, 50);
}
