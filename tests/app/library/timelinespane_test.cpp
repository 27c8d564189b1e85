// The timelines tab over a controller on real files, offscreen: which timeline it shows, the
// cards and their strips, reordering by drops (our drag type and another program's plain
// text), the drop line, the sidebar's actions and the editor that follows the selection.
#include "library_support.h"

#include "fakes/manualanimationdriver.h"
#include "library/packgallery.h"
#include "library/timelinecard.h"
#include "library/timelineeditor.h"
#include "library/timelinespane.h"
#include "theme/motion.h"
#include "widgets/mascotviews.h"

#include <QLayout>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

class TimelinesPaneTest : public SmallLibraryTest {
protected:
    void TearDown() override {
        pane.reset();
        SmallLibraryTest::TearDown();
    }
    TimelinesPane &open() {
        pane = std::make_unique<TimelinesPane>(c());
        pane->resize(1240, 748);
        pane->show();
        rig.settle();
        return *pane;
    }
    std::vector<std::string> namesInMemory() { return routineNames(c().routines()); }
    std::vector<std::string> namesOnDisk() { return routineNamesOnDisk(rig); }
    std::vector<Uuid> cardOrder() {
        std::vector<Uuid> out;
        for (TimelineCard *card : pane->cards())
            out.push_back(card->routineId());
        return out;
    }

    std::unique_ptr<TimelinesPane> pane;
};

TEST(MiniTimeline, WidthsFollowTheMinutesWithAFloorOfFourAndNoRescaling) {
    struct Case {
        std::vector<std::int64_t> minutes;
        double width;
        std::vector<double> expected;
    } cases[] = {
        {{30, 10, 20}, 124, {60, 20, 40}},
        {{1, 599}, 200, {4, 198.0 * 599 / 600}},
        {{}, 100, {}},
        {{0}, 50, {4}},            // a total below 2 is taken as 1
        {{1}, 50, {50}},           // one minute of a total taken as 1
        {{-5, 10}, 102, {4, 100}}, // negative minutes count as 0
        {{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
         102,
         {100, 100}}, // the total saturates instead of wrapping
    };
    for (const Case &k : cases) {
        const std::vector<double> got = miniTimelineWidths(k.minutes, k.width);
        ASSERT_EQ(got.size(), k.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], k.expected[i], 0.01) << "case of width " << k.width << " at " << i;
    }
}

TEST_F(TimelinesPaneTest, CardsShowNameCountLengthRepeatAndTheRunningBadge) {
    open();
    ASSERT_EQ(cardOrder(), (std::vector<Uuid>{lib.a.id, lib.b.id, lib.c.id, lib.d.id}));
    const TimelineCardModel &a = pane->card(lib.a.id)->model();
    EXPECT_EQ(a.name, QStringLiteral("A <i>day</i>")); // as typed, never markup
    // Steps linked to a block take its length when the library loads.
    EXPECT_EQ(a.info, QStringLiteral("3 blocks · 1 h 10 min"));
    EXPECT_TRUE(a.loops);
    EXPECT_EQ(a.minutes, (std::vector<std::int64_t>{30, 10, 30}));
    EXPECT_EQ(pane->card(lib.d.id)->model().info, QStringLiteral("No blocks yet"));
    EXPECT_TRUE(pane->card(lib.d.id)->model().minutes.empty());
    for (TimelineCard *card : pane->cards())
        EXPECT_FALSE(card->model().running);

    c().select(lib.b);
    c().start();
    rig.settle();
    for (TimelineCard *card : pane->cards())
        EXPECT_EQ(card->model().running, card->routineId() == lib.b.id);
    c().send(ev::Stop{});
    rig.settle();
    for (TimelineCard *card : pane->cards())
        EXPECT_FALSE(card->model().running);
}

TEST_F(TimelinesPaneTest, StoredMinutesFarOutOfRangeNeitherWrapNorGoNegative) {
    Routine odd = lib.d;
    odd.steps = {SmallLibrary::withMinutes(RoutineStep::fromBlock(lib.deep),
                                           std::numeric_limits<std::int64_t>::max()),
                 SmallLibrary::withMinutes(RoutineStep::fromBlock(lib.deep), -50),
                 SmallLibrary::withMinutes(RoutineStep::fromBlock(lib.deep),
                                           std::numeric_limits<std::int64_t>::max())};
    c().save(odd);
    open();
    const TimelineCardModel &m = pane->card(odd.id)->model();
    EXPECT_FALSE(m.info.contains(QLatin1Char('-'))) << m.info.toStdString();
    const std::vector<double> w = miniTimelineWidths(m.minutes, 200);
    EXPECT_NEAR(w[0], 196, 0.01);
    EXPECT_NEAR(w[1], 4, 0.01);
    // Drawing it stays inside the card.
    QImage img(240, 88, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintTimelineCard(p, QRectF(0, 0, 240, 88), m, Theme(Appearance::light));
}

TEST_F(TimelinesPaneTest, PickPrefersTheRequestThenTheShownThenTheSelectedThenTheFirst) {
    c().select(lib.c);
    c().setRoutineToShow(lib.b.id);
    open();
    EXPECT_EQ(pane->selection(), lib.b.id);
    EXPECT_EQ(c().routineToShow(), std::nullopt);
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->routineId(), lib.b.id);
    EXPECT_TRUE(pane->card(lib.b.id)->isChecked());

    pane->pick(std::nullopt); // the shown one stays
    EXPECT_EQ(pane->selection(), lib.b.id);

    c().showRoutines(lib.d.id); // a request while the tab shows
    rig.settle();
    EXPECT_EQ(pane->selection(), lib.d.id);
    EXPECT_EQ(c().routineToShow(), std::nullopt);
    EXPECT_EQ(pane->editor()->routineId(), lib.d.id);

    pane.reset(); // the tab shown afresh: the controller's selected timeline
    open();
    EXPECT_EQ(pane->selection(), lib.c.id);

    const Uuid nobody = Uuid::random();
    pane->pick(nobody); // a request naming no timeline shows the placeholder
    EXPECT_EQ(pane->selection(), nobody);
    EXPECT_FALSE(pane->editor());
    ASSERT_TRUE(pane->placeholder());
    for (TimelineCard *card : pane->cards())
        EXPECT_FALSE(card->isChecked());
}

TEST_F(TimelinesPaneTest, ClickingACardShowsItsEditorWithoutSelectingItForThePanel) {
    c().select(lib.a);
    open();
    TimelineEditor *first = pane->editor();
    ASSERT_TRUE(first);
    QTest::mouseClick(pane->card(lib.c.id), Qt::LeftButton);
    rig.settle();
    EXPECT_EQ(pane->selection(), lib.c.id);
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->routineId(), lib.c.id);
    EXPECT_EQ(c().selectedRoutineID(), lib.a.id);
    EXPECT_TRUE(pane->card(lib.c.id)->isChecked());
    EXPECT_FALSE(pane->card(lib.a.id)->isChecked());
    // Clicking the shown card again keeps it shown and checked.
    QTest::mouseClick(pane->card(lib.c.id), Qt::LeftButton);
    rig.settle();
    EXPECT_TRUE(pane->card(lib.c.id)->isChecked());
}

TEST_F(TimelinesPaneTest, DropsMoveTheTimelineBeforeTheCardAndSaveIt) {
    struct Case {
        const char *what;
        int dragged; // index in A, B, C, D
        int onto;
        std::vector<std::string> expected;
        bool foreign; // plain text alone, as from another program
    } cases[] = {
        {"A onto C", 0, 2, {"B", "A <i>day</i>", "C", "D"}, false},
        {"D onto B", 3, 1, {"A <i>day</i>", "D", "B", "C"}, true},
        {"A onto the last card", 0, 3, {"B", "C", "A <i>day</i>", "D"}, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        rig.controller.reset();
        lib.seed(rig);
        rig.launch();
        open();
        const std::vector<Routine> start = c().routines();
        const QString text = timelineDragText(start[static_cast<std::size_t>(k.dragged)].id);
        const auto data = k.foreign ? foreignDrag(text) : ourDrag(text);
        const std::vector<TimelineCard *> before = pane->cards();
        TimelineCard *target = before[static_cast<std::size_t>(k.onto)];
        EXPECT_TRUE(dropOn(target, *data));
        rig.settle();
        EXPECT_EQ(namesInMemory(), k.expected);
        EXPECT_EQ(namesOnDisk(), namesInMemory());
        // The cards are the same widgets, in the new order.
        std::vector<Uuid> ids;
        for (const Routine &r : c().routines())
            ids.push_back(r.id);
        EXPECT_EQ(cardOrder(), ids);
        for (TimelineCard *card : before)
            EXPECT_NE(std::find(pane->cards().begin(), pane->cards().end(), card),
                      pane->cards().end());
        pane.reset();
    }
}

// With motion on, on a clock moved by hand: after A is dropped onto C the cards spring from
// where they stood to their new places, and end exactly where the list lays them out; under
// reduce motion they are there at once.
TEST_F(TimelinesPaneTest, DroppedCardsSpringToTheirPlaces) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "motion");
        ManualAnimationDriver driver;
        Motion::overrideReduceMotion(reduce);
        Motion::setTestFactor(1);
        rig.controller.reset();
        lib.seed(rig);
        rig.launch();
        open();
        std::vector<int> places;
        for (TimelineCard *card : pane->cards())
            places.push_back(card->y());
        TimelineCard *a = pane->cards()[0];
        TimelineCard *b = pane->cards()[1];
        EXPECT_TRUE(dropOn(pane->cards()[2], *ourDrag(timelineDragText(a->routineId()))));
        ASSERT_EQ(pane->cards()[1], a);
        if (!reduce) {
            driver.advanceBy(0.08);
            EXPECT_TRUE(pane->isReordering());
            EXPECT_GT(a->y(), places[0]) << "A is on its way down";
            EXPECT_LT(a->y(), places[1]);
            EXPECT_LT(b->y(), places[1]) << "B is on its way up";
            EXPECT_GT(b->y(), places[0]);
            ASSERT_TRUE(driver.advanceUntil([&] { return !pane->isReordering(); }));
        } else {
            EXPECT_FALSE(pane->isReordering());
            rig.settle(); // the list lays its cards out anew
        }
        EXPECT_FALSE(pane->isReordering());
        // Each card stands where the list lays it out, in the new order.
        const auto ys = [&] {
            std::vector<int> out;
            for (TimelineCard *card : pane->cards())
                out.push_back(card->y());
            return out;
        };
        EXPECT_EQ(ys(), places);
        // And the list, laid out anew, agrees.
        pane->cards()[0]->parentWidget()->layout()->invalidate();
        pane->cards()[0]->parentWidget()->layout()->activate();
        EXPECT_EQ(ys(), places);
        pane.reset();
    }
    Motion::setTestFactor(0);
    Motion::overrideReduceMotion(true);
}

TEST_F(TimelinesPaneTest, ADropThatChangesNothingWritesNothing) {
    open();
    c().waitForPendingSaves();
    // A mark in the file that any save would overwrite.
    QByteArray marked = rig.bytes("routines.json") + "\n\n";
    rig.write("routines.json", marked);
    for (auto [dragged, onto] : {std::pair{1, 1}, std::pair{0, 1}}) {
        const Uuid id = c().routines()[static_cast<std::size_t>(dragged)].id;
        EXPECT_TRUE(
            dropOn(pane->cards()[static_cast<std::size_t>(onto)], *ourDrag(timelineDragText(id))));
    }
    rig.settle();
    c().waitForPendingSaves();
    EXPECT_EQ(rig.bytes("routines.json"), marked);
    EXPECT_EQ(namesInMemory(), (std::vector<std::string>{"A <i>day</i>", "B", "C", "D"}));
}

TEST_F(TimelinesPaneTest, CardsRefuseEverythingButATimelineText) {
    open();
    const QString id = QString::fromStdString(lib.a.id.toString());
    const QString cases[] = {
        DragPayload::step(lib.a.id).text(),
        DragPayload::block(lib.deep.id).text(),
        QStringLiteral(":orvane-timeline:") + id,
        QStringLiteral("Orvane-timeline:") + id,
        QStringLiteral("orvane-timeline:") + id + QLatin1Char(' '),
        QStringLiteral("orvane-timeline:"),
        QStringLiteral("hello"),
    };
    c().waitForPendingSaves();
    const QByteArray before = rig.bytes("routines.json");
    TimelineCard *target = pane->cards()[2];
    for (const QString &text : cases) {
        SCOPED_TRACE(text.toStdString());
        // Any text lights the card up; the drop refuses it.
        EXPECT_TRUE(dragOver(target, *foreignDrag(text)));
        auto data = ourDrag(text);
        QDropEvent real(QPointF(target->rect().center()), dragActions, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(target, &real);
        EXPECT_FALSE(real.isAccepted());
    }
    // Data with no text at all is not even entered.
    QMimeData image;
    image.setData(QStringLiteral("image/png"), "x");
    EXPECT_FALSE(dragOver(target, image));
    // A timeline that no longer exists is taken and changes nothing.
    EXPECT_TRUE(dropOn(target, *ourDrag(timelineDragText(Uuid::random()))));
    rig.settle();
    c().waitForPendingSaves();
    EXPECT_EQ(rig.bytes("routines.json"), before);
    EXPECT_EQ(namesInMemory(), (std::vector<std::string>{"A <i>day</i>", "B", "C", "D"}));
}

TEST_F(TimelinesPaneTest, TheDropLineFollowsTheTargetedCard) {
    open();
    const auto data = ourDrag(timelineDragText(lib.a.id));
    auto cards = pane->cards();
    ASSERT_TRUE(dragOver(cards[2], *data));
    EXPECT_EQ(pane->dropTarget(), 2);
    EXPECT_TRUE(pane->dropLine()->isVisible());
    EXPECT_EQ(pane->dropLine()->geometry(),
              QRect(cards[2]->x(), cards[2]->y() - 5, cards[2]->width(), 4));
    ASSERT_TRUE(dragOver(cards[3], *data));
    EXPECT_EQ(pane->dropTarget(), 3);
    // Qt sends a leave to the card that the drag entered last; should card 2's leave come
    // after card 3 was targeted, card 3's line stays.
    cards[2]->onTarget(false);
    EXPECT_EQ(pane->dropTarget(), 3);
    dragLeave(cards[3]);
    EXPECT_EQ(pane->dropTarget(), std::nullopt);
    EXPECT_FALSE(pane->dropLine()->isVisible());
}

TEST_F(TimelinesPaneTest, SidebarActionsMakeATimelineCallTheBuilderAndOpenTheSets) {
    open();
    QTest::mouseClick(pane->newButton(), Qt::LeftButton);
    rig.settle();
    ASSERT_EQ(c().routines().size(), 5u);
    const Routine made = c().routines().back();
    EXPECT_EQ(made.name, "New timeline");
    EXPECT_EQ(pane->cards().back()->routineId(), made.id);
    EXPECT_EQ(pane->selection(), made.id);
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->routineId(), made.id);
    EXPECT_EQ(namesOnDisk().back(), "New timeline");

    QTest::mouseClick(pane->aiButton(), Qt::LeftButton); // no hook: nothing happens
    int builders = 0;
    c().showAIBuilder = [&] { ++builders; };
    QTest::mouseClick(pane->aiButton(), Qt::LeftButton);
    EXPECT_EQ(builders, 1);
    EXPECT_EQ(c().routines().size(), 5u);

    QTest::mouseClick(pane->setsButton(), Qt::LeftButton);
    rig.settle();
    EXPECT_TRUE(pane->showingSets());
    PackGallery *gallery = pane->gallery();
    ASSERT_TRUE(gallery);
    EXPECT_TRUE(gallery->isVisible());
    EXPECT_EQ(gallery->windowModality(), Qt::WindowModal);
    gallery->focus(2);
    gallery->addFocused();
    rig.settle();
    const std::string firstOfPack = PersonaPack::all()[2].timelines.front().name;
    ASSERT_TRUE(pane->selection());
    EXPECT_EQ(pane->editor()->workingCopy().name, firstOfPack);
    // Adding it again creates nothing and leaves the selection alone.
    QTest::mouseClick(pane->card(lib.b.id), Qt::LeftButton);
    gallery->addFocused();
    rig.settle();
    EXPECT_EQ(pane->selection(), lib.b.id);
    QTest::keyClick(gallery, Qt::Key_Escape);
    rig.settle();
    EXPECT_FALSE(pane->showingSets());
}

TEST_F(TimelinesPaneTest, DeletingTheShownTimelineShowsThePlaceholderAndKeepsTheSelection) {
    c().setRoutineToShow(lib.b.id);
    open();
    QPointer<TimelineEditor> editor = pane->editor();
    ASSERT_TRUE(editor);
    c().deleteRoutine(lib.b);
    // Not deleted at once: it may be the widget whose button asked for this.
    EXPECT_TRUE(editor);
    rig.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);
    EXPECT_EQ(pane->selection(), lib.b.id);
    EXPECT_TRUE(pane->placeholder());
    EXPECT_EQ(pane->cards().size(), 3u);
    for (TimelineCard *card : pane->cards())
        EXPECT_FALSE(card->isChecked());
}

TEST_F(TimelinesPaneTest, WithNoTimelinesTheListIsEmptyAndNewTimelineShowsItsEditor) {
    rig.controller.reset();
    rig.seed({lib.deep}, {});
    rig.launch();
    open();
    EXPECT_TRUE(pane->cards().empty());
    EXPECT_EQ(pane->selection(), std::nullopt);
    EXPECT_TRUE(pane->placeholder());
    QTest::mouseClick(pane->newButton(), Qt::LeftButton);
    rig.settle();
    ASSERT_EQ(pane->cards().size(), 1u);
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->routineId(), pane->cards().front()->routineId());
}

TEST_F(TimelinesPaneTest, ANewTimelineAtTheEndOfALongListIsScrolledIntoView) {
    for (int i = 0; i < 16; ++i)
        c().newRoutine();
    open();
    QTest::mouseClick(pane->newButton(), Qt::LeftButton);
    rig.settle();
    TimelineCard *made = pane->cards().back();
    ASSERT_EQ(made->routineId(), pane->selection());
    QWidget *viewport = made->parentWidget()->parentWidget();
    const QRect shown(made->mapTo(viewport, QPoint()), made->size());
    EXPECT_TRUE(viewport->rect().contains(shown)) << shown.y() << " in " << viewport->height();
}

TEST_F(TimelinesPaneTest, TheDragPreviewIsTheCardAtItsDragWidth) {
    open();
    const QPixmap pm = pane->card(lib.a.id)->preview();
    EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(240, 88));
}

} // namespace
