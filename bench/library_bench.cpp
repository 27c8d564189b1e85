// The library window with 200 blocks and 50 timelines (the one shown has 40 steps): the window
// made, shown and painted; another timeline picked; a card reorder through the pane; and the
// ready-made sets made, shown and painted. Offscreen, reduce motion on.
#include "benchcontroller.h"
#include "library/dragpayload.h"
#include "library/librarywindow.h"
#include "library/packgallery.h"
#include "library/timelinespane.h"
#include "qtbenchmarkmain.h"
#include "theme/motion.h"

#include "orvane/store/jsonstore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace orvane;
using namespace orvane::app;

namespace {

// Each benchmark builds a Rig of its own outside its timed loop, so making and loading the library
// is not measured and changes to it do not reach the next benchmark. `timelines` keeps the ids in
// the order written, as they are random.
struct Rig : bench::BenchController {
    std::vector<Uuid> timelines;

    Rig() {
        std::vector<Profile> blocks;
        for (int i = 0; i < 200; ++i)
            blocks.push_back(Profile::block(i % 3 == 0 ? BlockMode::blockAll : BlockMode::onlyApps,
                                            "Block " + std::to_string(i), "star", 5 + i % 40, {},
                                            movement::TimerOnly{60}, std::nullopt, false));
        std::vector<Routine> routines;
        for (int t = 0; t < 50; ++t) {
            std::vector<RoutineStep> steps;
            // The first timeline gets 40 steps, the others 2 to 10: t = 8 gives 10 and t = 9 gives
            // 2 again. The blocks are taken from a start 7 further on for each timeline, wrapping
            // at 200.
            const int n = t == 0 ? 40 : 2 + t % 9;
            for (int k = 0; k < n; ++k)
                steps.push_back(
                    RoutineStep::fromBlock(blocks[static_cast<std::size_t>((t * 7 + k) % 200)]));
            routines.push_back(Routine::make(Uuid::random(), "Timeline " + std::to_string(t),
                                             "list.bullet", steps, t % 2 == 0, Strictness::gentle));
            timelines.push_back(routines.back().id);
        }
        writeLibrary(blocks, routines);
        launch();
        // A library that loaded only in part would still give times, but for less work.
        if (controller->routines().size() != 50 || controller->profiles().size() != 200)
            bench::fail("the benchmark's library did not load");
    }
};

void BM_LibraryWindowShown(benchmark::State &s) {
    Rig rig;
    // The window is built and destroyed within the iteration, so its teardown is timed too. grab()
    // paints at once, where show() alone would leave the painting to the event loop.
    for (auto _ : s) {
        rig.controller->setRoutineToShow(rig.timelines.front());
        LibraryWindow window(*rig.controller, {});
        window.resize(1240, 800);
        window.show();
        QImage shot = window.grab().toImage();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_LibraryWindowShown)->Unit(benchmark::kMillisecond);

void BM_AnotherTimelinePicked(benchmark::State &s) {
    Rig rig;
    TimelinesPane pane(*rig.controller);
    pane.resize(1240, 748);
    pane.show();
    // Handles the events of the first show before the timing starts.
    QCoreApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : s) {
        // Starts at the second timeline and wraps from index 49 to 0, so no pick repeats the one
        // before. The 40-step timeline comes up once in 50 picks.
        pane.pick(rig.timelines[++i % rig.timelines.size()]);
        QImage shot = pane.grab().toImage();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_AnotherTimelinePicked)->Unit(benchmark::kMillisecond);

// A drop on a card: the move, the cards reordered and the sidebar painted; the save itself
// runs on the store's thread.
void BM_CardDropReordersTheList(benchmark::State &s) {
    Rig rig;
    TimelinesPane pane(*rig.controller);
    pane.resize(1240, 748);
    pane.show();
    QCoreApplication::processEvents();
    for (auto _ : s) {
        // Read afresh each time, since the drop before changed the order; a fixed id would already
        // be at the front from the second pass on.
        const Uuid last = rig.controller->routines().back().id;
        pane.dropOnCard({timelineDragText(last)}, 0);
        QImage shot = pane.grab(QRect(0, 0, 260, 748)).toImage();
        benchmark::DoNotOptimize(shot);
    }
    // Lets the queued saves finish while the rig still exists, outside the timed loop.
    rig.controller->waitForPendingSaves();
}
BENCHMARK(BM_CardDropReordersTheList)->Unit(benchmark::kMillisecond);

// Like the window, the gallery is made anew each time, but it is painted at the size it takes by
// itself.
void BM_GalleryShown(benchmark::State &s) {
    Rig rig;
    for (auto _ : s) {
        PackGallery gallery(*rig.controller);
        gallery.show();
        QImage shot = gallery.grab().toImage();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_GalleryShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Set before runQtBenchmarks is entered, so that code reading the environment there finds it.
    // With motion on, a grab straight after a change could catch a frame part-way through instead
    // of the finished view.
    qputenv("ORVANE_REDUCE_MOTION", "1");
    return orvane::app::bench::runQtBenchmarks(argc, argv,
                                               [] { Motion::overrideReduceMotion(true); });
}
