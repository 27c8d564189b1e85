#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

#include <vector>

namespace orvane::app {

// How many equal columns of at least `minColumn` fit `width` with `spacing` between them
// (never fewer than one), and how wide each one is.
struct GridColumns {
    int count = 1;
    double width = 0;
    friend bool operator==(const GridColumns &, const GridColumns &) = default;
};
GridColumns gridColumns(double width, double minColumn, double spacing);

struct GridPlacement {
    std::vector<QRect> frames; // one per item, row by row, relative to the grid's top-left
    int height = 0;
};

// Items row by row in `columns`; each takes its column's full width and its own height
// (`heights[i]`, at least 0), centred vertically in its row, which is as tall as its tallest
// item.
GridPlacement gridPlacement(const std::vector<int> &heights, GridColumns columns, double rowSpacing,
                            double columnSpacing);

// A layout of cells in as many equal columns of at least a minimum width as fit, sharing the
// width, so a pane's cards reflow as its window is resized.
class AdaptiveGrid : public QLayout {
public:
    explicit AdaptiveGrid(double minColumn, QWidget *parent = nullptr, double columnSpacing = 8,
                          double rowSpacing = 8);
    ~AdaptiveGrid() override;

    double minColumn() const { return minColumn_; }
    GridColumns columnsFor(int width) const;

    void addItem(QLayoutItem *item) override;
    // Puts a widget at `index` (clamped), so a caller keyed by id can reorder without
    // recreating its cells.
    void insertWidget(int index, QWidget *widget);
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    GridPlacement placementFor(int innerWidth) const;

    QList<QLayoutItem *> items_;
    double minColumn_;
    double columnSpacing_;
    double rowSpacing_;
    mutable int cachedWidth_ = -1;
    mutable int cachedHeight_ = 0;
};

} // namespace orvane::app
