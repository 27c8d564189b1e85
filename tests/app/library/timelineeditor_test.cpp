/*
 * Drives a whole timeline editor with made-up drags, clicks, key presses and directly emitted
 * signals, then checks that the views agree with the data. A typical test opens a sample timeline,
 * acts on one widget and compares the editor's working copy, its selection, the file on disk and
 * what the canvas, plan table and inspector show. The sample day has four steps of 25, 5, 30 and
 * 10 minutes, and the expected times and texts follow from these. One test leaves the editor out
 * and checks by itself how a tile's length text is fitted and drawn.
 */
#include "editorrig.h"
#include "theme/outsidename.h"

#include "library/blockpalette.h"
#include "library/plantable.h"
#include "library/symbollabel.h"
#include "library/timelinecanvas.h"
#include "library/timelineinspector.h"
#include "theme/style.h"
#include "widgets/appearancepicker.h"
#include "widgets/ovbutton.h"
#include "widgets/pointerfeedback.h"
#include "widgets/segmentbar.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <limits>

namespace orvane::app::testing {
namespace {

// A step without a title of its own comes out as an empty string, so it still holds its place in
// the order being compared.
std::vector<QString> titles(const Routine &r) {
    std::vector<QString> out;
    for (const RoutineStep &s : r.steps)
        out.push_back(QString::fromStdString(s.title.value_or("")));
    return out;
}

std::vector<QString> names(std::initializer_list<const char *> list) {
    std::vector<QString> out;
    for (const char *n : list)
        out.push_back(QString::fromUtf8(n));
    return out;
}

// What a tooltip shows a person.
QString shownText(const QString &tooltip) {
    // The tooltip is parsed as rich text and read back without its markup. A name put in unescaped
    // would lose its tags here: "<b>Tea</b>" would come back as "Tea" and the comparison would
    // fail.
    QTextDocument doc;
    doc.setHtml(tooltip);
    return doc.toPlainText();
}

using TimelineEditorDrops = EditorTest;

// Slots count the gaps as they are before the drop, so a step moved to a later place ends one
// lower than its slot. The first step dropped on slot 2 leaves its own place and ends at index 1;
// on slot 4 it ends at index 3. A block adds a step, so its index equals the slot.
TEST_F(TimelineEditorDrops, BlocksAndStepsDroppedOnCanvasSlotsAndRowsAreSaved) {
    struct Case {
        const char *name;
        enum { canvas, row } where;
        // On the canvas this is a gap, from 0 before the first tile to 4 at the end cap. For a row
        // it is the row's index, and the drop goes in before that row.
        int slot;
        bool step; // a step of the timeline (else the block "Walk")
        int stepIndex;
        bool plainOnly; // sent as another program sends text
        std::vector<QString> order;
        // Index of the dropped step once the drop is done, not the slot it was dropped on.
        int selected;
    } cases[] = {
        {"a block on the tile of step 1", Case::canvas, 1, false, 0, false,
         names({"Deep work", "Walk", "Tea & cake", "Walk", "Mail"}), 1},
        {"a block on the end cap", Case::canvas, 4, false, 0, false,
         names({"Deep work", "Tea & cake", "Walk", "Mail", "Walk"}), 4},
        {"a step onto the end cap", Case::canvas, 4, true, 0, false,
         names({"Tea & cake", "Walk", "Mail", "Deep work"}), 3},
        {"a step as plain text from elsewhere", Case::canvas, 0, true, 3, true,
         names({"Mail", "Deep work", "Tea & cake", "Walk"}), 0},
        {"a block onto the third row", Case::row, 2, false, 0, false,
         names({"Deep work", "Tea & cake", "Walk", "Walk", "Mail"}), 2},
        {"the first step onto the third row", Case::row, 2, true, 0, false,
         names({"Tea & cake", "Deep work", "Walk", "Mail"}), 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // The previous case's drop was saved, so the day is put back first; the expected orders
        // start from Deep work, Tea & cake, Walk, Mail.
        c().save(lib.day);
        TimelineEditor &e = open(stored(lib.day.id));
        const QString text = k.step ? DragPayload::step(lib.day.steps[k.stepIndex].id).text()
                                    : DragPayload::block(lib.walk.id).text();
        const auto data = k.plainOnly ? foreignDrag(text) : ourDrag(text);
        QWidget *target = nullptr;
        QPoint at;
        // The canvas takes drops through one widget, so the point picks the slot. In the table the
        // row itself is the target and its centre is enough.
        if (k.where == Case::canvas) {
            target = e.canvas()->dropWidget();
            at = e.canvas()->slotPoint(k.slot);
        } else {
            target = e.table()->rows()[k.slot];
            at = target->rect().center();
        }
        EXPECT_TRUE(dropOn(target, at, data.get()));
        EXPECT_EQ(titles(e.workingCopy()), k.order);
        EXPECT_EQ(e.selected(), k.selected);
        EXPECT_EQ(titles(onDisk(lib.day.id)), k.order);
        // The drop cleared the highlight: Qt sends no leave after a drop.
        EXPECT_EQ(e.canvas()->target(), std::nullopt);
        EXPECT_EQ(e.table()->target(), std::nullopt);
    }
}

// The canvas changes its drop widget with its content: the empty state while there are no steps,
// the lane once there is one. That is why dropWidget is asked again after the drop instead of
// reusing the first pointer.
TEST_F(TimelineEditorDrops, TheEmptyCanvasTakesABlockAtSlotZeroAndLightsUpWhileTargeted) {
    TimelineEditor &e = open(lib.blank);
    EXPECT_TRUE(e.table()->isHidden());
    EXPECT_TRUE(e.canvas()->hint()->isHidden());
    EXPECT_EQ(e.chipTexts().mid(0, 2),
              (QStringList{QStringLiteral("0 blocks"), QStringLiteral("One round: 0 min")}));
    QWidget *empty = e.canvas()->dropWidget();
    ASSERT_EQ(empty, static_cast<QWidget *>(e.canvas()->emptyState()));
    const auto data = ourDrag(DragPayload::block(lib.mail.id).text());
    EXPECT_TRUE(hover(empty, empty->rect().center(), data.get()));
    EXPECT_EQ(e.canvas()->target(), 0);
    dragLeave(empty);
    EXPECT_EQ(e.canvas()->target(), std::nullopt);
    EXPECT_TRUE(dropOn(empty, empty->rect().center(), data.get()));
    ASSERT_EQ(e.workingCopy().steps.size(), 1u);
    EXPECT_EQ(e.selected(), 0);
    EXPECT_EQ(onDisk(lib.blank.id).steps.size(), 1u);
    EXPECT_FALSE(e.table()->isHidden());
    EXPECT_EQ(e.canvas()->dropWidget(), static_cast<QWidget *>(e.canvas()->lane()));
}

// Proves that nothing was written by deleting the file beforehand and looking for it afterwards.
// Comparing its content would not do, since saving the same timeline again would leave an equal
// file.
TEST_F(TimelineEditorDrops, ADropThatChangesNothingWritesNothing) {
    TimelineEditor &e = open(lib.day);
    // A save still waiting at this point could bring the file back after it is removed, so it is
    // flushed first.
    c().waitForPendingSaves();
    ASSERT_TRUE(QFile::remove(rig.file("routines.json")));
    struct Case {
        const char *name;
        QString text;
        int slot;
        // What the drop returns. It says that the payload was understood, not that it changed
        // anything: an id that matches nothing is still taken, while a timeline card or a prefix
        // with no id behind it is refused.
        bool taken;
    } cases[] = {
        {"a step onto its own slot", DragPayload::step(lib.day.steps[1].id).text(), 1, true},
        {"a step onto the slot after it", DragPayload::step(lib.day.steps[1].id).text(), 2, true},
        {"a block deleted since", DragPayload::block(Uuid::random()).text(), 0, true},
        {"a step of another timeline", DragPayload::step(Uuid::random()).text(), 0, true},
        {"a timeline card", timelineDragText(lib.day.id), 0, false},
        {"a word", QStringLiteral("orvane-step:"), 0, false},
    };
    // One editor serves the whole run without a reset. This works because no case may alter the
    // timeline; one that did would also spoil the cases after it.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const auto data = ourDrag(k.text);
        QWidget *lane = e.canvas()->dropWidget();
        // Any text lights the slot up while it hovers; the drop decides.
        EXPECT_TRUE(hover(lane, e.canvas()->slotPoint(k.slot), data.get()));
        EXPECT_EQ(e.canvas()->target(), k.slot);
        EXPECT_EQ(dropOn(lane, e.canvas()->slotPoint(k.slot), data.get()), k.taken);
        EXPECT_EQ(e.workingCopy(), lib.day);
    }
    // Without this wait a save still on its way would be missed and the check below would pass too
    // early.
    c().waitForPendingSaves();
    EXPECT_FALSE(QFile::exists(rig.file("routines.json")));
    EXPECT_EQ(e.selected(), 1); // the moves selected the step; the later drops kept it
}

TEST_F(TimelineEditorDrops, TheMarkerShowsOnlyOnTheSlotUnderTheDrag) {
    TimelineEditor &e = open(lib.day);
    const auto data = ourDrag(DragPayload::block(lib.tea.id).text());
    CanvasLane *lane = e.canvas()->lane();
    hover(lane, e.canvas()->slotPoint(2), data.get());
    ASSERT_TRUE(lane->model().marker.has_value());
    // The marker stands for a gap, so it is checked against the neighbouring tiles instead of
    // fixed coordinates: slot 2 lies between tiles 1 and 2.
    EXPECT_LT(lane->model().marker->center().x(), lane->model().tiles[2].rect.left());
    EXPECT_GT(lane->model().marker->center().x(), lane->model().tiles[1].rect.right());
    // Moving on to the end cap moves the marker there; leaving clears it.
    QDragMoveEvent move(e.canvas()->slotPoint(4), Qt::CopyAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the new target can be read on the next
    // line.
    QApplication::sendEvent(lane, &move);
    EXPECT_EQ(e.canvas()->target(), 4);
    EXPECT_LT(lane->model().marker->left(), lane->model().endCap.left());
    dragLeave(lane);
    EXPECT_FALSE(lane->model().marker.has_value());

    // Rows: the marker follows the drag from row to row; a leave that comes late for a row
    // that is no longer the target keeps the new one.
    PlanTable *table = e.table();
    hover(table->rows()[0], table->rows()[0]->rect().center(), data.get());
    EXPECT_EQ(table->target(), 0);
    dragLeave(table->rows()[0]);
    hover(table->rows()[1], table->rows()[1]->rect().center(), data.get());
    EXPECT_EQ(table->target(), 1);
    // The late leave is made by hand: row 0 gives up the target while row 1 holds it. Clearing
    // without comparing the row would switch off the highlight under a drag that is still there.
    table->setTarget(0, false);
    EXPECT_EQ(table->target(), 1);
    dragLeave(table->rows()[1]);
    EXPECT_EQ(table->target(), std::nullopt);
}

using TimelineEditorView = EditorTest;

TEST_F(TimelineEditorView, HeaderEditsSaveOnEveryChange) {
    TimelineEditor &e = open(lib.day);
    QLineEdit *name = e.nameField();
    // With the old name selected, the first key replaces it. Otherwise the letters would be added
    // to the old name and the result would not be just "Mo".
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Mo"));
    EXPECT_EQ(stored(lib.day.id).name, "Mo");
    EXPECT_EQ(onDisk(lib.day.id).name, "Mo");
    emit e.picker()->colorChosen(QStringLiteral("green"));
    emit e.picker()->symbolChosen(QStringLiteral("leaf"));
    const Routine saved = onDisk(lib.day.id);
    EXPECT_EQ(saved.color, "green");
    EXPECT_EQ(saved.symbol, "leaf");
    // The round is the sum of the steps: 25 + 5 + 30 + 10 = 70 minutes, shown as 1 h 10 min.
    EXPECT_EQ(e.chipTexts(),
              (QStringList{QStringLiteral("4 blocks"), QStringLiteral("One round: 1 h 10 min"),
                           QStringLiteral("Stops at the end")}));
}

TEST_F(TimelineEditorView, PaletteClicksAppendAndCardsFollowTheLibrary) {
    TimelineEditor &e = open(lib.day);
    BlockPalette *palette = e.blockPalette();
    ASSERT_EQ(palette->cards().size(), 4u);
    // The pointer is kept across the later changes. A card that was rebuilt instead of updated
    // would be another object, which the pointer comparison below would show.
    PaletteCard *tea = palette->cards()[1];
    QTest::mouseClick(tea, Qt::LeftButton);
    QTest::mouseClick(tea, Qt::LeftButton);
    // A reference, so it shows the working copy as it is after both clicks: four steps plus two,
    // the new last one at index 5.
    const Routine &copy = e.workingCopy();
    ASSERT_EQ(copy.steps.size(), 6u);
    EXPECT_EQ(e.selected(), 5);
    // The same block added twice needs two step ids, since a drag names its step by id and could
    // not tell equal ones apart.
    EXPECT_NE(copy.steps[4].id, copy.steps[5].id);
    EXPECT_EQ(onDisk(lib.day.id).steps.size(), 6u);
    // The name is shown as typed: the tooltip shows its text, never markup.
    EXPECT_EQ(shownText(tea->toolTip()),
              u"Add "_qs + nameInSentence(u"Tea & cake"_qs) + u" at the end of the timeline"_qs);
    EXPECT_EQ(tea->accessibleName(),
              u"Add "_qs + nameInSentence(u"Tea & cake"_qs) + u", 5 min. All apps open"_qs);

    // A block renamed elsewhere updates its card in place; a new block gets a card.
    Profile renamed = lib.tea;
    renamed.name = "<b>Tea</b>";
    c().save(renamed);
    const Profile extra = c().newBlock();
    ASSERT_EQ(palette->cards().size(), 5u);
    EXPECT_EQ(palette->cards()[1], tea);
    EXPECT_EQ(tea->model().name, QStringLiteral("<b>Tea</b>"));
    EXPECT_EQ(palette->cards()[4]->model().id, extra.id);
    EXPECT_EQ(shownText(tea->toolTip()),
              u"Add "_qs + nameInSentence(u"<b>Tea</b>"_qs) + u" at the end of the timeline"_qs);
}

TEST_F(TimelineEditorView, CanvasTilesSelectAndCarryTheirLabels) {
    TimelineEditor &e = open(lib.day);
    CanvasLane *lane = e.canvas()->lane();
    const auto &tiles = lane->model().tiles;
    ASSERT_EQ(tiles.size(), 4u);
    // The click lands on the lane, whose geometry decides which step is meant. The selection then
    // has to reach the editor, the tile's model and the tile's button.
    QTest::mouseClick(lane, Qt::LeftButton, {}, tiles[2].rect.center().toPoint());
    EXPECT_EQ(e.selected(), 2);
    EXPECT_TRUE(lane->model().tiles[2].selected);
    EXPECT_TRUE(lane->tileButtons()[2]->isChecked());
    EXPECT_FALSE(lane->tileButtons()[0]->isChecked());
    EXPECT_EQ(lane->tileButtons()[1]->accessibleName(),
              u"Block 2: "_qs + nameInSentence(u"Tea & cake"_qs) + u", 5 min"_qs);
    EXPECT_EQ(lane->model().tiles[1].tooltip,
              u"2. "_qs + nameInSentence(u"Tea & cake"_qs) + u" · 5 min"_qs);
    EXPECT_EQ(lane->endCapButton()->accessibleName(), QStringLiteral("End"));
    // From the keyboard: a tile's button takes the focus and Space selects its step.
    lane->tileButtons()[3]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lane->tileButtons()[3], Qt::Key_Space);
    EXPECT_EQ(e.selected(), 3);
    EXPECT_TRUE(lane->tileButtons()[3]->feedback().showsFocus());
    // Wide tiles show their title; the 5-minute tile, held at the minimum, does not.
    EXPECT_FALSE(lane->model().tiles[0].title.isEmpty());
    EXPECT_TRUE(lane->model().tiles[1].title.isEmpty());
    // The whole lane fits its width less 72 points.
    double sum = 0;
    for (const CanvasTile &t : lane->model().tiles)
        sum += t.rect.width();
    // Three gaps of 6 lie between the four tiles. The tolerance of 0.5 covers rounding in the
    // fractional widths and is too small to hide a missing gap.
    EXPECT_NEAR(sum + 3 * 6, e.canvas()->scrollArea()->viewport()->width() - 72, 0.5);
    QStringList marks;
    for (const RulerMark &m : lane->model().marks)
        marks << m.text;
    // One mark more than there are tiles: the four start times and, last, the end of the round at
    // 70 minutes.
    EXPECT_EQ(marks,
              (QStringList{QStringLiteral("0:00"), QStringLiteral("0:25"), QStringLiteral("0:30"),
                           QStringLiteral("1:00"), QStringLiteral("1:10")}));
    // The preview of a tile wider than 160 points is 160 wide (plus its shadow's room).
    EXPECT_GT(tiles[0].rect.width(), 160);
    // The pixmap may have more than one pixel per point. Dividing by its ratio gives the width in
    // points, 160 + 28 = 188.
    EXPECT_EQ(lane->tilePreview(0).width() / lane->tilePreview(0).devicePixelRatio(), 160 + 28);
}

TEST_F(TimelineEditorView, PlanTableStartTimesFillsAndFooter) {
    TimelineEditor &e = open(lib.day);
    PlanTable *table = e.table();
    ASSERT_EQ(table->rows().size(), 4u);
    QStringList starts;
    for (PlanRow *r : table->rows())
        starts << r->model().start;
    // A step starts where the ones before it end: 0, then 25, then 25 + 5 = 30, then 30 + 30 = 60
    // minutes. The last step's 10 minutes show in no start time.
    EXPECT_EQ(starts, (QStringList{QStringLiteral("0:00"), QStringLiteral("0:25"),
                                   QStringLiteral("0:30"), QStringLiteral("1:00")}));
    EXPECT_EQ(table->rows()[1]->model().rule, QStringLiteral("All apps open"));
    EXPECT_EQ(table->footer()->text(),
              QStringLiteral("Then the timeline ends and every app opens."));
    EXPECT_EQ(table->footer()->symbol(), QStringLiteral("flag.checkered"));
    PlanRow *third = table->rows()[2];
    QTest::mouseClick(third, Qt::LeftButton);
    EXPECT_EQ(e.selected(), 2);
    EXPECT_TRUE(third->isChecked());
    // Switching to start over changes the footer; the rows stay the same widgets.
    SegmentBar *loops = e.inspector()->loopBar();
    // Emitting the signal stands in for a choice of the first segment, which turns looping on.
    // This one change has to reach the file, the footer and the canvas's end cap.
    emit loops->chosen(0);
    EXPECT_TRUE(onDisk(lib.day.id).loops);
    EXPECT_EQ(table->footer()->text(), QStringLiteral("Then it starts again from block 1."));
    EXPECT_EQ(table->footer()->symbol(), QStringLiteral("repeat"));
    EXPECT_EQ(table->rows()[2], third);
    EXPECT_EQ(e.canvas()->lane()->model().endText, QStringLiteral("Back to 1"));
}

TEST_F(TimelineEditorView, ASelectionPastTheEndShowsNoStepAndBreaksNothing) {
    TimelineEditor &e = open(lib.day);
    // The day has indexes 0 to 3. An index of 9 has to read as no selection and not be pulled back
    // to the last step, so no tile or row is marked and the start button shows its general title.
    e.select(9);
    TimelineInspector *in = e.inspector();
    EXPECT_TRUE(in->stepSection()->isHidden());
    EXPECT_EQ(in->startButton()->text(), QStringLiteral("Start timeline"));
    for (const CanvasTile &t : e.canvas()->lane()->model().tiles)
        EXPECT_FALSE(t.selected);
    for (PlanRow *r : e.table()->rows())
        EXPECT_FALSE(r->model().selected);
    // The step actions have nothing to act on; the menu's item does nothing either.
    in->prepareSwapMenu();
    // The item is triggered without a valid step behind it. The swap has to notice that the index
    // is out of range, or it would write past the end of the steps.
    in->swapMenu()->actions().first()->trigger();
    EXPECT_EQ(e.workingCopy(), lib.day);
    // Removing the selected last step leaves the selection on the new last.
    e.select(3);
    // Removing index 3 of four leaves 0 to 2, so the selection has to step back. Left at 3 it
    // would be past the end, the state tested above.
    QTest::mouseClick(in->removeButton(), Qt::LeftButton);
    EXPECT_EQ(e.selected(), 2);
    EXPECT_EQ(onDisk(lib.day.id).steps.size(), 3u);
}

// Lengths from a damaged or hand-edited file: sums saturate and a negative length counts as
// nothing, so no start time, total or chip reads negative or wraps round.
TEST_F(TimelineEditorView, HugeAndNegativeLengthsNeverReadNegative) {
    Routine r = lib.day;
    r.steps[0].minutes = std::numeric_limits<std::int64_t>::max();
    // The starts become 0, the maximum, the maximum and the maximum: -90 counts as 0, and the 30
    // minutes after it cannot push the sum any higher.
    r.steps[1].minutes = -90;
    c().save(r);
    TimelineEditor &e = open(r);
    const QString round = e.chipTexts()[1];
    EXPECT_TRUE(round.startsWith(QStringLiteral("One round: "))) << round.toStdString();
    // The sign is looked for anywhere in the text, since a wrapped sum would put it after the
    // prefix.
    EXPECT_FALSE(round.contains(QLatin1Char('-'))) << round.toStdString();
    for (const RulerMark &m : e.canvas()->lane()->model().marks)
        EXPECT_FALSE(m.text.startsWith(QLatin1Char('-'))) << m.text.toStdString();
    for (PlanRow *row : e.table()->rows())
        EXPECT_FALSE(row->model().start.startsWith(QLatin1Char('-')));
    EXPECT_EQ(e.table()->rows()[2]->model().start,
              e.table()->rows()[1]->model().start); // the negative step adds nothing
    // A huge length next to one that counts for nothing: the widths must stay finite, and 76 is
    // the least a tile gets whatever its share.
    for (const CanvasTile &t : e.canvas()->lane()->model().tiles)
        EXPECT_TRUE(std::isfinite(t.rect.width()) && t.rect.width() >= 76);
    // The negative step reads as the nothing it counts for, on its tile, its row and in the
    // inspector, never "-90 min".
    const CanvasTile &tile = e.canvas()->lane()->model().tiles[1];
    EXPECT_EQ(tile.length, QStringLiteral("0 min"));
    EXPECT_EQ(tile.accessibleName,
              u"Block 2: "_qs + nameInSentence(u"Tea & cake"_qs) + u", 0 min"_qs);
    EXPECT_EQ(e.table()->rows()[1]->model().length, QStringLiteral("0 min"));
    e.select(1);
    EXPECT_TRUE(e.inspector()->stepCaption()->text().startsWith(QStringLiteral("0 min · ")))
        << e.inspector()->stepCaption()->text().toStdString();
}

// Where the text of a tile's foot has ink: the rows and columns that differ from its fill.
QRect lengthInk(const QImage &shot, const CanvasTile &tile) {
    // Expects an image with one pixel per point, so the tile's rectangle gives pixel positions
    // directly. The result is empty when nothing stands out, so callers must test for that before
    // they compare sizes.
    const QRect r = tile.rect.toRect();
    // Sampled near the left edge at half height, a spot that has to be free of text, or the text's
    // own colour would be taken for the fill.
    const QColor fill = shot.pixelColor(r.left() + 4, r.center().y());
    QRect ink;
    // The lower half: below the symbol and the number, above the rounded corners.
    for (int y = r.center().y(); y < r.bottom() - 4; ++y)
        for (int x = r.left() + 4; x < r.right() - 4; ++x) {
            // The three channel differences are added up. White on the test's blue differs by 213
            // + 180 + 114 = 507, so a limit of 120 lets in pixels about a quarter of the way to
            // white and leaves out the faintest edges of smoothed letters.
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                    std::abs(c.blue() - fill.blue()) >
                120)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

QStringList warningsWhile(const std::function<void()> &run) {
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture
    // anything. This static pointer is how it reaches the local list.
    static QStringList *seen = nullptr;
    QStringList out;
    seen = &out;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
            if (type != QtDebugMsg && seen)
                seen->append(m);
        });
    run();
    // The earlier handler goes back and the pointer is cleared before the function ends; a pointer
    // left set would refer to a list that is gone.
    qInstallMessageHandler(previous);
    seen = nullptr;
    return out;
}

// A long length on a narrow tile shrinks before it is cut, and only past 0.7 of its size is it
// cut at all.
TEST(CanvasTileLength, ShrinksBeforeItIsCut) {
    const QString length = QStringLiteral("3 h 58 min");
    // A width far beyond what is needed gives the font at its full size, the base for the natural
    // width and for the 0.7 limit.
    const FittedLength full = fitTileLength(length, 1e6);
    ASSERT_EQ(full.text, length);
    const double natural = QFontMetricsF(full.font).horizontalAdvance(length);

    // 0.85 lies between 0.7 and 1: the full size is too wide, but a size above the limit still
    // fits, so the text stays whole.
    const FittedLength shrunk = fitTileLength(length, natural * 0.85);
    EXPECT_EQ(shrunk.text, length) << "not cut while a smaller size fits";
    EXPECT_LT(shrunk.font.pixelSize(), full.font.pixelSize());
    // Pixel sizes are whole numbers, so the limit is rounded up: a full size of 13 would give 0.7
    // * 13 = 9.1 and a least size of 10.
    EXPECT_GE(shrunk.font.pixelSize(), std::ceil(0.7 * full.font.pixelSize()));
    EXPECT_LE(QFontMetricsF(shrunk.font).horizontalAdvance(length), natural * 0.85);

    // At half the natural width even the smallest allowed size is too wide, so the font stops at
    // the limit and the text ends in an ellipsis.
    const FittedLength cut = fitTileLength(length, natural * 0.5);
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2026))) << cut.text.toStdString();
    EXPECT_EQ(cut.font.pixelSize(), static_cast<int>(std::ceil(0.7 * full.font.pixelSize())));

    // Drawn: the narrow tile's length is smaller than a wide one's, whole, inside its tile,
    // and drawing it asks Qt for nothing it refuses.
    CanvasTile wide;
    wide.rect = QRectF(10, 10, 200, 84);
    wide.fill = QColor(0x2A, 0x4B, 0x8D);
    wide.onFill = Qt::white;
    wide.symbol = QStringLiteral("timer");
    wide.length = length;
    wide.number = QStringLiteral("1");
    CanvasTile narrow = wide;
    // The 20 is ten points of margin on each side. The text itself gets about 0.85 of its natural
    // width, the case shown above to shrink without a cut.
    narrow.rect = QRectF(10, 10, std::ceil(natural * 0.85) + 20, 84);
    QImage shot(240, 110, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&](const CanvasTile &t) {
        // Both tiles share one image, so the earlier drawing is wiped first, and the wide tile's
        // ink has to be measured before the narrow one is painted.
        shot.fill(Qt::black);
        QPainter p(&shot);
        paintCanvasTile(p, t, Theme::fromPalette(QPalette()));
    };
    paint(wide);
    const QRect wideInk = lengthInk(shot, wide);
    // The watch covers the narrow tile, where the font size has to be worked out from the space.
    // Qt warns, for example, when a font is given a pixel size of zero or less.
    const QStringList warnings = warningsWhile([&] { paint(narrow); });
    const QDir out(QStringLiteral(ORVANE_EDITOR_SHOTS));
    out.mkpath(QStringLiteral("."));
    shot.save(out.filePath(QStringLiteral("canvas-tile-narrow-length.png")));
    const QRect narrowInk = lengthInk(shot, narrow);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    // An empty rectangle has no height, which would make the comparison below meaningless, so both
    // are checked first.
    ASSERT_FALSE(wideInk.isEmpty());
    ASSERT_FALSE(narrowInk.isEmpty());
    EXPECT_LT(narrowInk.height(), wideInk.height()) << "the narrow tile's font shrinks";
    EXPECT_LE(narrowInk.right(), narrow.rect.right() - 10 + 1);
}

using TimelineEditorInspector = EditorTest;

TEST_F(TimelineEditorInspector, StepSectionActionsAndTheSwapMenu) {
    TimelineEditor &e = open(lib.day);
    TimelineInspector *in = e.inspector();
    EXPECT_EQ(in->stepHeaderText(), QStringLiteral("Block 1 of 4"));
    EXPECT_FALSE(in->moveEarlierButton()->isEnabled());
    EXPECT_TRUE(in->moveLaterButton()->isEnabled());
    QTest::mouseClick(in->moveLaterButton(), Qt::LeftButton);
    EXPECT_EQ(e.selected(), 1);
    EXPECT_EQ(in->stepHeaderText(), QStringLiteral("Block 2 of 4"));
    EXPECT_EQ(titles(onDisk(lib.day.id)), names({"Tea & cake", "Deep work", "Walk", "Mail"}));
    // The copy goes in right after its original and takes the selection: Tea & cake, Deep work,
    // Deep work, Walk, Mail, with index 2 selected.
    QTest::mouseClick(in->duplicateButton(), Qt::LeftButton);
    EXPECT_EQ(e.selected(), 2);
    EXPECT_EQ(e.workingCopy().steps[2].title, "Deep work");

    // Names as typed in the menu: an ampersand is a letter, not a shortcut mark.
    in->prepareSwapMenu();
    const QList<QAction *> items = in->swapMenu()->actions();
    // The menu lists the blocks of the library, not the steps: the timeline has five steps by now,
    // the menu four items.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1]->text(), nameInSentence(u"Tea && cake"_qs) + u" · 5 min"_qs);
    items[1]->trigger();
    EXPECT_EQ(e.workingCopy().steps[2].blockID, lib.tea.id);
    EXPECT_EQ(e.selected(), 2);
    EXPECT_EQ(in->stepTitle()->text(), QStringLiteral("Tea & cake"));
    // Plain text keeps the label from reading a name with tags in it as markup, which QLabel's
    // automatic format could do.
    EXPECT_EQ(in->stepTitle()->textFormat(), Qt::PlainText);
    EXPECT_EQ(in->stepCaption()->text(), QStringLiteral("5 min · All apps open"));
    EXPECT_EQ(in->ruleText()->text(), QStringLiteral("Nothing is blocked. A free break."));
    EXPECT_FALSE(in->editBlockButton()->isHidden());
}

TEST_F(TimelineEditorInspector, AStepOfADeletedBlock) {
    Routine r = lib.day;
    // The step loses its own title and both ids that lead to a block, the one in its kind and
    // blockID. Its name therefore has to come from a fallback.
    r.steps[1].title.reset();
    r.steps[1].kind = stepkind::Focus{Uuid::random()};
    r.steps[1].blockID = Uuid::random();
    c().save(r);
    TimelineEditor &e = open(r);
    e.select(1);
    TimelineInspector *in = e.inspector();
    EXPECT_EQ(in->stepTitle()->text(), QStringLiteral("Deleted Work block"));
    // The length belongs to the step and is still known. The rule text came from the block, so
    // nothing follows the dot.
    EXPECT_EQ(in->stepCaption()->text(), QStringLiteral("5 min · "));
    EXPECT_TRUE(in->ruleText()->isHidden());
    EXPECT_TRUE(in->editBlockButton()->isHidden());
    in->prepareSwapMenu();
    EXPECT_EQ(in->swapMenu()->actions().size(), 4);
    EXPECT_FALSE(in->startButton()->isEnabled());
    // Such a step still moves by drag.
    const auto data = ourDrag(DragPayload::step(r.steps[1].id).text());
    EXPECT_TRUE(dropOn(e.canvas()->dropWidget(), e.canvas()->slotPoint(4), data.get()));
    EXPECT_EQ(e.workingCopy().steps[3].id, r.steps[1].id);
}

TEST_F(TimelineEditorInspector, RulesSaveAndTheHintFollows) {
    TimelineEditor &e = open(lib.day);
    TimelineInspector *in = e.inspector();
    EXPECT_EQ(in->hintLabel()->text(),
              QStringLiteral("One click opens a closed screen or stops the timeline."));
    // The signal is emitted directly with index 2, the strict setting. The hint, the file and the
    // bar's own selection all have to follow it, although no click has moved the bar.
    emit in->strictnessBar()->chosen(2);
    EXPECT_EQ(in->hintLabel()->text(),
              QStringLiteral("A closed screen opens only when its time or exercise is done. "
                             "Stopping needs the emergency exit."));
    EXPECT_EQ(onDisk(lib.day.id).strictness, Strictness::strict);
    EXPECT_EQ(in->strictnessBar()->selectedIndex(), 2);
}

TEST_F(TimelineEditorInspector, TheStartBarStartsAtTheSelectedStep) {
    TimelineEditor &e = open(lib.day);
    TimelineInspector *in = e.inspector();
    EXPECT_EQ(in->startButton()->text(), QStringLiteral("Start timeline"));
    EXPECT_EQ(in->startCaption()->text(), QStringLiteral("Starts at the selected block."));
    QTest::mouseClick(e.canvas()->lane(), Qt::LeftButton, {},
                      e.canvas()->lane()->model().tiles[2].rect.center().toPoint());
    EXPECT_EQ(in->startButton()->text(), u"Start with “"_qs + nameInSentence(u"Walk"_qs) + u"”"_qs);
    ASSERT_TRUE(in->startButton()->isEnabled());
    QTest::mouseClick(in->startButton(), Qt::LeftButton);
    rig.settle();
    ASSERT_TRUE(c().state().config.has_value());
    EXPECT_EQ(c().state().config->routineID, lib.day.id);
    EXPECT_EQ(stepIndex(c().state().phase), 2);

    // While it runs: the running chip, no start, no delete; the rules still change.
    EXPECT_TRUE(e.isRunning());
    EXPECT_EQ(e.chipTexts().size(), 4);
    EXPECT_EQ(e.chipTexts().last(), QStringLiteral("Running: changes apply next start"));
    EXPECT_FALSE(in->startButton()->isEnabled());
    EXPECT_EQ(in->startCaption()->text(), QStringLiteral("A timeline is already running."));
    EXPECT_FALSE(in->deleteButton()->isEnabled());
    EXPECT_TRUE(in->loopBar()->isEnabled());
    emit in->loopBar()->chosen(0);
    EXPECT_TRUE(onDisk(lib.day.id).loops);

    // Another timeline's editor while this one runs: delete is allowed there, start is not.
    TimelineEditor other(c(), lib.blank);
    EXPECT_FALSE(other.isRunning());
    EXPECT_EQ(other.chipTexts().size(), 3);
    EXPECT_TRUE(other.inspector()->deleteButton()->isEnabled());
    EXPECT_FALSE(other.inspector()->startButton()->isEnabled());

    // The first editor is not opened again after the stop. It has to notice the end of the run by
    // itself, drop the extra chip and allow delete once more.
    c().send(ev::Stop{});
    rig.settle();
    EXPECT_FALSE(e.isRunning());
    EXPECT_EQ(e.chipTexts().size(), 3);
    EXPECT_TRUE(in->deleteButton()->isEnabled());
}

TEST_F(TimelineEditorInspector, StartingAtTheFirstStep) {
    TimelineEditor &e = open(lib.day);
    // The controller is first given another start step. The run must still begin at index 0, so
    // the button has to pass on the selected step even when it is the first, or the earlier choice
    // of 3 would win.
    c().chooseStartStep(3);
    QTest::mouseClick(e.inspector()->startButton(), Qt::LeftButton);
    rig.settle();
    ASSERT_TRUE(c().state().config.has_value());
    EXPECT_EQ(stepIndex(c().state().phase), 0);
}

// The buttons whose action replaces the editor: the host deletes the editor the moment the
// controller reports the change, as a pane that is swapped would. Nothing may run on after.
TEST_F(TimelineEditorInspector, ButtonsThatReplaceTheEditorDoNotRunOnAfterIt) {
    struct Case {
        const char *name;
        // A function instead of a ready pointer, because the button belongs to an editor that is
        // opened anew for each case.
        std::function<QAbstractButton *(TimelineEditor &)> button;
        std::function<void(TimelineEditorInspector &)> check;
    } cases[] = {
        {"Delete timeline", [](TimelineEditor &e) { return e.inspector()->deleteButton(); },
         [](TimelineEditorInspector &t) {
             EXPECT_EQ(t.c().routines().size(), 1u);
             EXPECT_EQ(t.onDisk().size(), 1u);
         }},
        {"New block",
         [](TimelineEditor &e) {
             return static_cast<QAbstractButton *>(e.blockPalette()->newBlockButton());
         },
         [](TimelineEditorInspector &t) {
             EXPECT_EQ(t.c().profiles().size(), 5u);
             EXPECT_EQ(t.c().libraryTab(), LibraryTab::blocks);
             EXPECT_EQ(t.c().blockToShow(), t.c().profiles().back().id);
         }},
        {"Edit block", [](TimelineEditor &e) { return e.inspector()->editBlockButton(); },
         [](TimelineEditorInspector &t) {
             EXPECT_EQ(t.c().libraryTab(), LibraryTab::blocks);
             EXPECT_EQ(t.c().blockToShow(), t.lib.deep.id);
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Done before the connections below are made. From this tab a switch to blocks is a real
        // change that can be reported, and the reset itself does not delete the editor about to be
        // tested.
        c().setLibraryTab(LibraryTab::timelines);
        TimelineEditor &e = open(stored(lib.day.id));
        // The pointer is read when a signal arrives. If one action sends both signals, the second
        // finds it null already, and deleting null does nothing.
        const auto drop = [this] { delete editor.data(); };
        const auto a =
            QObject::connect(&c(), &SessionController::routinesChanged, host.get(), drop);
        const auto b =
            QObject::connect(&c(), &SessionController::libraryTabChanged, host.get(), drop);
        QTest::mouseClick(k.button(e), Qt::LeftButton);
        // Waits while events are processed, since the action may run after the click has returned.
        // From here on `e` refers to a deleted editor and must not be used.
        QTRY_VERIFY(editor.isNull());
        // Both connections are cut before the day is saved again below and the next case opens its
        // editor, as their signals would otherwise delete that one too early.
        QObject::disconnect(a);
        QObject::disconnect(b);
        k.check(*this);
        // Deleting the timeline took the day away. The cases after it open the day again, so it is
        // put back.
        if (c().routines().size() < 2)
            c().save(lib.day);
    }
}

} // namespace
} // namespace orvane::app::testing
