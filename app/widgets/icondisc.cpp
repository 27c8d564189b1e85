/*
 * Paints a filled circle with a symbol in its middle, as a free function for any painter and as a
 * small fixed-size widget. The widget only stores the look and size and hands them to that
 * function, centred in whatever rectangle it has.
 */
#include "widgets/icondisc.h"

#include "theme/symbols.h"

#include <orvane/util/numeric.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane::app {

void paintIconDisc(QPainter &painter, const QRectF &rect, const QString &symbol, const QColor &fill,
                   const QColor &foreground) {
    const double side = std::min(rect.width(), rect.height());
    if (!(side > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(rect.center(), side / 2, side / 2);
    paintSymbol(painter, rect.center(), symbol, 0.42 * side, SymbolWeight::bold, foreground);
    painter.restore();
}

// A size that is not finite or not positive becomes 0, for which the paint function draws nothing.
IconDisc::IconDisc(const QString &symbol, const QColor &fill, const QColor &foreground, double size,
                   QWidget *parent)
    : QWidget(parent), symbol_(symbol), fill_(fill), foreground_(foreground),
      size_(std::isfinite(size) && size > 0 ? size : 0) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Clicks and hover go to the widget beneath, as if the disc were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconDisc::setLook(const QString &symbol, const QColor &fill, const QColor &foreground) {
    symbol_ = symbol;
    fill_ = fill;
    foreground_ = foreground;
    update();
}

QSize IconDisc::sizeHint() const {
    const int s = saturatingCast<int>(std::ceil(size_));
    return {s, s};
}

void IconDisc::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRectF r(QPointF(0, 0), QSizeF(size_, size_));
    // A size of 20.5 gives a hint of 21, and the disc is then drawn 0.25 in from each edge. The
    // centre is taken from a QRectF because QRect::center() rounds to whole pixels.
    paintIconDisc(p, r.translated(QRectF(rect()).center() - r.center()), symbol_, fill_,
                  foreground_);
}

} // namespace orvane::app
