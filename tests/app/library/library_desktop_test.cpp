// Real drags of timeline cards on the headless desktop, driven by xdotool: a press on a card,
// a move past the drag distance, over another card, a release. While one drag is held the
// one-second clock ticks and the list changes under it (a timeline added, one deleted, the
// dragged one deleted), and the drop rebuilds the list; the source card outlives its drag.
#include "library_support.h"

#include "library/dragsource.h"
#include "library/timelinecard.h"
#include "library/timelinespane.h"
#include "theme/motion.h"

#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadlineMs = 20000;

QStringList at(QPoint p) {
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}

// One press-drag-release from `from` to `to`, held `holdSeconds` over the target first. It runs
// by itself: QDrag::exec blocks this thread's caller while the drag lasts.
void startDrag(QProcess &xdotool, QPoint from, QPoint to, double holdSeconds) {
    QStringList args = at(from);
    args << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mousedown")
         << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.2");
    // Past the drag distance, then over to the target in steps.
    args << at(from + QPoint(0, 24)) << QStringLiteral("sleep") << QStringLiteral("0.3");
    for (int i = 1; i <= 6; ++i) {
        const QPoint p = from + (to - from) * i / 6;
        args << at(p) << QStringLiteral("sleep") << QStringLiteral("0.1");
    }
    args << at(to + QPoint(3, 0)) << QStringLiteral("sleep") << QString::number(holdSeconds)
         << at(to) << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup")
         << QStringLiteral("1");
    xdotool.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(xdotool.waitForStarted());
}

class LibraryDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        Motion::overrideReduceMotion(true);
        lib.seed(rig);
        rig.launch();
        pane = std::make_unique<TimelinesPane>(c());
        pane->setWindowTitle(QStringLiteral("library drag test"));
        pane->resize(1080, 700);
        pane->move(40, 40);
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get(), deadlineMs));
        pane->activateWindow();
        rig.settle();
    }
    void TearDown() override {
        if (xdotool.state() != QProcess::NotRunning) {
            xdotool.kill();
            xdotool.waitForFinished();
        }
        pane.reset();
        Motion::overrideReduceMotion(std::nullopt);
    }
    SessionController &c() { return *rig.controller; }
    QPoint centre(const Uuid &id) {
        TimelineCard *card = pane->card(id);
        return card->mapToGlobal(card->rect().center());
    }
    std::vector<std::string> names() { return routineNames(c().routines()); }
    std::vector<std::string> namesOnDisk() { return routineNamesOnDisk(rig); }
    bool finished() { return xdotool.state() == QProcess::NotRunning && !dragInProgress(); }

    SmallLibrary lib;
    ControllerRig rig;
    std::unique_ptr<TimelinesPane> pane;
    QProcess xdotool;
};

TEST_F(LibraryDesktop, ACardDraggedOntoAnotherLandsBeforeIt) {
    QPointer<TimelineCard> source = pane->card(lib.a.id);
    startDrag(xdotool, centre(lib.a.id), centre(lib.c.id), 0.3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return names().front() == "B"; }, deadlineMs))
        << "the drop never arrived";
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(); }, deadlineMs));
    rig.settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A <i>day</i>", "C", "D"}));
    EXPECT_EQ(namesOnDisk(), names());
    ASSERT_TRUE(source);
    EXPECT_EQ(pane->card(lib.a.id), source.data()); // moved, not remade
    EXPECT_FALSE(source->isDown());
    EXPECT_EQ(pane->selection(), lib.a.id); // the drag's press was no click on another card
    EXPECT_EQ(pane->dropTarget(), std::nullopt);
}

TEST_F(LibraryDesktop, ADragHeldAcrossClockTicksWhileTheListChangesUnderIt) {
    c().select(lib.b);
    c().start(); // a run, so every tick changes what the cards show
    rig.settle();
    QPointer<TimelineCard> source = pane->card(lib.d.id);
    QPointer<TimelineCard> goneCard = pane->card(lib.c.id);
    int ticks = 0;
    bool changed = false;
    QTimer clock;
    clock.setInterval(100);
    QObject::connect(&clock, &QTimer::timeout, [&] {
        if (!dragInProgress())
            return;
        rig.clock += std::chrono::seconds(1);
        c().clockTick();
        ++ticks;
        if (!changed && ticks >= 3) {
            changed = true;
            c().newRoutine();         // a card added under the drag
            c().deleteRoutine(lib.c); // and one taken away
        }
    });
    clock.start();
    startDrag(xdotool, centre(lib.d.id), centre(lib.b.id), 1.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(); }, deadlineMs));
    rig.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(names(), (std::vector<std::string>{"A <i>day</i>", "D", "B", "New timeline"}));
    EXPECT_EQ(namesOnDisk(), names());
    ASSERT_TRUE(source);
    EXPECT_EQ(pane->card(lib.d.id), source.data());
    EXPECT_FALSE(goneCard); // the removed card went once the drag was over
    ASSERT_EQ(pane->cards().size(), 4u);
    EXPECT_TRUE(pane->card(lib.b.id)->model().running);
    c().send(ev::Stop{});
    rig.settle();
}

TEST_F(LibraryDesktop, TheDraggedTimelineDeletedDuringItsDragChangesNothingOnDrop) {
    QPointer<TimelineCard> source = pane->card(lib.b.id);
    bool deleted = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (dragInProgress() && !deleted) {
            deleted = true;
            c().deleteRoutine(lib.b);
        }
    });
    watch.start();
    startDrag(xdotool, centre(lib.b.id), centre(lib.d.id), 0.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(); }, deadlineMs));
    rig.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(source); // gone, but only after its drag had returned
    EXPECT_EQ(names(), (std::vector<std::string>{"A <i>day</i>", "C", "D"}));
    EXPECT_EQ(namesOnDisk(), names());
}

} // namespace
