/*
 * Works out how a card looks partway through appearing or leaving, and paints it that way.
 * transitionLook turns a progress value into opacity, scale and offset; TransitionEffect takes
 * such a look through setLook and, while it is enabled, draws a picture of its source moved and
 * scaled about the look's anchor.
 */
#include "builder/cardtransition.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace orvane::app {

TransitionLook transitionLook(const TransitionShape &shape, double progress, bool moves) {
    // NaN would pass straight through the clamp below, so any progress that is not finite counts
    // as 0, the card not yet in.
    if (!std::isfinite(progress))
        progress = 0;
    TransitionLook look;
    look.anchor = shape.anchor;
    look.opacity = std::clamp(progress, 0.0, 1.0);
    if (!moves)
        return look;
    // Opacity is clamped but movement is not, so a spring may overshoot: with scale 0.92 and dy
    // -10, progress 0.5 gives 0.96 and -5, while 1.1 gives 1.008 and +1.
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

TransitionEffect::TransitionEffect(double reach, QObject *parent)
    : QGraphicsEffect(parent), reach_(reach) {
    setEnabled(false);
}

void TransitionEffect::setLook(const TransitionLook &look) {
    if (look == look_)
        return;
    look_ = look;
    const bool on = !look.isPlain();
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

void TransitionEffect::draw(QPainter *painter) {
    const double opacity = std::clamp(look_.opacity, 0.0, 1.0);
    if (opacity <= 0)
        return;
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (picture.isNull())
        return;
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const QPointF anchor(r.left() + r.width() * look_.anchor.x(),
                         r.top() + r.height() * look_.anchor.y());
    painter->save();
    painter->setOpacity(painter->opacity() * opacity);
    // Read from the bottom up: the anchor goes to the origin, the picture scales there, then it
    // returns with the offset added. With the anchor on the left edge, a 200 wide card at 0.92
    // keeps that edge and ends at 184.
    painter->translate(anchor + QPointF(look_.dx, look_.dy));
    painter->scale(look_.scale, look_.scale);
    painter->translate(-anchor);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, look_.scale != 1);
    painter->drawPixmap(offset, picture);
    painter->restore();
}

} // namespace orvane::app
