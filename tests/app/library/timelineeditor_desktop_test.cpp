// Real drags on the real desktop: xdotool presses, moves past the drag distance and releases,
// and Qt runs its own drag loop over XDND, in which drops save and the clock ticks.

#include "desktop/pointerdrag.h"
#include "editorrig.h"

#include "library/blockpalette.h"
#include "library/dragsource.h"
#include "library/plantable.h"
#include "library/timelinecanvas.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

namespace orvane::app::testing {
namespace {

constexpr int deadlineMs = 20000;

class EditorDesktop : public EditorTest {
protected:
    TimelineEditor &show(const Routine &routine) {
        TimelineEditor &e = open(routine);
        host->move(0, 0);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        QTest::qWait(200); // let the window manager place it before we read positions
        return e;
    }
    static bool finished(QProcess &p) { return p.state() == QProcess::NotRunning; }
};

TEST_F(EditorDesktop, APaletteCardDraggedOntoACanvasSlotWhileTheClockTicksAndTheLibraryChanges) {
    const Profile spare = makeBlock(BlockMode::allApps, "Spare", "leaf", 5);
    c().save(spare);
    TimelineEditor &e = show(stored(lib.day.id));
    BlockPalette *palette = e.blockPalette();
    ASSERT_EQ(palette->cards().size(), 5u);
    QPointer<PaletteCard> walk = palette->cards()[2];
    QPointer<PaletteCard> spareCard = palette->cards()[4];
    const QPoint from = walk->mapToGlobal(walk->rect().center());
    const QPoint to = e.canvas()->lane()->mapToGlobal(e.canvas()->slotPoint(1));

    // While the drag runs: the one-second clock ticks, the dragged block is renamed and an
    // unused block is deleted, each rebuilding the palette under the pointer.
    int ticks = 0;
    bool changed = false;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        if (!dragInProgress())
            return;
        rig.clock += std::chrono::seconds(1);
        c().clockTick();
        ++ticks;
        if (!changed) {
            changed = true;
            Profile renamed = lib.walk;
            renamed.name = "Long walk";
            c().save(renamed);
            c().deleteBlock(spare);
        }
    });
    clock.start(100);
    auto xdo = dragWithPointer(from, to, 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(*xdo) && !dragInProgress(); }, deadlineMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.workingCopy().steps.size() == 5; }, deadlineMs))
        << "the drop did not land";
    clock.stop();
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(changed);
    const Routine saved = onDisk(lib.day.id);
    ASSERT_EQ(saved.steps.size(), 5u);
    EXPECT_EQ(saved.steps[1].blockID, lib.walk.id);
    EXPECT_EQ(saved.steps[1].title, "Long walk");
    EXPECT_EQ(e.selected(), 1);
    // The dragged card lived through it all and shows the new name; the deleted block's card
    // went once the drag was over.
    ASSERT_FALSE(walk.isNull());
    EXPECT_EQ(walk->model().name, QStringLiteral("Long walk"));
    EXPECT_EQ(palette->cards().size(), 4u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spareCard.isNull(); }, deadlineMs));
}

TEST_F(EditorDesktop, ACanvasTileDraggedOntoTheEndCap) {
    TimelineEditor &e = show(stored(lib.day.id));
    CanvasLane *lane = e.canvas()->lane();
    const QPoint from = lane->mapToGlobal(lane->model().tiles[0].rect.center().toPoint());
    const QPoint to = lane->mapToGlobal(e.canvas()->slotPoint(4));
    auto xdo = dragWithPointer(from, to, 0.3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(*xdo) && !dragInProgress(); }, deadlineMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return e.workingCopy().steps.back().id == lib.day.steps[0].id; }, deadlineMs));
    EXPECT_EQ(e.selected(), 3);
    EXPECT_EQ(onDisk(lib.day.id).steps.back().id, lib.day.steps[0].id);
    EXPECT_EQ(e.canvas()->target(), std::nullopt);
}

TEST_F(EditorDesktop, APlanRowDraggedOntoTheThirdRow) {
    TimelineEditor &e = show(stored(lib.day.id));
    QPointer<PlanRow> first = e.table()->rows()[0];
    PlanRow *third = e.table()->rows()[2];
    const QPoint from = first->mapToGlobal(first->rect().center());
    const QPoint to = third->mapToGlobal(third->rect().center());
    auto xdo = dragWithPointer(from, to, 0.3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(*xdo) && !dragInProgress(); }, deadlineMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.workingCopy().steps[1].id == lib.day.steps[0].id; },
                                deadlineMs));
    EXPECT_EQ(e.selected(), 1);
    EXPECT_EQ(onDisk(lib.day.id).steps[1].id, lib.day.steps[0].id);
    // The dragged row is the same widget, now second; the press that became a drag is no
    // click: nothing else was selected on the way.
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(e.table()->rows()[1], first.data());
}

} // namespace
} // namespace orvane::app::testing
