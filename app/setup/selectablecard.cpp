/*
 * Paints a choice card as a blend of two looks, plain and chosen, weighted by the selection
 * amount. setSelected() settles the choice and jumps the amount to its end, while
 * setSelectionAmount() moves the drawing alone and leaves the choice untouched.
 */
#include "setup/selectablecard.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "widgets/surfaces.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

void SelectableCard::setSelectionAmount(double amount) {
    // NaN and infinities count as 0, since clamp would let NaN through to the painter's opacity.
    const double a = std::isfinite(amount) ? std::clamp(amount, 0.0, 1.0) : 0.0;
    if (a == amount_)
        return;
    amount_ = a;
    update();
}

void SelectableCard::setSelected(bool selected) {
    if (selected_ == selected)
        return;
    selected_ = selected;
    // An animation that starts from the old look has to set its amount after this call, which
    // overwrites it.
    amount_ = selected ? 1.0 : 0.0;
    update();
    QAccessible::State changed;
    // Names the state that changed, not its new value.
    changed.selected = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

void SelectableCard::paintCard(QPainter &p, const QRectF &rect) {
    const Theme theme = Theme::current();
    const QRectF r = rect.adjusted(1, 1, -1, -1);
    paintOvCard(p, r, 12, std::nullopt, theme);
    // While the choice changes, the plain look and the chosen one cross over.
    const double base = p.opacity();
    // At an amount of 0.25 the plain look is drawn at 0.75 and the chosen one over it at 0.25; at
    // either end a single look is drawn.
    for (const bool chosen : {false, true}) {
        const double weight = chosen ? amount_ : 1 - amount_;
        if (weight <= 0)
            continue;
        const SelectableCardLook look = selectableCardLook(chosen, feedback().hover());
        p.setOpacity(base * weight);
        if (look.hoverTint > 0)
            p.fillPath(continuousRoundedRect(r, 12),
                       withOpacity(primaryStyle(theme), look.hoverTint));
        const double w = look.borderWidth;
        p.setPen(QPen(look.focusBorder ? theme.color(OVColor::focus)
                                       : withOpacity(secondaryStyle(theme), 0.2),
                      w));
        p.setBrush(Qt::NoBrush);
        // Inset by half the pen so the whole stroke stays inside the card: a border of 2 moves in
        // by 1 and its radius drops from 12 to 11.
        p.drawPath(continuousRoundedRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2), 12 - w / 2));
    }
    p.setOpacity(base);
}

void paintTintedCard(QPainter &painter, const QRectF &rect, const QColor &color, bool strong,
                     double radius) {
    paintOvTinted(painter, rect.adjusted(1, 1, -1, -1), color, radius, strong);
}

} // namespace orvane::app
