/*
 * Rasterises a symbol onto a transparent square pixmap at the application's device pixel ratio,
 * with a point size of 0.8 of the side.
 */
#include "theme/symbolicon.h"

#include "theme/symbols.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace orvane::app {

QIcon symbolIcon(const QString &name, const QColor &color, int side) {
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(side, side) * dpr);
    // Set before painting begins, so the painter's coordinates are points.
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paintSymbol(p, QPointF(side / 2.0, side / 2.0), name, side * 0.8, SymbolWeight::regular, color);
    p.end();
    return QIcon(pixmap);
}

} // namespace orvane::app
