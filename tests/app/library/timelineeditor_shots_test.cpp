#include "editorrig.h"

#include "library/plantable.h"
#include "library/timelinecanvas.h"

#include <QDir>
#include <QImage>

namespace orvane::app::testing {
namespace {

bool near(QColor a, QColor b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QImage shot(QWidget *w) {
    return w->grab().toImage();
}

using TimelineEditorShots = EditorTest;

// Pictures to look at, in both appearances: the editor, the canvas with a block hovering over
// a slot, the empty canvas under a drag, and the plan table.
TEST_F(TimelineEditorShots, EditorCanvasAndTable) {
    const QDir out(QStringLiteral(ORVANE_EDITOR_SHOTS));
    out.mkpath(QStringLiteral("."));
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        const QString look = QLatin1String(a == Appearance::dark ? "dark" : "light");
        QApplication::setPalette(paletteFor(a));
        const Theme theme(a);

        TimelineEditor &e = open(stored(lib.day.id));
        e.select(2);
        rig.settle();
        ASSERT_TRUE(shot(&e).save(out.filePath(QStringLiteral("editor-%1.png").arg(look))));
        ASSERT_TRUE(
            shot(e.table()).save(out.filePath(QStringLiteral("plan-table-%1.png").arg(look))));

        const auto data = ourDrag(DragPayload::block(lib.tea.id).text());
        hover(e.canvas()->lane(), e.canvas()->slotPoint(2), data.get());
        const QImage canvas = shot(e.canvas());
        ASSERT_TRUE(canvas.save(out.filePath(QStringLiteral("canvas-drag-%1.png").arg(look))));
        // The marker stands in the gap before the third tile, in the focus colour.
        const CanvasLane *lane = e.canvas()->lane();
        ASSERT_TRUE(lane->model().marker.has_value());
        const QPoint inLane = lane->model().marker->center().toPoint();
        const QPoint inCanvas = lane->mapTo(e.canvas(), inLane);
        EXPECT_TRUE(near(canvas.pixelColor(inCanvas), theme.color(OVColor::focus)))
            << canvas.pixelColor(inCanvas).name().toStdString();
        dragLeave(e.canvas()->lane());

        TimelineEditor &blank = open(stored(lib.blank.id));
        QWidget *empty = blank.canvas()->dropWidget();
        hover(empty, empty->rect().center(), data.get());
        const QImage targeted = shot(blank.canvas());
        ASSERT_TRUE(
            targeted.save(out.filePath(QStringLiteral("canvas-empty-targeted-%1.png").arg(look))));
        // Targeted, the dashed area is washed in the focus colour.
        const QPoint inside = empty->mapTo(blank.canvas(), QPoint(30, empty->height() / 2));
        const QColor wash = targeted.pixelColor(inside);
        const QColor base = theme.color(OVColor::bgRaised);
        EXPECT_FALSE(near(wash, base, 2)) << wash.name().toStdString();
        ASSERT_TRUE(
            shot(&blank).save(out.filePath(QStringLiteral("editor-empty-%1.png").arg(look))));
    }
}

} // namespace
} // namespace orvane::app::testing
