// The timeline editor's motion with motion on, on a clock moved by hand: the selection moves
// from tile to tile and from row to row with its spring, the empty canvas's highlight eases in
// and out, and the plan table's drop marker stands above its row with its glow whole, fading
// from one target to the next. Each ends exactly in its place; under reduce motion each shows
// its end at once.
#include "library/editorrig.h"

#include "fakes/manualanimationdriver.h"
#include "library/plantable.h"
#include "library/timelinecanvas.h"
#include "orvane/design/tokens.h"
#include "widgets/dropmarker.h"

#include <QImage>

#include <gtest/gtest.h>

namespace orvane::app::testing {
namespace {

using TimelineMotion = EditorTest;

struct MotionOn {
    explicit MotionOn(bool reduce) {
        Motion::overrideReduceMotion(reduce);
        Motion::setTestFactor(1);
    }
    ~MotionOn() {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
    }
};

double tileSelection(const CanvasLane *lane, std::size_t k) {
    // The lane hands out its model by value: keep the copy while reading its tile.
    const CanvasLaneModel shown = lane->shownModel();
    const CanvasTile &t = shown.tiles[k];
    return t.selectionShown.value_or(t.selected ? 1.0 : 0.0);
}

TEST_F(TimelineMotion, SelectingAStepSpringsOnTheCanvasAndInTheTable) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "motion");
        ManualAnimationDriver driver;
        MotionOn motion(reduce);
        TimelineEditor &e = open(lib.day);
        CanvasLane *lane = e.canvas()->lane();
        PlanTable *table = e.table();
        ASSERT_EQ(e.selected(), 0);
        ASSERT_EQ(tileSelection(lane, 0), 1);
        e.select(2);
        if (!reduce) {
            driver.advanceBy(0.08);
            EXPECT_GT(tileSelection(lane, 2), 0);
            EXPECT_LT(tileSelection(lane, 2), 1);
            EXPECT_GT(tileSelection(lane, 0), 0);
            EXPECT_GT(table->rows()[2]->selectionShown(), 0);
            EXPECT_LT(table->rows()[2]->selectionShown(), 1);
            ASSERT_TRUE(driver.advanceUntil([&] {
                return !lane->isSelecting() && !table->rows()[2]->isChanging() &&
                       !table->rows()[0]->isChanging();
            }));
        }
        EXPECT_FALSE(lane->isSelecting());
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(lane->shownModel().tiles[k].selectionShown, std::nullopt);
            EXPECT_EQ(tileSelection(lane, k), k == 2 ? 1 : 0);
            EXPECT_EQ(table->rows()[k]->selectionShown(), k == 2 ? 1 : 0);
        }
        host.reset();
    }
}

TEST_F(TimelineMotion, TheEmptyCanvasHighlightEasesInAndOut) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "motion");
        ManualAnimationDriver driver;
        MotionOn motion(reduce);
        TimelineEditor &e = open(lib.blank);
        CanvasEmpty *empty = e.canvas()->emptyState();
        ASSERT_TRUE(empty->isVisible());
        EXPECT_EQ(empty->highlight(), 0);
        e.canvas()->setTarget(0, true);
        if (!reduce) {
            driver.advanceBy(0.05);
            EXPECT_GT(empty->highlight(), 0);
            EXPECT_LT(empty->highlight(), 1);
            // An ease of 0.15 s: well within a few frames more.
            driver.advanceBy(0.15);
        }
        EXPECT_FALSE(empty->isChanging());
        EXPECT_EQ(empty->highlight(), 1);
        const Theme theme = Theme::fromPalette(empty->palette());
        const CanvasEmptyLook on = canvasEmptyLook(empty->highlight(), theme);
        EXPECT_EQ(on.lineWidth, 2);
        EXPECT_EQ(on.ink, theme.color(OVColor::focus));
        e.canvas()->setTarget(0, false);
        if (!reduce)
            driver.advanceBy(0.2);
        EXPECT_EQ(empty->highlight(), 0);
        EXPECT_EQ(canvasEmptyLook(0, theme).lineWidth, 1.2);
        host.reset();
    }
}

// The marker of the first row lies 2 points above it, over the gap under the panel's caption:
// the whole glow shows there, not cut off at the row's top edge.
TEST_F(TimelineMotion, ThePlanMarkerStandsAboveItsRowWithItsGlowWhole) {
    ManualAnimationDriver driver;
    MotionOn motion(true);
    TimelineEditor &e = open(lib.day);
    PlanTable *table = e.table();
    const QImage before = table->grab().toImage();
    table->setTarget(0, true);
    rig.settle();
    const QRectF row(QPointF(table->rows()[0]->mapTo(table, QPoint(0, 0))),
                     QSizeF(table->rows()[0]->size()));
    const QRectF marker = table->markerRect(0);
    EXPECT_EQ(marker, dropMarkerAbove(row, 4, 2));
    EXPECT_EQ(marker.top(), row.top() - 2);
    EXPECT_EQ(marker.height(), 4);
    const QImage after = table->grab().toImage();
    const qreal dpr = after.devicePixelRatio();
    // Above the row's top edge, where a marker painted inside the row never reached: the bar
    // itself 1 point above the row, and its glow 3 points above the bar.
    for (const double y : {row.top() - 1, marker.top() - 3}) {
        SCOPED_TRACE(y);
        const QPoint at(static_cast<int>(row.center().x() * dpr), static_cast<int>(y * dpr));
        EXPECT_NE(after.pixelColor(at), before.pixelColor(at));
    }
}

TEST_F(TimelineMotion, ThePlanMarkerFadesFromOneTargetToTheNext) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "motion");
        ManualAnimationDriver driver;
        MotionOn motion(reduce);
        TimelineEditor &e = open(lib.day);
        PlanTable *table = e.table();
        table->setTarget(1, true);
        if (!reduce) {
            driver.advanceBy(0.03);
            EXPECT_GT(table->markerOpacity(1), 0);
            EXPECT_LT(table->markerOpacity(1), 1);
            ASSERT_TRUE(driver.advanceUntil([&] { return !table->isMarkerChanging(); }));
        }
        EXPECT_EQ(table->markerOpacity(1), 1);
        table->setTarget(2, true);
        table->setTarget(1, false);
        if (!reduce) {
            driver.advanceBy(0.03);
            EXPECT_GT(table->markerOpacity(1), 0) << "the marker before fades out";
            EXPECT_LT(table->markerOpacity(1), 1);
            EXPECT_GT(table->markerOpacity(2), 0);
            ASSERT_TRUE(driver.advanceUntil([&] { return !table->isMarkerChanging(); }));
        }
        EXPECT_EQ(table->markerOpacity(1), 0);
        EXPECT_EQ(table->markerOpacity(2), 1);
        EXPECT_EQ(table->target(), 2);
        table->setTarget(2, false);
        if (!reduce) {
            ASSERT_TRUE(driver.advanceUntil([&] { return !table->isMarkerChanging(); }));
        }
        EXPECT_EQ(table->markerOpacity(2), 0);
        host.reset();
    }
}

} // namespace
} // namespace orvane::app::testing
