#include "widgets/pointerfeedback.h"

#include <orvane/design/tokens.h>

#include <QAbstractButton>
#include <QEvent>

namespace orvane::app {

PointerFeedback::PointerFeedback(QAbstractButton *button, QWidget *repaint)
    : QObject(button), button_(button), repaint_(repaint ? repaint : button) {
    button->installEventFilter(this);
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
        case QEvent::FocusOut:
            // Painted parts draw their focus ring from the button's focus.
            if (repaint_)
                repaint_->update();
            break;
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

HitArea::HitArea(QWidget *parent) : QAbstractButton(parent), feedback_(this, parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

bool HitArea::hitButton(const QPoint &pos) const {
    return shape_.isEmpty() ? rect().contains(pos) : shape_.contains(QPointF(pos));
}

} // namespace orvane::app
