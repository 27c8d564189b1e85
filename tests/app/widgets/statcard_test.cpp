/*
 * Checks a stat card at two levels: the geometry that statCardLayout works out from a content and
 * a width, and the StatCard widget that shows it. The layout tests need no widget, while the
 * drawing test takes the bar's place from the layout and looks for its colour in the rendered
 * picture. That only works while the widget is resized to the same width the layout was given,
 * 160.
 */
#include "widgettest.h"

#include "theme/style.h"
#include "widgets/statcard.h"

#include <QFontMetricsF>

namespace orvane::app {
namespace {

using StatCards = WidgetTest;

StatCardContent content(QString value, std::optional<double> progress, QString help = {}) {
    return {std::move(value),
            QStringLiteral("Focused"),
            QStringLiteral("timer"),
            Qt::blue,
            Qt::cyan,
            Qt::white,
            progress,
            std::move(help)};
}

// No progress hides the bar, whereas NaN shows an empty one. Numbers are held to 0..1 and then
// scaled by the row, so 0.5 gives 70 and 1.7 gives 140.
TEST_F(StatCards, TheBarRowIsAlwaysThereAndItsFillIsClamped) {
    struct Case {
        std::optional<double> progress;
        bool shows;
        double fill; // of the 140-point row
    } cases[] = {
        {std::nullopt, false, 0}, {0.5, true, 70},       {-0.2, true, 0}, {std::nan(""), true, 0},
        {1.7, true, 140},         {INFINITY, true, 140}, {0, true, 0},    {1, true, 140}};
    const double height = statCardLayout(content(QStringLiteral("3"), std::nullopt), 160).height;
    for (const Case &c : cases) {
        const auto l = statCardLayout(content(QStringLiteral("3"), c.progress), 160);
        EXPECT_EQ(l.showsBar, c.shows);
        EXPECT_DOUBLE_EQ(l.barFill, c.fill);
        EXPECT_EQ(l.bar.height(), 4);
        EXPECT_EQ(l.height, height) << "cards with and without a bar line up";
    }
}

TEST_F(StatCards, LongNumbersShrinkFirstThenAreCut) {
    const QString number = QStringLiteral("12345");
    const double natural = QFontMetricsF(statCardValueFont()).horizontalAdvance(number);
    // A little too wide: shrinks, not cut.
    const auto tight = statCardLayout(content(number, std::nullopt), natural * 0.85 + 20);
    // The layout keeps 20 points of the width for itself, which is why 20 was added above: the
    // text is left with 0.85 of its natural width.
    EXPECT_NEAR(tight.valueScale, 0.85, 0.01);
    EXPECT_EQ(tight.shownValue, number);
    // Far too wide: 70 % and cut.
    const auto narrow =
        statCardLayout(content(QStringLiteral("123456789012345"), std::nullopt), 80);
    // Shrinking stops at 0.7; what still doesn't fit is cut and ends in an ellipsis.
    EXPECT_DOUBLE_EQ(narrow.valueScale, 0.7);
    EXPECT_NE(narrow.shownValue, QStringLiteral("123456789012345"));
    EXPECT_TRUE(narrow.shownValue.endsWith(QChar(0x2026)));
    // Fits: untouched.
    EXPECT_EQ(statCardLayout(content(number, std::nullopt), 400).valueScale, 1);
}

TEST_F(StatCards, HelpFallsBackToTheCaption) {
    StatCard card(content(QStringLiteral("3 h"), 0.5));
    EXPECT_EQ(card.toolTip(), plainToolTip(QStringLiteral("Focused")));
    // Only the tooltip falls back to the caption. The description stays empty, as the accessible
    // name already holds the caption.
    EXPECT_EQ(card.accessibleDescription(), QString());
    EXPECT_EQ(card.accessibleName(), QStringLiteral("3 h Focused"));
    card.setContent(content(QStringLiteral("3 h"), 0.5, QStringLiteral("Minutes in focus blocks")));
    EXPECT_EQ(card.toolTip(), plainToolTip(QStringLiteral("Minutes in focus blocks")));
    EXPECT_EQ(card.accessibleDescription(), QStringLiteral("Minutes in focus blocks"));
    EXPECT_EQ(card.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding)
        << "fills the width it is offered";
}

TEST_F(StatCards, BarIsDrawnInTheDiscColour) {
    StatCard card(content(QStringLiteral("3"), 1.0));
    card.resize(160, card.sizeHint().height());
    // Progress 1.0 fills the whole row, so the middle column, x = 80, must lie on the fill.
    const auto l = statCardLayout(card.content(), 160);
    const QImage image = render(card);
    EXPECT_TRUE(near(image.pixelColor(80, static_cast<int>(l.bar.center().y())), Qt::cyan, 10));
    StatCard none(content(QStringLiteral("3"), std::nullopt));
    none.resize(160, none.sizeHint().height());
    EXPECT_FALSE(
        near(render(none).pixelColor(80, static_cast<int>(l.bar.center().y())), Qt::cyan, 60));
}

} // namespace
} // namespace orvane::app
