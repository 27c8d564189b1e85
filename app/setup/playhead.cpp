/*
 * Turns clock time into a thin capsule that crosses a strip from left to right and starts over
 * every 6 units of time. Time becomes a fraction, the fraction a rectangle, and that is painted.
 * The widget stays subscribed to the shared frame clock from construction to destruction, and its
 * paint reads the time from that clock.
 */
#include "setup/playhead.h"

#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "widgets/accessiblehidden.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvane::app {

double playheadFraction(double t) {
    if (!std::isfinite(t))
        return 0;
    double f = std::fmod(t, 6.0) / 6.0;
    // fmod keeps the sign of t: -1.5 gives -0.25, moved up to 0.75.
    if (f < 0)
        f += 1.0;
    // Adding 1 to a tiny negative fraction can round to exactly 1.0, which belongs to the next
    // sweep.
    return f >= 1.0 ? 0.0 : f;
}

QRectF playheadCapsule(QSizeF size, double t) {
    const double x = playheadFraction(t) * size.width() - 1.5;
    return QRectF(x, -4, 3, 26);
}

void paintPlayhead(QPainter &painter, QSizeF size, double t) {
    const QRectF r = playheadCapsule(size, t);
    const Theme theme = Theme::current();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The soft shadow: black at a quarter, a couple of points around the line.
    for (int i = 2; i >= 1; --i) {
        painter.setBrush(QColor(0, 0, 0, 32 / i));
        painter.drawRoundedRect(r.adjusted(-i, -i, i, i), 1.5 + i, 1.5 + i);
    }
    painter.setBrush(primaryStyle(theme));
    painter.drawRoundedRect(r, 1.5, 1.5);
    painter.restore();
}

Playhead::Playhead(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
    FrameClock::shared().subscribe(this);
}

Playhead::~Playhead() {
    FrameClock::shared().unsubscribe(this);
}

void Playhead::setOpacity(double opacity) {
    if (opacity == opacity_)
        return;
    opacity_ = opacity;
    update();
}

void Playhead::paintEvent(QPaintEvent *) {
    if (Motion::reduceMotion() || opacity_ <= 0)
        return;
    QPainter p(this);
    p.setOpacity(std::min(opacity_, 1.0));
    // The capsule reaches 4 points above and below the strip this widget frames.
    p.translate(0, 4);
    // The capsule is 26 high whatever the area, so its 4-point overhang below holds for a strip of
    // 18.
    paintPlayhead(p, QSizeF(width(), height() - 8), FrameClock::shared().time());
}

} // namespace orvane::app
