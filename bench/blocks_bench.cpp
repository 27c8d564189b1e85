// The blocks tab with a library of 200 blocks and 50 timelines and a fixed list of 300 apps,
// offscreen: showing the tab with the editor on the first block, the "All apps" grid of 300
// tiles, one search keystroke, and one name keystroke (save, re-sync of the linked steps, the
// sidebar row), without and with waiting for the durable write.
#include "benchcontroller.h"
#include "library/appspanel.h"
#include "library/blockeditor.h"
#include "library/blockspane.h"
#include "qtbenchmarkmain.h"
#include "widgets/segmentbar.h"

#include <orvane/store/jsonstore.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace orvane;
using namespace orvane::app;

namespace {

std::vector<InstalledApp> apps300() {
    std::vector<InstalledApp> apps;
    for (int i = 0; i < 300; ++i)
        apps.push_back({QStringLiteral("org.example.app%1").arg(i),
                        QStringLiteral("App %1").arg(i, 3, 10, QLatin1Char('0')), QIcon(),
                        i % 9 == 0});
    return apps;
}

struct Rig : bench::BenchController {
    std::vector<InstalledApp> apps = apps300();
    LibraryContext context{[this] { return apps; }, dataFolder() + QStringLiteral("/Media")};

    Rig() {
        std::vector<Profile> blocks;
        for (int i = 0; i < 200; ++i) {
            Profile b = Profile::block(BlockMode::onlyApps, "Block " + std::to_string(i),
                                       "laptopcomputer", 25, {"org.example.app1"},
                                       movement::TimerOnly{60}, std::nullopt, false);
            blocks.push_back(b);
        }
        std::vector<Routine> timelines;
        for (int t = 0; t < 50; ++t) {
            std::vector<RoutineStep> steps;
            // Every timeline uses the first block, so a keystroke on it re-syncs 50 steps.
            for (int k = 0; k < 8; ++k)
                steps.push_back(RoutineStep::fromBlock(
                    blocks[static_cast<std::size_t>(k == 0 ? 0 : (t * 3 + k) % 200)]));
            timelines.push_back(Routine::make(Uuid::random(), "Timeline " + std::to_string(t),
                                              "list.bullet", steps, true, Strictness::gentle));
        }
        writeLibrary(blocks, timelines);
        launch();
        if (controller->profiles().size() != 200 || controller->routines().size() != 50)
            bench::fail("the benchmark's library did not load");
    }

    std::unique_ptr<BlocksPane> showPane() {
        auto pane = std::make_unique<BlocksPane>(*controller, context);
        pane->resize(1240, 800);
        pane->show();
        QCoreApplication::processEvents();
        return pane;
    }
};

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_BlocksTabShown(benchmark::State &s) {
    Rig rig;
    for (auto _ : s) {
        auto pane = rig.showPane();
        if (!pane->editor())
            s.SkipWithError("no editor");
        s.PauseTiming();
        pane.reset();
        settle();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_BlocksTabShown)->Unit(benchmark::kMillisecond);

void BM_AllAppsWith300Tiles(benchmark::State &s) {
    Rig rig;
    for (auto _ : s) {
        s.PauseTiming();
        auto pane = rig.showPane();
        AppsPanel *apps = pane->editor()->appsPanel();
        s.ResumeTiming();
        emit apps->filterBar()->chosen(1);
        QCoreApplication::processEvents();
        if (apps->shownTiles().size() != 300)
            s.SkipWithError("not every tile shows");
        s.PauseTiming();
        pane.reset();
        settle();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_AllAppsWith300Tiles)->Unit(benchmark::kMillisecond);

void BM_SearchKeystrokeOver300Apps(benchmark::State &s) {
    Rig rig;
    auto pane = rig.showPane();
    AppsPanel *apps = pane->editor()->appsPanel();
    emit apps->filterBar()->chosen(1);
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : s) {
        // One character in, the next time out again: each is one keystroke.
        if (typed)
            QTest::keyClick(apps->searchField(), Qt::Key_Backspace);
        else
            QTest::keyClick(apps->searchField(), Qt::Key_1);
        typed = !typed;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SearchKeystrokeOver300Apps)->Unit(benchmark::kMillisecond);

void nameKeystroke(benchmark::State &s, bool durable) {
    Rig rig;
    auto pane = rig.showPane();
    QLineEdit *name = pane->editor()->nameField();
    name->setFocus();
    int i = 0;
    for (auto _ : s) {
        QTest::keyClick(name, (i++ % 2) ? Qt::Key_Backspace : Qt::Key_X);
        QCoreApplication::processEvents();
        if (durable)
            rig.controller->waitForPendingSaves();
    }
    rig.controller->waitForPendingSaves();
}

void BM_NameKeystroke(benchmark::State &s) {
    nameKeystroke(s, false);
}
BENCHMARK(BM_NameKeystroke)->Unit(benchmark::kMillisecond);

// The same, waiting until both files are written and synced to the disk.
void BM_NameKeystrokeDurable(benchmark::State &s) {
    nameKeystroke(s, true);
}
BENCHMARK(BM_NameKeystrokeDurable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("ORVANE_REDUCE_MOTION", "1");
    return orvane::app::bench::runQtBenchmarks(argc, argv);
}
