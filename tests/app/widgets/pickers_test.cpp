#include "widgettest.h"

#include "widgets/appearancepicker.h"
#include "widgets/mediapicker.h"
#include "widgets/ovbutton.h"
#include "widgets/overlayscrollbar.h"

#include <QAbstractScrollArea>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace orvane::app {
namespace {

using Pickers = WidgetTest;

// Returns the checked button, or null when none is. A second checked one is recorded as a failure
// without ending the test, and the last one found is returned.
QAbstractButton *checked(const QList<QAbstractButton *> &buttons) {
    QAbstractButton *found = nullptr;
    for (QAbstractButton *b : buttons)
        if (b->isChecked()) {
            EXPECT_EQ(found, nullptr) << "only one is checked";
            found = b;
        }
    return found;
}

TEST_F(Pickers, SymbolGroupsAndGrids) {
    const auto groups = appearanceSymbolGroups();
    // This one has to stop the test, since groups[3] is read below.
    ASSERT_EQ(groups.size(), 5u);
    std::size_t total = 0;
    const int counts[] = {12, 6, 10, 10, 10};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].symbols.size(), counts[i]);
        total += static_cast<std::size_t>(groups[i].symbols.size());
    }
    EXPECT_EQ(total, 48u);
    EXPECT_EQ(groups[3].title, QStringLiteral("Move"));

    // Colour grid: six columns of 30, 8 apart; eleven swatches make two rows.
    const auto colours = pickerGridCells(11, 6, 30, 26, 8);
    // A cell's left edge is its column times 38, the width plus the gap: column 5 starts at 190.
    // Cell 6 wraps to the second row at 26 + 8 = 34, and cell 10 is column 4 there, 4 * 38 = 152.
    EXPECT_EQ(colours[0], QRectF(0, 0, 30, 26));
    EXPECT_EQ(colours[5], QRectF(190, 0, 30, 26));
    EXPECT_EQ(colours[6], QRectF(0, 34, 30, 26));
    EXPECT_EQ(colours[10], QRectF(152, 34, 30, 26));
    // Symbol grid: seven columns of 34, 6 apart.
    const auto symbols = pickerGridCells(12, 7, 34, 34, 6);
    // The same rule with a pitch of 40: column 6 starts at 240, and cell 7 opens the second row at
    // 40.
    EXPECT_EQ(symbols[6], QRectF(240, 0, 34, 34));
    EXPECT_EQ(symbols[7], QRectF(0, 40, 34, 34));
    // Zero columns give no cells, where working out a row would divide by zero.
    EXPECT_TRUE(pickerGridCells(3, 0, 30, 30, 8).empty());
}

TEST_F(Pickers, TheSymbolListScrollsWithAThinBarOfItsOwn) {
    AppearancePopover popover;
    // As a plain widget the popover takes no popup grab of the mouse, so the events below reach
    // the bar they are sent to.
    popover.setWindowFlags(Qt::Widget);
    popover.resize(popover.sizeHint());
    popover.show();
    auto *area = qobject_cast<QAbstractScrollArea *>(popover.symbolArea());
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "no stock bar with arrow buttons";
    OverlayScrollBar *bar = popover.symbolScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible()) << "the list is longer than its area";
    EXPECT_LE(bar->width(), OverlayScrollBar::barWidth);
    EXPECT_EQ(bar->geometry().right(), area->contentsRect().right()) << "over the content's edge";
    // Dragging the thumb to the bottom scrolls to the end; a click above it pages back.
    const QRectF thumb = bar->thumbRect();
    ASSERT_FALSE(thumb.isEmpty());
    // The grab point is taken while the list is at its top; the thumb moves away from it during
    // the drag.
    const QPoint grab = thumb.center().toPoint();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    // The event carries the held left button, which marks it as a drag. It ends 50 below the bar,
    // past the thumb's travel, so the list has to stop at its maximum.
    QMouseEvent drag(QEvent::MouseMove, QPointF(grab.x(), bar->height() + 50),
                     bar->mapToGlobal(QPointF(grab.x(), bar->height() + 50)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &drag);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grab.x(), bar->height() - 1));
    EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
    // The thumb is now at the bottom, so y 3 is on the track above it. How far a page goes is left
    // open.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(grab.x(), 3));
    EXPECT_LT(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
}

TEST_F(Pickers, DefaultColourShowsUntilOneIsChosen) {
    // No colour is stored, so the third argument supplies the one shown.
    AppearancePicker picker(QStringLiteral("figure.walk"), std::nullopt, "amber");
    EXPECT_EQ(picker.currentSwatch().key, QStringLiteral("amber"));
    EXPECT_EQ(picker.accessibleName(), QStringLiteral("Change icon and color"));
    picker.show();
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(picker.isOpen());
    AppearancePopover *popover = picker.popover();
    QAbstractButton *check = checked(popover->swatchButtons());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->accessibleName(), QStringLiteral("Amber"));

    QSignalSpy colour(&picker, &AppearancePicker::colorChosen);
    // The amber swatch is already checked, but as the default. Clicking it must still count as a
    // choice, or a user could not fix the colour that happens to be the default.
    check->click();
    ASSERT_EQ(colour.count(), 1);
    EXPECT_EQ(colour.first().first().toString(), QStringLiteral("amber")) << "stored explicitly";
    EXPECT_EQ(picker.color(), std::optional<std::string>("amber"));
    EXPECT_TRUE(picker.isOpen()) << "the popover stays open";

    // The chosen symbol is highlighted and is read as words.
    QAbstractButton *symbol = checked(popover->symbolButtons());
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->accessibleName(), QStringLiteral("figure walk"));
    QSignalSpy symbolSpy(&picker, &AppearancePicker::symbolChosen);
    popover->symbolButtons().first()->click();
    ASSERT_EQ(symbolSpy.count(), 1);
    EXPECT_EQ(picker.symbol(), QStringLiteral("laptopcomputer"));
    // The highlight moves with the choice; checked() also reports a failure if the old symbol kept
    // its own.
    EXPECT_EQ(checked(popover->symbolButtons()), popover->symbolButtons().first());
    picker.close();
    EXPECT_FALSE(picker.isOpen());
}

TEST_F(Pickers, UnknownColourAndSymbolAreShownWithoutBeingRewritten) {
    AppearancePicker picker(QStringLiteral("no.such.symbol"), std::string("mauve"), "amber");
    // An unknown colour is shown as indigo, not as the default amber: the default stands in for a
    // missing colour only. The stored name stays "mauve", so opening the picker loses no data.
    EXPECT_EQ(picker.currentSwatch().key, QStringLiteral("indigo"));
    EXPECT_EQ(picker.color(), std::optional<std::string>("mauve"));
    picker.open();
    EXPECT_EQ(checked(picker.popover()->swatchButtons())->accessibleName(),
              QStringLiteral("Indigo"));
    // No symbol button matches, so none is highlighted, and the unknown name is kept like the
    // colour.
    EXPECT_EQ(checked(picker.popover()->symbolButtons()), nullptr);
    EXPECT_EQ(picker.symbol(), QStringLiteral("no.such.symbol"));
    // The symbol area scrolls inside its 260 points.
    EXPECT_EQ(picker.popover()->symbolArea()->height(), 260);
    picker.close();
}

// Gives each test a temporary folder with four one-byte files and a way to drop them on a widget.
// The files hold no real picture or film, so tests that accept them depend on the name and on the
// file being there.
class MediaPickerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A preview that looks for no file in the user's media folder.
        MediaPicker::setPreviewFactory(
            [](const StepMedia &, double, QWidget *parent) { return new QWidget(parent); });
        // A fatal failure here keeps the test body from running, while TearDown() still restores
        // the factory.
        ASSERT_TRUE(dir.isValid());
        for (const char *name : {"notes.txt", "photo.png", "clip.mp4", "photo.JPG"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }
    void TearDown() override {
        // The factory is static and would otherwise serve pickers made by later tests.
        MediaPicker::setPreviewFactory(nullptr);
        WidgetTest::TearDown();
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Sends a drag of `files` over `w` and, when accepted, drops it.
    static bool dragAndDrop(QWidget &w, const QStringList &files) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &f : files)
            urls.append(QUrl::fromLocalFile(f));
        mime.setUrls(urls);
        // The position has to lie inside the widget, so callers give the picker a size first. The
        // events hold just a pointer to the mime data, which therefore lives until both have been
        // handled.
        QDragEnterEvent enter(QPoint(20, 60), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&w, &enter);
        // A refused drag ends here, as a target that does not accept the drag receives no drop.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(20, 60), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&w, &drop);
        return drop.isAccepted();
    }

    // Removes the folder and its files when the test object goes.
    QTemporaryDir dir;
};

TEST_F(MediaPickerTest, OnlyPicturesAndMoviesMayBeDropped) {
    EXPECT_FALSE(MediaPicker::acceptsFile(path("notes.txt")));
    EXPECT_TRUE(MediaPicker::acceptsFile(path("photo.png")));
    // The ending is compared without regard to case.
    EXPECT_TRUE(MediaPicker::acceptsFile(path("photo.JPG")));
    EXPECT_TRUE(MediaPicker::acceptsFile(path("clip.mp4")));
    // A fitting name is not enough: the path has to lead to an existing file, and a folder is
    // refused too.
    EXPECT_FALSE(MediaPicker::acceptsFile(path("missing.png")));
    EXPECT_FALSE(MediaPicker::acceptsFile(dir.path()));
    EXPECT_FALSE(MediaPicker::acceptsFile(QString()));

    MediaPicker picker(std::nullopt, dir.path(), Qt::cyan, QStringLiteral("A hint"));
    picker.resize(400, 220);
    QSignalSpy dropped(&picker, &MediaPicker::fileDropped);
    EXPECT_FALSE(dragAndDrop(picker, {path("notes.txt")})) << "a text file is refused";
    // A drag with an empty list of files has to be refused without reading a first one.
    EXPECT_FALSE(dragAndDrop(picker, {}));
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_FALSE(picker.media());

    // Of a picture and a video dropped together only the first is taken.
    EXPECT_TRUE(dragAndDrop(picker, {path("photo.png"), path("clip.mp4")}));
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.first().first().toString(), path("photo.png"));
    EXPECT_FALSE(picker.isDropTargeted()) << "the highlight ends with the drop";
}

TEST_F(MediaPickerTest, MediaShowsPreviewAndItsButtons) {
    MediaPicker picker(std::nullopt, dir.path(), Qt::cyan, QStringLiteral("A hint"));
    picker.resize(400, 320);
    // isVisible() is true only when the parents are shown as well, so without this call the
    // visibility checks would say nothing about the picker's state.
    picker.show();
    QSignalSpy choose(&picker, &MediaPicker::chooseRequested);
    EXPECT_FALSE(picker.replaceButton()->isVisible());
    EXPECT_TRUE(picker.dropArea()->isVisible());
    EXPECT_EQ(picker.dropArea()->accessibleName(), QStringLiteral("Choose a picture or video"));
    // The drop area works as a button too. It sends the same signal as Replace, which is why the
    // count goes on to 2 below.
    picker.dropArea()->click();
    EXPECT_EQ(choose.count(), 1);

    const StepMedia clip{StepMedia::Kind::video, "A1B2.mp4"};
    picker.setMedia(clip);
    EXPECT_TRUE(picker.replaceButton()->isVisible());
    EXPECT_TRUE(picker.removeButton()->isVisible());
    EXPECT_FALSE(picker.dropArea()->isVisible());
    ASSERT_NE(picker.preview(), nullptr);
    EXPECT_EQ(picker.replaceButton()->text(), QStringLiteral("Replace…"));
    picker.replaceButton()->click();
    EXPECT_EQ(choose.count(), 2);

    // The preview is a drop target too: a drop replaces the media.
    QSignalSpy dropped(&picker, &MediaPicker::fileDropped);
    EXPECT_TRUE(dragAndDrop(picker, {path("clip.mp4")}));
    EXPECT_EQ(dropped.count(), 1);

    QSignalSpy removed(&picker, &MediaPicker::mediaRemoved);
    // The picker clears its media itself and returns to the drop area, without waiting for an
    // answer to the signal.
    picker.removeButton()->click();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(picker.media());
    EXPECT_TRUE(picker.dropArea()->isVisible());
}

TEST_F(MediaPickerTest, TheMissingFileNoticeIsLightOnTheDarkLetterbox) {
    MediaPicker::setPreviewFactory({}); // the real step-media view
    for (Appearance a : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(a == Appearance::light ? "light" : "dark");
        const Theme theme(a);
        QPalette pal;
        pal.setColor(QPalette::Window, theme.color(OVColor::bgBase));
        pal.setColor(QPalette::WindowText, theme.color(OVColor::textPrimary));
        // The palette is set before the picker is built, so labels that merely inherit their ink
        // would follow the appearance. The notice lies on a dark ground in both, and its ink has
        // to stay light.
        QApplication::setPalette(pal);
        // A file the library does not have: the step-media view shows its notice.
        MediaPicker picker(StepMedia{StepMedia::Kind::image, "0000-not-there.png"}, dir.path(),
                           Qt::cyan, QStringLiteral("A hint"));
        picker.resize(400, 320);
        ASSERT_NE(picker.preview(), nullptr);
        auto *title = picker.preview()->findChild<QLabel *>(QStringLiteral("title"));
        auto *hint = picker.preview()->findChild<QLabel *>(QStringLiteral("description"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(hint, nullptr);
        EXPECT_GT(title->palette().color(QPalette::WindowText).lightnessF(), 0.8);
        const QColor hintInk = hint->palette().color(QPalette::WindowText);
        EXPECT_GT(hintInk.lightnessF(), 0.8);
        // The hint is set apart by alpha alone: above 0.55 so that it stays readable, yet below
        // the title's.
        EXPECT_GT(hintInk.alphaF(), 0.55);
        EXPECT_LT(hintInk.alphaF(), title->palette().color(QPalette::WindowText).alphaF())
            << "the hint reads as secondary";
    }
}

TEST_F(MediaPickerTest, TheDragTintsTheDropArea) {
    MediaDropArea area(QColor(0x38, 0xBD, 0xF8));
    area.resize(300, 110);
    // The same point is read before and after. The tint's blue is 0xF8 of 0xFF, so more of it
    // raises the blue of a darker ground.
    const QColor idle = render(area).pixelColor(150, 90);
    area.setTargeted(true);
    const QColor targeted = render(area).pixelColor(150, 90);
    EXPECT_GT(targeted.blue(), idle.blue()) << "the fill rises from 4 % to 15 % of the tint";
    // The dashed border: a dash, then a gap, along the top edge.
    const QImage edge = render(area);
    int changes = 0;
    // Each step of more than 20 between neighbours is the start or end of a dash. A solid line
    // would give no steps, a dashed one well over ten in 100 pixels.
    for (int x = 20; x < 120; ++x)
        if (near(edge.pixelColor(x, 0), edge.pixelColor(x + 1, 0), 20) == false)
            ++changes;
    EXPECT_GT(changes, 10);
}

} // namespace
} // namespace orvane::app
