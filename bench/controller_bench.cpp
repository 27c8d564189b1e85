// The controller's cost per clock tick: one that changes nothing (every second of a run), and
// one that ends a block and so appends to and saves a log of 100,000 entries.
#include "benchcontroller.h"
#include "qtbenchmarkmain.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace orvane;
using namespace orvane::app;

namespace {

struct Rig : bench::BenchController {
    explicit Rig(std::size_t logEntries, std::size_t blocks = 0) {
        if (blocks) {
            std::vector<Profile> library;
            for (std::size_t i = 0; i < blocks; ++i)
                library.push_back(Profile::block(BlockMode::onlyApps, "Block " + std::to_string(i),
                                                 "square.fill", 25, {"code"},
                                                 movement::TimerOnly{60}, std::nullopt, false));
            writeLibrary(library);
        }
        if (logEntries) {
            std::vector<SessionLogEntry> entries(logEntries);
            for (std::size_t i = 0; i < logEntries; ++i) {
                auto &e = entries[i];
                e.id = Uuid::random();
                e.profileID = Uuid::random();
                e.startedAt = clock - std::chrono::hours(1 + static_cast<int>(i % 80000));
                e.endedAt = e.startedAt + std::chrono::minutes(25);
                e.blockID = e.profileID;
                e.blockName = "Deep work";
                e.blockSymbol = "laptopcomputer";
            }
            // Without its log the benchmark would measure an empty controller and say nothing.
            write("log.json", entries);
        }
        launch();
        controller->start();
        controller->waitForPendingSaves();
    }
};

void BM_TickThatChangesNothing(benchmark::State &state) {
    Rig rig(0);
    for (auto _ : state) {
        rig.clock += std::chrono::milliseconds(1);
        rig.controller->clockTick();
    }
}
BENCHMARK(BM_TickThatChangesNothing)->Unit(benchmark::kMicrosecond);

// The time is the GUI thread's; writer_ms is how long the save then takes to finish on the
// stores' thread (the file is on the disk when waitForPendingSaves returns).
void BM_TickThatEndsABlockWith100kLog(benchmark::State &state) {
    double writerMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<Rig>(100000);
        rig->clock += std::chrono::minutes(25);
        state.ResumeTiming();
        rig->controller->clockTick();
        state.PauseTiming();
        const auto t = std::chrono::steady_clock::now();
        rig->controller->waitForPendingSaves();
        writerMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        if (rig->controller->log().size() != 100001)
            state.SkipWithError("the block did not end");
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["writer_ms"] = writerMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TickThatEndsABlockWith100kLog)->Unit(benchmark::kMillisecond)->Iterations(5);

// The builder's "Add timeline": seven draft rows (three new blocks, four reused within the
// draft) into a library of 200 blocks. The time is the GUI thread's; writer_ms is the stores'
// thread finishing the saves it asked for, each written durably (fsync of file and folder).
void BM_AddDraftOf7Into200Blocks(benchmark::State &state) {
    const auto row = [](std::string name, std::int64_t minutes, BlockMode mode) {
        return DraftTimeline::Block{Uuid::random(), std::move(name), minutes,
                                    mode,           "square.fill",   "indigo"};
    };
    const DraftTimeline draft{
        .name = "Workday",
        .blocks = {row("Email", 55, BlockMode::blockApps), row("Walk", 5, BlockMode::blockAll),
                   row("Email", 55, BlockMode::blockApps), row("Walk", 5, BlockMode::blockAll),
                   row("Reports", 55, BlockMode::blockApps), row("Walk", 5, BlockMode::blockAll),
                   row("Reports", 55, BlockMode::blockApps)},
        .totalMinutes = 240};
    double writerMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<Rig>(0, 200);
        rig->controller->waitForPendingSaves();
        state.ResumeTiming();
        const Routine added = rig->controller->add(draft);
        state.PauseTiming();
        const auto t = std::chrono::steady_clock::now();
        rig->controller->waitForPendingSaves();
        writerMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        if (added.steps.size() != 7 || rig->controller->profiles().size() != 203)
            state.SkipWithError("the draft was not added");
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["writer_ms"] = writerMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AddDraftOf7Into200Blocks)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv) {
    return orvane::app::bench::runQtBenchmarks(argc, argv);
}
