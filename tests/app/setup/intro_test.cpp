// The introduction's show: its clock on manual timers, the positions it reaches, the mock
// desktop at the scenes' moments, the strip's boxes, the caption's change, and the ways: the
// lit one and how they come in.
#include "fakes/manualtimers.h"
#include "setup/introplayer.h"
#include "setup/introstep.h"
#include "setup/staggerin.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/typography.h"
#include "widgets/ovbutton.h"
#include "widgets/pointerfeedback.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane::app {
namespace {

using testing::ManualTimers;

TEST(IntroPosition, LoopsOverTheScenesAndStaysInside) {
    struct Case {
        double elapsed;
        bool reduce;
        int index;
        double progress;
    };
    const std::vector<Case> cases{
        {0, false, 0, 0},
        {4.5, false, 1, 0},
        {17.9, false, 3, 4.4 / 4.5},
        {18, false, 0, 0},
        {100, false, 2, 1 / 4.5},
        {6, true, 1, 0},
        {23.9, true, 3, 5.9 / 6},
        {24, true, 0, 0},
        // A clock that went back, or one that is no number, still lands on a scene.
        {-1, false, 3, 3.5 / 4.5},
        {-1e18, false, -1, 0},
    };
    for (const Case &c : cases) {
        const IntroPosition at = introPosition(c.elapsed, 4, c.reduce);
        if (c.index >= 0) {
            EXPECT_EQ(at.index, c.index) << c.elapsed;
        }
        EXPECT_GE(at.index, 0);
        EXPECT_LE(at.index, 3);
        EXPECT_GE(at.progress, 0) << c.elapsed;
        EXPECT_LE(at.progress, 1) << c.elapsed;
        if (std::abs(c.elapsed) < 1e6) {
            EXPECT_NEAR(at.progress, c.progress, 1e-9) << c.elapsed;
        }
        EXPECT_EQ(at.p, c.reduce ? 0.7 : at.progress);
    }
    for (double odd : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        const IntroPosition at = introPosition(odd, 4, false);
        EXPECT_GE(at.index, 0);
        EXPECT_LE(at.index, 3);
    }
    EXPECT_EQ(introPosition(3, 0, false), IntroPosition{});
}

TEST(IntroClock, PlaysPausesAndJumpsOnTheMonotonicClock) {
    auto timers = std::make_shared<ManualTimers>();
    IntroClock clock(timers, 4);
    EXPECT_EQ(clock.position(false).index, 0);
    timers->advance(100);
    EXPECT_DOUBLE_EQ(clock.elapsed(), 100);
    clock.toggle();
    EXPECT_TRUE(clock.paused());
    timers->advance(30);
    // Paused for half a minute, resumed where it stood: 10 s into the loop, "Stretch".
    clock.toggle();
    EXPECT_FALSE(clock.paused());
    EXPECT_DOUBLE_EQ(clock.elapsed(), 100);
    EXPECT_EQ(clock.position(false).index, 2);
    EXPECT_NEAR(clock.position(false).progress, 1 / 4.5, 1e-9);

    // Paused, a box shows its scene at 70 % and the show stays paused.
    clock.toggle();
    clock.jump(2, false);
    EXPECT_TRUE(clock.paused());
    EXPECT_DOUBLE_EQ(clock.elapsed(), 12.15);
    EXPECT_NEAR(clock.position(false).progress, 0.7, 1e-9);
    timers->advance(50);
    EXPECT_DOUBLE_EQ(clock.elapsed(), 12.15);

    // Playing, a box starts its scene from the beginning.
    clock.toggle();
    clock.jump(3, false);
    EXPECT_DOUBLE_EQ(clock.elapsed(), 13.5);
    EXPECT_EQ(clock.position(false).index, 3);
    EXPECT_EQ(clock.position(false).progress, 0);
    timers->advance(2);
    EXPECT_NEAR(clock.position(false).progress, 2 / 4.5, 1e-9);
    // An index off the table jumps to the nearest scene.
    clock.jump(9, false);
    EXPECT_EQ(clock.position(false).index, 3);
    clock.jump(-4, true);
    EXPECT_EQ(clock.position(true).index, 0);
}

TEST(IntroPlayer, TheCaptionFollowsTheClockAndTheButtonToggles) {
    auto timers = std::make_shared<ManualTimers>();
    IntroPlayer player(timers);
    const auto &scenes = IntroScene::all();
    EXPECT_EQ(player.captionTitle(), scenes[0].title);
    EXPECT_FALSE(player.repeatNoteShown());
    timers->advance(introSceneSeconds(Motion::reduceMotion()) * 3 + 1);
    player.refresh();
    EXPECT_EQ(player.captionTitle(), scenes[3].title);
    EXPECT_TRUE(player.repeatNoteShown());
    EXPECT_EQ(player.playButton()->text(), QCoreApplication::translate("IntroPlayer", "Pause"));
    player.playButton()->click();
    EXPECT_TRUE(player.clock().paused());
    EXPECT_EQ(player.playButton()->text(), QCoreApplication::translate("IntroPlayer", "Play"));
    player.strip()->boxes()[1]->click();
    EXPECT_EQ(player.captionTitle(), scenes[1].title);
    EXPECT_TRUE(player.clock().paused());
    EXPECT_EQ(player.strip()->boxes()[0]->accessibleName(),
              QCoreApplication::translate("IntroPlayer", "Block %1 of %2").arg(1).arg(4) +
                  QStringLiteral(": ") + scenes[0].title + QStringLiteral(", ") + scenes[0].rule);
    EXPECT_TRUE(player.strip()->boxes()[1]->isChecked());
    EXPECT_FALSE(player.strip()->boxes()[0]->isChecked());
}

TEST(IntroDesktop, TheScenesAtTheirMoments) {
    const auto &s = IntroScene::all();
    const IntroScene &work = s[0], &coffee = s[1], &stretch = s[2], &lesson = s[3];
    // At the start the window is faint, the clock full and the ring small and opaque.
    const IntroDesktopFrame start = introDesktopFrame(coffee, 0, true);
    EXPECT_DOUBLE_EQ(start.windowOpacity, 0.1);
    EXPECT_EQ(start.clock, QStringLiteral("5:00"));
    EXPECT_EQ(start.ringScale, 1);
    EXPECT_EQ(start.ringOpacity, 1);
    EXPECT_EQ(introDesktopFrame(work, 0, true).clock, QStringLiteral("25:00"));
    // Reduce motion: one still moment at 70 %.
    const IntroDesktopFrame w = introDesktopFrame(work, 0.7, false);
    EXPECT_EQ(w.editorLines, 8);
    EXPECT_EQ(w.hidden, 1);
    EXPECT_EQ(w.noteOpacity, 1);
    EXPECT_EQ(w.clock, QStringLiteral("7:30"));
    EXPECT_FALSE(w.soundRing);
    const IntroDesktopFrame c = introDesktopFrame(coffee, 0.7, false);
    EXPECT_EQ(c.bubbleOpacity, (std::array<double, 4>{1, 1, 1, 1}));
    EXPECT_EQ(c.hidden, 0);
    const IntroDesktopFrame x = introDesktopFrame(stretch, 0.7, false);
    EXPECT_TRUE(x.cover);
    EXPECT_EQ(x.coverOffset, 0);
    EXPECT_DOUBLE_EQ(x.coverDone, 0.6);
    EXPECT_EQ(x.coverClock, QStringLiteral("0:24"));
    const IntroDesktopFrame l = introDesktopFrame(lesson, 0.7, false);
    EXPECT_TRUE(l.video);
    EXPECT_EQ(l.videoScale, 1);
    EXPECT_DOUBLE_EQ(l.videoPlayed, 0.4);
    // ... and no taskbar: it has sunk away by then.
    EXPECT_EQ(l.taskbarOpacity, 0);
    // The lesson's taskbar sinks away while the video fades in.
    EXPECT_EQ(introDesktopFrame(lesson, 0.15, true).taskbarOpacity, 0);
    EXPECT_DOUBLE_EQ(introDesktopFrame(lesson, 0.15, true).taskbarDrop, 50);
    // The report writes itself: two lines, then one more every tenth.
    EXPECT_EQ(introDesktopFrame(work, 0, true).editorLines, 2);
    EXPECT_EQ(introDesktopFrame(work, 0.35, true).editorLines, 5);
    EXPECT_EQ(introDesktopFrame(work, 0.6, true).editorLines, 8);
    // The movement cover: a full minute before 20 %, the check mark from 82 % on.
    EXPECT_EQ(introDesktopFrame(stretch, 0.1, true).coverClock, QStringLiteral("1:00"));
    const IntroDesktopFrame done = introDesktopFrame(stretch, 0.85, true);
    EXPECT_EQ(done.coverClock, QStringLiteral("0:00"));
    EXPECT_TRUE(done.coverFinished);
    EXPECT_EQ(done.coverPulse, 1);
    // Returning apps hop once; the kept ones never move.
    const IntroDesktopFrame hop = introDesktopFrame(coffee, 0.25, true);
    EXPECT_NEAR(hop.hop[4], 5, 1e-9);
    EXPECT_EQ(hop.hop[0], 0);
    for (double p : {0.0, 0.3, 1.0})
        for (const IntroScene &scene : s)
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(introDesktopFrame(scene, p, true).hop[i], 0);
    // A progress off the scale is held to it.
    EXPECT_EQ(introDesktopFrame(work, 7, true), introDesktopFrame(work, 1, true));
    EXPECT_EQ(introDesktopFrame(work, std::nan(""), true), introDesktopFrame(work, 0, true));
}

TEST(IntroStrip, BoxWidthsShareTheRestByMinutes) {
    const auto w = introBoxWidths(IntroScene::all(), 656);
    ASSERT_EQ(w.size(), 4u);
    const double spare = 656 - 16 - 26 - 4 * 96;
    EXPECT_DOUBLE_EQ(w[0], 96 + spare * 25 / 55);
    EXPECT_DOUBLE_EQ(w[1], 96 + spare * 5 / 55);
    EXPECT_DOUBLE_EQ(w[3], 96 + spare * 20 / 55);
    for (double x : introBoxWidths(IntroScene::all(), 100))
        EXPECT_EQ(x, 96);
}

// A title longer than its box ends in an ellipsis (as a one-line text does), not cut at the
// padding: the strip draws it as it draws the same title already shortened to its room.
TEST(IntroStrip, ALongTitleEndsInAnEllipsis) {
    std::vector<IntroScene> longTitle = IntroScene::all();
    longTitle[1].title = QStringLiteral("A break with a much longer name than its box");
    const auto render = [](const std::vector<IntroScene> &scenes) {
        IntroStrip strip(scenes);
        strip.resize(656, strip.sizeHint().height());
        QImage image(strip.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        strip.render(&image);
        return std::pair(image, strip.boxes()[1]->geometry());
    };
    const auto [shown, box] = render(longTitle);
    // The room beside the symbol: padded 8 on each side, the symbol's 14 and 6 of spacing.
    const double room = box.width() - 8 - 14 - 6 - 8;
    std::vector<IntroScene> shortened = longTitle;
    shortened[1].title = QFontMetricsF(textFont(TextStyle::caption, FontWeight::bold))
                             .elidedText(longTitle[1].title, Qt::ElideRight, room);
    ASSERT_TRUE(shortened[1].title.endsWith(QChar(0x2026)));
    EXPECT_EQ(shown, render(shortened).first);
}

TEST(YourWayRow, TheLitWayStepsEveryOnePointSixSeconds) {
    EXPECT_EQ(currentWay(0, false), 0);
    EXPECT_EQ(currentWay(1.7, false), 1);
    EXPECT_EQ(currentWay(3.3, false), 2);
    EXPECT_EQ(currentWay(4.9, false), 0);
    EXPECT_EQ(currentWay(-0.1, false), 2);
    EXPECT_EQ(currentWay(5, true), -1);
    EXPECT_EQ(currentWay(std::nan(""), false), -1);
}

// With motion on the shared clock drives the ways row and the player; every tick finds the
// parts it lights in place.
TEST(IntroStep, PlaysOnTheFrameClockWithMotionOn) {
    Motion::overrideReduceMotion(false);
    double t = 0;
    FrameClock::shared().setTimeSource([&t] { return t; });
    {
        IntroStep step;
        step.resize(656, 568);
        step.show();
        for (double at : {0.0, 1.7, 3.3, 4.9, 9.0}) {
            t = at;
            FrameClock::shared().tick();
        }
        EXPECT_TRUE(step.player()->isVisible());
    }
    FrameClock::shared().setTimeSource({});
    Motion::overrideReduceMotion(std::nullopt);
}

// A page with less room than it needs scrolls, and at its end the cards show whole with room
// under them; with room enough nothing scrolls.
TEST(IntroStep, ScrollsToItsCardsWhenTheRoomIsShort) {
    Motion::overrideReduceMotion(true);
    for (const int height : {568, 320}) {
        SCOPED_TRACE(height);
        IntroStep step;
        step.resize(656, height);
        step.show();
        QCoreApplication::processEvents();
        auto *scroll = step.findChild<QScrollArea *>();
        ASSERT_TRUE(scroll);
        QScrollBar *bar = scroll->verticalScrollBar();
        EXPECT_EQ(bar->maximum() > 0, height == 320);
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        for (QWidget *card : step.wayCards()) {
            const QRect shown(card->mapTo(&step, QPoint(0, 0)), card->size());
            EXPECT_GE(shown.top(), 0);
            EXPECT_LE(shown.bottom() + 1 + 12, step.height());
        }
    }
    Motion::overrideReduceMotion(std::nullopt);
}

// Motion on, every change at its own length; what each test changes it puts back.
class IntroMotion : public ::testing::Test {
protected:
    void SetUp() override {
        Motion::overrideReduceMotion(false);
        Motion::setTestFactor(1);
    }
    void TearDown() override {
        Motion::overrideReduceMotion(std::nullopt);
        Motion::setTestFactor(1);
    }
};

// A box that becomes current eases to its whole size and opacity while the one before fades
// back; under reduce motion both are there at once.
TEST_F(IntroMotion, TheCurrentBoxEasesInAndTheOneBeforeOut) {
    EXPECT_EQ(introBoxLook(1), (IntroBoxLook{1, 1, 0.9}));
    EXPECT_EQ(introBoxLook(0), (IntroBoxLook{0.45, 0.95, 0}));
    EXPECT_EQ(introBoxLook(std::nan("")), introBoxLook(0));
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        Motion::overrideReduceMotion(reduce);
        auto timers = std::make_shared<ManualTimers>();
        IntroPlayer player(timers);
        IntroStrip *strip = player.strip();
        ASSERT_EQ(strip->currentAmount(0), 1);
        strip->boxes()[2]->click();
        if (reduce) {
            EXPECT_FALSE(strip->isEasing());
        } else {
            EXPECT_TRUE(strip->isEasing());
            EXPECT_LT(strip->currentAmount(2), 1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !strip->isEasing(); }, 10000));
        }
        EXPECT_EQ(strip->currentAmount(2), 1);
        EXPECT_EQ(strip->currentAmount(0), 0);
        EXPECT_EQ(strip->currentAmount(1), 0);
    }
}

// A new scene replaces the caption as a whole: the old one fades out over the new one, which
// fades in, and then the caption draws plainly again. Under reduce motion it changes at once.
TEST_F(IntroMotion, TheCaptionChangesWithAFade) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        Motion::overrideReduceMotion(reduce);
        auto timers = std::make_shared<ManualTimers>();
        IntroPlayer player(timers);
        player.resize(656, 320);
        player.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
        player.strip()->boxes()[1]->click();
        EXPECT_EQ(player.captionTitle(), IntroScene::all()[1].title);
        if (reduce) {
            EXPECT_FALSE(player.isCaptionChanging());
        } else {
            EXPECT_TRUE(player.isCaptionChanging());
            EXPECT_LT(player.captionOpacity(), 1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isCaptionChanging(); }, 10000));
        }
        EXPECT_EQ(player.captionOpacity(), 1);
        for (QWidget *w : player.findChildren<QWidget *>())
            EXPECT_EQ(w->graphicsEffect(), nullptr) << "the caption draws plainly once it is in";
    }
}

// The ways stand on no surface of their own, 8 points inside their room and 12 apart. They
// come in one after another from 10 points below, the first after 0.4 s; under reduce motion
// they are there from the start.
TEST_F(IntroMotion, TheWaysArePlainRowsThatRiseIn) {
    EXPECT_EQ(wayEntryTiming(0, false).delay, 0.4);
    EXPECT_DOUBLE_EQ(wayEntryTiming(2, false).delay, 0.56);
    EXPECT_EQ(wayEntryTiming(1, false).offset, 10);
    EXPECT_TRUE(wayEntryTiming(1, false).spring);
    EXPECT_EQ(wayEntryTiming(2, true), (StaggerTiming{0, 0, false, 0}));
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        Motion::overrideReduceMotion(reduce);
        IntroStep step;
        step.resize(656, 568);
        step.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&step));
        const std::vector<QWidget *> &cards = step.wayCards();
        ASSERT_EQ(cards.size(), 3u);
        for (QWidget *card : cards)
            EXPECT_EQ(hasStaggeredIn(card), reduce);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::all_of(cards.begin(), cards.end(), hasStaggeredIn); }, 10000));
        EXPECT_EQ(cards[1]->geometry().left() - cards[0]->geometry().right() - 1, 12);
        EXPECT_EQ(cards[0]->layout()->contentsMargins(), QMargins(8, 8, 8, 8));
        EXPECT_EQ(cards[0]->layout()->spacing(), 8);
        // Nothing drawn behind the content: a corner of the way stays clear.
        QImage picture(cards[0]->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        cards[0]->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(picture.pixelColor(1, 1).alpha(), 0);
        EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() / 2).alpha(), 0);
    }
}

} // namespace
} // namespace orvane::app
