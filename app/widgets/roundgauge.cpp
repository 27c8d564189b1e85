/*
 * Holds a widget in the middle of a gauge and builds the gauge's arcs. CentreSlot owns the widget
 * it is given: hold() swaps it, size() limits it and centre() places it. The arc functions share
 * trimmedCircle(), one to stroke a ring and one to return the stroke's outline for filling.
 */
#include "widgets/roundgauge.h"

#include "theme/angles.h"

#include <orvane/util/numeric.h>

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>

namespace orvane::app {

bool CentreSlot::hold(QWidget *content, bool visible) {
    // Returning early for the same widget keeps it from being deleted and then used again.
    if (content_ == content)
        return false;
    delete content_;
    content_ = content;
    if (!content_)
        return false;
    content_->setParent(&gauge_);
    content_->setVisible(visible);
    return true;
}

QSize CentreSlot::size(double diameter) const {
    if (!content_)
        return {};
    // A plain widget without a layout has an invalid hint, so its current size stands in.
    QSize hint = content_->sizeHint();
    if (!hint.isValid())
        hint = content_->size();
    const int side = saturatingCast<int>(diameter);
    return hint.expandedTo(content_->minimumSize())
        .boundedTo(content_->maximumSize())
        .boundedTo(QSize(side, side));
}

void CentreSlot::centre(double diameter) const {
    if (!content_)
        return;
    QRect r(QPoint(0, 0), size(diameter));
    r.moveCenter(gauge_.rect().center());
    content_->setGeometry(r);
}

void strokeGaugeArc(QPainter &p, const QRectF &circle, double arc, const QPen &pen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (arc >= 1.0)
        p.drawEllipse(circle);
    else
        p.drawPath(trimmedCircle(circle, 0.0, arc));
}

QPainterPath gaugeArcArea(double d, double width, double from, double to, Qt::PenCapStyle cap,
                          double dashOn, double dashOff) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    // The stroker counts dashes in multiples of its width, so the width goes into the pattern.
    if (dashOn > 0)
        stroker.setDashPattern(dashPattern({dashOn, dashOff}, width));
    return stroker.createStroke(trimmedCircle(QRectF(-d / 2, -d / 2, d, d), from, to));
}

} // namespace orvane::app
