// One frame of each of the library's motions at 1080p, at one and at two device pixels a
// point, held part-way through it: a rule card chosen (the cards and the new lower panel
// coming in), the screen closed for the whole block (the cards and the split bar), a timeline
// card dropped onto another (the list's cards on their way), a step selected (the canvas and
// the plan table), the empty canvas's highlight and the plan table's marker fading between
// rows. Each paints what its frame repaints: the part of the window that moves.
//   QT_QPA_PLATFORM=offscreen build/bench/orvane_bench_librarymotion
#include "benchcontroller.h"
#include "fakes/manualanimationdriver.h"
#include "library/blockeditor.h"
#include "library/blockspane.h"
#include "library/dragpayload.h"
#include "library/exercisepanel.h"
#include "library/modepanel.h"
#include "library/plantable.h"
#include "library/timelinecanvas.h"
#include "library/timelinecard.h"
#include "library/timelineeditor.h"
#include "library/timelinespane.h"
#include "qtbenchmarkmain.h"
#include "theme/motion.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace orvane;
using namespace orvane::app;

namespace {

Profile block(BlockMode mode, const std::string &name, std::int64_t minutes) {
    Profile p = Profile::block(mode, name, "star", minutes, {}, movement::TimerOnly{60},
                               std::nullopt, false);
    if (mode == BlockMode::blockAll)
        p.movement = movement::PoseReps{Exercise::armsUp, 10};
    return p;
}

// 40 blocks and 12 timelines, the first of 12 steps, and an empty one last.
struct Rig : bench::BenchController {
    std::vector<Profile> blocks;
    Rig() {
        for (int i = 0; i < 40; ++i)
            blocks.push_back(block(i % 4 == 1 ? BlockMode::blockAll : BlockMode::onlyApps,
                                   "Block " + std::to_string(i), 5 + i % 40));
        std::vector<Routine> routines;
        for (int t = 0; t < 12; ++t) {
            std::vector<RoutineStep> steps;
            const int n = t == 11 ? 0 : t == 0 ? 12 : 2 + t % 5;
            for (int k = 0; k < n; ++k)
                steps.push_back(
                    RoutineStep::fromBlock(blocks[static_cast<std::size_t>((t * 3 + k) % 40)]));
            routines.push_back(Routine::make(Uuid::random(), "Timeline " + std::to_string(t),
                                             "list.bullet", steps, t % 2 == 0, Strictness::gentle));
        }
        writeLibrary(blocks, routines);
        launch();
    }
};

const LibraryContext &noApps() {
    static const LibraryContext context{[] { return std::vector<InstalledApp>{}; }, QString()};
    return context;
}

QRect areaOf(const QWidget *root, const QWidget *w) {
    return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
}

// Makes the view at 1920 × 1080, starts its change, holds it `seconds` in and paints the
// region `area` gives, once per iteration.
struct Motion1080 {
    std::function<QWidget *(SessionController &)> make;
    std::function<void(QWidget *)> change;
    std::function<QRegion(QWidget *)> area;
    double seconds = 0.1;
};

void paintFrames(benchmark::State &s, const Motion1080 &m) {
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    const int ratio = static_cast<int>(s.range(0));
    {
        Rig rig;
        testing::ManualAnimationDriver driver;
        std::unique_ptr<QWidget> root(m.make(*rig.controller));
        root->resize(1920, 1080);
        root->show();
        driver.advanceBy(1);
        m.change(root.get());
        driver.advanceBy(m.seconds);
        const QRegion region = m.area(root.get());
        const QRect bounds = region.boundingRect();
        QImage image(bounds.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        for (auto _ : s) {
            root->render(&image, QPoint(), region);
            benchmark::DoNotOptimize(image.bits());
        }
        double points = 0;
        for (const QRect &r : region)
            points += r.width() * r.height();
        s.counters["frame_points"] = points;
    }
    Motion::overrideReduceMotion(std::nullopt);
}

BlockEditor *editorOf(QWidget *root) {
    return static_cast<BlocksPane *>(root)->editor();
}

QWidget *openFirstBlock(SessionController &c) {
    c.showBlocks(c.profiles().front().id);
    return new BlocksPane(c, noApps());
}

void chooseBlockAll(QWidget *root) {
    for (ModeCard *card : editorOf(root)->modePanel()->cards())
        if (card->mode() == BlockMode::blockAll)
            card->click();
}

void BM_RuleCardChosen(benchmark::State &s) {
    paintFrames(s, {openFirstBlock, chooseBlockAll, [](QWidget *root) {
                        // The two cards that change.
                        QRegion r;
                        for (ModeCard *card : editorOf(root)->modePanel()->cards())
                            if (card->isChanging())
                                r += areaOf(root, card);
                        return r;
                    }});
}
BENCHMARK(BM_RuleCardChosen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RulePanelComingIn(benchmark::State &s) {
    paintFrames(s, {openFirstBlock, chooseBlockAll, [](QWidget *root) {
                        // The new lower panel as it fades in, where the pane shows it.
                        return QRegion(areaOf(root, editorOf(root)->details())) &
                               QRegion(QRect(QPoint(), root->size()));
                    }});
}
BENCHMARK(BM_RulePanelComingIn)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ClosedTheWholeBlock(benchmark::State &s) {
    paintFrames(s, {[](SessionController &c) {
                        c.showBlocks(c.profiles()[1].id);
                        return new BlocksPane(c, noApps());
                    },
                    [](QWidget *root) { editorOf(root)->exercisePanel()->wholeCard()->click(); },
                    [](QWidget *root) {
                        // The two cards and the bar.
                        ExercisePanel *p = editorOf(root)->exercisePanel();
                        return QRegion(areaOf(root, p->wholeCard()))
                            .united(areaOf(root, p->exerciseCard()))
                            .united(areaOf(root, p->splitBar()));
                    }});
}
BENCHMARK(BM_ClosedTheWholeBlock)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TimelineCardsAfterADrop(benchmark::State &s) {
    paintFrames(s, {[](SessionController &c) { return new TimelinesPane(c); },
                    [](QWidget *root) {
                        auto *pane = static_cast<TimelinesPane *>(root);
                        pane->dropOnCard({timelineDragText(pane->cards()[0]->routineId())}, 5);
                    },
                    [](QWidget *root) {
                        // The list's viewport: the cards that move.
                        auto *pane = static_cast<TimelinesPane *>(root);
                        const QWidget *list = pane->cards()[0]->parentWidget();
                        return QRegion(areaOf(root, list->parentWidget()));
                    }});
}
BENCHMARK(BM_TimelineCardsAfterADrop)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_StepSelected(benchmark::State &s) {
    paintFrames(s,
                {[](SessionController &c) { return new TimelineEditor(c, c.routines().front()); },
                 [](QWidget *root) { static_cast<TimelineEditor *>(root)->select(6); },
                 [](QWidget *root) {
                     // The lane as its scroll area shows it, and the two rows.
                     auto *e = static_cast<TimelineEditor *>(root);
                     QRegion r(areaOf(root, e->canvas()->scrollArea()->viewport()));
                     for (PlanRow *row : e->table()->rows())
                         if (row->isChanging())
                             r += areaOf(root, row);
                     return r;
                 }});
}
BENCHMARK(BM_StepSelected)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_EmptyCanvasHighlight(benchmark::State &s) {
    paintFrames(s, {[](SessionController &c) { return new TimelineEditor(c, c.routines().back()); },
                    [](QWidget *root) {
                        static_cast<TimelineEditor *>(root)->canvas()->setTarget(0, true);
                    },
                    [](QWidget *root) {
                        auto *e = static_cast<TimelineEditor *>(root);
                        return QRegion(areaOf(root, e->canvas()->emptyState()));
                    },
                    0.07});
}
BENCHMARK(BM_EmptyCanvasHighlight)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PlanMarkerMoving(benchmark::State &s) {
    paintFrames(
        s, {[](SessionController &c) {
                auto *e = new TimelineEditor(c, c.routines().front());
                e->table()->setTarget(3, true);
                return e;
            },
            [](QWidget *root) {
                // The rows in view, as a person dragging over them sees them.
                auto *e = static_cast<TimelineEditor *>(root);
                e->scrollArea()->ensureWidgetVisible(e->table()->rows()[4], 0, 200);
                PlanTable *t = e->table();
                t->setTarget(4, true);
                t->setTarget(3, false);
            },
            [](QWidget *root) {
                // The strips of the two markers, with their glow.
                PlanTable *t = static_cast<TimelineEditor *>(root)->table();
                const QPoint at = t->mapTo(root, QPoint(0, 0));
                QRegion r;
                for (int row : {3, 4})
                    r += t->markerRect(row).adjusted(-8, -8, 8, 8).toAlignedRect().translated(at);
                return r;
            },
            0.05});
}
BENCHMARK(BM_PlanMarkerMoving)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return orvane::app::bench::runQtBenchmarks(argc, argv);
}
