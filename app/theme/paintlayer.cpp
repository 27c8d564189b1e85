/*
 * Paints figures into images and copies them to a painter with as few pool hand-overs as it can.
 * render sizes and fills a whole image, renderPart redraws some of its pixels, and blit copies it
 * out; stale tells whether the image still fits the painter's pixel ratio and the bounds.
 * fillRegion and blit share byRectangle, which splits a clip of several rectangles into single
 * ones and reports false when the caller has to paint in one go.
 */
#include "theme/paintlayer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <cmath>

namespace orvane::app {

void inPaintPool(const std::function<void()> &work) {
    QThreadPool *pool = QThreadPool::globalInstance();
    // Waiting here for another pool thread would hold this one idle, and could block for good if
    // all of them did so.
    if (pool->contains(QThread::currentThread())) {
        work();
        return;
    }
    QSemaphore done;
    // The lambda refers to `work` and `done` on this stack frame, so the function must not return
    // before acquire has seen the release.
    if (!pool->tryStart([&] {
            work();
            done.release();
        })) {
        work();
        return;
    }
    done.acquire();
}

namespace {

double pixelRatio(const QPainter &painter) {
    const QPaintDevice *device = painter.device();
    const double ratio = device ? device->devicePixelRatioF() : 1.0;
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

QSize pixelSize(const QRect &bounds, double ratio) {
    return {static_cast<int>(std::ceil(bounds.width() * ratio)),
            static_cast<int>(std::ceil(bounds.height() * ratio))};
}

} // namespace

namespace {

// The rectangles the painter draws into now, in its own coordinates, when they are several
// and map onto whole device pixels; else none (one rectangle, or a painter that scales).
QList<QRect> clipRectangles(const QPainter &painter) {
    const QPaintEngine *engine = painter.paintEngine();
    // byRectangle's setClipRect replaces the painter's clip, so a painter that already has its own
    // is left alone.
    if (!engine || painter.hasClipping())
        return {};
    const QRegion clip = engine->systemClip();
    if (clip.rectCount() <= 1)
        return {};
    const QTransform &t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || std::abs(t.dx() - std::round(t.dx())) > 1e-6 ||
        std::abs(t.dy() - std::round(t.dy())) > 1e-6)
        return {};
    // The system clip is in device pixels: with a move of 10, a rectangle at x = 30 there is at x
    // = 20 for the painter.
    const QPoint offset(static_cast<int>(std::round(t.dx())), static_cast<int>(std::round(t.dy())));
    QList<QRect> out;
    for (const QRect &r : clip)
        out.push_back(r.translated(-offset));
    return out;
}

// Runs `draw` once per rectangle of a clip of several, clipped to that one rectangle.
template <class Draw> bool byRectangle(QPainter &painter, const Draw &draw) {
    const QList<QRect> rects = clipRectangles(painter);
    if (rects.isEmpty())
        return false;
    for (const QRect &r : rects) {
        painter.save();
        painter.setClipRect(r);
        draw(r);
        painter.restore();
    }
    return true;
}

} // namespace

void fillRegion(QPainter &painter, const QRegion &region, const QColor &color) {
    // False means nothing has been drawn yet, so the plain loop below does not paint twice.
    if (!byRectangle(painter, [&](const QRect &r) {
            for (const QRect &part : region.intersected(r))
                painter.fillRect(part, color);
        }))
        for (const QRect &part : region)
            painter.fillRect(part, color);
}

bool copiesPixelForPixel(const QPainter &painter) {
    const QTransform &t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale)
        return false;
    const double ratio = pixelRatio(painter);
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    // A device ratio of 2 needs a scale of 2 both ways; a mirrored or uneven scale fails.
    return std::abs(t.m11() - ratio) < 1e-9 && std::abs(t.m22() - ratio) < 1e-9 && whole(t.dx()) &&
           whole(t.dy());
}

namespace paintlayer {

bool stale(const QImage &image, const QPainter &painter, const QRect &bounds) {
    const double ratio = pixelRatio(painter);
    return image.isNull() || image.devicePixelRatio() != ratio ||
           image.size() != pixelSize(bounds, ratio);
}

void render(QImage &image, bool inPool, const QPainter &painter, const QRect &bounds,
            const std::function<void(QPainter &)> &draw) {
    const double ratio = pixelRatio(painter);
    const QSize px = pixelSize(bounds, ratio);
    // A buffer of the right size is reused, so its old pixels are still there until `work` fills
    // it with transparency.
    if (image.size() != px || image.isNull()) {
        image = QImage(px, QImage::Format_ARGB32_Premultiplied);
    }
    image.setDevicePixelRatio(ratio);
    // Empty bounds or a failed allocation give a null image, which no painter can open; blit skips
    // it as well.
    if (image.isNull())
        return;
    const auto work = [&] {
        image.fill(Qt::transparent);
        QPainter ip(&image);
        ip.setRenderHints(painter.renderHints());
        // `draw` paints in the widget's coordinates, so the top-left of the bounds is moved to the
        // image's origin.
        ip.translate(-bounds.topLeft());
        draw(ip);
    };
    if (inPool)
        inPaintPool(work);
    else
        work();
}

void renderPart(QImage &image, const QPainter &painter, const QRect &bounds, const QRectF &area,
                const std::function<void(QPainter &)> &draw) {
    if (image.isNull())
        return;
    // Whole device pixels, so that the pixels cleared are the pixels drawn again.
    const double ratio = image.devicePixelRatio();
    // At ratio 2, with bounds from x = 10, an area from 12.3 that is 4 wide covers 4.6 to 12.6 and
    // widens to pixels 4 to 13.
    const QRect pixels =
        QRectF((area.topLeft() - QPointF(bounds.topLeft())) * ratio, area.size() * ratio)
            .toAlignedRect()
            .intersected(image.rect());
    if (pixels.isEmpty())
        return;
    QPainter ip(&image);
    // The clip is set before the translate, in the image's own points, hence the division by the
    // ratio.
    ip.setClipRect(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio));
    // Source overwrites; transparent painted with SourceOver would leave the old pixels in place.
    ip.setCompositionMode(QPainter::CompositionMode_Source);
    ip.fillRect(QRectF(0, 0, image.width(), image.height()), Qt::transparent);
    ip.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ip.setRenderHints(painter.renderHints());
    ip.translate(-bounds.topLeft());
    draw(ip);
}

void blit(QPainter &painter, const QRect &bounds, const QImage &image) {
    if (image.isNull())
        return;
    // A copy under a clip of several rectangles goes span by span, and into the thread pool;
    // one per rectangle is a plain copy each.
    if (!byRectangle(painter, [&](const QRect &r) {
            // The whole image is drawn each time and the clip picks the part; rectangles clear of
            // the bounds are skipped.
            if (r.intersects(bounds))
                painter.drawImage(bounds.topLeft(), image);
        }))
        painter.drawImage(bounds.topLeft(), image);
}

} // namespace paintlayer

} // namespace orvane::app
