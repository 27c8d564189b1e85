#pragma once

#include <QLayout>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <limits>
#include <vector>

namespace orvane::app {

struct FlowPlacement {
    std::vector<QRectF> frames; // one per item, top-left at the origin of the bounds
    QSizeF size;                // what the items take
};

// Items left to right in their ideal sizes, wrapping to a new row when the next one would
// pass `width` (infinite: one row). A wider item stands alone on its row, unshrunk; rows are
// left-aligned and share their top edge; `spacing` separates items and rows alike.
FlowPlacement flowPlacement(const std::vector<QSizeF> &sizes, double spacing,
                            double width = std::numeric_limits<double>::infinity());

// A layout of widgets that wraps like a line of words.
class FlowRow : public QLayout {
public:
    explicit FlowRow(QWidget *parent = nullptr, double spacing = 8);
    ~FlowRow() override;

    double flowSpacing() const { return spacing_; }
    void setFlowSpacing(double spacing);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    std::vector<QSizeF> itemSizes() const;

    QList<QLayoutItem *> items_;
    double spacing_;
};

} // namespace orvane::app
