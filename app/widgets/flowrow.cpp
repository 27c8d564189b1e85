/*
 * Wraps items of given sizes into rows and offers the result as a Qt layout. One free function
 * does the arithmetic on plain sizes, and the layout feeds it the size hints of its items. It runs
 * unbounded for the size hint, at a proposed width for the height, and at the real width when the
 * geometry is set. No placement is kept between these calls, so a changed hint or spacing counts
 * from the next one on.
 */
#include "widgets/flowrow.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvane::app {

FlowPlacement flowPlacement(const std::vector<QSizeF> &sizes, double spacing, double width) {
    FlowPlacement out;
    out.frames.reserve(sizes.size());
    // The negated test also catches NaN, for which every comparison is false.
    if (!(spacing >= 0.0) || !std::isfinite(spacing))
        spacing = 0.0;
    if (std::isnan(width))
        width = std::numeric_limits<double>::infinity();
    double x = 0, y = 0, rowHeight = 0, maxWidth = 0;
    for (const QSizeF &s : sizes) {
        const double w = std::max(0.0, s.width());
        const double h = std::max(0.0, s.height());
        // At width 100 and spacing 8, items 50, 40 and 30 wide start at 0, 58 (ending at 98) and,
        // as 106 + 30 is too much, at 0 on the next row. Requiring x > 0 keeps an item wider than
        // the bounds from leaving an empty row above it.
        if (x > 0 && x + w > width) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        out.frames.emplace_back(x, y, w, h);
        x += w + spacing;
        // x already includes the gap after this item, which must not count towards the width.
        maxWidth = std::max(maxWidth, x - spacing);
        rowHeight = std::max(rowHeight, h);
    }
    out.size = sizes.empty() ? QSizeF(0, 0) : QSizeF(maxWidth, y + rowHeight);
    return out;
}

FlowRow::FlowRow(QWidget *parent, double spacing) : QLayout(parent), spacing_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowRow::~FlowRow() {
    // takeAt removes the item from the list before handing it over, so the loop ends with nullptr
    // on an empty list.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowRow::setFlowSpacing(double spacing) {
    spacing_ = spacing;
    invalidate();
}

void FlowRow::addItem(QLayoutItem *item) {
    items_.append(item);
}

int FlowRow::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem *FlowRow::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem *FlowRow::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

std::vector<QSizeF> FlowRow::itemSizes() const {
    std::vector<QSizeF> sizes;
    sizes.reserve(static_cast<std::size_t>(items_.size()));
    // An empty item still gets an entry, because setGeometry pairs frames with items by index.
    for (QLayoutItem *item : items_)
        sizes.emplace_back(item->isEmpty() ? QSizeF(0, 0) : QSizeF(item->sizeHint()));
    return sizes;
}

int FlowRow::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const double inner = width - m.left() - m.right();
    const FlowPlacement p = flowPlacement(itemSizes(), spacing_, inner);
    return static_cast<int>(std::ceil(p.size.height())) + m.top() + m.bottom();
}

QSize FlowRow::minimumSize() const {
    QSize s(0, 0);
    // Rows can wrap until each item stands alone, so the largest minimum among the items is
    // enough.
    for (QLayoutItem *item : items_)
        s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowRow::sizeHint() const {
    const FlowPlacement p = flowPlacement(itemSizes(), spacing_);
    const QMargins m = contentsMargins();
    return QSize(static_cast<int>(std::ceil(p.size.width())) + m.left() + m.right(),
                 static_cast<int>(std::ceil(p.size.height())) + m.top() + m.bottom());
}

void FlowRow::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const FlowPlacement p = flowPlacement(itemSizes(), spacing_, inner.width());
    for (qsizetype i = 0; i < items_.size(); ++i) {
        const QRectF f = p.frames[static_cast<std::size_t>(i)].translated(inner.topLeft());
        items_.at(i)->setGeometry(f.toRect());
    }
}

} // namespace orvane::app
