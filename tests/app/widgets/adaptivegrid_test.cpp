/*
 * Checks the grid from its arithmetic up to live widgets: gridColumns finds how many columns fit
 * and how wide they are, gridPlacement turns columns and cell heights into rectangles, and
 * AdaptiveGrid lays out real labels at two widths.
 */
#include "widgets/adaptivegrid.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace orvane::app {
namespace {

// Two columns of 150 with a gap of 8 need exactly 308. At 500 three need 466 and four would need
// 624, so three share the 484 left after two gaps.
TEST(AdaptiveGrid, AsManyColumnsAsFitShareTheWidth) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        double width, min, spacing;
        GridColumns expected;
    } cases[] = {
        {"exact fit of two", 308, 150, 8, {2, 150}},
        {"one short of two", 307, 150, 8, {1, 307}},
        {"three share the rest", 500, 150, 8, {3, (500 - 16) / 3.0}},
        {"narrower than one column: one column", 90, 150, 8, {1, 90}},
        {"no width", 0, 150, 8, {1, 0}},
        {"negative width", -20, 150, 8, {1, 0}},
        {"not a number", nan, 150, 8, {1, 0}},
        {"infinite width stays bounded", inf, 150, 8, {1, 0}},
        {"zero minimum is one point", 10, 0, 0, {10, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const GridColumns got = gridColumns(c.width, c.min, c.spacing);
        EXPECT_EQ(got.count, c.expected.count);
        EXPECT_DOUBLE_EQ(got.width, c.expected.width);
    }
}

TEST(AdaptiveGrid, RowsAreAsTallAsTheirTallestCellWhichCentres) {
    // The first row is 40 tall, so the cell of 20 starts at 10. The second starts at 40 + 8 = 48
    // and adds 10, giving 58 with no gap at the end.
    const GridPlacement p = gridPlacement({20, 40, 10, -5}, {2, 100}, 8, 8);
    ASSERT_EQ(p.frames.size(), 4u);
    EXPECT_EQ(p.frames[0], QRect(0, 10, 100, 20));
    EXPECT_EQ(p.frames[1], QRect(108, 0, 100, 40));
    EXPECT_EQ(p.frames[2], QRect(0, 48, 100, 10));
    EXPECT_EQ(p.frames[3], QRect(108, 53, 100, 0)); // a negative height counts as none
    EXPECT_EQ(p.height, 58);
    EXPECT_EQ(gridPlacement({}, {3, 50}, 8, 8).height, 0);
}

TEST(AdaptiveGrid, LayoutReflowsItsWidgetsAndKeepsInsertedOrder) {
    QWidget host;
    auto *grid = new AdaptiveGrid(150, &host);
    QLabel a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c"));
    for (QLabel *l : {&a, &b})
        grid->addWidget(l);
    grid->insertWidget(0, &c);
    EXPECT_EQ(grid->itemAt(0)->widget(), &c);
    EXPECT_EQ(grid->itemAt(2)->widget(), &b);

    host.resize(500, 400);
    // Called directly, since the host is never shown.
    grid->setGeometry(QRect(0, 0, 500, 400));
    EXPECT_EQ(c.geometry().left(), 0);
    EXPECT_EQ(a.geometry().top(), c.geometry().top());
    EXPECT_GT(b.geometry().left(), a.geometry().left());

    grid->setGeometry(QRect(0, 0, 200, 400));
    EXPECT_EQ(a.geometry().left(), 0); // one column now: each below the last
    EXPECT_GT(a.geometry().top(), c.geometry().top());
    EXPECT_GT(grid->heightForWidth(200), grid->heightForWidth(500));
    // The labels live on the stack and leave the layout before they are destroyed.
    for (QLabel *l : {&a, &b, &c})
        grid->removeWidget(l);
}

} // namespace
} // namespace orvane::app
