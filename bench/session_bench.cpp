// The engine runs on every one-second tick while a timeline runs; these measure one tick in
// each phase on a realistic timeline, the state passed as the controller passes it (a copy).

#include "orvane/session/sessionengine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace orvane;

namespace {

Date at(int h, int m) {
    return makeUTCDate(2026, 12, 18, h, m);
}

SessionConfig timeline() {
    SessionConfig c;
    c.routineID = Uuid::random();
    c.name = "A full working day";
    const Uuid block = Uuid::random();
    for (int i = 0; i < 8; ++i) {
        RoutineStep focus;
        focus.id = Uuid::random();
        focus.kind = stepkind::Focus{block};
        focus.minutes = 50;
        focus.title = "Deep work on the report";
        focus.symbol = "brain.head.profile";
        focus.blockID = block;
        RoutineStep pause;
        pause.id = Uuid::random();
        pause.kind = i % 2 ? StepKind{stepkind::FreeBreak{}}
                           : StepKind{stepkind::MoveBreak{movement::TimerOnly{120}}};
        pause.minutes = 10;
        pause.title = "Stretch and walk";
        pause.symbol = "figure.walk";
        c.steps.push_back(focus);
        c.steps.push_back(pause);
    }
    c.loops = true;
    c.strictness = Strictness::firm;
    c.settings = {false, false};
    return c;
}

SessionState running(Phase phase, bool ends) {
    SessionState s;
    s.phase = std::move(phase);
    s.config = timeline();
    s.phaseStartedAt = at(9, 0);
    if (ends)
        s.phaseEndsAt = at(9, 50);
    s.blockStartedAt = at(9, 0);
    return s;
}

void tick(benchmark::State &bench, const SessionState &state, Date now) {
    const SessionEngine engine(DeviceKind::mac, [] { return Uuid{}; });
    const SessionEvent event = ev::Tick{};
    for (auto _ : bench) {
        Transition t = engine.reduce(state, event, now);
        benchmark::DoNotOptimize(t);
    }
}

// A tick that changes nothing: what happens 3,000 times per focus block.
void BM_TickIdle(benchmark::State &b) {
    tick(b, SessionState::idle(), at(9, 10));
}
void BM_TickFocus(benchmark::State &b) {
    tick(b, running(phase::Focus{0}, true), at(9, 10));
}
void BM_TickPaused(benchmark::State &b) {
    tick(b, running(phase::Paused{resume::Focus{0, 600}}, false), at(9, 10));
}
void BM_TickFreeBreak(benchmark::State &b) {
    tick(b, running(phase::FreeBreak{3}, true), at(9, 10));
}
void BM_TickBreakPending(benchmark::State &b) {
    tick(b, running(phase::BreakPending{1}, true), at(11, 0));
}
void BM_TickBreakVerified(benchmark::State &b) {
    tick(b, running(phase::BreakVerified{1}, true), at(9, 10));
}
void BM_TickReadyForNext(benchmark::State &b) {
    tick(b, running(phase::ReadyForNext{2}, false), at(9, 10));
}
// A tick that ends the focus step: a log entry and the next step's effects.
void BM_TickEndsFocus(benchmark::State &b) {
    tick(b, running(phase::Focus{0}, true), at(9, 50));
}

} // namespace

BENCHMARK(BM_TickIdle);
BENCHMARK(BM_TickFocus);
BENCHMARK(BM_TickPaused);
BENCHMARK(BM_TickFreeBreak);
BENCHMARK(BM_TickBreakPending);
BENCHMARK(BM_TickBreakVerified);
BENCHMARK(BM_TickReadyForNext);
BENCHMARK(BM_TickEndsFocus);
BENCHMARK_MAIN();
