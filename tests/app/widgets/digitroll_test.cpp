#include "widgettest.h"

#include "theme/digitcells.h"
#include "theme/digitroll.h"
#include "widgets/statcard.h"

#include <QSignalSpy>

namespace orvane::app {
namespace {

using DigitRolls = WidgetTest;

// A font whose digits differ in width: "1" is narrow, the others 10 wide; letters are 6.
double proportional(QStringView s) {
    double w = 0;
    for (QChar c : s)
        w += c == u'1' ? 4 : c.isDigit() ? 10 : c == u':' ? 3 : 6;
    return w;
}

TEST_F(DigitRolls, DigitsSitInCellsOfTheWidestDigit) {
    const TextUnits a = layoutDigitCells(u"11:11", proportional);
    const TextUnits b = layoutDigitCells(u"10:00", proportional);
    EXPECT_EQ(a.width, b.width) << "two clock texts of equal length have equal width";
    EXPECT_EQ(a.width, 4 * 10 + 3);
    // A run between digits keeps its own measure and place.
    const TextUnits m = layoutDigitCells(u"3 h 20 min", proportional);
    ASSERT_EQ(m.units.size(), 5u);
    EXPECT_EQ(m.units[1].text, QStringLiteral(" h "));
    EXPECT_FALSE(m.units[1].digit);
    EXPECT_EQ(m.units[2].x, 10 + 18);
    // With the real UI font the cells change nothing where its digits are tabular.
    const QFontMetricsF fm(Theme::timerFont(44));
    EXPECT_DOUBLE_EQ(digitCellsWidth(u"10:00", fm), digitCellsWidth(u"11:11", fm));
}

TEST_F(DigitRolls, ChangedDigitsRollUpAndTheOthersStandStill) {
    const TextUnits from = layoutDigitCells(u"3 h 19 min", proportional);
    const TextUnits to = layoutDigitCells(u"3 h 20 min", proportional);
    struct Case {
        double progress;
        std::size_t units;   // drawn pieces
        double leavingLift;  // the old "9" (0 in place, −1 gone above)
        double arrivingLift; // the new "0" (+1 below)
    } cases[] = {{0.0, 5, 0.0, 1.0}, {0.5, 7, -0.5, 0.5}, {1.0, 5, -1.0, 0.0}, {1.7, 5, -1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.progress);
        const auto frame = digitRollFrame(from, 0, to, 0, c.progress);
        std::size_t still = 0;
        for (const RolledUnit &u : frame) {
            if (u.text == QStringLiteral("3") || u.text == QStringLiteral(" h ") ||
                u.text == QStringLiteral(" min")) {
                EXPECT_EQ(u.lift, 0);
                EXPECT_EQ(u.opacity, 1);
                ++still;
            }
            if (u.text == QStringLiteral("9")) {
                EXPECT_DOUBLE_EQ(u.lift, c.leavingLift);
                EXPECT_DOUBLE_EQ(u.opacity, 1 + c.leavingLift);
            }
            if (u.text == QStringLiteral("0")) {
                EXPECT_DOUBLE_EQ(u.lift, c.arrivingLift);
                EXPECT_DOUBLE_EQ(u.opacity, 1 - c.arrivingLift);
            }
        }
        EXPECT_EQ(still, 3u);
        // "1"→"2" and "9"→"0" both change: at the ends only one of each pair is drawn.
        EXPECT_EQ(frame.size(), c.progress > 0 && c.progress < 1 ? 7u : 5u);
    }
    // A longer number: the new leading digit arrives, the matching tail stays.
    const auto grow = digitRollFrame(layoutDigitCells(u"99", proportional), 10,
                                     layoutDigitCells(u"100", proportional), 0, 0.5);
    EXPECT_EQ(grow.size(), 5u) << "two leave, three arrive";
}

// A time left counts down: the old digit leaves below, the new one comes in from above;
// digits that stay stand still either way.
TEST_F(DigitRolls, ACountdownRollsItsDigitsDown) {
    const TextUnits from = layoutDigitCells(u"12:40", proportional);
    const TextUnits to = layoutDigitCells(u"12:39", proportional);
    struct Case {
        double progress;
        double leavingLift;  // the old "4" and "0" (+1 gone below)
        double arrivingLift; // the new "3" and "9" (−1 above)
    } cases[] = {{0.0, 0.0, -1.0}, {0.25, 0.25, -0.75}, {1.0, 1.0, 0.0}, {1.4, 1.0, 0.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.progress);
        int leaving = 0, arriving = 0, still = 0;
        for (const RolledUnit &u :
             digitRollFrame(from, 0, to, 0, c.progress, RollDirection::down)) {
            if (u.text == QStringLiteral("1") || u.text == QStringLiteral("2") ||
                u.text == QStringLiteral(":")) {
                EXPECT_EQ(u.lift, 0);
                ++still;
            } else if (u.text == QStringLiteral("4") || u.text == QStringLiteral("0")) {
                EXPECT_DOUBLE_EQ(u.lift, c.leavingLift);
                EXPECT_DOUBLE_EQ(u.opacity, 1 - c.leavingLift);
                ++leaving;
            } else {
                EXPECT_DOUBLE_EQ(u.lift, c.arrivingLift);
                EXPECT_DOUBLE_EQ(u.opacity, 1 + c.arrivingLift);
                ++arriving;
            }
        }
        EXPECT_EQ(still, 3);
        EXPECT_EQ(leaving, c.progress < 1 ? 2 : 0);
        EXPECT_EQ(arriving, c.progress > 0 ? 2 : 0);
    }
    // The helper keeps the way it was set; a new one counts up.
    DigitRoll roll(QStringLiteral("10:00"));
    EXPECT_EQ(roll.direction(), RollDirection::up);
    roll.setDirection(RollDirection::down);
    roll.setText(QStringLiteral("09:59"), true);
    EXPECT_EQ(roll.direction(), RollDirection::down);
}

// The rows of a roll are laid out once and kept, a few at a time; a frame whose new text was
// kept and whose old one was not must still be made of those two texts, however the kept ones
// moved to make room: the same frame twice is no change.
TEST_F(DigitRolls, AFrameIsMadeOfItsOwnTextsWhateverWasLaidOutBefore) {
    const QFont font = Theme::timerFont(37);
    const QRectF row(0, 0, 200, 50);
    constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    for (int i = 0; i < 8; ++i) {
        const QString text = QStringLiteral("%1:07").arg(70 + i);
        (void)digitRollUnits(font, row, centred, text, text, 1);
    }
    const RollMoment frame{QStringLiteral("99:59"), QStringLiteral("72:07"), 0.5};
    const std::vector<RolledUnit> units =
        digitRollUnits(font, row, centred, frame.from, frame.to, 0.5, RollDirection::down);
    QString arriving;
    for (const RolledUnit &u : units)
        if (u.lift < 0 || (u.lift == 0 && u.opacity >= 1))
            arriving.prepend(u.text); // the frame runs from the end of the text
    EXPECT_EQ(arriving, QStringLiteral("72:07"));
    for (int i = 0; i < 8; ++i) {
        const QString text = QStringLiteral("%1:08").arg(70 + i);
        (void)digitRollUnits(font, row, centred, text, text, 1);
    }
    const RollMoment again{QStringLiteral("98:59"), QStringLiteral("73:08"), 0.5};
    EXPECT_TRUE(
        digitRollChange(font, row, centred, RollDirection::down, again, again, 2).isEmpty());
}

TEST_F(DigitRolls, ReduceMotionShowsTheNewTextAtOnce) {
    Motion::setTestFactor(1);
    DigitRoll roll(QStringLiteral("3"));
    Motion::overrideReduceMotion(true);
    roll.setText(QStringLiteral("4"), true);
    EXPECT_FALSE(roll.isRolling());
    Motion::overrideReduceMotion(false);
    roll.setText(QStringLiteral("5"), true);
    EXPECT_TRUE(roll.isRolling());
    EXPECT_EQ(roll.previous(), QStringLiteral("4"));
    roll.setText(QStringLiteral("6"), false);
    EXPECT_FALSE(roll.isRolling()) << "an update without animation jumps";
}

TEST_F(DigitRolls, StatCardCountsOnlyInAnAnimatedUpdate) {
    Motion::setTestFactor(1);
    Motion::overrideReduceMotion(false);
    StatCardContent c{QStringLiteral("3/6"),
                      QStringLiteral("Blocks"),
                      QStringLiteral("timer"),
                      Qt::blue,
                      Qt::cyan,
                      Qt::white,
                      std::nullopt,
                      {}};
    StatCard card(c);
    card.resize(160, card.sizeHint().height());
    c.value = QStringLiteral("4/6");
    card.setContent(c, false);
    EXPECT_FALSE(card.roll().isRolling());
    c.value = QStringLiteral("5/6");
    card.setContent(c, true);
    EXPECT_TRUE(card.roll().isRolling());
    EXPECT_EQ(card.roll().previous(), QStringLiteral("4/6"));
    // Mid-roll the number's row shows neither text whole: the changed digit is on its way.
    const QImage rolling = render(card);
    Motion::setTestFactor(0);
    c.value = QStringLiteral("5/6");
    StatCard still(c);
    still.resize(card.size());
    EXPECT_NE(rolling, render(still));
}

} // namespace
} // namespace orvane::app
