/*
 * Watches a button through an event filter and its pressed and released signals, and turns what
 * happens into two eased amounts and a keyboard focus flag. Every such change repaints the target
 * widget and emits changed(), so a painter elsewhere can follow. The filter passes events on,
 * leaving the button's own behaviour alone. The free functions use the same notion of keyboard
 * focus to hand focus over and to draw the ring, and HitArea bundles the feedback with a button
 * that its parent paints.
 */
#include "widgets/pointerfeedback.h"

#include <orvane/design/tokens.h>

#include "theme/shapes.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace orvane::app {

namespace {
// The focus leaves for another window or a popup and comes back to the same widget.
bool isReturningFocus(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

// Being a child of the button, the feedback lives no longer than it does, which is why button_ can
// be a plain pointer. The repaint target may go earlier, so it is held in a QPointer and tested
// before each use.
PointerFeedback::PointerFeedback(QAbstractButton *button, QWidget *repaint)
    : QObject(button), button_(button), repaint_(repaint ? repaint : button) {
    button->installEventFilter(this);
    // Makes Qt send the HoverEnter and HoverLeave events that the filter handles next to Enter and
    // Leave.
    button->setAttribute(Qt::WA_Hover);
    connect(button, &QAbstractButton::pressed, this,
            [this] { press_.animateTo(1.0, 0.1, Motion::easeOut()); });
    connect(button, &QAbstractButton::released, this,
            [this] { press_.animateTo(0.0, 0.1, Motion::easeOut()); });
    auto repaint_now = [this] {
        if (repaint_)
            repaint_->update();
        emit changed();
    };
    connect(&hover_, &AnimatedValue::changed, this, repaint_now);
    connect(&press_, &AnimatedValue::changed, this, repaint_now);
}

void PointerFeedback::setHovering(bool hovering) {
    // Enter and HoverEnter can both report one arrival; the second stops here and does not start
    // the animation again.
    if (hovering == hovering_)
        return;
    hovering_ = hovering;
    hover_.animateTo(hovering ? 1.0 : 0.0, OVMotion::hover, Motion::easeOut());
}

bool PointerFeedback::eventFilter(QObject *watched, QEvent *event) {
    if (watched == button_) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::HoverEnter:
            setHovering(button_->isEnabled());
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
            setHovering(false);
            break;
        case QEvent::FocusIn:
            // Coming back to the window (or from a popup) brings back the ring it had.
            if (!isReturningFocus(static_cast<QFocusEvent *>(event)->reason()))
                keyboardFocus_ = isKeyboardFocusReason(static_cast<QFocusEvent *>(event)->reason());
            if (repaint_)
                repaint_->update();
            emit changed();
            break;
        case QEvent::FocusOut:
            // When the window is only deactivated or a popup opens, the flag survives, so the ring
            // can return with the focus.
            if (!isReturningFocus(static_cast<QFocusEvent *>(event)->reason()))
                keyboardFocus_ = false;
            // Painted parts draw their focus ring from the button's focus.
            if (repaint_)
                repaint_->update();
            emit changed();
            break;
        case QEvent::KeyPress:
            // Moving on with the keys (arrows, space) is keyboard use too.
            if (!keyboardFocus_ && button_->hasFocus()) {
                keyboardFocus_ = true;
                if (repaint_)
                    repaint_->update();
                emit changed();
            }
            break;
        // The filter sees the press before the button does, so a ring left from keyboard use is
        // gone before the click takes effect.
        case QEvent::MouseButtonPress:
            if (keyboardFocus_) {
                keyboardFocus_ = false;
                if (repaint_)
                    repaint_->update();
                emit changed();
            }
            break;
        // A button can be enabled or disabled under a resting pointer, with no enter or leave
        // event to correct the hover.
        case QEvent::EnabledChange:
            if (!button_->isEnabled())
                setHovering(false);
            else if (button_->underMouse())
                setHovering(true);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PointerFeedback::showsFocus() const {
    // The flag outlives a switch to another window, so hasFocus() is what hides the ring
    // meanwhile.
    return keyboardFocus_ && button_->hasFocus();
}

bool isKeyboardFocusReason(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

void passFocusBeforeHiding(QWidget *leaving, QWidget *heir) {
    if (!leaving || !heir)
        return;
    // The window's focusWidget() also answers while the window is inactive, unlike the
    // application's focus widget.
    QWidget *focus = leaving->window()->focusWidget();
    if (!focus || (focus != leaving && !leaving->isAncestorOf(focus)))
        return;
    // A PointerFeedback is a direct child of its button; searching deeper could find the feedback
    // of some nested control.
    const auto *feedback =
        focus->findChild<PointerFeedback *>(QString(), Qt::FindDirectChildrenOnly);
    if (feedback && feedback->showsFocus())
        return;
    heir->setFocus(Qt::OtherFocusReason);
}

void paintFocusRing(QPainter &painter, const QRectF &bounds, double cornerRadius,
                    const QColor &color, double inset) {
    constexpr double line = 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, line));
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks with the inset so the corners stay parallel: radius 10 with inset 2
    // becomes 8, and never falls below 0.
    const QRectF r = bounds.adjusted(inset, inset, -inset, -inset);
    painter.drawPath(insetContinuousRoundedRect(r, std::max(0.0, cornerRadius - inset), line / 2));
    painter.restore();
}

// The parent is passed as the repaint target, since repainting a button that draws nothing would
// show no change.
HitArea::HitArea(QWidget *parent) : QAbstractButton(parent), feedback_(this, parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

bool HitArea::hitButton(const QPoint &pos) const {
    return shape_.isEmpty() ? rect().contains(pos) : shape_.contains(QPointF(pos));
}

} // namespace orvane::app
