#include "setup/selectablecard.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "widgets/surfaces.h"

#include <QAccessible>
#include <QPainter>

namespace orvane::app {

SelectableCardLook selectableCardLook(bool selected, double hover) {
    if (selected)
        return {0, 2, true};
    return {0.05 * std::clamp(hover, 0.0, 1.0), 1, false};
}

SelectableCard::SelectableCard(QWidget *parent) : CardButton(parent) {
    setCheckable(false);
    connect(&feedback(), &PointerFeedback::changed, this, qOverload<>(&QWidget::update));
}

void SelectableCard::setSelected(bool selected) {
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

void SelectableCard::paintCard(QPainter &p, const QRectF &rect) {
    const Theme theme = Theme::current();
    const SelectableCardLook look = selectableCardLook(selected_, feedback().hover());
    const QRectF r = rect.adjusted(1, 1, -1, -1);
    paintOvCard(p, r, 12, std::nullopt, theme);
    if (look.hoverTint > 0)
        p.fillPath(continuousRoundedRect(r, 12), withOpacity(primaryStyle(theme), look.hoverTint));
    const double w = look.borderWidth;
    QPen pen(look.focusBorder ? theme.color(OVColor::focus)
                              : withOpacity(secondaryStyle(theme), 0.2),
             w);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(continuousRoundedRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2), 12 - w / 2));
}

void paintTintedCard(QPainter &painter, const QRectF &rect, const QColor &color, bool strong,
                     double radius) {
    paintOvTinted(painter, rect.adjusted(1, 1, -1, -1), color, radius, strong);
}

} // namespace orvane::app
