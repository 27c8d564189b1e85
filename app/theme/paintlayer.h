#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRegion>

#include <functional>
#include <optional>

class QPainter;

namespace orvane::app {

// Runs `work` on one thread of Qt's global pool and waits for it; at once on this thread when
// the pool has no thread free or this already is one of its threads. Qt's raster painter hands
// every fill taller than about a hundred rows to that pool in pieces, unless it already runs
// on one of its threads: a large antialiased figure costs dozens of thread wake-ups that way,
// more than the painting itself on a busy machine. One hand-over for a whole picture instead.
// `work` may paint only into images, and must not draw text: each thread has its own glyph
// cache.
void inPaintPool(const std::function<void()> &work);

// Whether a painter maps points to device pixels by a whole-pixel move and an even scale, so
// that a picture made at its pixel ratio copies onto it pixel for pixel.
bool copiesPixelForPixel(const QPainter &painter);

// Fills `region` (in the painter's coordinates) with `color` one rectangle at a time. Qt's
// raster painter fills under a clip of several rectangles span by span, and hands a tall
// one to its thread pool in pieces; a single rectangle it fills on the calling thread. A
// widget repainted where two figures moved at once (a dial and a mascot) gets such a clip.
void fillRegion(QPainter &painter, const QRegion &region, const QColor &color);

namespace paintlayer {
bool stale(const QImage &image, const QPainter &painter, const QRect &bounds);
void render(QImage &image, bool inPool, const QPainter &painter, const QRect &bounds,
            const std::function<void(QPainter &)> &draw);
void blit(QPainter &painter, const QRect &bounds, const QImage &image);
// Clears the device pixels `image` has under `area` and runs `draw` clipped to them.
void renderPart(QImage &image, const QPainter &painter, const QRect &bounds, const QRectF &area,
                const std::function<void(QPainter &)> &draw);
} // namespace paintlayer

// A picture of part of a widget kept between paints: `draw` runs again only when the key
// changes (or the size or pixel ratio), and each paint then copies the picture untransformed,
// which Qt does on the calling thread, without splitting it. A widget whose figure sits
// under parts that repaint often (a scene animating behind it) pays a copy per frame instead
// of the figure. Painters that scale or turn get the figure drawn straight.
template <class Key> class PaintLayer {
public:
    enum class Where { pool, caller };
    explicit PaintLayer(Where where = Where::pool) : where_(where) {}

    // `bounds` in the painter's coordinates; `draw` paints in the same coordinates.
    void paint(QPainter &painter, const QRect &bounds, const Key &key,
               const std::function<void(QPainter &)> &draw) {
        if (!copiesPixelForPixel(painter)) {
            draw(painter);
            return;
        }
        if (!key_ || !(*key_ == key) || stale(painter, bounds)) {
            key_.reset();
            render(painter, bounds, draw);
            key_ = key;
        }
        blit(painter, bounds);
    }
    // The picture for `key` at the painter's pixel ratio, drawn again when `paint` would draw
    // it again, for a caller that copies it transformed (a ring that grows as it fades).
    const QImage &picture(const QPainter &painter, const QRect &bounds, const Key &key,
                          const std::function<void(QPainter &)> &draw) {
        if (!key_ || !(*key_ == key) || stale(painter, bounds)) {
            key_.reset();
            render(painter, bounds, draw);
            key_ = key;
        }
        return image_;
    }
    // Draws the kept picture again inside `area` alone (in the painter's coordinates), for a
    // change that stays inside it, and keeps it for `key` from now on. False, leaving the
    // picture as it was, when there is none to amend at this size and pixel ratio or the
    // painter scales. A small area is drawn on the calling thread.
    bool amend(QPainter &painter, const QRect &bounds, const Key &key, const QRectF &area,
               const std::function<void(QPainter &)> &draw) {
        if (!key_ || !copiesPixelForPixel(painter) || stale(painter, bounds))
            return false;
        paintlayer::renderPart(image_, painter, bounds, area, draw);
        key_ = key;
        return true;
    }
    void reset() { key_.reset(); }
    bool holds(const Key &key) const { return key_ && *key_ == key; }
    // The key of the picture kept now, if any.
    const std::optional<Key> &kept() const { return key_; }

private:
    bool stale(const QPainter &painter, const QRect &bounds) const;
    void render(const QPainter &painter, const QRect &bounds,
                const std::function<void(QPainter &)> &draw);
    void blit(QPainter &painter, const QRect &bounds) const;

    Where where_;
    std::optional<Key> key_;
    QImage image_;
};

template <class Key>
bool PaintLayer<Key>::stale(const QPainter &painter, const QRect &bounds) const {
    return paintlayer::stale(image_, painter, bounds);
}

template <class Key>
void PaintLayer<Key>::render(const QPainter &painter, const QRect &bounds,
                             const std::function<void(QPainter &)> &draw) {
    paintlayer::render(image_, where_ == Where::pool, painter, bounds, draw);
}

template <class Key> void PaintLayer<Key>::blit(QPainter &painter, const QRect &bounds) const {
    paintlayer::blit(painter, bounds, image_);
}

} // namespace orvane::app
