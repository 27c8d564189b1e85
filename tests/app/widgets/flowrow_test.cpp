/*
 * Checks how items wrap into rows, first as plain arithmetic on sizes and then through the layout
 * that places real widgets. flowPlacement gets the sizes, a gap of 8 and a width; the same gap
 * parts items in a row and one row from the next. The layout must reach the same places, moved by
 * the origin of the rectangle it is given.
 */
#include "widgets/flowrow.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

// The gap counts toward the width: 100 + 8 + 100 = 208 fits in 250, but a third item would end at
// 316, so it starts a row at 30 + 8 = 38, below the tallest item of the first.
TEST(FlowRow, PlacementWrapsWhenTheNextItemWouldPass) {
    struct Case {
        const char *name;
        std::vector<QSizeF> sizes;
        double width;
        QSizeF size;
        std::vector<QPointF> origins;
    } cases[] = {
        {"third wraps",
         {{100, 20}, {100, 30}, {100, 20}},
         250,
         {208, 58},
         {{0, 0}, {108, 0}, {0, 38}}},
        {"one wide item stands alone", {{400, 20}}, 250, {400, 20}, {{0, 0}}},
        {"wide item after a small one",
         {{50, 10}, {400, 20}, {30, 10}},
         250,
         {400, 56},
         {{0, 0}, {0, 18}, {0, 46}}},
        {"no width proposed: one row",
         {{100, 20}, {100, 20}, {100, 20}},
         std::numeric_limits<double>::infinity(),
         {316, 20},
         {{0, 0}, {108, 0}, {216, 0}}},
        {"exact fit stays on the row", {{121, 10}, {121, 10}}, 250, {250, 10}, {{0, 0}, {129, 0}}},
        {"empty", {}, 250, {0, 0}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FlowPlacement p = flowPlacement(c.sizes, 8, c.width);
        EXPECT_EQ(p.size, c.size);
        ASSERT_EQ(p.frames.size(), c.origins.size());
        for (std::size_t i = 0; i < c.origins.size(); ++i) {
            EXPECT_EQ(p.frames[i].topLeft(), c.origins[i]) << i;
            EXPECT_EQ(p.frames[i].size(), c.sizes[i]) << "items are never shrunk";
        }
    }
}

TEST(FlowRow, LayoutPlacesWidgetsAndReportsItsHeightForWidth) {
    QWidget host;
    auto *row = new FlowRow(&host, 8);
    std::vector<QWidget *> children;
    for (int i = 0; i < 3; ++i) {
        auto *w = new QWidget;
        w->setFixedSize(100, 20 + 10 * i);
        row->addWidget(w);
        children.push_back(w);
    }
    EXPECT_EQ(row->heightForWidth(250), 30 + 8 + 40); // rows of 30 and 40
    row->setGeometry(QRect(10, 5, 250, 200));
    EXPECT_EQ(children[0]->geometry(), QRect(10, 5, 100, 20));
    EXPECT_EQ(children[1]->geometry(), QRect(118, 5, 100, 30));
    EXPECT_EQ(children[2]->geometry(), QRect(10, 43, 100, 40));
    // The hint assumes no width limit, so it is one row: 3 * 100 + 2 * 8 = 316 wide and as high as
    // the tallest child.
    EXPECT_EQ(row->sizeHint(), QSize(316, 40));
}

} // namespace
} // namespace orvane::app
