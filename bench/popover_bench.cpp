// The popover's cost per clock tick with a session log of 100,000 entries: the model rebuild
// alone, a whole tick with the open popover's state holder listening, and the today card's
// statistics, which are recomputed only when the log, the tries, the goal or the day change.
#include "benchcontroller.h"
#include "qtbenchmarkmain.h"
#include "samplelog.h"
#include "shell/popover/menubarstate.h"
#include "shell/popover/popovermodel.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace orvane;
using namespace orvane::app;

namespace {

struct Rig : bench::BenchController {
    std::unique_ptr<MenuBarState> state;

    Rig() {
        write("log.json", makeLog(100000));
        launch();
        controller->start();
        controller->waitForPendingSaves();
        if (controller->log().size() < 100000)
            bench::fail("the benchmark's log did not load");
        state = std::make_unique<MenuBarState>(*controller);
        state->setOpen(true);
    }
};

void BM_PopoverModelRebuild(benchmark::State &s) {
    Rig rig;
    for (auto _ : s) {
        PopoverModel m = makePopoverModel(PopoverInputs::read(*rig.controller, std::nullopt));
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_PopoverModelRebuild)->Unit(benchmark::kMicrosecond);

// The controller's own tick included.
void BM_TickWithOpenPopover(benchmark::State &s) {
    Rig rig;
    for (auto _ : s) {
        rig.clock += std::chrono::milliseconds(1);
        rig.controller->clockTick();
    }
}
BENCHMARK(BM_TickWithOpenPopover)->Unit(benchmark::kMicrosecond);

void BM_TodayCardStats(benchmark::State &s) {
    Rig rig;
    for (auto _ : s) {
        const auto overview = Stats::overview(rig.controller->log(), rig.controller->now(),
                                              rig.controller->calendar());
        TodayModel m =
            makeTodayModel(overview, rig.controller->attemptsToday(), rig.controller->dailyGoal());
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_TodayCardStats)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return orvane::app::bench::runQtBenchmarks(argc, argv);
}
