/*
 * Lays widgets out in equal columns whose number follows the width. Two free functions do the
 * arithmetic: gridColumns picks the count and width, and gridPlacement turns item heights into
 * frames. AdaptiveGrid measures its items and feeds both, through placementFor, for its height as
 * well as for its geometry, so the two agree. The height of the last width asked for is cached
 * until the items or their hints change.
 */
#include "widgets/adaptivegrid.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// Turns NaN, infinities and negative values into 0, so the arithmetic below works on finite,
// non-negative numbers.
double sane(double v) {
    return std::isfinite(v) && v > 0 ? v : 0.0;
}

} // namespace

GridColumns gridColumns(double width, double minColumn, double spacing) {
    width = sane(width);
    // At least 1, which keeps the divisor below above zero.
    minColumn = std::max(1.0, sane(minColumn));
    spacing = sane(spacing);
    // n columns need n * minColumn + (n - 1) * spacing, so one spacing is added to both sides of
    // the division. Width 300, minimum 100 and spacing 8 give 308 / 108, thus 2 columns of 146.
    const double fit = std::floor((width + spacing) / (minColumn + spacing));
    // The cap keeps the cast to int in range. A width below the minimum still gets one column, as
    // narrow as that width.
    const int count = fit >= 1 ? static_cast<int>(std::min(fit, 10000.0)) : 1;
    const double w = std::max(0.0, (width - spacing * (count - 1)) / count);
    return {count, w};
}

GridPlacement gridPlacement(const std::vector<int> &heights, GridColumns columns, double rowSpacing,
                            double columnSpacing) {
    GridPlacement out;
    out.frames.reserve(heights.size());
    // A count below 1 would stop the row loop from advancing.
    const int cols = std::max(1, columns.count);
    rowSpacing = sane(rowSpacing);
    columnSpacing = sane(columnSpacing);
    double y = 0;
    for (std::size_t rowStart = 0; rowStart < heights.size(); rowStart += cols) {
        const std::size_t rowEnd = std::min(heights.size(), rowStart + cols);
        int rowHeight = 0;
        for (std::size_t i = rowStart; i < rowEnd; ++i)
            rowHeight = std::max(rowHeight, std::max(0, heights[i]));
        for (std::size_t i = rowStart; i < rowEnd; ++i) {
            const int h = std::max(0, heights[i]);
            const double x = static_cast<double>(i - rowStart) * (columns.width + columnSpacing);
            // Both edges are rounded, not the width, so rounding errors don't add up across a row.
            // Three columns of 33.33 without spacing have edges 0, 33, 67 and 100, so widths 33,
            // 34 and 33.
            const int left = static_cast<int>(std::lround(x));
            const int right = static_cast<int>(std::lround(x + columns.width));
            out.frames.emplace_back(left, static_cast<int>(std::lround(y)) + (rowHeight - h) / 2,
                                    right - left, h);
        }
        y += rowHeight + rowSpacing;
    }
    // The loop adds a gap after the last row too, which is taken off here: two rows of 40 with
    // spacing 8 reach 96 and give 88.
    out.height = heights.empty() ? 0 : static_cast<int>(std::lround(y - rowSpacing));
    return out;
}

AdaptiveGrid::AdaptiveGrid(double minColumn, QWidget *parent, double columnSpacing,
                           double rowSpacing)
    : QLayout(parent), minColumn_(minColumn), columnSpacing_(columnSpacing),
      rowSpacing_(rowSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

AdaptiveGrid::~AdaptiveGrid() {
    // The layout owns its items, but deleting a widget item leaves its widget alive.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

GridColumns AdaptiveGrid::columnsFor(int width) const {
    const QMargins m = contentsMargins();
    return gridColumns(width - m.left() - m.right(), minColumn_, columnSpacing_);
}

void AdaptiveGrid::addItem(QLayoutItem *item) {
    items_.append(item);
    cachedWidth_ = -1;
}

void AdaptiveGrid::insertWidget(int index, QWidget *widget) {
    // Also takes the widget out of the layout that holds it, even this one. The index therefore
    // counts the remaining items, and clamping has to wait until now.
    addChildWidget(widget);
    index = std::clamp(index, 0, static_cast<int>(items_.size()));
    items_.insert(index, new QWidgetItem(widget));
    invalidate();
}

int AdaptiveGrid::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem *AdaptiveGrid::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem *AdaptiveGrid::takeAt(int index) {
    if (index < 0 || index >= items_.size())
        return nullptr;
    cachedWidth_ = -1;
    // The caller owns the returned item from here on.
    return items_.takeAt(index);
}

GridPlacement AdaptiveGrid::placementFor(int innerWidth) const {
    const GridColumns cols = gridColumns(innerWidth, minColumn_, columnSpacing_);
    // Rounded down, so text is measured at a width no larger than the frame it gets.
    const int cellWidth = static_cast<int>(std::floor(cols.width));
    std::vector<int> heights;
    heights.reserve(static_cast<std::size_t>(items_.size()));
    for (QLayoutItem *item : items_) {
        // An empty item, such as a hidden widget, keeps its cell with height 0, so frames and
        // items_ share their indices.
        if (item->isEmpty())
            heights.push_back(0);
        else if (item->hasHeightForWidth())
            heights.push_back(item->heightForWidth(cellWidth));
        else
            heights.push_back(item->sizeHint().height());
    }
    return gridPlacement(heights, cols, rowSpacing_, columnSpacing_);
}

int AdaptiveGrid::heightForWidth(int width) const {
    if (width != cachedWidth_) {
        const QMargins m = contentsMargins();
        cachedHeight_ = placementFor(width - m.left() - m.right()).height + m.top() + m.bottom();
        cachedWidth_ = width;
    }
    return cachedHeight_;
}

// The height covers only the margins, since the real one depends on the width and comes from
// heightForWidth.
QSize AdaptiveGrid::minimumSize() const {
    const QMargins m = contentsMargins();
    return QSize(static_cast<int>(std::ceil(minColumn_)) + m.left() + m.right(),
                 m.top() + m.bottom());
}

QSize AdaptiveGrid::sizeHint() const {
    const QMargins m = contentsMargins();
    // Room for two columns at their minimum: 200 each with spacing 8 asks for 408 plus margins.
    const int w =
        static_cast<int>(std::ceil(minColumn_ * 2 + columnSpacing_)) + m.left() + m.right();
    return QSize(w, heightForWidth(w));
}

void AdaptiveGrid::invalidate() {
    // The cached height rests on the items' size hints, which may have changed.
    cachedWidth_ = -1;
    QLayout::invalidate();
}

void AdaptiveGrid::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const GridPlacement p = placementFor(inner.width());
    for (qsizetype i = 0; i < items_.size(); ++i)
        items_.at(i)->setGeometry(
            p.frames[static_cast<std::size_t>(i)].translated(inner.topLeft()));
}

} // namespace orvane::app
