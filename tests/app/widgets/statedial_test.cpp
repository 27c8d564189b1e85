#include "fakes/paintcounter.h"
#include "widgettest.h"

#include "theme/frameclock.h"
#include "widgets/statedial.h"

#include <QPaintEvent>
#include <QTest>

#include <numbers>

namespace orvane::app {
namespace {

using StateDialWidget = WidgetTest;

const QColor tint(0x81, 0x8C, 0xF8);

// Brightness of the pixel on the ring at `clockwise` degrees from 12 o'clock.
QColor onRing(const QImage &image, double clockwise, double diameter = 168) {
    const double side = image.width();
    const double a = clockwise * std::numbers::pi / 180;
    const QPointF p(side / 2 + diameter / 2 * std::sin(a), side / 2 - diameter / 2 * std::cos(a));
    return image.pixelColor(p.toPoint());
}

bool whiteish(QColor c) {
    return c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

TEST_F(StateDialWidget, CometHeadRidesOnTheEndOfTheArc) {
    struct Case {
        double fill;
        double headAt; // degrees clockwise from 12 o'clock
        double notAt;
    } cases[] = {{0, 0, 180}, {1, 0, 180}, {0.5, 180, 0}, {0.25, 90, 0}};
    for (const Case &c : cases) {
        StateDial dial(168);
        dial.setState(DialKind::focus, c.fill, tint);
        const QImage image = render(dial);
        EXPECT_TRUE(whiteish(onRing(image, c.headAt))) << "fill " << c.fill;
        EXPECT_FALSE(whiteish(onRing(image, c.notAt))) << "fill " << c.fill;
    }
}

// A running block's dial pulses only the glow of its head: a frame of the clock repaints that
// corner, and every pixel that time changes lies inside it.
TEST_F(StateDialWidget, ABlocksFrameRepaintsOnlyWhatTimeMoves) {
    Motion::overrideReduceMotion(false);
    double t = 100;
    FrameClock &clock = FrameClock::shared();
    clock.setTimeSource([&] { return t; });
    for (double fill : {0.9, 0.5, 0.13, 1.0}) {
        SCOPED_TRACE(fill);
        StateDial dial(168);
        dial.setState(DialKind::focus, fill, tint);
        dial.resize(dial.sizeHint());
        dial.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dial));
        QCoreApplication::processEvents();
        testing::PaintCounter repainted(&dial);
        t += 0.05;
        clock.tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !repainted.region.isEmpty(); }, 10000));
        const QRect part = repainted.region.boundingRect();
        EXPECT_LT(part.width() * part.height(), dial.width() * dial.height() / 8);
        const QImage before = render(dial);
        // The glow's pulse spans its whole range within 2.5 s.
        int inside = 0;
        for (double later : {0.3, 0.6, 0.9, 1.25, 1.9}) {
            t += later;
            const QImage after = render(dial);
            int outside = 0;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    if (after.pixel(x, y) != before.pixel(x, y))
                        ++(part.contains(x, y) ? inside : outside);
            EXPECT_EQ(outside, 0) << "at +" << later << " s";
        }
        EXPECT_GT(inside, 0) << "the glow pulses";
    }
    clock.setTimeSource(nullptr);
}

// The largest difference of any channel between two pictures of one size, as they are laid
// over what lies behind them (premultiplied).
int largestDifference(const QImage &a, const QImage &b) {
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = reinterpret_cast<const QRgb *>(pa.constScanLine(y))[x];
            const QRgb q = reinterpret_cast<const QRgb *>(pb.constScanLine(y))[x];
            for (int shift : {0, 8, 16, 24})
                largest = std::max(largest,
                                   std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    return largest;
}

// Each second of a block moves the arc's end by a fraction of a point. The screen must show
// every pixel that moves, though a step of a long arc repaints only a corner of the dial, and
// the arc the dial keeps must look as one drawn at once at its end, over steps short and long,
// across a quarter mark and down to the start of the ring (where a short arc is drawn whole).
TEST_F(StateDialWidget, ABlocksCreepingArcRepaintsAllItMovesAndLooksDrawnAtOnce) {
    struct Case {
        double from, step;
        int steps;
        int cornersAtLeast; // steps that repaint less than a quarter of the dial
    } cases[] = {{0.62, -0.0004, 40, 30},
                 {0.2, -0.0007, 60, 20},
                 {0.9, -0.0015, 30, 20},
                 {0.26, -0.0004, 40, 15},
                 {0.03, -0.0004, 70, 0}};
    // The frame clock runs, as on a desktop with motion on: the dial's own frames carry its
    // eases, and its state changes repaint what they move.
    Motion::overrideReduceMotion(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        StateDial dial(168);
        dial.setState(DialKind::focus, c.from, tint);
        dial.resize(dial.sizeHint());
        dial.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dial));
        QCoreApplication::processEvents();
        QImage shown = render(dial);
        double fill = c.from;
        int small = 0;
        for (int i = 0; i < c.steps; ++i) {
            testing::PaintCounter repainted(&dial);
            fill += c.step;
            dial.setState(DialKind::focus, fill, tint);
            ASSERT_FALSE(dial.isEasingFill());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !repainted.region.isEmpty(); }, 10000));
            const QRegion region = repainted.region; // before the picture taken here adds its own
            const QImage now = render(dial);
            ASSERT_EQ(testing::changedOutside(shown, now, region), 0) << "step " << i;
            const QRect part = region.boundingRect();
            small += part.width() * part.height() < dial.width() * dial.height() / 4;
            shown = now;
        }
        EXPECT_GE(small, c.cornersAtLeast);
        StateDial fresh(168);
        fresh.setState(DialKind::focus, fill, tint);
        fresh.resize(dial.size());
        EXPECT_LE(largestDifference(render(fresh), shown), 2);
    }
}

// A block's fill moves a little every second. A visible step eases for a second; the small
// steps that follow, coming while it eases, must not start it again each time, or the dial
// would repaint at the animation timer's rate for the whole block.
TEST_F(StateDialWidget, ABlocksSmallStepsLetTheFillsEaseFinish) {
    Motion::setTestFactor(1);
    StateDial dial(168);
    dial.setState(DialKind::focus, 0.5, tint);
    double fill = 0.3;
    dial.setState(DialKind::focus, fill, tint);
    ASSERT_TRUE(dial.isEasingFill()) << "a step of many points eases";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            fill -= 0.0002; // a tenth of a point
            dial.setState(DialKind::focus, fill, tint);
            return !dial.isEasingFill();
        },
        10000));
    dial.setState(DialKind::focus, fill - 0.0002, tint);
    EXPECT_FALSE(dial.isEasingFill());
    EXPECT_NEAR(std::get<dial::Comet>(dial.model(0).decoration).headAngle, 360 * (fill - 0.0002),
                1e-9)
        << "the next small step lands at once";
}

TEST_F(StateDialWidget, FullArcRunsFromFaintToFullTint) {
    StateDial dial(168);
    dial.setState(DialKind::focus, 1, tint);
    const QImage image = render(dial);
    const QColor early = onRing(image, 20);
    const QColor late = onRing(image, 340);
    EXPECT_LT(early.blue(), late.blue()) << "faint after 12 o'clock, full before it";
    EXPECT_TRUE(near(late, tint, 30));
}

TEST_F(StateDialWidget, MoveSegmentsFinishInOrder) {
    StateDial dial(168);
    const QColor move(0xFF, 0x6B, 0x4A);
    dial.setState(DialKind::move, 0.5, move);
    const QImage image = render(dial);
    EXPECT_TRUE(near(onRing(image, 15), move, 20)) << "arc 0 is finished";
    EXPECT_TRUE(near(onRing(image, 165), move, 20)) << "arc 5 is finished";
    const QColor pending = onRing(image, 255);
    EXPECT_LT(pending.red(), 120) << "arc 8 is still faint";
    // The gap between two arcs stays dark.
    EXPECT_LT(onRing(image, 30).red(), 100);
}

TEST_F(StateDialWidget, ViewIsTheRingAndItsMarginForEveryKind) {
    for (DialKind kind : allCases<DialKind>()) {
        StateDial dial(168);
        dial.setState(kind, 0.5, tint);
        EXPECT_EQ(dial.sizeHint(), QSize(216, 216)) << toString(kind); // ceil(1.285 * 168)
    }
}

TEST_F(StateDialWidget, ChangesOfFillAndKindStillAnimateUnderReduceMotion) {
    Motion::setTestFactor(1);
    StateDial dial(168);
    dial.setState(DialKind::focus, 0.2, tint);
    dial.setState(DialKind::move, 0.8, tint);
    EXPECT_TRUE(dial.isChangingKind());
    const auto m = dial.model(0);
    EXPECT_EQ(m.kind, DialKind::move);
    EXPECT_LT(std::get<dial::Segments>(m.decoration).arcs[8].glowOpacity, 0.6)
        << "the finished count is still on its way";
    EXPECT_EQ(dial.fill(), 0.8);
}

TEST_F(StateDialWidget, BadFillIsClampedBeforePainting) {
    for (double fill : {std::nan(""), -3.0, 1e300, -double(INFINITY)}) {
        StateDial dial(168);
        dial.setState(DialKind::focus, fill, tint);
        EXPECT_GE(dial.fill(), 0);
        EXPECT_LE(dial.fill(), 1);
        render(dial); // draws without a reversed or endless arc
    }
}

TEST_F(StateDialWidget, CentreContentSitsInTheMiddle) {
    StateDial dial(168);
    auto *content = new QWidget;
    content->setFixedSize(60, 30);
    dial.setCenter(content);
    dial.resize(dial.sizeHint());
    dial.show();
    EXPECT_EQ(content->parentWidget(), &dial);
    EXPECT_EQ(content->geometry().center(), dial.rect().center());
}

} // namespace
} // namespace orvane::app
