/*
 * Turns a picture name into pixels through two caches: parsed SVG renderers stay for the life of
 * the process, while rendered pixmaps go into Qt's shared QPixmapCache, which may evict them.
 * Painting picks a pixel size from the painter's transform, fetches a square pixmap of that size
 * and draws it centred, so an unknown name draws nothing. The renderer table is a static without a
 * lock, so calls belong on the GUI thread.
 */
#include "widgets/mascotimages.h"

#include "widgets/widgetresources.h"

#include <orvane/util/numeric.h>

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvane::app {

namespace {

QString resourcePath(const QString &name) {
    return QStringLiteral(":/orvane/mascots/") + name + QStringLiteral(".svg");
}

QSvgRenderer *renderer(const QString &name) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto it = renderers.find(name);
    if (it == renderers.end()) {
        ensureWidgetResources();
        // Stays null for a missing or invalid SVG and is stored all the same, so a bad name is
        // tried once and not on every frame.
        std::shared_ptr<QSvgRenderer> r;
        if (QFile::exists(resourcePath(name))) {
            r = std::make_shared<QSvgRenderer>(resourcePath(name));
            if (!r->isValid())
                r.reset();
        }
        it = renderers.insert(name, r);
    }
    return it->get();
}

} // namespace

bool MascotImages::exists(const QString &name) {
    return renderer(name) != nullptr;
}

QPixmap MascotImages::pixmap(const QString &name, int pixels) {
    QSvgRenderer *r = renderer(name);
    if (!r || pixels <= 0)
        return {};
    pixels = std::min(pixels, 2048);
    const QString key = QStringLiteral("orvane-mascot-%1-%2").arg(name).arg(pixels);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QPixmap pm(pixels, pixels);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QSizeF art = r->defaultSize();
        if (art.isEmpty())
            art = QSizeF(1, 1);
        // The longer side fills the square: art of 200 by 100 at 100 pixels gets scale 0.5,
        // becomes 100 by 50 and starts 25 pixels down.
        const double scale = pixels / std::max(art.width(), art.height());
        const QSizeF fitted = art * scale;
        r->render(&p, QRectF(QPointF((pixels - fitted.width()) / 2, (pixels - fitted.height()) / 2),
                             fitted));
    }
    QPixmapCache::insert(key, pm);
    return pm;
}

void MascotImages::paint(QPainter &painter, const QRectF &target, const QString &name) {
    const double side = std::min(target.width(), target.height());
    if (!(side > 0))
        return;
    // Half-step pixel scales: a breathing or scaling mascot reuses two renderings instead of
    // rendering the picture again on every frame.
    const double raw = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    // Rounds up to the next half: 1.02 gives ceil(2.04) / 2 = 1.5. The 1e-6 keeps a scale a hair
    // above 1.5 from jumping to 2.
    const double scale = std::isfinite(raw) && raw > 0 ? std::ceil(raw * 2.0 - 1e-6) / 2.0 : 1.0;
    const int pixels = std::clamp(saturatingCast<int>(std::ceil(side * scale)), 1, 2048);
    const QPixmap pm = pixmap(name, pixels);
    if (pm.isNull())
        return;
    const QRectF square(target.center().x() - side / 2, target.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(square, pm, QRectF(pm.rect()));
    painter.restore();
}

} // namespace orvane::app
