// The weekly report tab with a session log of 100,000 entries: a week computed and the pane
// painted (stepping between two filled weeks), the pane's re-evaluation on a clock tick that
// changes nothing, and a whole controller tick with the pane listening.
//   QT_QPA_PLATFORM=offscreen build/bench/orvane_bench_report
#include "benchcontroller.h"
#include "qtbenchmarkmain.h"
#include "report/statspane.h"
#include "report/weekmodel.h"
#include "samplelog.h"
#include "widgets/ovbutton.h"

#include "orvane/stats/stats.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace orvane;
using namespace orvane::app;

namespace {

struct Rig : bench::BenchController {
    std::unique_ptr<StatsPane> pane;

    Rig() {
        write("log.json", makeLog(100000));
        launch(*Calendar::named("Europe/Berlin", std::chrono::Monday));
        controller->waitForPendingSaves();
        if (controller->log().size() < 100000)
            bench::fail("the benchmark's log did not load");
        pane = std::make_unique<StatsPane>(*controller);
        pane->resize(1000, 1100);
        pane->show();
        QCoreApplication::processEvents();
        if (pane->model().empty)
            bench::fail("the benchmark's week is empty");
    }
};

Rig &rig() {
    static Rig r;
    return r;
}

// One filled week computed and applied, and the whole pane painted.
void BM_ReportComputedAndPainted(benchmark::State &state) {
    Rig &r = rig();
    QImage image(r.pane->size(), QImage::Format_ARGB32_Premultiplied);
    bool back = false;
    for (auto _ : state) {
        (back ? r.pane->thisWeekButton() : r.pane->previousButton())->click();
        back = !back;
        QPainter p(&image);
        r.pane->render(&p);
    }
    if (r.pane->model().empty)
        state.SkipWithError("a week was empty");
}
BENCHMARK(BM_ReportComputedAndPainted)->Unit(benchmark::kMillisecond);

// The pane painted alone, the week unchanged.
void BM_ReportPainted(benchmark::State &state) {
    Rig &r = rig();
    QImage image(r.pane->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        r.pane->render(&p);
    }
}
BENCHMARK(BM_ReportPainted)->Unit(benchmark::kMillisecond);

// The week's data alone: the report rows, the tries and the view model.
void BM_WeekModel(benchmark::State &state) {
    Rig &r = rig();
    const SessionController &c = *r.controller;
    for (auto _ : state) {
        const WeekBounds b = weekBounds(c.now(), 0, c.calendar());
        const std::vector<BlockReportRow> rows = c.blockReport(b.start, b.end);
        WeekFacts f;
        f.bounds = b;
        f.rows = rows;
        f.blockedTries =
            static_cast<std::int64_t>(Stats::attempts(c.attempts(), b.start, b.end).size());
        benchmark::DoNotOptimize(makeWeekModel(f, c.calendar(), QLocale()));
    }
}
BENCHMARK(BM_WeekModel)->Unit(benchmark::kMillisecond);

// The pane's refresh when the clock moved inside the same week.
void BM_RefreshChangingNothing(benchmark::State &state) {
    Rig &r = rig();
    r.pane->thisWeekButton()->click();
    const StatsPane::Counts before = r.pane->counts();
    for (auto _ : state)
        r.pane->refresh();
    if (r.pane->counts().computed != before.computed)
        state.SkipWithError("the week was computed again");
}
BENCHMARK(BM_RefreshChangingNothing)->Unit(benchmark::kMicrosecond);

// A whole tick of the controller's clock with the pane listening.
void BM_TickChangingNothing(benchmark::State &state) {
    Rig &r = rig();
    const StatsPane::Counts before = r.pane->counts();
    // Friday of the week on screen, second by second, never into the next week.
    const Date friday = r.clock;
    std::int64_t second = 0;
    for (auto _ : state) {
        r.clock = addSeconds(friday, static_cast<double>(++second % 86'400));
        r.controller->clockTick();
    }
    const StatsPane::Counts after = r.pane->counts();
    if (after.computed != before.computed || after.bodies != before.bodies ||
        after.charts != before.charts || after.entries != before.entries)
        state.SkipWithError("a tick rebuilt the pane");
}
BENCHMARK(BM_TickChangingNothing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("ORVANE_REDUCE_MOTION", "1");
    return orvane::app::bench::runQtBenchmarks(argc, argv);
}
