// The timeline editor's costs with a library of 200 blocks: another timeline's editor made and
// laid out (a 40-step timeline), a step reordered by a drop until routines.json is on the disk,
// the canvas and the plan table repainted after it, and the canvas lane of 100 steps laid out
// and painted.
#include "benchcontroller.h"
#include "library/dragpayload.h"
#include "library/plantable.h"
#include "library/timelinecanvas.h"
#include "library/timelineeditor.h"
#include "qtbenchmarkmain.h"
#include "theme/motion.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace orvane;
using namespace orvane::app;

namespace {

// The index fixes everything but the id: block 57 takes modes[57 % 4], allApps, and the number 5 +
// 57 % 50 = 12. That number runs from 5 to 54 and starts again every 50 blocks.
Profile block(int i) {
    const BlockMode modes[] = {BlockMode::onlyApps, BlockMode::allApps, BlockMode::blockAll,
                               BlockMode::blockApps};
    return Profile::block(modes[i % 4], "Block " + std::to_string(i), "laptopcomputer", 5 + i % 50,
                          {}, movement::TimerOnly{60}, std::nullopt, false);
}

struct Rig : bench::BenchController {
    std::vector<Profile> blocks;
    std::vector<Routine> timelines;

    // The library goes to disk before launch(), and the saves still pending are waited for, so
    // that none of them runs on into a timed loop.
    Rig() {
        for (int i = 0; i < 200; ++i)
            blocks.push_back(block(i));
        for (int t = 0; t < 50; ++t) {
            std::vector<RoutineStep> steps;
            // Timeline t takes 40 consecutive blocks from t * 7 on, wrapping at 200: timeline 1
            // has blocks 7 to 46, timeline 23 has 161 to 199 and then block 0. With 40 below 200,
            // no block comes twice in one timeline.
            for (int s = 0; s < 40; ++s)
                steps.push_back(RoutineStep::fromBlock(blocks[(t * 7 + s) % 200]));
            timelines.push_back(Routine::make(Uuid::random(), "Timeline " + std::to_string(t),
                                              "list.bullet", steps, t % 2 == 0,
                                              Strictness::gentle));
        }
        writeLibrary(blocks, timelines);
        launch();
        controller->waitForPendingSaves();
    }
};

// Built at the first call, inside a benchmark and not before main. The benchmarks share it, so a
// reorder made by one stays for those after it. Each calls it before its loop, which keeps the
// building out of the timings.
Rig &rig() {
    static Rig r;
    return r;
}

void BM_AnotherTimelinesEditor(benchmark::State &state) {
    Rig &r = rig();
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps, so successive editors get different timelines. Destroying the editor
        // and allocating the image are timed too, since both happen in the loop.
        const Routine &timeline = r.controller->routines()[i++ % r.controller->routines().size()];
        auto editor = std::make_unique<TimelineEditor>(*r.controller, timeline);
        editor->resize(1240 - 260, 800);
        editor->show();
        QImage image(editor->size(), QImage::Format_ARGB32_Premultiplied);
        // render() lays out and paints at once, without waiting for the event loop.
        editor->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_AnotherTimelinesEditor)->Unit(benchmark::kMillisecond);

// The drop of the first step on the end cap, until the file is written in place.
void BM_DragReorderPersisted(benchmark::State &state) {
    Rig &r = rig();
    TimelineEditor editor(*r.controller, r.controller->routines().front());
    editor.resize(980, 800);
    editor.show();
    QApplication::processEvents();
    for (auto _ : state) {
        // Read anew on each pass because the editor keeps the last drop's order: A B C becomes B C
        // A, and the next pass drags B.
        const QString text = DragPayload::step(editor.workingCopy().steps.front().id).text();
        // The events only borrow this pointer, so the data has to outlive both sendEvent calls.
        std::unique_ptr<QMimeData> data(makeDragMimeData(text));
        QWidget *lane = editor.canvas()->dropWidget();
        // The slot index equal to the step count lies after the last step: 40 for 40 steps.
        const QPoint at =
            editor.canvas()->slotPoint(static_cast<int>(editor.workingCopy().steps.size()));
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lane, &enter);
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lane, &drop);
        // Inside the loop, so the write counts and the next drop starts with no save pending.
        r.controller->waitForPendingSaves();
    }
}
BENCHMARK(BM_DragReorderPersisted)->Unit(benchmark::kMillisecond);

// After a reorder: the canvas and the plan table painted again.
void BM_CanvasAndTableRepaint(benchmark::State &state) {
    Rig &r = rig();
    TimelineEditor editor(*r.controller, r.controller->routines()[1]);
    editor.resize(980, 800);
    editor.show();
    QApplication::processEvents();
    // Sized after processEvents(), once the layout has settled, and allocated outside the loop so
    // that only painting is timed.
    QImage canvas(editor.canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage table(editor.table()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        editor.canvas()->render(&canvas);
        editor.table()->render(&table);
        benchmark::DoNotOptimize(table.bits());
    }
}
BENCHMARK(BM_CanvasAndTableRepaint)->Unit(benchmark::kMillisecond);

void BM_CanvasLayoutAndPaint100(benchmark::State &state) {
    CanvasInput in;
    for (int i = 0; i < 100; ++i)
        in.steps.push_back(RoutineStep::fromBlock(rig().blocks[static_cast<std::size_t>(i)]));
    in.profiles = rig().blocks;
    in.selected = 3;
    const Theme theme(Appearance::dark);
    QImage image(1400, 120, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const CanvasLaneModel model = makeCanvasLaneModel(in, 900);
        // Without clearing, each pass would blend over the last one's pixels. The painter ends
        // with the loop body, before the next fill touches the image.
        image.fill(Qt::transparent);
        QPainter p(&image);
        paintCanvasLane(p, model, theme, QRectF(image.rect()));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_CanvasLayoutAndPaint100)->Unit(benchmark::kMillisecond);

// The same steps and width without the painting, and with no step selected: set against the
// benchmark above, it shows how much of the time is layout.
void BM_CanvasLayout100(benchmark::State &state) {
    CanvasInput in;
    for (int i = 0; i < 100; ++i)
        in.steps.push_back(RoutineStep::fromBlock(rig().blocks[static_cast<std::size_t>(i)]));
    in.profiles = rig().blocks;
    for (auto _ : state) {
        const CanvasLaneModel model = makeCanvasLaneModel(in, 900);
        benchmark::DoNotOptimize(model.tiles.data());
    }
}
BENCHMARK(BM_CanvasLayout100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return orvane::app::bench::runQtBenchmarks(argc, argv,
                                               [] { Motion::overrideReduceMotion(true); });
}
