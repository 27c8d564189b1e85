#include "widgets/cardtransition.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvane::app {

TransitionLook transitionLook(const TransitionShape &shape, double progress, bool moves) {
    if (!std::isfinite(progress))
        progress = 0;
    TransitionLook look;
    look.anchor = shape.anchor;
    look.opacity = std::clamp(progress, 0.0, 1.0);
    if (!moves)
        return look;
    const double out = 1.0 - progress;
    look.scale = shape.scale + (1.0 - shape.scale) * progress;
    look.dx = shape.dx * out;
    look.dy = shape.dy * out;
    // At rest exactly: the effect turns off and the card draws as ever.
    if (progress == 1.0) {
        look.scale = 1;
        look.dx = look.dy = 0;
    }
    return look;
}

TransitionEffect::TransitionEffect(QWidget *card, double reach)
    : QGraphicsEffect(card), card_(card), reach_(reach) {
    setEnabled(false);
    card->setGraphicsEffect(this);
}

bool TransitionEffect::showsPlain(const TransitionLook &look, QSizeF size) {
    // A spring's last stretch moves the card by less than a pixel and changes its opacity by
    // less than a level: drawn plainly it looks the same, and costs no picture.
    const double side = std::max(size.width(), size.height());
    return look.opacity >= 254.5 / 255 && std::abs(look.scale - 1) * side < 0.5 &&
           std::abs(look.dx) < 0.25 && std::abs(look.dy) < 0.25;
}

void TransitionEffect::setLook(const TransitionLook &look) {
    if (look == look_)
        return;
    look_ = look;
    const bool on = !showsPlain(look, card_->size());
    if (!on) {
        picture_ = QImage();
        pictureArea_ = QRect();
    }
    if (on != isEnabled())
        setEnabled(on);
    else if (on)
        update();
}

QRectF TransitionEffect::boundingRectFor(const QRectF &rect) const {
    // A spring's overshoot grows the card a little past its size: a few points of room.
    const double m = reach_ + 4;
    return rect.adjusted(-m, -m, m, m);
}

QTransform TransitionEffect::transform() const {
    const QRectF r(card_->rect());
    const QPointF anchor(r.left() + r.width() * look_.anchor.x(),
                         r.top() + r.height() * look_.anchor.y());
    QTransform t;
    t.translate(anchor.x() + look_.dx, anchor.y() + look_.dy);
    t.scale(look_.scale, look_.scale);
    t.translate(-anchor.x(), -anchor.y());
    return t;
}

namespace {

// The part of `w` its ancestors leave on screen, in its own coordinates.
QRect unclipped(const QWidget *w) {
    QRect r = w->rect();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(w->mapFrom(p, QPoint()), p->size());
        if (p->isWindow())
            break;
    }
    return r;
}

} // namespace

void TransitionEffect::draw(QPainter *painter) {
    const double opacity = std::clamp(look_.opacity, 0.0, 1.0);
    if (opacity <= 0)
        return;
    const QTransform t = transform();
    // What of the card can show once it is moved: where its picture lands on screen, taken
    // back to the card's own coordinates. A widget painted off screen (a grab) shows whole.
    QRect shows = unclipped(card_).adjusted(-1, -1, 1, 1);
    if (shows.isEmpty() || !card_->isVisible())
        shows = card_->rect();
    const QRect need = t.inverted().mapRect(QRectF(shows)).toAlignedRect() & card_->rect();
    if (need.isEmpty())
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // A frozen card keeps the picture it had, a little larger than it showed so that it can
    // shrink: only when it would need more is it painted again.
    if (!frozen_ || !pictureArea_.contains(need) || picture_.devicePixelRatio() != ratio) {
        QRect area = need;
        if (frozen_) {
            const int mx = card_->width() / 16 + 2;
            const int my = card_->height() / 16 + 2;
            area = need.adjusted(-mx, -my, mx, my) & card_->rect();
        }
        const QSize pixels = (QSizeF(area.size()) * ratio).toSize();
        if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
            picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            picture_.setDevicePixelRatio(ratio);
        }
        picture_.fill(Qt::transparent);
        // The card paints itself plainly while its effect draws: no recursion.
        card_->render(&picture_, QPoint(), QRegion(area), QWidget::DrawChildren);
        pictureArea_ = area;
    }
    painter->save();
    painter->setOpacity(painter->opacity() * opacity);
    painter->setTransform(t, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, look_.scale != 1);
    painter->drawImage(pictureArea_.topLeft(), picture_);
    painter->restore();
}

void TransitionEffect::setFrozen(bool frozen) {
    if (frozen == frozen_)
        return;
    frozen_ = frozen;
    pictureArea_ = QRect();
}

} // namespace orvane::app
