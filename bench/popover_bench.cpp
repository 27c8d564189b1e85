// The popover's cost per clock tick with a session log of 100,000 entries: the model rebuild
// alone, a whole tick with the open popover's state holder listening, and the today card's
// statistics, which are recomputed only when the log, the tries, the goal or the day change.
#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "fakes/fakeadapters.h"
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

struct Rig {
    QTemporaryDir dir;
    QSettings defaults{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    QSettings moodSettings{dir.filePath(QStringLiteral("m.conf")), QSettings::IniFormat};
    MoodVariety moods{moodSettings};
    AppLog log{dir.filePath(QStringLiteral("logs")), false};
    fakes::FakeAdapters fakes;
    Date clock = makeUTCDate(2026, 12, 18, 9, 0);
    std::unique_ptr<SessionController> controller;
    std::unique_ptr<MenuBarState> state;

    Rig() {
        const QString data = dir.filePath(QStringLiteral("data"));
        const auto saved = JSONStore<std::vector<SessionLogEntry>>(
                               (data + QStringLiteral("/log.json")).toStdString())
                               .save(makeLog(100000));
        if (!saved) {
            std::fprintf(stderr, "cannot write the benchmark's log: %s\n",
                         saved.error().message.c_str());
            std::abort();
        }
        SessionController::Environment env;
        env.dataFolder = data;
        env.defaults = &defaults;
        env.clock = [this] { return clock; };
        env.log = &log;
        env.moods = &moods;
        env.runClock = false;
        controller = std::make_unique<SessionController>(fakes.adapters(), std::move(env));
        controller->startUp();
        controller->start();
        controller->waitForPendingSaves();
        if (controller->log().size() < 100000) {
            std::fprintf(stderr, "the benchmark's log did not load\n");
            std::abort();
        }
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
