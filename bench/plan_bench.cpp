// The plan assembler's cost for one draft: the examples the builder is shown with, and texts
// at the request cap built to make its patterns work hardest.
//   build/bench/orvane_bench_plan
#include "orvane/plan/planassembler.h"
#include "orvane/plan/plantext.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace orvane;

namespace {

// Every draft benchmark gets this same plan, so their figures differ only through the request
// text.
PlanIntent intent() {
    return PlanIntent{.name = "Workday",
                      .totalMinutes = 240,
                      .tasks = {{"Email", 0, false},
                                {"Reports", 0, false},
                                {"Code 2", 0, false},
                                {"Read", 0, true}},
                      .workMinutes = 55,
                      .breakStyle = PlanIntent::BreakStyle::walk,
                      .breakMinutes = 5,
                      .repeats = false};
}

// Repeats whole units only, never a cut one: were the cap 100, the 9-byte "12       " would go in
// 11 times, for 99 bytes. The unit must not be empty, or the loop would never end.
std::string filled(std::string_view unit) {
    std::string s;
    // size() counts bytes, and a grapheme takes at least one, so the text cannot exceed the cap in
    // graphemes.
    while (s.size() + unit.size() <= maxRequestGraphemes)
        s += unit;
    return s;
}

// The assembler and the plan are made before the loop, so only draft() is timed.
void draftOf(benchmark::State &state, const std::string &request) {
    const PlanAssembler assembler;
    const PlanIntent plan = intent();
    for (auto _ : state)
        benchmark::DoNotOptimize(assembler.draft(plan, request, std::nullopt));
}

// A static call, timed by itself with no assembler or plan.
void durationsOf(benchmark::State &state, const std::string &request) {
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanAssembler::durations(request));
}
void rangeOf(benchmark::State &state, const std::string &request) {
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanAssembler::rangeMinutes(request));
}

} // namespace

// The text is built before the timed loop starts, so filled() adds nothing to the figure.
BENCHMARK_CAPTURE(durationsOf, digits_at_cap, filled("1"));
BENCHMARK_CAPTURE(rangeOf, digits_at_cap, filled("1"));
BENCHMARK_CAPTURE(durationsOf, numbers_and_spaces_at_cap, filled("12       "));
BENCHMARK_CAPTURE(rangeOf, numbers_and_spaces_at_cap, filled("12       "));
BENCHMARK_CAPTURE(durationsOf, minutes_at_cap, filled("5 min "));
BENCHMARK_CAPTURE(rangeOf, minutes_at_cap, filled("5 min "));
BENCHMARK_CAPTURE(draftOf, example,
                  std::string("Workday from 9 to 1: email first, then reports, a short walk "
                              "every hour"));
BENCHMARK_CAPTURE(draftOf, prose_at_cap,
                  filled("Two hours of email, then 45 min of code and a coffee. "));
BENCHMARK_CAPTURE(draftOf, digits_at_cap, filled("1"));
// Each time has a single digit after its colon.
BENCHMARK_CAPTURE(draftOf, near_ranges_at_cap, filled("12:3 - "));
BENCHMARK_CAPTURE(draftOf, numbers_and_spaces_at_cap, filled("12       "));
BENCHMARK_CAPTURE(draftOf, minutes_at_cap, filled("5 min "));
BENCHMARK_CAPTURE(draftOf, cyrillic_at_cap, filled("с 9 до 12 перерыв "));
// No spaces, even where units join: each 間 runs straight into the next 9.
BENCHMARK_CAPTURE(draftOf, cjk_at_cap, filled("9から12時間"));

BENCHMARK_MAIN();
