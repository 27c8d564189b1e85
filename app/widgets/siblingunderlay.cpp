/*
 * Keeps a widget just behind a target and lets a callback draw there past the target's edges. An
 * event filter on the target calls follow() when its place, visibility, stacking or parent
 * changes, and that copies the new state.
 */
#include "widgets/siblingunderlay.h"

#include <QEvent>
#include <QPainter>

namespace orvane::app {

SiblingUnderlay::SiblingUnderlay(QWidget *target, int reach, Paint paint)
    : QWidget(target->parentWidget()), target_(target), reach_(reach), paint_(std::move(paint)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    // The underlay is a child of the target's parent, so Qt does not delete it along with the
    // target.
    connect(target, &QObject::destroyed, this, [this] {
        hide();
        deleteLater();
    });
    follow();
}

void SiblingUnderlay::follow() {
    if (!target_)
        return;
    if (parentWidget() != target_->parentWidget()) {
        if (!target_->parentWidget()) {
            hide();
            return;
        }
        // setParent() hides a widget; setVisible() below shows it again if the target is shown.
        setParent(target_->parentWidget());
    }
    setGeometry(target_->geometry().adjusted(-reach_, -reach_, reach_, reach_));
    setVisible(target_->isVisibleTo(parentWidget()));
    stackUnder(target_);
    update();
}

bool SiblingUnderlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
            follow();
            break;
        default:
            break;
        }
    }
    // The filter only listens and leaves the event to the base class.
    return QWidget::eventFilter(watched, event);
}

void SiblingUnderlay::paintEvent(QPaintEvent *) {
    if (!target_ || !paint_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(reach_, reach_);
    paint_(p);
}

} // namespace orvane::app
