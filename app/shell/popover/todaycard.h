#pragma once

#include "shell/popover/popovermodel.h"
#include "theme/animatedvalue.h"
#include "widgets/cardbutton.h"

#include <QRectF>

namespace orvane::app {

class Theme;

// Where the parts of the today card lie in a card of `size`.
struct TodayCardGeometry {
    QRectF header;
    std::vector<QRectF> metrics; // one per metric, equal shares of the width
    std::vector<QRectF> dividers;
    double height = 0;
};
TodayCardGeometry todayCardGeometry(double width, std::size_t metricCount);

// Paints the card's content (header, metrics, the goal's bar) at `opacity`; the card's surface
// is painted once under it.
void paintTodayContent(QPainter &painter, const QRectF &rect, const TodayModel &model,
                       const Theme &theme, double opacity = 1);

// The card of today's numbers: minutes focused, work blocks against the daily goal, the day
// streak and the blocked tries. The whole card is one button (the weekly report); each number
// carries its own tooltip. A change of numbers cross-fades.
class TodayCard : public CardButton {
    Q_OBJECT

public:
    explicit TodayCard(QWidget *parent = nullptr);

    const TodayModel &model() const { return model_; }
    void setModel(const TodayModel &model);
    // 0…1 through the cross-fade from the previous numbers.
    double fade() const { return fade_.value(); }

    // The tooltip at a point of the card: a metric's help over the metric, else the card's.
    QString toolTipAt(QPointF pos) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    QPainterPath cardShape(const QRectF &rect) const override;
    bool event(QEvent *event) override;

private:
    void updateAccessibleName();

    TodayModel model_;
    TodayModel previous_;
    AnimatedValue fade_{1.0};
};

} // namespace orvane::app
