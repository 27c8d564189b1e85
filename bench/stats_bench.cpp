// Today's summary, the streak and the week's per-block totals, as the popover recomputes them
// every second while it is open, on a log of 100,000 entries over ten years: "popover" calls
// the three functions, "overview" gets the same in one walk, "overviewHeld" on the log as the
// app holds it (SessionLog). shuffled:1 runs on the log in random order, the worst a clock set
// back could do.
#include "orvane/stats/stats.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace orvane;

namespace {

constexpr int entriesPerDay = 27;
constexpr int days = 100'000 / entriesPerDay + 1;

const Calendar &berlin() {
    static const Calendar cal = *Calendar::named("Europe/Berlin", std::chrono::Monday);
    return cal;
}

struct Fixture {
    std::vector<SessionLogEntry> log;
    SessionLog held; // the same entries as the app holds them
    Date now;
};

// Every day from 08:00 local: focus blocks between movement and free breaks, each break
// completed, so the streak runs the whole ten years (its longest walk). A few entries are
// out of place, as when the clock was set back.
Fixture makeFixture(bool shuffled) {
    const Calendar &cal = berlin();
    const Uuid blocks[] = {Uuid::random(), Uuid::random(), Uuid::random(), Uuid::random()};
    const char *names[] = {"Deep work", "Email", "Reading", "Planning"};
    Fixture f;
    f.log.reserve(static_cast<std::size_t>(days) * entriesPerDay);
    Date dayStart = cal.startOfDay(makeUTCDate(2016, 1, 4, 12));
    for (int d = 0; d < days && f.log.size() < 100'000; ++d) {
        Date t = addSeconds(dayStart, 8 * 3600);
        for (int i = 0; i < entriesPerDay && f.log.size() < 100'000; ++i) {
            SessionLogEntry e;
            e.id = Uuid::random();
            e.startedAt = t;
            if (i % 2 == 0) {
                const int b = (d + i / 2) % 4;
                e.kind = BlockKind::focus;
                e.profileID = blocks[b];
                e.blockID = blocks[b];
                e.blockName = names[b];
                e.blockSymbol = "brain";
                e.endedAt = addSeconds(t, 25 * 60);
            } else {
                e.kind = i % 4 == 1 ? BlockKind::moveBreak : BlockKind::freeBreak;
                e.profileID = Uuid{};
                e.endedAt = addSeconds(t, 5 * 60);
                if (e.kind == BlockKind::moveBreak)
                    e.movement =
                        MovementResult{.reps = std::nullopt, .steps = std::nullopt, .seconds = 60};
            }
            e.outcome = Outcome::completed;
            f.log.push_back(e);
            t = e.endedAt;
        }
        f.now = addSeconds(t, 600);
        dayStart = *cal.startOfDay(dayStart, 1);
    }
    std::mt19937_64 random(42);
    if (shuffled) {
        std::shuffle(f.log.begin(), f.log.end(), random);
    } else {
        std::uniform_int_distribution<std::size_t> pick(0, f.log.size() - 1);
        for (int i = 0; i < 200; ++i)
            std::swap(f.log[pick(random)], f.log[pick(random)]);
    }
    f.held = SessionLog(f.log);
    return f;
}

const Fixture &fixture(bool shuffled) {
    static const Fixture inOrder = makeFixture(false);
    static const Fixture anyOrder = makeFixture(true);
    return shuffled ? anyOrder : inOrder;
}

// The three functions one after the other.
void popover(benchmark::State &state) {
    const Fixture &f = fixture(state.range(0) != 0);
    const Calendar &cal = berlin();
    std::int64_t streak = 0;
    for (auto _ : state) {
        const DaySummary today = Stats::summary(f.now, f.log, cal);
        streak = Stats::streak(f.log, f.now, cal);
        const Date weekStart = Stats::weekStart(f.now, cal);
        const Date weekEnd = cal.startOfDay(weekStart, 7).value_or(weekStart);
        const auto week = Stats::byBlock(f.log, weekStart, weekEnd, cal);
        benchmark::DoNotOptimize(today);
        benchmark::DoNotOptimize(week);
    }
    state.counters["entries"] = static_cast<double>(f.log.size());
    state.counters["streak"] = static_cast<double>(streak);
}
BENCHMARK(popover)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same three in one walk over the log.
void overview(benchmark::State &state) {
    const Fixture &f = fixture(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Stats::overview(f.log, f.now, berlin()));
}
BENCHMARK(overview)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same walk over the log as the app holds it.
void overviewHeld(benchmark::State &state) {
    const Fixture &f = fixture(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Stats::overview(f.held, f.now, berlin()));
}
BENCHMARK(overviewHeld)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void summary(benchmark::State &state) {
    const Fixture &f = fixture(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Stats::summary(f.now, f.log, berlin()));
}
BENCHMARK(summary)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void streak(benchmark::State &state) {
    const Fixture &f = fixture(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Stats::streak(f.log, f.now, berlin()));
}
BENCHMARK(streak)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void week(benchmark::State &state) {
    const Fixture &f = fixture(state.range(0) != 0);
    const Date weekStart = Stats::weekStart(f.now, berlin());
    const Date weekEnd = *berlin().startOfDay(weekStart, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(Stats::byBlock(f.log, weekStart, weekEnd, berlin()));
}
BENCHMARK(week)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every day of the log, for the record: not on the popover's path.
void summarize(benchmark::State &state) {
    const Fixture &f = fixture(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Stats::summarize(f.log, berlin()));
}
BENCHMARK(summarize)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What building the user's calendar costs, e.g. when the zone may have changed.
void calendar(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Calendar::named("Europe/Berlin", std::chrono::Monday));
}
BENCHMARK(calendar)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
